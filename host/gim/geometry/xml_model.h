// Meshes a .mod file that lists primitives and Booleans as XML.
#pragma once

#include "host/gim/geometry/mesh.h"

#include <string_view>

namespace qmr::gim {

/// An entity with an unknown shape or a bad matrix is left out. A Boolean that fails shows its first operand.
Mesh MeshXmlModel(std::string_view text);

} // namespace qmr::gim
