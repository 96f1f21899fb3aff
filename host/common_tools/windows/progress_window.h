// The window of CProgressAgent: a message, a bar and perhaps a cancel button. It stays up until it is deleted.
#pragma once

#include "host/common_tools/threads/progress_agent.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class CProgressWindow : public QDialog
{
    Q_OBJECT

public:
    CProgressWindow(const ModalProgressInfo& info, bool cancellable);

    /// Shows the window and turns the event loop until `isDone` (true) or until the user cancels (false).
    bool WaitFor(const std::function<bool()>& isDone);

    void reject() override;

private:
    const ModalProgressInfo& m_info;
    QLabel* m_message;
    QProgressBar* m_bar;
    QPushButton* m_cancel = nullptr;
    bool m_cancelled = false;
};
