// Terrain and map files as layers of the active view's globe. Without a view, the globe is left alone.
#pragma once

#include "host/globe/geo_files.h"
#include "host/globe/map.h"

namespace CBusinessCommonTools {

/// Reads a GeoTIFF, as elevation or as image, or a shapefile. The layer is not on the globe yet.
toolkit::Result<osg::ref_ptr<osgEarth::TerrainLayer>> OpenTerrainLayer(const CString& path, const CString& name);

void AddTerrainLayer(osgEarth::TerrainLayer* layer, int index = osgEarth::Map::kOnTop);
void RemoveLayer(const osgEarth::TerrainLayer* layer);

/// Loads or unloads a file whose layer nobody keeps; the layer is named by the path.
toolkit::Status UpdateLayer(const CString& path, bool show);
/// Whether UpdateLayer has put the file on the globe.
bool IsLayerLoaded(const CString& path);

/// The ground hides what lies below its relief, such as foundations.
void ShowGround(bool show);

} // namespace CBusinessCommonTools

namespace CGimCommonTools {

/// The distance in metres from which the whole extent can be seen.
double GetLocateViewRange(const osgEarth::GeoExtent& extent);

} // namespace CGimCommonTools
