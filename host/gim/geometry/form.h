// The three ways in which a solid is described. Every primitive is a few such forms, so that it is defined once and
// can be either meshed directly or handed to the solid modeller for a Boolean.
#pragma once

#include "host/gim/geometry/mesh.h"

#include <numbers>
#include <variant>

namespace qmr::gim {

inline constexpr double kFullTurn = 2 * std::numbers::pi;

/// A closed polygon; the last point joins the first.
using Loop = std::vector<osg::Vec3d>;

/// A flat outline, less its holes, moved along a vector.
struct Prism
{
    Loop outline;
    osg::Vec3d sweep;
    std::vector<Loop> holes;
};

/// A skin over sections of equally many points. Its ends are capped, unless it is a ring.
struct Loft
{
    std::vector<Loop> sections;
    bool ring = false;
};

/// A profile of (radius, height) points, turned about Z from +X and then placed.
struct Lathe
{
    std::vector<osg::Vec2d> profile;
    double angle = kFullTurn;
    osg::Matrixd placement;
};

using Form = std::variant<Prism, Loft, Lathe>;
using Forms = std::vector<Form>;

Loop Transformed(Loop loop, const osg::Matrixd& matrix);
Form Transformed(Form form, const osg::Matrixd& matrix);

/// Perpendicular to a flat loop, twice as long as its area is large.
osg::Vec3d AreaNormal(const Loop& loop);

/// Loops parallel to XY.
Loop Rectangle(double length, double width, const osg::Vec3d& centre = {});
Loop Ellipse(double radiusX, double radiusY, const osg::Vec3d& centre = {}, int sides = 24);

/// A round bar through the points; with `ring`, back to the first.
Loft Tube(std::vector<osg::Vec3d> path, double radius, bool ring = false);

/// The lathe with flat sides. Its units are metres: a small one gets fewer sides.
Loft Faceted(const Lathe& lathe);

/// A closed surface that faces outwards, shaded smoothly except across sharp edges.
Mesh MeshForm(const Form& form);
Mesh MeshForms(const Forms& forms, const osg::Matrixd& placement = {});

/// A flat face, which looks the way in which its first loop runs counter-clockwise. The other loops are holes.
void AddFace(Mesh& mesh, const std::vector<Loop>& loops);

} // namespace qmr::gim
