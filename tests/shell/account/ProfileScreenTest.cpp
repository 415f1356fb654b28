/*
 * Follows a diary through what the profile screen can do to its account: creating, logging out and
 * in, changing address or password, and deleting. Most checks count today's foods after a restart
 * or on another device, which tells an entry that reached the server from one that stayed behind.
 * The helpers start from the food grid and go by the messages on the screen, so a test has to
 * dismiss one dialog before it opens the next. Faults are set in the proxy just before the step
 * they are meant for, since earlier steps need a working server.
 */
#include "AccountScreensFixture.h"
#include "backend/services/FitnessLibrary.h"
#include "base/AppInfo.h"
#include "base/Clock.h"
#include "base/Deployment.h"
#include "base/Files.h"
#include "model/diary/FoodLogManager.h"
#include "shell/account/AccountCreator.h"
#include "shell/account/UserProfileWindow.h"
#include "ui/dialogs/Popup.h"
#include "ui/widgets/settings/ChangeVariableButton.h"

#include <QFile>

namespace {

class ProfileScreen : public AccountScreensFixture {
protected:
    // The screen has to be on the stack, because the result is dereferenced without a check.
    static UserProfileWindow& Profile() { return *UIManager::ManagerInstance->FindOnStack<UserProfileWindow>(); }

    void Confirm(const QString& control)
    {
        TapOnProfile(control);
        app->Tap("Yes");
    }

    /// After a log-out the device is a new user's, who may leave the wizard by the back key.
    void SkipWizard()
    {
        app->See("Welcome to Tressin");
        UIManager::ManagerInstance->BackPressed();
        AwaitDiet();
    }

    /// A log-out starts the app again as on a new device, but signed in to a new anonymous account already.
    void SkipIntroAfterLogOut(const QString& previousDevice)
    {
        app->See("Skip");
        app->Tap("Skip");
        app->See("Create your account");
        // The caller has to note the device's id before the log-out, which replaces it.
        EXPECT_NE(FitnessUser::DeviceID(), previousDevice);
        EXPECT_TRUE(FitnessUser::HasParseUser());
        EXPECT_EQ(FitnessUser::ActiveUsername(), FitnessUser::DeviceID());
    }

    /// Goes on with the anonymous account that the log-out made, rather than making another.
    void ContinueWithoutAccount()
    {
        // Read before the tap, so that a second anonymous account made by the button would show as
        // a different id.
        const QString anonymous = FitnessUser::ServerID();
        app->Tap("Continue Without an Account");
        SkipWizard();
        EXPECT_EQ(FitnessUser::ServerID(), anonymous);
        EXPECT_EQ(FoodsToday(), 0);
    }

    // Begins at the food grid and stops at the tap: the outcome may be a message, a question or a
    // login, and is left to the caller.
    void LogInFromProfile(const QString& email, const QString& password)
    {
        app->Tap("@ProfileButton");
        FillForm(email, password);
        app->Tap("@LoginButton");
    }

    // Leaves the app running on the device "new"; the earlier device keeps its data and can be
    // started again by its name.
    void LogInOnNewDevice(const QString& email, const QString& password)
    {
        OpenAccountWindow();
        LogInFromWindow(email, password);
        Dismiss("You are now logged in!");
        AwaitDiet();
    }
};

} // namespace

