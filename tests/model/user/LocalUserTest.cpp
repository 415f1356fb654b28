/*
 * Follows the signed-in person's day: what was eaten, what is left of the goal, the calorie bank,
 * the change to a new day and the status line that friends read. Most tests start the model, store
 * days and goals, and then compare the totals that the user object works out from the current log,
 * its goal and the exercise callback. Starting the model a second time shows what was really
 * written to disk.
 */
#include "base/Clock.h"
#include "model/user/FriendStatus.h"
#include "support/ModelSandbox.h"

using LocalUserTest = ModelSandbox;

TEST_F(LocalUserTest, WithoutALogTheDayIsEmptyAndEatingReboots)
{
    StartOffline();
    EXPECT_EQ(User().CaloriesLeft(), 2000);
    EXPECT_EQ(User().FiberLeft(), 500);
    EXPECT_FLOAT_EQ(User().CarbGoalPercent(), 0.198f);
    EXPECT_EQ(User().DayCount(), 1);
    User().NewDay();
    User().RemoveFood(EatenFood());

    // Eating without a log loads the startup scene. The empty builder stands in for it, so after
    // two frames the old user object is gone and nothing has been put in its place.
    SceneManager::Instance().Register("Startup", [](QObject*) {});
    User().EatFood(EatenFood("egg", 1));
    StepFrames(2);
    EXPECT_TRUE(LocalUser::Instance.isNull());
    EXPECT_TRUE(RecordFiles("DayLog").isEmpty());
}

TEST_F(LocalUserTest, TotalsFollowEntriesGoalAndExercise)
{
    StartDiary();
    const auto food = StoreFood("Pie", 975, 10.25f);
    User().EatFood(food, 1, {});
    User().EatFood(food, 1, {});
    // An entry whose food is unknown still counts as an entry but adds nothing to the totals.
    User().EatFood(EatenFood("gone", 1));
    EXPECT_EQ(User().FoodEaten().size(), 3u);
    // Two pies hold 20.5 g of fat, and the total drops the fraction.
    EXPECT_EQ(User().FatEaten(), 20);
    EXPECT_EQ(User().FatLeft(), 40);
    EXPECT_EQ(User().CaloriesLeft(), -150);

    int burned = 400;
    User().CaloriesBurnedByDate = {Scene(), [&](DateTime) { return burned; }};
    EXPECT_EQ(User().CaloriesLeft(), 250);
    // Burned calories are spread as the goal's calories are: 180 g of carbs are 40% of 1800, so
    // 400 burned give 160 calories, or 40 g. Fat has 30%, which is 120 calories or 13 g.
    EXPECT_EQ(User().CarbBonus(), 40);
    EXPECT_EQ(User().FatBonus(), 13);
    burned = 4000;
    // Without a limit this would be 3850; exercise can't leave more than the goal itself.
    EXPECT_EQ(User().CaloriesLeft(), 1800);

    const auto goal = User().NutritionGoal();
    goal->SetCarbGoal(0);
    goal->SetFatGoal(0);
    goal->SetProteinGoal(62.5f);
    goal->SetCalorieGoal(0);
    // Nothing eaten against a goal of nothing must give 0 and not NaN, while fat eaten against a
    // zero goal is infinite.
    EXPECT_EQ(User().CarbPercent(), 0);
    EXPECT_TRUE(std::isinf(User().FatPercent()));
    EXPECT_EQ(User().ProteinGoal(), 62);
    EXPECT_EQ(User().CalorieGoal(), 99);

    User().RemoveAllFoodsByID(food->UniqueID());
    EXPECT_EQ(User().CurrentLog()->FoodCount(), 1);
}

