/*
 * Builds the settings rows that editions share, each as a specification with a function that fills
 * the row and one that stores its value. Weights are kept in pounds and heights in inches; the
 * weight rows convert on loading and convert back on saving. Rows that need no conversion come
 * from `TextSetting` and `SwitchSetting`. The functions look up `LocalUser::Instance` when they
 * run, so a user must exist by then.
 */
#include "diet/settings/CommonSettings.h"

#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "ui/stack/UIManager.h"
#include "ui/widgets/settings/SettingsScreen.h"

namespace {

// Makes the part that both weight rows share; `pounds` is the getter that tells them apart. The
// result has no `save`, which each caller adds.
SettingSpec WeightSetting(const QString& key, const QString& title, const QString& message,
                          float (LocalUser::*pounds)() const)
{
    SettingSpec spec{.key = key, .title = title, .kind = SettingRow::FieldType::Float, .message = message};
    spec.load = [pounds](SettingRow& row) {
        const LocalUser& user = *LocalUser::Instance;
        row.ResultLabelText = user.UsesMetric() ? "KG" : "Lbs";
        // The getter gives pounds: 180 becomes about 81.6 for a metric user and stays 180 for
        // others.
        row.FloatResult(BodyUnits::LbsToLocal((user.*pounds)()));
    };
    return spec;
}

} // namespace

SettingSpec CommonSettings::FullName()
{
    SettingSpec spec = TextSetting("fullname", "Name", "FullName", "Enter your name.");
    // The standard loader is copied into the capture before the assignment replaces it; the new
    // one runs it first and then fills in an empty name.
    spec.load = [load = spec.load](SettingRow& row) {
        load(row);
        if (row.GetValue().isEmpty())
            row.SetValueField("Not set");
    };
    return spec;
}

SettingSpec CommonSettings::Height()
{
    SettingSpec spec{.key = "height", .title = "Height", .kind = SettingRow::FieldType::Height};
    spec.load = [](SettingRow& row) {
        row.FormatNumberFunction = SettingsScreen::HeightFormatter;
        row.ResultLabelText = LocalUser::Instance->UsesMetric() ? "CM" : QString();
        // The row holds inches in both systems, and `save` stores them unconverted. The metric
        // choice changes only the label here, and the written form is left to `HeightFormatter`.
        row.FloatResult(LocalUser::Instance->HeightInInches());
    };
    spec.save = [](SettingRow& row, SettingsScreen&) { LocalUser::Instance->SetHeightInInches(row.GetFloatValue()); };
    return spec;
}

SettingSpec CommonSettings::Weight()
{
    SettingSpec spec =
        WeightSetting("weight", "Current Weight", "Enter your current weight.", &LocalUser::CurrentWeightInLbs);
    spec.save = [](SettingRow& row, SettingsScreen& screen) {
        // An emptied field reads as 0, which would replace the day's weight and be handed on to the days after it.
        if (row.GetFloatValue() > 0)
            LocalUser::Instance->SetCurrentWeightInLbs(BodyUnits::LocalToPounds(row.GetFloatValue()));
        else
            screen.Manager()->ShowMessage("Please enter a weight above 0.", "OK", "Current Weight");
    };
    return spec;
}

SettingSpec CommonSettings::GoalWeight()
{
    SettingSpec spec =
        WeightSetting("goalweight", "Goal Weight", "Enter your goal weight.", &LocalUser::GoalWeightInLbs);
    spec.save = [](SettingRow& row, SettingsScreen&) {
        // The reverse of the loader's conversion: 70 entered by a metric user is stored as about
        // 154.3 pounds.
        LocalUser::Instance->SetGoalWeightInLbs(BodyUnits::LocalToPounds(row.GetFloatValue()));
    };
    return spec;
}

SettingSpec CommonSettings::Metric()
{
    // The height and weight rows read this choice when they load, so they show a new unit from
    // their next load on.
    return SwitchSetting("metric", "Metric Units", "UsesMetric", "Kilograms and centimeters");
}

SettingSpec CommonSettings::CalendarFormat()
{
    return TextSetting("calendarformat", "Date Format", "CalendarFormat", "How should dates be written?",
                       {"mm/dd/yyyy", "dd/mm/yyyy", "yyyy/mm/dd"});
}

SettingSpec CommonSettings::Theme()
{
    // The labels stand in the order of `ThemeMode`.
    SettingSpec spec{.key = "themeMode",
                     .title = "Theme",
                     .message = "Choose a theme. Auto follows your device.",
                     .labels = {"Auto", "Dark Mode", "Light Mode"}};
    spec.load = [](SettingRow& row) {
        // The theme's number is the label's position, so 1 gives "Dark Mode"; a number beyond the
        // list falls back to "Light Mode".
        row.StringResult(row.OptionLables.value(int(LocalUser::Instance->ApplicationTheme()), "Light Mode"));
    };
    spec.save = [](SettingRow& row, SettingsScreen&) {
        // Turns the label's position back into the theme: "Light Mode" is at 2 and is stored as
        // `ThemeMode(2)`. Reordering the labels alone would therefore store the wrong theme.
        LocalUser::Instance->SetApplicationTheme(ThemeMode(row.OptionLables.indexOf(row.GetValue())));
    };
    return spec;
}
