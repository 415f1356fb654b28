/*
 * Checks how the settings screen shows the user's values and how each row writes them back. The
 * tests set values on the user, open the screen through the menu and read the text of the rows.
 * They then act on a row by a tap or by handing it the result its dialog would give. Weight is
 * stored in pounds whatever unit is shown, so several checks compare the stored number and the
 * text side by side.
 */
#include "vormack/menu/VormackSettings.h"
#include "MenuFixture.h"
#include "ui/dialogs/numbers/NumberPopupText.h"
#include "vormack/menu/VormackAccountHandler.h"

namespace {

class VormackSettingsTest : public MenuFixture {
protected:
    // Goes through the menu as a user would, and pushes a new screen each time, which reads the
    // current settings.
    static VormackSettings& Open()
    {
        OpenMenu().TappedSettings();
        StepFrames(2);
        return Top<VormackSettings>();
    }

    // Throws with the row's name if there is none, so a missing row ends the test with a clear
    // message instead of a null access. The settings screen must be on top.
    static ChangeVariableButton& Row(const QString& name)
    {
        ChangeVariableButton* row = Top<VormackSettings>().Row(name);
        if (!row)
            throw DriveError("No row " + name);
        return *row;
    }
    static QString Shown(const QString& name) { return Row(name).ValueField(); }
};

} // namespace

TEST_F(VormackSettingsTest, RowsShowTheSettingsAndFillingThemWritesNothing)
{
    StartVormack();
    User().SetUsesMetric(true);
    // Set in pounds although metric is on: 150 lbs times 0.4536 gives the 68.04 KG shown below.
    User().SetCurrentWeightInLbs(150);
    User().SetFullName("Ann Lee");
    User().SetCalendarFormat("yyyy/mm/dd");
    User().SetBarbellType("Small");
    User().SetApplicationTheme(ThemeMode::Light);

    Open();
    EXPECT_EQ(Shown("currentweight"), "68.04 KG");
    EXPECT_EQ(Shown("fullname"), "Ann Lee");
    EXPECT_EQ(Shown("calendarformat"), "yyyy/mm/dd");
    // The stored name carries no weight; the screen adds the one for the unit in use.
    EXPECT_EQ(Shown("barbell"), "Small (10 KG)");
    EXPECT_EQ(Shown("metric"), "Yes");
    EXPECT_TRUE(Row("metric").MyBoolIndicator->IsOn());
    EXPECT_EQ(Shown("themeMode"), "Light Mode");
    // The health-app switch has nothing to connect to here.
    EXPECT_EQ(Top<VormackSettings>().Row("usehealthkit"), nullptr);
    // A save would have brought the weight back through the inexact factors.
    EXPECT_EQ(User().CurrentWeightInLbs(), 150.0f);
}

TEST_F(VormackSettingsTest, TheUnitSwitchConvertsTheWeightAndRenamesTheBar)
{
    StartVormack();
    User().SetUsesMetric(false);
    User().SetCurrentWeightInLbs(150);
    // Each bar under its two names. The weights are those of real bars in each unit, not converted
    // ones: 45 lbs would be 20.4 KG, but the name says 20.
    const std::pair<const char*, const char*> bars[] = {
        {"Standard (45 lbs)", "Standard (20 KG)"},
        {"Small (25 lbs)", "Small (10 KG)"},
        {"None (0 lbs)", "None (0 KG)"},
    };
    for (const auto& [pounds, kilograms] : bars) {
        SCOPED_TRACE(pounds);
        // Every round starts in pounds, whatever state a failed round before it has left.
        User().SetUsesMetric(false);
        User().SetBarbellType(pounds);
        Open();
        // The text set on opening has a capital L, the one set by the switch further down a small
        // one, and the comparison minds the case.
        EXPECT_EQ(Shown("currentweight"), "150 Lbs");
        EXPECT_EQ(Shown("barbell"), pounds);

        Row("metric").Tapped();
        EXPECT_TRUE(User().UsesMetric());
        EXPECT_EQ(Shown("currentweight"), "68.04 KG");
        // The switch changes only the shown text; the stored pounds stay exactly as they were.
        EXPECT_EQ(User().CurrentWeightInLbs(), 150.0f);
        // The bar is stored by its full name including the unit, so unlike the weight it has to be
        // rewritten.
        EXPECT_EQ(User().BarbellType(), kilograms);
        EXPECT_EQ(Shown("barbell"), kilograms);

        Row("metric").Tapped();
        EXPECT_FALSE(User().UsesMetric());
        EXPECT_EQ(Shown("currentweight"), "150 lbs");
        EXPECT_EQ(User().BarbellType(), pounds);
        // Closes the screen, so the next round opens a new one with its own bar.
        Bar().PopToDefault();
        StepFrames(2);
    }
}

