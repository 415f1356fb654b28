/*
 * Keeps the friends and requests last handed in and builds the rows from them anew at each
 * `Redraw`, instead of altering single rows. The cards are shared with the friend manager, so
 * their states may change between two redraws and are tested each time. `Toggle` opens a row by
 * giving it the number of panels that `FillDetails` made, and closes the others with 0.
 */
#include "friends/FriendRows.h"

#include "backend/account/FitnessUser.h"
#include "base/Numbers.h"
#include "friends/FriendsList.h"

namespace {

void SortByAddress(std::vector<FriendCardPtr>& cards)
{
    std::ranges::stable_sort(cards, {}, [](const FriendCardPtr& card) { return card->FriendEmail; });
}

} // namespace

FriendRows::FriendRows(FriendsList* list, QObject* parent)
    : QObject(parent)
    , m_list(list)
{
}

void FriendRows::TakeFriends(std::vector<FriendCardPtr> cards)
{
    SortByAddress(cards);
    m_cards = std::move(cards);
    m_friendsCame = true;
    Redraw();
}

void FriendRows::TakeRequests(std::vector<FriendCardPtr> cards)
{
    SortByAddress(cards);
    m_requests = std::move(cards);
    m_requestsCame = true;
    Redraw();
}

void FriendRows::TakeRefreshedFriends(std::vector<FriendCardPtr> cards)
{
    m_cards = std::move(cards);
    m_friendsCame = true;
    m_selected.reset();
    Redraw();
}

void FriendRows::Redraw()
{
    // Building rows emits signals and starts loads whose answers may come at once. A call that
    // leads back here returns without building a second set of rows.
    if (std::exchange(m_redrawing, true))
        return;
    const std::vector<FriendCardButton*> old = std::exchange(m_buttons, {});
    const QString own = FitnessUser::Instance ? FitnessUser::Instance->Username() : QString();
    const auto add = [&](const FriendCardPtr& card) {
        auto* row = new FriendCardButton(m_list, card, this);
        row->SetCardInformation();
        m_buttons.push_back(row);
    };
    // The friend list comes with cards of every state. Requests are left out here because they get
    // their rows from `m_requests` below and would otherwise appear twice.
    for (const FriendCardPtr& card : m_cards) {
        // A line that named nobody makes a card without an id, which is nobody's row.
        if (card->State == State::Friends && card->FriendEmail != own && card->FriendEmail != "undefined"
            && !card->FriendID.isEmpty())
            add(card);
    }
    for (const FriendCardPtr& card : m_requests) {
        // Tested again because the shared card may have been accepted or blocked since the list
        // came; it then loses its request row.
        if (card->State == State::Pending || card->State == State::Sent)
            add(card);
    }
    m_rows->Show(m_buttons);
    // After the model has let go of them, so that their views are gone first.
    for (FriendCardButton* row : old)
        row->deleteLater();
    // If the first list to come is empty, there are no rows and no text yet, so `IsLoading` stays
    // true until the other one answers.
    if (m_friendsCame && m_requestsCame) {
        m_noFriendsText = "You have no friends here yet. Add a friend by their e-mail address to see each other's "
                          "day and share recipes.";
        m_noFriendsShown = m_buttons.empty();
        emit scrollReset();
    }
    // Cleared before the signal, so that a listener may ask for another redraw.
    m_redrawing = false;
    emit changed();
}

void FriendRows::ShowOffline(const QString& notice)
{
    // The model lets go of the rows before they are given up for deletion, in the same order as in
    // `Redraw`.
    m_rows->Show(std::vector<FriendCardButton*>{});
    for (FriendCardButton* row : std::exchange(m_buttons, {}))
        row->deleteLater();
    m_cards.clear();
    m_noFriendsText = notice;
    m_noFriendsShown = true;
    emit changed();
    emit scrollReset();
}

void FriendRows::Toggle(const FriendCardPtr& card)
{
    // The address is compared and not the pointer, because a refresh may have brought a new card
    // for the same friend. A null card closes whatever is open.
    if (m_selected && card && m_selected->FriendEmail == card->FriendEmail)
        m_selected.reset();
    else
        m_selected = card;
    for (FriendCardButton* row : m_buttons) {
        const bool selected = m_selected && row->MyFriendCard()->FriendID == m_selected->FriendID;
        row->SetCardBacking(selected ? FillDetails(*row) : 0);
    }
    m_noFriendsShown = m_buttons.empty();
    if (!m_selected)
        emit scrollReset();
    emit changed();
}

int FriendRows::FillDetails(FriendCardButton& row)
{
    const FriendCard& card = *row.MyFriendCard();
    QVariantList details;
    const auto panel = [&](const QString& glyph, const QString& value, const QString& title, const QString& text) {
        details.append(QVariantMap{{"glyph", glyph}, {"value", value}, {"title", title}, {"text", text}});
    };
    if (card.CaloriesEaten() > 0) {
        panel("utensils", QString::number(card.CaloriesEaten()),
              "Calories Eaten on " + card.LastUpdate().ToLocalTime().ToShortDateString(),
              "Protein " + FormatNumber(card.ProteinEaten(), u"####0.#") + " g · Fat "
                  + GeneralText(card.FatEaten(), NumberStyle::Device) + " g · Carbs "
                  + GeneralText(card.CarbsEaten(), NumberStyle::Device) + " g");
    }
    if (card.VormackCaloriesToday() > 0)
        panel("dumbbell", {}, QString::number(card.VormackCaloriesToday()) + " Calories Burned during last Vormack!",
              {});
    if (card.LastFastMinutes() > 0) {
        const QString hours = FormatNumber(card.LastFastMinutes() / 60, u"####0.#");
        if (card.StillIldrun())
            panel("timer", {}, "Currently ildrun!", {});
        else if (card.FastedToday())
            panel("timer", {}, "Fast of " + hours + " hours finished today!", {});
        else
            panel("timer", {}, "Last fast was " + hours + " hours!", {});
    }
    // `CustomFoods` has no value until a load starts, which reads as nothing shared yet. Meals
    // without any custom foods count only for the official account.
    const bool sharesFoods =
        card.CustomFoods && (!card.CustomFoods->empty() || (card.IsOfficial() && card.Meals && !card.Meals->empty()));
    if (details.isEmpty() && !sharesFoods)
        panel("info", {}, "Nothing shared yet", "Their day shows here once they log it.");
    // The foods panel is not among `details` but passed as a flag, hence the extra 1: two panels
    // and shared foods give 3. As the notice above fills in when there is nothing else, the result
    // is at least 1, so an opened row is never given the 0 that means closed.
    const int panels = int(details.size()) + (sharesFoods ? 1 : 0);
    row.SetDetails(std::move(details), sharesFoods);
    return panels;
}
