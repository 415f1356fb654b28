/*
 * Decides which food tiles are shown, by a filter or by a search text, and keeps the category and
 * letter bars in step. A change of either text ends in ReFilter, which hands the tile model a
 * rule; when the model's rows change, its signal makes the constructor's handler work out which
 * letters have tiles. The rules hold copies of the hidden and favorite foods, so a change to those
 * needs another ReFilter to show.
 */
#include "common/tiles/FoodBrowser.h"

#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"

namespace {

QString CategoryCaption(const QString& filter)
{
    return filter == FoodBrowser::CustomFilter      ? "My Foods"
           : filter == FoodBrowser::FavoritesFilter ? "Favorites"
                                                    : filter;
}

QSet<QString> IdSet(const QStringList& ids)
{
    return {ids.begin(), ids.end()};
}

} // namespace

FoodBrowser::FoodBrowser(QObject* parent)
    : QObject(parent)
{
    connect(m_tiles, &FoodTileModel::shownChanged, this, [this] {
        QString letters = AlphabetBarController::Alphabet();
        // Leaves only the letters that have a row, so the bar offers no letter without a tile.
        letters.removeIf([this](QChar letter) { return m_tiles->RowOfLetter(letter) < 0; });
        m_letters->SetAvailableLetters(letters);
    });
    connect(m_letters, &AlphabetBarController::letterPressed, this,
            [this](QChar letter) { SetAlphabeticalButtonShown(letter); });
    // Overrides of a subclass are not in force during this constructor, so the first rule and the
    // first category bar are this class's own. A subclass that replaces them has to call ReFilter
    // and CheckCategories itself.
    m_tiles->Show(FoodBrowser::FilterRule());
    CheckCategories();
}

QStringList FoodBrowser::AllCategories()
{
    return {CustomFilter, FavoritesFilter, "Carbs", "Fats",  "Protein", "Dairy",  "Dessert",
            "Drinks",     "Fruit",         "Misc.", "Sauce", "Snacks",  "Veggies"};
}

QStringList FoodBrowser::Categories() const
{
    QStringList categories = AllCategories();
    // Without a catalogue, or with one that lists no categories, the full list stays. Custom and
    // favorites are kept in either case, since they are filters and not food categories.
    if (const FoodDatabase* database = FoodDatabase::Instance; database && !database->Categories.isEmpty())
        categories.removeIf([&](const QString& category) {
            return category != CustomFilter && category != FavoritesFilter && !database->Categories.contains(category);
        });
    return categories;
}

QString FoodBrowser::EmptyPicture() const
{
    // Has to come first: SelectedCategory is empty during a search and would lead to the text for
    // a category.
    if (IsSearching())
        return "magnifying-glass-tilted-left";
    return SelectedCategory() == FavoritesFilter ? "star" : "fork-and-knife-with-plate";
}

QString FoodBrowser::EmptyTitle() const
{
    if (IsSearching())
        return "No foods found";
    return SelectedCategory() == FavoritesFilter ? "No favorites yet" : "No foods here";
}

QString FoodBrowser::EmptyText() const
{
    if (IsSearching())
        return "Check the spelling, or try a shorter word.";
    const QString category = SelectedCategory();
    if (category == FavoritesFilter)
        return "Open a food and tap its star to keep it here.";
    if (category == CustomFilter)
        return "Meals that you make with Create Meal in the Day Log appear here.";
    return "Try another category, or search by name.";
}

void FoodBrowser::CheckCategories()
{
    QVariantList buttons;
    for (const QString& filter : Categories()) {
        // Looks for the name within the stored text, so "Carbs|Fats" marks both buttons.
        const bool active = !m_activeOnStart.isEmpty() && m_activeOnStart.contains(filter);
        buttons.append(QVariantMap{{"filter", filter}, {"caption", CategoryCaption(filter)}, {"active", active}});
    }
    // Stores the new buttons and compares the old ones with them, so an unchanged bar sends no
    // signal.
    if (std::exchange(m_categoryButtons, buttons) != buttons)
        emit categoriesChanged();
}

