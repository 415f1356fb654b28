#pragma once

class ScreenRegistry;

/// Adds the templates of the screens and dialogs that ask for an amount of food.
void RegisterPortionScreens(ScreenRegistry& registry);
