/*
 * Drives the running-fast timer through its whole life: set-up, ticking, changed times, water and
 * salt, and the end that leads to the summary. The screen reads the user's current fast, so a test
 * makes a fast, opens the timer on it, moves the frame loop and then compares the texts with the
 * fast, the user's settings and the saved file. How time moves matters: zero-length frames keep
 * exact clock values, and passed time lets ticks, animations and delayed saves happen. Most tests
 * call the screen directly, and a few tap through a window.
 */
#include "ildrun/timer/FastScreen.h"
#include "base/Clock.h"
#include "driver/Driver.h"
#include "ildrun/timer/GoalScreen.h"
#include "ildrun/timer/TimerSandbox.h"
#include "model/diary/FastLogManager.h"
#include "model/user/LocalUser.h"
#include "support/Stepping.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/numbers/DateTimePicker.h"
#include "ui/dialogs/numbers/NumberPopupText.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// The tests share the user's current fast and the toolbar's screen stack, so a helper that changes
// either affects whatever timer is on top.
class FastScreenTest : public TimerSandbox {
protected:
    static std::shared_ptr<FastLog> Current() { return User().CurrentFast; }

    /// A new timer on the given fast, set up and ticked once.
    static FastScreen& Show(const std::shared_ptr<FastLog>& fast)
    {
        // The fast has to be current before the timer is pushed, because the screen takes it from
        // the user. The stack is emptied first, so a reference from an earlier Show no longer
        // names the timer on top and must not be used again.
        User().CurrentFast = fast;
        Bar().ClearStack();
        Bar().Push("FastScreen");
        Still(2);
        return Top<FastScreen>();
    }
    /// Frames that let no time pass, so that a clock shows what the fast was made for.
    static void Still(int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
            FrameLoop::Instance().Step(0);
    }
    /// What the clock shows, in seconds.
    static int Shown(const FastScreen& timer)
    {
        // The fields are hours, minutes and seconds without the day count, so two readings can be
        // compared only while the number of days stays the same.
        const QStringList fields = timer.TimerFields();
        return fields[0].toInt() * 3600 + fields[1].toInt() * 60 + fields[2].toInt();
    }
    static Popup& Dialog() { return Top<Popup>(); }
    /// The fast as its file holds it.
    static FastLogPtr Stored(const FastLogPtr& fast)
    {
        // Reading the file afresh shows what really reached the disk, not what the object in
        // memory holds. A failed read throws, so callers may use the result without a null check.
        if (FastLogPtr stored = SaveableSyncObject::CreateFromFile<FastLog>(fast->SavePath()))
            return stored;
        throw DriveError("The fast's file cannot be read");
    }
    static int SavedWithTag(const QString& tag)
    {
        // Saved notifications are one string, parted by | with the tag in front of a ^ in each
        // entry. Anchoring the pattern at the start keeps a tag inside a message text from being
        // counted. The tag goes into the pattern as it is, so it must hold no special characters.
        return int(User()
                       .SavedNotifications()
                       .split('|', Qt::SkipEmptyParts)
                       .filter(QRegularExpression("^" + tag + "\\^"))
                       .size());
    }
};

