#include "host/common_tools/threads/synchronizer.h"

#include <OpenThreads/Thread>
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

using namespace std::chrono_literals;

namespace {
constexpr auto kPollInterval = 5ms;
}

bool CSynchronizer::IsUiThread()
{
    return qApp && QThread::currentThread() == qApp->thread();
}

void CSynchronizer::syncExec(const std::function<void()>& work)
{
    if (!qApp || IsUiThread())
        work();
    else
        QMetaObject::invokeMethod(qApp, work, Qt::BlockingQueuedConnection);
}

void CSynchronizer::asyncExec(std::function<void()> work)
{
    QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
}

void CSynchronizer::WaitUntil(const std::function<bool()>& condition)
{
    if (!IsUiThread()) {
        while (!condition())
            std::this_thread::sleep_for(kPollInterval);
        return;
    }
    QTimer wakeUp;
    wakeUp.start(kPollInterval);
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

void CSynchronizer::Join(OpenThreads::Thread& thread)
{
    WaitUntil([&] { return !thread.isRunning(); });
    thread.join();
}
