/*
 * Shows one day of the food diary and turns taps into changes to it. The day on screen is whatever
 * `LocalUser` holds as its current log: stepping, deleting or creating a day sets that log first
 * and then calls `Refresh`, which copies it into the members that QML reads. Redraws asked for by
 * backend signals take the same path through `m_redraw`. Rows are found by index in `m_list`, and
 * their menus are kept in `m_menuOptions` until the drop-down reports a choice by name.
 */
#include "daylog/day/FoodLogWindow.h"

#include "backend/services/IconManager.h"
#include "base/Log.h"
#include "common/notes/NotesPopup.h"
#include "daylog/calendar/CalendarPopup.h"
#include "daylog/day/DayMeasures.h"
#include "daylog/day/MealButton.h"
#include "daylog/day/MealsFromLog.h"
#include "goals/viewer/NutritionGoalViewerWindow.h"
#include "model/diary/FoodLogManager.h"
#include "model/diary/NutritionGoal.h"
#include "model/food/BodyUnits.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "pictures/SelfieWindow.h"
#include "ui/layout/DisplayDateTime.h"
#include "ui/layout/OrbiskHelper.h"
#include "ui/layout/OrientationDetector.h"
#include "ui/stack/UIManager.h"

namespace {

// Seconds that `ChangeDay` and `DateChanged` let the backend take to bring older days.
constexpr double OlderDaysTimeout = 30;

} // namespace

// Changes that arrive while another screen covers this one are not drawn, since `m_redraw` skips a
// supressed window; `OnUnsupressed` catches up with a full `Refresh`.
void FoodLogWindow::Awake()
{
    // Made before the early return below, because `OnSupression` and `Refresh` use it without a
    // null check.
    DropdownSelector = Create<DropdownMenuSelector>(this);
    connect(DropdownSelector, &DropdownMenuSelector::dropdownSelected, this, [this](const QString& name) {
        // The choice comes back as text only, so the names within one menu must differ: the first
        // match runs. A name that the present menu lacks is ignored.
        if (const auto option = std::ranges::find(m_menuOptions, name, &Option::name); option != m_menuOptions.end())
            option->run();
    });
    connect(&OrientationDetector::Instance(), &OrientationDetector::orientationChanged, DropdownSelector,
            &DropdownMenuSelector::CloseDropdown);

    if (!LocalUser::Instance)
        return;
    // What arrives from the backend while the day is open.
    const auto redraw = [this] { m_redraw.Request(); };
    connect(LocalUser::Instance, &LocalUser::valuesChanged, this, redraw);
    connect(LocalUser::Instance, &LocalUser::nutritionUpdated, this, redraw);
    connect(FoodLogManager::Instance, &FoodLogManager::serverLoadEnded, this, redraw);
    connect(FoodDatabase::Instance, &FoodDatabase::serverLoadEnded, this, redraw);
    // The icon manager may be absent, in which case icons that load later cause no redraw.
    if (IconManager::Instance)
        connect(IconManager::Instance, &IconManager::spriteLoaded, this, redraw);
}

void FoodLogWindow::OnUnsupressed()
{
    UIState::OnUnsupressed();
    Refresh();
}

// Coming back to the app with the day log on top leads to the default screen; with another screen
// over it, the stack stays as it was.
void FoodLogWindow::OnApplicationPause(bool paused)
{
    if (!paused && !Supressed())
        PopToDefault();
}

