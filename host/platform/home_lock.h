// One program to a home: two that worked in one folder would each save over what the other saved.
#pragma once

#include "host/toolkit/result.h"

namespace qmr::platform {

/// Holds a home folder for this process while it lives. The system lets the hold go however the process ends, a kill
/// included, so the next start takes the folder over.
class CHomeLock
{
public:
    /// Creates the folder when it is missing. Fails, with the words for the user, when another running program holds
    /// the folder. A folder in which nothing can be written is not held.
    static toolkit::Result<CHomeLock> Take(const CString& folder);

    CHomeLock(CHomeLock&& other) noexcept;
    CHomeLock& operator=(CHomeLock&&) = delete;
    ~CHomeLock();

private:
    explicit CHomeLock(int descriptor) : m_descriptor(descriptor) {}

    int m_descriptor;
};

} // namespace qmr::platform
