// A rectangle of longitudes and latitudes, in degrees.
#pragma once

#include <osg/Vec2d>

namespace osgEarth {

struct GeoExtent
{
    double west = 0;
    double south = 0;
    double east = 0;
    double north = 0;

    bool contains(double longitude, double latitude) const
    {
        return west <= longitude && longitude <= east && south <= latitude && latitude <= north;
    }

    bool intersects(const GeoExtent& other) const
    {
        return west < other.east && other.west < east && south < other.north && other.south < north;
    }

    /// A place as a share of the way from the north-west to the south-east corner, as a raster is stored.
    osg::Vec2d toUnit(double longitude, double latitude) const
    {
        return {(longitude - west) / (east - west), (north - latitude) / (north - south)};
    }

    osg::Vec2d fromUnit(double u, double v) const { return {west + u * (east - west), north - v * (north - south)}; }
};

} // namespace osgEarth
