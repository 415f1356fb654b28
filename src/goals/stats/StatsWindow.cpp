// The statistics screen: its ranges, the report and the actions. The two charts are drawn in StatsWindowCharts.cpp.

#include "goals/stats/StatsWindow.h"

#include "backend/records/Server.h"

#include "backend/services/ServiceRecords.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/Rests.h"
#include "goals/stats/StatsDays.h"
#include "model/diary/FoodLogManager.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/layout/DisplayDateTime.h"
#include "ui/layout/OrientationDetector.h"
#include "ui/stack/ScreenRegistry.h"
#include "ui/stack/UIManager.h"
#include "ui/stack/ViewHost.h"

#include <QQmlEngine>
#include <cfloat>

namespace {

// These texts are also what the user's last progress page is stored as and compared with, so
// changing one would send a remembered choice to the today view.
const QString Range90 = QStringLiteral("90 Days");
const QString Range30 = QStringLiteral("30 Days");
const QString Range7 = QStringLiteral("7 Days");
/// The goal viewer is a sibling screen, opened by its name.
const QString NutritionGoalViewerName = QStringLiteral("NutritionGoalViewerWindow");
const QString BeforeAfterName = QStringLiteral("BeforeAfter");

} // namespace

// Sets what stays the same for the life of the screen; the charts get their data each time that a
// report is built.
StatsWindow::StatsWindow()
    : TressinPieChart(new OrbiskGraph_PieChart(this))
    , MainAreaChart(new OrbiskGraph_AreaChart(this))
{
    TressinPieChart->ChartShowType = PieChart::FullReveal;
    TressinPieChart->ChartRevealTime = 0.6f;
    // The screen lists the shares itself, written as the slices write them.
    TressinPieChart->HasMarkerTemplate = false;
    TressinPieChart->SliceTextFormat = QStringLiteral("#0.#");
    MainAreaChart->LineThickness = 3;
    MainAreaChart->HeightLeewayPercentage = 0.1f;
    MainAreaChart->IncludeFirstDotIfApplicable = true;
    MainAreaChart->YAxisElementNumber = 5;
    // With the screen as the receiver, the connection ends when the screen is destroyed.
    connect(&OrientationDetector::Instance(), &OrientationDetector::orientationChanged, this,
            &StatsWindow::OnChangeOrientation);
}

// Loads the view and works out the day figures while the app rests, so that `BuildReport` finds
// them kept in `StatsDays`. The callback holds `owner` by reference and must not outlive it; the
// engine may go earlier, which the `QPointer` notices.
void StatsWindow::PrepareAheadAfterStart(QObject& owner, QQmlEngine& engine)
{
    WhenRestingAfterStart(owner, [&owner, engine = QPointer(&engine)] {
        if (const ScreenTemplate* stats = ScreenRegistry::Instance().Find<StatsWindow>(); stats && engine)
            ViewHost::Preload(*engine, stats->view);
        // Again only once what they were worked out from changed: a still app gathers nothing. Not while records
        // come down: each pause of a download would work the days out again. A slice a frame, since ninety days of
        // a long diary take longer than one.
        if (!StatsDays::Gathered() && (!Server::Instance || Server::Instance->IsIdle()))
            StatsDays::GatherAheadInSlices(owner);
    });
}

// Only a tablet schedules a build here. It runs two frames later and reports on whatever
// `ToggleView` has put into `m_logs` by then.
void StatsWindow::Start()
{
    UIState::Start();
    if (OrientationDetector::IsTablet())
        RefreshOrientationRoutine = RefreshOrientation(2);
}

void StatsWindow::OnChangeOrientation()
{
    // A pending refresh is dropped first, so that several turns in quick succession end in one
    // rebuild, a frame after the last.
    RefreshOrientationRoutine.Stop();
    RefreshOrientationRoutine = RefreshOrientation(1);
}

Routine StatsWindow::RefreshOrientation(int frameCount)
{
    for (int frame = 0; frame < frameCount; ++frame)
        co_await NextFrame();
    // Rebuilds from the logs already held; unlike `ToggleView`, it does not fetch the range again.
    Refresh();
}