QSet<QString> FoodBrowser::HiddenIDs()
{
    return IdSet(LocalUser::Instance ? LocalUser::Instance->HiddenFoods() : QStringList());
}

FoodTileModel::Rule FoodBrowser::FilterRule() const
{
    const LocalUser* user = LocalUser::Instance;
    // Stays empty under any other filter, so that being a favorite does not bring a food into,
    // say, "Fruit".
    const QSet<QString> favorites = IdSet(user && m_filter == FavoritesFilter ? user->Favorites() : QStringList());
    return [hidden = HiddenIDs(), favorites, filter = m_filter](const FoodTile& tile) {
        // Hiding outranks the rest, even for fixed tiles. A filter of "Carbs|Fats" contains
        // "Carbs" and so lets that category through.
        return !hidden.contains(tile.ID)
               && (tile.IsFixed || filter.isEmpty() || filter.contains(tile.Category) || favorites.contains(tile.ID));
    };
}

FoodTileModel::Rule FoodBrowser::SearchRule() const
{
    // Both sides are in lower case, so "APP" finds "Apple". Fixed tiles drop out of a search.
    return [text = m_searchText.toLower()](const FoodTile& tile) {
        return !tile.IsFixed && tile.LowerName.contains(text);
    };
}

void FoodBrowser::SetFilter(const QString& filter)
{
    // Compares the text as it came: with "Fats" in force, "~Fats" differs, is stored as "Fats" and
    // gets applied again.
    if (filter == m_filter)
        return;
    m_filter = QString(filter).remove(u'~');
    ReFilter();
}

void FoodBrowser::ReFilter()
{
    m_tiles->Show(IsSearching() ? SearchRule() : FilterRule());
    emit changed();
}

void FoodBrowser::ShowFromTop(const QString& filter, const QString& searchText)
{
    m_filter = filter;
    m_searchText = searchText;
    emit scrollToTopRequested();
    ReFilter();
    // Once a letter is marked, it moves to the first food of the new rows; a bar without a mark
    // stays so.
    if (!m_letters->CurrentSelectedCharacter().isNull())
        FollowScroll(0);
}

void FoodBrowser::SetUpCategoryDropdownButtons(const QString& storedFilter)
{
    m_activeOnStart = storedFilter;
    CheckCategories();
}

void FoodBrowser::EndCategoriesOnStart()
{
    if (std::exchange(m_activeOnStart, {}).isEmpty())
        return;
    CheckCategories();
}

void FoodBrowser::SetSingleCategoryFilterActive(const QString& category)
{
    EndCategoriesOnStart();
    // With "Fruit" selected, pressing it again clears the filter. During a search nothing counts
    // as selected, so the same press ends the search and applies "Fruit".
    ShowFromTop(category == SelectedCategory() ? QString() : category, {});
}

void FoodBrowser::UpdateSearch(const QString& text)
{
    // The same text again must not throw the user back to the top.
    if (text != m_searchText)
        ShowFromTop(m_filter, text);
}

void FoodBrowser::SetAlphabeticalButtonShown(const QString& letter)
{
    // The empty text is caught first, since it has no front character.
    const int row = letter.isEmpty() ? -1 : m_tiles->RowOfLetter(letter.front());
    if (row < 0)
        return;
    m_letters->SelectCharacter(letter.front(), false);
    emit centreRequested(row);
}

void FoodBrowser::FollowScroll(int row)
{
    // Fixed tiles come before the foods and are skipped: with two of them, rows 0 and 1 both count
    // as row 2, the first food.
    if (const auto tile = m_tiles->At(std::max(row, m_tiles->Count() - m_tiles->FoodCount())))
        m_letters->SelectCharacter(tile->Letter(), false);
}

void FoodBrowser::Tap(int row, QPointF origin)
{
    if (const auto tile = m_tiles->At(row))
        emit tapped(*tile, origin);
}
