/*
 * Tests the digging quantities of foundations, first the plain calculation and the pit geometry,
 * then the whole dialog on projects made for each test. The Earthwork fixture looks the dialog up
 * by name and reads its list as lines of text. A typical test opens a project, counts the nodes in
 * the view, runs the command, edits or picks rows, and compares the list, the exported workbook
 * and the node count. Node counts taken before the command are the baseline for checking that the
 * pits go away again.
 */
#include "terrain/earthwork/excavation_pit.h"
#include "terrain/earthwork/quantities.h"
#include "tests/support/office_files.h"
#include "tests/terrain/terrain_fixture.h"

#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <osgUtil/LineSegmentIntersector>

using namespace earthwork_key;

namespace {

// Latitude, longitude and altitude. A step of 0.003 degrees of longitude is about 256 m at this
// latitude, so the towers stand well apart.
const QStringList kThreeTowers{"40,116,20", "40,116.003,20", "40,116.006,20"};

TEST(EarthworkQuantities, ThePlanDecidesHowAFoundationIsDug)
{
    // The sizes sit on the limits. 9.01 by 3 is just over three times as long as wide and counts
    // as a trench; 9 by 3 is exactly three times, and its 27 m² make it an open excavation. 5 by 4
    // is 20 m² and still a pit, 5.01 by 4 is 20.04 m² and no longer one.
    const std::tuple<float, float, const char*> cases[] = {
        {9.01f, 3, "挖沟槽"}, {9, 3, "大开挖"}, {6, 2, "挖基坑"}, {5, 4, "挖基坑"}, {5.01f, 4, "大开挖"}};
    for (const auto& [length, width, kind] : cases) {
        KNode row;
        // Away from the origin the size is a difference of rounded floats, so a length meant as 9
        // need not come out as exactly 9; the limits have to tolerate that.
        SetPlanSize(row, {63.1f, 127.3f, 0, 63.1f + length, 127.3f + width, 1});
        EXPECT_EQ(row.GetText(kExcavation), kind) << length;
    }
}

TEST(ExcavationPit, WidensUpwardsByItsSlopeAndNeedsADepth)
{
    const osg::BoundingBox model(-1, -1, -2, 1, 1, 5);
    const auto pit = BuildPitNode(model, {.workingFace = 0.15, .depth = 2, .slope = 0.5});
    ASSERT_TRUE(pit);
    // The model is 2 wide, and the working face adds 0.15 on both sides, so the floor is 2.3 wide.
    // A slope of 0.5 over a depth of 2 adds 1 on both sides, which makes 4.3 at the top. The
    // heights lie just inside the floor at -2 and the rim at 0.
    for (const auto& [height, width] : {std::pair{-1.9999, 2.3}, {-0.0001, 4.3}}) {
        osg::ref_ptr ray = new osgUtil::LineSegmentIntersector(osg::Vec3d(9, 0.2, height), osg::Vec3d(0, 0.2, height));
        osgUtil::IntersectionVisitor visitor(ray);
        pit->accept(visitor);
        // The ray comes from x = 9 towards the axis, so its first hit is the outer wall and twice
        // its x is the width.
        EXPECT_NEAR(2 * ray->getFirstIntersection().getWorldIntersectPoint().x(), width, 0.001);
    }
    EXPECT_FALSE(BuildPitNode(model, {.depth = 0, .slope = 0.5}));
}

class Earthwork : public TerrainTest
{
protected:
    QWidget& Dialog() const { return Find(app.Frame(), "earthwork"); }
    CTreeListCtrl& List() const { return Find<CTreeListCtrl>(Dialog(), "foundations"); }
    bool CanCompute() const { return Find<QPushButton>(Dialog(), "statistics").isEnabled(); }
    // The tests compare this number before and after a step instead of looking for the pit nodes
    // themselves.
    static int NodesInView() { return int(View().GetModelRoot()->getNumChildren()); }

    // Joins the cells of each row with spaces; blank cells leave nothing, so a row without values
    // is "". ColumnTexts must give a text for every row, so no row may be collapsed.
    QStringList Rows(const QStringList& keys) const
    {
        QStringList rows(List().GetTotalRowCount());
        for (int row = 0; row < rows.size(); ++row)
            for (const CString& key : keys)
                rows[row] = (rows[row] + ' ' + ColumnTexts(List(), key)[row]).trimmed();
        return rows;
    }

