/*
 * Drives the account section of the settings screen through creating, logging in, logging out,
 * changing, deleting and resetting, and checks both the dialogs and the state left behind. Input
 * goes into the rows, an AccountSection method is called, and the dialogs are then answered in
 * turn, button 2 being the one that agrees to a question. Server requests are pointed at the
 * fixture's proxy. Log-out, login and deletion restart the app, so screens and toolbar pointers
 * taken before AwaitRestart are stale after it.
 */
#include "MenuSandbox.h"
#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "base/AppInfo.h"
#include "base/Files.h"
#include "base/Text.h"
#include "diet/help/IntroTutorial.h"
#include "ildrun/menu/IldrunAccountHandler.h"
#include "ildrun/menu/IldrunSettings.h"
#include "model/diary/FastLogManager.h"
#include "shell/account/UserAccountWindow.h"
#include "support/FaultyProxy.h"
#include "ui/dialogs/StringPopup.h"

namespace {

class IldrunAccountTest : public MenuSandbox {
protected:
    // Members are constructed before this body runs, so the proxy already has an address to give.
    // It has to be in place before a test starts the app.
    IldrunAccountTest() { m_serverUrl = m_proxy.Url(); }

    // Reuses a settings screen that is already on the stack and otherwise pushes one, so tests can
    // call this at any point, even just after a restart, without tracking whether the screen is
    // open. Since a restart replaces the screen, call it again instead of keeping the reference.
    static IldrunSettings& Settings()
    {
        if (auto* screen = Bar().FindOnStack<IldrunSettings>())
            return *screen;
        Bar().PushSettingsMenu();
        // The pushed screen gets two frames before Top looks for it.
        StepFrames(2);
        return Top<IldrunSettings>();
    }
    static AccountSection& Account() { return *Settings().Account(); }

    static void Fill(const QString& email, const QString& password) { FillAccount(Settings(), email, password); }

    /// Closes the message on top, whose button restarts the app, and waits for the fast scene again. A log-out starts
    /// as a new device does, with the tutorial, the account window and the profile wizard, which this leaves without an
    /// account.
    void AwaitRestart()
    {
        // Taken before the button is pressed, because the restart destroys this toolbar. The
        // QPointer turns null at that moment, which tells the old scene from the new one even
        // though both use the same static Instance.
        const QPointer<IldrunToolbar> old = IldrunToolbar::Instance;
        Answer(1);
        ASSERT_TRUE(RunUntil([&] { return !old; }, 30));
        // RunUntil calls this again and again, and each call dismisses at most the one screen on
        // top. The tutorial, the account window and the wizard may thus come in any order or not
        // at all. It holds once a toolbar exists and has a current screen.
        const auto atFastScene = [] {
            // The manager can be absent in the middle of a restart, so every access checks for
            // null. The wizard is recognised by its class name, and the string_view makes that a
            // comparison of characters, not of pointers.
            UIState* top = UIManager::ManagerInstance ? UIManager::ManagerInstance->CurrentState() : nullptr;
            if (auto* tutorial = qobject_cast<IntroTutorial*>(top))
                tutorial->CancelTutorial();
            else if (auto* window = qobject_cast<UserAccountWindow*>(top))
                window->UseAnonymously();
            else if (top && top->metaObject()->className() == std::string_view("AccountWizard"))
                UIManager::ManagerInstance->BackPressed();
            return IldrunToolbar::Instance && IldrunToolbar::Instance->CurrentState();
        };
        // The result is kept instead of asserted directly, so that a timeout can name the screen
        // the restart got stuck on.
        const bool reached = RunUntil(atFastScene, 60);
        UIState* top = UIManager::ManagerInstance ? UIManager::ManagerInstance->CurrentState() : nullptr;
        ASSERT_TRUE(reached) << (top ? top->metaObject()->className() : "nothing");
        AwaitFastScene();
    }

    // A new GUID for each call keeps the address from clashing with an account that an earlier
    // test or run left on the server.
    static QString FreshAddress() { return NewGuid() + "@example.com"; }

    FaultyProxy m_proxy;
};

} // namespace

TEST_F(IldrunAccountTest, AnAddressNeedsAnAtThatDoesNotBeginItAndADotThatDoesNotEndIt)
{
    // Each refused address breaks one part of the rule. "ann.lee@examplecom" passes because the
    // dot may stand anywhere but last, even before the at sign, while "ann@examplecom" has no dot
    // at all and "ann@example." has it at the end.
    const std::pair<const char*, bool> cases[] = {
        {"ann@example.com", true},
        {"ann.lee@examplecom", true},
        {"@example.com", false},
        {"ann@example.", false},
        {"annexample.com", false},
        {"ann@examplecom", false},
        {"", false},
    };
    for (const auto& [address, valid] : cases)
        EXPECT_EQ(AccountSection::IsEmailValid(address), valid) << address;
    // Spaces go from the middle as well as from both ends, and capitals become small letters.
    EXPECT_EQ(AccountSection::Normalised(" Ann Lee@Example.COM "), "annlee@example.com");
}

