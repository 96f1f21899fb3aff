// Draws a wire that belongs to no model, such as the marker of a missing one.
#pragma once

#include "host/gim/geometry/mesh.h"

namespace CWireTool {

/// A line on the globe between two positions (longitude, latitude, height) that sags as a WireSpan with that `k` does.
/// No model hides it.
osg::ref_ptr<osg::Node> CreateWireLineByK(const osg::Vec3d& start, const osg::Vec3d& end, double k,
                                          const qmr::gim::Colour& colour);

} // namespace CWireTool
