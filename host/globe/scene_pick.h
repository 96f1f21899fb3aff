// What lies under a point of a view.
#pragma once

#include <osg/Camera>

#include <vector>

namespace osgEarth {

struct SceneHit
{
    osg::NodePath nodePath;
    osg::Vec3d worldPoint;
};

/// The width of a pixel at a depth of one metre.
double pixelSize(const osg::Camera& camera);

/// Every drawable within `tolerance` pixels of the window point (y counts up), nearest first. Wires are hit too.
std::vector<SceneHit> pickScene(osg::Camera& camera, const osg::Vec2d& point, double tolerance);

} // namespace osgEarth
