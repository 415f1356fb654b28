/*
 * Checks the calories an exercise burns, for cardio by minutes and for strength by sets, and what
 * an instance takes over from its plan entry. StartUser sets the weight, goal weight and age that
 * the figures depend on, and Performed builds the chain from library exercise to plan entry to
 * instance. Users are mostly past the age for the bonus, so that the tables show the bare formula.
 */
#include "base/Clock.h"
#include "model/exercise/ExerciseSandbox.h"

class ExerciseCaloriesTest : public ExerciseSandbox {
protected:
    /// No bonus: a user of fifty who weighs more than the goal.
    void StartUser(float weight, float goal = 0, int age = 50)
    {
        StartOffline();
        User().SetCurrentWeightInLbs(weight);
        User().SetGoalWeightInLbs(goal);
        User().SetBirthMonth(1);
        // The extra year with January as birth month means that the age asked for has been reached
        // on every date: in 2026, 50 gives 1975.
        User().SetBirthYear(DateTime::Now().Year() - age - 1);
    }

    /// An instance of a new plan entry of the exercise.
    static ExerciseInstancePtr Performed(const QString& name, const QString& category)
    {
        const BaseExercisePtr exercise = StoreLibraryExercise(name, category);
        const auto entry = std::make_shared<ExerciseBlueprint>(*exercise);
        entry->SetDirty(true);
        // The entry has to be in the manager, since an instance looks it up by id to tell whether
        // it is cardio.
        Exercises().AddObject(entry);
        const auto instance = std::make_shared<ExerciseInstance>(*entry);
        instance->SetDirty(true);
        Exercises().AddObject(instance);
        return instance;
    }
};

TEST_F(ExerciseCaloriesTest, CardioBurnsByMinutesWithTheMetOfGoalIntensityAndName)
{
    const struct {
        float weight, goal, intensity, minutes;
        const char* name;
        int kcal;
    } cases[] = {
        {155, 150, 5, 30, "Rowing", 180},
        {155, 150, 5, 30, "Trail Running", 210},
        {155, 150, 5, 30, "HighJumps", 210},
        {155, 150, 5, 30, "Sprinting", 210},
        {155, 150, 5, 30, "slow running", 180},
        {155, 160, 5, 30, "Rowing", 240},
        {155, 150, 12, 30, "Rowing", 210},
        {155, 150, 10, 30, "Rowing", 180},
        {155, 150, 5, 2.75, "Rowing", 16},
        {155, 150, 5, 2.25, "Rowing", 14},
        {0, -1, 5, 30, "Rowing", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.weight) + " " + std::to_string(c.goal));
        StartUser(c.weight, c.goal, 60);
        const ExerciseInstancePtr instance = Performed(c.name, "Cardio");
        instance->SetIntensity(c.intensity);
        instance->SetTime(c.minutes);
        ASSERT_TRUE(instance->IsCardio());
        EXPECT_EQ(instance->CaloriesBurned(), c.kcal);
    }
}

TEST_F(ExerciseCaloriesTest, StrengthBurnsBySetsWithTheCoefficientOfTheLiftedShare)
{
    const struct {
        float weight;
        int sets;
        int kcal;
    } cases[] = {
        {100, 3, 65}, {200, 3, 91}, {220, 3, 128}, {210, 3, 91}, {210.5f, 3, 128}, {100, 0, 0}, {0, 1, 22},
    };
    StartUser(200);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.weight) + " x " + std::to_string(c.sets));
        const ExerciseInstancePtr instance = Performed("Deadlift", "Back");
        instance->SetWeight(c.weight);
        // Zero repetitions count as a set.
        instance->SetReps(QStringList(c.sets, "0"));
        EXPECT_FALSE(instance->IsCardio());
        // Reading the figure changes nothing in the record.
        const DateTime saved = instance->LastSavedUTC();
        // With the clock moved on, a save made by the reading would show as a later time.
        Clock::Advance(TimeSpan::FromSeconds(2));
        EXPECT_EQ(instance->CaloriesBurned(), c.kcal);
        EXPECT_EQ(instance->CalsBurned(), 0);
        EXPECT_EQ(instance->LastSavedUTC(), saved);
    }
}

TEST_F(ExerciseCaloriesTest, YoungerUsersBelowTheirGoalGetFiftyEvenForNothing)
{
    StartUser(150, 170, 30);
    const ExerciseInstancePtr idle = Performed("Bench Press", "Chest");
    EXPECT_EQ(idle->CaloriesBurned(), 50);
    // The fifty calories do not make it a performed exercise; only what was entered counts.
    EXPECT_TRUE(idle->IsBlank());
    EXPECT_EQ(idle->RepMax(), 0);
    idle->SetReps({"8", "12", "10"});
    EXPECT_FALSE(idle->IsBlank());
    // Compared as numbers: as text, "8" would be the highest.
    EXPECT_EQ(idle->RepMax(), 12);

    idle->SetOverrideCalories(true);
    idle->SetCalsBurned(333);
    // The user's own figure replaces the computed one, and no fifty is added to it.
    EXPECT_EQ(idle->CaloriesBurned(), 333);
}

TEST_F(ExerciseCaloriesTest, APastCardioExerciseStaysCardioOnceItsPlanEntryIsGone)
{
    StartUser(155, 150, 60);
    const ExerciseInstancePtr instance = Performed("Rowing", "Cardio");
    instance->SetTime(30);
    // Repetitions are what strength exercises have, so their presence must not turn the instance
    // into one once the entry is gone.
    instance->SetReps({"1"});
    Exercises().DeleteObjectByID(instance->MyBlueprintID());
    ASSERT_EQ(Exercises().GetBlueprint(instance->MyBlueprintID()), nullptr);
    EXPECT_TRUE(instance->IsCardio());
    EXPECT_EQ(instance->CaloriesBurned(), 180);

    // The entry decides while it is there.
    const ExerciseInstancePtr renamed = Performed("Rowing", "Cardio");
    Exercises().GetBlueprint(renamed->MyBlueprintID())->SetCategory("Back");
    EXPECT_FALSE(renamed->IsCardio());
}

TEST_F(ExerciseCaloriesTest, AnInstanceTakesItsEntrysGoalsAndPlace)
{
    StartUser(155);
    const BaseExercisePtr run = StoreLibraryExercise("Run", "Cardio", true);
    ExerciseBlueprint entry(*run);
    entry.SetGoalDistance(0);
    entry.SetGoalMinutes(25);
    entry.SetExerciseOrderIndex(4);
    const ExerciseInstance fromDistance(entry);
    // The entry measures distance but sets none, so the instance gets 1 instead of 0; minutes and
    // place are copied as they are.
    EXPECT_EQ(std::tuple(fromDistance.GoalDistance(), fromDistance.GoalMinutes(), fromDistance.ExerciseOrderIndex()),
              std::tuple(1.0f, 25.0f, 4));
    EXPECT_EQ(std::tuple(fromDistance.MyBlueprintID(), fromDistance.MyBaseExerciseID(), fromDistance.DisplayName()),
              std::tuple(entry.UniqueID(), run->UniqueID(), QString("Run")));

    entry.SetUseDistance(false);
    entry.SetGoalDistance(0.5f);
    // With distance switched off, the entry's 0.5 is passed on unchanged.
    EXPECT_EQ(ExerciseInstance(entry).GoalDistance(), 0.5f);
}
