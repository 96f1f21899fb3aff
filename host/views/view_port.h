// A 3D view as plug-ins see it. It draws only when asked to, and every frame while an event handler of its view has
// called requestContinuousUpdate(true).
#pragma once

#include "host/globe/scene_pick.h"

class QWidget;
namespace osgViewer {
class View;
}

class IOsgViewPort
{
public:
    static constexpr double kPickTolerance = 7;

    virtual ~IOsgViewPort() = default;

    virtual QWidget* GetWindow() = 0;
    virtual osgViewer::View* GetView() const = 0;
    /// The group that models are added to.
    virtual osg::Group* GetModelRoot() const = 0;

    /// Needed after a direct change of the scene, such as a node mask. The host's own operations ask for it.
    virtual void RequestRedraw() = 0;

    /// Everything within the tolerance of a point, nearest first. Points are device pixels from the lower left.
    virtual std::vector<osgEarth::SceneHit> GetIntersectorList(const osg::Vec2d& point,
                                                               double tolerance = kPickTolerance) = 0;

    /// Draws the edges of the models' triangles in place of their faces.
    virtual void SetWireframe(bool on) = 0;
};
