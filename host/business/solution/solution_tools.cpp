/*
 * Helpers for the open solution: they check that its items can be used, label towers and items,
 * find the models of elements and move the camera to towers. They take the solution from the
 * service at each call and manage without one. Labels and camera moves both rest on TowerBound,
 * which gives a sphere even for a tower without a model.
 */
#include "host/business/solution/solution_tools.h"

#include "host/business/solution/solution_manager_service.h"
#include "host/common_tools/threads/synchronizer.h"
#include "host/common_tools/threads/tasks_manager.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/gim/gim_common_tools.h"
#include "host/gis_view/gis_common_tool.h"
#include "host/gis_view/text_label.h"

using osgEarth::GeoPoint;

namespace {

constexpr float kTowerLabelReach = 6e3;
constexpr float kItemLabelReach = 2e6;
constexpr double kUsualTowerRadius = 20;
constexpr double kRoomAroundTowers = 6; // for the label and the foundations
constexpr double kTowerPitch = -20;
constexpr double kLinePitch = -30;
constexpr double kTowerHeading = 30;

std::vector<IGim*> OpenGims()
{
    const CSolution* solution = ISolutionManagerService::FindCurSolution();
    return solution ? solution->GetGims() : std::vector<IGim*>();
}

// A tower whose model is missing still has a place.
osg::BoundingSphered TowerBound(const CGimTowerPackage& tower)
{
    const auto bound = CGISCommonTool::GetModelsBound(CGimCommonTools::GetModelNodeByGimNode({tower.GetTower().get()}));
    if (bound.valid())
        return bound;
    // The centre is raised by the radius so that the sphere stands on the tower's position: at
    // height 100 the centre lies at 120 and the sphere reaches from 100 to 140.
    return {GeoPoint(tower.GetPosition() + osg::Vec3d(0, 0, kUsualTowerRadius)).toWorld(), kUsualTowerRadius};
}

// The height is added to the geographic point because the upward direction in a geocentric world
// depends on the place.
GeoPoint Above(const osg::BoundingSphered& bound, double height)
{
    return GeoPoint(GeoPoint::fromWorld(bound.center()).vec3d() + osg::Vec3d(0, 0, height));
}

// The heading from which the way between two towers runs from left to right.
double HeadingAcross(const CGimTowerPackage& first, const CGimTowerPackage& last)
{
    // The last tower in the local frame of the first, with x to the east and y to the north. A way
    // due east has the bearing 90 and gives heading 0: looking north, east is on the right. Towers
    // in between have no influence.
    const osg::Vec3d way = GeoPoint(last.GetPosition()).toWorld() *
                           osg::Matrixd::inverse(GeoPoint(first.GetPosition()).createLocalToWorld());
    return osg::RadiansToDegrees(std::atan2(way.x(), way.y())) - 90;
}

osg::ref_ptr<osg::Node> CreateLabels(const IGim& item, bool withName)
{
    const osg::ref_ptr labels = CreateLabelLayer();
    for (const CGimTowerPackage& tower : CGimCommonTools::GetGimTowerPackageListInOrder(item.GetGimRoot())) {
        const CString number = CGimCommonTools::GetPropertyValue(tower.GetTower(), gim_key::kTowerNumber);
        const osg::BoundingSphered bound = TowerBound(tower);
        // A tower without a number gets no label. The others have it at the top of their sphere,
        // one radius above the centre.
        if (!number.isEmpty())
            labels->addChild(CreateTextLabel(number, Above(bound, bound.radius()), kTowerLabelReach));
    }
    if (const auto bound = CGISCommonTool::GetModelsBound({item.GetModelNode()}); withName && bound.valid())
        labels->addChild(CreateTextLabel(item.GetName(), Above(bound, kUsualTowerRadius), kItemLabelReach));
    return labels;
}

} // namespace

bool CBusinessCommonTools::CheckGims()
{
    const std::vector<IGim*> gims = OpenGims();
    // Read before the items are asked, so a queue that ends in between does no harm. Once the
    // queue is done, an item that is still not loaded no longer blocks the user, so true does not
    // promise that every item is loaded.
    const bool loading = !ITasksManager::Inst(kSolutionTaskQueue).IsDone();
    if (!ISolutionManagerService::FindCurSolution())
        ShowMessage(u"请先打开工程。"_s);
    else if (gims.empty())
        ShowMessage(u"当前工程中没有GIM文件，请先在项目管理中导入。"_s);
    else if (loading && !std::ranges::all_of(gims, &IGim::IsLoaded))
        ShowMessage(u"GIM文件正在加载，请稍候再试。"_s);
    else
        return true;
    return false;
}

std::vector<IGim*> CBusinessCommonTools::GetTransmissionGims()
{
    std::vector<IGim*> gims = OpenGims();
    // The project's type decides, not the package's content, and items that are not loaded yet are
    // included.
    std::erase_if(gims, [](const IGim* gim) { return !IsLineProject(gim->GetProject()->GetType()); });
    return gims;
}

void CBusinessCommonTools::CreateGimText(IGim& item, bool multiProject)
{
    CSynchronizer::syncExec([&] { item.SetLabels(CreateLabels(item, multiProject)); });
}

NodeList CGimCommonTools::GetModelNodeByGimNode(const std::vector<KNode*>& elements)
{
    const CSolution* solution = ISolutionManagerService::FindCurSolution();
    NodeList nodes;
    for (KNode* element : elements) {
        // Elements without a model are dropped, so the result can be shorter than the input and
        // its positions need not match.
        if (osg::Node* node = solution ? solution->GetSceneNode(element) : nullptr)
            nodes.emplace_back(node);
    }
    return nodes;
}

void CGimCommonTools::LocateTowerPoint(const CGimTowerPackage& tower)
{
    LocateTowerPointList({tower});
}

void CGimCommonTools::LocateTowerPointList(const std::vector<CGimTowerPackage>& towers)
{
    osg::BoundingSphered bound;
    for (const CGimTowerPackage& tower : towers)
        bound.expandBy(TowerBound(tower));
    // An empty sphere has the radius -1, which becomes 5 here and would pass as valid. That is why
    // the number of towers is tested below, and an empty list leaves the camera alone.
    bound.radius() += kRoomAroundTowers;
    if (towers.size() == 1)
        CGISCommonTool::LocateBound(bound, kTowerHeading, kTowerPitch);
    else if (!towers.empty())
        CGISCommonTool::LocateBound(bound, HeadingAcross(towers.front(), towers.back()), kLinePitch);
}
