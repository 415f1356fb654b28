/*
 * Checks the friends list's two working parts apart from the list itself. The first test hands
 * cards straight to FriendRows and reads back the order, the open row and what stays after going
 * offline. The second drives FriendFlows on a real home screen and counts its signals, moving the
 * test's clock to step through the loading limit and the cool-down.
 */
#include "backend/account/ConnectionMonitor.h"
#include "friends/FriendFlows.h"
#include "friends/FriendRows.h"
#include "friends/FriendsFixture.h"
#include "friends/FriendsList.h"
#include "ui/dialogs/Dialogs.h"

namespace {

using PartState = FriendCard::FriendState;

FriendCardPtr CardOf(const QString& line, PartState state)
{
    auto card = std::make_shared<FriendCard>(line);
    card->State = state;
    return card;
}

QStringList Names(const FriendRows& rows)
{
    QStringList names;
    for (const FriendCardButton* row : rows.Rows())
        names << row->UserNameText();
    return names;
}

using FriendRowsAlone = Sandbox;

TEST_F(FriendRowsAlone, ARefreshKeepsTheServersOrderClosesTheOpenRowAndGoingOfflineKeepsTheRequests)
{
    FriendRows rows(nullptr);
    const auto zoe = CardOf("z|zoe@example.org|Zoe", PartState::Friends);
    const auto amy = CardOf("a|amy@example.org|Amy", PartState::Friends);
    rows.TakeFriends({zoe, amy});
    rows.TakeRequests({CardOf("p|pat@example.org|Pat", PartState::Pending)});
    // TakeFriends sorts, so Zoe, given first, comes second; requests follow the friends.
    EXPECT_EQ(Names(rows), QStringList({"Amy", "Zoe", "Friend request from Pat."}));
    EXPECT_EQ(rows.Model()->rowCount(), 3);

    rows.Toggle(zoe);
    EXPECT_EQ(rows.Selected(), zoe);
    EXPECT_TRUE(rows.Rows()[1]->IsExpanded());
    // The same two cards as before: only the order and the open row may change.
    rows.TakeRefreshedFriends({zoe, amy});
    EXPECT_EQ(Names(rows), QStringList({"Zoe", "Amy", "Friend request from Pat."})) << "as the server gave them";
    EXPECT_EQ(rows.Selected(), nullptr);
    EXPECT_TRUE(std::ranges::none_of(rows.Rows(), &FriendCardButton::IsExpanded));

    rows.ShowOffline("offline");
    EXPECT_TRUE(rows.Rows().empty());
    EXPECT_EQ(rows.Model()->rowCount(), 0);
    EXPECT_TRUE(rows.NoFriendsShown());
    EXPECT_EQ(rows.NoFriendsText(), "offline");
    // The friends are dropped, but the request is merely hidden: it has no row and is still held.
    EXPECT_TRUE(rows.Friends().empty());
    EXPECT_EQ(rows.Requests().size(), 1u);
}

/// The flows on the diet scene's home screen, with a server that never answers.
class FriendFlowsAlone : public FriendsSandbox {
protected:
    void SetUp() override
    {
        StartDiet();
        // StartDiet has to come first, since the screen is whatever state the toolbar then shows.
        m_screen = qobject_cast<UIState*>(Toolbar::Instance->CurrentState());
        m_rows = new FriendRows(nullptr, m_screen);
        m_flows = new FriendFlows(m_screen, m_rows, FriendManager::Instance, m_screen);
        // The screen is the connection's context, so the counting ends with it.
        QObject::connect(m_flows, &FriendFlows::refreshRequested, m_screen, [this] { ++m_refreshes; });
        QObject::connect(m_flows, &FriendFlows::wentOffline, m_screen, [this] { ++m_offline; });
    }

    UIState* m_screen = nullptr;
    FriendRows* m_rows = nullptr;
    FriendFlows* m_flows = nullptr;
    int m_refreshes = 0;
    int m_offline = 0;
};

TEST_F(FriendFlowsAlone, ARefreshShowsItsLoadingForAtMostItsTimeAndNotAgainWithinTheCoolDown)
{
    m_flows->RefreshFriendManager();
    EXPECT_EQ(Top<DialogState>().Title(), "Offline");
    EXPECT_EQ(m_offline, 1);
    EXPECT_EQ(m_refreshes, 0);
    Top<Popup>().ButtonPressed(1);
    StepFrames(2);

    TheDevice().SetReachable(true);
    // Online however often the connection is checked meanwhile.
    ConnectionMonitor::Instance->UseLocalDatabase = true;
    ConnectionMonitor::SetIsOnline(true);
    m_flows->SetSecondsUntilUserCanRefreshAgain(30);
    EXPECT_FALSE(m_flows->RefreshBlocked());
    m_flows->RefreshFriendManager();
    EXPECT_EQ(m_refreshes, 1);
    StepFrames();
    EXPECT_TRUE(m_screen->IsLoading());
    EXPECT_TRUE(m_flows->RefreshBlocked());
    PassTime(FriendFlows::RefreshTimeoutSeconds + 0.1);
    EXPECT_FALSE(m_screen->IsLoading()) << "no answer in time";
    // Thirty seconds pass after the loading has ended, in steps of 20 and 10, so a cool-down of 30
    // is still running at the first check and over at the second.
    PassTime(20);
    EXPECT_TRUE(m_flows->RefreshBlocked());
    PassTime(10);
    EXPECT_FALSE(m_flows->RefreshBlocked());

    // An open row holds the refresh back.
    const auto amy = CardOf("a|amy@example.org|Amy", PartState::Friends);
    // The cool-down was just seen to be over, so only the open row can cause the block below.
    m_rows->TakeFriends({amy});
    m_rows->Toggle(amy);
    EXPECT_TRUE(m_flows->RefreshBlocked());
}

} // namespace
