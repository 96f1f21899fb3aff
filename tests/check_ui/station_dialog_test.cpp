/*
 * Drives the check dialog over sample substations: the findings on each tab, the attribute tree
 * with its search and ticks, the link from rows to models and markers, and the files a row can
 * open. Most tests act through the dialog, while one builds the attribute tree directly to see
 * which node each finding lands on. Rows of the tree are addressed by their current position, so a
 * row number holds only until the tree is filtered or opened to another depth. Messages and
 * questions are registered before the click that raises them.
 */
#include "tests/check_ui/check_ui_fixture.h"

#include "check_ui/check_ui_keys.h"
#include "check_ui/station/attribute_tree.h"

namespace {

using namespace row_key;

class StationDialog : public CheckUiFixture
{
protected:
    void OpenSample(const CString& tab)
    {
        folder = app.OpenProject(MakeSampleSubstation({Defects::Some}));
        OpenDialog(tab);
    }

    /// The first shown row of the attribute tree whose node has that tag and findings of its own.
    int RowWithFindings(int tag) const
    {
        // Looks only at rows the list shows now, so the tree must be open deep enough for the tag.
        // Findings that belong to a node's children do not count.
        for (int row = 0; row < List("attributeTree").GetTotalRowCount(); ++row)
            if (NodeAt(row).GetTag() == tag && NodeAt(row).GetData(tree_flag::kHasFindings).ToBool())
                return row;
        throw std::runtime_error("no such node");
    }
    KNode& NodeAt(int row) const
    {
        // The list keeps the tree node's address as the key of its item, which is why the pointer
        // has to be cast back.
        return *const_cast<KNode*>(static_cast<const KNode*>(List("attributeTree").GetItem(row)->GetKey()));
    }
    // Returns the project's own object behind the row, not the tree node, so that it can be looked
    // up among the models.
    KNode* SelectWithFindings(int tag)
    {
        const int row = RowWithFindings(tag);
        ClickCell(List("attributeTree"), row, kModelName);
        return BnsNode::ObjectOf(&NodeAt(row));
    }

