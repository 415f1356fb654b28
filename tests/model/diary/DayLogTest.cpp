/*
 * Checks how a day's log keeps its entries, meal groups, sums and water. The tests edit the log
 * that User().CurrentLog() hands out, and starting a new session makes it come back from storage.
 * An egg counts 72 calories, which the expected sums build on.
 */
#include "support/ModelSandbox.h"

using DayLogTest = ModelSandbox;

TEST_F(DayLogTest, AnUnreadableEntryOutlastsEveryEdit)
{
    StartDiary();
    DayLog& log = *User().CurrentLog();
    log.SetSerializedFood({"not an entry"});
    EatenFood egg("egg", 1);
    const EatenFood banana("banana", 1);
    log.AddFood(egg);
    log.AddFood(banana);
    egg.Portion = 2;
    log.UpdateFood(egg);
    log.DeleteFood(banana);

    StartOffline();
    // The unreadable text keeps its place and counts as an entry, so with the egg there are 2. It
    // adds no calories: the egg's new portion gives 2 x 72 = 144.
    EXPECT_EQ(User().CurrentLog()->SerializedFood().first(), "not an entry");
    EXPECT_EQ(User().CurrentLog()->FoodCount(), 2);
    EXPECT_EQ(User().CaloriesEaten(), 144);
}

TEST_F(DayLogTest, AnEntryStoredWithoutAnIdIsDeletedAtTheFirstTry)
{
    StartDiary();
    EatenFood nameless("egg", 1);
    nameless.InstanceID.clear();
    DayLog& log = *User().CurrentLog();
    log.SetSerializedFood({"?", nameless.Serialize(), nameless.Serialize()});

    // The two eggs are stored as the same text, yet one call has to remove exactly one of them.
    log.DeleteFood(log.FoodToday().back());
    EXPECT_EQ(log.FoodToday().size(), 1u);
}

TEST_F(DayLogTest, EachLoggingOfAMealGetsAGroupOfItsOwn)
{
    StartDiary();
    DayLog& log = *User().CurrentLog();
    const auto logMeal = [&] {
        const QString group = log.NextGroup("meal");
        for (const char* id : {"egg", "banana"}) {
            EatenFood part(id, 1);
            part.Group = group;
            log.AddFood(part);
        }
    };
    logMeal();
    logMeal();
    log.RemoveFoodsInGroup("1:meal");
    logMeal();
    // Removing the first meal leaves two entries, so a number taken from the entry count alone
    // would be 3 again and would merge the new meal with the one still there.
    EXPECT_EQ(log.Groups(), (QStringList{"3:meal", "4:meal"}));

    log.ExpandToggleGroup("4:meal");
    EXPECT_FALSE(log.GetFoodsInGroup("3:meal").at(1).Expanded());
    EXPECT_TRUE(log.GetFoodsInGroup("4:meal").at(1).Expanded());
}

TEST_F(DayLogTest, TheDayRoundsItsSumsWhereTheUserRoundsEachEntry)
{
    StartDiary();
    const auto food = StoreFood("Mint", 5, 0.28f);
    for (int count = 0; count < 2; ++count)
        User().EatFood(food, 0.5f, {});
    DayLog& log = *User().CurrentLog();
    // Half a mint is 2.5 calories. The user's figure takes each as 2 and gets 4, while the day
    // adds 2.5 + 2.5 first and gets 5.
    EXPECT_EQ(User().CaloriesEaten(), 4);
    EXPECT_EQ(log.CaloriesEaten(), 5);
    EXPECT_EQ(log.FatEaten(), 0.3f);

    log.SetCalorieGoal(2000);
    EXPECT_EQ(log.CalorieBalance(), 1795);
    log.SetNutritionGoalID(log.NutritionGoalID());
    EXPECT_EQ(log.CalorieGoal(), 2000);

    // The figures of one walk are those of each figure's own.
    const auto bread = StoreFood("Bread", 79, 1.07f);
    bread->SetCarbs(14.33f);
    bread->SetFiber(1.9f);
    bread->SetProtein(2.73f);
    User().EatFood(bread, 1.35f, {});
    User().EatFood(bread, 0.7f, {});
    const DayLog::Eaten eaten = log.EatenTotals();
    EXPECT_EQ(eaten.calories, log.CaloriesEaten());
    EXPECT_EQ(eaten.carbs, log.CarbsEaten());
    EXPECT_EQ(eaten.fat, log.FatEaten());
    EXPECT_EQ(eaten.protein, log.ProteinEaten());
    // Without this, the equalities above would also hold if both ways gave nothing but zeros.
    EXPECT_GT(eaten.carbs, 0);
}

TEST_F(DayLogTest, WaterIsNoEntryAndIncludesOldEntriesAndFasts)
{
    StartDiary();
    DayLog& log = *User().CurrentLog();
    log.SetSerializedFood({EatenFood("quickwater", 1).Serialize()});
    const auto fast = std::make_shared<FastLog>(DateTime::UtcNow(), 2, 150, false);
    fast->SetWaterGlasses(3);
    Fasts().AddObject(fast);

    log.AddFood(EatenFood("quickwater", 2));
    // Old entry 1, fast 3 and the newly added 2 make 6. The added water goes to the log's own
    // field, so the entry count stays at 1.
    EXPECT_EQ(log.WaterDrankCups(), 6);
    EXPECT_EQ(log.Get<float>("WaterDrankOz"), 2);
    EXPECT_EQ(log.FoodCount(), 1);
    log.SetWaterDrankCups(1);
    // The figure that is set covers the old entry but not the fast's glasses: 1 + 3 = 4. Counting
    // the old entry on top would give 5.
    EXPECT_EQ(log.WaterDrankCups(), 4);
}