TEST_F(LocalUserTest, AnEntryTakesTheMealOfTheGridAndIsOnDiskAtOnce)
{
    StartDiary();
    User().GridMeal = {Scene(), [] { return QString("Lunch"); }};
    {
        // The older grid takes precedence only as long as its owner lives; once the block ends,
        // the label comes from the other grid again.
        QObject olderGrid;
        User().OlderGridMeal = {&olderGrid, [] { return QString("Dinner"); }};
        User().EatFood(EatenFood("egg", 1));
    }
    User().EatFood(EatenFood("banana", 1));

    // The file is read directly, with no save in between, so eating itself must have written it.
    const std::vector<EatenFood> stored = DayLog::FromFile(User().CurrentLog()->SavePath())->FoodToday();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].MealLabel, "Dinner");
    EXPECT_EQ(stored[1].MealLabel, "Lunch");
}

TEST_F(LocalUserTest, ANewDayAfterABreakIsTodayWithTodaysGoal)
{
    Clock::Set(DateTime(2026, 3, 9, 12)); // A Monday.
    StartOffline();
    StoreGoal("Early", 1500, "0110000");
    StoreGoal("Late", 2200, "0000110");
    StoreDay(DaysFromToday(0), {"egg"})->SetWeightRecord(181);
    // A day logged ahead. The new day must get a log of its own and not move this one to Thursday.
    const DayLogPtr tuesday = StoreDay(DaysFromToday(1), {"banana"});
    User().SetCurrentLog(Logs().GetLog(1));

    Clock::Advance(TimeSpan::FromDays(3));
    User().NewDay();
    EXPECT_EQ(User().CurrentLog()->LogDate(), DateTime(2026, 3, 12));
    EXPECT_EQ(tuesday->LogDate(), DateTime(2026, 3, 10));
    EXPECT_EQ(User().CalorieGoal(), 2200);
    EXPECT_EQ(User().DayCount(), 4);
    // The clock still says the 12th, so this second call goes on to the 13th, which the restart
    // must restore.
    User().NewDay();

    StartOffline();
    EXPECT_EQ(User().CurrentLog()->LogDate(), DateTime(2026, 3, 13));
    EXPECT_EQ(User().CurrentWeightInLbs(), 181);
    // Monday and Tuesday each had a goal of 1500, less an egg of 72 and a banana of 105. Thursday
    // has no entries and adds nothing.
    EXPECT_EQ(User().CurrentLog()->BankRecord(), 3000 - 72 - 105);
}

TEST_F(LocalUserTest, OverlappingGoalsAreAskedAboutOnce)
{
    StartOffline();
    StoreGoal("First", 1500);
    StoreGoal("Second", 2200);
    QList<QStringList> offers;
    int cheers = 0;
    QObject::connect(&User(), &LocalUser::goalChoiceNeeded, [&](QString, QStringList ids) { offers << ids; });
    QObject::connect(&User(), &LocalUser::dayCompletedWithCaloriesLeft, [&] { ++cheers; });
    StoreDay(DaysFromToday(0));
    // The first goal applies while the question is open, and the day's completion is announced
    // only after the choice.
    User().SetNutritionGoalForToday();
    ASSERT_EQ(offers.size(), 1);
    EXPECT_EQ(User().CalorieGoal(), 1500);
    EXPECT_EQ(cheers, 0);

    User().SingleGoalSelected(offers[0].value(1));
    EXPECT_EQ(cheers, 1);
    StartOffline();
    EXPECT_EQ(User().CalorieGoal(), 2200);
}

TEST_F(LocalUserTest, TheDefaultGoalIsMadeOnceAndSurvivesAnOfflineRestart)
{
    StartOffline();
    StoreDay(DaysFromToday(0));
    User().VerifyNutritionGoalExists();
    // The second call must find the goal made by the first.
    User().VerifyNutritionGoalExists();
    StartOffline();
    EXPECT_EQ(Goals().Count(), 1);
    EXPECT_NE(User().NutritionGoal(), nullptr);
}

