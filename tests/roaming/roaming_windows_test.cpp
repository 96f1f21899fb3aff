/*
 * Drives the two roaming dialogs in the running program, one along the towers of a line and one
 * along picked towers or devices, with sample packages as projects. A route comes from the
 * dialog's lists or from clicks in the globe view; "startPause" then sets an avatar flying with
 * the camera behind it. Tests follow the flight by the camera's viewpoint, by the buttons that are
 * enabled and by the colours of the drawn frame. ExpectNothingLeft compares the view with what
 * Open noted, so it needs an Open before it.
 */
#include "host/gim/gim_common_tools.h"
#include "host/gis_view/gis_common_tool.h"
#include "host/gis_view/globe_view_port.h"
#include "host/globe/geo_math.h"
#include "host/views/tools/operator_manager.h"
#include "host/views/tools/sel_tool_manager.h"
#include "roaming/line/tower_lists.h"
#include "roaming/project/cruise_tool.h"
#include "shared/solution_getters.h"
#include "tests/support/app_driver.h"
#include "tests/support/packages/sample_packages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <osgViewer/View>

using osgEarth::GeoPoint;
using test_support::CPackageBuilder;
using test_support::MakeSampleLine;
using test_support::MakeSampleSubstation;

namespace {

class Roaming : public testing::Test
{
protected:
    static CGlobeViewPort& View() { return *CGlobeViewPort::GetActive(); }
    static osgEarth::Viewpoint Seen() { return View().GetManipulator().getViewpoint(); }
    static CGimRoot Root() { return GetCurSolution()->GetGims().front()->GetGimRoot(); }
    // Counts from 1 like the names of the towers, so Tower(2) is N2.
    static GeoPoint Tower(size_t number)
    {
        return GeoPoint(CGimCommonTools::GetGimTowerPackageListInOrder(Root()).at(number - 1).GetPosition());
    }
    // Distance over the ground; the height of the camera's focal point does not enter.
    static double MetresFrom(const GeoPoint& point) { return osgEarth::GeoMath::distance(point, Seen().focalPoint); }
    static const Route& PickedPoints()
    {
        // The cast to a reference throws if another tool is active. The route belongs to the tool,
        // so the reference must not be kept beyond it.
        return dynamic_cast<CCruiseTool&>(*COperatorManager::GetInst().GetActiveTool()).GetRoutePoints();
    }

    static void ClickOnTower(size_t number)
    {
        // The camera looks at a point 12 metres up the tower, which puts the tower in the middle
        // of the view, where a click without a position lands.
        CGISCommonTool::LocateViewPoint(Tower(number).vec3d() + osg::Vec3d(0, 0, 12), 60, -10, 200);
        QTest::mouseClick(&View(), Qt::LeftButton);
    }

    static int CountPixels(const std::function<bool(QColor)>& matches)
    {
        // Grabbing draws a new frame, so in a flight the count also moves the avatar on.
        const QImage picture = View().grabFramebuffer();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += matches(picture.pixelColor(x, y));
        return count;
    }
    static int LinePixels()
    {
        return CountPixels([](QColor c) { return c.red() > 200 && c.green() < 70 && c.blue() < 70; });
    }
    static int WingPixels()
    {
        // A narrow band of orange, strong in colour. Grey pixels have the hue -1 and fall out.
        return CountPixels([](QColor c) { return c.hue() > 18 && c.hue() < 32 && c.saturation() > 200; });
    }

    void Open(const CString& command, const CString& name)
    {
        // Noted before the command runs, since the dialog may change both.
        m_usualManipulator = &View().GetManipulator();
        m_models = View().GetModelRoot()->getNumChildren();
        app.RunCommand(command);
        dialog = &Find(app.Frame(), name);
    }
    void OpenProjectRoaming() { Open("CMD_SOLUTIONROAM", "solutionCruise"); }
    void OpenLineRoaming() { Open("CMD_THREEDCRUISE", "lineCruise"); }

