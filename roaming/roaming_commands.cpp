/*
 * Starts the two kinds of roaming in the active globe view and does nothing when there is none.
 * One opens a modeless dialog that installs its own tool; the other ends the current tool, resets
 * the selection and installs its tool directly.
 */
#include "roaming/roaming_commands.h"

#include "host/business/solution/solution_tools.h"
#include "host/business/update_services.h"
#include "host/gis_view/globe_view_port.h"
#include "host/views/tools/operator_manager.h"
#include "roaming/line/earth_manipulator_cmd.h"
#include "roaming/project/solution_cruise_dlg.h"
#include "shared/workspace_pane.h"

void CSolutionCruiseCmd::Execute()
{
    if (CGlobeViewPort* viewPort = CGlobeViewPort::GetActive())
        (new CSolutionCruiseDlg(*viewPort))->ShowModeless();
}

void AddEarthManipulator::Execute()
{
    CGlobeViewPort* viewPort = CGlobeViewPort::GetActive();
    if (!viewPort || !CBusinessCommonTools::CheckGims())
        return;
    COperatorManager::GetInst().SetActiveTool(nullptr);
    ResetHighlightAndSelection();
    // Follows the reset, so the property band is refreshed from the selection as it is afterwards.
    CallService(&IUpdatePropertyBand::RefreshFromSelection);
    COperatorManager::GetInst().SetActiveTool(new EarthManipulatorCmd(*viewPort));
}
