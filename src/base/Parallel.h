#pragma once

#include <QtGlobal>
#include <functional>

/// Calls `work(at)` for every `at` below `count`, spread over the calling thread and up to three more when there are at
/// least `leastEach` calls for each, and returns once every call has returned. The calls must write nothing that
/// another one reads or writes, and any QObject that one makes must be moved to the thread that asked for the work.
void ForEachInParallel(qsizetype count, qsizetype leastEach, const std::function<void(qsizetype at)>& work);
