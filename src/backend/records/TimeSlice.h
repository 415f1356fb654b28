#pragma once

#include "engine/FrameLoop.h"

#include <QElapsedTimer>

/// Tells long work on the main thread when to give way to the next frame. Several such works, and whatever else ran in
/// the frame before them, share one slice of the frame: a frame that made a screen, or in which five kinds of record
/// arrived at once, would otherwise hold the window for all of them together.
class TimeSlice {
public:
    TimeSlice() { Restart(); }

    /// Counts one step of the work; true when the slice is used up.
    bool StepAndCheck()
    {
        return ++m_steps >= MostSteps || m_timer.hasExpired(MostMilliseconds)
               || FrameLoop::SecondsIntoFrame() * 1000 >= MostMilliseconds;
    }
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
