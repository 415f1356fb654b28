#include "foodgrid/day/DayPrompt.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "backend/records/Server.h"
#include "base/Log.h"
#include "common/native/OrbiskNative.h"
#include "engine/Waits.h"
#include "foodgrid/FoodGrid.h"
#include "model/diary/FoodLogManager.h"
#include "model/diary/NutritionGoalManager.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/stack/UIManager.h"

namespace {

constexpr int DaysInTheBank = 30;
constexpr double MinutesAwayBeforeQuickAdd = 5;
constexpr double LongestSyncWait = 60;
constexpr double LongestWaitForToday = 5;

bool IsOnUnaskedOldDay()
{
    const DayLogPtr log = LocalUser::Instance->CurrentLog();
    return log && DateTime::Today() > log->LogDate() && !log->HasPrompted();
}

} // namespace

DayPrompt::DayPrompt(FoodGrid* grid)
    : QObject(grid)
    , m_grid(grid)
{
}

Routine DayPrompt::ManageDayPrompt(bool paused)
{
    LocalUser* user = LocalUser::Instance;
    co_await Seconds(0.1);
    const bool logSet = co_await Until(user, &LocalUser::valuesChanged, [&] { return user->LogSet(); });
    if (!logSet)
        co_return;

    if (IsOnUnaskedOldDay()) {
        m_holdForNewDay.Stop();
        m_holdForNewDay = HoldForNewDay(true);
    } else if (OrbiskNative::Ratings::ShouldShowPopup()) {
        m_grid->Manager()->PushRatingsPopup();
    } else if (IsQuickAddDue(paused)) {
        m_grid->OpenSatMode();
    }
}

bool DayPrompt::IsQuickAddDue(bool paused) const
{
    const LocalUser& user = *LocalUser::Instance;
    if (!user.SatMode() || m_grid->Supressed() || (!paused && user.RunSatModeOnStart))
        return false;
    const std::optional<TimeSpan> away = TimeAway(paused);
    return away && away->TotalMinutes() >= MinutesAwayBeforeQuickAdd;
}

void DayPrompt::ForceNewDay()
{
    m_holdForNewDay.Stop();
    m_holdForNewDay = HoldForNewDay(false);
}

Routine DayPrompt::HoldForNewDay(bool automatic)
{
    UIManager* manager = m_grid->Manager();
    co_await Until(manager, &UIManager::currentStateChanged, [&] { return manager->CurrentState() == m_grid; });
    const DayLogPtr log = LocalUser::Instance->CurrentLog();
    // The user may have found the way to today while the question waited.
    if (!log || (automatic && !IsOnUnaskedOldDay()))
        co_return;
    if (automatic)
        MarkAsPrompted(log);
    if (log->LogDate() < DateTime::Today()) {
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
    if (const DayLogPtr shown = LocalUser::Instance->CurrentLog(); shown && shown->LogDate() == log->LogDate()) {
        shown->SetHasPrompted(true);
        shown->SetDirty(true);
    }
}

QString DayPrompt::NewDayQuestion()
{
    const LocalUser& user = *LocalUser::Instance;
    QString text = QString("Are you ready to start day %1?").arg(user.DayCount() + 1);
    if (user.CaloriesLeft() > 0 && user.CaloriePercent() < 0.5f)
        text += QString("\r\n\r\nYou'll bank %1 calories.").arg(user.CaloriesLeft());
    if (user.DayCount() >= DaysInTheBank) {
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
        if (!logs.IsLoadingFromServer())
            logs.LoadAllFromServer();
        co_await logs.UntilServerAnswered(LongestWaitForToday);
        m_grid->SetIsLoading(false);
    }
    const DayLogPtr log = logs.CreateLog(DateTime::Today(), true);
    Log::Debug(Log::Ui, QString("Found log for day %1 id is %2").arg(log->Day()).arg(log->ServerID()));
    LocalUser::Instance->SetCurrentLog(log);
    m_grid->RefreshValues(false);
}

void DayPrompt::ModifyBank()
{
    const DayLogPtr log = LocalUser::Instance->CurrentLog();
    if (Counter* bank = m_grid->Header()->Bank; bank->IsRunning())
        return bank->Finish();
    if (!log)
        return;

    const bool isReset = log->BankReset();
    const UIManager::Choice answer{this, [this, isReset](int choice) {
                                       if (choice == 2)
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
    if (Popup* popup =
            m_grid->Manager()->ShowTwoChoiceDialog(message, answer, "OK", "Reset to Zero Now", "Calorie Bank"))
        popup->MarkDestructive();
}

void DayPrompt::SetBankReset(bool reset)
{
    if (const DayLogPtr log = LocalUser::Instance->CurrentLog()) {
        log->SetBankReset(reset);
        log->SetDirty(true);
    }
}

void DayPrompt::ShowGoals()
{
    const DayLogPtr log = LocalUser::Instance->CurrentLog();
    if (!log || !NutritionGoalManager::Instance || NutritionGoalManager::Instance->Count() == 0)
        return;
    ListSelectionPopup* list = m_grid->Manager()->PushListSelectionPopup("Choose Your Goal for Today");
    for (const NutritionGoalPtr& goal : NutritionGoalManager::Instance->GetAll())
        list->AddData(goal->DisplayName(), goal->UniqueID(), goal->UniqueID() == log->NutritionGoalID());
    list->OnSelectedCallback = {this, [this](const QVariant& tag) { SingleGoalSelected(tag.toString()); }};
}

void DayPrompt::SingleGoalSelected(const QString& goalID)
{
    const DayLogPtr log = LocalUser::Instance->CurrentLog();
    if (!log || goalID.isEmpty())
        return;
    log->SetNutritionGoalID(goalID);
    log->SetDirty(true);
    m_grid->RefreshValues(true);
}
