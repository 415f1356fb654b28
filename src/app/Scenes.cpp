#include "app/Scenes.h"

#include "engine/SceneManager.h"
#include "foodgrid/FoodGridScreens.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/stack/UIManager.h"

void RegisterScreens()
{
    ScreenRegistry& registry = ScreenRegistry::Instance();
    RegisterDialogs(registry);
    RegisterFoodGridScreens(registry);
}

void RegisterScenes()
{
    SceneManager::Instance().Register("Startup", [](QObject* scene) { Component::Create<UIManager>(scene); });
}

bool IsEditionAvailable(const QString& edition)
{
    return edition != "Ildrun" && edition != "Vormack";
}
