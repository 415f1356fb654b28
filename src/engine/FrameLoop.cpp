/*
 * Keeps three queues of calls (delayed, next frame, end of frame) and runs them from a single-shot
 * timer, or from Step in stepped mode. Every request passes through Enqueue, which stores a shared
 * entry, hands out a weak handle to it and lets Reschedule set the timer anew. RunFrame empties
 * the queues in order and then reschedules. An entry whose call was cleared or whose receiver has
 * died stays in its queue but is skipped.
 */
#include "engine/FrameLoop.h"

#include "base/Clock.h"
#include "engine/SteppedFrames.h"

#include <algorithm>
#include <cmath>

namespace {

FrameLoop* theLoop = nullptr;
bool stepped = false;

/// Sums of frame lengths miss a round deadline by a rounding error.
constexpr double Tolerance = 1e-6;

} // namespace

bool FramesAreStepped()
{
    return theLoop && stepped;
}

void DelayedCall::Cancel()
{
    if (const auto entry = m_entry.lock())
        entry->call = nullptr;
}

bool DelayedCall::IsPending() const
{
    const auto entry = m_entry.lock();
    return entry && entry->IsLive();
}

FrameLoop::FrameLoop(Mode mode)
    : m_mode(mode)
{
    Q_ASSERT(!theLoop);
    theLoop = this;
    stepped = mode == Mode::Stepped;
    m_elapsed.start();
    m_frameStart.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &FrameLoop::RunFrame);
}

FrameLoop::~FrameLoop()
{
    // What the dropped calls captured may still talk to the loop as it goes.
    m_inFrame = true;
    // Each exchange leaves an empty queue behind before the old entries die, so a destructor that
    // enqueues something writes to a valid container. The loop repeats until nothing new turns up,
    // and m_inFrame keeps Reschedule from starting the timer meanwhile.
    while (!m_nextFrame.empty() || !m_endOfFrame.empty() || !m_delayed.empty()) {
        std::exchange(m_nextFrame, {});
        std::exchange(m_endOfFrame, {});
        std::exchange(m_delayed, {});
    }
    theLoop = nullptr;
}

FrameLoop& FrameLoop::Instance()
{
    Q_ASSERT(theLoop);
    return *theLoop;
}

double FrameLoop::SecondsIntoFrame()
{
    return theLoop && theLoop->m_inFrame ? double(theLoop->m_frameStart.nsecsElapsed()) / 1e9 : 0;
}

DelayedCall FrameLoop::OnNextFrame(QObject* receiver, std::function<void()> call)
{
    return Enqueue(m_nextFrame.emplace_back(), receiver, std::move(call));
}

DelayedCall FrameLoop::Soon(QObject* receiver, std::function<void()> call)
{
    m_hurried = true;
    return OnNextFrame(receiver, std::move(call));
}

DelayedCall FrameLoop::After(double seconds, QObject* receiver, std::function<void()> call)
{
    const double due = Time() + (seconds > 0 ? seconds : 0);
    // Equal keys in a multimap keep their insertion order, so calls due at the same time run in
    // the order they were asked for.
    return Enqueue(m_delayed.emplace(due, nullptr)->second, receiver, std::move(call));
}

DelayedCall FrameLoop::AtEndOfFrame(QObject* receiver, std::function<void()> call)
{
    m_hurried |= !m_inFrame;
    return Enqueue(m_endOfFrame.emplace_back(), receiver, std::move(call));
}

DelayedCall FrameLoop::Enqueue(EntryPtr& slot, QObject* receiver, std::function<void()> call)
{
    slot = std::make_shared<DelayedCall::Entry>(DelayedCall::Entry{receiver, std::move(call)});
    DelayedCall handle;
    handle.m_entry = slot;
    Reschedule();
    return handle;
}

double FrameLoop::Time() const
{
    return m_mode == Mode::Stepped ? m_steppedTime : double(m_elapsed.nsecsElapsed()) / 1e9;
}

