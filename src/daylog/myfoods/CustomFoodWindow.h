#pragma once

#include "daylog/myfoods/MyFoodsList.h"
#include "ui/stack/UIState.h"

/// "My Foods": the user's own foods, meals and scanned foods in three groups, with a search over all three, and the
/// ways to add more.
class CustomFoodWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(MyFoodsList* list READ List CONSTANT)
    Q_PROPERTY(QString searchText READ SearchText NOTIFY changed)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY changed)
    Q_PROPERTY(QString emptyTitle READ EmptyTitle NOTIFY changed)
    Q_PROPERTY(QString emptyText READ EmptyText NOTIFY changed)
    Q_PROPERTY(bool autocorrect READ UsesAutocorrect CONSTANT)
public:
    /// The categories that the step-by-step entry offers, in order; "custom" reads "My Foods".
    static QStringList Categories();

    MyFoodsList* List() const { return m_list; }
    MyFoodsGroup* CustomGroup() const { return m_custom; }
    MyFoodsGroup* MealGroup() const { return m_meals; }
    MyFoodsGroup* ScanGroup() const { return m_scanned; }
    /// What the search field shows.
    QString SearchText() const { return m_searchText; }
    /// No group shows: the user has no foods, or none matches the search.
    bool IsEmpty() const { return m_empty; }
    QString EmptyTitle() const;
    QString EmptyText() const;
    bool UsesAutocorrect() const;

    /// Rebuilds the groups from the food database; nothing happens while the screen is covered.
    void RefreshUI();
    /// The same while covered or off the stack.
    void ShowFoods();
    /// In lower case, as the groups are filtered by it.
    QString SearchFilter() const { return m_filter; }
    void SetSearchFilter(const QString& filter);
    /// The search field's change.
    Q_INVOKABLE void UpdateSearch(const QString& text);
    Q_INVOKABLE void ClearSearchField() { UpdateSearch({}); }

    /// A meal goes to the meal creator over the home screen, any other food to the nutrition editor.
    void EditFood(const FoodPtr& food);
    /// Opens the nutrition editor on a new food, or on the current one when editing.
    Q_INVOKABLE void AddFood() { AddFood(false); }
    void AddFood(bool editing);
    Q_INVOKABLE void AddMeal();
    /// Goes home and starts the grid's barcode scanner.
    Q_INVOKABLE void AddScannedFood();
    Q_INVOKABLE void AddRestaurantsFood();

    // Entering a food without the editor, one popup after the other. The name comes first, and "cancel" or nothing
    // ends the entry there.
    /// Begins with the name of the food, or of a new one.
    void StartFoodEntry(const FoodPtr& food = {});
    void NameEntered(const QString& text);
    void CarbsEntered(int value);
    void FatEntered(int value);
    void ProteinEntered(int value);
    void CaloriesEntered(int value);
    void ServingSizeEntered(int value);
    void ServingLabelEntered(const QString& text);
    void FoodEntryComplete(const QVariant& category);
    void CategoryCancelled();
    /// The food that the editor or the entry works on.
    const FoodPtr& CurrentFood() const { return m_currentFood; }

protected:
    void Awake() override;
    void OnUnsupressed() override;

private:
    using NumberEntered = void (CustomFoodWindow::*)(int);

    void AskNumber(const QString& title, float startingValue, NumberEntered next);
    /// Stores the entered food, and forgets it.
    void FinishFoodEntry();

    MyFoodsList* m_list = new MyFoodsList(this);
    MyFoodsGroup* m_custom = new MyFoodsGroup(this, "Custom Foods", "CustomFoodLabel");
    MyFoodsGroup* m_meals = new MyFoodsGroup(this, "Meals", "MealFoodLabel");
    MyFoodsGroup* m_scanned = new MyFoodsGroup(this, "Scanned Foods", "ScanFoodLabel");
    FoodPtr m_currentFood;
    bool m_editing = false;
    QString m_searchText;
    QString m_filter;
    bool m_empty = true;
    bool m_hasFoods = false;
};