void StatsWindow::OnUnsupressed()
{
    // Goes through the remembered view and not straight to `Refresh`, so that the logs are fetched
    // anew from the diary.
    UIState::OnUnsupressed();
    RefreshWhenReady();
}

void StatsWindow::RefreshWhenReady()
{
    // The remembered name is chosen as it stands, so that restoring the today view, or a name of no range, neither
    // counts as a new choice nor overwrites what was remembered.
    ToggleView(LocalUser::Instance ? LocalUser::Instance->LastProgressPage() : Range30);
}

// Maps the position in the list to a name; any option other than 0, 1 or 2 is the today view. The
// other overload leaves `m_olderDaysFailed` alone, so merely coming back to the screen does not
// repeat a query that failed.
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

// Chooses the view, remembers it, gathers its logs and builds the report, in that order. A name
// that matches no range shows today.
void StatsWindow::ToggleView(const QString& view)
{
    m_statView = view == Range90 ? Show90Days : view == Range30 ? Show30Days : view == Range7 ? Show7Days : ShowToday;
    if (LocalUser::Instance && view != LocalUser::Instance->LastProgressPage())
        LocalUser::Instance->SetLastProgressPage(view);

    // Cleared even when there is no diary, so that no logs of an earlier view remain.
    m_logs.clear();
    if (FoodLogManager* logs = FoodLogManager::Instance) {
        // The today view takes the last seven logs as well: its calories and grams come from
        // today's totals, but the missed days and missing dates are still read from this list.
        const FoodLogManager::Logs range = m_statView == Show30Days   ? logs->GetLast30Logs()
                                           : m_statView == Show90Days ? logs->GetLast90Logs()
                                                                      : logs->GetLast07Logs();
        for (const DayLogPtr& log : range)
            m_logs.emplace(log->Day(), log);
    }
    // Built before any older days are asked for, so that the days at hand show during the wait.
    Refresh();

    // Leaving the 90 days ends the wait and its notice. Entering them starts one load at most, and
    // only if a day may be lacking. `LoadOlderDays` itself comes back here when it is done, and
    // the failure flag then keeps it from starting over.
    if (m_statView != Show90Days && m_olderDays.IsRunning()) {
        m_olderDays.Stop();
        Set(m_olderDaysText, {});
    } else if (m_statView == Show90Days && !m_olderDays.IsRunning() && !m_olderDaysFailed && MayLackOlderDays()) {
        m_olderDays = LoadOlderDays();
    }
}

// Looks from 91 days before the latest log up to the day before it, but not before the diary's
// first day. With a latest log on 30 June that is 31 March to 29 June. One day that may exist on
// the server only is enough.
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

// Waits for the backend's older days, then builds the 90 day report again with what has come. The
// wait ends at `OlderDaysTimeout` at the latest, so the code after it cannot assume success.
Routine StatsWindow::LoadOlderDays()
{
    FoodLogManager* logs = FoodLogManager::Instance;
    Set(m_olderDaysText, "Loading your older days...");
    m_olderDaysFailed = false;
    // The wait below hands back no result here, so a failed load is learnt from this signal.
    const QMetaObject::Connection watch = connect(logs, &FoodLogManager::serverLoadEnded, this, [this](bool failed) {
        if (failed)
            m_olderDaysFailed = true;
    });
    co_await logs->AwaitExtendedDays(OlderDaysTimeout);
    disconnect(watch);
    Set(m_olderDaysText, {});
    // The diary or the user may have gone during the wait, and what follows needs both.
    if (!FoodLogManager::Instance || !LocalUser::Instance)
        co_return;
    // A failed or unanswered query leaves the backend's days unknown.
    m_olderDaysFailed = m_olderDaysFailed || MayLackOlderDays();
    if (m_statView != Show90Days)
        co_return;
    // Chosen by name on purpose: choosing by number would clear `m_olderDaysFailed` and ask the
    // backend again at once.
    ToggleView(Range90);
    // Shown after the rebuild, so that the message lies over the report it speaks of.
    if (m_olderDaysFailed && Manager())
        Manager()->ShowMessage("Your older days could not be loaded, so this report only includes the days on this "
                               "device. Check your connection, then choose 90 Days again.",
                               "OK", "Progress");
}

