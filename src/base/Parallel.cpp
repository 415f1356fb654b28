/*
 * Hands out indexes from one shared atomic counter to the calling thread and its helpers, and
 * raises a flag for an index once its item is made. The calling thread takes the items in order
 * and sleeps on a flag only when no index is left to hand out.
 */
#include "base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

void MakeInParallel(qsizetype count, qsizetype leastEach, const std::function<void(qsizetype at)>& make,
                    const std::function<void(qsizetype at)>& take)
{
    constexpr qsizetype mostThreads = 8;
    const qsizetype cores = std::max<qsizetype>(std::thread::hardware_concurrency(), 1);
    // With count 100 and leastEach 30 this gives 3 threads, fewer on fewer cores; a leastEach of 0
    // counts as 1.
    const qsizetype threads =
        std::clamp<qsizetype>(count / std::max<qsizetype>(leastEach, 1), 1, std::min(mostThreads, cores));
    if (threads == 1) {
        for (qsizetype at = 0; at < count; ++at) {
            make(at);
            take(at);
        }
        return;
    }

    const auto made = std::make_unique<std::atomic<bool>[]>(size_t(count));
    std::atomic<qsizetype> next = 0;
    const auto makeNext = [&] {
        const qsizetype at = next.fetch_add(1);
        if (at >= count)
            return false;
        make(at);
        made[size_t(at)].store(true, std::memory_order_release);
        made[size_t(at)].notify_one();
        return true;
    };
    // Declared after the flags and the counter, so that its threads are joined before those are
    // destroyed.
    std::vector<std::jthread> others;
    for (qsizetype other = 1; other < threads; ++other)
        others.emplace_back([&] {
            while (makeNext()) {}
        });
    for (qsizetype at = 0; at < count; ++at) {
        while (!made[size_t(at)].load(std::memory_order_acquire)) {
            if (!makeNext())
                made[size_t(at)].wait(false, std::memory_order_acquire);
        }
        take(at);
    }
}
