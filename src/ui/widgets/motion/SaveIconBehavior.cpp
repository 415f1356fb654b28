/*
 * Turns the icon 45 degrees every 0.1 seconds, a full turn in 0.8; a restart continues from the
 * last angle.
 */
#include "ui/widgets/motion/SaveIconBehavior.h"

#include "engine/Waits.h"

void SaveIconBehavior::ActivateRotation()
{
    m_turning.Stop();
    m_turning = Turn();
    emit changed();
}

void SaveIconBehavior::EndRotation()
{
    m_turning.Stop();
    emit changed();
}

Routine SaveIconBehavior::Turn()
{
    for (;;) {
        co_await Seconds(0.1);
        m_angle = (m_angle + 45) % 360;
        emit changed();
    }
}
