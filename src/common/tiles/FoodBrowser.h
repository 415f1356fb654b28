#pragma once

#include "common/tiles/FoodTileModel.h"
#include "ui/widgets/AlphabetBarController.h"

#include <QPointF>

/// Food tiles with their search field, category bar and letter bar; `FoodBrowserView` draws them.
///
/// As it stands it suits any screen that picks a food: fill `Tiles()` and listen to `tapped`. The user's hidden foods
/// stay out of every category, and a search finds them.
class FoodBrowser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(FoodTileModel* tiles READ Tiles CONSTANT)
    Q_PROPERTY(AlphabetBarController* letters READ Letters CONSTANT)
    Q_PROPERTY(QVariantList categories MEMBER m_categoryButtons NOTIFY categoriesChanged)
    Q_PROPERTY(QString selectedCategory READ SelectedCategory NOTIFY changed)
    Q_PROPERTY(QString searchText READ SearchText NOTIFY changed)
    Q_PROPERTY(QString emptyPicture READ EmptyPicture NOTIFY changed)
    Q_PROPERTY(QString emptyTitle READ EmptyTitle NOTIFY changed)
    Q_PROPERTY(QString emptyText READ EmptyText NOTIFY changed)

public:
    static inline const QString FavoritesFilter = QStringLiteral("favorites");
    /// The user's own foods and meals.
    static inline const QString CustomFilter = QStringLiteral("custom");

    explicit FoodBrowser(QObject* parent);

    FoodTileModel* Tiles() const { return m_tiles; }
    AlphabetBarController* Letters() const { return m_letters; }

    /// Empty for everything, "favorites", a category, or several joined with "|".
    QString Filter() const { return m_filter; }
    /// Does nothing for the filter in force; a "~" in the text forces it, and is dropped.
    void SetFilter(const QString& filter);
    /// Applies the search, or else the filter, again.
    void ReFilter();
    /// A press on a category: it ends the search, and a second press shows everything.
    Q_INVOKABLE virtual void SetSingleCategoryFilterActive(const QString& category);
    /// None is selected during a search.
    virtual QString SelectedCategory() const { return IsSearching() ? QString() : m_filter; }
    /// Rebuilds the category bar, without the categories that the catalogue lacks.
    void CheckCategories();
    /// Each category that this stored filter text holds shows as chosen, until a category is pressed.
    void SetUpCategoryDropdownButtons(const QString& storedFilter);

    QString SearchText() const { return m_searchText; }
    bool IsSearching() const { return !m_searchText.isEmpty(); }
    Q_INVOKABLE virtual void UpdateSearch(const QString& text);
    Q_INVOKABLE void ClearSearchField() { UpdateSearch({}); }

    // What the view says when no food is shown: for the search, or for the category.
    QString EmptyPicture() const;
    QString EmptyTitle() const;
    virtual QString EmptyText() const;

    /// Brings the letter's first tile into view, when it has one.
    void SetAlphabeticalButtonShown(const QString& letter);
    /// The view scrolled, and this row is now the first in sight.
    Q_INVOKABLE void FollowScroll(int row);

    /// `origin` is the middle of the tile's picture in the window.
    Q_INVOKABLE void Tap(int row, QPointF origin = {});

signals:
    void tapped(const FoodTile& tile, QPointF origin);
    void changed();
    void categoriesChanged();
    void scrollToTopRequested();
    void centreRequested(int row);

protected:
    virtual FoodTileModel::Rule FilterRule() const;
    virtual FoodTileModel::Rule SearchRule() const;
    /// The filters of the category bar, in order.
    virtual QStringList Categories() const;
    /// Those filters, together with the categories that no food has at the moment.
    static QStringList AllCategories();
    static QSet<QString> HiddenIDs();
    /// Sets both at once, and scrolls to the top.
    void ShowFromTop(const QString& filter, const QString& searchText);
    /// A category was pressed: from now on only the selected one shows as chosen.
    void EndCategoriesOnStart();

private:
    FoodTileModel* m_tiles = new FoodTileModel(this);
    AlphabetBarController* m_letters = new AlphabetBarController(this);
    /// The stored filter whose categories show as chosen until one is pressed.
    QString m_activeOnStart;
    QVariantList m_categoryButtons;
    QString m_filter;
    QString m_searchText;
};
