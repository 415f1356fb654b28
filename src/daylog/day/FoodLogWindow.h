#pragma once

#include "daylog/day/DayLogList.h"
#include "daylog/day/EatenFoodButton.h"
#include "engine/Routine.h"
#include "ui/dialogs/choosers/DropdownMenuSelector.h"
#include "ui/stack/UIState.h"

/// The day log: shows the user's current day, steps from day to day, and hands each row's taps to what edits it.
class FoodLogWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(DayLogList* list READ List CONSTANT)
    Q_PROPERTY(DropdownMenuSelector* menu MEMBER DropdownSelector CONSTANT)
    Q_PROPERTY(int day MEMBER CurrentDay NOTIFY changed)
    Q_PROPERTY(QString dateText MEMBER CurrentDateText NOTIFY changed)
    Q_PROPERTY(QString weekdayText MEMBER LatestDateText NOTIFY changed)
    Q_PROPERTY(bool hasPreviousDay MEMBER HasPreviousDay NOTIFY changed)
    Q_PROPERTY(bool canDeleteDay MEMBER m_canDeleteDay NOTIFY changed)
    Q_PROPERTY(int calories MEMBER m_calories NOTIFY changed)
    Q_PROPERTY(int calorieGoal MEMBER m_calorieGoal NOTIFY changed)
    /// The day's calories are drawn in red once they pass a goal that is set.
    Q_PROPERTY(bool overGoal READ IsOverGoal NOTIFY changed)
    Q_PROPERTY(QVariantList bars READ Bars NOTIFY changed)
    Q_PROPERTY(bool blank READ IsBlank NOTIFY changed)
    Q_PROPERTY(QString weightText MEMBER m_weightText NOTIFY changed)
    Q_PROPERTY(int noteCount MEMBER m_noteCount NOTIFY changed)
    Q_PROPERTY(QString goalName MEMBER m_goalName NOTIFY changed)
public:
    int CurrentDay = 1;
    QString CurrentDateText;
    /// The weekday, and whether the day is the latest or today.
    QString LatestDateText;
    bool HasPreviousDay = false;
    DropdownMenuSelector* DropdownSelector = nullptr;

    DayLogList* List() const { return m_list; }
    QVariantList Bars() const { return m_list->SummaryBars(); }
    bool IsBlank() const { return m_list->IsBlank(); }

    /// Redraws from the user's current log; without one the stack goes home.
    void Refresh();

    Q_INVOKABLE void DateForward();
    Q_INVOKABLE void DateBackward();
    /// Makes the date's log when neither the device nor the backend has one.
    Routine ChangeDay(DateTime date);
    Q_INVOKABLE void ChangeDate();
    /// Gives the day shown another date, counted in seconds from 1970: one from day 1 to today that has no log yet.
    Routine DateChanged(qint64 seconds);
    Q_INVOKABLE void PromptDeleteDay();
    /// The nearest earlier day is shown in its place.
    void DeleteDay();

    Q_INVOKABLE void EditNote();
    Q_INVOKABLE void EditWeight();
    /// The goal list, where the goals of the weekdays are set.
    Q_INVOKABLE void EditGoals();
    /// The day's progress picture.
    Q_INVOKABLE void SelfieTapped();
    Q_INVOKABLE void EditWaterDrank();

    /// Folds a section or a meal, or edits the amount of anything else.
    Q_INVOKABLE void TapRow(int index);
    /// Opens the row's menu at its button.
    Q_INVOKABLE void ShowOptions(int index, QObject* button);

    /// Offers to start a meal from the whole day or from one section.
    Q_INVOKABLE void ShowMealSources(QObject* button);
    void CreateMeal();

signals:
    /// The list goes back to its top.
    void dayChanged();

protected:
    void Awake() override;
    void OnUnsupressed() override;
    void OnSupression() override { DropdownSelector->CloseDropdown(); }
    void OnApplicationPause(bool paused) override;

private:
    /// An entry of the drop-down menu.
    struct Option {
        QString name;
        QString glyph;
        std::function<void()> run;
    };
    using Menu = std::vector<Option>;

    std::optional<DayLogRow> RowAt(int index) const;
    std::optional<EatenFoodButton> ButtonFor(const QString& instanceID);
    Menu EatenFoodOptions(const EatenFoodButton& row);
    Menu EatenMealOptions(const QString& group);
    Menu WaterOptions();
    void OpenMenu(Menu options, QObject* button);

    DayLogPtr m_log;
    DayLogList* m_list = new DayLogList(this);
    Menu m_menuOptions;
    bool m_canDeleteDay = false;
    int m_calories = 0;
    int m_calorieGoal = 0;

    bool IsOverGoal() const { return m_calorieGoal > 0 && m_calories > m_calorieGoal; }
    QString m_weightText;
    int m_noteCount = 0;
    QString m_goalName;
    FrameTask m_redraw{this, [this] {
                           if (!Supressed())
                               Refresh();
                       }};
};
