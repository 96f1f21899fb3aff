#include "host/platform/shared_block.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qmr::platform {

CSharedBlock::CSharedBlock(const CString& name, qint64 size)
{
    const int descriptor = shm_open('/' + name.toUtf8(), O_RDWR, 0);
    if (descriptor < 0)
        return;
    struct stat status = {};
    if (fstat(descriptor, &status) != 0)
        m_refusal = Refusal::Unreadable;
    else if (status.st_uid != geteuid())
        m_refusal = Refusal::OtherOwner;
    else if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        m_refusal = Refusal::WritableByOthers;
    else if (status.st_size < size)
        m_refusal = Refusal::TooShort;
    else if (m_file.open(descriptor, QIODevice::ReadWrite | QIODevice::Unbuffered, QFile::AutoCloseHandle))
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
    if (IsOpen() && m_file.seek(offset))
        m_file.write(bytes);
}

} // namespace qmr::platform