TEST_F(FastScreenTest, TheClockDayCountLengthAndProgressFollowTheFast)
{
    struct Case {
        double hoursAgo;
        double length;
        bool countingDown;
        QString timer, day, goal, progress;
    };
    // Counting down, the rest is shown with whole days split off: 36 - 6 = 30 hours reads 1 day
    // and 06 hours, and 60 - 12 = 48 reads 2 days and zeros. Progress is rounded and padded to two
    // digits: 2.5 / 16 is 15.6, shown as 16, and 1 / 16.5 is 6.06, shown as 06.
    const Case cases[] = {
        {2.5, 16, true, "13     30     00", "", "16 Hour Fast", "16% Complete!"},
        {2.5, 16, false, "02     30     00", "", "16 Hour Fast", "16% Complete!"},
        {6, 36, true, "06     00     00", "1 Day", "36 Hour Fast", "17% Complete!"},
        {12, 60, true, "00     00     00", "2 Days", "60 Hour Fast", "20% Complete!"},
        {1, 16.5, true, "15     30     00", "", "16.5 Hour Fast", "06% Complete!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal.toStdString() + (c.countingDown ? " down" : " up"));
        User().SetTimerCountingDown(c.countingDown);
        const FastLogPtr fast = MakeFast(c.hoursAgo, 16);
        // The end is set from the fast's own start, which gives lengths such as 16.5 hours without
        // moving the start.
        fast->SetEndDate(fast->StartDate().AddHours(c.length));
        FastScreen& timer = Show(fast);
        EXPECT_EQ(timer.TimerText(), c.timer);
        EXPECT_EQ(timer.DayTimeShown(), !c.day.isEmpty());
        if (!c.day.isEmpty()) {
            EXPECT_EQ(timer.DayTimeText(), c.day);
        }
        EXPECT_EQ(timer.GoalBarText(), c.goal);
        EXPECT_EQ(timer.ProgressText(), c.progress);
        EXPECT_EQ(timer.CountdownTypeText(), c.countingDown ? "Time Remaining" : "Time Completed");
        // Each direction has its own bar, left for counting down and right for counting up, and
        // the other one has to be empty.
        EXPECT_GT(c.countingDown ? timer.ProgressLeft() : timer.ProgressRight(), 0);
        EXPECT_EQ(c.countingDown ? timer.ProgressRight() : timer.ProgressLeft(), 0);
    }
}

TEST_F(FastScreenTest, TheSetUpDrawsTheCountersTimesAndNotificationOnceAndSavesTheFast)
{
    User().SetTwelveHourFormat(false);
    const FastLogPtr fast = MakeFast(2, 16);
    fast->SetWaterGlasses(2.5f);
    // Salt is kept in whole grams: opening the timer turns 3.7 into 3 on the fast itself, not only
    // in the text. The fills show the full marks, 10 glasses (2.5 / 10 = 0.25) and 20 pinches (3 /
    // 20 = 0.15).
    fast->SetSaltGrams(3.7f);
    const DateTime savedBefore = fast->LastSavedUTC();
    FastScreen& timer = Show(fast);

    EXPECT_EQ(timer.WaterLevelText(), "2.5 Glasses");
    EXPECT_EQ(timer.SaltLevelText(), "3 Pinches");
    EXPECT_EQ(fast->SaltGrams(), 3);
    EXPECT_FLOAT_EQ(timer.WaterFill(), 0.25f);
    EXPECT_FLOAT_EQ(timer.SaltFill(), 0.15f);
    EXPECT_EQ(timer.StartTimeText(), "08:30");
    // 08:30 plus 16 hours passes midnight, so the end has the next day's date.
    EXPECT_EQ(timer.EndTimeText(), "00:30");
    EXPECT_EQ(timer.StartDateText(), "03/07");
    EXPECT_EQ(timer.EndDateText(), "03/08");
    EXPECT_TRUE(User().EndFastNotificationActive());
    EXPECT_TRUE(User().SavedNotifications().contains("You've reached the end of your 16 hour fast!"));
    EXPECT_FALSE(User().Virgin());

    // The End Fast button makes way for the save icon, then the fast is stored.
    StepFrames(1);
    EXPECT_FALSE(timer.EndFastShown());
    EXPECT_TRUE(timer.SaveIcon()->IsShown());
    // The save icon needs about a second. Tests that go on to end or edit a fast pass 1.1 seconds
    // first, so that this opening save is behind them.
    PassTime(1.1);
    EXPECT_TRUE(timer.EndFastShown());
    EXPECT_FALSE(timer.SaveIcon()->IsShown());
    EXPECT_GT(fast->LastSavedUTC(), savedBefore);
}

TEST_F(FastScreenTest, WithoutAFastTheTimerDrawsNothing)
{
    // The capture must exist before the screen is pushed, or the message written during set-up
    // would be missed.
    LogCapture log;
    User().CurrentFast = nullptr;
    Bar().Push("FastScreen");
    StepFrames(2);
    PassTime(2);
    FastScreen& timer = Top<FastScreen>();
    EXPECT_TRUE(log.Contains("Active fast log was NULL in BeginEndFast. Begin was True"));
    EXPECT_EQ(timer.TimerText(), "");
    EXPECT_EQ(timer.CurrentWaterLevel(), 0);
    EXPECT_EQ(timer.CurrentSaltLevel(), 0);
    // A step without a fast must neither crash nor raise the level, as there is nothing to store
    // it in.
    timer.AdjustWaterLevel(true);
    EXPECT_EQ(timer.WaterLevelText(), "0.0 Glasses");
}

TEST_F(FastScreenTest, PastItsEndARunningFastCountsBonusTimeAndAlternatesItsDayCount)
{
    const FastLogPtr fast = MakeFast(18, 16);
    FastScreen& timer = Show(fast);
    EXPECT_TRUE(timer.IsBonusTime());
    // Past the goal the clock shows the time since the start, 18 hours, and not the 2 hours over
    // it. The direction can't be switched any more, so the swap button is hidden.
    EXPECT_EQ(timer.TimerText(), "18     00     00");
    EXPECT_EQ(timer.DayTimeText(), "Done!");
    EXPECT_EQ(timer.GoalBarText(), "You've reached your goal!");
    EXPECT_EQ(timer.ProgressText(), "100% Complete!");
    EXPECT_FALSE(timer.SwapShown());

    // Changing its times is over; ending it asks nothing.
    timer.ActivateDateTimeChange(true);
    EXPECT_EQ(Dialog().Title(), "Fast Completed");
    Dialog().ButtonPressed(1);
    StepFrames(2);

    // 25 hours are a day and an hour, so the one label has to serve for both the day count and
    // "Done!". It changes every second: four readings give two of each, whichever comes first.
    const FastLogPtr longer = MakeFast(25, 24);
    User().CurrentFast = longer;
    PassTime(1);
    QStringList seen;
    for (int second = 0; second < 4; ++second) {
        seen.append(timer.DayTimeText());
        PassTime(1);
    }
    EXPECT_EQ(seen.count("1 Day"), 2) << seen.join(", ").toStdString();
    EXPECT_EQ(seen.count("Done!"), 2) << seen.join(", ").toStdString();
    EXPECT_NE(seen[0], seen[1]);
}

TEST_F(FastScreenTest, TheClockTicksOnlyWhileShownAndTheAppRuns)
{
    FastScreen& timer = Show(MakeFast(2.5, 16));
    const int start = Shown(timer);
    // 16 hours less 2.5 leave 13:30:00, still exact because Show lets no time pass.
    EXPECT_EQ(start, 13 * 3600 + 30 * 60);
    PassTime(1);
    EXPECT_EQ(Shown(timer), start - 1);

    Bar().PushGoal();
    StepFrames(2);
    PassTime(5);
    // The hidden timer keeps its last text while the time runs on. Once back it works the rest out
    // from the clock, so the 5 missed seconds are made up in one go. The pause below follows the
    // same rule. One second of tolerance covers where the beat falls.
    EXPECT_EQ(Shown(timer), start - 1);
    Bar().PopToDefault();
    StepFrames(1);
    EXPECT_NEAR(Shown(timer), start - 6, 1);

    const int beforePause = Shown(timer);
    FrameLoop::Instance().SetPaused(true);
    PassTime(3);
    EXPECT_EQ(Shown(timer), beforePause);
    FrameLoop::Instance().SetPaused(false);
    StepFrames(1);
    EXPECT_NEAR(Shown(timer), beforePause - 3, 1);
    // Between beats nothing asks for a frame.
    PassTime(2.2);
    EXPECT_FALSE(FrameLoop::Instance().WantsFrame());
}

TEST_F(FastScreenTest, EndingAsksFirstThenStoresTheFastAndLaysTheSummaryOverThePicker)
{
    const FastLogPtr fast = MakeFast(3, 16);
    FastScreen& timer = Show(fast);
    PassTime(1.1);

    timer.ActivateEndGoal();
    EXPECT_EQ(Dialog().Title(), "End Active Fast?");
    // Button 1 keeps the fast and button 2 ends it. The same timer must still be on top after a
    // refusal.
    Dialog().ButtonPressed(1);
    PassTime(1);
    EXPECT_TRUE(fast->FastActive());
    EXPECT_EQ(&Top<FastScreen>(), &timer);

    // The status is emptied first so that the check at the end can tell whether ending the fast
    // wrote one.
    User().SetProgressStatus("");
    timer.ActivateEndGoal();
    Dialog().ButtonPressed(2);
    StepFrames(1);
    EXPECT_FALSE(fast->FastActive());
    // The end is the moment of the answer, not the planned end 13 hours later.
    EXPECT_LT((DateTime::UtcNow() - fast->EndDate()).TotalSeconds(), 0.1);
    EXPECT_FALSE(User().EndFastNotificationActive());
    EXPECT_TRUE(User().SavedNotifications().contains("Ready to Fast?"));
    PassTime(0.5);
    // Top throws when another screen is on top, so not throwing is the proof that the summary is
    // showing.
    EXPECT_NO_THROW(Top<GoalScreen>());
    EXPECT_FALSE(Bar().IsLoading());
    // The edition's own app shares no status with friends.
    EXPECT_TRUE(User().ProgressStatus().isEmpty());
}

TEST_F(FastScreenTest, AnEndWeightIsAskedInTheUsersUnitsAndADismissedDialogKeepsTheFastRunning)
{
    User().SetUsesMetric(true);
    // The third argument gives the fast a weight in pounds, and with it ending asks for an end
    // weight. At 18 of 16 hours the goal is reached, so the "End Active Fast?" question is skipped
    // and the number dialog comes at once.
    const FastLogPtr fast = MakeFast(18, 16, 180);
    FastScreen& timer = Show(fast);

    timer.ActivateEndGoal();
    StepFrames(1);
    // Weights are held in pounds and only shown in the user's unit: 180 * 0.453592 = 81.64656 kg.
    // The typed 80 kg goes back the other way as 176.3696 pounds.
    EXPECT_FLOAT_EQ(Top<NumberPopupText>().StartingValue, 81.64656f);
    // Going back gives no weight, and the timer takes that as a change of mind: the fast isn't
    // ended without one.
    Bar().BackPressed();
    PassTime(1);
    EXPECT_TRUE(fast->FastActive());
    EXPECT_EQ(&Top<FastScreen>(), &timer);

    timer.ActivateEndGoal();
    StepFrames(1);
    Top<NumberPopupText>().SetText("80");
    Top<NumberPopupText>().Complete();
    PassTime(1);
    EXPECT_FALSE(fast->FastActive());
    EXPECT_NEAR(fast->EndWeight(), 176.3696f, 0.001f);
    EXPECT_NO_THROW(Top<GoalScreen>());
}

TEST_F(FastScreenTest, APickedTimeIsStoredAsPickedWithTheDaylightShiftUndone)
{
    struct Case {
        QString daylight;
        bool start;
        int pickedHour; ///< Local, on the day of the clock.
        int storedHour; ///< -1: no change.
    };
    // The clock stands at 10:30; the fast began at 08:00 and ends at 00:00.
    const Case cases[] = {
        {"Auto", true, 6, 6},    {"+1 Hour", true, 7, 6},    {"-1 Hour", true, 5, 6}, {"Auto", true, 11, -1},
        {"Auto", false, 22, 22}, {"+1 Hour", false, 23, 22}, {"Auto", false, 9, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.daylight + (c.start ? " start " : " end ") + QString::number(c.pickedHour)).toStdString());
        User().SetDaylightSavings(c.daylight);
        const FastLogPtr fast = MakeFast(2.5, 16);
        FastScreen& timer = Show(fast);
        const DateTime before = c.start ? fast->StartDate() : fast->EndDate();
        const DateTime picked = DateTime::Today().AddHours(c.pickedHour);
        if (c.start)
            timer.ChangeStartDateTime(picked);
        else
            timer.ChangeEndDateTime(picked);
        // The fast's dates are turned into local time before they are compared with the local
        // hours of the table.
        const DateTime after = (c.start ? fast->StartDate() : fast->EndDate()).ToLocalTime();
        const DateTime expected = c.storedHour < 0 ? before.ToLocalTime() : DateTime::Today().AddHours(c.storedHour);
        EXPECT_EQ(after, expected);
    }
}

