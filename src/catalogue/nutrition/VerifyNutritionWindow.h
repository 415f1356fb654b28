#pragma once

#include "catalogue/nutrition/NutritionLabel.h"
#include "model/food/BrandedFood.h"
#include "ui/stack/UIState.h"

#include <QAbstractListModel>

class VerifyNutritionWindow;

/// One card of the card chooser: a food's label, or the blank card, whose label shows no food, that starts a food by
/// hand.
class NutritionCardButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(NutritionLabel* label READ Label CONSTANT)
    Q_PROPERTY(bool blank READ IsBlank NOTIFY blankChanged)
public:
    explicit NutritionCardButton(VerifyNutritionWindow* chooser);

    NutritionLabel* Label() const { return m_label; }
    bool IsBlank() const { return !m_label->HasFood(); }
    /// Tapping it finds the chooser that it stands in.
    /// Hands the card to its chooser.
    Q_INVOKABLE void Tapped();

signals:
    void blankChanged();

private:
    QPointer<VerifyNutritionWindow> m_chooser;
    NutritionLabel* m_label = new NutritionLabel(this);
};

/// The cards of a chooser, food cards first and the blank card last.
class NutritionCards : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void Reset(std::vector<NutritionCardButton*> cards);
    const std::vector<NutritionCardButton*>& All() const { return m_cards; }
    NutritionCardButton* At(int index) const;

private:
    std::vector<NutritionCardButton*> m_cards;
};

/// The card chooser between a catalogue lookup and the nutrition editor: one card a candidate food, then the blank
/// card. The chosen card's food is copied into a new custom food and opened in the editor.
class VerifyNutritionWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(NutritionCards* cards READ Cards CONSTANT)
    Q_PROPERTY(QString viewingNumber READ ViewingNumber NOTIFY changed)
    Q_PROPERTY(bool backButtonShown READ ShowBackButton WRITE SetShowBackButton NOTIFY changed)
    Q_PROPERTY(int scrollToStart READ ScrollToStartCount NOTIFY changed)
public:
    // Set by the pushing flow before loading.
    /// The scan began on a food grid.
    bool ScannedFromFoodGrid = false;
    /// The foods come from a text search of a food grid or of the editor.
    bool OpenedViaFoodGrid = false;

    VerifyNutritionWindow();

    /// A card for each food, in the given order.
    void LoadResults(const std::vector<FoodPtr>& foods);
    /// A card for each of a barcode lookup's foods, without duplicates, ordered by confirmations: a count that is
    /// already taken is raised until it is free, and stays raised on the food.
    void LoadResults(const std::vector<BrandedFoodPtr>& brandedFoods, const QString& upc);

    NutritionCards* Cards() const { return m_cards; }
    /// The label of the card in view or last chosen; on the blank card it shows no food.
    NutritionLabel* CurrentlyViewing() const { return m_currentlyViewing; }
    const QString& Upc() const { return m_upc; }

    /// The user chose a card: its food, copied, opens in the editor.
    void AcceptCard(NutritionCardButton* card);
    Q_INVOKABLE void AcceptCard(int index) { AcceptCard(m_cards->At(index)); }
    /// The row scrolled to `x`, from 0 at the first card to 1 at the blank card.
    Q_INVOKABLE void ViewScrolled(double x, double y = 0);
    QString ViewingNumber() const { return m_viewingNumber; }
    bool ShowBackButton() const { return m_showBackButton; }
    void SetShowBackButton(bool shown) { Set(m_showBackButton, shown); }
    /// Counts the requests to scroll the row back to its first card.
    int ScrollToStartCount() const { return m_scrollToStart; }

private:
    NutritionCardButton* MakeCard(const FoodPtr& food);
    void ShowCards(std::vector<NutritionCardButton*> cards);
    Routine ScrollToStart();

    NutritionCards* m_cards = new NutritionCards(this);
    QPointer<NutritionLabel> m_currentlyViewing;
    QString m_upc;
    QString m_viewingNumber;
    bool m_showBackButton = true;
    int m_scrollToStart = 0;
    Routine m_scroller;
};
