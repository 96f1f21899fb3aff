// A place on the globe: x is the longitude and y the latitude in degrees, z the height above the ellipsoid in metres.
#pragma once

#include "host/globe/spatial_reference.h"

namespace osgEarth {

class GeoPoint
{
public:
    GeoPoint() = default;
    explicit GeoPoint(const osg::Vec3d& position) : m_position(position) {}
    GeoPoint(double longitude, double latitude, double height) : m_position(longitude, latitude, height) {}

    static GeoPoint fromWorld(const osg::Vec3d& world);

    double x() const { return m_position.x(); }
    double y() const { return m_position.y(); }
    double z() const { return m_position.z(); }
    const osg::Vec3d& vec3d() const { return m_position; }

    osg::Vec3d toWorld() const;
    /// From the east-north-up frame at this point to the world.
    osg::Matrixd createLocalToWorld() const;

    bool operator==(const GeoPoint&) const = default;

private:
    osg::Vec3d m_position;
};

} // namespace osgEarth
