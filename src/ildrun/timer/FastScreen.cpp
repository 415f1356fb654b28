/*
 * Runs the screen of a fast in progress: a loop redraws the clock and progress from the stored
 * dates on each new second, and taps change the water and salt counts in the fast's record. Start
 * sets the screen up through BeginEndFast and then lets the loop run; covering the screen or
 * pausing the app stops it. The current fast is fetched anew by the methods that need it, since it
 * can be null or be replaced, which Tick notices by its ID. Ending takes two steps in order:
 * GoToEndGoal closes the record, then EndRoutine marks it dirty and opens the next screens.
 */
#include "ildrun/timer/FastScreen.h"

#include "base/AppInfo.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "common/fasting/FastSchedule.h"
#include "engine/Waits.h"
#include "ildrun/navigation/IldrunToolbar.h"
#include "model/diary/FastLifeCycle.h"
#include "model/diary/FastLog.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Popup.h"
#include "ui/dialogs/numbers/DateTimePicker.h"
#include "ui/dialogs/numbers/NumberPopupText.h"
#include "ui/layout/DisplayDateTime.h"

#include <cmath>

namespace {

constexpr char Separator[] = "     ";
constexpr float WaterStep = 0.5f;
constexpr float FullGlass = 10;
constexpr float FullShaker = 20;
constexpr double HoldCheckInterval = 0.1;
constexpr int HoldChecks = 5;

// Callers pass 1 or more: 1 gives "1 Day", 2 gives "2 Days".
QString Days(int days)
{
    return QString::number(days) + " Day" + (days > 1 ? "s" : "");
}

/// The hour shift of the display setting: "+1 Hour" shows times an hour later, "-1 Hour" an hour earlier.
int DaylightShiftHours()
{
    const QString setting = LocalUser::Instance ? LocalUser::Instance->DaylightSavings() : QString();
    return setting == u"+1 Hour" ? 1 : setting == u"-1 Hour" ? -1 : 0;
}

QString ClockText(DateTime time)
{
    QString text = DisplayDateTime::DateTimeToClockFormat(time, ":", false);
    if (LocalUser::Instance && LocalUser::Instance->TwelveHourFormat())
        text += " " + DisplayDateTime::CheckAMPM(time.Hour());
    return text;
}

} // namespace

FastScreen::FastScreen()
    : m_saveIcon(new SaveIconBehavior(this))
{
}

std::shared_ptr<FastLog> FastScreen::ActiveFastLog()
{
    return LocalUser::Instance ? LocalUser::Instance->CurrentFast : nullptr;
}

// Built from the same m_shownTime as the joined timer text, so the separate fields and the text
// agree.
QStringList FastScreen::TimerFields() const
{
    return DisplayDateTime::TimeSpanClockFields(m_shownTime, true, false);
}

float FastScreen::CurrentWaterLevel() const
{
    const auto fast = ActiveFastLog();
    return fast ? fast->WaterGlasses() : 0;
}

// Changes the count in the record only; marking the fast dirty is left to SaveWaterAndSalt or
// SetUpSave.
void FastScreen::SetCurrentWaterLevel(float glasses)
{
    if (const auto fast = ActiveFastLog())
        fast->SetWaterGlasses(glasses);
}

int FastScreen::CurrentSaltLevel() const
{
    const auto fast = ActiveFastLog();
    return fast ? FastLifeCycle::SaltPinches(*fast) : 0;
}

void FastScreen::SetCurrentSaltLevel(int pinches)
{
    if (const auto fast = ActiveFastLog())
        fast->SetSaltGrams(float(pinches));
}

void FastScreen::Start()
{
    m_Toolbar = IldrunToolbar::Instance;
    if (m_Toolbar)
        m_Toolbar->EnsureIconsVisible();
    if (LocalUser::Instance && LocalUser::Instance->Virgin())
        LocalUser::Instance->SetVirgin(false);
    // Settled before BeginEndFast, because Progression picks the bar to fill by this direction.
    // Without a user the clock counts down.
    m_countingDown = !LocalUser::Instance || LocalUser::Instance->TimerCountingDown();
    m_countdownTypeText = m_countingDown ? "Time Remaining" : "Time Completed";
    BeginEndFast(true);
    // Has to be set before RestartTicking, which starts no loop until the set-up is done.
    m_started = true;
    RestartTicking();
}