    /// The sample line "甲" and a copy of it "乙" moved north, in one solution; the copy's line takes the name given,
    /// so that both name their towers' entries alike. Gives the copy.
    const IGim& OpenSampleLineAndAMovedCopy(const QByteArray& lineName = {})
    {
        CPackageBuilder moved = MakeSampleLine();
        for (QByteArray& entry : moved.Entries() | std::views::values) {
            // Moves the copy one degree of latitude north, so its towers can be told from the
            // first line's by place even where the names are equal.
            entry.replace("BLHA=31.", "BLHA=32.");
            if (!lineName.isEmpty())
                entry.replace("东山", lineName);
        }
        EXPECT_TRUE(Succeeds(MakeSampleLine().Write(AddLocalProject("线路", "甲", GimRootType::Line) + "甲.gim")));
        EXPECT_TRUE(Succeeds(moved.Write(AddLocalProject("线路", "乙", GimRootType::Line) + "乙.gim")));
        // Both packages lie in the one project that is opened here, so both are in the solution
        // when the dialog fills its lists.
        app.OpenEntry("线路");
        OpenLineRoaming();
        const auto gims = GetCurSolution()->GetGims();
        // The order of the packages is not taken for granted: the copy is looked up by its name.
        return *gims.at(std::ranges::find(gims, u"乙"_s, &IGim::GetName) - gims.begin());
    }

    void ChooseStartTower(int row) const
    {
        QComboBox& startList = Find<QComboBox>(*dialog, "startTower");
        // Guards the rows that callers work out. A choice by text would not do, because "N2"
        // occurs once for either project.
        ASSERT_EQ(startList.itemText(row), "N2");
        startList.setCurrentIndex(row);
        // Setting the index in code does not emit activated, the signal for a choice made by the
        // user, so it is sent by hand.
        emit startList.activated(row);
    }

    /// After a start at N2 of the package's line.
    void ExpectTheRouteFromN2ToN11Of(const IGim& gim) const
    {
        Choose(*dialog, "endTower", "N11");
        EXPECT_EQ(Find<QTableWidget>(*dialog, "routes").item(0, 1)->text(), "N2,N11");
        const auto towers = CGimCommonTools::GetGimTowerPackageListInOrder(gim.GetGimRoot());
        // The place of the second tower tells the two packages apart; the names in the table could
        // not.
        EXPECT_EQ(Seen().focalPoint, GeoPoint(towers.at(1).GetPosition()));
    }

    void ChooseTowers(const CString& start, const CString& end) const
    {
        // The start has to come first, because the list of ends is disabled until there is one.
        Choose(*dialog, "startTower", start);
        Choose(*dialog, "endTower", end);
    }
    void TypeHeight(const CString& keys) const
    {
        QSpinBox& height = Find<QSpinBox>(*dialog, "height");
        // Keys instead of setValue, so the box can refuse single characters or be left empty, as
        // it can for a user.
        height.selectAll();
        QTest::keyClick(&height, Qt::Key_Delete);
        QTest::keyClicks(&height, keys);
    }

    /// The names of the buttons that can be pressed.
    CString Buttons() const
    {
        QStringList names;
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->isEnabled())
                names.append(button->objectName());
        // Sorted, so a comparison does not depend on the order of the widgets. With nothing
        // enabled the text is empty.
        names.sort();
        return names.join(' ');
    }
    // The button names what it would do next, so it reads as a pause exactly while the avatar
    // flies.
    bool IsFlying() const { return Find<QPushButton>(*dialog, "startPause").text() == "|| 暂  停"; }

    void ExpectNothingLeft() const
    {
        // Not an equality, because closing the project takes its own models away as well.
        EXPECT_LE(View().GetModelRoot()->getNumChildren(), m_models);
        EXPECT_TRUE(View().GetView()->getEventHandlers().empty());
        EXPECT_EQ(&View().GetManipulator(), m_usualManipulator);
    }

    AppDriver app;
    QPointer<QWidget> dialog;

private:
    const osgEarth::Util::EarthManipulator* m_usualManipulator = nullptr;
    unsigned m_models = 0;
};

} // namespace

