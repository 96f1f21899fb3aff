/*
 * Turns mouse and key events into camera movement, with a push recording the point from which the
 * first drag is measured, and passes other event types to the base class.
 */
#include "library/preview/lib_preview_manipulator.h"

namespace {

using Event = osgGA::GUIEventAdapter;

osg::Vec2d PointOf(const Event& event)
{
    return {event.getXnormalized(), event.getYnormalized()};
}

osg::Vec2d PanOfKey(int key)
{
    // In view coordinates from -1 to 1 this is a twentieth of the width. The left key gives +0.1,
    // like a drag to the right; keys other than the arrows give zero.
    constexpr double kStep = 0.1;
    return osg::Vec2d((key == Event::KEY_Left) - (key == Event::KEY_Right),
                      (key == Event::KEY_Down) - (key == Event::KEY_Up)) *
           kStep;
}

} // namespace

bool CLibPreviewManipulator::handle(const Event& event, osgGA::GUIActionAdapter& action)
{
    switch (event.getEventType()) {
    case Event::PUSH:
        intersectSceneRotateCenter(event);
        m_lastPoint = PointOf(event);
        return true;
    case Event::DRAG:
        performMovement(event);
        return true;
    case Event::DOUBLECLICK:
        if (event.getButton() == Event::MIDDLE_MOUSE_BUTTON)
            FitView();
        return true;
    case Event::KEYDOWN:
        PanModel(PanOfKey(event.getKey()));
        return true;
    default:
        return CPreViewManipulator::handle(event, action);
    }
}

void CLibPreviewManipulator::performMovement(const Event& drag)
{
    // The exchange hands back the last point and stores the new one: from 0.2 to 0.5 is an offset
    // of 0.3, and the next drag counts from 0.5.
    const osg::Vec2d offset = PointOf(drag) - std::exchange(m_lastPoint, PointOf(drag));
    if (drag.getButtonMask() == Event::MIDDLE_MOUSE_BUTTON)
        RotateCamera(offset);
    else if (drag.getButtonMask() == Event::LEFT_MOUSE_BUTTON)
        PanModel(offset);
}
