// The points through which the terrain of a design is to pass, as (longitude, latitude, height).
#pragma once

#include "host/globe/geo_extent.h"
#include "host/toolkit/result.h"

#include <osg/Vec3d>

#include <vector>

class IGim;

struct FittingPoints
{
    osgEarth::GeoExtent extent;
    std::vector<osg::Vec3d> points;
};

/// Of a line, the feet of its towers and three points under each span; of a substation, the bottom corners of the box
/// around it. Fails when there is nothing to fit to. A worker may ask.
toolkit::Result<FittingPoints> CollectFittingPoints(const IGim& item);
