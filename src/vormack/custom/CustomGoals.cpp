/*
 * Converts an exercise's goals between the units they are stored in, miles and pounds, and those
 * the user sees. PromptFor describes the number dialog of a goal, Ask puts that dialog on screen,
 * and Store writes the typed number back; LocalValue and Text serve the display. The kind string
 * picks the branch in PromptFor, Store and LocalValue, so a new kind has to be added to all three
 * with the same spelling.
 */
#include "vormack/custom/CustomGoals.h"

#include "base/Numbers.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/numbers/NumberPopupText.h"
#include "vormack/navigation/VormackToolbar.h"

namespace {

// One upper bound for all six kinds, counted in the unit the user types: 999 km or 999 miles.
constexpr float LargestGoal = 999;

} // namespace

namespace CustomGoals {

bool Metric()
{
    // Without a user the goals are shown in miles and pounds.
    return LocalUser::Instance && LocalUser::Instance->UsesMetric();
}

float RoundToTenth(float value)
{
    // Rounding by way of the text makes the stored number equal the printed one: 3.14 becomes
    // "3.1" and then 3.1. Writing and reading share the invariant style, so the device's decimal
    // sign plays no part.
    return ParseFloat(FormatNumber(value, u"#####0.#", NumberStyle::Invariant)).value_or(0);
}

int RoundToWhole(float value)
{
    return ParseInt(FormatNumber(value, u"######", NumberStyle::Invariant)).value_or(0);
}

QString Text(float value)
{
    return FormatNumber(value, u"#####0.#");
}

std::optional<Prompt> PromptFor(const QString& kind, const BaseExercise& exercise, bool wizard)
{
    if (kind == "Time")
        return Prompt{"Exercise Time", "mins", exercise.GoalMinutes(), 0, 0.1f, false};
    if (kind == "Distance") {
        const float distance = BodyUnits::MilesToLocal(exercise.GoalDistance());
        return Prompt{
            "Exercise Distance", Metric() ? "KM" : "miles", wizard ? RoundToTenth(distance) : distance, 0, 0.1f, false};
    }
    if (kind == "Intensity")
        return Prompt{"Exercise Intensity", "", exercise.GoalIntensity(), 0, 1, wizard};
    // Sets, reps and weight start from 1, while time, distance and intensity may go down to 0.
    if (kind == "Sets")
        return Prompt{"Exercise Sets", "sets", float(exercise.GoalSets()), 1, 1, wizard};
    if (kind == "Reps")
        return Prompt{"Exercise Reps", "reps", float(exercise.GoalReps()), 1, 1, wizard};
    if (kind == "Weight")
        return Prompt{
            "Exercise Weight", Metric() ? "KG" : "Lbs.", BodyUnits::LbsToLocal(exercise.GoalWeight()), 1, 0.5f, false};
    return std::nullopt;
}

NumberPopupText* Ask(const Prompt& prompt, const QObject* receiver, std::function<void(float)> typed)
{
    // Without a toolbar nothing is asked and `typed` is dropped.
    VormackToolbar* bar = VormackToolbar::Instance;
    NumberPopupText* popup = bar ? bar->PushNumericPopup(prompt.message, {receiver, std::move(typed)}) : nullptr;
    if (!popup)
        return nullptr;
    popup->SetTitle("Enter Amount");
    popup->Max = LargestGoal;
    popup->Min = prompt.min;
    popup->StartingValue = prompt.start;
    popup->IncrementAmount = prompt.step;
    popup->IsInteger = prompt.integer;
    popup->SetLabel(prompt.label);
    return popup;
}

bool Store(const QString& kind, BaseExercise& exercise, float typed, bool roundDistance)
{
    if (kind == "Time")
        exercise.SetGoalMinutes(RoundToTenth(typed));
    else if (kind == "Distance")
        exercise.SetGoalDistance(roundDistance ? RoundToTenth(BodyUnits::LocalToMiles(typed))
                                               : BodyUnits::LocalToMiles(typed));
    else if (kind == "Intensity")
        exercise.SetGoalIntensity(RoundToTenth(typed));
    else if (kind == "Sets")
        exercise.SetGoalSets(RoundToWhole(typed));
    else if (kind == "Reps")
        exercise.SetGoalReps(RoundToWhole(typed));
    else if (kind == "Weight")
        exercise.SetGoalWeight(RoundToTenth(BodyUnits::LocalToPounds(typed)));
    else
        return false;
    return true;
}

float LocalValue(const QString& kind, const BaseExercise& exercise)
{
    if (kind == "Time")
        return exercise.GoalMinutes();
    if (kind == "Distance")
        return BodyUnits::MilesToLocal(exercise.GoalDistance());
    if (kind == "Intensity")
        return exercise.GoalIntensity();
    if (kind == "Sets")
        return float(exercise.GoalSets());
    if (kind == "Reps")
        return float(exercise.GoalReps());
    if (kind == "Weight")
        return BodyUnits::LbsToLocal(exercise.GoalWeight());
    return 0;
}

QString IconName(const Sprite& sprite)
{
    // Works on a copy of the name, since remove() changes the string in place: "lats(Clone)" gives
    // "lats".
    return QString(sprite.Name()).remove("(Clone)");
}

} // namespace CustomGoals
