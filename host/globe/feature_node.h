// A line over the globe. Between its points it follows the relief at their height above it, and it never runs below
// the ground. It cannot be picked.
#pragma once

#include "host/globe/geo_transform.h"
#include "host/globe/terrain.h"

#include <span>

namespace osgEarth::Annotation {

struct LineStyle
{
    static constexpr unsigned short kSolid = 0xFFFF;

    osg::Vec4 color;
    float width = 1;                 ///< pixels
    unsigned short stipple = kSolid; ///< a bit for each pixel
    int tessellation = 1;            ///< pieces from one point to the next
    float depthBias = 0;             ///< it shows through what is up to so many metres in front of it
};

class FeatureNode : public GeoTransform
{
public:
    /// The points are absolute, and there is at least one.
    FeatureNode(const Terrain& terrain, std::span<const GeoPoint> points, const LineStyle& style);
};

} // namespace osgEarth::Annotation
