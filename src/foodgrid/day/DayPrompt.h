#pragma once

#include "base/TimeSpan.h"
#include "engine/Routine.h"
#include "model/user/Hook.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

class DayLog;
class FoodGrid;

/// The questions about the day as a whole: moving on to another one, its goal, and its calorie bank.
class DayPrompt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit DayPrompt(FoodGrid* grid);

    /// How long the app was away: since it went to the background when `paused`, else since it was last seen before
    /// this start. Answered by the start-up driver; without an answer, quick add never opens unasked.
    Hook<std::optional<TimeSpan>(bool paused)> TimeAway;

    /// At the start and on each resume: at most one of the new-day question, the rating prompt and quick add.
    Routine ManageDayPrompt(bool paused);
    /// Asks as soon as the grid is the top screen.
    Q_INVOKABLE void ForceNewDay();
    Q_INVOKABLE void ModifyBank();
    Q_INVOKABLE void ShowGoals();

private:
    /// The automatic question is put once to a day, and counts only when it was shown.
    Routine HoldForNewDay(bool automatic);
    Routine MarkAsPrompted(std::shared_ptr<DayLog> log);
    static QString NewDayQuestion();
    Routine MoveToToday();
    bool IsQuickAddDue(bool paused) const;
    void SetBankReset(bool reset);
    void SingleGoalSelected(const QString& goalID);

    FoodGrid* m_grid;
    Routine m_holdForNewDay;
};
