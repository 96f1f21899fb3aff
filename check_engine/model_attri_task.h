// The attribute check: compares the families of the project and its objects with the attributes that the rule file
// requires.
#pragma once

#include "check_engine/check_task.h"

class CModelAttriTask : public CModelCheckTask
{
public:
    using CModelCheckTask::CModelCheckTask;

private:
    CheckModules CheckSubstation(const CheckInput& input) override;
    CheckModules CheckLine(const CheckInput& input) override;
};
