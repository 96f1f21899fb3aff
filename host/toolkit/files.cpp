#include "host/toolkit/files.h"

#include "host/toolkit/paths.h"
#include "host/toolkit/trash.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

namespace toolkit {
namespace {

// Unlike QFile::rename, this replaces the target in one step and never falls back to copying.
bool Rename(const CString& from, const CString& to)
{
    return std::rename(QFile::encodeName(from), QFile::encodeName(to)) == 0;
}

// A replacement writes ".~PID-GUID.ext" beside its target: the process id tells whether its writer may still be at
// work. Older temporaries, ".~GUID.ext", carry none.
const QRegularExpression kTemporaryName(u"^\\.~(?:(\\d+)-)?[0-9a-f]{8}(?:-[0-9a-f]{4}){3}-[0-9a-f]{12}(?:\\..*)?$"_s,
                                        QRegularExpression::CaseInsensitiveOption);
// An unpack used to stage into ".~" and six letters or digits: a folder that no writer holds any longer.
const QRegularExpression kEarlierStagingName(u"^\\.~[0-9A-Za-z]{6}$"_s);

QRegularExpressionMatch MatchTemporary(const QFileInfo& entry)
{
    QRegularExpressionMatch name = kTemporaryName.match(entry.fileName());
    if (!name.hasMatch() && entry.isDir() && !entry.isSymLink())
        name = kEarlierStagingName.match(entry.fileName());
    return name;
}

void RemoveEntry(const QFileInfo& entry)
{
    if (entry.isDir() && !entry.isSymLink())
        QDir(entry.filePath()).removeRecursively();
    else
        QFile::remove(entry.filePath());
}

// The names of the temporaries that writes of this process hold now, and the folders that it has searched for
// left-over ones. Since the process removes its own temporaries as its writes end, a folder needs searching once.
class Temporaries
{
public:
    static Temporaries& Instance()
    {
        static Temporaries temporaries;
        return temporaries;
    }

