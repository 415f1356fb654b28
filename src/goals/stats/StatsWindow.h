#pragma once

#include "charts/OrbiskGraph_AreaChart.h"
#include "charts/OrbiskGraph_PieChart.h"
#include "goals/stats/StatsReport.h"
#include "goals/stats/StatsWindowReport.h"
#include "model/diary/DayLog.h"
#include "ui/stack/UIState.h"

#include <map>

class QQmlEngine;

/// The progress report of the diet editions: what was eaten today or on average over the last 7, 30 or 90 days, the
/// shares of the macronutrients, how well the gram goals were kept, the weights, a weight or blood-sugar chart and the
/// days that have no log. The weights can be changed from here. The report itself is a `StatsReport`, made from the day
/// logs of the range; this screen loads them, shows the report and draws its charts.
class StatsWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int statView READ StatView NOTIFY changed)
    Q_PROPERTY(bool empty MEMBER m_empty NOTIFY changed)
    Q_PROPERTY(QString day1DateText MEMBER Day1DateText NOTIFY changed)
    Q_PROPERTY(QString totalDaysPassedText READ TotalDaysPassedText NOTIFY changed)
    Q_PROPERTY(QString missedDaysText READ MissedDaysText NOTIFY changed)
    Q_PROPERTY(QString currentDateText READ CurrentDateText NOTIFY changed)
    Q_PROPERTY(QString disclaimerText READ DisclaimerText NOTIFY changed)
    Q_PROPERTY(QString caloriesEatenText READ CaloriesEatenText NOTIFY changed)
    Q_PROPERTY(QString caloriesLabel READ CaloriesLabel NOTIFY changed)
    Q_PROPERTY(QString carbsEatenText READ CarbsEatenText NOTIFY changed)
    Q_PROPERTY(QString carbsLabel READ CarbsLabel NOTIFY changed)
    Q_PROPERTY(QString fatEatenText READ FatEatenText NOTIFY changed)
    Q_PROPERTY(QString fatLabel READ FatLabel NOTIFY changed)
    Q_PROPERTY(QString proteinEatenText READ ProteinEatenText NOTIFY changed)
    Q_PROPERTY(QString proteinLabel READ ProteinLabel NOTIFY changed)
    Q_PROPERTY(QString macroGoalsComplianceText READ MacroGoalsComplianceText NOTIFY changed)
    Q_PROPERTY(QString carbsPercentageText MEMBER CarbsPercentageText NOTIFY changed)
    Q_PROPERTY(QString fatPercentageText MEMBER FatPercentageText NOTIFY changed)
    Q_PROPERTY(QString proteinPercentageText MEMBER ProteinPercentageText NOTIFY changed)
    Q_PROPERTY(QString mainChartDisclaimer MEMBER MainChartDisclaimer NOTIFY changed)
    Q_PROPERTY(QString startingWeightText READ StartingWeightText NOTIFY changed)
    Q_PROPERTY(QString currentWeightText READ CurrentWeightText NOTIFY changed)
    Q_PROPERTY(QString goalWeightText READ GoalWeightText NOTIFY changed)
    Q_PROPERTY(QString weightChangeValue READ WeightChangeValue NOTIFY changed)
    Q_PROPERTY(QString weightChangeLabel READ WeightChangeLabel NOTIFY changed)
    Q_PROPERTY(QString goalsMessage READ GoalsMessage NOTIFY changed)
    Q_PROPERTY(QString pieNote MEMBER m_pieNote NOTIFY changed)
    Q_PROPERTY(QString areaNote MEMBER m_areaNote NOTIFY changed)
    Q_PROPERTY(bool areaChartShown MEMBER m_areaChartShown NOTIFY changed)
    Q_PROPERTY(bool graphButtonsShown MEMBER m_graphButtonsShown NOTIFY changed)
    Q_PROPERTY(bool weightChartChosen READ WeightChartChosen NOTIFY changed)
    Q_PROPERTY(bool goalsViewerAvailable READ GoalsViewerAvailable CONSTANT)
    Q_PROPERTY(bool beforeAfterAvailable READ BeforeAfterAvailable CONSTANT)
    Q_PROPERTY(QString olderDaysText MEMBER m_olderDaysText NOTIFY changed)
    Q_PROPERTY(OrbiskGraph_PieChart* pieChart MEMBER TressinPieChart CONSTANT)
    Q_PROPERTY(OrbiskGraph_AreaChart* areaChart MEMBER MainAreaChart CONSTANT)
    // Set by the view: the slice colours are those of the nutrients' figures, and the width over the height. They
    // tell of their own change alone: the view sets them as it is made, and `changed` would evaluate it all again.
    Q_PROPERTY(QColor carbsColor READ CarbsColor WRITE SetCarbsColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor fatColor READ FatColor WRITE SetFatColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor proteinColor READ ProteinColor WRITE SetProteinColor NOTIFY colorsChanged)
    Q_PROPERTY(float aspect MEMBER m_aspect NOTIFY aspectChanged)
