/*
 * Logs food on a grid that starts offline and checks the day's entries, the header and the status
 * line. Food goes in through EatFood or a popup, the log keeps the entries, and the header moves
 * to its new figures over time. Checks therefore let time pass before reading a settled figure, or
 * stop a few frames in to catch the movement itself.
 */
#include "GridSandbox.h"
#include "backend/rest/ParseObject.h"
#include "base/Clock.h"
#include "daylog/portions/v9QuickPortionPopup.h"
#include "model/food/Calculator.h"
#include "model/food/QuickFoods.h"

class GridLoggingTest : public GridSandbox {};

TEST_F(GridLoggingTest, TheMealFollowsTheClock)
{
    // The hours sit on both sides of each change of meal; dinner runs on past midnight, so 3 still
    // belongs to it.
    const std::pair<int, const char*> cases[] = {{3, "Dinner"}, {4, "Breakfast"}, {10, "Breakfast"},
                                                 {11, "Lunch"}, {15, "Lunch"},    {16, "Dinner"}};
    for (const auto& [hour, meal] : cases)
        EXPECT_EQ(FoodLogging::MealOfHour(hour), meal) << hour;

    Clock::Set(DateTime(2026, 3, 7, 11, 59));
    OpenGrid();
    EXPECT_EQ(Grid().CurrentMeal(), "Lunch");
    Clock::Set(DateTime(2026, 3, 7, 18, 0));
    EXPECT_EQ(Grid().CurrentMeal(), "Lunch") << "the meal follows the clock at the start only";
}

TEST_F(GridLoggingTest, AMealIsLoggedAsItsPartsInAGroupOfItsOwn)
{
    // The meal makes 2 servings, so one serving logs half of each part: bacon 1 / 2 = 0.5 and
    // banana 2 / 2 = 1. Three servings log 1.5 and 3. The part "gone" leaves no entry.
    const MealPtr meal = StoreMeal("Plate", {Foods().GetObject("bacon")});
    meal->AddFood(EatenFood("banana", 2));
    meal->AddFood(EatenFood("gone", 1));
    meal->SetNumberOfServings(2);
    OpenGrid();

    Grid().EatFood(meal, 1, "Serving", true);
    Grid().EatFood(meal, 1, "Serving", true);
    // Two entries are left, in group 3. The next meal has to get 4, because a second group 3 would
    // merge the two meals.
    User().CurrentLog()->RemoveFoodsInGroup("1:" + meal->ID());
    Grid().SetCurrentMeal("Snack");
    Grid().EatFood(meal, 3, "Serving", true);

    QStringList entries;
    for (const EatenFood& entry : User().FoodEaten())
        entries
            << QString("%1 %2 %3 %4").arg(entry.Group.left(2), entry.FoodID).arg(entry.Portion).arg(entry.MealLabel);
    EXPECT_EQ(entries, QStringList({"3: bacon 0.5 Breakfast", "3: banana 1 Breakfast", "4: bacon 1.5 Snack",
                                    "4: banana 3 Snack"}));
    EXPECT_EQ(meal->UnhideDate().Date(), DateTime::Today());
}

TEST_F(GridLoggingTest, QuickGramsAndWaterStillCountAfterARestart)
{
    OpenGrid();
    const FoodPtr water = QuickFoods::Water();
    EXPECT_EQ(Nutrition::Calculator::GetAllPossibleConversions(water.get(), true, false).AmountIn("cup"), 1);
    Grid().TapFood("quicktressin");
    auto* popup = qobject_cast<v9QuickPortionPopup*>(Top());
    ASSERT_TRUE(popup);
    popup->SetTextInput(10, 0, 5);
    popup->Complete();
    EXPECT_EQ(Top(), &Grid());
    // The goal is 10 cups, as 5 cups fill half the meter below, so 12 cups would be 1.2 and the
    // meter stops at 1.
    Grid().EatFood(water, 12, "cup", true);

    StartOffline();
    Logs().CreateLog(DateTime::Today(), true);
    OpenGrid();
    const auto entries = User().FoodEaten();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].FoodID + entries[0].MeasurementLabel, "quickproteing");
    EXPECT_EQ(Header().Calories->Value(), 1800 - 60);
    EXPECT_EQ(Header().WaterMeter, 1);
}

