#include "host/business/solution/solution_manager_service.h"
#include "host/business/update_services.h"
#include "host/common_tools/controls/common_data_source.h"
#include "host/common_tools/threads/tasks_manager.h"
#include "host/common_tools/windows/base_dialog.h"
#include "panels/files/file_node.h"
#include "panels/model_tree/model_node.h"
#include "shared/listed_data_source.h"
#include "tests/panels/panels_fixture.h"

namespace {

struct EndlessTask : ITask
{
    int Run() override
    {
        while (!IsStoped())
            QThread::msleep(1);
        return 0;
    }
};

class FilePane : public PanelsTest
{
protected:
    CTreeListCtrl& Files() const { return Tree("fileTree"); }
    void Tick(const CString& name) const { ClickCell(Files(), RowOf(Files(), name), kActionColumn); }

    /// "name", or "name:state" with a check box.
    QStringList Rows() const
    {
        QStringList rows;
        for (int row = 0; row < Files().GetTotalRowCount(); ++row) {
            const KNode& node = *static_cast<CCommonDataSource*>(Files().GetItem(row))->GetCurNode();
            const CString check = node.GetText(file_key::kCheck);
            rows.append(node.GetText(file_key::kName) + (check.isEmpty() ? check : ':' + check));
        }
        return rows;
    }

