#include "friends/FriendsScreens.h"

#include "ui/stack/ScreenRegistry.h"

void RegisterFriendsScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Friends";
    Q_UNUSED(registry);
    Q_UNUSED(module);
}
