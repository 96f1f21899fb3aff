// The height of one cell by the plainest way, sorting all points: what the fitting must equal and is measured against.
#pragma once

#include <osg/Math>
#include <osg/Vec3d>

#include <algorithm>
#include <set>
#include <vector>

// Takes the points from the nearest outwards, passes over those whose bearing is too close to a
// kept one, and averages the rest by inverse distance. At least one point is needed. Distances are
// in degrees, and a height below 0 becomes 0.
inline float PlainHeight(const std::vector<osg::Vec3d>& points, double x, double y)
{
    std::vector<std::pair<double, size_t>> order;
    order.reserve(points.size());
    for (const osg::Vec3d& point : points)
        order.emplace_back((point.x() - x) * (point.x() - x) + (point.y() - y) * (point.y() - y), order.size());
    // Equal distances are ordered by index, so the result does not depend on the sort.
    std::ranges::sort(order);
    const double nearest = order.front().first;
    // The distance is still squared here: 1e-4 means 0.01 degrees.
    if (nearest >= 1e-4)
        return 0;
    // On top of a point the weight 1 / distance would grow without bound, so that point's height
    // is taken alone.
    if (std::sqrt(nearest) < 1e-4)
        return std::max(0.0f, float(points[order.front().second].z()));

    const auto mercator = [](double longitude, double latitude) {
        const double north = std::log(std::tan(osg::PI_4 + osg::DegreesToRadians(latitude) / 2));
        return osg::Vec2d(osg::DegreesToRadians(longitude), north) * 6378137.0;
    };
    const auto directionTo = [&](size_t index) {
        osg::Vec2d direction = mercator(points[index].x(), points[index].y()) - mercator(x, y);
        direction.normalize();
        return direction;
    };
    std::set<double> angles;
    double weights = 0, sum = 0;
    for (const auto& [distance2, index] : order) {
        if (distance2 > nearest * 1.5 * 1.5)
            break;
        // The nearest point is taken untested and leaves no angle behind, so a second point at
        // angle 0 is still kept.
        if (weights > 0) {
            const double cosine = directionTo(order.front().second) * directionTo(index);
            const double angle = std::acos(std::clamp(cosine, -1.0, 1.0));
            // Only the largest kept angle that is not above this one is compared. With 90° kept,
            // 98° is dropped, being less than 22.5° further, but 80° is kept.
            const auto above = angles.upper_bound(angle);
            if (above != angles.begin() && angle - *std::prev(above) <= osg::PI / 8)
                continue;
            angles.insert(angle);
        }
        const double weight = 1 / std::sqrt(distance2);
        weights += weight;
        sum += points[index].z() * weight;
    }
    return std::max(0.0f, float(sum / weights));
}
