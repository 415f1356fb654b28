/*
 * Pages through the finished fasts and edits the one on display. The list is loaded oldest first,
 * and an index into it with a count of the fasts that may be shown decides which one every action
 * works on. Recalculating picks the newest of these and renews the averages, then fills the texts
 * and charts and tells the view. An edit opens a picker or number popup whose answer comes back to
 * a second method, which looks the fast up again, changes it, saves it and mostly recalculates.
 * Loading must come before recalculating, as the index refers to the loaded list.
 */
#include "ildrun/history/LogsScreen.h"

#include "backend/account/ConnectionMonitor.h"
#include "base/Numbers.h"
#include "charts/OrbiskGraph_BarChart.h"
#include "ildrun/navigation/IldrunToolbar.h"
#include "model/diary/FastLifeCycle.h"
#include "model/diary/FastLogManager.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Popup.h"
#include "ui/dialogs/numbers/NumberPopupText.h"
#include "ui/layout/DisplayDateTime.h"
#include "ui/stack/UIManager.h"

namespace {

const QString FavoriteTitle = "Favorite";

/// Whole hours, and minutes as a fraction: what the averages count.
float HoursAndMinutes(const FastLog& fast)
{
    // Seconds are dropped: 1 day, 12 hours, 15 minutes and 50 seconds count as 24 + 12 + 0.25 =
    // 36.25.
    const TimeSpan length = fast.EndDate() - fast.StartDate();
    return float(length.Days() * 24 + length.Hours()) + float(length.Minutes()) / 60.f;
}

QString StartDayText(const FastLog& fast)
{
    return DisplayDateTime::DateToCalendarFormat(fast.StartDate().ToLocalTime(), false, false);
}

QString ClockText(DateTime local)
{
    // The time must already be local, as nothing is converted here; the AM or PM suffix is added
    // only for a user with the twelve-hour setting.
    QString text = DisplayDateTime::DateTimeToClockFormat(local, ":", false);
    if (LocalUser::Instance && LocalUser::Instance->TwelveHourFormat())
        text += " " + DisplayDateTime::CheckAMPM(local.Hour());
    return text;
}

} // namespace

// The charts are children of the screen, which therefore deletes them. The two colours start out
// invalid, and the view's own replace them later.
LogsScreen::LogsScreen()
    : FastTimeBarGraph(new OrbiskGraph_BarChart(this))
    , WaterBarGraph(new OrbiskGraph_BarChart(this))
    , SaltBarGraph(new OrbiskGraph_BarChart(this))
    , GraphColors{QColor(), QColor()}
{
    // Bars from zero with their values over them; the view names the units and the two bars once for all three.
    for (OrbiskGraph_BarChart* chart : {FastTimeBarGraph, WaterBarGraph, SaltBarGraph}) {
        chart->GraphDisplayType = BarGraph::AnimateAllAtOnce;
        chart->BarShowTime = 0.6f;
        chart->XBarWidth = 0.5f;
        chart->HasMarkerTemplate = false;
    }
}

void LogsScreen::Start()
{
    SetUpAllFasts();
    CheckForFavoriteForLocal();
    RecalculateDisplay();
}

FastLogPtr LogsScreen::ShownFast() const
{
    // The list's size is checked apart from the count because reloading the list leaves the index
    // and count as they were until the next recalculation. After the last fast is deleted, index 0
    // with a count of 1 still gives null here.
    if (m_currentLog < 0 || m_currentLog >= m_shownLogs || m_currentLog >= int(m_allFasts.size()))
        return nullptr;
    return m_allFasts[m_currentLog];
}

void LogsScreen::SetUpAllFasts()
{
    // Without a manager the list is empty, which the rest of the screen treats as having no fasts.
    m_allFasts =
        FastLogManager::Instance ? FastLogManager::Instance->GetAllFastLogsByDate() : std::vector<FastLogPtr>();
    // Only the end of the list is trimmed, where a fast still running stands by its date; the
    // screen edits and averages logged ones.
    while (!m_allFasts.empty() && m_allFasts.back()->FastActive())
        m_allFasts.pop_back();
}

// Recounts the user's favourites from the loaded fasts, so that the total used by the star button
// starts out in step with them. The count stops at the limit: 12 marked fasts give 10.
void LogsScreen::CheckForFavoriteForLocal()
{
    LocalUser* user = LocalUser::Instance;
    if (!user)
        return;
    int favorites = 0;
    for (const FastLogPtr& fast : m_allFasts)
        if (fast->FastFavorite() && favorites < MaxFavorites)
            ++favorites;
    user->SetTotalFavoriteFasts(favorites);
}

