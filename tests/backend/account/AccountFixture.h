#pragma once

#include "../rest/ProxiedBackend.h"
#include "backend/Backend.h"
#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"

/// The whole backend on one device, with ways to wait for the account's operations.
class AccountFixture : public ProxiedBackend {
protected:
    static constexpr const char* Password = "c0rrect h0rse";

    AccountFixture() { Boot(); }

    static FitnessUser& Account() { return *FitnessUser::Instance; }

    /// Starts the app on the device and lets its connection check end.
    void Boot(const QString& device = "first", bool reachable = true)
    {
        Restart(device);
        TheDevice().SetReachable(reachable);
        SceneManager::Instance().Register("Start", [this](QObject*) { ++reboots; });
        CreateBackend(Scene());
        Check();
    }

    bool Check()
    {
        ConnectionMonitor::Instance->CheckStatus();
        EXPECT_TRUE(RunUntilIdle());
        return ConnectionMonitor::IsOnline();
    }

    /// A callback that leaves "ok" or the error in `outcome`.
    FitnessUser::TaskCompleteCallback Done()
    {
        outcome.clear();
        return {&proxy, [this](bool failed, QString error) { outcome = failed ? error : "ok"; }};
    }
    BoolResultDelegate Answered()
    {
        outcome.clear();
        return {&proxy, [this](bool success) { outcome = success ? "ok" : "refused"; }};
    }
    QString Outcome()
    {
        EXPECT_TRUE(RunUntil([this] { return !outcome.isEmpty(); }));
        EXPECT_TRUE(RunUntilIdle());
        return outcome;
    }

    QString SignUp() { return Account().CreateAnonUser(Done()), Outcome(); }
    QString Refresh() { return Account().Refresh(Done()), Outcome(); }
    QString Login(const QString& name, const QString& password)
    {
        return Account().Login(name, password, Answered()), Outcome();
    }
    QString Change(const QString& name, const QString& password)
    {
        return Account().ChangeUsernamePassword(name, password, Done()), Outcome();
    }

    /// Ends the session on the server, behind the app's back.
    static void RevokeSession() { ASSERT_TRUE(Succeeds(ParseConnection::SendPostRequest("logout", QByteArray()))); }

    /// The user's field as the server has it.
    static ParseValue OnServer(const QString& key)
    {
        const ResponsePromise request = ParseConnection::SendGetRequest("users/me");
        return Succeeds(request) ? request.Result().Result("_User")->Value(key) : ParseValue();
    }

    const QString address = NewAddress();
    QString outcome;
    int reboots = 0;
};