void FastScreen::OnSupression()
{
    UIState::OnSupression();
    // Nothing is lost while the clock stands still: each beat works out the times afresh from the
    // dates and the present moment.
    m_ticking.Stop();
}

void FastScreen::OnUnsupressed()
{
    UIState::OnUnsupressed();
    // The first revealing comes inside the push, before the set-up.
    if (!m_started)
        return;
    // Taking over a new fast already redraws the counters through BeginEndFast, so they are
    // refreshed here only when the fast is the same.
    if (!TakeOverNewFast())
        UpdateSaltWaterText(false, true);
    RestartTicking();
}

void FastScreen::OnApplicationPause(bool paused)
{
    // Kept apart from the suppressed state: coming back to the app while another screen covers
    // this one must not start the clock.
    m_paused = paused;
    if (paused)
        m_ticking.Stop();
    else
        RestartTicking();
}

void FastScreen::RestartTicking()
{
    // The old loop ends first, so repeated calls leave a single loop running, or none when one of
    // the conditions below fails.
    m_ticking.Stop();
    if (m_started && !Supressed() && !m_paused)
        m_ticking = Ticking();
}

Routine FastScreen::Ticking()
{
    // A beat on each new second of the clock, and no frame in between.
    while (true) {
        Tick();
        // The wait is measured from the clock on each round, so delays do not add up: a beat drawn
        // 0.3 seconds into a second waits 0.7.
        const double fraction =
            double(DateTime::UtcNow().Ticks() % TimeSpan::TicksPerSecond) / double(TimeSpan::TicksPerSecond);
        co_await Seconds(1.0 - fraction);
    }
}

// Returns true only when it has set the screen up again, which tells the caller that the redraw is
// already done.
bool FastScreen::TakeOverNewFast()
{
    const auto fast = ActiveFastLog();
    if (!fast || fast->UniqueID() == m_setUpFastID)
        return false;
    // The fast before was ended and another one took its place under this screen.
    Set(m_bonusTimeActive, false);
    m_fastEnding = false;
    // Cleared before BeginEndFast, because ChangeDisplayedDateTime makes the end notification of
    // the new fast only while this flag is off.
    if (LocalUser::Instance)
        LocalUser::Instance->SetEndFastNotificationActive(false);
    BeginEndFast(true);
    return true;
}

// With true it sets the screen up for the current fast; with false it handles a fast that is no
// longer running, by going into bonus time or by following an ending made elsewhere.
void FastScreen::BeginEndFast(bool begin)
{
    const auto fast = ActiveFastLog();
    if (!fast) {
        Log::Error(Log::Ui,
                   QString("Active fast log was NULL in BeginEndFast. Begin was ") + (begin ? "True" : "False"));
        return;
    }
    if (begin) {
        m_setUpFastID = fast->UniqueID();
        // Both counts are read before they are written back. The salt returns as a whole number,
        // so a stored 2.5 no longer matches afterwards, and that difference is what asks for a
        // save.
        const float water = fast->WaterGlasses();
        const float salt = fast->SaltGrams();
        SetCurrentWaterLevel(water);
        SetCurrentSaltLevel(FastLifeCycle::SaltPinches(*fast));
        // Only looking at a fast leaves its record as it is; a salt count stored with a fraction is mended.
        const bool mended = fast->WaterGlasses() != water || fast->SaltGrams() != salt;
        KeepMidnightBaseline();
        UpdateSaltWaterText(false, true);
        const DateTime start = fast->StartDate().ToLocalTime();
        const DateTime end = fast->EndDate().ToLocalTime();
        // The whole length stands in as the time left, so Progression starts a fast of normal
        // length at 0% until the next beat brings the real figure.
        m_currentTime = end - start;
        Progression(start, end);
        ChangeDisplayedDateTime(start, end);
        if (mended)
            SetUpSave();
        emit changed();
        return;
    }
    if (FastLifeCycle::PhaseAt(*fast, DateTime::Now()) != FastLifeCycle::Phase::Ended) {
        // Set before RedrawTimer, which chooses between time left and bonus time by this flag. It
        // also makes Tick redraw from now on instead of coming back here.
        m_bonusTimeActive = true;
        m_dayTimeShown = true;
        m_dayTimeText = "Done!";
        RedrawTimer(fast->StartDate().ToLocalTime(), fast->EndDate().ToLocalTime(), DateTime::Now());
    } else if (!m_fastEnding) {
        // Ended elsewhere: its own end stays; only what follows an ending is done here.
        GoToEndGoal();
        EndRoutine();
    }
}

