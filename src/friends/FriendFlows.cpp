/*
 * Carries out the friend actions of a screen: it checks the connection, talks to the user through
 * the screen's manager, passes the request to the friend manager and hands results to the rows.
 * Adding, removing and blocking all lead to RefreshFriendManager, which restarts one coroutine
 * that waits for a quiet screen and then loads the lists. The screen and the friend manager are
 * held by guarded pointers, since either can go away while a dialog or an answer is pending. The
 * start time of the last load drives the cool-down that RefreshBlocked reports.
 */
#include "friends/FriendFlows.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "base/Log.h"
#include "engine/Waits.h"
#include "friends/CustomFoodPickerWindow.h"
#include "friends/FriendManager.h"
#include "friends/FriendRows.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/stack/UIManager.h"

namespace {

double ClockNow()
{
    return FrameLoop::Instance().Time();
}

} // namespace

FriendFlows::FriendFlows(UIState* screen, FriendRows* rows, FriendManager* friends, QObject* parent)
    : QObject(parent)
    , m_screen(screen)
    , m_rows(rows)
    , m_friends(friends)
{
}

void FriendFlows::AddFriend()
{
    if (!ConnectionMonitor::IsOnline())
        return emit wentOffline();
    if (!m_screen)
        return;
    StringPopup* dialog = m_screen->Manager()->PushStringPopup("What is your friend's email?", "Add Friend",
                                                               {this, &FriendFlows::AddRequestResponse});
    dialog->ContentType = StringPopup::InputKind::EmailAddress;
}

void FriendFlows::AddRequestResponse(QString email)
{
    // Checked again because the connection may have dropped while the dialog was open.
    if (!ConnectionMonitor::IsOnline())
        return emit wentOffline();
    email = email.trimmed();
    // The shortest text accepted has four characters: "a@b" is turned away, "a@bc" goes on. Such
    // input ends the flow without a message.
    if (!email.contains(u'@') || email.size() <= 3 || !m_friends || !m_screen)
        return;
    // Case is ignored, so the user's own address is caught however it is typed.
    if (FitnessUser::Instance && email.compare(FitnessUser::Instance->Email(), Qt::CaseInsensitive) == 0)
        return;
    UIManager* manager = m_screen->Manager();
    switch (m_friends->GetRelationship(email)) {
    case FriendCard::FriendState::Pending:
        manager->ShowMessage(email + " already sent you a request. You can accept it by tapping on it.", "OK",
                             "Request Received");
        return;
    case FriendCard::FriendState::Sent:
        manager->ShowMessage("You already sent a request to " + email + ". We are still waiting for a response.", "OK",
                             "Request Sent");
        return;
    case FriendCard::FriendState::Friends:
        manager->ShowMessage("You are already friends with " + email, "OK", "Already Friends");
        return;
    // Someone blocked is treated like a stranger here: the request is sent.
    case FriendCard::FriendState::None:
    case FriendCard::FriendState::Blocked:
        break;
    }
    m_screen->LoadingMessage = "Sending request...";
    m_screen->SetIsLoading(true);
    m_friends->SendFriendRequest(email, {this, [this, email](bool sent) { RequestSent(email, sent); }});
}

void FriendFlows::RequestSent(const QString& email, bool sent)
{
    if (!m_screen)
        return;
    // The loading state set before sending is lifted first, for success and failure alike, before
    // a message is pushed.
    m_screen->SetIsLoading(false);
    UIManager* manager = m_screen->Manager();
    if (!sent) {
        manager->ShowMessage("You need to enter a valid email in order to send a friend request. Make sure you include "
                             "the full email.",
                             "OK", "Invalid Request");
        return;
    }
    // Runs once the confirmation is closed, so the refresh does not start its loading display
    // under an open message. The request for a name follows only for a user who has none.
    const auto closed = [this](int) {
        RefreshFriendManager();
        if (m_screen && LocalUser::Instance && LocalUser::Instance->FullName().isEmpty()) {
            m_screen->Manager()->ShowMessage("Please add your name to the account so your friends will know who you "
                                             "are...",
                                             "Okay", "Information", {this, [this](int) { emit nameWanted(); }});
        }
    };
    manager->ShowMessage("Your friend request has been sent to the Kindora user with email of:\n " + email, "OK",
                         "Request Sent", {this, closed});
}

void FriendFlows::AnswerRequest(const FriendCardPtr& card, int answer, NetworkOperationResult done)
{
    if (!m_friends)
        return;
    // Blocking is told apart by its own option number; cancelling falls through both tests and
    // leaves done uncalled.
    if (answer == BlockOption)
        m_friends->BlockFriend(card, std::move(done));
    else if (answer == Popup::Yes)
        m_friends->ConfirmFriend(card, std::move(done));
}

