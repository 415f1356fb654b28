/*
 * Declares the call that registers the shell's screens; a forward declaration suffices for a
 * reference.
 */
#pragma once

class ScreenRegistry;

void RegisterShellScreens(ScreenRegistry& registry);
