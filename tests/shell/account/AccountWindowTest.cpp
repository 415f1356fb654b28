/*
 * Walks through the account window by taps and typed text: signing up, logging in, going on
 * anonymously and resetting a password, against a test server behind a proxy that can fail on
 * demand. The shared fixture opens the window on a fresh device and fills its form; the helpers
 * here add the repeated password of a sign-up and the browser's part in a reset. Where a test
 * needs an existing account, it makes one on the first device and then moves to another, so a
 * diary seen after the login has come from the server.
 */
#include "AccountScreensFixture.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "shell/account/AccountCreator.h"
#include "shell/account/AccountHandler.h"
#include "shell/account/UserAccountWindow.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {

class AccountWindow : public AccountScreensFixture {
protected:
    // The window asks for the password a second time after the form is submitted, which the last
    // line answers.
    void SignUp(const QString& email)
    {
        FillForm(email, m_password);
        app->Tap("@SubmitButton");
        Enter(m_password);
    }

    // The reply belongs to the access manager that made it, so it is read here but not deleted,
    // and that manager has to outlive the call.
    static QByteArray Finish(QNetworkReply* reply)
    {
        const OutsideWork waiting;
        EXPECT_TRUE(RunUntil([reply] { return reply->isFinished(); }));
        return reply->readAll();
    }

