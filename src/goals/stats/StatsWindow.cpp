// The statistics screen: its ranges, the report and the actions. The two charts are drawn in StatsWindowCharts.cpp.

#include "goals/stats/StatsWindow.h"

#include "backend/services/ServiceRecords.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "model/diary/FastLogManager.h"
#include "model/diary/FoodLogManager.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/layout/DisplayDateTime.h"
#include "ui/layout/OrientationDetector.h"
#include "ui/stack/UIManager.h"

#include <cfloat>

namespace {

const QString Range90 = QStringLiteral("90 Days");
const QString Range30 = QStringLiteral("30 Days");
const QString Range7 = QStringLiteral("7 Days");
/// The goal viewer is a sibling screen, opened by its name.
const QString NutritionGoalViewerName = QStringLiteral("NutritionGoalViewerWindow");
const QString BeforeAfterName = QStringLiteral("BeforeAfter");

QString StatsCalendarDate(DateTime date, bool withYear)
{
    return DisplayDateTime::DateOnlyToCalendarFormat(date, withYear, false);
}

} // namespace

StatsWindow::StatsWindow()
    : TressinPieChart(new OrbiskGraph_PieChart(this))
    , MainAreaChart(new OrbiskGraph_AreaChart(this))
    , m_goalDateTime(DateTime::Today().CalendarDate())
{
    TressinPieChart->ChartShowType = PieChart::FullReveal;
    TressinPieChart->ChartRevealTime = 0.6f;
    // The screen lists the shares itself.
    TressinPieChart->HasMarkerTemplate = false;
    MainAreaChart->LineThickness = 3;
    MainAreaChart->HeightLeewayPercentage = 0.1f;
    MainAreaChart->IncludeFirstDotIfApplicable = true;
    MainAreaChart->YAxisElementNumber = 5;
    connect(&OrientationDetector::Instance(), &OrientationDetector::orientationChanged, this,
            &StatsWindow::OnChangeOrientation);
}

void StatsWindow::Start()
{
    UIState::Start();
    if (OrientationDetector::IsTablet())
        RefreshOrientationRoutine = RefreshOrientation(2);
}

void StatsWindow::OnChangeOrientation()
{
    RefreshOrientationRoutine.Stop();
    RefreshOrientationRoutine = RefreshOrientation(1);
}

Routine StatsWindow::RefreshOrientation(int frameCount)
{
    for (int frame = 0; frame < frameCount; ++frame)
        co_await NextFrame();
    Refresh();
}

void StatsWindow::OnUnsupressed()
{
    UIState::OnUnsupressed();
    RefreshWhenReady();
}

void StatsWindow::RefreshWhenReady()
{
    // The remembered name is chosen as it stands, so that restoring the today view, or a name of no range, neither
    // counts as a new choice nor overwrites what was remembered.
    ToggleView(LocalUser::Instance ? LocalUser::Instance->LastProgressPage() : Range30);
}

void StatsWindow::ToggleView(int option)
{
    // A choice in the list asks the backend again for older days that it could not give before.
    m_olderDaysFailed = false;
    switch (option) {
    case 0:
        return ToggleView(Range90);
    case 1:
        return ToggleView(Range30);
    case 2:
        return ToggleView(Range7);
    default:
        return ToggleView(TodayName);
    }
}

void StatsWindow::ToggleView(const QString& view)
{
    m_statView = view == Range90 ? Show90Days : view == Range30 ? Show30Days : view == Range7 ? Show7Days : ShowToday;
    if (LocalUser::Instance && view != LocalUser::Instance->LastProgressPage())
        LocalUser::Instance->SetLastProgressPage(view);

    m_logs.clear();
    if (FoodLogManager* logs = FoodLogManager::Instance) {
        const FoodLogManager::Logs range = m_statView == Show30Days   ? logs->GetLast30Logs()
                                           : m_statView == Show90Days ? logs->GetLast90Logs()
                                                                      : logs->GetLast07Logs();
        for (const DayLogPtr& log : range)
            m_logs.emplace(log->Day(), log);
    }
    Refresh();

    if (m_statView != Show90Days && m_olderDays.IsRunning()) {
        m_olderDays.Stop();
        Set(m_olderDaysText, {});
    } else if (m_statView == Show90Days && !m_olderDays.IsRunning() && !m_olderDaysFailed && MayLackOlderDays()) {
        m_olderDays = LoadOlderDays();
    }
}

