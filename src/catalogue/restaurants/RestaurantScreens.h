#pragma once

class ScreenRegistry;

/// The restaurant browser, on its brands and on a sample brand's menu.
void RegisterRestaurantScreens(ScreenRegistry& registry);
