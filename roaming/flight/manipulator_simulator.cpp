#include "roaming/flight/manipulator_simulator.h"

#include "host/toolkit/path_config.h"

#include <osgDB/ReadFile>

using osgEarth::Util::EarthManipulator;

namespace {

// Panning would only pull at the avatar; a click with shift goes elsewhere and looks on from there.
constexpr EarthManipulator::Settings kFollowing{
    .maxPitch = -13, .minRange = 0.1, .panBreaksTether = false, .shiftClickGoesThere = true};

osg::ref_ptr<osg::Node> ReadAvatarModel()
{
    return osgDB::readRefNodeFile((CPathConfig::GetAppStartPath() + u"data/models/J10.ive"_s).toStdString());
}

} // namespace

ManipulatorSimulator::ManipulatorSimulator(double range, FlightClock clock, std::function<void()> onRouteEnd)
    : m_flight(std::move(clock)), m_onRouteEnd(std::move(onRouteEnd)), m_range(range),
      m_manipulator(new EarthManipulator(kFollowing))
{
    m_avatar->addChild(m_heading);
    if (const osg::ref_ptr model = ReadAvatarModel())
        m_heading->addChild(model);
}

void ManipulatorSimulator::Fly(const FlightSettings& settings)
{
    m_heightOffset = settings.heightOffset;
    m_flight.Resume(settings.speed);
    PlaceAvatar();
    m_manipulator->setViewpoint({m_avatar->getPosition(), m_flight.GetAzimuth(), kPitch, m_range, m_heading.get()});
}

bool ManipulatorSimulator::handle(const osgGA::GUIEventAdapter& event, osgGA::GUIActionAdapter&)
{
    if (event.getEventType() != osgGA::GUIEventAdapter::FRAME)
        return false;

    const size_t segment = m_flight.GetSegmentIndex();
    const bool hasArrived = m_flight.Advance();
    PlaceAvatar();
    if (m_flight.GetSegmentIndex() != segment)
        m_range = m_manipulator->getViewpoint().range; // the user's zoom outlasts a pause
    if (hasArrived)
        m_onRouteEnd();
    return false;
}

void ManipulatorSimulator::PlaceAvatar()
{
    m_avatar->setPosition(osgEarth::GeoPoint(m_flight.GetPosition().vec3d() + osg::Vec3d(0, 0, m_heightOffset)));
    m_heading->setMatrix(osg::Matrixd::rotate(osg::DegreesToRadians(-m_flight.GetAzimuth()), osg::Z_AXIS));
}