TEST_F(ProfileScreen, TheDiaryOutlivesCreatingAnAccountLoggingOutAndLoggingIn)
{
    const QString email = FreshAddress();
    OpenAnonymously();
    const QString id = FitnessUser::ServerID();
    const QString device = FitnessUser::DeviceID();
    // The entry is on this device only while the account is converted.
    proxy.Spoil(FaultyProxy::ServerError, {}, "classes/DayLog");
    // Uploads of the day fail from here on, so the later counts depend on what the device itself
    // kept.
    LogBanana();

    app->Tap("@ProfileButton");
    FillForm("ann lee@example.com", m_password);
    app->Tap("@CreateAccountButton");
    Dismiss("Emails cannot contain any spaces.");
    FillForm(email, m_password);
    app->Tap("@CreateAccountButton");
    Enter(m_password);
    app->See("please enter your first name.");
    Enter("Ann");
    BackOutToRestart("You can login on any device with your " + email + " address.");
    AwaitDiet();
    // The same server id means that the anonymous account was given an address, not replaced by a
    // new account.
    EXPECT_EQ(FitnessUser::ServerID(), id);
    EXPECT_EQ(FoodsToday(), 1);

    // The log-out has to send the entry before the device's diary goes, and needs the server for
    // that.
    proxy.Heal();
    Confirm("Log Out");
    BackOutToRestart("You have been logged out.");
    SkipIntroAfterLogOut(device);
    LogInFromWindow(email, m_password);
    // The back key closes the message as its button does.
    app->See("You are now logged in!");
    UIManager::ManagerInstance->BackPressed();
    AwaitDiet();
    // The device began anew after the log-out, so this entry can have come from the server alone.
    EXPECT_EQ(FoodsToday(), 1);
    app->See("1481");
    app->Tap("@ProfileButton");
    app->See("Ann");

    // Another start after the login goes straight to the diary.
    Reopen();
    EXPECT_EQ(FoodsToday(), 1);
    EXPECT_EQ(FitnessUser::Instance->Username(), email);
}

TEST_F(ProfileScreen, ALogOutStartsAgainAsANewDeviceUntilTheAccountWindowIsAnswered)
{
    OpenSignedIn();
    const QString device = FitnessUser::DeviceID();
    LogBanana();
    Confirm("Log Out");
    Dismiss("You have been logged out.");
    SkipIntroAfterLogOut(device);

    // Leaving at the account window leaves the question open.
    Launch(true);
    app = &OpenWindow();
    app->See("Create your account");
    ContinueWithoutAccount();
    Reopen();
    EXPECT_FALSE(app->Has("Create your account"));
    // The anonymous account does not count as being logged in, though it has a user on the server.
    EXPECT_FALSE(FitnessUser::LoggedIntoAccount());
}

TEST_F(ProfileScreen, ALogOutFirstSendsAnOldDayThatWasChangedOffline)
{
    const QString email = OpenSignedIn();
    const DateTime oldDay = DateTime::Today().AddDays(-60);
    // Creates days 90 and 60 days back and lets them reach the server, so that the later change
    // concerns an old day that both sides know.
    for (const DateTime date : {oldDay.AddDays(-30), oldDay})
        FoodLogManager::Instance->CreateLog(date, true)->SetDirty(true);
    Settle();
    Reopen(false);
    // Moves the clock on so that the offline change is later than the server's copy and wins when
    // the two meet.
    Clock::Set(DateTime::Now().AddMinutes(5));
    FoodLogManager::Instance->GetLog(oldDay)->SetNotes("Walked far");
    FoodLogManager::Instance->GetLog(oldDay)->SetDirty(true);

    Reopen();
    Confirm("Log Out");
    app->See("You have been logged out.");
    LogInOnNewDevice(email, m_password);
    // A day 60 days back is not waited for in the login but asked for here, and it arrives some
    // time later.
    FoodLogManager::Instance->LoadExtendedDays();
    ASSERT_TRUE(RunUntil([&] { return FoodLogManager::Instance->HasDay(oldDay); }));
    EXPECT_EQ(FoodLogManager::Instance->GetLog(oldDay)->Notes(), "Walked far");
}

