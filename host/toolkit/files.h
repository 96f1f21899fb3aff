// Reading, replacing, listing and removing files in ways that lose nothing when they fail.
#pragma once

#include "host/toolkit/result.h"

#include <functional>

namespace toolkit {

Result<QByteArray> ReadFile(const CString& path);

/// What becomes of the file that is replaced. Only the program's own bookkeeping (settings, caches) is discarded.
/// `TrashUnlessSame` leaves a file in place that already has the new content, so that fetching it again adds nothing to
/// the trash.
enum class OldFile { Trash, Discard, TrashUnlessSame };

/// Writes beside `path`, puts the old file into the trash and renames the new one over it, so that the path holds a
/// whole file, old or new, at every instant; missing folders are made. On failure, also where the trash cannot take
/// the old file, it is untouched. `write` is given the temporary path, which has the extension of `path`.
Status ReplaceFileWith(const CString& path, const std::function<Status(const CString& temporaryPath)>& write,
                       OldFile oldFile = OldFile::Trash);
Status ReplaceFile(const CString& path, QByteArrayView content, OldFile oldFile = OldFile::Trash);

/// Takes one piece of a file's content; fails when it cannot be written.
using AppendPiece = std::function<Status(QByteArrayView piece)>;
/// Like ReplaceFile, for content that comes in pieces: `produce` hands each of them to `append`, and its failure is
/// the replacement's.
Status ReplaceFileInPieces(const CString& path, const std::function<Status(const AppendPiece& append)>& produce,
                           OldFile oldFile = OldFile::Trash);

/// Like ReplaceFileWith, for a whole folder: `fill` is given a new empty folder beside `path`, which changes places
/// with the old one in one step before that goes to the trash.
Status ReplaceFolderWith(const CString& path, const std::function<Status(const CString& temporaryFolder)>& fill);

/// Copies a file through ReplaceFileWith. Copying a file onto itself changes nothing.
Status CopyFile(const CString& source, const CString& target, OldFile oldFile = OldFile::Trash);

/// Copies the content of a folder into another, file by file, leaving out links to folders. Refuses a target that
/// lies inside the source.
Status CopyDirectory(const CString& source, const CString& target);

Status CreateDirectory(const CString& folder);

/// Moves a file or folder to the trash. Something that cannot be moved there stays where it is.
Status DeleteToRecycle(const CString& path);

enum class Depth { Children, Recursive };

/// Removes what replacements left beside their targets when their process was killed. A replacement's temporary is
/// hidden, and no listing here gives it. A folder left over goes to the trash instead: it may hold the files that an
/// unpack had set aside.
void RemoveLeftOverTemporaries(const CString& folder, Depth depth);

/// Whether anything is at the path, also a link that leads nowhere, which holds its name all the same.
bool IsOnDisk(const CString& path);
/// Whether the path is a replacement's temporary or an unpack's staging, which listings leave out.
bool IsTemporary(const CString& path);
/// Whether a folder of that name would be one of them, whatever is at its path now.
bool HasTemporaryName(const CString& name);
/// Keeps the folder out of the sweeps of left-overs of this process, although it is named like one: it holds work of
/// its own.
void KeepOutOfSweeps(const CString& folder);

/// A hidden path beside `target`, named as a replacement's temporary, so that no listing gives it and no sweep of
/// left-overs takes it while it lives. Whatever is at the path when it goes is removed.
class HeldTemporary
{
public:
    explicit HeldTemporary(const CString& target);
    ~HeldTemporary();
    Q_DISABLE_COPY_MOVE(HeldTemporary)

    const CString& Path() const { return m_path; }

private:
    CString m_path;
};

/// Full paths in name order. `Children` gives files and folders; `Recursive` gives the files at any depth and does
/// not follow links to folders. The pattern ("*.gim") ignores case.
QStringList ReadDirectory(const CString& folder, Depth depth, const CString& pattern = u"*"_s);

/// Fails, with the reason that ReplaceFile would give, when `path` cannot be replaced now: its folder cannot be made or
/// takes no new file, or the old file cannot go to the trash. A small file of its own tries each step and is removed
/// again, so that the work of making the new content need not be begun in vain. Missing folders are made.
Status CheckReplaceable(const CString& path);

} // namespace toolkit