TEST_F(FastScreenTest, ThePickerOpensAtTheShownTimeAndItsAnswerChangesTheFast)
{
    User().SetDaylightSavings("+1 Hour");
    const FastLogPtr fast = MakeFast(2.5, 16);
    FastScreen& timer = Show(fast);
    User().SetEndFastNotificationActive(true);
    timer.ActivateDateTimeChange(true);
    StepFrames(2);
    DateTimePicker& picker = Top<DateTimePicker>();
    ASSERT_TRUE(bool(picker.OnDateSelectedCallback));
    // The callback is called directly in place of a tap in the picker. 7 less the shift is 6:00,
    // and with the end still at midnight the fast is now 18 hours long, as the new notification
    // must say.
    picker.OnDateSelectedCallback(DateTime::Today().AddHours(7));
    EXPECT_EQ(fast->StartDate().ToLocalTime(), DateTime::Today().AddHours(6));
    // The notification is made again for the new times.
    EXPECT_TRUE(User().EndFastNotificationActive());
    EXPECT_TRUE(User().SavedNotifications().contains("You've reached the end of your 18 hour fast!"));
}

TEST_F(FastScreenTest, AFastEndedElsewhereKeepsItsEndWhenTheTimerFinishesIt)
{
    const FastLogPtr fast = MakeFast(3, 16);
    FastScreen& timer = Show(fast);
    const DateTime realEnd = fast->StartDate().AddHours(2);
    // Ended behind the timer's back, as a change from outside would do. The next tick notices it
    // and starts the ending, which must keep the given end and not put the present moment in its
    // place. The end is checked again after the summary opens, since a late save could still
    // overwrite it.
    fast->SetFastActive(false);
    fast->SetEndDate(realEnd);
    PassTime(1);
    EXPECT_TRUE(timer.IsEnding());
    EXPECT_EQ(fast->EndDate(), realEnd);
    PassTime(1);
    EXPECT_NO_THROW(Top<GoalScreen>());
    EXPECT_EQ(fast->EndDate(), realEnd);
}

