// What a frame and a pick cost when the whole of a line is in view.
#include "bench/measure.h"
#include "host/business/solution/solution_manager_service.h"
#include "host/business/solution/solution_tools.h"
#include "host/gim/gim_common_tools.h"
#include "host/gis_view/gis_common_tool.h"
#include "host/gis_view/globe_view_port.h"
#include "tests/support/loaded_package.h"
#include "tests/support/packages/sample_packages.h"
#include "tests/support/sandbox.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTest>
#include <osgViewer/View>

using test_support::SampleSize;

namespace {

constexpr int kRuns = 9;

// Deriving from the view port gives direct access to paintGL, so a frame is drawn on demand and
// not when the event loop sends a paint event.
class CTimedView : public CGlobeViewPort
{
public:
    double FrameSeconds()
    {
        // Qt makes the context current before its own call of paintGL; a direct call has to do so
        // itself.
        makeCurrent();
        return Seconds(
            [this] {
                paintGL();
                // OpenGL only queues commands. Without waiting here, the clock would stop before
                // the frame is drawn.
                context()->functions()->glFinish();
            },
            kRuns);
    }

    double PickSeconds(const osg::Vec3d& position)
    {
        const osg::Camera& camera = *GetView()->getCamera();
        // OSG multiplies row vectors from the left, so this reads in order: world, eye, clip
        // space, window pixels. MeasureLine draws frames between moving the view and picking, so
        // the camera's matrices match what is on screen.
        const osg::Vec3d point = CCoordConverter::WGS84ToWorld(position) * camera.getViewMatrix() *
                                 camera.getProjectionMatrix() * camera.getViewport()->computeWindowMatrix();
        return Seconds(
            [&] {
                // A pick that hits nothing may cost far less than a real one, so a miss ends the
                // benchmark and is not timed.
                if (GetIntersectorList({point.x(), point.y()}).empty())
                    throw std::runtime_error("the pick missed the line");
            },
            kRuns);
    }
};

// Answers the seconds of a frame that shows the whole line.
double MeasureLine(CTimedView& view, SampleSize size, const std::string& name)
{
    const IGim& item = OpenAndLoad(test_support::MakeSampleLine({.size = size}));
    const auto towers = CGimCommonTools::GetGimTowerPackageListInOrder(item.GetGimRoot());
    // Of 5 towers this takes index 2, the third. The list must hold at least one tower.
    const CGimTowerPackage& middle = towers[towers.size() / 2];

    CGimCommonTools::LocateTowerPointList(towers);
    const double frame = view.FrameSeconds();
    Report("view_" + name + "_frame_seconds", frame);
    Report("view_" + name + "_pick_over_frame", view.PickSeconds(middle.GetPosition()) / frame);

    CGimCommonTools::LocateTowerPoint(middle);
    const double towerFrame = view.FrameSeconds();
    // Raises only the third coordinate, the height, by 20. The tower must have geometry there,
    // since a miss throws.
    const osg::Vec3d inTheLattice = middle.GetPosition() + osg::Vec3d(0, 0, 20);
    Report("view_" + name + "_tower_frame_seconds", towerFrame);
    Report("view_" + name + "_tower_pick_over_frame", view.PickSeconds(inTheLattice) / towerFrame);
    return frame;
}

} // namespace

int main(int argc, char** argv)
{
    const Sandbox sandbox(argc, argv);
    CTimedView view;
    view.resize(1280, 800);
    view.show();
    // The widget gets its OpenGL context only once it is shown, and FrameSeconds depends on that
    // context.
    if (!QTest::qWaitForWindowExposed(&view))
        return EXIT_FAILURE;

    // Taken before any package is opened, as the baseline of a view without a line.
    Report("view_empty_frame_seconds", view.FrameSeconds());
    const double sample = MeasureLine(view, SampleSize::Small, "sample_line");
    const double large = MeasureLine(view, SampleSize::Large, "large_line");
    Report("view_large_over_sample_frame", large / sample);
    ISolutionManagerService::Find()->CloseSolution();
}
