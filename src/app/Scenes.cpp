#include "app/Scenes.h"

#include "backend/Backend.h"
#include "catalogue/CatalogueScreens.h"
#include "catalogue/ElasticDatabase.h"
#include "coaching/CoachingScreens.h"
#include "coaching/records/CoachingManagers.h"
#include "common/grid/GridLink.h"
#include "common/logging/FoodLogging.h"
#include "common/native/NotificationManager.h"
#include "daylog/day/DayLogScreens.h"
#include "daylog/meals/MealScreens.h"
#include "daylog/myfoods/MyFoodsScreens.h"
#include "daylog/portions/PortionScreens.h"
#include "diet/DietScreens.h"
#include "diet/navigation/Toolbar.h"
#include "engine/SceneManager.h"
#include "foodgrid/FoodGridScreens.h"
#include "friends/FriendManager.h"
#include "friends/FriendsScreens.h"
#include "goals/GoalScreens.h"
#include "ildrun/IldrunScreens.h"
#include "ildrun/navigation/IldrunToolbar.h"
#include "model/Model.h"
#include "pictures/PicturesScreens.h"
#include "shell/ShellScreens.h"
#include "shell/startup/QuickStart.h"
#include "shell/startup/StartScreen.h"
#include "shell/startup/StartupUIManager.h"
#include "shell/wizard/WizardScreens.h"
#include "support/SupportScreens.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/stack/ScreenRegistry.h"
#include "ui/stack/ViewHost.h"
#include "vormack/VormackScreens.h"
#include "vormack/navigation/VormackToolbar.h"

void RegisterScreens()
{
    ScreenRegistry& registry = ScreenRegistry::Instance();
    RegisterDialogs(registry);
    RegisterWizardScreens(registry);
    RegisterShellScreens(registry);
    RegisterDietScreens(registry);
    RegisterCatalogueScreens(registry);
    RegisterGoalScreens(registry);
    RegisterSupportScreens(registry);
    RegisterFriendsScreens(registry);
    RegisterCoachingScreens(registry);
    RegisterPicturesScreens(registry);
    RegisterPortionScreens(registry);
    RegisterMealScreens(registry);
    RegisterMyFoodsScreens(registry);
    RegisterDayLogScreens(registry);
    RegisterFoodGridScreens(registry);
    RegisterIldrunScreens(registry);
    RegisterVormackScreens(registry);
}

void BuildStartScene(QObject* scene)
{
    CreateBackend(scene);
    CreateModel(scene);
    CreateCoachingRecords(scene);
    Component::Create<NotificationManager>(scene);
    Component::Create<StartupUIManager>(scene);
    Component::Create<QuickStart>(scene);
}

void RegisterScenes(QQmlEngine* engine)
{
    SceneManager& scenes = SceneManager::Instance();
    scenes.Register("Startup", BuildStartScene);
    // While the start reads the diary, the engine's own thread compiles the first views of the edition's scene.
    const auto preload = [engine](QList<QUrl> (*views)()) -> SceneManager::Preparation {
        if (!engine)
            return {};
        return [engine, views] {
            // The start screen's view comes first, on this thread: one that it had to load while the engine's thread
            // compiled these would wait for them.
            if (const ScreenTemplate* start = ScreenRegistry::Instance().Find<StartScreen>())
                ViewHost::Compile(*engine, start->view);
            for (const QUrl& view : views())
                ViewHost::Preload(*engine, view);
        };
    };
    // The views fit themselves to the window, so phones and tablets get the same components.
    for (const char* name : {"DietMain", "DietTablet"}) {
        scenes.Register(
            name,
            [](QObject* scene) {
                Component::Create<FoodLogging>(scene);
                Component::Create<GridLink>(scene);
                Component::Create<ElasticDatabase>(scene);
                // Made with the scene, so that an account's friends never outlast it.
                Component::Create<FriendManager>(scene);
                Component::Create<Toolbar>(scene);
            },
            preload(Toolbar::OpeningViews));
    }
    for (const char* name : {"FastMain", "FastTablet"})
        scenes.Register(
            name, [](QObject* scene) { Component::Create<IldrunToolbar>(scene); },
            preload(IldrunToolbar::OpeningViews));
    for (const char* name : {"VormackMain", "VormackTablet"})
        scenes.Register(
            name, [](QObject* scene) { Component::Create<VormackToolbar>(scene); },
            preload(VormackToolbar::OpeningViews));
}
