// The camera of a preview: upright, and moved about a point of the model. The wheel zooms to the cursor; subclasses
// say what buttons and keys do.
#pragma once

#include "host/views/view_port.h"

#include <osgGA/CameraManipulator>

class CPreViewManipulator : public osgGA::CameraManipulator
{
public:
    explicit CPreViewManipulator(IOsgViewPort& viewPort) : m_viewPort(viewPort) {}

    /// Shows the whole scene from the front, the right and above.
    void FitView();

    osg::Matrixd getMatrix() const override;
    osg::Matrixd getInverseMatrix() const override { return osg::Matrixd::inverse(getMatrix()); }
    void setByMatrix(const osg::Matrixd& matrix) override;
    void setByInverseMatrix(const osg::Matrixd& matrix) override { setByMatrix(osg::Matrixd::inverse(matrix)); }

    using CameraManipulator::handle;
    bool handle(const osgGA::GUIEventAdapter& event, osgGA::GUIActionAdapter& action) override;

protected:
    /// The point of the model under the cursor, if there is one, becomes the centre.
    void intersectSceneRotateCenter(const osgGA::GUIEventAdapter& event);

    /// Both take an offset in the picture, which is 2 wide and 2 high.
    void PanModel(const osg::Vec2d& offset);
    void RotateCamera(const osg::Vec2d& offset);

private:
    osg::Quat Attitude() const;
    /// Half the width and height of what is seen at a depth of one metre.
    osg::Vec2d HalfPicture() const;
    void Zoom(double steps);

    IOsgViewPort& m_viewPort;
    osg::Vec3d m_eye{0, 0, 1};
    osg::Vec3d m_centre;
    double m_heading = 0;
    double m_tilt = 0; // from looking straight down
};
