#include "host/common_tools/threads/tasks_manager.h"

#include "host/common_tools/threads/synchronizer.h"

#include <map>
#include <vector>

namespace {
std::mutex g_queuesMutex;
std::map<CString, ITasksManager> g_queues;
} // namespace

ITasksManager& ITasksManager::Inst(const CString& name)
{
    const std::scoped_lock lock(g_queuesMutex);
    return g_queues[name];
}

void ITasksManager::StopAll()
{
    std::vector<ITasksManager*> queues;
    {
        const std::scoped_lock lock(g_queuesMutex);
        for (auto& [name, queue] : g_queues)
            queues.push_back(&queue);
    }
    for (ITasksManager* queue : queues)
        queue->Stop(true);
}

void ITasksManager::AddTask(std::shared_ptr<ITask> task)
{
    const std::scoped_lock lock(m_mutex);
    m_tasks.push_back(std::move(task));
    // A thread that found the queue empty has let go of the lock for good, so replacing it only waits for its return.
    if (m_tasks.size() == 1)
        m_thread = std::jthread([this] { RunTasks(); });
}

bool ITasksManager::IsDone() const
{
    const std::scoped_lock lock(m_mutex);
    return m_tasks.empty();
}

void ITasksManager::Stop(bool wait)
{
    std::unique_lock lock(m_mutex);
    const auto tasks = m_tasks;
    lock.unlock();

    // The waiting ones first, so that none starts when the running one gives up.
    std::for_each(tasks.rbegin(), tasks.rend(), [](const auto& task) { task->Stop(); });
    if (wait)
        CSynchronizer::WaitUntil([this] { return IsDone(); });
}

void ITasksManager::RunTasks()
{
    std::unique_lock lock(m_mutex);
    while (!m_tasks.empty()) {
        ITask& task = *m_tasks.front();
        lock.unlock();
        task.Execute();
        lock.lock();
        m_tasks.pop_front();
    }
}
