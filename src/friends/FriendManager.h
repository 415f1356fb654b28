#pragma once

#include "backend/records/RecordsFwd.h"
#include "base/OrderedMap.h"
#include "engine/Component.h"
#include "friends/FriendCard.h"

#include <QSet>

/// Keeps the user's friend relations and speaks the backend's friend protocol: requests, answers, blocks, each
/// friend's shared status and the custom foods and meals that a friend owns.
///
/// Every call that reaches the backend answers through its callback. A call that fails or is refused changes no card.
class FriendManager : public Component {
    Q_OBJECT
public:
    using FriendListDelegate = Callback<void(std::vector<FriendCardPtr> cards)>;
    using FriendDelegate = Callback<void(FriendCardPtr card)>;
    using State = FriendCard::FriendState;

    static inline QPointer<FriendManager> Instance;

    /// The requests received, then those sent; only for an e-mail account.
    void FindRequests(FriendListDelegate callback);
    /// Every card, the official account's among them. A reply that cannot be read leaves the cards as they were and
    /// hands them over all the same, with `LastRefreshFailed` set.
    void RefreshFriendList(FriendListDelegate callback);
    /// The last refresh of the friend list or of the requests got no answer that could be read.
    bool LastRefreshFailed() const { return m_listFailed || m_requestsFailed; }
    /// The relation with the address, in lower case and without blanks.
    State GetRelationship(const QString& email) const;
    void SendFriendRequest(const QString& email, NetworkOperationResult resultCallback);
    void UpdateFriendStatus(const FriendCardPtr& card, NetworkOperationResult callback = {});
    void ConfirmFriend(const FriendCardPtr& card, NetworkOperationResult callback);
    void BlockFriend(const FriendCardPtr& card, NetworkOperationResult callback);
    void RemoveFriend(const FriendCardPtr& card, NetworkOperationResult callback);

    std::vector<FriendCardPtr> GetAllFriendCards() const;
    std::vector<FriendCardPtr> GetCardsInState(State state) const;
    /// Files the card under its address, in place of any card there; not the user's own.
    void AddCard(const FriendCardPtr& card);
    /// A friend's line: the card is a friend's, and its status is asked for.
    void AddCardBasedOnEntry(const QString& entry);

    /// Loads the friend's custom foods and meals into the card.
    void UpdateFoodList(const FriendCardPtr& card, FriendDelegate callback);

protected:
    void Awake() override;

private:
    /// The function's result text; null for a failed call or a reply without one.
    using Reply = std::optional<QString>;
    void Call(const QString& function, const OrderedMap<QString, QString>& parameters,
              std::function<void(Reply result)> handler);
    /// The single-friend operations: the card changes and the callback hears true only when the backend agreed.
    void ChangeRelation(const QString& function, const FriendCardPtr& card, std::function<void()> agreed,
                        NetworkOperationResult callback);
    void SetState(const FriendCardPtr& card, State state);
    /// Drops the cards in these states, for a list from the server to take their place.
    void ForgetCardsIn(std::initializer_list<State> states);
    Routine LoadFoods(FriendCardPtr card, FriendDelegate callback);

    OrderedMap<QString, FriendCardPtr> m_cards;
    bool m_listFailed = false;
    bool m_requestsFailed = false;
    /// The addresses blocked from this device, which no later reply makes friends again.
    QSet<QString> m_blockedHere;
};
