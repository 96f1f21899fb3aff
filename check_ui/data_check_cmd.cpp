/*
 * Runs the two commands that open the check dialogs. Each makes room, has the project checked if
 * that is still to be done, resets the view and shows its dialog modelessly, and gives up at the
 * first step that fails.
 */
#include "check_ui/data_check_cmd.h"

#include "check_ui/line/sd_data_check_dlg.h"
#include "check_ui/run_data_check.h"
#include "check_ui/station/bd_data_check_dlg.h"
#include "host/business/solution/solution_tools.h"
#include "host/design_file/selection_set_manager.h"
#include "host/views/tools/operator_manager.h"
#include "host/views/tools/sel_tool_manager.h"
#include "shared/solution_getters.h"

namespace {

bool MakeRoom()
{
    // The packages are tested first, so an open dialog is not closed for a command that cannot go
    // on.
    return CBusinessCommonTools::CheckGims() && CDlgMgrTool::CloseDialog();
}

bool EnsureChecked(GimRootType kind)
{
    return IsProjectChecked() || RunDataCheck({kind});
}

void PrepareView()
{
    COperatorManager::GetInst().SetActiveTool(nullptr);
    SelectionSetManager::GetManager().EmptyAll(GetActiveDesignModel());
    ClearHighlightAndProperties();
}

} // namespace

void CBDDataCheckCmd::Execute()
{
    if (!MakeRoom() || !EnsureChecked(GimRootType::Substation))
        return;
    PrepareView();
    CSelToolManager::Instance().UninstallSelectTool();
    (new CBDDataCheckDlg)->ShowModeless();
}

void CSDDataCheckCmd::Execute()
{
    if (!MakeRoom())
        return;
    // Here the selection tool and the highlighting go before the check, so they are gone even if
    // it does not succeed; the substation command leaves them alone in that case.
    CSelToolManager::Instance().UninstallSelectTool();
    ClearHighlightAndProperties();
    if (!EnsureChecked(GimRootType::Line))
        return;
    PrepareView();
    (new CSDDataCheckDlg)->ShowModeless();
}
