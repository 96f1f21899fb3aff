// The host's implementation of IGim.
#pragma once

#include "host/business/solution/gim.h"

#include <mutex>

class CGimItem final : public IGim
{
public:
    CGimItem(CProject& project, CString path);

    CProject* GetProject() const override { return &m_project; }
    const CString& GetPath() const override { return m_path; }
    CString GetName() const override;
    CString GetIdentityKey() const override;

    // This host ships neither plug-in, and a count of 0 would be scored as a clean result.
    std::optional<int> GetElecGapCount() const override { return std::nullopt; }
    std::optional<int> GetCrossCount() const override { return std::nullopt; }

private:
    CProject& m_project;
    CString m_path;
    mutable std::once_flag m_hashed;
    mutable CString m_identityKey;
};
