// Carries the avatar, a model of an aircraft, along a route: as an event handler of the view it moves it in every
// frame. It brings the manipulator that follows the avatar.
#pragma once

#include "host/globe/earth_manipulator.h"
#include "host/globe/geo_transform.h"
#include "roaming/flight/route_flight.h"

struct FlightSettings
{
    double heightOffset = 0; ///< metres above the route
    double speed = 0;        ///< metres a second
};

class ManipulatorSimulator : public osgGA::GUIEventHandler
{
public:
    static constexpr double kPitch = -20;
    static constexpr double kDefaultRange = 1000;

    /// `range` is the camera's distance until ResetRange. `onRouteEnd` is called from within a frame.
    ManipulatorSimulator(double range, FlightClock clock, std::function<void()> onRouteEnd);

    CRouteFlight& GetFlight() { return m_flight; }
    /// Empty when the model's file cannot be read; the camera flies all the same.
    osgEarth::GeoTransform* GetAvatar() const { return m_avatar.get(); }
    osgEarth::Util::EarthManipulator* GetManipulator() const { return m_manipulator.get(); }

    /// Starts or resumes, with the camera behind the avatar. It needs a route.
    void Fly(const FlightSettings& settings);
    void ResetRange() { m_range = kDefaultRange; }

    using GUIEventHandler::handle;
    bool handle(const osgGA::GUIEventAdapter& event, osgGA::GUIActionAdapter& action) override;

private:
    void PlaceAvatar();

    CRouteFlight m_flight;
    std::function<void()> m_onRouteEnd;
    double m_range;
    double m_heightOffset = 0;
    osg::ref_ptr<osgEarth::Util::EarthManipulator> m_manipulator;
    osg::ref_ptr<osgEarth::GeoTransform> m_avatar = new osgEarth::GeoTransform;
    osg::ref_ptr<osg::MatrixTransform> m_heading = new osg::MatrixTransform;
};
