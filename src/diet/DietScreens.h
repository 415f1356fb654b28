#pragma once

class ScreenRegistry;

/// Every screen of the diet scenes that their features below do not register: the menu, the settings and the help.
void RegisterDietScreens(ScreenRegistry& registry);
