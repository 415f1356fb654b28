/*
 * Checks the toolbar of the fast scene: which screen is home, how pushes change the stack, which
 * notifications it saves and how it changes places with the diet toolbar. The home is the timer
 * while the latest fast runs and the picker otherwise, and the tests reach it both by relaunching
 * and by pushing. Notifications are read back from the user's saved string, and with the clock set
 * their times can be compared exactly.
 */
#include "backend/services/SaveSystem.h"
#include "base/Clock.h"
#include "common/fasting/ScheduledFasts.h"
#include "driver/fixtures/IldrunSandbox.h"
#include "model/diary/FastLogManager.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/theme/Look.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class IldrunToolbarTest : public IldrunSandbox {
protected:
    static LocalUser& User() { return *LocalUser::Instance; }
    // Gives the registered name of the screen on top, or an empty string when there is none, so a
    // comparison fails with a readable message instead of crashing.
    static QString TopName()
    {
        const UIState* top = Bar().CurrentState();
        return top ? ScreenRegistry::NameOf(*top->metaObject()) : QString();
    }
    static QString HomeName()
    {
        const UIState* home = Bar().DefaultInstance();
        return home ? ScreenRegistry::NameOf(*home->metaObject()) : QString();
    }
    /// The saved notifications of a tag as "time title: message".
    static QStringList Saved(const QString& tag)
    {
        QStringList found;
        // Records are split at "|" and then at "^" into tag, time, title and message.
        // QStringList::value gives an empty string for a field that is not there, so a short
        // record does no harm.
        for (const QString& record : User().SavedNotifications().split(u'|', Qt::SkipEmptyParts)) {
            const QStringList fields = record.split(u'^');
            if (fields.value(0) == tag)
                found.append(fields.value(1) + " " + fields.value(2) + ": " + fields.value(3));
        }
        return found;
    }
};

TEST_F(IldrunToolbarTest, TheHomeIsTheTimerOnlyWhileTheLatestFastRuns)
{
    StartIldrun();
    EXPECT_EQ(HomeName(), "SelectScreen") << "Without any fast";
    EXPECT_TRUE(Bar().IsOwnEdition());

    MakeEndedFast(30, 16);
    RelaunchIldrun(false);
    EXPECT_EQ(HomeName(), "SelectScreen") << "The latest fast has ended";

    const FastLogPtr running = MakeFast(2, 16);
    // Clears the pointer so that the relaunch has to find the running fast again from the records.
    LocalUser::Instance->CurrentFast = nullptr;
    RelaunchIldrun(false);
    EXPECT_EQ(HomeName(), "FastScreen");
    ASSERT_TRUE(User().CurrentFast);
    // Compared by ID, because the fast found after a relaunch need not be the same object.
    EXPECT_EQ(User().CurrentFast->UniqueID(), running->UniqueID());
}

TEST_F(IldrunToolbarTest, ANewHomeClearsTheStackUnlessItIsTheHomeAlready)
{
    StartIldrun();
    // Kept to tell whether a later push left the home screen alone or replaced it with another of
    // the same kind, which the name alone would not show.
    UIState* picker = Bar().DefaultInstance();
    Bar().PushCustomTime();
    StepFrames(2);
    EXPECT_EQ(TopName(), "CustomTimeScreen");
    EXPECT_EQ(Bar().Stack().size(), 2) << "The pop before the push leaves the home screen";
    Bar().PushSelect();
    StepFrames(2);
    EXPECT_EQ(Bar().DefaultInstance(), picker) << "The picker was the home already";
    EXPECT_EQ(Bar().Stack().size(), 1);

    // Without a running fast there is no timer to show.
    User().CurrentFast = MakeEndedFast(20, 16);
    Bar().PushFast();
    StepFrames(2);
    EXPECT_EQ(HomeName(), "SelectScreen");

    MakeFast(1, 16);
    Bar().PushFast();
    StepFrames(2);
    UIState* timer = Bar().DefaultInstance();
    EXPECT_EQ(HomeName(), "FastScreen");
    // The logs lie over the timer when the timer is asked for again. The existing one has to come
    // back to the top, not a new copy.
    Bar().PushLogs();
    Bar().PushFast();
    StepFrames(2);
    EXPECT_EQ(Bar().DefaultInstance(), timer) << "No second timer";
    EXPECT_EQ(TopName(), "FastScreen");
}

TEST_F(IldrunToolbarTest, ScheduledFastsLayTheSummaryOverTheTimerAndOtherwiseShowTheFast)
{
    StartIldrun();
    MakeFast(1, 16);
    // Emits the signal directly in place of a real load. From the picker, true leads to the timer;
    // over the timer, false changes nothing and true brings the summary. The order matters,
    // because each step starts from the screen the one before it left.
    emit ScheduledFasts::Instance->fastsLoaded(true);
    StepFrames(2);
    EXPECT_EQ(TopName(), "FastScreen") << "From the picker, the running fast";
    emit ScheduledFasts::Instance->fastsLoaded(false);
    StepFrames(2);
    EXPECT_EQ(TopName(), "FastScreen") << "A return to the app that began and ended nothing leaves the timer alone";
    emit ScheduledFasts::Instance->fastsLoaded(true);
    StepFrames(2);
    EXPECT_EQ(TopName(), "GoalScreen");
    // The summary lies over the timer and does not take its place as home.
    EXPECT_EQ(HomeName(), "FastScreen");
}