    /// The one that the view has flown to.
    static void PickFoundation()
    {
        // With no position given, QTest clicks the middle of the widget.
        QTest::mouseClick(&View(), Qt::LeftButton);
        QTest::mouseClick(&View(), Qt::RightButton);
    }

    QStringList Export(const CString& folder)
    {
        app.ExpectMessage("相应的结果请在评审记录的附件中查看!");
        Press(Dialog(), "export");
        // Trimming drops the last line end, which would otherwise add an empty row.
        return CellsByLibreOffice(folder + "评审记录/附件/工程基础土方量.xlsx").trimmed().split('\n');
    }
};

TEST_F(Earthwork, EqualLineFoundationsMergeAndPicksAreSummedInTheWorkbook)
{
    const CString folder = app.OpenProject(MakeLine(kThreeTowers));
    const int models = NodesInView();
    app.RunCommand("CMD_EARTHCUBICMETER");
    // The floor is 2.3 by 2.3 m and the depth 2.451 m, which gives 12.966 m³, and three of them
    // 38.898.
    EXPECT_THAT(Rows({kExcavation, kDepth, kVolume, kCount, kTotal}), ElementsAre("挖基坑 2451 12.966 3 38.898"));

    // A click on empty ground only changes the prompt and adds no row.
    QTest::mouseClick(&View(), Qt::LeftButton, {}, QPoint(50, 150));
    EXPECT_EQ(app.Frame().GetPrompt(), "未找到元素");
    PickFoundation();
    QTest::mouseClick(&View(), Qt::RightButton);
    EXPECT_THAT(Rows({kCount}), ElementsAre("3", "1"));
    EXPECT_THAT(Export(folder),
                ElementsAre(R"x("序号","基础型号","混凝土体积(m³)","护壁混凝土体积(m³)","土质类型","放坡系数",)x"
                            R"x("工作面(mm)","开挖方式","开挖深度(mm)","单基工程量(m³)","数量","总工程量(m³)")x",
                            R"(1,"J1",8,,"普土",0,150,"挖基坑",2451,12.966,4,51.864)"));

    Press(Dialog(), "statistics");
    ClickCell(List(), 0, "序号");
    Press(Dialog(), "delete");
    EXPECT_EQ(NodesInView(), models + 1) << "the twin keeps the pit";
    Dialog().close();
    EXPECT_EQ(NodesInView(), models);
    // A node mask of 0 hides a node, so the map's first child must be drawn once the dialog is
    // closed.
    EXPECT_NE(View().GetMapNode()->getChild(0)->getNodeMask(), 0u);
}

TEST_F(Earthwork, FoundationsWithoutAttributesStayApartAndHoldUpTheSums)
{
    const CString folder = app.OpenProject(MakeLine(kThreeTowers, false));
    app.RunCommand("CMD_EARTHCUBICMETER");
    EXPECT_THAT(Rows({kSize, kExcavation, kCount, kDepth, kVolume}), ElementsAre("", "", ""));
    // Two deletions leave one of the three rows to fill in.
    Press(Dialog(), "delete");
    Press(Dialog(), "delete");
    for (const auto& [key, text] : {std::pair{kDepth, "2000"}, {kWorkingFace, "0"}, {kSlope, "0"}}) {
        // Checked before each edit, so the button must stay disabled with none, one and two of the
        // three values entered.
        EXPECT_FALSE(CanCompute());
        EditCell(List(), 0, key, text);
    }
    EXPECT_THAT(Rows({kVolume, kTotal}), ElementsAre("0 0")) << "with no size, nothing is dug";

    // A plain file now has the name of the folder that the export writes into, so the export has
    // to fail with a message.
    WriteTestFile(folder + "评审记录", "in the way");
    app.ExpectMessage("无法");
    Press(Dialog(), "export");
    Press(Dialog(), "delete");
    // With the last row gone there is nothing to compute.
    EXPECT_FALSE(CanCompute());
}

TEST_F(Earthwork, SubstationFoundationsAreFoundByNameMeasuredAndEdited)
{
    const CString folder = app.OpenProject(MakeStation({{"设备基础", {2, 2, 2}},
                                                        {"独立基础", {8, 2.5, 1.5}},
                                                        {"独立基础", {2.5, 8, 1.5}},
                                                        {"独立基础", {2.5, 8, 1.5}},
                                                        {"基础梁", {5, 1, 1}},
                                                        {"J2", {1, 1, 1}, "设备基础"}}));
    const int models = NodesInView();
    app.RunCommand("CMD_DEVEARTHCUBICMETER");
    // The 8 by 2.5 foundation is a trench and gets the working face on its width only: 8 × 2.8 ×
    // 1.5 = 33.6. Turned round it is a pit and gets it on all sides: 2.8 × 8.3 × 1.5 = 34.86. The
    // two equal ones share a row, the beam is not listed, and J2 is found through its third text.
    EXPECT_THAT(Rows({kModel, kExcavation, kVolume, kCount}),
                ElementsAre("设备基础 挖基坑 10.58 1", "独立基础 挖沟槽 33.6 1", "独立基础 挖基坑 34.86 2",
                            "J2 挖基坑 1.69 1"));
    PickFoundation();
    EXPECT_EQ(Rows({kModel}).value(4), "设备基础");
    // The pick added a fifth row. Removing row 1 four times leaves only the first.
    for (int i = 0; i < 4; ++i) {
        ClickCell(List(), 1, "序号");
        Press(Dialog(), "delete");
    }

    // A null message stands for an entry that is turned down silently. The export further down
    // still shows the old soil, working face and depth.
    const std::tuple<CString, const char*, const char*> refused[] = {{kWorkingFace, "150.5", "请输入≥0的整数！"},
                                                                     {kWorkingFace, "-1", "请输入≥0的整数！"},
                                                                     {kSlope, "陡", "请输入≥0的数！"},
                                                                     {kSoil, " ", "不允许为空！"},
                                                                     {kDepth, "0.005", nullptr}};
    for (const auto& [key, text, message] : refused) {
        if (message)
            app.ExpectMessage(message);
        EditCell(List(), 0, key, text);
        app.WaitUntilAnswered();
    }
    EditCell(List(), 0, kSlope, " 0.503");
    EditCell(List(), 0, kCount, "2");
    // The slope 0.503 is taken as 0.5. The volume is (2.3 + 1)² × 2 plus 0.25 × 8 / 3, which is
    // 22.447, and the total doubles that rounded figure to 44.894.
    EXPECT_THAT(Export(folder), ElementsAre(testing::_, R"(1,"设备基础","普土",0.5,150,"挖基坑",2,22.447,2,44.894)"));

    const int withoutPits = NodesInView();
    Press(Dialog(), "statistics");
    // A second run must replace the pits of the first, so just one node is added.
    Press(Dialog(), "statistics");
    EXPECT_EQ(NodesInView(), withoutPits + 1);
    // Taken while the view still looks at the foundation; locating must bring it back to within
    // 1.5 m.
    const osg::Vec3d foundation = View().GetManipulator().getViewpoint().focalPoint.toWorld();
    Press(Dialog(), "locate");
    EXPECT_LT((View().GetManipulator().getViewpoint().focalPoint.toWorld() - foundation).length(), 1.5);
    Dialog().close();
    EXPECT_EQ(NodesInView(), models);
}

TEST_F(Earthwork, TheSampleLineCountsEachFoundationOnceAndClosesWithTheDialogOpen)
{
    app.OpenProject(MakeSampleLine());
    app.RunCommand("CMD_EARTHCUBICMETER");
    // Running the command again while the dialog is open must not list the foundations twice.
    app.RunCommand("CMD_EARTHCUBICMETER");
    int count = 0;
    for (const CString& text : Rows({kCount}))
        count += text.toInt();
    EXPECT_EQ(count, 12 * 4);
    EditCell(List(), 0, kSlope, "0.5");
    Press(Dialog(), "statistics");
    Press(Dialog(), "locate");
    EXPECT_GT(Dialog().y(), View().mapToGlobal(View().rect().center()).y() + 80) << "it would cover the pit";
    const QRect list = List().geometry();
    // bottomRight() is the last pixel inside the rectangle, hence 79 and 29: for a list ending at
    // (299, 199) the corner starts at (220, 170) and ends on the same pixel. Three buttons of 24
    // take up 72 of the 80.
    const QRect corner(list.bottomRight() - QPoint(79, 29), QSize(80, 30));
    for (const char* name : {"pick", "delete", "locate"}) {
        const auto& button = Find<QToolButton>(Dialog(), name);
        EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_TRUE(corner.contains({button.mapTo(&Dialog(), QPoint()), QSize(24, 24)})) << name;
        EXPECT_EQ(button.size(), QSize(24, 24));
    }
    const QFontMetricsF font(Dialog().font());
    const double letterWidth = font.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52;
    // The expected shape is 490 by 252 dialog units. A unit is a quarter of the average letter
    // width across and an eighth of the font height down, so the check holds for any font.
    EXPECT_NEAR(double(Dialog().width()) / Dialog().height(), (490 * letterWidth / 4) / (252 * font.height() / 8),
                0.05);
    const QRect statistics = Find(Dialog(), "statistics").geometry();
    const QRect sums = Find(Dialog(), "export").geometry();
    EXPECT_GT(std::min(statistics.top(), sums.top()), list.bottom());
    EXPECT_LT(statistics.right(), sums.left());
    EXPECT_EQ(Dialog().rect().right() - sums.right(), list.left()) << "as far in from the right as the list";
    SaveScreenshot(Dialog(), "earthwork-line");
    SaveScreenshot(app.Frame(), "pit-line");

    // Smaller than its cells, the list scrolls both ways, and the toolbar hides no scroll bar and no cell.
    Dialog().resize(Dialog().width() / 2, Dialog().height() / 2);
    const QScrollBar& across = *List().horizontalScrollBar();
    // Scroll bars appear only after the layout has run, and the checks below mean nothing without
    // them.
    ASSERT_TRUE(Eventually([&] { return across.isEnabled() && List().verticalScrollBar()->isVisible(); }));
    QRect toolbar;
    for (const char* name : {"pick", "delete", "locate"}) {
        const auto& button = Find<QToolButton>(Dialog(), name);
        // Mapped into the list's coordinates, like the parts below; the union grows to the
        // rectangle around all three buttons.
        toolbar |= QRect(List().mapFrom(&Dialog(), button.mapTo(&Dialog(), QPoint())), button.size());
    }
    const QWidget* parts[] = {&across, List().verticalScrollBar(), List().viewport()};
    for (const QWidget* part : parts) {
        const QRect place(part->mapTo(&List(), QPoint()), part->size());
        EXPECT_FALSE(part->isVisible() && place.intersects(toolbar)) << part->metaObject()->className();
    }
    SaveScreenshot(Dialog(), "earthwork-narrow");

    app.CloseProject();
    // The dialog must be deleted with the project, not just hidden: findChildren would still find
    // a hidden one.
    EXPECT_THAT(app.Frame().findChildren<QWidget*>("earthwork"), IsEmpty());
}

TEST_F(Earthwork, TheSampleSubstationShowsOnlyFoundationsWhileTheDialogIsOpen)
{
    const CString folder = app.OpenProject(MakeSampleSubstation());
    // Fetched before the command so that the same node is checked hidden and shown again. The
    // reference must not be used after the project is closed.
    const osg::Node& equipment = *GetKNodeOsgNode(Root().get()->GetAllNode(gim_tag::kEquipment).front());
    app.RunCommand("CMD_DEVEARTHCUBICMETER");
    EXPECT_EQ(equipment.getNodeMask(), 0u);
    EditCell(List(), 1, kSlope, "0.5");
    Press(Dialog(), "statistics");
    CGISCommonTool::LocateViewPoint(CBusinessCommonTools::GetVec3d(Root().GetBLHA()), 30, -35, 170);
    SaveScreenshot(Dialog(), "earthwork-substation");
    SaveScreenshot(app.Frame(), "pit-substation");
    // Starting another tool has to bring the equipment back.
    app.RunCommand("CMD_SELECTTOOL");
    EXPECT_NE(equipment.getNodeMask(), 0u);

    // With a second station package in the project the command must answer with a message. The
    // project is closed and opened again so that the new file is picked up.
    ASSERT_TRUE(Succeeds(MakeStation({}).Write(folder + "远处.gim")));
    app.CloseProject();
    app.OpenEntry("工程");
    app.ExpectMessage("本工程中存在多个变电站GIM");
    app.RunCommand("CMD_DEVEARTHCUBICMETER");
}

} // namespace
