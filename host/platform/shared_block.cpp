#include "host/platform/shared_block.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qmr::platform {

CSharedBlock::CSharedBlock(const CString& name, qint64 size)
{
    const QByteArray path = '/' + name.toUtf8();
    int descriptor = shm_open(path, O_RDWR, 0);
    // A block that this user may not write is still there: opened for reading, it tells whose it is. One that is the
    // user's own and that nobody else can write is read all the same.
    auto mode = QIODevice::ReadWrite;
    if (descriptor < 0 && errno == EACCES) {
        descriptor = shm_open(path, O_RDONLY, 0);
        mode = QIODevice::ReadOnly;
    }
    if (descriptor < 0) {
        if (errno != ENOENT)
            m_refusal = Refusal::Unreadable;
        return;
    }
    struct stat status = {};
    if (fstat(descriptor, &status) != 0)
        m_refusal = Refusal::Unreadable;
    else if (status.st_uid != geteuid())
        m_refusal = Refusal::OtherOwner;
    else if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        m_refusal = Refusal::WritableByOthers;
    else if (status.st_size < size)
        m_refusal = Refusal::TooShort;
    else if (m_file.open(descriptor, mode | QIODevice::Unbuffered, QFile::AutoCloseHandle))
        return;
    else
        m_refusal = Refusal::Unreadable;
    close(descriptor);
}

QByteArray CSharedBlock::Read(qint64 offset, qint64 size)
{
    return IsOpen() && m_file.seek(offset) ? m_file.read(size) : QByteArray();
}

void CSharedBlock::Write(qint64 offset, const QByteArray& bytes)
{
    if (m_file.isWritable() && m_file.seek(offset))
        m_file.write(bytes);
}

} // namespace qmr::platform
