// The content of a folder as a tree of elements, each named like its file or folder.
#pragma once

#include "host/toolkit/xml_element.h"

namespace CBusinessCommonTools {

/// Gives `root` one child for the folder, if that exists, with its content below it, folders first. Links to folders
/// are not followed.
void CollectDirFile(const CString& folder, toolkit::CXmlElement& root, const QStringList& skippedFolders,
                    const QStringList& skippedExtensions);

bool IsDirElement(const toolkit::CXmlElement& element);

/// The picture of a file or folder, as an index into the strip "Standard16.bmp".
int GetDocumentImage(const CString& name, bool isFolder);

} // namespace CBusinessCommonTools