    CString folder;
};

CPackageBuilder StationAt(const CString& blha)
{
    CPackageBuilder package = MakeSampleSubstation();
    QByteArray& project = package.Entries().at("CBM/project.cbm");
    // The pattern stops before the line break, so the rest of the entry keeps its form. The value
    // is latitude, longitude, height and angle: "31,117,0,90" is later looked up at {117, 31, 0}.
    project = CString::fromUtf8(project).replace(QRegularExpression("BLHA=[^\r\n]*"), "BLHA=" + blha).toUtf8();
    return package;
}

TEST_F(StationDialog, ListsTheSamplesFindingsAndFramesAWrongColour)
{
    OpenSample("文件头信息");
    // The cell's index gives access to its colour as well as its text.
    const QModelIndex designer = List("header").GetCellIndex(RowOf(List("header"), "设计者"), kResult);
    EXPECT_EQ(designer.data().toString(), "×");
    EXPECT_EQ(designer.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    SaveScreenshot(*dialog, "station-header");

    ClickTab(*dialog, "模型合规性");
    EXPECT_THAT(Texts("compliance", "序号"), ElementsAre("1", "2"));
    SaveScreenshot(*dialog, "station-compliance");

    ClickTab(*dialog, "模型完整性");
    ClickCell(List("completeness"), 1, kModelName);
    SaveScreenshot(*dialog, "station-completeness");
    SaveScreenshot(app.Frame(), "station-marker");

    ClickTab(*dialog, "模型配色");
    EXPECT_THAT(Texts("stationColors", kModelName),
                ElementsAre("保护柜", "断路器", "软导线", "软导线", "隔离开关", "隔离开关"));
    Click("stationColors", "保护柜", kModelName);
    const std::vector<KNode*> all = Item().GetGimRoot().get()->GetAllNode(gim_tag::kEquipment);
    // Finds the equipment whose centre lies within 1 cm of where the camera aims. Several pieces
    // may carry the same name, so the view is traced back to an object and its name compared
    // afterwards.
    const auto framed = std::ranges::find_if(all, [](KNode* equipment) {
        const osg::Vec3d centre = CGISCommonTool::GetModelsBound({GetKNodeOsgNode(equipment)}).center();
        return (centre - Viewpoint().focalPoint.toWorld()).length() < 0.01;
    });
    ASSERT_NE(framed, all.end());
    EXPECT_EQ(CGimBDEquipment(*framed).GetSubEquipDev().GetSymbolName(), "保护柜");
    SaveScreenshot(*dialog, "station-colors");

    app.CloseProject();
    EXPECT_FALSE(dialog);
}

TEST_F(StationDialog, AttributeTreeShowsEachLevelsRowsAndFadesTheOtherModels)
{
    OpenSample("模型属性");
    EXPECT_EQ(List("attributeTree").GetTotalRowCount(), 1);
    EXPECT_THAT(Texts("attributeDetails", kMissing), ElementsAre("建设地点"));
    EXPECT_NEAR(Viewpoint().range, 100, 1e-6);
    // The numbered tabs open the tree to different depths: one row at first, three at "2", and
    // parts are reached at "6".
    ClickTab(*dialog, "2");
    EXPECT_EQ(List("attributeTree").GetTotalRowCount(), 3);

    ClickTab(*dialog, "6");
    SelectWithFindings(gim_tag::kUnit);
    EXPECT_THAT(Texts("attributeDetails", kMissing), ElementsAre("电压等级"));
    SelectWithFindings(gim_tag::kSystem);
    EXPECT_THAT(Texts("attributeDetails", kMissing), ElementsAre("属性文件2", "系统名称"));
    // The first of the two rows is a heading for the attribute file and takes no number, so
    // counting starts with the attribute below it.
    EXPECT_THAT(Texts("attributeDetails", "序号"), ElementsAre("", "1"));

    // Selecting a part highlights it; the equipment selected further down is set apart by fading
    // the others instead.
    EXPECT_TRUE(IsHighlighted(GetKNodeOsgNode(SelectWithFindings(gim_tag::kPart))));
    EXPECT_THAT(Texts("attributeDetails", kMissing), ElementsAre("额定短路开断电流"));
    ChooseFromMenu("attributeDetails", 0, "文件位置"); // a bare name
    EXPECT_THAT(ViewerTitles(), ElementsAre(testing::Truly([](auto& title) { return title.endsWith(".fam"); })));
    ChooseFromMenu("attributeDetails", 0, "查看规范");
    ASSERT_EQ(app.OpenedDocuments().size(), 1);
    EXPECT_TRUE(app.OpenedDocuments().front().endsWith("输变电工程及设备属性信息分类/变电一次设备属性信息.docx"));

    const KNode* device = SelectWithFindings(gim_tag::kEquipment);
    EXPECT_THAT(Texts("attributeDetails", "名称"), ElementsAre("公共属性", ""));
    // Goes through each model of the solution: all but the selected equipment must be faded. The
    // assertion ends the test at the first mismatch, so a fault does not print once per model.
    for (const auto& [element, model] : GetSolutionNodeMap())
        ASSERT_EQ(IsFaded(model), element != device);
    SaveScreenshot(*dialog, "station-attributes");
    SaveScreenshot(app.Frame(), "station-faded");

    // Closing must remove the fading and any highlight, which leaves the models without a state
    // set.
    Press(*dialog, "ok");
    for (const auto& [element, model] : GetSolutionNodeMap())
        ASSERT_FALSE(model->getStateSet());
}

TEST_F(StationDialog, SearchNarrowsTheTreeAndTicksSpreadThroughIt)
{
    OpenSample("模型属性");
    ClickTab(*dialog, "6");
    // The unfiltered rows, kept to prove that ending the search brings back the same tree.
    const QStringList everything = Texts("attributeTree", kModelName);
    const CString part = everything[RowWithFindings(gim_tag::kPart)];
    // The leading space has to be ignored, or the part would not be found.
    Type(*dialog, "searchText", ' ' + part);
    // Return must start the search and not press a default button that closes the dialog.
    QTest::keyClick(&Find(*dialog, "searchText"), Qt::Key_Return);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(Find<QPushButton>(*dialog, "search").text(), "取消");
    EXPECT_THAT(Texts("attributeTree", kModelName), Contains(part));
    EXPECT_LT(List("attributeTree").GetTotalRowCount(), everything.size());
    // During a search the same button ends it, as its changed text says.
    Press(*dialog, "search");
    EXPECT_EQ(Texts("attributeTree", kModelName), everything);

    const auto isTicked = [&](int row) { return NodeAt(row).GetData(tree_flag::kTicked).ToBool(); };
    const int partRow = RowWithFindings(gim_tag::kPart);
    // The three parts with findings lie in consecutive rows right below their equipment. The
    // equipment must stay unticked before each click and become ticked only after the third.
    for (int phase = 0; phase < 3; ++phase) {
        EXPECT_FALSE(isTicked(partRow - 1));
        ClickCell(List("attributeTree"), partRow + phase, kMark);
    }
    EXPECT_TRUE(isTicked(partRow - 1)) << "their equipment, whose sound parts are not shown";
    EXPECT_FALSE(isTicked(0));
    // A tick on the root must reach the last row, and unticking a single part must then take the
    // root's tick away.
    ClickCell(List("attributeTree"), 0, kMark);
    EXPECT_TRUE(isTicked(int(everything.size()) - 1));
    ClickCell(List("attributeTree"), partRow, kMark);
    EXPECT_FALSE(isTicked(0));
}

TEST_F(StationDialog, EachAttributeFindingGoesToOneNode)
{
    app.OpenProject(MakeSampleSubstation());
    const std::vector<KNode*> all = Item().GetGimRoot().get()->GetAllNode(gim_tag::kEquipment);
    // The path of the equipment's own family file, in upper case, and below it the path of the
    // family it shares through its device. A finding may name them in either order.
    const auto own = [](KNode* each) { return "CBM\\" + CGimBase(each).GetData("BASEFAMILY").toUpper(); };
    const auto common = [](KNode* each) {
        return "DEV\\" + CGimBDEquipment(each).GetSubEquipDev().GetData("BASEFAMILYPOINTER");
    };
    KNode results;
    // Stands in for the module a check would give, with the module type as its tag.
    KNode& devices = *results.InsertNode(KNode::kAppend, int(DeviceAttributes));
    AddRow(
        devices,
        {{kLocation, common(all[1]) + "\r\n" + own(all[1])}, {kCommonMissing, "甲;乙"}, {kProjectMissingValues, "丙"}});
    // This finding and the next name the same equipment. The expected rows hold only this one, and
    // being unchecked it appears without a group heading.
    AddRow(devices, {{kLocation, own(all[0])}, {kMissing, "未检测"}, {kErrorType, kErrorNotChecked}});
    AddRow(devices, {{kLocation, own(all[0])}, {kProjectMissing, "丁"}});
    // Names the own family first, the reverse of the finding for the second equipment, yet the
    // common group must still come first.
    AddRow(devices,
           {{kLocation, own(all[2]) + "\r\n" + common(all[2])}, {kProjectMissing, "戊"}, {kCommonMissing, "己"}});
    // All systems get equal names, so equipment put under a system by name could land below the
    // wrong one.
    for (KNode* system : Item().GetGimRoot().get()->GetAllNode(gim_tag::kSystem))
        SetRowData(*system, {{gim_key::kClassName, "A_B"}, {"SYSTEMNAME1", "f"}, {"SYSTEMNAME2", "s"}});

    CMergedResults merged(&results);
    CAttributeTree tree(Item().GetGimRoot(), merged);
    QStringList rows;
    for (KNode* node : tree.GetRoot().GetAllNode(gim_tag::kEquipment)) {
        EXPECT_EQ(BnsNode::ObjectOf(node->GetParent()), BnsNode::ObjectOf(node)->GetParent()) << "its own system";
        // A node without findings has no rows to give, and an empty list takes their place.
        for (const KNode* row : tree.FindRows(node) ? tree.FindRows(node)->GetAllNode() : std::vector<KNode*>())
            rows += (row->GetText("名称") + row->GetText(kMissing) + row->GetText(kProblem));
    }
    EXPECT_THAT(rows, ElementsAre("未检测", "公共属性", "甲字段缺失", "乙字段缺失", "工程属性", "丙字段属性值缺失",
                                  "公共属性", "己字段缺失", "工程属性", "戊字段缺失"))
        << "the common family first, whichever path comes first";
}

TEST_F(StationDialog, EachPackageHasItsOwnRowsMarksAndMarkers)
{
    // The two stations differ in place and angle while their planted matrices are equal, so a
    // marker drawn with the other package's position would be far off.
    OpenTwo(StationAt("31,117,0,90"), StationAt("30,114,50,180"));
    SetModules(Item(0), {Header, Compliance, Completeness});
    // No compliance module here, so that tab has to say it was not checked instead of showing the
    // first package's row.
    SetModules(Item(1), {Header, Completeness});
    AddRow(Module(Compliance), {{kProblem, "甲"}});
    for (const size_t item : {0, 1})
        AddRow(Module(Completeness, item), {{kMatrix, MatrixText(osg::Matrixd::translate(10000, 20000, 3000))}});
    const int withoutMarkers = CountShownViewNodes();

    OpenDialog("模型合规性");
    ClickCell(List("compliance"), 0, kMark);
    Choose(*dialog, "gim", "b.gim");
    EXPECT_EQ(List("compliance").GetTotalRowCount(), 0);
    EXPECT_EQ(Status(), "该项未进行检测！");
    Choose(*dialog, "gim", "a.gim");
    // The mark set before the switch must still be there after coming back.
    EXPECT_EQ(List("compliance").GetItem(0)->GetCellText({kMark}), "1");
    EXPECT_EQ(Status(), "");

    ClickTab(*dialog, "模型完整性");
    ClickCell(List("completeness"), 0, kModelName);
    // The matrix moves by 10000, 20000 and 3000, which is 10, 20 and 3 in the metres measured
    // here.
    EXPECT_LT((TargetFrom({117, 31, 0}) - osg::Vec3d(10, 20, 3)).length(), 0.001);
    Choose(*dialog, "gim", "b.gim");
    ClickCell(List("completeness"), 0, kModelName);
    // The second station is turned a further 90 degrees, so (10, 20) becomes (-20, 10) while the
    // height stays 3.
    EXPECT_LT((TargetFrom({114, 30, 50}) - osg::Vec3d(-20, 10, 3)).length(), 0.001);
    EXPECT_NEAR(Viewpoint().range, 10, 1e-6);
    // Still one more than at the start, so the first package's marker went away with the switch.
    EXPECT_EQ(CountShownViewNodes(), withoutMarkers + 1);
    Choose(*dialog, "gim", "a.gim");
    ClickCell(List("completeness"), 0, kModelName);
    EXPECT_NEAR(Viewpoint().range, 50, 1e-6);

    // Closing the dialog takes the last marker with it.
    dialog->close();
    EXPECT_EQ(CountShownViewNodes(), withoutMarkers);
}

TEST_F(StationDialog, OpensOnlyWhatThePackageHolds)
{
    folder = app.OpenProject(MakeSampleSubstation());
    SetModules(Item(), {Compliance, Completeness, ProjectAttributes});
    // One path climbs out of the package, one is absolute and one names no entry; all three must
    // end in the same message.
    const QStringList refused{"CBM\\..\\..\\x.cbm", "/etc/hostname.cbm", "CBM\\absent.cbm"};
    // Fixes the row numbers used below: refused paths are rows 0 to 2, project.cbm is row 3 and
    // the geometry folder row 4.
    for (const CString& location : refused + QStringList{"CBM\\project.cbm", "Mod"})
        AddRow(Module(Compliance), {{kLocation, location}});
    AddRow(Module(ProjectAttributes), {{kStandardFile, "../数据检测模块类型.xml"}});
    OpenDialog("模型完整性");
    EXPECT_EQ(Status(), "该工程的模型文件完整,不存在缺失");

    ClickTab(*dialog, "模型属性");
    app.ExpectMessage("文件路径不存在，缺失对应的文件！");
    ChooseFromMenu("attributeDetails", 0, "查看规范");
    ClickTab(*dialog, "模型合规性");
    for (int row = 0; row < refused.size(); ++row) {
        app.ExpectMessage("文件路径不存在，缺失对应的文件！");
        ChooseFromMenu("compliance", row, "文件位置");
    }
    // The climbing path must not have left a file outside the package's own folder.
    EXPECT_FALSE(QFileInfo::exists(QDir::tempPath() + "/x.cbm"));
    EXPECT_THAT(ViewerTitles() + app.OpenedDocuments(), IsEmpty());

    ChooseFromMenu("compliance", 3, "文件位置");
    EXPECT_THAT(ViewerTitles(), ElementsAre("project.cbm"));

    app.ExpectQuestion("gim文件解压可能耗时几分钟，是否继续查看？", Answer::No,
                       {"提示", QMessageBox::Information, QMessageBox::Yes | QMessageBox::No});
    ChooseFromMenu("compliance", 4, "文件位置");
    // Answering No must leave nothing extracted.
    EXPECT_FALSE(QFileInfo::exists(folder + "MOD"));
    app.ExpectQuestion("gim文件解压", Answer::Yes);
    ChooseFromMenu("compliance", 4, "文件位置");
    // No question is registered for this second choice, since the folder extracted by the first is
    // simply opened again.
    ChooseFromMenu("compliance", 4, "文件位置");
    EXPECT_THAT(app.OpenedDocuments(), ElementsAre(folder + "MOD", folder + "MOD"));
}

// Only a file that a readable package lacks is missing; a package that cannot be read says why, both where an entry is
// opened and where the geometry files are extracted.
TEST_F(StationDialog, AFailedExtractionSaysWhy)
{
    const CPackageBuilder package = MakeSampleSubstation();
    folder = app.OpenProject(package);
    SetModules(Item(), {Compliance});
    for (const CString location : {"CBM\\project.cbm", "Mod"})
        AddRow(Module(Compliance), {{kLocation, location}});
    OpenDialog("模型合规性");
    // The package is replaced only after the dialog is open: the project itself loaded from a
    // readable one, and just the later reads meet the encrypted data.
    WriteTestFile(Item().GetPath(), package.ToBytesBy7z({"-psecret"}));

    app.ExpectMessage("GIM包中的7z压缩数据已加密，无法读取");
    ChooseFromMenu("compliance", 0, "文件位置");
    // The question is answered first and the failure told after it, so the two are registered in
    // that order.
    app.ExpectQuestion("gim文件解压", Answer::Yes);
    app.ExpectMessage("GIM包中的7z压缩数据已加密，无法读取");
    ChooseFromMenu("compliance", 1, "文件位置");
    // A failed extraction may not be recorded as done.
    EXPECT_FALSE(CDataCheckManage::IsGimDecompressed(&Item()));
    EXPECT_THAT(ViewerTitles() + app.OpenedDocuments(), IsEmpty());
}

} // namespace
