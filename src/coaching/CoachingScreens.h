#pragma once

class ScreenRegistry;

/// Adds the coaching sign-up, the coach screen and the message thread.
void RegisterCoachingScreens(ScreenRegistry& registry);
