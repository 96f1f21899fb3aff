#include "check_engine/model_attri_task.h"

#include "check_engine/attributes/line_attributes.h"
#include "check_engine/attributes/station_attributes.h"
#include "host/toolkit/parallel.h"

#include <numeric>

CheckModules CModelAttriTask::CheckSubstation(const CheckInput& input)
{
    const auto& rules = input.rules.attributes;
    return rules ? CheckStationAttributes(input.project, *rules->GetRoot()) : CheckModules();
}

CheckModules CModelAttriTask::CheckLine(const CheckInput& input)
{
    const auto& rules = input.rules.attributes;
    const auto line = FindTopFile(input.project);
    if (!rules || !line)
        return {};
    if (!input.mayUseMoreCores)
        return CheckLineAttributes(*line, *rules->GetRoot(), Models());

    // The longest of the checks on a line, so it walks several times side by side, each walk making some modules, and
    // each of those walks goes through the strain sections in stretches side by side.
    const auto& modules = PartsOfLineAttributes();
    std::vector<size_t> parts(modules.size());
    std::iota(parts.begin(), parts.end(), 0);
    std::vector<ModelWalker> models(parts.size());
    std::vector<CheckModules> made(parts.size());
    toolkit::ForEachInParallel(parts, [&](size_t part) {
        made[part] = CheckLineAttributes(*line, *rules->GetRoot(), models[part], modules[part], Cores::Several);
    });
    return JoinLineAttributes(std::move(made));
}