TEST_F(ProfileScreen, APasswordChangeOnAnotherDeviceCostsNoUnsentEntry)
{
    const QString email = OpenSignedIn();
    Reopen(false);
    // Entered offline, the banana exists on the first device alone while the password changes
    // elsewhere.
    LogBanana();
    LogInOnNewDevice(email, m_password);
    TapOnProfile("Change Password");
    Enter("123456");
    Enter("123456");
    Dismiss("Your password has been changed.");

    // Back on the first device, whose session ended with the old password; it has to ask for the
    // new one before it can send the entry.
    Launch(true);
    app = &OpenWindow();
    app->See("Security Check");
    app->Tap("@CloseButton");
    app->See("Without your password they will be lost.");
    // Escape declines the loss and has to lead back to the password question, not past it.
    app->Key("Escape");
    app->See("Security Check");
    Enter("123456");
    AwaitDiet();
    EXPECT_EQ(FoodsToday(), 1);

    // The other device finds the entry on the server, so it was sent after the password was given,
    // not just kept.
    Relaunch(true, "new");
    EXPECT_EQ(FoodsToday(), 1);
}

TEST_F(ProfileScreen, EntriesThatWouldBeLostAreAskedAbout)
{
    const QString email = OpenSignedIn();
    // Days alone cannot be stored; the log-out itself would work, so the question is about the
    // entries and not about the network.
    proxy.Spoil(FaultyProxy::ServerError, "PUT", "classes/DayLog");
    LogBanana();
    Confirm("Log Out");
    app->See("Any that have not will be lost.");
    app->Tap("No");
    EXPECT_EQ(FoodsToday(), 1);
    EXPECT_TRUE(FitnessUser::LoggedIntoAccount());

    Confirm("Log Out");
    app->See("Any that have not will be lost.");
    const QString device = FitnessUser::DeviceID();
    app->Tap("Yes");
    // The server recovers after the loss was accepted, so that the new anonymous account can be
    // made.
    proxy.Heal();
    Dismiss("You have been logged out.");
    SkipIntroAfterLogOut(device);
    ContinueWithoutAccount();

    LogBanana();
    LogInFromProfile(email, m_password);
    app->See("What you have entered here will not be carried over.");
    app->Tap("No");
    EXPECT_EQ(FoodsToday(), 1);

    // A back key right behind the "Yes" leaves the screen, and no login begins.
    app->Tap("@LoginButton");
    // Presses the button directly, so that the back key follows with no frame between them, which
    // taps through the driver could not ensure.
    UIManager::ManagerInstance->FindOnStack<Popup>()->ButtonPressed(Popup::Yes);
    UIManager::ManagerInstance->BackPressed();
    app->Settle();
    EXPECT_FALSE(UIManager::ManagerInstance->IsLoadingShown() || FitnessUser::LoggedIntoAccount());
    app->Tap("@ProfileButton");
    FillForm(email, m_password);

    // The back key cannot take the screen from under a login, which would leave this diary to the other account.
    proxy.Spoil(FaultyProxy::HoldReply, "POST", "login");
    app->Tap("@LoginButton");
    app->Tap("Yes");
    ASSERT_TRUE(RunUntil([&] { return proxy.HeldCount() > 0; }));
    UIManager::ManagerInstance->BackPressed();
    PassTime(1);
    proxy.Release();
    Dismiss("You are now logged in!");
    AwaitDiet();
    // Neither banana is there: the first was given up at the log-out, and the second belonged to
    // the anonymous diary that is not carried over.
    EXPECT_EQ(FoodsToday(), 0);
}

TEST_F(ProfileScreen, ChangesAddressAndPassword)
{
    const QString taken = OpenSignedIn();
    OpenAccountWindow("other");
    FillForm(FreshAddress(), m_password);
    app->Tap("@SubmitButton");
    Enter(m_password);
    Dismiss("Your account was created successfully!");
    SkipWizard();

    const QString email = FreshAddress();
    TapOnProfile("Change Email");
    Enter(taken);
    app->Tap("Yes");
    Dismiss("Unable to change your email address. Error was UsernameTaken");
    TapOnProfile("Change Email");
    // A leading space and capitals are tidied before the question, which already names the address
    // in its final form.
    Enter(u' ' + email.toUpper());
    app->See("Change your email address to " + email + u'?');
    app->Tap("Yes");
    Dismiss("Your username has been changed.");

    TapOnProfile("Change Password");
    Enter("");
    Dismiss("Your password must be at least 6 characters");
    // The profile screen is still open and scrolled to the button, so TapOnProfile is not needed.
    app->Tap("Change Password");
    Enter("123456");
    Enter("1234567");
    Dismiss("Passwords do not match.");
    app->Tap("Change Password");
    Enter("123456");
    Enter("123456");
    Dismiss("Your password has been changed.");
    LogBanana();

    // Logging in elsewhere proves that the server has both the new address and the new password.
    LogInOnNewDevice(email, "123456");
    EXPECT_EQ(FoodsToday(), 1);
}

