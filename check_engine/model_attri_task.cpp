#include "check_engine/model_attri_task.h"

#include "check_engine/attributes/line_attributes.h"
#include "check_engine/attributes/station_attributes.h"

CheckModules CModelAttriTask::CheckSubstation(const CheckInput& input)
{
    const auto& rules = input.rules.attributes;
    return rules ? CheckStationAttributes(input.project, *rules->GetRoot()) : CheckModules();
}

CheckModules CModelAttriTask::CheckLine(const CheckInput& input)
{
    const auto& rules = input.rules.attributes;
    const auto line = FindTopFile(input.project);
    return rules && line ? CheckLineAttributes(*line, *rules->GetRoot(), Models()) : CheckModules();
}
