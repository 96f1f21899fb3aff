// A whole review of each sample, through the real windows.
#include "tests/journeys/sample_review.h"

#include "host/common_tools/controls/prop_list.h"
#include "host/common_tools/controls/thumb_nail_control.h"
#include "host/common_tools/threads/tasks_manager.h"
#include "host/gis_view/gis_common_tool.h"
#include "host/gis_view/globe_view_port.h"
#include "host/toolkit/installation.h"
#include "host/toolkit/path_config.h"
#include "host/toolkit/paths.h"
#include "panels/files/file_node.h"
#include "plugin/projects/project_list.h"
#include "shared/solution_getters.h"
#include "tests/support/office_files.h"

#include <QLineEdit>

#include <csignal>

#include <sys/resource.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

const CString kSeeAttachments = "相应的结果请在评审记录的附件中查看!";
const CString kCannotWrite = "无法写入";

/// While it lives, no file of this process can grow.
class FullDisk
{
public:
    // A write beyond the limit raises SIGXFSZ, which by default ends the process. Once it is
    // ignored, the write fails with an error that the program can report. The signal stays ignored
    // after the object is gone.
    FullDisk()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_usual);
        // Only the soft limit drops to zero. The hard limit is kept, because a process without
        // privileges could not raise it again in the destructor.
        const rlimit nothing{0, m_usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_usual); }

private:
    rlimit m_usual{};
};

// Keyed by path, so comparing two results shows files that were added, removed or changed.
std::map<CString, QByteArray> ContentOf(const CString& folder)
{
    std::map<CString, QByteArray> files;
    for (const CString& path : FilesBelow(folder))
        files[path] = ReadTestFile(path);
    return files;
}

// The steps of one review, run in order on one instance by the test below. They share the open
// project, and some leave values for later ones: MovesTheCamera() collects the places for the
// flight, and the total score is compared again after reopening.
class Review : public testing::TestWithParam<SampleReview>
{
protected:
    void CreateImportAndOpen()
    {
        // What is to be done in a dialog is registered before the command or button that opens it.
        // The same holds for the nested dialog and the file picker.
        app.ExpectDialog("solutionManager", [this](QWidget& manager) {
            Press(manager, "newSolution");
            app.ExpectDialog("createProject", [this](QWidget& dialog) {
                Type(dialog, "name", "一期");
                Choose(dialog, "type", sample.projectType);
                Press(dialog, "ok");
            });
            Press(manager, "newProject");
            ClickCell(List("projects"), RowOf(List("projects"), "一期"), "名称");
            app.ExpectFilePicker(package);
            Press(manager, "import");
            manager.close();
        });
        app.RunCommand("CMD_PROGRAMMEMANAGER");
        app.OpenEntry("一期");
        ASSERT_EQ(GetCurSolutionGimList().size(), 1u);
        ASSERT_TRUE(GetCurSolutionGimList().front()->IsLoaded());
    }

    void PickInTheTree()
    {
        app.RunCommand("CMD_MODELLIST");
        ClickTab(Window("modelStructure"), "4");
        // The place is also noted for RoamBetweenThePlacesSeen().
        EXPECT_TRUE(MovesTheCamera([&] { Click("modelTree", sample.modelInTree); }));
        QStringList values;
        // The iterator visits nested rows too, and the second column holds the values.
        for (QTreeWidgetItemIterator row(&Find<CPropList>(app.Frame(), "properties")); *row; ++row)
            values.append((*row)->text(1));
        EXPECT_THAT(values, Contains(sample.attributeOfModel));
        Look("picked");
    }

    void CheckAndLocateAFinding()
    {
        app.RunCommand(sample.checkCommand);
        ClickTab(Window("dataCheck"), "模型配色");
        // The row clicked here is the same text that WriteTheReport() looks for in the document.
        EXPECT_TRUE(MovesTheCamera([&] { Click(sample.colorList, sample.wronglyColored); }));
        Look("finding");
    }

    void WriteTheReport()
    {
        app.ExpectMessage(kSeeAttachments);
        app.RunCommand("CMD_CHECKREPORT");
        // The report is read only after the message has been answered.
        app.WaitUntilAnswered();
        EXPECT_THAT(ParagraphTexts(attachments + "模型数据检查报告.docx"), Contains(sample.wronglyColored));
    }

    // The QPointer turns null when the pane is deleted, which is how RecordAQuestion() notices
    // that the pane has gone.
    QPointer<QWidget> OpenRecords()
    {
        app.RunCommand("CMD_CHANGEQUESTIONRECORD");
        QWidget& pane = Window("questionRecords");
        // The pane can be shown before it accepts input, so callers get it only once it is
        // enabled.
        EXPECT_TRUE(Eventually([&] { return pane.isEnabled(); }));
        return &pane;
    }

