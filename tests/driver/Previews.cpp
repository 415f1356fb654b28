/*
 * Sets up the scene that one screen needs and then opens the screen in it. LoadSceneFor chooses
 * between the scene-only start-up, the real app with a seeded user, and a bare gallery, mostly by
 * the module in the path of the screen's view. PushPreview then pushes the screen, or takes the
 * one already at the bottom of the stack, and runs its sample content. Both rely on
 * RegisterDeveloperScreens having filled the registry, because they use what they find there
 * without a check.
 */
#include "driver/Previews.h"

#include "app/Scenes.h"
#include "backend/Backend.h"
#include "backend/services/IconManager.h"
#include "backend/services/SaveSystem.h"
#include "charts/GraphingSuite.h"
#include "device/Device.h"
#include "driver/dialogs/InlineControlsGallery.h"
#include "driver/tools/DeveloperScreens.h"
#include "driver/widgets/WidgetGalleries.h"
#include "engine/SceneManager.h"
#include "model/Model.h"
#include "model/diary/NutritionGoal.h"
#include "model/user/LocalUser.h"
#include "shell/startup/QuickStart.h"
#include "shell/startup/QuickStartBase.h"
#include "shell/startup/StartupUIManager.h"
#include "ui/stack/UIManager.h"

namespace {

/// Leaves what a first run would have, unless the data folder has been through one.
void SeedReturningUser()
{
    LocalUser& user = *LocalUser::Instance;
    // The flag guards existing data: a user who is no longer new keeps their weights and goals.
    if (!user.Virgin())
        return;
    user.SetVirgin(false);
    user.SetHeightInInches(65);
    user.SetStartWeightInLbs(150);
    user.SetCurrentWeightInLbs(150);
    user.SetGoalWeightInLbs(140);
    SaveSystem::SetBool("ShowV9Features", false);

    const auto goal = std::make_shared<NutritionGoal>();
    goal->SetDisplayName("Daily Goal");
    goal->SetCalorieGoal(1586);
    goal->SetCarbGoal(159);
    goal->SetFatGoal(35);
    goal->SetProteinGoal(159);
    goal->SetScheduledDays("1111111");
    goal->SetDirty(true);
}

/// With a network and no account, the start-up would stop at the account window.
Routine StayOfflineUntilStarted(QuickStart* const startup)
{
    // Puts back the value found here rather than true, so a machine without a network stays
    // offline afterwards. The wait has no limit, so the device stays offline for as long as the
    // start-up does not finish.
    const bool reachable = Device::Instance().IsReachable();
    Device::Instance().SetReachable(false);
    co_await Until([&] { return startup->IsStarted(); }, Wait::Forever);
    Device::Instance().SetReachable(reachable);
}

} // namespace

void RegisterDeveloperScreens()
{
    // The app's own screens go first, because RegisterDeveloperTools looks up StatsWindow and adds
    // no sample diary when it is absent.
    RegisterScreens();
    ScreenRegistry& registry = ScreenRegistry::Instance();
    registry.AddAs<UIState>("Controls", ScreenRegistry::ViewUrl("Kindora.Driver", "ControlsGallery"));
    registry.Add<InlineControlsGallery>("Kindora.Driver");
    RegisterWidgetGalleries(registry);
    RegisterDeveloperTools(registry);
    RegisterChartScreens(registry);
}

void LoadPreviewScene()
{
    SceneManager::Instance().Register("Preview", [](QObject* scene) {
        // The scene is built first: the seeding dereferences LocalUser::Instance, and the last
        // step reads QuickStart::Instance.
        BuildStartScene(scene);
        SeedReturningUser();
        StayOfflineUntilStarted(QuickStart::Instance);
    });
    SceneManager::Instance().LoadScene("Preview");
}

QString EditionSceneOf(const QString& name)
{
    const ScreenTemplate* source = ScreenRegistry::Instance().Find(name);
    // An unknown name gives an empty path, which matches neither edition and so returns an empty
    // string.
    const QString view = source ? source->view.path() : QString();
    if (view.contains("/Kindora/Ildrun/"))
        return "FastMain";
    if (view.contains("/Kindora/Vormack/"))
        return "VormackMain";
    return {};
}

void LoadSceneFor(const QString& name)
{
    if (name == SceneOnlyStartup) {
        SceneManager::Instance().Register("SceneOnlyStartup", [](QObject* scene) {
            CreateBackend(scene);
            CreateModel(scene);
            Component::Create<StartupUIManager>(scene);
            Component::Create<QuickStartBase>(scene);
        });
        SceneManager::Instance().LoadScene("SceneOnlyStartup");
        return;
    }
    const QString view = ScreenRegistry::Instance().Find(name)->view.path();
    // The height popup begins at the user's height, so it needs the user that the preview scene makes.
    if ((!view.contains("/Kindora/Driver/") && !view.contains("/Kindora/Ui/") && !view.contains("/Kindora/Charts/"))
        || NeedsTheDietScene(name) || !EditionSceneOf(name).isEmpty() || name == "HeightPopup")
        return LoadPreviewScene();
    // This scene has no backend or model, just icons and a UIManager, which is enough for screens
    // that the test above lets through.
    SceneManager::Instance().Register("Gallery", [](QObject* scene) {
        Component::Create<IconManager>(scene);
        Component::Create<UIManager>(scene)->DefaultState = "Controls";
    });
    SceneManager::Instance().LoadScene("Gallery");
}

void PushPreview(const QString& name)
{
    const ScreenTemplate* source = ScreenRegistry::Instance().Find(name);
    UIManager* manager = UIManager::ManagerInstance;
    // The older grid is either the home screen or absent: it takes the current grid's place.
    if (name == u"v8FoodGrid") {
        manager->ReplaceDefault(name);
        return;
    }
    // In the gallery scene "Controls" is the default state, so its existing instance is used
    // instead of a second one on top.
    const bool home = name == manager->DefaultState || name == SceneOnlyStartup;
    UIState* screen = home ? manager->DefaultInstance() : manager->Push(source);
    if (source->preview)
        source->preview(screen);
}
