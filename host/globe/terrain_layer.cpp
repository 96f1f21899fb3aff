/*
 * Loads a raster into memory through OpenGeographic and answers height queries from there. Each
 * open creates the layer with its extent, reads the bands at the size the raster was given, and
 * returns a failure with the file's name if the file cannot be opened or read. Gaps are NaN in the
 * heights and transparent in the images.
 */
#include "host/globe/terrain_layer.h"

#include "host/globe/geographic_raster.h"
#include "host/toolkit/paths.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace osgEarth {
namespace {

toolkit::Failure Unreadable(const CString& path)
{
    return {u"无法读取“%1”：它不是带有地理坐标的GeoTIFF文件。"_s.arg(toolkit::GetFileLogicName(path))};
}

} // namespace

toolkit::Result<osg::ref_ptr<ElevationLayer>> ElevationLayer::open(const CString& name, const CString& path)
{
    const auto raster = OpenGeographic(path, "-r bilinear -ot Float32 -dstnodata nan");
    if (!raster)
        return Unreadable(path);

    osg::ref_ptr layer = new ElevationLayer(name, raster->extent);
    layer->m_columns = raster->columns;
    layer->m_rows = raster->rows;
    layer->m_heights.resize(size_t(raster->columns) * raster->rows);
    if (!raster->Read(1, GDT_Float32, layer->m_heights.data(), sizeof(float)))
        return Unreadable(path);
    return layer;
}

std::optional<double> ElevationLayer::getHeight(double longitude, double latitude) const
{
    if (!getExtent().contains(longitude, latitude))
        return std::nullopt;

    const osg::Vec2d unit = getExtent().toUnit(longitude, latitude);
    // A value belongs to the centre of its cell, hence the 0.5: with 4 columns, a unit x of 0.5
    // becomes 1.5, midway between cells 1 and 2. The clamp gives the outer half cell the value of
    // the edge.
    const double x = std::clamp(unit.x() * m_columns - 0.5, 0.0, m_columns - 1.0);
    const double y = std::clamp(unit.y() * m_rows - 0.5, 0.0, m_rows - 1.0);
    const auto alongRow = [&](double row) {
        const float* cells = &m_heights[size_t(row) * m_columns];
        return std::lerp(double(cells[int(x)]), double(cells[int(std::ceil(x))]), x - std::floor(x));
    };
    const double height = std::lerp(alongRow(std::floor(y)), alongRow(std::ceil(y)), y - std::floor(y));
    return std::isfinite(height) ? std::optional(height) : std::nullopt;
}

toolkit::Result<osg::ref_ptr<ImageLayer>> ImageLayer::open(const CString& name, const CString& path)
{
    const auto raster = OpenGeographic(path, "-ot Byte -dstalpha");
    if (!raster)
        return Unreadable(path);

    osg::ref_ptr layer = new ImageLayer(name, raster->extent);
    layer->m_image = new osg::Image;
    layer->m_image->allocateImage(raster->columns, raster->rows, 1, GL_RGBA, GL_UNSIGNED_BYTE);
    const int alphaBand = raster->warped->GetRasterCount();
    // The warp appends the alpha as the last band. An RGB file gives 1, 2, 3, 4; a grey one has
    // two bands, and 1, 1, 1, 2 spreads the grey over three channels.
    const auto bands = alphaBand > 3 ? std::array{1, 2, 3, alphaBand} : std::array{1, 1, 1, alphaBand};
    for (size_t channel = 0; channel < bands.size(); ++channel) {
        // Each read fills one byte in four, starting at its channel, which interleaves the bands.
        if (!raster->Read(bands[channel], GDT_Byte, layer->m_image->data() + channel, bands.size()))
            return Unreadable(path);
    }
    return layer;
}

} // namespace osgEarth
