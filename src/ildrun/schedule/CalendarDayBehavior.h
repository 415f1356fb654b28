#pragma once

#include <QObject>
#include <QtQml/qqml.h>

/// One weekday cell of the schedule's week strip: its name, the hours of its fast, and how it is coloured.
class CalendarDayBehavior : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString dayLabel READ DayLabel CONSTANT)
    Q_PROPERTY(QString dayName READ DayName CONSTANT)
    Q_PROPERTY(QString hourText READ HourText NOTIFY changed)
    Q_PROPERTY(QString spokenText READ SpokenText NOTIFY changed)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY changed)
    Q_PROPERTY(QString body READ Body NOTIFY changed)
    Q_PROPERTY(QString label READ Label NOTIFY changed)
public:
    // The tones the view turns into colours: the edition's colour, its deep form for the selected day in dark mode,
    // the card's colour, and the muted one for an inactive day.
    static inline const QString Active = "active", Selected = "selected", Plain = "plain", Inactive = "inactive";
    /// The hours of a day without a fast.
    static constexpr int NoFast = -1;

    CalendarDayBehavior(int dayOfWeek, QObject* parent);

    const QString& DayLabel() const { return m_dayLabel; }
    const QString& DayName() const { return m_dayName; }
    const QString& HourText() const { return m_hourText; }
    /// The day and its fast in words, as "Monday, 16 hours" or "Monday, no fast".
    QString SpokenText() const;
    bool IsSelected() const { return m_selected; }
    /// The tone of the cell's body.
    const QString& Body() const { return m_body; }
    /// The tone of its texts.
    const QString& Label() const { return m_label; }

    /// `hour` is the length of the day's fast, `NoFast` for none. Dark mode colours only the body.
    void UpdateDayAndText(bool selected, bool fastactive, int hour);

signals:
    void changed();

private:
    QString m_dayLabel;
    QString m_dayName;
    int m_hours = NoFast;
    QString m_hourText = "--";
    bool m_selected = false;
    QString m_body = Plain;
    QString m_label = Plain;
};