// Makes the newest showable fast the current one and renews the averages. Each call leaves the
// page the user was on, so an action that should stay there must not come through here.
void LogsScreen::RecalculateDisplay()
{
    m_currentLog = int(m_allFasts.size()) - 1;
    m_shownLogs = 0;
    if (m_allFasts.empty()) {
        // The view is told even with nothing to show, since its bindings still have to learn that
        // there is no fast.
        emit changed();
        return;
    }
    // A newest fast whose end lies in the future is kept off the pages. With 5 fasts and such a
    // last one, the index is 3 and the count 4; if it is the only one, they are -1 and 0.
    if (m_allFasts.back()->EndDate() > DateTime::UtcNow())
        --m_currentLog;
    m_shownLogs = m_currentLog + 1;
    if (m_shownLogs == 0) {
        emit changed();
        return;
    }
    float time = 0;
    float water = 0;
    float salt = 0;
    // The sums run over the whole list, including a last fast that is not shown, and are divided
    // by the same number. The list cannot be empty here, so the division holds.
    for (const FastLogPtr& fast : m_allFasts) {
        time += HoursAndMinutes(*fast);
        water += fast->WaterGlasses();
        salt += fast->SaltGrams();
    }
    const float count = float(m_allFasts.size());
    m_averageTime = time / count;
    m_averageWater = water / count;
    m_averageSalt = salt / count;
    ChosenFastDisplay();
}

// Fills every text for the current fast and redraws the charts, then emits once at the end so that
// the view reads a complete set.
void LogsScreen::ChosenFastDisplay()
{
    const FastLogPtr fast = ShownFast();
    if (!fast) {
        emit changed();
        return;
    }
    const DateTime start = fast->StartDate().ToLocalTime();
    const DateTime end = fast->EndDate().ToLocalTime();
    FastNumberText = "Fast " + QString::number(m_currentLog + 1) + " of " + QString::number(m_shownLogs);
    StartLogDateText = DisplayDateTime::DateToCalendarFormat(start, true, false);
    EndLogDateText = DisplayDateTime::DateToCalendarFormat(end, true, false);
    FastDateText = "(" + DisplayDateTime::DateToCalendarFormat(start, false, false) + ")";

    const TimeSpan length = fast->EndDate() - fast->StartDate();
    const bool includeDays = length.TotalHours() >= 24;
    // The five spaces are also what TimeFields splits on, so the two must change together. The
    // captions below must match the fields in number and order.
    FastTimeText = DisplayDateTime::TimeSpanToClockFormat(length, "     ", true, includeDays);
    FastTimeLabels = includeDays ? QStringList{"Days", "Hours", "Minutes"} : QStringList{"Hours", "Minutes", "Seconds"};
    StartTimeText = ClockText(start);
    EndTimeText = ClockText(end);

    // A missing end weight repeats the start weight, while a missing start weight puts dashes in
    // both places.
    if (fast->StartWeight() > FastLog::NoWeight) {
        StartWeightText = BodyUnits::LbsToLocalString(fast->StartWeight());
        EndWeightText =
            fast->EndWeight() > FastLog::NoWeight ? BodyUnits::LbsToLocalString(fast->EndWeight()) : StartWeightText;
    } else {
        const bool metric = LocalUser::Instance && LocalUser::Instance->UsesMetric();
        StartWeightText = EndWeightText = metric ? "--- kg" : "--- lbs";
    }
    // Bounded by the shown count and not the list's size, so that a fast kept off the pages does
    // not lend its date to the next button.
    NextDateText = m_currentLog + 1 < m_shownLogs ? StartDayText(*m_allFasts[m_currentLog + 1]) : "--/--";
    BackDateText = m_currentLog > 0 ? StartDayText(*m_allFasts[m_currentLog - 1]) : "--/--";
    DrawCharts();
    emit changed();
}

