#pragma once

#include "engine/Component.h"

/// Plans the reminders to log meals. Each start moves them on, so they go off only on a day without one.
class MealReminders : public Component {
public:
    /// Plans them once the account's saved notifications are known, since other devices share the list.
    void ManageReminders();

private:
    Routine PlanWhenReady();

    Routine m_planning;
};