void FriendFlows::RemoveFriend(const FriendCardPtr& card, std::function<void(bool)> done)
{
    if (!m_friends)
        return;
    m_friends->RemoveFriend(card, {this, [this, done](bool success) {
                                       // The caller hears the result before the refresh starts,
                                       // and the refresh follows a refusal as well.
                                       done(success);
                                       RefreshFriendManager();
                                   }});
    // Runs without waiting for the server's answer, so the rows react at once.
    ConnectionMonitor::IsOnline() ? m_rows->Redraw() : emit wentOffline();
}

void FriendFlows::BlockFriend(const FriendCardPtr& card, std::function<void(bool)> done)
{
    if (!m_friends)
        return;
    // Same order as in RemoveFriend: the result is passed on first, then the lists are loaded
    // again.
    m_friends->BlockFriend(card, {this, [this, done](bool success) {
                                      done(success);
                                      RefreshFriendManager();
                                  }});
    ConnectionMonitor::IsOnline() ? m_rows->Redraw() : emit wentOffline();
}

void FriendFlows::ShowCustomFoodPicker(const FriendCardPtr& card)
{
    if (!m_screen || !card)
        return;
    // The picker is filled after the push, because the card is handed to the window that the push
    // creates.
    if (auto* picker = qobject_cast<CustomFoodPickerWindow*>(m_screen->Manager()->Push("CustomFoodPickerWindow")))
        picker->RefreshProfileDisplay(card);
}

void FriendFlows::RefreshFriendManager()
{
    if (ConnectionMonitor::IsOnline()) {
        // Emitted before the hold starts, so that loading which listeners begin in response is
        // waited out by RefreshHold.
        emit refreshRequested();
        // Stops a hold that is still waiting, so that two quick refreshes do not both go on to
        // load the lists.
        m_refreshing.Stop();
        m_refreshing = RefreshHold();
    } else {
        if (m_screen)
            m_screen->Manager()->ShowMessage("You are currently offline. We are unable to refresh your Friends at "
                                             "this time.\n\nPlease try again later.",
                                             "OK", "Offline");
        emit wentOffline();
    }
}

Routine FriendFlows::RefreshHold()
{
    // The outcome of this limited wait is not looked at: when the time is up, the refresh goes on
    // even if something is still loading.
    co_await Until([this] { return m_screen && !m_screen->IsLoading() && !m_screen->Manager()->IsLoading(); }, 30);
    // Both may have been destroyed during the wait.
    if (!m_screen || !m_friends)
        co_return;
    // The cool-down counts from the start of the load, not from the server's answer.
    m_lastRefreshTime = ClockNow();
    emit refreshStarted();
    m_screen->LoadingMessage = "Loading friends...";
    m_screen->SetIsLoading(true);
    emit refreshChanged();
    // Shared with the callback, which can run after this coroutine has ended and its locals are
    // gone.
    auto completed = std::make_shared<bool>(false);
    m_friends->RefreshFriendList({this, [this, completed](std::vector<FriendCardPtr> cards) {
                                      // An answer after the timeout is still taken: one that
                                      // arrives after 4 seconds fills the rows, although the
                                      // loading display ended at 2.5.
                                      m_rows->TakeRefreshedFriends(std::move(cards));
                                      if (m_friends)
                                          m_friends->FindRequests({m_rows, &FriendRows::TakeRequests});
                                      *completed = true;
                                      if (m_screen)
                                          m_screen->SetIsLoading(false);
                                      emit refreshChanged();
                                  }});
    // The full time passes even when the answer comes early; the flag then tells that nothing is
    // left to do.
    co_await Seconds(RefreshTimeoutSeconds);
    if (!*completed) {
        Log::Error(Log::Ui, "Friend loading timed out");
        m_screen->SetIsLoading(false);
        emit refreshChanged();
    }
}

bool FriendFlows::RefreshBlocked() const
{
    // With a cool-down of 60 and a refresh at clock time 100, a call at 130 is blocked and one at
    // 160 is not. The test for a negative time matters soon after launch: at clock time 10, 10 -
    // (-1) = 11 would otherwise count as cooling down.
    const bool coolingDown =
        m_lastRefreshTime >= 0 && ClockNow() - m_lastRefreshTime < m_secondsUntilUserCanRefreshAgain;
    return !ConnectionMonitor::IsOnline() || !m_screen || m_screen->Manager()->IsLoading() || m_screen->IsLoading()
           || coolingDown || m_rows->Selected();
}