TEST_F(GridLoggingTest, TheNewestCounterWinsAndAllComeToRest)
{
    const CustomFoodPtr food = StoreFood("Cake", 500, 30);
    OpenGrid();
    Grid().EatFood(food, 1, "", false);
    // Nine frames in, the counter is still on its way from 1800 down to 1300. Switching it to
    // calories eaten starts a second count, and the first must not overwrite its 500.
    StepFrames(9);
    EXPECT_EQ(Header().Calories->Value(), 1750);
    Grid().ChangeTressinCount();
    PassTime(3);
    EXPECT_EQ(Header().Calories->Value(), 500);
    EXPECT_EQ(Header().Fat->Fraction(), 0.5f);

    // Fat stays at 30 g, so doubling the goal from 60 to 120 halves the bar from 0.5 to 0.25.
    User().NutritionGoal()->SetFatGoal(120);
    Grid().RefreshValues(true);
    EXPECT_EQ(Header().Fat->Fraction(), 0.25f);

    Grid().EatFood(food, 999, "", false);
    EXPECT_TRUE(RunUntilIdle());
    EXPECT_EQ(Header().Calories->Value(), 500'000);
    EXPECT_TRUE(Header().Calories->IsOver() && Header().Fat->IsOver() && !Header().Carbs->IsOver());
}

TEST_F(GridLoggingTest, TheWaterMeterRisesEvenlyToItsNewFillAndAJumpStopsIt)
{
    OpenGrid();
    Grid().EatFood(QuickFoods::Water(), 5, "cup", false);
    EXPECT_EQ(Header().WaterMeter, 0);
    // The meter rises by about one whole fill a second, so the half fill is complete well within
    // 0.75 seconds.
    PassTime(0.25);
    EXPECT_NEAR(Header().WaterMeter, 0.25, 0.05);
    PassTime(0.5);
    EXPECT_EQ(Header().WaterMeter, 0.5f);

    Grid().EatFood(QuickFoods::Water(), 5, "cup", false);
    StepFrames(2);
    // The second rise is heading for 1 when the log drops to 2 cups. The refresh jumps to 2 / 10 =
    // 0.2, and the second that follows shows that the old rise no longer moves the meter.
    User().CurrentLog()->SetWaterDrankCups(2);
    Grid().RefreshValues(false);
    PassTime(1);
    EXPECT_EQ(Header().WaterMeter, 0.2f);
}

TEST_F(GridLoggingTest, AGoalOfZeroDrawsEmptyBars)
{
    // Fat and water are both eaten below, so dividing by these goals would give infinity instead
    // of an empty bar.
    User().NutritionGoal()->SetFatGoal(0);
    User().SetWaterGoalCups(0);
    OpenGrid();
    Grid().EatFood(Foods().GetObject("quickfat"), 5, "g", false);
    Grid().EatFood(QuickFoods::Water(), 1, "cup", false);
    Grid().ChangeTressinCount();
    EXPECT_EQ(Header().Fat->Fraction(), 0);
    EXPECT_EQ(Header().WaterMeter, 0);
}

TEST_F(GridLoggingTest, TheCarbBarSaysWhetherItCountsNetCarbs)
{
    OpenGrid();
    Grid().EatFood(Foods().GetObject("banana"), 1, "medium", false);
    EXPECT_TRUE(RunUntilIdle());
    EXPECT_EQ(Header().CarbsName, "Net carbs");
    const int netLeft = Header().Carbs->Value();

    // The setting changes while the menu covers the grid; the return alone has to bring in the new
    // name and figure. Total carbs include the banana's fibre, so less is left of the goal.
    Toolbar::Instance->Push("MainMenu");
    User().SetUsesNetCarbs(false);
    Toolbar::Instance->PopToDefault();
    EXPECT_TRUE(RunUntilIdle());
    EXPECT_EQ(Header().CarbsName, "Carbs");
    EXPECT_LT(Header().Carbs->Value(), netLeft);
}

TEST_F(GridLoggingTest, TheStatusLineFollowsTheConnectionAndTheUpload)
{
    OpenGrid();
    EXPECT_EQ(Grid().Status()->NetworkMessage(), "Working Offline");
    TheDevice().SetReachable(true);
    EXPECT_EQ(Grid().Status()->NetworkMessage(), "Sync Not Available");
    GoOnline();
    EXPECT_EQ(Grid().Status()->NetworkMessage(), "");

    Grid().EatFood(Foods().GetObject("banana"), 1, "medium", false);
    EXPECT_TRUE(RunUntil([] { return Grid().Status()->NetworkMessage().startsWith("Syncing Data"); }));
    Settle();
    EXPECT_EQ(Grid().Status()->NetworkMessage(), "");
    const auto days = OwnedOnServer("DayLog");
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0]->Get<ParseList>("SerializedFood").size(), 1u);
}

TEST_F(GridLoggingTest, OnlyAHeldPullRefreshesAndOnlyOnceAMinute)
{
    OpenGrid();
    int refreshes = 0;
    RefreshGesture* gesture = Grid().Refresh();
    QObject::connect(gesture, &RefreshGesture::refreshRequested, Scene(), [&] { ++refreshes; });
    // Pulls past the full distance, holds for the given time and lets go. It returns the running
    // total of refreshes, not those of this pull.
    const auto pull = [&](double seconds) {
        gesture->SetPull(1.2f);
        PassTime(seconds);
        gesture->SetPull(0.8f);
        gesture->SetPull(0);
        return refreshes;
    };
    EXPECT_EQ(pull(1), 0) << "offline";
    GoOnline();
    EXPECT_EQ(pull(0.3), 0);
    // Two holds of 0.3 seconds do not add up to one that is long enough.
    EXPECT_EQ(pull(0.3), 0);
    EXPECT_EQ(pull(0.6), 1);
    EXPECT_EQ(pull(50), 1);
    // With the 50 seconds of the last pull, 61 have gone by since the refresh, just over the
    // minute.
    PassTime(11);
    EXPECT_EQ(pull(0.6), 2);
}