void FoodLogWindow::Refresh()
{
    const LocalUser* user = LocalUser::Instance;
    if (!user || !user->LogSet()) {
        PopToDefault();
        return;
    }
    Log::Debug(Log::Ui, "Refreshing log window.");
    // The old log is kept just long enough to tell a change of day from a redraw of the same one.
    const DayLogPtr previous = std::exchange(m_log, user->CurrentLog());
    const DateTime date = m_log->LogDate();

    CurrentDay = m_log->Day();
    CurrentDateText = DisplayDateTime::DateOnlyToCalendarFormat(date, true, false);
    LatestDateText = date.ToString(u"dddd");
    // The latest day wins over today: a Monday that is both reads "Monday (Latest)". "(Today)" is
    // left for a today that is not the diary's last day.
    if (CurrentDay == user->DayCount())
        LatestDateText += " (Latest)";
    else if (date == DateTime::Today())
        LatestDateText += " (Today)";
    HasPreviousDay = date > FoodLogManager::Instance->FirstDay();
    // The diary's only day cannot be deleted, as nothing could be shown in its place.
    m_canDeleteDay = user->DayCount() != 1;

    m_calories = m_log->CaloriesEaten();
    m_calorieGoal = user->AdjustedCalorieGoal();
    // A weight record of 0 means that none was entered, and gives an empty text instead of a zero
    // weight.
    m_weightText = m_log->WeightRecord() > 0 ? BodyUnits::LbsToLocalString(m_log->WeightRecord()) : QString();
    // Counts the notes for which `IsEmpty` is false, so blank ones do not add to the number.
    m_noteCount = int(std::ranges::count(DayNote::Parse(m_log->Notes()), false, &DayNote::IsEmpty));
    const NutritionGoalPtr goal = m_log->NutritionGoal();
    m_goalName = goal ? goal->DisplayName() : QString();

    // The list must be filled before `changed` goes out, because `bars` and `blank` are read from
    // it when QML hears that signal.
    m_list->Show(m_log);
    emit changed();
    // Compared by date, so a redraw of the same day leaves an open menu and the scroll position
    // alone. On the first refresh there is no previous log and `dayChanged` is not sent.
    if (previous && previous->LogDate() != date) {
        DropdownSelector->CloseDropdown();
        emit dayChanged();
    }
}

// With 12 days in the diary, going forward from day 5 opens day 6 at once, while from day 12 the
// user is asked whether to start day 13.
void FoodLogWindow::DateForward()
{
    const int dayCount = LocalUser::Instance->DayCount();
    if (CurrentDay > dayCount + 1) {
        Log::Debug(Log::Ui, QString("Current day is %1 which is more than %2").arg(CurrentDay).arg(dayCount));
    } else if (CurrentDay == dayCount) {
        const auto moveOn = [this] {
            LocalUser::Instance->NewDay();
            Refresh();
        };
        // The diary grows only after a yes, and the refresh must follow `NewDay` to pick up the
        // user's log as it then is.
        Manager()->Confirm(QString("Move on to day %1?").arg(dayCount + 1), "New Day", {this, moveOn});
    } else {
        ChangeDay(m_log->LogDate().AddDays(1));
    }
}

void FoodLogWindow::DateBackward()
{
    if (HasPreviousDay)
        ChangeDay(m_log->LogDate().AddDays(-1));
}

Routine FoodLogWindow::ChangeDay(DateTime date)
{
    // A second tap during the wait for older days is dropped, so two waits never run side by side.
    if (IsLoading())
        co_return;
    FoodLogManager& logs = *FoodLogManager::Instance;
    // An empty log made here would stand in for the real one.
    if (logs.MayBeOnServerOnly(date)) {
        LoadingMessage = "Loading your older days...";
        SetIsLoading(true);
        co_await logs.AwaitExtendedDays(OlderDaysTimeout);
        SetIsLoading(false);
        // The user may have left during the wait; the current log is then not switched behind the
        // screen that is open now.
        if (!IsOnStack())
            co_return;
    }
    const DayLogPtr log = logs.GetLog(date);
    // `Refresh` reads the day from the user, not from an argument, so the log has to be set there
    // first.
    LocalUser::Instance->SetCurrentLog(log ? log : logs.CreateLog(date, true));
    Refresh();
}

void FoodLogWindow::ChangeDate()
{
    Manager()->Push<CalendarPopup>();
}

// Moves the whole log to another date, where `ChangeDay` only shows another day. Nothing happens
// while loading, without a log, or when the date is the one it already has.
Routine FoodLogWindow::DateChanged(qint64 seconds)
{
    const DateTime date = OrbiskHelper::ConvertToDateTime(seconds).CalendarDate();
    FoodLogManager& logs = *FoodLogManager::Instance;
    // Held across the wait below, so that a switch to another day in the meantime is noticed and
    // the wrong log is not moved.
    const DayLogPtr log = m_log;
    if (IsLoading() || !log || date == log->LogDate())
        co_return;
    // Before day 1 a day would have no number, and after today the diary would skip ahead.
    if (date < logs.FirstDay() || date > DateTime::Today().CalendarDate()) {
        Manager()->ShowMessage("Please choose a day between day 1 and today.", "OK", "Edit Date");
        co_return;
    }
    if (logs.MayBeOnServerOnly(date)) {
        LoadingMessage = "Loading your older days...";
        SetIsLoading(true);
        co_await logs.AwaitExtendedDays(OlderDaysTimeout);
        SetIsLoading(false);
        if (!IsOnStack() || m_log != log)
            co_return;
    }
    // A refusal leaves both days as they were; the message names the day number that is taken.
    if (!logs.MoveLog(log, date)) {
        Manager()->ShowMessage(QString("Day %1 has its own log already. Move its foods with Edit Date in their menus.")
                                   .arg(logs.DayNumber(date)),
                               "OK", "Edit Date");
        co_return;
    }
    Refresh();
}

