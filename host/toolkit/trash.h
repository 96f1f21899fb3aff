// The user's trash, which keeps every file that a replacement or a removal takes away: "files" holds what it was
// given and "info" describes each, so that a trash viewer can put it back. A description is always whole: it is
// written before anything goes into the trash, and where it cannot be written nothing goes there.
#pragma once

#include "host/toolkit/result.h"

namespace toolkit {

/// The reason given when something cannot go to the trash.
Failure CannotTrash(const CString& path);
/// The reason given when a file cannot be written, as on a full disk.
Failure CannotWrite(const CString& path);

/// Moves a file or folder into the trash that serves its disk and gives its place there. Fails, leaving it where it
/// is, when the trash cannot take it.
Result<CString> MoveToTrash(const CString& path);

/// Puts the file's present content into the trash while the file stays where it is: a second name of the same file
/// where the trash is on its disk, else a synced copy. Gives its place in the trash.
Result<CString> KeepInTrash(const CString& path);

/// A place in the trash for what is now at `path`, with its description already written. The caller renames into it
/// or gives it up with RemoveFromTrash.
Result<CString> ReserveInTrash(const CString& path);

/// Moves a file or folder into a place that ReserveInTrash gave: in one step, or, where the trash could be had only on
/// another disk, as a whole copy after which it goes. On failure it stays where it is.
Status TakeIntoTrash(const CString& path, const CString& pathInTrash);

/// Takes an entry out of the trash again, with its description.
void RemoveFromTrash(const CString& pathInTrash);

/// Writes a file's or folder's data and entries through to the disk.
bool SyncToDisk(const CString& path);
/// The same for a folder's files and folders at any depth, so that it is whole on the disk before it takes a place.
bool SyncTree(const CString& path);

} // namespace toolkit
