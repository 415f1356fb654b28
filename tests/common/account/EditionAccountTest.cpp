/*
 * Runs the account section inside a whole started app, once as the fasting and once as the
 * exercise edition, with a proxy before the server that can be made to fail. The tests fill the
 * settings rows, start a flow, answer its dialogs in turn, then check the user, the stored records
 * and the reported events. Texts() supplies the wording and switches in which the editions differ,
 * so both share the test bodies. Logging in, logging out and deleting restart the app, and
 * AwaitRestart() has to bring the new scene up before a test goes on.
 */
#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "base/AppInfo.h"
#include "base/Files.h"
#include "base/Text.h"
#include "diet/help/IntroTutorial.h"
#include "driver/fixtures/EditionSteps.h"
#include "driver/fixtures/IldrunSandbox.h"
#include "driver/fixtures/VormackSandbox.h"
#include "ildrun/menu/IldrunAccountHandler.h"
#include "ildrun/menu/IldrunSettings.h"
#include "ildrun/navigation/IldrunToolbar.h"
#include "model/diary/FastLogManager.h"
#include "shell/account/UserAccountWindow.h"
#include "support/FaultyProxy.h"
#include "support/ScriptedDevice.h"
#include "ui/dialogs/StringPopup.h"
#include "vormack/menu/VormackAccountHandler.h"
#include "vormack/menu/VormackSettings.h"
#include "vormack/navigation/VormackToolbar.h"
#include "vormack/tutorial/VormackTutorial.h"

namespace {

/// The account section of the fasting and the exercise editions' settings, each in its own app: one table of flows,
/// with each edition's own texts.
template <class Sandbox>
class EditionAccount : public EditionSteps<Sandbox> {
protected:
    static constexpr bool Fasting = std::is_same_v<Sandbox, IldrunSandbox>;
    using Screen = std::conditional_t<Fasting, IldrunSettings, VormackSettings>;
    using Base = EditionSteps<Sandbox>;
    using Words = typename Base::Words;
    using Base::Answer;
    using Base::AwaitDialog;
    using Base::Enter;
    using Base::Said;

    // The proxy member is built before this body runs, so its address is known here, and it is set
    // before StartOnline() starts the app, whose requests then pass through the proxy.
    EditionAccount() { this->m_serverUrl = m_proxy.Url(); }

    static const AccountSection::Texts& Texts()
    {
        return Fasting ? AccountSection::IldrunTexts() : AccountSection::VormackTexts();
    }
    void StartOnline()
    {
        if constexpr (Fasting)
            this->StartIldrunOnline();
        else
            this->StartVormackOnline();
    }
    // Looks on the stack first, so repeated calls through Row(), Fill() or Account() act on one
    // open screen instead of pushing another. After a restart the next call opens it anew, so a
    // reference taken before the restart must not be kept.
    static Screen& Settings()
    {
        if (auto* screen = Sandbox::Bar().template FindOnStack<Screen>())
            return *screen;
        if constexpr (Fasting)
            Sandbox::Bar().PushSettingsMenu();
        else
            Sandbox::Bar().PushSettings();
        StepFrames(2);
        return Sandbox::template Top<Screen>();
    }
    static AccountSection& Account() { return *Settings().Account(); }
    static SettingRow& Row(const QString& name) { return *Settings().Row(name); }
    static void Fill(const QString& email, const QString& password) { Base::FillAccount(Settings(), email, password); }

    /// One of the edition's records, a finished fast or session, stored; its id.
    static QString MakeRecord()
    {
        if constexpr (Fasting) {
            return Sandbox::MakeEndedFast(30, 16)->UniqueID();
        } else {
            auto plan = std::make_shared<VormackBlueprint>();
            plan->SetName("Plan");
            Sandbox::Exercises().AddVormack(plan);
            auto session = std::make_shared<ExerciseLog>(*plan);
            Sandbox::Sessions().AddObject(session);
            session->SetDirty(true);
            return session->UniqueID();
        }
    }
    static auto& Records()
    {
        if constexpr (Fasting)
            return *FastLogManager::Instance;
        else
            return Sandbox::Sessions();
    }
    static bool Holds(const QString& id) { return Records().GetObject(id) != nullptr; }
    static QStringList RecordFiles()
    {
        return Files::List(AppInfo::DataPath(Fasting ? "FastLog" : "ExerciseLog"), ".json");
    }
    int SignUps() const
    {
        return int(std::ranges::count_if(this->TheDevice().events,
                                         [](const auto& event) { return event.first == AccountSection::SignUpEvent; }));
    }

