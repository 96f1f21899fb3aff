// The colour check: reports the models whose colour is not the one that the standard gives their kind.
#pragma once

#include "check_engine/check_task.h"

class CModelColorTask : public CModelCheckTask
{
public:
    using CModelCheckTask::CModelCheckTask;

private:
    CheckModules CheckSubstation(const CheckInput& input) override;
    CheckModules CheckLine(const CheckInput& input) override;
};
