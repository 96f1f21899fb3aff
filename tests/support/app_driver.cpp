/*
 * Drives the whole program through its own windows. Construction queues answers for the first
 * dialogs, starts the application and waits until they are used up. Commands go through ribbon
 * buttons, and modal windows they raise are met by expectations queued beforehand in the base
 * class. Opening a project chains these: list entry, package file, project manager, then a wait
 * for parsing.
 */
#include "tests/support/app_driver.h"

#include "host/business/solution/solution_manager_service.h"
#include "host/common_tools/threads/tasks_manager.h"
#include "host/platform/ribbon_bar.h"
#include "plugin/entry.h"
#include "plugin/projects/project_list.h"

#include <QToolButton>

namespace {

void EnterOffline(ModalAnswers& user)
{
    user.ExpectDialog("login", [](QWidget& login) { Press(login, "offline"); });
    user.ExpectDialog("solutionManager", &QWidget::close);
}

} // namespace

CString AddLocalProject(const CString& solution, const CString& project, GimRootType kind)
{
    const CProjectList list = CProjectList::Load();
    const auto solutions = list.Root().GetChildren();
    // A solution of the same name is reused, so several projects can be added to one.
    const auto found =
        std::ranges::find(solutions, solution, [](auto* entry) { return entry->GetAttribute(list_key::kName); });
    CXmlElement& parent = found != solutions.end() ? **found : AddListEntry(list.Root(), solution);
    const CString type = kind == GimRootType::Line ? project_type::kOverheadLine : project_type::kNewSubstation;
    const CString folder = GetProjectFolder(AddProjectEntry(parent, project, type));
    QDir().mkpath(folder);
    list.Save();
    return folder;
}

AppDriver::AppDriver() : AppDriver(EnterOffline) {}

AppDriver::AppDriver(const std::function<void(ModalAnswers&)>& expect)
{
    // Must come before the start, which may already show modal windows; one that nothing expects
    // fails the test.
    expect(*this);
    EXPECT_TRUE(Succeeds(m_application.Start(createObject)));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Frame(), 60'000));
    WaitUntilAnswered();
}

void AppDriver::RunCommand(const CString& id)
{
    auto& ribbon = Frame().GetRibbonBar();
    // Tries visible tabs from last to first. Once the current page holds the button, the remaining
    // turns change nothing, so a page that already has it stays.
    for (int index = ribbon.count() - 1; index >= 0; --index)
        if (!ribbon.currentWidget()->findChild<QToolButton*>(id) && ribbon.isTabVisible(index))
            ribbon.setCurrentIndex(index);
    Press(*ribbon.currentWidget(), id);
}

void AppDriver::OpenEntry(const CString& name)
{
    ExpectDialog("solutionManager", [name](QWidget& manager) {
        auto& entries = Find<CTreeListCtrl>(manager, "projects");
        ClickCell(entries, RowOf(entries, name), "名称");
        Press(manager, "open");
    });
    RunCommand("CMD_PROGRAMMEMANAGER");
    // Parsing goes on in a task queue after the manager closes; the events left when it drains are
    // then handled.
    EXPECT_TRUE(Eventually([] { return ITasksManager::Inst(kSolutionTaskQueue).IsDone(); }));
    QApplication::processEvents();
}

CString AppDriver::OpenProject(const test_support::CPackageBuilder& package, const CString& gimName)
{
    const CString folder = AddLocalProject("项目", "工程", package.Kind());
    EXPECT_TRUE(Succeeds(package.Write(folder + gimName + ".gim")));
    OpenEntry("工程");
    return folder;
}