TEST_F(IldrunAccountTest, OfflineEveryAccountFlowSaysSoAtOnce)
{
    StartIldrun();
    // Set after the start. The rows are then filled with a valid address and a password of six
    // characters, so the missing connection is the only reason left to refuse.
    ConnectionMonitor::SetIsOnline(false);
    Fill("ann@example.com", "123456");
    const std::pair<void (AccountSection::*)(), const char*> flows[] = {
        {&AccountSection::CreateAccount, "create"},
        {&AccountSection::LoginToAccount, "login to"},
        {&AccountSection::Logout, "logout of"},
        {&AccountSection::DeleteAccount, "delete"},
    };
    for (const auto& [flow, what] : flows) {
        (Account().*flow)();
        // Read without stepping a frame or waiting, which is what proves that the flow answers at
        // once and does not try the server first.
        EXPECT_EQ(Said(), (Words{"Not Online", QString("We are unable to %1 your account because you are not online. "
                                                       "Please try again later.")
                                                   .arg(what)}));
        // Closes the message so that the next flow's message is the one read, not this one again.
        Answer(1);
    }
}

TEST_F(IldrunAccountTest, CreatingChecksTheRowsThenMakesTheAccountAndTakesTheFastsUpAgain)
{
    StartIldrunOnline();
    const FastLogPtr fast = MakeEndedFast(30, 16);
    // The upload has to finish here, as only a fast with a server ID can be fetched again at the
    // end of the test.
    Settle();
    const QString fastID = fast->UniqueID();
    ASSERT_FALSE(fast->ServerID().isEmpty());
    // As though this device had not loaded it yet.
    FastLogManager::Instance->RemoveObjectLocally(fast);

    const QString email = FreshAddress();
    // "12345" is one character short of the six required. UnchangedPassword is the text the row
    // shows in place of a real password, so it is refused as well, with the same words.
    const std::tuple<QString, QString, Words> refusals[] = {
        {"ann at example", "123456", {"Email", "Please enter a valid email address first."}},
        {email, "12345", {"Password", "Passwords must be 6 characters or more."}},
        {email, AccountSection::UnchangedPassword, {"Password", "Passwords must be 6 characters or more."}},
    };
    for (const auto& [address, password, words] : refusals) {
        Fill(address, password);
        Account().CreateAccount();
        EXPECT_EQ(Said(), words) << address.toStdString() << " " << password.toStdString();
        Answer(1);
    }

    // The leading space and the capitals must be gone from the username checked below, which is
    // compared with the plain address.
    Fill(" " + email.toUpper(), "123456");
    Account().CreateAccount();
    // Answers the second prompt for the password with a different one. The mismatch must end the
    // flow before any account is made.
    Enter("654321");
    EXPECT_EQ(Said(), (Words{"Password", "Your passwords do not match, passwords are case sensitive."}));
    Answer(1);
    EXPECT_FALSE(FitnessUser::LoggedIntoAccount());

    // The rows still hold the address and password from before, so the flow can be repeated
    // without filling them again.
    Account().CreateAccount();
    Enter("123456");
    EXPECT_EQ(AwaitDialog("Account Created"), "Your account was created successfully!");
    EXPECT_EQ(FitnessUser::ActiveUsername(), email);
    EXPECT_TRUE(Account().HasAccountPanelShown());
    EXPECT_EQ(Settings().Row("username")->ValueField(), email);
    // The row shows the placeholder, never the password just chosen.
    EXPECT_EQ(Settings().Row("password")->ValueField(), AccountSection::UnchangedPassword);
    // The fast was removed from this device above, so finding it by its ID shows that creating the
    // account loaded the fasts from the server again.
    EXPECT_TRUE(RunUntil([&] { return FastLogManager::Instance->GetObject(fastID) != nullptr; }, 30));
}

