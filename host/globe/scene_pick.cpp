#include "host/globe/scene_pick.h"

#include "host/globe/render_order.h"

#include <osgUtil/PolytopeIntersector>

#include <algorithm>
#include <set>

namespace osgEarth {

std::vector<SceneHit> pickScene(osg::Camera& camera, const osg::Vec2d& point, double tolerance)
{
    osg::ref_ptr intersector =
        new osgUtil::PolytopeIntersector(osgUtil::Intersector::WINDOW, point.x() - tolerance, point.y() - tolerance,
                                         point.x() + tolerance, point.y() + tolerance);
    osgUtil::IntersectionVisitor visitor(intersector);
    visitor.setTraversalMask(~kUnpickable);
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
    std::erase_if(hits, [&](const SceneHit& hit) { return !seen.insert(hit.nodePath).second; });
    return hits;
}

} // namespace osgEarth
