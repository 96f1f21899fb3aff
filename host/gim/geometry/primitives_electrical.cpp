/*
 * Turns bushings, insulators and wires into lathes and tubes. ElectricalForms picks a builder by
 * tag, and each builder reads its dimensions from the element. Bushings are a single Sheds lathe,
 * while both insulators lay out whole strings through AddString, which places Sheds and its end
 * fittings along a direction. Wires and cables gather points into a route and sweep a tube of half
 * the diameter along it, smoothed by Spline except for Cable.
 */
#include "host/gim/geometry/primitives.h"

namespace qmr::gim {
namespace {

using Shape = const ShapeElement&;
constexpr int kMostSheds = 400;

// A small radius of 0 or less makes all the sheds large.
struct ShedRadii
{
    double core;
    double large;
    double small;
};

/// A core with large and small sheds in turn, whose radii pass evenly from `bottom` to `top`.
Lathe Sheds(int count, double height, const ShedRadii& bottom, const ShedRadii& top)
{
    // Divides by the count, so callers clamp it to at least 1.
    const double pitch = height / count;
    // Profile points are (radius, height); starting and ending on the axis closes the body.
    Lathe lathe{{{0, 0}, {bottom.core, 0}}};
    for (int i = 0; i < count; ++i) {
        const auto radius = [&](double ShedRadii::*which) {
            // With 5 sheds, the third (i = 2) lies at 2 / 4 = 0.5, halfway between the radii; a
            // single shed takes the bottom ones.
            return std::lerp(bottom.*which, top.*which, count > 1 ? i / (count - 1.0) : 0);
        };
        const double core = radius(&ShedRadii::core), small = radius(&ShedRadii::small);
        const double rim = i % 2 == 1 && small > 0 ? small : radius(&ShedRadii::large);
        if (rim > core) {
            // With a pitch of 100 the first shed leaves the core at 35, droops to its rim at 25
            // and returns at 85, below the next rim at 125, so sheds never cross.
            const double z = (i + 0.25) * pitch;
            lathe.profile.insert(lathe.profile.end(), {{core, z + 0.1 * pitch}, {rim, z}, {core, z + 0.6 * pitch}});
        }
    }
    lathe.profile.insert(lathe.profile.end(), {{top.core, height}, {0, height}});
    return lathe;
}

Forms PorcelainBushing(Shape s)
{
    const ShedRadii radii{s["R"], s["R1"], s["R2"]};
    return {Sheds(s.Count("N", 1, kMostSheds), s["H"], radii, radii)};
}

Forms ConePorcelainBushing(Shape s)
{
    return {Sheds(s.Count("N", 1, kMostSheds), s["H"], {s["BR"], s["BR1"], s["BR2"]}, {s["TR"], s["TR1"], s["TR2"]})};
}

double DiscsLength(Shape s)
{
    // Clamps the count just as AddString does for Sheds, so the far fitting starts where the discs
    // end.
    return s.Count("N1", 1, kMostSheds) * s["H1"];
}

/// The discs between their two end fittings.
void AddString(Forms& forms, Shape s, const osg::Vec3d& front, const osg::Vec3d& direction)
{
    const ShedRadii radii{s["R"], s["R1"], s["R2"]};
    // OSG matrices apply from left to right: the string is turned from Z to its direction, then
    // moved to its front.
    const osg::Matrixd along =
        osg::Matrixd::rotate(osg::Vec3d(osg::Z_AXIS), direction) * osg::Matrixd::translate(front);
    const auto add = [&](const Lathe& piece, double start) {
        forms.push_back(Transformed(piece, osg::Matrixd::translate(0, 0, start) * along));
    };
    const double rod = s["R"] / 2;
    add(Sheds(s.Count("N1", 1, kMostSheds), DiscsLength(s), radii, radii), s["FL"]);
    if (s["FL"] > 0)
        add(Frustum(rod, rod, s["FL"]), 0);
    if (s["AL"] > 0)
        add(Frustum(rod, rod, s["AL"]), s["FL"] + DiscsLength(s));
}

Forms Insulator(Shape s)
{
    Forms forms;
    const int strings = s.Count("N", 1, 8);
    // Centres the strings on Y: three at a spacing of 400 give half = 400 and stand at -400, 0 and
    // 400.
    const double half = (strings - 1) * s["D"] / 2, length = s["FL"] + DiscsLength(s) + s["AL"];
    for (int i = 0; i < strings; ++i)
        AddString(forms, s, {0, i * s["D"] - half, 0}, osg::X_AXIS);
    // A single string has half = 0 and gets no yokes. The yokes sit one radius inside each end, so
    // they don't stick out.
    if (const double yoke = s["R"] / 2; half > 0) {
        for (const double x : {yoke, length - yoke})
            forms.push_back(Tube({{x, -half, 0}, {x, half, 0}}, yoke));
    }
    return forms;
}

Forms VTypeInsulator(Shape s)
{
    // With X = 1000 and AD = 200 each string runs 400 inwards; a length of 500 then reaches 300
    // along X. A string too short for that gets a reach of 0 instead of the root of a negative
    // number.
    const double length = s["FL"] + DiscsLength(s) + s["AL"], inwards = (s["X"] - s["AD"]) / 2;
    const double reach = std::sqrt(std::max(0.0, length * length - inwards * inwards));
    Forms forms;
    for (const double side : {-1.0, 1.0})
        AddString(forms, s, {0, side * s["X"] / 2, 0}, {reach, -side * inwards, 0});
    return forms;
}

/// A smooth curve through the points.
std::vector<osg::Vec3d> Spline(const std::vector<osg::Vec3d>& points)
{
    constexpr size_t kFineEnough = 24;
    if (points.size() < 3 || points.size() >= kFineEnough)
        return points;
    // Rounds up: 5 points have 4 spans of 6 steps, which gives 25 points.
    const size_t last = points.size() - 1, steps = (kFineEnough + last - 1) / last;
    // Slope across both neighbours, or across the one neighbour at an end.
    const auto slope = [&](size_t i) {
        const size_t before = i > 0 ? i - 1 : 0, after = std::min(i + 1, last);
        return (points[after] - points[before]) / double(after - before);
    };
    std::vector<osg::Vec3d> curve;
    for (size_t i = 0; i < last; ++i) {
        for (size_t step = 0; step < steps; ++step) {
            const double t = double(step) / double(steps), u = 1 - t;
            // Cubic Hermite blend: it meets both points, and neighbouring spans share a slope, so
            // the curve has no kinks.
            curve.push_back(points[i] * (u * u * (1 + 2 * t)) + points[i + 1] * (t * t * (1 + 2 * u)) +
                            (slope(i) * u - slope(i + 1) * t) * (t * u));
        }
    }
    // Each span leaves out its end point, so the last one is added here.
    curve.push_back(points.back());
    return curve;
}

std::vector<osg::Vec3d> Route(Shape s, std::initializer_list<std::string_view> names)
{
    std::vector<osg::Vec3d> route;
    for (const std::string_view name : names)
        std::ranges::copy(s.Points(name), std::back_inserter(route));
    return route;
}

Forms Wire(Shape s)
{
    std::vector<osg::Vec3d> route = s.Points("FitCoordArray");
    // Two or more fitted points are the whole route; fewer are placed between the end coordinates.
    if (route.size() < 2) {
        route = Route(s, {"StartCoord", "FitCoordArray", "EndCoord"});
        // Ends at height 100 with a sag of 50 get a middle point at 50, and Spline then has the
        // three points it needs to bend.
        if (route.size() == 2 && s["Sag"] != 0)
            route.insert(route.begin() + 1, (route[0] + route[1]) / 2 - osg::Vec3d(0, 0, s["Sag"]));
    }
    return {Tube(Spline(route), s["D"] / 2)};
}

Forms Cable(Shape s)
{
    return {Tube(Route(s, {"StartCoord", "InflectionCoordArray", "EndCoord"}), s["D"] / 2)};
}

Forms CurveCable(Shape s)
{
    return {Tube(Spline(s.Points("CurveControlCoordArray")), s["D"] / 2)};
}

} // namespace

Forms ElectricalForms(const ShapeElement& shape)
{
    return BuildKind({{"PorcelainBushing", PorcelainBushing},
                      {"ConePorcelainBushing", ConePorcelainBushing},
                      {"Insulator", Insulator},
                      {"VTypeInsulator", VTypeInsulator},
                      {"Wire", Wire},
                      {"Cable", Cable},
                      {"CurveCable", CurveCable}},
                     shape);
}

} // namespace qmr::gim
