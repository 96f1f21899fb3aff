/*
 * Converts positions between degrees on an ellipsoid and earth-centred metres, and builds the
 * matrix of the local axes at a place. The constructor derives the squared eccentricity from the
 * two radii, and the conversions work from these three constants alone. transformFromWorld undoes
 * transformToWorld, which also gives createLocalToWorld its origin.
 */
#include "host/globe/spatial_reference.h"

#include <osg/Math>

#include <cmath>

namespace osgEarth {

SpatialReference::SpatialReference(double equatorRadius, double polarRadius)
    : m_equatorRadius(equatorRadius), m_polarRadius(polarRadius),
      m_eccentricitySquared(1 - osg::square(polarRadius / equatorRadius))
{
}

const SpatialReference* SpatialReference::wgs84()
{
    static const SpatialReference reference(kEquatorRadius, kPolarRadius);
    return &reference;
}

osg::Vec3d SpatialReference::transformToWorld(const osg::Vec3d& position) const
{
    const double longitude = osg::DegreesToRadians(position.x());
    const double latitude = osg::DegreesToRadians(position.y());
    // The length of the surface normal from the ellipsoid to the polar axis. At the equator it
    // equals the equator radius; at a pole it is longer, and the factor in z below brings it back
    // to the polar radius.
    const double normal = m_equatorRadius / std::sqrt(1 - m_eccentricitySquared * osg::square(std::sin(latitude)));
    const double fromAxis = (normal + position.z()) * std::cos(latitude);
    return {fromAxis * std::cos(longitude), fromAxis * std::sin(longitude),
            (normal * (1 - m_eccentricitySquared) + position.z()) * std::sin(latitude)};
}

// Bowring's iteration: two rounds are exact to well below a micrometre, even at the height of a satellite.
osg::Vec3d SpatialReference::transformFromWorld(const osg::Vec3d& world) const
{
    const double fromAxis = std::hypot(world.x(), world.y());
    const double secondEccentricitySquared = m_eccentricitySquared / (1 - m_eccentricitySquared);
    // On the ellipsoid itself this start is already exact. atan2 also copes with the polar axis,
    // where fromAxis is 0.
    double reduced = std::atan2(world.z() * m_equatorRadius, fromAxis * m_polarRadius);
    double latitude = 0;
    for (int round = 0; round < 2; ++round) {
        latitude = std::atan2(world.z() + secondEccentricitySquared * m_polarRadius * std::pow(std::sin(reduced), 3),
                              fromAxis - m_eccentricitySquared * m_equatorRadius * std::pow(std::cos(reduced), 3));
        reduced = std::atan2(m_polarRadius * std::sin(latitude), m_equatorRadius * std::cos(latitude));
    }
    // This form does not divide by the cosine of the latitude, so it also holds at the poles.
    const double height = fromAxis * std::cos(latitude) + world.z() * std::sin(latitude) -
                          m_equatorRadius * std::sqrt(1 - m_eccentricitySquared * osg::square(std::sin(latitude)));
    return {osg::RadiansToDegrees(std::atan2(world.y(), world.x())), osg::RadiansToDegrees(latitude), height};
}

osg::Matrixd SpatialReference::createLocalToWorld(const osg::Vec3d& position) const
{
    const double longitude = osg::DegreesToRadians(position.x());
    const double latitude = osg::DegreesToRadians(position.y());
    const osg::Vec3d east(-std::sin(longitude), std::cos(longitude), 0);
    const osg::Vec3d up(std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
                        std::sin(latitude));
    // At longitude and latitude 0, up is (1, 0, 0) and east is (0, 1, 0), which gives (0, 0, 1).
    const osg::Vec3d north = up ^ east;
    const osg::Vec3d origin = transformToWorld(position);
    // OSG multiplies a row vector by the matrix, so the axes and the origin are its rows.
    return {east.x(), east.y(), east.z(), 0, north.x(),  north.y(),  north.z(),  0,
            up.x(),   up.y(),   up.z(),   0, origin.x(), origin.y(), origin.z(), 1};
}

} // namespace osgEarth
