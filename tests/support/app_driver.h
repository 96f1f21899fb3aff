// Runs host and plug-in in the test's process, and uses them as a reviewer would.
#pragma once

#include "host/app/application.h"
#include "host/platform/main_frame.h"
#include "tests/support/modal_answers.h"
#include "tests/support/packages/package_builder.h"
#include "tests/support/testing.h"
#include "tests/support/user_input.h"

/// Adds a local project to the list, in a solution that is made when it is missing, and gives its new folder.
CString AddLocalProject(const CString& solution, const CString& project, GimRootType kind);

class AppDriver : public ModalAnswers
{
public:
    /// Starts the program, enters offline and closes the project manager.
    AppDriver();
    /// Starts the program, and leaves its first windows to what `expect` expects.
    explicit AppDriver(const std::function<void(ModalAnswers&)>& expect);

    CMainFrame& Frame() const { return *CFrameManager::GetMainFrame(); }

    /// Presses the command's button in a ribbon category that is shown.
    void RunCommand(const CString& id);

    /// Opens a solution or project of the list through the project manager, and waits until all is parsed.
    void OpenEntry(const CString& name);
    /// Adds the project "工程" with one package, opens it, and gives its folder.
    CString OpenProject(const test_support::CPackageBuilder& package, const CString& gimName = u"模型"_s);
    void CloseProject() { RunCommand(u"CMD_CLOSEPROJECT"_s); }

private:
    CApplication m_application;
};