TEST_F(FastScreenTest, AnotherCurrentFastUnderTheSameTimerStartsAfresh)
{
    FastScreen& timer = Show(MakeFast(18, 16));
    ASSERT_TRUE(timer.IsBonusTime());
    const QString firstEnd = timer.EndTimeText();

    // A scheduled fast takes the place of the one before, with the summary over the timer.
    Current()->SetFastActive(false);
    // The flag is left set, as if the first fast's notification were still there. The new fast
    // must get its own all the same.
    User().SetEndFastNotificationActive(true);
    // MakeFast also makes the fast the current one, so the timer meets it without a new Show.
    // Bonus time, the ending state and the day label of the first fast must all go: 16 - 1 leaves
    // 15:00:00, and 1 / 16 is 06%.
    const FastLogPtr next = MakeFast(1, 16);
    Bar().PushGoal();
    Still(2);
    Bar().PopToDefault();
    Still(2);

    EXPECT_FALSE(timer.IsBonusTime());
    EXPECT_FALSE(timer.IsEnding());
    EXPECT_EQ(timer.TimerText(), "15     00     00");
    EXPECT_EQ(timer.ProgressText(), "06% Complete!");
    EXPECT_FALSE(timer.DayTimeShown());
    EXPECT_NE(timer.EndTimeText(), firstEnd);
    EXPECT_TRUE(next->FastActive());
    EXPECT_TRUE(User().SavedNotifications().contains("You've reached the end of your 16 hour fast!"));
    EXPECT_EQ(&Top<FastScreen>(), &timer);
}