TEST_F(Roaming, FliesAlongALineFromTowerToTower)
{
    app.OpenProject(MakeSampleLine());
    OpenLineRoaming();
    EXPECT_EQ(Buttons(), "");
    EXPECT_FALSE(Find(*dialog, "endTower").isEnabled());
    // The middle of the view must stay free, as that is where the tests click.
    EXPECT_FALSE(dialog->geometry().contains(View().mapToGlobal(View().rect().center())));
    ChooseTowers("N2", "N11");
    EXPECT_EQ(Find<QTableWidget>(*dialog, "routes").item(0, 1)->text(), "N2,N11");
    EXPECT_TRUE(ReadTestFile(CTowerLists::GetEndFile()).contains("Name=\"N12\""));
    const CString entry = CGimCommonTools::GetGimTowerPackageListInOrder(Root()).at(1).GetGimFileName();
    // The start list is kept in a file, and an entry holds the place of the tower's package along
    // with its name, since a name alone is not unique.
    EXPECT_TRUE(ReadTestFile(CTowerLists::GetStartFile()).contains(u"Name=\"N2\" Data=\"1/%1\""_s.arg(entry).toUtf8()));
    EXPECT_EQ(Buttons(), "startPause");
    EXPECT_EQ(Seen().focalPoint, Tower(2));
    // The avatar appears with the start of the flight, not with the choice of a route.
    EXPECT_EQ(WingPixels(), 0);
    SaveScreenshot(*dialog, "line-roaming");

    Press(*dialog, "startPause");
    EXPECT_FALSE(Find(*dialog, "startTower").isEnabled());
    EXPECT_NEAR(Seen().focalPoint.z(), Tower(2).z() + 19, 3);
    EXPECT_TRUE(Eventually([] { return MetresFrom(Tower(2)) > 10; }));
    EXPECT_GT(WingPixels(), 100);
    EXPECT_GT(LinePixels(), 100);
    SaveScreenshot(app.Frame(), "line-flight");

    const GeoPoint avatar = Seen().focalPoint;
    Press(*dialog, "startPause");
    // On a pause the camera is released from the avatar but keeps its height, so the view does not
    // jump.
    EXPECT_FALSE(Seen().node.valid());
    EXPECT_NEAR(Seen().focalPoint.z(), avatar.z(), 3);
    Choose(*dialog, "speed", "8.0倍");
    Press(*dialog, "startPause");
    // Going on continues from where the pause was, also with another speed; it does not begin
    // again at N2.
    EXPECT_GT(MetresFrom(Tower(2)), 10);
    // The flight ends by itself here. The dialog then goes back to its state before the start,
    // with the camera at the first tower.
    EXPECT_TRUE(Eventually([&] { return !IsFlying(); }));
    EXPECT_EQ(Buttons(), "startPause");
    EXPECT_EQ(Seen().focalPoint, Tower(2));

    Press(*dialog, "startPause");
    dialog->close();
    ExpectNothingLeft();
    // Closing in the middle of a flight must hand the mouse back to the usual selection tool.
    EXPECT_EQ(COperatorManager::GetInst().GetActiveTool(), CSelToolManager::Instance().GetDefaultTool());
}

