#include "driver/Previews.h"

#include "app/Scenes.h"
#include "backend/services/IconManager.h"
#include "driver/dialogs/InlineControlsGallery.h"
#include "driver/widgets/WidgetGalleries.h"
#include "engine/SceneManager.h"
#include "ui/stack/UIManager.h"

void RegisterDeveloperScreens()
{
    RegisterScreens();
    ScreenRegistry& registry = ScreenRegistry::Instance();
    registry.AddAs<UIState>("Controls", ScreenRegistry::ViewUrl("Kindora.Driver", "ControlsGallery"));
    registry.Add<InlineControlsGallery>("Kindora.Driver");
    RegisterWidgetGalleries(registry);
}

void LoadPreviewScene()
{
    SceneManager::Instance().Register("Preview", [](QObject* scene) {
        if (!IconManager::Instance)
            Component::Create<IconManager>(scene);
        Component::Create<UIManager>(scene)->DefaultState = "Controls";
    });
    SceneManager::Instance().LoadScene("Preview");
}

void PushPreview(const QString& name)
{
    const ScreenTemplate* source = ScreenRegistry::Instance().Find(name);
    UIState* screen = UIManager::ManagerInstance->Push(source);
    if (source->preview)
        source->preview(screen);
}
