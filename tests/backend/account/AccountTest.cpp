/*
 * Takes the user account through sign-up, conversion to an e-mail account, login, refresh, saving,
 * logout and deletion against a test server, with a proxy in between that can refuse, cut, hold or
 * replace replies. Boot stands for a start of the app on a named device, so what is still there
 * after it must have been stored. The cases compare the outcome text with the session, the
 * server's copy and the device's files, because a failure halfway can change one of them and not
 * the others.
 */
#include "AccountFixture.h"
#include "backend/services/FitnessLibrary.h"
#include "backend/services/SaveSystem.h"
#include "base/AppInfo.h"
#include "base/Files.h"
#include "base/Json.h"

#include <QDirIterator>
#include <cmath>

class Accounts : public AccountFixture {
protected:
    /// Signs up anonymously and leaves a record and a setting on the device.
    void StartWithLocalData()
    {
        ASSERT_EQ(SignUp(), "ok");
        // The sign-up can report its end before the library is registered, so this is waited for
        // as well; HasLocalData expects exactly one library file.
        ASSERT_TRUE(RunUntil([] { return FitnessLibrary::Instance && FitnessLibrary::Instance->Registered(); }));
        ASSERT_TRUE(RunUntilIdle());
        SaveSystem::SetString("Theme", "dark");
        userId = FitnessUser::ServerID();
        deviceId = FitnessUser::DeviceID();
        ASSERT_TRUE(HasLocalData());
    }

    // Compares with the device id kept by StartWithLocalData, so it has a meaning only after that.
    // A device that was given a new id counts as having lost its data.
    bool HasLocalData() const
    {
        return FitnessUser::DeviceID() == deviceId && SaveSystem::GetString("Theme") == "dark"
               && Files::List(AppInfo::DataPath("FitnessLibrary"), ".json").size() == 1;
    }

