// A named queue that runs its tasks as soon as they are added: one after another on a thread of its own, or, where it
// is told so, up to a few at once, each started in the order added.
#pragma once

#include "host/common_tools/threads/task.h"
#include "host/toolkit/text.h"

#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class ITasksManager
{
public:
    static ITasksManager& Inst(const CString& name);
    /// Stops every queue and waits for it.
    static void StopAll();

    /// The queue shares the task until it has run, so no owner can delete a running task.
    void AddTask(std::shared_ptr<ITask> task);

    /// How many tasks may run at the same time, at least 1; the default runs them one after another. Tasks that wait
    /// when it grows start as workers become free.
    void SetConcurrency(int count);

    /// Whether nothing waits or runs.
    bool IsDone() const;

    /// Stops the running task and drops the waiting ones. The queue takes new tasks afterwards.
    void Stop(bool wait);

    /// Waits until the tasks have run, also those that they add meanwhile.
    ~ITasksManager();

private:
    void StartWorkers();
    void RunTasks(size_t worker);

    mutable std::mutex m_mutex;
    std::deque<std::shared_ptr<ITask>> m_waiting;
    std::vector<std::shared_ptr<ITask>> m_running;
    std::vector<bool> m_busy;
    size_t m_concurrency = 1;
    std::vector<std::jthread> m_workers; // one a slot; a slot whose worker ran dry is free
};
