#pragma once

class ScreenRegistry;

/// Adds the templates of the home screen and its editor.
void RegisterFoodGridScreens(ScreenRegistry& registry);
