#include "daylog/day/DayRehearsal.h"

#include "daylog/day/FoodLogWindow.h"
#include "daylog/day/MealsFromLog.h"
#include "daylog/meals/MealCreatorWindow.h"
#include "daylog/myfoods/CustomFoodWindow.h"
#include "daylog/portions/PortionPanelWindow.h"
#include "goals/stats/StatsWindow.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "ui/stack/Rehearsal.h"

namespace {

bool HasDiary()
{
    return LocalUser::Instance && LocalUser::Instance->LogSet() && FoodDatabase::Instance;
}

QList<Rehearsal::Screen> DayScreens()
{
    return {
        [](QObject* owner) -> UIState* {
            if (!HasDiary())
                return nullptr;
            auto* dayLog = new FoodLogWindow;
            dayLog->Wake(owner);
            dayLog->Refresh();
            return dayLog;
        },
        [](QObject* owner) -> UIState* {
            if (!HasDiary())
                return nullptr;
            auto* myFoods = new CustomFoodWindow;
            myFoods->Wake(owner);
            myFoods->ShowFoods();
            return myFoods;
        },
        // Any packaged food, as a tile of the grid opens the panel on one.
        [](QObject* owner) -> UIState* {
            const FoodPtr food = HasDiary() ? FoodDatabase::Instance->FindBaseFoodByName("Apple") : nullptr;
            if (!food)
                return nullptr;
            auto* panel = new PortionPanelWindow;
            panel->Wake(owner);
            panel->ShowFood(food);
            return panel;
        },
        // On the whole day, as the day log's menu opens it. Not woken: a woken creator would be the one instance that
        // a person's opening meanwhile could not be.
        [](QObject* owner) -> UIState* {
            if (!HasDiary() || !LocalUser::Instance->CurrentLog())
                return nullptr;
            auto* creator = new MealCreatorWindow;
            creator->setParent(owner);
            creator->LoadMeal(MealsFromLog::WholeDayMeal(LocalUser::Instance->CurrentLog()->FoodToday()));
            return creator;
        },
        // The progress report on the range that it last showed, whose days were gathered ahead.
        [](QObject* owner) -> UIState* {
            if (!HasDiary())
                return nullptr;
            auto* stats = new StatsWindow;
            stats->Wake(owner);
            stats->RefreshWhenReady();
            return stats;
        },
    };
}

} // namespace

void DayRehearsal::AfterStart(QQuickWindow& window)
{
    Rehearsal::AfterStart(window, DayScreens());
}

void DayRehearsal::Rehearse(QQuickWindow& window)
{
    Rehearsal::Rehearse(window, DayScreens());
}
