#pragma once

#include "foodgrid/FoodGrid.h"

/// An alternate home screen that no scene opens: the grid with three quick tiles, on which a tile opens nothing and
/// quick grams are not logged. It is nobody's `FoodGrid::Instance`, so the screens that log through the home grid
/// find none while it is shown.
class v9FoodGrid : public FoodGrid {
    Q_OBJECT
    QML_NAMED_ELEMENT(V9FoodGrid)
    QML_UNCREATABLE("")

public:
    static inline QPointer<v9FoodGrid> Instance;

    v9FoodGrid();

    using FoodGrid::EatFood;
    /// Logs so many servings with no unit and without the flying picture.
    void EatFood(const std::shared_ptr<BaseFood>& food, float portion);
    void RefreshValues(bool animate) override;
    /// The name of the current nutrition profile, or "Edit Goals" for the one every user starts with.
    static QString ProfileCaption();
    static constexpr char DefaultProfileName[] = "My Nutrition Profile";

    /// Outside Tressin the goal window; there, a choice among the stored nutrition profiles.
    Q_INVOKABLE void PromptForProfile();
    /// No profile: the name of a new one is asked for.
    void ProfileSelected(const QVariant& data);
    /// Three suggestion rows that nothing fills and that this grid, which names only its likeliest suggestion,
    /// never shows.
    void CreateSuggestionButtons();
    /// Days before the first, ten random entries each.
    Routine SimulateDays(int amount);

protected:
    bool ClaimGrid() override { return ClaimInstance(Instance, this); }
    void Start() override;
    std::vector<FoodTile> FixedTiles() const override;
    void OpenPortionPanel(const std::shared_ptr<BaseFood>& food) override;
    void OpenQuickAdd(const FoodTile& tile) override;
};

/// A scene's test of three handlers, which only log.
class v9Test : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(V9Test)
    Q_PROPERTY(QString searchField MEMBER SearchField NOTIFY changed)
    Q_PROPERTY(QString optionText MEMBER OptionText NOTIFY changed)

public:
    using QObject::QObject;

    QString SearchField;
    QString OptionText;

    Q_INVOKABLE void BackButtonPressed();
    Q_INVOKABLE void ButtonPressed();
    /// Copies the search text into the option text.
    Q_INVOKABLE void SearchTextChanged();

signals:
    void changed();
};
