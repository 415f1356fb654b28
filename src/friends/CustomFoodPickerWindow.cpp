/*
 * Turns one friend's card into a grid of buttons that can be filtered, selected and saved. A
 * refresh sorts the card's foods and meals, keeps its own lists of them and builds a button for
 * each undeleted one; filtering then only changes which of those buttons the grid model is given.
 * The selection is kept apart from both, as guarded pointers, because a rebuild replaces the
 * buttons under it. Saving runs as a coroutine over the selection and ends in a message, and
 * closing that message redraws the same friend so that the new copies show as downloaded.
 */
#include "friends/CustomFoodPickerWindow.h"

#include "base/AppInfo.h"
#include "base/Numbers.h"
#include "common/grid/GridLink.h"
#include "engine/Waits.h"
#include "ui/stack/UIManager.h"

void CustomFoodPickerWindow::RefreshProfileDisplay(const FriendCardPtr& card)
{
    // A null card keeps the friend already held, which is how the window redraws itself after a
    // save. With no friend held either, there is nothing to show.
    if (card)
        m_currentFriend = card;
    if (!m_currentFriend)
        return;
    const FriendCard& shown = *m_currentFriend;
    if (shown.IsOfficial()) {
        m_friendName = "Kindora Official";
        FriendEmailText = "Check back frequently for our special recipes!";
        m_picture = FriendCard::OfficialPicture();
    } else {
        m_friendName = shown.ShownName();
        FriendEmailText = shown.ShownAddress();
        // The loader is created once and kept, so redrawing the same friend does not fetch the
        // picture again. Until it reports ready, the previous picture stays in place.
        if (!m_icon && !shown.IconURL().isEmpty()) {
            m_icon = new FriendPicture(this);
            connect(m_icon, &FriendPicture::ready, this, [this](Sprite picture) {
                m_picture = picture;
                emit changed();
            });
            m_icon->Load(shown.IconURL());
        }
    }
    const auto byName = [](const auto& a, const auto& b) {
        return a->DisplayName().localeAwareCompare(b->DisplayName()) < 0;
    };
    // The sort reorders the vectors inside the card itself, so everyone else who holds this card
    // sees the new order too. Records with equal names keep their relative order.
    if (m_currentFriend->CustomFoods)
        std::ranges::stable_sort(*m_currentFriend->CustomFoods, byName);
    if (m_currentFriend->Meals)
        std::ranges::stable_sort(*m_currentFriend->Meals, byName);
    // Lists that have not been loaded yet read as empty here, so the window can open before the
    // friend's records arrive.
    m_sharedFoods = m_currentFriend->CustomFoods.value_or(std::vector<FriendFoodPtr>{});
    m_sharedMeals = m_currentFriend->Meals.value_or(std::vector<FriendMealPtr>{});
    RefreshFoodButtons();
}

void CustomFoodPickerWindow::RefreshFoodButtons()
{
    // The old buttons are set aside rather than deleted, since the model still shows them until it
    // is given the new list.
    const std::vector<SharedFoodButton*> old = std::exchange(m_shareButtons, {});
    std::vector<SharedFoodButton*> copied;
    // Downloaded records go to the end: foods A (downloaded) and B with meal M give the order B,
    // M, A.
    const auto place = [&](SharedFoodButton* button) {
        (button->ShouldShowAsDownloaded() ? copied : m_shareButtons).push_back(button);
    };
    // The official account's foods are only the parts of its meals.
    if (!IsOfficial()) {
        for (const FriendFoodPtr& food : m_sharedFoods) {
            if (food->IsDeleted())
                continue;
            auto* button = new SharedFoodButton(this);
            // The flag is also true for an own record that is marked deleted, because OwnRecord
            // returns those as well.
            button->SetSharedFood(food, FriendCopies::OwnRecord(food->ID()) != nullptr);
            place(button);
        }
    }
    for (const FriendMealPtr& meal : m_sharedMeals) {
        if (meal->IsDeleted())
            continue;
        auto* button = new SharedFoodButton(this);
        button->SetSharedMeal(meal, FriendCopies::OwnRecord(meal->ID()) != nullptr);
        place(button);
    }
    std::ranges::move(copied, std::back_inserter(m_shareButtons));
    FriendFoodNumberText = IsOfficial() ? "0" : FormatNumber(int(m_sharedFoods.size()), u"####0");
    FriendMealNumberText = FormatNumber(int(m_sharedMeals.size()), u"####0");
    m_filter.clear();
    m_buttons->Show(m_shareButtons);
    // After the model has let go of them, so that their views are gone first.
    for (SharedFoodButton* button : old)
        button->deleteLater();
    emit changed();
}

