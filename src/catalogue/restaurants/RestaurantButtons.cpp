/*
 * Prepares what the restaurant browser's buttons show and passes their taps back to the viewer
 * window. A set-up call must come before a button is displayed, because the name, marked and title
 * card properties are declared constant and set-up sends no signal for them. Only the owned state
 * of a menu item changes later, through CheckDatabaseForItem. The list model at the end holds
 * plain pointers to buttons that the window creates and deletes.
 */
#include "catalogue/restaurants/RestaurantButtons.h"

#include "catalogue/restaurants/RestaurantViewerWindow.h"
#include "model/food/FoodDatabase.h"

QString RestaurantPickerButton::Shorten(const QString& name)
{
    // The limit counts the kept characters, not the dots: 50 characters pass unchanged, while 51
    // become 50 plus "...", 53 in all.
    return name.size() > MaxNameLength ? name.left(MaxNameLength) + "..." : name;
}

void RestaurantPickerButton::SetUpRestaurantPickerButton(const QString& name, RestaurantViewerWindow* viewer,
                                                         bool previouslySelected)
{
    m_parentViewer = viewer;
    m_restaurantName = name;
    m_shownName = Shorten(name);
    m_marked = previouslySelected;
    m_titleCardOnly = false;
}

void RestaurantPickerButton::SetUpRestaurantTitleButton(const QString& name, RestaurantViewerWindow* viewer)
{
    // The shared set-up resets m_titleCardOnly to false, so the flag has to be raised after it.
    SetUpRestaurantPickerButton(name, viewer, false);
    m_titleCardOnly = true;
}

QString RestaurantPickerButton::Detail() const
{
    if (m_titleCardOnly)
        return QStringLiteral("Back to all restaurants");
    return m_marked ? QStringLiteral("Opened last") : QString();
}

void RestaurantPickerButton::NutritionTapped()
{
    // The QPointer turns null once the viewer is destroyed, and a tap then does nothing.
    if (!m_parentViewer)
        return;
    if (m_titleCardOnly)
        m_parentViewer->TappedBack();
    else
        m_parentViewer->GetAllMenuItemsFromRestaurant(m_restaurantName);
}

void RestaurantMenuItemButton::SetUpMenuItemButton(const BrandedFoodPtr& food, RestaurantViewerWindow* viewer,
                                                   const QString& brand)
{
    m_parentViewer = viewer;
    m_restaurantName = brand;
    m_menuItemFood = food;
    // Only the shown name loses the brand: "Harbor Grill Burger" under "Harbor Grill" leaves "
    // Burger", trimmed to "Burger". GetDisplayName still returns the whole name, which the filter
    // and the owned check use.
    QString name = food ? food->DisplayName() : QString();
    if (!brand.isEmpty())
        name.remove(brand);
    name = name.trimmed();
    // A name that is the brand's alone keeps it, rather than showing nothing.
    m_shownName = Shorten(name.isEmpty() && food ? food->DisplayName().trimmed() : name);
    CheckDatabaseForItem();
}

void RestaurantMenuItemButton::CheckDatabaseForItem()
{
    bool owned = false;
    if (m_menuItemFood && FoodDatabase::Instance) {
        const QString name = m_menuItemFood->DisplayName();
        // Only a food of the user's own counts, and not one they deleted.
        for (const CustomFoodPtr& food : FoodDatabase::Instance->CustomFoods()) {
            if (food->DisplayName().compare(name, Qt::CaseInsensitive) == 0) {
                owned = true;
                break;
            }
        }
    }
    // The signal goes out only on a real change, so checking a whole menu again does not refresh
    // buttons that stay the same.
    if (owned != m_owned) {
        m_owned = owned;
        emit changed();
    }
}

QString RestaurantMenuItemButton::GetDisplayName() const
{
    return m_menuItemFood ? m_menuItemFood->DisplayName() : QString();
}

QString RestaurantMenuItemButton::Detail() const
{
    if (!m_menuItemFood)
        return {};
    const QString calories = QString::number(m_menuItemFood->Calories()) + " Calories";
    return m_owned ? calories + " · In your foods" : calories;
}

QUrl RestaurantMenuItemButton::Picture() const
{
    return m_menuItemFood ? m_menuItemFood->IconSprite().Url() : QUrl();
}

void RestaurantMenuItemButton::NutritionTapped()
{
    if (m_parentViewer)
        m_parentViewer->OpenMenuItemFood(m_menuItemFood);
}

void RestaurantMenuItemButton::QuickAddTapped()
{
    if (m_parentViewer)
        m_parentViewer->QuickAddMenuItemFood(m_menuItemFood);
}

void RestaurantButtonList::Show(std::vector<RestaurantPickerButton*> buttons)
{
    // The swap must sit between the two reset calls, so that views drop their old rows before the
    // pointers behind them change.
    beginResetModel();
    m_shown = std::move(buttons);
    endResetModel();
}

QVariant RestaurantButtonList::data(const QModelIndex& index, int role) const
{
    // checkIndex rejects rows outside the list, which keeps the unchecked subscript below within
    // bounds.
    if (role != Qt::UserRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return QVariant::fromValue(m_shown[size_t(index.row())]);
}
