// The compliance check: tests the keys of every file, from project.cbm down to the assemblies, against the rule file.
#pragma once

#include "check_engine/check_task.h"

class CModelStandardTask : public CModelCheckTask
{
public:
    using CModelCheckTask::CModelCheckTask;

private:
    CheckModules CheckSubstation(const CheckInput& input) override;
    CheckModules CheckLine(const CheckInput& input) override;
};