// Also called when the view hands over its colours, which can happen before a fast is chosen; then
// there is nothing to draw.
void LogsScreen::DrawCharts()
{
    const FastLogPtr fast = ShownFast();
    if (!fast)
        return;
    // Reading with value() gives an invalid colour for a missing entry, where an index would fail.
    const QList<QColor> colors{GraphColors.value(0), GraphColors.value(1)};
    const auto draw = [&colors](OrbiskGraph_BarChart* chart, const QStringList& labels, float average, float shown,
                                const QString& unit) {
        chart->SetAxisTitlesAndBounds("", "", 200, 200);
        chart->SetUpGraphViaValues(labels, {average, shown}, colors, unit);
    };
    // Seconds count here, unlike in the averages, so a lone fast's two time bars can differ by
    // less than a minute.
    const float hours = float((fast->EndDate() - fast->StartDate()).TotalHours());
    draw(FastTimeBarGraph, {"Avg. Time", "Fast Time"}, m_averageTime, hours, "\nhrs");
    draw(WaterBarGraph, {"Avg. Water", "Fast Water"}, m_averageWater, fast->WaterGlasses(), "\ncups");
    draw(SaltBarGraph, {"Avg. Salt", "Fast Salt"}, m_averageSalt, fast->SaltGrams(), "\npinches");
}

QVariantList LogsScreen::GraphColorList() const
{
    QVariantList list;
    for (const QColor& color : GraphColors)
        list.append(color);
    return list;
}

void LogsScreen::SetGraphColorList(const QVariantList& colors)
{
    QList<QColor> given;
    for (const QVariant& color : colors)
        given.append(color.value<QColor>());
    // Other than two colours is ignored, as is the pair already held, which spares the charts a
    // redraw and the view a signal.
    if (given.size() != 2 || given == GraphColors)
        return;
    GraphColors = given;
    // The charts tell their own drawing.
    DrawCharts();
    emit graphColorsChanged();
}

QString LogsScreen::WaterText() const
{
    const FastLogPtr fast = ShownFast();
    return fast ? FormatNumber(fast->WaterGlasses(), u"0.#") + " cups" : QString();
}

QString LogsScreen::SaltText() const
{
    const FastLogPtr fast = ShownFast();
    return fast ? FormatNumber(fast->SaltGrams(), u"0.#") + " pinches" : QString();
}

void LogsScreen::MoveThroughLogs(bool moveBack)
{
    if (!HasFast())
        return;
    // The pages do not wrap: a step past the first or last shown fast changes nothing.
    const int next = m_currentLog + (moveBack ? -1 : 1);
    if (next < 0 || next >= m_shownLogs)
        return;
    m_currentLog = next;
    ChosenFastDisplay();
}

// Toggles the star on the shown fast and keeps the user's total in step. It emits directly instead
// of recalculating, which would jump to the newest fast.
void LogsScreen::SetFastAsFavorite()
{
    const FastLogPtr fast = ShownFast();
    LocalUser* user = LocalUser::Instance;
    if (!fast || !user)
        return;
    if (fast->FastFavorite()) {
        fast->SetFastFavorite(false);
        user->SetTotalFavoriteFasts(user->TotalFavoriteFasts() - 1);
        Manager()->ShowMessage("We've removed this Fast from your Favorites.", "OK", FavoriteTitle);
    } else {
        if (user->TotalFavoriteFasts() < MaxFavorites) {
            user->SetTotalFavoriteFasts(user->TotalFavoriteFasts() + 1);
            Manager()->ShowMessage("We've set this Fast as a new Favorite!", "OK", FavoriteTitle);
        } else {
            // The list runs oldest first, so the first match is the oldest favourite. The search
            // has to come before the shown fast is marked, or it could find that one. The total
            // stays at 10, since one goes as another comes.
            const auto oldest = std::ranges::find_if(m_allFasts, &FastLog::FastFavorite);
            if (oldest != m_allFasts.end()) {
                (*oldest)->SetFastFavorite(false);
                (*oldest)->SetDirty(true);
            }
            Manager()->ShowMessage("You already had 10 Favorite Fasts, so we removed your oldest to make room for this "
                                   "new Favorite!",
                                   "OK", FavoriteTitle);
        }
        fast->SetFastFavorite(true);
    }
    emit changed();
    // Only the shown fast goes through the save; one that lost its star was marked dirty by
    // itself.
    SaveLog(fast);
}