TEST_F(LocalUserTest, TheBankSumsTheDaysWithEntriesSinceItsReset)
{
    Clock::Set(DateTime(2026, 3, 2, 12));
    StartDiary();
    const auto dayWithBalance = [](int days, int balance) {
        const DayLogPtr log = StoreDay(DaysFromToday(days), {"egg"});
        // The egg has 72 calories, so exactly the balance is left over for that day.
        log->SetCalorieGoal(72 + balance);
        return log;
    };
    // One day too old for the rolling bank; the day after it is the oldest that counts, giving 200
    // + 100 - 50.
    dayWithBalance(-32, 5000);
    dayWithBalance(-31, 200);
    const DayLogPtr reset = dayWithBalance(-3, 100);
    // A day without entries must not pay its whole goal into the bank.
    StoreDay(DaysFromToday(-2));
    dayWithBalance(-1, -50);

    EXPECT_EQ(User().CaloriesInBank(), 250);
    // The day of the reset still counts: 100 - 50.
    reset->SetBankReset(true);
    EXPECT_EQ(User().CaloriesInBank(), 50);
    User().SetUsesRollingBank(false);
    EXPECT_EQ(User().CaloriesInBank(), -50);
    User().CurrentLog()->SetBankReset(true);
    EXPECT_EQ(User().CaloriesInBank(), 0);
}

TEST_F(LocalUserTest, TheStatusLineIsTheSameInEveryZoneAndLocale)
{
    Clock::SetZone(QTimeZone(13 * 3600));
    Clock::SetLocale(QLocale("de_DE"));
    Clock::Set(DateTime(2025, 1, 1, 12, 0, 0, DateTimeKind::Utc));
    StartDiary();
    Clock::Set(DateTime(2025, 1, 1, 12, 0, 0, DateTimeKind::Utc));
    // Exercise is asked for by local date. Noon UTC is 01:00 on 2 January in this zone, so a
    // lookup by the UTC date would find 0.
    User().CaloriesBurnedByDate = {Scene(), [](DateTime date) { return date == DateTime(2025, 1, 2) ? 300 : 0; }};
    User().EatFood(EatenFood("egg", 2));
    EXPECT_EQ(User().ProgressStatus(), "133802064000000000|144|1800|1|180|10|60|13|135|False|0|False|300|Tressin|");

    const auto fast = std::make_shared<FastLog>(DateTime::UtcNow().AddMinutes(-90.5), 1, 180, false);
    Fasts().AddObject(fast);
    User().CurrentFast = fast;
    User().SetUserProfileIconName("fox");
    User().UpdateStatus();
    // The minutes keep their decimal point although the German locale writes a comma.
    EXPECT_TRUE(User().ProgressStatus().endsWith("|True|90.5|True|300|Tressin|fox"));

    fast->SetFastActive(false);
    Clock::Advance(TimeSpan::FromHours(12));
    User().UpdateStatus();
    // Once the fast has ended, its minutes no longer grow with the clock.
    EXPECT_TRUE(User().ProgressStatus().contains("|False|60|False|"));
}

TEST_F(LocalUserTest, AFriendsStatusIsReadWhateverItHolds)
{
    // A decimal comma is accepted, and a line that ends before the edition gets a default one.
    const auto status = FriendStatus::Parse("133802064000000000|1250|1800|20|25|95|120|110|135|True|90,5|False|300");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->UpdatedAtUtc, DateTime(2025, 1, 1, 12));
    EXPECT_EQ(status->ProteinGoal, 135);
    EXPECT_EQ(status->FastMinutes, 90.5);
    EXPECT_TRUE(status->FastedToday);
    EXPECT_EQ(status->Edition, "Tressin");

    EXPECT_FALSE(FriendStatus::Parse("1|2|3|4|5"));
    // A number that can't be read becomes 0 and doesn't make the whole status fail, unlike a line
    // with too few fields.
    EXPECT_EQ(FriendStatus::Parse("9223372036854775807|x|||||||||")->CaloriesEaten, 0);
}