void FastScreen::KeepMidnightBaseline()
{
    if (LocalUser::Instance)
        FastLifeCycle::KeepMidnightBaseline(*LocalUser::Instance, CurrentWaterLevel(), CurrentSaltLevel(),
                                            DateTime::UtcNow());
}

// A replaced fast is looked for before anything else, because the bonus and ending flags still
// belong to the fast before it.
void FastScreen::Tick()
{
    const auto fast = ActiveFastLog();
    if (!fast)
        return;
    if (TakeOverNewFast())
        return;
    const DateTime now = DateTime::Now();
    // Bonus time skips the phase check, as the planned end has passed and the phase would no
    // longer be Running.
    if (m_bonusTimeActive || FastLifeCycle::PhaseAt(*fast, now) == FastLifeCycle::Phase::Running)
        RedrawTimer(fast->StartDate().ToLocalTime(), fast->EndDate().ToLocalTime(), now);
    else if (!Supressed())
        BeginEndFast(false);
}

void FastScreen::RedrawTimer(DateTime start, DateTime end, DateTime now)
{
    TimeSpan shown;
    if (!m_bonusTimeActive) {
        // Holds the time left whichever way the clock counts, because Progression works from it;
        // only the shown time follows the chosen direction.
        m_currentTime = end - now;
        m_swapShown = true;
        shown = m_countingDown ? m_currentTime : now - start;
        m_dayTimeShown = shown.Days() > 0;
        if (m_dayTimeShown)
            m_dayTimeText = Days(shown.Days());
        m_goalBarText = FormatNumber((end - start).TotalHours(), u"####0.#") + " Hour Fast";
    } else {
        m_dayTimeShown = true;
        m_swapShown = false;
        // From here on the same field counts up from the start. Progression does not read it in
        // bonus time, where the bar is simply full.
        m_currentTime = now - start;
        shown = m_currentTime;
        // Past a day the text alternates between the day count and "Done!" every second.
        m_dayTimeText = shown.Seconds() % 2 == 1 && shown.Days() >= 1 ? Days(shown.Days()) : "Done!";
        m_goalBarText = "You've reached your goal!";
    }
    m_shownTime = shown;
    m_timerText = TimerFields().join(Separator);
    Progression(start, end);
    emit changed();
}

// The filled share is the time gone over the whole length: a 960 minute fast with 240 minutes left
// gives (960 - 240) / 960 = 0.75. Bonus time and a length of zero or less give a full bar, which
// also avoids dividing by zero.
void FastScreen::Progression(DateTime start, DateTime end)
{
    const double total = (end - start).TotalMinutes();
    float fill = 1;
    if (!m_bonusTimeActive && total > 0)
        fill = float(std::clamp((total - m_currentTime.TotalMinutes()) / total, 0.0, 1.0));
    (m_countingDown ? m_progressLeft : m_progressRight) = fill;
    m_progressText = FormatNumber(fill * 100, u"#00") + "% Complete!";
    emit changed();
}

// Empties the bar of the direction just left, since Progression writes only the bar in use. The
// other bar and the clock follow at the next beat.
void FastScreen::ChangeCountdownType()
{
    m_countingDown = !m_countingDown;
    if (LocalUser::Instance)
        LocalUser::Instance->SetTimerCountingDown(m_countingDown);
    (m_countingDown ? m_progressRight : m_progressLeft) = 0;
    m_countdownTypeText = m_countingDown ? "Time Remaining" : "Time Completed";
    emit changed();
}

