#pragma once

#include "base/DateTime.h"
#include "ui/dialogs/Popup.h"
#include "ui/dialogs/numbers/InlineNumericUpDown.h"

/// Asks for a date, a time, or a date and then a time, in the person's date order and clock.
class DateTimePicker : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(InlineNumericUpDown* hour MEMBER Hour CONSTANT)
    Q_PROPERTY(InlineNumericUpDown* minute MEMBER Minute CONSTANT)
    Q_PROPERTY(InlineNumericUpDown* month MEMBER Month CONSTANT)
    Q_PROPERTY(InlineNumericUpDown* day MEMBER Day CONSTANT)
    Q_PROPERTY(int year READ Year NOTIFY changed)
    Q_PROPERTY(QString amPm READ AmPm NOTIFY changed)
    Q_PROPERTY(bool datePageShown READ IsOnDatePage NOTIFY changed)
    Q_PROPERTY(bool dayFirst READ IsDayFirst NOTIFY changed)
    Q_PROPERTY(QString dateOkayText READ DateOkayText NOTIFY changed)
public:
    using DateTimePopupClosed = Callback<void(DateTime)>;

    InlineNumericUpDown* Hour = nullptr;
    InlineNumericUpDown* Minute = nullptr;
    InlineNumericUpDown* Month = nullptr;
    InlineNumericUpDown* Day = nullptr;
    DateTimePopupClosed OnDateSelectedCallback;

    /// The zero date stands for today at midnight. An empty callback keeps the previous one.
    void Setup(DateTime startValue, bool date, bool time, DateTimePopupClosed callback);

    int Year() const { return m_year; }
    /// "AM" or "PM"; empty on a 24-hour clock.
    const QString& AmPm() const { return m_amPm; }
    bool IsOnDatePage() const { return m_onDatePage; }
    bool IsDayFirst() const { return m_dayFirst; }
    QString DateOkayText() const { return m_showTime ? "Next" : "Done"; }

    /// Confirms the date page.
    Q_INVOKABLE void DatePicked();
    /// Confirms the last page: pops the dialog, then reports.
    Q_INVOKABLE void CreateDate();
    Q_INVOKABLE void DateCancelled() { Cancel(); }
    Q_INVOKABLE void ToggleAmPm();
    Q_INVOKABLE void PickYear();

protected:
    void Awake() override;
    void Start() override;

private:
    /// Holds the day within the month and year shown.
    void DateChangedUpdateMonth();

    DateTime m_default = DateTime::Today();
    DateTime m_pickedDate = m_default;
    bool m_showDate = false;
    bool m_showTime = true;
    bool m_onDatePage = false;
    bool m_dayFirst = false;
    bool m_twelveHours = true;
    int m_year = 0;
    QString m_amPm;
};
