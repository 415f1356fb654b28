/*
 * Reads the user's goals and current log into the fields and counters over the grid. Refresh sets
 * the plain fields and announces them with one signal at its end, while the counters and the
 * moving water meter signal their own steps. Without animation, each figure takes its new value at
 * once and any run under way stops.
 */
#include "foodgrid/header/GridHeader.h"

#include "base/Numbers.h"
#include "engine/Waits.h"
#include "model/diary/DayLog.h"
#include "model/diary/NutritionGoal.h"
#include "model/food/BaseFood.h"
#include "model/user/LocalUser.h"
#include "ui/layout/DisplayDateTime.h"

namespace {

constexpr double WaterMeterSeconds = 0.5;

} // namespace

void GridHeader::Refresh(bool animate)
{
    const LocalUser& user = *LocalUser::Instance;
    const NutritionGoalPtr goal = user.NutritionGoal();
    MyGoalsButtonText = goal ? goal->DisplayName() : "Default Goal";
    // Without a log only the goal's name is updated; the other figures keep what they showed.
    if (user.LogSet()) {
        ShowTotals(animate);
        ShowDay(animate);
    }
    emit changed();
}

void GridHeader::ShowTotals(bool animate)
{
    const LocalUser& user = *LocalUser::Instance;
    CountingDown = user.TressinCountingDown();
    MacroCountdownText = CountingDown ? "Remaining Tressin" : "Consumed Tressin";
    TrackFiber = FiberShown && user.TrackFiber();
    CarbsName = BaseFood::NetCarbsName();

    const int eaten = user.CaloriesEaten();
    // The first way derives the figure from what is left, the second takes what was eaten. With
    // 2300 eaten of 2000, the second shows 2300 and marks the counter as over.
    const int countedUp = CountsFromGoal ? user.CalorieGoal() - user.CaloriesLeft() : eaten;
    const int calories = CountingDown ? user.CaloriesLeft() : countedUp;
    Calories->SetGoal(user.CalorieGoal(), !CountsFromGoal && eaten > user.CalorieGoal());
    // Going far past the goal shows at once.
    const bool fallsFarBelowZero = calories < Calories->Value() && int64_t(calories) + Calories->Value() <= 0;
    if (animate && !fallsFarBelowZero)
        Calories->CountTo(calories);
    else
        Calories->Jump(calories);

    const auto show = [&](Counter* counter, int left, int goal) {
        // With a goal of 50 and 12 left, this gives 12 counting down and 38 counting up.
        const int grams = CountingDown ? left : TruncateToInt(double(goal) - left);
        // Over means less than nothing left, in both directions; exactly 0 left is not over.
        counter->SetGoal(goal, left < 0);
        if (animate)
            counter->GlideTo(grams);
        else
            counter->Jump(grams);
    };
    show(Carbs, user.CarbsLeft(), user.CarbGoal());
    show(Fat, user.FatLeft(), user.FatGoal());
    show(Protein, user.ProteinLeft(), user.ProteinGoal());
    show(Fiber, user.FiberLeft(), user.FiberGoal());
}

void GridHeader::ShowDay(bool animate)
{
    const LocalUser& user = *LocalUser::Instance;
    const DayLogPtr log = user.CurrentLog();
    const float cups = log->WaterDrankCups();
    // Only the meter is limited: 10 cups of 8 fill it to 1, while the text still reads 10/8.
    const float water = std::clamp(SafeRatio(cups, float(user.WaterGoalCups())), 0.f, 1.f);
    if (animate) {
        AnimateTransform(water, WaterMeterSeconds);
    } else {
        // A move still running would overwrite the new level on its next frame.
        m_waterMove.Stop();
        WaterMeter = water;
    }
    WaterText = FormatNumber(cups, u"0.#") + '/' + QString::number(user.WaterGoalCups());

    const DateTime date = log->LogDate();
    Day = log->Day();
    DateField = DisplayDateTime::DateOnlyToCalendarFormat(date, true, false);
    DayTense = date < DateTime::Today() ? Past : date > DateTime::Today() ? Future : Today;

    if (animate)
        Bank->CountTo(user.CaloriesInBank());
    else
        Bank->Jump(user.CaloriesInBank());
}

void GridHeader::AnimateTransform(float newValue, double seconds)
{
    m_waterMove.Stop();
    // A meter already at the level needs no move.
    if (newValue != WaterMeter)
        m_waterMove = MoveWaterMeter(newValue, seconds);
}

Routine GridHeader::MoveWaterMeter(float newValue, double seconds)
{
    const float start = WaterMeter;
    const double began = FrameLoop::Instance().Time();
    for (double progress = 0; progress < 1;) {
        co_await NextFrame();
        // A duration of 0 or less ends the move after one frame, and avoids the division.
        progress = seconds > 0 ? std::min((FrameLoop::Instance().Time() - began) / seconds, 1.0) : 1;
        // The last step assigns `newValue` itself, so no rounding error remains.
        WaterMeter = progress < 1 ? float(start + (newValue - start) * progress) : newValue;
        emit changed();
    }
}
