/*
 * Builds the translucent solid of a pit from the bounding box of a foundation's model. The box is
 * widened by the working face, raised from the model's lowest point by the depth, given leaning
 * walls where there is a slope, and then meshed. Until then everything stays in the model's own
 * frame; MakePit alone applies the transforms that lead to the world. A missing model, a failed
 * solid or an absent converter ends in a null node, which callers must expect.
 */
#include "terrain/earthwork/excavation_pit.h"

#include "host/gim/geometry/geometry_convert_service.h"
#include "host/gis_view/gis_common_tool.h"
#include "shared/solution_getters.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepOffsetAPI_DraftAngle.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>
#include <osg/BlendColor>
#include <osg/BlendFunc>
#include <osg/Material>
#include <osg/MatrixTransform>

namespace {

constexpr double kDeflection = 0.1;
// Below this the walls count as upright. MakePitSolid and BuildPitNode both test against it, so
// that shape and opacity agree.
constexpr double kSmallestSlope = 1e-4;
constexpr float kFlatAlpha = 0.2f;
constexpr float kSlopedAlpha = 0.4f;
constexpr int kTransparentBin = 10;
const osg::Vec4 kEarthColor(0.9f, 0.3f, 0.05f, 1);

/// From an element's group down to its model, through the transforms that place it; empty when it has no model.
osg::NodePath PathToModel(const KNode* element)
{
    // The model is the fifth group on the way down, counting the element's own, and each step
    // takes the first child. A branch that ends sooner yields an empty path, never a partial one.
    constexpr size_t kLevels = 5;
    osg::NodePath path;
    for (osg::Node* node = GetKNodeOsgNode(element); node && node->asGroup();) {
        path.push_back(node);
        if (path.size() == kLevels)
            return path;
        node = node->asGroup()->getNumChildren() ? node->asGroup()->getChild(0) : nullptr;
    }
    return {};
}

TopoDS_Shape LeanWallsOutwards(const TopoDS_Shape& box, const gp_Pnt& onFloor, double slope)
{
    const gp_Dir& up = gp::DZ();
    BRepOffsetAPI_DraftAngle draft(box);
    for (TopExp_Explorer faces(box, TopAbs_FACE); faces.More(); faces.Next()) {
        // Walls are the faces whose normal is perpendicular to the vertical; floor and top fail
        // this test and stay level.
        const TopoDS_Face& face = TopoDS::Face(faces.Current());
        // A positive angle would take matter away above the floor.
        if (BRepAdaptor_Surface(face).Plane().Axis().Direction().IsNormal(up, Precision::Angular()))
            draft.Add(face, up, -std::atan(slope), gp_Pln(onFloor, up));
    }
    return draft.Shape();
}

// Open CASCADE reports a box without height or a draft that cannot be built by throwing, and the
// handler turns that into an empty result.
std::optional<TopoDS_Shape> MakePitSolid(const osg::BoundingBox& model, const PitShape& shape)
try {
    const gp_Pnt low(model.xMin() - shape.workingFace, model.yMin() - shape.workingFace, model.zMin());
    // The top follows from the depth and not from the model's height, so a model may stand out of
    // its pit.
    const gp_Pnt high(model.xMax() + shape.workingFace, model.yMax() + shape.workingFace, model.zMin() + shape.depth);
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(low, high).Shape();
    return shape.slope < kSmallestSlope ? box : LeanWallsOutwards(box, low, shape.slope);
} catch (const Standard_Failure&) {
    return std::nullopt;
}

void ApplyPitTransparency(float alpha, osg::Node& node)
{
    osg::StateSet& state = *node.getOrCreateStateSet();
    // Protected, so that the foundation also shows through a pit that is highlighted.
    constexpr auto kAlways = osg::StateAttribute::ON | osg::StateAttribute::PROTECTED;
    // Bin 10 is drawn after the opaque geometry of bin 0, and sorting by depth blends the farther
    // surfaces first.
    state.setRenderBinDetails(kTransparentBin, "DepthSortedBin", osg::StateSet::PROTECTED_RENDERBIN_DETAILS);
    // The blend function reads just the alpha of this constant: 0.4 mixes 40% of the pit with 60%
    // of what lies behind. The red has no effect.
    state.setAttribute(new osg::BlendColor({1, 0, 0, alpha}), kAlways);
    // The picture's own alpha stays, or the window behind the view would show through the pit.
    state.setAttributeAndModes(new osg::BlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA, GL_ZERO, GL_ONE),
                               kAlways);

    osg::ref_ptr earth = new osg::Material;
    earth->setAmbient(osg::Material::FRONT_AND_BACK, kEarthColor);
    earth->setDiffuse(osg::Material::FRONT_AND_BACK, kEarthColor);
    state.setAttribute(earth, osg::StateAttribute::OVERRIDE);
}

} // namespace

std::optional<osg::BoundingBox> MeasureModel(const KNode* element)
{
    const osg::NodePath path = PathToModel(element);
    const osg::BoundingBox box = path.empty() ? osg::BoundingBox() : CBusinessCommonTools::GetBoundingBox(*path.back());
    return box.valid() ? std::optional(box) : std::nullopt;
}

osg::ref_ptr<osg::Node> BuildPitNode(const osg::BoundingBox& model, const PitShape& shape)
{
    using service::IGeometryConvertService;
    const auto converter =
        sof::framework::CBundleContext::Instance().GetService<IGeometryConvertService>(IGeometryConvertService::kName);
    const std::optional<TopoDS_Shape> solid = MakePitSolid(model, shape);
    const osg::ref_ptr<osg::Node> mesh = converter && solid ? converter->Convert(*solid, kDeflection) : nullptr;
    if (!mesh)
        return nullptr;
    osg::ref_ptr pit = new osg::Group;
    pit->addChild(mesh);
    ApplyPitTransparency(shape.slope < kSmallestSlope ? kFlatAlpha : kSlopedAlpha, *pit);
    return pit;
}

osg::ref_ptr<osg::Node> MakePit(const KNode* element, const PitShape& shape)
{
    const std::optional<osg::BoundingBox> model = MeasureModel(element);
    const osg::ref_ptr<osg::Node> pit = model ? BuildPitNode(*model, shape) : nullptr;
    if (!pit)
        return nullptr;
    // The matrix is gathered along the same path that led to the measured model, so the pit lands
    // around it.
    osg::ref_ptr placed = new osg::MatrixTransform(osg::computeLocalToWorld(PathToModel(element)));
    placed->addChild(pit);
    return placed;
}
