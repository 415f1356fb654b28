/*
 * Declares the one function that registers the wizard's screens.
 */
#pragma once

class ScreenRegistry;

void RegisterWizardScreens(ScreenRegistry& registry);
