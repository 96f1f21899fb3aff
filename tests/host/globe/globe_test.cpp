/*
 * Checks coordinates, terrain heights, refusal of files and camera placement, with GDAL's programs
 * supplying reference positions and test rasters. Rasters are written to new folders and opened as
 * layers, and the map's terrain is then asked for heights. The terrain test changes one map step
 * by step, so its expectations depend on the order of the additions and the removal.
 */
#include "host/globe/earth_manipulator.h"
#include "host/globe/geo_transform.h"
#include "host/globe/map_node.h"
#include "tests/host/globe/gdal_tools.h"

using namespace osgEarth;

namespace {

// A failed open is recorded as a test failure and gives null, so the caller goes on running.
osg::ref_ptr<ElevationLayer> OpenElevation(const CString& path)
{
    const auto layer = ElevationLayer::open(path, path);
    EXPECT_TRUE(Succeeds(layer));
    return layer ? *layer : nullptr;
}

TEST(Globe, WorldCoordinatesAgreeWithProj)
{
    const GeoPoint points[] = {{116.391, 39.907, 43.5}, {87.6, 28.0, 8848}, {-70.6, -33.4, -420},
                               {179.999, 0, 0},         {10, 89.999, 12},   {120, 30, 2e7}};
    for (const GeoPoint& point : points) {
        const QStringList numbers = RunGdalTool(u"gdaltransform"_s, {"-s_srs", "EPSG:4979", "-t_srs", "EPSG:4978"},
                                                u"%1 %2 %3\n"_s.arg(point.x()).arg(point.y()).arg(point.z()))
                                        .split(u' ');
        ASSERT_EQ(numbers.size(), 3);
        const osg::Vec3d world(numbers[0].toDouble(), numbers[1].toDouble(), numbers[2].toDouble());
        EXPECT_LT((point.toWorld() - world).length(), 1e-3);
        // The round trip is measured in metres in world space, because close to a pole or the 180°
        // meridian a tiny shift can change the longitude a lot.
        EXPECT_LT((GeoPoint::fromWorld(world).toWorld() - world).length(), 1e-3);
        EXPECT_NEAR(GeoPoint::fromWorld(world).z(), point.z(), 1e-3);
    }
}

TEST(Globe, TransformPointsEastNorthAndUp)
{
    const osg::ref_ptr transform = new GeoTransform({116, 40, 50});
    // Takes an offset in the node's local frame to world space and back to a GeoPoint, giving the
    // change in degrees, degrees and metres.
    const auto moved = [&](const osg::Vec3d& local) {
        return GeoPoint::fromWorld(local * transform->getMatrix()).vec3d() - osg::Vec3d(116, 40, 50);
    };
    EXPECT_NEAR(moved({10, 0, 0}).x(), 10 / 85394.0, 1e-8);
    EXPECT_NEAR(moved({0, 10, 0}).y(), 10 / 111035.0, 1e-8);
    EXPECT_NEAR(moved({0, 0, 10}).z(), 10, 1e-6);
}

TEST(Globe, HeightComesFromTheTopmostLayerThatHasData)
{
    // Cell centres lie at longitudes 116.05, 116.15 and 116.25 and latitudes 40.15 and 40.05.
    // Longitude 116.075 is a quarter of the way from 100 to 200, hence 125; latitude 40.1 is
    // midway between 100 and 300, hence 200.
    const CString grid = WriteTestFile(NewTestFolder() + u"grid.asc"_s,
                                       "ncols 3\nnrows 2\nxllcorner 116\nyllcorner 40\ncellsize 0.1\nNODATA_value -1\n"
                                       "100 200 -1\n300 400 -1\n");
    RunGdalTool(u"gdal_translate"_s, {"-a_srs", "EPSG:4326", grid, grid + ".tif"});
    const auto slope = OpenElevation(grid + ".tif");
    const auto projected = OpenElevation(
        CreateRaster(u"-outsize 50 50 -ot Int16 -burn 7 -a_srs EPSG:32650 -a_ullr 400000 4480000 480000 4400000"_s));

    const osg::ref_ptr globe = new MapNode;
    const Terrain& terrain = globe->getTerrain();
    globe->getMap().addLayer(slope);
    // Index 0 puts this layer beneath the slope, so its 7 shows only where the slope has no data.
    globe->getMap().addLayer(projected, 0);
    EXPECT_NEAR(terrain.getHeight(116.075, 40.15).value(), 125, 1e-3);
    EXPECT_NEAR(terrain.getHeight(116.05, 40.1).value(), 200, 1e-3);
    EXPECT_EQ(terrain.getHeight(116.28, 40.1), 7);
    EXPECT_EQ(terrain.getHeight(100, 30), std::nullopt);

    globe->getMap().addLayer(projected);
    EXPECT_EQ(terrain.getHeight(116.05, 40.1), 7);
    globe->getMap().removeLayer(projected);
    EXPECT_EQ(terrain.getHeight(116.28, 40.1), std::nullopt);
}

TEST(Globe, RefusesFilesThatAreNoPlacedGeoTiff)
{
    for (const CString& path : {CreateRaster(u"-outsize 4 4"_s), WriteTestFile(NewTestFolder() + "a.tif", "text")}) {
        EXPECT_FALSE(ElevationLayer::open({}, path));
        EXPECT_FALSE(ImageLayer::open({}, path));
    }
}

TEST(Globe, ManipulatorLooksAlongItsHeadingAndFollowsANode)
{
    const osg::ref_ptr manipulator = new Util::EarthManipulator;
    const osg::ref_ptr plane = new GeoTransform({116, 40, 500});
    manipulator->setViewpoint({{}, 90, -30, 100, plane.get()});
    // The node moves after the viewpoint is set, so the eye is right only if the manipulator reads
    // the node's current position.
    plane->setPosition({117, 41, 600});

    const osg::Vec3d eye = manipulator->getMatrix().getTrans() * plane->getInverseMatrix();
    // Looking east and 30° down from 100 m puts the eye 100·cos 30° = 86.603 m west of the node
    // and 100·sin 30° = 50 m above it.
    EXPECT_LT((eye - osg::Vec3d(-86.603, 0, 50)).length(), 1e-3);

    manipulator->setByMatrix(manipulator->getMatrix());
    EXPECT_NEAR(manipulator->getViewpoint().heading, 90, 1e-6);
    EXPECT_NEAR(manipulator->getViewpoint().pitch, -30, 1e-6);
}

} // namespace
