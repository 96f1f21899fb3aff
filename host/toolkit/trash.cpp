#include "host/toolkit/trash.h"

#include "host/toolkit/files.h"
#include "host/toolkit/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace toolkit {
namespace {

// A name that is taken gets a random mark; as many marks taken one after the other mean a trash that takes no name.
constexpr int kMostTries = 100;

const CString kDescriptionEnd = u".trashinfo"_s;

CString HomeTrash()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Trash"_s;
}

// The disk of the path, or of the nearest folder above it that exists.
std::optional<dev_t> DiskOf(CString path)
{
    struct stat status = {};
    while (stat(QFile::encodeName(path), &status) != 0) {
        const CString above = QFileInfo(path).path();
        if (above == path)
            return std::nullopt;
        path = above;
    }
    return status.st_dev;
}

// The folder, made for this user alone where it is missing, when it is this user's own folder and no link.
bool IsOwnFolder(const CString& path)
{
    const QByteArray name = QFile::encodeName(path);
    mkdir(name, S_IRWXU);
    struct stat status = {};
    return lstat(name, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == getuid();
}

// The trash that serves the disk that holds `path`, so that what goes there moves in one step: the home's on its own
// disk; on another disk, one at the top of that disk, in the shared ".Trash" that its owner made for all users
// (a folder that only its owners can take things out of) or in one of this user's own. Where neither can be had,
// the home's, into which files are copied.
CString TrashFolderFor(const CString& path)
{
    const CString home = HomeTrash();
    const CString holder = QFileInfo(QDir::cleanPath(QFileInfo(path).absoluteFilePath())).path();
    const std::optional<dev_t> disk = DiskOf(holder);
    if (!disk || disk == DiskOf(home))
        return home;
    CString top = QFileInfo(holder).canonicalFilePath();
    if (top.isEmpty())
        return home;
    for (CString above = QFileInfo(top).path(); above != top && DiskOf(above) == disk; above = QFileInfo(top).path())
        top = above;
    const CString user = CString::number(getuid());
    const CString shared = WithSeparator(top) + u".Trash"_s;
    if (struct stat status{}; lstat(QFile::encodeName(shared), &status) == 0 && S_ISDIR(status.st_mode) &&
                              (status.st_mode & S_ISVTX) && IsOwnFolder(shared + u'/' + user))
        return shared + u'/' + user;
    if (const CString own = WithSeparator(top) + u".Trash-"_s + user; IsOwnFolder(own))
        return own;
    return home;
}

CString DescriptionOf(const CString& pathInTrash)
{
    const QFileInfo file(pathInTrash);
    return QDir(file.path() + u"/../info"_s).filePath(file.fileName() + kDescriptionEnd);
}

QByteArray Describe(const CString& path)
{
    const QByteArray original = QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/");
    const QByteArray date = QDateTime::currentDateTime().toString(Qt::ISODate).toLatin1();
    return "[Trash Info]\nPath=" + original + "\nDeletionDate=" + date + '\n';
}

Status WriteWhole(const CString& path, QByteArrayView content)
{
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(content.data(), content.size()) == content.size() && file.flush() &&
                         fsync(file.handle()) == 0;
    return written ? Status() : Status(Failure{});
}

bool FitsInFolder(const CString& name)
{
    return QFile::encodeName(name + kDescriptionEnd).size() <= NAME_MAX;
}

// The file's own name while it is free, so that the trash shows it as the user knew it; with a mark once it is taken,
// and cut short where its description's name would be longer than a folder allows.
CString NameInTrash(const CString& name, int attempt)
{
    const CString mark = attempt == 0 ? CString() : u" (%1)"_s.arg(NewGuid().left(8));
    CString base = GetFileBaseName(name);
    CString extension = GetFileExtendName(name);
    if (!FitsInFolder(mark + extension)) { // the end alone is too long: the whole name is cut
        base = name;
        extension.clear();
    }
    while (!base.isEmpty() && !FitsInFolder(base + mark + extension))
        base.chop(base.size() > 1 && base.back().isLowSurrogate() ? 2 : 1);
    return base + mark + extension;
}

// A whole copy of the file, or of the folder with all that it holds, takes its place in the trash in one step.
Status CopyIntoPlace(const CString& path, const CString& pathInTrash, bool isFolder)
{
    const QByteArray entry = QFile::encodeName(QDir::cleanPath(path));
    const HeldTemporary copy(pathInTrash);
    const QByteArray copyPath = QFile::encodeName(copy.Path());
    std::error_code error;
    if (isFolder)
        std::filesystem::copy(entry.constData(), copyPath.constData(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks,
                              error);
    else
        std::filesystem::copy_file(entry.constData(), copyPath.constData(), error);
    if (error || !SyncTree(copy.Path()) || std::rename(copyPath, QFile::encodeName(pathInTrash)))
        return error.value() == ENOSPC ? CannotWrite(path) : CannotTrash(path);
    return {};
}

} // namespace

Failure CannotTrash(const CString& path)
{
    return {u"无法将“%1”移入回收站！"_s.arg(path)};
}

Failure CannotWrite(const CString& path)
{
    return {u"无法写入“%1”，请检查磁盘空间和访问权限！"_s.arg(path)};
}

// The description takes its name by a second link to a whole file, which fails when the name is taken, so that no
// viewer sees it half written and two writers never share a name.
Result<CString> ReserveInTrash(const CString& path)
{
    const CString trash = TrashFolderFor(path);
    const CString files = trash + u"/files/"_s;
    const CString info = trash + u"/info/"_s;
    if (path.isEmpty() || !QDir().mkpath(files) || !QDir().mkpath(info))
        return CannotTrash(path);

    const HeldTemporary draft(info + u"description"_s);
    if (!WriteWhole(draft.Path(), Describe(path)))
        return CannotWrite(path);
    const CString name = GetFileLogicName(QDir::cleanPath(path));
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        const CString pathInTrash = files + NameInTrash(name, attempt);
        const CString description = DescriptionOf(pathInTrash);
        if (link(QFile::encodeName(draft.Path()), QFile::encodeName(description)) != 0) {
            if (errno == EEXIST)
                continue;
            return CannotTrash(path);
        }
        if (IsOnDisk(pathInTrash)) { // left there without a description
            QFile::remove(description);
            continue;
        }
        SyncToDisk(info);
        return pathInTrash;
    }
    return CannotTrash(path);
}

