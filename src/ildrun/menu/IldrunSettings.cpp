#include "ildrun/menu/IldrunSettings.h"

#include "base/AppInfo.h"
#include "ildrun/menu/IldrunAccountHandler.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"

namespace {

using Kind = SettingRow::FieldType;

const QStringList YesNo{"Yes", "No"};
const QStringList TimerFormats{"Counting Down", "Counting Up"};
const QStringList DaylightSavings{"Auto", "+1 Hour", "-1 Hour"};
const QStringList CalendarFormats{"mm/dd/yyyy", "dd/mm/yyyy", "yyyy/mm/dd"};
/// The encouragements of a running fast come once an hour.
const QStringList NotificationFrequencies{"Every Hour"};
constexpr int LatestStartReminder = 60;

} // namespace

const QStringList IldrunSettings::LoadOrder{
    "metric",           "fullname",   "minimumweighttime", "remindertime", "daylightsavings",       "height",
    "weight",           "goalweight", "twelvehourclock",   "timerformat",  "notificationfrequency", "calendarformat",
    "startremindertime"};

IldrunSettings::IldrunSettings()
{
    ChangeVariableButton* row = AddRow(m_fastingRows, "minimumweighttime", "Weigh-In Fasts", Kind::Int);
    row->Hint = "Fasts this long ask for your weight";
    row->PopupMessage = "Ask for my weight at the start and end of fasts of at least this many hours:";
    row->ResultLabelText = "hours";
    row = AddRow(m_fastingRows, "remindertime", "Next Fast Reminder", Kind::Int);
    row->Hint = "Hours after a fast ends, 0 for none";
    row->PopupMessage = "Remind me to start my next fast this many hours after a fast ends (0 for no reminder):";
    row->ResultLabelText = "hours";
    row = AddRow(m_fastingRows, "startremindertime", "Schedule Reminders", Kind::Int);
    row->Hint = "Before a scheduled fast starts or ends";
    row->PopupMessage = "Remind me this many minutes before a scheduled fast starts or ends (0 to 60):";
    row->ResultLabelText = "min";
    row = AddRow(m_fastingRows, "timerformat", "Timer", Kind::Options);
    row->OptionLables = TimerFormats;
    row = AddRow(m_fastingRows, "notificationfrequency", "Encouragement", Kind::Options);
    row->OptionLables = NotificationFrequencies;
    row->PopupMessage = "While a fast runs, a word of encouragement comes once an hour.";
    row = AddRow(m_fastingRows, "daylightsavings", "Daylight Saving", Kind::Options);
    row->OptionLables = DaylightSavings;
    row->PopupMessage = "Shift the clock of your fasts:";

    row = AddRow(m_personalRows, "fullname", "Name", Kind::String);
    row->PopupMessage = "Your name:";
    row = AddRow(m_personalRows, "height", "Height", Kind::Float);
    row = AddRow(m_personalRows, "weight", "Current Weight", Kind::Float);
    row = AddRow(m_personalRows, "goalweight", "Goal Weight", Kind::Float);
    row = AddRow(m_personalRows, "metric", "Metric Units", Kind::Options);
    row->OptionLables = YesNo;
    row = AddRow(m_personalRows, "twelvehourclock", "12-Hour Clock", Kind::Options);
    row->OptionLables = YesNo;
    row = AddRow(m_personalRows, "calendarformat", "Date Format", Kind::Options);
    row->OptionLables = CalendarFormats;
    row->PopupMessage = "Show dates as:";

    row = AddRow(m_accountRows, "username", "Email", Kind::String);
    row->PopupMessage = "Your email address:";
    row = AddRow(m_accountRows, "password", "Password", Kind::String);
    row->PopupMessage = "Your password:";
    row->IsPassword = true;
}

bool IldrunSettings::IsAccountShown() const
{
    return AppInfo::IsRunning(AppInfo::Fasting);
}

void IldrunSettings::Awake()
{
    EditionSettings::Awake();
    m_account = Create<IldrunAccountHandler>(this, this);
}

void IldrunSettings::Start()
{
    EditionSettings::Start();
    Load();
    m_canSave = true;
}

