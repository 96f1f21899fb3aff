#include "host/views/preview/pre_view_manipulator.h"

#include <osg/ComputeBoundsVisitor>
#include <osgViewer/View>

namespace {

const double kHomeHeading = osg::DegreesToRadians(30.0);
const double kHomeTilt = osg::DegreesToRadians(62.0);
constexpr double kMargin = 1.08;
constexpr double kZoomPerStep = 0.8;
constexpr double kNearest = 0.02; // metres
constexpr double kFarthest = 1e5;

} // namespace

void CPreViewManipulator::FitView()
{
    osg::ComputeBoundsVisitor bounds;
    m_viewPort.GetModelRoot()->accept(bounds);
    const osg::BoundingBox& box = bounds.getBoundingBox();
    if (!box.valid())
        return;

    m_heading = kHomeHeading;
    m_tilt = kHomeTilt;
    m_centre = box.center();
    const osg::Vec2d half = HalfPicture() / kMargin;
    double distance = kNearest;
    for (unsigned i = 0; i < 8; ++i) {
        const osg::Vec3d corner = Attitude().inverse() * (osg::Vec3d(box.corner(i)) - m_centre);
        distance = std::max(
            {distance, corner.z() + std::abs(corner.x()) / half.x(), corner.z() + std::abs(corner.y()) / half.y()});
    }
    m_eye = m_centre + Attitude() * osg::Vec3d(0, 0, distance);
    m_viewPort.RequestRedraw();
}

osg::Matrixd CPreViewManipulator::getMatrix() const
{
    return osg::Matrixd::rotate(Attitude()) * osg::Matrixd::translate(m_eye);
}

void CPreViewManipulator::setByMatrix(const osg::Matrixd& matrix)
{
    m_eye = matrix.getTrans();
    m_heading = std::atan2(matrix(0, 1), matrix(0, 0));
    m_tilt = std::acos(std::clamp(matrix(2, 2), -1.0, 1.0));
}

bool CPreViewManipulator::handle(const osgGA::GUIEventAdapter& event, osgGA::GUIActionAdapter&)
{
    if (event.getEventType() != osgGA::GUIEventAdapter::SCROLL)
        return false;
    intersectSceneRotateCenter(event);
    Zoom(event.getScrollingDeltaY());
    return true;
}

void CPreViewManipulator::intersectSceneRotateCenter(const osgGA::GUIEventAdapter& event)
{
    if (const auto hits = m_viewPort.GetIntersectorList({event.getX(), event.getY()}); !hits.empty())
        m_centre = hits.front().worldPoint;
}

void CPreViewManipulator::PanModel(const osg::Vec2d& offset)
{
    const double depth = std::max(kNearest, (Attitude().inverse() * (m_eye - m_centre)).z());
    m_eye -= Attitude() * osg::Vec3d(osg::componentMultiply(offset, HalfPicture()) * depth, 0);
}

void CPreViewManipulator::RotateCamera(const osg::Vec2d& offset)
{
    const osg::Vec3d fromCentre = Attitude().inverse() * (m_eye - m_centre);
    m_heading -= offset.x() * osg::PI;
    m_tilt = std::clamp(m_tilt + offset.y() * osg::PI_2, 0.0, osg::PI);
    m_eye = m_centre + Attitude() * fromCentre;
}

osg::Quat CPreViewManipulator::Attitude() const
{
    return osg::Quat(m_tilt, osg::X_AXIS) * osg::Quat(m_heading, osg::Z_AXIS);
}

osg::Vec2d CPreViewManipulator::HalfPicture() const
{
    const osg::Matrixd& projection = m_viewPort.GetView()->getCamera()->getProjectionMatrix();
    return {1 / projection(0, 0), 1 / projection(1, 1)};
}

void CPreViewManipulator::Zoom(double steps)
{
    osg::Vec3d direction = m_eye - m_centre;
    const double distance = direction.normalize() * std::pow(kZoomPerStep, steps);
    m_eye = m_centre + direction * std::clamp(distance, kNearest, kFarthest);
}