void RemoveFromTrash(const CString& pathInTrash)
{
    const QFileInfo file(pathInTrash);
    if (file.isDir() && !file.isSymLink())
        QDir(pathInTrash).removeRecursively();
    else
        QFile::remove(pathInTrash);
    QFile::remove(DescriptionOf(pathInTrash));
}

Status TakeIntoTrash(const CString& path, const CString& pathInTrash)
{
    const QByteArray entry = QFile::encodeName(QDir::cleanPath(path));
    if (std::rename(entry, QFile::encodeName(pathInTrash)) != 0) {
        if (errno != EXDEV)
            return CannotTrash(path);
        // Only once the whole copy is in the trash does the entry go.
        if (const Status copied = CopyIntoPlace(path, pathInTrash, true); !copied)
            return copied;
        std::error_code error;
        std::filesystem::remove_all(entry.constData(), error);
    }
    SyncToDisk(QFileInfo(pathInTrash).path());
    SyncToDisk(QFileInfo(QDir::cleanPath(path)).path());
    return {};
}

Result<CString> MoveToTrash(const CString& path)
{
    Result<CString> place = ReserveInTrash(path);
    if (!place)
        return place;
    if (const Status taken = TakeIntoTrash(path, *place); !taken) {
        RemoveFromTrash(*place);
        return taken.Error();
    }
    return place;
}

Result<CString> KeepInTrash(const CString& path)
{
    Result<CString> place = ReserveInTrash(path);
    if (!place)
        return place;
    if (link(QFile::encodeName(QDir::cleanPath(path)), QFile::encodeName(*place)) != 0) {
        if (const Status copied = CopyIntoPlace(path, *place, false); !copied) {
            RemoveFromTrash(*place);
            return copied.Error();
        }
    }
    SyncToDisk(QFileInfo(*place).path());
    return place;
}

bool SyncTree(const CString& path)
{
    const QFileInfo entry(path);
    if (entry.isDir() && !entry.isSymLink())
        for (const QFileInfo& inside : QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            if (!inside.isSymLink() && !SyncTree(inside.filePath()))
                return false;
    return entry.isSymLink() || SyncToDisk(path);
}

bool SyncToDisk(const CString& path)
{
    const int descriptor = open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

} // namespace toolkit
