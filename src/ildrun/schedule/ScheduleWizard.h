#pragma once

#include "base/DateTime.h"
#include "common/fasting/FastSchedule.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <optional>

/// The schedule's four-page set-up wizard: which days it plans (one day or a group), where it stands, the week as it
/// was when it opened, and the texts of its pages for the day being planned.
class ScheduleWizard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(int step READ CurrentStep NOTIFY changed)
    Q_PROPERTY(int stepCount READ StepCount CONSTANT)
    Q_PROPERTY(QString type READ Type NOTIFY changed)
    Q_PROPERTY(QString dayText READ DayText NOTIFY changed)
    Q_PROPERTY(QString summaryDateText READ SummaryDateText NOTIFY changed)
    Q_PROPERTY(QString oneDayText READ OneDayText NOTIFY changed)
    Q_PROPERTY(QString backText READ BackText NOTIFY changed)
    Q_PROPERTY(QString nextText READ NextText NOTIFY changed)
    Q_PROPERTY(QString hourText READ HourText NOTIFY changed)
    Q_PROPERTY(QString minuteText READ MinuteText NOTIFY changed)
    Q_PROPERTY(QString fastStartTimeText READ FastStartTimeText NOTIFY changed)
    Q_PROPERTY(bool amStrong READ IsAmStrong NOTIFY changed)
    Q_PROPERTY(bool pmStrong READ IsPmStrong NOTIFY changed)
    Q_PROPERTY(QString startText READ StartText NOTIFY changed)
    Q_PROPERTY(QString endText READ EndText NOTIFY changed)
    Q_PROPERTY(QString extendedLabel READ ExtendedLabel NOTIFY changed)
    Q_PROPERTY(QString lengthCaption READ LengthCaption NOTIFY changed)
    Q_PROPERTY(QString finalLengthText READ FinalLengthText NOTIFY changed)
public:
    static inline const QString OneDay = "One Day", Weekdays = "Weekdays", Weekends = "Weekends",
                                EveryDay = "Every Day";
    /// The pages in their order.
    enum Step { TypeStep = 1, StartStep, LengthStep, SummaryStep };
    static constexpr int DefaultLength = 16;
    /// A group's fasts stop at a day, so that they never run into each other.
    static constexpr int LongestGroupFast = 24;
    /// How far the minute steps.
    static constexpr int MinuteStep = 5;

    using QObject::QObject;

    /// Opens on its first page for `day`, planning that day alone, and keeps `schedule` to go back to.
    void Open(const QStringList& schedule, int day);
    void Close();
    /// One page on; false on the summary, where the next step is to save.
    bool Advance();
    /// One page back; false on the first, where the next step is to cancel.
    bool GoBack();
    /// False for a type that is not one of the four.
    bool SetType(const QString& type);

    /// The day that a change to this type selects: Monday for the weekdays, Sunday for the weekends, the opened day
    /// for one day, and none (the selected one stays) for every day.
    std::optional<int> FirstDay() const;
    /// The days that take the planned day's entry on save, the planned one among them; none for one day.
    QList<int> GroupDays() const;
    /// The longest fast that the type allows.
    int LongestLength() const;
    /// Only a fast of one day runs into the following days.
    bool CoversFollowingDays() const { return m_type == OneDay; }
    /// The week as it was when the wizard opened.
    const QStringList& StartCopy() const { return m_startCopy; }

    /// What an empty day starts as: the current hour, on the hour, for the default length, active.
    static FastSchedule::Entry Filled(const FastSchedule::Entry& day, DateTime now);
    /// Sets the pages' texts for the planned day (a filled one) on weekday `dayOfWeek`.
    void Show(const FastSchedule::Entry& day, int dayOfWeek, bool twelveHours, DateTime now);

    bool IsShown() const { return m_shown; }
    int CurrentStep() const { return m_step; }
    static int StepCount() { return SummaryStep; }
    const QString& Type() const { return m_type; }
    const QString& DayText() const { return m_dayText; }
    /// Empty unless the wizard plans one day.
    const QString& SummaryDateText() const { return m_summaryDateText; }
    const QString& OneDayText() const { return m_oneDayText; }
    QString BackText() const { return m_step == TypeStep ? "Cancel" : "Back"; }
    QString NextText() const { return m_step == SummaryStep ? "Save" : "Next"; }
    const QString& HourText() const { return m_hourText; }
    const QString& MinuteText() const { return m_minuteText; }
    /// The start as one text, hour and minute five spaces apart.
    const QString& FastStartTimeText() const { return m_fastStartTimeText; }
    bool IsAmStrong() const { return m_amStrong; }
    bool IsPmStrong() const { return m_pmStrong; }
    const QString& StartText() const { return m_startText; }
    const QString& EndText() const { return m_endText; }
    /// "Fast" within a day, else the days and hours it spans.
    const QString& ExtendedLabel() const { return m_extendedLabel; }
    /// What follows the final page's length: "hour fast" within a day, else the days and hours it spans.
    QString LengthCaption() const;
    QString FinalLengthText() const { return QString::number(m_length); }

signals:
    void changed();

private:
    bool m_shown = false;
    int m_step = TypeStep;
    QString m_type = OneDay;
    std::optional<int> m_openedDay;
    QStringList m_startCopy;

    int m_length = DefaultLength;
    QString m_dayText, m_summaryDateText, m_oneDayText;
    QString m_hourText, m_minuteText, m_fastStartTimeText;
    bool m_amStrong = false;
    bool m_pmStrong = false;
    QString m_startText, m_endText, m_extendedLabel;
};