// Redraws both counters and moves their fill levels, at once or gradually. With saveNow the record
// is marked dirty as well.
void FastScreen::UpdateSaltWaterText(bool saveNow, bool jumpToFilled)
{
    const float water = CurrentWaterLevel();
    const int salt = CurrentSaltLevel();
    QString glasses = QString::number(water);
    // A whole count is printed without a point, so 2 becomes "2.0" beside 2.5.
    if (!glasses.contains(u'.'))
        glasses += ".0";
    m_waterLevelText = glasses + " Glasses";
    m_saltLevelText = QString::number(salt) + " Pinches";

    // An animation still under way would go on writing its old levels over the new ones.
    m_fill.Stop();
    // The picture is full at 10 glasses or 20 pinches, while the counts may go on: 2.5 glasses
    // fill 0.25, and 12 glasses stay at 1.
    const float waterTarget = std::clamp(water / FullGlass, 0.f, 1.f);
    const float saltTarget = std::clamp(float(salt) / FullShaker, 0.f, 1.f);
    if (jumpToFilled) {
        m_waterFill = waterTarget;
        m_saltFill = saltTarget;
    } else {
        m_fill = FillLevels(waterTarget, saltTarget);
    }
    emit changed();

    if (saveNow)
        SaveWaterAndSalt();
}

Routine FastScreen::FillLevels(float waterTarget, float saltTarget)
{
    // Each further tap restarts this routine, so the levels begin to move only after half a second
    // without a change.
    co_await Seconds(0.5);
    constexpr float Near = 0.01f;
    constexpr float Share = 0.05f;
    // Every frame covers 5% of the remaining distance, from 0.2 towards 0.4 first to 0.21. Such
    // steps never quite arrive, so the loop stops within 0.01 and the exact target is set at the
    // end. This loop serves rising levels, the next one falling levels.
    while (m_waterFill < waterTarget - Near || m_saltFill < saltTarget - Near) {
        m_waterFill += (waterTarget - m_waterFill) * Share;
        m_saltFill += (saltTarget - m_saltFill) * Share;
        emit changed();
        co_await NextFrame();
    }
    while (m_waterFill > waterTarget + Near || m_saltFill > saltTarget + Near) {
        m_waterFill += (waterTarget - m_waterFill) * Share;
        m_saltFill += (saltTarget - m_saltFill) * Share;
        emit changed();
        co_await NextFrame();
    }
    m_waterFill = waterTarget;
    m_saltFill = saltTarget;
    emit changed();
}

/// At each step, so that a count the screen shows is never lost with the app.
void FastScreen::SaveWaterAndSalt()
{
    const auto fast = ActiveFastLog();
    if (!fast)
        return;
    fast->SetSaltGrams(float(CurrentSaltLevel()));
    fast->SetWaterGlasses(CurrentWaterLevel());
    fast->SetDirty(true);
}

void FastScreen::TapWaterOrSalt(bool waterTapped)
{
    m_pointerDown = true;
    // While the plus/minus panel is open, a press on the glass or the shaker closes it and adds
    // nothing.
    if (m_levelButtonsActive) {
        RevealOrHideWaterAndSalt();
        return;
    }
    // HoldCheck reads this to know which count to raise, so it is set before the routine starts.
    Set(m_lastActiveWater, waterTapped);
    // A check left over from a quick tap before would take this press for its own and open the
    // panel too early.
    m_hold.Stop();
    m_hold = HoldCheck();
}

Routine FastScreen::HoldCheck()
{
    if (m_lastActiveWater)
        AdjustWaterLevel(true);
    else
        AdjustSaltLevel(true);
    // The pointer is looked at after 0, 0.1, 0.2, 0.3 and 0.4 seconds. A release seen at one of
    // these leaves just the single step already added above.
    for (int check = 0; check < HoldChecks; ++check) {
        if (check > 0)
            co_await Seconds(HoldCheckInterval);
        if (!m_pointerDown)
            co_return;
    }
    // Held at every check: the panel takes over.
    co_await Seconds(HoldCheckInterval);
    RevealOrHideWaterAndSalt();
}

void FastScreen::RevealOrHideWaterAndSalt()
{
    m_levelButtonsActive = !m_levelButtonsActive;
    emit changed();
}

void FastScreen::AdjustWaterLevel(bool add)
{
    const float water = CurrentWaterLevel() + (add ? WaterStep : -WaterStep);
    // A step below zero is neither stored nor saved, only redrawn: 0.5 less 0.5 gives 0 and
    // counts, while 0 less 0.5 is refused.
    if (water >= 0)
        SetCurrentWaterLevel(water);
    UpdateSaltWaterText(water >= 0, false);
}

void FastScreen::AdjustSaltLevel(bool add)
{
    const int salt = CurrentSaltLevel() + (add ? 1 : -1);
    // The same floor as for water: taking one from 0 gives -1 and changes nothing.
    if (salt >= 0)
        SetCurrentSaltLevel(salt);
    UpdateSaltWaterText(salt >= 0, false);
}

