/*
 * Builds a new compliance walk for each check and puts its rows into one module. Without
 * compliance rules there is no module at all.
 */
#include "check_engine/model_standard_task.h"

#include "check_engine/compliance/compliance_walk.h"

namespace {

// Dereferences the compliance rules, so callers must test them for null first.
ComplianceWalk Walk(const CheckInput& input)
{
    return ComplianceWalk(*input.rules.compliance->GetRoot(), input.mayUseMoreCores ? Cores::Several : Cores::One);
}

} // namespace

CheckModules CModelStandardTask::CheckSubstation(const CheckInput& input)
{
    const auto& rules = input.rules.compliance;
    if (!rules)
        return {};
    return OneModule(CheckModuleType::Compliance, Walk(input).CheckSubstation(input.project));
}

CheckModules CModelStandardTask::CheckLine(const CheckInput& input)
{
    const auto& rules = input.rules.compliance;
    if (!rules)
        return {};
    return OneModule(CheckModuleType::Compliance, Walk(input).CheckLine(input.project));
}
