#pragma once

#include "common/tiles/FoodBrowser.h"
#include "daylog/meals/MealParts.h"
#include "daylog/meals/MealTotals.h"
#include "model/food/Meal.h"
#include "ui/stack/UIState.h"

/// Builds a new meal out of foods, or edits a stored one. The record changes only in `Save`.
class MealCreatorWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(MealParts* parts READ Parts CONSTANT)
    Q_PROPERTY(FoodBrowser* browser READ Browser CONSTANT)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString mealNameText READ MealNameText NOTIFY changed)
    Q_PROPERTY(bool named READ IsNamed NOTIFY changed)
    Q_PROPERTY(QString servingText READ ServingText NOTIFY changed)
    Q_PROPERTY(QUrl mealIcon READ MealIcon NOTIFY changed)
    Q_PROPERTY(MealTotals totals READ Totals NOTIFY changed)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY changed)
    Q_PROPERTY(int missingCount READ MissingCount NOTIFY changed)
    Q_PROPERTY(QString missingText READ MissingText NOTIFY changed)
    Q_PROPERTY(bool editingFood READ IsEditingFood NOTIFY changed)
    Q_PROPERTY(bool tilesReady MEMBER m_tilesReady NOTIFY changed)
    Q_PROPERTY(bool autocorrect READ UsesAutocorrect CONSTANT)
    Q_PROPERTY(bool scrollingLocked READ ScrollingLocked WRITE SetScrollingLocked NOTIFY changed)
public:
    static inline QPointer<MealCreatorWindow> Instance;

    /// Opened from a portion panel: saving leads back to that panel, on the saved meal.
    bool OpenInFoodGrid = false;

    /// Called right after the push, with a stored meal or an unsaved one; without it the screen starts a new meal.
    void LoadMeal(const MealPtr& meal);
    const MealPtr& SelectedMeal() const { return m_meal; }

    MealParts* Parts() const { return m_parts; }
    FoodBrowser* Browser() const { return m_browser; }
    QString Title() const { return IsStored() ? "Edit Meal" : "New Meal"; }
    bool IsNamed() const { return !m_name.isEmpty(); }
    QString MealNameText() const { return IsNamed() ? m_name : "Custom Meal Name"; }
    QString ServingText() const;
    QUrl MealIcon() const;
    const MealTotals& Totals() const { return m_totals; }
    bool IsEmpty() const { return m_parts->All().empty(); }
    /// How many parts name a food that this device does not have.
    int MissingCount() const { return int(m_parts->All().size()) - m_parts->rowCount(); }
    /// Says that the missing foods stay but are not counted; empty without any.
    QString MissingText() const;
    bool UsesAutocorrect() const;
    /// The food tiles stay where they are, whatever drags them.
    bool ScrollingLocked() const { return m_scrollingLocked; }
    void SetScrollingLocked(bool locked) { Set(m_scrollingLocked, locked); }

    /// The meal is showing, and not the food tiles.
    bool IsEditingFood() const { return m_editingFood; }
    Q_INVOKABLE void EnableEditFoodPanel(bool show);
    Q_INVOKABLE void SwapEditPanels() { EnableEditFoodPanel(!m_editingFood); }

    bool ContainsFood(const FoodPtr& food) const { return food && m_parts->FirstOfFood(food->ID()); }
    /// Goes back to the meal. A food that it holds already gets the portion, and loses its unit.
    void AddFood(const FoodPtr& food, float portion, const QString& unit);
    // These name a part by its instance id, since a meal can hold one food twice.
    Q_INVOKABLE void OpenEditFoodPortion(const QString& instanceID);
    Q_INVOKABLE void RemoveFood(const QString& instanceID) { m_parts->Remove(instanceID); }

    Q_INVOKABLE void ChangeName();
    /// Asks for the number of servings.
    Q_INVOKABLE void ChangePortion();
    Q_INVOKABLE void ChangeIcon();
    /// Asks for a name first when the meal has none.
    Q_INVOKABLE void Save();
    /// Asks first, unless the meal has no parts.
    Q_INVOKABLE void Exit();
    /// From the tiles to the meal, and from there out.
    Q_INVOKABLE void Back();
    bool HandleBackKey() override;

protected:
    void Awake() override;
    void Start() override;
    void OnUnsupressed() override;

private:
    bool IsStored() const;
    void AddFoodButtons();
    void TileTapped(const FoodTile& tile);
    void OpenQuickAdd();
    void EditFoodPortion(const QString& instanceID, float portion, const QString& unit);
    void UpdateNutrition();
    void NameSet(const QString& text);
    void StoreMeal();

    MealPtr m_meal = std::make_shared<Meal>();
    MealParts* m_parts = new MealParts(this);
    FoodBrowser* m_browser = new FoodBrowser(this);
    QString m_name;
    float m_servings = 1;
    /// Null while the meal keeps its own picture.
    Sprite m_newIcon;
    MealTotals m_totals;
    bool m_editingFood = true;
    bool m_tilesReady = false;
    bool m_saveAfterChange = false;
    bool m_scrollingLocked = false;
};
