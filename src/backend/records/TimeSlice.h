#pragma once

#include <QElapsedTimer>

/// Tells long work on the main thread when to give way to the next frame.
class TimeSlice {
public:
    TimeSlice() { Restart(); }

    /// Counts one step of the work; true when the slice is used up.
    bool StepAndCheck() { return ++m_steps >= MostSteps || m_timer.hasExpired(MostMilliseconds); }
    void Restart()
    {
        m_steps = 0;
        m_timer.start();
    }

private:
    static constexpr int MostSteps = 150;
    static constexpr int MostMilliseconds = 8;

    QElapsedTimer m_timer;
    int m_steps = 0;
};
