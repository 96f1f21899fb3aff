// Moves the camera over the globe. Dragging with the left button pans along the ground, with the middle button across
// the picture and with the right button around the focal point; the wheel zooms towards the cursor. Double clicks
// are single clicks to it.
#pragma once

#include "host/globe/viewpoint.h"

#include <osgGA/CameraManipulator>

#include <chrono>
#include <optional>

namespace osgEarth::Util {

class EarthManipulator : public osgGA::CameraManipulator
{
public:
    struct Settings
    {
        double maxPitch = 45;
        double minRange = 0.1;            ///< metres
        bool panBreaksTether = true;      ///< otherwise there is no panning while a node is followed
        bool shiftClickGoesThere = false; ///< in an arc, to the point under the cursor, letting go of a followed node
    };

    EarthManipulator() = default;
    explicit EarthManipulator(const Settings& settings) : m_settings(settings) {}

    /// With the present place of a node that is followed.
    Viewpoint getViewpoint() const;
    void setViewpoint(const Viewpoint& viewpoint);

    osg::Matrixd getMatrix() const override;
    osg::Matrixd getInverseMatrix() const override { return osg::Matrixd::inverse(getMatrix()); }
    void setByMatrix(const osg::Matrixd& cameraToWorld) override;
    void setByInverseMatrix(const osg::Matrixd& matrix) override { setByMatrix(osg::Matrixd::inverse(matrix)); }
    /// Also moves the near plane with the range, which keeps depths precise from a bolt to a whole line.
    void updateCamera(osg::Camera& camera) override;

    using CameraManipulator::handle;
    bool handle(const osgGA::GUIEventAdapter& event, osgGA::GUIActionAdapter& action) override;

private:
    using Clock = std::chrono::steady_clock;

    /// From one viewpoint to another, over a time and with a rise in between.
    struct Transition
    {
        Viewpoint from;
        Viewpoint to;
        Clock::time_point start;
        double rise; ///< metres of range at half time
    };

    void goTo(const osg::Vec2d& cursor, osg::Camera& camera);
    void advanceTransition(osgGA::GUIActionAdapter& action);
    void drag(int buttons, const osg::Vec2d& pixels, const osg::Camera& camera);
    void moveFocalPoint(const osg::Vec3d& worldOffset);
    void zoom(double factor, const osg::Vec2d& cursor, osg::Camera& camera);
    osg::Vec3d findPointUnder(const osg::Vec2d& cursor, osg::Camera& camera) const;

    Settings m_settings;
    Viewpoint m_viewpoint;
    osg::Vec2d m_cursor;
    std::optional<osg::Vec3d> m_zoomTarget; // stays under a resting cursor, so it is looked for once
    bool m_clicking = false;                // from a press until it becomes a drag or is released
    std::optional<Transition> m_transition;
};

} // namespace osgEarth::Util