TEST_F(FastScreenTest, WaterAndSaltStepAndEachStepIsStoredAtOnce)
{
    const FastLogPtr fast = MakeFast(2, 16);
    FastScreen& timer = Show(fast);
    PassTime(1.1);

    for (int tap = 0; tap < 10; ++tap) {
        timer.TapWaterOrSalt(true);
        // A press has to be released before the next one, or it would count as a hold and open the
        // panel.
        timer.ReleasePointer();
        // On the disk before the next frame: the app may be ended at any moment after the screen showed it.
        EXPECT_FLOAT_EQ(Stored(fast)->WaterGlasses(), 0.5f * float(tap + 1));
        PassTime(0.2);
    }
    EXPECT_EQ(timer.WaterLevelText(), "5.0 Glasses");
    PassTime(3);
    EXPECT_FLOAT_EQ(timer.WaterFill(), 0.5f);

    for (int tap = 0; tap < 25; ++tap) {
        // These taps follow each other with no frame between them, and none may be lost.
        timer.TapWaterOrSalt(false);
        timer.ReleasePointer();
    }
    EXPECT_EQ(Stored(fast)->SaltGrams(), 25);
    PassTime(3);
    EXPECT_EQ(timer.SaltLevelText(), "25 Pinches");
    // 25 pinches are more than the 20 that fill the shaker: the fill stops at 1 while the count
    // goes on.
    EXPECT_FLOAT_EQ(timer.SaltFill(), 1);

    // Nothing goes below 0.
    fast->SetWaterGlasses(0);
    // The level was changed on the fast directly, and Refresh brings the timer up to date before
    // the step down is tried.
    timer.Refresh();
    timer.AdjustWaterLevel(false);
    EXPECT_EQ(timer.WaterLevelText(), "0.0 Glasses");
    EXPECT_EQ(fast->WaterGlasses(), 0);
}