TEST_F(Roaming, InFlightAShiftClickGoesThereInAnArcAndLeavesTheAvatar)
{
    app.OpenProject(MakeSampleLine());
    OpenLineRoaming();
    ChooseTowers("N2", "N11");
    Press(*dialog, "startPause");
    const QPoint aside = View().rect().center() + QPoint(200, 60);
    const osgEarth::Viewpoint following = Seen();
    const auto frameNumber = [] { return View().GetView()->getFrameStamp()->getFrameNumber(); };
    const unsigned beforeClicks = frameNumber();
    QTest::mouseDClick(&View(), Qt::LeftButton, {}, aside);
    // Input takes effect in later frames, so without this wait the check that nothing moved could
    // pass too early.
    EXPECT_TRUE(Eventually([&] { return frameNumber() > beforeClicks + 2; }));
    EXPECT_TRUE(Seen().node.valid());
    EXPECT_EQ(std::tuple(Seen().heading, Seen().pitch, Seen().range),
              std::tuple(following.heading, following.pitch, following.range));

    const GeoPoint avatar = Seen().focalPoint;
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::ShiftModifier, aside);
    double highest = 0;
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(Eventually([&] {
        // The range is sampled at each poll to catch the top of the arc. The minimum of a second
        // is needed because the range also equals the old one before the camera has set off.
        highest = std::max(highest, Seen().range);
        return clock.elapsed() > 1000 && Seen().range == following.range;
    }));
    // The camera has left the avatar, so it no longer follows a node.
    EXPECT_FALSE(Seen().node.valid());
    EXPECT_GT(MetresFrom(avatar), 100);
    EXPECT_GT(highest, following.range + 10) << "the camera rises on its way";
    SaveScreenshot(app.Frame(), "line-flight-gone-aside");

    const GeoPoint landed = Seen().focalPoint;
    const QPoint start = View().rect().center();
    QTest::mousePress(&View(), Qt::LeftButton, Qt::ShiftModifier, start);
    // QTest::mouseMove carries neither button nor modifier, so the drag with Shift held needs an
    // event of its own.
    QMouseEvent move(QEvent::MouseMove, start + QPoint(80, 0), View().mapToGlobal(start + QPoint(80, 0)), Qt::NoButton,
                     Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&View(), &move);
    QTest::mouseRelease(&View(), Qt::LeftButton, Qt::ShiftModifier, start + QPoint(80, 0));
    EXPECT_TRUE(Eventually([&] { return osgEarth::GeoMath::distance(landed, Seen().focalPoint) > 10; }))
        << "the earth moves with the drag";

    // Sixty notches of 120 bring the camera as near as it can get, where the range stops at 0.1.
    QWheelEvent wheel(start, View().mapToGlobal(start), {}, {0, 120 * 60}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&View(), &wheel);
    EXPECT_TRUE(Eventually([] { return Seen().range == 0.1; }));
}

TEST_F(Roaming, AnotherChoiceEndsThePausedFlight)
{
    app.OpenProject(MakeSampleLine());
    OpenLineRoaming();
    const auto pauseAFlight = [&] {
        ChooseTowers("N1", "N12");
        Press(*dialog, "startPause");
        Press(*dialog, "startPause");
        // "stop" is enabled while a flight is paused, so its absence below shows that the flight
        // has ended.
        EXPECT_EQ(Buttons(), "startPause stop");
    };

    pauseAFlight();
    QTableWidget& routes = Find<QTableWidget>(*dialog, "routes");
    const QPoint row = routes.visualItemRect(routes.item(0, 1)).center();
    QTest::mouseClick(routes.viewport(), Qt::LeftButton, {}, row);
    // One click selects the whole row, both its columns, and leaves the paused flight alone; the
    // double click after it ends the flight but keeps the route.
    EXPECT_EQ(routes.selectedItems().size(), 2);
    QTest::mouseDClick(routes.viewport(), Qt::LeftButton, {}, row);
    EXPECT_EQ(Buttons(), "startPause");

    QComboBox& startList = Find<QComboBox>(*dialog, "startTower");
    for (const char* list : {"endTower", "startTower"}) {
        pauseAFlight();
        // The first item is the project's own row and no tower, so choosing it in either list
        // leaves no route.
        Choose(*dialog, list, startList.itemText(0));
        EXPECT_EQ(Buttons(), "");
        ExpectNothingLeft();
    }

    app.ExpectMessage("所选点间无连接线路信息，无法漫游!");
    // The same tower at both ends gives no stretch of line to fly.
    ChooseTowers("N2", "N2");
    EXPECT_EQ(Buttons(), "");
    startList.showPopup();
    SaveScreenshot(*startList.view(), "tower-list");
    startList.hidePopup();
}

TEST_F(Roaming, AChoiceInTheSecondOfTwoProjectsWithLikeNamedTowersStaysInIt)
{
    const IGim& second = OpenSampleLineAndAMovedCopy("西山");

    QComboBox& startList = Find<QComboBox>(*dialog, "startTower");
    // The project's row is followed by N1 and N2, so N2 stands two rows below it.
    ChooseStartTower(startList.findText("西山220kV线路工程") + 2);
    EXPECT_EQ(Find<QComboBox>(*dialog, "endTower").itemText(0), "西山220kV线路工程");
    ExpectTheRouteFromN2ToN11Of(second);
}

