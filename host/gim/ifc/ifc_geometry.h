// Meshes the objects of an IFC file, through IFC++ in the program IfcMesher. Any number of threads may do so at once.
#pragma once

#include "host/gim/geometry/mesh.h"

#include <string_view>

namespace qmr::gim {

struct IfcShape
{
    int id; ///< the object's number in the file
    Mesh mesh;
    /// Kept apart, because a file may lie too far from its origin for a mesh's floats.
    osg::Matrixd placement;
};

/// The bodies of the objects, less their openings. Rooms are left out, and so is an object that cannot be meshed.
std::vector<IfcShape> MeshIfcFile(std::string_view text);

} // namespace qmr::gim
