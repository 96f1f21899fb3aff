/*
 * Checks the elevation raster at three depths: single cells worked out by hand, whole rows against
 * the plain fit, and the ground that the globe finally draws from the file. The files go into new
 * test folders and are read back with the GDAL tools or as an elevation layer, so the tests see
 * what another reader would see. The row test skips the file and asks the height field directly.
 */
#include "host/globe/map_node.h"
#include "terrain/fitting/height_field.h"
#include "terrain/fitting/terrain_rasters.h"
#include "tests/host/globe/gdal_tools.h"
#include "tests/terrain/plain_fit.h"

#include <osgUtil/LineSegmentIntersector>

#include <random>

namespace {

// The first cell lies at 116, 40. Its nearest point is 0.002 degrees away, so points count up to
// 0.003. The one of 900 m is 0.00265 away but only some 8° in bearing from the one of 200 m, and
// the one of 500 m is 0.004 away. This leaves (100 / 0.002 + 200 / 0.0025) / (1 / 0.002 + 1 /
// 0.0025) = 130000 / 900 = 144.444. The last cell is about 0.0128 from the nearest point, beyond
// the limit of 0.01, and stays 0.
TEST(TerrainRasters, ACellWeighsItsNeighboursAndAFarOneStaysZero)
{
    const CString path = NewTestFolder() + "高程.tif";
    const FittingPoints fit{{116, 39.99, 116.01, 40},
                            {{116.002, 40, 100}, {116, 40.0025, 200}, {115.9995, 40.0026, 900}, {115.996, 40, 500}}};
    ASSERT_TRUE(Succeeds(WriteElevationTif(path, fit, false)));
    const QStringList cells = RunGdalTool("gdallocationinfo", {"-valonly", path}, "0 0\n511 511\n").split('\n');
    EXPECT_NEAR(cells.value(0).toDouble(), 144.444, 0.001);
    EXPECT_EQ(cells.value(1), "0");
    EXPECT_TRUE(RunGdalTool("gdalinfo", {path}).contains("Size is 512, 512"));
}

TEST(TerrainRasters, EveryCellEqualsThatOfSortingAllPoints)
{
    // The fixed seed gives the same random sequence on every run, so a failing cell can be found
    // again.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> spread(-0.04, 0.04), height(-50, 300);
    std::vector<osg::Vec3d> points;
    for (int i = 0; i < 40; ++i)
        points.emplace_back(spread(random), 40 + spread(random), height(random));
    // Points in one place have one bearing, whose cosine can round to more than 1.
    points.insert(points.end(), {points[0] + osg::Z_AXIS, points[0] + osg::Z_AXIS * 9});

    // The grid reaches 0.02 degrees beyond the points on each side, so cells out of reach are
    // compared too.
    const osgEarth::RasterGrid grid = GetElevationGrid({-0.06, 39.94, 0.06, 40.06});
    const CHeightField field(points);
    std::vector<float> heights(grid.columns);
    for (int row = 0; row < grid.rows; ++row) {
        field.FillRow(grid, row, heights);
        // The floats must be equal to the last bit. A fitting that adds the same neighbours in
        // another order can already fail here.
        for (int column = 0; column < grid.columns; ++column)
            ASSERT_EQ(heights[column],
                      PlainHeight(points, grid.west + grid.cellWidth * column, grid.north - grid.cellHeight * row));
    }
}

TEST(TerrainRasters, AThinExtentIsWrittenButAStopOrAnAbsurdOneLeavesNoFile)
{
    const CString folder = NewTestFolder();
    const FittingPoints thin{{116, 40, 116.03, 40.0004}, {{116.01, 40, 7}}};
    EXPECT_FALSE(WriteElevationTif(folder + "a.tif", thin, true));
    EXPECT_FALSE(WriteElevationTif(folder + "a.tif", {{0, 0, 116, 40}, thin.points}, false));
    // Hidden files count as well, so a temporary file left behind would fail the test.
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::Files | QDir::Hidden));

    ASSERT_TRUE(Succeeds(WriteElevationTif(folder + "a.tif", thin, false)));
    // The single point is about 0.001 degrees away, and a weighted mean of one height is that
    // height.
    EXPECT_EQ(RunGdalTool("gdallocationinfo", {"-valonly", "-wgs84", folder + "a.tif", "116.011", "40.0002"}), "7\n");
}

TEST(TerrainRasters, TheGroundOfALongLineIsDrawnWithEveryRise)
{
    // 40 km of level line, with the points under the wires 40 m below the towers' feet.
    FittingPoints fit{{116, 39.99, 116.5, 40.01}, {}};
    for (int i = 0; i < 480; ++i)
        fit.points.emplace_back(116.01 + i * 0.001, 40, i % 4 == 0 ? 100 : 60);
    const CString path = NewTestFolder() + "a.tif";
    ASSERT_TRUE(Succeeds(WriteElevationTif(path, fit, false)));
    const osg::ref_ptr globe = new osgEarth::MapNode;
    globe->getMap().addLayer(*osgEarth::ElevationLayer::open("a", path));

    // Starts at the height of the feet, so ground drawn above them cannot raise the result.
    double lowest = 100;
    for (size_t tower = 0; tower < fit.points.size(); tower += 4) {
        const osg::Vec3d& foot = fit.points[tower];
        const osg::ref_ptr ray = new osgUtil::LineSegmentIntersector(osgEarth::GeoPoint(foot.x(), 40, 200).toWorld(),
                                                                     osgEarth::GeoPoint(foot.x(), 40, 10).toWorld());
        osgUtil::IntersectionVisitor visitor(ray);
        globe->getChild(0)->accept(visitor);
        ASSERT_TRUE(ray->containsIntersections());
        // The ray falls from 200 m to 10 m, so a ratio of 0.5 means 105 m. Ground that stayed at
        // 60 m under a tower would give about 0.74 and fail the limit of 80.
        lowest = std::min(lowest, 200 - 190 * ray->getFirstIntersection().ratio);
    }
    EXPECT_GT(lowest, 80) << "cells of 55 m cannot reach the feet, but no rise may be lost";
}

} // namespace
