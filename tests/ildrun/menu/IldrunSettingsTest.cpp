/*
 * Checks how the settings rows and the stored user settings follow each other: opening the screen
 * fills the rows without saving, while a change to a row writes the settings back. Rows are driven
 * through Tapped and the Result methods, as if their editors had returned. The last tests cover
 * which editions show the account and how the groups are laid out at different widths.
 */
#include "ildrun/menu/IldrunSettings.h"
#include "MenuSandbox.h"
#include "ildrun/menu/IldrunAccountHandler.h"
#include "model/user/LocalUser.h"
#include "support/Stepping.h"

namespace {

class IldrunSettingsTest : public MenuSandbox {
protected:
    // Pushes a new screen on each call, so its rows are filled from what is stored at that moment.
    static IldrunSettings& Open()
    {
        Bar().PushSettingsMenu();
        StepFrames(2);
        return Top<IldrunSettings>();
    }

    // Reads from the top of the stack, so it works only while the settings screen lies there with
    // nothing over it.
    static QString Shown(const QString& name) { return Top<IldrunSettings>().Row(name)->ValueField(); }
};

} // namespace

TEST_F(IldrunSettingsTest, RowsShowTheSettingsAndFillingThemWritesNothing)
{
    StartIldrun();
    User().SetUsesMetric(true);
    // 68 inches are 172.72 cm, and the row shows 172 because the fraction is dropped, not rounded.
    // The 150 pounds set next become 68.04 kg, and 140 pounds become 63.50, shown without the last
    // zero.
    User().SetHeightInInches(68);
    User().SetCurrentWeightInLbs(150);
    User().SetGoalWeightInLbs(140);
    User().SetTimerCountingDown(false);
    User().SetCalendarFormat("dd/mm/yyyy");
    User().SetFastStartAlertDelayTime(15);

    Open();
    EXPECT_EQ(Shown("metric"), "Yes");
    EXPECT_EQ(Shown("height"), "172 CM");
    EXPECT_EQ(Shown("weight"), "68.04 KG");
    EXPECT_EQ(Shown("goalweight"), "63.5 KG");
    EXPECT_EQ(Shown("timerformat"), "Counting Up");
    EXPECT_FALSE(Top<IldrunSettings>().Row("timerformat")->MyBoolIndicator->IsOn());
    EXPECT_EQ(Shown("calendarformat"), "dd/mm/yyyy");
    EXPECT_EQ(Shown("startremindertime"), "15 min");
    // A save would have brought the metric values back through the inexact factors.
    EXPECT_EQ(User().CurrentWeightInLbs(), 150.0f);
    EXPECT_EQ(User().HeightInInches(), 68.0f);
}

TEST_F(IldrunSettingsTest, TheUnitSwitchConvertsWhatIsShownAndKeepsWhatIsStored)
{
    StartIldrun();
    User().SetUsesMetric(false);
    User().SetHeightInInches(68);
    User().SetCurrentWeightInLbs(150);
    IldrunSettings& screen = Open();
    EXPECT_EQ(Shown("height"), "5' 8\"");
    EXPECT_EQ(Shown("weight"), "150 Lbs");

    // The tap saves the unit but converts only the text in the rows. The stored inches and pounds
    // must stay exactly as they were, hence the exact comparisons below.
    screen.Row("metric")->Tapped();
    EXPECT_TRUE(User().UsesMetric());
    EXPECT_EQ(Shown("height"), "172 CM");
    EXPECT_EQ(Shown("weight"), "68.04 KG");
    EXPECT_EQ(User().HeightInInches(), 68.0f);
    EXPECT_EQ(User().CurrentWeightInLbs(), 150.0f);

    // Any change writes every row back, the measurements through the factors, which are not exact inverses.
    screen.Row("fullname")->StringResult("Ann");
    EXPECT_EQ(User().FullName(), "Ann");
    EXPECT_NEAR(User().CurrentWeightInLbs(), 149.9997f, 0.0001f);
    EXPECT_NEAR(User().HeightInInches(), 68.00004f, 0.0001f);
    EXPECT_TRUE(User().UsesMetric());

    // The weight has drifted to about 149.9997 pounds by now, and the row's rounding still shows
    // it as 150.
    screen.Row("metric")->Tapped();
    EXPECT_FALSE(User().UsesMetric());
    EXPECT_EQ(Shown("weight"), "150 Lbs");
}

