// The scene nodes of a transmission line, gathered by tower position and by span so that what is far away or out of
// sight is passed over as a whole.
#pragma once

#include "host/gim/scene/element_node.h"
#include "host/gim/scene/model_library.h"
#include "host/gim/wrappers/gim_root.h"

namespace qmr::gim {

/// Adds the leaves' groups below `scene` and lists them.
std::vector<ElementNode> BuildLineScene(const CGimRoot& root, CModelLibrary& library, osg::Group& scene);

} // namespace qmr::gim