bool StatsWindow::MayLackOlderDays() const
{
    FoodLogManager* logs = FoodLogManager::Instance;
    if (!logs)
        return false;
    const DayLogPtr latest = logs->LatestLog();
    const DateTime end = latest ? latest->LogDate() : DateTime::Today().CalendarDate();
    const DateTime first = logs->FirstDay();
    for (DateTime date = std::max(end.AddDays(-91), first); date < end; date = date.AddDays(1))
        if (logs->MayBeOnServerOnly(date))
            return true;
    return false;
}

Routine StatsWindow::LoadOlderDays()
{
    FoodLogManager* logs = FoodLogManager::Instance;
    Set(m_olderDaysText, "Loading your older days...");
    m_olderDaysFailed = false;
    const QMetaObject::Connection watch = connect(logs, &FoodLogManager::serverLoadEnded, this, [this](bool failed) {
        if (failed)
            m_olderDaysFailed = true;
    });
    co_await logs->AwaitExtendedDays(OlderDaysTimeout);
    disconnect(watch);
    Set(m_olderDaysText, {});
    if (!FoodLogManager::Instance || !LocalUser::Instance)
        co_return;
    // A failed or unanswered query leaves the backend's days unknown.
    m_olderDaysFailed = m_olderDaysFailed || MayLackOlderDays();
    if (m_statView != Show90Days)
        co_return;
    ToggleView(Range90);
    if (m_olderDaysFailed && Manager())
        Manager()->ShowMessage("Your older days could not be loaded, so this report only includes the days on this "
                               "device. Check your connection, then choose 90 Days again.",
                               "OK", "Progress");
}

void StatsWindow::Refresh()
{
    if (!LocalUser::Instance || !FoodLogManager::Instance) {
        ReportError("StatsWindow", "Local user was NULL!");
        return;
    }
    try {
        BuildReport();
    } catch (const std::exception& error) {
        Log::Error(Log::Ui, QString("FULL ERROR: ") + error.what());
        ReportError(QString("StatsWindow: ") + error.what(), error.what());
    }
}

void StatsWindow::ReportError(const QString& message, const QString& error)
{
    const auto report = std::make_shared<ErrorReport>();
    report->SetMessage(message);
    report->SetError(error);
    report->Register({this, [this](const RecordPtr&, bool failed) { Restart(failed); }});
}

void StatsWindow::Restart(bool failed)
{
    if (!Manager())
        return;
    Manager()->PopToDefault();
    QString text = "There was an error generating your progress report.";
    if (!failed)
        text += " The error has been sent to our team for investigation.";
    Manager()->ShowMessage(text, "OK", "Error");
}

void StatsWindow::BuildEmptyReport()
{
    FoodLogManager& logs = *FoodLogManager::Instance;
    m_empty = true;
    if (logs.GetLogCount() >= 3) {
        Day1DateText = "Please log food for at least 1 previous day to view your progress!";
    } else {
        const DateTime today = DateTime::Today().CalendarDate();
        const DateTime first = logs.FirstDay().CalendarDate();
        const DateTime shown = first.AddDays(1) < today ? today : first;
        Day1DateText = "Check back on " + shown.AddDays(1).ToShortDateString() + "!";
    }
    SetIsLoading(false);
    LoadingMessage.clear();
    emit changed();
}

