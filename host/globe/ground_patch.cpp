/*
 * Turns a layer into a mesh that lies on the globe. Patch samples heights on a grid while it is
 * constructed, leaves holes where there are none, and smooths the normals. Paint and Drape then
 * hang coats of this one mesh under a GeoTransform, bare or with an image as texture, and the
 * render bins decide which coat is drawn over which. createRelief feeds it the elevation data,
 * createFlatImage a constant height.
 */
#include "host/globe/ground_patch.h"

#include "host/globe/geo_transform.h"
#include "host/globe/render_order.h"

#include <osg/Depth>
#include <osg/Geometry>
#include <osg/Texture2D>
#include <osgUtil/SmoothingVisitor>

namespace osgEarth {
namespace {

constexpr double kMaxReliefMeshes = 256 * 256;
// A single quad would cut through the curved ellipsoid; sixteen cells a side let the image bend
// with it.
constexpr int kFlatCells = 16;
constexpr double kEdgeInset = 1e-9; // keeps rounding from pushing the outer nodes off the raster
const osg::Vec4 kBareGround(0.62f, 0.66f, 0.50f, 1);
const osg::Vec4 kWhite(1, 1, 1, 1);

using HeightAt = std::function<std::optional<double>(double longitude, double latitude)>;

// A grid over an extent, with holes where there is no height. Its vertices are metres from its middle.
class Patch
{
public:
    Patch(const GeoExtent& extent, int columns, int rows, const HeightAt& heightAt)
    {
        const osg::Vec2d middle = extent.fromUnit(0.5, 0.5);
        m_node = new GeoTransform(GeoPoint(middle.x(), middle.y(), 0));
        const osg::Matrixd worldToLocal = osg::Matrixd::inverse(m_node->getMatrix());
        const auto share = [](int index, int count) {
            return std::lerp(kEdgeInset, 1 - kEdgeInset, double(index) / count);
        };

        osg::ref_ptr vertices = new osg::Vec3Array;
        std::vector<bool> known;
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                const osg::Vec2d place = extent.fromUnit(share(column, columns), share(row, rows));
                const auto height = heightAt(place.x(), place.y());
                m_places.push_back(place);
                known.push_back(height.has_value());
                // The product is formed in doubles, and only the small offset from the middle is
                // rounded to single precision. A node without a height still gets a vertex, which
                // no triangle uses, so that known, m_places and the vertices keep the same
                // numbering.
                vertices->push_back(GeoPoint(place.x(), place.y(), height.value_or(0)).toWorld() * worldToLocal);
            }
        }
        m_mesh->setVertexArray(vertices);
        m_mesh->addPrimitiveSet(Triangulate(known, columns + 1));
        osgUtil::SmoothingVisitor::smooth(*m_mesh);
    }

    osg::Node* Node() const { return m_node.get(); }

    osg::Geometry& Paint(const osg::Vec4& color, int bin)
    {
        // The copy is shallow and shares the vertices, normals and triangles, so the mesh must be
        // finished before the first coat.
        osg::ref_ptr coat = new osg::Geometry(*m_mesh);
        coat->setColorArray(new osg::Vec4Array(1, &color), osg::Array::BIND_OVERALL);
        coat->getOrCreateStateSet()->setRenderBinDetails(bin, "RenderBin");
        m_node->addChild(coat);
        return *coat;
    }