TEST_F(FastScreenTest, HoldingTheGlassOpensThePanelWhoseStepsAreStoredAtOnce)
{
    const FastLogPtr fast = MakeFast(2, 16);
    FastScreen& timer = Show(fast);
    PassTime(1.1);

    // Let go early: one half glass, no panel.
    timer.TapWaterOrSalt(true);
    // A quarter of a second is still a tap, and 0.55 seconds is a hold. The press itself adds the
    // half glass, so the hold below also brings the level from 0.5 to 1.0 as the panel opens.
    PassTime(0.25);
    timer.ReleasePointer();
    PassTime(0.5);
    EXPECT_FALSE(timer.LevelButtonsActive());
    EXPECT_FLOAT_EQ(Stored(fast)->WaterGlasses(), 0.5f);

    timer.TapWaterOrSalt(true);
    PassTime(0.55);
    EXPECT_TRUE(timer.LevelButtonsActive());
    EXPECT_EQ(timer.WaterLevelText(), "1.0 Glasses");
    timer.ReleasePointer();
    timer.AdjustWaterLevel(true);
    timer.AdjustWaterLevel(true);
    timer.AdjustWaterLevel(false);
    // From 1.0 two steps up and one down give 1.5, on the disk without any frame in between.
    EXPECT_FLOAT_EQ(Stored(fast)->WaterGlasses(), 1.5f);
    PassTime(2);
    EXPECT_EQ(timer.WaterLevelText(), "1.5 Glasses");

    // A tap on the glass only closes the panel.
    timer.TapWaterOrSalt(true);
    timer.ReleasePointer();
    EXPECT_FALSE(timer.LevelButtonsActive());
    EXPECT_EQ(timer.WaterLevelText(), "1.5 Glasses");
    EXPECT_FLOAT_EQ(Stored(fast)->WaterGlasses(), 1.5f);
}

TEST_F(FastScreenTest, HungrySendsEncouragementUnlessTheEndIsNear)
{
    // One hour is left here, which counts as near the end, so nothing is scheduled. The second
    // fast has two hours left and gets the messages.
    FastScreen& timer = Show(MakeFast(15, 16));
    timer.DisplayEncouragement();
    EXPECT_EQ(Dialog().Title(), "Almost Done!");
    EXPECT_EQ(SavedWithTag("HUNGRYFAST"), 0);
    Dialog().ButtonPressed(1);
    StepFrames(2);

    FastScreen& other = Show(MakeFast(14, 16));
    other.DisplayEncouragement();
    EXPECT_EQ(Dialog().Title(), "Hungry?");
    EXPECT_EQ(SavedWithTag("HUNGRYFAST"), 5);
    EXPECT_EQ(SavedWithTag("ACTIVEFAST"), 1);
    // Without four messages from the server, our own four come in order.
    EXPECT_TRUE(User().SavedNotifications().contains("Stay strong, you've got what it takes to reach your goal!"));
    EXPECT_TRUE(User().SavedNotifications().contains("You made it another hour! Keep up the great work!!!"));
}

