// A roaming tool's hold on the 3D view: the route line, the avatar and the camera. While it flies, the view has the
// simulator's manipulator, and otherwise its own. When it ends, nothing of it stays in the view.
#pragma once

#include "host/globe/feature_node.h"
#include "roaming/flight/manipulator_simulator.h"

#include <QObject>

class CGlobeViewPort;

enum class FlightState { Stopped, Flying, Paused };

/// What sets the two kinds of roaming apart.
struct RoamingStyle
{
    double range;               ///< of the camera in the first flight
    bool pausesAtAvatarHeight;  ///< otherwise a pause looks at the route below the avatar
    bool stopKeepsCameraAngles; ///< otherwise a stop looks along the first segment
    unsigned short lineStipple;
};

class CRoamingView : public QObject
{
    Q_OBJECT

public:
    CRoamingView(CGlobeViewPort& viewPort, const RoamingStyle& style,
                 FlightClock clock = std::chrono::steady_clock::now);
    ~CRoamingView() override;

    /// Replaces the line; without points there is none.
    void DrawRouteLine(const Route& points);

    /// Stops the flight, and takes the route for the next.
    void SetRoute(Route route);
    bool HasRoute() const { return !m_simulator->GetFlight().GetRoute().empty(); }

    FlightState GetState() const { return m_state; }
    /// Starts or resumes; without a route nothing happens.
    void Fly(const FlightSettings& settings);
    /// The user looks around from where the avatar is.
    void Pause();
    /// The avatar goes, and the view shows the route's start.
    void Stop();

signals:
    /// The avatar has reached the last point, and the flight has been stopped.
    void FlightEnded();

private:
    void OnRouteEnd();
    void RestoreNavigation(const osgEarth::Viewpoint& viewpoint);
    osgEarth::Viewpoint LookAsInFlight(const osgEarth::GeoPoint& point) const;

    CGlobeViewPort& m_viewPort;
    RoamingStyle m_style;
    FlightState m_state = FlightState::Stopped;
    osg::ref_ptr<osgEarth::Util::EarthManipulator> m_usualManipulator;
    osg::ref_ptr<ManipulatorSimulator> m_simulator;
    osg::ref_ptr<osg::Node> m_routeLine;
};
