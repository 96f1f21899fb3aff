/*
 * Gives solids, towers and wires their levels of detail. A CDetailNode receives a measured model
 * and thresholds in metres per pixel, with functions that mesh a level on demand. Those functions
 * hold the model, or a shared tower or span, so the source data lives as long as the node does.
 */
#include "host/gim/scene/detail_levels.h"

#include "host/gim/geometry/simplify.h"
#include "host/gim/scene/detail_node.h"

namespace qmr::gim {
namespace {

/// In vertices. Both merging and simplifying copy a shared mesh for every place in which it is shown.
constexpr size_t kLeastToSimplify = 400;
constexpr size_t kMostToSimplify = 4'000'000;
constexpr size_t kMostToMerge = 100'000;
/// A simplified model is shown once its cells are no larger than this on the screen.
constexpr double kCellPixels = 1.5;

constexpr int kWireStretches = 32;
constexpr size_t kEveryMember = std::numeric_limits<size_t>::max();

struct DrawCost : osg::NodeVisitor
{
    DrawCost() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) {}

    void apply(osg::Geometry& geometry) override
    {
        // Counted per visit, so a geometry shown in ten places adds ten times its vertices, just
        // as merged copies would.
        ++calls;
        vertices += geometry.getVertexArray()->getNumElements();
    }

    size_t calls = 0;
    size_t vertices = 0;
};

Mesh Joined(Mesh first, const Mesh& second)
{
    first.Append(second);
    return first;
}

} // namespace

osg::ref_ptr<osg::Node> WithSolidLevels(const osg::ref_ptr<osg::Node>& model)
{
    DrawCost cost;
    model->accept(cost);
    std::vector<CDetailNode::Level> levels;
    if (cost.calls > 1 && cost.vertices < kMostToMerge)
        levels.push_back({0, [model] { return CollectMesh(*model); }});
    if (cost.vertices > kLeastToSimplify && cost.vertices < kMostToSimplify) {
        for (const double cellsAcross : {48, 12}) {
            // For a radius of 1 m, 48 cells are 2 / 48 = 0.042 m wide and start at 0.028 m per
            // pixel; 12 cells are 0.167 m wide and start at 0.111.
            const double cell = 2 * model->getBound().radius() / cellsAcross;
            levels.push_back({cell / kCellPixels, [=] { return Simplified(CollectMesh(*model), float(cell)); }});
        }
    }
    // Where no level begins at 0, CDetailNode shows the model itself up close.
    return levels.empty() ? model : osg::ref_ptr<osg::Node>(new CDetailNode(model, std::move(levels)));
}

osg::ref_ptr<osg::Node> MakeTowerNode(LatticeTower tower)
{
    if (tower.members.empty())
        return nullptr;
    const auto shared = std::make_shared<const LatticeTower>(std::move(tower));
    // At 0.05 m per pixel the steel is drawn together with lines; from 0.1 the lines stand alone,
    // and the number passed to MeshLines falls until it is 100 from 3 on.
    return new CDetailNode(ToGeometry(shared->MeshLines(kEveryMember)),
                           {{0, [shared] { return shared->MeshSteel(); }},
                            {0.025, [shared] { return Joined(shared->MeshSteel(), shared->MeshLines(3000)); }},
                            {0.1, [shared] { return shared->MeshLines(1500); }},
                            {0.6, [shared] { return shared->MeshLines(400); }},
                            {3, [shared] { return shared->MeshLines(100); }}});
}

osg::ref_ptr<osg::Node> MakeWireNode(WireSpan span)
{
    if (span.conductors.empty())
        return nullptr;
    const auto shared = std::make_shared<const WireSpan>(std::move(span));
    // The lines inside the tubes carry the wire on into the distance, where a tube falls between the pixels.
    const auto near = [shared] { return Joined(shared->MeshTubes(kWireStretches), shared->MeshLines(kWireStretches)); };
    // These measured lines also serve the level without a function, which begins where one pixel
    // covers the wire's diameter.
    return new CDetailNode(ToGeometry(shared->MeshLines(kWireStretches)),
                           {{0, near},
                            {shared->diameter, nullptr},
                            {0.25, [shared] { return shared->MeshCentreLine(16); }},
                            {10, [shared] { return shared->MeshCentreLine(2); }}});
}

} // namespace qmr::gim
