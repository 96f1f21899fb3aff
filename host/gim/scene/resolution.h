// How coarsely the camera sees a part of the scene.
#pragma once

#include <osg/BoundingBox>
#include <osg/NodeVisitor>

#include <optional>

namespace qmr::gim {

/// The length that one pixel covers at the nearest point of the box, which is in the frame that the visitor has
/// reached. Nothing unless the visitor draws or picks through a camera.
std::optional<double> MetresPerPixel(osg::NodeVisitor& visitor, const osg::BoundingBoxd& box);

} // namespace qmr::gim
