/*
 * Works out how many units of a box's own frame one pixel covers, from the camera matrices a
 * visitor carries. Cull and intersection visitors hold these matrices in different places, so
 * MetresPerPixel collects them and Measure does the arithmetic for both.
 */
#include "host/gim/scene/resolution.h"

#include <osgUtil/CullVisitor>
#include <osgUtil/IntersectionVisitor>

#include <algorithm>

namespace qmr::gim {
namespace {

double Measure(const osg::BoundingBoxd& box, const osg::Matrixd& modelView, const osg::Matrixd& projection,
               double halfHeightInPixels)
{
    // For a perspective this holds at distance 1: with a 90 degree vertical field of view,
    // projection(1, 1) is 1, so a viewport 1000 pixels high gives 500 pixels per unit.
    const double pixelsPerUnit = std::abs(projection(1, 1)) * halfHeightInPixels;
    // In a parallel projection distance does not change the size, only the scale does.
    if (const bool isParallel = projection(2, 3) == 0; isParallel)
        return 1 / (pixelsPerUnit * modelView.getScale().x());

    const osg::Vec3d eye = osg::Matrixd::inverse(modelView).getTrans();
    osg::Vec3d gap;
    // On each axis at most one difference is positive, and 0 stands where the eye lies between the
    // two faces. An eye inside the box thus gives a gap of 0 and a result of 0.
    for (int axis = 0; axis < 3; ++axis)
        gap[axis] = std::max({box._min[axis] - eye[axis], eye[axis] - box._max[axis], 0.0});
    return gap.length() / pixelsPerUnit;
}

} // namespace

std::optional<double> MetresPerPixel(osg::NodeVisitor& visitor, const osg::BoundingBoxd& box)
{
    if (osgUtil::CullVisitor* cull = visitor.asCullVisitor())
        return Measure(box, *cull->getModelViewMatrix(), *cull->getProjectionMatrix(),
                       cull->getViewport()->height() / 2);

    const osgUtil::IntersectionVisitor* pick = visitor.asIntersectionVisitor();
    if (!pick || !pick->getWindowMatrix() || !pick->getProjectionMatrix() || !pick->getViewMatrix())
        return std::nullopt;
    const osg::Matrixd model = pick->getModelMatrix() ? osg::Matrixd(*pick->getModelMatrix()) : osg::Matrixd();
    // The window matrix scales by half the viewport's height, the same figure that the cull branch
    // computes.
    return Measure(box, model * *pick->getViewMatrix(), *pick->getProjectionMatrix(), (*pick->getWindowMatrix())(1, 1));
}

} // namespace qmr::gim
