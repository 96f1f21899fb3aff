// The order in which the globe is painted before the models, and the mask of what is only there to be seen.
#pragma once

#include <osg/Node>

namespace osgEarth {

/// Picking passes over a node that has only this bit.
constexpr osg::Node::NodeMask kUnpickable = 0x1;

/// Render bins. Image layers take one each, counting up from theirs.
namespace render_bin {
constexpr int kSky = -3002;
constexpr int kPlain = -3001;
constexpr int kImagesOnPlain = -3000;
constexpr int kRelief = -2001;
constexpr int kImagesOnRelief = -2000;
} // namespace render_bin

} // namespace osgEarth
