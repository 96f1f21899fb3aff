// A named queue that runs its tasks one after another on a thread of its own, as soon as they are added.
#pragma once

#include "host/common_tools/threads/task.h"
#include "host/toolkit/text.h"

#include <deque>
#include <memory>
#include <mutex>
#include <thread>

class ITasksManager
{
public:
    static ITasksManager& Inst(const CString& name);
    /// Stops every queue and waits for it.
    static void StopAll();

    /// The queue shares the task until it has run, so no owner can delete a running task.
    void AddTask(std::shared_ptr<ITask> task);

    /// Whether nothing waits or runs.
    bool IsDone() const;

    /// Stops the running task and drops the waiting ones. The queue takes new tasks afterwards.
    void Stop(bool wait);

private:
    void RunTasks();

    mutable std::mutex m_mutex;
    std::deque<std::shared_ptr<ITask>> m_tasks; // the front one is running
    std::jthread m_thread;
};
