#include "host/toolkit/parallel.h"

#include <system_error>

namespace toolkit {
namespace {

// Read without a lock, so set and clear it only while no other thread is in StartThread.
std::function<void()> g_startHook;

} // namespace

std::optional<std::future<void>> StartThread(std::function<void()> work)
{
    try {
        if (g_startHook)
            g_startHook();
        // The launch policy rules out deferred work, which would run only once somebody waited for
        // it.
        return std::async(std::launch::async, std::move(work));
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

ThreadStartHook::ThreadStartHook(std::function<void()> hook)
{
    g_startHook = std::move(hook);
}

ThreadStartHook::~ThreadStartHook()
{
    g_startHook = nullptr;
}

} // namespace toolkit
