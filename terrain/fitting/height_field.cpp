/*
 * Turns scattered points into a height for each cell of a raster row. The constructor sorts the
 * points into squares of the map, and FillRow looks up the square of each cell, lets
 * FindCandidates pick the points that count and hands them, nearest first, to Interpolate.
 * Distances are measured in degrees, while bearings are taken in Mercator coordinates, which keep
 * angles true. After construction the points are only read, and the candidates point into them.
 */
#include "terrain/fitting/height_field.h"

#include "host/globe/spatial_reference.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kReach2 = 1e-4; // the square of the distance in degrees from which a place has no height
constexpr double kCandidateRatio = 1.5;
// The nearest point is less than 0.01 away and a candidate at most 1.5 times as far, 0.015, so the
// nine squares around a place hold them all. A larger reach or ratio needs a larger side.
constexpr double kSquareSide = 0.016; // more than any candidate is away
constexpr double kExactHit = 1e-4;
constexpr double kSmallestBearingStep = std::numbers::pi / 8;

osg::Vec2d WGS84ToMercator(double longitude, double latitude)
{
    const double stretched = std::log(std::tan(std::numbers::pi / 4 + osg::DegreesToRadians(latitude) / 2));
    return osg::Vec2d(osg::DegreesToRadians(longitude), stretched) * osgEarth::SpatialReference::kEquatorRadius;
}

double PlanarDistance2(const osg::Vec2d& place, const osg::Vec3d& point)
{
    return (osg::Vec2d(point.x(), point.y()) - place).length2();
}

/// Thins out directions by their angle to the first one, to whichever side.
class BearingFilter
{
public:
    // The first direction becomes the reference and is admitted. A later one is refused when a
    // kept angle lies at or up to 22.5 degrees below its own: with 30 kept, 50 is refused and 20
    // admitted. The answer therefore depends on the order of the calls.
    bool Admits(osg::Vec2d direction)
    {
        direction.normalize();
        if (!m_reference) {
            m_reference = direction;
            return true;
        }
        // Rounding can take the product of two unit vectors beyond 1.
        const double angle = std::acos(std::clamp(*m_reference * direction, -1.0, 1.0));
        if (std::ranges::any_of(m_angles,
                                [=](double kept) { return kept <= angle && angle - kept <= kSmallestBearingStep; }))
            return false;
        m_angles.push_back(angle);
        return true;
    }

private:
    std::optional<osg::Vec2d> m_reference;
    std::vector<double> m_angles;
};

} // namespace

CHeightField::CHeightField(const std::vector<osg::Vec3d>& points)
{
    for (const osg::Vec3d& position : points) {
        // NaN has no place in the order of the map's keys, so such a point must not reach it.
        if (!position.valid())
            continue;
        const Point point{position, WGS84ToMercator(position.x(), position.y())};
        const auto [column, row] = SquareOf({position.x(), position.y()});
        // Each point is stored in its own square and the eight around it, so that a place needs
        // only one lookup.
        for (const int east : {-1, 0, 1})
            for (const int north : {-1, 0, 1})
                m_pointsNear[{column + east, row + north}].push_back(point);
    }
}

void CHeightField::FillRow(const osgEarth::RasterGrid& grid, int row, std::span<float> heights) const
{
    std::optional<Square> square;
    std::span<const Point> near;
    std::vector<Candidate> candidates;
    for (int column = 0; column < grid.columns; ++column) {
        const osg::Vec2d place(grid.west + grid.cellWidth * column, grid.north - grid.cellHeight * row);
        // Neighbouring cells mostly share a square, so the map is searched only when the square
        // changes.
        if (const Square here = SquareOf(place); here != square) {
            square = here;
            const auto found = m_pointsNear.find(here);
            near = found == m_pointsNear.end() ? std::span<const Point>() : found->second;
        }
        FindCandidates(place, near, candidates);
        heights[column] = candidates.empty() ? 0 : Interpolate(place, candidates);
    }
}

CHeightField::Square CHeightField::SquareOf(const osg::Vec2d& place)
{
    // Rounding down, not towards zero, keeps squares equally wide on both sides of 0. Longitude
    // 110.005 gives 6875.
    return {std::floor(place.x() / kSquareSide), std::floor(place.y() / kSquareSide)};
}

void CHeightField::FindCandidates(const osg::Vec2d& place, std::span<const Point> near, std::vector<Candidate>& found)
{
    found.clear();
    // Starting at the reach means that a place with no point nearer than that leaves with no
    // candidates.
    double nearest2 = kReach2;
    for (const Point& point : near)
        nearest2 = std::min(nearest2, PlanarDistance2(place, point.position));
    if (nearest2 >= kReach2)
        return;

    for (const Point& point : near) {
        const double distance2 = PlanarDistance2(place, point.position);
        // Both sides are squares, hence the ratio twice: with the nearest at 0.004, points up to
        // 0.006 count. Inserting at the upper bound keeps the list sorted, with equal distances in
        // their given order.
        if (distance2 <= nearest2 * kCandidateRatio * kCandidateRatio)
            found.insert(std::ranges::upper_bound(found, distance2, {}, &Candidate::distance2), {&point, distance2});
    }
}

float CHeightField::Interpolate(const osg::Vec2d& place, std::span<const Candidate> nearestFirst)
{
    const auto notBelowZero = [](double height) { return height > 0 ? float(height) : 0.0f; };
    // A place practically on a point takes its height, which also keeps the division by distance
    // below away from 0.
    if (std::sqrt(nearestFirst.front().distance2) < kExactHit)
        return notBelowZero(nearestFirst.front().point->position.z());

    const osg::Vec2d origin = WGS84ToMercator(place.x(), place.y());
    BearingFilter bearings;
    double weights = 0;
    double weightedHeights = 0;
    // Going nearest first lets the nearer of two points in a similar direction win.
    for (const auto& [point, distance2] : nearestFirst) {
        if (!bearings.Admits(point->mercator - origin))
            continue;
        const double weight = 1 / std::sqrt(distance2);
        weights += weight;
        weightedHeights += point->position.z() * weight;
    }
    // The first candidate is always admitted, so the weights are never 0. Heights of 100 at 0.002
    // and 118 at 0.0025 weigh 500 and 400 and give 108.
    return notBelowZero(weightedHeights / weights);
}
