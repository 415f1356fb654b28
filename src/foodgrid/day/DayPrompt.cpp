/*
 * Decides what the user is asked when the grid starts or the app comes back, and carries out the
 * answers. `ManageDayPrompt` waits for the view and the day's log, then opens at most one of the
 * new-day question, the ratings popup and quick add, with the notices before and after.
 * `HoldForNewDay` waits for the grid to be on top and asks one of three questions, whose answers
 * change the current log and refresh the grid. The bank and the day's goal are edited here too, on
 * whichever log is current at the time of the answer.
 */
#include "foodgrid/day/DayPrompt.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "backend/records/Server.h"
#include "backend/services/SaveSystem.h"
#include "base/Log.h"
#include "common/native/OrbiskNative.h"
#include "engine/Waits.h"
#include "foodgrid/FoodGrid.h"
#include "model/diary/FoodLogManager.h"
#include "model/diary/NutritionGoalManager.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/stack/UIManager.h"
#include "ui/stack/ViewHost.h"

namespace {

// Reach of the rolling bank: the log dated this many days before the current one is the one that
// drops out.
constexpr int DaysInTheBank = 30;
constexpr double MinutesAwayBeforeQuickAdd = 5;
// This limit and the two below are in seconds.
constexpr double LongestSyncWait = 60;
constexpr double LongestWaitForToday = 5;
constexpr double LongestWaitForTheGrid = 30;
const QString VersionNoticeKey = QStringLiteral("ShowV9Features");
const QString GoalNoticeKey = QStringLiteral("ShowGoalTutorial");

bool IsOnUnaskedOldDay()
{
    // Yesterday's log counts until it is marked as prompted. Today's log, a later one or none at
    // all does not.
    const DayLogPtr log = LocalUser::Instance->CurrentLog();
    return log && DateTime::Today() > log->LogDate() && !log->HasPrompted();
}

} // namespace

DayPrompt::DayPrompt(FoodGrid* grid, Style style)
    : QObject(grid)
    , m_grid(grid)
    , m_style(style)
{
}

Routine DayPrompt::ManageDayPrompt(bool paused)
{
    LocalUser* user = LocalUser::Instance;
    co_await Seconds(0.1);
    // A question over a grid that is not drawn yet would hide it the while.
    co_await Until([this] { return !ViewHost::AwaitsViewOf(m_grid); }, LongestWaitForTheGrid);
    // Everything below reads the current log, so the pass ends without a question if none gets
    // set.
    const bool logSet = co_await Until(user, &LocalUser::valuesChanged, [&] { return user->LogSet(); });
    if (!logSet)
        co_return;
    // Awaited to its end, so that no later question opens on top of the notice.
    if (m_style.versionNotice && IsVersionNoticeDue())
        co_await OfferOldGrid();

    if (IsOnUnaskedOldDay()) {
        // A start followed by a quick return to the app would otherwise leave two questions
        // waiting for the grid.
        m_holdForNewDay.Stop();
        m_holdForNewDay = HoldForNewDay(true);
    } else if (OrbiskNative::Ratings::ShouldShowPopup()) {
        m_grid->Manager()->PushRatingsPopup();
    } else if (m_style.quickAdd && !(m_style.versionNotice && IsVersionNoticeDue()) && IsQuickAddDue(paused)) {
        m_grid->OpenSatMode();
    }
    // Stands outside the chain above, so it can follow any of its branches.
    if (m_style.goalNotice)
        ShowGoalNotice();
}

bool DayPrompt::IsVersionNoticeDue()
{
    // Only those who knew the older grid are told about this one.
    if (!SaveSystem::KeyExists(VersionNoticeKey))
        return FoodLogManager::Instance && FoodLogManager::Instance->GetLogCount() > 1;
    // Once stored, the value alone decides. `OfferOldGrid` writes false, which ends the notice.
    return SaveSystem::GetBool(VersionNoticeKey);
}

Routine DayPrompt::OfferOldGrid()
{
    // Written before the dialog opens, so closing the app without an answer does not bring it
    // back.
    SaveSystem::SetBool(VersionNoticeKey, false);
    UIManager* manager = m_grid->Manager();
    // `Popup::Yes` is the second button, here "Keep old version". Either answer is stored, but
    // only this one switches grids at once.
    const UIManager::Choice answer{this, [this](int choice) {
                                       const bool keepOld = choice == Popup::Yes;
                                       LocalUser::Instance->SetUseV8FoodGrid(keepOld);
                                       if (keepOld)
                                           SwitchToOldGrid({});
                                   }};
    const QPointer<UIState> notice = manager->ShowTwoChoiceDialog(
        "\n We've added great new features for tracking food, dark mode, and much requested fiber tracking!\n\n Give "
        "it a shot and let us know what you think. \n\n You can switch back to the old food grid in Settings at "
        "anytime.",
        answer, "Try it out", "Keep old version", "What's New in Version 9");
    // The popup can be deleted during the wait. The `QPointer` is then null, which counts as
    // closed.
    co_await Until(manager, &UIManager::currentStateChanged, [&] { return !notice || !notice->IsOnStack(); });
    co_await NextFrame();
}