TEST_F(IldrunSettingsTest, EachRowWritesItsOwnSetting)
{
    StartIldrun();
    IldrunSettings& screen = Open();
    screen.Row("minimumweighttime")->IntResult(24);
    // Zero is a real value here and must be stored as such, not taken for a missing entry.
    screen.Row("remindertime")->IntResult(0);
    screen.Row("daylightsavings")->StringResult("+1 Hour");
    // A tap flips the switch, so the false expected below depends on the setting being on for a
    // new user. The same goes for the timer format.
    screen.Row("twelvehourclock")->Tapped();
    screen.Row("timerformat")->Tapped();
    screen.Row("calendarformat")->StringResult("yyyy/mm/dd");
    screen.Row("goalweight")->FloatResult(130);
    EXPECT_EQ(User().MinimumWeightTime(), 24);
    EXPECT_EQ(User().ReminderTime(), 0);
    EXPECT_EQ(User().DaylightSavings(), "+1 Hour");
    EXPECT_FALSE(User().TwelveHourFormat());
    EXPECT_FALSE(User().TimerCountingDown());
    EXPECT_EQ(User().CalendarFormat(), "yyyy/mm/dd");
    EXPECT_EQ(User().GoalWeightInLbs(), 130.0f);
}

TEST_F(IldrunSettingsTest, TheScheduleReminderIsHeldBetweenNoneAndAnHour)
{
    StartIldrun();
    IldrunSettings& screen = Open();
    // 90 is cut to 60 and -5 is raised to 0, while 30 and the limit 60 itself pass unchanged. Only
    // the first pair spells out its type, which the others take over.
    for (const auto& [entered, stored] : {std::pair{90, 60}, {-5, 0}, {30, 30}, {60, 60}}) {
        screen.Row("startremindertime")->IntResult(entered);
        EXPECT_EQ(User().FastStartAlertDelayTime(), stored) << entered;
        // The row repeats the number as entered, even where the stored one was held to the limit,
        // so after 90 it reads "90 min" with 60 stored.
        EXPECT_EQ(Shown("startremindertime"), QString::number(entered) + " min");
    }
    // A new screen is needed to see the stored value, since the open one keeps showing what was
    // entered.
    Bar().Pop();
    StepFrames(2);
    Open();
    EXPECT_EQ(Shown("startremindertime"), "60 min");
}

TEST_F(IldrunSettingsTest, OnlyTheEditionsOwnAppShowsTheAccount)
{
    StartIldrun();
    IldrunSettings& own = Open();
    EXPECT_TRUE(own.IsAccountShown());
    // The account rows get two more frames to fill before they are read.
    StepFrames(2);
    EXPECT_EQ(Shown("username"), "No Account");

    StartFromDiet("Zolvi");
    IldrunSettings& other = Open();
    EXPECT_FALSE(other.IsAccountShown());
    StepFrames(2);
    // The section was never loaded either.
    EXPECT_EQ(Shown("username"), "");
}

TEST_F(IldrunSettingsTest, OnATabletOnItsSideTheGroupsStandInTwoColumnsAndFollowTheWidthBothWays)
{
    // A window wide enough for two columns, 1180 by 820.
    Driver& app = OpenIldrun({1180, 820});
    app.Tap("Menu");
    app.Tap("Settings");
    // The account and the fasting rows on the left, the personal ones on the right, all in sight at once.
    app.See("Create Account");
    app.See("Daylight Saving");
    app.See("Date Format");

    // Narrow comes first because the window starts wide, so the loop crosses the change of layout
    // once in each direction.
    for (const bool wide : {false, true}) {
        app.Resize(wide ? QSize(1180, 820) : QSize(360, 640));
        app.See("Create Account");
        // Sees only reports whether the row is in sight, so its absence on the narrow window can
        // be expected. There the row is reached by scrolling, while on the wide one it is visible
        // at once.
        EXPECT_EQ(app.Sees("Date Format"), wide) << "the last row stands below the others on a phone";
        app.ScrollTo("Date Format");
        app.See("Metric Units");
    }
}
