/*
 * Backs the friends screen with one object for each row and one for the whole list. A row turns
 * its card into texts and a picture, asks for the friend's foods and hands taps and answers on to
 * the list or its flows. The list starts the calls to the friend manager, whose replies go
 * straight to `FriendRows`, and passes the signals of the rows and the flows on to the view. Rows
 * are replaced at each redraw, so work that waits for the server must not count on its row still
 * being there.
 */
#include "friends/FriendsList.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/FrameLoop.h"
#include "engine/Waits.h"
#include "friends/CustomFoodPickerWindow.h"
#include "friends/FriendManager.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/stack/UIManager.h"

namespace {

/// How often a row looks for the friend's status before it gives up on the picture.
constexpr int StatusChecks = 60;
// The same number marks the option in the dialogs here and goes on to
// `FriendFlows::AnswerRequest`, so both sides have to share one value.
constexpr int BlockOption = FriendFlows::BlockOption;

const QString OfflineText = "Friend Sharing not available when offline. Please try again later.";

} // namespace

FriendCardButton::FriendCardButton(FriendsList* list, FriendCardPtr card, QObject* parent)
    : QObject(parent)
    , m_parentWindow(list)
    , m_card(std::move(card))
{
}

// Null for a row without a list or a list without a screen, so each caller has to test it before
// it shows a dialog.
UIManager* FriendCardButton::Manager() const
{
    return m_parentWindow && m_parentWindow->Screen() ? m_parentWindow->Screen()->Manager() : nullptr;
}

void FriendCardButton::SetCardInformation()
{
    const FriendCard& card = *m_card;
    if (card.FriendEmail.contains(u'@'))
        m_friendName = card.ShownName();
    // Requests stop after their texts: the picture and the foods are fetched only for friends.
    if (card.State != FriendCard::FriendState::Friends) {
        m_userInfoText = card.ShownAddress();
        if (card.State == FriendCard::FriendState::Pending)
            m_userNameText = "Friend request from " + m_friendName + ".";
        else if (card.State == FriendCard::FriendState::Sent)
            m_userNameText = "Request sent to " + m_friendName + ".";
        emit changed();
        return;
    }
    if (card.IsOfficial()) {
        m_userNameText = "Kindora Official";
        m_userInfoText = "Check back frequently for our special recipes!";
        m_picture = FriendCard::OfficialPicture();
    } else {
        m_userInfoText = card.ShownAddress();
        m_userNameText = m_friendName;
        // The wait for the status goes on beside this method, so the texts show without it.
        HoldForIcons();
    }
    // A card whose load has begun is not asked for again when its row is rebuilt. When the answer
    // comes, only an open row needs its panels filled again, because `Toggle` fills them whenever
    // it opens one.
    if (!card.CustomFoods && FriendManager::Instance) {
        FriendManager::Instance->UpdateFoodList(m_card, {this, [this](FriendCardPtr loaded) {
                                                             if (loaded)
                                                                 m_card = loaded;
                                                             if (IsExpanded())
                                                                 FriendRows::FillDetails(*this);
                                                         }});
    }
    emit changed();
}

Routine FriendCardButton::HoldForIcons()
{
    // One check a frame makes 60 checks about one second at 60 frames a second. A diet app name on
    // the card is taken as the sign that the status has come, and only then is the icon's address
    // read.
    for (int check = 0; check < StatusChecks; ++check) {
        if (m_card->DietAppName()) {
            SetUpFriendIcon();
            co_return;
        }
        co_await NextFrame();
    }
}

void FriendCardButton::SetUpFriendIcon()
{
    if (m_card->IconURL().isEmpty())
        return;
    m_icon = new FriendPicture(this);
    // Connected before `Load`, which reports a built-in icon within the call. `failed` is not
    // listened to: the row then keeps the picture it had.
    connect(m_icon, &FriendPicture::ready, this, [this](Sprite picture) {
        m_picture = picture;
        emit changed();
    });
    m_icon->Load(m_card->IconURL());
}

void FriendCardButton::SetDetails(QVariantList details, bool sharesFoods)
{
    m_details = std::move(details);
    m_sharesFoods = sharesFoods;
    emit changed();
}

// `Toggle` passes the number of panels for the open row and 0 for every other one.
void FriendCardButton::SetCardBacking(int backingSize)
{
    m_backingSize = std::max(0, backingSize);
    emit changed();
}

void FriendCardButton::ShowFriendInfo()
{
    UIManager* manager = Manager();
    if (!manager)
        return;
    switch (m_card->State) {
    case FriendCard::FriendState::Pending:
        // Blocking cannot be undone: it comes after adding, drawn as a warning.
        if (Popup* dialog = manager->ShowThreeChoiceDialog(
                "Would you like to add " + m_friendName + " to your Friends?",
                {this, &FriendCardButton::RequestResponse}, "Cancel", "Add Friend", "Block", "Add to My Friends"))
            dialog->MarkDestructiveOption(BlockOption);
        break;
    case FriendCard::FriendState::Sent:
        manager->ShowMessage("Waiting on a response from " + m_friendName
                                 + ". Please refresh again to check this request's status.",
                             "OK", "Request Sent");
        break;
    case FriendCard::FriendState::Friends:
        if (m_parentWindow)
            m_parentWindow->ShowFriendCardInfo(m_card);
        break;
    // `FriendRows::Redraw` makes no row for these states, but a card can become blocked while its
    // row still stands; a tap then does nothing.
    case FriendCard::FriendState::None:
    case FriendCard::FriendState::Blocked:
        break;
    }
}

