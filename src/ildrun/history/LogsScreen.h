#pragma once

#include "charts/OrbiskGraph_BarChart.h"
#include "model/diary/FastLog.h"
#include "ui/stack/UIState.h"

#include <QColor>

/// The finished fasts one at a time, oldest first: their times, weights, water and salt, set against the average of
/// all fasts in three two-bar charts, with the edits, the favourite star and deletion.
class LogsScreen : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasFast READ HasFast NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ CanGoBack NOTIFY changed)
    Q_PROPERTY(bool canGoNext READ CanGoNext NOTIFY changed)
    Q_PROPERTY(bool favorite READ IsFavorite NOTIFY changed)
    Q_PROPERTY(bool ownEdition READ IsOwnEdition CONSTANT)
    Q_PROPERTY(QString fastNumberText MEMBER FastNumberText NOTIFY changed)
    Q_PROPERTY(QString fastTimeText MEMBER FastTimeText NOTIFY changed)
    Q_PROPERTY(QString fastDateText MEMBER FastDateText NOTIFY changed)
    Q_PROPERTY(QString startLogDateText MEMBER StartLogDateText NOTIFY changed)
    Q_PROPERTY(QString endLogDateText MEMBER EndLogDateText NOTIFY changed)
    Q_PROPERTY(QString startTimeText MEMBER StartTimeText NOTIFY changed)
    Q_PROPERTY(QString endTimeText MEMBER EndTimeText NOTIFY changed)
    Q_PROPERTY(QString startWeightText MEMBER StartWeightText NOTIFY changed)
    Q_PROPERTY(QString endWeightText MEMBER EndWeightText NOTIFY changed)
    Q_PROPERTY(QString nextDateText MEMBER NextDateText NOTIFY changed)
    Q_PROPERTY(QString backDateText MEMBER BackDateText NOTIFY changed)
    Q_PROPERTY(QStringList timeFields READ TimeFields NOTIFY changed)
    Q_PROPERTY(QStringList timeCaptions READ TimeCaptions NOTIFY changed)
    Q_PROPERTY(QString waterText READ WaterText NOTIFY changed)
    Q_PROPERTY(QString saltText READ SaltText NOTIFY changed)
    Q_PROPERTY(OrbiskGraph_BarChart* fastTimeBarGraph MEMBER FastTimeBarGraph CONSTANT)
    Q_PROPERTY(OrbiskGraph_BarChart* waterBarGraph MEMBER WaterBarGraph CONSTANT)
    Q_PROPERTY(OrbiskGraph_BarChart* saltBarGraph MEMBER SaltBarGraph CONSTANT)
    Q_PROPERTY(QVariantList graphColors READ GraphColorList WRITE SetGraphColorList NOTIFY graphColorsChanged)
public:
    static constexpr int MaxFavorites = 10;
    static constexpr double SettleSeconds = 0.5;

    LogsScreen();

    QString FastNumberText;
    QString FastTimeText;
    QString FastDateText;
    QString StartLogDateText;
    QString EndLogDateText;
    QString StartTimeText;
    QString EndTimeText;
    QString StartWeightText;
    QString EndWeightText;
    QString NextDateText;
    QString BackDateText;
    /// "Days", "Hours", "Minutes" for a fast of a day or more, else "Hours", "Minutes", "Seconds".
    QStringList FastTimeLabels;
    OrbiskGraph_BarChart* const FastTimeBarGraph;
    OrbiskGraph_BarChart* const WaterBarGraph;
    OrbiskGraph_BarChart* const SaltBarGraph;
    /// The average's bar, then the shown fast's; the view gives the theme's.
    QList<QColor> GraphColors;

    const std::vector<FastLogPtr>& AllFasts() const { return m_allFasts; }
    int CurrentLog() const { return m_currentLog; }
    int ShownLogs() const { return m_shownLogs; }
    float AverageTime() const { return m_averageTime; }
    float AverageWater() const { return m_averageWater; }
    float AverageSalt() const { return m_averageSalt; }
    /// Null when no fast is shown.
    FastLogPtr ShownFast() const;

    bool HasFast() const { return ShownFast() != nullptr; }
    bool CanGoBack() const { return HasFast() && m_currentLog > 0; }
    bool CanGoNext() const { return HasFast() && m_currentLog < m_shownLogs - 1; }
    bool IsFavorite() const { return HasFast() && ShownFast()->FastFavorite(); }
    QStringList TimeFields() const { return FastTimeText.split("     "); }
    QStringList TimeCaptions() const { return FastTimeLabels; }
    QString WaterText() const;
    QString SaltText() const;

    void SetUpAllFasts();
    void CheckForFavoriteForLocal();
    void RecalculateDisplay();
    void ChosenFastDisplay();

    Q_INVOKABLE void MoveThroughLogs(bool moveBack);
    Q_INVOKABLE void SetFastAsFavorite();
    Q_INVOKABLE void ActivateFastLogDeleteDialogue();
    void DeleteDisplayedFast(int response);
    Q_INVOKABLE void ChangeFastDateTime(bool usingStart);
    /// The picked local time, as the picker shows it.
    void ChangeStartDateTime(DateTime newStart);
    void ChangeEndDateTime(DateTime newEnd);
    Q_INVOKABLE void ChangeFastWeight(bool usingStart);
    /// In the user's units.
    void ChangeStartWeightChecker(float startWeight);
    void ChangeEndWeightChecker(float endWeight);
    Q_INVOKABLE void ChangeFastWater();
    void FastWaterUpdate(float waterVal);
    Q_INVOKABLE void ChangeSaltWater();
    void FastSaltUpdate(float saltVal);
    Routine SaveLog(FastLogPtr logToSave);
    Q_INVOKABLE void ActivateSelect();

signals:
    /// Apart from `changed`: the view sets the colours as it is made, and `changed` would evaluate all of it again.
    void graphColorsChanged();

protected:
    void Start() override;

private:
    QVariantList GraphColorList() const;
    void SetGraphColorList(const QVariantList& colors);
    void DrawCharts();
    /// The daylight setting's shift of shown times, in hours.
    static int DaylightShift();
    void ChangeWeight(bool start, float value);
    void AskNumber(const QString& message, float starting, float minimum, float step, void (LogsScreen::*take)(float));

    std::vector<FastLogPtr> m_allFasts;
    int m_currentLog = -1;
    int m_shownLogs = 0;
    float m_averageTime = 0;
    float m_averageWater = 0;
    float m_averageSalt = 0;
};
