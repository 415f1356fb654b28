/*
 * Moves the stepped frame loop's time forward for tests and delivers Qt's events after each step.
 * Waiting that only the loop knows of is skipped over in one step, while work outside it is waited
 * for in real time.
 */
#include "support/Stepping.h"

#include "engine/FrameLoop.h"

#include <QCoreApplication>

namespace {

void DeliverEvents()
{
    QCoreApplication::processEvents();
    // Processing events alone can leave deferred deletions waiting when no event loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// One frame, as far ahead as the next thing that waits, but no further than `most`.
void StepAhead(double most)
{
    FrameLoop& loop = FrameLoop::Instance();
    // With a call due in 5 s and 2 s left, the step is 2 s; a wanted frame takes one frame's time.
    const double next = loop.WantsFrame() ? FrameLoop::FrameSeconds : loop.SecondsToNextCall().value_or(most);
    loop.Step(std::min(next, most));
    DeliverEvents();
}

void WaitForOutside()
{
    constexpr int patienceMs = 4;
    QElapsedTimer waited;
    waited.start();
    QTimer wake;
    wake.start(patienceMs);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Loop time runs at a quarter of the real wait, at most 1 ms for each 4 ms, so slow outside
    // work uses up less of the caller's limit.
    FrameLoop::Instance().Step(double(std::min<qint64>(waited.nsecsElapsed(), patienceMs * 1'000'000)) / 1e9 / 4);
    DeliverEvents();
}

} // namespace

void StepFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        FrameLoop::Instance().Step();
        DeliverEvents();
    }
}

void PassTime(double seconds)
{
    const FrameLoop& loop = FrameLoop::Instance();
    const double end = loop.Time() + seconds;
    while (end - loop.Time() > 1e-9)
        StepAhead(end - loop.Time());
}

bool RunUntil(const std::function<bool()>& condition, double seconds)
{
    const FrameLoop& loop = FrameLoop::Instance();
    const double end = loop.Time() + seconds;
    DeliverEvents();
    // The condition is tested before the time, so one that already holds succeeds even with a
    // limit of 0.
    while (!condition()) {
        if (end - loop.Time() <= 1e-9)
            return false;
        if (OutsideWork::IsPending())
            WaitForOutside();
        else
            StepAhead(end - loop.Time());
    }
    return true;
}

bool RunUntilIdle(double seconds)
{
    return RunUntil([] { return !OutsideWork::IsPending() && !FrameLoop::Instance().WantsFrame(); }, seconds);
}