// The projects of two copies of one package share their name as well as their towers' entries.
TEST_F(Roaming, TheEndListOfACopiedProjectHoldsOnlyItsOwnTowers)
{
    const IGim& second = OpenSampleLineAndAMovedCopy();

    // The lists follow the order of the solution's packages.
    QComboBox& startList = Find<QComboBox>(*dialog, "startTower");
    const CString project = startList.itemText(0);
    QList<int> projectRows;
    for (int index = 0; index < startList.count(); ++index)
        if (startList.itemText(index) == project)
            projectRows.append(index);
    // Both projects have the same name, so a lookup by text would find the first of them twice.
    ASSERT_EQ(projectRows.size(), 2);
    const auto gims = GetCurSolution()->GetGims();
    // The copy's place among the packages gives the row of its project: if it is the second
    // package, the second of the rows found, and two further down its N2.
    ChooseStartTower(projectRows.at(int(std::ranges::find(gims, &second) - gims.begin())) + 2);
    const QComboBox& endList = Find<QComboBox>(*dialog, "endTower");
    int projectItems = 0;
    for (int index = 0; index < endList.count(); ++index)
        projectItems += endList.itemText(index) == project;
    // One heading in the end list means that the other project's towers were not mixed in.
    EXPECT_EQ(projectItems, 1);
    ExpectTheRouteFromN2ToN11Of(second);
}

TEST_F(Roaming, ADamagedTowerListIsReportedAndLeftAlone)
{
    app.OpenProject(MakeSampleLine());
    // Cut off in the middle of a tag, so it cannot be parsed. The content must survive the
    // message.
    WriteTestFile(CTowerLists::GetStartFile(), "<Tow");
    app.ExpectMessage("漫游起点.xml");
    OpenLineRoaming();
    EXPECT_EQ(ReadTestFile(CTowerLists::GetStartFile()), "<Tow");

    WriteTestFile(CTowerLists::GetStartFile(), "<Own kept='1'/>");
    QComboBox& startList = Find<QComboBox>(*dialog, "startTower");
    // Opening the list reads and writes the file again. This time it is well-formed, so what it
    // holds of its own is kept beside the towers.
    startList.showPopup();
    startList.hidePopup();
    // One row for the project and twelve for its towers.
    EXPECT_EQ(startList.count(), 13);
    EXPECT_TRUE(ReadTestFile(CTowerLists::GetStartFile()).contains("<Own kept=\"1\">"));
}

TEST_F(Roaming, FliesAlongPickedTowers)
{
    app.OpenProject(MakeSampleLine());
    OpenProjectRoaming();
    // Before "pick" is pressed, a click on a tower adds nothing to a route.
    ClickOnTower(3);
    EXPECT_EQ(Buttons(), "pick");
    Press(*dialog, "pick");
    EXPECT_EQ(app.Frame().GetPrompt(), "请选择拾取对象");
    ClickOnTower(3);
    // A second click on the same tower is dropped, and one point is not enough to start. Coming
    // back to tower 3 after tower 9 is a point of its own.
    ClickOnTower(3);
    EXPECT_EQ(Buttons(), "clear pick");
    ClickOnTower(9);
    ClickOnTower(3);
    // The right button ends the picking, so the click on tower 5 after it does not count.
    QTest::mouseClick(&View(), Qt::RightButton);
    ClickOnTower(5);
    EXPECT_EQ(PickedPoints(), (Route{Tower(3), Tower(9), Tower(3)}));
    SaveScreenshot(*dialog, "project-roaming");

    TypeHeight("10001");
    // The box lets 10001 be typed; the range is checked at the start, which is then refused.
    app.ExpectMessage("高度值必须在[0-10000]范围内");
    Press(*dialog, "startPause");
    EXPECT_FALSE(IsFlying());
    // The box drops the minus and the "x", which leaves 60. The camera looks at a point 4 metres
    // above that.
    TypeHeight("-6x0");
    Press(*dialog, "startPause");
    EXPECT_EQ(Buttons(), "startPause stop");
    EXPECT_NEAR(Seen().focalPoint.z(), Tower(3).z() + 64, 3);
    EXPECT_TRUE(Eventually([] { return MetresFrom(Tower(3)) > 5; }));

    Press(*dialog, "startPause");
    // After No the flight is still paused where it was and can go on.
    app.ExpectQuestion("清除路线将停止当前飞行", Answer::No);
    Press(*dialog, "clear");
    // An emptied box falls back to the height it had before, as the check for "60" below shows.
    TypeHeight("");
    Press(*dialog, "startPause");
    EXPECT_GT(MetresFrom(Tower(3)), 5);
    EXPECT_EQ(Find<QSpinBox>(*dialog, "height").text(), "60");

    Press(*dialog, "startPause");
    Press(*dialog, "pick");
    // A tower picked in the pause changes the route, so the next start begins at tower 3 again and
    // does not go on from the old place.
    ClickOnTower(5);
    // Clicked directly so that no frame moves the avatar on before the distance is measured.
    Find<QPushButton>(*dialog, "startPause").click();
    EXPECT_LT(MetresFrom(Tower(3)), 0.01);

    Press(*dialog, "startPause");
    app.ExpectQuestion("清除路线将停止当前飞行", Answer::Yes);
    Press(*dialog, "clear");
    EXPECT_EQ(Buttons(), "pick");
    ExpectNothingLeft();
}