    static void AddFiles(const CString& folder, const QStringList& names)
    {
        for (const CString& name : names)
            WriteTestFile(folder + name, "x");
        CallService(&IUpdateFileManager::RefreshFileManager);
    }
};

TEST_F(FilePane, ListsSearchesAndOpensTheProjectsFiles)
{
    const CString folder = app.OpenProject(MakeSampleLine(), "a");
    QFile::link(folder.chopped(1), folder + "环");
    AddFiles(folder, {"b.gim", "c.docx", "x.xmdx", "DOCLIST.INI", ".h", "cache_dir/y", "工况设置/z", "地形/图/d.SHP",
                      ".隐/e.tab", ".隐/.f.tab", "Document/项目/g.docx"});
    const QStringList all = Rows();
    EXPECT_THAT(all, ElementsAre("项目", "工程:Mid", "a.gim:true", "b.gim:false", "c.docx", ".隐:true", "e.tab:true",
                                 "Document", "项目", "g.docx", "地形:false", "图:false", "d.SHP:false", "环"));

    ClickCell(Files(), RowOf(Files(), "a.gim"), file_key::kName);
    EXPECT_THAT(Band(), Contains("设计阶段=施工图"));
    for (const char* name : {"a.gim", "c.docx", "地形"})
        DoubleClickCell(Files(), RowOf(Files(), name), file_key::kName);
    EXPECT_THAT(app.OpenedDocuments(), ElementsAre(folder + "c.docx"));
    SaveScreenshot(app.Frame(), "file-pane");

    QWidget& pane = Find(app.Frame(), "fileManagement");
    Type(pane, "searchText", "SHP");
    QTest::keyClick(&Files(), Qt::Key_Return);
    EXPECT_THAT(Rows(), ElementsAre("项目", "工程:Mid", "Document", "项目", "地形:false", "图:false", "d.SHP:false"));
    Press(pane, "search");
    EXPECT_EQ(Rows(), all);
}

TEST_F(FilePane, TicksModelsAndEyesStayInStep)
{
    AddFiles(app.OpenProject(MakeSampleLine(), "a"), {"b.gim"});
    const IGim& item = *GetCurSolution()->GetGims().front();
    const QImage shown = View().grabFramebuffer();

    Tick("工程"); // it is partly ticked
    AddFiles({}, {});
    EXPECT_THAT(Rows(), ElementsAre("项目", "工程:false", "a.gim:false", "b.gim:false"));
    EXPECT_NE(View().grabFramebuffer(), shown);
    Tick("a.gim");
    QApplication::processEvents();
    EXPECT_THAT(Rows(), ElementsAre("项目", "工程:Mid", "a.gim:true", "b.gim:false"));
    EXPECT_EQ(View().grabFramebuffer(), shown);

    Tick("a.gim");
    QApplication::processEvents();
    app.RunCommand("CMD_MODELLIST");
    ClickTab(Find(app.Frame(), "modelStructure"), "2");
    const QPointer dialog = new CBaseDialog("dialog", "");
    dialog->ShowModeless();
    ClickCell(Tree("modelTree"), RowOf(Tree("modelTree"), "N1~N5"), kActionColumn);
    EXPECT_TRUE(item.IsVisible() && IsShown(Tower(1).GetTower()) && !IsShown(Tower(6).GetTower()));
    EXPECT_THAT(Rows(), Contains("a.gim:true"));
    EXPECT_TRUE(Eventually([&] { return dialog.isNull(); }));
}

TEST_F(FilePane, TicksHoldWhenAClosingDialogRebuildsTheTree)
{
    AddFiles(app.OpenProject(MakeSampleLine(), "a"), {"b.tab"});
    app.RunCommand("CMD_CHANGEQUESTIONRECORD");
    Press(Find(app.Frame(), "questionRecords"), "addRecord");
    app.ExpectQuestion("是否保存", Answer::Cancel);
    Tick("工程");
    EXPECT_THAT(Rows(), ElementsAre("项目", "工程:true", "a.gim:true", "b.tab:true"));
    app.ExpectQuestion("是否保存", Answer::No);
    Tick("工程");
    EXPECT_THAT(Rows(), ElementsAre("项目", "工程:false", "a.gim:false", "b.tab:false"));
}

TEST_F(FilePane, AnUnloadedPackageLocksItsFolderOnlyWhileParsingGoesOn)
{
    const CString folder = AddLocalProject("项目", "工程", GimRootType::Line);
    WriteTestFile(folder + "a.gim", "damaged");
    ASSERT_TRUE(Succeeds(MakeSampleLine().Write(folder + "b.gim")));
    app.ExpectMessage("a.gim");
    app.OpenEntry("工程");

    ITasksManager& parsing = ITasksManager::Inst(kSolutionTaskQueue);
    parsing.AddTask(std::make_shared<EndlessTask>());
    app.ExpectMessage("正在加载");
    Tick("工程");
    EXPECT_THAT(Rows(), Contains("b.gim:true"));
    parsing.Stop(true);
    Tick("工程");
    EXPECT_THAT(Rows(), Contains("b.gim:false"));
}

TEST_F(FilePane, AWholeSolutionShowsItsProjectsInOrderAndRefusesModelsOutsideThem)
{
    const CString second = AddLocalProject("项目", "b", GimRootType::Line);
    ASSERT_TRUE(Succeeds(MakeSampleLine().Write(second + "同名.gim")));
    ASSERT_TRUE(
        Succeeds(MakeSampleSubstation().Write(AddLocalProject("项目", "a", GimRootType::Substation) + "同名.gim")));
    app.OpenEntry("项目");
    // Beside them the program's own: a server entry's note, temporaries and an office program's lock.
    AddFiles(GetCurSolution()->GetFolder(),
             {"0.tif", "其它/外.gim", "其它/x.xmdx", ".server-id", ".~1-0f1e2d3c-4b5a-4697-8877-665544332211/a.gim",
              ".~Ab3dE9/a/b.gim", ".~lock.0.tif#", "其它/.~Ab3dE9/c.gim"});
    EXPECT_EQ(Tree("modelTree").model()->rowCount(), 2); // built when the second package had been parsed

    GetCurSolution()->GetGims().back()->SetVisible(false);
    app.ExpectMessage("无法加载，请导入到相应的工程中");
    Tick("其它");
    EXPECT_THAT(Rows(), ElementsAre("项目", "b:true", "同名.gim:true", "a:false", "同名.gim:false", "其它:false",
                                    "x.xmdx", "外.gim:false", "0.tif:false"));
}

} // namespace
