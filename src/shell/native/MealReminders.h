#pragma once

#include "engine/Component.h"

/// Plans the reminders to log meals. Each start moves them on, so they go off only on a day without one.
class MealReminders : public Component {
public:
    /// Schedules them at once, and saves them when the account's list is known, since other devices share it.
    void ManageReminders();

private:
    Routine PlanWhenReady();

    Routine m_planning;
};