void StatsWindow::Refresh()
{
    // `BuildReport` and `BuildEmptyReport` use both instances unchecked and rely on this test.
    if (!LocalUser::Instance || !FoodLogManager::Instance) {
        ReportError("StatsWindow", "Local user was NULL!");
        return;
    }
    // An exception from the records or charts ends in the error path, which closes the screen, and
    // does not reach the caller.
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
    // The screen closes only once the report's registration has ended, since the message in
    // `Restart` depends on how that went.
    report->Register({this, [this](const RecordPtr&, bool failed) { Restart(failed); }});
}

void StatsWindow::Restart(bool failed)
{
    if (!Manager())
        return;
    Manager()->PopToDefault();
    // The claim that the error was sent is added only when the registration succeeded.
    QString text = "There was an error generating your progress report.";
    if (!failed)
        text += " The error has been sent to our team for investigation.";
    Manager()->ShowMessage(text, "OK", "Error");
}

// Emits `changed` itself, because `BuildReport` returns right after it. The other figures of the
// last report stay in `m_report`, unseen by this path.
void StatsWindow::BuildEmptyReport()
{
    FoodLogManager& logs = *FoodLogManager::Instance;
    m_empty = true;
    Day1DateText =
        StatsReport::EmptyText(logs.GetLogCount(), logs.FirstDay().CalendarDate(), DateTime::Today().CalendarDate());
    SetIsLoading(false);
    LoadingMessage.clear();
    emit changed();
}

void StatsWindow::BuildReport()
{
    LocalUser& user = *LocalUser::Instance;
    FoodLogManager& logs = *FoodLogManager::Instance;
    const DateTime today = DateTime::Today().CalendarDate();
    // Cleared ahead of the early return, or the help popup would list the previous report's dates
    // beside an empty one.
    m_report.missingDates.clear();
    if (m_logs.empty())
        return BuildEmptyReport();

    SetIsLoading(false);
    LoadingMessage.clear();
    m_empty = false;

    std::vector<StatsReport::Day> days;
    days.reserve(m_logs.size());
    // Days worked out ahead come straight from what `StatsDays` keeps; the others are read now.
    // `Build` expects them in date order, which is the order that this loop must yield.
    for (const auto& [day, log] : m_logs)
        days.push_back(StatsDays::Of(log));
    // Copies the user's values, so that `Build` depends on no live record.
    StatsReport::Person person{.startWeightInLbs = user.StartWeightInLbs(),
                               .currentWeightInLbs = user.CurrentWeightInLbs(),
                               .goalWeightInLbs = user.GoalWeightInLbs(),
                               .metric = user.UsesMetric(),
                               .heightInInches = user.HeightInInches(),
                               .age = user.Age(),
                               .male = user.IsMale(),
                               .exerciseMultiplier = user.ExerciseMultiplier(),
                               .carbGoal = user.CarbGoal(),
                               .proteinGoal = user.ProteinGoal(),
                               .fatGoal = user.FatGoal(),
                               .caloriesToday = user.CaloriesEaten(),
                               .carbsToday = user.CarbsEaten(),
                               .fatToday = user.FatEaten(),
                               .proteinToday = user.ProteinEaten()};
    // Read afresh and not through `Of`. The fast flag can be false, since `Build` takes only the
    // calories and grams from this log.
    if (const DayLogPtr log = user.CurrentLog())
        person.todayLog = StatsDays::Read(*log, false);

    // The 7-day and today views load the seven days before the day log shown; their list starts there.
    const int reach = m_statView == Show90Days ? 91 : m_statView == Show30Days ? 31 : 7;
    // On 30 June the 30 day view expects logs from 30 May on, but in a diary begun on 10 June only
    // from 10 June.
    const DateTime firstExpected = std::max(today.AddDays(-reach), logs.FirstDay().CalendarDate());
    // 0 stands for today and makes `IsRange` false, which selects the today branch in `Build`.
    const int rangeDays = m_statView == Show90Days   ? 90
                          : m_statView == Show30Days ? 30
                          : m_statView == Show7Days  ? 7
                                                     : 0;
    StatsReport report =
        StatsReport::Build(days, rangeDays, person, today, logs.FirstDay().CalendarDate(), firstExpected);
    // Today's report leaves what only a range tells as the last range told it.
    if (!report.daysPassedText)
        report.daysPassedText = m_report.daysPassedText;
    if (!report.goalDate)
        report.goalDate = m_report.goalDate;
    if (!report.complianceText)
        report.complianceText = m_report.complianceText;
    // Replaced only now, because the fallbacks above still read the previous report.
    m_report = std::move(report);

    // On a day without a log the pie is left as it was, since there are no shares to draw.
    if (m_report.IsRange() || person.todayLog)
        SetUpTressinChart(m_report.carbShare, m_report.fatShare, m_report.proteinShare);
    // Readings in the notes show the chart buttons too: the flag lives on the account, which a device may not have.
    m_graphButtonsShown = user.BloodSugarWasSet() || m_areaChartType == "Blood Sugar"
                          || std::ranges::any_of(m_logs, [](const auto& entry) {
                                 return StatsWindowReport::BloodSugar(entry.second->Notes()) > 0;
                             });
    if (m_areaChartType == "Blood Sugar")
        SetUpBloodSugarChart();
    else
        SetUpWeightChart();
    Log::Debug(Log::Ui, "Refreshed.");
    // Comes last, so that whoever listens reads the new report, buttons and charts together.
    emit changed();
}