TEST_F(ProfileScreen, DeletesTheAccountAndItsFiles)
{
    const QString email = OpenSignedIn();
    LogBanana();
    // The count of 1 lets the first deletion fail and the second go through.
    proxy.Spoil(FaultyProxy::ServerError, "DELETE", "users", 1);
    Confirm("Delete Account");
    BackOutToRestart("Unable to delete account");
    AwaitDiet();
    EXPECT_EQ(FoodsToday(), 1);

    // Put together beforehand, since the user's id is gone once the account is deleted.
    const QString info = email + u'|' + FitnessUser::ServerID();
    // An empty file is enough to stand for the profile picture, whose removal is checked below.
    QFile(FitnessLibrary::ProfilePicturePath()).open(QIODevice::WriteOnly);
    Confirm("Delete Account");
    app->See("Your information has been removed from our servers.");
    EXPECT_TRUE(proxy.Seen("POST", "classes/ActivityLog").last().body.contains(info.toUtf8()));
    EXPECT_TRUE(Files::List(AppInfo::DataPath("DayLog"), ".json").isEmpty());
    EXPECT_FALSE(QFile::exists(FitnessLibrary::ProfilePicturePath()));
    BackOutToRestart("We're sorry to see you go!");

    OpenAccountWindow();
    LogInFromWindow(email, m_password);
    Dismiss("Invalid Username/Password.");
}

TEST_F(ProfileScreen, WithoutAServerEveryFlowSaysSoAndChangesNothing)
{
    const QString email = OpenSignedIn();
    LogBanana();
    proxy.Spoil(FaultyProxy::ServerError);
    // First the device has no network, then it has one but the server fails; the user has to get
    // the same messages in both rounds.
    for (const bool reachable : {false, true}) {
        Reopen(reachable);
        TapOnProfile("Log Out");
        Dismiss("We are unable to logout of your account because you are not online.");
        app->Tap("Delete Account");
        Dismiss("We are unable to delete your account because you are not online.");
        app->Tap("Change Email");
        Enter(FreshAddress());
        app->Tap("Yes");
        Dismiss("Unable to change your email address. Error was We could not reach our servers.");
        TapOnProfile("Change Password");
        Enter("123456");
        Enter("123456");
        Dismiss("Unable to change your password. Error was We could not reach our servers.");
        // Checked at the end of each round: the failed changes must not have altered the local
        // username or the diary.
        EXPECT_EQ(FitnessUser::Instance->Username(), email);
        EXPECT_EQ(FoodsToday(), 1);
    }

    // The app still takes itself for offline, and has to look again.
    proxy.Heal();
    TapOnProfile("Log Out");
    app->See("Are you sure you want to logout?");
}

TEST_F(ProfileScreen, ADiaryWithoutAnyAccountGetsOneOnceThereIsANetwork)
{
    const QString email = FreshAddress();
    Launch(false);
    app = &OpenWindow();
    SkipWizard();
    LogBanana();
    LogInFromProfile(email, m_password);
    Dismiss("We could not reach our servers.");
    // The form keeps its text after the failed login, so creating the account needs no new input.
    app->Tap("@CreateAccountButton");
    Dismiss("We are unable to create your account because you are not online.");

    TheDevice().SetReachable(true);
    app->Tap("@CreateAccountButton");
    Enter(m_password);
    app->See("please enter your first name.");
    // Closing the question about the name skips it; the account exists by then, as the button for
    // changing its password shows.
    app->Tap("@CloseButton");
    app->See("Change Password");
    Confirm("Log Out");
    app->See("You have been logged out.");

    LogInOnNewDevice(email, m_password);
    // The banana was entered before there was any account, so it had to be taken over by the new
    // one and sent.
    EXPECT_EQ(FoodsToday(), 1);
}

