/*
 * Meshes each kind of form as a closed surface. A lathe is faceted into a loft, a loft becomes a
 * Skin with two caps, and a prism gets a Skin for its outline and for each hole, plus two end
 * faces. AddFace fans simple convex faces and gives the rest to the tessellator. The parts of a
 * form only have to agree with each other in winding, because MeshForm finally turns a mesh whose
 * volume is negative.
 */
#include "host/gim/geometry/form.h"

#include <osg/TriangleFunctor>
#include <osgUtil/Tessellator>

#include <algorithm>
#include <array>

namespace qmr::gim {
namespace {

/// Faces that meet at less than about 35 degrees are shaded as one surface.
constexpr float kSmoothCosine = 0.82f;

/// The quadrilaterals between the sections of a loft.
class Skin
{
public:
    // All quad normals are needed before the first vertex is made, since shading looks at the
    // neighbours. Each section must have as many points as the first, and the loft must outlive
    // the skin, which refers to its sections. An open loft leaves its last row of quads at zero
    // area.
    explicit Skin(const Loft& loft)
        : m_sections(loft.sections), m_rows(int(m_sections.size())), m_columns(int(m_sections.front().size())),
          m_bands(loft.ring ? m_rows : m_rows - 1), m_quads(size_t(m_rows) * m_columns), m_vertices(m_quads.size())
    {
        for (int row = 0; row < m_bands; ++row) {
            for (int column = 0; column < m_columns; ++column) {
                Quad& quad = m_quads[Index(row, column)];
                // The product of the diagonals still works when one edge has shrunk to a point, as
                // at the tip of a cone. Its length, twice the area for a flat quad, is kept as the
                // weight for shading.
                quad.normal = (Point(row + 1, column + 1) - Point(row, column)) ^
                              (Point(row + 1, column) - Point(row, column + 1));
                quad.area = quad.normal.normalize();
            }
        }
    }

    void AddTo(Mesh& mesh)
    {
        for (int row = 0; row < m_bands; ++row) {
            for (int column = 0; column < m_columns; ++column) {
                const Quad& quad = m_quads[Index(row, column)];
                if (quad.area == 0)
                    continue;
                const unsigned a = Vertex(mesh, row, column, quad), b = Vertex(mesh, row, column + 1, quad);
                const unsigned c = Vertex(mesh, row + 1, column + 1, quad), d = Vertex(mesh, row + 1, column, quad);
                AddTriangle(mesh, a, b, c);
                AddTriangle(mesh, a, c, d);
            }
        }
    }

private:
    struct Quad
    {
        osg::Vec3f normal;
        float area = 0;
    };
    /// A point has one vertex for each of the surfaces that meet in it.
    struct Vertices
    {
        std::array<unsigned, 4> indices;
        int count = 0;
    };

    size_t Index(int row, int column) const
    {
        // Wraps in both directions: with 5 rows, row -1 is row 4. In an open loft that is the
        // unused row, whose zero normal adds nothing at the first section.
        return size_t((row + m_rows) % m_rows) * m_columns + (column + m_columns) % m_columns;
    }
    const osg::Vec3d& Point(int row, int column) const { return m_sections[row % m_rows][column % m_columns]; }

    unsigned Vertex(Mesh& mesh, int row, int column, const Quad& quad)
    {
        osg::Vec3f normal;
        // Averages the normals of the four quads around the point, weighted by size, but only
        // those that bend little from this quad. At a box edge the cosine is 0, so each wall keeps
        // its own normal and the edge stays sharp.
        for (const size_t index :
             {Index(row - 1, column - 1), Index(row - 1, column), Index(row, column - 1), Index(row, column)}) {
            if (const Quad& other = m_quads[index]; other.normal * quad.normal > kSmoothCosine)
                normal += other.normal * other.area;
        }
        normal.normalize();

        Vertices& made = m_vertices[Index(row, column)];
        // Quads that arrive at the same normal share a vertex. The test for the last slot keeps
        // the index within the array of four.
        for (int i = 0; i < made.count; ++i) {
            if (mesh.normals[made.indices[i]] == normal || i == 3)
                return made.indices[i];
        }
        return made.indices[made.count++] = mesh.AddVertex(Point(row, column), normal);
    }

    static void AddTriangle(Mesh& mesh, unsigned a, unsigned b, unsigned c)
    {
        const auto& at = mesh.positions;
        // A quad with two corners in one place yields a single triangle; the other would have no
        // area.
        if (at[a] != at[b] && at[b] != at[c] && at[c] != at[a])
            mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
    }