    // Every coat has the same vertices, so their depths are equal to the bit and none flickers through another.
    void Drape(const ImageLayer& image, int bin)
    {
        osg::ref_ptr coordinates = new osg::Vec2Array;
        for (const osg::Vec2d& place : m_places)
            coordinates->push_back(image.getExtent().toUnit(place.x(), place.y()));
        osg::Geometry& coat = Paint(kWhite, bin);
        coat.setTexCoordArray(0, coordinates);

        osg::ref_ptr texture = new osg::Texture2D(image.getImage());
        texture->setResizeNonPowerOfTwoHint(false);
        texture->setWrap(osg::Texture::WRAP_S, osg::Texture::CLAMP_TO_BORDER);
        texture->setWrap(osg::Texture::WRAP_T, osg::Texture::CLAMP_TO_BORDER);
        // Outside its extent the image is transparent and the coat below shows through.
        texture->setBorderColor({1, 1, 1, 0});
        osg::StateSet& state = *coat.getStateSet();
        state.setTextureAttributeAndModes(0, texture);
        // LEQUAL lets a coat pass at the very depth an earlier one left. Set without its mode, the
        // attribute does not switch the depth test back on below createFlatImage's node, which
        // turns it off.
        state.setAttribute(new osg::Depth(osg::Depth::LEQUAL));
        state.setMode(GL_BLEND, osg::StateAttribute::ON);
    }

private:
    static osg::ref_ptr<osg::PrimitiveSet> Triangulate(const std::vector<bool>& known, unsigned stride)
    {
        osg::ref_ptr triangles = new osg::DrawElementsUInt(GL_TRIANGLES);
        // With 3 by 3 nodes the stride is 3 and northWest runs from 0 to 4, where 2 is skipped
        // because it ends a row. Cell 0 gives the triangles 0 3 4 and 0 4 1, anticlockwise seen
        // from above.
        for (unsigned northWest = 0; northWest + stride + 1 < known.size(); ++northWest) {
            const unsigned southWest = northWest + stride;
            const auto cell = {northWest, southWest, southWest + 1, northWest, southWest + 1, northWest + 1};
            if ((northWest + 1) % stride != 0 && std::ranges::all_of(cell, [&](unsigned node) { return known[node]; }))
                triangles->insert(triangles->end(), cell.begin(), cell.end());
        }
        return triangles;
    }

    osg::ref_ptr<GeoTransform> m_node;
    osg::ref_ptr<osg::Geometry> m_mesh = new osg::Geometry;
    std::vector<osg::Vec2d> m_places;
};

} // namespace

osg::ref_ptr<osg::Node> createRelief(const ElevationLayer& layer, const Map& map, const Terrain& terrain)
{
    // Two meshes to a cell put nodes on the cells' centres, where the peaks are. The limit is on their total, so that
    // the long and narrow raster of a line keeps its detail.
    const double meshesPerCell = std::min(2.0, std::sqrt(kMaxReliefMeshes / layer.getColumns() / layer.getRows()));
    // A raster of 1024 by 1024 cells gets 0.25 meshes per cell, thus 256 by 256; one of 4096 by 16
    // gets 1 and keeps all its columns. Rounding up leaves at least one mesh.
    const auto meshesAlong = [=](int cells) { return int(std::ceil(cells * meshesPerCell)); };
    Patch patch(layer.getExtent(), meshesAlong(layer.getColumns()), meshesAlong(layer.getRows()),
                [&](double longitude, double latitude) {
                    // Where a higher layer knows the place, this one has a hole, so that only the
                    // topmost is drawn there.
                    const bool onTop = terrain.getLayerAt(longitude, latitude) == &layer;
                    return onTop ? layer.getHeight(longitude, latitude) : std::nullopt;
                });
    patch.Paint(kBareGround, render_bin::kRelief);
    int bin = render_bin::kImagesOnRelief;
    for (const ImageLayer* image : map.getLayers<ImageLayer>()) {
        if (image->getExtent().intersects(layer.getExtent()))
            patch.Drape(*image, bin++);
    }
    return patch.Node();
}

osg::ref_ptr<osg::Node> createFlatImage(const ImageLayer& layer, double height, int order)
{
    Patch patch(layer.getExtent(), kFlatCells, kFlatCells, [=](double, double) { return height; });
    patch.Drape(layer, render_bin::kImagesOnPlain + order);
    patch.Node()->setNodeMask(kUnpickable);
    osg::StateSet& state = *patch.Node()->getOrCreateStateSet();
    // With the test off, OpenGL writes no depth either, so whatever is drawn later covers the
    // image.
    state.setMode(GL_DEPTH_TEST, osg::StateAttribute::OFF);
    state.setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    return patch.Node();
}

} // namespace osgEarth