void StatsWindow::HelpButtonPressed()
{
    // Lists the dates of the last report built, not of the diary as it is now.
    Manager()->ShowMessage("Missing Log Dates...\r\n\n" + m_report.missingDates
                               + "\r\n\nYou can add missing days by adding food to those days.",
                           "OK", "Help");
}

// Joins the averages and deficit of the last report to the user's present weights and calorie
// goal. The goal date may come from an earlier range, since the today view estimates none.
void StatsWindow::ShowEstimatedTimePopup()
{
    if (!LocalUser::Instance)
        return;
    const LocalUser& user = *LocalUser::Instance;
    StatsWindowReport::Estimate estimate;
    estimate.goalWeightInLbs = user.GoalWeightInLbs();
    estimate.currentWeightInLbs = user.CurrentWeightInLbs();
    estimate.averageCalories = m_report.averageCalories;
    estimate.maintenanceCalories = m_report.maintenanceCalories;
    estimate.deficit = m_report.deficit;
    estimate.calorieGoal = user.CalorieGoal();
    estimate.goalDate = GoalDate();
    estimate.narrow = m_aspect < 0.61f;
    Manager()->ShowMessage(StatsWindowReport::EstimateText(estimate), "OK", "Calculating Your Goals");
}

// Asks for a weight in the person's own unit, within 50 to 999 lbs or about 22.7 to 453.1 kg.
// `entered` gets the number as typed and must convert it to pounds. Callers make sure that there
// is a user.
void StatsWindow::PushWeightPopup(const QString& message, float pounds, void (StatsWindow::*entered)(float))
{
    NumberPopupText* popup =
        Manager()->PushNumericPopup(message, {this, [this, entered](float value) { (this->*entered)(value); }});
    // Without a popup there is nothing to set up, and no weight changes.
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

// Turns a typed weight into pounds, 80 kg into about 176.4. It goes by the unit set now, which has
// to be the one that the popup was opened with, and it needs a user.
float StatsEnteredPounds(float value)
{
    return LocalUser::Instance->UsesMetric() ? BodyUnits::KGToPounds(value) : value;
}

} // namespace

void StatsWindow::StartWeightEntered(float value)
{
    // Checked again, because the user may have gone while the popup was open.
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
    // The current weight feeds the maintenance calories, and through them the deficit and the goal
    // date, so the whole report is built again.
    Refresh();
}

void StatsWindow::GoalWeightEntered(float value)
{
    if (!LocalUser::Instance)
        return;
    LocalUser::Instance->SetGoalWeightInLbs(StatsEnteredPounds(value));
    // The goal weight moves the goal date and the verdict; the averages stay as they were.
    Refresh();
}

// `PushNutritionGoalViewer` does not check that the screen exists, so this is to be asked first.
// The same holds for `BeforeAfterAvailable` and `PushBeforeAfter`.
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
    // Fetched before the pop, since a screen off the stack may no longer have a manager to push
    // with. The two methods below keep the same order.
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