    // Joins the content of every file below the data directory, so that a search finds a trace
    // whichever file holds it. A file that cannot be read adds nothing.
    static QByteArray EverythingOnDisk()
    {
        QByteArray all;
        for (QDirIterator files(AppInfo::Current().DataDirectory, QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();)
            all += Files::Read(files.next()).value_or(QByteArray());
        return all;
    }

    QString userId;
    QString deviceId;
};

// The password is computed from the device id, and an account made with one result opens only with
// the same result. If a known id gave another number, its anonymous user would be locked out.
TEST_F(Accounts, TheAnonymousPasswordNeverChanges)
{
    EXPECT_EQ(FitnessUser::CreatePassword(""), "7046029254386353131");
    EXPECT_EQ(FitnessUser::CreatePassword("0b1e7c52-3f4a-4d8e-9a61-5c2d7e8f9a0b"), "14924174308467785248");
}

TEST_F(Accounts, AFirstStartWaitsForANetworkAndMakesOneUser)
{
    Boot("new", false);
    EXPECT_EQ(Refresh(), "Null User");
    // Two calls made offline have to end in one request: the first waits for the network and the
    // second must not add a user of its own.
    Account().CreateAnonUser(Done());
    Account().CreateAnonUser();
    EXPECT_TRUE(RunUntilIdle());
    // No call is due on the frame loop, so the waiting sign-up does not poll; the return of the
    // network has to wake it.
    EXPECT_FALSE(FrameLoop::Instance().SecondsToNextCall());

    TheDevice().SetReachable(true);
    ASSERT_EQ(Outcome(), "ok");
    EXPECT_TRUE(Account().Verified());
    ASSERT_EQ(proxy.Seen("POST", "users").size(), 1);
    const QString id = FitnessUser::DeviceID();
    // The body is compared as text, so the order of the fields counts as well as their values. The
    // device id serves as user name, as DeviceID and as the first part of the e-mail address.
    EXPECT_EQ(QString(proxy.Seen("POST", "users")[0].body),
              QString(R"({"username":"%1","password":"%2","email":"%1@anonymous.invalid","Logins":1,"DayCount":1,)"
                      R"("FirstDay":{"__type":"Date","iso":"2026-03-07T00:00:00"},"Tressin":true,)"
                      R"("CreatedWith":"Tressin","DeviceID":"%1"})")
                  .arg(id, FitnessUser::CreatePassword(id)));

    // After a restart the stored user is there at once, but it counts as verified only when a
    // refresh has succeeded.
    Boot("new");
    EXPECT_TRUE(FitnessUser::HasParseUser());
    EXPECT_FALSE(Account().Verified() || Account().HasAccount());
    EXPECT_EQ(Refresh(), "ok");
    EXPECT_TRUE(Account().Verified());
    EXPECT_EQ(OnServer("LastLoginUsing"), QString("Tressin " + AppInfo::Version()));
}

TEST_F(Accounts, AFailedSignUpLeavesNoUserAndALostReplyLosesNoAccount)
{
    // With the cut reply, the last of the three, the server can have made the user although the
    // app sees only a failure.
    for (const FaultyProxy::Fault fault : {FaultyProxy::Refuse, FaultyProxy::HtmlPage, FaultyProxy::CutReply}) {
        proxy.Spoil(fault, "POST", "users");
        EXPECT_EQ(SignUp(), "Unknown");
        EXPECT_FALSE(FitnessUser::ParseUser() || Account().Verified());
    }
    const QString id = FitnessUser::DeviceID();
    proxy.Heal();
    // The user name is taken by then, so the next sign-up goes on to a login. That fails once
    // here, and the try after it must reach the same account.
    proxy.Spoil(FaultyProxy::ServerError, "POST", "login", 1);
    EXPECT_EQ(SignUp(), "InternalServerError");
    EXPECT_EQ(SignUp(), "ok");
    EXPECT_EQ(FitnessUser::ActiveUsername(), id);
    EXPECT_EQ(SignUp(), "Already Logged In");
}

TEST_F(Accounts, TheAnonymousAccountBecomesAnEmailAccountAndNothingSecretIsLoggedOrStored)
{
    // Starts before the sign-up, so that the password and the token used there are covered by the
    // search at the end.
    const LogCapture log;
    StartWithLocalData();
    QStringList secrets{Password, "wrong guess", FitnessUser::CreatePassword(deviceId), "from a reply"};
    const QString oldToken = FitnessUser::SessionToken();
    // The server sends this value back in its replies, so finding it in a log would show that a
    // reply's body was written there.
    Account().Set("CreatedWith", "from a reply", true);

    // The conversion must succeed even though logout requests fail. The space and the capitals in
    // the typed address are gone from the stored one.
    proxy.Spoil(FaultyProxy::ServerError, "POST", "logout");
    ASSERT_EQ(Change(" " + address.toUpper(), Password), "ok");
    EXPECT_EQ(Account().Email(), address);
    EXPECT_EQ(FitnessUser::ServerID(), userId);
    EXPECT_TRUE(HasLocalData() && FitnessLibrary::Instance);
    EXPECT_EQ(proxy.Seen("POST", "classes/AccountSignup").size(), 1);
    EXPECT_FALSE(EverythingOnDisk().contains(Password));
    // The conversion can replace the session, so the token from before and the one from after are
    // both searched for.
    secrets << oldToken << FitnessUser::SessionToken();

    Boot("second");
    EXPECT_EQ(Login(address, "wrong guess"), "refused");
    EXPECT_EQ(Login(address.toUpper(), Password), "ok");
    EXPECT_EQ(Refresh(), "ok");
    EXPECT_EQ(FitnessUser::ServerID(), userId);
    EXPECT_EQ(FitnessUser::Get<QString>("CreatedWith", {}), "from a reply");
    // From here the replies are plain text instead of JSON. Both calls must fail without carrying
    // that text into a log through their error.
    proxy.Answer(200, "from a reply");
    EXPECT_EQ(Refresh(), "Unknown");
    EXPECT_EQ(Login(address, Password), "refused");

    secrets << FitnessUser::SessionToken();
    for (const QString& secret : secrets)
        EXPECT_FALSE(log.Contains(secret) || Account().DebugLog().contains(secret)) << secret;
    // A login sent as GET would carry the password in its address, which servers and proxies
    // commonly log.
    EXPECT_TRUE(proxy.Seen("GET", "login").isEmpty());
}

TEST_F(Accounts, TheAnonymousAccountsNameAndSecretsNeverReachALog)
{
    const LogCapture log;
    QString notes;
    proxy.Spoil(FaultyProxy::ServerError, "POST", "users", 1);
    EXPECT_EQ(SignUp(), "InternalServerError");
    EXPECT_EQ(SignUp(), "ok");
    const QString id = FitnessUser::DeviceID();
    // The device id is treated as a secret here, because it is the anonymous user's name and the
    // password can be computed from it.
    QStringList secrets{id, FitnessUser::CreatePassword(id), FitnessUser::SessionToken()};

    RevokeSession();
    EXPECT_EQ(Refresh(), "ok");
    // The steps of this test can each bring a new session, so the token is collected again after
    // them.
    secrets << FitnessUser::SessionToken();
    proxy.Spoil(FaultyProxy::ServerError, "PUT", "users", 1);
    Account().Set("DayCount", 3, true);
    ASSERT_TRUE(RunUntilIdle());
    secrets << FitnessUser::SessionToken();
    // Collected before the restart, so that the search does not depend on what the next start
    // keeps of these notes.
    notes += Account().DebugLog();

    Boot();
    RevokeSession();
    proxy.Spoil(FaultyProxy::ServerError, "POST", "login", 1);
    Refresh();
    Account().PasswordCancelled();
    EXPECT_EQ(Refresh(), "ok");
    secrets << FitnessUser::SessionToken();
    notes += Account().DebugLog();

    // Proves that both places were written to at all; a search through empty logs would pass
    // without showing anything.
    EXPECT_TRUE(notes.contains("User Startup") && log.Contains("trying to create the anonymous user"));
    for (const QString& secret : secrets)
        EXPECT_FALSE(log.Contains(secret) || notes.contains(secret)) << secret;
}

TEST_F(Accounts, ADamagedDeviceStoreTakesTheDeviceIdBackFromTheAnonymousSession)
{
    StartWithLocalData();
    const QString store = AppInfo::DataPath("preferences.jsonl");
    // Another device is started first, so that the file is not changed under a running app that
    // still holds its values. The path was computed earlier and goes on naming the first device's
    // store.
    const auto damage = [&](bool wholly) {
        Boot("elsewhere");
        const QByteArray sound = Files::Read(store).value_or(QByteArray());
        ASSERT_TRUE(sound.contains("\"DeviceID\""));
        // Either the file is emptied, or only the key is replaced by a byte that is not valid
        // UTF-8, which leaves the other entries as they were.
        ASSERT_TRUE(
            Files::WriteAtomically(store, wholly ? QByteArray() : QByteArray(sound).replace("\"DeviceID\"", "\xff")));
        Boot();
    };
    for (const bool wholly : {false, true}) {
        damage(wholly);
        EXPECT_EQ(FitnessUser::DeviceID(), deviceId);
        // Without a session the refresh has to log in again, and that works only with the password
        // belonging to the recovered id.
        RevokeSession();
        EXPECT_EQ(Refresh(), "ok");
        EXPECT_EQ(FitnessUser::ServerID(), userId);
        Boot();
        EXPECT_EQ(FitnessUser::DeviceID(), deviceId) << "kept in the store again";
    }

    // An e-mail account's name is no device id.
    ASSERT_EQ(Change(address, Password), "ok");
    damage(true);
    EXPECT_NE(FitnessUser::DeviceID(), deviceId);
    EXPECT_FALSE(FitnessUser::DeviceID().contains(u'@'));
}

TEST_F(Accounts, AConversionSurvivesALostReplyAndAFailedLogin)
{
    StartWithLocalData();
    // The server makes the change and only its reply is lost, so the app has to find out that it
    // went through instead of reporting a failure.
    proxy.Spoil(FaultyProxy::CutReply, "PUT", "users", 1);
    EXPECT_EQ(Change(address, Password), "ok");
    EXPECT_EQ(OnServer("username"), address);

    Boot("second");
    StartWithLocalData();
    proxy.Spoil(FaultyProxy::ServerError, "POST", "login");
    Account().ChangeUsernamePassword(NewAddress(), Password, Done());
    // The sign of progress is the return to the Start scene, which the fixture counts, and not the
    // callback's outcome.
    ASSERT_TRUE(RunUntil([&] { return reboots == 1; }));
    Boot("second");
    EXPECT_EQ(Refresh(), "ok");
    EXPECT_TRUE(FitnessUser::LoggedIntoAccount() && HasLocalData());
}

TEST_F(Accounts, ARefusedChangeOrLoginChangesNothing)
{
    ASSERT_EQ(Change(address, Password), "ok");
    Boot("second");
    StartWithLocalData();
    const QString token = FitnessUser::SessionToken();

    EXPECT_EQ(Change(address, Password), "UsernameTaken");
    // The request is lost, so the app cannot tell whether the change was made, and a login with
    // these credentials would succeed.
    proxy.Spoil(FaultyProxy::CutRequest, "PUT", "users", 1);
    EXPECT_EQ(Change(address, Password), "Unknown"); // The password fits, but that account is another one.
    EXPECT_EQ(Login(address, "wrong guess"), "refused");

    EXPECT_EQ(Refresh(), "ok");
    EXPECT_EQ(Account().Username(), deviceId);
    // The same token as before shows that none of the refused attempts replaced the session.
    EXPECT_EQ(FitnessUser::SessionToken(), token);
    EXPECT_EQ(OnServer("email"), QString(deviceId + "@anonymous.invalid"));
    EXPECT_TRUE(HasLocalData() && FitnessLibrary::Instance);

    // Logging in as the user who is already there keeps the library. A login as another user must
    // drop it, since its records belong to the former one.
    EXPECT_EQ(Login(deviceId, FitnessUser::CreatePassword(deviceId)), "ok");
    EXPECT_TRUE(FitnessLibrary::Instance);
    EXPECT_EQ(Login(address, Password), "ok");
    EXPECT_FALSE(FitnessLibrary::Instance);
}

TEST_F(Accounts, ANewPasswordIsSentOnceAndItsSessionOutlastsARestart)
{
    ASSERT_EQ(Change(address, Password), "ok");
    // Clears the proxy's record, so that the password sent by the first conversion is not counted
    // below.
    proxy.Forget();
    Account().Save();
    ASSERT_EQ(Change(address, "another one"), "ok");
    const QString renamed = NewAddress();
    // An empty password leaves the present one in force, as the last login shows, and must not be
    // sent as a new one.
    ASSERT_EQ(Change(renamed, ""), "ok");
    Boot();
    EXPECT_EQ(Refresh(), "ok");
    EXPECT_EQ(Account().Email(), renamed);

    int withPassword = 0;
    for (const FaultyProxy::Request& save : proxy.Seen("PUT", "users"))
        withPassword += save.body.contains("password");
    EXPECT_EQ(withPassword, 1);
    EXPECT_EQ(Login(renamed, "another one"), "ok");
}

TEST_F(Accounts, ASettingIsNotLostToARunningSaveARefreshOrARestart)
{
    ASSERT_EQ(SignUp(), "ok");
    // Holds the first save's reply, so that the next values are set while that save is still
    // running. Its late end must not mark them as delivered.
    proxy.Spoil(FaultyProxy::HoldReply, "PUT", "users", 1);
    Account().Set("DayCount", 2, true);
    ASSERT_TRUE(RunUntil([&] { return proxy.HeldCount() == 1; }));
    Account().Set("DayCount", 3, true);
    // JSON has no way to write NaN; this value must not keep the day count beside it from being
    // saved.
    Account().Set("Logins", NAN, true);
    proxy.Release();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(OnServer("DayCount").To<int>(), 3);

    Boot("first", false);
    EXPECT_EQ(Refresh(), "OFFLINE");
    // Offline, the change can only be stored. The restart drops what is in memory, and the refresh
    // must deliver the 4 before the server's older 3 can replace it.
    Account().Set("DayCount", 4, true);
    EXPECT_TRUE(RunUntilIdle());
    Boot();
    EXPECT_EQ(Refresh(), "ok");
    EXPECT_EQ(OnServer("DayCount").To<int>(), 4);

    // Once delivered, it no longer stands in the way of another device's change.
    ASSERT_TRUE(
        Succeeds(ParseConnection::SendUpdateRequest(FitnessUser::ParseUser()->EndPoint(), R"({"DayCount":5})")));
    Boot();
    EXPECT_EQ(Refresh(), "ok");
    EXPECT_EQ(FitnessUser::Get("DayCount", 0), 5);
}

TEST_F(Accounts, ABackendThatRefusesSavesIsNotAskedWithoutEnd)
{
    ASSERT_EQ(SignUp(), "ok");
    proxy.Spoil(FaultyProxy::ServerError, "PUT", "users");
    Account().Set("DayCount", 2, true);
    // This wait is meant to run out: a third request within it would mean that a refused save is
    // repeated on and on.
    EXPECT_FALSE(RunUntil([&] { return proxy.Seen("PUT", "users").size() > 2; }, 60));
    EXPECT_EQ(proxy.Seen("PUT", "users").size(), 2);
    EXPECT_EQ(proxy.Seen("POST", "classes/ErrorReport").size(), 1);
}

TEST_F(Accounts, TheAnonymousAccountGetsANewSessionAfterARefusedSave)
{
    StartWithLocalData();
    for (const bool loginFailsAtFirst : {false, true}) {
        Boot();
        RevokeSession();
        // The flag doubles as the number of replies to spoil, 0 in the first pass and 1 in the
        // second.
        proxy.Spoil(FaultyProxy::ServerError, "POST", "login", loginFailsAtFirst);
        // Saves 7 in the first pass and 8 in the second, so that a value left from the first
        // cannot satisfy the second.
        Account().Set("DayCount", 7 + loginFailsAtFirst, true);
        ASSERT_TRUE(RunUntilIdle());
        EXPECT_EQ(Account().Verified(), !loginFailsAtFirst);
        // When the login failed too, the change stays on the device until the refresh of the next
        // start delivers it.
        if (loginFailsAtFirst) {
            Boot();
            EXPECT_EQ(Refresh(), "ok");
        }
        EXPECT_EQ(FitnessUser::ServerID(), userId);
        EXPECT_EQ(OnServer("DayCount").To<int>(), 7 + loginFailsAtFirst);
        EXPECT_TRUE(HasLocalData());
    }
}

TEST_F(Accounts, OnlyAnAnonymousAccountThatIsGoneMakesARefreshEraseTheDevice)
{
    StartWithLocalData();
    for (const FaultyProxy::Fault fault : Faults) {
        proxy.Spoil(fault, "GET", "users/me");
        EXPECT_EQ(Refresh(), fault == FaultyProxy::ServerError ? "InternalServerError" : "Unknown");
        // A failed request says nothing about whether the account exists, so it costs the verified
        // state but no data.
        EXPECT_TRUE(!Account().Verified() && HasLocalData());
    }
    proxy.Heal();
    RevokeSession();
    EXPECT_EQ(Refresh(), "ok");
    EXPECT_TRUE(FitnessUser::ServerID() == userId && HasLocalData());

    // With the user itself deleted, a new login cannot help as it did for the revoked session, and
    // only now is the device cleared.
    ASSERT_TRUE(Succeeds(ParseConnection::SendDeleteRequest("users/" + userId)));
    EXPECT_EQ(Refresh(), "Invalid Session");
    EXPECT_FALSE(FitnessUser::ParseUser() || HasLocalData());
}

TEST_F(Accounts, AnEmailAccountWithoutASessionAsksForItsPassword)
{
    ASSERT_EQ(Change(address, Password), "ok");
    for (const QString& typed : {QString(Password), QString()}) {
        Boot(typed.isEmpty() ? "cancels" : "answers");
        // The device knows the name of an e-mail account but has no session for it, so the sign-up
        // has to ask for the password instead of making a new user.
        Account().SetUsername(address);
        QString message;
        QObject::connect(&Account(), &FitnessUser::passwordRequested, [&](const QString& text) { message = text; });
        Account().CreateAnonUser();
        ASSERT_TRUE(RunUntilIdle());
        EXPECT_EQ(message, "Please enter the password for " + address);

        // An empty answer counts as a refusal to log in, and the device gets an anonymous user
        // under its own id.
        Account().PasswordSet(typed);
        ASSERT_TRUE(RunUntilIdle());
        EXPECT_EQ(FitnessUser::ActiveUsername(), typed.isEmpty() ? FitnessUser::DeviceID() : address);
    }
}

TEST_F(Accounts, LogOutLeavesNothingOfTheAccountAndItsLateReplySparesTheNextOne)
{
    StartWithLocalData();
    ASSERT_EQ(Change(address, Password), "ok");
    const QString token = FitnessUser::SessionToken();
    const QString libraryId = FitnessLibrary::Instance->UniqueID();
    // Possibly still unsaved when the logout begins; the next user must start with a day count of
    // 1 and not inherit the 9.
    Account().Set("DayCount", 9, true);

    // Keeps the old session's logout unanswered until the next user is signed in, since a reply
    // handled that late could clear the wrong one.
    proxy.Spoil(FaultyProxy::HoldReply, "POST", "logout");
    Account().Logout();
    EXPECT_FALSE(Account().Verified() || FitnessLibrary::Instance);
    ASSERT_TRUE(RunUntil([&] { return Account().Verified() && proxy.HeldCount() == 1; }));
    proxy.Release();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(proxy.Seen("POST", "logout").last().headers["x-parse-session-token"], token.toUtf8());

    Boot();
    // The old device id is among the traces, so a logout has to give the device a new one.
    for (const QString& trace : {userId, deviceId, address, token, libraryId, QString("Theme")})
        EXPECT_FALSE(EverythingOnDisk().contains(trace.toUtf8())) << trace;
    EXPECT_EQ(Refresh(), "ok");
    EXPECT_EQ(Account().Username(), FitnessUser::DeviceID());
    EXPECT_EQ(FitnessUser::Get("DayCount", 0), 1);
}

TEST_F(Accounts, ADeletedAccountLeavesNoRecordAndAFailedDeletionLeavesAll)
{
    StartWithLocalData();
    ASSERT_EQ(Change(address, Password), "ok");
    const auto libraries = [&] {
        HttpRequest request;
        request.Url = "classes/FitnessLibrary";
        request.Parameters.Set("where",
                               R"({"Owner":{"__type":"Pointer","className":"_User","objectId":")" + userId + "\"}}");
        // The master key passes over access rights, so a count of 0 means that the records are
        // gone and not merely hidden.
        request.Headers.Set("X-Parse-Master-Key", Files::Read(TestServerFolder() + "/master-key").value().trimmed());
        const ResponsePromise found = ParseConnection::Send(request);
        EXPECT_TRUE(Succeeds(found));
        return found.Result().ResultCount();
    };

