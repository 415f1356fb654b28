#pragma once

#include "engine/Component.h"

/// Decides whether the app works online, by fetching one known object from the backend within a short time.
///
/// Create it in the start scene; it outlives scene loads. Without one, or before its first check, the app is offline.
class ConnectionMonitor : public Component {
    Q_OBJECT
public:
    static inline QPointer<ConnectionMonitor> Instance;

    /// Seconds that the last check took: 0 without a request, 10 after a failure, 50 after a time-out.
    float ConnectTime = 0;
    /// Has checks report online without asking the backend.
    bool UseLocalDatabase = false;

    /// The device has a network and the last check succeeded; false while a check runs.
    static bool IsOnline();
    static void SetIsOnline(bool online);
    static bool CheckingStatus() { return Instance && Instance->m_checking; }
    /// What a routine awaits to go on once no check is running.
    static Wait UntilChecked();

    void CheckStatus() { DoCheckStatus(); }
    Routine DoCheckStatus();
    /// Checks again and again until the answer differs from the present one.
    void MonitorStatusPerFrame();
    void EndStatusMonitoring() { m_monitoring.Stop(); }

signals:
    /// Raised by `SetIsOnline` only, and so by every check that succeeds.
    void statusChanged(bool online);
    /// `IsOnline` or `CheckingStatus` may read differently now.
    void changed();

protected:
    void Awake() override;

private:
    Routine Monitor();
    void EndCheck(float connectTime);

    bool m_online = false;
    bool m_checking = false;
    Routine m_monitoring;
};

/// For development scenes: turns the monitor's backend check off.
class SkipConnectionTest : public Component {
protected:
    void Start() override;
};