void StatsWindow::BuildReport()
{
    LocalUser& user = *LocalUser::Instance;
    FoodLogManager& logs = *FoodLogManager::Instance;
    const DateTime today = DateTime::Today().CalendarDate();
    m_missingDayReport.clear();
    if (m_logs.empty())
        return BuildEmptyReport();

    SetIsLoading(false);
    LoadingMessage.clear();
    CurrentDateText = today.ToLongDateString();
    m_empty = false;

    // The scan: fast days are usable but not counted, empty days are missed, the others are summed.
    float start = user.StartWeightInLbs();
    std::vector<DateTime> usable;
    int missed = 0;
    int counted = 0;
    int calorieSum = 0;
    int carbSum = 0;
    int fatSum = 0;
    int proteinSum = 0;
    DayLogPtr last;
    for (const auto& [day, log] : m_logs) {
        const DateTime date = log->LogDate();
        const bool fasted =
            FastLogManager::Instance && FastLogManager::Instance->FindTotalLogsInDateSpan(date.AddDays(-1), date) >= 1;
        if (fasted && log->FoodCount() == 0) {
            usable.push_back(date);
        } else if (log->FoodCount() == 0 && log->WaterDrankCups() <= 0.1f) {
            ++missed;
        } else {
            if (std::abs(start) < FLT_MIN)
                start = log->WeightRecord();
            calorieSum += log->CaloriesEaten();
            carbSum += TruncateToInt(log->CarbsEaten());
            fatSum += TruncateToInt(log->FatEaten());
            proteinSum += TruncateToInt(log->ProteinEaten());
            ++counted;
            usable.push_back(date);
        }
        last = log;
    }
    CheckForMissingDates(usable);
    const bool range = m_statView != ShowToday;
    if (range)
        CurrentDateText = last->LogDate().ToLongDateString();
    if (std::abs(start) < FLT_MIN)
        start = user.StartWeightInLbs();

    const int days = std::max(counted, 1);
    const float averageCalories = float(calorieSum) / float(days);
    m_averageCalories = TruncateToInt(averageCalories);
    const int averageCarbs = carbSum / days;
    const int averageFat = fatSum / days;
    const int averageProtein = proteinSum / days;

    // The weights.
    const float current = user.CurrentWeightInLbs();
    const float goal = user.GoalWeightInLbs();
    float change = std::abs(current - start);
    const QString changeWord = current - start > 0 ? "Gained" : "Lost";
    QString unit = "Lbs";
    if (user.UsesMetric()) {
        unit = "Kg";
        StartingWeightText = FormatNumber(BodyUnits::PoundsToKG(start), u"###0.##") + " " + unit;
        CurrentWeightText = FormatNumber(BodyUnits::PoundsToKG(current), u"###0.##") + " " + unit;
        GoalWeightText = FormatNumber(BodyUnits::PoundsToKG(goal), u"###0.##") + " " + unit;
        change = BodyUnits::PoundsToKG(change);
    } else {
        StartingWeightText = FormatNumber(start, u"####0.#") + " " + unit;
        CurrentWeightText = FormatNumber(current, u"####0.#") + " " + unit;
        GoalWeightText = FormatNumber(goal, u"####0.#") + " " + unit;
    }

    // The days.
    const int passed = (today - logs.FirstDay().CalendarDate()).Days();
    if (m_statView == Show30Days)
        TotalDaysPassedText = QString::number(std::min(passed, 30));
    else if (m_statView == Show90Days)
        TotalDaysPassedText = QString::number(std::min(passed, 90));
    else if (m_statView == Show7Days)
        TotalDaysPassedText = QString::number(std::min(passed, 7));
    MissedDaysText = QString::number(missed);
    DisclaimerText = "This report includes logs between " + StatsCalendarDate(m_logs.begin()->second->LogDate(), true)
                     + " and " + StatsCalendarDate(m_logs.rbegin()->second->LogDate(), true) + ".";

    // Maintenance calories.
    const int bmr = BodyUnits::CalculateBMR(current, user.HeightInInches(), float(user.Age()), user.IsMale());
    m_currentBMR = RoundToInt(user.ExerciseMultiplier() * float(bmr));
    m_currentDeficit = std::abs(m_currentBMR - m_averageCalories);
    if (m_currentDeficit == 0)
        m_currentDeficit = 1;

    float score = 0;
    if (range) {
        CaloriesEatenText = QString::number(m_averageCalories);
        CaloriesLabel = "Avg. Calories";
        CarbsEatenText = QString::number(averageCarbs) + " g";
        CarbsLabel = "Avg. Carbs";
        FatEatenText = QString::number(averageFat) + " g";
        FatLabel = "Avg. Fat";
        ProteinEatenText = QString::number(averageProtein) + " g";
        ProteinLabel = "Avg. Protein";

        const int daysToGo = RoundToInt(std::abs(current - goal) * 3500.0f) / m_currentDeficit;
        Log::Debug(Log::Ui, "Days to go is " + QString::number(daysToGo));
        m_goalDateTime = today.AddDays(daysToGo);

        if (averageCalories == 0)
            SetUpTressinChart(0, 0, 0);
        else
            SetUpTressinChart(float(RoundToInt(averageCarbs * 4)) / averageCalories,
                              float(RoundToInt(averageFat * 9)) / averageCalories,
                              float(RoundToInt(averageProtein * 4)) / averageCalories);
        score = StatsWindowReport::Compliance(float(averageCarbs), float(user.CarbGoal()), float(averageProtein),
                                              float(user.ProteinGoal()), float(averageFat), float(user.FatGoal()));
        MacroGoalsComplianceText = StatsWindowReport::ComplianceText(score);
    } else {
        CaloriesEatenText = QString::number(user.CaloriesEaten());
        CaloriesLabel = "Calories Today";
        CarbsEatenText = QString::number(user.CarbsEaten()) + " g";
        CarbsLabel = "Carbs Today";
        FatEatenText = QString::number(user.FatEaten()) + " g";
        FatLabel = "Fat Today";
        ProteinEatenText = QString::number(user.ProteinEaten()) + " g";
        ProteinLabel = "Protein Today";
        if (const DayLogPtr log = user.CurrentLog()) {
            const int eaten = log->CaloriesEaten();
            if (eaten < 1)
                SetUpTressinChart(0, 0, 0);
            else
                SetUpTressinChart(log->CarbsEaten() * 4 / float(eaten), log->FatEaten() * 9 / float(eaten),
                                  log->ProteinEaten() * 4 / float(eaten));
            score = StatsWindowReport::Compliance(log->CarbsEaten(), float(user.CarbGoal()), log->ProteinEaten(),
                                                  float(user.ProteinGoal()), log->FatEaten(), float(user.FatGoal()));
            MacroGoalsComplianceText = StatsWindowReport::ComplianceText(score);
        }
    }

    // Readings in the notes show the chart buttons too: the flag lives on the account, which a device may not have.
    m_graphButtonsShown = user.BloodSugarWasSet() || m_areaChartType == "Blood Sugar"
                          || std::ranges::any_of(m_logs, [](const auto& entry) {
                                 return StatsWindowReport::BloodSugar(entry.second->Notes()) > 0;
                             });
    if (m_areaChartType == "Blood Sugar")
        SetUpBloodSugarChart();
    else
        SetUpWeightChart();

    WeightChangeValue = FormatNumber(change, u"###0.#") + " " + unit;
    WeightChangeLabel = "Total Weight " + changeWord;
    GoalsMessage = StatsWindowReport::Verdict(score * 100, start, current, goal);
    Log::Debug(Log::Ui, "Refreshed.");
    emit changed();
}

