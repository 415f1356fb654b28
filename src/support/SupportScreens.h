#pragma once

class ScreenRegistry;

/// Adds the contact popup and the contact form.
void RegisterSupportScreens(ScreenRegistry& registry);
