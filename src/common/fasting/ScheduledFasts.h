#pragma once

#include "engine/Component.h"

/// Makes the fasts of the weekly schedule: those that began while the app was away, and the next one on time.
class ScheduledFasts : public Component {
    Q_OBJECT
public:
    static inline QPointer<ScheduledFasts> Instance;

    /// Makes every fast that has begun since `LocalUser::LastSeen`, then arms the timer.
    void LoadScheduledFasts();
    /// Arms the timer for the next start, and moves `LastSeen` to now.
    void InvokeScheduledFasts();

signals:
    /// The scheduled fasts were made; `changed` when a fast began or ended by the schedule. The screens that show the
    /// fast look again.
    void fastsLoaded(bool changed);

protected:
    void Awake() override;

private:
    void ActivateDelayedScheduledFastsInvokation();

    DelayedCall m_timer;
    bool m_endedFast = false;
};
