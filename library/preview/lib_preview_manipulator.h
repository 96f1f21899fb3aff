// How the library preview is moved: the left button and the arrow keys pan, the middle button turns the model about
// the point that it grasps, and a middle double click shows all of it again.
#pragma once

#include "host/views/preview/pre_view_manipulator.h"

class CLibPreviewManipulator : public CPreViewManipulator
{
public:
    using CPreViewManipulator::CPreViewManipulator;

    using CPreViewManipulator::handle;
    bool handle(const osgGA::GUIEventAdapter& event, osgGA::GUIActionAdapter& action) override;

private:
    void performMovement(const osgGA::GUIEventAdapter& drag);

    osg::Vec2d m_lastPoint;
};
