#include "host/office/office_locks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>
#include <array>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace office {
namespace {

// The process that has LibreOffice's documents open, whichever launcher started it.
const QByteArray kLibreOfficeProcess = "soffice.bin";
const CString kProcesses = u"/proc"_s;

CString LibreOfficeLockOf(const QFileInfo& document)
{
    return document.dir().filePath(u".~lock.%1#"_s.arg(document.fileName()));
}

// Word runs on no machine whose processes this one could see, so its owner file counts only while the system shows
// the document in use.
CString WordOwnerFileOf(const QFileInfo& document)
{
    return document.dir().filePath(u"~$"_s + document.fileName());
}

struct LibreOfficeLock
{
    CString login;
    CString host;
};

// "author,login,host,time,profile;" where a backslash takes the next character as it is.
std::optional<LibreOfficeLock> ReadLibreOfficeLock(const CString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const CString text = CString::fromUtf8(file.read(64 * 1024));
    QStringList fields{CString()};
    bool isEnded = false;
    for (qsizetype index = 0; index < text.size() && !isEnded; ++index) {
        const QChar character = text[index];
        if (character == u'\\' && index + 1 < text.size())
            fields.back() += text[++index];
        else if (character == u',')
            fields.append(CString());
        else if (character == u';')
            isEnded = true;
        else
            fields.back() += character;
    }
    constexpr qsizetype kLogin = 1;
    constexpr qsizetype kHost = 2;
    if (fields.size() <= kHost || fields[kHost].trimmed().isEmpty())
        return std::nullopt;
    return LibreOfficeLock{fields[kLogin].trimmed(), fields[kHost].trimmed()};
}

// A host may be written with or without its domain.
bool IsThisMachine(const CString& host)
{
    const CString here = QSysInfo::machineHostName();
    const auto shortName = [](const CString& name) { return name.section(u'.', 0, 0); };
    return host.compare(here, Qt::CaseInsensitive) == 0 ||
           shortName(host).compare(shortName(here), Qt::CaseInsensitive) == 0;
}

std::optional<uid_t> UserId(const CString& login)
{
    if (login.isEmpty())
        return std::nullopt;
    passwd entry{};
    passwd* found = nullptr;
    std::array<char, 4096> buffer{};
    if (getpwnam_r(login.toLocal8Bit().constData(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return std::nullopt;
    return found->pw_uid;
}

/// Any user's process counts when the user is not known.
bool IsProcessRunning(const QByteArray& name, std::optional<uid_t> user)
{
    for (const QFileInfo& process : QDir(kProcesses).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const CString id = process.fileName();
        const bool isProcess = std::ranges::all_of(id, [](QChar character) { return character.isDigit(); });
        QFile command(process.filePath() + u"/comm"_s);
        if (!isProcess || !command.open(QIODevice::ReadOnly) || command.readAll().trimmed() != name)
            continue;
        if (!user || process.ownerId() == *user)
            return true;
    }
    return false;
}

bool IsLibreOfficeLockLive(const CString& lockPath)
{
    const std::optional<LibreOfficeLock> lock = ReadLibreOfficeLock(lockPath);
    if (!lock || !IsThisMachine(lock->host))
        return true;
    return IsProcessRunning(kLibreOfficeProcess, UserId(lock->login));
}

} // namespace

bool IsLockedBySystem(const CString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    const QByteArray name = QFile::encodeName(path);
    int descriptor = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    // A share lock of the machine that has the file open through a shared folder refuses writers.
    if (descriptor < 0 && file.isWritable())
        return true;
    if (descriptor < 0)
        descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct flock probe{};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    const bool isLocked = fcntl(descriptor, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(descriptor);
    return isLocked;
}

bool IsOpenInOfficeProgram(const CString& path)
{
    const QFileInfo document(path);
    if (!document.exists())
        return false;
    // A folder of the lock's name is no lock, and would never go away by itself.
    const CString libreOfficeLock = LibreOfficeLockOf(document);
    const bool hasLibreOfficeLock = QFileInfo(libreOfficeLock).isFile();
    if (!hasLibreOfficeLock && !QFileInfo::exists(WordOwnerFileOf(document)))
        return false;
    return (hasLibreOfficeLock && IsLibreOfficeLockLive(libreOfficeLock)) || IsLockedBySystem(path);
}

} // namespace office
