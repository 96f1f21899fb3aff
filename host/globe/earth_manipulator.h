// Moves the camera over the globe. Dragging with the left button pans along the ground, with the middle button across
// the picture and with the right button around the focal point; the wheel zooms towards the cursor.
#pragma once

#include "host/globe/viewpoint.h"

#include <osgGA/CameraManipulator>

#include <optional>

namespace osgEarth::Util {

class EarthManipulator : public osgGA::CameraManipulator
{
public:
    struct Settings
    {
        double maxPitch = 45;
        bool panBreaksTether = true; ///< otherwise there is no panning while a node is followed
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
    void drag(int buttons, const osg::Vec2d& pixels, const osg::Camera& camera);
    void moveFocalPoint(const osg::Vec3d& worldOffset);
    void zoom(double factor, const osg::Vec2d& cursor, osg::Camera& camera);
    osg::Vec3d findPointUnder(const osg::Vec2d& cursor, osg::Camera& camera) const;

    Settings m_settings;
    Viewpoint m_viewpoint;
    osg::Vec2d m_cursor;
    std::optional<osg::Vec3d> m_zoomTarget; // stays under a resting cursor, so it is looked for once
};

} // namespace osgEarth::Util
