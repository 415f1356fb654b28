#pragma once

#include "backend/rest/ResponseHelper.h"
#include "catalogue/restaurants/RestaurantButtons.h"
#include "engine/Routine.h"
#include "ui/stack/UIState.h"

/// Browses the shared catalogue by brand: the restaurants and food brands first, then the menu of the one chosen, whose
/// items the user adds to their foods in one tap or opens in the nutrition editor.
class RestaurantViewerWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RestaurantButtonList* buttons READ Buttons CONSTANT)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString searchText READ SearchText NOTIFY changed)
    Q_PROPERTY(bool loading READ IsLoadingShown NOTIFY changed)
    Q_PROPERTY(QString loadingText READ LoadingText NOTIFY changed)
    Q_PROPERTY(QString problem READ Problem NOTIFY changed)
    Q_PROPERTY(bool noItems READ NoItemsShown NOTIFY changed)
    Q_PROPERTY(QString noItemsTitle READ NoItemsTitle NOTIFY changed)
    Q_PROPERTY(QString noItemsText READ NoItemsText NOTIFY changed)
public:
    /// How long a request of the browser may take, answered or not.
    static constexpr double RequestSeconds = 20;

    RestaurantButtonList* Buttons() const { return m_buttons; }
    QString Title() const
    {
        return m_selectedRestaurant.isEmpty() ? QStringLiteral("Restaurants") : m_selectedRestaurant;
    }
    QString SearchText() const { return m_searchText; }
    bool IsLoadingShown() const { return m_loadingShown; }
    QString LoadingText() const { return m_loadingText; }
    /// Why the brands or the menu are missing, and that trying again may help; empty while nothing failed.
    QString Problem() const { return m_problem; }
    /// The filter leaves no button, or a loaded page has none.
    bool NoItemsShown() const { return m_noItems; }
    QString NoItemsTitle() const;
    QString NoItemsText() const;

    const QStringList& RestaurantNames() const { return m_allRestaurantNames; }
    const QString& SelectedRestaurant() const { return m_selectedRestaurant; }
    const std::vector<BrandedFoodPtr>& MenuItems() const { return m_allSelectedMenuItems; }
    /// Every button, shown or filtered out.
    const std::vector<RestaurantPickerButton*>& AllButtons() const { return m_allRestaurantButtons; }

    /// Shows these brands without asking the server: for previews.
    void ShowRestaurants(QStringList names);
    /// Shows the brand's menu without asking the server: for previews.
    void ShowMenu(const QString& brand, std::vector<BrandedFoodPtr> items);

    /// Opens the brand's menu: at once when it is the one just left and its menu came whole, else from the server.
    void GetAllMenuItemsFromRestaurant(const QString& brand);
    /// From a menu to the brands, and from the brands out.
    Q_INVOKABLE void TappedBack();
    Q_INVOKABLE void SearchInputUpdate(const QString& text);
    /// Asks again for what failed: the brands, or the open brand's menu.
    Q_INVOKABLE void TryAgain();

    /// Copies the item into the user's foods, and says so.
    void QuickAddMenuItemFood(const BrandedFoodPtr& food);
    /// Opens a copy of the item in the nutrition editor, which saves it.
    void OpenMenuItemFood(const BrandedFoodPtr& food);

    bool HandleBackKey() override;

protected:
    void Start() override;
    void OnUnsupressed() override;

private:
    Routine LoadRestaurants();
    Routine LoadMenu(QString brand);
    /// The reply of the brands' cloud function, or nothing when it is not a list.
    static std::optional<QStringList> ReadRestaurantNames(const ResponseHelper& reply);
    /// Settles with the request, or as a failure once `RequestSeconds` have passed without its answer.
    ResponsePromise WithinTime(const ResponsePromise& request);
    void BrandedFoodReturned(const RecordPtr& record, bool failed);

    void RebuildGridDisplay();
    void DestroyButtons();
    void ApplyFilter();
    void UpdateNoItems();
    void ShowLoading(const QString& text);
    void HideLoading();
    void ShowProblem(const QString& text);

    RestaurantButtonList* m_buttons = new RestaurantButtonList(this);
    QString m_searchTerm;
    QString m_searchText;
    QString m_selectedRestaurant;
    QString m_lastSelectedRestaurant;
    QStringList m_allRestaurantNames;
    std::vector<BrandedFoodPtr> m_allSelectedMenuItems;
    std::vector<RestaurantPickerButton*> m_allRestaurantButtons;
    /// The brand whose whole menu `m_allSelectedMenuItems` holds; empty while it holds a part or nothing.
    QString m_loadedMenu;
    int m_brandedFoodsReturned = 0;
    /// Tells the fills of the menu being loaded from those of one that was abandoned.
    int m_menuRequest = 0;
    bool m_restaurantsGiven = false;
    bool m_loadingShown = false;
    QString m_loadingText;
    QString m_problem;
    bool m_noItems = false;
    Routine m_loading;
};
