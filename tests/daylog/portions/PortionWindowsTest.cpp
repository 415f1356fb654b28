/*
 * Tests the windows around the portion wheels: PortionPanelWindow logs the food as eaten, and
 * MealPortionWindow hands the portion to its OnSubmit callback and logs nothing. A window is
 * pushed on the stack, then given its food, then its wheels are set, and last EatFood or AddFood
 * is called. Portions are passed on in servings, with the unit beside them.
 */
#include "backend/services/IconManager.h"
#include "backend/services/SaveSystem.h"
#include "daylog/meals/MealCreatorWindow.h"
#include "daylog/portions/MealPortionWindow.h"
#include "daylog/portions/PortionPanelWindow.h"
#include "daylog/portions/PortionSandbox.h"
#include "model/diary/DayLog.h"

#include <QQuickItem>
#include <QQuickWindow>

class PortionWindows : public PortionSandbox {
protected:
    static PortionPanelWindow& OpenPanel(const FoodPtr& food)
    {
        auto* panel = Stack().Push<PortionPanelWindow>();
        panel->SetUpPortionWindow(food);
        return *panel;
    }
};

TEST_F(PortionWindows, ThePanelLogsOnceAndRemembersTheUnit)
{
    StartDiet();
    PortionPanelWindow& panel = OpenPanel(Known("banana"));
    Turn(panel.ScrollHandler->MeasurementUnitScroll, "g");
    panel.ScrollHandler->SetPortionByMultiplier(2);
    panel.SetMeal("Dinner");
    panel.EatFood();
    // A second call, as from a double tap, must not log the food again.
    panel.EatFood();
    EXPECT_EQ(Stack().CurrentState(), FoodGrid::Instance);

    Relaunch(false);
    const std::vector<EatenFood> eaten = User().FoodEaten();
    ASSERT_EQ(eaten.size(), 1u);
    // Two servings, though the wheels were on grams: the portion isn't stored as 236.
    EXPECT_FLOAT_EQ(eaten[0].Portion, 2);
    EXPECT_EQ(eaten[0].MeasurementLabel, "g");
    EXPECT_EQ(eaten[0].MealLabel, "Dinner");
    // The unit is remembered and the amount isn't, so the panel opens on one serving of 118 g and
    // not on the two that were eaten.
    EXPECT_EQ(OpenPanel(Known("banana")).AmountText(), "118 g");
}

TEST_F(PortionWindows, AnAmountOfNothingIsHandedOnAsTheWheelsShowIt)
{
    StartDiet();
    PortionPanelWindow& panel = OpenPanel(Known("banana"));
    panel.ScrollHandler->SetPortion(0);
    panel.EatFood();
    EXPECT_FALSE(panel.IsOnStack());
    ASSERT_EQ(User().FoodEaten().size(), 1u);
    // Zero is logged as zero. It is neither skipped nor turned into one serving.
    EXPECT_EQ(User().FoodEaten()[0].Portion, 0);

    auto* window = Stack().Push<MealPortionWindow>();
    window->SetUpPortionWindow(Known("banana"), false);
    // Empty until the callback runs, so a zero that was handed on differs from no call at all.
    std::optional<float> handed;
    window->OnSubmit = {window, [&](FoodPtr, float portion, QString) { handed = portion; }};
    window->ScrollHandler->SetPortion(0);
    window->AddFood();
    EXPECT_EQ(handed, 0);
}

