// Great circles on a sphere with the radius of the equator.
#pragma once

#include "host/globe/geo_point.h"

namespace osgEarth::GeoMath {

/// Metres along the ground, whatever the heights.
double distance(const GeoPoint& from, const GeoPoint& to);

/// The direction in which the way leaves `from`, in degrees clockwise from north, from 0 up to 360.
double bearing(const GeoPoint& from, const GeoPoint& to);

/// The point at a share of the way. Its height changes evenly.
GeoPoint interpolate(const GeoPoint& from, const GeoPoint& to, double fraction);

} // namespace osgEarth::GeoMath
