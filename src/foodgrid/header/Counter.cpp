/*
 * Moves a shown number to its target at once, by steps per frame, or over a second. Each way stops
 * the run under way first, as two runs would both write the value.
 */
#include "foodgrid/header/Counter.h"

#include "base/Numbers.h"
#include "engine/Waits.h"

namespace {

constexpr int64_t CountStep = 5;
/// A mistyped amount must not keep the counter, and the screen, busy for minutes.
constexpr int64_t MostCountSteps = 400;

} // namespace

float Counter::Fraction() const
{
    return SafeRatio(float(m_value), float(m_goal));
}

void Counter::SetGoal(int goal, bool over)
{
    if (goal == m_goal && over == m_over)
        return;
    m_goal = goal;
    m_over = over;
    emit changed();
}

void Counter::Show(int value)
{
    if (std::exchange(m_value, value) != value)
        emit changed();
}

void Counter::Jump(int target)
{
    m_run.Stop();
    // Kept in step with the value, so that a later Finish does not go back to an older target.
    m_target = target;
    Show(target);
}

void Counter::CountTo(int target)
{
    m_run.Stop();
    m_target = target;
    m_run = Count();
}

void Counter::GlideTo(int target)
{
    m_run.Stop();
    m_target = target;
    m_run = Glide();
}

Routine Counter::Count()
{
    // From 0 to 2000 the step is 5, and to 100000 it is 250, 400 steps in both cases. The 64-bit
    // difference cannot overflow, however far apart the two numbers are.
    const int64_t step = std::max(CountStep, std::abs(int64_t(m_target) - m_value) / MostCountSteps);
    while (true) {
        Show(int(m_value + std::clamp(int64_t(m_target) - m_value, -step, step)));
        if (m_value == m_target)
            co_return;
        co_await NextFrame();
    }
}

Routine Counter::Glide()
{
    const double start = m_value;
    const double began = FrameLoop::Instance().Time();
    while (m_value != m_target) {
        co_await NextFrame();
        // Capped at 1, where the formula gives the target itself and the loop ends. From 0 to 90,
        // half a second shows 45.
        const double progress = std::min(FrameLoop::Instance().Time() - began, 1.0);
        Show(TruncateToInt(start + (m_target - start) * progress));
    }
}
