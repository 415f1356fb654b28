#pragma once

#include "engine/Component.h"
#include "model/user/Hook.h"

#include <memory>

class BaseFood;

/// The way back to the diet scene's food grid for the screens that it opens and cannot name it: the catalogue's
/// scanner, editor and cards, and "My Foods".
///
/// One lives in each diet scene; the grid answers while it is shown, and each request does nothing (or answers false)
/// while no grid does.
class GridLink : public Component {
    Q_OBJECT
public:
    static inline QPointer<GridLink> Instance;

    /// Opens the grid's portion panel for the food over the home screen and notes that a food was opened from it.
    Hook<void(const std::shared_ptr<BaseFood>& food)> OpenPortionPanel;
    /// Reloads the tiles: a food was added, changed, hidden or shown.
    Hook<void()> ReloadFood;
    /// Taps the food's tile, which opens its portion panel; false when the grid shows no tile for that id.
    Hook<bool(const QString& id)> TapFood;
    /// Starts the barcode scanner with the grid's checks of network and camera.
    Hook<void(bool fromGrid)> ScanBarcode;
    /// Logs so many servings, with no unit, through the older grid; answered only while that grid is the home screen.
    Hook<void(const std::shared_ptr<BaseFood>& food, float portion)> EatServings;
    /// The food logged next came from a search and flies from the default start.
    Hook<void()> NoteSearchTriggered;

protected:
    void Awake() override;
};
