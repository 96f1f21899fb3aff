// Where a camera is, told by what it looks at.
#pragma once

#include "host/globe/geo_point.h"

#include <osg/Node>
#include <osg/observer_ptr>

namespace osgEarth {

struct Viewpoint
{
    GeoPoint focalPoint;
    double heading = 0; ///< degrees clockwise from north
    double pitch = -90; ///< degrees above the horizon
    double range = 1;   ///< metres from the focal point to the eye
    /// While this node lives, the focal point follows its centre.
    osg::observer_ptr<osg::Node> node;
};

} // namespace osgEarth
