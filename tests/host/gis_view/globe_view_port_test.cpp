/*
 * Drives a real, visible globe view with mouse and wheel events and judges the outcome mostly by
 * the pixels it draws. The fixture opens the view above kPlace with a fresh active model, and
 * tests place elements by metres east, north and up from there. PixelOf turns such an offset into
 * a widget position, which serves both for clicking and for reading a colour. The model, tool,
 * selection and highlight managers are shared by the whole process, so the destructor has to clear
 * what a test left in them.
 */
#include "host/design_file/model_manager.h"
#include "host/design_file/selection_set_manager.h"
#include "host/gis_view/gis_common_tool.h"
#include "host/gis_view/globe_view_port.h"
#include "host/gis_view/high_light_manager.h"
#include "host/gis_view/text_label.h"
#include "host/gis_view/view_attributes_service.h"
#include "host/globe/geo_transform.h"
#include "host/toolkit/path_config.h"
#include "host/views/tools/operator_manager.h"
#include "host/views/tools/sel_tool_manager.h"
#include "tests/host/globe/gdal_tools.h"

#include <QTest>
#include <osg/ShapeDrawable>
#include <osgGA/TrackballManipulator>
#include <osgViewer/View>

using osgEarth::GeoPoint;

namespace {

const GeoPoint kPlace(116.4, 39.9, 50);

osg::ref_ptr<osg::Node> RedCube(float side)
{
    osg::ref_ptr cube = new osg::ShapeDrawable(new osg::Box({}, side));
    cube->setColor({1, 0, 0, 1});
    return cube;
}

// The bounds leave room for shading, which darkens a face, but reject a cube that is faded,
// highlighted or covered by something of another colour.
bool IsRed(const QColor& color)
{
    return color.red() > 80 && color.green() < 30 && color.blue() < 30;
}

// Looks straight down on kPlace from 30 m, with north up.
class GlobeView : public testing::Test
{
protected:
    GlobeView()
    {
        view.resize(640, 480);
        view.show();
        // Rendering and input need a window that is on screen, so the rest of the setup waits for
        // it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view, 60'000));
        CModelManager::GetInst().SetActiveModel(new DesignModel);
        CSelToolManager::Instance().UninstallSelectTool();
        CGISCommonTool::LocateViewPoint(kPlace.vec3d(), 0, -90, 30);
    }

    // Runs before the members are destroyed, so tools, model and highlights are released while the
    // view still exists.
    ~GlobeView() override
    {
        CSelToolManager::Instance().Reset();
        CModelManager::GetInst().SetActiveModel(nullptr);
        GetHighLightManager().RestoreAll();
    }

    static osg::Vec3d World(const osg::Vec3d& offset) { return offset * kPlace.createLocalToWorld(); }

    osg::ref_ptr<osg::Group> AddElement(const osg::Vec3d& offset, osg::Node* model)
    {
        // The geographic transform turns the model to the local east, north and up. The outer
        // group gives each element a node of its own, even when two of them hold the same cube.
        osg::ref_ptr place = new osgEarth::GeoTransform(GeoPoint::fromWorld(World(offset)));
        place->addChild(model);
        osg::ref_ptr element = new osg::Group;
        element->addChild(place);
        // The element must go into both: the scene draws it, and the active model lists it as an
        // element.
        CGisUpdateNodeTool::AddToModel(element);
        CModelManager::GetInst().GetActiveModel()->AddElements({element});
        return element;
    }

    QPoint PixelOf(const osg::Vec3d& offset)
    {
        // Rendering a frame first brings the camera's matrices up to date with the latest move of
        // the view.
        view.grabFramebuffer();
        const osg::Camera& camera = *view.GetView()->getCamera();
        const osg::Vec3d point = World(offset) * (camera.getViewMatrix() * camera.getProjectionMatrix() *
                                                  camera.getViewport()->computeWindowMatrix());
        // The window matrix counts Y from the bottom and Qt counts it from the top. In a view 480
        // high, 300 becomes 180.
        return {qRound(point.x()), view.height() - qRound(point.y())};
    }

