/*
 * Holds the operations on the triangle and line mesh and its way into the scene graph and back.
 * Positions, normals and colours are parallel arrays that AddVertex and Append grow together,
 * while triangles and lines index into them. ToGeometry copies a mesh into a drawable with a fixed
 * set of array types, and CollectMesh relies on exactly those types when it gathers drawables
 * under a node into one mesh. SetColours serves both new and repainted drawables and decides on
 * blending.
 */
#include "host/gim/geometry/mesh.h"

#include <osg/BlendFunc>
#include <osg/NodeVisitor>
#include <osg/Transform>

#include <algorithm>

namespace qmr::gim {
namespace {

bool IsTranslucent(const Colour& colour)
{
    return colour.a() < 255;
}

void SetColours(osg::Geometry& geometry, const std::vector<Colour>& colours)
{
    // No unequal neighbours means one colour throughout, which is then stored once and bound
    // overall. An empty list also counts as uniform, hence the test before stepping past its first
    // element.
    const bool uniform = std::ranges::adjacent_find(colours, std::not_equal_to()) == colours.end();
    const auto end = uniform && !colours.empty() ? colours.begin() + 1 : colours.end();
    const osg::ref_ptr array = new osg::Vec4ubArray(colours.begin(), end);
    array->setNormalize(true);
    // With a buffer of its own it stays out of the vertex buffer, which other drawables may share.
    array->setVertexBufferObject(new osg::VertexBufferObject);
    geometry.setColorArray(array, uniform ? osg::Array::BIND_OVERALL : osg::Array::BIND_PER_VERTEX);

    // Repainted passes a shallow copy that still points to the original's state set. Dropping it
    // first gives the copy a state of its own and clears blending that the new colour does not
    // need.
    geometry.setStateSet(nullptr);
    if (std::ranges::any_of(*array, IsTranslucent)) {
        geometry.getOrCreateStateSet()->setAttributeAndModes(new osg::BlendFunc);
        geometry.getStateSet()->setRenderingHint(osg::StateSet::TRANSPARENT_BIN);
    }
}

/// The translucent triangles come last, or they would hide what lies behind them.
osg::DrawElementsUInt* MakeTriangles(const Mesh& mesh)
{
    auto* set = new osg::DrawElementsUInt(GL_TRIANGLES);
    set->reserve(mesh.triangles.size());
    for (const bool translucent : {false, true}) {
        for (auto corner = mesh.triangles.begin(); corner != mesh.triangles.end(); corner += 3) {
            // The first corner decides for the whole triangle.
            if (IsTranslucent(mesh.colours[*corner]) == translucent)
                set->insert(set->end(), corner, corner + 3);
        }
    }
    return set;
}

// The casts in apply are unchecked, so this may visit just drawables with the arrays and index
// sets that ToGeometry makes.
class MeshCollector : public osg::NodeVisitor
{
public:
    MeshCollector() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) {}

    void apply(osg::Geometry& geometry) override
    {
        Mesh piece;
        piece.positions = static_cast<const osg::Vec3Array*>(geometry.getVertexArray())->asVector();
        piece.normals = static_cast<const osg::Vec3Array*>(geometry.getNormalArray())->asVector();
        piece.colours = static_cast<const osg::Vec4ubArray*>(geometry.getColorArray())->asVector();
        // Spreads a colour that was bound overall to all vertices, as Append needs one for each; a
        // list that is already per vertex keeps its size.
        piece.colours.resize(piece.positions.size(), piece.colours.empty() ? kSteelColour : piece.colours.front());
        for (const auto& set : geometry.getPrimitiveSetList()) {
            auto& indices = set->getMode() == GL_LINES ? piece.lines : piece.triangles;
            indices = static_cast<const osg::DrawElementsUInt&>(*set).asVector();
        }
        // The path starts at the node that was visited first, so a transform on that node itself
        // is applied as well.
        mesh.Append(piece, osg::computeLocalToWorld(getNodePath()));
    }

    Mesh mesh;
};

} // namespace

Colour MakeColour(const osg::Vec4d& channels, double fullOpacity)
{
    // Written as `value > 0` so that NaN becomes 0 too. An opacity of 50 out of 100 gives 127.5
    // and is cut to 127.
    const auto byte = [](double value) { return static_cast<unsigned char>(value > 0 ? std::min(value, 255.0) : 0); };
    return {byte(channels.r()), byte(channels.g()), byte(channels.b()),
            byte(channels.a() > 0 ? channels.a() * 255 / fullOpacity : 255)};
}

osg::BoundingBox Mesh::Bounds() const
{
    osg::BoundingBox box;
    for (const osg::Vec3f& position : positions)
        box.expandBy(position);
    return box;
}

