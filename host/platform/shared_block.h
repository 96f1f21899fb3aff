// A named block of POSIX shared memory that another program of the same user has made.
#pragma once

#include "host/toolkit/text.h"

#include <QFile>

namespace qmr::platform {

class CSharedBlock
{
public:
    /// Opens nothing when there is no such block, when it is smaller, or when it is not this user's alone.
    CSharedBlock(const CString& name, qint64 size);

    bool IsOpen() const { return m_file.isOpen(); }

    QByteArray Read(qint64 offset, qint64 size);
    void Write(qint64 offset, const QByteArray& bytes);

private:
    QFile m_file;
};

} // namespace qmr::platform