/// The vertices of a model in the world, in their order.
std::vector<osg::Vec3d> WorldVertices(osg::Node& model)
{
    struct Visitor : osg::NodeVisitor
    {
        Visitor() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) {}
        void apply(osg::Geometry& geometry) override
        {
            // The vertices are floats relative to their own node, while places on the globe are
            // millions of metres from its centre, where a float has steps of about half a metre.
            // They are therefore turned into doubles before the matrix is applied.
            const osg::Matrixd toWorld = osg::computeLocalToWorld(getNodePath());
            if (const auto* vertices = dynamic_cast<const osg::Vec3Array*>(geometry.getVertexArray()))
                for (const osg::Vec3d vertex : *vertices)
                    points.push_back(vertex * toWorld);
        }
        std::vector<osg::Vec3d> points;
    } visitor;
    model.accept(visitor);
    return visitor.points;
}

TEST_F(Roaming, AClickOnAWireInFrontOfATowerAddsNoPoint)
{
    app.OpenProject(MakeSampleLine());
    OpenProjectRoaming();
    Press(*dialog, "pick");
    const auto towers = CGimCommonTools::GetGimTowerPackageListInOrder(Root());
    // The wire between N2 and N3; the test aims at N3 through it.
    const CGimWirePackage wire = CGimCommonTools::GetWireBy2Tower(towers[1], towers[2]).front();
    std::vector<osg::Vec3d> span = WorldVertices(*GetKNodeOsgNode(wire.GetSubDevice(0).get()));
    const osg::Vec3d tower = CGISCommonTool::GetModelsBound({GetKNodeOsgNode(towers[2].GetTower().get())}).center();
    // The vertices may run in either direction. Afterwards the last ones are those at the tower,
    // so a point at seven eighths of the list is close to it.
    if ((span.front() - tower).length() < (span.back() - tower).length())
        std::ranges::reverse(span);

    // From beside the span the tower stands right behind a point of the wire.
    const osg::Vec3d onWire = span[span.size() * 7 / 8];
    const GeoPoint place = GeoPoint::fromWorld(onWire);
    // Turns the direction from the wire to the tower into the local frame at the wire, with x
    // east, y north and z up.
    const osg::Vec3d ahead = osg::Matrixd::transform3x3(place.createLocalToWorld(), tower - onWire);
    // The heading is counted from north towards east, hence x before y: equal parts of both give
    // 45 degrees.
    const double heading = osg::RadiansToDegrees(std::atan2(ahead.x(), ahead.y()));
    const double pitch = osg::RadiansToDegrees(std::atan2(ahead.z(), std::hypot(ahead.x(), ahead.y())));
    // The camera stands 40 metres back on the line through both, so the click meets the wire first
    // and the tower behind it.
    CGISCommonTool::LocateViewPoint(place.vec3d(), heading, pitch, 40);
    QTest::mouseClick(&View(), Qt::LeftButton);
    // The click must not go through the wire to the tower; the user gets a hint, and the next hit
    // brings the usual prompt back.
    EXPECT_THAT(PickedPoints(), testing::IsEmpty());
    EXPECT_EQ(app.Frame().GetPrompt(), "未拾取到杆塔或设备，请放大视图后直接点击杆塔或设备");

    ClickOnTower(3);
    EXPECT_EQ(PickedPoints(), Route{Tower(3)});
    EXPECT_EQ(app.Frame().GetPrompt(), "请选择拾取对象");
}

