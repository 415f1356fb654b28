/*
 * Drives the account section of the settings through logging out, logging in, creating, changing
 * the password and deleting, against a server reached through a proxy. A test fills in the account
 * fields, calls an action, answers the dialogs by button number and then looks at the records, the
 * files and the device's recorded events. Logging out, logging in and deleting end in a restart of
 * the app, so no reference to a screen or toolbar may be kept across AwaitRestart. What must
 * outlive a restart is held as an ID or an address instead.
 */
#include "MenuFixture.h"
#include "backend/account/FitnessUser.h"
#include "base/AppInfo.h"
#include "base/Files.h"
#include "base/Text.h"
#include "shell/account/UserAccountWindow.h"
#include "support/FaultyProxy.h"
#include "support/ScriptedDevice.h"
#include "ui/dialogs/StringPopup.h"
#include "vormack/menu/VormackAccountHandler.h"
#include "vormack/menu/VormackSettings.h"
#include "vormack/tutorial/VormackTutorial.h"

namespace {

class VormackAccountTest : public MenuFixture {
protected:
    // The address is set here because the tests start the app in their first line. The proxy is a
    // member and so already exists when this body runs.
    VormackAccountTest() { m_serverUrl = m_proxy.Url(); }

    // Gives the settings screen, opening it only if it is nowhere on the stack. Searching the
    // whole stack rather than the top means that a dialog lying over the screen does not lead to a
    // second copy. After a restart the next call opens a new one.
    static VormackSettings& Settings()
    {
        if (auto* screen = Bar().FindOnStack<VormackSettings>())
            return *screen;
        Bar().PushSettings();
        StepFrames(2);
        return Top<VormackSettings>();
    }
    static AccountSection& Account() { return *Settings().Account(); }

    static void Fill(const QString& email, const QString& password) { FillAccount(Settings(), email, password); }

    /// Closes the message whose button restarts the app, and goes through the start as a new device would, without an
    /// account, up to the exercise scene.
    void AwaitRestart()
    {
        // Taken before the button is pressed: the pointer turns null when the old toolbar is
        // destroyed, which is the sign that the old app is gone.
        const QPointer<VormackToolbar> old = VormackToolbar::Instance;
        Answer(1);
        ASSERT_TRUE(RunUntil([&] { return !old; }, 30));
        // This condition also acts: each poll closes at most one screen that stands in the way,
        // and the next poll looks at what has come up behind it. The manager may be missing for a
        // while during the restart, hence the null check.
        const auto atScene = [] {
            UIState* top = UIManager::ManagerInstance ? UIManager::ManagerInstance->CurrentState() : nullptr;
            if (auto* window = qobject_cast<UserAccountWindow*>(top))
                window->UseAnonymously();
            else if (top && top->metaObject()->className() == std::string_view("AccountWizard"))
                UIManager::ManagerInstance->BackPressed();
            else if (auto* tutorial = qobject_cast<VormackTutorial*>(top))
                tutorial->CancelTutorial();
            // The tutorial may be the current state of a toolbar that already exists, so the
            // toolbar alone does not prove that the scene has been reached.
            return VormackToolbar::Instance && VormackToolbar::Instance->CurrentState()
                   && !qobject_cast<VormackTutorial*>(VormackToolbar::Instance->CurrentState());
        };
        ASSERT_TRUE(RunUntil(atScene, 60));
        AwaitExerciseScene();
    }

    /// A plan of one exercise, with a finished session of it.
    static ExerciseLogPtr MakeSession(const QString& name)
    {
        // The caller keeps the session's UniqueID, since the object itself does not show whether
        // the record is still there after a restart.
        auto plan = std::make_shared<VormackBlueprint>();
        plan->SetName(name);
        Exercises().AddVormack(plan);
        auto session = std::make_shared<ExerciseLog>(*plan);
        Sessions().AddObject(session);
        session->SetDirty(true);
        return session;
    }
    // Counts by event name only; the parameters are compared separately through the last event.
    int SignUps() const
    {
        return int(std::ranges::count_if(TheDevice().events,
                                         [](const auto& event) { return event.first == AccountSection::SignUpEvent; }));
    }

    // A new GUID for each call, so no run meets an account left by an earlier one.
    static QString FreshAddress() { return NewGuid() + "@example.com"; }

    FaultyProxy m_proxy;
};

} // namespace

