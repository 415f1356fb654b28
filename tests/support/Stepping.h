#pragma once

#include <functional>

// Ways to move a stepped frame loop on. None of them sleeps, except for an answer from outside the process.

void StepFrames(int count = 1);

/// Lets this much of the app's time pass, skipping ahead wherever nothing waits for a frame.
void PassTime(double seconds);

/// Runs frames and network events until the condition holds; false when it does not within `seconds` of the app's time.
/// While a request is out, the app's time runs at a quarter of real time, so a slow machine trips none of its
/// time-outs.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

/// Runs until no request is out and nothing waits for a frame; false when that does not come.
bool RunUntilIdle(double seconds = 10);
