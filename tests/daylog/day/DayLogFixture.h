#pragma once

#include "daylog/day/FoodLogWindow.h"
#include "driver/fixtures/DietSandbox.h"
#include "model/diary/FoodLogManager.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"

/// The diet scene, with ways to fill the diary and to work the day log's menus and dialogs without a window.
class DayLogFixture : public DietSandbox {
protected:
    static LocalUser& User() { return *LocalUser::Instance; }
    static FoodLogManager& Logs() { return *FoodLogManager::Instance; }
    static UIManager& Stack() { return *UIManager::ManagerInstance; }
    static DateTime DaysAgo(int days) { return DateTime::Today().CalendarDate().AddDays(-days); }
    static DayLogPtr Today() { return Logs().GetLog(DaysAgo(0)); }

    /// Makes the diary begin so many days before today, with no logs between.
    static void BeginDiary(int daysAgo);
    static EatenFood Eat(const QString& foodID, float portion, const QString& unit = {},
                         const QString& label = "Lunch");
    static MealPtr StoreMeal(const std::vector<EatenFood>& parts, float servings = 1);
    /// Returns the group.
    static QString EatMeal(const MealPtr& meal, float servings, const QString& label = "Dinner");

    /// Pushes the day log, whose list runs under the model tester.
    static FoodLogWindow& OpenDayLog();
    /// The titles of the open day log's rows.
    static QStringList Titles();
    static int RowOf(const QString& title);
    static void ChooseOption(const QString& rowTitle, const QString& option);

    static void EnterNumber(const QString& text);
    static void PickFromList(const QString& label);
    static void Answer(int button) { Top<Popup>().ButtonPressed(button); }
};