// Adds up the signed tetrahedra between each triangle and the first vertex, whose triple products
// are six times their volumes. It holds for a closed surface. Measuring from a vertex instead of
// the origin keeps the terms small for a solid far away, and an empty mesh gives 0.
double Mesh::Volume() const
{
    double sum = 0;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const auto corner = [&](size_t k) { return osg::Vec3d(positions[triangles[i + k]] - positions.front()); };
        sum += corner(0) * (corner(1) ^ corner(2));
    }
    return sum / 6;
}

unsigned Mesh::AddVertex(const osg::Vec3f& position, const osg::Vec3f& normal)
{
    positions.push_back(position);
    normals.push_back(normal);
    colours.push_back(kSteelColour);
    return unsigned(positions.size() - 1);
}

void Mesh::AddFacet(const osg::Vec3f& a, const osg::Vec3f& b, const osg::Vec3f& c)
{
    osg::Vec3f normal = (b - a) ^ (c - a);
    // `normalize` returns the former length, so this refuses zero, NaN and infinite lengths before
    // a vertex is added.
    if (std::isnormal(normal.normalize()))
        triangles.insert(triangles.end(), {AddVertex(a, normal), AddVertex(b, normal), AddVertex(c, normal)});
}

void Mesh::AddLine(const osg::Vec3f& from, const osg::Vec3f& to)
{
    lines.insert(lines.end(), {AddVertex(from), AddVertex(to)});
}

void Mesh::Append(const Mesh& other, const osg::Matrixd& placement)
{
    // Taken before the vertices are added, since it is what the other mesh's indices are shifted
    // by.
    const auto first = unsigned(positions.size());
    const osg::Matrixd inverse = osg::Matrixd::inverse(placement);
    for (const osg::Vec3f& position : other.positions)
        positions.push_back(osg::Vec3d(position) * placement);
    for (const osg::Vec3f& normal : other.normals)
        normals.emplace_back(osg::Matrixd::transform3x3(inverse, normal)).normalize();
    colours.insert(colours.end(), other.colours.begin(), other.colours.end());

    const auto axis = [&](int row) { return osg::Vec3d(placement(row, 0), placement(row, 1), placement(row, 2)); };
    // A negative determinant means a mirror image, which would turn the triangles inwards;
    // swapping their last two corners restores the winding.
    const bool mirrors = (axis(0) ^ axis(1)) * axis(2) < 0;
    for (size_t i = 0; i < other.triangles.size(); i += 3) {
        for (const size_t corner : {0, mirrors ? 2 : 1, mirrors ? 1 : 2})
            triangles.push_back(first + other.triangles[i + corner]);
    }
    for (const unsigned vertex : other.lines)
        lines.push_back(first + vertex);
}

void Mesh::Paint(const Colour& colour)
{
    std::ranges::fill(colours, colour);
}

void Mesh::TurnInsideOut()
{
    // Reversing the whole list flips each triple as well, because its size is a multiple of three:
    // 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
    std::ranges::reverse(triangles);
    for (osg::Vec3f& normal : normals)
        normal = -normal;
}

osg::ref_ptr<osg::Geometry> ToGeometry(const Mesh& mesh)
{
    osg::ref_ptr geometry = new osg::Geometry;
    geometry->setUseDisplayList(false);
    geometry->setUseVertexBufferObjects(true);
    geometry->setVertexArray(new osg::Vec3Array(mesh.positions.begin(), mesh.positions.end()));
    geometry->setNormalArray(new osg::Vec3Array(mesh.normals.begin(), mesh.normals.end()), osg::Array::BIND_PER_VERTEX);
    SetColours(*geometry, mesh.colours);
    if (!mesh.triangles.empty())
        geometry->addPrimitiveSet(MakeTriangles(mesh));
    if (!mesh.lines.empty())
        geometry->addPrimitiveSet(new osg::DrawElementsUInt(GL_LINES, mesh.lines.begin(), mesh.lines.end()));
    // Computed now, so that the threads that share the drawable only ever read it.
    geometry->getBound();
    return geometry;
}

osg::ref_ptr<osg::Geometry> Repainted(const osg::Geometry& geometry, const Colour& colour)
{
    // Vertices, normals and index sets stay shared with the original; just the colours and the
    // state are replaced.
    osg::ref_ptr copy = new osg::Geometry(geometry, osg::CopyOp::SHALLOW_COPY);
    SetColours(*copy, {colour});
    copy->dirtyBound();
    copy->getBound();
    return copy;
}

Mesh CollectMesh(osg::Node& node)
{
    MeshCollector collector;
    node.accept(collector);
    return std::move(collector.mesh);
}

} // namespace qmr::gim
