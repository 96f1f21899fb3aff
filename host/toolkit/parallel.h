// Spreading work over all cores, and making a shared result only once.
#pragma once

#include <QThread>

#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <vector>

namespace toolkit {

/// Calls `work` for every item. Items are begun in order, so the longest should come first.
template <class Items, class Work>
void ForEachInParallel(Items& items, Work work)
{
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t i = next++; i < items.size(); i = next++)
            work(items[i]);
    };
    std::vector<std::future<void>> workers;
    for (size_t i = 1; i < std::min(items.size(), size_t(QThread::idealThreadCount())); ++i)
        workers.push_back(std::async(std::launch::async, drain));
    drain();
    for (std::future<void>& worker : workers)
        worker.get();
}

/// Values for different keys are made side by side; who asks for one that is being made waits for it.
template <class Key, class Value>
class OnceCache
{
public:
    template <class Make>
    const Value& Get(const Key& key, Make make)
    {
        std::unique_lock lock(m_mutex);
        Slot& slot = m_slots[key];
        lock.unlock();
        std::call_once(slot.made, [&] { slot.value = make(); });
        return slot.value;
    }

private:
    struct Slot
    {
        std::once_flag made;
        Value value;
    };

    std::mutex m_mutex;
    std::map<Key, Slot> m_slots;
};

} // namespace toolkit
