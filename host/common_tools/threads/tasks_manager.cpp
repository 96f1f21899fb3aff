#include "host/common_tools/threads/tasks_manager.h"

#include "host/common_tools/threads/synchronizer.h"

#include <algorithm>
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

// The workers are joined outside the lock, which they need until they run dry; a task that adds one meanwhile may
// start a worker in a slot that was emptied, which the next round joins.
ITasksManager::~ITasksManager()
{
    for (;;) {
        std::vector<std::jthread> workers;
        {
            const std::scoped_lock lock(m_mutex);
            workers.swap(m_workers);
        }
        if (std::ranges::none_of(workers, &std::jthread::joinable))
            return;
    }
}

void ITasksManager::AddTask(std::shared_ptr<ITask> task)
{
    const std::scoped_lock lock(m_mutex);
    m_waiting.push_back(std::move(task));
    StartWorkers();
}

void ITasksManager::SetConcurrency(int count)
{
    const std::scoped_lock lock(m_mutex);
    m_concurrency = size_t(std::clamp(count, 1, 64));
    StartWorkers();
}

bool ITasksManager::IsDone() const
{
    const std::scoped_lock lock(m_mutex);
    return m_waiting.empty() && m_running.empty();
}

void ITasksManager::Stop(bool wait)
{
    std::unique_lock lock(m_mutex);
    const std::vector<std::shared_ptr<ITask>> running = m_running;
    const std::deque<std::shared_ptr<ITask>> waiting = m_waiting;
    lock.unlock();

    // The waiting ones first, so that none starts when a running one gives up.
    std::for_each(waiting.rbegin(), waiting.rend(), [](const auto& task) { task->Stop(); });
    for (const auto& task : running)
        task->Stop();
    if (wait)
        CSynchronizer::WaitUntil([this] { return IsDone(); });
}

// Called with the lock held. A worker that ran dry has let go of the lock for good, so replacing it in its slot only
// waits for its return.
void ITasksManager::StartWorkers()
{
    if (m_workers.size() < m_concurrency) {
        m_workers.resize(m_concurrency);
        m_busy.resize(m_concurrency, false);
    }
    const size_t needed = std::min(m_concurrency, m_running.size() + m_waiting.size());
    auto busy = size_t(std::ranges::count(m_busy, true));
    for (size_t slot = 0; slot < m_workers.size() && busy < needed; ++slot)
        if (!m_busy[slot]) {
            m_busy[slot] = true;
            ++busy;
            m_workers[slot] = std::jthread([this, slot] { RunTasks(slot); });
        }
}

void ITasksManager::RunTasks(size_t worker)
{
    std::unique_lock lock(m_mutex);
    // A worker beyond a concurrency that was lowered meanwhile ends after its task.
    while (!m_waiting.empty() && size_t(std::ranges::count(m_busy, true)) <= m_concurrency) {
        const std::shared_ptr<ITask> task = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_running.push_back(task);
        lock.unlock();
        task->Execute();
        lock.lock();
        std::erase(m_running, task);
    }
    m_busy[worker] = false;
}