TEST_F(PortionWindows, AMealsFibreIsThatOfItsPartsAndIsNotTakenOffItsCarbsTwice)
{
    StartDiet();
    User().SetUsesNetCarbs(true);
    User().SetTrackFiber(true);
    const auto part = [](float carbs, float fiber) {
        const FoodPtr food = OwnFood({"bowl", 1});
        food->SetCarbs(carbs);
        food->SetFiber(fiber);
        food->SetDirty(true);
        FoodDatabase::Instance->AddObject(food);
        return food;
    };
    const auto meal = std::make_shared<Meal>();
    meal->AddFood(EatenFood(part(20, 4)));
    meal->AddFood(EatenFood(part(30, 6), 2, {}));
    // Fibre is (4 + 2 x 6) / 2 = 8 g a serving. Net carbs are (16 + 2 x 24) / 2 = 32 g, and taking
    // the fibre off a second time would give 24.
    meal->SetNumberOfServings(2);
    meal->SetDirty(true);
    FoodDatabase::Instance->AddObject(meal);

    PortionPanelWindow& panel = OpenPanel(meal);
    EXPECT_EQ(panel.Fiber().Grams, "8g");
    EXPECT_EQ(panel.Carbs().Grams, "32g");
    EXPECT_EQ(meal->Get<float>("Fiber"), 8) << "the stored field follows the parts";
    panel.EatFood();
    EXPECT_FLOAT_EQ(User().CurrentLog()->FiberEaten(), 8);
    EXPECT_FLOAT_EQ(User().CurrentLog()->CarbsEaten(), 32);
}

TEST_F(PortionWindows, AFoodsIdCannotOverwriteAKeyOfTheApp)
{
    StartDiet();
    SaveSystem::SetString("DeviceID", "this device");
    const FoodPtr food = OwnFood({"bar", 1});
    // The ID equals a key that the app itself uses. Eating saves the last unit for this ID, so
    // that must go under a key of its own.
    food->SetID("DeviceID");
    OpenPanel(food).EatFood();
    EXPECT_EQ(SaveSystem::GetString("DeviceID"), "this device");
    EXPECT_EQ(PortionUnits::LastUsed("DeviceID", {}), "bar");
}

TEST_F(PortionWindows, ThePreviewMeasuresNetGramsAgainstWhatIsLeft)
{
    StartDiet();
    User().SetUsesNetCarbs(true);
    User().EatFood(Known("avocado"), 2, {});
    // Two avocados must use up the day's fat, or the checks on fat below would show nothing.
    ASSERT_LT(User().FatLeft(), 0);
    const FoodPtr food = OwnFood({"bag", 1});
    food->SetCalories(301);
    food->SetCarbs(200);
    food->SetFiber(100);

    PortionPanelWindow& panel = OpenPanel(food);
    EXPECT_FALSE(panel.IsSourceShown());
    EXPECT_EQ(panel.Carbs().Grams, "100g");
    EXPECT_FALSE(panel.Carbs().Warning);
    EXPECT_FLOAT_EQ(panel.Carbs().LeftBefore, User().CarbsLeft() / 159.0f);
    EXPECT_FLOAT_EQ(panel.Carbs().LeftAfter, (User().CarbsLeft() - 100) / 159.0f);
    // This food has no fat, so it raises no warning even though the fat is already overdrawn. The
    // share left is held at 0 and doesn't go negative.
    EXPECT_FALSE(panel.Fat().Warning);
    EXPECT_EQ(panel.Fat().LeftBefore, 0);

    // 2.5 x 301 = 752.5 calories are shown as 753, and the carbs come to 250 g net.
    panel.ScrollHandler->SetPortion(2.5f);
    EXPECT_EQ(panel.CaloriesText(), "753");
    EXPECT_TRUE(panel.Carbs().Warning);
    EXPECT_EQ(panel.Carbs().LeftAfter, 0);
}

TEST_F(PortionWindows, AMealsPartOpensOnItsOwnAmount)
{
    StartDiet();
    const FoodPtr food = CatalogueFood({"g", 30}, {"cup", 0.25f});
    food->SetID("granola");
    FoodDatabase::Instance->AddObjectLocal(food);
    // Two servings are 60 g or half a cup. 2.9999 g must show as 3 and not as 2 with a fraction.
    // Without a unit, or with one the food lacks, the wheels use ounces: 60 g are about 2.12 oz,
    // shown as 2 1/8.
    const struct {
        float portion;
        const char* unit;
        const char* band;
    } cases[] = {{2, "g", "60 - g"},
                 {2, "cup", "0 1/2 cup"},
                 {2.9999f / 30, "g", "3 - g"},
                 {2, "", "2 1/8 oz"},
                 {2, "slice", "2 1/8 oz"}};
    for (const auto& part : cases) {
        auto* window = Stack().Push<MealPortionWindow>();
        window->SetupEatenFoodPortion(EatenFood(food, part.portion, part.unit));
        EXPECT_EQ(Band(*window->ScrollHandler), part.band);
        EXPECT_EQ(window->SubmitButtonText(), "Update");
    }
}

