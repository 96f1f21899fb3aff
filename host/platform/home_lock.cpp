#include "host/platform/home_lock.h"

#include "host/toolkit/paths.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace qmr::platform {

toolkit::Result<CHomeLock> CHomeLock::Take(const CString& folder)
{
    const CString path = toolkit::WithSeparator(folder) + u".running"_s;
    // Not inherited: a program that this one starts, and that outlives it, would keep the folder held.
    const int descriptor = QDir().mkpath(folder) ? open(QFile::encodeName(path).constData(),
                                                        O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)
                                                 : -1;
    // A folder that takes no file takes no saves either; what the start writes there says so.
    if (descriptor < 0)
        return CHomeLock(-1);
    // The file stays, but the lock on it ends with the process, so a program that was killed holds nothing. Where
    // the file system keeps no locks at all, nothing can tell of a second program, and the start goes on.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        return toolkit::Failure{u"另一个正在运行的程序已在使用文件夹“%1”，请先关闭它再启动。"_s.arg(folder)};
    }
    return CHomeLock(descriptor);
}

CHomeLock::CHomeLock(CHomeLock&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

CHomeLock::~CHomeLock()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

} // namespace qmr::platform
