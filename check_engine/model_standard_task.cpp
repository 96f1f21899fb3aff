#include "check_engine/model_standard_task.h"

#include "check_engine/compliance/compliance_walk.h"

CheckModules CModelStandardTask::CheckSubstation(const CheckInput& input)
{
    const auto& rules = input.rules.compliance;
    if (!rules)
        return {};
    return OneModule(CheckModuleType::Compliance, ComplianceWalk(*rules->GetRoot()).CheckSubstation(input.project));
}

CheckModules CModelStandardTask::CheckLine(const CheckInput& input)
{
    const auto& rules = input.rules.compliance;
    if (!rules)
        return {};
    return OneModule(CheckModuleType::Compliance, ComplianceWalk(*rules->GetRoot()).CheckLine(input.project));
}