    for (const FaultyProxy::Fault fault : Faults) {
        proxy.Spoil(fault, "DELETE");
        Account().DeleteAccount(Done());
        EXPECT_EQ(Outcome(), "Faulted");
    }
    // The failed attempts must leave both sides whole: the files here and the library on the
    // server.
    EXPECT_TRUE(HasLocalData());
    EXPECT_EQ(libraries(), 1u);

    proxy.Heal();
    Account().DeleteAccount(Done());
    EXPECT_EQ(Outcome(), "ok");
    EXPECT_EQ(libraries(), 0u);
    EXPECT_FALSE(EverythingOnDisk().contains(userId.toUtf8()));
    EXPECT_EQ(Login(address, Password), "refused");
    Account().DeleteAccount(Done());
    EXPECT_EQ(Outcome(), "User is NULL");
}

TEST_F(Accounts, APasswordResetTellsWhetherTheBackendAccepted)
{
    ASSERT_EQ(Change(address, Password), "ok");
    // Capitals and a space inside the address are tolerated, while the quotation mark below makes
    // it one that is refused.
    Account().PasswordReset(address.toUpper().insert(4, u' '), Answered());
    EXPECT_EQ(Outcome(), "ok");
    Account().PasswordReset("\"" + address, Answered());
    EXPECT_EQ(Outcome(), "refused");
}
