// Changes to a library. Each is made on disk first and in the tree only then, so a failure leaves both as they were.
#pragma once

#include "library/library_tree.h"

/// A folder holds either folders or packages; the root may hold both.
bool CanAddFolder(const KNode& entry);
bool CanImportGim(const KNode& entry);

/// A package's name gets ".gim" unless it ends in exactly that. A blank text changes nothing.
toolkit::Status RenameEntry(KNode& entry, const CString& text);

/// Makes "新增文件夹", or the first of "新增文件夹(1)", "新增文件夹(2)"… that is free.
toolkit::Result<KNode*> AddFolderEntry(KNode& parent);

/// Moves the folder to the trash and leaves an empty one.
toolkit::Status ClearFolderEntry(KNode& folder);

/// Gives the folder the content of an archive; the old one goes to the trash once that is unpacked.
toolkit::Status ReplaceLibraryFolder(const CString& folder, const CString& archive);
