/*
 * Finds what is drawn around a window point. pickScene sends a small box through the scene with a
 * visitor that skips what is unpickable or too small, turns the hits into world points, sorts them
 * by distance from the eye and keeps one for each node path.
 */
#include "host/globe/scene_pick.h"

#include "host/globe/geo_transform.h"
#include "host/globe/render_order.h"

#include <osgUtil/PolytopeIntersector>

#include <algorithm>
#include <set>

namespace osgEarth {
namespace {

constexpr double kSmallestSeenRadius = 0.5; // pixels

// Passes over the models on the globe that are too small to be drawn: nobody can mean them, and from afar they are
// many.
class SeenOnlyVisitor : public osgUtil::IntersectionVisitor
{
public:
    SeenOnlyVisitor(osgUtil::Intersector* intersector, const osg::Camera& camera)
        : IntersectionVisitor(intersector), m_eye(camera.getInverseViewMatrix().getTrans()),
          m_smallestAngle(kSmallestSeenRadius * pixelSize(camera))
    {
        setTraversalMask(~kUnpickable);
    }

    using IntersectionVisitor::apply;
    void apply(osg::Transform& node) override
    {
        // The bound is measured against the eye in the world, so it must be in world coordinates
        // too. If a pixel is 0.001 metres wide at one metre, a model 10 km away is passed over
        // when its radius is under 5 metres.
        const osg::BoundingSphere& bound = node.getBound();
        if (!dynamic_cast<GeoTransform*>(&node) ||
            bound.radius() >= (m_eye - bound.center()).length() * m_smallestAngle)
            IntersectionVisitor::apply(node);
    }

private:
    osg::Vec3d m_eye;
    double m_smallestAngle;
};

} // namespace

double pixelSize(const osg::Camera& camera)
{
    // At a depth of one metre a perspective view is 2 / (1, 1) metres high: 1.155 for an opening
    // of 60 degrees, or 1.155 millimetres for each of 1000 pixels.
    return 2 / (camera.getProjectionMatrix()(1, 1) * camera.getViewport()->height());
}

std::vector<SceneHit> pickScene(osg::Camera& camera, const osg::Vec2d& point, double tolerance)
{
    osg::ref_ptr intersector =
        new osgUtil::PolytopeIntersector(osgUtil::Intersector::WINDOW, point.x() - tolerance, point.y() - tolerance,
                                         point.x() + tolerance, point.y() + tolerance);
    SeenOnlyVisitor visitor(intersector, camera);
    camera.accept(visitor);

    std::vector<SceneHit> hits;
    for (const auto& found : intersector->getIntersections()) {
        const osg::Vec3d world =
            found.matrix ? found.localIntersectionPoint * *found.matrix : found.localIntersectionPoint;
        if (world.valid())
            hits.push_back({found.nodePath, world});
    }

    // The intersector's own distances are in each model's units, so they cannot be compared.
    const osg::Vec3d eye = camera.getInverseViewMatrix().getTrans();
    std::ranges::stable_sort(hits, {}, [&](const SceneHit& hit) { return (hit.worldPoint - eye).length2(); });
    std::set<osg::NodePath> seen;
    // After the sort, the first hit on a path is its nearest, and the later ones go.
    std::erase_if(hits, [&](const SceneHit& hit) { return !seen.insert(hit.nodePath).second; });
    return hits;
}

} // namespace osgEarth
