/*
 * Reads a crossed object from lines of key and numbers, and meshes it in a local frame with a
 * colour chosen by its code. ReadCrossing removes lines with an unknown end, which lets MeshAround
 * look points up without a check. The mesh joins tubes along the lines, markers on lone points and
 * the filled rings from FindRings.
 */
#include "host/gim/geometry/crossing.h"

#include "host/gim/geometry/model_text.h"
#include "host/gim/geometry/primitives.h"
#include "host/globe/geo_point.h"

#include <set>

namespace qmr::gim {
namespace {

constexpr double kOutlineRadius = 0.1;

struct Look
{
    int firstCode;
    int lastCode;
    Colour colour;
    bool standsOnGround = false;
};

Look LookOf(int code)
{
    static const Look looks[] = {
        {80, 82, {92, 94, 100, 255}},           // roads
        {191, 191, {78, 140, 196, 255}},        // rivers
        {201, 201, {214, 190, 164, 255}, true}, // houses
        {404, 404, {132, 116, 102, 255}},       // railways
        {1019, 1019, {52, 122, 58, 200}, true}, // trees
    };
    const auto look =
        std::ranges::find_if(looks, [&](const Look& l) { return l.firstCode <= code && code <= l.lastCode; });
    // A code outside the ranges, which include both ends, gets a default colour and is not
    // extruded to the ground.
    return look == std::end(looks) ? Look{.colour = {214, 132, 48, 255}} : *look;
}

/// "POINT3" is a numbered "POINT", and "POINTNUM" is not.
bool IsNumbered(std::string_view key, std::string_view name)
{
    return key.starts_with(name) && LeadingNumber(key.substr(name.size()));
}

/// The rings that the lines close, followed in the order in which they are listed.
std::vector<std::vector<int>> FindRings(const std::vector<std::pair<int, int>>& lines)
{
    std::vector<std::vector<int>> rings;
    std::vector<int> chain;
    for (auto [from, to] : lines) {
        // A line may be listed from either end. For 1-2, 3-2, 3-1 the chain grows to 1, 2; the
        // second line is turned to 2-3; the third returns to 1 and closes the ring 1, 2, 3. A line
        // that does not continue the chain starts a new one, and two points never make a ring.
        if (!chain.empty() && chain.back() == to)
            std::swap(from, to);
        if (chain.empty() || chain.back() != from)
            chain = {from};
        if (to == chain.front() && chain.size() > 2)
            rings.push_back(std::exchange(chain, {}));
        else
            chain.push_back(to);
    }
    return rings;
}

} // namespace

Crossing ReadCrossing(std::string_view text)
{
    Crossing crossing;
    while (!text.empty()) {
        std::string_view line = TakeField(text, '\n');
        const std::string_view key = TakeField(line, '=');
        const std::vector<double> n = NumbersIn(line);
        // One number out of range drops the whole line. NaN fails the comparison and is dropped
        // too.
        if (!std::ranges::all_of(n, [](double number) { return std::abs(number) < kLargestCoordinate; }))
            continue;
        // Point ids come from the first number, not from the key. Latitude precedes longitude in
        // the text, so the numbers 7, 30, 114, 25 store point 7 as (114, 30, 25).
        if (key == "CODE" && !n.empty())
            crossing.code = int(n[0]);
        else if (IsNumbered(key, "POINT") && n.size() >= 4)
            crossing.points[int(n[0])] = {n[2], n[1], n[3]};
        else if (IsNumbered(key, "LINE") && n.size() >= 2)
            crossing.lines.emplace_back(int(n[0]), int(n[1]));
    }
    // Waits until all the text is read, since a line may be listed before its points.
    std::erase_if(crossing.lines, [&](const auto& line) {
        return !crossing.points.contains(line.first) || !crossing.points.contains(line.second);
    });
    return crossing;
}

Mesh Crossing::MeshAround(const osg::Vec3d& position) const
{
    const osg::Matrixd worldToLocal = osg::Matrixd::inverse(osgEarth::GeoPoint(position).createLocalToWorld());
    const auto place = [&](int id) { return osgEarth::GeoPoint(points.at(id)).toWorld() * worldToLocal; };

    Mesh mesh;
    std::set<int> joined;
    for (const auto& [from, to] : lines) {
        mesh.Append(MeshForm(Tube({place(from), place(to)}, kOutlineRadius)));
        mesh.AddLine(place(from), place(to));
        joined.insert({from, to});
    }
    for (const auto& [id, point] : points) {
        if (!joined.contains(id))
            mesh.Append(MeshForm(Frustum(1, 0, -2)), osg::Matrixd::translate(place(id) + osg::Vec3d(0, 0, 2)));
    }

    const Look look = LookOf(code);
    for (const std::vector<int>& ring : FindRings(lines)) {
        Loop outline;
        std::ranges::transform(ring, std::back_inserter(outline), place);
        // The outline is the top, hence the sweep downwards. ReadCrossing leaves the height at 0,
        // so unless the caller sets it, even a house is only a flat face.
        if (look.standsOnGround && height > 0)
            mesh.Append(MeshForm(Prism{outline, {0, 0, -height}}));
        else
            AddFace(mesh, {outline});
    }
    mesh.Paint(look.colour);
    return mesh;
}

} // namespace qmr::gim