public:
    enum StatWindowView { ShowToday, Show7Days, Show30Days, Show90Days };
    Q_ENUM(StatWindowView)

    /// How long the 90-day view waits for the backend's older days.
    static constexpr double OlderDaysTimeout = 20;
    /// The range lists' index of the today view; 0, 1 and 2 are "90 Days", "30 Days" and "7 Days".
    static constexpr int TodayIndex = 3;
    static inline const QString TodayName = QStringLiteral("Today");

    StatsWindow();

    /// Once the app first comes to rest after its start, compiles this screen's view and works out the days of its
    /// ranges; the days again whenever it comes to rest after what they were worked out from changed, while `owner`
    /// lasts.
    static void PrepareAheadAfterStart(QObject& owner, QQmlEngine& engine);

    OrbiskGraph_PieChart* const TressinPieChart;
    OrbiskGraph_AreaChart* const MainAreaChart;

    // The texts of the empty report and of the charts.
    QString Day1DateText;
    QString CarbsPercentageText;
    QString FatPercentageText;
    QString ProteinPercentageText;
    QString MainChartDisclaimer;

    // The report's texts.
    QString TotalDaysPassedText() const { return m_report.daysPassedText.value_or(QString()); }
    const QString& MissedDaysText() const { return m_report.missedDaysText; }
    const QString& CurrentDateText() const { return m_report.currentDateText; }
    const QString& DisclaimerText() const { return m_report.disclaimerText; }
    const QString& CaloriesEatenText() const { return m_report.caloriesText; }
    const QString& CaloriesLabel() const { return m_report.caloriesLabel; }
    const QString& CarbsEatenText() const { return m_report.carbsText; }
    const QString& CarbsLabel() const { return m_report.carbsLabel; }
    const QString& FatEatenText() const { return m_report.fatText; }
    const QString& FatLabel() const { return m_report.fatLabel; }
    const QString& ProteinEatenText() const { return m_report.proteinText; }
    const QString& ProteinLabel() const { return m_report.proteinLabel; }
    QString MacroGoalsComplianceText() const { return m_report.complianceText.value_or(QString()); }
    const QString& StartingWeightText() const { return m_report.startingWeightText; }
    const QString& CurrentWeightText() const { return m_report.currentWeightText; }
    const QString& GoalWeightText() const { return m_report.goalWeightText; }
    const QString& WeightChangeValue() const { return m_report.weightChangeText; }
    const QString& WeightChangeLabel() const { return m_report.weightChangeLabel; }
    const QString& GoalsMessage() const { return m_report.goalsMessage; }

    /// The report shown: its figures and labels.
    const StatsReport& Report() const { return m_report; }
    StatWindowView StatView() const { return m_statView; }
    bool IsEmpty() const { return m_empty; }
    const QString& MissingDayReport() const { return m_report.missingDates; }
    const QString& AreaChartType() const { return m_areaChartType; }
    int AverageCalories() const { return m_report.averageCalories; }
    int CurrentDeficit() const { return m_report.deficit; }
    int CurrentBMR() const { return m_report.maintenanceCalories; }
    /// The estimate of the last range, or today before any.
    DateTime GoalDate() const { return m_report.goalDate.value_or(DateTime::Today().CalendarDate()); }
    const QString& AreaNote() const { return m_areaNote; }
    const QString& PieNote() const { return m_pieNote; }
    bool AreaChartShown() const { return m_areaChartShown; }
    bool GraphButtonsShown() const { return m_graphButtonsShown; }
    bool IsLoadingOlderDays() const { return m_olderDays.IsRunning(); }

    /// Restores the remembered range, reloads its day logs and rebuilds the report.
    void RefreshWhenReady();
    /// A range list's choice: 0 "90 Days", 1 "30 Days", 2 "7 Days", 3 today.
    Q_INVOKABLE void ToggleView(int option);
    /// Chooses the range of that name, remembers it, and rebuilds the report; any other name is the today view.
    void ToggleView(const QString& view);
    /// Builds the whole report from the loaded day logs.
    Q_INVOKABLE void Refresh();

    Q_INVOKABLE void SetUpWeightChart();
    Q_INVOKABLE void SetUpBloodSugarChart();
    void SetUpTressinChart(float carbs, float fat, float protein);

    Q_INVOKABLE void ShowEstimatedTimePopup();
    Q_INVOKABLE void HelpButtonPressed();
    Q_INVOKABLE void StartingWeightClicked();
    Q_INVOKABLE void CurrentWeightClicked();
    Q_INVOKABLE void GoalWeightClicked();
    void StartWeightEntered(float value);
    void CurrentWeightEntered(float value);
    void GoalWeightEntered(float value);

    Q_INVOKABLE void PushBeforeAfter();
    Q_INVOKABLE void PushNutritionGoalViewer();
    Q_INVOKABLE void PushSettingsWindow();
    /// After an error report: back to the home screen, with a message that says whether the report was sent.
    void Restart(bool failed);

    QColor CarbsColor() const { return m_sliceColors[0]; }
    QColor FatColor() const { return m_sliceColors[1]; }
    QColor ProteinColor() const { return m_sliceColors[2]; }
    void SetCarbsColor(const QColor& color) { SetSliceColor(0, color); }
    void SetFatColor(const QColor& color) { SetSliceColor(1, color); }
    void SetProteinColor(const QColor& color) { SetSliceColor(2, color); }

    /// A turn of the screen rebuilds the report once the layout has followed it.
    void OnChangeOrientation();
    bool IsRefreshPending() const { return RefreshOrientationRoutine.IsRunning(); }

