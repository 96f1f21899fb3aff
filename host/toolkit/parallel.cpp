#include "host/toolkit/parallel.h"

#include <malloc.h>

namespace toolkit {

void ReleaseAside(std::shared_ptr<const void> owner)
{
    static std::mutex s_mutex;
    // Its destructor waits for the last release, so nothing is still being freed when the program ends.
    static std::future<void> s_release;
    const std::scoped_lock lock(s_mutex);
    if (s_release.valid())
        s_release.wait();
    s_release = std::async(std::launch::async, [owner = std::move(owner)]() mutable {
        owner.reset();
        // What large things leave free, spread over the arenas of the threads that made them, goes back to the system.
        malloc_trim(0);
    });
}

} // namespace toolkit
