// Meshes a foundation .mod file, which gives a type and its dimensions. The origin is the centre of the top face.
#pragma once

#include "host/gim/geometry/mesh.h"

#include <string_view>

namespace qmr::gim {

/// The shape follows from the dimensions that are given: a column `b` on slabs `Bn` by `Ln`, a shaft `d` with a bell
/// `D`, or the one on the other. Empty for a text without such dimensions.
Mesh MeshFoundation(std::string_view text);

} // namespace qmr::gim
