#include "app/Scenes.h"

#include "engine/SceneManager.h"
#include "ui/stack/UIManager.h"

void RegisterScreens() {}

void RegisterScenes()
{
    SceneManager::Instance().Register("Startup", [](QObject* scene) { Component::Create<UIManager>(scene); });
}

bool IsEditionAvailable(const QString& edition)
{
    return edition != "Ildrun" && edition != "Vormack";
}
