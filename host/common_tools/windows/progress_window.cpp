/*
 * Shows a modal window while work goes on elsewhere, and keeps the interface alive by turning the
 * event loop in WaitFor. Pressing cancel merely sets a flag, which that loop reads before it asks
 * `isDone` again.
 */
#include "host/common_tools/windows/progress_window.h"

#include "host/common_tools/windows/user_prompts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <cmath>

CProgressWindow::CProgressWindow(const ModalProgressInfo& info, bool cancellable)
    : QDialog(PromptOwner(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_info(info),
      m_message(new QLabel(info.message)), m_bar(new QProgressBar)
{
    setObjectName("modalProgress");
    setWindowTitle(u"请稍候"_s);
    setModal(true);
    setMinimumWidth(380);
    m_message->setObjectName("message");
    m_bar->setTextVisible(false);
    m_bar->setRange(0, 1000);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addWidget(m_bar);
    if (cancellable) {
        m_cancel = new QPushButton(u"取消"_s);
        m_cancel->setObjectName("cancel");
        m_cancel->setAutoDefault(false);
        connect(m_cancel, &QPushButton::clicked, this, &CProgressWindow::reject);
        layout->addWidget(m_cancel, 0, Qt::AlignRight);
    }
}

bool CProgressWindow::WaitFor(const std::function<bool()>& isDone)
{
    // Workers do not report how far they are, so the bar approaches the record's value ever more slowly.
    constexpr double kCreepMilliseconds = 3000;
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    // With a value of 60 the bar nears 600 of 1000: after 3 seconds it stands at 379, after 6 at
    // 518.
    tick.callOnTimeout(
        [&] { m_bar->setValue(int(10 * m_info.value * -std::expm1(-double(clock.elapsed()) / kCreepMilliseconds))); });
    tick.start(20);

    show();
    // WaitForMoreEvents sleeps until something happens, so the 20 ms timer also ensures that
    // `isDone` is asked regularly.
    while (!m_cancelled && !isDone())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return !m_cancelled;
}

// Escape arrives here too, and is ignored where there is no cancel button. QDialog::reject is not
// called, so the window stays up with its cancelling message.
void CProgressWindow::reject()
{
    if (!m_cancel)
        return;
    m_cancelled = true;
    m_cancel->setEnabled(false);
    m_message->setText(u"正在取消，请稍候..."_s);
}