void FoodLogWindow::PromptDeleteDay()
{
    // The log asked about is captured with the question. If another day is on screen by the time
    // of the answer, nothing is deleted.
    const auto confirmed = [this, asked = m_log] {
        if (asked == m_log)
            DeleteDay();
    };
    Manager()->ConfirmLoss(QString("Delete day %1 with all of its foods, water, weight and notes?").arg(CurrentDay),
                           "Delete", {this, confirmed});
}

// Walks back one day at a time to the nearest log that exists: deleting day 7 with no logs for 6
// and 5 ends on day 4. If no earlier log is found, the day is kept and a message is shown.
void FoodLogWindow::DeleteDay()
{
    if (!m_canDeleteDay)
        return;
    FoodLogManager& logs = *FoodLogManager::Instance;
    // Its own pointer is needed, since `Refresh` replaces `m_log` before the last use of the
    // deleted day is over.
    const DayLogPtr doomed = m_log;
    for (int day = doomed->Day() - 1; day >= 1; --day) {
        const DayLogPtr earlier = logs.GetLog(day);
        if (!earlier)
            continue;
        // The user is moved to the earlier log and its server ID before the deletion, so the
        // current log is never one that has just been deleted.
        LocalUser::Instance->SetCurrentLog(earlier);
        LocalUser::Instance->SetCurrentDayID(earlier->ServerID());
        Log::Debug(Log::Ui, QString("Deleting day %1 current log is now %2").arg(doomed->Day()).arg(day));
        logs.DeleteObject(doomed);
        Refresh();
        return;
    }
    Manager()->ShowMessage("An error occurred deleting this day, please try again later or contact support.", "OK",
                           "Error");
}

void FoodLogWindow::EditNote()
{
    Manager()->Push<NotesPopup>();
}

void FoodLogWindow::SelfieTapped()
{
    Manager()->Push<SelfieWindow>();
}

void FoodLogWindow::EditGoals()
{
    Manager()->Push<NutritionGoalViewerWindow>();
}

void FoodLogWindow::EditWeight()
{
    DayMeasures(this, m_log).EditWeight();
}

void FoodLogWindow::EditWaterDrank()
{
    DayMeasures(this, m_log).EditWaterDrank();
}

// Indexes come from QML and can be out of date after a redraw: with 5 rows, 0 to 4 give a row, and
// anything else gives nothing.
std::optional<DayLogRow> FoodLogWindow::RowAt(int index) const
{
    return index >= 0 && index < m_list->rowCount() ? std::optional(m_list->Rows()[size_t(index)]) : std::nullopt;
}

// Looks the entry up afresh in the log, so a row whose entry has gone gives no button and its tap
// does nothing.
std::optional<EatenFoodButton> FoodLogWindow::ButtonFor(const QString& instanceID)
{
    const std::vector<EatenFood> entries = m_log->FoodToday();
    const auto found = std::ranges::find(entries, instanceID, &EatenFood::InstanceID);
    if (found == entries.end())
        return std::nullopt;
    // Bound to this log: another may be current by the time a dialog is answered.
    const auto writer = [this](void (DayLog::*write)(const EatenFood&)) {
        return [this, write, log = m_log](const EatenFood& entry) {
            (*log.*write)(entry);
            // The user's food update is triggered after the write and before the redraw, for edits
            // and deletions alike.
            LocalUser::Instance->TriggerFoodUpdate();
            Refresh();
        };
    };
    return EatenFoodButton(this, *found, writer(&DayLog::UpdateFood), writer(&DayLog::DeleteFood));
}