    QColor ColorAt(const osg::Vec3d& offset) { return view.grabFramebuffer().pixelColor(PixelOf(offset)); }

    void Drag(Qt::MouseButton button, const QPoint& by)
    {
        const QPoint start = view.rect().center();
        QTest::mousePress(&view, button, {}, start);
        // A drag's move event names no button as its cause but lists the held one as pressed, so
        // it is built by hand that way. The whole distance is covered in a single step.
        QMouseEvent move(QEvent::MouseMove, start + by, view.mapToGlobal(start + by), Qt::NoButton, button, {});
        QApplication::sendEvent(&view, &move);
        QTest::mouseRelease(&view, button, {}, start + by);
    }

    static NodeList Selected()
    {
        NodeList nodes;
        for (const ElementRef& element :
             SelectionSetManager::GetManager().GetElements(CModelManager::GetInst().GetActiveModel()))
            nodes.push_back(element.GetNode());
        return nodes;
    }

    CGlobeViewPort view;
    osg::ref_ptr<osg::Node> cube = RedCube(2);
};

TEST_F(GlobeView, ABoltSeenFromTwoMetresStaysInTheMiddleFromEverySide)
{
    // At the earth's radius, single-precision coordinates are half a metre apart. A cube of 2 cm
    // seen from 2 m therefore shows at once if positions lose precision anywhere on the way to the
    // screen.
    const osg::Vec3d offset(123.456, -654.321, 7.89);
    AddElement(offset, RedCube(0.02f));
    for (const double heading : {0.0, 0.01, 47.0, 200.0}) {
        CGISCommonTool::LocateViewPoint(CCoordConverter::WorldToWGS84(World(offset)), heading, -35, 2);
        const QImage picture = view.grabFramebuffer();
        EXPECT_TRUE(IsRed(picture.pixelColor(320, 240))) << heading;
        // The cube must not reach seven pixels from the centre, so a drift of a few centimetres
        // fails the test.
        for (const QPoint& beside : {QPoint(313, 240), QPoint(327, 240), QPoint(320, 233), QPoint(320, 247)})
            EXPECT_FALSE(IsRed(picture.pixelColor(beside))) << heading;
    }
}

TEST_F(GlobeView, HighlightAndFadingTouchOneOfTwoModelsOfAMeshAndCanBeUndone)
{
    const auto left = AddElement({-5, 0, 0}, cube);
    AddElement({5, 0, 0}, cube);
    const QImage before = view.grabFramebuffer();
    CHighLightManager& manager = GetHighLightManager();
    ASSERT_TRUE(Succeeds(
        manager.LoadSettings(CPathConfig::GetSystemPath() + "Glenvar_Setting/HighLightManager/HighLightSetting.xml")));

    manager.SetFaded({left}, true);
    const QColor faded = ColorAt({-5, 0, 0});
    // Plain red has a green part below 30 by IsRed, so a value above 100 proves the fading.
    EXPECT_GT(faded.green(), 100);
    manager.HighLight({left}, highlight_style::kYellow);
    // Compares the hue alone, since lighting changes the brightness. The right-hand cube shares
    // the mesh and must stay red, so the highlight cannot be stored on the mesh.
    EXPECT_NEAR(ColorAt({-5, 0, 0}).hue(), QColor("#FFE600").hue(), 2);
    EXPECT_TRUE(IsRed(ColorAt({5, 0, 0})));

    // Reset takes away the highlight and leaves the fading, which has to be undone separately
    // before the whole picture matches again.
    manager.Reset();
    EXPECT_EQ(ColorAt({-5, 0, 0}), faded);
    manager.SetFaded({left}, false);
    EXPECT_EQ(view.grabFramebuffer(), before);
}

TEST_F(GlobeView, AHighlightShowsThroughTheFadingOfAParentOrChild)
{
    const auto device = AddElement({}, cube);
    // The first child is the transform that places the cube, so it covers the same pixels as the
    // device.
    osg::Node* part = device->getChild(0);
    GetHighLightManager().HighLight({device});
    const QColor highlighted = ColorAt({});

    GetHighLightManager().SetFaded({part}, true);
    EXPECT_EQ(ColorAt({}), highlighted);

    // Clears both effects so that the second half starts afresh with the roles swapped: the parent
    // is faded and the child is highlighted.
    GetHighLightManager().RestoreAll();
    GetHighLightManager().SetFaded({device}, true);
    GetHighLightManager().HighLight({part});
    EXPECT_EQ(ColorAt({}), highlighted);
}

TEST_F(GlobeView, AClickSelectsTheNearestElementAndADragSelectsNothing)
{
    const auto lower = AddElement({0, 0, -5}, RedCube(6));
    // The model is 1000 units wide and scaled down to 1 m. Hits have to be compared by distance in
    // the world; distances in the model's own units would be a thousand times too large and let
    // the lower cube win.
    osg::ref_ptr inMillimetres = new osg::MatrixTransform(osg::Matrix::scale(1e-3, 1e-3, 1e-3));
    inMillimetres->addChild(RedCube(1000));
    const auto upper = AddElement({}, inMillimetres);

    QTest::mouseClick(&view, Qt::LeftButton, {}, PixelOf({}));
    EXPECT_EQ(Selected(), NodeList{upper});
    EXPECT_FALSE(IsRed(ColorAt({})));
    // This point is on the top face of the lower cube, 2 m off the axis, where the upper cube with
    // its half width of 0.5 m does not cover it. The new selection replaces the old one, so the
    // upper cube is red again.
    QTest::mouseClick(&view, Qt::LeftButton, {}, PixelOf({2, 2, -2}));
    EXPECT_EQ(Selected(), NodeList{lower});
    EXPECT_TRUE(IsRed(ColorAt({})));

    QTest::mouseClick(&view, Qt::RightButton);
    // The drag starts at the centre of the view, over the upper cube, so treating it as a click
    // would select something.
    Drag(Qt::LeftButton, {40, 0});
    EXPECT_TRUE(Selected().empty());
}

TEST_F(GlobeView, TheGroundFollowsADragAndTheWheelZoomsToTheCursor)
{
    const QPoint start = PixelOf({});
    Drag(Qt::LeftButton, {60, -40});
    EXPECT_LE((PixelOf({}) - start - QPoint(60, -40)).manhattanLength(), 1);

    AddElement({6, 3, 9}, cube);
    // The cube is 2 m high around a centre at 9, so this is the middle of its top face. Zooming
    // must hold that point under the cursor, not the ground behind it.
    const QPoint cursor = PixelOf({6, 3, 10});
    // Qt reports 120 per wheel notch, so this is five notches forward.
    QWheelEvent wheel(cursor, view.mapToGlobal(cursor), {}, {0, 600}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    EXPECT_LE((PixelOf({6, 3, 10}) - cursor).manhattanLength(), 2);
    EXPECT_LT(view.GetManipulator().getViewpoint().range, 15);

    const osgEarth::Viewpoint before = view.GetManipulator().getViewpoint();
    Drag(Qt::RightButton, {100, -100});
    view.grabFramebuffer();
    const osgEarth::Viewpoint after = view.GetManipulator().getViewpoint();
    EXPECT_EQ(after.focalPoint, before.focalPoint);
    EXPECT_GT(after.heading, 10);
    EXPECT_GT(after.pitch, -80);
}

TEST_F(GlobeView, ElevationRaisesTheGroundAndAnImageDrapesIt)
{
    const auto hill = osgEarth::ElevationLayer::open(
        {}, CreateRaster(u"-outsize 20 20 -ot Float32 -burn 55 -a_srs EPSG:4326 -a_ullr 116.39 39.91 116.41 39.89"_s));
    // The southern edge of the blue image is latitude 39.9, which runs through kPlace. The ground
    // is thus blue to the north of the centre and not to the south.
    const auto northernHalf = osgEarth::ImageLayer::open(
        {},
        CreateRaster(
            u"-outsize 900 900 -bands 3 -burn 0 -burn 0 -burn 255 -a_srs EPSG:4326 -a_ullr 116.399 39.902 116.401 39.9"_s));
    ASSERT_TRUE(Succeeds(hill) && Succeeds(northernHalf));
    AddElement({}, cube);
    // A height of 5 is altitude 55, the level of the hill. Before the hill is there, the same
    // pixels show lower ground farther from the centre, yet on the same side of the image's edge.
    const auto expectImageInTheNorthOnly = [&] {
        EXPECT_EQ(ColorAt({0, 5, 5}).hue(), 240);
        EXPECT_NE(ColorAt({0, -5, 5}).hue(), 240);
    };

    view.GetMapNode()->getMap().addLayer(*northernHalf);
    expectImageInTheNorthOnly();
    EXPECT_TRUE(IsRed(ColorAt({})));
    EXPECT_EQ(CGISCommonTool::GetAccurateAlt(kPlace.x(), kPlace.y()), std::nullopt);

    view.GetMapNode()->getMap().addLayer(*hill);
    expectImageInTheNorthOnly();
    // The cube spans altitudes 49 to 51 and now lies under ground at 55.
    EXPECT_FALSE(IsRed(ColorAt({})));
    EXPECT_EQ(CGISCommonTool::GetAccurateAlt(kPlace.x(), kPlace.y()), 55);

    // Hiding this child of the map node uncovers the cube, which shows that the ground had covered
    // it and that it was still being drawn.
    view.GetMapNode()->getChild(0)->setNodeMask(0);
    EXPECT_TRUE(IsRed(ColorAt({})));
}

TEST_F(GlobeView, DrawsOnlyOnDemand)
{
    struct Animation : osgGA::GUIEventHandler
    {
        using GUIEventHandler::handle;
        bool handle(const osgGA::GUIEventAdapter& event, osgGA::GUIActionAdapter& action) override
        {
            // Frames one to four ask for another and the fifth asks for no more, so the count must
            // stop at exactly 5.
            if (event.getEventType() == osgGA::GUIEventAdapter::FRAME)
                action.requestContinuousUpdate(++frames < 5);
            return false;
        }
        int frames = 0;
    };

    // Lets redraws left over from the setup finish before frames are counted.
    QTest::qWait(100);
    const osg::ref_ptr animation = new Animation;
    view.GetView()->addEventHandler(animation);
    view.RequestRedraw();
    EXPECT_TRUE(QTest::qWaitFor([&] { return animation->frames >= 5; }, 30000));
    QTest::qWait(300);
    EXPECT_EQ(animation->frames, 5);
}

TEST_F(GlobeView, OfCaptionsThatWouldCoverEachOtherOnlyTheNearestIsDrawn)
{
    // Each call adds its captions, takes the picture and removes them again, so pictures from
    // different calls can be compared directly.
    const auto picture = [&](const std::vector<std::pair<CString, osg::Vec3d>>& captions) {
        const osg::ref_ptr layer = CreateLabelLayer();
        for (const auto& [text, offset] : captions)
            layer->addChild(CreateTextLabel(text, GeoPoint::fromWorld(World(offset)), 1000));
        CGisUpdateNodeTool::AddToModel(layer);
        const QImage shown = view.grabFramebuffer();
        CGisUpdateNodeTool::DeleteFromModel(layer);
        return shown;
    };
    const QImage nearer = picture({{u"甲"_s, {0, 0, 5}}});
    // The comparisons below would prove nothing if a caption left no trace in the picture.
    ASSERT_NE(nearer, picture({}));
    // The higher caption is the nearer one, as the camera looks down from above. It has to win
    // whether it is added first or last.
    EXPECT_EQ(picture({{u"乙"_s, {0.5, 0, 0}}, {u"甲"_s, {0, 0, 5}}}), nearer);
    EXPECT_EQ(picture({{u"甲"_s, {0, 0, 5}}, {u"乙"_s, {0, 0.3, 0}}}), nearer);

    const QImage apart = picture({{u"甲"_s, {0, 0, 5}}, {u"乙"_s, {4, 0, 0}}});
    EXPECT_NE(apart, nearer);
    EXPECT_NE(apart, picture({{u"乙"_s, {4, 0, 0}}}));
}

TEST_F(GlobeView, WireframeLeavesFacesOpen)
{
    AddElement({}, RedCube(8));
    const auto service =
        sof::framework::CBundleContext::Instance().GetService<IViewAttributesService>(IViewAttributesService::kName);
    ASSERT_TRUE(service->SetAttribute(view, u"着色"_s, u"线框"_s));
    // The point is on the top face but off its edges and diagonals, where a line of the wireframe
    // could run.
    EXPECT_FALSE(IsRed(ColorAt({1, 0, 4})));
    ASSERT_TRUE(service->SetAttribute(view, u"着色"_s, u"着色"_s));
    EXPECT_TRUE(IsRed(ColorAt({1, 0, 4})));
}

TEST_F(GlobeView, AToolThatEndsItselfGivesWayToTheDefaultTool)
{
    // Removes itself from within its own click handler, and asks for removal again while it is
    // being taken down. The nested request must neither recurse without end nor take the default
    // tool with it.
    struct OneClickTool : CElementSetTool
    {
        void _OnDataButton(const ButtonEvent&) override { CSelToolManager::Instance().UninstallSelectTool(); }
        void _PreExitTool() override { CSelToolManager::Instance().UninstallSelectTool(); }
    };
    CString prompt;
    QObject::connect(&COperatorManager::GetInst(), &COperatorManager::PromptChanged, &view,
                     [&](const CString& text) { prompt = text; });
    CSelToolManager& tools = CSelToolManager::Instance();
    tools.InstallSelectTool(new CElementSetTool, ToolRole::Default, u"选择"_s);
    tools.InstallSelectTool(new OneClickTool, ToolRole::Temporary, u"点一下"_s);
    EXPECT_EQ(prompt, u"点一下"_s);
    // An observer does not keep the tool alive, so it turns invalid once the last owner has let
    // go.
    const osg::observer_ptr<CTool> temporary = COperatorManager::GetInst().GetActiveTool();

    QTest::mouseClick(&view, Qt::LeftButton);
    EXPECT_EQ(COperatorManager::GetInst().GetActiveTool(), tools.GetDefaultTool());
    EXPECT_EQ(prompt, u"选择"_s);
    EXPECT_FALSE(temporary.valid());
    // The connected function writes to a local variable that is gone when the fixture resets the
    // tools, so it has to be disconnected first.
    COperatorManager::GetInst().disconnect(&view);
}

TEST_F(GlobeView, AViewWithoutAGlobeCanShareItsModelsAndComeAndGo)
{
    AddElement({}, cube);
    // The preview and its window are destroyed at the end of each round while the cube lives on.
    // The second round and the final check on the globe show that the shared cube can still be
    // drawn afterwards.
    for (int opening = 0; opening < 2; ++opening) {
        COsgViewPort preview;
        preview.GetModelRoot()->addChild(cube);
        preview.GetView()->setCameraManipulator(new osgGA::TrackballManipulator);
        preview.resize(200, 200);
        preview.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview, 60'000));
        EXPECT_TRUE(IsRed(preview.grabFramebuffer().pixelColor(100, 100)));
        EXPECT_EQ(preview.GetIntersectorList({100, 100}).size(), 1);
    }
    EXPECT_TRUE(IsRed(ColorAt({})));
}

} // namespace
