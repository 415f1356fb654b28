/*
 * Lets the person pick a date, a time or both through looping number controls. Awake makes the
 * controls, Setup stores the request, and Start fills the controls from it, so Setup must come
 * before Start. DatePicked leads on to the time page or straight to CreateDate, which closes the
 * dialog and reports.
 */
#include "ui/dialogs/numbers/DateTimePicker.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/numbers/NumberPopupText.h"
#include "ui/stack/UIManager.h"

void DateTimePicker::Awake()
{
    const auto make = [this](float min, float max) {
        auto* control = Create<InlineNumericUpDown>(this, min, max, min);
        control->Loop = true;
        return control;
    };
    Hour = make(0, 23);
    Minute = make(0, 59);
    Minute->FormatString = "00";
    Month = make(1, 12);
    // Only the month's name is used; the year and day just complete a valid date.
    Month->FormatCallback = [](float month) { return DateTime(2000, RoundToInt(month), 1).ToString(u"MMM"); };
    Day = make(1, 31);
}

void DateTimePicker::Setup(DateTime startValue, bool date, bool time, DateTimePopupClosed callback)
{
    if (startValue != DateTime::MinValue())
        m_default = startValue;
    // With only a time asked for, the result keeps this date.
    m_pickedDate = m_default;
    m_showDate = date;
    m_showTime = time;
    if (callback)
        OnDateSelectedCallback = std::move(callback);
}

void DateTimePicker::Start()
{
    if (const LocalUser* user = LocalUser::Instance) {
        m_dayFirst = user->CalendarFormat().startsWith("dd");
        m_twelveHours = user->TwelveHourFormat();
    }
    m_onDatePage = m_showDate;
    m_year = m_default.Year();
    // The year and this connection come before the month is set, so that the day's limit can
    // follow the month before the day is filled in.
    connect(Month, &InlineNumericUpDown::valueChanged, this, &DateTimePicker::DateChangedUpdateMonth);
    Month->SetValue(float(m_default.Month()));
    Day->SetValue(float(m_default.Day()));

    int hour = m_default.Hour();
    if (m_twelveHours) {
        m_amPm = hour >= 12 ? "PM" : "AM";
        // Maps 0 to 12 AM, 12 to 12 PM and 13 to 1 PM.
        hour = (hour + 11) % 12 + 1;
        Hour->MinValue = 1;
        Hour->MaxValue = 12;
    }
    Hour->SetValue(float(hour));
    Minute->SetValue(float(m_default.Minute()));
    emit changed();
}

void DateTimePicker::DateChangedUpdateMonth()
{
    const int days = DateTime::DaysInMonth(m_year, Month->IntValue());
    Log::Debug(Log::Ui, QString("Days in month is %1").arg(days));
    Day->MaxValue = float(days);
    // Going from 31 January to April, the day drops to 30.
    if (Day->Value() > Day->MaxValue)
        Day->SetValue(Day->MaxValue);
}

void DateTimePicker::DatePicked()
{
    m_pickedDate = DateTime(m_year, Month->IntValue(), Day->IntValue());
    if (m_showTime)
        Set(m_onDatePage, false);
    else
        CreateDate();
}

void DateTimePicker::CreateDate()
{
    if (!IsOnStack())
        return;
    if (m_showTime) {
        int hour = Hour->IntValue();
        const int minute = Minute->IntValue();
        Log::Debug(Log::Ui, QString("New Time is %1:%2 %3").arg(hour).arg(minute).arg(m_amPm));
        // Reverses the split made in Start: 12 AM gives 0, 12 PM gives 12 and 1 PM gives 13.
        if (m_twelveHours)
            hour = hour % 12 + (m_amPm == "PM" ? 12 : 0);
        m_pickedDate = DateTime(m_pickedDate.Year(), m_pickedDate.Month(), m_pickedDate.Day(), hour, minute);
    }
    PopFromStack();
    OnDateSelectedCallback(m_pickedDate);
}

void DateTimePicker::ToggleAmPm()
{
    Set(m_amPm, m_amPm == "AM" ? "PM" : "AM");
}

void DateTimePicker::PickYear()
{
    const auto take = [this](int year) {
        Set(m_year, year);
        // The length of February depends on the year: 29 February 2024 becomes the 28th when 2023
        // is picked.
        DateChangedUpdateMonth();
    };
    if (NumberPopupText* popup = Manager()->PushNumericPopup("Select Year", true, {this, take})) {
        popup->StartingValue = float(m_default.Year());
        popup->Min = 2015;
        popup->Max = float(DateTime::Today().Year());
    }
}
