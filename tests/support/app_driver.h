// Runs host and plug-in in the test's process, and uses them as a reviewer would.
#pragma once

#include "host/app/application.h"
#include "host/platform/main_frame.h"
#include "tests/support/modal_answers.h"
#include "tests/support/testing.h"
#include "tests/support/user_input.h"

class AppDriver : public ModalAnswers
{
public:
    /// Starts the program.
    AppDriver();

    CMainFrame& Frame() const { return *CFrameManager::GetMainFrame(); }

    /// Presses the command's button in a ribbon category that is shown.
    void RunCommand(const CString& id);

private:
    CApplication m_application;
};
