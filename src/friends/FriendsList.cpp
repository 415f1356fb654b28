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
/// How long the refresh waits for the friend list.
constexpr double RefreshTimeoutSeconds = 2.5;
/// A friend's dialogs offer "Cancel", then adding or removing them, then blocking them, which cannot be undone.
constexpr int BlockOption = 3;

double Now()
{
    return FrameLoop::Instance().Time();
}

const QString OfflineText = "Friend Sharing not available when offline. Please try again later.";

} // namespace

FriendCardButton::FriendCardButton(FriendsList* list, FriendCardPtr card)
    : QObject(list)
    , m_parentWindow(list)
    , m_card(std::move(card))
{
}

UIManager* FriendCardButton::Manager() const
{
    return m_parentWindow && m_parentWindow->Screen() ? m_parentWindow->Screen()->Manager() : nullptr;
}

void FriendCardButton::SetCardInformation()
{
    const FriendCard& card = *m_card;
    if (card.FriendEmail.contains(u'@'))
        m_friendName = card.ShownName();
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
        HoldForIcons();
    }
    if (!card.CustomFoods && FriendManager::Instance) {
        FriendManager::Instance->UpdateFoodList(m_card, {this, [this](FriendCardPtr loaded) {
                                                             if (loaded)
                                                                 m_card = loaded;
                                                             if (m_parentWindow && IsExpanded())
                                                                 m_parentWindow->IndividualCardInfo(*this);
                                                         }});
    }
    emit changed();
}

Routine FriendCardButton::HoldForIcons()
{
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
    case FriendCard::FriendState::None:
    case FriendCard::FriendState::Blocked:
        break;
    }
}

void FriendCardButton::RequestResponse(int response)
{
    if (!FriendManager::Instance)
        return;
    if (response == BlockOption)
        FriendManager::Instance->BlockFriend(m_card, {this, &FriendCardButton::RequestUpdated});
    else if (response == Popup::Yes)
        FriendManager::Instance->ConfirmFriend(m_card, {this, &FriendCardButton::RequestUpdated});
}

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
    if (!m_parentWindow || (response != Popup::Yes && response != Popup::Third))
        return;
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

FriendsList::FriendsList(UIState* screen)
    : QObject(screen)
    , m_screen(screen)
{
}

void FriendsList::ShowOnlineFriendsDisplay()
{
    if (!FriendManager::Instance)
        return;
    FriendManager::Instance->RefreshFriendList({this, &FriendsList::HandleFriendListDelegate});
    FriendManager::Instance->FindRequests({this, &FriendsList::HandleFriendRequestDelegate});
    m_addShown = true;
    emit changed();
}

void FriendsList::ShowOfflineFriendsDisplay()
{
    m_rows->Show(std::vector<FriendCardButton*>{});
    for (FriendCardButton* row : std::exchange(m_friendButtons, {}))
        row->deleteLater();
    m_friendCards.clear();
    m_noFriendsText = OfflineText;
    m_noFriendsShown = true;
    m_addShown = false;
    emit changed();
    emit refreshChanged();
    emit scrollReset();
}

void FriendsList::HandleFriendListDelegate(std::vector<FriendCardPtr> friendsList)
{
    std::ranges::stable_sort(friendsList, {}, [](const FriendCardPtr& card) { return card->FriendEmail; });
    m_friendCards = std::move(friendsList);
    m_friendListDelegateFinished = true;
    RefreshFriendDisplay();
}

void FriendsList::HandleFriendRequestDelegate(std::vector<FriendCardPtr> requestList)
{
    std::ranges::stable_sort(requestList, {}, [](const FriendCardPtr& card) { return card->FriendEmail; });
    m_friendRequests = std::move(requestList);
    m_friendRequestDelegateFinished = true;
    RefreshFriendDisplay();
}

