#include "daylog/day/DayRehearsal.h"
#include "daylog/day/FoodLogWindow.h"
#include "daylog/myfoods/CustomFoodWindow.h"
#include "daylog/portions/PortionPanelWindow.h"
#include "driver/Driver.h"
#include "driver/Items.h"
#include "model/food/CustomFood.h"
#include "model/food/FoodDatabase.h"
#include "support/Sandbox.h"
#include "support/Stepping.h"
#include "ui/stack/UIManager.h"
#include "ui/stack/UIState.h"

#include <QQuickWindow>

namespace {

void Gather(QQuickItem* item, QList<QQuickItem*>& items)
{
    items.append(item);
    for (QQuickItem* child : item->childItems())
        Gather(child, items);
}

class DayRehearsalTest : public Sandbox {
protected:
    /// The items of the rehearsed screen's view that the target names.
    template <class Screen>
    QList<QQuickItem*> Holding(const QString& target) const
    {
        const QList<Screen*> screens = driver.Window().findChildren<Screen*>();
        QQuickItem* view = screens.size() == 1 ? screens.first()->template findChild<QQuickItem*>() : nullptr;
        QList<QQuickItem*> items;
        if (view)
            Gather(view, items);
        return Items::Matching(items, target, false);
    }

    /// How many items of the QML type the rehearsed screen's view holds.
    template <class Screen>
    qsizetype Made(const char* type) const
    {
        const QList<Screen*> screens = driver.Window().findChildren<Screen*>();
        QQuickItem* view = screens.size() == 1 ? screens.first()->template findChild<QQuickItem*>() : nullptr;
        QList<QQuickItem*> items;
        if (view)
            Gather(view, items);
        return std::ranges::count_if(items, [type](const QQuickItem* item) {
            return QByteArray(item->metaObject()->className()).startsWith(type);
        });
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
    EXPECT_GT(Made<CustomFoodWindow>("MyFoodsLine"), 0);
    EXPECT_TRUE(Holding<PortionPanelWindow>("Apple").isEmpty());
    StepFrames(2);
    EXPECT_FALSE(Holding<PortionPanelWindow>("Apple").isEmpty());

    // Without a warning, and without touching the stack or leaving a screen or view behind.
    driver.Settle();
    EXPECT_TRUE(driver.Window().findChildren<UIState*>().isEmpty());
    EXPECT_TRUE(driver.Window().findChildren<QQuickItem*>("FoodLogScroll").isEmpty());
    EXPECT_EQ(stack.CurrentState(), home);
    EXPECT_EQ(stack.Stack().size(), 1);
    driver.Tap("@DayLogsButton");
    driver.See("2 large Egg");
}