void FastScreen::Refresh()
{
    UpdateSaltWaterText(false, true);
}

// Expects local times. Whoever moves the fast's dates clears the notification flag first;
// otherwise the texts change but the notification keeps the old end.
void FastScreen::ChangeDisplayedDateTime(DateTime start, DateTime end)
{
    m_startTimeText = ClockText(start);
    m_endTimeText = ClockText(end);
    m_startDateText = DisplayDateTime::DateToCalendarFormat(start, false, false);
    m_endDateText = DisplayDateTime::DateToCalendarFormat(end, false, false);
    emit changed();
    if (LocalUser::Instance && !LocalUser::Instance->EndFastNotificationActive()) {
        MakeEndFastNotification();
        LocalUser::Instance->SetEndFastNotificationActive(true);
    }
}

void FastScreen::MakeEndFastNotification()
{
    const auto fast = ActiveFastLog();
    if (!fast || !IldrunToolbar::Instance)
        return;
    // Rounded down to full hours, so 16 hours 45 minutes is announced as 16. The dates come from
    // the record, which must already hold the new times.
    const int hours = int(std::floor((fast->EndDate() - fast->StartDate()).TotalHours()));
    IldrunToolbar::Instance->SendEndFastNotification(fast->EndDate(), "You've reached the end of your "
                                                                          + QString::number(hours) + " hour fast!");
}

void FastScreen::DisplayEncouragement()
{
    const auto fast = ActiveFastLog();
    if (!fast || !m_Toolbar)
        return;
    // 1.1 hours are 66 minutes. The encouragement is spread over the next hour, so a fast with
    // less left, or one past its end, gets only this message.
    if ((fast->EndDate() - DateTime::UtcNow()).TotalHours() < 1.1) {
        m_Toolbar->ShowMessage("You can do this!\n\nYour goal is within reach, just a little longer!!!", "OK",
                               "Almost Done!");
        return;
    }
    MakeEndFastNotification();
    m_Toolbar->SendEncouragementNotifications(IldrunToolbar::ChooseEncouragementMessages());
    m_Toolbar->ShowMessage("That's ok! We'll send you some encouragement over the next hour to help keep you "
                           "going!\n\nYou've got this!!!",
                           "OK", "Hungry?");
}

void FastScreen::ActivateEndGoal()
{
    const auto fast = ActiveFastLog();
    if (!fast || !m_Toolbar || m_fastEnding)
        return;
    // The answer to the dialog comes later, so the fast and the toolbar are looked up again
    // instead of being captured.
    const auto askWeight = [this] {
        const auto current = ActiveFastLog();
        if (!current || !m_Toolbar)
            return;
        // Without a start weight no end weight is asked for, and the fast ends directly.
        if (current->StartWeight() <= FastLog::NoWeight) {
            GoToEndGoal();
            EndRoutine();
            return;
        }
        NumberPopupText* popup = m_Toolbar->PushNumericPopup("End Weight", {this, &FastScreen::EndWeightEntered});
        if (popup)
            popup->StartingValue = BodyUnits::LbsToLocal(current->StartWeight());
    };
    // Past the planned end there is nothing to confirm, so the weight question comes at once.
    if (m_bonusTimeActive)
        return askWeight();
    m_Toolbar->ShowYesNoDialog("Your fast isn't over yet! \n\n Are you sure you want to end your fast?",
                               {this,
                                [askWeight](int answer) {
                                    if (answer == Popup::Yes)
                                        askWeight();
                                }},
                               "End Active Fast?");
}

void FastScreen::EndWeightEntered(float weight)
{
    const auto fast = ActiveFastLog();
    // The number popup can answer after the fast has already been ended, which must not happen a
    // second time.
    if (!fast || m_fastEnding)
        return;
    FastLifeCycle::SetEndWeight(*fast, weight, LocalUser::Instance && LocalUser::Instance->UsesMetric());
    GoToEndGoal();
    EndRoutine();
}