TEST_F(VormackAccountTest, ALoginCountsOneSignUpAndLeavesTheDevicesRecordsBehind)
{
    // Three owners follow each other here: the converted account, the device after the logout, and
    // the first account again. Each of the first two gets one session, and the end shows that only
    // the account's own comes back.
    StartVormackOnline();
    const QString email = ConvertAccount();
    const QString accountSession = MakeSession("Account's")->UniqueID();
    // The session has to reach the server now, because the logout empties the device and the last
    // part of the test can get it only from there.
    Settle();

    Account().Logout();
    Answer(2);
    EXPECT_EQ(AwaitDialog("Logged Out"), "You have been logged out.");
    AwaitRestart();
    EXPECT_FALSE(FitnessUser::LoggedIntoAccount());
    EXPECT_EQ(Sessions().Count(), 0);

    const QString deviceSession = MakeSession("Device's")->UniqueID();
    Settle();
    const QString deviceAccount = FitnessUser::ServerID();
    // Dropped so that the count below starts at zero and covers the two login attempts only.
    TheDevice().events.clear();
    // A refused login must change nothing: no sign-up is counted, the device keeps its server ID
    // and its session stays.
    Fill(email, "wrong password");
    Account().LoginToAccount();
    EXPECT_EQ(AwaitDialog("Try Again"), "Invalid Username/Password. Passwords are case sensitive.");
    Answer(1);
    EXPECT_EQ(SignUps(), 0);
    EXPECT_EQ(FitnessUser::ServerID(), deviceAccount);
    EXPECT_NE(Sessions().GetObject(deviceSession), nullptr);

    Fill(email, m_password);
    Account().LoginToAccount();
    EXPECT_EQ(AwaitDialog("Logged In"), "You are now logged in!");
    // Cleared before the restart, so that nothing of the other account can be sent to this one.
    EXPECT_EQ(Sessions().Count(), 0);
    // The files are checked besides the manager, since a file left behind would be loaded again at
    // the restart.
    EXPECT_TRUE(Files::List(AppInfo::DataPath("ExerciseLog"), ".json").isEmpty());
    ASSERT_EQ(SignUps(), 1);
    // A login sends the event without parameters, whereas creating an account adds the day.
    EXPECT_TRUE(TheDevice().events.last().second.isEmpty());
    AwaitRestart();
    EXPECT_EQ(SignUps(), 1);
    // The folder was empty before the restart, so the session can only have come from the server,
    // which may take some time.
    EXPECT_TRUE(RunUntil([&] { return Sessions().GetObject(accountSession) != nullptr; }, 30));
    EXPECT_EQ(Sessions().GetObject(deviceSession), nullptr);
    EXPECT_EQ(Sessions().Count(), 1);
}

TEST_F(VormackAccountTest, CreatingCountsTheDayAndTheEditionsOwnTextsFollow)
{
    StartVormackOnline();
    // Read before the account is made, so the event is compared with the count as it stood then.
    const int day = User().DayCount();
    const QString email = FreshAddress();
    Fill(email, "123456");
    Account().CreateAccount();
    // Creating asks for the password a second time, and the same text has to be given.
    Enter("123456");
    EXPECT_EQ(AwaitDialog("Account Created"), "Your account was created successfully!");
    ASSERT_EQ(SignUps(), 1);
    EXPECT_EQ(TheDevice().events.last().second, (QVariantMap{{"day", day}}));
    Answer(1);

    // Makes the password change fail at the server while other requests still pass.
    m_proxy.Spoil(FaultyProxy::ServerError, "PUT", "users/");
    // Hands the row its result directly, as its text dialog would. The row then asks for the same
    // text again before anything is sent.
    Settings().Row("password")->StringResult("new secret");
    EXPECT_EQ(Top<StringPopup>().Message(), "Please verify your password change");
    EXPECT_EQ(Top<StringPopup>().Title(), "");
    Enter("new secret");
    EXPECT_TRUE(AwaitDialog("Password").startsWith("Unable to change your password. Error was "));
    Answer(1);
    // Must come before the deletion, which needs a server that answers again.
    m_proxy.Heal();

    Account().DeleteAccount();
    Answer(2);
    EXPECT_EQ(AwaitDialog("Account Deleted"),
              "Your information has been removed from our servers. We're sorry to see you go!");
    AwaitRestart();
    EXPECT_FALSE(FitnessUser::LoggedIntoAccount());
}
