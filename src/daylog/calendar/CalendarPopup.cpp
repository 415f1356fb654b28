/*
 * Keeps one month of day cells and rebuilds them in RefreshMainDisplay whenever the month, the
 * current log or the loaded days change. Window sets which cells can be tapped, and Tapped looks
 * its number up in those same cells, so the last refresh decides what a tap may do. A tap closes
 * the popup, switches the current log, asks for a new one or, once BeginMove has stored a move,
 * carries that out through DayTransfer.
 */
#include "daylog/calendar/CalendarPopup.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/records/Server.h"
#include "daylog/calendar/DayTransfer.h"
#include "model/diary/FoodLogManager.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Popup.h"
#include "ui/layout/DisplayDateTime.h"
#include "ui/stack/UIManager.h"

namespace {

constexpr int DaysInWeek = 7;
// Counts the latest day itself, together with the 29 days before it.
constexpr int DaysOpenToMoves = 30;
constexpr float LeastWaterThatCounts = 0.1f;
constexpr double RegistrationTimeout = 10;
// The dialog has two answers; an outcome that is neither of these creates nothing.
constexpr int CopyAnswer = Popup::No;
constexpr int NewAnswer = Popup::Yes;

DayLogPtr CurrentLog()
{
    return LocalUser::Instance ? LocalUser::Instance->CurrentLog() : nullptr;
}

// With the day fixed at 1, two months compare as plain dates.
DateTime MonthOf(DateTime date)
{
    return {date.Year(), date.Month(), 1};
}

DateTime LatestDate()
{
    return FoodLogManager::Instance->DateOfDay(LocalUser::Instance->DayCount());
}

} // namespace

void CalendarPopup::Awake()
{
    if (const DayLogPtr log = CurrentLog()) {
        m_currentDate = MonthOf(log->LogDate());
        connect(FoodLogManager::Instance, &FoodLogManager::serverLoadEnded, this, &CalendarPopup::RefreshMainDisplay);
    }
}

void CalendarPopup::OnUnsupressed()
{
    UIState::OnUnsupressed();
    RefreshMainDisplay();
}

void CalendarPopup::SetupForFoodLogChange(const EatenFood& entry)
{
    // The source is fixed here and not at the tap, so a later change of the current log cannot
    // change which day loses the entry.
    BeginMove(entry.DisplayName(), [source = CurrentLog(), id = entry.InstanceID](DateTime date) {
        DayTransfer::MoveFood(source, id, date);
    });
}

void CalendarPopup::SetupForFoodLogChange(const QString& group)
{
    // Everything behind the first colon is the meal's id: "2:abc" looks up "abc".
    const FoodPtr meal = FoodDatabase::Instance->GetObject(group.section(u':', 1));
    BeginMove(meal ? meal->DisplayName() : "this meal",
              [source = CurrentLog(), group](DateTime date) { DayTransfer::MoveMeal(source, group, date); });
}

void CalendarPopup::BeginMove(const QString& name, std::function<void(DateTime)> move)
{
    m_movingName = name;
    // Must come before Window() and the refresh, which both tell a move from browsing by whether
    // m_move is set.
    m_move = std::move(move);
    // The month of a day long ago has nowhere to move to.
    m_currentDate = std::max(m_currentDate, MonthOf(Window().first));
    RefreshMainDisplay();
}

std::pair<DateTime, DateTime> CalendarPopup::Window() const
{
    const DateTime first = FoodLogManager::Instance->FirstDay();
    const DateTime latest = LatestDate();
    // With March 31 as the latest day, a move reaches back to March 2, or to the first day if that
    // is later.
    if (IsMovingFoodLog())
        return {std::max(first, latest.AddDays(1 - DaysOpenToMoves)), latest};
    // One day past the latest is open too, so that the next day's log can be created.
    return {first, latest.AddDays(1)};
}

