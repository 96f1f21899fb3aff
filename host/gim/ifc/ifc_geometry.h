// Meshes the objects of an IFC file, through IFC++ in the program IfcMesher. Any number of threads may do so at once.
#pragma once

#include "host/gim/geometry/mesh.h"

#include <QStringList>

#include <string_view>

namespace qmr::gim {

struct IfcShape
{
    int id; ///< the object's number in the file
    Mesh mesh;
    /// Kept apart, because a file may lie too far from its origin for a mesh's floats.
    osg::Matrixd placement;
};

/// The bodies of the objects, less their openings. Rooms are left out, and so is an object that cannot be meshed, also
/// where it crashes the library. Each run of the mesher that crashed or that a sanitizer reported on is told in
/// `mesherFaults`, with its error output, when that is given.
std::vector<IfcShape> MeshIfcFile(std::string_view text, QStringList* mesherFaults = nullptr);

} // namespace qmr::gim