    CString Add(const CString& path)
    {
        const CString name = u".~%1-"_s.arg(getpid()) + NewGuid() + GetFileExtendName(path);
        const std::scoped_lock lock(m_mutex);
        m_held.insert(name);
        return GetFileDirectory(path) + name;
    }
    void Remove(const CString& temporary)
    {
        const std::scoped_lock lock(m_mutex);
        m_held.remove(GetFileLogicName(temporary));
    }
    bool IsHeld(const CString& name)
    {
        const std::scoped_lock lock(m_mutex);
        return m_held.contains(name);
    }
    /// True only the first time.
    bool TakeUnsearched(const CString& folder)
    {
        const std::scoped_lock lock(m_mutex);
        const CString canonical = QFileInfo(folder).canonicalFilePath();
        if (canonical.isEmpty() || m_searched.contains(canonical))
            return false;
        m_searched.insert(canonical);
        return true;
    }

private:
    std::mutex m_mutex;
    QSet<CString> m_held;
    QSet<CString> m_searched;
};

bool IsRunning(pid_t process)
{
    return kill(process, 0) == 0 || errno == EPERM;
}

// A temporary of another process that still runs may be in the middle of its write. A process id that has been given
// to another program since only keeps a temporary a while longer, which no listing shows.
bool HasWriter(const QRegularExpressionMatch& name)
{
    bool isNumber = false;
    const qlonglong number = name.captured(1).toLongLong(&isNumber);
    // A number that no process can have names no writer; cast, it could name one that runs for ever.
    if (!isNumber || number <= 0 || number > std::numeric_limits<pid_t>::max())
        return false;
    const auto writer = pid_t(number);
    return writer == getpid() ? Temporaries::Instance().IsHeld(name.captured(0)) : IsRunning(writer);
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

// The path holds a whole file, the old one or the new, at every instant: the old one is already in the trash, as a
// second name of it or a copy, when the new one takes its name in one step.
Status PutInPlace(const CString& temporary, const CString& path, OldFile oldFile)
{
    if (oldFile == OldFile::TrashUnlessSame && QFileInfo(path).isFile() && HaveSameContent(temporary, path))
        return {};
    if (!SyncTree(temporary))
        return CannotWrite(path);
    std::optional<CString> kept;
    if (oldFile != OldFile::Discard && IsOnDisk(path)) {
        const Result<CString> trashed = KeepInTrash(path);
        if (!trashed)
            return trashed.Error();
        kept = *trashed;
    }
    if (!Rename(temporary, path)) {
        if (kept)
            RemoveFromTrash(*kept);
        return CannotWrite(path);
    }
    SyncToDisk(QFileInfo(path).path());
    return {};
}

bool Exchange(const CString& one, const CString& other)
{
    return renameat2(AT_FDCWD, QFile::encodeName(one), AT_FDCWD, QFile::encodeName(other), RENAME_EXCHANGE) == 0;
}

// The folder's path holds the old folder or the new one, whole, at every instant: the two change places in one step,
// and then the old one goes to the trash. Where it cannot, they change back.
Status ExchangeInPlace(const CString& temporary, const CString& folder)
{
    if (!SyncTree(temporary))
        return CannotWrite(folder);
    if (!IsOnDisk(folder)) {
        if (!Rename(temporary, folder))
            return CannotWrite(folder);
        SyncToDisk(QFileInfo(folder).path());
        return {};
    }
    const Result<CString> place = ReserveInTrash(folder);
    if (!place)
        return place.Error();
    if (!Exchange(temporary, folder)) {
        RemoveFromTrash(*place);
        return CannotWrite(folder);
    }
    SyncToDisk(QFileInfo(folder).path());
    if (!TakeIntoTrash(temporary, *place)) {
        Exchange(temporary, folder);
        SyncToDisk(QFileInfo(folder).path());
        RemoveFromTrash(*place);
        return CannotTrash(folder);
    }
    SyncToDisk(QFileInfo(*place).path());
    return {};
}

QFileInfoList ListEverything(const CString& folder)
{
    if (folder.isEmpty()) // QDir would list the working directory
        return {};
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

/// Without the temporaries of replacements, which are no files of their own.
QFileInfoList ListFolder(const CString& folder)
{
    QFileInfoList entries = ListEverything(folder);
    entries.removeIf([](const QFileInfo& entry) { return MatchTemporary(entry).hasMatch(); });
    return entries;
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

// What an unpack set aside would have reached the trash at its end, so a folder goes there, as the entries that it
// holds, and stays where one of them cannot.
void RemoveLeftOver(const QFileInfo& entry)
{
    if (!entry.isDir() || entry.isSymLink()) {
        QFile::remove(entry.filePath());
        return;
    }
    for (const QFileInfo& inside : ListEverything(entry.filePath()))
        if (!MoveToTrash(inside.filePath()))
            return;
    QDir().rmdir(entry.filePath());
}

// A file can take the place only of a file, in a folder that is there.
Status MakeRoomFor(const CString& path)
{
    if (QFileInfo(path).isDir() || !CreateDirectory(QFileInfo(path).path()))
        return CannotWrite(path);
    return {};
}

// A folder into which many files are written is searched only before the first.
void RemoveLeftOversOnce(const CString& folder)
{
    if (Temporaries::Instance().TakeUnsearched(folder))
        RemoveLeftOverTemporaries(folder, Depth::Children);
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
    if (Status room = MakeRoomFor(path); !room)
        return room;

    RemoveLeftOversOnce(QFileInfo(path).path());
    const HeldTemporary held(path);
    const CString& temporary = held.Path();
    if (const Status written = write(temporary); !written)
        return Failure{written.Reason().replace(temporary, path)};
    if (!IsOnDisk(temporary))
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
        return file.flush() ? Status() : CannotWrite(path);
    };
    return ReplaceFileWith(path, write, oldFile);
}

Status ReplaceFolderWith(const CString& path, const std::function<Status(const CString&)>& fill)
{
    const CString folder = QDir::cleanPath(path);
    RemoveLeftOversOnce(QFileInfo(folder).path());
    const HeldTemporary held(folder);
    const CString& temporary = held.Path();
    if (!CreateDirectory(temporary))
        return CannotWrite(folder);

    if (const Status filled = fill(WithSeparator(temporary)); !filled)
        return Failure{filled.Reason().replace(temporary, folder)};
    return ExchangeInPlace(temporary, folder);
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

HeldTemporary::HeldTemporary(const CString& target) : m_path(Temporaries::Instance().Add(target)) {}

HeldTemporary::~HeldTemporary()
{
    RemoveEntry(QFileInfo(m_path));
    Temporaries::Instance().Remove(m_path);
}

namespace {

struct KeptFolders
{
    std::mutex mutex;
    QSet<CString> paths;
};

KeptFolders& KeptOutOfSweeps()
{
    static KeptFolders kept;
    return kept;
}

CString CleanAbsolutePath(const CString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool IsKeptOutOfSweeps(const QFileInfo& entry)
{
    KeptFolders& kept = KeptOutOfSweeps();
    const std::scoped_lock lock(kept.mutex);
    return kept.paths.contains(CleanAbsolutePath(entry.filePath()));
}

} // namespace

void KeepOutOfSweeps(const CString& folder)
{
    KeptFolders& kept = KeptOutOfSweeps();
    const std::scoped_lock lock(kept.mutex);
    kept.paths.insert(CleanAbsolutePath(folder));
}

void RemoveLeftOverTemporaries(const CString& folder, Depth depth)
{
    for (const QFileInfo& entry : ListEverything(folder)) {
        if (const QRegularExpressionMatch name = MatchTemporary(entry); name.hasMatch()) {
            if (!HasWriter(name) && !IsKeptOutOfSweeps(entry))
                RemoveLeftOver(entry);
        } else if (depth == Depth::Recursive && entry.isDir() && !entry.isSymLink()) {
            RemoveLeftOverTemporaries(entry.filePath(), depth);
        }
    }
}

bool IsOnDisk(const CString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool IsTemporary(const CString& path)
{
    return MatchTemporary(QFileInfo(path)).hasMatch();
}

bool HasTemporaryName(const CString& name)
{
    return kTemporaryName.match(name).hasMatch() || kEarlierStagingName.match(name).hasMatch();
}

QStringList ReadDirectory(const CString& folder, Depth depth, const CString& pattern)
{
    QStringList paths;
    CollectEntries(folder, depth, QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive), paths);
    return paths;
}

Status CheckReplaceable(const CString& path)
{
    if (Status room = MakeRoomFor(path); !room)
        return room;
    const HeldTemporary held(path);
    const CString& probe = held.Path();
    if (QFile file(probe); !file.open(QIODevice::WriteOnly))
        return CannotWrite(path);
    if (!IsOnDisk(path))
        return {};
    const Result<CString> trashed = KeepInTrash(probe);
    if (!trashed)
        return Failure{trashed.Reason().replace(probe, path)};
    RemoveFromTrash(*trashed);
    return {};
}

} // namespace toolkit
