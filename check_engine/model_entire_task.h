// The completeness check: reports the placed objects whose geometry file is not in the package.
#pragma once

#include "check_engine/check_task.h"

class CModelEntireTask : public CModelCheckTask
{
public:
    using CModelCheckTask::CModelCheckTask;

private:
    CheckModules CheckSubstation(const CheckInput& input) override;
    CheckModules CheckLine(const CheckInput& input) override;
};