    /// Does in a browser's place what the mail to this address asks for.
    static void FollowResetLink(const QString& email, const QByteArray& newPassword)
    {
        QString mail;
        for (const QString& path : Files::List(TestServerFolder() + "/mail", ".eml")) {
            // If several mails went to the address, the one listed last is used.
            if (const QString text = QString::fromUtf8(Files::Read(path).value()); text.contains("To: " + email))
                mail = text;
        }
        // Takes the first link that begins a line of the mail, up to the next white space.
        const QUrl link(QRegularExpression(R"(\n(http\S+))").match(mail).captured(1));
        ASSERT_FALSE(link.isEmpty());

        QNetworkAccessManager browser;
        const QString page = QString::fromUtf8(Finish(browser.get(QNetworkRequest(link))));
        QString action = QRegularExpression(R"(<form[^>]* action=['"]([^'"]+))").match(page).captured(1);
        // The page writes slashes as entities, and its action may be relative, so it is unescaped
        // and then resolved against the link.
        QNetworkRequest form(link.resolved(QUrl(action.replace("&#x2F;", "/"))));
        form.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        // The password goes into the form as it stands and must not contain characters that need
        // encoding, such as & or +.
        Finish(browser.post(form, "token=" + QUrlQuery(link).queryItemValue("token").toUtf8()
                                      + "&new_password=" + newPassword));
    }
};

} // namespace

TEST(AccountAddresses, EachScreenHasItsOwnCheck)
{
    // The three checks differ on purpose of the table: a trailing space passes the creator alone,
    // a trailing newline the handler too. Both take "ann.lee@example" but not "ann@example", the
    // dot before the @ being the difference, while the window refuses both.
    const struct {
        const char* text;
        bool window, handler, creator;
    } cases[] = {
        {"Ann.Lee+diet@Example.com", true, true, true}, {"ann.lee@example", false, true, true},
        {"ann@example.com ", false, false, true},       {"ann@example.com\n", false, true, true},
        {"@example.com", false, false, false},          {"ann@example.", false, false, false},
        {"ann@example", false, false, false},           {"", false, false, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(UserAccountWindow::IsEmailValid(each.text), each.window) << each.text;
        EXPECT_EQ(AccountHandler::IsEmailValid(each.text), each.handler) << each.text;
        EXPECT_EQ(AccountCreator::IsEmailValid(each.text), each.creator) << each.text;
    }
}

TEST_F(AccountWindow, ChecksTheFormAndSignsUp)
{
    const QString email = FreshAddress();
    OpenAccountWindow();
    // On a new device the account window has nothing beneath it, so the back key leaves the app.
    UIManager::ManagerInstance->BackPressed();
    EXPECT_EQ(TheDevice().timesLeft, 1);

    FillForm("ann", m_password);
    app->Tap("@SubmitButton");
    Dismiss("Please enter a valid email address as your username.");
    FillForm(email, "12345");
    app->Tap("@SubmitButton");
    Dismiss("it needs to be at least 6 characters.");
    FillForm(email, m_password);
    app->Tap("@SubmitButton");
    // The same letters in capitals have to count as a different password.
    Enter(m_password.toUpper());
    Dismiss("Your passwords do not match");
    EXPECT_TRUE(proxy.Seen("POST", "users").isEmpty());

    // Typed in capitals, the address is expected in small letters as the username below.
    SignUp(email.toUpper());
    app->See("Your account was created successfully!");
    UIManager::ManagerInstance->BackPressed();
    app->See("Welcome to Tressin");
    EXPECT_EQ(FitnessUser::ActiveUsername(), email);
    EXPECT_TRUE(LocalUser::Instance->RecentAccountCreation());
    // The default is true, so false proves that the sign-up stored the flag.
    EXPECT_FALSE(SaveSystem::GetBool("ShowV9Features", true));
}

TEST_F(AccountWindow, TellsATakenAddressAndAWrongPasswordFromAFailingServer)
{
    const QString email = OpenSignedIn();
    LogBanana();
    OpenAccountWindow();

    SignUp(email);
    Dismiss("An account already exists with that email.");
    EXPECT_FALSE(FitnessUser::ParseUser());
    // Covers an error status and a web page in place of the expected reply; both have to read as
    // an unreachable server, not as a wrong password or a taken address.
    for (const auto fault : {FaultyProxy::ServerError, FaultyProxy::HtmlPage}) {
        proxy.Spoil(fault);
        SignUp(FreshAddress());
        Dismiss("There was an error creating your account: We could not reach our servers.");
        LogInFromWindow(email, m_password);
        Dismiss("We could not reach our servers.");
        app->Tap("@ForgotPasswordButton");
        app->Key("Enter");
        Dismiss("We could not reach our servers.");
        // LogInFromWindow switched the form to logging in; the next round begins with a sign-up
        // and needs it switched back.
        app->Tap("@ToggleLoginButton");
    }
    proxy.Heal();

    TheDevice().SetReachable(false);
    LogInFromWindow(email, m_password);
    Dismiss("We are unable to login to your account because you are not online.");
    TheDevice().SetReachable(true);
    LogInFromWindow(email, "");
    Dismiss("Please enter your password first.");
    LogInFromWindow(email, "wrong horse");
    Dismiss("Invalid Username/Password.");

    LogInFromWindow(email, m_password);
    app->See("You are now logged in!");
    UIManager::ManagerInstance->BackPressed();
    AwaitDiet();
    EXPECT_EQ(FoodsToday(), 1);
}

TEST_F(AccountWindow, OfflineSigningUpSaysAtOnceThatItNeedsTheNetwork)
{
    OpenAccountWindow();
    TheDevice().SetReachable(false);
    // Address and password are both invalid, so the message shows that the network is checked
    // before the form.
    FillForm("ann", "");
    app->Tap("@SubmitButton");
    EXPECT_TRUE(app->Sees("We are unable to create your account because you are not online."));
}

TEST_F(AccountWindow, AFailedAnonymousSignUpCanBeRepeated)
{
    OpenAccountWindow();
    // The first attempt fails by waiting: the request hangs, the network goes, and thirty seconds
    // pass before the message is looked for.
    proxy.Spoil(FaultyProxy::Hang, "POST", "users");
    app->Tap("@AnonButton");
    TheDevice().SetReachable(false);
    PassTime(30);
    app->See("We could not reach our servers.");
    TheDevice().SetReachable(true);

    // The server makes the account, and the app never hears of it.
    proxy.Spoil(FaultyProxy::CutReply, "POST", "users");
    app->Tap("@AnonButton");
    app->See("We could not reach our servers.");

    proxy.Heal();
    app->Tap("@AnonButton");
    app->See("Welcome to Tressin");
    // The device's id is the anonymous username, so the attempt after the lost reply meets an
    // account of that name on the server and still has to get in.
    EXPECT_EQ(FitnessUser::ActiveUsername(), FitnessUser::DeviceID());
}

TEST_F(AccountWindow, AForgottenPasswordIsResetThroughTheMail)
{
    const QString email = OpenSignedIn();
    OpenAccountWindow();
    app->Tap("@ForgotPasswordButton");
    Enter("ann");
    Dismiss("Please enter a valid email address.");
    // The refused address leaves the text dialog in place, so the next one is entered without
    // another tap.
    Enter(FreshAddress());
    Dismiss("There is no account associated with that email.");

    // Asked for at 11:55, the mail blocks another request for ten minutes, until 12:05; crossing
    // noon also tests the "pm".
    Clock::Set(DateTime(2026, 3, 7, 11, 55, 0));
    app->Tap("@ForgotPasswordButton");
    Enter(email);
    Dismiss("password reset instructions will be mailed");
    app->Tap("@ForgotPasswordButton");
    Dismiss("Please wait until 12:05 pm for it to arrive.");

    FollowResetLink(email, "brand-new");
    LogInFromWindow(email, "brand-new");
    Dismiss("You are now logged in!");
    app->See("Daily Goal");
}

TEST_F(AccountWindow, ADiaryBegunOfflineSurvivesTheLogin)
{
    const QString email = OpenSignedIn();
    Launch(false, "second");
    app = &OpenWindow();
    app->See("Welcome to Tressin");
    UIManager::ManagerInstance->BackPressed();
    AwaitDiet();
    LogBanana();
    // With the intro out of the way, the online start below comes to the account window.
    SaveSystem::SetBool("ShowIntroTutorial", false);

    Launch(true, "second");
    app = &OpenWindow();
    app->See("Create your account");
    LogInFromWindow(email, m_password);
    Dismiss("You are now logged in!");
    AwaitDiet();
    // The account's own diary was empty, so the one food is the one entered before the login.
    EXPECT_EQ(FoodsToday(), 1);
}
