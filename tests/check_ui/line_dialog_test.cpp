/*
 * Drives the check dialog over a sample line package and follows its findings into the 3D view,
 * through category directories, merged rows, camera positions and markers. A test opens the
 * project, shows the sample's own defects or plants results, then clicks rows and compares list
 * texts, the status line and the viewpoint. Results and changed tower data are put in place before
 * the dialog opens. Selection, camera and markers carry over from one click to the next, so the
 * steps within a test depend on their order.
 */
#include "tests/check_ui/check_ui_fixture.h"

#include "host/data_model/bns_node.h"
#include "host/gim/gim_common_tools.h"

namespace {

using namespace row_key;

class LineDialog : public CheckUiFixture
{
protected:
    void OpenSample(const CString& tab, Defects defects = Defects::Some)
    {
        app.OpenProject(MakeSampleLine({defects}));
        OpenDialog(tab);
    }

    static std::vector<CGimTowerPackage> Towers()
    {
        return CGimCommonTools::GetGimTowerPackageListInOrder(Item().GetGimRoot());
    }
    // Lists are named after their tab, so "color" leads to "colorDirectory" and its findings to
    // "colorList".
    void ShowCategory(const CString& tab, const CString& category) { Click(tab + "Directory", category, "目录名称"); }
    bool IsCategoryMarked(const CString& tab) const
    {
        // Reads the selected directory row, so the answer is about the category shown at that
        // moment.
        return List(tab + "Directory").GetSelectedNode()->GetData(kMark).ToBool();
    }
};

TEST_F(LineDialog, ColourFindingsLeadToTheirObjects)
{
    OpenSample("模型配色");
    // Taken while the project tree is still hidden; the dialog grows when the tree appears and
    // must come back to exactly this width.
    const int narrow = dialog->width();
    EXPECT_THAT(Texts("colorDirectory", "目录名称"), ElementsAre("杆塔", "绝缘子", "基础", "导线", "地线", "金具"));
    Click("colorList", "N7", kTowerNumber);
    // Towers are listed in order from N1, so N7 is at index 6.
    EXPECT_TRUE(IsHighlighted(GetKNodeOsgNode(Towers()[6].GetTower().get())));
    EXPECT_LT(std::abs(TargetFrom(Towers()[6].GetPosition()).x()), 2);
    // From close by, at the top of the tower's sphere.
    const osg::BoundingSphered tower = CGISCommonTool::GetModelsBound({GetKNodeOsgNode(Towers()[6].GetTower().get())});
    EXPECT_NEAR(Viewpoint().range, 20, 1e-6);
    // The camera aims at the height of the sphere's centre plus its radius, not at the tower's
    // foot.
    EXPECT_NEAR(Viewpoint().focalPoint.z(), CCoordConverter::WorldToWGS84(tower.center()).z() + tower.radius(), 0.01);
    EXPECT_FALSE(List("projectTree").isVisible());
    SaveScreenshot(*dialog, "line-colors");
    SaveScreenshot(app.Frame(), "line-tower");

    for (const CString category : {"绝缘子", "基础", "地线", "金具"}) {
        ShowCategory("color", category);
        ClickCell(List("colorList"), 0, "序号");
        EXPECT_GT(List("projectTree").GetTotalRowCount(), 3) << category;
    }
    EXPECT_TRUE(List("projectTree").isVisible());
    EXPECT_TRUE(Eventually([&] { return dialog->width() > narrow; }));
    // The row right below a tower group is its first child, here a string of N2.
    const int string = RowOf(List("projectTree"), "杆塔组N2") + 1;
    ClickCell(List("projectTree"), string, kModelName);
    EXPECT_TRUE(IsHighlighted(GetKNodeOsgNode(BnsNode::ObjectOf(List("projectTree").GetSelectedNode()))));
    SaveScreenshot(*dialog, "line-project-tree");

    ShowCategory("color", "导线");
    EXPECT_EQ(Status(), "工程中所有的导线颜色均为RGB(255，255，255),与规范保持一致");
    // The width is polled because the layout may settle only after the click has returned.
    EXPECT_TRUE(Eventually([&] { return dialog->width() == narrow; }));

    app.CloseProject();
    EXPECT_FALSE(dialog);
}

TEST_F(LineDialog, OwnerTowersAreComparedWholeAndAMarkReachesEveryMergedRow)
{
    app.OpenProject(MakeSampleLine());
    // Both planted findings name this one string file, so they differ only in their owner tower.
    const CString string = Towers()[1].GetString(2).GetObjectModelPointer().GetGimFileName();
    // "1" is contained in both "10" and "21". If owner towers were matched by part of their text,
    // the group of tower 1 would turn up in the project tree as well.
    for (const auto& [index, number] : {std::pair{1, "1"}, {2, "10"}, {5, "21"}})
        Towers()[index].GetTower().GetFamNode()->SetValue(gim_key::kTowerNumber, number);
    SetModules(Item(), {InsulatorColor});
    for (const char* tower : {"10", "21"})
        AddRow(Module(InsulatorColor), {{kOwnerTower, tower}, {kFileName, string}});

    OpenDialog("模型配色");
    // The first category has no module here, since only insulator colours were planted.
    EXPECT_EQ(Status(), "该项未进行检测！");
    EXPECT_FALSE(IsCategoryMarked("color"));
    ShowCategory("color", "绝缘子");
    // The two findings share one row whose tower cell joins their numbers, and a click on its mark
    // has to reach both.
    Click("colorList", "10、21", kMark);
    EXPECT_THAT(Texts("projectTree", kModelName).filter("杆塔组"), ElementsAre("杆塔组10", "杆塔组21"));
    EXPECT_TRUE(IsCategoryMarked("color"));
    const KNode* results = CDataCheckManage::GetInstance().GetResultRoot(&Item());
    // The only module is node 0 and the finding for tower 21 is its node 1, so this shows that the
    // mark went beyond the first of the merged findings.
    EXPECT_TRUE(results->GetNode(0)->GetNode(1)->GetData(kMark).ToBool());
    Click("colorList", "10、21", kMark);
    EXPECT_FALSE(IsCategoryMarked("color"));
}

TEST_F(LineDialog, AttributeFindingsAreSplitIntoTheirAttributes)
{
    OpenSample("模型属性");
    EXPECT_FALSE(List("attributeDetails").isVisible());
    SaveScreenshot(*dialog, "line-project-attributes");
    // Goes through the whole directory, so a category without columns or without a check result
    // fails under its own name.
    for (const CString& category : Texts("attributeDirectory", "目录名称")) {
        ShowCategory("attribute", category);
        EXPECT_FALSE(List("attributeList").GetLayout().columns.empty()) << category;
        EXPECT_NE(Status(), "该项未进行检测！") << category;
    }

    ShowCategory("attribute", "ADSS");
    EXPECT_EQ(Status(), "工程中无ADSS");
    ShowCategory("attribute", "分段");
    EXPECT_EQ(Status(), "工程中分段不存在属性缺失！");
    EXPECT_EQ(List("attributeDetails").GetTotalRowCount(), 0);
    ShowCategory("attribute", "耐张段");
    EXPECT_THAT(Texts("attributeDetails", kMissing), ElementsAre("代表档距(RULINGSPAN)"));

    ShowCategory("attribute", "绝缘子串");
    // Each group starts with a heading row that has a name and no attribute, followed by attribute
    // rows that have no name. Four rows therefore stand for two missing attributes.
    EXPECT_THAT(Texts("attributeDetails", "名称"), ElementsAre("公共属性", "", "工程属性", ""));
    EXPECT_THAT(Texts("attributeDetails", kMissing), ElementsAre("", "电压等级(VOLTAGE)", "", "相序(PHASE)"));
    SaveScreenshot(*dialog, "line-attributes");
    ChooseFromMenu("attributeList", 0, "文件位置");
    EXPECT_EQ(ViewerTitles().size(), 2);
    ChooseFromMenu("attributeList", 0, "查看规范");
    ASSERT_EQ(app.OpenedDocuments().size(), 1);
    EXPECT_TRUE(app.OpenedDocuments().front().endsWith("架空输电线路属性信息.docx"));
}

TEST_F(LineDialog, AMissingWireAndAMissingFoundationGetMarkers)
{
    OpenSample("模型合规性");
    SaveScreenshot(*dialog, "line-compliance");
    ClickTab(*dialog, "模型完整性");
    // Counted before any finding is clicked, as the base for the marker counts below.
    const int withoutMarkers = CountShownViewNodes();

    ClickCell(List("completeness"), 0, kModelName);
    const KNode& wire = *List("completeness").GetSelectedNode();
    // Halfway between the wire's two ends. The view must aim within 15 m of it sideways and more
    // than 15 m above it.
    const osg::Vec3d middle = TargetFrom((CBusinessCommonTools::GetVec3d(wire.GetText(kWireStart)) +
                                          CBusinessCommonTools::GetVec3d(wire.GetText(kWireEnd))) /
                                         2);
    EXPECT_LT(std::hypot(middle.x(), middle.y()), 15);
    EXPECT_GT(middle.z(), 15);
    EXPECT_NEAR(Viewpoint().range, 30, 1e-6);
    SaveScreenshot(app.Frame(), "line-wire-marker");

    ClickCell(List("completeness"), 1, kModelName);
    EXPECT_NEAR(Viewpoint().range, 25, 1e-6);
    // One more node than at the start, although two findings were clicked: the foundation's marker
    // takes the place of the wire's.
    EXPECT_EQ(CountShownViewNodes(), withoutMarkers + 1);
    SaveScreenshot(app.Frame(), "line-base-marker");

    OpenDialog(); // closes the first
    EXPECT_EQ(CountShownViewNodes(), withoutMarkers);
}

TEST_F(LineDialog, TowersWithEqualMatricesAreMarkedEachAtItsPlace)
{
    app.OpenProject(MakeSampleLine());
    SetModules(Item(), {Completeness});
    // The matrices are equal, so only the place tells these findings apart, and the last one has a
    // place that holds no coordinates.
    for (const char* blha : {"30,114,0,90", "31,115,20,90", "no place"})
        AddRow(Module(Completeness), {{kMatrix, MatrixText()}, {kBlha, blha}}).SetTag(int(CheckObjectTag::Tower));
    const int withoutMarkers = CountShownViewNodes();

    OpenDialog("模型完整性");
    // The order matters: the row without a usable place comes last, after the view has moved to
    // the second.
    for (const int row : {0, 1, 2})
        ClickCell(List("completeness"), row, "序号");
    // Still measured from the second row's place, because the third click must leave the camera
    // where it was. It must also take the second marker away, hence the unchanged count.
    EXPECT_LT((TargetFrom({115, 31, 20}) - osg::Vec3d(5, 5, 14)).length(), 0.01);
    EXPECT_EQ(CountShownViewNodes(), withoutMarkers);
}

} // namespace
