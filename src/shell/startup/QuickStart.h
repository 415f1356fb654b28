#pragma once

#include "base/DateTime.h"
#include "engine/Component.h"

class MealReminders;
class ScheduledFasts;
class SessionKeeper;
class StartupUIManager;

/// Takes the app from its launch to the edition's scene, and stays to keep the session and the data fresh.
///
/// Create it in the start scene after the backend and the model; it outlives scene loads.
class QuickStart : public Component {
    Q_OBJECT
public:
    static inline QPointer<QuickStart> Instance;

    /// The start screen's status line.
    const QString& Message() const { return m_message; }
    void SetMessage(const QString& message);
    /// The start-up goes on with what the device holds, without the server; the start screen says so.
    bool IsWorkingOffline() const { return m_offline; }
    /// The edition opens: with a network it syncs with the server first, without one it works offline.
    void ShowOpening(bool online);

    /// The edition's scene is open and the start-up is over.
    bool IsStarted() const { return m_finished; }
    /// The records are being read from the device, at the beginning of the start-up.
    bool IsReadingDiary() const { return m_readingDiary; }
    /// When the app last went to the background, in local time.
    DateTime LostFocus() const { return m_lostFocus; }
    /// `LocalUser::LastSeen` as it was before this start.
    DateTime PreviousLastSeen() const { return m_prevLastSeen; }

    /// Checks the connection and the session, and reloads the data when the user asked or another device wrote last.
    void Refresh(bool userRequested);
    /// Plans the meal reminders anew, as the switches in the settings now stand.
    void ManageReminders();
    /// Arms the timer for the next fast of the weekly schedule.
    void InvokeScheduledFasts();
    /// Starts over from the start screen when the connection is lost (`online` false) before the start-up is over.
    /// Nothing follows the connection with it: the time-out already takes a stalled start-up offline.
    void OnConnectionLostUponSetup(bool online);

    /// Has the next start show the intro and the account window, as on a new device, even though the device is signed
    /// in: after a log-out, the person may want another account.
    static void AskForAccountAtNextStart();

signals:
    void messageChanged();
    /// The records have been read from the device.
    void diaryRead();
    /// A `Refresh` has ended, with the reload that it may have led to.
    void refreshEnded();
    /// The diary has been read again from the server, so what shows it should redraw.
    void diaryReloaded();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    Routine Boot();
    Routine NoAccountStartup();
    Routine HasAccountStart();
    void StartSessionTimeout();
    /// Gives up waiting for the server, and goes on with what the device holds.
    void StartOfflineMode();

    void UserRefreshed(bool failed, QString error);
    void HandleSessionExpiration(const QString& username);
    Routine GiveUpSession(QString username);
    void ClearDataAndReboot();

    /// Makes sure of a day log and, on the first run, of a goal; then the edition's own start-up follows.
    Routine OpenEdition(bool online);
    Routine DietStartup();
    Routine IldrunStartup();
    Routine VormackStartup();
    /// What every edition does once its scene is there.
    void FinishStartup(bool firstRun, bool mealReminders);

    QPointer<StartupUIManager> m_ui;
    SessionKeeper* m_session = nullptr;
    ScheduledFasts* m_fasts = nullptr;
    MealReminders* m_reminders = nullptr;
    DelayedCall m_sessionTimeout;
    QString m_message;
    DateTime m_lostFocus = DateTime::Now();
    DateTime m_prevLastSeen;
    bool m_awaitingSession = false;
    bool m_offline = false;
    bool m_finished = false;
    bool m_readingDiary = true;
};
