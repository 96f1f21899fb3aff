#include "terrain/terrain_commands.h"

#include "host/business/solution/solution_tools.h"
#include "host/common_tools/threads/progress_agent.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/gim/gim_common_tools.h"
#include "host/gis_view/gis_common_tool.h"
#include "host/toolkit/files.h"
#include "host/views/tools/sel_tool_manager.h"
#include "shared/solution_getters.h"
#include "terrain/earthwork/bd_earth_cubic_meter_dlg.h"
#include "terrain/earthwork/model_select_tool.h"
#include "terrain/earthwork/sd_earth_cubic_meter_dlg.h"
#include "terrain/fitting/simulate_terrain_thread.h"
#include "terrain/layers/terrain_manage_dlg.h"
#include "terrain/layers/terrain_manager_tool.h"

namespace {

constexpr double kSameStationDistance = 20; // metres

const CProject* GetLoadedProject()
{
    return CBusinessCommonTools::CheckGims() ? GetCurProject() : nullptr;
}

/// Answers whether the way is free for a new fit.
bool RemoveEarlierFit(const IGim& item)
{
    KNode* earlier = CTerrainManagerTool::Instance().FindFittedItem(item.GetName());
    if (!earlier)
        return true;
    if (!AskYesNo(u"当前地形已拟合,是否重新拟合？"_s))
        return false;
    const toolkit::Status removed = CTerrainManagerTool::Instance().RemoveLayer(*earlier);
    CTerrainManageDlg::GetInstance().RefreshPanes();
    return ReportFailure(removed);
}

toolkit::Status ShowFittedLayer(const CString& raster)
{
    CTerrainManagerTool& terrain = CTerrainManagerTool::Instance();
    const toolkit::Result<KNode*> layer = terrain.ImportTerrainFile(raster, TerrainKind::Fitted);
    if (layer)
        terrain.SetShown(**layer, true);
    return layer;
}

void FitTerrain(const IGim& item)
{
    CSimulateTerrainThread thread(item);
    ModalProgressInfo progress{.message = u"正在拟合地形，请稍候..."_s, .value = 90};
    const auto outcome = CProgressAgent::RunThread(thread, progress, [&] { thread.RequestStop(); });
    // A cancel that came after the last row has stopped nothing, so what the worker wrote goes again.
    if (outcome == CProgressAgent::Outcome::Cancelled) {
        if (thread.GetOutcome())
            for (const CString& raster : {thread.GetElevationPath(), thread.GetImagePath()})
                ReportFailure(toolkit::DeleteToRecycle(raster));
        return;
    }

    if (ReportFailure(thread.GetOutcome()) && ReportFailure(ShowFittedLayer(thread.GetElevationPath())) &&
        ReportFailure(ShowFittedLayer(thread.GetImagePath())))
        LocateLayer(*CTerrainManagerTool::Instance().FindLayerOfFile(thread.GetElevationPath()));
    CTerrainManageDlg::GetInstance().RefreshPanes();
}

bool GimRootsWithinDistance(const std::vector<IGim*>& items, double distance)
{
    std::vector<osg::Vec3d> stations;
    for (const IGim* item : items) {
        if (!item->IsLoaded())
            continue;
        const osg::Vec3d station =
            CCoordConverter::WGS84ToWorld(CBusinessCommonTools::GetVec3d(item->GetGimRoot().GetBLHA()));
        if (std::ranges::any_of(stations,
                                [&](const osg::Vec3d& other) { return (other - station).length() > distance; }))
            return false;
        stations.push_back(station);
    }
    return true;
}

template <class Dialog>
void StartEarthwork(const CProject& project)
{
    CSelToolManager::Instance().InstallSelectTool(new CModelSelectTool(new Dialog(project)), ToolRole::Temporary,
                                                  u"请选择模型:"_s);
}

} // namespace

void CSimulateTerrainCmd::Execute()
{
    const CProject* project = CDlgMgrTool::CloseDialog() ? GetLoadedProject() : nullptr;
    if (!project)
        return;
    if (CTerrainManagerTool::Instance().HasLocalTerrain() && !AskYesNo(u"已存在地形数据,是否继续拟合？"_s))
        return;
    const std::vector<IGim*> items = project->GetGims();
    if (items.size() != 1)
        return ShowMessage(u"当前存在多个打开工程，请关闭其他打开工程后重试！"_s);
    if (RemoveEarlierFit(*items.front()))
        FitTerrain(*items.front());
}

void CTerrainManageCmd::Execute()
{
    CTerrainManageDlg::GetInstance().ShowPane();
}

void CEarthCubicMeterCmd::Execute()
{
    if (const CProject* project = GetLoadedProject())
        StartEarthwork<CSdEarthCubicMeterDlg>(*project);
}

void CDevEarthCubicMeterCmd::Execute()
{
    const CProject* project = GetLoadedProject();
    if (!project)
        return;
    if (GimRootsWithinDistance(project->GetGims(), kSameStationDistance))
        StartEarthwork<CBdEarthCubicMeterDlg>(*project);
    else
        ShowMessage(u"本工程中存在多个变电站GIM，请保留一个GIM，再使用该功能！"_s, kPromptCaption,
                    MessageIcon::Warning);
}