TEST_F(IldrunToolbarTest, TheFastsNotificationsReplaceTheirOwnTag)
{
    // Set before the start, so every time below counts from exactly 8 PM.
    Clock::Set(DateTime(2026, 3, 7, 20, 0));
    StartIldrun();
    IldrunToolbar& bar = Bar();
    bar.SendEndFastNotification(DateTime(2026, 3, 8, 4, 0), "first");
    bar.SendEndFastNotification(DateTime(2026, 3, 8, 6, 0), "second");
    // Both calls use the same tag, so the second removes the first and one record is left.
    EXPECT_THAT(Saved("ACTIVEFAST"), ElementsAre("03/08/2026 06:00 AM Fast Completed!: second"));

    // The four texts come 1, 6, 16 and 36 minutes after 8 PM, with growing gaps of 5, 10 and 20
    // minutes between them. The toolbar adds a fifth of its own on the full hour.
    bar.SendEncouragementNotifications({"a", "b", "c", "d"});
    EXPECT_THAT(
        Saved("HUNGRYFAST"),
        ElementsAre("03/07/2026 08:01 PM Keep Going!: a", "03/07/2026 08:06 PM Keep Going!: b",
                    "03/07/2026 08:16 PM Keep Going!: c", "03/07/2026 08:36 PM Keep Going!: d",
                    "03/07/2026 09:00 PM Congratulations!: You made it another hour! Keep up the great work!!!"));

    // The reminder drops the encouragements and takes over the tag of the end notification. Eight
    // hours after 8 PM is 4 AM the next day.
    bar.SendNextFastReminderNotification();
    EXPECT_THAT(Saved("HUNGRYFAST"), ElementsAre());
    EXPECT_THAT(Saved("ACTIVEFAST"), ElementsAre("03/08/2026 04:00 AM Ready to Fast?: Your last fast ended 8 hours "
                                                 "ago. Ready for the next round?"));
    // Zero switches the reminder off, and the one already saved must be removed as well, not
    // merely left unrenewed.
    User().SetReminderTime(0);
    bar.SendNextFastReminderNotification();
    EXPECT_THAT(Saved("ACTIVEFAST"), ElementsAre()) << "No reminder, and none left pending";
}

TEST_F(IldrunToolbarTest, EncouragementsComeFromTheServerOnlyWhenItHasFour)
{
    // An empty text from the server gives the app's own four, which serve below as the answer for
    // any list that is too short, such as the three of "a;b;c".
    const QStringList ours = IldrunToolbar::EncouragementsFrom("");
    ASSERT_EQ(ours.size(), 4);
    EXPECT_EQ(ours[0], "Stay strong, you've got what it takes to reach your goal!");
    EXPECT_EQ(IldrunToolbar::EncouragementsFrom("a;b;c"), ours);

    const QStringList five = {"a", "b", "c", "d", "e"};
    // Four are picked from five, and the pick may differ from call to call, so it is repeated to
    // make a duplicate or a foreign text likely to show.
    for (int round = 0; round < 20; ++round) {
        const QStringList chosen = IldrunToolbar::EncouragementsFrom(five.join(u';'));
        ASSERT_EQ(chosen.size(), 4);
        EXPECT_EQ(QSet<QString>(chosen.begin(), chosen.end()).size(), 4) << "Four different ones";
        for (const QString& text : chosen)
            EXPECT_TRUE(five.contains(text));
    }
    // The empty part counts as a text, which makes four and avoids the fallback. Sets are compared
    // because the order is not fixed.
    const QStringList withEmpty = IldrunToolbar::EncouragementsFrom("a;b;;c");
    EXPECT_EQ(QSet<QString>(withEmpty.begin(), withEmpty.end()), QSet<QString>({"a", "b", "", "c"}));
}

TEST_F(IldrunToolbarTest, TheConnectionMessageComesOnceForAStoredFlag)
{
    StartIldrun();
    // Stored before the relaunch, since the toolbar looks at the flag as it starts.
    SaveSystem::SetBool("IldrunOffline", true);
    RelaunchIldrun(false);
    StepFrames(2);
    EXPECT_EQ(Top<Popup>().Title(), "Connection");
    // The flag is already cleared while the message is still open, so the message would not return
    // even if the app were closed without an answer.
    EXPECT_FALSE(SaveSystem::GetBool("IldrunOffline", true));
    Top<Popup>().ButtonPressed(1);
    RelaunchIldrun(false);
    EXPECT_FALSE(qobject_cast<Popup*>(Bar().CurrentState()));
}

TEST_F(IldrunToolbarTest, ADietEditionSwitchesToTheFastScenesAndBack)
{
    StartFromDiet("Zolvi");
    EXPECT_FALSE(Bar().IsOwnEdition());
    EXPECT_EQ(HomeName(), "SelectScreen");
    // One object is asked both before and after the switch, so it has to follow the scene and not
    // remember the edition it first saw.
    Look look;
    EXPECT_EQ(look.SceneEdition(), "Ildrun") << "The fast scene takes the fasting colour";
    Bar().SwitchToDiets();
    // The diet toolbar must exist and have a screen before the fast toolbar's Instance is checked,
    // as the two scenes replace each other over several frames.
    ASSERT_TRUE(RunUntil([] { return Toolbar::Instance && Toolbar::Instance->CurrentState(); }));
    EXPECT_FALSE(IldrunToolbar::Instance);
    EXPECT_EQ(look.SceneEdition(), "Zolvi");

    // Begun while the diet scene is showing, so the fast toolbar created next has to pick it up
    // and start on the timer instead of the picker.
    MakeFast(1, 16);
    Toolbar::Instance->SwitchToIldrun();
    AwaitFastScene();
    EXPECT_EQ(HomeName(), "FastScreen") << "A fast begun in the diet edition runs on";
}

} // namespace
