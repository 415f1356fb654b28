#pragma once

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

// What a measured process reads of itself, and how it hands a reading to the benchmark.

inline double ReadClockMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// The same clock in every process.
inline double NowMs()
{
    return ReadClockMs(CLOCK_MONOTONIC);
}

inline double PeakMemoryMb()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    double kilobytes = 0;
    while (status >> word && word != "VmHWM:") {}
    status >> kilobytes;
    return kilobytes / 1024;
}

inline void Report(const std::string& name, double value)
{
    std::printf("%s %.4f\n", name.c_str(), value);
    std::fflush(stdout);
}