    /// Closes the message whose button restarts the app, and goes through the start as a new device would, without an
    /// account, up to the edition's scene.
    void AwaitRestart()
    {
        // A QPointer turns null when its object is destroyed, which tells that the old scene is
        // gone. Without that wait, the search below could take the closing scene for the new one.
        const QPointer<UIManager> old = Scene();
        Answer(1);
        ASSERT_TRUE(RunUntil([&] { return !old; }, 30));
        // RunUntil calls this repeatedly, and a call deals with at most one start screen: the
        // account window, the wizard or a tutorial. The wizard is told by its class name, so
        // renaming that class would leave the wait stuck on it until the time runs out. The result
        // is true only when the scene exists, has a current screen and that screen is not the
        // exercise tutorial, which may stand on the scene itself.
        const auto atScene = [] {
            UIState* top = UIManager::ManagerInstance ? UIManager::ManagerInstance->CurrentState() : nullptr;
            if (auto* window = qobject_cast<UserAccountWindow*>(top))
                window->UseAnonymously();
            else if (top && top->metaObject()->className() == std::string_view("AccountWizard"))
                UIManager::ManagerInstance->BackPressed();
            else if (auto* tutorial = qobject_cast<IntroTutorial*>(top))
                tutorial->CancelTutorial();
            else if (auto* tutorial = qobject_cast<VormackTutorial*>(top))
                tutorial->CancelTutorial();
            UIManager* scene = Scene();
            return scene && scene->CurrentState() && !qobject_cast<VormackTutorial*>(scene->CurrentState());
        };
        const bool reached = RunUntil(atScene, 60);
        UIState* top = UIManager::ManagerInstance ? UIManager::ManagerInstance->CurrentState() : nullptr;
        ASSERT_TRUE(reached) << (top ? top->metaObject()->className() : "nothing");
        if constexpr (Fasting)
            this->AwaitFastScene();
        else
            this->AwaitExerciseScene();
    }

    /// The edition's scene manager, while there is one.
    static UIManager* Scene()
    {
        if constexpr (Fasting)
            return IldrunToolbar::Instance;
        else
            return VormackToolbar::Instance;
    }
    // A new GUID keeps the address clear of accounts that other tests have made on the server.
    static QString FreshAddress() { return NewGuid() + "@example.com"; }

    FaultyProxy m_proxy;
};

using Editions = ::testing::Types<IldrunSandbox, VormackSandbox>;
// Gives the typed tests readable suffixes in place of the index that GoogleTest would use.
class EditionNames {
public:
    template <class T>
    static std::string GetName(int)
    {
        return std::is_same_v<T, IldrunSandbox> ? "Ildrun" : "Vormack";
    }
};
TYPED_TEST_SUITE(EditionAccount, Editions, EditionNames);

} // namespace

TEST(AccountAddress, NeedsAnAtThatDoesNotBeginItAndADotThatDoesNotEndIt)
{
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
    EXPECT_EQ(AccountSection::Normalised(" Ann Lee@Example.COM "), "annlee@example.com");
}

TYPED_TEST(EditionAccount, OfflineEveryFlowSaysSoAtOnce)
{
    this->StartOnline();
    // Switched off after the start, so the app is up and its rows can be filled while the flows
    // see no connection. Even logout and deletion, with no account to act on here, give the
    // connection message first.
    ConnectionMonitor::SetIsOnline(false);
    this->Fill("ann@example.com", "123456");
    const std::pair<void (AccountSection::*)(), const char*> flows[] = {
        {&AccountSection::CreateAccount, "create"},
        {&AccountSection::LoginToAccount, "login to"},
        {&AccountSection::Logout, "logout of"},
        {&AccountSection::DeleteAccount, "delete"},
    };
    for (const auto& [flow, what] : flows) {
        (this->Account().*flow)();
        EXPECT_EQ(this->Said(),
                  (typename TestFixture::Words{"Not Online",
                                               QString("We are unable to %1 your account because you are not online. "
                                                       "Please try again later.")
                                                   .arg(what)}));
        this->Answer(1);
    }
}

