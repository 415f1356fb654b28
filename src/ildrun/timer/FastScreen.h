#pragma once

#include "base/DateTime.h"
#include "ui/stack/UIState.h"
#include "ui/widgets/motion/SaveIconBehavior.h"

class FastLog;
class IldrunToolbar;

/// The running fast: the clock to its planned end or from its start, its progress, its times, the water and salt
/// taken, and the way to end it. Past the planned end it counts the bonus time until the fast is ended.
class FastScreen : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool ownEdition READ IsOwnEdition CONSTANT)
    Q_PROPERTY(QString timerText MEMBER m_timerText NOTIFY changed)
    Q_PROPERTY(QStringList timerFields READ TimerFields NOTIFY changed)
    Q_PROPERTY(bool dayTimeShown MEMBER m_dayTimeShown NOTIFY changed)
    Q_PROPERTY(QString dayTimeText MEMBER m_dayTimeText NOTIFY changed)
    Q_PROPERTY(QString goalBarText MEMBER m_goalBarText NOTIFY changed)
    Q_PROPERTY(float progressLeft MEMBER m_progressLeft NOTIFY changed)
    Q_PROPERTY(float progressRight MEMBER m_progressRight NOTIFY changed)
    Q_PROPERTY(QString progressText MEMBER m_progressText NOTIFY changed)
    Q_PROPERTY(bool swapShown MEMBER m_swapShown NOTIFY changed)
    Q_PROPERTY(bool countingDown MEMBER m_countingDown NOTIFY changed)
    Q_PROPERTY(QString countdownTypeText MEMBER m_countdownTypeText NOTIFY changed)
    Q_PROPERTY(QString startTimeText MEMBER m_startTimeText NOTIFY changed)
    Q_PROPERTY(QString endTimeText MEMBER m_endTimeText NOTIFY changed)
    Q_PROPERTY(QString startDateText MEMBER m_startDateText NOTIFY changed)
    Q_PROPERTY(QString endDateText MEMBER m_endDateText NOTIFY changed)
    Q_PROPERTY(QString waterLevelText MEMBER m_waterLevelText NOTIFY changed)
    Q_PROPERTY(QString saltLevelText MEMBER m_saltLevelText NOTIFY changed)
    Q_PROPERTY(float waterFill MEMBER m_waterFill NOTIFY changed)
    Q_PROPERTY(float saltFill MEMBER m_saltFill NOTIFY changed)
    Q_PROPERTY(bool levelButtonsActive MEMBER m_levelButtonsActive NOTIFY changed)
    Q_PROPERTY(bool lastActiveWater MEMBER m_lastActiveWater NOTIFY changed)
    Q_PROPERTY(bool endFastShown MEMBER m_endFastShown NOTIFY changed)
    Q_PROPERTY(bool bonusTime READ IsBonusTime NOTIFY changed)
    Q_PROPERTY(SaveIconBehavior* saveIcon READ SaveIcon CONSTANT)