// The number goes on unread, whichever button it came from; the flows decide what it means and are
// given `RequestUpdated` for the outcome.
void FriendCardButton::RequestResponse(int response)
{
    if (m_parentWindow)
        m_parentWindow->Flows().AnswerRequest(m_card, response, {this, &FriendCardButton::RequestUpdated});
}

// After a success the list is refreshed instead of this one row being changed, so that the rows
// follow what the server now says.
void FriendCardButton::RequestUpdated(bool success)
{
    if (success && m_parentWindow)
        m_parentWindow->RefreshFriendManager();
    else if (!success && Manager())
        Manager()->ShowMessage("Your answer to " + m_friendName
                                   + " did not reach the server, so nothing has changed. Please try again later.",
                               "OK", "Not Sent");
}

void FriendCardButton::RemoveFriendCard()
{
    if (UIManager* manager = Manager(); manager && IsRemovable()) {
        if (Popup* dialog = manager->ShowThreeChoiceDialog(
                "Would you like to remove " + m_friendName + " from your Friends?",
                {this, &FriendCardButton::RemovalResponse}, "Cancel", "Remove", "Block", "Remove Friend"))
            dialog->MarkDestructiveOption(BlockOption);
    }
}

void FriendCardButton::RemovalResponse(int response)
{
    // Only removing and blocking go on from here; any other answer, such as cancelling, sends
    // nothing.
    if (!m_parentWindow || (response != Popup::Yes && response != Popup::Third))
        return;
    // The name and the list are copied out because a redraw may delete this row before the server
    // answers, so the handler must not touch the row. The `QPointer` turns null if the list goes
    // too, and then no message is shown.
    const QString name = m_friendName;
    const QPointer<FriendsList> list = m_parentWindow;
    // The message waits for the server, so that it never reports what did not happen.
    const auto done = [list, name, response](bool success) {
        UIManager* manager = list && list->Screen() ? list->Screen()->Manager() : nullptr;
        if (!manager)
            return;
        if (!success)
            manager->ShowMessage("The server could not be reached, so " + name
                                     + " is still among your Friends. Please try again later.",
                                 "OK", response == BlockOption ? "Not Blocked" : "Not Removed");
        else if (response == BlockOption)
            manager->ShowMessage("The user " + name
                                     + " has been blocked. They will no longer be able to send you friend requests, "
                                       "and have been removed from your Friends list.",
                                 "OK", "User Blocked");
        else
            manager->ShowMessage("The user " + name + " has been removed from your Friends List.", "OK",
                                 "User Removed");
    };
    if (response == BlockOption)
        m_parentWindow->BlockFriend(m_card, done);
    else
        m_parentWindow->RemoveFriend(m_card, done);
}

void FriendCardButton::ShowCustomFoodPicker()
{
    if (m_parentWindow)
        m_parentWindow->ShowCustomFoodPicker(m_card);
}

// The flows are given the friend manager that exists at this moment, whereas the methods below
// look up `FriendManager::Instance` at each call.
FriendsList::FriendsList(UIState* screen)
    : QObject(screen)
    , m_cards(new FriendRows(this, this))
    , m_flows(new FriendFlows(screen, m_cards, FriendManager::Instance, this))
{
    // A change of the rows is also a change of the refresh state, since `RefreshShown` depends on
    // whether there are rows.
    connect(m_cards, &FriendRows::changed, this, [this] {
        emit changed();
        emit refreshChanged();
    });
    connect(m_cards, &FriendRows::scrollReset, this, &FriendsList::scrollReset);
    connect(m_flows, &FriendFlows::refreshChanged, this, &FriendsList::refreshChanged);
    connect(m_flows, &FriendFlows::refreshStarted, this, [this] { m_pull.RestartHold(); });
    connect(m_flows, &FriendFlows::refreshRequested, this, &FriendsList::refreshRequested);
    connect(m_flows, &FriendFlows::nameWanted, this, &FriendsList::nameWanted);
    connect(m_flows, &FriendFlows::wentOffline, this, &FriendsList::ShowOfflineFriendsDisplay);
}

void FriendsList::ShowOnlineFriendsDisplay()
{
    if (!FriendManager::Instance)
        return;
    // The two calls may answer in either order; `FriendRows` keeps track of which list has come.
    FriendManager::Instance->RefreshFriendList({m_cards, &FriendRows::TakeFriends});
    FriendManager::Instance->FindRequests({m_cards, &FriendRows::TakeRequests});
    m_addShown = true;
    emit changed();
}

void FriendsList::ShowOfflineFriendsDisplay()
{
    // Cleared before `ShowOffline`, which emits `changed`: whoever reads the state on that signal
    // has to find it offline already.
    m_addShown = false;
    m_cards->ShowOffline(OfflineText);
}

bool FriendsList::RefreshFailed() const
{
    // `m_addShown` doubles as the sign of being online, so that a failed refresh is not reported
    // on top of the offline notice.
    return m_addShown && FriendManager::Instance && FriendManager::Instance->LastRefreshFailed();
}

bool FriendsList::RefreshShown() const
{
    // Going offline empties the rows, so this turns false then as well.
    return !m_flows->RefreshBlocked() && !Rows().empty();
}

void FriendsList::CheckRefresh(double pulled)
{
    // While the flows hold a refresh back, the pull is cancelled and not merely ignored, so that
    // it does not carry on once they are free again.
    if (m_flows->RefreshBlocked()) {
        m_pull.Cancel();
        emit refreshChanged();
        return;
    }
    const bool letGo = m_pull.Pull(pulled, FrameLoop::Instance().Time());
    emit refreshChanged();
    if (letGo) {
        // The list goes to its top before the refresh starts.
        emit scrollReset();
        RefreshFriendManager();
    }
}
