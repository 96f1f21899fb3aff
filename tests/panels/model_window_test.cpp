#include "host/business/update_services.h"
#include "host/common_tools/windows/base_dialog.h"
#include "host/gis_view/gis_common_tool.h"
#include "panels/model_tree/eye_flags.h"
#include "panels/model_tree/model_struct_data_source.h"
#include "tests/panels/panels_fixture.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>

namespace {

/// The sample line without towers. The first wire of each strain section cannot be seen, and the next ones can.
test_support::CPackageBuilder LineWithoutTowers()
{
    test_support::CPackageBuilder package = MakeSampleLine();
    std::map<CString, QByteArray>& entries = package.Entries();
    const auto text = [&](const CString& name) { return CString::fromUtf8(entries.at(u"Cbm/"_s + name)); };
    for (auto& [path, bytes] : entries) {
        CString section = CString::fromUtf8(bytes);
        if (!section.contains(u"ENTITYNAME=F3System"))
            continue;
        CString firstWire;
        for (const QRegularExpressionMatch& line : QRegularExpression(u"GROUP\\d+=(.*)\r\n"_s).globalMatch(section)) {
            const CString group = text(line.captured(1));
            if (group.contains(u"GROUPTYPE=TOWER"))
                section.remove(line.captured(0));
            else if (firstWire.isEmpty() && group.contains(u"GROUPTYPE=WIRE"))
                firstWire = QRegularExpression(u"SUBDEVICE0=(.*)\r"_s).match(group).captured(1);
        }
        bytes = section.toUtf8();
        entries.at(u"Cbm/"_s + firstWire) =
            text(firstWire).remove(QRegularExpression(u"POINT0\\.MATRIX\\d+=.*\r\n"_s)).toUtf8();
    }
    return package;
}

class ModelWindow : public PanelsTest
{
protected:
    void Open(const test_support::CPackageBuilder& package, const CString& level)
    {
        app.OpenProject(package);
        app.RunCommand("CMD_MODELLIST");
        ClickTab(Window(), level);
    }

    QWidget& Window() const { return Find(app.Frame(), "modelStructure"); }
    CTreeListCtrl& Models() const { return Tree("modelTree"); }
    QStringList Names() const { return ColumnTexts(Models(), model_key::kName); }
    void Pick(int row) const { ClickCell(Models(), row, model_key::kName); }
    void Pick(const CString& name) const { Pick(RowOf(Models(), name)); }
    void ClickEye(const CString& name) const { ClickCell(Models(), RowOf(Models(), name), kActionColumn); }

    std::optional<Eye> EyeOf(const CString& name) const
    {
        return GetEye(*static_cast<CCommonDataSource*>(Models().GetItem(RowOf(Models(), name)))->GetCurNode());
    }

