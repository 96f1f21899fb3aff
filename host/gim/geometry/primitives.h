// The shapes of an XML model, from the sphere to the insulator string.
#pragma once

#include "host/gim/geometry/form.h"
#include "host/gim/geometry/shape_element.h"

namespace qmr::gim {

/// In the file's millimetres; empty for an unknown shape.
Forms PrimitiveForms(const ShapeElement& shape);

/// The groups that PrimitiveForms chooses from. Each is empty for a shape of another group.
Forms BasicForms(const ShapeElement& shape);
Forms ElectricalForms(const ShapeElement& shape);
Forms SteelForms(const ShapeElement& shape);

struct PrimitiveKind
{
    std::string_view tag;
    Forms (*build)(const ShapeElement&);
};

/// Builds the shape as the kind that has its tag.
Forms BuildKind(std::initializer_list<PrimitiveKind> kinds, const ShapeElement& shape);

/// Stands on the XY plane.
Lathe Frustum(double bottomRadius, double topRadius, double height);

} // namespace qmr::gim
