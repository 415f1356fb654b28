#pragma once

#include "common/tiles/FoodTileModel.h"
#include "daylog/meals/FoodSelectionToggle.h"
#include "daylog/meals/MealCreatorWindow.h"
#include "daylog/portions/PortionScrollHandler.h"
#include "driver/widgets/WidgetGalleries.h"

class ScreenRegistry;

/// Adds the screens that open, for a developer, what no control of the app leads to: DeveloperTools, EatenTiles,
/// FirstStartUpSettings, FoodToggles and PortionWheels.
void RegisterDeveloperTools(ScreenRegistry& registry);
/// The name under which `drive --screen` starts a start scene with the scene-only start-up.
inline const QString SceneOnlyStartup = QStringLiteral("QuickStartBase");
/// Those of them that need the diet scene.
bool NeedsTheDietScene(const QString& name);

/// The food grid's operations that no control offers.
class DeveloperToolsGallery : public WidgetGallery {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    /// Fills so many days before day 1 with random foods.
    Q_INVOKABLE void SimulateDays(int amount);
    /// Asks for the name of a nutrition profile of the early versions.
    Q_INVOKABLE void CreateNewProfile();
};

/// Tiles that stand for entries of the day, each with its part of a serving.
class EatenTilesGallery : public WidgetGallery {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(FoodTileModel* tiles MEMBER m_tiles CONSTANT)
public:
    EatenTilesGallery();

private:
    FoodTileModel* m_tiles = new FoodTileModel(this);
};

/// The portion wheels by themselves, as they set themselves up.
class PortionWheelsGallery : public WidgetGallery {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PortionScrollHandler* handler MEMBER m_handler CONSTANT)
public:
    PortionWheelsGallery();

private:
    PortionScrollHandler* m_handler = new PortionScrollHandler(this);
};

/// A meal creator that lists a few foods as rows to check, in place of its tiles.
class FoodTogglesCreator : public MealCreatorWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QQmlListProperty<FoodSelectionToggle> toggles READ Toggles CONSTANT)
    Q_PROPERTY(QString summary READ Summary NOTIFY changed)
public:
    /// "2 foods, 320 calories a serving".
    QString Summary() const;
    QQmlListProperty<FoodSelectionToggle> Toggles() { return {this, &m_toggles}; }

protected:
    void Awake() override;

private:
    QList<FoodSelectionToggle*> m_toggles;
};