public:
    FastScreen();

    /// Always the user's current fast; null when there is none.
    static std::shared_ptr<FastLog> ActiveFastLog();

    float CurrentWaterLevel() const;
    void SetCurrentWaterLevel(float glasses);
    int CurrentSaltLevel() const;
    void SetCurrentSaltLevel(int pinches);

    Q_INVOKABLE void ChangeCountdownType();
    /// The glass (true) or the shaker was pressed: one more at once, and held half a second, the plus/minus panel.
    Q_INVOKABLE void TapWaterOrSalt(bool waterTapped);
    /// The pointer that pressed the glass or the shaker was lifted.
    Q_INVOKABLE void ReleasePointer() { m_pointerDown = false; }
    Q_INVOKABLE void RevealOrHideWaterAndSalt();
    Q_INVOKABLE void AdjustWaterLevel(bool add);
    Q_INVOKABLE void AdjustSaltLevel(bool add);
    Q_INVOKABLE void DisplayEncouragement();
    Q_INVOKABLE void ActivateEndGoal();
    Q_INVOKABLE void ActivateDateTimeChange(bool changeStart);
    Q_INVOKABLE void ActivateCancellation();
    /// Redraws the counters at once, without saving.
    Q_INVOKABLE void Refresh();

    void ChangeStartDateTime(DateTime newStart);
    void ChangeEndDateTime(DateTime newEnd);

    bool IsBonusTime() const { return m_bonusTimeActive; }
    bool IsEnding() const { return m_fastEnding; }
    bool IsCountingDown() const { return m_countingDown; }
    SaveIconBehavior* SaveIcon() const { return m_saveIcon; }
    /// The time left, or in bonus time the time since the start.
    TimeSpan CurrentTime() const { return m_currentTime; }

    // What the screen shows.
    QString TimerText() const { return m_timerText; }
    /// The clock's hours, minutes and seconds apart.
    QStringList TimerFields() const;
    bool DayTimeShown() const { return m_dayTimeShown; }
    QString DayTimeText() const { return m_dayTimeText; }
    QString GoalBarText() const { return m_goalBarText; }
    float ProgressLeft() const { return m_progressLeft; }
    float ProgressRight() const { return m_progressRight; }
    QString ProgressText() const { return m_progressText; }
    bool SwapShown() const { return m_swapShown; }
    QString CountdownTypeText() const { return m_countdownTypeText; }
    QString StartTimeText() const { return m_startTimeText; }
    QString EndTimeText() const { return m_endTimeText; }
    QString StartDateText() const { return m_startDateText; }
    QString EndDateText() const { return m_endDateText; }
    QString WaterLevelText() const { return m_waterLevelText; }
    QString SaltLevelText() const { return m_saltLevelText; }
    float WaterFill() const { return m_waterFill; }
    float SaltFill() const { return m_saltFill; }
    bool LevelButtonsActive() const { return m_levelButtonsActive; }
    bool EndFastShown() const { return m_endFastShown; }

protected:
    void Start() override;
    void OnSupression() override;
    void OnUnsupressed() override;
    void OnApplicationPause(bool paused) override;

private:
    void BeginEndFast(bool begin);
    /// The counts at the last day's turn, kept for whoever wants the day's share of them.
    void KeepMidnightBaseline();
    /// One beat of the clock; ends the fast when its planned end passed and it was ended elsewhere.
    void Tick();
    Routine Ticking();
    void RestartTicking();
    /// A fast other than the one set up is current: it starts afresh.
    bool TakeOverNewFast();
    void RedrawTimer(DateTime start, DateTime end, DateTime now);
    void Progression(DateTime start, DateTime end);
    void UpdateSaltWaterText(bool saveNow, bool jumpToFilled);
    void ChangeDisplayedDateTime(DateTime start, DateTime end);
    void MakeEndFastNotification();
    void EndWeightEntered(float weight);
    void GoToEndGoal();
    /// The picked time with the display's daylight shift undone.
    static DateTime UnshiftedPick(DateTime picked);
    /// Shows the save and stores the fast, when the set-up changed it.
    Routine SetUpSave();
    Routine FillLevels(float waterTarget, float saltTarget);
    void SaveWaterAndSalt();
    Routine HoldCheck();
    Routine EndRoutine();

    SaveIconBehavior* const m_saveIcon;
    QPointer<IldrunToolbar> m_Toolbar;
    /// Which fast the set-up was made for, so that a new current fast is noticed.
    QString m_setUpFastID;

    TimeSpan m_currentTime;
    /// What the clock shows: the time left or gone.
    TimeSpan m_shownTime;
    bool m_bonusTimeActive = false;
    bool m_fastEnding = false;
    bool m_levelButtonsActive = false;
    bool m_lastActiveWater = true;
    bool m_countingDown = true;
    bool m_pointerDown = false;
    bool m_paused = false;
    /// The set-up has run; before it nothing is drawn or ticked.
    bool m_started = false;

    QString m_timerText;
    bool m_dayTimeShown = false;
    QString m_dayTimeText;
    QString m_goalBarText;
    float m_progressLeft = 0;
    float m_progressRight = 0;
    QString m_progressText;
    bool m_swapShown = true;
    QString m_countdownTypeText;
    QString m_startTimeText;
    QString m_endTimeText;
    QString m_startDateText;
    QString m_endDateText;
    QString m_waterLevelText;
    QString m_saltLevelText;
    float m_waterFill = 0;
    float m_saltFill = 0;
    bool m_endFastShown = true;

    Routine m_ticking;
    Routine m_fill;
    Routine m_hold;
};
