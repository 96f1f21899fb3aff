// Raster files on the map: an elevation layer shapes the ground and an image layer drapes it. A layer holds its
// raster in memory, in geographic coordinates, whatever the projection of the file.
#pragma once

#include "host/globe/geo_extent.h"
#include "host/toolkit/result.h"

#include <osg/Image>

#include <vector>

namespace osgEarth {

class TerrainLayer : public osg::Referenced
{
public:
    const CString& getName() const { return m_name; }
    const GeoExtent& getExtent() const { return m_extent; }

protected:
    TerrainLayer(CString name, const GeoExtent& extent) : m_name(std::move(name)), m_extent(extent) {}

private:
    CString m_name;
    GeoExtent m_extent;
};

class ElevationLayer : public TerrainLayer
{
public:
    static toolkit::Result<osg::ref_ptr<ElevationLayer>> open(const CString& name, const CString& path);

    int getColumns() const { return m_columns; }
    int getRows() const { return m_rows; }
    /// Nothing outside the raster and where it has no data.
    std::optional<double> getHeight(double longitude, double latitude) const;

private:
    using TerrainLayer::TerrainLayer;

    int m_columns = 0;
    int m_rows = 0;
    std::vector<float> m_heights; // from the north-west corner; NaN for no data
};

class ImageLayer : public TerrainLayer
{
public:
    static toolkit::Result<osg::ref_ptr<ImageLayer>> open(const CString& name, const CString& path);

    /// RGBA, with the northern row first.
    osg::Image* getImage() const { return m_image.get(); }

private:
    using TerrainLayer::TerrainLayer;

    osg::ref_ptr<osg::Image> m_image;
};

} // namespace osgEarth
