#include "host/toolkit/trash.h"

#include "host/toolkit/files.h"
#include "host/toolkit/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace toolkit {
namespace {

// A name that is taken gets a random mark; as many marks taken one after the other mean a trash that takes no name.
constexpr int kMostTries = 100;

CString TrashFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Trash"_s;
}

CString DescriptionOf(const CString& pathInTrash)
{
    const QFileInfo file(pathInTrash);
    return QDir(file.path() + u"/../info"_s).filePath(file.fileName() + u".trashinfo"_s);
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

// The file's own name while it is free, so that the trash shows it as the user knew it.
CString NameInTrash(const CString& name, int attempt)
{
    if (attempt == 0)
        return name;
    return u"%1 (%2)%3"_s.arg(GetFileBaseName(name), NewGuid().left(8), GetFileExtendName(name));
}

bool Exists(const CString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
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
    const CString trash = TrashFolder();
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
        if (Exists(pathInTrash)) { // left there without a description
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

Result<CString> MoveToTrash(const CString& path)
{
    Result<CString> place = ReserveInTrash(path);
    if (!place)
        return place;
    if (std::rename(QFile::encodeName(QDir::cleanPath(path)), QFile::encodeName(*place)) != 0) {
        const int error = errno;
        RemoveFromTrash(*place);
        // An entry on another disk goes to the trash that Qt keeps on that disk.
        if (CString pathThere; error == EXDEV && QFile::moveToTrash(QDir::cleanPath(path), &pathThere))
            return pathThere;
        return CannotTrash(path);
    }
    SyncToDisk(QFileInfo(*place).path());
    SyncToDisk(QFileInfo(path).path());
    return place;
}

Result<CString> KeepInTrash(const CString& path)
{
    Result<CString> place = ReserveInTrash(path);
    if (!place)
        return place;
    const QByteArray file = QFile::encodeName(QDir::cleanPath(path));
    if (link(file, QFile::encodeName(*place)) != 0) {
        const HeldTemporary copy(*place);
        std::error_code error;
        std::filesystem::copy_file(file.constData(), QFile::encodeName(copy.Path()).constData(), error);
        if (error || !SyncToDisk(copy.Path()) ||
            std::rename(QFile::encodeName(copy.Path()), QFile::encodeName(*place))) {
            RemoveFromTrash(*place);
            return error.value() == ENOSPC ? CannotWrite(path) : CannotTrash(path);
        }
    }
    SyncToDisk(QFileInfo(*place).path());
    return place;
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
