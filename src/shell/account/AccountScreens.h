#pragma once

class ScreenRegistry;

/// Adds the templates of the account window, the profile screen and the plain account form.
void RegisterAccountScreens(ScreenRegistry& registry);
