/*
 * Runs the life of a coroutine: started with an owner, suspended at waits, resumed by wakers, and
 * destroyed when it ends or is stopped. Every ending goes through Release, which takes the state
 * out of the table of running routines, destroys the frame and wakes the routines that awaited it.
 */
#include "engine/Routine.h"

#include "base/Log.h"

#include <QMultiHash>

namespace {

QMultiHash<const QObject*, RoutineState*>& Running()
{
    static QMultiHash<const QObject*, RoutineState*> running;
    return running;
}

} // namespace

void RoutineState::Begin(QObject* owner, std::coroutine_handle<> handle)
{
    m_owner = owner;
    m_handle = handle;
    m_executing = true;
    // Without an owner the body still runs to its first wait, where Suspend ends it.
    m_stopped = !owner;
    Running().insert(owner, this);
    if (owner)
        m_ownerGone = QObject::connect(owner, &QObject::destroyed, [this] { Stop(); });
}

void RoutineState::Resume()
{
    if (!IsRunning() || m_executing)
        return;
    m_executing = true;
    std::coroutine_handle<>(m_handle).resume();
}

void RoutineState::Stop()
{
    if (!IsRunning())
        return;
    // A frame that is executing cannot be destroyed under itself; Suspend or Finish releases it
    // later.
    m_stopped = true;
    if (!m_executing)
        Release(false);
}

bool RoutineState::Suspend()
{
    m_executing = false;
    if (m_stopped)
        Release(false);
    return !m_stopped;
}

void RoutineState::Finish()
{
    Release(!m_stopped);
}

std::function<void()> RoutineState::Waker()
{
    return [weak = weak_from_this()] {
        if (const auto state = weak.lock())
            state->Resume();
    };
}

void RoutineState::Release(bool finished)
{
    // The frame's promise holds a reference to this state, so destroying the frame could otherwise
    // delete the object in mid-call.
    const auto self = shared_from_this();
    Running().remove(m_owner, this);
    QObject::disconnect(m_ownerGone);
    // The handle is cleared first, so that destructors run by the frame already see a routine that
    // has ended.
    std::exchange(m_handle, nullptr).destroy();

    for (const auto& weak : std::exchange(m_waiters, {})) {
        const auto waiter = weak.lock();
        if (!waiter || !waiter->IsRunning())
            continue;
        // Whoever stops a routine does not expect other code to run inside that call.
        if (finished)
            waiter->Resume();
        else
            FrameLoop::Instance().Soon(&FrameLoop::Instance(), waiter->Waker());
    }
}

void Routine::Stop() const
{
    if (const auto state = m_state)
        state->Stop();
}

void Routine::StopAll(const QObject* owner)
{
    // Stop removes entries from the table, so the states are collected, and kept alive,
    // beforehand.
    std::vector<std::shared_ptr<RoutineState>> states;
    for (RoutineState* state : Running().values(owner))
        states.push_back(state->shared_from_this());
    for (const auto& state : states)
        state->Stop();
}

void Routine::await_suspend(Handle waiter) const
{
    // Suspending may destroy the waiter's frame, and this Routine with it if it lives there.
    const auto awaited = m_state;
    if (const auto state = SuspendRoutine(waiter))
        awaited->AddWaiter(state);
}

void Routine::promise_type::unhandled_exception() const
{
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(Log::App, QString("PROGRAMMING ERROR: a routine ended with an exception: ") + error.what());
    }
}

std::shared_ptr<RoutineState> SuspendRoutine(Routine::Handle handle)
{
    std::shared_ptr<RoutineState> state = handle.promise().state;
    return state->Suspend() ? state : nullptr;
}