TEST_F(VormackSettingsTest, EachRowWritesItsOwnSetting)
{
    StartVormack();
    User().SetUsesMetric(true);
    User().SetApplicationTheme(ThemeMode::Light);
    Open();

    Row("fullname").StringResult("Bo Chen");
    EXPECT_EQ(User().FullName(), "Bo Chen");
    Row("currentweight").FloatResult(80);
    // The result comes in the shown unit: 80 KG divided by 0.4536 is about 176.37 lbs. The
    // tolerance allows for rounding in the factor.
    EXPECT_NEAR(User().CurrentWeightInLbs(), 176.37f, 0.01f);
    // Option numbers start at 1, as with the buttons of the dialogs.
    Row("calendarformat").OptionResult(2);
    EXPECT_EQ(User().CalendarFormat(), "dd/mm/yyyy");
    Row("barbell").OptionResult(3);
    EXPECT_EQ(User().BarbellType(), "None (0 KG)");

    // The theme starts as Light, so in this order each button brings a real change, and a row that
    // did nothing would be noticed.
    const std::pair<int, ThemeMode> themes[] = {{1, ThemeMode::Auto}, {2, ThemeMode::Dark}, {3, ThemeMode::Light}};
    for (const auto& [button, mode] : themes) {
        Row("themeMode").OptionResult(button);
        EXPECT_EQ(User().ApplicationTheme(), mode) << button;
    }
    // A text that is not one of the three leaves the theme alone.
    Row("themeMode").StringResult("Sepia");
    EXPECT_EQ(User().ApplicationTheme(), ThemeMode::Light);
}

TEST_F(VormackSettingsTest, TheWeightDialogKeepsToAPersonsWeightInTheUnitShown)
{
    StartVormack();
    for (const bool metric : {false, true}) {
        User().SetUsesMetric(metric);
        Open();
        Row("currentweight").Tapped();
        StepFrames(2);
        const NumberPopupText& dialog = Top<NumberPopupText>();
        // The limits are whole numbers in the unit shown: 40 lbs is 18.1 KG and 1000 lbs is 453.6
        // KG, which gives 18 and 454.
        EXPECT_EQ(dialog.Min, metric ? 18.0f : 40.0f) << metric;
        EXPECT_EQ(dialog.Max, metric ? 454.0f : 1000.0f) << metric;
        // Closes the dialog and the settings together, so the next unit is read by a new screen.
        Bar().PopToDefault();
        StepFrames(2);
    }
}

TEST_F(VormackSettingsTest, OnlyTheEditionsOwnAppShowsTheAccount)
{
    StartVormack();
    EXPECT_TRUE(Open().IsAccountShown());
    // Comes into the exercise part from the food logging edition under another product name, where
    // the account is not offered here.
    StartFromDiet("Tressin");
    VormackSettings& screen = Open();
    EXPECT_FALSE(screen.IsAccountShown());
    // Only the account is missing; the other rows are still built.
    EXPECT_NE(screen.Row("currentweight"), nullptr);
}