bool FrameLoop::WantsFrame() const
{
    const auto live = [](const EntryPtr& entry) { return entry->IsLive(); };
    return std::ranges::any_of(m_nextFrame, live) || std::ranges::any_of(m_endOfFrame, live);
}

std::optional<double> FrameLoop::SecondsToNextCall()
{
    // Dead entries at the front are dropped first, so that a cancelled call does not wake the
    // loop.
    while (!m_delayed.empty() && !m_delayed.begin()->second->IsLive())
        m_delayed.extract(m_delayed.begin());
    if (m_delayed.empty())
        return std::nullopt;
    return std::max(m_delayed.begin()->first - Time(), 0.0);
}

void FrameLoop::Step(double seconds)
{
    Q_ASSERT(m_mode == Mode::Stepped);
    // Ticks are rounded from the total time and not from each step, so rounding errors do not add
    // up over many steps.
    const auto ticks = [this] { return TimeSpan::FromTicks(std::llround(m_steppedTime * TimeSpan::TicksPerSecond)); };
    const TimeSpan before = ticks();
    m_steppedTime += seconds;
    Clock::Advance(ticks() - before);
    RunFrame();
}

void FrameLoop::SetPaused(bool paused)
{
    if (std::exchange(m_paused, paused) == paused)
        return;
    // The zone is refreshed before the signal, so listeners already see the new one.
    if (!paused)
        Clock::RefreshZone();
    emit pausedChanged(paused);
}

void FrameLoop::RunFrame()
{
    if (m_inFrame)
        return;
    m_inFrame = true;
    m_frameStart.start();
    // Cleared before any call runs, so that a Soon made during this frame still hurries the next.
    m_hurried = false;
    ++m_frameCount;
    const double now = Time();
    // After a stall of half a second the animations advance by 0.1, after a sleep by 1/60.
    m_deltaTime = float(m_slept ? FrameSeconds : std::min(now - m_lastFrameTime, 0.1));
    m_lastFrameTime = now;

    const auto run = [](const std::vector<EntryPtr>& entries) {
        for (const EntryPtr& entry : entries) {
            if (entry->IsLive())
                std::exchange(entry->call, nullptr)();
        }
    };
    std::vector<EntryPtr> due;
    while (!m_delayed.empty() && m_delayed.begin()->first <= now + Tolerance)
        due.push_back(std::move(m_delayed.extract(m_delayed.begin()).mapped()));
    // Both lists are fixed before anything runs; whatever these calls ask for, even with no delay,
    // waits for a later frame.
    const std::vector<EntryPtr> asked = std::exchange(m_nextFrame, {});
    run(due);
    run(asked);
    // Calls queued during this phase still belong to this frame, so it repeats until none are
    // left.
    while (!m_endOfFrame.empty())
        run(std::exchange(m_endOfFrame, {}));

    m_slept = !WantsFrame();
    m_inFrame = false;
    Reschedule();
    if (m_slept)
        emit wentStill();
}

void FrameLoop::Reschedule()
{
    if (m_mode == Mode::Stepped || m_inFrame)
        return;
    std::optional<double> wait = SecondsToNextCall();
    if (WantsFrame()) {
        // With the last frame at 2.000 s and the time now 2.005 s, 11.67 ms remain, which the
        // timer rounds up to 12. Rounding down would run the frame too early.
        const double paced = m_hurried ? 0 : std::max(m_lastFrameTime + FrameSeconds - Time(), 0.0);
        wait = std::min(wait.value_or(paced), paced);
    }
    if (wait)
        m_timer.start(int(std::ceil(std::min(*wait, 3600.0) * 1000)));
    else
        m_timer.stop();
}

FrameTask::FrameTask(QObject* receiver, std::function<void()> work)
    : m_receiver(receiver)
    , m_work(std::move(work))
{
}

void FrameTask::Request()
{
    if (!m_call.IsPending())
        m_call = FrameLoop::Instance().Soon(m_receiver, m_work);
}
