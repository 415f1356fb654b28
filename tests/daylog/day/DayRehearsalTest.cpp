#include "daylog/day/DayRehearsal.h"
#include "daylog/day/FoodLogWindow.h"
#include "daylog/meals/MealCreatorWindow.h"
#include "daylog/myfoods/CustomFoodWindow.h"
#include "daylog/portions/PortionPanelWindow.h"
#include "driver/Driver.h"
#include "driver/fixtures/Rehearsed.h"
#include "goals/stats/StatsWindow.h"
#include "model/food/CustomFood.h"
#include "model/food/FoodDatabase.h"
#include "support/Sandbox.h"
#include "support/Stepping.h"
#include "ui/stack/UIManager.h"
#include "ui/stack/UIState.h"

#include <QQuickWindow>

namespace {

class DayRehearsalTest : public Sandbox {
protected:
    template <class Screen>
    QList<QQuickItem*> Holding(const QString& target) const
    {
        return Rehearsed::Holding<Screen>(driver.Window(), target);
    }

    Driver driver{TheDevice()};
};

} // namespace

TEST_F(DayRehearsalTest, BuildsTheDayScreensWithTheirRowsOutOfSightAndLeavesNothingBehind)
{
    // The sample day and a food of the user's own, then back to the grid.
    driver.OpenScreen("FoodLogWindow");
    const auto chili = std::make_shared<CustomFood>();
    chili->SetID("own-chili");
    chili->SetDisplayName("Chili");
    chili->SetCalories(320);
    chili->SetDirty(true);
    FoodDatabase::Instance->AddObject(chili);
    UIManager& stack = *UIManager::ManagerInstance;
    stack.PopToDefault();
    driver.Settle();
    const UIState* home = stack.CurrentState();

    // From the next frame on, a screen's view a frame, each list's rows on the frame after its view, as they come on
    // the stack.
    DayRehearsal::Rehearse(driver.Window());
    EXPECT_TRUE(Holding<FoodLogWindow>("@CreateMealButton").isEmpty());
    StepFrames(1);
    EXPECT_FALSE(Holding<FoodLogWindow>("@CreateMealButton").isEmpty());
    StepFrames(1);
    EXPECT_FALSE(Holding<FoodLogWindow>("2 large Egg").isEmpty());
    StepFrames(1);
    EXPECT_GT(Rehearsed::Made<CustomFoodWindow>(driver.Window(), "MyFoodsLine"), 0);
    EXPECT_TRUE(Holding<PortionPanelWindow>("Apple").isEmpty());
    StepFrames(2);
    EXPECT_FALSE(Holding<PortionPanelWindow>("Apple").isEmpty());
    EXPECT_TRUE(Rehearsed::Within(10, [this] { return !Holding<MealCreatorWindow>("@Title").isEmpty(); }));
    // The rehearsed creator is no instance of it: one that a person opens meanwhile is the one.
    UIState* opened = stack.Push<MealCreatorWindow>();
    StepFrames(1);
    EXPECT_EQ(MealCreatorWindow::Instance.data(), opened);
    EXPECT_EQ(stack.CurrentState(), opened);
    stack.Pop();
    EXPECT_TRUE(Rehearsed::Within(10, [this] { return !Holding<StatsWindow>("Progress").isEmpty(); }));

    // Without a warning, and without touching the stack or leaving a screen or view behind.
    driver.Settle();
    EXPECT_TRUE(driver.Window().findChildren<UIState*>().isEmpty());
    EXPECT_TRUE(driver.Window().findChildren<QQuickItem*>("FoodLogScroll").isEmpty());
    EXPECT_EQ(stack.CurrentState(), home);
    EXPECT_EQ(stack.Stack().size(), 1);
    driver.Tap("@DayLogsButton");
    driver.See("2 large Egg");
}
