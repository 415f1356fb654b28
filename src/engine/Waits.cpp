/*
 * Suspends a routine until a time, a frame or a signal, with an optional condition and timeout.
 * ScheduleCheck leads to Check, and Check or the deadline leads to End, which stores the result
 * and resumes the routine.
 */
#include "engine/Waits.h"

Wait::Wait(Trigger trigger, double timeout, std::function<bool()> condition, const QObject* sender, Connector connector)
    : m_trigger(trigger)
    , m_timeout(timeout)
    , m_condition(std::move(condition))
    , m_sender(sender)
    , m_connector(std::move(connector))
{
}

Wait::~Wait()
{
    // The pending calls and connections hold this pointer, and the wait may be destroyed with its
    // frame before they fire.
    m_check.Cancel();
    m_deadline.Cancel();
    QObject::disconnect(m_signal);
    QObject::disconnect(m_senderGone);
}

bool Wait::await_ready()
{
    if (m_trigger == Trigger::Signal && !m_sender)
        return true;
    m_met = m_condition && m_condition();
    return m_met;
}

void Wait::await_suspend(Routine::Handle handle)
{
    const auto routine = SuspendRoutine(handle);
    if (!routine)
        return;
    m_routine = routine.get();
    QObject* owner = routine->Owner();

    // For a Time wait the deadline is the success itself; for the others it is a timeout, with the
    // result false.
    if (m_timeout != Forever)
        m_deadline = FrameLoop::Instance().After(m_timeout, owner, [this] { End(m_trigger == Trigger::Time); });
    if (m_trigger == Trigger::Signal) {
        m_signal = m_connector(owner, [this] {
            m_signalled = true;
            ScheduleCheck();
        });
        if (m_sender != owner)
            m_senderGone = QObject::connect(m_sender, &QObject::destroyed, owner, [this] { ScheduleCheck(); });
    } else if (m_trigger != Trigger::Time) {
        ScheduleCheck();
    }
}

void Wait::ScheduleCheck()
{
    // Several emissions before the check share one check.
    if (m_check.IsPending())
        return;
    const auto schedule = m_trigger == Trigger::Frame ? &FrameLoop::OnNextFrame : &FrameLoop::Soon;
    m_check = (FrameLoop::Instance().*schedule)(m_routine->Owner(), [this] { Check(); });
}

void Wait::Check()
{
    // With the sender gone, the wait is met only if it had emitted and no condition was set.
    if (m_trigger == Trigger::Signal && !m_sender)
        End(m_signalled && !m_condition);
    else if (!m_condition || m_condition())
        End(true);
    else if (m_trigger == Trigger::Frame)
        ScheduleCheck();
}

void Wait::End(bool met)
{
    m_met = met;
    // Resuming may destroy this wait, so the result is stored before and no member is touched
    // after.
    m_routine->shared_from_this()->Resume();
}

Wait NextFrame()
{
    return Wait(Wait::Trigger::Frame, Wait::Forever);
}

Wait NextFrameSoon()
{
    return Wait(Wait::Trigger::Soon, Wait::Forever);
}

Wait Seconds(double seconds)
{
    return Wait(Wait::Trigger::Time, seconds);
}

Wait Until(std::function<bool()> condition, double timeout)
{
    return Wait(Wait::Trigger::Frame, timeout, std::move(condition));
}
