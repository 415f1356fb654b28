#pragma once

#include "engine/Routine.h"
#include "friends/FriendCard.h"
#include "friends/FriendFlows.h"
#include "friends/FriendPicture.h"
#include "friends/FriendRows.h"
#include "friends/PullHold.h"

#include <QPointer>
#include <QtQml/qqml.h>

class FriendsList;
class UIState;
class UIManager;

/// One row of the friends list: a friend, the official account, or a request received or sent. A friend's row opens
/// into the friend's shared day.
class FriendCardButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString name READ UserNameText NOTIFY changed)
    Q_PROPERTY(QString info READ UserInfoText NOTIFY changed)
    Q_PROPERTY(QString email READ Email CONSTANT)
    Q_PROPERTY(bool request READ IsRequest CONSTANT)
    Q_PROPERTY(bool official READ IsOfficial CONSTANT)
    Q_PROPERTY(bool expanded READ IsExpanded NOTIFY changed)
    Q_PROPERTY(bool removable READ IsRemovable NOTIFY changed)
    Q_PROPERTY(QUrl picture READ PictureUrl NOTIFY changed)
    // The friend's day while the row is open.
    Q_PROPERTY(QVariantList details READ Details NOTIFY changed)
    Q_PROPERTY(bool sharesFoods READ SharesFoods NOTIFY changed)
public:
    /// Taps go to `list`, which may be null for a row that is only shown.
    FriendCardButton(FriendsList* list, FriendCardPtr card, QObject* parent);

    const FriendCardPtr& MyFriendCard() const { return m_card; }
    const QString& UserNameText() const { return m_userNameText; }
    const QString& UserInfoText() const { return m_userInfoText; }
    /// Each panel: "glyph", "value", "title" and "text".
    const QVariantList& Details() const { return m_details; }
    bool SharesFoods() const { return m_sharesFoods; }
    /// The number of detail panels that the row shows; 0 while it is closed.
    int BackingSize() const { return m_backingSize; }

    QString Email() const { return m_card->FriendEmail; }
    bool IsRequest() const { return m_card->State != FriendCard::FriendState::Friends; }
    bool IsOfficial() const { return !IsRequest() && m_card->IsOfficial(); }
    bool IsExpanded() const { return m_backingSize > 0; }
    bool IsRemovable() const { return !IsOfficial() && !IsRequest(); }
    QUrl PictureUrl() const { return m_picture.Url(); }

    /// Fills the row for its card, and loads the friend's picture and shared foods.
    void SetCardInformation();
    /// Opens the row over so many detail panels, or closes it with 0.
    void SetCardBacking(int backingSize);
    /// The friend's day for when the row is open, and whether it offers their shared foods.
    void SetDetails(QVariantList details, bool sharesFoods);

    /// The row's tap.
    Q_INVOKABLE void ShowFriendInfo();
    /// The row's remove control.
    Q_INVOKABLE void RemoveFriendCard();
    Q_INVOKABLE void ShowCustomFoodPicker();

signals:
    void changed();

private:
    void RequestResponse(int response);
    void RequestUpdated(bool success);
    void RemovalResponse(int response);
    Routine HoldForIcons();
    void SetUpFriendIcon();
    UIManager* Manager() const;

    QPointer<FriendsList> m_parentWindow;
    FriendCardPtr m_card;
    QString m_userNameText;
    QString m_userInfoText;
    QVariantList m_details;
    bool m_sharesFoods = false;
    int m_backingSize = 0;
    QString m_friendName;
    Sprite m_picture;
    FriendPicture* m_icon = nullptr;
};

