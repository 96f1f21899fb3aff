/*
 * Builds solids from shape elements that name a primitive and give its dimensions by key.
 * PrimitiveForms tries the groups in turn; BasicForms is the one defined here, and pairs tags with
 * builder functions that BuildKind looks up. A builder reads its keys and describes the solid as
 * an outline that is extruded, lofted, revolved or followed by a tube, and leaves meshing to
 * others. The plates share a chain: HoleGrid lays out holes, Plate drops those that do not fit,
 * and WithMiddleHole may add a central one.
 */
#include "host/gim/geometry/primitives.h"

namespace qmr::gim {
namespace {

using Shape = const ShapeElement&;
constexpr double kQuarterTurn = kFullTurn / 4;

/// A missing angle is a full turn, and so is 2π rounded to two decimals.
double SweptAngle(Shape s)
{
    const double angle = s["Rad"];
    return angle <= 0 || angle > kFullTurn - 0.01 ? kFullTurn : angle;
}

/// The part of an ellipsoid about Z that lies within `height` of its upper pole.
Lathe EllipsoidCap(double polar, double equatorial, double height)
{
    constexpr int kStepsPerQuarter = 6;
    // A missing height, or one that reaches the lower pole, means the whole ellipsoid.
    const bool whole = height <= 0 || height >= 2 * polar;
    // The angle from the pole at which the cut lies: with polar 2 and height 2 it is acos(0), a
    // quarter turn, so the cap is a hemisphere.
    const double end = whole ? 2 * kQuarterTurn : std::acos(1 - height / polar);
    Lathe lathe;
    // Stops just short of the end, which is added below, so that rounding cannot produce the same
    // point twice.
    for (int i = 0; i * kQuarterTurn / kStepsPerQuarter < end - 1e-6; ++i) {
        const double angle = i * kQuarterTurn / kStepsPerQuarter;
        lathe.profile.emplace_back(equatorial * std::sin(angle), polar * std::cos(angle));
    }
    if (!whole)
        lathe.profile.emplace_back(equatorial * std::sin(end), polar - height);
    // Closes the profile on the axis: with a flat disc at the cut, or at the lower pole of a whole
    // ellipsoid.
    lathe.profile.emplace_back(0, polar * std::cos(end));
    return lathe;
}

Loop Rhombus(double diagonalX, double diagonalY, double z)
{
    return Ellipse(diagonalX / 2, diagonalY / 2, {0, 0, z}, 4);
}

/// A rectangle whose corners are cut off by `steps` chords of a quarter circle; one step is a chamfer.
Loop RoundedRectangle(double length, double width, double radius, int steps)
{
    // Limited to half the shorter side, or opposite arcs would overlap: a 10 by 4 rectangle with
    // radius 3 gets 2.
    radius = std::min({radius, length / 2, width / 2});
    if (radius <= 0)
        return Rectangle(length, width);
    Loop loop;
    // The first arc runs from 180 to 270 degrees and each later corner starts a quarter turn on,
    // which relies on Rectangle starting at the corner of least X and Y and going
    // counter-clockwise.
    int quarter = 2;
    for (const osg::Vec3d& centre : Rectangle(length - 2 * radius, width - 2 * radius)) {
        for (int i = 0; i <= steps; ++i) {
            const double angle = (quarter + double(i) / steps) * kQuarterTurn;
            const osg::Vec3d point = centre + osg::Vec3d(std::cos(angle), std::sin(angle), 0) * radius;
            // At the full radius neighbouring arcs meet in one point. It is kept once, also where
            // the last arc returns to the first.
            if (loop.empty() || ((point - loop.back()).length() > 1e-6 && (point - loop.front()).length() > 1e-6))
                loop.push_back(point);
        }
        ++quarter;
    }
    return loop;
}

Forms Sphere(Shape s)
{
    return {EllipsoidCap(s["R"], s["R"], 0)};
}

Forms RotationalEllipsoid(Shape s)
{
    // The quarter turn about Y lays the polar axis along X, so LR is measured along X and a
    // partial cap points to positive X.
    return {Transformed(EllipsoidCap(s["LR"], s["WR"], s["H"]), osg::Matrixd::rotate(kQuarterTurn, osg::Y_AXIS))};
}

Forms Cuboid(Shape s)
{
    return {Prism{Rectangle(s["L"], s["W"]), {0, 0, s["H"]}}};
}

Forms Table(Shape s)
{
    return {Loft{{Rhombus(s["LL1"], s["LL2"], 0), Rhombus(s["TL1"], s["TL2"], s["H"])}}};
}

Forms OffsetRectangularTable(Shape s)
{
    return {Loft{{Rectangle(s["LL"], s["LW"]), Rectangle(s["TL"], s["TW"], {s["XOFF"], s["YOFF"], s["H"]})}}};
}

Forms Cylinder(Shape s)
{
    return {Frustum(s["R"], s["R"], s["H"])};
}

Forms BendingCylindrical(Shape s)
{
    // Two straight arms meet at the origin, one along X and one turned about Z by the angle: a
    // quarter turn puts the far end at (0, L, 0).
    const osg::Vec3d arm(s["L"], 0, 0);
    return {Tube({arm, {}, osg::Quat(s["Rad"], osg::Z_AXIS) * arm}, s["R"])};
}

Forms TruncatedCone(Shape s)
{
    return {Frustum(s["BR"], s["TR"], s["H"])};
}

Forms EccentricTruncatedCone(Shape s)
{
    return {Loft{{Ellipse(s["BR"], s["BR"]), Ellipse(s["TR"], s["TR"], {s["TOPXOFF"], s["TOPYOFF"], s["H"]})}}};
}

Forms Ring(Shape s)
{
    Lathe lathe{.angle = SweptAngle(s)};
    // The section is a circle of twelve points, shifted from the axis by the ring's radius before
    // it is revolved.
    for (const osg::Vec3d& point : Ellipse(s["DR"], s["DR"], {s["R"], 0, 0}, 12))
        lathe.profile.emplace_back(point.x(), point.y());
    return {lathe};
}

Forms RectangularRing(Shape s)
{
    return {Tube(RoundedRectangle(s["L"], s["W"], s["R"], 4), s["DR"], true)};
}

Forms EllipticRing(Shape s)
{
    return {Tube(Ellipse(s["L"], s["W"], {}, 32), s["DR"], true)};
}

// The profile goes from inner to outer radius at the bottom and back at height H. With `topRadius`
// equal to OR the outer wall is upright, otherwise it slopes.
Forms Gasket(Shape s, double topRadius)
{
    return {Lathe{{{s["IR"], 0}, {s["OR"], 0}, {topRadius, s["H"]}, {s["IR"], s["H"]}}, SweptAngle(s)}};
}

Forms SquareGasket(Shape s)
{
    const double chamfer = s["CL"];
    // A chamfer takes precedence over a radius. One step cuts each corner straight, four steps
    // round it.
    Prism prism{RoundedRectangle(s["L1"], s["W1"], chamfer > 0 ? chamfer : s["Rad"], chamfer > 0 ? 1 : 4),
                {0, 0, s["H"]}};
    if (s["L2"] > 0 && s["W2"] > 0)
        prism.holes.push_back(Rectangle(s["L2"], s["W2"]));
    return {prism};
}

Forms StretchedBody(Shape s)
{
    Loop outline = s.Points("Array");
    // Repeated neighbours and a closing point equal to the first would make edges without length.
    // The size test keeps a single point from being removed as its own duplicate.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back())
        outline.pop_back();
    const std::vector<osg::Vec3d> given = s.Points("Normal");
    // Without a given direction the body is extruded at right angles to its outline. The normal is
    // taken before the outline is moved away, and its length is made 1 so that L alone sets the
    // depth.
    osg::Vec3d normal = given.empty() ? AreaNormal(outline) : given.front();
    normal.normalize();
    return {Prism{std::move(outline), normal * s["L"]}};
}

/// Rows and columns of holes about the centre.
std::vector<Loop> HoleGrid(Shape s, double radius, const osg::Vec3d& centre)
{
    std::vector<Loop> holes;
    const int columns = s.Count("CN", 0, 16), rows = s.Count("RN", 0, 16);
    for (int i = 0; radius > 0 && i < columns * rows; ++i) {
        // Centres the grid: three columns 50 apart lie at -50, 0 and 50, two at -25 and 25. The
        // loop does not run with zero columns, so the divisions hold.
        const osg::Vec3d offset((i % columns - (columns - 1) / 2.0) * s["CS"],
                                (i / columns - (rows - 1) / 2.0) * s["RS"], 0);
        holes.push_back(Ellipse(radius, radius, centre + offset, 12));
    }
    return holes;
}

/// A plate on the XY plane. Holes that do not lie within it are left out, or they would be drawn as material.
Prism Plate(Loop outline, double thickness, std::vector<Loop> holes)
{
    const auto isOutside = [&](const osg::Vec3d& point) {
        for (size_t i = 0; i < outline.size(); ++i) {
            // A point must lie strictly to the left of each edge, which is a valid test for a
            // convex outline running counter-clockwise. A point on the edge counts as outside.
            if (((outline[(i + 1) % outline.size()] - outline[i]) ^ (point - outline[i])).z() <= 0)
                return true;
        }
        return false;
    };
    std::erase_if(holes, [&](const Loop& hole) { return std::ranges::any_of(hole, isOutside); });
    return {std::move(outline), {0, 0, thickness}, std::move(holes)};
}

Prism WithMiddleHole(Prism plate, Shape s)
{
    const Loop hole = Ellipse(s["D"] / 2, s["D"] / 2, {}, 12);
    // The flag may be written as a number or as the word "true".
    const bool wanted = s["MH"] != 0 || EqualsIgnoringCase(s.Text("MH"), "true");
    // A grid with odd rows and columns already has a hole in the middle; the same hole twice would
    // be cut twice.
    if (wanted && s["D"] > 0 && std::ranges::count(plate.holes, hole) == 0)
        plate.holes.push_back(hole);
    return plate;
}

Forms TerminalBlock(Shape s)
{
    // At most a quarter of the width, so at least half of the end edge remains: a width of 40
    // allows 10.
    const double x = s["W"] / 2, length = s["L"], chamfer = std::max(0.0, std::min({s["CL"], x / 2, length}));
    Loop outline{{-x, 0, 0},
                 {x, 0, 0},
                 {x, length - chamfer, 0},
                 {x - chamfer, length, 0},
                 {chamfer - x, length, 0},
                 {-x, length - chamfer, 0}};
    // Without a chamfer each cut corner consists of two equal points, of which one must go.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    // Puts the first row at BL: with BL 10 and three rows 20 apart the centre is 30, and the rows
    // lie at 10, 30 and 50.
    const osg::Vec3d holeCentre(0, s["BL"] + (s.Count("RN", 1, 16) - 1) * s["RS"] / 2, 0);
    // The shift acts first and centres the thickness on the plane; the turn about X then makes the
    // outline's Y the height.
    const osg::Matrixd upright =
        osg::Matrixd::translate(0, 0, -s["T"] / 2) * osg::Matrixd::rotate(kQuarterTurn, osg::X_AXIS);
    return {Transformed(Plate(outline, s["T"], HoleGrid(s, s["R"], holeCentre)), upright)};
}

Forms RectangularFixedPlate(Shape s)
{
    return {WithMiddleHole(Plate(Rectangle(s["L"], s["W"]), s["T"], HoleGrid(s, s["D"] / 2, {})), s)};
}

Forms CircularFixedPlate(Shape s)
{
    std::vector<Loop> holes;
    if (s["D"] > 0) {
        // The corners of an ellipse with N points serve as hole centres, at the distance CS from
        // the middle.
        for (const osg::Vec3d& centre : Ellipse(s["CS"], s["CS"], {}, s.Count("N", 0, 64)))
            holes.push_back(Ellipse(s["D"] / 2, s["D"] / 2, centre, 12));
    }
    return {WithMiddleHole(Plate(Rectangle(s["L"], s["W"]), s["T"], std::move(holes)), s)};
}

} // namespace

Lathe Frustum(double bottomRadius, double topRadius, double height)
{
    Lathe lathe{{{0, 0}, {bottomRadius, 0}, {topRadius, height}, {0, height}}};
    // A radius of 0 makes a cone, whose tip would otherwise be in the profile twice.
    lathe.profile.erase(std::unique(lathe.profile.begin(), lathe.profile.end()), lathe.profile.end());
    return lathe;
}

Forms BuildKind(std::initializer_list<PrimitiveKind> kinds, const ShapeElement& shape)
{
    // The first matching tag wins, and a shape that matches none yields no forms.
    const auto kind = std::ranges::find_if(kinds, [&](const PrimitiveKind& each) { return shape.Is(each.tag); });
    return kind == kinds.end() ? Forms() : kind->build(shape);
}

Forms BasicForms(const ShapeElement& shape)
{
    return BuildKind({{"Cuboid", Cuboid},
                      {"Cylinder", Cylinder},
                      {"StretchedBody", StretchedBody},
                      {"Sphere", Sphere},
                      {"RotationalEllipsoid", RotationalEllipsoid},
                      {"Table", Table},
                      {"OffsetRectangularTable", OffsetRectangularTable},
                      {"BendingCylindrical", BendingCylindrical},
                      {"TruncatedCone", TruncatedCone},
                      {"EccentricTruncatedCone", EccentricTruncatedCone},
                      {"Ring", Ring},
                      {"RectangularRing", RectangularRing},
                      {"EllipticRing", EllipticRing},
                      {"CircularGasket", [](Shape s) { return Gasket(s, s["OR"]); }},
                      {"TableGasket", [](Shape s) { return Gasket(s, s["TR"]); }},
                      {"SquareGasket", SquareGasket},
                      {"TerminalBlock", TerminalBlock},
                      {"RectangularFixedPlate", RectangularFixedPlate},
                      {"CircularFixedPlate", CircularFixedPlate}},
                     shape);
}

Forms PrimitiveForms(const ShapeElement& shape)
{
    for (const auto group : {BasicForms, ElectricalForms, SteelForms}) {
        // A group that knows the tag but yields nothing is treated like one that does not, and the
        // next is asked.
        if (Forms forms = group(shape); !forms.empty())
            return forms;
    }
    return {};
}

} // namespace qmr::gim