TEST_F(ProfileScreen, OfflineCreatingAnAccountSaysAtOnceThatItNeedsTheNetwork)
{
    Launch(false);
    app = &OpenWindow();
    SkipWizard();
    // The empty form and the valid one get the same message, so the network is checked before the
    // input. Sees looks at once, where Dismiss would wait.
    for (const auto& [email, password] : {std::pair{QString(), QString()}, {FreshAddress(), m_password}}) {
        app->Tap("@ProfileButton");
        FillForm(email, password);
        app->Tap("@CreateAccountButton");
        EXPECT_TRUE(app->Sees("We are unable to create your account because you are not online."))
            << email.toStdString();
        Dismiss("not online");
    }
    EXPECT_TRUE(proxy.Seen("POST", "users").isEmpty());
}

TEST_F(ProfileScreen, NameAndPictureFollowTheAccount)
{
    const QString email = OpenSignedIn();
    app->Tap("@ProfileButton");
    EXPECT_EQ(Profile().Card->UserProfileNameText, email.section(u'@', 0, 0));
    // The empty second entry must not wipe out "Ann"; the direct request below tries the same
    // again.
    for (const char* name : {"Ann", ""}) {
        app->Tap("Change Name");
        Enter(name);
    }
    Profile().RequestNameChange(1);
    app->See("What would you like to change your name to?");
    Enter("");
    EXPECT_EQ(Profile().Card->UserProfileNameText, "Ann");
    app->Tap("Change Picture");
    app->Tap("profile fox");
    EXPECT_EQ(LocalUser::Instance->UserProfileIconName(), "profile_fox");
    EXPECT_TRUE(LocalUser::Instance->ProgressStatus().contains("profile_fox"));

    // The unusual size of 64 x 48 serves to recognise the picture after the restart and on the
    // other device.
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(Qt::red);
    Profile().Card->SetPicture(Sprite::FromImage(photo));
    Settle();
    // Offline, the picture has to come from the device; on the new device further down it is
    // downloaded and therefore waited for.
    Reopen(false);
    app->Tap("@ProfileButton");
    EXPECT_EQ(Profile().Card->UserProfileIcon.Texture().size(), photo.size());

    LogInOnNewDevice(email, m_password);
    app->Tap("@ProfileButton");
    EXPECT_TRUE(RunUntil([&] { return Profile().Card->UserProfileIcon.Texture().size() == photo.size(); }));
    EXPECT_EQ(Profile().Card->UserProfileNameText, "Ann");
}

TEST_F(ProfileScreen, AsksOnceForConsentAndLeavesARefusalAlone)
{
    OpenSignedIn();
    // Leaves the profile and opens it again, as the question about e-mails comes with the opening.
    const auto visit = [&] {
        app->Tap("@FoodGridButton");
        app->Tap("@ProfileButton");
        app->Wait(1);
        return app->Sees("Allow Emails?");
    };
    LocalUser& user = *LocalUser::Instance;
    user.SetAllowEmailsFromOrbisk(false);
    user.SetRecentAccountCreation(true);
    // Under the test's initial locale a new account gets no question, yet the visit uses up the
    // flag and leaves the refusal as it was.
    EXPECT_FALSE(visit());
    EXPECT_FALSE(user.AllowEmailsFromOrbisk());
    EXPECT_FALSE(user.RecentAccountCreation());

    Clock::SetLocale(QLocale("en_GB"));
    user.SetRecentAccountCreation(true);
    ASSERT_TRUE(visit());
    app->Tap("Yes");
    EXPECT_TRUE(user.AllowEmailsFromOrbisk());
    // The first visit cleared the flag, so the answer is not asked for twice.
    EXPECT_FALSE(visit());
}

