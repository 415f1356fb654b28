#pragma once

class ScreenRegistry;

/// Adds the selfie window, the before/after composer and the picture popup.
void RegisterPicturesScreens(ScreenRegistry& registry);
