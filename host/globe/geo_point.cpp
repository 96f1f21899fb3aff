/*
 * Converts points between longitude, latitude and height and world coordinates, leaving the
 * calculation to the shared WGS84 reference.
 */
#include "host/globe/geo_point.h"

namespace osgEarth {

GeoPoint GeoPoint::fromWorld(const osg::Vec3d& world)
{
    return GeoPoint(SpatialReference::wgs84()->transformFromWorld(world));
}

osg::Vec3d GeoPoint::toWorld() const
{
    return SpatialReference::wgs84()->transformToWorld(m_position);
}

osg::Matrixd GeoPoint::createLocalToWorld() const
{
    return SpatialReference::wgs84()->createLocalToWorld(m_position);
}

} // namespace osgEarth