void CustomFoodPickerWindow::ChangeFilter(const QString& text)
{
    m_filter = text;
    FilterFoodButtons();
}

void CustomFoodPickerWindow::FilterFoodButtons()
{
    const QString filter = m_filter.toLower();
    std::vector<SharedFoodButton*> shown;
    for (SharedFoodButton* button : m_shareButtons) {
        // Matching ignores case and looks anywhere in the name, so "pie" finds "Apple Pie". A
        // button that fails stays in m_shareButtons, and stays selected if it was.
        button->Shown = filter.isEmpty() || button->DisplayName().toLower().contains(filter);
        if (button->Shown)
            shown.push_back(button);
    }
    m_buttons->Show(std::move(shown));
    emit changed();
}

void CustomFoodPickerWindow::CancelFilter()
{
    m_filter.clear();
    FilterFoodButtons();
}

int CustomFoodPickerWindow::ShownCount() const
{
    return int(std::ranges::count_if(m_shareButtons, [](const SharedFoodButton* button) { return button->Shown; }));
}

void CustomFoodPickerWindow::FoodSelect(SharedFoodButton* button, bool selected)
{
    if (!button)
        return;
    // The stored QPointer turns null when a rebuild deletes its button, so readers of the
    // selection must check each entry.
    if (selected)
        m_selectedButtons.emplace_back(button);
    else
        std::erase(m_selectedButtons, QPointer(button));
    emit changed();
}

void CustomFoodPickerWindow::AddAllSelectedFoods()
{
    LoadingMessage = "Saving to My Foods...";
    SetIsLoading(true);
    DownloadSelected();
}

Routine CustomFoodPickerWindow::DownloadSelected()
{
    int count = 0;
    // Iterates over a copy, because the selection can change while the coroutine is suspended
    // between downloads.
    for (const QPointer<SharedFoodButton>& button : std::vector(m_selectedButtons)) {
        if (!button || !button->DownloadFood())
            continue;
        // One at a time: a meal's parts must be in place before the next looks for them.
        co_await Until(button.data(), &SharedFoodButton::changed,
                       [&button] { return !button || !button->IsDownloading; });
        ++count;
    }
    SetIsLoading(false);
    if (GridLink::Instance)
        GridLink::Instance->ReloadFood();
    const QString message =
        count > 0 ? "You've finished downloading " + QString::number(count) + " custom foods from " + m_friendName + "."
                  : QString("No selected food(s) available to download.");
    Manager()->ShowMessage(message, "OK", "Saving Complete!", {this, [this](int) {
                                                                   // The redraw comes after the message is closed; it
                                                                   // replaces the buttons, and the selection that
                                                                   // pointed at the old ones is emptied with it.
                                                                   RefreshProfileDisplay(nullptr);
                                                                   m_selectedButtons.clear();
                                                                   emit changed();
                                                               }});
}

UnDownloadedFoods CustomFoodPickerWindow::GetAllUnDownloadedCustomFoods() const
{
    UnDownloadedFoods foods;
    for (const FriendFoodPtr& food : m_sharedFoods) {
        // A record that the user has deleted still counts as held and is left out, so the result
        // has just those foods for which a new record must be made.
        if (!foods.contains(food->ID()) && !FriendCopies::OwnRecord(food->ID()))
            foods.insert(food->ID(), food);
    }
    return foods;
}

void CustomFoodPickerWindow::OnUnsupressed()
{
    UIState::OnUnsupressed();
    m_filter.clear();
    // Own foods may have changed while another screen covered this one, so the downloaded marks
    // and the order are worked out afresh.
    if (m_currentFriend)
        RefreshFoodButtons();
}
