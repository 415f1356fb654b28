/*
 * Drives the profile screen, whose face depends on whether the user has an account. Awake connects
 * the account handler, the card and the friends list, and SetupProfileScreen picks the face. Edits
 * go through pushed dialogs whose callbacks write to LocalUser, the account handler or the card.
 * The question about e-mails runs as a delayed routine, governed by a flag on LocalUser.
 */
#include "shell/account/UserProfileWindow.h"

#include "backend/account/ConnectionMonitor.h"
#include "model/user/LocalUser.h"
#include "shell/startup/QuickStart.h"
#include "ui/dialogs/choosers/IconPickerWindow.h"
#include "ui/stack/UIManager.h"

namespace {

constexpr double SecondsBeforeConsentQuestion = 0.5;

} // namespace

void UserProfileWindow::Awake()
{
    AccountSetup = Create<AccountHandler>(this, this);
    // Sets m_signedIn, which the friends and consent steps below read, so it has to come before
    // them.
    SetupProfileScreen();
    connect(Friends, &FriendsList::refreshRequested, this, [this] {
        if (QuickStart::Instance)
            QuickStart::Instance->Refresh(true);
        Card->SetupUserProfile();
    });
    connect(Friends, &FriendsList::nameWanted, this, [this] { ChangeFullName(); });
    if (m_signedIn) {
        // Decided once, at opening: without an account the list gets neither display nor the
        // connection hook.
        ConnectionMonitor::IsOnline() ? Friends->ShowOnlineFriendsDisplay() : Friends->ShowOfflineFriendsDisplay();
        // A connection that comes while the screen is open brings the friends.
        if (ConnectionMonitor::Instance)
            connect(ConnectionMonitor::Instance, &ConnectionMonitor::statusChanged, Friends, [this](bool online) {
                // A signal repeated while the online list is showing does nothing, and a lost
                // connection leaves the list as it is.
                if (online && !Friends->IsShowingOnline())
                    Friends->ShowOnlineFriendsDisplay();
            });
    }
    // E-mails are allowed by default in that region, so there is nothing to ask.
    if (LocalUser::IsInUSOrCanada())
        LocalUser::Instance->SetRecentAccountCreation(false);
    else if (LocalUser::Instance->RecentAccountCreation() && m_signedIn)
        RecentSigninCheck();
}

void UserProfileWindow::SetupProfileScreen()
{
    Card->SetupUserProfile();
    // Both conditions are needed for the card; otherwise the form shows. The static check runs
    // first, so Instance is used only once it has passed.
    Set(m_signedIn, FitnessUser::LoggedIntoAccount() && FitnessUser::Instance->HasAccount());
}

Routine UserProfileWindow::RecentSigninCheck()
{
    co_await Seconds(SecondsBeforeConsentQuestion);
    // The user has moved on; the question keeps until the next visit.
    if (Supressed() || AccountSetup->IsBusy())
        co_return;
    // Cleared before the dialog opens, so the question counts as asked whatever the answer. The
    // early return above leaves the flag set.
    LocalUser::Instance->SetRecentAccountCreation(false);
    // Only agreement has a callback; any other answer leaves the e-mail setting untouched.
    Manager()->Confirm("Now that you've signed in, would you like to receive occasional email updates from us?",
                       "Allow Emails?", {this, [] { LocalUser::Instance->SetAllowEmailsFromOrbisk(true); }});
}

void UserProfileWindow::CreateAccount()
{
    // A failure changes nothing here, so the form stays with its input. Success leads to the name
    // dialog, and the window closes once a name is given.
    AccountSetup->CreateAccount(EmailNameField, PasswordField, {this, [this](bool failed, QString) {
                                                                    if (!failed)
                                                                        AskForFirstName();
                                                                }});
}

void UserProfileWindow::AskForFirstName()
{
    const auto named = [this](QString name) {
        LocalUser::Instance->SetFullName(name);
        Manager()->Remove(this);
        // The restart is tied to the manager and not to this window, which has just left the
        // stack.
        AccountSetup->Tell("Your account is ready! You can login on any device with your "
                               + FitnessUser::Instance->Username() + " address.",
                           "Information", {Manager(), UIManager::Reboot}, "Okay");
    };
    // The plain message is empty because SetRichMessage supplies the text with its bold markup.
    StringPopup* dialog = Manager()->PushStringPopup({}, "First Name", {this, named});
    dialog->SetRichMessage("<b>Success!</b> To complete your profile, please enter your first name.");
    dialog->SetPlaceholder("First Name");
    dialog->ContentType = StringPopup::InputKind::Name;
    // The account stands all the same, so the form must not offer to create it again.
    dialog->OnCancelledCallback = {this, &UserProfileWindow::SetupProfileScreen};
}

void UserProfileWindow::ChangeFullName()
{
    StringPopup* dialog =
        Manager()->PushStringPopup("What would you like to change your name to?", "Change Name",
                                   {this, &UserProfileWindow::ChangeFullNameResponse}, LocalUser::Instance->FullName());
    dialog->ContentType = StringPopup::InputKind::Autocorrected;
}

void UserProfileWindow::ChangeFullNameResponse(QString name)
{
    // An empty answer keeps the old name.
    if (name.isEmpty())
        return;
    LocalUser::Instance->SetFullName(name);
    // The card is set up again only after the new name is stored, so that it can pick it up.
    Card->SetupUserProfile();
}

void UserProfileWindow::ChangeUserProfileIcon()
{
    IconPickerWindow* picker = Manager()->Push<IconPickerWindow>();
    picker->IconGroupName = "Profile";
    // The choice goes straight to the card, which stores and shows it, so this window has nothing
    // to refresh.
    picker->ImagePickedCallback = {Card, &ProfileCard::SetPicture};
}

void UserProfileWindow::ChangeUserName()
{
    // The dialog starts with the current user name, because an account's user name is its e-mail
    // address.
    StringPopup* dialog = Manager()->PushStringPopup(
        "What would you like to change your email address to?", "Change Email",
        {this, [this](QString email) { AccountSetup->ChangeUsername(email); }}, FitnessUser::Instance->Username());
    dialog->ContentType = StringPopup::InputKind::EmailAddress;
}

void UserProfileWindow::ChangePassword()
{
    Manager()->PushPasswordPopup("What would you like to change your password to?", "Change Password",
                                 {this, [this](QString password) { AccountSetup->ChangePassword(password); }});
}

void UserProfileWindow::ReturnToUserProfile()
{
    // Fetched before the removal, because the manager is still needed once this window has left
    // the stack. The new window runs its own Awake and so reads the account state afresh.
    UIManager* manager = Manager();
    manager->Remove(this);
    manager->Push<UserProfileWindow>();
}