void FriendsList::RefreshFriendDisplay()
{
    if (std::exchange(isRefreshing, true))
        return;
    const std::vector<FriendCardButton*> old = std::exchange(m_friendButtons, {});
    const QString own = FitnessUser::Instance ? FitnessUser::Instance->Username() : QString();
    const auto add = [&](const FriendCardPtr& card) {
        auto* row = new FriendCardButton(this, card);
        row->SetCardInformation();
        m_friendButtons.push_back(row);
    };
    for (const FriendCardPtr& card : m_friendCards) {
        // A line that named nobody makes a card without an id, which is nobody's row.
        if (card->State == State::Friends && card->FriendEmail != own && card->FriendEmail != "undefined"
            && !card->FriendID.isEmpty())
            add(card);
    }
    for (const FriendCardPtr& card : m_friendRequests) {
        if (card->State == State::Pending || card->State == State::Sent)
            add(card);
    }
    m_rows->Show(m_friendButtons);
    // After the model has let go of them, so that their views are gone first.
    for (FriendCardButton* row : old)
        row->deleteLater();
    if (m_friendListDelegateFinished && m_friendRequestDelegateFinished) {
        m_noFriendsText = "You have no friends here yet. Add a friend by their e-mail address to see each other's "
                          "day and share recipes.";
        m_noFriendsShown = m_friendButtons.empty();
        emit scrollReset();
    }
    isRefreshing = false;
    emit changed();
    emit refreshChanged();
}

bool FriendsList::RefreshFailed() const
{
    return m_addShown && FriendManager::Instance && FriendManager::Instance->LastRefreshFailed();
}

void FriendsList::ShowFriendCardInfo(const FriendCardPtr& card)
{
    if (SelectedFriendCard && card && SelectedFriendCard->FriendEmail == card->FriendEmail)
        SelectedFriendCard.reset();
    else
        SelectedFriendCard = card;
    for (FriendCardButton* row : m_friendButtons) {
        const bool selected = SelectedFriendCard && row->MyFriendCard()->FriendID == SelectedFriendCard->FriendID;
        row->SetCardBacking(selected ? IndividualCardInfo(*row) : 0);
    }
    m_noFriendsShown = m_friendButtons.empty();
    if (!SelectedFriendCard)
        emit scrollReset();
    emit changed();
    emit refreshChanged();
}

int FriendsList::IndividualCardInfo(FriendCardButton& row)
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
    const bool sharesFoods =
        card.CustomFoods && (!card.CustomFoods->empty() || (card.IsOfficial() && card.Meals && !card.Meals->empty()));
    if (details.isEmpty() && !sharesFoods)
        panel("info", {}, "Nothing shared yet", "Their day shows here once they log it.");
    const int panels = int(details.size()) + (sharesFoods ? 1 : 0);
    row.SetDetails(std::move(details), sharesFoods);
    return panels;
}

void FriendsList::AddFriend()
{
    if (!ConnectionMonitor::IsOnline())
        return ShowOfflineFriendsDisplay();
    StringPopup* dialog = m_screen->Manager()->PushStringPopup("What is your friend's email?", "Add Friend",
                                                               {this, &FriendsList::AddRequestResponse});
    dialog->ContentType = StringPopup::InputKind::EmailAddress;
}

void FriendsList::AddRequestResponse(QString email)
{
    if (!ConnectionMonitor::IsOnline())
        return ShowOfflineFriendsDisplay();
    email = email.trimmed();
    if (!email.contains(u'@') || email.size() <= 3 || !FriendManager::Instance || !m_screen)
        return;
    if (FitnessUser::Instance && email.compare(FitnessUser::Instance->Email(), Qt::CaseInsensitive) == 0)
        return;
    UIManager* manager = m_screen->Manager();
    switch (FriendManager::Instance->GetRelationship(email)) {
    case State::Pending:
        manager->ShowMessage(email + " already sent you a request. You can accept it by tapping on it.", "OK",
                             "Request Received");
        return;
    case State::Sent:
        manager->ShowMessage("You already sent a request to " + email + ". We are still waiting for a response.", "OK",
                             "Request Sent");
        return;
    case State::Friends:
        manager->ShowMessage("You are already friends with " + email, "OK", "Already Friends");
        return;
    case State::None:
    case State::Blocked:
        break;
    }
    m_screen->LoadingMessage = "Sending request...";
    m_screen->SetIsLoading(true);
    FriendManager::Instance->SendFriendRequest(
        email, {this, [this, email](bool sent) {
                    m_screen->SetIsLoading(false);
                    UIManager* manager = m_screen->Manager();
                    if (!sent) {
                        manager->ShowMessage("You need to enter a valid email in order to send "
                                             "a friend request. Make sure you include the full "
                                             "email.",
                                             "OK", "Invalid Request");
                        return;
                    }
                    const auto closed = [this](int) {
                        RefreshFriendManager();
                        if (LocalUser::Instance && LocalUser::Instance->FullName().isEmpty()) {
                            m_screen->Manager()->ShowMessage("Please add your name to the account so your "
                                                             "friends will know who you are...",
                                                             "Okay", "Information", {this, [this](int) {
                                                                                         if (OnNameWanted)
                                                                                             OnNameWanted();
                                                                                     }});
                        }
                    };
                    manager->ShowMessage("Your friend request has been sent to the Kindora user "
                                         "with email of:\n "
                                             + email,
                                         "OK", "Request Sent", {this, closed});
                }});
}