void StatsWindow::CheckForMissingDates(const std::vector<DateTime>& usable)
{
    const DateTime today = DateTime::Today().CalendarDate();
    // The 7-day and today views load the seven days before the day log shown; their list starts there.
    const int reach = m_statView == Show90Days ? 91 : m_statView == Show30Days ? 31 : 7;
    DateTime first = today.AddDays(-reach);
    if (FoodLogManager::Instance)
        first = std::max(first, FoodLogManager::Instance->FirstDay().CalendarDate());
    m_missingDayReport = StatsWindowReport::MissingDates(usable, first, today);
}

void StatsWindow::HelpButtonPressed()
{
    Manager()->ShowMessage("Missing Log Dates...\r\n\n" + m_missingDayReport
                               + "\r\n\nYou can add missing days by adding food to those days.",
                           "OK", "Help");
}

void StatsWindow::ShowEstimatedTimePopup()
{
    if (!LocalUser::Instance)
        return;
    const LocalUser& user = *LocalUser::Instance;
    StatsWindowReport::Estimate estimate;
    estimate.goalWeightInLbs = user.GoalWeightInLbs();
    estimate.currentWeightInLbs = user.CurrentWeightInLbs();
    estimate.averageCalories = m_averageCalories;
    estimate.maintenanceCalories = m_currentBMR;
    estimate.deficit = m_currentDeficit;
    estimate.calorieGoal = user.CalorieGoal();
    estimate.goalDate = m_goalDateTime;
    estimate.narrow = m_aspect < 0.61f;
    Manager()->ShowMessage(StatsWindowReport::EstimateText(estimate), "OK", "Calculating Your Goals");
}