TEST_F(FastScreenTest, TheDirectionSwitchIsRememberedAndEmptiesTheBarItLeaves)
{
    FastScreen& timer = Show(MakeFast(2.5, 16));
    EXPECT_GT(timer.ProgressLeft(), 0);
    timer.ChangeCountdownType();
    EXPECT_FALSE(User().TimerCountingDown());
    // The left bar is emptied by the switch itself, before any time passes. The right one is
    // checked after the next tick.
    EXPECT_EQ(timer.ProgressLeft(), 0);
    EXPECT_EQ(timer.CountdownTypeText(), "Time Completed");
    PassTime(1);
    EXPECT_NEAR(Shown(timer), 2 * 3600 + 30 * 60, 1);
    EXPECT_GT(timer.ProgressRight(), 0);
}

TEST_F(FastScreenTest, AFastIsLoggedAndEndedByTapping)
{
    const FastLogPtr fast = MakeFast(2, 16, 180);
    Driver& app = OpenWindow();
    Bar().Push("FastScreen");
    // The End Fast button is hidden while the opening save shows its icon, so the wait lets it
    // return before it is tapped.
    app.Wait(1.5);
    app.See("16 Hour Fast");
    app.See("Time Remaining");
    app.Tap("@WaterGlass");
    app.See("0.5 Glasses");
    app.Tap("@SaltShaker");
    app.See("1 Pinches");
    app.Tap("@CountdownTypeButton");
    app.See("Time Completed");

    app.Tap("End Fast");
    app.Tap("Yes");
    app.See("End Weight");
    // Without metric units the number is already in pounds and is stored unchanged.
    app.Type("175");
    app.Key("Enter");
    app.Wait(1);
    app.See("Fast Summary");
    app.See("Your last five fasts");
    EXPECT_FALSE(fast->FastActive());
    EXPECT_FLOAT_EQ(fast->EndWeight(), 175);
    EXPECT_FLOAT_EQ(fast->WaterGlasses(), 0.5f);
    EXPECT_EQ(fast->SaltGrams(), 1);
}

TEST_F(FastScreenTest, OpeningTheAppOnARunningFastAndOnlyLookingLeavesItsRecordAsItWas)
{
    const FastLogPtr fast = MakeFast(2, 16);
    const QString path = fast->SavePath();
    const auto read = [&] {
        QFile file(path);
        // A file that can't be opened reads as empty. The check that the first reading isn't empty
        // keeps two failed readings from passing as an unchanged record.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = read();
    ASSERT_FALSE(before.isEmpty());
    RelaunchIldrun(false);
    Driver& app = OpenWindow();
    app.See("16 Hour Fast");
    app.Wait(3);
    // Leaving the timer and coming back runs its showing code again, which mustn't write the
    // record either. The waits give a delayed save time to happen.
    app.Tap("@HistoryButton");
    app.Tap("@FastButton");
    app.See("Time Remaining");
    app.Wait(3);
    EXPECT_EQ(read(), before) << "the record is written when it changes";
}

// The same helpers under another edition: the override decides which app the sandbox starts.
class FastScreenInDietTest : public FastScreenTest {
protected:
    QString Edition() const override { return "Zolvi"; }
};

TEST_F(FastScreenInDietTest, InAnotherEditionTheTimerLeadsBackToItAndSharesTheEndedFast)
{
    FastScreen& timer = Show(MakeFast(3, 16));
    EXPECT_FALSE(timer.IsOwnEdition());
    User().SetProgressStatus("");
    timer.ActivateEndGoal();
    Dialog().ButtonPressed(2);
    PassTime(1);
    EXPECT_NO_THROW(Top<GoalScreen>());
    // Friends see the ended fast.
    EXPECT_FALSE(User().ProgressStatus().isEmpty());
    EXPECT_FALSE(Top<GoalScreen>().IsOwnEdition());

    // The way back loads another scene, so the toolbar may not exist for a while. The condition
    // tests the instance before asking for its state, and the wait gives up after its limit.
    Top<GoalScreen>().SwitchToDiets();
    ASSERT_TRUE(RunUntil([] { return Toolbar::Instance && Toolbar::Instance->CurrentState(); }, 30));
}

} // namespace