void DayPrompt::ShowGoalNotice()
{
    if (!SaveSystem::GetBool(GoalNoticeKey))
        return;
    SaveSystem::SetBool(GoalNoticeKey, false);
    UIManager* manager = m_grid->Manager();
    // The callback holds only the manager, so it works without this prompt or its grid.
    manager->Confirm("You can now setup different nutrition goals to automatically be selected each day. Would you "
                     "like to see your nutrition goals now?",
                     "What's New", {manager, [manager] { manager->Push("NutritionGoalViewerWindow"); }});
}

bool DayPrompt::IsQuickAddDue(bool paused) const
{
    const LocalUser& user = *LocalUser::Instance;
    // Quick add must not cover another screen. At a start, a set `RunSatModeOnStart` also rules it
    // out; after a pause that flag does not matter.
    if (!user.SatMode() || m_grid->Supressed() || (!paused && user.RunSatModeOnStart))
        return false;
    // An unknown absence counts as too short. 4.9 minutes are not enough, exactly 5 are.
    const std::optional<TimeSpan> away = TimeAway(paused);
    return away && away->TotalMinutes() >= MinutesAwayBeforeQuickAdd;
}

void DayPrompt::ForceNewDay()
{
    // Takes the place of a question that still waits. Being asked for, this one skips the old-day
    // check and leaves the log unmarked.
    m_holdForNewDay.Stop();
    m_holdForNewDay = HoldForNewDay(false);
}

Routine DayPrompt::HoldForNewDay(bool automatic)
{
    UIManager* manager = m_grid->Manager();
    // Waits as long as it takes, so the question never lands on another screen.
    co_await Until(manager, &UIManager::currentStateChanged, [&] { return manager->CurrentState() == m_grid; });
    const DayLogPtr log = LocalUser::Instance->CurrentLog();
    // The user may have found the way to today while the question waited.
    if (!log || (automatic && !IsOnUnaskedOldDay()))
        co_return;
    // Marked before the answer, so a log is asked about once, whatever the user says. It is not
    // awaited, as the sync could hold the question back for up to a minute.
    if (automatic)
        MarkAsPrompted(log);
    const DayLogPtr latest = FoodLogManager::Instance->LatestLog();
    // With day 3 shown and day 5 the latest, this style offers day 5. The other style offers today
    // instead. A new day is what remains, as when the shown log is already the latest, or is
    // today's and the question was forced.
    if (m_style.toLatestLog && latest && log->LogDate() < latest->LogDate()) {
        manager->Confirm(QString("Are you ready to view your most recent log (Day %1)?").arg(latest->Day()),
                         "Change days?", {this, [this] { MoveToLatestLog(); }});
    } else if (!m_style.toLatestLog && log->LogDate() < DateTime::Today()) {
        const int day = FoodLogManager::Instance->DayNumber(DateTime::Today());
        manager->Confirm(QString("Are you ready to view today's food (Day %1)?").arg(day), "View Today",
                         {this, [this] { MoveToToday(); }});
    } else {
        manager->Confirm(NewDayQuestion(), "New Day", {this, [this] {
                                                           LocalUser::Instance->NewDay();
                                                           m_grid->RefreshValues(false);
                                                       }});
    }
}

Routine DayPrompt::MarkAsPrompted(DayLogPtr log)
{
    // A download under way would overwrite the mark.
    co_await Server::UntilSynced(log, LongestSyncWait);
    // During the wait the user may have moved to another day, or the date's log may have become
    // another object. So the current log is marked, and only if its date still matches.
    if (const DayLogPtr shown = LocalUser::Instance->CurrentLog(); shown && shown->LogDate() == log->LogDate()) {
        shown->SetHasPrompted(true);
        shown->SetDirty(true);
    }
}

QString DayPrompt::NewDayQuestion() const
{
    const LocalUser& user = *LocalUser::Instance;
    // After 12 days the question names day 13.
    QString text = QString("Are you ready to start day %1?").arg(user.DayCount() + 1);
    if (user.CaloriesLeft() > 0 && user.CaloriePercent() < 0.5f)
        text += QString("\r\n\r\nYou'll bank %1 calories.").arg(user.CaloriesLeft());
    // Relies on a current log, which `HoldForNewDay` has checked. From a log of 31 March it looks
    // up 1 March, and a date without a log adds no line.
    if (m_style.droppedCalories && user.DayCount() >= DaysInTheBank) {
        if (const DayLogPtr old =
                FoodLogManager::Instance->GetLog(user.CurrentLog()->LogDate().AddDays(-DaysInTheBank)))
            text += QString("\r\n%1 calories from day %2 will be dropped.").arg(old->CalorieBalance()).arg(old->Day());
    }
    return text;
}

