#include "roaming/project/cruise_tool.h"

#include "host/design_file/selection_set_manager.h"
#include "host/gis_view/globe_view_port.h"
#include "host/views/tools/operator_manager.h"
#include "shared/solution_getters.h"

using osgEarth::GeoPoint;

namespace {

const CString kPickPrompt = u"请选择拾取对象"_s;

constexpr RoamingStyle kProjectRoaming{
    .range = 500, .pausesAtAvatarHeight = false, .stopKeepsCameraAngles = true, .lineStipple = 0x0FFF};

// Whatever belongs to a tower stands for the tower's position; in a substation the very spot counts.
std::optional<GeoPoint> GetRoutePoint(const CGimBase& element, const osg::Vec3d& hitPoint)
{
    const int tag = element.GetTag();
    if (tag == gim_tag::kEquipment || gim_tag::IsIfcLevel(tag))
        return GeoPoint::fromWorld(hitPoint);
    if (const CGimTowerPackage tower(element.GetParentByIndex(0)); tower && tag == gim_tag::kTowerSubDevice)
        return GeoPoint(tower.GetPosition());
    return std::nullopt;
}

} // namespace

void CCruiseTool::SetPickMode(bool on)
{
    m_pickMode = on;
    COperatorManager::GetInst().ShowPrompt(on ? kPickPrompt : u"就绪"_s);
    COperatorManager::GetInst().SetCurCursor(on ? Qt::CrossCursor : Qt::ArrowCursor);
    if (on)
        m_viewPort.setFocus();
    SelectionSetManager::GetManager().EmptyAll(GetActiveDesignModel());
}

void CCruiseTool::ClearRoute()
{
    m_points.clear();
    m_view->SetRoute({});
    m_view->DrawRouteLine({});
}

void CCruiseTool::Fly(const FlightSettings& settings)
{
    if (std::exchange(m_routeChanged, false))
        m_view->SetRoute(m_points);
    m_view->Fly(settings);
}

void CCruiseTool::_OnInstall()
{
    m_view.emplace(m_viewPort, kProjectRoaming);
    connect(&*m_view, &CRoamingView::FlightEnded, this, &CCruiseTool::FlightEnded);
    SetPickMode(false);
}

void CCruiseTool::_PreExitTool()
{
    SetPickMode(false);
    m_view.reset();
    emit Ended();
}

// The first element under the cursor decides: a click on a wire in front of a tower is used up and adds nothing. As
// that happens often when the whole line is in view, the status line says so.
void CCruiseTool::_OnDataButton(const ButtonEvent& event)
{
    const CSolution* solution = GetCurSolution();
    auto* model = GetActiveDesignModel();
    if (!m_pickMode || !solution || !model)
        return;
    SelectionSetManager::GetManager().EmptyAll(model);
    const auto located = LocateFirst(*model, event);
    const std::optional<GeoPoint> point =
        located ? GetRoutePoint(CGimBase(solution->FindElement(located->element.GetNode())), located->hitPoint)
                : std::nullopt;
    if (!point)
        return COperatorManager::GetInst().ShowPrompt(u"未拾取到杆塔或设备，请放大视图后直接点击杆塔或设备"_s);
    COperatorManager::GetInst().ShowPrompt(kPickPrompt);
    SelectionSetManager::GetManager().AddElement(*model, located->element);
    AddPoint(*point);
}

void CCruiseTool::AddPoint(const GeoPoint& point)
{
    if (!m_points.empty() && m_points.back() == point)
        return;
    m_points.push_back(point);
    m_routeChanged = true;
    m_view->DrawRouteLine(m_points);
    emit RouteChanged();
}
