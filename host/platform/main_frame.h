// The main window: the ribbon, the 3D view as its central widget, panes docked at its sides and the prompt line.
#pragma once

#include "host/platform/frame_manager.h"
#include "host/toolkit/text.h"

#include <QMainWindow>

#include <functional>

class QLabel;

namespace qmr::platform {

class CRibbonBar;

class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    CMainFrame();
    ~CMainFrame() override;

    CRibbonBar& GetRibbonBar() const { return *m_ribbon; }

    /// The line of the status bar that tells the user what a tool expects.
    void SetPrompt(const CString& text);
    CString GetPrompt() const;

    /// Runs `work`, whose modal windows keep the frame from closing. A request to close it that came meanwhile is
    /// carried out at the end instead of being dropped. False when the frame has then closed, and the program ends.
    bool RunWithCloseHeld(const std::function<void()>& work);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CRibbonBar* m_ribbon;
    QLabel* m_prompt;
};

} // namespace qmr::platform

using qmr::platform::CMainFrame;
