// The sky and the plain ground, computed for each pixel. They need no data, are exact at any distance and have no
// depth, so they never hide a model.
#pragma once

#include "host/globe/geo_point.h"

#include <osg/Node>

namespace osgEarth {

osg::ref_ptr<osg::Node> createSky();

/// The ellipsoid at the height of `origin`, with a faint grid that is laid out from there.
osg::ref_ptr<osg::Node> createPlain(const GeoPoint& origin);

} // namespace osgEarth
