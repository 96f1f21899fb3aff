// The surface through a set of points, by inverse-distance weighting. A place takes its nearest point and those at most
// half as far again, thinned out by their bearings. Points are (longitude, latitude, height).
#pragma once

#include "host/globe/geo_files.h"

#include <osg/Vec3d>

#include <map>

class CHeightField
{
public:
    explicit CHeightField(const std::vector<osg::Vec3d>& points);

    /// The heights at the north-west corners of a row's cells: 0 far from every point, and never below 0.
    void FillRow(const osgEarth::RasterGrid& grid, int row, std::span<float> heights) const;

private:
    struct Point
    {
        osg::Vec3d position;
        osg::Vec2d mercator;
    };
    struct Candidate
    {
        const Point* point;
        double distance2;
    };
    using Square = std::pair<double, double>;

    static Square SquareOf(const osg::Vec2d& place);
    static void FindCandidates(const osg::Vec2d& place, std::span<const Point> near, std::vector<Candidate>& found);
    static float Interpolate(const osg::Vec2d& place, std::span<const Candidate> nearestFirst);

    /// The points in and around each square of the map, in their given order.
    std::map<Square, std::vector<Point>> m_pointsNear;
};
