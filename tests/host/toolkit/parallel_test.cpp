/*
 * Counts the visits to each of 200 items while ThreadsRunOutAfter lets threads run out: each item
 * must be visited exactly once, neither lost with a thread nor done twice.
 */
#include "host/toolkit/parallel.h"

#include "tests/support/testing.h"

#include <numeric>

using namespace toolkit;

TEST(Parallel, FewerThreadsThanCoresDoAllTheWork)
{
    for (const int threads : {0, 1}) {
        const auto limit = ThreadsRunOutAfter(threads);
        std::vector<int> items(200);
        std::iota(items.begin(), items.end(), 0);
        std::vector<std::atomic<int>> visits(items.size());
        ForEachInParallel(items, [&](int item) { ++visits[size_t(item)]; });
        EXPECT_TRUE(std::ranges::all_of(visits, [](const std::atomic<int>& count) { return count == 1; })) << threads;
    }
}