    void RecordAQuestion()
    {
        const CString picture = NewTestFolder() + "视图.png";
        ASSERT_TRUE(View().grabFramebuffer().save(picture));
        const QPointer<QWidget> pane = OpenRecords();
        Press(*pane, "addRecord");
        Type(*pane, "title", "配色不符合规范");
        // ScoreAndExportTheSheets() expects this deduction in the quality sheet.
        Type(*pane, "deduction", "2.5");
        app.ExpectFilePicker(picture);
        Press(*pane, "addPictureFiles");
        Look("question");
        Press(*pane, "ok");
        ASSERT_TRUE(Eventually([&] { return !pane; }));
    }

    QWidget& OpenScores()
    {
        app.ExpectDialog("gimSelect", [](QWidget& picker) { Press(picker, "ok"); });
        app.RunCommand("CMD_ASSISTSCORE");
        return Window("assistScore");
    }
    // The total is the last row of the column, so the list must not be empty.
    CString TotalScore() const { return ColumnTexts(List("projectInfo"), "内容2").last(); }

    void ScoreAndExportTheSheets()
    {
        QWidget& dialog = OpenScores();
        // Only empty cells are filled, but `row` advances for filled ones too, so that it stays
        // the row of `score`.
        for (int row = 0; const CString& score : ColumnTexts(List("scores"), "得分")) {
            if (score.isEmpty())
                EditCell(List("scores"), row, "得分", "1");
            ++row;
        }
        // Read once every score is filled in, and kept for FindEverythingAgain().
        total = TotalScore();
        app.ExpectMessage(kSeeAttachments);
        Press(dialog, "exportSheet");
        Press(dialog, "ok");
        // The comma after the total makes the whole cell match: a total of 9 is not found in a
        // cell with 95.
        EXPECT_TRUE(TextByLibreOffice(attachments + "模型三维设计评分表.xlsx").contains("自评分,," + total + ','));

        app.RunCommand("CMD_QUALITYSCORE");
        // Fatal, because the next line takes the first element of the list.
        ASSERT_THAT(app.OpenedDocuments(), ElementsAre(folder + "评审记录/设计质量评分表.xls"));
        // The one question recorded costs 2.5 points, which leaves 97.5 of 100, and it counts as
        // an ordinary question, not a severe one.
        EXPECT_TRUE(TextByLibreOffice(app.OpenedDocuments().front()).contains(",2.5,97.5,严重问题0项，一般问题1项"));
    }

    void FitTheTerrain()
    {
        app.RunCommand("CMD_CREATETERRAIN");
        app.RunCommand("CMD_TERRAINMANAGER");
        EXPECT_THAT(ColumnTexts(List("terrainTree"), "图层名称"), IsSupersetOf({"模型_高程", "模型_影像"}));
        Look("terrain");
    }

    void ComputeTheEarthwork()
    {
        app.RunCommand(sample.earthworkCommand);
        Press(Window("earthwork"), "statistics");
        app.ExpectMessage(kSeeAttachments);
        Press(Window("earthwork"), "export");
        Window("earthwork").close();
    }

    void RoamBetweenThePlacesSeen()
    {
        app.RunCommand("CMD_SOLUTIONROAM");
        QWidget& dialog = Window("solutionCruise");
        Press(dialog, "pick");
        // Each place is brought into view and clicked in the middle of the widget, where QTest
        // clicks if no position is given. The route thus follows the places in the order in which
        // earlier steps saw them.
        for (const osgEarth::GeoPoint& place : placesSeen) {
            CGISCommonTool::LocateViewPoint(place.vec3d(), 60, -20, 200);
            QTest::mouseClick(&View(), Qt::LeftButton);
        }
        Choose(dialog, "speed", "8.0倍");
        Press(dialog, "startPause");
        EXPECT_TRUE(Find(dialog, "stop").isEnabled());
        // "stop" is enabled only during the flight, so its being disabled again marks the arrival.
        EXPECT_TRUE(Eventually([&] { return !Find(dialog, "stop").isEnabled(); })) << "the flight arrives";
        dialog.close();
    }

    void BrowseALibrary()
    {
        // The samples must be in place before the dialog opens, as its tree is expected to list
        // one of them.
        ASSERT_TRUE(Succeeds(toolkit::FillStartPath(toolkit::ShippedSamplesPath(), CPathConfig::GetAppStartPath())));
        app.ExpectDialog("universalLibrary", [this](QWidget& library) {
            Click("libraryTree", "双回路直线塔.gim");
            EXPECT_GT(Find<CPropList>(library, "libraryProperties").topLevelItemCount(), 0);
            library.close();
        });
        app.RunCommand("CMD_COMMONMODLELIB");
    }

