// Solids of Open CASCADE: made from forms, combined, and meshed. A failure gives a null shape or an empty mesh.
#pragma once

#include "host/gim/geometry/form.h"

#include <TopoDS_Shape.hxx>

namespace qmr::gim {

enum class BooleanKind { Difference, Union, Intersection };

TopoDS_Shape MakeSolid(const Forms& forms, const osg::Matrixd& placement);
TopoDS_Shape Combine(BooleanKind kind, const TopoDS_Shape& first, const TopoDS_Shape& second);

/// In the shape's own units; no triangle lies further than `deflection` from its surface.
Mesh MeshSolid(const TopoDS_Shape& shape, double deflection);

} // namespace qmr::gim
