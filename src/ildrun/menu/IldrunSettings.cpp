/*
 * Describes the rows of the fasting edition's settings screen as a table of specs. Plain rows come
 * from shared builders that are given the name of a setting, while the schedule reminder, height
 * and weight rows bring functions of their own. The user's measurements are kept in inches and
 * pounds; a row's `load` turns them into the unit in use and its `save` turns them back. Switching
 * the units therefore has to load the measurement rows again.
 */
#include "ildrun/menu/IldrunSettings.h"

#include "base/AppInfo.h"
#include "ildrun/menu/IldrunAccountHandler.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"

namespace {

// In minutes; the upper end of the range that the reminder's prompt promises.
constexpr int LatestStartReminder = 60;

/// A whole number of hours.
SettingSpec HoursSetting(const QString& key, const QString& title, const QString& setting, const QString& message,
                         const QString& hint)
{
    return IntSetting(key, title, setting, message, "hours", hint);
}

// Starts from an ordinary number row and replaces only its `save`, so that the stored value stays
// within 0 to 60: a typed 90 is stored as 60, and -5 as 0.
SettingSpec StartReminderSetting()
{
    SettingSpec spec =
        IntSetting("startremindertime", "Schedule Reminders", "FastStartAlertDelayTime",
                   "Remind me this many minutes before a scheduled fast starts or ends (0 to 60):", "min",
                   "Before a scheduled fast starts or ends");
    // The row keeps what was typed.
    spec.save = [](SettingRow& row, SettingsScreen&) {
        LocalUser::Instance->SetFastStartAlertDelayTime(std::clamp(row.GetIntValue(), 0, LatestStartReminder));
    };
    return spec;
}

/// The height in inches or centimetres, as the units are set.
SettingSpec HeightSetting()
{
    SettingSpec spec{.key = "height", .title = "Height", .kind = SettingRow::FieldType::Float};
    // The unit is read at each load and not when the spec is built, so loading the row again is
    // enough to change its number, label and prompt together.
    spec.load = [](SettingRow& row) {
        const bool metric = LocalUser::Instance->UsesMetric();
        const float inches = LocalUser::Instance->HeightInInches();
        // The cast drops the fraction before the height is formatted: 177.8 is passed on as 177.
        row.FormatNumberFunction = [](float height) { return BodyUnits::LocalHeightString(int(height)); };
        row.ResultLabelText = metric ? "CM" : "";
        row.PopupMessage = metric ? "Your height in centimetres:" : "Your height in inches:";
        row.FloatResult(metric ? BodyUnits::InchesToCM(inches) : inches);
    };
    spec.save = [](SettingRow& row, SettingsScreen&) {
        // No unit is passed along with the typed number, so it must be in the unit that the row
        // was last loaded with.
        LocalUser::Instance->SetHeightInInches(BodyUnits::LocalToInches(row.GetFloatValue()));
    };
    return spec;
}

/// A weight in pounds or kilograms, as the units are set.
SettingSpec WeightSetting(const QString& key, const QString& title, float (LocalUser::*pounds)() const,
                          void (LocalUser::*store)(float))
{
    // One builder serves both weights through pointers to a getter and a setter of the user. The
    // two must belong to the same measurement and both work in pounds, or a row would show one
    // value and overwrite another.
    SettingSpec spec{.key = key, .title = title, .kind = SettingRow::FieldType::Float};
    // The member pointer is captured by value because the function outlives this call; a reference
    // to the parameter would dangle.
    spec.load = [pounds](SettingRow& row) {
        const bool metric = LocalUser::Instance->UsesMetric();
        row.ResultLabelText = metric ? "KG" : "Lbs";
        row.PopupMessage = metric ? "Kilograms:" : "Pounds:";
        // The outer parentheses are needed: a call binds more tightly than `.*`, so the getter has
        // to be selected from the user before it is called.
        const float stored = (*LocalUser::Instance.*pounds)();
        row.FloatResult(metric ? BodyUnits::PoundsToKG(stored) : stored);
    };
    spec.save = [store](SettingRow& row, SettingsScreen&) {
        (*LocalUser::Instance.*store)(BodyUnits::LocalToPounds(row.GetFloatValue()));
    };
    return spec;
}

} // namespace

IldrunSettings::IldrunSettings()
    : EditionSettings(AppInfo::Fasting, "fasts")
{
}

SettingsTable IldrunSettings::Table() const
{
    // Built ahead of the table so that its `changed` hook is in place when the spec is copied into
    // the rows. The keys in the hook must match those of the height and weight rows below.
    SettingSpec metric = SwitchSetting("metric", "Metric Units", "UsesMetric");
    // The measurements above it were stored in the unit in which they were shown.
    metric.changed = [](SettingsScreen& screen) { screen.Load({"height", "weight", "goalweight"}); };
    // Settings are named by text here, so the compiler does not notice a misspelt or renamed one.
    // A text row given a list offers those choices; the name row has none.
    return {
        {"Fasting",
         {HoursSetting("minimumweighttime", "Weigh-In Fasts", "MinimumWeightTime",
                       "Ask for my weight at the start and end of fasts of at least this many hours:",
                       "Fasts this long ask for your weight"),
          HoursSetting("remindertime", "Next Fast Reminder", "ReminderTime",
                       "Remind me to start my next fast this many hours after a fast ends (0 for no reminder):",
                       "Hours after a fast ends, 0 for none"),
          StartReminderSetting(),
          SwitchSetting("timerformat", "Timer", "TimerCountingDown", {}, {"Counting Down", "Counting Up"}),
          // The encouragements of a running fast come once an hour.
          TextSetting("notificationfrequency", "Encouragement", "NotificationFrequency",
                      "While a fast runs, a word of encouragement comes once an hour.", {"Every Hour"}),
          TextSetting("daylightsavings", "Daylight Saving", "DaylightSavings",
                      "Shift the clock of your fasts:", {"Auto", "+1 Hour", "-1 Hour"})}},
        {"You and Your Units",
         {TextSetting("fullname", "Name", "FullName", "Your name:"), HeightSetting(),
          WeightSetting("weight", "Current Weight", &LocalUser::CurrentWeightInLbs, &LocalUser::SetCurrentWeightInLbs),
          WeightSetting("goalweight", "Goal Weight", &LocalUser::GoalWeightInLbs, &LocalUser::SetGoalWeightInLbs),
          metric, SwitchSetting("twelvehourclock", "12-Hour Clock", "TwelveHourFormat"),
          TextSetting("calendarformat", "Date Format", "CalendarFormat",
                      "Show dates as:", {"mm/dd/yyyy", "dd/mm/yyyy", "yyyy/mm/dd"})}},
    };
}

// The handler's constructor takes just the screen; the other pointer is for `Create` itself.
AccountSection* IldrunSettings::MakeAccount()
{
    return Create<IldrunAccountHandler>(this, this);
}
