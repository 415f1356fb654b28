#pragma once

#include "engine/Component.h"

class MealReminders;
class OfflineDiary;
class ScheduledFasts;

/// Keeps the running app in step with the server: on request, and by itself once a lost network or server is back.
class SessionKeeper : public Component {
    Q_OBJECT
public:
    /// How `FitnessUser::Refresh` says that the server has ended the session.
    static constexpr QStringView InvalidSession = u"Invalid Session";

    SessionKeeper(ScheduledFasts* fasts, MealReminders* reminders);

    /// Starts every manager's load, which also sends what was made offline. It needs a confirmed session.
    Routine LoadFromServer();
    /// From now on, whatever could not be loaded or sent is tried again.
    void BeginWatching();
    Routine Refresh(bool userRequested);

signals:
    void refreshEnded();
    /// The diary has been read again from the server, so what shows it should redraw.
    void diaryReloaded();

protected:
    void Awake() override;

private:
    Routine LoadEveryManager();
    Routine RefreshWhenReady();
    Routine ReloadDiary();
    bool IsBehind() const;
    void RetryLater();
    void ReachabilityChanged(bool reachable);

    ScheduledFasts* const m_fasts;
    MealReminders* const m_reminders;
    OfflineDiary* m_offlineDiary = nullptr;
    Routine m_loading;
    Routine m_reloading;
    DelayedCall m_retry;
    int m_retries = 0;
    /// No load has succeeded since the start, or since the server was last out of reach.
    bool m_loadOwed = true;
    bool m_watching = false;
};