TEST_F(IldrunAccountTest, AFailedLoginKeepsEverythingAndAGoodOneRestartsOnTheAccount)
{
    StartIldrunOnline();
    const QString email = ConvertAccount();
    const QString accountID = FitnessUser::ServerID();
    const QString accountFast = MakeEndedFast(30, 16)->UniqueID();
    // The fast must reach the server before the log-out empties the device, since the login at the
    // end can only bring it back from there.
    Settle();

    Account().Logout();
    EXPECT_EQ(Said(), (Words{"Log Out", "Are you sure you want to logout?"}));
    Answer(2);
    EXPECT_EQ(AwaitDialog("Logged Out"), "Logged out. We will now reboot the app.");
    AwaitRestart();
    EXPECT_FALSE(FitnessUser::LoggedIntoAccount());
    EXPECT_TRUE(FastLogManager::Instance->GetAll().empty());

    // Made without an account, this fast shows both that a failed login loses nothing and that a
    // good one does not carry the device's fasts into the account.
    const FastLogPtr deviceFast = MakeEndedFast(10, 12);
    Settle();
    const QString deviceID = FitnessUser::ServerID();
    const QString session = FitnessUser::SessionToken();
    // If the failed login restarted the app, this pointer would go null and no longer match the
    // toolbar's Instance.
    const QPointer<IldrunToolbar> scene = IldrunToolbar::Instance;
    Fill(email.toUpper(), "wrong password");
    Account().LoginToAccount();
    EXPECT_EQ(AwaitDialog("Try Again"), "Invalid Username/Password. Passwords are case sensitive.");
    Answer(1);
    EXPECT_EQ(FitnessUser::ServerID(), deviceID);
    EXPECT_EQ(FitnessUser::SessionToken(), session);
    // The same object must still be in memory, and its file, checked next, must still be the only
    // one on disk.
    EXPECT_EQ(FastLogManager::Instance->GetAll(), std::vector<FastLogPtr>{deviceFast});
    EXPECT_EQ(Files::List(AppInfo::DataPath("FastLog"), ".json").size(), 1);
    EXPECT_EQ(IldrunToolbar::Instance, scene);

    Fill(email, m_password);
    Account().LoginToAccount();
    EXPECT_EQ(AwaitDialog("Logged In"), "You are now logged in!");
    AwaitRestart();
    EXPECT_EQ(FitnessUser::ServerID(), accountID);
    EXPECT_TRUE(RunUntil([&] { return FastLogManager::Instance->GetObject(accountFast) != nullptr; }, 30));
    // The fast made while logged out belongs to the user that the login replaced.
    EXPECT_EQ(FastLogManager::Instance->GetObject(deviceFast->UniqueID()), nullptr);
}

TEST_F(IldrunAccountTest, TheAddressAndPasswordAreChangedAfterTheirQuestionsAndTheAccountDeleted)
{
    StartIldrunOnline();
    const QString email = ConvertAccount();
    Settings();
    StepFrames(2);
    EXPECT_EQ(Settings().Row("username")->ValueField(), email);

    const QString other = FreshAddress();
    // Hands the row a value as if it had just been entered. The change waits for the question's
    // answer.
    Settings().Row("username")->StringResult(other);
    EXPECT_EQ(Said(), (Words{"Email", "Change your email address to " + other + "?"}));
    Answer(1);
    // After a refusal the row goes back to the stored address.
    EXPECT_EQ(Settings().Row("username")->ValueField(), email);
    // Top throws a DriveError when the screen on top is not of the type asked for, so this says
    // that no popup is left open.
    EXPECT_THROW(Top<Popup>(), DriveError);

    Settings().Row("username")->StringResult(other);
    Answer(2);
    EXPECT_EQ(AwaitDialog("Username"), "Your username has been changed.");
    Answer(1);
    EXPECT_EQ(FitnessUser::ActiveUsername(), other);
    EXPECT_THROW(Top<Popup>(), DriveError);

    Settings().Row("password")->StringResult("12345");
    EXPECT_EQ(Said(), (Words{"Password", "Your password must be at least 6 characters"}));
    Answer(1);
    Settings().Row("password")->StringResult("new secret");
    EXPECT_EQ(Top<StringPopup>().Message(), "Please verify your password change.");
    Enter("new secrets");
    EXPECT_EQ(Said(), (Words{"Password", "Passwords do not match. Please try again."}));
    Answer(1);
    // A mismatch ends the change, so the new password is entered in the row again and not only in
    // the second prompt.
    Settings().Row("password")->StringResult("new secret");
    Enter("new secret");
    EXPECT_EQ(AwaitDialog("Password"), "Your password has been changed.");
    Answer(1);

    Account().DeleteAccount();
    EXPECT_EQ(Said().first, "Delete");
    Answer(2);
    EXPECT_EQ(AwaitDialog("Deleted"), "Your information has been removed from our servers. We're sorry to see you go!");
    AwaitRestart();
    EXPECT_FALSE(FitnessUser::LoggedIntoAccount());
}

TEST_F(IldrunAccountTest, APasswordResetTakesTheAddressAsTyped)
{
    StartIldrunOnline();
    const QString email = ConvertAccount();
    // Logs out directly on the user, without the question and the restart of the section's own
    // flow. The account stays on the server for the reset to find.
    FitnessUser::Instance->Logout();
    Settle();
    Settings();
    StepFrames(2);

    Account().ForgotPasswordClicked();
    // The prompt starts with whatever the username row shows, which without an account is the text
    // "No Account".
    EXPECT_EQ(Top<StringPopup>().Text(), "No Account");
    Enter("ann");
    EXPECT_EQ(Said(), (Words{"Email", "Please enter a valid email address."}));
    Answer(1);

    Account().ForgotPasswordClicked();
    // Well formed but never registered, so the refusal has to come from the server and not from
    // the check of the address.
    Enter(FreshAddress());
    EXPECT_EQ(AwaitDialog("No Account"), "There is no account associated with that email.");
    Answer(1);

    Account().ForgotPasswordClicked();
    // The capitals must still lead to the account, and the row keeps them, unlike account
    // creation, which stores the normalised address.
    Enter(email.toUpper());
    EXPECT_TRUE(AwaitDialog("Password").startsWith("Thank you. If an account exists with this email"));
    EXPECT_EQ(Settings().Row("username")->ValueField(), email.toUpper());
}