    const std::vector<Loop>& m_sections;
    int m_rows;
    int m_columns;
    int m_bands;
    std::vector<Quad> m_quads;
    std::vector<Vertices> m_vertices;
};

Loop Reversed(Loop loop)
{
    std::ranges::reverse(loop);
    return loop;
}

bool IsConvex(const Loop& loop, const osg::Vec3d& normal)
{
    for (size_t i = 0, count = loop.size(); i < count; ++i) {
        const osg::Vec3d& corner = loop[(i + 1) % count];
        // A corner that turns against the normal makes the loop concave. Points in a straight line
        // give 0 and are accepted.
        if (((corner - loop[i]) ^ (loop[(i + 2) % count] - corner)) * normal < 0)
            return false;
    }
    return true;
}

// TriangleFunctor derives from this and calls it for each triangle, whatever primitives the
// tessellator made. It is default-constructed, so the mesh has to be set before use.
struct FacetSink
{
    void operator()(const osg::Vec3f& a, const osg::Vec3f& b, const osg::Vec3f& c) const { mesh->AddFacet(a, b, c); }
    Mesh* mesh = nullptr;
};

void Tessellate(Mesh& mesh, const std::vector<Loop>& loops, const osg::Vec3d& normal)
{
    const osg::ref_ptr points = new osg::Vec3Array;
    const osg::ref_ptr polygons = new osg::Geometry;
    polygons->setVertexArray(points);
    for (const Loop& loop : loops) {
        // Takes the current point count as the loop's start, so it must run before the loop's
        // points are appended.
        polygons->addPrimitiveSet(new osg::DrawArrays(GL_POLYGON, GLint(points->size()), GLsizei(loop.size())));
        points->insert(points->end(), loop.begin(), loop.end());
    }
    osgUtil::Tessellator tessellator;
    tessellator.setTessellationType(osgUtil::Tessellator::TESS_TYPE_GEOMETRY);
    tessellator.setTessellationNormal(normal);
    tessellator.retessellatePolygons(*polygons);

    osg::TriangleFunctor<FacetSink> sink;
    sink.mesh = &mesh;
    polygons->accept(sink);
}

Mesh Surface(const Loft& loft)
{
    Mesh mesh;
    // Also protects Skin, which reads the first section and needs at least one band.
    if (loft.sections.size() < 2 || loft.sections.front().size() < 3)
        return mesh;
    Skin(loft).AddTo(mesh);
    if (!loft.ring) {
        // The caps must look away from each other, so the first section is reversed and the last
        // is used as it is.
        AddFace(mesh, {Reversed(loft.sections.front())});
        AddFace(mesh, {loft.sections.back()});
    }
    return mesh;
}

Mesh Surface(const Lathe& lathe)
{
    return Surface(Faceted(lathe));
}

Mesh Surface(const Prism& prism)
{
    Mesh mesh;
    if (prism.outline.size() < 3)
        return mesh;
    std::vector<Loop> loops{prism.outline}, bottom, top;
    // A positive product means that the hole runs the same way as the outline. It is then
    // reversed, so that its walls face into the opening.
    for (const Loop& hole : prism.holes)
        loops.push_back(AreaNormal(hole) * AreaNormal(prism.outline) > 0 ? Reversed(hole) : hole);
    for (const Loop& loop : loops) {
        bottom.push_back(Reversed(loop));
        // The bottom looks back against the sweep and the top along it. If the sweep runs against
        // the outline's normal, walls and faces are all inside out together, which MeshForm can
        // correct.
        top.push_back(Transformed(loop, osg::Matrixd::translate(prism.sweep)));
        const Loft wall{{loop, top.back()}};
        Skin(wall).AddTo(mesh);
    }
    AddFace(mesh, bottom);
    AddFace(mesh, top);
    return mesh;
}

} // namespace

void AddFace(Mesh& mesh, const std::vector<Loop>& loops)
{
    const Loop& outline = loops.front();
    osg::Vec3d normal = AreaNormal(outline);
    // normalize returns the former length, so an outline with no area, or with NaN in it, adds no
    // face.
    if (!std::isnormal(normal.normalize()))
        return;
    if (loops.size() > 1 || !IsConvex(outline, normal))
        return Tessellate(mesh, loops, normal);

    // The fan counts on vertices being numbered in sequence: if the first is 10, a quadrilateral
    // gives 10, 11, 12 and 10, 12, 13.
    const unsigned first = mesh.AddVertex(outline[0], normal);
    mesh.AddVertex(outline[1], normal);
    for (unsigned i = 2; i < outline.size(); ++i)
        mesh.triangles.insert(mesh.triangles.end(), {first, first + i - 1, mesh.AddVertex(outline[i], normal)});
}

Mesh MeshForm(const Form& form)
{
    Mesh mesh = std::visit([](const auto& alternative) { return Surface(alternative); }, form);
    // The signed volume is negative when the faces look inwards, for instance after a mirroring
    // matrix.
    if (mesh.Volume() < 0)
        mesh.TurnInsideOut();
    return mesh;
}

Mesh MeshForms(const Forms& forms, const osg::Matrixd& placement)
{
    Mesh mesh;
    // Each form is moved before it is meshed, so the volume check sees the effect of the
    // placement. The meshes are appended, not united, so solids that overlap keep their inner
    // faces.
    for (const Form& form : forms)
        mesh.Append(MeshForm(Transformed(form, placement)));
    return mesh;
}

} // namespace qmr::gim
