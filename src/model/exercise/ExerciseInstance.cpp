/*
 * Creates the record of one performed exercise, blank or from a plan entry, and derives its
 * calories, highest repetition count and blankness. Both constructors end their performed fields
 * through WritePerformed. CaloriesBurned depends on IsCardio, which looks the plan entry up in
 * ExerciseDatabase, and on the body data of LocalUser. The derived figures are worked out at each
 * call and never stored here.
 */
#include "model/exercise/ExerciseInstance.h"

#include "base/Numbers.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/user/LocalUser.h"

namespace {

// Stores each field's own current value back, so that defaults become explicit fields of the
// record.
void WritePerformed(ExerciseInstance& instance)
{
    instance.SetStartedInstanceDate(instance.StartedInstanceDate());
    instance.SetTime(instance.Time());
    instance.SetDistance(instance.Distance());
    instance.SetWeight(instance.Weight());
    instance.SetSets(instance.Sets());
    instance.SetReps(instance.Reps());
    instance.SetCalsBurned(instance.CalsBurned());
    instance.SetIntensity(instance.Intensity());
    instance.SetSkipped(instance.Skipped());
}

} // namespace

ExerciseInstance::ExerciseInstance()
{
    PublicRead = PublicWrite = false;
    SetMyBaseExerciseID(MyBaseExerciseID());
    SetMyBlueprintID(MyBlueprintID());
    SetDescription(Description());
    SetGroup(Group());
    SetExerciseOrderIndex(ExerciseOrderIndex());
    WritePerformed(*this);
}

ExerciseInstance::ExerciseInstance(const ExerciseBlueprint& entry)
{
    PublicRead = PublicWrite = false;
    SetMyBaseExerciseID(entry.MyBaseExerciseID());
    SetMyBlueprintID(entry.UniqueID());
    SetDisplayName(entry.DisplayName());
    SetDescription(entry.Description());
    SetCategory(entry.Category());
    SetGroup(entry.Group());
    SetUsesBodyWeight(entry.UsesBodyWeight());
    SetUseDistance(entry.UseDistance());
    // The rows of a session stand in the plan's order.
    SetExerciseOrderIndex(entry.ExerciseOrderIndex());
    WritePerformed(*this);

    InstanceID = entry.InstanceID;
    GoalIncrement = entry.GoalIncrement;
    SetGoalSets(entry.GoalSets());
    SetGoalReps(entry.GoalReps());
    SetGoalWeight(entry.GoalWeight());
    // Reads the flag copied above, so it has to follow SetUseDistance. A distance exercise with a
    // goal of 0 gets 1; a goal of 2.5 stays 2.5.
    SetGoalDistance(UseDistance() && entry.GoalDistance() <= 0 ? 1 : entry.GoalDistance());
    SetGoalMinutes(entry.GoalMinutes());
    SetGoalIntensity(entry.GoalIntensity());
}

bool ExerciseInstance::IsCardio() const
{
    // Looked up at each call, so a new category on the plan entry also changes which formula
    // earlier instances use.
    const ExerciseBlueprintPtr entry =
        ExerciseDatabase::Instance ? ExerciseDatabase::Instance->GetBlueprint(MyBlueprintID()) : nullptr;
    return (entry ? entry->Category() : Category()) == "Cardio";
}

int ExerciseInstance::CaloriesBurned() const
{
    if (OverrideCalories())
        return CalsBurned();
    const LocalUser* user = LocalUser::Instance;
    if (!user)
        return CalsBurned();

    // Single precision, in this order, so that every device arrives at the same figure.
    const float bodyWeight = user->CurrentWeightInLbs();
    float value = 0;
    if (IsCardio()) {
        // A goal weight above the current weight takes 8 whatever the intensity. At 155 lb with no
        // gain planned, 30 minutes of "Running" at intensity 5 give 1 * (7 * 30) = 210.
        float met = user->GoalWeightInLbs() > bodyWeight ? 8.0f : Intensity() > 10 ? 7.0f : 6.0f;
        const QString name = DisplayName();
        if (name.contains("Running") || name.contains("Sprint") || name.contains("Jump"))
            met = met + 1;
        value = (bodyWeight / 155.0f) * (met * Time());
    } else {
        // With 155 lb of body weight, 155 lb lifted and three entries in Reps, the ratio is 1, so
        // 155 * 9 * 0.039 rounds to 54.
        const float sets = float(Reps().size());
        const float ratio = Weight() / bodyWeight;
        const float coefficient = ratio < 0.95f ? 0.028f : ratio > 1.05f ? 0.055f : 0.039f;
        value = ((bodyWeight * (3.0f * sets)) * coefficient) * (bodyWeight / 155.0f);
    }
    int kcal = RoundToInt(double(value));
    if (user->IsMale() && user->Age() < 50)
        kcal += 50;
    return kcal;
}

int ExerciseInstance::RepMax() const
{
    int most = 0;
    // Text that is not an integer counts as 0: "8", "12" and "x" give 12.
    for (const QString& reps : Reps())
        most = std::max(most, reps.toInt());
    return most;
}

bool ExerciseInstance::IsBlank() const
{
    // Skipped and CalsBurned are not looked at, so a skipped exercise without figures is still
    // blank.
    return Time() == 0 && Distance() == 0 && Intensity() == 0 && Weight() == 0 && Sets() == 0 && Reps().isEmpty();
}
