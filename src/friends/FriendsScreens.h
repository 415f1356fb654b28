#pragma once

class ScreenRegistry;

/// Adds the friend cards, a friend's shared foods and the shared nutrition popup.
void RegisterFriendsScreens(ScreenRegistry& registry);
