// Starting threads, spreading work over all cores, and making a shared result only once.
#pragma once

#include <QThread>

#include <atomic>
#include <exception>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace toolkit {

/// Starts `work` on a thread of its own. Nothing when the system gives no further thread: the caller then does the work
/// itself, and its results are the same.
std::optional<std::future<void>> StartThread(std::function<void()> work);

/// While it lives, every start of StartThread first calls `hook`, which may throw what a start can: the system throws a
/// std::system_error when it has no thread to spare. For tests.
class ThreadStartHook
{
public:
    explicit ThreadStartHook(std::function<void()> hook);
    ~ThreadStartHook();
    ThreadStartHook(const ThreadStartHook&) = delete;
    ThreadStartHook& operator=(const ThreadStartHook&) = delete;
};

/// Calls `work` for every item. Items are begun in order, so the longest should come first. Fewer threads than cores
/// do the same work, down to the calling one alone. An exception of `work` stops the items not yet begun and reaches
/// the caller once all threads have ended.
template <class Items, class Work>
void ForEachInParallel(Items& items, Work work)
{
    std::atomic<size_t> next = 0;
    std::mutex failureMutex;
    std::exception_ptr failure;
    const auto drain = [&] {
        try {
            for (size_t i = next++; i < items.size(); i = next++)
                work(items[i]);
        } catch (...) {
            next = items.size();
            const std::scoped_lock lock(failureMutex);
            if (!failure)
                failure = std::current_exception();
        }
    };
    std::vector<std::future<void>> workers;
    for (size_t i = 1; i < std::min(items.size(), size_t(QThread::idealThreadCount())); ++i) {
        std::optional<std::future<void>> worker = StartThread(drain);
        if (!worker)
            break;
        workers.push_back(std::move(*worker));
    }
    drain();
    for (std::future<void>& worker : workers)
        worker.wait();
    if (failure)
        std::rethrow_exception(failure);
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
