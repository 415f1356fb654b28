/*
 * Registers the developers' screens and implements the galleries behind them. Each gallery drives
 * a part of the app directly and shows the outcome through Report, or through a summary in the
 * meal creator. Several work on shared instances such as FoodGrid and FoodDatabase, which exist
 * only in some scenes, so NeedsTheDietScene tells the loader which names need the fuller one.
 */
#include "driver/tools/DeveloperScreens.h"

#include "daylog/meals/FoodSelectionToggle.h"
#include "diet/settings/SettingsMenu.h"
#include "driver/tools/SampleDiary.h"
#include "foodgrid/FoodGrid.h"
#include "foodgrid/day/DeveloperTools.h"
#include "goals/stats/StatsWindow.h"
#include "model/food/FoodDatabase.h"
#include "shell/startup/StartScreen.h"
#include "ui/stack/ScreenRegistry.h"

namespace {

// These names must match those registered below. Their views belong to the driver's module, so
// without this list LoadSceneFor would give them the bare gallery. FirstStartUpSettings can do
// without an entry, as its view comes from Kindora.Diet.
const QStringList DietSceneTools{"DeveloperTools", "EatenTiles", "FoodToggles", "PortionWheels"};

} // namespace

void RegisterDeveloperTools(ScreenRegistry& registry)
{
    const auto view = [](const QString& name) { return ScreenRegistry::ViewUrl("Kindora.Driver", name + "View"); };
    registry.AddAs<DeveloperToolsGallery>("DeveloperTools", view("DeveloperTools"));
    registry.AddAs<EatenTilesGallery>("EatenTiles", view("EatenTiles"));
    registry.AddAs<FoodTogglesCreator>("FoodToggles", view("FoodToggles"), ScreenOptions::FullPage());
    registry.AddAs<PortionWheelsGallery>("PortionWheels", view("PortionWheels"));
    registry.AddAs<SettingsMenu>("FirstStartUpSettings", ScreenRegistry::ViewUrl("Kindora.Diet", "SettingsScreenView"),
                                 ScreenOptions::FullPage(), [](SettingsMenu* menu) { menu->FirstStartUp = true; });
    // The start screen of a start scene that holds the scene-only start-up in place of the usual one.
    registry.AddAs<StartScreen>(
        SceneOnlyStartup, ScreenRegistry::ViewUrl("Kindora.Shell", "StartScreenView"),
        {.transition = ScreenOptions::Transition::None, .swipeBack = false, .coversChrome = true});
    // The statistics open on a sample diary, unless the data folder has one.
    if (const ScreenTemplate* stats = registry.Find("StatsWindow")) {
        // The registered template is const, so a copy takes the preview and is added with
        // everything else unchanged.
        ScreenTemplate entry = *stats;
        entry.preview = [](UIState* screen) {
            // The diary is seeded before the refresh, so that the refresh can pick up the new
            // logs.
            SeedSampleDiary();
            screen->AttemptRefresh();
        };
        registry.Add(std::move(entry), &StatsWindow::staticMetaObject);
    }
}

bool NeedsTheDietScene(const QString& name)
{
    return DietSceneTools.contains(name);
}

void DeveloperToolsGallery::SimulateDays(int amount)
{
    if (!FoodGrid::Instance)
        return Report("There is no food grid");
    DeveloperTools::SimulateDays(FoodGrid::Instance, amount);
    Report(QString("Adding %1 days before day 1").arg(amount));
}

void DeveloperToolsGallery::CreateNewProfile()
{
    if (!FoodGrid::Instance)
        return Report("There is no food grid");
    DeveloperTools::CreateNewProfile(FoodGrid::Instance);
}

EatenTilesGallery::EatenTilesGallery()
{
    // Without a catalogue or a banana the tile list stays empty, rather than holding tiles without
    // a food.
    const FoodPtr banana = FoodDatabase::Instance ? FoodDatabase::Instance->FindBaseFoodByID("banana") : nullptr;
    std::vector<FoodTile> tiles;
    for (const float portion : {0.25f, 0.33f, 0.5f, 0.6f, 0.75f, 1.f}) {
        if (banana)
            tiles.emplace_back(EatenFood(banana, portion, {}));
    }
    m_tiles->SetFixedTiles(tiles);
    Report("Portions of 0.25, 0.33, 0.5, 0.6, 0.75 and 1");
}

PortionWheelsGallery::PortionWheelsGallery()
{
    // Connected before the set-up, so that a readout that changes during it is reported as well.
    connect(m_handler, &PortionScrollHandler::readoutChanged, this,
            [this] { Report(m_handler->PortionDisplayText + u' ' + m_handler->PortionMeasurementText); });
    if (!m_handler->InitializeSelf())
        Report("The catalogue has no avocado");
}

QString FoodTogglesCreator::Summary() const
{
    // One part gives "1 food"; none or several give "foods".
    const qsizetype count = Parts()->All().size();
    return QString("%1 %2, %3 calories a serving").arg(count).arg(count == 1 ? "food" : "foods", Totals().CaloriesText);
}

void FoodTogglesCreator::Awake()
{
    // The base class sets itself up before the rows are added. The food database must exist by
    // now, while a food that it lacks is simply skipped.
    MealCreatorWindow::Awake();
    for (const char* id : {"avocado", "banana", "egg", "bread"}) {
        if (const FoodPtr food = FoodDatabase::Instance->FindBaseFoodByID(id)) {
            auto* toggle = new FoodSelectionToggle(this);
            toggle->SetFood(food);
            m_toggles.append(toggle);
        }
    }
}