void StatsWindow::PushWeightPopup(const QString& message, float pounds, void (StatsWindow::*entered)(float))
{
    NumberPopupText* popup =
        Manager()->PushNumericPopup(message, {this, [this, entered](float value) { (this->*entered)(value); }});
    if (!popup)
        return;
    popup->IncrementAmount = 0.1f;
    if (LocalUser::Instance->UsesMetric()) {
        popup->Min = BodyUnits::PoundsToKG(50);
        popup->Max = BodyUnits::PoundsToKG(999);
        popup->StartingValue = BodyUnits::PoundsToKG(pounds);
        popup->SetLabel("KG");
    } else {
        popup->Min = 50;
        popup->Max = 999;
        popup->StartingValue = pounds;
        popup->SetLabel("Lbs");
    }
}

void StatsWindow::StartingWeightClicked()
{
    if (LocalUser::Instance)
        PushWeightPopup("Change Starting Weight", LocalUser::Instance->StartWeightInLbs(),
                        &StatsWindow::StartWeightEntered);
}

void StatsWindow::CurrentWeightClicked()
{
    if (LocalUser::Instance)
        PushWeightPopup("Change Current Weight", LocalUser::Instance->CurrentWeightInLbs(),
                        &StatsWindow::CurrentWeightEntered);
}

void StatsWindow::GoalWeightClicked()
{
    if (LocalUser::Instance)
        PushWeightPopup("Change Goal Weight", LocalUser::Instance->GoalWeightInLbs(), &StatsWindow::GoalWeightEntered);
}

namespace {

float StatsEnteredPounds(float value)
{
    return LocalUser::Instance->UsesMetric() ? BodyUnits::KGToPounds(value) : value;
}

} // namespace

void StatsWindow::StartWeightEntered(float value)
{
    if (!LocalUser::Instance)
        return;
    LocalUser::Instance->SetStartWeightInLbs(StatsEnteredPounds(value));
    Refresh();
}

void StatsWindow::CurrentWeightEntered(float value)
{
    if (!LocalUser::Instance)
        return;
    LocalUser::Instance->SetCurrentWeightInLbs(StatsEnteredPounds(value));
    Refresh();
}

void StatsWindow::GoalWeightEntered(float value)
{
    if (!LocalUser::Instance)
        return;
    LocalUser::Instance->SetGoalWeightInLbs(StatsEnteredPounds(value));
    Refresh();
}

bool StatsWindow::GoalsViewerAvailable()
{
    return UIManager::HasScreen(NutritionGoalViewerName);
}

bool StatsWindow::BeforeAfterAvailable()
{
    return UIManager::HasScreen(BeforeAfterName);
}

void StatsWindow::PushBeforeAfter()
{
    UIManager* manager = Manager();
    PopFromStack();
    manager->Push(BeforeAfterName);
}

void StatsWindow::PushNutritionGoalViewer()
{
    UIManager* manager = Manager();
    PopFromStack();
    manager->Push(NutritionGoalViewerName);
}

void StatsWindow::PushSettingsWindow()
{
    UIManager* manager = Manager();
    PopFromStack();
    manager->Push("SettingsMenu");
}

void StatsWindow::SwitchToIldrun()
{
    if (UIManager* manager = Manager())
        manager->SwitchToIldrun();
}

void StatsWindow::SwitchToVormacks()
{
    if (UIManager* manager = Manager())
        manager->SwitchToVormacks();
}
