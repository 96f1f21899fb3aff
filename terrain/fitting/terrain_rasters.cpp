/*
 * Lays grids over an extent and writes the elevation and image rasters through the GeoTIFF
 * writers. The elevation comes row by row from a CHeightField, on a grid whose size follows the
 * extent; the image has a fixed size and one colour.
 */
#include "terrain/fitting/terrain_rasters.h"

#include "terrain/fitting/height_field.h"

using osgEarth::GeoExtent;
using osgEarth::RasterGrid;

namespace {

constexpr int kUsualSide = 512;
constexpr double kSmallExtent = 0.02; // degrees
// 8 by 8 degrees, for example, make 16000 by 16000 cells.
constexpr double kLargestArea = 64;   // square degrees, which make a file of 1 GB
constexpr std::array kGrass{86, 115, 91};

// Dividing by one less than the count makes the last column begin on the east edge and the last
// row on the south edge. Both counts must be at least 2.
RasterGrid GridOver(const GeoExtent& extent, int columns, int rows)
{
    return {.west = extent.west,
            .north = extent.north,
            .cellWidth = (extent.east - extent.west) / (columns - 1),
            .cellHeight = (extent.north - extent.south) / (rows - 1),
            .columns = columns,
            .rows = rows};
}

/// One tower with wrong coordinates is enough to make an extent whose raster would fill the disk.
bool IsPlausible(const GeoExtent& extent)
{
    const GeoExtent globe{-360, -90, 360, 90};
    return globe.contains(extent.west, extent.south) && globe.contains(extent.east, extent.north) &&
           (extent.east - extent.west) * (extent.north - extent.south) <= kLargestArea;
}

} // namespace

RasterGrid GetElevationGrid(const GeoExtent& extent)
{
    const double width = extent.east - extent.west;
    const double height = extent.north - extent.south;
    if (width <= kSmallExtent && height <= kSmallExtent)
        return GridOver(extent, kUsualSide, kUsualSide);
    // The count is cut to a whole number, so 0.0304 degrees give 60 cells. The minimum of 2 keeps
    // GridOver from dividing by 0 on a very narrow side.
    const auto cellsAlong = [](double degrees) { return std::max(2, int(degrees / 0.001 * 2)); };
    return GridOver(extent, cellsAlong(width), cellsAlong(height));
}

toolkit::Status WriteElevationTif(const CString& path, const FittingPoints& fit, const std::atomic<bool>& stop)
{
    // This comes before the grid is made, as the cell counts grow with the extent.
    if (!IsPlausible(fit.extent))
        return toolkit::Failure{u"模型的坐标范围过大，无法拟合地形，请检查模型的坐标！"_s};
    const RasterGrid grid = GetElevationGrid(fit.extent);
    const CHeightField field(fit.points);
    // Stop is looked at after each row.
    return osgEarth::writeElevationTif(path, grid, [&](int row, std::span<float> heights) {
        field.FillRow(grid, row, heights);
        return !stop;
    });
}

toolkit::Status WriteImageTif(const CString& path, const GeoExtent& extent)
{
    return osgEarth::writePlainImageTif(path, GridOver(extent, kUsualSide, kUsualSide), kGrass);
}
