// The globe's coordinates. A geographic position is (longitude, latitude, height) in degrees and metres on the WGS84
// ellipsoid; the world is the earth-centred frame of the scene, in metres. Any thread may convert.
#pragma once

#include <osg/Matrixd>
#include <osg/Vec3d>

namespace osgEarth {

class SpatialReference
{
public:
    static constexpr double kEquatorRadius = 6378137.0;
    static constexpr double kPolarRadius = kEquatorRadius * (1 - 1 / 298.257223563);

    /// The reference of every map.
    static const SpatialReference* wgs84();

    osg::Vec3d transformToWorld(const osg::Vec3d& position) const;
    osg::Vec3d transformFromWorld(const osg::Vec3d& world) const;
    /// From the east-north-up frame at a position to the world.
    osg::Matrixd createLocalToWorld(const osg::Vec3d& position) const;

private:
    SpatialReference(double equatorRadius, double polarRadius);

    double m_equatorRadius;
    double m_polarRadius;
    double m_eccentricitySquared;
};

} // namespace osgEarth
