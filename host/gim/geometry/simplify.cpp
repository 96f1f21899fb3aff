/*
 * Coarsens a mesh by sorting its vertices into a grid and replacing those of each cell with their
 * mean. The Clustering constructor assigns the cells; Build then maps triangles and lines onto
 * them, drops repeats and turns collapsed triangles into lines. Build moves its result out, so it
 * is called once per object.
 */
#include "host/gim/geometry/simplify.h"

#include <algorithm>
#include <array>
#include <set>
#include <unordered_map>

namespace qmr::gim {
namespace {

struct Cell
{
    osg::Vec3f sum;
    float count = 0;
    Colour colour;

    // A cell is created only for a vertex that is then counted, so the count isn't 0 here.
    osg::Vec3f Centre() const { return sum / count; }
};

using Edge = std::pair<unsigned, unsigned>;

class Clustering
{
public:
    Clustering(const Mesh& mesh, float cellSize) : m_mesh(mesh)
    {
        // Measuring from the lowest corner keeps places from being negative, so the casts below
        // round down.
        const osg::Vec3f corner = mesh.Bounds()._min;
        std::unordered_map<uint64_t, unsigned> cellByPlace;
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            const osg::Vec3f place = (mesh.positions[i] - corner) / cellSize;
            // Y and Z have 21 bits each, so keys stay distinct while the mesh spans fewer than
            // 2097152 cells along those axes.
            const uint64_t key = uint64_t(place.x()) << 42 | uint64_t(place.y()) << 21 | uint64_t(place.z());
            // The stored index is the one that the cell appended next will get.
            const auto [found, isNew] = cellByPlace.try_emplace(key, unsigned(m_cells.size()));
            Cell& cell = isNew ? m_cells.emplace_back(Cell{.colour = mesh.colours[i]}) : m_cells[found->second];
            cell.sum += mesh.positions[i];
            ++cell.count;
            m_cellOfVertex.push_back(found->second);
        }
    }

    Mesh Build()
    {
        // Triangles come first: m_covered must be complete before thin edges are compared with it.
        for (size_t i = 0; i < m_mesh.triangles.size(); i += 3)
            AddTriangle(&m_mesh.triangles[i]);
        // Ordering the two cells makes an edge equal to its reverse.
        for (size_t i = 0; i < m_mesh.lines.size(); i += 2)
            m_thin.insert(std::minmax(m_cellOfVertex[m_mesh.lines[i]], m_cellOfVertex[m_mesh.lines[i + 1]]));
        for (const Edge& edge : m_thin) {
            if (edge.first != edge.second && !m_covered.contains(edge)) {
                m_coarse.AddLine(m_cells[edge.first].Centre(), m_cells[edge.second].Centre());
                m_coarse.colours.end()[-2] = m_coarse.colours.back() = m_cells[edge.first].colour;
            }
        }
        return std::move(m_coarse);
    }

private:
    void AddTriangle(const unsigned* vertices)
    {
        std::array cells{m_cellOfVertex[vertices[0]], m_cellOfVertex[vertices[1]], m_cellOfVertex[vertices[2]]};
        std::array sorted = cells;
        std::ranges::sort(sorted);
        if (sorted[0] == sorted[1] || sorted[1] == sorted[2]) {
            // Cells 3, 7, 7 leave the edge 3-7; a triangle within one cell vanishes.
            if (sorted[0] != sorted[2])
                m_thin.emplace(sorted[0], sorted[2]);
            return;
        }
        // The sorted key ignores winding, so the two sides of a thin plate merge into the first
        // one met.
        if (!m_triangles.insert(sorted).second)
            return;
        m_covered.insert({{sorted[0], sorted[1]}, {sorted[1], sorted[2]}, {sorted[0], sorted[2]}});
        const size_t first = m_coarse.positions.size();
        m_coarse.AddFacet(m_cells[cells[0]].Centre(), m_cells[cells[1]].Centre(), m_cells[cells[2]].Centre());
        std::fill(m_coarse.colours.begin() + ptrdiff_t(first), m_coarse.colours.end(), m_mesh.colours[vertices[0]]);
    }

    // Held by reference, so the mesh must outlive this object.
    const Mesh& m_mesh;
    std::vector<Cell> m_cells;
    std::vector<unsigned> m_cellOfVertex;
    std::set<std::array<unsigned, 3>> m_triangles;
    std::set<Edge> m_covered;
    std::set<Edge> m_thin;
    Mesh m_coarse;
};

} // namespace

Mesh Simplified(const Mesh& mesh, float cellSize)
{
    return cellSize > 0 ? Clustering(mesh, cellSize).Build() : mesh;
}

} // namespace qmr::gim