TYPED_TEST(EditionAccount, CreatingChecksTheRowsThenMakesTheAccountCountedAndTakesTheRecordsUpAgain)
{
    this->StartOnline();
    const int day = this->User().DayCount();
    const QString record = this->MakeRecord();
    // The record has to reach the server before its local copy is dropped below, since it can come
    // back only from there.
    this->Settle();
    // As though this device had not loaded it yet.
    this->Records().RemoveObjectLocally(this->Records().GetObject(record));

    const QString email = this->FreshAddress();
    const std::tuple<QString, QString, QString, QString> refusals[] = {
        {"ann at example", "123456", "Email", "Please enter a valid email address first."},
        {email, "12345", "Password", "Passwords must be 6 characters or more."},
        {email, AccountSection::UnchangedPassword, "Password", "Passwords must be 6 characters or more."},
    };
    for (const auto& [address, password, title, text] : refusals) {
        this->Fill(address, password);
        this->Account().CreateAccount();
        EXPECT_EQ(this->Said(), (typename TestFixture::Words{title, text}))
            << address.toStdString() << " " << password.toStdString();
        this->Answer(1);
    }

    // The leading space and the capitals show that the account is made under the normalised
    // address, which the checks on the user name and the row compare with further down.
    this->Fill(" " + email.toUpper(), "123456");
    this->Account().CreateAccount();
    this->Enter("654321");
    EXPECT_EQ(this->Said(),
              (typename TestFixture::Words{"Password", "Your passwords do not match, passwords are case sensitive."}));
    this->Answer(1);
    EXPECT_FALSE(FitnessUser::LoggedIntoAccount());

    // The rows are not filled again, because a mismatch leaves in them what was typed.
    this->Account().CreateAccount();
    this->Enter("123456");
    EXPECT_EQ(this->AwaitDialog("Account Created"), "Your account was created successfully!");
    EXPECT_EQ(FitnessUser::ActiveUsername(), email);
    EXPECT_TRUE(this->Account().HasAccountPanelShown());
    EXPECT_EQ(this->Row("username").ValueField(), email);
    EXPECT_EQ(this->Row("password").ValueField(), AccountSection::UnchangedPassword);
    if (this->Texts().reportsSignUps) {
        ASSERT_EQ(this->SignUps(), 1);
        EXPECT_EQ(this->TheDevice().events.last().second, (QVariantMap{{"day", day}}));
    } else {
        EXPECT_EQ(this->SignUps(), 0);
    }
    // The record may return some time after the dialog has opened, hence the wait.
    EXPECT_TRUE(RunUntil([&] { return this->Holds(record); }, 30));
}

TYPED_TEST(EditionAccount, AFailedLoginKeepsEverythingAndAGoodOneRestartsOnTheAccount)
{
    this->StartOnline();
    const QString email = this->ConvertAccount();
    const QString accountID = FitnessUser::ServerID();
    // Stored under the account and given time to reach the server, this is the record that the
    // later login must bring back.
    const QString accountRecord = this->MakeRecord();
    this->Settle();

    this->Account().Logout();
    EXPECT_EQ(this->Said(), (typename TestFixture::Words{"Log Out", "Are you sure you want to logout?"}));
    this->Answer(2);
    EXPECT_EQ(this->AwaitDialog("Logged Out"), this->Texts().loggedOut);
    this->AwaitRestart();
    EXPECT_FALSE(FitnessUser::LoggedIntoAccount());
    EXPECT_TRUE(this->Records().GetAll().empty());

    // After the logout the app runs without an account, and this record belongs to that new state.
    // The failed login must keep it and the good one must drop it.
    const QString deviceRecord = this->MakeRecord();
    this->Settle();
    // The server id, the session and the scene are noted to prove that a refused login changes
    // none of them and restarts nothing.
    const QString deviceID = FitnessUser::ServerID();
    const QString session = FitnessUser::SessionToken();
    const QPointer<UIManager> scene = this->Scene();
    this->TheDevice().events.clear();
    this->Fill(email.toUpper(), "wrong password");
    this->Account().LoginToAccount();
    EXPECT_EQ(this->AwaitDialog("Try Again"), "Invalid Username/Password. Passwords are case sensitive.");
    this->Answer(1);
    EXPECT_EQ(this->SignUps(), 0);
    EXPECT_EQ(FitnessUser::ServerID(), deviceID);
    EXPECT_EQ(FitnessUser::SessionToken(), session);
    EXPECT_EQ(this->Records().GetAll().size(), 1);
    EXPECT_TRUE(this->Holds(deviceRecord));
    EXPECT_EQ(this->RecordFiles().size(), 1);
    EXPECT_EQ(this->Scene(), scene);

    this->Fill(email, this->m_password);
    this->Account().LoginToAccount();
    EXPECT_EQ(this->AwaitDialog("Logged In"), "You are now logged in!");
    // Cleared before the restart, so that nothing of the other account can be sent to this one.
    EXPECT_TRUE(this->Records().GetAll().empty());
    EXPECT_TRUE(this->RecordFiles().isEmpty());
    ASSERT_EQ(this->SignUps(), this->Texts().reportsSignUps ? 1 : 0);
    // A login is reported with the same event as a creation, but with an empty map where the
    // creation sends the day.
    if (this->Texts().reportsSignUps) {
        EXPECT_TRUE(this->TheDevice().events.last().second.isEmpty());
    }
    this->AwaitRestart();
    EXPECT_EQ(this->SignUps(), this->Texts().reportsSignUps ? 1 : 0);
    EXPECT_EQ(FitnessUser::ServerID(), accountID);
    EXPECT_TRUE(RunUntil([&] { return this->Holds(accountRecord); }, 30));
    EXPECT_FALSE(this->Holds(deviceRecord));
    EXPECT_EQ(this->Records().GetAll().size(), 1);
}

