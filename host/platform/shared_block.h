// A named block of POSIX shared memory that another program of the same user has made.
#pragma once

#include "host/toolkit/text.h"

#include <QFile>

namespace qmr::platform {

class CSharedBlock
{
public:
    /// Why a block that exists was not opened.
    enum class Refusal { None, Unreadable, OtherOwner, WritableByOthers, TooShort };

    /// Opens nothing when there is no such block, and refuses one that is smaller, that another user owns or that
    /// another user could write. One that others may only read is as safe to read as one that is the user's alone.
    /// One that the user may only read is opened for reading, and writing to it does nothing.
    CSharedBlock(const CString& name, qint64 size);

    bool IsOpen() const { return m_file.isOpen(); }
    /// None also when there is no such block.
    Refusal GetRefusal() const { return m_refusal; }

    QByteArray Read(qint64 offset, qint64 size);
    void Write(qint64 offset, const QByteArray& bytes);

private:
    QFile m_file;
    Refusal m_refusal = Refusal::None;
};

} // namespace qmr::platform
