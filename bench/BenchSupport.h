#pragma once
// What the benchmarks that print their own ratios share: thread CPU time (the time other
// programs take the core from this one is not counted), medians and percentiles of
// batches, and a main that runs every benchmark with the program's reporter.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdlib>
#include <time.h>
#include <vector>

namespace benchsupport {

// CI runs every benchmark once to see that it runs (ZR_BENCH_SMOKE set): programs with
// large set-ups or fixed run counts make them small.
inline bool Smoke()
{
    static const bool smoke = std::getenv("ZR_BENCH_SMOKE") != nullptr;
    return smoke;
}

inline double Now()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// p in [0, 1]; 0 for none.
inline double Percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5))];
}

inline double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Parses the options, runs every registered benchmark with reporter, and shuts down.
inline int Run(int argc, char** argv, benchmark::BenchmarkReporter& reporter)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}
