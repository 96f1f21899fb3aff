#include "host/common_tools/threads/progress_agent.h"

#include "host/common_tools/threads/synchronizer.h"
#include "host/common_tools/windows/progress_window.h"

#include <OpenThreads/Thread>

CProgressAgent::Outcome CProgressAgent::ModalProgress(const ModalProgressInfo& info, bool cancellable)
{
    CProgressWindow window(info, cancellable);
    return window.WaitFor([&] { return info.finished.load(); }) ? Outcome::Finished : Outcome::Cancelled;
}

CProgressAgent::Outcome CProgressAgent::RunThread(OpenThreads::Thread& thread, ModalProgressInfo& info,
                                                  const std::function<void()>& cancel)
{
    CProgressWindow window(info, bool(cancel));
    thread.start();
    const bool finished = window.WaitFor([&] { return !thread.isRunning(); });
    if (!finished)
        cancel();
    CSynchronizer::Join(thread);
    return finished ? Outcome::Finished : Outcome::Cancelled;
}

CProgressAgent::Outcome CProgressAgent::Run(const CString& message, const std::function<void()>& work,
                                            const std::function<void()>& cancel)
{
    struct Worker : OpenThreads::Thread
    {
        explicit Worker(const std::function<void()>& job) : job(job) {}
        void run() override { job(); }
        const std::function<void()>& job;
    } worker(work);

    ModalProgressInfo info{.message = message, .value = 90};
    return RunThread(worker, info, cancel);
}
