#include "roaming/flight/roaming_view.h"

#include "host/gis_view/gis_common_tool.h"
#include "host/gis_view/globe_view_port.h"

#include <osgViewer/View>

using osgEarth::Viewpoint;

CRoamingView::CRoamingView(CGlobeViewPort& viewPort, const RoamingStyle& style, FlightClock clock)
    : m_viewPort(viewPort), m_style(style), m_usualManipulator(&viewPort.GetManipulator())
{
    // The view's handlers and manipulator cannot change during a frame.
    const auto afterFrame = [this] {
        QMetaObject::invokeMethod(this, &CRoamingView::OnRouteEnd, Qt::QueuedConnection);
    };
    m_simulator = new ManipulatorSimulator(style.range, std::move(clock), afterFrame);
}

CRoamingView::~CRoamingView()
{
    Stop();
    DrawRouteLine({});
}

void CRoamingView::DrawRouteLine(const Route& points)
{
    CGisUpdateNodeTool::DeleteFromModel(std::exchange(m_routeLine, nullptr));
    if (points.empty())
        return;
    m_routeLine = new osgEarth::Annotation::FeatureNode(
        m_viewPort.GetMapNode()->getTerrain(), points,
        {.color = {1, 0, 0, 1}, .width = 2, .stipple = m_style.lineStipple, .tessellation = 5, .depthBias = 20});
    CGisUpdateNodeTool::AddToModel(m_routeLine);
}

void CRoamingView::SetRoute(Route route)
{
    Stop();
    m_simulator->GetFlight().SetRoute(std::move(route));
}

void CRoamingView::Fly(const FlightSettings& settings)
{
    if (!HasRoute())
        return;
    m_state = FlightState::Flying;
    m_simulator->Fly(settings);
    CGisUpdateNodeTool::AddToModel(m_simulator->GetAvatar());

    osgViewer::View& view = *m_viewPort.GetView();
    view.setCameraManipulator(m_simulator->GetManipulator(), false);
    view.addEventHandler(m_simulator);
    view.requestContinuousUpdate(true);
}

void CRoamingView::Pause()
{
    if (m_state != FlightState::Flying)
        return;
    m_state = FlightState::Paused;
    CRouteFlight& flight = m_simulator->GetFlight();
    flight.Pause();
    RestoreNavigation(
        LookAsInFlight(m_style.pausesAtAvatarHeight ? m_simulator->GetAvatar()->getPosition() : flight.GetPosition()));
}

void CRoamingView::Stop()
{
    if (!HasRoute())
        return;
    m_state = FlightState::Stopped;
    CRouteFlight& flight = m_simulator->GetFlight();
    flight.Reset();
    m_simulator->ResetRange();
    CGisUpdateNodeTool::DeleteFromModel(m_simulator->GetAvatar());

    const osgEarth::GeoPoint& start = flight.GetRoute().front();
    RestoreNavigation(
        m_style.stopKeepsCameraAngles
            ? LookAsInFlight(start)
            : Viewpoint{start, flight.GetAzimuth(), ManipulatorSimulator::kPitch, ManipulatorSimulator::kDefaultRange});
}

void CRoamingView::OnRouteEnd()
{
    Stop();
    emit FlightEnded();
}

void CRoamingView::RestoreNavigation(const Viewpoint& viewpoint)
{
    osgViewer::View& view = *m_viewPort.GetView();
    view.requestContinuousUpdate(false);
    view.removeEventHandler(m_simulator);
    view.setCameraManipulator(m_usualManipulator, false);
    m_usualManipulator->setViewpoint(viewpoint);
    m_viewPort.RequestRedraw();
}

Viewpoint CRoamingView::LookAsInFlight(const osgEarth::GeoPoint& point) const
{
    const Viewpoint following = m_simulator->GetManipulator()->getViewpoint();
    return {point, following.heading, following.pitch, following.range};
}
