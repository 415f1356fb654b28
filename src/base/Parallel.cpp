#include "base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void ForEachInParallel(qsizetype count, qsizetype leastEach, const std::function<void(qsizetype at)>& work)
{
    constexpr qsizetype mostThreads = 4;
    // A few calls at a time, so that the threads seldom meet at the counter and still end close together.
    constexpr qsizetype callsATurn = 8;
    const qsizetype cores = std::max<qsizetype>(std::thread::hardware_concurrency(), 1);
    const qsizetype threads =
        std::clamp<qsizetype>(count / std::max<qsizetype>(leastEach, 1), 1, std::min(mostThreads, cores));
    std::atomic<qsizetype> next = 0;
    const auto takeTurns = [&] {
        for (qsizetype first; (first = next.fetch_add(callsATurn)) < count;) {
            for (qsizetype at = first; at < std::min(first + callsATurn, count); ++at)
                work(at);
        }
    };
    std::vector<std::jthread> helpers;
    for (qsizetype helper = 1; helper < threads; ++helper)
        helpers.emplace_back(takeTurns);
    takeTurns();
}
