/*
 * Moves forms by a matrix, makes basic loops, and turns tubes and lathes into lofts. Tube and
 * Faceted give all their sections the same number of points, which the skin of a loft depends on.
 * Points are row vectors, so a matrix on the right is applied later.
 */
#include "host/gim/geometry/form.h"

#include <algorithm>

namespace qmr::gim {
namespace {

constexpr int kTubeSides = 12;

void Transform(Prism& prism, const osg::Matrixd& matrix)
{
    prism.outline = Transformed(std::move(prism.outline), matrix);
    // The sweep is a direction, so only rotation and scale apply: a shift by (5, 0, 0) moves the
    // outline but leaves a sweep of (0, 0, 2) alone.
    prism.sweep = osg::Matrixd::transform3x3(prism.sweep, matrix);
    for (Loop& hole : prism.holes)
        hole = Transformed(std::move(hole), matrix);
}

void Transform(Loft& loft, const osg::Matrixd& matrix)
{
    for (Loop& section : loft.sections)
        section = Transformed(std::move(section), matrix);
}

void Transform(Lathe& lathe, const osg::Matrixd& matrix)
{
    // The profile stays in its own plane; the new matrix takes effect after the existing
    // placement.
    lathe.placement *= matrix;
}

osg::Vec3d Direction(const osg::Vec3d& from, const osg::Vec3d& to)
{
    osg::Vec3d direction = to - from;
    direction.normalize();
    return direction;
}

} // namespace

Loop Transformed(Loop loop, const osg::Matrixd& matrix)
{
    for (osg::Vec3d& point : loop)
        point = point * matrix;
    return loop;
}

Form Transformed(Form form, const osg::Matrixd& matrix)
{
    std::visit([&](auto& alternative) { Transform(alternative, matrix); }, form);
    return form;
}

osg::Vec3d AreaNormal(const Loop& loop)
{
    osg::Vec3d normal;
    // Sums a fan of triangles from the first point. A unit square gives (0, 0, 1) twice, so (0, 0,
    // 2) for an area of 1. Parts that turn the other way subtract, which keeps concave loops
    // right, and fewer than three points give zero.
    for (size_t i = 2; i < loop.size(); ++i)
        normal += (loop[i - 1] - loop[0]) ^ (loop[i] - loop[0]);
    return normal;
}

Loop Rectangle(double length, double width, const osg::Vec3d& centre)
{
    const double x = length / 2, y = width / 2;
    return Transformed(Loop{{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}}, osg::Matrixd::translate(centre));
}

Loop Ellipse(double radiusX, double radiusY, const osg::Vec3d& centre, int sides)
{
    Loop loop;
    // Runs counter-clockwise seen from +Z, without repeating the first point: 24 sides are 15
    // degrees apart and end at 345.
    for (int i = 0; i < sides; ++i) {
        const double angle = kFullTurn * i / sides;
        loop.push_back(centre + osg::Vec3d(radiusX * std::cos(angle), radiusY * std::sin(angle), 0));
    }
    return loop;
}

Loft Tube(std::vector<osg::Vec3d> path, double radius, bool ring)
{
    // Equal neighbours would have no direction between them. If fewer than two points remain, the
    // loft is empty and meshes to nothing.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    Loft loft{.ring = ring};
    const size_t count = path.size();
    if (count < 2)
        return loft;

    // The section is carried from one stretch to the next by the least turn, so the bar does not twist.
    osg::Vec3d incoming = ring ? Direction(path.back(), path[0]) : Direction(path[0], path[1]);
    Loop section =
        Transformed(Ellipse(radius, radius, {}, kTubeSides), osg::Matrixd::rotate(osg::Vec3d(osg::Z_AXIS), incoming));
    for (size_t i = 0; i < count; ++i) {
        // The open end has no next stretch, so it reuses the last direction and is cut square.
        const osg::Vec3d outgoing = ring || i + 1 < count ? Direction(path[i], path[(i + 1) % count]) : incoming;
        const osg::Vec3d mitre = incoming + outgoing;
        // Equals 1 plus the cosine of the turn. Each offset slides along the incoming stretch onto
        // the mitre plane: in a turn from +X to +Y the slant is 1, and offset (0, r, 0) becomes
        // (-r, r, 0). The lower bound prevents long spikes in sharp turns and a division by zero
        // in a full reversal.
        const double slant = std::max(mitre * incoming, 0.2);
        Loop& placed = loft.sections.emplace_back();
        for (const osg::Vec3d& offset : section)
            placed.push_back(path[i] + offset - incoming * (offset * mitre / slant));
        section = Transformed(std::move(section), osg::Matrixd::rotate(incoming, outgoing));
        incoming = outgoing;
    }
    return loft;
}

Loft Faceted(const Lathe& lathe)
{
    double radius = 0;
    for (const osg::Vec2d& point : lathe.profile)
        radius = std::max(radius, point.x() * lathe.placement.getScale().x());
    const int sidesPerTurn = radius < 0.05 ? 12 : radius < 0.3 ? 16 : 32;
    // A quarter turn at radius 0.1 gets 16 / 4 = 4 sides. The small subtraction keeps rounding
    // noise just above 4 from making it 5.
    const int sides = std::max(1, int(std::ceil(sidesPerTurn * lathe.angle / kFullTurn - 1e-3)));

    Loft loft{.ring = lathe.angle >= kFullTurn};
    // A full turn closes onto its first section, while a partial turn needs one more section for
    // its far end: 4 sides take 5 sections.
    for (int i = 0; i < (loft.ring ? sides : sides + 1); ++i) {
        const double cosine = std::cos(lathe.angle * i / sides), sine = std::sin(lathe.angle * i / sides);
        Loop& section = loft.sections.emplace_back();
        for (const osg::Vec2d& point : lathe.profile)
            section.push_back(osg::Vec3d(point.x() * cosine, point.x() * sine, point.y()) * lathe.placement);
    }
    return loft;
}

} // namespace qmr::gim