void CalendarPopup::RefreshMainDisplay()
{
    const DayLogPtr current = CurrentLog();
    // Without a current log there is no day to show, so the popup takes itself off the stack.
    if (!current) {
        Manager()->Remove(this);
        return;
    }
    FoodLogManager& logs = *FoodLogManager::Instance;
    const auto [start, end] = Window();
    const DateTime first = logs.FirstDay();
    const DateTime latest = LatestDate();
    // Until day 1 has come from the backend, a gap cannot be told from a day that is still to come.
    const bool usable = IsMovingFoodLog() || logs.HasDay(first);

    CurrentDayNumberText = QString("Day %1").arg(current->Day());
    CurrentDayLogDateText = DisplayDateTime::DateOnlyToCalendarFormat(current->LogDate(), true, false);
    CurrentMonthText = m_currentDate.ToString(u"MMMM, yyyy");
    // Browsing has no end in either direction; a move stops at the months its window touches.
    HasPreviousMonth = !IsMovingFoodLog() || MonthOf(start) < m_currentDate;
    HasNextMonth = !IsMovingFoodLog() || m_currentDate < MonthOf(end);
    if (IsMovingFoodLog())
        m_hint = "Tap the day to move " + m_movingName + " to.";
    else if (usable)
        m_hint = "Tap a day to select it. A day without a log can start as a copy of the selected one.";
    else
        m_hint = "Your older days are not on this device yet. Connect to the internet to load them.";

    // Default cells, numbered 0, fill the week before the 1st. A month of 31 days that starts on a
    // Wednesday gets 3 of them, which makes 34 cells, padded to 35 below.
    m_calDayButtons = QList<CalendarDayButton>(int(m_currentDate.DayOfWeek()));
    for (int number = 1; number <= DateTime::DaysInMonth(m_currentDate.Year(), m_currentDate.Month()); ++number) {
        const DateTime date = m_currentDate.AddDays(number - 1);
        CalendarDayButton& cell = m_calDayButtons.emplace_back();
        cell.Number = number;
        cell.Name = date.ToString(u"MMMM d");
        cell.Available = usable && date >= start && date <= end;
        // The cell keeps its number and name but gets no marks, and Tapped refuses it.
        if (!cell.Available)
            continue;
        const DayLogPtr log = logs.GetLog(date);
        cell.HasLog = log != nullptr;
        cell.HasFood = log && (log->FoodCount() > 0 || log->WaterDrankCups() >= LeastWaterThatCounts);
        cell.Selected = date == current->LogDate();
        cell.First = date == first;
        // A sole log does not get this mark.
        cell.Latest = date == latest && logs.GetLogCount() > 1;
    }
    while (m_calDayButtons.size() % DaysInWeek != 0)
        m_calDayButtons.emplace_back();
    emit changed();
}

QVariantList CalendarPopup::CellList() const
{
    QVariantList cells;
    for (const CalendarDayButton& cell : m_calDayButtons)
        cells << QVariant::fromValue(cell);
    return cells;
}

void CalendarPopup::ChangeSelectedMonth(bool forward)
{
    // Asked for before the redraw; days that a server load brings later are drawn on
    // serverLoadEnded.
    if (!forward)
        FoodLogManager::Instance->LoadExtendedDays();
    m_currentDate = MonthOf(m_currentDate.AddMonths(forward ? 1 : -1));
    RefreshMainDisplay();
}

void CalendarPopup::ChangeToCurrentLogDate()
{
    if (const DayLogPtr log = CurrentLog())
        m_currentDate = MonthOf(log->LogDate());
    RefreshMainDisplay();
}

void CalendarPopup::Tapped(int number)
{
    const auto cell = std::ranges::find(std::as_const(m_calDayButtons), number, &CalendarDayButton::Number);
    // A number of 0 finds at most a filler cell, which is never available.
    if (cell == m_calDayButtons.cend() || !cell->Available || Supressed() || IsLoading())
        return;
    const DateTime date = m_currentDate.AddDays(number - 1);
    if (IsMovingFoodLog()) {
        // The logs change first, so that the food update is triggered with the entry already in
        // its new day.
        m_move(date);
        LocalUser::Instance->TriggerFoodUpdate();
        Manager()->Remove(this);
    } else if (cell->Selected) {
        Manager()->Remove(this);
    } else if (const DayLogPtr log = FoodLogManager::Instance->GetLog(date)) {
        LocalUser::Instance->SetCurrentLog(log);
        ChangeToCurrentLogDate();
    } else {
        AskForNewLog(date);
    }
}

void CalendarPopup::AskForNewLog(DateTime date)
{
    const auto answered = [this, date](int answer) {
        // Checked again, as the day may have been loaded while the dialog was open; a second log
        // is then not made.
        if ((answer == CopyAnswer || answer == NewAnswer) && !FoodLogManager::Instance->HasDay(date))
            HoldForNewLog(date, answer == CopyAnswer);
        else
            ChangeToCurrentLogDate();
    };
    const QString message =
        QString("Would you like to create a new Food Log for %1?\n\nOr copy selected Food Log (%2) to this date?")
            .arg(DisplayDateTime::DateOnlyToCalendarFormat(date, false, false),
                 DisplayDateTime::DateOnlyToCalendarFormat(CurrentLog()->LogDate(), false, false));
    Manager()->ShowTwoChoiceDialog(message, {this, answered}, "Copy Food Log", "New Food Log", "Add Food Log", true);
}

// A coroutine: date and copy are taken by value, so they outlive the wait.
Routine CalendarPopup::HoldForNewLog(DateTime date, bool copy)
{
    // The day is whole and on the device before anything is waited for.
    const DayLogPtr log = FoodLogManager::Instance->CreateLog(date, false);
    // The copy reads the current log, so it has to come before SetCurrentLog below. CopyEntries
    // marks the new log dirty itself; an empty one is marked here.
    if (copy && CurrentLog())
        DayTransfer::CopyEntries(*CurrentLog(), *log);
    else
        log->SetDirty(true);
    FoodLogManager::Instance->AddObject(log);
    LocalUser::Instance->SetCurrentLog(log);

    if (ConnectionMonitor::IsOnline()) {
        LoadingMessage = "Creating Food Log for " + date.ToShortDateString() + "...";
        // Tapped turns taps away while this is set, so no other day can be chosen here during the
        // wait.
        SetIsLoading(true);
        co_await Server::UntilSynced(log, RegistrationTimeout);
        LoadingMessage.clear();
        SetIsLoading(false);
    }
    ChangeToCurrentLogDate();
}