TEST_F(ProfileScreen, TheHandlerServesSettingRows)
{
    const QString email = FreshAddress();
    OpenAnonymously();
    UIState* home = UIManager::ManagerInstance->DefaultInstance();
    // The two rows are made before the profile opens, and its handler then takes the address and
    // the password from them instead of the form.
    auto* name = new ChangeVariableButton(home, "username", "Email", ChangeVariableButton::FieldType::String);
    auto* password = new ChangeVariableButton(home, "password", "Password", ChangeVariableButton::FieldType::String);
    app->Tap("@ProfileButton");
    EXPECT_EQ(name->GetValue(), "No Account");
    Profile().AccountSetup->LoginToAccount();
    Dismiss("Please enter your email address and a password first.");

    name->StringResult(u' ' + email.toUpper());
    // Six dots are what the row shows for a hidden password. They are long enough to pass a check
    // of length, so they have to be refused for what they are.
    password->StringResult("••••••");
    Profile().AccountSetup->CreateAccount();
    Dismiss("Passwords must be 6 characters or more.");
    password->StringResult("123456");
    Profile().AccountSetup->CreateAccount();
    app->See("Please verify your password:");
    Enter("123456");
    Dismiss("Your account was created successfully!");
    app->See("Change Password");
    EXPECT_EQ(password->GetValue(), "••••••");

    name->StringResult(FreshAddress());
    app->Tap("No");
    // Declining the change has to put the old address back into the row, which already held the
    // new one.
    EXPECT_EQ(name->GetValue(), email);
    EXPECT_EQ(UIManager::ManagerInstance->CurrentState(), &Profile());
}

TEST_F(ProfileScreen, ThePlainFormChecksReportsAndRoundsItsWait)
{
    const QString email = FreshAddress();
    OpenAnonymously();
    Deployment::Current().PrivacyPolicyAddress = "https://example.com/privacy";
    AccountCreator& creator = *UIManager::ManagerInstance->Push<AccountCreatorWindow>()->Creator;
    app->Tap("Privacy Policy");
    EXPECT_EQ(TheDevice().openedUrls, QList{QUrl("https://example.com/privacy")});

    // Of a ten-minute wait 9.6 minutes are left after 0.4, shown as 10, and 8.4 after 1.6, shown
    // as 8: the rest is rounded to the nearest minute, not up.
    for (const auto& [minutesAgo, left] : {std::pair{0.4, "10"}, {1.6, "8"}}) {
        LocalUser::Instance->SetLastPasswordResetTime(DateTime::UtcNow().AddMinutes(-minutesAgo));
        creator.ForgotPasswordClicked();
        Dismiss(QString("You may try again in %1 minutes.").arg(left));
    }

    QList<bool> results;
    // Collects the outcomes by reference, so the list is declared before the delegate and outlives
    // it.
    const AccountCreator::ProcessCompleteDelegate keep{&creator, [&](bool success) { results << success; }};
    Fill("@EmailField", u' ' + email.toUpper());
    Fill("@PasswordField", m_password);
    // The field for confirming the password is still empty, which counts as a mismatch.
    creator.CreateAccount(keep);
    Dismiss("Your passwords, don't match.");
    creator.LoginToAccount(keep);
    Dismiss("Login Failed, please check your email/password and try again.");
    // Each failed attempt has to report exactly once, also when it ends at the form without a
    // request.
    EXPECT_EQ(results, (QList{false, false}));

    Fill("@ConfirmPasswordField", m_password);
    app->Tap("Create Account");
    app->See("You're Signed In!");
    // The address typed with a leading space and capitals has become the tidied username.
    EXPECT_EQ(FitnessUser::ActiveUsername(), email);
}
