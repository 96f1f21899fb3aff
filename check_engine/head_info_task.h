// The header check: one row for each of the ten text fields in front of the package's archive.
#pragma once

#include "check_engine/check_task.h"

class CHeadInfoTask : public CCheckTask
{
public:
    CHeadInfoTask(CString gimPath, std::stop_token stop) : CCheckTask(std::move(stop)), m_gimPath(std::move(gimPath)) {}

private:
    CheckModules Check() override;

    CString m_gimPath;
};