void LogsScreen::ActivateFastLogDeleteDialogue()
{
    if (!HasFast()) {
        Manager()->ShowMessage(
            "Sorry, it looks like you don't have any Fasts completed yet. When you finish a fast, you "
            "can come back here to view it!",
            "OK", "No Fasts Completed");
        return;
    }
    // The dialog returns at once, and the answer arrives in DeleteDisplayedFast, which looks up
    // the shown fast anew.
    Manager()->ShowYesNoDialog("Are you sure you want to delete Fast #" + QString::number(m_currentLog + 1) + "?",
                               {this, &LogsScreen::DeleteDisplayedFast}, "Delete this Recorded Fast?");
}

void LogsScreen::DeleteDisplayedFast(int response)
{
    if (response != Popup::Yes)
        return;
    const FastLogPtr fast = ShownFast();
    if (!fast || !FastLogManager::Instance) {
        Manager()->ShowMessage("Sorry, something seems to be out of place. Please try again later.", "OK", "Try Again");
        if (IldrunToolbar::Instance)
            IldrunToolbar::Instance->PushLogs();
        return;
    }
    LoadingMessage = "Deleting fast...";
    SetIsLoading(true);
    if (LocalUser* user = LocalUser::Instance; user && fast->FastFavorite() && user->TotalFavoriteFasts() > 0)
        user->SetTotalFavoriteFasts(user->TotalFavoriteFasts() - 1);
    // The favourite total is lowered before this, while the fast's mark is at hand, and the list
    // is reloaded after it, so that the index is worked out without the deleted fast.
    FastLogManager::Instance->DeleteObject(fast);
    SetUpAllFasts();
    SetIsLoading(false);
    LoadingMessage.clear();
    // With no fasts left there is nothing to recalculate, and the toolbar takes over.
    if (!m_allFasts.empty())
        RecalculateDisplay();
    else if (IldrunToolbar::Instance)
        IldrunToolbar::Instance->PushLogs();
}

int LogsScreen::DaylightShift()
{
    const QString shift = LocalUser::Instance ? LocalUser::Instance->DaylightSavings() : QString();
    // Any other setting, or no user, means no shift.
    return shift == "+1 Hour" ? 1 : shift == "-1 Hour" ? -1 : 0;
}

void LogsScreen::ChangeFastDateTime(bool usingStart)
{
    const FastLogPtr fast = ShownFast();
    if (!fast)
        return;
    // The shift added here is taken off again when the answer comes. With "+1 Hour" a start of
    // 08:00 opens the picker at 09:00, and picking 10:00 yields 09:00.
    const DateTime shown = (usingStart ? fast->StartDate() : fast->EndDate()).ToLocalTime().AddHours(DaylightShift());
    const auto take = usingStart ? &LogsScreen::ChangeStartDateTime : &LogsScreen::ChangeEndDateTime;
    Manager()->PushDateTimePicker(shown, true, true, {this, take});
}

void LogsScreen::ChangeStartDateTime(DateTime newStart)
{
    const FastLogPtr fast = ShownFast();
    if (!fast)
        return;
    const DateTime picked = newStart.AddHours(-DaylightShift()).WithKind(DateTimeKind::Local);
    // A refused start ends in the message, before anything is saved or recalculated.
    if (!FastLifeCycle::MoveLoggedStart(*fast, picked)) {
        Manager()->ShowMessage(
            "The new Start Time you selected was invalid.\n\n Make sure your new Start Time is before "
            "your current End Time.",
            "Okay", "Information");
        return;
    }
    SaveLog(fast);
    RecalculateDisplay();
}

void LogsScreen::ChangeEndDateTime(DateTime newEnd)
{
    const FastLogPtr fast = ShownFast();
    if (!fast)
        return;
    // Only the daylight setting's shift is undone: the time is stored as it was picked.
    const DateTime picked = newEnd.AddHours(-DaylightShift()).WithKind(DateTimeKind::Local);
    // The present time is passed along as the limit for the new end.
    if (!FastLifeCycle::MoveLoggedEnd(*fast, picked, DateTime::Now())) {
        Manager()->ShowMessage("Sorry, the new End Time you selected was invalid.\n\n Make sure your new End Time is "
                               "after your current Start Time, and before your current local time.",
                               "Okay", "Information");
        return;
    }
    SaveLog(fast);
    RecalculateDisplay();
}

