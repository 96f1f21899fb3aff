// Timing and reporting for the benchmarks. Only ratios of figures from one run mean anything.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string>

/// The best of several runs, which is the one that the machine disturbed least.
template <class Work>
double Seconds(Work&& work, int runs = 3)
{
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

inline void Report(const std::string& name, double value)
{
    std::printf("%s %.4g\n", name.c_str(), value);
    std::fflush(stdout);
}
