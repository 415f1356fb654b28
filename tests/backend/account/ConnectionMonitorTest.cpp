/*
 * Checks when the app counts as online, which takes an answer from the backend, a network on the
 * device and no order to stay offline. The later cases make sure that a check meeting an ended or
 * changing session neither restarts the app nor erases the user.
 */
#include "AccountFixture.h"
#include "backend/rest/ParseConfig.h"

#include <QFile>

using Connectivity = AccountFixture;

TEST_F(Connectivity, IsOnlineOnlyWhileTheBackendAnswersAndTheDeviceHasANetwork)
{
    ConnectionMonitor& monitor = *ConnectionMonitor::Instance;
    EXPECT_TRUE(ConnectionMonitor::IsOnline());
    for (const FaultyProxy::Fault fault : Faults) {
        proxy.Spoil(fault);
        EXPECT_FALSE(Check()) << fault;
        EXPECT_EQ(monitor.ConnectTime, 10);
    }

    proxy.Spoil(FaultyProxy::Hang);
    monitor.CheckStatus();
    // An unanswered check is given up between 2.4 and 2.6 seconds after its start.
    PassTime(2.4);
    EXPECT_TRUE(ConnectionMonitor::CheckingStatus());
    PassTime(0.2);
    EXPECT_FALSE(ConnectionMonitor::CheckingStatus() || ConnectionMonitor::IsOnline());
    EXPECT_EQ(monitor.ConnectTime, 50);

    proxy.Heal();
    EXPECT_TRUE(Check());
    TheDevice().SetReachable(false);
    // Losing the network counts at once, before another check has run.
    EXPECT_FALSE(ConnectionMonitor::IsOnline());
    EXPECT_FALSE(Check());
    EXPECT_EQ(monitor.ConnectTime, 0);
}

TEST_F(Connectivity, TheBackendCanForceTheAppOffline)
{
    proxy.Answer(200, R"({"params":{"ForceOffline":true}})", "GET", "config");
    ASSERT_TRUE(Succeeds(ParseConfig::GetAsync()));
    QList<bool> changes;
    QObject::connect(ConnectionMonitor::Instance, &ConnectionMonitor::statusChanged,
                     [&](bool online) { changes << online; });
    EXPECT_FALSE(Check());
    // Listeners hear true before false, so they have to go by the latest signal.
    EXPECT_EQ(changes, (QList{true, false}));
}

TEST_F(Connectivity, ADeadSessionIsLeftToTheRefreshAndErasesNothing)
{
    ASSERT_EQ(SignUp(), "ok");
    RevokeSession();
    EXPECT_TRUE(Check());
    EXPECT_EQ(reboots, 0);
    EXPECT_TRUE(QFile::exists(ParseUser::UserFilePath()));
}

TEST_F(Connectivity, ASessionThatAPasswordChangeIsReplacingIsNotDead)
{
    ASSERT_EQ(Change(address, Password), "ok");
    // With the reply held, the server may have replaced the session while the app still uses the
    // old one; the check runs in that gap.
    proxy.Spoil(FaultyProxy::HoldReply, "PUT", "users", 1);
    Account().ChangeUsernamePassword(address, "another one", Done());
    ASSERT_TRUE(RunUntil([&] { return proxy.HeldCount() == 1; }));
    ConnectionMonitor::Instance->CheckStatus();
    // The first such request came from the check in Boot, the second from the one just started.
    ASSERT_TRUE(RunUntil([&] { return proxy.Seen("GET", "classes/DatabaseCheck").size() == 2; }));
    proxy.Release();

    EXPECT_EQ(Outcome(), "ok");
    EXPECT_EQ(reboots, 0);
    EXPECT_TRUE(ConnectionMonitor::IsOnline());
    EXPECT_EQ(Refresh(), "ok");
}
