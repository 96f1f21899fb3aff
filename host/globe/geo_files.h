// What a GeoTIFF holds, the writing of one, and shapefiles as layers. Any thread may use these.
#pragma once

#include "host/globe/terrain_layer.h"

#include <array>
#include <functional>
#include <span>

namespace osgEarth {

/// A GeoTIFF with coordinates and one band of more than a byte.
bool isElevationTif(const CString& path);

/// The cells of a raster in EPSG:4326, from its north-west corner.
struct RasterGrid
{
    double west = 0;
    double north = 0;
    double cellWidth = 0;
    double cellHeight = 0;
    int columns = 0;
    int rows = 0;
};

/// Fills one row of heights, or answers false to give the file up.
using HeightRowSource = std::function<bool(int row, std::span<float> heights)>;

// Both go through toolkit::ReplaceFileWith: on failure an old file is untouched.
toolkit::Status writeElevationTif(const CString& path, const RasterGrid& grid, const HeightRowSource& fillRow);
toolkit::Status writePlainImageTif(const CString& path, const RasterGrid& grid, const std::array<int, 3>& rgb);

/// Draws the features of a .shp file into an image. Without a .prj file its coordinates are taken as degrees.
toolkit::Result<osg::ref_ptr<ImageLayer>> openShapefile(const CString& name, const CString& path);

} // namespace osgEarth
