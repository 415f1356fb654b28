/*
 * Turns a baseline from the body data into a calorie goal that a slider or a typed number can
 * change. Both routes end in GoalSetupDisplay, which works out the months again and emits changed,
 * so the goal and pace must be set before it runs.
 */
#include "shell/wizard/CaloriePace.h"

#include "base/Numbers.h"
#include "model/food/Calculator.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"

namespace {

constexpr int LowestAdvisedCalories = 1200;
constexpr int Unreachable = -1;

} // namespace

CaloriePace::CaloriePace(UIState* screen)
    : QObject(screen)
    , m_screen(screen)
{
}

void CaloriePace::SetBaseline(int calories)
{
    m_baselineCalorieGoal = calories;
    m_gaining = LocalUser::Instance->GoalWeightInLbs() > LocalUser::Instance->CurrentWeightInLbs();
    CaloriesChanged(calories);
}

float CaloriePace::CalorieMultiplier() const
{
    // Measured against the body data's baseline, not the typed goal: 1800 on a baseline of 2000
    // gives 0.9.
    return SafeRatio(float(m_calorieGoal), float(m_baselineCalorieGoal));
}

void CaloriePace::SliderChanged(float pace)
{
    m_pace = pace;
    // Scales the last entered goal, not the current one, so repeated moves don't add up. From
    // 2000, pace 0.75 gives 1500, or 1875 while gaining.
    m_calorieGoal = TruncateToInt((m_gaining ? 1.25f : 1.0f) * pace * float(m_userEnteredBaselineCalorieGoal));
    GoalSetupDisplay();
}

void CaloriePace::SetCalorieGoal()
{
    NumberPopupText* popup = m_screen->Manager()->PushNumericPopup(
        "Daily Calorie Goal", true, {this, [this](int calories) { CaloriesChanged(calories); }});
    popup->StartingValue = float(m_calorieGoal);
    popup->Min = 500;
    popup->Max = 9999;
}

void CaloriePace::CaloriesChanged(int calories)
{
    m_calorieGoal = m_userEnteredBaselineCalorieGoal = calories;
    m_pace = 1;
    GoalSetupDisplay();
}

void CaloriePace::GoalSetupDisplay()
{
    const LocalUser& user = *LocalUser::Instance;
    m_monthsToGoal = Nutrition::Calculator::GetMonthsToGoal(user.CurrentWeightInLbs(), user.HeightInInches(),
                                                            user.Age(), user.GoalWeightInLbs(), CalorieMultiplier());
    emit changed();
}

bool CaloriePace::IsWarning() const
{
    return m_monthsToGoal == Unreachable || m_calorieGoal < LowestAdvisedCalories;
}

QString CaloriePace::EstimateText() const
{
    // Checked before the months go into the text, where -1 would be shown; it also wins when the
    // goal is below 1200.
    if (m_monthsToGoal == Unreachable)
        return "You likely won't be able to achieve your goals with this calorie setting.";
    if (m_calorieGoal < LowestAdvisedCalories)
        return "We do not recommend going below 1200 calories without the guidance of a registered dietician.";
    return QString("Based on what you have told us, we estimate you should hit your goal in:\n"
                   " <b><color=#FE9441>%1 months</color></b>")
        .arg(m_monthsToGoal);
}
