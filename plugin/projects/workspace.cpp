/*
 * The ribbon follows the current project: its type, whether it has packages and which edition runs
 * decide the categories, so a solution must be open before the switch. The panes are brought up
 * separately once a model is on show, and closing hides them and leaves project management as the
 * one category.
 */
#include "plugin/projects/workspace.h"

#include "host/business/online/app_start_interface.h"
#include "host/gis_view/model_hide_tool.h"
#include "host/platform/command_mgr.h"
#include "host/platform/docking.h"
#include "host/platform/main_frame.h"
#include "host/platform/ribbon_bar.h"
#include "panels/property_band/property_band_dlg.h"
#include "shared/solution_getters.h"
#include "terrain/layers/terrain_manage_dlg.h"

namespace {

const CString kProjectManagement = u"项目管理"_s;

void ShowReviewCategory(const CString& name, const QStringList& companions)
{
    // The named category goes last in the list: the companions 项目管理 and 视图 with 变电评审 give 项目管理,
    // 视图, 变电评审.
    CFrameManager::GetMainFrame()->GetRibbonBar().ShowCategories(companions + QStringList{name}, name);
}

} // namespace

void SwitchReviewRibbon()
{
    const CProject* project = GetCurProject();
    if (!project)
        return ShowReviewCategory(u"项目总览"_s, {kProjectManagement});

    const ProjectType type = project->GetType();
    // The drawing cases are tested first, since a substation without packages would also match the
    // plain substation case below. A type that matches no case leaves the ribbon as it was.
    const bool byDrawings = project->GetGims().empty() && OffersDrawingReview();
    if (byDrawings && IsSubstationProject(type))
        ShowReviewCategory(u"变电二维评审"_s, {});
    else if (byDrawings && IsLineProject(type))
        ShowReviewCategory(u"线路二维评审"_s, {});
    else if (IsSubstationProject(type))
        ShowReviewCategory(u"变电评审"_s, {kProjectManagement, u"视图"_s});
    else if (type == ProjectType::OverheadLine)
        ShowReviewCategory(u"线路评审"_s, {kProjectManagement});
}

bool OffersDrawingReview()
{
    // Without an edition in force the answer is no, and projects get the ordinary categories.
    const IAppStartInterface* edition = CBusinessCommonTools::GetCurAppStartService();
    return edition && edition->GetEditionId() == Edition::KQ;
}

void ShowWorkspace()
{
    // A project for which no terrain is loaded does not bring up the terrain pane.
    if (CTerrainManageDlg& terrain = CTerrainManageDlg::GetInstance(); terrain.LoadProjectTerrain())
        terrain.ShowPane();
    ShowFilePane();
    // The band's command would refuse while further packages are still being parsed.
    CPropertyBandDlg& band = CPropertyBandDlg::GetInstance();
    // The list is loaded before the pane is shown, so that it does not appear with the documents
    // of an earlier solution.
    band.LoadDocList();
    band.ShowPane();
    CCommandMgr::GetCmdManager().ExecuteFunc(u"CMD_SELECTTOOL"_s);
    CModelHideTool::Instance().CreateHideModelStaticMenu();
}

void ShowFilePane()
{
    CCommandMgr::GetCmdManager().ExecuteFunc(u"CMD_CHANGEFILEMANAGER"_s);
}

void CloseSolutionPanes()
{
    HideAllPanes();
    ShowReviewCategory(kProjectManagement, {});
}
