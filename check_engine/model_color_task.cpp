/*
 * Runs the colour checks on the top file that project.cbm names. Without one there are no modules;
 * a substation's rows are wrapped into a single module.
 */
#include "check_engine/model_color_task.h"

#include "check_engine/color/line_colors.h"
#include "check_engine/color/station_colors.h"

CheckModules CModelColorTask::CheckSubstation(const CheckInput& input)
{
    const auto station = FindTopFile(input.project);
    return station ? OneModule(CheckModuleType::StationColor, CheckStationColors(*station, Models())) : CheckModules();
}

CheckModules CModelColorTask::CheckLine(const CheckInput& input)
{
    const auto line = FindTopFile(input.project);
    return line ? CheckLineColors(*line, Models()) : CheckModules();
}
