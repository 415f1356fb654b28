#pragma once

#include "friends/FriendCard.h"
#include "friends/ObjectRows.h"

class FriendCardButton;
class FriendsList;

/// The rows of the friends list: the friends and open requests as they came, which of them have a row and in which
/// order, the one friend whose row is open, and the panels of what that friend shares.
class FriendRows : public QObject {
    Q_OBJECT
public:
    using State = FriendCard::FriendState;

    /// The rows answer their taps through `list`; without one they are only shown.
    explicit FriendRows(FriendsList* list, QObject* parent = nullptr);

    /// The model that the list's view shows.
    ObjectRows* Model() const { return m_rows; }

    /// The friends list, sorted by address, and the request list the same way. Whether nobody is there is decided only
    /// once both have come.
    void TakeFriends(std::vector<FriendCardPtr> cards);
    void TakeRequests(std::vector<FriendCardPtr> cards);
    /// The friends that a refresh brought, in the order given, with every row closed.
    void TakeRefreshedFriends(std::vector<FriendCardPtr> cards);
    /// Rows for the friends, but not the account itself nor a line that named nobody, then for the open requests.
    void Redraw();
    /// No row, and the offline notice in their place. The requests are kept.
    void ShowOffline(const QString& notice);

    /// Opens the friend's row with what they share, or closes it when it is open; every other row closes.
    void Toggle(const FriendCardPtr& card);
    /// Fills the row's panels of what the friend shares; gives how many the row shows.
    static int FillDetails(FriendCardButton& row);

    const std::vector<FriendCardButton*>& Rows() const { return m_buttons; }
    const std::vector<FriendCardPtr>& Friends() const { return m_cards; }
    const std::vector<FriendCardPtr>& Requests() const { return m_requests; }
    /// The friend whose row is open; null when none is.
    const FriendCardPtr& Selected() const { return m_selected; }
    bool NoFriendsShown() const { return m_noFriendsShown; }
    const QString& NoFriendsText() const { return m_noFriendsText; }
    /// Nothing has come yet to decide what to show.
    bool IsLoading() const { return m_buttons.empty() && !m_noFriendsShown; }

signals:
    void changed();
    /// The list should go to its top.
    void scrollReset();

private:
    FriendsList* m_list;
    ObjectRows* m_rows = new ObjectRows("row", this);
    std::vector<FriendCardButton*> m_buttons;
    std::vector<FriendCardPtr> m_cards;
    std::vector<FriendCardPtr> m_requests;
    FriendCardPtr m_selected;
    bool m_friendsCame = false;
    bool m_requestsCame = false;
    bool m_redrawing = false;
    bool m_noFriendsShown = false;
    QString m_noFriendsText;
};
