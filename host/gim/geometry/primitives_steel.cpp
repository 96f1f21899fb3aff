/*
 * Builds steel bars that run along +X, choosing the profile by tag. Rolled profiles first become a
 * Section, read from attributes or from the designation, and a profile function then draws its
 * outline for Bar to sweep. Flat and Round skip the Section and read the designation directly.
 */
#include "host/gim/geometry/primitives.h"

namespace qmr::gim {
namespace {

using Shape = const ShapeElement&;

// The order of the fields matters: ReadSection fills them by position, and the profiles unpack
// them as h, b, d, t, length.
struct Section
{
    double height;
    double width;
    double web;    ///< thickness
    double flange; ///< thickness
    double length;
};

/// A bar along +X from an outline of (width, height) points; the width lies on -Y.
Forms Bar(std::initializer_list<osg::Vec2d> outline, double length)
{
    // An outline point (30, 50) becomes (0, -30, 50), in the plane across the sweep.
    Prism prism{.sweep = {length, 0, 0}};
    for (const osg::Vec2d& point : outline)
        prism.outline.emplace_back(0, -point.x(), point.y());
    return {prism};
}

Forms Angle(const Section& section)
{
    // Both legs take the web thickness d.
    const auto [h, b, d, t, length] = section;
    return Bar({{0, 0}, {b, 0}, {b, d}, {d, d}, {d, h}, {0, h}}, length);
}

Forms Channel(const Section& section)
{
    const auto [h, b, d, t, length] = section;
    return Bar({{0, 0}, {b, 0}, {b, t}, {d, t}, {d, h - t}, {b, h - t}, {b, h}, {0, h}}, length);
}

Forms IBeam(const Section& section)
{
    const auto [h, b, d, t, length] = section;
    // The web's two sides: a width of 100 and a web of 8 put them at 46 and 54.
    const double l = (b - d) / 2, r = (b + d) / 2;
    return Bar({{0, 0},
                {b, 0},
                {b, t},
                {r, t},
                {r, h - t},
                {b, h - t},
                {b, h},
                {0, h},
                {0, h - t},
                {l, h - t},
                {l, t},
                {0, t}},
               length);
}

Forms Tee(const Section& section)
{
    // The flange is at the top, from h - t to h, with the web below it.
    const auto [h, b, d, t, length] = section;
    const double l = (b - d) / 2, r = (b + d) / 2;
    return Bar({{l, 0}, {r, 0}, {r, h - t}, {b, h - t}, {b, h}, {0, h}, {0, h - t}, {l, h - t}}, length);
}

/// The numbers of a designation such as "L50X5" or "HW200*200*8*12".
std::vector<double> ModelNumbers(Shape s)
{
    std::vector<double> numbers = NumbersIn(s.Text("Model"));
    for (double& number : numbers)
        number = std::abs(number); // flat bars are written "-40X4"
    // Negating the comparison also drops NaN, which compares false with everything.
    std::erase_if(numbers, [](double number) { return !(number < kLargestCoordinate); });
    return numbers;
}

/// From the section's dimensions or, where it has none, from its designation.
Section ReadSection(Shape s)
{
    // A positive H wins, and the designation is then ignored.
    if (s["H"] > 0)
        return {s["H"], s["B"], s["D"], s["T"], s["L"]};
    const std::vector<double> n = ModelNumbers(s);
    const double length = s["Length"];
    switch (n.size()) {
    case 0:
        // A height of 0 tells Rolled to build nothing.
        return {};
    case 1: // a rolled beam is named by its height in centimetres; these are its usual proportions
        // A designation of 20 gives a height of 200, a width of 85, a web of 7 and a flange of
        // about 11.7.
        return {n[0] * 10, 25 + n[0] * 3, 3 + n[0] / 5, 5 + n[0] / 3, length};
    case 2:
        // A second number below a quarter of the first is a thickness: 50X5 is 50 by 50 with walls
        // of 5. Otherwise it is the width: 200X100 gets a web of 8 and a flange of 12.5.
        return n[1] < n[0] / 4 ? Section{n[0], n[0], n[1], n[1], length}
                               : Section{n[0], n[1], n[0] / 25, n[0] / 16, length};
    default:
        // With three numbers the third serves as both thicknesses.
        return {n[0], n[1], n[2], n.size() > 3 ? n[3] : n[2], length};
    }
}

// Takes the profile as a template argument, so each instance is a plain function that fits the
// table in SteelForms.
template <Forms (*Profile)(const Section&)>
Forms Rolled(Shape s)
{
    const Section section = ReadSection(s);
    return section.height > 0 ? Profile(section) : Forms();
}

Forms Hollow(const Section& section)
{
    const auto [h, b, d, t, length] = section;
    Forms forms = Bar({{0, 0}, {b, 0}, {b, h}, {0, h}}, length);
    // The hole lies d inside each side: with b = 100 and d = 5 it spans Y from -5 to -95.
    std::get<Prism>(forms[0]).holes = {{{0, -d, d}, {0, d - b, d}, {0, d - b, h - d}, {0, -d, h - d}}};
    return forms;
}

Forms Flat(Shape s)
{
    const std::vector<double> n = ModelNumbers(s);
    // The first number is the width and the last the thickness; a lone number gives a square bar.
    return n.empty() ? Forms() : Bar({{0, 0}, {n[0], 0}, {n[0], n.back()}, {0, n.back()}}, s["Length"]);
}

/// A rod or, when the designation gives a wall, a pipe.
Forms Round(Shape s)
{
    const std::vector<double> n = ModelNumbers(s);
    if (n.empty())
        return {};
    // 89X4 has radii of 44.5 and 40.5. A wall thicker than the radius leaves a solid rod.
    const double outer = n[0] / 2, inner = n.size() > 1 ? std::max(0.0, outer - n[1]) : 0, length = s["Length"];
    // The profile stands on Z and is turned to lie along +X like the other bars, but centred on
    // the axis instead of starting at a corner.
    return {Lathe{.profile = {{inner, 0}, {outer, 0}, {outer, length}, {inner, length}},
                  .placement = osg::Matrixd::rotate(osg::Z_AXIS, osg::X_AXIS)}};
}

} // namespace

Forms SteelForms(const ShapeElement& shape)
{
    return BuildKind({{"AngleSteel", Rolled<Angle>},
                      {"EquilateralAngleSteel", Rolled<Angle>},
                      {"ScaleneAngleSteel", Rolled<Angle>},
                      {"I-shapedsteel", Rolled<IBeam>},
                      {"I-Beam", Rolled<IBeam>},
                      {"H", Rolled<IBeam>},
                      {"ChannelSteel", Rolled<Channel>},
                      {"BeamChannel", Rolled<Channel>},
                      {"LightBeamChannel", Rolled<Channel>},
                      {"T-Steels", Rolled<Tee>},
                      {"RectangularSteelTube", Rolled<Hollow>},
                      {"SquareSteelTube", Rolled<Hollow>},
                      {"FlatSteel", Flat},
                      {"RoundSteel", Round},
                      {"RoundSteelTube", Round}},
                     shape);
}

} // namespace qmr::gim
