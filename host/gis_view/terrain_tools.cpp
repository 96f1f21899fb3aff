/*
 * Opens terrain files with the reader that suits them and adds them to or removes them from the
 * active globe. UpdateLayer uses the path as the layer's name, by which a later call and
 * IsLayerLoaded find it again.
 */
#include "host/gis_view/terrain_tools.h"

#include "host/gis_view/gis_common_tool.h"
#include "host/toolkit/paths.h"
#include "host/views/osg_view_port.h"

using namespace osgEarth;
using CGISCommonTool::GetActiveMapNode;

namespace {

// Passes an error on and turns a layer of a derived type into its base, which gives the three
// readers one return type.
template <class Layer>
toolkit::Result<osg::ref_ptr<TerrainLayer>> AsTerrainLayer(const toolkit::Result<osg::ref_ptr<Layer>>& layer)
{
    if (!layer)
        return layer.Error();
    return osg::ref_ptr<TerrainLayer>(*layer);
}

} // namespace

namespace CBusinessCommonTools {

toolkit::Result<osg::ref_ptr<TerrainLayer>> OpenTerrainLayer(const CString& path, const CString& name)
{
    if (toolkit::HasExtension(path, u".shp"))
        return AsTerrainLayer(openShapefile(name, path));
    if (isElevationTif(path))
        return AsTerrainLayer(ElevationLayer::open(name, path));
    // Whatever is neither a shapefile nor an elevation TIFF is tried as an image.
    return AsTerrainLayer(ImageLayer::open(name, path));
}

void AddTerrainLayer(TerrainLayer* layer, int index)
{
    if (MapNode* globe = GetActiveMapNode())
        globe->getMap().addLayer(layer, index);
}

void RemoveLayer(const TerrainLayer* layer)
{
    if (MapNode* globe = GetActiveMapNode())
        globe->getMap().removeLayer(layer);
}

toolkit::Status UpdateLayer(const CString& path, bool show)
{
    MapNode* globe = GetActiveMapNode();
    if (!globe)
        return {};
    // Removing comes first in both cases, so showing a loaded file reloads it instead of adding it
    // twice. If opening then fails, the earlier layer is already gone.
    RemoveLayer(globe->getMap().getLayerByName(path));
    if (!show)
        return {};
    const auto layer = OpenTerrainLayer(path, path);
    if (layer)
        AddTerrainLayer(layer->get());
    return layer;
}

bool IsLayerLoaded(const CString& path)
{
    MapNode* globe = GetActiveMapNode();
    return globe && globe->getMap().getLayerByName(path);
}

void ShowGround(bool show)
{
    if (MapNode* globe = GetActiveMapNode())
        ShowModels({globe->getChild(0)}, show);
}

} // namespace CBusinessCommonTools

double CGimCommonTools::GetLocateViewRange(const GeoExtent& extent)
{
    // Half the straight line between two opposite corners, at height 0, has to fit into half the
    // field of view. With 60 degrees, a diagonal of 2000 metres gives 1000 / tan(30°), about 1732
    // metres.
    const osg::Vec3d diagonal =
        GeoPoint(extent.east, extent.north, 0).toWorld() - GeoPoint(extent.west, extent.south, 0).toWorld();
    return diagonal.length() / 2 / std::tan(osg::DegreesToRadians(COsgViewPort::kFieldOfView / 2));
}