signals:
    void colorsChanged();
    void aspectChanged();

protected:
    void Start() override;
    void OnUnsupressed() override;

private:
    void BuildReport();
    void BuildEmptyReport();
    void ReportError(const QString& message, const QString& error);
    void PushWeightPopup(const QString& message, float pounds, void (StatsWindow::*entered)(float));
    /// The weight of a log as the chart shows it: one decimal, in the user's unit.
    static float ChartWeight(const DayLog& log);
    void SetSliceColor(int index, const QColor& color);
    bool WeightChartChosen() const { return m_areaChartType == "Weight"; }
    static bool GoalsViewerAvailable();
    static bool BeforeAfterAvailable();
    /// Asks the backend for the days that a new device lacks, then rebuilds the 90-day report.
    Routine LoadOlderDays();
    /// Rebuilds the report after so many frame ends.
    Routine RefreshOrientation(int frameCount);
    bool MayLackOlderDays() const;

    std::map<int, DayLogPtr> m_logs;
    StatsReport m_report;
    QString m_areaChartType = "Weight";
    StatWindowView m_statView = Show30Days;
    bool m_empty = false;
    QString m_pieNote;
    QString m_areaNote;
    bool m_areaChartShown = true;
    bool m_graphButtonsShown = true;
    QString m_olderDaysText;
    Routine m_olderDays;
    Routine RefreshOrientationRoutine;
    bool m_olderDaysFailed = false;
    float m_aspect = 0;
    QColor m_sliceColors[3];
    float m_pieValues[3] = {0, 0, 0};
};
