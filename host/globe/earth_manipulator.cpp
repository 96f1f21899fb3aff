/*
 * Keeps the camera as a viewpoint, that is a focal point, heading, pitch and range, from which
 * getMatrix builds the matrix on demand. Frame events in handle() advance a running flight; mouse
 * events pan, turn, zoom or start one. While the viewpoint follows a node, the stored focal point
 * may be out of date, so code that needs the real one goes through getViewpoint. Panning and
 * flights let go of the node, after storing its present place.
 */
#include "host/globe/earth_manipulator.h"

#include "host/globe/scene_pick.h"

#include <osg/View>

#include <algorithm>

namespace osgEarth::Util {
namespace {

using Event = osgGA::GUIEventAdapter;

constexpr double kMaxRange = 3e7;
// At a range of 100 m the near plane lies 2 m before the camera.
constexpr double kNearShareOfRange = 0.02;
constexpr double kFarPlane = 1e8;
constexpr double kDegreesPerPixel = 0.25;
constexpr double kZoomPerNotch = 0.8;
constexpr double kZoomPickTolerance = 3;
constexpr double kFlattestPan = 0.3; // near the horizon a pixel covers endless ground
constexpr std::chrono::duration<double> kGoToTime(1.0);

// OSG multiplies row vectors from the left, so the rows of a frame are its axes in world
// coordinates.
osg::Vec3d Axis(const osg::Matrixd& frame, int row)
{
    return {frame(row, 0), frame(row, 1), frame(row, 2)};
}

} // namespace

Viewpoint EarthManipulator::getViewpoint() const
{
    Viewpoint viewpoint = m_viewpoint;
    // If the node no longer exists, the lock fails and the stored focal point stands.
    if (osg::ref_ptr<osg::Node> node; viewpoint.node.lock(node)) {
        osg::NodePath ancestors = node->getParentalNodePaths().front();
        // The path ends with the node itself. It is taken off because the centre below is already
        // in the coordinates of the node's parent; otherwise the node's own transform would count
        // twice.
        ancestors.pop_back();
        const auto* transform = node->asTransform();
        osg::Matrixd own;
        if (transform)
            transform->computeLocalToWorldMatrix(own, nullptr);
        const osg::Vec3d centre = transform ? own.getTrans() : osg::Vec3d(node->getBound().center());
        viewpoint.focalPoint = GeoPoint::fromWorld(centre * osg::computeLocalToWorld(ancestors));
    }
    return viewpoint;
}

void EarthManipulator::setViewpoint(const Viewpoint& viewpoint)
{
    // A damaged package can hold any number, and a camera that has taken a NaN never recovers.
    if (!std::isfinite(viewpoint.focalPoint.vec3d().length() + viewpoint.heading + viewpoint.pitch + viewpoint.range))
        return;
    m_viewpoint = viewpoint;
    m_viewpoint.pitch = std::clamp(viewpoint.pitch, -90.0, m_settings.maxPitch);
    m_viewpoint.range = std::clamp(viewpoint.range, m_settings.minRange, kMaxRange);
    // Both belong to the old view. A flight left running would overwrite the new viewpoint at the
    // next frame.
    m_zoomTarget.reset();
    m_transition.reset();
}

osg::Matrixd EarthManipulator::getMatrix() const
{
    const Viewpoint viewpoint = getViewpoint();
    // Read from left to right: the camera starts above the focal point looking down, is tilted,
    // turned and then placed on the globe. Pitch -90 leaves it looking straight down; pitch 0 puts
    // it south of the point, looking level to the north.
    return osg::Matrixd::translate(0, 0, viewpoint.range) *
           osg::Matrixd::rotate(osg::DegreesToRadians(90 + viewpoint.pitch), osg::X_AXIS) *
           osg::Matrixd::rotate(osg::DegreesToRadians(-viewpoint.heading), osg::Z_AXIS) *
           viewpoint.focalPoint.createLocalToWorld();
}

void EarthManipulator::setByMatrix(const osg::Matrixd& cameraToWorld)
{
    // A matrix does not tell the range, so the present one is kept and the focal point is set that
    // far along the line of sight.
    const GeoPoint focalPoint = GeoPoint::fromWorld(osg::Vec3d(0, 0, -m_viewpoint.range) * cameraToWorld);
    const osg::Matrixd local = cameraToWorld * osg::Matrixd::inverse(focalPoint.createLocalToWorld());
    // The heading comes from the camera's right axis, which stays level and defined even when the
    // camera looks straight down. A roll in the matrix is dropped.
    setViewpoint({focalPoint, osg::RadiansToDegrees(std::atan2(-local(0, 1), local(0, 0))),
                  osg::RadiansToDegrees(std::atan2(-local(2, 2), local(1, 2))), m_viewpoint.range});
}

void EarthManipulator::updateCamera(osg::Camera& camera)
{
    camera.setViewMatrix(getInverseMatrix());
    // Otherwise OSG would replace the planes set below with its own while culling.
    camera.setComputeNearFarMode(osg::Camera::DO_NOT_COMPUTE_NEAR_FAR);
    const osg::Matrixd& projection = camera.getProjectionMatrix();
    const double nearPlane = m_viewpoint.range * kNearShareOfRange;
    // Half the width at the near plane. Dividing by the old projection keeps the field of view:
    // with projection(0, 0) = 2 and a near plane at 2 m, right is 1, and the new matrix has 2 / 1
    // = 2 again.
    const double right = nearPlane / projection(0, 0);
    const double top = nearPlane / projection(1, 1);
    camera.setProjectionMatrixAsFrustum(-right, right, -top, top, nearPlane, kFarPlane);
}

bool EarthManipulator::handle(const Event& event, osgGA::GUIActionAdapter& action)
{
    if (event.getEventType() == Event::FRAME)
        advanceTransition(action);
    if (event.getHandled() || !(event.getEventType() & (Event::PUSH | Event::RELEASE | Event::DRAG | Event::SCROLL)))
        return false;

    osg::Camera& camera = *action.asView()->getCamera();
    const osg::Vec2d cursor(event.getX(), event.getY());
    // Plain mouse moves are not handled here, so a move between two wheel turns shows up at the
    // second one and drops the old zoom target.
    const osg::Vec2d moved = cursor - std::exchange(m_cursor, cursor);
    if (moved.length2() > 0)
        m_zoomTarget.reset();

    switch (event.getEventType()) {
    case Event::PUSH:
        m_clicking = true;
        break;
    case Event::RELEASE:
        if (std::exchange(m_clicking, false) && m_settings.shiftClickGoesThere &&
            event.getButton() == Event::LEFT_MOUSE_BUTTON && (event.getModKeyMask() & Event::MODKEY_SHIFT)) {
            goTo(cursor, camera);
            action.requestRedraw();
        }
        break;
    case Event::DRAG:
        m_clicking = false;
        m_transition.reset();
        drag(event.getButtonMask(), moved, camera);
        break;
    default:
        // Only SCROLL gets this far. One notch forward multiplies the range by 0.8, two by 0.64,
        // and one back by 1.25.
        m_transition.reset();
        zoom(std::pow(kZoomPerNotch, event.getScrollingDeltaY()), cursor, camera);
    }
    return true;
}

// Like a thrown ball: the farther the way, the higher the camera rises in between.
void EarthManipulator::goTo(const osg::Vec2d& cursor, osg::Camera& camera)
{
    Viewpoint from = getViewpoint();
    from.node = nullptr;
    Viewpoint to = from;
    to.focalPoint = GeoPoint::fromWorld(findPointUnder(cursor, camera));
    // The flight starts from where a followed node is now, and the view stays put if a drag or the
    // wheel stops it halfway.
    m_viewpoint = from;
    m_zoomTarget.reset();
    m_transition = {from, to, Clock::now(), (to.focalPoint.toWorld() - from.focalPoint.toWorld()).length()};
}

void EarthManipulator::advanceTransition(osgGA::GUIActionAdapter& action)
{
    if (!m_transition)
        return;
    const double time = std::min((Clock::now() - m_transition->start) / kGoToTime, 1.0);
    const double share = time * time * (3 - 2 * time); // starts and ends gently
    const Viewpoint& from = m_transition->from;
    const Viewpoint& to = m_transition->to;
    m_viewpoint.focalPoint = GeoPoint(from.focalPoint.vec3d() * (1 - share) + to.focalPoint.vec3d() * share);
    // The last term is zero at both ends and equals the rise at half time: from a range of 100 m
    // to a point 1000 m away, the range peaks at 1100 m.
    m_viewpoint.range = from.range * (1 - share) + to.range * share + m_transition->rise * 4 * share * (1 - share);
    // Each frame asks for the next, or a viewer that draws on demand would stop in mid-flight. The
    // reset comes last, since `from` and `to` refer into the transition.
    if (time < 1)
        action.requestRedraw();
    else
        m_transition.reset();
}

void EarthManipulator::drag(int buttons, const osg::Vec2d& pixels, const osg::Camera& camera)
{
    if (buttons & Event::RIGHT_MOUSE_BUTTON) {
        Viewpoint turned = m_viewpoint;
        // Keeps the heading within -180 to 180: 170 and a drag of 80 pixels, or 20 degrees, make
        // -170. setViewpoint clamps the pitch.
        turned.heading = std::remainder(turned.heading + pixels.x() * kDegreesPerPixel, 360);
        turned.pitch += pixels.y() * kDegreesPerPixel;
        setViewpoint(turned);
        return;
    }
    if (m_viewpoint.node.valid() && !m_settings.panBreaksTether)
        return;

    m_viewpoint = getViewpoint();
    // Negative, because the camera moves against the cursor so that the ground seems to move with
    // it.
    const osg::Vec2d metres = pixels * (-pixelSize(camera) * m_viewpoint.range);
    const osg::Matrixd frame = getMatrix();
    const osg::Vec3d right = Axis(frame, 0);
    if (buttons & Event::MIDDLE_MOUSE_BUTTON) {
        moveFocalPoint(right * metres.x() + Axis(frame, 1) * metres.y());
        return;
    }

    const GeoPoint before = m_viewpoint.focalPoint;
    const osg::Vec3d ahead = Axis(before.createLocalToWorld(), 2) ^ right;
    // The flatter the view, the more ground a pixel covers: at pitch -30 the sine is 0.5 and the
    // step doubles. The lower limit holds it to about 3.3 times.
    const double steepness = std::max(std::sin(osg::DegreesToRadians(-m_viewpoint.pitch)), kFlattestPan);
    moveFocalPoint(right * metres.x() + ahead * (metres.y() / steepness));
    // A straight step along the tangent leaves the curved globe, so the old height is put back.
    m_viewpoint.focalPoint = GeoPoint(m_viewpoint.focalPoint.x(), m_viewpoint.focalPoint.y(), before.z());
}

void EarthManipulator::moveFocalPoint(const osg::Vec3d& worldOffset)
{
    m_viewpoint.focalPoint = GeoPoint::fromWorld(m_viewpoint.focalPoint.toWorld() + worldOffset);
    m_viewpoint.node = nullptr;
}

void EarthManipulator::zoom(double factor, const osg::Vec2d& cursor, osg::Camera& camera)
{
    const double range = std::clamp(m_viewpoint.range * factor, m_settings.minRange, kMaxRange);
    if (!m_viewpoint.node.valid()) {
        if (!m_zoomTarget)
            m_zoomTarget = findPointUnder(cursor, camera);
        // Moving the focal point by the share that the range loses keeps the target under the
        // cursor: from 100 m to 80 m it goes 20% of the way. At a range limit the share is zero.
        // The old range is needed here, so it is replaced afterwards.
        moveFocalPoint((*m_zoomTarget - m_viewpoint.focalPoint.toWorld()) * (1 - range / m_viewpoint.range));
    }
    m_viewpoint.range = range;
}

// At the depth of what the cursor points at; over empty ground, at the depth of the focal point.
osg::Vec3d EarthManipulator::findPointUnder(const osg::Vec2d& cursor, osg::Camera& camera) const
{
    const auto hits = pickScene(camera, cursor, kZoomPickTolerance);
    // Depth is measured along the line of sight, not as the distance to the hit, to match the -1
    // in the vector below.
    const double depth = hits.empty() ? m_viewpoint.range : -(hits.front().worldPoint * getInverseMatrix()).z();
    const osg::Vec2d middle(camera.getViewport()->width() / 2, camera.getViewport()->height() / 2);
    const osg::Vec2d slope = (cursor - middle) * pixelSize(camera);
    return osg::Vec3d(slope.x(), slope.y(), -1) * depth * getMatrix();
}

} // namespace osgEarth::Util
