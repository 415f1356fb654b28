#pragma once

#include "catalogue/nutrition/NutritionLabel.h"
#include "ui/stack/UIState.h"

class CustomFood;

/// A food and how many times it matched what was looked for.
struct MatchFood {
    MatchFood(FoodPtr food, int totalMatches)
        : Food(std::move(food))
        , TotalMatches(totalMatches)
    {
    }

    FoodPtr Food;
    int TotalMatches = 0;
};

/// Creates a food or corrects one: its name, category, serving, nutrients, picture and star. Saving stores it among
/// the user's own foods and goes back to where the edit began; leaving in any other way puts the food back as it was.
class NutritionEditorWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(NutritionLabel* label READ Label CONSTANT)
    Q_PROPERTY(QString foodName READ FoodName NOTIFY changed)
    Q_PROPERTY(bool sugarAlcoholHidden READ SugarAlcoholHidden NOTIFY changed)
    Q_PROPERTY(bool searchShown READ SearchShown NOTIFY changed)
    Q_PROPERTY(bool nameEditable READ NameEditable NOTIFY changed)
    Q_PROPERTY(QString sourceLink READ SourceLink CONSTANT)
public:
    /// The food's values when the editor got it; leaving without saving puts them back.
    struct Snapshot {
        QString name;
        QString category;
        int calories = 0;
        float carbs = 0;
        float fat = 0;
        float protein = 0;
        float fiber = 0;
        float sugarAlcohol = 0;
        float servingSizeWeight = 1;
        QString servingSizeLabelWeight;
        QString iconName;
        CloudFilePtr icon;
        bool favorite = false;
    };

    /// The categories a food can be put in, in the order offered; "custom" reads "My Foods".
    static QStringList Categories();

    // How the editor was opened, set by the caller right after the push.
    /// From a chosen card of the card chooser.
    bool OpenedViaNutritionCard = false;
    bool OpenedViaRestaurantViewer = false;
    /// A food for an unknown barcode: saving also proposes it for the shared catalogue.
    bool CreateNewBrandedFood = false;
    /// The food came from a barcode scan that began on a food grid.
    bool ScannedFromFoodGrid = false;
    /// The edit began on a food grid.
    bool OpenInFoodGrid = false;
    /// The id of the built-in food that this custom food replaces, else empty.
    QString NewFoodFromBase;

    /// Hands the editor its food, and takes the snapshot that leaving without saving restores.
    void SetEditedFood(const FoodPtr& food);
    const FoodPtr& EditedFood() const { return m_food; }
    const Snapshot& OriginalFoodValues() const { return m_original; }

    NutritionLabel* Label() const { return m_label; }
    QString FoodName() const { return m_foodName; }
    bool SugarAlcoholHidden() const { return m_sugarAlcoholHidden; }
    /// The tap on the cover of the sugar-alcohol row: the row shows, to be entered as the others are.
    Q_INVOKABLE void UncoverSugarAlcohol();
    bool SearchShown() const;
    bool NameEditable() const { return NewFoodFromBase.isEmpty() && !m_alreadyMadeAlternateBaseFood; }
    /// Where the values of the catalogue come from; empty when the deployment names no such page.
    QString SourceLink() const;
    Q_INVOKABLE void OpenSourceLink();

    /// Opens the input of one row: "DisplayName", "ServingSize", "Calories", "Fat", "Carbs", "Fiber",
    /// "SugarAlcohol", "Protein" or "Category".
    Q_INVOKABLE void SetValue(const QString& fieldName);
    void SetName(const QString& text);
    void NameCancelled();
    void SetServing(float size, const QString& label);
    void SetCategory(const QString& category);
    /// Sets one of the number rows, as its input would.
    void SetNumber(const QString& fieldName, float value);

    /// Looks the food's name up in the search service, or asks for a name to look up.
    Q_INVOKABLE void SearchDatabase();
    void FindFoodValues(const QString& term);

    Q_INVOKABLE void Save();
    Q_INVOKABLE void Cancel();
    /// Pops the editor, and a second editor that it uncovers.
    void PopFromStack() override;
    bool HandleBackKey() override;

    /// After a food's first upload: adds it to the foods, pops the editor and says how it went.
    void FoodCreated(const std::shared_ptr<CustomFood>& food, bool failed);
    /// A developer aid: stores so many foods "TestFood_0"... with random nutrients, then pops the editor.
    Routine CreateSimulatedCustomFoods(int count);

protected:
    void Start() override;
    void OnSupression() override;

private:
    void ShowFood();
    /// Puts back the values, the picture and the star that the food had when the editor got it.
    void RestoreOriginal();
    /// False when the food stays on the device alone, for now.
    bool ReturnAfterSave();
    void FavoriteToggled(bool favorite);

    NutritionLabel* m_label = new NutritionLabel(this);
    FoodPtr m_food;
    Snapshot m_original;
    QString m_foodName;
    bool m_sugarAlcoholHidden = false;
    bool m_nameChanged = false;
    bool m_faveChanged = false;
    bool m_alreadyMadeAlternateBaseFood = false;
    /// Set once the edit is saved or put back, so that the food is left alone after that.
    bool m_settled = false;
};
