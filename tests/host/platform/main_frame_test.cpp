/*
 * Drives the main window as a user would, checking its ribbon buttons and docked panes, and then
 * checks the report that a crash leaves behind. Buttons follow the commands registered with a
 * shared manager, so the first test removes a command before it registers its own.
 */
#include "host/platform/command_mgr.h"
#include "host/platform/docking.h"
#include "host/platform/main_frame.h"
#include "host/platform/mini_dumper_ex.h"
#include "host/platform/ribbon_bar.h"

#include "tests/support/testing.h"
#include "tests/support/user_input.h"

#include <QToolButton>

#include <csignal>

TEST(MainFrame, OnlyRegisteredCommandsHaveAButtonAndEachHasAnIcon)
{
    CMainFrame frame;
    frame.show();
    EXPECT_THAT(frame.GetRibbonBar().GetShownCategories(), testing::ElementsAre("项目管理"));
    for (const QToolButton* button : frame.findChildren<QToolButton*>(QRegularExpression("^CMD_")))
        EXPECT_FALSE(button->icon().pixmap(32).isNull()) << button->objectName();

    CCommandMgr& commands = CCommandMgr::GetCmdManager();
    commands.UnRegistExecuteFunc("CMD_SERVERSET");
    EXPECT_FALSE(Find(frame, "CMD_SERVERSET").isVisible());
    bool ran = false;
    commands.RegistExecuteFunc("CMD_SERVERSET", [&](const CString&) { ran = true; });
    Press(frame, "CMD_SERVERSET");
    EXPECT_TRUE(ran);
}

TEST(MainFrame, ThePaneDockedLastComesToTheFront)
{
    CMainFrame frame;
    frame.show();
    QWidget* panes[] = {new QLabel("甲"), new QLabel("乙")};
    // Docking the first pane again must bring it back to the front, not only add new ones.
    for (QWidget* pane : {panes[0], panes[1], panes[0]}) {
        mdlWindow_dockWindow(pane, DockSide::Left);
        // Lets the event loop lay out the panes before their visible regions are read.
        QTest::qWait(20);
        for (QWidget* other : panes)
            EXPECT_EQ(other->isVisible() && !other->visibleRegion().isEmpty(), other == pane);
    }
    HideAllPanes();
    EXPECT_FALSE(IsPaneShown(panes[0]) || IsPaneShown(panes[1]));
}

TEST(CrashDumperDeathTest, WritesABacktrace)
{
    const CString folder = NewTestFolder();
    // The crash happens in a child process, so the test can look for the report afterwards. The
    // outer parentheses keep the comma expression a single macro argument.
    EXPECT_DEATH((CMiniDumperEx::CreateMiniDumperEx("Vexlorin", folder), std::raise(SIGSEGV)), "");
    const QStringList dumps = toolkit::ReadDirectory(folder, toolkit::Depth::Children, "Vexlorin-*.txt");
    ASSERT_EQ(dumps.size(), 1);
    EXPECT_TRUE(ReadTestFile(dumps[0]).contains("host_tests"));
}
