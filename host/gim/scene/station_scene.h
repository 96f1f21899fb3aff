// The scene nodes of a substation: its equipment with their parts, and its IFC files.
#pragma once

#include "host/gim/scene/element_node.h"
#include "host/gim/scene/model_library.h"
#include "host/gim/wrappers/gim_root.h"

namespace qmr::gim {

/// Adds the elements' groups below `scene` and lists them.
std::vector<ElementNode> BuildStationScene(const CGimRoot& root, CModelLibrary& library, osg::Group& scene);

} // namespace qmr::gim