TEST_F(Roaming, FliesThroughASubstationUntilAnotherToolTakesOver)
{
    app.OpenProject(MakeSampleSubstation());
    OpenProjectRoaming();
    Press(*dialog, "pick");
    const auto equipment = CGimCommonTools::GetGimSubNodeListByType(Root(), gim_tag::kEquipment);
    const auto boundOf = [](const CGimBase& device) {
        return CGISCommonTool::GetModelsBound({GetKNodeOsgNode(device.get())});
    };
    // The device farthest from the first makes the route as long as the station allows from there.
    const CGimBase farthest = std::ranges::max(equipment, {}, [&](const CGimBase& device) {
        return (boundOf(device).center() - boundOf(equipment.front()).center()).length();
    });
    for (const CGimBase& device : {equipment.front(), farthest}) {
        // Seen from straight above, the middle of the device lies under the middle of the view, so
        // the picked point must be less than a metre from it.
        CGISCommonTool::LocateBound(boundOf(device), 0, -90);
        QTest::mouseClick(&View(), Qt::LeftButton);
        ASSERT_FALSE(PickedPoints().empty());
        EXPECT_LT(MetresFrom(PickedPoints().back()), 1);
    }
    // The flight takes seconds, so no frame may come before the pause.
    Find<QPushButton>(*dialog, "startPause").click();
    // Brings the camera to 120 metres, near enough for avatar and line to cover the pixels counted
    // below.
    CGISCommonTool::LocateViewPtNoChangeAngle(Seen().focalPoint.vec3d(), 120);
    Find<QPushButton>(*dialog, "startPause").click();
    EXPECT_GT(WingPixels(), 100);
    EXPECT_GT(LinePixels(), 30);
    SaveScreenshot(app.Frame(), "station-flight");

    // Taking the roaming tool away from outside must clean up just as closing the dialog does,
    // while the dialog stays usable.
    CSelToolManager::Instance().UninstallSelectTool();
    ExpectNothingLeft();
    EXPECT_EQ(Buttons(), "pick");
    Press(*dialog, "pick");
    // The route went with the old tool, so picking begins with an empty one.
    EXPECT_TRUE(PickedPoints().empty());
}

TEST_F(Roaming, ClosingTheProjectInFlightLeavesNothingBehind)
{
    app.OpenProject(MakeSampleLine());
    OpenLineRoaming();
    const QPointer<QWidget> lineDialog = dialog;
    OpenProjectRoaming();
    // Opening one roaming dialog closes the other, so they do not compete for the view.
    EXPECT_TRUE(Eventually([&] { return !lineDialog; }));
    const QPointer<QWidget> projectDialog = dialog;

    OpenLineRoaming();
    ChooseTowers("N1", "N12");
    Press(*dialog, "startPause");
    app.CloseProject();
    // Closing the project takes the dialogs with it, even in the middle of a flight.
    EXPECT_FALSE(dialog || projectDialog);
    ExpectNothingLeft();
}

TEST_F(Roaming, TheProgramCanEndInFlight)
{
    app.OpenProject(MakeSampleLine());
    OpenLineRoaming();
    ChooseTowers("N1", "N12");
    Press(*dialog, "startPause");
    // The test ends here on purpose of its last state: the driver is torn down with the avatar in
    // the air, and that must not crash.
    EXPECT_TRUE(IsFlying());
}
