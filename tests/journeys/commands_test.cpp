// Every command at the moments that it was not made for: with nothing open, and when its project goes away.
#include "tests/journeys/sample_review.h"

#include "host/common_tools/windows/base_dialog.h"
#include "host/gis_view/globe_view_port.h"
#include "host/platform/command_mgr.h"
#include "host/platform/ribbon_bar.h"
#include "shared/solution_getters.h"

#include <QToolButton>

using testing::IsEmpty;
using testing::Not;

namespace {

// Counts visible windows only, so a dialog that was merely hidden passes for closed.
QStringList OpenDialogs()
{
    QStringList names;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<const CBaseDialog*>(window))
            names.append(window->objectName());
    return names;
}

// With nothing open, each command must answer in one of three ways: with a modal dialog, with a
// message that a project is missing, or with neither.
TEST(Commands, EveryButtonHasItsCommandAndNoneNeedsAProjectToSurvive)
{
    const QMap<CString, CString> modalDialogs{{"CMD_PROGRAMMEMANAGER", "solutionManager"},
                                              {"CMD_SERVERSET", "serverSet"},
                                              {"CMD_COMMONMODLELIB", "universalLibrary"}};
    const QStringList needNoProject{"CMD_CHANGEFILEMANAGER", "CMD_TERRAINMANAGER", "CMD_MODELNODE", "CMD_SELECTTOOL",
                                    "CMD_SOLUTIONROAM"};
    AppDriver app;
    QSet<CString> ids;
    for (const QToolButton* button : app.Frame().GetRibbonBar().findChildren<QToolButton*>(QRegularExpression("^CMD_")))
        ids.insert(button->objectName());
    // A button added or lost changes this number, a reminder to revisit the two lists above.
    // Buttons with the same name count once.
    EXPECT_EQ(ids.size(), 25);

    for (const CString& id : ids) {
        SCOPED_TRACE(id.toStdString());
        // The answer is arranged before the command runs, because a modal dialog would hold up the
        // call until someone closed it.
        if (modalDialogs.contains(id))
            app.ExpectDialog(modalDialogs[id], &QWidget::close);
        else if (!needNoProject.contains(id))
            app.ExpectMessage(id == "CMD_CLOSEPROJECT" ? "当前没有打开的项目或工程！" : "请先打开工程。");
        ASSERT_TRUE(CCommandMgr::GetCmdManager().ExecuteFunc(id));
        app.WaitUntilAnswered();
        EXPECT_TRUE(CDlgMgrTool::CloseDialog());
    }
}

using LeavingAProject = testing::TestWithParam<SampleReview>;

// Each dialog is opened twice: once the project is left by opening another, once by closing it.
// Both must close the dialog, and after the switch no model of the dialog's may remain.
TEST_P(LeavingAProject, TakesEachDialogAndItsModelsAlong)
{
    const SampleReview& sample = GetParam();
    // Both projects hold the same package, so they show equally many models and one count serves
    // for either.
    for (const char* name : {"甲", "乙"})
        ASSERT_TRUE(Succeeds(sample.Package().Write(AddLocalProject("项目", name, sample.Package().Kind()) + "a.gim")));
    AppDriver app;
    const osg::Group& models = *CGlobeViewPort::GetActive()->GetModelRoot();
    app.OpenEntry("甲");
    const unsigned modelsOfAProject = models.getNumChildren();

    const auto openDialog = [&](const CString& command) {
        // This command first asks for a file, so the picker has to be answered before its own
        // dialog opens.
        if (command == "CMD_ASSISTSCORE")
            app.ExpectDialog("gimSelect", [](QWidget& picker) { Press(picker, "ok"); });
        ASSERT_TRUE(CCommandMgr::GetCmdManager().ExecuteFunc(command));
        EXPECT_THAT(OpenDialogs(), Not(IsEmpty()));
    };
    for (const CString& command :
         QStringList{sample.checkCommand, sample.earthworkCommand, "CMD_CHANGEQUESTIONRECORD", "CMD_ASSISTSCORE",
                     "CMD_IntelligentReviewLib", "CMD_MODELNODE", "CMD_SOLUTIONROAM", "CMD_THREEDCRUISE"}) {
        SCOPED_TRACE(command.toStdString());
        openDialog(command);
        app.OpenEntry("乙");
        EXPECT_THAT(OpenDialogs(), IsEmpty());
        // More would mean that models of 甲 or of the dialog had stayed behind.
        EXPECT_EQ(models.getNumChildren(), modelsOfAProject);

        openDialog(command);
        app.CloseProject();
        EXPECT_THAT(OpenDialogs(), IsEmpty());
        ASSERT_EQ(GetCurSolution(), nullptr);
        // The next command starts from the same state as the first, with 甲 open.
        app.OpenEntry("甲");
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, LeavingAProject, testing::ValuesIn(kSampleReviews),
                         testing::PrintToStringParamName());

} // namespace
