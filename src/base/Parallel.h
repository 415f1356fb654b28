#pragma once

#include <QtGlobal>
#include <functional>

/// Calls `make(at)` for every `at` below `count`, spread over the calling thread and up to a few more when there are at
/// least `leastEach` calls for each, and `take(at)` on the calling thread, in order, as soon as that one is made. While
/// the one that it is to take next is still being made elsewhere, the calling thread makes another, so that it waits
/// only at the end. Returns once every one has been taken.
///
/// A `make` call must write nothing that another one reads or writes, and make no QObject: it runs on any thread.
void MakeInParallel(qsizetype count, qsizetype leastEach, const std::function<void(qsizetype at)>& make,
                    const std::function<void(qsizetype at)>& take);
