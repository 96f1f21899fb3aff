// Meshes an .stl file, binary or text, whose units are millimetres.
#pragma once

#include "host/gim/geometry/mesh.h"

#include <string_view>

namespace qmr::gim {

/// A truncated file gives the triangles that it has.
Mesh MeshStlModel(std::string_view bytes);

} // namespace qmr::gim
