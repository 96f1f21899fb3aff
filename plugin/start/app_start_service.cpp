/*
 * Start-up runs from the login through the titled frame to a delayed start, which syncs the
 * project list and then opens the project manager by command. The edition also owns the listeners
 * that are told when a solution opens; an edition without a server dialect neither syncs nor
 * creates any.
 */
#include "plugin/start/app_start_service.h"

#include "host/common_tools/windows/user_prompts.h"
#include "host/platform/command_mgr.h"
#include "host/platform/main_frame.h"
#include "host/platform/ribbon_bar.h"
#include "plugin/online/project_sync.h"
#include "plugin/start/login_dlg.h"

#include <QTimer>

using namespace std::chrono_literals;

IAppStartInterface* RequireAppStartService()
{
    IAppStartInterface* edition = CBusinessCommonTools::GetCurAppStartService();
    if (!edition)
        ShowMessage(u"获取软件启动接口失败！"_s, u"错误!"_s, MessageIcon::Error);
    return edition;
}

void EnterMainFrame(const CString& title)
{
    CMainFrame& frame = *CFrameManager::GetMainFrame();
    frame.setWindowTitle(title);
    frame.GetRibbonBar().ShowOnlyFirstCategory();
}

void CAppStartInterface::OnFrameReady()
{
    CAppStartDataTool::Instance().InitData();
    // A login that is not accepted ends the process on the spot: std::_Exit runs no destructors
    // and no exit handlers.
    if (!CLoginDlg().DoModal())
        std::_Exit(1);
    EnterMainFrame(u"Quorivan"_s);

    // The frame gets time to draw itself, but takes no command before the first one has had its turn.
    CMainFrame* frame = CFrameManager::GetMainFrame();
    frame->GetRibbonBar().setEnabled(false);
    // With the frame as context object, the timer's call is dropped if the frame is destroyed
    // within the half second.
    QTimer::singleShot(500ms, frame, [this, frame] {
        frame->GetRibbonBar().setEnabled(true);
        Start();
    });
}

void CAppStartInterface::SyncOnline()
{
    // After an offline login the sync is skipped, and the project manager still opens on the local
    // list.
    if (m_dialect && CAppStartDataTool::Instance().IsOnLineLogin())
        SyncProjectList(*m_dialect);
}

void CAppStartInterface::Start()
{
    // The sync may take minutes; a request to close the program meanwhile is carried out when it ends.
    if (CFrameManager::GetMainFrame()->RunWithCloseHeld([this] { SyncOnline(); }))
        CCommandMgr::GetCmdManager().ExecuteFunc(u"CMD_PROGRAMMEMANAGER"_s);
}

// The list keeps ownership. The returned pointer is valid until the listener is removed or all are
// cleared.
ISolutionManagerEnent* CAppStartInterface::CreateSolutionEvent(CXmlElement& entry)
{
    return m_dialect ? m_listeners.emplace_back(std::make_unique<CSolutionManagerEvent>(entry, *m_dialect)).get()
                     : nullptr;
}

void CAppStartInterface::RemoveSolutionEvent(const ISolutionManagerEnent* listener)
{
    std::erase_if(m_listeners, [=](const auto& kept) { return kept.get() == listener; });
}

void CAppStartInterface::NotifySolutionEvents()
{
    // A listener must not add or remove listeners from within OnSolutionOpen, as that would
    // invalidate the running iteration.
    std::ranges::for_each(m_listeners, &ISolutionManagerEnent::OnSolutionOpen);
}
