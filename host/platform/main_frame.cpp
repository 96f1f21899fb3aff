/*
 * Builds the main window and ties it to CFrameManager, which knows the frame from its constructor
 * to its destructor and whose listeners decide on a close event.
 */
#include "host/platform/main_frame.h"

#include "host/common_tools/windows/user_prompts.h"
#include "host/platform/close_request_watch.h"
#include "host/platform/ribbon_bar.h"
#include "host/toolkit/path_config.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>

namespace qmr::platform {

CMainFrame::CMainFrame() : m_ribbon(new CRibbonBar), m_prompt(new QLabel)
{
    setObjectName("mainFrame");
    setContextMenuPolicy(Qt::NoContextMenu);
    setDockOptions(AllowTabbedDocks);
    // The frame takes ownership of the ribbon, as it does of the central widget and the status
    // bar's label.
    setMenuWidget(m_ribbon);
    setCentralWidget(new QWidget);
    m_prompt->setObjectName("prompt");
    m_prompt->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(m_prompt, 1);
    setGeometry(screen()->availableGeometry());

    CFrameManager::SetMainFrame(this);
    ReportFailure(m_ribbon->Load(CPathConfig::GetSystemPath() + u"AppConfig/功能区.xml"_s));
}

CMainFrame::~CMainFrame()
{
    CFrameManager::SetMainFrame(nullptr);
}

void CMainFrame::SetPrompt(const CString& text)
{
    m_prompt->setText(text);
}

CString CMainFrame::GetPrompt() const
{
    return m_prompt->text();
}

bool CMainFrame::RunWithCloseHeld(const std::function<void()>& work)
{
    const CCloseRequestWatch watch(*this);
    work();
    // close() goes through closeEvent, so a listener may still refuse; the frame then stays and
    // the result is true. Once it has closed, the quit is queued, because one called before the
    // event loop starts has no effect.
    if (!watch.HasRequest() || !close())
        return true;
    // Closing the last window ends the program only while its event loop runs, and the work may have come before it.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    return false;
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    event->setAccepted(CFrameManager::SendFrameClosing());
}

} // namespace qmr::platform
