#include "host/globe/geo_point.h"

#include "host/globe/terrain.h"

namespace osgEarth {

GeoPoint GeoPoint::fromWorld(const osg::Vec3d& world)
{
    return GeoPoint(SpatialReference::wgs84()->transformFromWorld(world));
}

GeoPoint GeoPoint::makeAbsolute(const Terrain& terrain) const
{
    return m_mode == AltitudeMode::Absolute ? *this : GeoPoint(x(), y(), z() + terrain.getGroundHeight(x(), y()));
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
