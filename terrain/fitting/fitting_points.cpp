/*
 * Gathers the points a terrain has to pass through, and the extent to raster, from the model of
 * one package. CollectFittingPoints chooses the way by the root type. For a line, the tower feet
 * come first and AddSpanPoints then appends points under each span; for a substation, one local
 * bounding box is built and its bottom corners are placed on the globe. Both ways end in
 * longitude, latitude and height through WorldToWGS84, and both refuse an empty model before
 * ExtentAround is asked for a box.
 */
#include "terrain/fitting/fitting_points.h"

#include "host/business/solution/gim.h"
#include "host/gim/gim_common_tools.h"
#include "host/gim/scene/element_node.h"
#include "host/gim/scene/gim_scene.h"
#include "host/gis_view/gis_common_tool.h"

#include <osg/Geometry>

using CCoordConverter::WorldToWGS84;
using Points = std::vector<osg::Vec3d>;

namespace {

constexpr double kLineMargin = 0.01; // degrees
constexpr double kStationMargin = 1e-4;
constexpr double kGroundBelowWire = 60; // metres
constexpr double kSmallestStationRadius = 0.01;

/// Collects a model's vertices in the world's frame, also when the model is hidden.
class CollectModelPointVisitor final : public osg::NodeVisitor
{
public:
    // Traversing all children also enters switched-off branches, and the override lets nodes with
    // a mask of 0 through.
    CollectModelPointVisitor() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) { setNodeMaskOverride(~0u); }

    void apply(osg::Geometry& geometry) override
    {
        // The node path begins at the node that accepted the visitor, so the matrix holds that
        // node's own transform and those below it, not those of its parents.
        const osg::Matrixd toWorld = osg::computeLocalToWorld(getNodePath());
        // Geometry whose vertices are not a Vec3Array adds nothing. Each vertex is widened to
        // double before it is multiplied, so that the product keeps double precision.
        if (const auto* vertices = dynamic_cast<const osg::Vec3Array*>(geometry.getVertexArray()))
            for (const osg::Vec3d vertex : *vertices)
                points.push_back(vertex * toWorld);
    }

    Points points;
};

osg::Vec3d PlaceLocalPoint(const qmr::gim::Blha& frame, const osg::Vec3d& local)
{
    return WorldToWGS84(local * qmr::gim::FrameToWorld(frame));
}

// Needs at least one place, as an empty box has no usable sides. The margin, in degrees, gives a
// single place an area too: one tower at longitude 110 with a margin of 0.01 spans 109.99 to
// 110.01.
osgEarth::GeoExtent ExtentAround(const Points& places, double margin)
{
    osg::BoundingBoxd box;
    for (const osg::Vec3d& place : places)
        box.expandBy(place);
    return {box.xMin() - margin, box.yMin() - margin, box.xMax() + margin, box.yMax() + margin};
}

/// The vertices of the wire whose middle hangs lowest; none when no wire has a model.
Points LowestWire(const CGimScene& scene, const std::vector<CGimWirePackage>& wires)
{
    // The middle is the middle vertex in traversal order, so callers must pass a wire that has
    // vertices.
    const auto middleHeight = [](const Points& wire) { return WorldToWGS84(wire[wire.size() / 2]).z(); };
    Points lowest;
    for (const CGimWirePackage& wire : wires) {
        CollectModelPointVisitor visitor;
        if (osg::Group* model = scene.GetNode(wire.GetSubDevice(0).get()))
            model->accept(visitor);
        if (!visitor.points.empty() && (lowest.empty() || middleHeight(visitor.points) < middleHeight(lowest)))
            lowest = std::move(visitor.points);
    }
    return lowest;
}

void AddSpanPoints(const CGimScene& scene, const CGimSegment& section, Points& points)
{
    // Towers are taken in neighbouring pairs, so a section with fewer than two adds nothing. A
    // span without a wire model is skipped, and the others still count.
    const std::vector<CGimTowerPackage> towers = section.GetTowerGroups();
    for (size_t i = 1; i < towers.size(); ++i) {
        const Points wire = LowestWire(scene, CGimCommonTools::GetWireBy2Tower(towers[i - 1], towers[i]));
        if (wire.empty())
            continue;
        // Integer division keeps the index in range: 101 vertices give 25, 50 and 75. Each point
        // is then lowered, so a wire at 150 m puts the ground at 90 m.
        for (const size_t quarter : {1, 2, 3})
            points.push_back(WorldToWGS84(wire[quarter * (wire.size() / 4)]) - osg::Vec3d(0, 0, kGroundBelowWire));
    }
}

toolkit::Result<FittingPoints> CollectLinePoints(const CGimRoot& root, const CGimScene& scene)
{
    // The extent is taken from the tower positions alone, while the fit uses the feet, which
    // include each tower's own offset within its frame.
    Points positions;
    Points points;
    for (KNode* element : root.get()->GetAllNode(gim_tag::kTowerGroup)) {
        const CGimTowerPackage tower(element);
        positions.push_back(tower.GetPosition());
        points.push_back(PlaceLocalPoint({tower.GetPosition(), tower.GetRotateNorth()},
                                         tower.GetTower().GetTransformMatrix().getTrans()));
    }
    if (positions.empty())
        return toolkit::Failure{u"模型中没有杆塔，无法拟合地形！"_s};

    for (KNode* section : root.get()->GetAllNode(gim_tag::kStrainSection))
        AddSpanPoints(scene, CGimSegment(section), points);
    return FittingPoints{ExtentAround(positions, kLineMargin), std::move(points)};
}

toolkit::Result<FittingPoints> CollectSubstationPoints(const CGimRoot& root, const CGimScene& scene)
{
    osg::BoundingBox box;
    for (const KNode* element : root.get()->GetAllNode()) {
        if (element->GetTag() != gim_tag::kEquipment && !gim_tag::IsIfcLevel(element->GetTag()))
            continue;
        // Elements without a model are passed over. The boxes are joined in the substation's local
        // frame, so one frame places the result.
        if (const auto model = scene.MakeLocalNode(element))
            box.expandBy(CBusinessCommonTools::GetBoundingBox(*model));
    }
    if (!box.valid() || box.radius() < kSmallestStationRadius)
        return toolkit::Failure{u"变电站模型为空或过小，无法拟合地形！"_s};

    const qmr::gim::Blha frame = qmr::gim::ReadBlha(root.GetBLHA());
    Points corners;
    // In the numbering of OSG, bit 0 picks the larger x, bit 1 the larger y and bit 2 the upper
    // side, so 0, 1, 3, 2 goes round the bottom.
    for (const unsigned bottomCorner : {0, 1, 3, 2})
        corners.push_back(PlaceLocalPoint(frame, box.corner(bottomCorner)));
    return FittingPoints{ExtentAround(corners, kStationMargin), corners};
}

} // namespace

toolkit::Result<FittingPoints> CollectFittingPoints(const IGim& item)
{
    // The scene is dereferenced for lines and substations, so such an item must have one when this
    // is called.
    const CGimRoot root = item.GetGimRoot();
    switch (root.GetRootType()) {
    case GimRootType::Line:
        return CollectLinePoints(root, *item.GetScene());
    case GimRootType::Substation:
        return CollectSubstationPoints(root, *item.GetScene());
    default:
        return toolkit::Failure{u"“%1”中没有线路或变电站模型，无法拟合地形！"_s.arg(item.GetName())};
    }
}
