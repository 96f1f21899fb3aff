// Timing and reporting for the benchmarks. Only ratios of figures from one run mean anything.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>

#include <malloc.h>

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

/// A size that the kernel keeps of this process, such as "VmRSS:".
inline double ProcessMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// The most memory that the whole process holds during the work.
template <class Work>
double PeakMegabytes(Work&& work)
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // forgets earlier peaks
    work();
    return ProcessMegabytes("VmHWM:");
}

inline void Report(const std::string& name, double value)
{
    std::printf("%s %.4g\n", name.c_str(), value);
    std::fflush(stdout);
}
