/*
 * Checks the flight along a route, the camera that follows it and the line that shows it.
 * CRouteFlight turns the time since Resume into a distance along the route; here the time comes
 * from the fixture's clock, which stands still between calls of Wait, so positions can be worked
 * out exactly. CRoamingView gets the same clock but moves on when a frame is drawn.
 */
#include "host/gis_view/globe_view_port.h"
#include "host/globe/geo_math.h"
#include "roaming/flight/roaming_view.h"
#include "tests/host/globe/gdal_tools.h"

#include <QTest>
#include <osgViewer/View>

using namespace osgEarth;

namespace {

// The first two points lie 0.01 degrees of latitude apart, about 1113 metres over the ground, and
// 100 metres apart in height.
const GeoPoint kSouth(114, 30, 100);
const GeoPoint kNorth(114, 30.01, 200);
const GeoPoint kNorthEast(114.01, 30.01, 200);

class Flight : public testing::Test
{
protected:
    void Wait(double seconds) { m_now += std::chrono::microseconds(std::llround(seconds * 1e6)); }
    bool FlyFor(double seconds)
    {
        Wait(seconds);
        return flight.Advance();
    }

    FlightClock clock = [this] { return m_now; };
    CRouteFlight flight{clock};

private:
    FlightClock::result_type m_now;
};

} // namespace

TEST_F(Flight, MovesByItsClockAndReportsTheEndOnce)
{
    EXPECT_NEAR(GeoMath::distance(kSouth, kNorth), 1113.195, 1e-3);
    flight.SetRoute({kSouth, kNorth});
    // A route alone does not start the flight; time before Resume does not count.
    EXPECT_FALSE(FlyFor(5));
    EXPECT_NEAR(flight.GetPosition().y(), 30, 1e-9);

    flight.Resume(12.5);
    // 40 s at 12.5 m/s are 500 m of 1113.195, or 0.44916 of the way: latitude 30.0044916 and
    // height 144.916.
    EXPECT_FALSE(FlyFor(40));
    EXPECT_NEAR(flight.GetPosition().y(), 30.0044916, 1e-7);
    EXPECT_NEAR(flight.GetPosition().z(), 144.916, 1e-3);
    // After 89.05 s the flight is at 1113.125 m, just short of the end; 0.01 s more takes it past.
    EXPECT_FALSE(FlyFor(49.05));
    EXPECT_TRUE(FlyFor(0.01));
    EXPECT_FALSE(FlyFor(100));
    EXPECT_EQ(flight.GetPosition(), kNorth);
}

TEST_F(Flight, APauseTakesNoTimeAndAResetForgetsTheDistance)
{
    flight.SetRoute({kSouth, kNorth});
    flight.Resume(12.5);
    FlyFor(40);
    flight.Pause();
    FlyFor(1000);
    flight.Resume(25);
    FlyFor(10);
    // 500 m before the pause and 10 s at 25 m/s after it make 750 m, or 0.67374 of the way.
    EXPECT_NEAR(flight.GetPosition().y(), 30.0067374, 1e-7);

    flight.Pause();
    // Reset keeps the route but goes back to its start.
    flight.Reset();
    Wait(7);
    flight.Resume(25);
    FlyFor(0);
    EXPECT_NEAR(flight.GetPosition().y(), 30, 1e-9);
}

TEST_F(Flight, PassesCoincidentPointsAndTurnsAtEachOther)
{
    flight.SetRoute({kNorthEast, kNorthEast, kNorth, GeoPoint(114, 30.01, 250), kSouth});
    // The first leg has no length, so the direction comes from the next one, which runs west.
    EXPECT_NEAR(flight.GetAzimuth(), 270, 0.01);
    flight.Resume(100);
    // An hour at 100 m/s would pass the end many times over, yet one step stops at the corner, so
    // the turn is not skipped. The climb straight up has no length over the ground and is passed
    // at once.
    EXPECT_FALSE(FlyFor(3600));
    EXPECT_NEAR(flight.GetAzimuth(), 180, 0.01);
    EXPECT_NEAR(flight.GetPosition().y(), 30.01, 1e-9);
    EXPECT_TRUE(FlyFor(12));

    // A route without a usable length is over at the first step; a single point, below, neither
    // flies nor ends.
    for (const GeoPoint& end : {kSouth, GeoPoint(NAN, 0, 0)}) {
        flight.SetRoute({kSouth, end});
        flight.Resume(100);
        EXPECT_TRUE(FlyFor(0));
    }
    flight.SetRoute({kSouth});
    flight.Resume(100);
    EXPECT_FALSE(FlyFor(100));
}

TEST_F(Flight, TheCameraStaysWithTheAvatarWhateverTheMouseDoes)
{
    CGlobeViewPort view;
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, 60'000));
    const auto drag = [&](Qt::MouseButton button) {
        QTest::mousePress(&view, button, {}, {200, 280});
        QTest::mouseMove(&view, {200, 20});
        QTest::mouseRelease(&view, button, {}, {200, 20});
    };

    CRoamingView roaming(view, {.range = 500, .stopKeepsCameraAngles = true}, clock);
    roaming.SetRoute({kSouth, kNorth});
    roaming.Fly({.heightOffset = 19, .speed = 12.5});
    drag(Qt::LeftButton);
    drag(Qt::RightButton);
    // This frame starts the flight's time, and the one after the wait moves the avatar.
    view.grabFramebuffer();
    Wait(40);
    view.grabFramebuffer();
    Viewpoint seen = view.GetManipulator().getViewpoint();
    EXPECT_NEAR(seen.focalPoint.y(), 30.0044916, 1e-7);
    EXPECT_NEAR(seen.focalPoint.z(), 144.916 + 19, 1e-2);
    EXPECT_EQ(seen.pitch, -13);
    EXPECT_EQ(seen.range, 500);

    roaming.Pause();
    // On a pause the camera looks at the route itself, without the offset of 19 metres.
    EXPECT_NEAR(view.GetManipulator().getViewpoint().focalPoint.z(), 144.916, 1e-2);
    roaming.Stop();
    seen = view.GetManipulator().getViewpoint();
    EXPECT_EQ(seen.focalPoint, kSouth);
    EXPECT_EQ(seen.pitch, -13);
}

TEST(RouteLine, KeepsItsHeightAboveTheGroundAndNeverRunsBelowIt)
{
    Map map([] {});
    const Terrain terrain(map);
    // The line is built anew on each call, so it takes the ground as it is at that moment.
    const auto heights = [&] {
        const osg::ref_ptr line = new Annotation::FeatureNode(terrain, Route{kSouth, kNorth}, {.tessellation = 2});
        std::vector<long> found;
        // The vertices are relative to the node's matrix and must go through it before they can be
        // read as places on the globe.
        for (const osg::Vec3d vertex : *static_cast<osg::Vec3Array*>(line->getChild(0)->asGeometry()->getVertexArray()))
            found.push_back(std::lround(GeoPoint::fromWorld(vertex * line->getMatrix()).z()));
        return found;
    };
    EXPECT_THAT(heights(), testing::ElementsAre(100, 150, 200));

    const CString plateau = CreateRaster("-outsize 8 8 -ot Float32 -burn 140 -a_srs EPSG:4326 -a_ullr 113 31 115 29");
    map.addLayer(*ElevationLayer::open("高地", plateau));
    // The start at 100 is lifted to the ground at 140, the end at 200 stays, and the middle is
    // 170, halfway between the two, instead of 150.
    EXPECT_THAT(heights(), testing::ElementsAre(140, 170, 200));
}
