/*
 * Commands that fetch the single instance of their window and show it, with its tree filled
 * beforehand where it has one to refresh. Those that depend on GIM items or on an active view port
 * check for them first and otherwise stop before any window is made or changed.
 */
#include "panels/panel_commands.h"

#include "host/business/solution/solution_tools.h"
#include "host/gis_view/gis_common_tool.h"
#include "host/views/tools/sel_tool_manager.h"
#include "panels/files/file_management_dlg.h"
#include "panels/model_tree/model_struct_dlg.h"
#include "panels/node_view_dlg.h"
#include "panels/property_band/pp_select_tool.h"
#include "panels/property_band/property_band_dlg.h"

void CFileManagementCmd::Execute()
{
    CFileManagementDlg& pane = CFileManagementDlg::GetInstance();
    // Refreshed at each call, whereas the model tree below is kept once it has been built.
    pane.RefreshTree();
    pane.ShowPane();
}

void ModelStructureCmd::Execute()
{
    if (!CBusinessCommonTools::CheckGims())
        return;
    CModelStructDlg& window = CModelStructDlg::GetInstance();
    window.EnsureTree();
    window.ShowPane();
}

void CPropertyBandCmd::Execute()
{
    if (CBusinessCommonTools::CheckGims())
        CPropertyBandDlg::GetInstance().ShowPane();
}

void CSelectToolCmd::Execute()
{
    if (!CGISCommonTool::GetActiveViewPort())
        return;
    CSelToolManager::Instance().InstallSelectTool(new CPPSelectTool, ToolRole::Default, u"请选择模型:"_s);
    // Empties the band for the new tool. An update queued by a CPPSelectTool that was left during
    // the install still runs after this.
    CPropertyBandDlg::GetInstance().ClearBand();
}

void CNodeViewCmd::Execute()
{
    CNodeViewDlg& viewer = CNodeViewDlg::GetInstance();
    if (viewer.isVisible())
        viewer.hide();
    else
        viewer.ShowModeless();
}