    void FindEverythingAgain()
    {
        app.CloseProject();
        // Makes sure that what follows comes from the disk and not from a project still open.
        ASSERT_EQ(GetCurSolution(), nullptr);
        app.OpenEntry("一期");

        app.RunCommand("CMD_CHANGEFILEMANAGER");
        List("fileTree").expandAll();
        // Each of these names goes back to the import or to an earlier step, so this step has to
        // run after all of them.
        EXPECT_THAT(ColumnTexts(List("fileTree"), file_key::kName),
                    IsSupersetOf({"模型.gim", "模型_高程.tif", "模型数据检查报告.docx", "一期问题记录.docx",
                                  "模型三维设计评分表.xlsx", "设计质量评分表.xls", "一期基础土方量.xlsx"}));
        EXPECT_THAT(ColumnTexts(List("terrainTree"), "图层名称"), Contains("模型_高程"));
        Look("reopened");

        const QPointer<QWidget> pane = OpenRecords();
        EXPECT_EQ(Find<QLineEdit>(*pane, "title").text(), "配色不符合规范");
        EXPECT_EQ(Find<CThumbNailControl>(*pane, "pictures").GetPictures().size(), 1);

        QWidget& scores = OpenScores();
        EXPECT_EQ(TotalScore(), total);
        scores.close();
    }

    /// Presses a button that saves, which must tell that it could not.
    void FailToSave(const std::function<void()>& save, const CString& message = kCannotWrite)
    {
        // Lives to the end of the function, so the limit still holds while the message is awaited,
        // even if the save goes on after `save` returns.
        const FullDisk full;
        app.ExpectMessage(message);
        save();
        app.WaitUntilAnswered();
    }

    void LoseNothingToAFullDisk()
    {
        // Taken before the first failing save and compared at the end, when not one byte below the
        // projects' root may differ.
        const auto before = ContentOf(GetProjectsRoot());

        FailToSave([&] { app.RunCommand("CMD_CHECKREPORT"); });
        FailToSave([&] { app.RunCommand("CMD_QUALITYSCORE"); });

        QWidget& scores = OpenScores();
        FailToSave([&] { Press(scores, "exportSheet"); });
        FailToSave([&] { Press(scores, "ok"); });
        scores.close();

        const QPointer<QWidget> pane = OpenRecords();
        // Gives the pane an unsaved change. After the failed save the pane is still open and asks
        // on closing; the answer No drops the change.
        Type(*pane, "title", "改动");
        FailToSave([&] { Press(*pane, "ok"); });
        app.ExpectQuestion("是否保存", Answer::No);
        pane->close();

        app.RunCommand(sample.earthworkCommand);
        FailToSave([&] { Press(Window("earthwork"), "export"); });

        // EXPECT_EQ would print the contents of all the files if they differed.
        EXPECT_TRUE(ContentOf(GetProjectsRoot()) == before);
    }

private:
    static CGlobeViewPort& View() { return *CGlobeViewPort::GetActive(); }
    QWidget& Window(const CString& name) const { return Find(app.Frame(), name); }
    CTreeListCtrl& List(const CString& name) const { return Find<CTreeListCtrl>(app.Frame(), name); }

    void Click(const CString& listName, const CString& text) const
    {
        CTreeListCtrl& list = List(listName);
        // The text may stand in any list, so the click goes to whichever column that list's layout
        // puts first.
        ClickCell(list, RowOf(list, text), list.GetLayout().columns.front().key);
    }

    // Tells whether the action moved the focal point by more than one unit in world coordinates.
    // The place reached is noted in either case.
    bool MovesTheCamera(const std::function<void()>& action)
    {
        const auto target = [] { return View().GetManipulator().getViewpoint().focalPoint; };
        const osg::Vec3d before = target().toWorld();
        action();
        placesSeen.push_back(target());
        return (target().toWorld() - before).length() > 1;
    }

    void Look(const CString& step) const { SaveScreenshot(app.Frame(), u"journey-%1-%2"_s.arg(sample.name, step)); }

    // The order of the members matters: the package is made from the sample and the attachments'
    // path from the folder. The driver comes last, so it is created after them and destroyed
    // before them.
    const SampleReview& sample = GetParam();
    const CString package = WriteTestFile(NewTestFolder() + "模型.gim", sample.Package().ToBytes());
    const CString folder = GetProjectsRoot() + "新建项目1/一期/";
    const CString attachments = folder + "评审记录/附件/";
    std::vector<osgEarth::GeoPoint> placesSeen;
    CString total;
    AppDriver app;
};

TEST_P(Review, FromAnEmptyListToTheReopenedProject)
{
    // A fatal failure in a helper only returns from that helper. The macro ends the test as well,
    // since no later step can work without an open project.
    ASSERT_NO_FATAL_FAILURE(CreateImportAndOpen());
    PickInTheTree();
    CheckAndLocateAFinding();
    WriteTheReport();
    RecordAQuestion();
    ScoreAndExportTheSheets();
    FitTheTerrain();
    ComputeTheEarthwork();
    RoamBetweenThePlacesSeen();
    BrowseALibrary();
    FindEverythingAgain();
    // Comes last because it needs the finished project open and compares everything that the other
    // steps wrote.
    LoseNothingToAFullDisk();
}

// The names of the tests end in what PrintTo() writes for the sample, such as Line.
INSTANTIATE_TEST_SUITE_P(Samples, Review, testing::ValuesIn(kSampleReviews), testing::PrintToStringParamName());

} // namespace
