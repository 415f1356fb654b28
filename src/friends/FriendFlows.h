#pragma once

#include "backend/records/RecordsFwd.h"
#include "engine/Routine.h"
#include "friends/FriendCard.h"

#include <QPointer>

class FriendManager;
class FriendRows;
class UIState;

/// What a person does with their friends, each step told to them on the screen's stack: asking someone to be a
/// friend by address, answering a request, removing or blocking a friend, opening their shared foods, and refreshing
/// the lists, after which the next refresh waits for a cool-down.
class FriendFlows : public QObject {
    Q_OBJECT
public:
    /// A friend's dialogs offer "Cancel", then adding or removing them, then blocking them, which cannot be undone.
    static constexpr int BlockOption = 3;
    /// How long a refresh waits for the friend list before it stops showing that it loads.
    static constexpr double RefreshTimeoutSeconds = 2.5;

    /// The flows speak through `screen`, ask the server through `friends`, and give what it answers to `rows`.
    FriendFlows(UIState* screen, FriendRows* rows, FriendManager* friends, QObject* parent = nullptr);

    UIState* Screen() const { return m_screen; }

    /// Asks for the friend's address.
    void AddFriend();
    /// Sends a request to the address, unless it is no address, the user's own, or someone already asked.
    void AddRequestResponse(QString email);
    /// Accepts the request, or blocks its sender with `BlockOption`; `done` says whether the server took it. Any other
    /// answer does nothing.
    void AnswerRequest(const FriendCardPtr& card, int answer, NetworkOperationResult done);
    /// `done` says whether the server took it; the lists are redrawn at once and refreshed after the answer.
    void RemoveFriend(const FriendCardPtr& card, std::function<void(bool)> done);
    void BlockFriend(const FriendCardPtr& card, std::function<void(bool)> done);
    void ShowCustomFoodPicker(const FriendCardPtr& card);

    /// Online, the app's data and the friend lists are refreshed; offline, the user is told so.
    void RefreshFriendManager();
    /// Nothing may be refreshed now: offline, busy, an open row, or within the cool-down of the last refresh.
    bool RefreshBlocked() const;
    void SetSecondsUntilUserCanRefreshAgain(int seconds) { m_secondsUntilUserCanRefreshAgain = seconds; }

signals:
    /// The user asked for a refresh: the app's data should be refreshed and the profile redrawn.
    void refreshRequested();
    /// A refresh of the lists began, or stopped showing that it loads.
    void refreshStarted();
    void refreshChanged();
    /// The user should add their name, which their friends see.
    void nameWanted();
    /// The device is offline, so the lists can be neither shown nor changed.
    void wentOffline();

private:
    Routine RefreshHold();
    void RequestSent(const QString& email, bool sent);

    QPointer<UIState> m_screen;
    FriendRows* m_rows;
    QPointer<FriendManager> m_friends;
    int m_secondsUntilUserCanRefreshAgain = 60;
    /// Seconds on the frame clock of the last refresh; negative before the first.
    double m_lastRefreshTime = -1;
    Routine m_refreshing;
};