void FoodLogWindow::TapRow(int index)
{
    const std::optional<DayLogRow> row = RowAt(index);
    if (!row)
        return;
    // Headers and meals have to be caught first, as the last branch treats the row's key as the ID
    // of a single entry.
    if (row->IsHeader() || row->IsMeal())
        m_list->ToggleExpansion(*row);
    else if (row->Type == DayLogRow::Kind::Water && m_log->WaterDrankCups() > 0)
        DayMeasures(this, m_log).ChangeWaterDrunkPortion();
    else if (row->Type == DayLogRow::Kind::Water)
        EditWaterDrank();
    else if (const auto button = ButtonFor(row->Key))
        button->EditPortion();
}

// The key's meaning depends on the row: for a meal it is the group that its entries share, for a
// food the entry's instance ID.
void FoodLogWindow::ShowOptions(int index, QObject* button)
{
    const std::optional<DayLogRow> row = RowAt(index);
    if (!row)
        return;
    if (row->IsMeal())
        OpenMenu(EatenMealOptions(row->Key), button);
    else if (row->Type == DayLogRow::Kind::Water)
        OpenMenu(WaterOptions(), button);
    else if (const auto food = ButtonFor(row->Key))
        OpenMenu(EatenFoodOptions(*food), button);
}

FoodLogWindow::Menu FoodLogWindow::EatenFoodOptions(const EatenFoodButton& row)
{
    // Each action holds its own copy of the button, because the caller's is gone by the time the
    // user picks something.
    Menu options{{"Edit Amount", "pencil", [row] { row.EditPortion(); }}};
    if (row.HasOtherUnit())
        options.push_back({"Edit Unit", "scale", [row] { row.EditUnit(); }});
    // The parts of a meal move only together.
    if (row.ConsumedItem.Group.isEmpty()) {
        options.push_back({"Edit Meal Time", "clock", [row] { row.ChangeMealLabel(); }});
        options.push_back({"Edit Date", "calendar-days",
                           [this, row] { Manager()->Push<CalendarPopup>()->SetupForFoodLogChange(row.ConsumedItem); }});
    }
    options.push_back({"Delete", "trash-2", [row] { row.PromptDeletion(); }});
    return options;
}

FoodLogWindow::Menu FoodLogWindow::EatenMealOptions(const QString& group)
{
    // Carries the log shown now, so amount, label and deletion still apply to that day if another
    // is opened meanwhile.
    const MealButton row(this, m_log, group);
    return {{"Edit Amount", "pencil", [row] { row.EditPortion(); }},
            {"Edit Meal Time", "clock", [row] { row.ChangeMealLabel(); }},
            {"Edit Date", "calendar-days",
             [this, group] { Manager()->Push<CalendarPopup>()->SetupForFoodLogChange(group); }},
            {"Delete", "trash-2", [row] { row.PromptDeletion(); }}};
}

FoodLogWindow::Menu FoodLogWindow::WaterOptions()
{
    const DayMeasures day(this, m_log);
    return {{"Edit Amount", "pencil", [day] { day.EditWaterDrank(); }}};
}

void FoodLogWindow::ShowMealSources(QObject* button)
{
    // With no food logged there is nothing to choose between, so the creator opens straight away
    // without a menu.
    if (m_log->FoodCount() == 0) {
        CreateMeal();
        return;
    }
    Menu options{{"From the Whole Day", "notebook-text", [this] { CreateMeal(); }}};
    for (const EatenFoodCategory& section : m_list->Sections())
        options.push_back({"From " + section.Label, "utensils", [this, label = section.Label] {
                               MealsFromLog::CreateSectionMeal(this, m_list->Sections(), label);
                           }});
    OpenMenu(std::move(options), button);
}

void FoodLogWindow::CreateMeal()
{
    MealsFromLog::CreateMeal(this, m_log->FoodToday());
}

// The drop-down gets names and glyphs only, while the actions stay in `m_menuOptions`. Both are
// replaced together, or a choice would be looked up in the previous menu. The buttons are built
// from the new data before the menu opens.
void FoodLogWindow::OpenMenu(Menu options, QObject* button)
{
    m_menuOptions = std::move(options);
    DropdownSelector->MenuData.clear();
    for (const Option& option : m_menuOptions)
        DropdownSelector->MenuData.append({option.name, option.glyph});
    DropdownSelector->SpawnDropdownButtons();
    DropdownSelector->OpenDownMenu(button);
}