TEST_F(PortionWindows, TheMealWindowHandsItsPortionBackAndLogsNothing)
{
    StartDiet();
    // The remembered gram must not matter to this window: the answer below is in "medium".
    PortionUnits::SetLastUsed("banana", "g");
    auto* window = Stack().Push<MealPortionWindow>();
    window->SetUpPortionWindow(Known("banana"), false);
    EXPECT_EQ(window->SubmitButtonText(), "Add");
    // No one is listening yet, so the window stays open and the portion isn't lost.
    window->AddFood();
    EXPECT_TRUE(window->IsOnStack());

    QString answer;
    window->OnSubmit = {window, [&](FoodPtr food, float portion, QString unit) {
                            // Appends instead of assigning, so a second call would show in the
                            // text.
                            answer += QString("%1 %2 %3").arg(portion).arg(unit, food->ID());
                        }};
    window->ScrollHandler->SetPortionByMultiplier(3);
    window->AddFood();
    EXPECT_EQ(answer, "3 medium banana");
    EXPECT_FALSE(window->IsOnStack());
    EXPECT_TRUE(User().FoodEaten().empty());
}

TEST_F(PortionWindows, WaterIsDrunkWithoutAMealOrAStar)
{
    Driver& driver = OpenDiet();
    FoodGrid::Instance->TapWater();
    driver.See("1 cup");
    EXPECT_NE(Stack().FindOnStack<PortionPanelWindow>()->FoodIcon(), IconManager::Instance->DefaultSprite.Url());
    EXPECT_FALSE(driver.Has("Breakfast"));
    EXPECT_FALSE(driver.Dump().contains("FavoriteStar"));
    // Doubles the single cup the panel opens on, which makes the 2 cups checked below.
    driver.Tap("2x");
    driver.Tap("Drink");
    EXPECT_FLOAT_EQ(User().CurrentLog()->WaterDrankCups(), 2);
}

TEST_F(PortionWindows, AMealIsEditedFromItsPanel)
{
    Driver& driver = OpenDiet({360, 640});
    const auto meal = std::make_shared<Meal>();
    meal->SetDisplayName("Sunday fruit bowl with everything");
    meal->AddFood(EatenFood(Known("banana")));
    meal->SetDirty(true);
    FoodDatabase::Instance->AddObject(meal);
    OpenPanel(meal);
    driver.Tap("Edit meal");
    // Waits for the meal's part to be on screen before the stack is searched.
    driver.See("Banana");
    ASSERT_TRUE(Stack().FindOnStack<MealCreatorWindow>());
    EXPECT_TRUE(Stack().FindOnStack<MealCreatorWindow>()->OpenInFoodGrid);
    // The panel stays on the stack beneath the meal creator.
    EXPECT_TRUE(Stack().FindOnStack<PortionPanelWindow>());
}

TEST_F(PortionWindows, NothingScrollsOnASmallPhoneEvenWithALongName)
{
    Driver& driver = OpenDiet({360, 640});
    const FoodPtr food = OwnFood({"bar", 1});
    // 20 times 10 characters make a name of 200, far too long for one line on a screen 360 wide.
    food->SetDisplayName(QString("very long ").repeated(20));
    OpenPanel(food);
    driver.Settle();
    const auto area = [&](const QString& target) {
        const QQuickItem* item = driver.Reach(target);
        // Scene coordinates make items with different parents comparable.
        return item->mapRectToScene(item->boundingRect());
    };
    // Measured first and again at the end. If reaching the buttons had scrolled the panel, the
    // wheel would have moved.
    const QRectF wheel = area("@WholeNumberScroll");
    EXPECT_LT(area("Snack").bottom(), area("Log Food").top());
    EXPECT_LT(area("Log Food").bottom(), 640);
    EXPECT_EQ(area("@WholeNumberScroll"), wheel);
}
