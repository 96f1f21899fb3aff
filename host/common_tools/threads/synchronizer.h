// Hands work to the UI thread, which also draws the 3D views, and lets that thread wait without blocking workers.
#pragma once

#include <functional>

namespace OpenThreads {
class Thread;
}

class CSynchronizer
{
public:
    static bool IsUiThread();

    /// Runs the work at once on the UI thread; a worker blocks until the UI thread has run it.
    static void syncExec(const std::function<void()>& work);

    /// Queues the work for the UI thread and returns at once.
    static void asyncExec(std::function<void()> work);

    /// Waits for a condition that another thread brings about. The UI thread meanwhile keeps painting and serving
    /// syncExec, but takes no user input.
    static void WaitUntil(const std::function<bool()>& condition);

    /// Waits in that way until a started thread has ended.
    static void Join(OpenThreads::Thread& thread);
};
