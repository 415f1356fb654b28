#pragma once

#include "engine/Routine.h"

#include <limits>

/// What a routine can `co_await`; made by the functions below. The result is false when the wait timed out or the
/// object it listened to was destroyed.
class Wait {
public:
    static constexpr double Forever = std::numeric_limits<double>::infinity();

    enum class Trigger { Time, Frame, Soon, Signal };
    /// Connects a signal to the given call.
    using Connector = std::function<QMetaObject::Connection(QObject* receiver, std::function<void()> call)>;

    Wait(Trigger trigger, double timeout, std::function<bool()> condition = {}, const QObject* sender = nullptr,
         Connector connector = {});
    ~Wait();
    Q_DISABLE_COPY_MOVE(Wait)

    bool await_ready();
    void await_suspend(Routine::Handle handle);
    bool await_resume() const { return m_met; }

private:
    void ScheduleCheck();
    void Check();
    void End(bool met);

    const Trigger m_trigger;
    const double m_timeout;
    const std::function<bool()> m_condition;
    const QPointer<const QObject> m_sender;
    const Connector m_connector;
    RoutineState* m_routine = nullptr;
    bool m_met = false;
    bool m_signalled = false;
    DelayedCall m_check;
    DelayedCall m_deadline;
    QMetaObject::Connection m_signal;
    QMetaObject::Connection m_senderGone;
};

/// The next frame at the 60 Hz pace: for animation.
Wait NextFrame();
/// The next frame, run at once: for ordering work and for cutting long work into slices.
Wait NextFrameSoon();
Wait Seconds(double seconds);

/// Tests the condition now and then every frame. That keeps the app awake, so it is for short waits only.
Wait Until(std::function<bool()> condition, double timeout);

/// Tests the condition now and then on the frame after each emission of the signal. Costs nothing meanwhile.
template <class Sender, class Member>
Wait Until(const Sender* sender, Member signal, std::function<bool()> condition, double timeout = Wait::Forever)
{
    return Wait(Wait::Trigger::Signal, timeout, std::move(condition), sender,
                [sender, signal](QObject* receiver, std::function<void()> call) {
                    return QObject::connect(sender, signal, receiver, std::move(call));
                });
}

/// The frame after the next emission of the signal.
template <class Sender, class Member>
Wait Signal(const Sender* sender, Member signal, double timeout = Wait::Forever)
{
    return Until(sender, signal, nullptr, timeout);
}
