#pragma once

#include "base/TimeSpan.h"
#include "engine/Callback.h"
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
    /// How a generation of the grid puts its questions.
    struct Style {
        /// The one-time notice of the current grid, which offers to keep the older one.
        bool versionNotice = true;
        /// Quick add opens by itself after a long time away.
        bool quickAdd = true;
        /// The new-day question names the calories that leave a 30-day bank.
        bool droppedCalories = true;
        /// An older day moves on to the most recent log, and only that one moves on to a new day.
        bool toLatestLog = false;
        /// Once after goals by weekday arrived: the offer to look at them.
        bool goalNotice = false;
    };

    DayPrompt(FoodGrid* grid, Style style);

    /// How long the app was away: since it went to the background when `paused`, else since it was last seen before
    /// this start. Answered by the start-up driver; without an answer, quick add never opens unasked.
    Hook<std::optional<TimeSpan>(bool paused)> TimeAway;
    /// Makes the older grid the home screen, then calls back; answered by the navigation.
    Hook<void(Callback<void()> done)> SwitchToOldGrid;

    /// At the start and on each resume: at most one of the new-day question, the rating prompt and quick add.
    Routine ManageDayPrompt(bool paused);
    /// Asks as soon as the grid is the top screen.
    Q_INVOKABLE void ForceNewDay();
    Q_INVOKABLE void ModifyBank();
    Q_INVOKABLE void ShowGoals();

private:
    /// The current grid's notice, at most once; it ends when the notice has gone.
    Routine OfferOldGrid();
    static bool IsVersionNoticeDue();
    void ShowGoalNotice();
    /// The automatic question is put once to a day, and counts only when it was shown.
    Routine HoldForNewDay(bool automatic);
    Routine MarkAsPrompted(std::shared_ptr<DayLog> log);
    QString NewDayQuestion() const;
    Routine MoveToToday();
    void MoveToLatestLog();
    bool IsQuickAddDue(bool paused) const;
    void SetBankReset(bool reset);
    void SingleGoalSelected(const QString& goalID);

    FoodGrid* m_grid;
    Style m_style;
    Routine m_holdForNewDay;
};