/// The friends part of the profile screen of an e-mail account: friends and open requests, a friend's shared day, the
/// add, remove and block flows, and the pull-and-hold gesture that refreshes them. Its rows are `FriendRows`, its flows
/// `FriendFlows`; the list ties them to the view and the gesture.
class FriendsList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ObjectRows* rows READ RowModel CONSTANT)
    Q_PROPERTY(bool loading READ IsLoadingItems NOTIFY changed)
    Q_PROPERTY(bool addShown MEMBER m_addShown NOTIFY changed)
    Q_PROPERTY(QString noFriendsText READ NoFriendsText NOTIFY changed)
    Q_PROPERTY(bool noFriendsShown READ NoFriendsShown NOTIFY changed)
    Q_PROPERTY(bool refreshFailed READ RefreshFailed NOTIFY changed)
    Q_PROPERTY(bool refreshShown READ RefreshShown NOTIFY refreshChanged)
    Q_PROPERTY(bool refreshArmed READ RefreshArmed NOTIFY refreshChanged)
    Q_PROPERTY(double refreshProgress READ RefreshProgress NOTIFY refreshChanged)
    Q_PROPERTY(double holdSeconds READ HoldSeconds CONSTANT)
public:
    using State = FriendCard::FriendState;

    /// The list speaks to the user through the screen's stack.
    explicit FriendsList(UIState* screen);

    FriendRows& Cards() { return *m_cards; }
    FriendFlows& Flows() { return *m_flows; }

    void ShowOnlineFriendsDisplay();
    void ShowOfflineFriendsDisplay();
    void HandleFriendListDelegate(std::vector<FriendCardPtr> friendsList)
    {
        m_cards->TakeFriends(std::move(friendsList));
    }
    void HandleFriendRequestDelegate(std::vector<FriendCardPtr> requestList)
    {
        m_cards->TakeRequests(std::move(requestList));
    }
    void RefreshFriendDisplay() { m_cards->Redraw(); }
    void ShowFriendCardInfo(const FriendCardPtr& card) { m_cards->Toggle(card); }
    /// Fills the friend's detail texts; gives how many panels they take.
    int IndividualCardInfo(FriendCardButton& row) { return FriendRows::FillDetails(row); }

    Q_INVOKABLE void AddFriend() { m_flows->AddFriend(); }
    void AddRequestResponse(QString email) { m_flows->AddRequestResponse(std::move(email)); }
    void RemoveFriend(const FriendCardPtr& card, std::function<void(bool)> done)
    {
        m_flows->RemoveFriend(card, std::move(done));
    }
    void BlockFriend(const FriendCardPtr& card, std::function<void(bool)> done)
    {
        m_flows->BlockFriend(card, std::move(done));
    }
    void RefreshFriendManager() { m_flows->RefreshFriendManager(); }
    void ShowCustomFoodPicker(const FriendCardPtr& card) { m_flows->ShowCustomFoodPicker(card); }

    /// The list's position as it is dragged: `pulled` is how far past its top, in rows (0 at rest).
    Q_INVOKABLE void CheckRefresh(double pulled);

    const std::vector<FriendCardPtr>& FriendCards() const { return m_cards->Friends(); }
    const std::vector<FriendCardPtr>& FriendRequests() const { return m_cards->Requests(); }
    /// The friend whose row is open; null when none is.
    const FriendCardPtr& SelectedFriendCard() const { return m_cards->Selected(); }
    /// The rows shown, in order.
    const std::vector<FriendCardButton*>& Rows() const { return m_cards->Rows(); }
    ObjectRows* RowModel() const { return m_cards->Model(); }
    UIState* Screen() const { return m_flows->Screen(); }
    bool IsLoadingItems() const { return m_cards->IsLoading(); }
    const QString& NoFriendsText() const { return m_cards->NoFriendsText(); }
    bool NoFriendsShown() const { return m_cards->NoFriendsShown(); }
    /// The last refresh got no answer that could be read; the cards are those held before it.
    bool RefreshFailed() const;
    bool RefreshShown() const;
    bool RefreshArmed() const { return m_pull.Armed(); }
    double RefreshProgress() const { return m_pull.Progress(); }
    double HoldSeconds() const { return m_pull.HoldSeconds(); }
    /// The lists were asked for since the offline notice was last shown.
    bool IsShowingOnline() const { return m_addShown; }

signals:
    void changed();
    void refreshChanged();
    /// The list should go to its top.
    void scrollReset();
    /// The user asked for a refresh: the app's data should be refreshed and the profile redrawn.
    void refreshRequested();
    /// The user should add their name.
    void nameWanted();

private:
    FriendRows* m_cards;
    FriendFlows* m_flows;
    bool m_addShown = false;
    PullHold m_pull{0.75};
};
