/*
 * Times presses with a delayed call in `HoldButton` and a routine in `EventClick`; a new press
 * restarts either.
 */
#include "ui/widgets/motion/HoldButtons.h"

#include "engine/Waits.h"

#include <QMetaMethod>

void HoldButton::StartHold()
{
    m_isDown = false;
    m_check.Cancel();
    m_check = FrameLoop::Instance().After(HoldTime, this, [this] {
        // Without a listener on `held` the hold does not count, so `EndHold` emits no `released`.
        m_isDown = isSignalConnected(QMetaMethod::fromSignal(&HoldButton::held));
        emit held();
    });
}

void HoldButton::EndHold()
{
    m_check.Cancel();
    if (m_isDown)
        emit released();
    m_isDown = false;
}

void EventClick::StartHold()
{
    emit holdStarted();
    m_hold.Stop();
    m_hold = Hold();
}

Routine EventClick::Hold()
{
    co_await NextFrame();
    co_await NextFrame();
    co_await Seconds(RequiredHoldTime);
    emit holdCompleted();
}