TYPED_TEST(EditionAccount, TheAddressAndPasswordAreChangedAfterTheirQuestionsAndTheAccountDeleted)
{
    this->StartOnline();
    const QString email = this->ConvertAccount();
    this->Settings();
    StepFrames(2);
    EXPECT_EQ(this->Row("username").ValueField(), email);

    const QString other = this->FreshAddress();
    this->Row("username").StringResult(other);
    EXPECT_EQ(this->Said(), (typename TestFixture::Words{"Email", "Change your email address to " + other + "?"}));
    this->Answer(1);
    EXPECT_EQ(this->Row("username").ValueField(), email);
    // Top() throws when the top screen is not of the type asked for, so this states that no
    // further dialog follows the refusal.
    EXPECT_THROW(TestFixture::template Top<Popup>(), DriveError);

    this->Row("username").StringResult(other);
    this->Answer(2);
    EXPECT_EQ(this->AwaitDialog("Username"), "Your username has been changed.");
    this->Answer(1);
    EXPECT_EQ(FitnessUser::ActiveUsername(), other);
    EXPECT_THROW(TestFixture::template Top<Popup>(), DriveError);

    // Five characters are refused before the password is asked for again. A longer one must then
    // be typed the same a second time, and "new secrets" against "new secret" shows that a
    // matching beginning is not enough.
    this->Row("password").StringResult("12345");
    EXPECT_EQ(this->Said(), (typename TestFixture::Words{"Password", "Your password must be at least 6 characters"}));
    this->Answer(1);
    this->Row("password").StringResult("new secret");
    EXPECT_EQ(TestFixture::template Top<StringPopup>().Message(), this->Texts().verifyPasswordChange);
    EXPECT_EQ(TestFixture::template Top<StringPopup>().Title(), this->Texts().verifyPasswordChangeTitle);
    this->Enter("new secrets");
    EXPECT_EQ(this->Said(), (typename TestFixture::Words{"Password", "Passwords do not match. Please try again."}));
    this->Answer(1);

    // Spoiled only now, after the address change has gone through, so that the server error meets
    // the password change alone. After Heal() the change is started from the row again, since the
    // failed try has ended.
    this->m_proxy.Spoil(FaultyProxy::ServerError, "PUT", "users/");
    this->Row("password").StringResult("new secret");
    this->Enter("new secret");
    EXPECT_TRUE(this->AwaitDialog(this->Texts().passwordChangeFailedTitle)
                    .startsWith("Unable to change your password. Error was "));
    this->Answer(1);
    this->m_proxy.Heal();

    this->Row("password").StringResult("new secret");
    this->Enter("new secret");
    EXPECT_EQ(this->AwaitDialog("Password"), "Your password has been changed.");
    this->Answer(1);

    this->Account().DeleteAccount();
    EXPECT_EQ(this->Said().first, "Delete");
    this->Answer(2);
    EXPECT_EQ(this->AwaitDialog(this->Texts().deletedTitle),
              "Your information has been removed from our servers. We're sorry to see you go!");
    this->AwaitRestart();
    EXPECT_FALSE(FitnessUser::LoggedIntoAccount());
}

TYPED_TEST(EditionAccount, APasswordResetTakesTheAddressAsTyped)
{
    this->StartOnline();
    const QString email = this->ConvertAccount();
    // Logs out through the user itself and not through the section, so there is no question to
    // answer and no restart to await, while the account stays on the server.
    FitnessUser::Instance->Logout();
    this->Settle();
    this->Settings();
    StepFrames(2);

    this->Account().ForgotPasswordClicked();
    // The dialog opens with the row's text, which without an account is the words "No Account" and
    // not an address.
    EXPECT_EQ(TestFixture::template Top<StringPopup>().Text(), "No Account");
    this->Enter("ann");
    EXPECT_EQ(this->Said(), (typename TestFixture::Words{"Email", "Please enter a valid email address."}));
    this->Answer(1);

    this->Account().ForgotPasswordClicked();
    this->Enter(this->FreshAddress());
    EXPECT_EQ(this->AwaitDialog("No Account"), "There is no account associated with that email.");
    this->Answer(1);

    this->Account().ForgotPasswordClicked();
    // An existing address typed in capitals is still found, yet the row keeps it as typed, whereas
    // creating an account leaves the lower-cased form there.
    this->Enter(email.toUpper());
    EXPECT_TRUE(this->AwaitDialog("Password").startsWith("Thank you. If an account exists with this email"));
    EXPECT_EQ(this->Row("username").ValueField(), email.toUpper());
}
