#include "host/toolkit/files.h"

#include "host/toolkit/paths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>

#include <cstdio>
#include <filesystem>

#include <unistd.h>

namespace toolkit {
namespace {

Failure CannotWrite(const CString& path)
{
    return {u"无法写入“%1”，请检查磁盘空间和访问权限！"_s.arg(path)};
}

bool Exists(const CString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Unlike QFile::rename, this replaces the target in one step and never falls back to copying.
bool Rename(const CString& from, const CString& to)
{
    return std::rename(QFile::encodeName(from), QFile::encodeName(to)) == 0;
}

CString TemporaryPathBeside(const CString& path)
{
    return GetFileDirectory(path) + u".~"_s + NewGuid() + GetFileExtendName(path);
}

// Gives the place in the trash.
Result<CString> MoveToTrash(const CString& path)
{
    // Without its folder Qt trashes into the working directory and reports success.
    const CString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Trash"_s;
    CString pathInTrash;
    if (path.isEmpty() || !QDir().mkpath(trash) || !QFile::moveToTrash(QDir::cleanPath(path), &pathInTrash))
        return Failure{u"无法将“%1”移入回收站！"_s.arg(path)};
    return pathInTrash;
}

bool HaveSameContent(const CString& one, const CString& other)
{
    QFile first(one);
    QFile second(other);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kChunk = 1 << 20;
    for (;;) {
        const QByteArray chunk = first.read(kChunk);
        if (chunk != second.read(kChunk))
            return false;
        if (chunk.isEmpty())
            return first.error() == QFile::NoError && second.error() == QFile::NoError;
    }
}

Status PutInPlace(const CString& temporary, const CString& path, OldFile oldFile)
{
    if (oldFile == OldFile::TrashUnlessSame && QFileInfo(path).isFile() && HaveSameContent(temporary, path))
        return {};
    if (oldFile == OldFile::Discard || !Exists(path))
        return Rename(temporary, path) ? Status() : CannotWrite(path);

    const Result<CString> trashed = MoveToTrash(path);
    if (!trashed)
        return trashed.Error();
    if (Rename(temporary, path))
        return {};
    QFile::rename(*trashed, path);
    return CannotWrite(path);
}

QFileInfoList ListFolder(const CString& folder)
{
    if (folder.isEmpty()) // QDir would list the working directory
        return {};
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void CollectEntries(const CString& folder, Depth depth, const QRegularExpression& pattern, QStringList& paths)
{
    for (const QFileInfo& entry : ListFolder(folder)) {
        if (depth == Depth::Recursive && entry.isDir()) {
            if (!entry.isSymLink())
                CollectEntries(entry.filePath(), depth, pattern, paths);
        } else if (pattern.match(entry.fileName()).hasMatch()) {
            paths.append(entry.filePath());
        }
    }
}

} // namespace

Result<QByteArray> ReadFile(const CString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray content = file.readAll();
        if (file.error() == QFile::NoError)
            return content;
    }
    return Failure{u"无法读取“%1”！"_s.arg(path)};
}

Status ReplaceFileWith(const CString& path, const std::function<Status(const CString&)>& write, OldFile oldFile)
{
    if (QFileInfo(path).isDir() || !CreateDirectory(QFileInfo(path).path()))
        return CannotWrite(path);

    const CString temporary = TemporaryPathBeside(path);
    const QScopeGuard cleanUp([&] { QFile::remove(temporary); });
    if (const Status written = write(temporary); !written)
        return Failure{written.Reason().replace(temporary, path)};
    if (!Exists(temporary))
        return CannotWrite(path);
    return PutInPlace(temporary, path, oldFile);
}

Status ReplaceFile(const CString& path, QByteArrayView content, OldFile oldFile)
{
    return ReplaceFileInPieces(
        path, [&](const AppendPiece& append) { return append(content); }, oldFile);
}

Status ReplaceFileInPieces(const CString& path, const std::function<Status(const AppendPiece& append)>& produce,
                           OldFile oldFile)
{
    const auto write = [&](const CString& temporary) -> Status {
        QFile file(temporary);
        if (!file.open(QIODevice::WriteOnly))
            return CannotWrite(path);
        const AppendPiece append = [&](QByteArrayView piece) {
            return file.write(piece.data(), piece.size()) == piece.size() ? Status() : Status(CannotWrite(path));
        };
        if (const Status produced = produce(append); !produced)
            return produced;
        return file.flush() && fdatasync(file.handle()) == 0 ? Status() : CannotWrite(path);
    };
    return ReplaceFileWith(path, write, oldFile);
}

Status ReplaceFolderWith(const CString& path, const std::function<Status(const CString&)>& fill)
{
    const CString folder = QDir::cleanPath(path);
    const CString temporary = TemporaryPathBeside(folder);
    if (!CreateDirectory(temporary))
        return CannotWrite(folder);

    const QScopeGuard cleanUp([&] { QDir(temporary).removeRecursively(); });
    if (const Status filled = fill(WithSeparator(temporary)); !filled)
        return Failure{filled.Reason().replace(temporary, folder)};
    return PutInPlace(temporary, folder, OldFile::Trash);
}

Status CopyFile(const CString& source, const CString& target, OldFile oldFile)
{
    const QFileInfo info(source);
    if (!info.isFile() || !info.isReadable())
        return Failure{u"无法读取“%1”！"_s.arg(source)};
    if (info.canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return {};

    const auto copy = [&](const CString& temporary) -> Status {
        std::error_code error;
        std::filesystem::copy_file(info.filesystemFilePath(), QFileInfo(temporary).filesystemFilePath(), error);
        // The copy of a read-only file is the user's own.
        if (error || !QFile::setPermissions(temporary, QFile::permissions(temporary) | QFile::WriteOwner))
            return CannotWrite(target);
        return {};
    };
    return ReplaceFileWith(target, copy, oldFile);
}

Status CopyDirectory(const CString& source, const CString& target)
{
    if (!QFileInfo(source).isDir() || !QDir(source).isReadable())
        return Failure{u"无法读取“%1”！"_s.arg(source)};
    if (IsSameOrInside(target, source))
        return Failure{u"不能将文件夹“%1”复制到其自身之中！"_s.arg(GetFileLogicName(source))};
    if (Status created = CreateDirectory(target); !created)
        return created;

    for (const QFileInfo& entry : ListFolder(source)) {
        if (entry.isDir() && entry.isSymLink())
            continue;
        const CString copy = WithSeparator(target) + entry.fileName();
        Status copied = entry.isDir() ? CopyDirectory(entry.filePath(), copy) : CopyFile(entry.filePath(), copy);
        if (!copied)
            return copied;
    }
    return {};
}

Status CreateDirectory(const CString& folder)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return Failure{u"无法创建文件夹“%1”！"_s.arg(folder)};
    return {};
}

Status DeleteToRecycle(const CString& path)
{
    return MoveToTrash(path);
}

QStringList ReadDirectory(const CString& folder, Depth depth, const CString& pattern)
{
    QStringList paths;
    CollectEntries(folder, depth, QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive), paths);
    return paths;
}

namespace {

// The trash keeps what it was given in "files" and describes it in "info".
void RemoveFromTrash(const CString& pathInTrash)
{
    const QFileInfo file(pathInTrash);
    QFile::remove(pathInTrash);
    QFile::remove(QDir(file.path() + u"/../info"_s).filePath(file.fileName() + u".trashinfo"_s));
}

} // namespace

Status CheckReplaceable(const CString& path)
{
    if (QFileInfo(path).isDir() || !CreateDirectory(QFileInfo(path).path()))
        return CannotWrite(path);
    const CString probe = TemporaryPathBeside(path);
    const QScopeGuard cleanUp([&] { QFile::remove(probe); });
    if (QFile file(probe); !file.open(QIODevice::WriteOnly))
        return CannotWrite(path);
    if (!Exists(path))
        return {};
    const Result<CString> trashed = MoveToTrash(probe);
    if (!trashed)
        return Failure{trashed.Reason().replace(probe, path)};
    RemoveFromTrash(*trashed);
    return {};
}

} // namespace toolkit
