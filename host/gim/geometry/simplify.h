// A coarse stand-in for a mesh that is seen from afar.
#pragma once

#include "host/gim/geometry/mesh.h"

namespace qmr::gim {

/// Merges the vertices within each cube of the given size. What is thinner than a cube stays visible as lines.
Mesh Simplified(const Mesh& mesh, float cellSize);

} // namespace qmr::gim