// Closes the record and rearranges the notifications, but neither marks the fast dirty nor leaves
// the screen; EndRoutine has to follow.
void FastScreen::GoToEndGoal()
{
    const auto fast = ActiveFastLog();
    if (!fast)
        return;
    FastLifeCycle::End(*fast, DateTime::UtcNow());
    if (LocalUser::Instance)
        LocalUser::Instance->SetEndFastNotificationActive(false);
    if (IldrunToolbar::Instance)
        IldrunToolbar::Instance->SendNextFastReminderNotification();
    FastSchedule::SetScheduledIldrunNotifications();
    // Keeps later beats and button presses from ending the same fast again; only TakeOverNewFast
    // clears it.
    m_fastEnding = true;
}

Routine FastScreen::EndRoutine()
{
    // Held through the waits, so the fast that was ended is the one marked dirty, even if another
    // becomes current meanwhile.
    const auto fast = ActiveFastLog();
    LoadingMessage = "Saving your fast...";
    SetIsLoading(true);
    // Gives the loading message a frame to appear before the saving starts.
    co_await NextFrame();
    if (fast)
        fast->SetDirty(true);
    co_await Seconds(0.25);
    SetIsLoading(false);
    LoadingMessage.clear();
    if (!AppInfo::IsRunning(AppInfo::Fasting) && LocalUser::Instance)
        LocalUser::Instance->UpdateStatus();
    // The picker takes this screen's place, and the summary lies over it.
    const QPointer<IldrunToolbar> toolbar = m_Toolbar;
    if (!toolbar)
        co_return;
    // From here on only the local pointer is used, since this screen and its m_Toolbar may be gone
    // once the picker is in place.
    toolbar->PushSelect();
    toolbar->PushGoal();
}

Routine FastScreen::SetUpSave()
{
    co_await NextFrameSoon();
    // The end button is hidden while the save icon turns, and comes back before the fast is marked
    // dirty.
    Set(m_endFastShown, false);
    m_saveIcon->ActivateRotation();
    co_await Seconds(0.75);
    m_saveIcon->EndRotation();
    Set(m_endFastShown, true);
    co_await Seconds(0.25);
    if (const auto fast = ActiveFastLog())
        fast->SetDirty(true);
}

// With "+1 Hour" a start at 20:00 is offered in the picker as 21:00; picking 22:00 there means
// 21:00 in the record's terms.
DateTime FastScreen::UnshiftedPick(DateTime picked)
{
    return picked.AddHours(-DaylightShiftHours());
}

void FastScreen::ActivateDateTimeChange(bool changeStart)
{
    const auto fast = ActiveFastLog();
    if (!fast || !m_Toolbar)
        return;
    if (m_bonusTimeActive) {
        m_Toolbar->ShowMessage("Sorry, you can't change your fast once it's over. \nFeel free to start a new fast by "
                               "selecting End Fast below.",
                               "OK", "Fast Completed");
        return;
    }
    const DateTime shown = (changeStart ? fast->StartDate() : fast->EndDate()).ToLocalTime();
    m_Toolbar->PushDateTimePicker(shown.AddHours(DaylightShiftHours()), true, true,
                                  {this, [this, changeStart](DateTime picked) {
                                       if (changeStart)
                                           ChangeStartDateTime(picked);
                                       else
                                           ChangeEndDateTime(picked);
                                   }});
}

void FastScreen::ChangeStartDateTime(DateTime newStart)
{
    const auto fast = ActiveFastLog();
    if (!fast)
        return;
    const DateTime start = UnshiftedPick(newStart);
    // A refused move leaves the record, the texts and the notification as they were.
    if (!FastLifeCycle::MoveStart(*fast, start, DateTime::Now()))
        return;
    // Lets ChangeDisplayedDateTime make the notification again, as its hour count depends on the
    // start too.
    if (LocalUser::Instance)
        LocalUser::Instance->SetEndFastNotificationActive(false);
    ChangeDisplayedDateTime(start, fast->EndDate().ToLocalTime());
}

void FastScreen::ChangeEndDateTime(DateTime newEnd)
{
    const auto fast = ActiveFastLog();
    if (!fast)
        return;
    const DateTime end = UnshiftedPick(newEnd);
    if (!FastLifeCycle::MoveEnd(*fast, end, DateTime::Now()))
        return;
    if (LocalUser::Instance)
        LocalUser::Instance->SetEndFastNotificationActive(false);
    // The start is read back from the record after the move, while the new end is already local.
    ChangeDisplayedDateTime(fast->StartDate().ToLocalTime(), end);
}

void FastScreen::ActivateCancellation()
{
    if (m_Toolbar)
        m_Toolbar->PushSelect();
}