// Opens a number popup whose answer goes to the given method. The limits are set on the popup
// after it is pushed, and without a popup nothing is asked.
void LogsScreen::AskNumber(const QString& message, float starting, float minimum, float step,
                           void (LogsScreen::*take)(float))
{
    NumberPopupText* popup = Manager()->PushNumericPopup(message, {this, take});
    if (!popup)
        return;
    popup->Min = minimum;
    popup->Max = 999;
    popup->StartingValue = starting;
    popup->IncrementAmount = step;
    popup->SetInputTypeToFloat();
}

void LogsScreen::ChangeFastWeight(bool usingStart)
{
    const FastLogPtr fast = ShownFast();
    if (!fast)
        return;
    const float weight = usingStart ? fast->StartWeight() : fast->EndWeight();
    const bool metric = LocalUser::Instance && LocalUser::Instance->UsesMetric();
    // Recorded weights are in pounds and are converted for the popup; without one it starts from a
    // plain figure in the user's own units, 85 kg or 180 lbs.
    const float starting = weight > 0 ? BodyUnits::LbsToLocal(weight) : metric ? 85.f : 180.f;
    AskNumber(usingStart ? "Start Weight" : "End Weight", starting, 1, 0,
              usingStart ? &LogsScreen::ChangeStartWeightChecker : &LogsScreen::ChangeEndWeightChecker);
}

void LogsScreen::ChangeStartWeightChecker(float startWeight)
{
    ChangeWeight(true, startWeight);
}

void LogsScreen::ChangeEndWeightChecker(float endWeight)
{
    ChangeWeight(false, endWeight);
}

// Stores the weight in pounds whatever the user's units. If the other weight is still negative,
// meaning unset, it takes the same value: a first start weight of 180 also sets the end to 180.
void LogsScreen::ChangeWeight(bool start, float value)
{
    const FastLogPtr fast = ShownFast();
    if (!fast)
        return;
    const bool metric = LocalUser::Instance && LocalUser::Instance->UsesMetric();
    const float pounds = metric ? BodyUnits::KGToPounds(value) : value;
    if (start) {
        fast->SetStartWeight(pounds);
        if (fast->EndWeight() < 0)
            fast->SetEndWeight(pounds);
    } else {
        fast->SetEndWeight(pounds);
        if (fast->StartWeight() < 0)
            fast->SetStartWeight(pounds);
    }
    SaveLog(fast);
    RecalculateDisplay();
}

void LogsScreen::ChangeFastWater()
{
    // A negative amount is raised to 0, the least the popup accepts.
    if (const FastLogPtr fast = ShownFast())
        AskNumber("Fast Water", std::max(fast->WaterGlasses(), 0.f), 0, 0.5f, &LogsScreen::FastWaterUpdate);
}

void LogsScreen::FastWaterUpdate(float waterVal)
{
    if (const FastLogPtr fast = ShownFast()) {
        fast->SetWaterGlasses(waterVal);
        SaveLog(fast);
        RecalculateDisplay();
    }
}

void LogsScreen::ChangeSaltWater()
{
    if (const FastLogPtr fast = ShownFast())
        AskNumber("Fast Salt", std::max(fast->SaltGrams(), 0.f), 0, 0.5f, &LogsScreen::FastSaltUpdate);
}

void LogsScreen::FastSaltUpdate(float saltVal)
{
    if (const FastLogPtr fast = ShownFast()) {
        fast->SetSaltGrams(saltVal);
        SaveLog(fast);
        RecalculateDisplay();
    }
}

// Marks the record for upload and holds the loading state while it goes. The pointer is taken by
// value so that the routine's own copy keeps the record alive across its waits, during which the
// list may be reloaded.
Routine LogsScreen::SaveLog(FastLogPtr logToSave)
{
    LoadingMessage = "Please wait...";
    SetIsLoading(true);
    logToSave->SetDirty(true);
    // Offline the flag would not clear, so the wait is skipped and the record stays dirty.
    if (ConnectionMonitor::IsOnline()) {
        // The upload takes the record within a few frames; a stalled one gives up rather than hold the screen.
        const FastLog* saved = logToSave.get();
        constexpr double UploadSeconds = 10;
        co_await Until([&saved] { return !saved->Dirty(); }, UploadSeconds);
    }
    // This pause follows in both cases, so even an instant save shows its loading message for half
    // a second.
    co_await Seconds(SettleSeconds);
    SetIsLoading(false);
    LoadingMessage.clear();
}

void LogsScreen::ActivateSelect()
{
    if (IldrunToolbar::Instance)
        IldrunToolbar::Instance->PushSelect();
}
