#pragma once

class ScreenRegistry;

/// The meal creator.
void RegisterMealScreens(ScreenRegistry& registry);
