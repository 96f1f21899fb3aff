/*
 * Treats places as unit vectors from the centre of the sphere, so the poles and the 180th meridian
 * need no special cases. Heights matter only to interpolate.
 */
#include "host/globe/geo_math.h"

#include <cmath>

namespace osgEarth::GeoMath {
namespace {

osg::Vec3d Direction(const GeoPoint& point)
{
    const double longitude = osg::DegreesToRadians(point.x());
    const double latitude = osg::DegreesToRadians(point.y());
    return {std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude), std::sin(latitude)};
}

// Unlike an arc cosine, this stays exact for points that are close together or the same.
double AngleBetween(const osg::Vec3d& a, const osg::Vec3d& b)
{
    return std::atan2((a ^ b).length(), a * b);
}

} // namespace

double distance(const GeoPoint& from, const GeoPoint& to)
{
    return SpatialReference::kEquatorRadius * AngleBetween(Direction(from), Direction(to));
}

double bearing(const GeoPoint& from, const GeoPoint& to)
{
    // With the matrix first, the vector is multiplied by its rows, which gives the parts pointing
    // east (x) and north (y) at `from`.
    const osg::Vec3d local = osg::Matrixd::transform3x3(from.createLocalToWorld(), Direction(to));
    // Due west is -90 from the arc tangent and becomes 270.
    return std::fmod(osg::RadiansToDegrees(std::atan2(local.x(), local.y())) + 360, 360);
}

GeoPoint interpolate(const GeoPoint& from, const GeoPoint& to, double fraction)
{
    const osg::Vec3d a = Direction(from);
    const osg::Vec3d b = Direction(to);
    const double angle = AngleBetween(a, b);
    // The usual division by sin(angle) is left out, since the arc tangents below need only ratios.
    // Equal points would give a zero vector, so `a` is used.
    const osg::Vec3d way = angle > 0 ? a * std::sin((1 - fraction) * angle) + b * std::sin(fraction * angle) : a;
    return {osg::RadiansToDegrees(std::atan2(way.y(), way.x())),
            osg::RadiansToDegrees(std::atan2(way.z(), std::hypot(way.x(), way.y()))),
            std::lerp(from.z(), to.z(), fraction)};
}

} // namespace osgEarth::GeoMath