void IldrunSettings::Load()
{
    m_canSave = false;
    const LocalUser& user = *LocalUser::Instance;
    // Every value goes in before the row's handler, so that filling the rows saves nothing.
    if (SettingRow* row = Row("metric"))
        row->ShowSwitch(user.UsesMetric());
    if (SettingRow* row = Row("fullname"))
        row->StringResult(user.FullName());
    if (SettingRow* row = Row("minimumweighttime"))
        row->IntResult(user.MinimumWeightTime());
    if (SettingRow* row = Row("remindertime"))
        row->IntResult(user.ReminderTime());
    if (SettingRow* row = Row("daylightsavings"))
        row->ShowChoice(user.DaylightSavings());
    if (SettingRow* row = Row("height")) {
        row->FormatNumberFunction = [](float height) { return BodyUnits::LocalHeightString(int(height)); };
        row->FloatResult(user.HeightInInches());
    }
    if (SettingRow* row = Row("weight"))
        row->FloatResult(user.CurrentWeightInLbs());
    if (SettingRow* row = Row("goalweight"))
        row->FloatResult(user.GoalWeightInLbs());
    MetricToggled();
    m_canSave = false;
    if (SettingRow* row = Row("twelvehourclock"))
        row->ShowSwitch(user.TwelveHourFormat());
    if (SettingRow* row = Row("timerformat"))
        row->ShowSwitch(user.TimerCountingDown());
    if (SettingRow* row = Row("notificationfrequency"))
        row->ShowChoice(user.NotificationFrequency());
    if (SettingRow* row = Row("calendarformat"))
        row->ShowChoice(user.CalendarFormat());
    if (SettingRow* row = Row("startremindertime"))
        row->IntResult(user.FastStartAlertDelayTime());

    BindRows(LoadOrder);
    m_canSave = true;
}

void IldrunSettings::Save()
{
    if (!m_canSave || !LocalUser::Instance)
        return;
    LocalUser& user = *LocalUser::Instance;
    if (const SettingRow* row = Row("fullname"))
        user.SetFullName(row->GetValue());
    if (const SettingRow* row = Row("height"))
        user.SetHeightInInches(BodyUnits::LocalToInches(row->GetFloatValue()));
    if (const SettingRow* row = Row("minimumweighttime"))
        user.SetMinimumWeightTime(row->GetIntValue());
    if (const SettingRow* row = Row("remindertime"))
        user.SetReminderTime(row->GetIntValue());
    if (const SettingRow* row = Row("daylightsavings"))
        user.SetDaylightSavings(row->GetValue());
    if (const SettingRow* row = Row("timerformat"))
        user.SetTimerCountingDown(row->GetValue() == TimerFormats[0]);
    if (const SettingRow* row = Row("calendarformat"))
        user.SetCalendarFormat(row->GetValue());
    if (const SettingRow* row = Row("twelvehourclock"))
        user.SetTwelveHourFormat(row->GetValue() == YesNo[0]);
    if (const SettingRow* row = Row("notificationfrequency"))
        user.SetNotificationFrequency(row->GetValue());
    if (const SettingRow* row = Row("startremindertime"))
        user.SetFastStartAlertDelayTime(std::clamp(row->GetIntValue(), 0, LatestStartReminder));
    if (const SettingRow* row = Row("weight"))
        user.SetCurrentWeightInLbs(BodyUnits::LocalToPounds(row->GetFloatValue()));
    if (const SettingRow* row = Row("goalweight"))
        user.SetGoalWeightInLbs(BodyUnits::LocalToPounds(row->GetFloatValue()));
    // Last, so that the measurements above are read in the unit in which they were shown.
    if (const SettingRow* row = Row("metric"))
        user.SetUsesMetric(row->GetValue() == YesNo[0]);
}

void IldrunSettings::MetricToggled()
{
    m_canSave = false;
    const LocalUser& user = *LocalUser::Instance;
    const bool metric = user.UsesMetric();
    if (SettingRow* row = Row("height")) {
        row->ResultLabelText = metric ? "CM" : "";
        row->PopupMessage = metric ? "Your height in centimetres:" : "Your height in inches:";
        row->FloatResult(metric ? BodyUnits::InchesToCM(user.HeightInInches()) : user.HeightInInches());
    }
    const auto showWeight = [metric](SettingRow* row, float pounds) {
        if (!row)
            return;
        row->ResultLabelText = metric ? "KG" : "Lbs";
        row->PopupMessage = metric ? "Kilograms:" : "Pounds:";
        row->FloatResult(metric ? BodyUnits::PoundsToKG(pounds) : pounds);
    };
    showWeight(Row("weight"), user.CurrentWeightInLbs());
    showWeight(Row("goalweight"), user.GoalWeightInLbs());
    m_canSave = true;
}
