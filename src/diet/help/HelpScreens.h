/*
 * Declares the one function that adds the help screens to a registry.
 */
#pragma once

class ScreenRegistry;

void RegisterHelpScreens(ScreenRegistry& registry);