Routine DayPrompt::MoveToToday()
{
    FoodLogManager& logs = *FoodLogManager::Instance;
    // Another device may have begun the day, and of two logs for one date only the fuller is shown.
    if (!logs.HasDay(DateTime::Today()) && ConnectionMonitor::IsOnline() && FitnessUser::ParseUser()) {
        m_grid->LoadingMessage = "Retrieving Log...";
        m_grid->SetIsLoading(true);
        // A load that already runs is joined, not started a second time.
        if (!logs.IsLoadingFromServer())
            logs.LoadAllFromServer();
        co_await logs.UntilServerAnswered(LongestWaitForToday);
        m_grid->SetIsLoading(false);
    }
    // Reached whether or not the server answered in time, so a slow connection delays the new day
    // by a few seconds but does not stop it.
    const DayLogPtr log = logs.CreateLog(DateTime::Today(), true);
    Log::Debug(Log::Ui, QString("Found log for day %1 id is %2").arg(log->Day()).arg(log->ServerID()));
    LocalUser::Instance->SetCurrentLog(log);
    m_grid->RefreshValues(false);
}

void DayPrompt::MoveToLatestLog()
{
    FoodLogManager& logs = *FoodLogManager::Instance;
    const DayLogPtr latest = logs.LatestLog();
    // An empty diary has no latest log and begins with one for today.
    LocalUser::Instance->SetCurrentLog(latest ? latest : logs.CreateLog(DateTime::Today(), true));
    m_grid->RefreshValues(false);
}

void DayPrompt::ModifyBank()
{
    const DayLogPtr log = LocalUser::Instance->CurrentLog();
    // While the counter runs, a tap only brings it to its end; the next tap opens the dialog.
    if (Counter* bank = m_grid->Header()->Bank; bank->IsRunning())
        return bank->Finish();
    if (!log)
        return;

    // Read when the dialog opens, so the answer reverses the state that the user was shown.
    const bool isReset = log->BankReset();
    const UIManager::Choice answer{this, [this, isReset](int choice) {
                                       if (choice == Popup::Yes)
                                           SetBankReset(!isReset);
                                       m_grid->RefreshValues(false);
                                   }};
    if (isReset) {
        m_grid->Manager()->ShowTwoChoiceDialog(
            "Would you like to remove the banked calories reset you placed on this day?", answer, "Cancel",
            "Undo Reset", "Calorie Bank");
        return;
    }
    const QString ending = LocalUser::Instance->UsesRollingBank()
                               ? "they will accumulate here for 30 days before being dropped or you can reset now."
                               : "they will accumulate here until the start of the next month or you can reset now.";
    const QString message = "When you finish a day and have calories remaining or exceeding your goals, " + ending;
    // Only the reset is marked as destructive; undoing one is not.
    if (Popup* popup =
            m_grid->Manager()->ShowTwoChoiceDialog(message, answer, "OK", "Reset to Zero Now", "Calorie Bank"))
        popup->MarkDestructive();
}

void DayPrompt::SetBankReset(bool reset)
{
    // Looked up again, as the answer comes later than the question and the current log may have
    // changed.
    if (const DayLogPtr log = LocalUser::Instance->CurrentLog()) {
        log->SetBankReset(reset);
        log->SetDirty(true);
    }
}

void DayPrompt::ShowGoals()
{
    const DayLogPtr log = LocalUser::Instance->CurrentLog();
    // Without a goal to choose from, no empty list is opened.
    if (!log || !NutritionGoalManager::Instance || NutritionGoalManager::Instance->Count() == 0)
        return;
    ListSelectionPopup* list = m_grid->Manager()->PushListSelectionPopup("Choose Your Goal for Today");
    // The comparison picks out the goal that the log holds now.
    for (const NutritionGoalPtr& goal : NutritionGoalManager::Instance->GetAll())
        list->AddData(goal->DisplayName(), goal->UniqueID(), goal->UniqueID() == log->NutritionGoalID());
    list->OnSelectedCallback = {this, [this](const QVariant& tag) { SingleGoalSelected(tag.toString()); }};
}

void DayPrompt::SingleGoalSelected(const QString& goalID)
{
    const DayLogPtr log = LocalUser::Instance->CurrentLog();
    // An empty ID would take the goal off the log, so it is ignored.
    if (!log || goalID.isEmpty())
        return;
    log->SetNutritionGoalID(goalID);
    log->SetDirty(true);
    m_grid->RefreshValues(true);
}
