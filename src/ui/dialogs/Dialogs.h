#pragma once

class ScreenRegistry;

/// Adds the templates of the common dialogs, which every scene's manager opens.
void RegisterDialogs(ScreenRegistry& registry);
