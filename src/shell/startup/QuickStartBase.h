#pragma once

#include "base/DateTime.h"
#include "engine/Component.h"

class StartupUIManager;

/// A plainer start-up for a start scene that holds it in place of `QuickStart`: it waits for a connection instead of
/// starting offline, and without an account it makes an anonymous one or shows the new-user screens. It then opens
/// the diet scene. No scene of the app holds it.
class QuickStartBase : public Component {
    Q_OBJECT
public:
    static inline QPointer<QuickStartBase> Instance;
    /// How long the app must have been away for a resume to refresh the session.
    static constexpr double SecondsAwayBeforeRefresh = 20;

    /// Without an account, make an anonymous one instead of showing the new-user screens.
    bool AllowAnonUser = false;

    /// The start screen's status line.
    QString Message() const { return m_lastMsg; }
    void SetMessage(const QString& message);
    /// The diet scene has been asked for.
    bool IsStarted() const { return m_started; }

    /// Checks the connection and the session; a refused one clears the local data and starts over.
    Routine Refresh(bool userRequested);

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    Routine Boot();
    Routine NoAccountStartup();
    Routine HasAccountStart();
    Routine CreateAnonUser();
    void UserRefreshed(bool failed, QString error);
    Routine RefreshWhenReady();
    void Reboot();

    QPointer<StartupUIManager> m_ui;
    DateTime m_lostFocus = DateTime::Now();
    bool m_started = false;
    QString m_lastMsg;
};