void FriendsList::RemoveFriend(const FriendCardPtr& card, std::function<void(bool)> done)
{
    if (!FriendManager::Instance)
        return;
    FriendManager::Instance->RemoveFriend(card, {this, [this, done](bool success) {
                                                     done(success);
                                                     RefreshFriendManager();
                                                 }});
    ConnectionMonitor::IsOnline() ? RefreshFriendDisplay() : ShowOfflineFriendsDisplay();
}

void FriendsList::BlockFriend(const FriendCardPtr& card, std::function<void(bool)> done)
{
    if (!FriendManager::Instance)
        return;
    FriendManager::Instance->BlockFriend(card, {this, [this, done](bool success) {
                                                    done(success);
                                                    RefreshFriendManager();
                                                }});
    ConnectionMonitor::IsOnline() ? RefreshFriendDisplay() : ShowOfflineFriendsDisplay();
}

void FriendsList::RefreshFriendManager()
{
    if (ConnectionMonitor::IsOnline()) {
        if (OnRefreshRequested)
            OnRefreshRequested();
        m_refreshing.Stop();
        m_refreshing = RefreshHold();
    } else {
        if (m_screen)
            m_screen->Manager()->ShowMessage("You are currently offline. We are unable to refresh your Friends at "
                                             "this time.\n\nPlease try again later.",
                                             "OK", "Offline");
        ShowOfflineFriendsDisplay();
    }
}

Routine FriendsList::RefreshHold()
{
    co_await Until([this] { return m_screen && !m_screen->IsLoading() && !m_screen->Manager()->IsLoading(); }, 30);
    if (!m_screen || !FriendManager::Instance)
        co_return;
    m_lastRefreshTime = Now();
    m_pull.RestartHold();
    m_screen->LoadingMessage = "Loading friends...";
    m_screen->SetIsLoading(true);
    emit refreshChanged();
    auto completed = std::make_shared<bool>(false);
    FriendManager::Instance->RefreshFriendList(
        {this, [this, completed](std::vector<FriendCardPtr> cards) {
             m_friendCards = std::move(cards);
             m_friendListDelegateFinished = true;
             SelectedFriendCard.reset();
             RefreshFriendDisplay();
             if (FriendManager::Instance)
                 FriendManager::Instance->FindRequests({this, &FriendsList::HandleFriendRequestDelegate});
             *completed = true;
             m_screen->SetIsLoading(false);
             emit refreshChanged();
         }});
    co_await Seconds(RefreshTimeoutSeconds);
    if (!*completed) {
        Log::Error(Log::Ui, "Friend loading timed out");
        m_screen->SetIsLoading(false);
        emit refreshChanged();
    }
}

void FriendsList::ShowCustomFoodPicker(const FriendCardPtr& card)
{
    if (!m_screen || !card)
        return;
    if (auto* picker = qobject_cast<CustomFoodPickerWindow*>(m_screen->Manager()->Push("CustomFoodPickerWindow")))
        picker->RefreshProfileDisplay(card);
}

bool FriendsList::RefreshBlocked() const
{
    const bool coolingDown = m_lastRefreshTime >= 0 && Now() - m_lastRefreshTime < m_secondsUntilUserCanRefreshAgain;
    return !ConnectionMonitor::IsOnline() || !m_screen || m_screen->Manager()->IsLoading() || m_screen->IsLoading()
           || coolingDown || SelectedFriendCard;
}

bool FriendsList::RefreshShown() const
{
    return !RefreshBlocked() && !m_friendButtons.empty();
}

void FriendsList::CheckRefresh(double pulled)
{
    if (RefreshBlocked()) {
        m_pull.Cancel();
        emit refreshChanged();
        return;
    }
    const bool letGo = m_pull.Pull(pulled, Now());
    emit refreshChanged();
    if (letGo) {
        emit scrollReset();
        RefreshFriendManager();
    }
}
