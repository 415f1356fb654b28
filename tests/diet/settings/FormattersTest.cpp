/*
 * Checks the texts that the settings and the account wizard make of heights, weights, grams and
 * days, and how the settings are split into two columns. The formatters take the unit system from
 * the current user, while the column split depends on nothing but the group sizes.
 */
#include "diet/settings/SettingsMenu.h"
#include "shell/wizard/AccountWizard.h"
#include "support/ModelSandbox.h"

namespace {

using Formatters = ModelSandbox;

TEST_F(Formatters, NumbersOfTheSettingsAndTheWizardInEitherUnits)
{
    StartOffline();
    struct Case {
        bool metric;
        std::function<QString(float)> format;
        float value;
        QString expected;
    };
    // The wizard's formatters take whole numbers; the wrappers give them the same signature as
    // those of the settings so that one table serves all.
    const auto wizardHeight = [](float value) { return AccountWizard::HeightFormatter(int(value)); };
    const auto grams = [](float value) { return AccountWizard::GramFormatter(int(value)); };
    // Heights of the settings are stored in inches: 68 × 2.54 = 172.72, shown as 173. The wizard's
    // metric height is already in centimetres and passes unchanged. Weights keep one decimal at
    // most, so 150 pounds give "68 KG" and 140 give "63.5 KG".
    const std::vector<Case> cases{
        {false, SettingsMenu::HeightFormatter, 68, "5' 8\""},
        {false, SettingsMenu::HeightFormatter, 70.6f, "5' 11\""},
        // The inches are rounded first: 71.6 is 6 feet, not 5 feet and 12 inches.
        {false, SettingsMenu::HeightFormatter, 71.6f, "6' 0\""},
        {true, SettingsMenu::HeightFormatter, 68, "173"},
        {true, SettingsMenu::HeightFormatter, 71.6f, "182"},
        {false, SettingsMenu::WeightFormatter, 150, "150 Lbs"},
        {true, SettingsMenu::WeightFormatter, 150, "68 KG"},
        {true, SettingsMenu::WeightFormatter, 140, "63.5 KG"},
        {false, SettingsMenu::DaysFormat, 0, "Off"},
        {false, SettingsMenu::DaysFormat, 14, "14"},
        {false, wizardHeight, 68, "5' 8\""},
        {false, wizardHeight, 11, "0' 11\""},
        {false, wizardHeight, 72, "6' 0\""},
        {true, wizardHeight, 173, "173"},
        {false, grams, 150, "150g"},
        {true, grams, 0, "0g"},
    };
    for (const Case& c : cases) {
        // Must come before the format call, which reads the unit from the user.
        User().SetUsesMetric(c.metric);
        EXPECT_EQ(c.format(c.value), c.expected) << c.value << (c.metric ? " metric" : "");
    }
}

TEST(SettingsColumns, WholeGroupsFillTwoColumnsOfAboutTheSameHeight)
{
    // Group sizes with the number of groups expected in the first column. With a heading for each,
    // the seven groups take 8, 3, 5, 6, 4, 2 and 2 rows; three groups make 16 against 14, closer
    // than 11 against 19.
    const std::pair<std::vector<int>, size_t> cases[] = {
        {{}, 0},
        {{3}, 1},
        {{2, 2}, 1},
        // Headings count: 2 + 2 against 7 leaves the last group alone.
        {{1, 1, 6}, 2},
        {{7, 2, 4, 5, 3, 1, 1}, 3},
        // Of two splits as good, the first column takes the more.
        {{1, 1, 1}, 2},
    };
    for (const auto& [sizes, expected] : cases) {
        SettingsTable table;
        for (const int size : sizes)
            table.push_back(
                {"Group", std::vector<SettingSpec>(size_t(size), SettingSpec{.key = "row", .title = "Row"})});
        EXPECT_EQ(SettingsScreen::FirstColumnGroups(table), expected) << sizes.size() << " groups";
    }
}

} // namespace
