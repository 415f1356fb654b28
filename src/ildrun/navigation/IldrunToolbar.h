#pragma once

#include "ui/stack/UIManager.h"

/// The fast scene's stack of screens: the fast timer as its home while a fast runs, else the fast picker, with the
/// edition's bottom bar. The other editions open the same scene when they switch to fasting.
class IldrunToolbar : public UIManager {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int shownIcons READ ShownIcons NOTIFY changed)
    Q_PROPERTY(bool schedTutorialShown READ IsSchedTutorialShown NOTIFY changed)
public:
    IldrunToolbar();

    static inline QPointer<IldrunToolbar> Instance;
    /// The views that the fasting scenes open with: the bar, and the fast's timer or the choice of a fast.
    static QList<QUrl> OpeningViews();
    /// The bar's buttons, which the icon routine switches on one after another.
    static constexpr int ToolbarIcons = 4;

    // New home screens: the stack is cleared, unless that screen is the home already, which is then uncovered.
    Q_INVOKABLE void PushSelect();
    /// The running fast on the timer; without one, the same as `PushFastOrSelect`.
    Q_INVOKABLE void PushFast();
    /// The timer while the latest fast runs, else the picker.
    Q_INVOKABLE void PushFastOrSelect();
    /// The contact popup returns to the fast or the picker.
    void SupportMessageSent() override { PushFastOrSelect(); }
    bool SupportMailNamesVersion() const override { return false; }

    // These pop the top screen first; the home screen stays.
    Q_INVOKABLE void PushCustomTime() { PopThenPush("CustomTimeScreen"); }
    Q_INVOKABLE void PushGoal() { PopThenPush("GoalScreen"); }
    Q_INVOKABLE void PushLogs() { PopThenPush("LogsScreen"); }
    Q_INVOKABLE void PushSchedule() { PopThenPush("IldrunSchedule"); }
    Q_INVOKABLE void PushMainMenu() { PopThenPush("IldrunMainMenu"); }

    // These open over the screen on top.
    Q_INVOKABLE void PushSettingsMenu() { Push("IldrunSettings"); }
    Q_INVOKABLE void PushCustomerSupport() { Push("SupportScreen"); }
    Q_INVOKABLE void PushComparison() { Push("ComparisonScreen"); }

    Q_INVOKABLE void ShowSchedTutorial();
    Q_INVOKABLE void CloseSchedTutorial();
    bool IsSchedTutorialShown() const { return m_schedTutorial; }
    /// Switches the bar's icons on one after another, a quarter of a second apart.
    Routine EnsureIconsVisible();
    int ShownIcons() const { return m_shownIcons; }

    // The notifications of the running fast.
    /// `sendTime` is universal time.
    void SendEndFastNotification(DateTime sendTime, const QString& message);
    /// `messages` holds four texts at least.
    void SendEncouragementNotifications(const QStringList& messages);
    void SendNextFastReminderNotification();
    /// Four encouragements: shuffled from the server's "FastEncouragement" when it has four or more, else our own.
    static QStringList ChooseEncouragementMessages();
    /// The same from a configured text of messages separated by ";".
    static QStringList EncouragementsFrom(const QString& configured);

signals:
    void changed();

protected:
    void Awake() override;
    void Start() override;

private:
    void PopThenPush(const QString& name);
    void MakeDefault(const QString& name);
    void LoadedScheduledFasts(bool changed);
    Routine ShowConnectionMessage();

    int m_shownIcons = ToolbarIcons;
    bool m_schedTutorial = false;
};
