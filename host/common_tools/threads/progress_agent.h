// The modal window in which the user waits for a worker.
#pragma once

#include "host/toolkit/text.h"

#include <atomic>
#include <functional>

namespace OpenThreads {
class Thread;
}

struct ModalProgressInfo
{
    CString message = u"正在加载，请稍等..."_s;
    int value = 100;                    ///< the percentage that the bar creeps towards
    std::atomic<bool> finished = false; ///< set by the worker; the window closes when it sees it
};

class CProgressAgent
{
public:
    enum class Outcome { Finished = 1, Cancelled = 2 };

    /// Shows the window until the record is finished or, if `cancellable`, the user cancels.
    static Outcome ModalProgress(const ModalProgressInfo& info, bool cancellable);

    /// Starts the thread and shows the window until the thread has ended. With `cancel` the user can cancel: it is
    /// then called, and the thread is still waited for.
    static Outcome RunThread(OpenThreads::Thread& thread, ModalProgressInfo& info,
                             const std::function<void()>& cancel = {});

    /// The same for work that needs no thread class of its own.
    static Outcome Run(const CString& message, const std::function<void()>& work,
                       const std::function<void()>& cancel = {});
};