    static void Rebuild(const QStringList& resetNames)
    {
        CallService(&IUpdateModelStructure::AddParsedFiles, resetNames);
        QApplication::processEvents();
    }
};

TEST_F(ModelWindow, AnEyeHidesItsModelsUntilTheItemIsReset)
{
    Open(MakeSampleLine(), "3");
    const QImage shown = View().grabFramebuffer();
    EXPECT_EQ(EyeOf(Names().front()), std::nullopt);
    EXPECT_EQ(EyeOf("导线组"), std::nullopt);
    ClickEye("杆塔组N1");
    for (int pass = 0; pass < 2; ++pass, Rebuild({"另一个"})) {
        EXPECT_NE(View().grabFramebuffer(), shown);
        EXPECT_FALSE(IsShown(Tower(1).GetTower()) || IsShown(Tower(1).GetBase(0)) || IsShown(Tower(1).GetString(0)));
        EXPECT_EQ(EyeOf("杆塔组N1"), Eye::Hidden);
        EXPECT_EQ(EyeOf("N1~N5"), Eye::Partly);
        EXPECT_EQ(EyeOf("N1~N12"), Eye::Partly);
        EXPECT_EQ(EyeOf("N5~N9"), Eye::Shown);
    }
    ClickEye("N1~N5");
    EXPECT_EQ(View().grabFramebuffer(), shown);

    ClickEye("N1~N5");
    EXPECT_FALSE(IsShown(CGimSegment(Tower(1).GetParentByIndex(0)).GetWireGroup(0).GetSubDevice(0)));
    EXPECT_EQ(EyeOf("N5~N9"), Eye::Partly); // it shares a tower
    Pick("杆塔组N6");
    SaveScreenshot(app.Frame(), "model-window-line");

    Rebuild({"模型"});
    EXPECT_EQ(EyeOf("N1~N12"), Eye::Shown);
    EXPECT_TRUE(IsShown(Tower(1).GetTower()));
}

TEST_F(ModelWindow, APickInALineHighlightsAndShowsProperties)
{
    Open(MakeSampleLine(), "4");
    const CGimSegment section(Tower(1).GetParentByIndex(0));
    const CGimWireSubDevice wire = section.GetWireGroup(0).GetSubDevice(0);

    Pick("N1~N5");
    EXPECT_TRUE(IsHighlighted(wire) && IsHighlighted(Tower(5).GetBase(3)));
    EXPECT_FALSE(IsHighlighted(Tower(6).GetTower()));

    Pick("N7");
    EXPECT_TRUE(IsHighlighted(Tower(7).GetTower()));
    EXPECT_FALSE(IsHighlighted(wire) || IsHighlighted(Tower(7).GetBase(0)));
    EXPECT_THAT(Band(), testing::IsSupersetOf<CString>({"工程属性", "杆塔编号=N7", "公共属性"}));
    EXPECT_NEAR(View().GetManipulator().getViewpoint().focalPoint.x(), Tower(7).GetPosition().x(), 1e-4);
    SaveScreenshot(app.Frame(), "model-window-tower");

    Pick("导线组");
    EXPECT_TRUE(IsHighlighted(wire));
    EXPECT_THAT(Band(), IsEmpty());
    Pick(RowOf(Models(), "导线组") + 1);
    EXPECT_EQ(Band().value(0), "公共属性");

    const int crossing = RowOf(Models(), "交叉跨越组") + 1;
    Pick(crossing);
    EXPECT_TRUE(IsHighlighted(CGimBase(Models().GetSelectedNode())));
    SaveScreenshot(app.Frame(), "model-window-crossing");
}

TEST_F(ModelWindow, AStrainSectionWithoutTowersIsLocatedByItsFirstWireAlone)
{
    Open(LineWithoutTowers(), "2");
    const CGimSegment section = Root().GetProject().GetSections().at(0).GetStrainSections().at(0);
    const CGimWireSubDevice unseen = section.GetWireGroup(0).GetSubDevice(0), seen = section.GetWireGroup(1).GetSubDevice(0);
    const auto radius = [](const CGimBase& wire) {
        const osg::Node* node = GetKNodeOsgNode(wire.get());
        return node ? node->getBound().radius() : -1;
    };
    ASSERT_TRUE(radius(unseen) <= 0 && radius(seen) > 0);

    Pick(2);
    ASSERT_EQ(CGimBase(Models().GetSelectedNode()), section);
    EXPECT_THAT(Band(), IsEmpty());
    EXPECT_FALSE(IsHighlighted(seen));
}

TEST_F(ModelWindow, AFoundationWithoutGeometryGetsOneFrameWhileItIsPicked)
{
    Open(MakeSampleLine({.defects = Defects::Some}), "4");
    osg::Group& scene = *View().GetModelRoot();
    const unsigned before = scene.getNumChildren();
    const int foundation = RowOf(Models(), "N6") + Tower(6).GetStringNum() + 3;
    Pick(foundation);
    Pick(foundation);
    ASSERT_EQ(scene.getNumChildren(), before + 1);
    const osg::Node& frame = *scene.getChild(before);
    EXPECT_NE(frame.getNodeMask(), 0u);
    EXPECT_LT((frame.getBound().center() - CCoordConverter::WGS84ToWorld(Tower(6).GetPosition())).length(), 20);
    SaveScreenshot(app.Frame(), "model-window-frame");

    Pick("N6");
    EXPECT_EQ(frame.getNodeMask(), 0u);
}

TEST_F(ModelWindow, APickInASubstationHighlightsWhatLiesBelow)
{
    Open(MakeSampleSubstation(), "5");
    const CGimBDUnit unit = Root().GetBDStation().GetUnitByIndex(1);
    const CGimBase first = unit.GetSystemByIndex(0).GetEquipmentByIndex(0);
    const CGimBase second = unit.GetSystemByIndex(1).GetEquipmentByIndex(0);

    Pick("BA 主变系统");
    EXPECT_TRUE(IsHighlighted(first) && IsHighlighted(second));
    Pick("01 2号主变间隔");
    EXPECT_TRUE(!IsHighlighted(first) && IsHighlighted(second));
    Pick(RowOf(Models(), "01 2号主变间隔") + 1);
    EXPECT_THAT(Band(), Contains("生产厂家=示例电气"));
    SaveScreenshot(app.Frame(), "model-window-equipment");

    Pick(RowOf(Models(), "主控楼") + 5);
    EXPECT_THAT(Band(), testing::AllOf(Contains("IFC属性"), Not(Contains("公共属性"))));
    Pick(0);
    EXPECT_FALSE(IsHighlighted(first) || IsHighlighted(second));
    EXPECT_THAT(Band(), Contains("建设地点=东山镇"));
    SaveScreenshot(app.Frame(), "model-window-station");
}

TEST_F(ModelWindow, APickIsDroppedWhenTheTreeIsRebuiltWhileDialogsClose)
{
    struct Slow : CBaseDialog
    {
        using CBaseDialog::CBaseDialog;
        void OnCloseRequest() override
        {
            Rebuild({});
            reject();
        }
    };
    Open(MakeSampleSubstation(), "1");
    (new Slow("slow", ""))->ShowModeless();
    Pick(0);
    EXPECT_THAT(Band(), IsEmpty());
}

TEST_F(ModelWindow, SearchAndTabsChangeTheRows)
{
    Open(MakeSampleLine(), "2");
    const QStringList sections = Names();
    EXPECT_THAT(sections.mid(1), ElementsAre("N1~N12", "N1~N5", "N5~N9", "N9~N12"));
    Type(Window(), "searchText", " N7 ");
    QTest::keyClick(&Find(Window(), "searchText"), Qt::Key_Return);
    EXPECT_THAT(Names().mid(1), ElementsAre("N1~N12", "N5~N9")); // the level still holds
    ClickTab(Window(), "4");
    EXPECT_THAT(Names().mid(1), ElementsAre("N1~N12", "N5~N9", "杆塔组N7", "N7"));
    EXPECT_EQ(Find<QPushButton>(Window(), "search").text(), "取消");
    ClickTab(Window(), "2");
    Press(Window(), "search");
    EXPECT_EQ(Names(), sections);
}

TEST_F(ModelWindow, TheLevelsHaveTheirOwnFontAndClosingEndsTheHighlight)
{
    Open(MakeSampleLine(), "4");
    const QFont font = Window().findChild<QTabBar*>()->font();
    EXPECT_EQ(font.families().value(0), "宋体");
    EXPECT_TRUE(font.pixelSize() == 14 && font.weight() == QFont::ExtraBold && font.italic());
    EXPECT_FALSE(Models().font().italic());

    Pick("N7");
    ASSERT_TRUE(IsHighlighted(Tower(7).GetTower()));
    SaveScreenshot(app.Frame(), "model-window-levels");
    QWidget& dock = *Window().parentWidget();
    dock.findChild<QAbstractButton*>("qt_dockwidget_closebutton")->click();
    EXPECT_FALSE(dock.isVisible());
    EXPECT_FALSE(IsHighlighted(Tower(7).GetTower()));
}

TEST_F(ModelWindow, RefreshesFromAWorkerDoNotWaitAndAreCoalesced)
{
    Open(MakeSampleLine(), "3");
    ClickEye("杆塔组N1");
    QSignalSpy resets(Models().model(), &QAbstractItemModel::modelReset);
    Rebuild({});
    const qsizetype resetsOfOneRebuild = resets.size();

    // The UI thread stands still until the worker has ended.
    std::thread([] {
        for (const char* name : {"甲", "模型", "乙"})
            CallService(&IUpdateModelStructure::AddParsedFiles, QStringList{name});
    }).join();
    QApplication::processEvents();
    EXPECT_EQ(resets.size(), 2 * resetsOfOneRebuild);
    EXPECT_TRUE(IsShown(Tower(1).GetTower()));
}

TEST_F(ModelWindow, NothingOfAClosedProjectRemainsInAnyWindow)
{
    ASSERT_TRUE(
        Succeeds(MakeSampleSubstation().Write(AddLocalProject("乙", "站", GimRootType::Substation) + "站.gim")));
    Open(MakeSampleLine(), "4");
    const QTabBar& tabs = *Window().findChild<QTabBar*>();
    EXPECT_FALSE(tabs.isTabVisible(4));
    Pick("N2");
    app.RunCommand("CMD_PROJLIST");
    app.RunCommand("CMD_MODELNODE");
    CallService(&IUpdateModelStructure::AddParsedFiles, QStringList{"模型"});

    app.CloseProject();
    for (const char* tree : {"modelTree", "towerTree", "fileTree", "linkedDocuments"})
        EXPECT_EQ(Tree(tree).GetTotalRowCount(), 0) << tree;
    EXPECT_THAT(Band(), IsEmpty());
    EXPECT_EQ(app.Frame().findChild<QWidget*>("nodeView"), nullptr);

    app.OpenEntry("站");
    app.RunCommand("CMD_MODELLIST");
    EXPECT_THAT(Names(), testing::AllOf(Contains("BA 主变系统"), Not(Contains("N2"))));
    EXPECT_TRUE(tabs.isTabVisible(4));
}

TEST_F(ModelWindow, TheProjectListFliesToTowersAndTheViewerListsRawData)
{
    app.OpenProject(MakeSampleLine());
    app.RunCommand("CMD_PROJLIST");
    CTreeListCtrl& towers = Tree("towerTree");
    EXPECT_THAT(ColumnTexts(towers, model_key::kName).mid(1, 4), ElementsAre("N1~N12", "N1~N5", "N1", "N2"));
    EXPECT_THAT(Band(), Contains("设计阶段=施工图"));
    DoubleClickCell(towers, RowOf(towers, "N5~N9"), model_key::kName);
    EXPECT_TRUE(IsHighlighted(Tower(5).GetTower()) && !IsHighlighted(Tower(4).GetTower()));
    DoubleClickCell(towers, RowOf(towers, "N4"), model_key::kName);
    EXPECT_TRUE(!IsHighlighted(Tower(5).GetTower()) && IsHighlighted(Tower(4).GetTower()));
    EXPECT_THAT(Band(), Contains("杆塔编号=N4"));
    SaveScreenshot(app.Frame(), "project-list");

    app.RunCommand("CMD_MODELNODE");
    QWidget& viewer = Find(app.Frame(), "nodeView");
    EXPECT_THAT(ColumnTexts(Tree("nodes"), model_key::kName), ElementsAre("GIM模型", "线路工程"));
    ClickCell(Tree("nodes"), 0, model_key::kName);
    EXPECT_THAT(ColumnTexts(Tree("nodeData"), "属性名"), ElementsAre("BLHA", "GimFileName", "ROOTTYPE"));
    EXPECT_EQ(Tree("nodeData").columnWidth(0), 100);
    SaveScreenshot(viewer, "node-view");
    app.RunCommand("CMD_MODELNODE");
    EXPECT_FALSE(viewer.isVisible());
}

TEST_F(ModelWindow, TheProjectListShowsTheFirstProjectOnlyWhenItIsMade)
{
    app.OpenProject(MakeSampleLine());
    app.RunCommand("CMD_PROJLIST");
    CTreeListCtrl& towers = Tree("towerTree");
    DoubleClickCell(towers, RowOf(towers, "N4"), model_key::kName);
    ASSERT_THAT(Band(), Contains("杆塔编号=N4"));

    // Its close box ends the pane once the frame's events have been handled.
    Find(app.Frame(), "projectList").parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app.Frame().findChild<QWidget*>("projectList"), nullptr);
    app.RunCommand("CMD_PROJLIST");
    EXPECT_THAT(Band(), Contains("设计阶段=施工图"));

    // A pane that stays through another opening of the project keeps the band as it is.
    app.CloseProject();
    app.OpenEntry("工程");
    app.RunCommand("CMD_PROJLIST");
    EXPECT_THAT(ColumnTexts(Tree("towerTree"), model_key::kName).mid(1, 2), ElementsAre("N1~N12", "N1~N5"));
    EXPECT_THAT(Band(), IsEmpty());
}

} // namespace
