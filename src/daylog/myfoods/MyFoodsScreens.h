#pragma once

class ScreenRegistry;

/// "My Foods".
void RegisterMyFoodsScreens(ScreenRegistry& registry);
