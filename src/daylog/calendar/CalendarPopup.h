#pragma once

#include "model/diary/DayLog.h"
#include "ui/stack/UIState.h"

/// One cell of the calendar.
struct CalendarDayButton {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int number MEMBER Number)
    Q_PROPERTY(QString name MEMBER Name)
    Q_PROPERTY(bool available MEMBER Available)
    Q_PROPERTY(bool hasLog MEMBER HasLog)
    Q_PROPERTY(bool hasFood MEMBER HasFood)
    Q_PROPERTY(bool selected MEMBER Selected)
    Q_PROPERTY(bool first MEMBER First)
    Q_PROPERTY(bool latest MEMBER Latest)
public:
    /// The day of the month; 0 for a cell that only fills the week.
    int Number = 0;
    /// "March 7".
    QString Name;
    /// Without this the cell is blank.
    bool Available = false;
    bool HasLog = false;
    bool HasFood = false;
    bool Selected = false;
    bool First = false;
    bool Latest = false;
};

/// A month of day logs, in which to open, create or copy a day, or to choose the day that an entry moves to.
class CalendarPopup : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString dayText MEMBER CurrentDayNumberText NOTIFY changed)
    Q_PROPERTY(QString dateText MEMBER CurrentDayLogDateText NOTIFY changed)
    Q_PROPERTY(QString monthText MEMBER CurrentMonthText NOTIFY changed)
    Q_PROPERTY(QString hint MEMBER m_hint NOTIFY changed)
    Q_PROPERTY(QVariantList cells READ CellList NOTIFY changed)
    Q_PROPERTY(bool moving READ IsMovingFoodLog NOTIFY changed)
    Q_PROPERTY(bool hasPreviousMonth MEMBER HasPreviousMonth NOTIFY changed)
    Q_PROPERTY(bool hasNextMonth MEMBER HasNextMonth NOTIFY changed)
public:
    QString CurrentDayNumberText;
    QString CurrentDayLogDateText;
    QString CurrentMonthText;
    bool HasPreviousMonth = true;
    bool HasNextMonth = true;

    /// The next tap moves this entry of the current day.
    void SetupForFoodLogChange(const EatenFood& entry);
    /// The next tap moves the current day's meal of this group.
    void SetupForFoodLogChange(const QString& group);
    bool IsMovingFoodLog() const { return bool(m_move); }

    /// Whole weeks, each from Sunday.
    const QList<CalendarDayButton>& Cells() const { return m_calDayButtons; }
    QVariantList CellList() const;

    Q_INVOKABLE void ChangeSelectedMonth(bool forward);
    Q_INVOKABLE void ChangeToCurrentLogDate();
    /// A tap on this day of the shown month.
    Q_INVOKABLE void Tapped(int number);

protected:
    void Awake() override;
    void OnUnsupressed() override;

private:
    void BeginMove(const QString& name, std::function<void(DateTime)> move);
    /// The first and the last date that can be tapped.
    std::pair<DateTime, DateTime> Window() const;
    void RefreshMainDisplay();
    void AskForNewLog(DateTime date);
    Routine HoldForNewLog(DateTime date, bool copy);

    /// The first day of the shown month.
    DateTime m_currentDate;
    QList<CalendarDayButton> m_calDayButtons;
    QString m_hint;
    QString m_movingName;
    std::function<void(DateTime)> m_move;
};
