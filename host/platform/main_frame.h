// The main window: the ribbon, the 3D view as its central widget, panes docked at its sides and the prompt line.
#pragma once

#include "host/platform/frame_manager.h"
#include "host/toolkit/text.h"

#include <QMainWindow>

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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CRibbonBar* m_ribbon;
    QLabel* m_prompt;
};

} // namespace qmr::platform

using qmr::platform::CMainFrame;
