/*
 * Tests the friends list as a user meets it: which cards become rows, what an open row shows, and
 * when pulling refreshes. The first group feeds cards into the list's two handlers by hand, one
 * for friends and one for requests, and needs no server. The second group makes real accounts on
 * the test server and follows requests, blocking and unreadable answers through FriendManager to
 * the screen. Only one account is signed in at a time, so those tests switch sides with Become.
 */
#include "friends/FriendsList.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "base/Deployment.h"
#include "friends/FriendFoods.h"
#include "friends/FriendsFixture.h"
#include "shell/account/UserProfileWindow.h"
#include "support/FaultyProxy.h"
#include "ui/dialogs/Dialogs.h"

namespace {

using State = FriendCard::FriendState;

FriendCardPtr Card(const QString& line, State state)
{
    auto card = std::make_shared<FriendCard>(line);
    card->State = state;
    return card;
}

/// The friends list of the diet scene's home screen, offline unless a test says otherwise.
class FriendsListRules : public FriendsSandbox {
protected:
    void SetUp() override { StartDiet(); }

    // Made on first use and then shared by the test's helpers. The screen is the toolbar's current
    // state at that moment, so a test has to call this while the home screen is showing.
    FriendsList& List()
    {
        if (!m_list)
            m_list = new FriendsList(qobject_cast<UIState*>(Toolbar::Instance->CurrentState()));
        return *m_list;
    }

    QStringList Rows()
    {
        QStringList names;
        for (const FriendCardButton* row : List().Rows())
            names << row->UserNameText();
        return names;
    }

    // Throws instead of returning null, so a missing row ends the test with its name. The
    // reference is good only until the list rebuilds its rows.
    FriendCardButton& Row(const QString& name)
    {
        for (FriendCardButton* row : List().Rows()) {
            if (row->UserNameText() == name)
                return *row;
        }
        throw DriveError("No row " + name);
    }

    static QStringList Titles(const FriendCardButton& row)
    {
        QStringList titles;
        for (const QVariant& panel : row.Details())
            titles << panel.toMap().value("title").toString();
        return titles;
    }

    // A QPointer turns null if the screen takes the list down with it, and List() would then make
    // a new one.
    QPointer<FriendsList> m_list;
};

TEST_F(FriendsListRules, ShowsFriendsByAddressThenOpenRequestsAndNobodyElse)
{
    EXPECT_TRUE(List().IsLoadingItems());
    // Two of the four become rows. Amy has no name, so the part of her address before the @ stands
    // in; the address "undefined" and the blocked card are left out.
    List().HandleFriendListDelegate(
        {Card("z|zoe@example.org|Zoe", State::Friends), Card("a|amy@example.org|", State::Friends),
         Card("u|undefined|Nobody", State::Friends), Card("b|bo@example.org|Bo", State::Blocked)});
    List().HandleFriendRequestDelegate(
        {Card("y|yan@example.org|Yan", State::Sent), Card("p|pat@example.org|Pat", State::Pending)});
    // Pat's open request comes before the one sent to Yan, though it was given second.
    EXPECT_EQ(Rows(), QStringList({"amy", "Zoe", "Friend request from Pat.", "Request sent to Yan."}));
    EXPECT_FALSE(List().IsLoadingItems());

    // Only when both lists have come does the list say that it is empty.
    FriendsList& empty = *new FriendsList(List().Screen());
    empty.HandleFriendListDelegate({});
    EXPECT_FALSE(empty.property("noFriendsShown").toBool());
    empty.HandleFriendRequestDelegate({});
    EXPECT_TRUE(empty.property("noFriendsShown").toBool());
}

TEST_F(FriendsListRules, AnOpenFriendShowsWhatTheyShare)
{
    const auto busy = Card("b|busy@example.org|Busy", State::Friends);
    // The panels below come from this line: 960 minutes make the fast of 16 hours, and 320 is the
    // calories burned.
    busy->SetStatus("134173530000000000|1240|2000|150|200|41.5|60|82.25|100|True|960|False|320|Tressin|");
    // Present but empty: Busy shares no foods, and so the row must not offer any.
    busy->CustomFoods.emplace();
    const auto quiet = Card("q|quiet@example.org|Quiet", State::Friends);
    quiet->CustomFoods = std::vector{std::make_shared<FriendFood>()};
    const auto none = Card("n|none@example.org|None", State::Friends);
    none->CustomFoods.emplace();
    List().HandleFriendListDelegate({busy, quiet, none});
    List().HandleFriendRequestDelegate({});

    List().ShowFriendCardInfo(busy);
    EXPECT_TRUE(Row("Busy").IsExpanded());
    EXPECT_EQ(Titles(Row("Busy")),
              QStringList({"Calories Eaten on 3/7/2026", "320 Calories Burned during last Vormack!",
                           "Fast of 16 hours finished today!"}));
    // 82.25 lies exactly between two tenths and is shown as 82.3, so halves round up.
    EXPECT_EQ(Row("Busy").Details()[0].toMap().value("text"), "Protein 82.3 g · Fat 41.5 g · Carbs 150 g");
    EXPECT_FALSE(Row("Busy").SharesFoods());
    // With a row open, pulling the list refreshes nothing.
    EXPECT_FALSE(List().RefreshShown());

    List().ShowFriendCardInfo(quiet);
    // Only one row is open at a time; opening Quiet closed Busy.
    EXPECT_FALSE(Row("Busy").IsExpanded());
    // Quiet has no status and so no panels, yet one shared food is enough to keep "Nothing shared
    // yet" away. None, with neither, gets that line.
    EXPECT_EQ(Titles(Row("Quiet")), QStringList());
    EXPECT_TRUE(Row("Quiet").SharesFoods());
    List().ShowFriendCardInfo(none);
    EXPECT_EQ(Titles(Row("None")), QStringList({"Nothing shared yet"}));
    // A second call with the card that is already open closes it.
    List().ShowFriendCardInfo(none);
    EXPECT_FALSE(Row("None").IsExpanded());
}

TEST_F(FriendsListRules, PullingAndHoldingRefreshesOnceAndOnlyAfterTheHold)
{
    TheDevice().SetReachable(true);
    ConnectionMonitor::SetIsOnline(true);
    int refreshes = 0;
    QObject::connect(&List(), &FriendsList::refreshRequested, [&] { ++refreshes; });
    List().HandleFriendListDelegate({Card("a|amy@example.org|Amy", State::Friends)});
    // Without this the pulls below would prove nothing, as a list that cannot refresh ignores them
    // too.
    ASSERT_TRUE(List().RefreshShown());

    // Less than a row, and let go.
    for (const double pulled : {0.3, 0.8, 0.4, 0.0})
        List().CheckRefresh(pulled);
    // A row and more, but let go before the hold.
    for (const double pulled : {0.5, 1.2, 0.3, 0.0})
        List().CheckRefresh(pulled);
    // No time passes between these pulls, so even the one that reached 1.2 rows was held for
    // nothing.
    EXPECT_EQ(refreshes, 0);

    // The pull arms at 1.1, stays past a row for 0.5 + 0.4 = 0.9 seconds, and fires when it drops
    // to 0.6, before it is back at zero.
    List().CheckRefresh(1.1);
    PassTime(0.5);
    List().CheckRefresh(1.3);
    PassTime(0.4);
    List().CheckRefresh(1.2);
    List().CheckRefresh(0.6);
    EXPECT_EQ(refreshes, 1);
    List().CheckRefresh(0);

    // Not again for a minute.
    PassTime(5);
    // Held for a full second, longer than the pull that has just fired, so only the cool-down can
    // stop this one.
    List().CheckRefresh(1.5);
    PassTime(1);
    List().CheckRefresh(1.5);
    List().CheckRefresh(0.2);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(List().RefreshShown());
}

TEST_F(FriendsListRules, AnAddressThatCannotBeAFriendsIsNotSent)
{
    // Online, so that being offline cannot be the reason why nothing is sent.
    TheDevice().SetReachable(true);
    ConnectionMonitor::SetIsOnline(true);
    for (const QString typed : {"a@b", "no-at-sign", ""}) {
        List().AddRequestResponse(typed);
        // Neither a popup nor a loading screen: the text is turned down before any request starts.
        EXPECT_EQ(qobject_cast<Popup*>(Toolbar::Instance->CurrentState()), nullptr) << typed;
        EXPECT_FALSE(List().Screen()->IsLoading());
    }
}

class FriendsListOnline : public FriendsSandbox {};

TEST_F(FriendsListOnline, RemovingOrBlockingSaysSoOnlyOnceTheServerAgreed)
{
    const Account ann = NewAccount("ann");
    const Account bob = NewAccount("bob");
    // Bob accepts and stays signed in, so the list below is his and Ann is the friend in it.
    MakeFriends(ann, bob);
    auto* list = new FriendsList(qobject_cast<UIState*>(Toolbar::Instance->CurrentState()));
    const FriendCardPtr annCard = Friend(ann.email);
    ASSERT_TRUE(annCard);
    list->HandleFriendListDelegate({annCard});

    // The server refuses a stranger, and the row says that nothing changed.
    const auto stranger = Card("nobody|nobody@example.org|Nobody", State::Friends);
    // The stranger is called a friend only on this device. That gives the card a row to remove,
    // while the server knows of no such friendship.
    list->HandleFriendListDelegate({annCard, stranger});
    list->HandleFriendRequestDelegate({});
    for (FriendCardButton* row : list->Rows()) {
        if (row->Email() == "nobody@example.org")
            row->RemoveFriendCard();
    }
    // Answers the question whether to remove; the next popup comes only with the server's reply.
    Top<Popup>().ButtonPressed(2);
    ASSERT_TRUE(RunUntil([] { return qobject_cast<Popup*>(Toolbar::Instance->CurrentState()); }, 30));
    EXPECT_EQ(Top<DialogState>().Title(), "Not Removed");
    Top<Popup>().ButtonPressed(1);

    std::optional<bool> outcome;
    list->BlockFriend(annCard, [&](bool success) { outcome = success; });
    // The callback writes into a local variable, so the test waits for it before going on.
    ASSERT_TRUE(RunUntil([&] { return outcome.has_value(); }, 30));
    EXPECT_TRUE(*outcome);
    // Blocking changes the very card that was passed in, with no refresh needed.
    EXPECT_EQ(annCard->State, State::Blocked);
    // The server lists them no more, and the card that a refresh filed meanwhile is blocked too.
    EXPECT_EQ(Friend(ann.email)->State, State::Blocked);

    // Blocked: the friend's foods are no longer read, and a new request from them is refused.
    EXPECT_EQ(WithFoods(annCard)->CustomFoods->size(), 0u);
    Become(ann);
    // Compared with false and not merely negated: an empty optional, which means that no answer
    // came in time, would fail here.
    EXPECT_EQ(Send(bob.email), false);
}

TEST_F(FriendsListOnline, AnAnswerThatCannotBeReadKeepsTheCardsAndSaysSo)
{
    FaultyProxy proxy;
    // The proxy has to stand in for the server before the app starts online.
    m_serverUrl = proxy.Url();
    // A new account has no friends, so the official account is the one card that the list can keep
    // or lose.
    Deployment::Current().OfficialAccountID = "kindora-team";
    Deployment::Current().OfficialAccountEmail = "team@kindora.example";
    StartDietOnline();
    ConvertAccount();
    Driver& app = OpenWindow();
    // Going back to the default screen first makes each call open the profile anew and load the
    // friends again. The result is null if another kind of window came up.
    const auto openProfile = [&] {
        Toolbar::Instance->PopToDefault();
        app.Settle();
        auto* profile = qobject_cast<UserProfileWindow*>(Toolbar::Instance->Push("UserProfileWindow"));
        app.Wait(1);
        return profile;
    };
    const auto shownEmails = [](const UserProfileWindow* profile) {
        QStringList emails;
        for (const FriendCardButton* row : profile->Friends->Rows())
            emails << row->Email();
        return emails;
    };
    UserProfileWindow* profile = openProfile();
    ASSERT_TRUE(profile);
    EXPECT_EQ(shownEmails(profile), QStringList({"team@kindora.example"}));
    EXPECT_FALSE(app.Has("could not be refreshed"));

    // The list is built from two answers, and both are spoiled with a page that is not the
    // expected data.
    proxy.Spoil(FaultyProxy::HtmlPage, "POST", "functions/GetAllFriends");
    proxy.Spoil(FaultyProxy::HtmlPage, "POST", "functions/GetFriendRequests");
    profile = openProfile();
    ASSERT_TRUE(profile);
    EXPECT_EQ(shownEmails(profile), QStringList({"team@kindora.example"}));
    app.Gone("Loading your friends...");
    app.See("Your friends could not be refreshed just now.");

    proxy.Heal();
    // With good answers again, the notice has to go by itself on the next opening.
    profile = openProfile();
    app.Gone("could not be refreshed");
}

TEST_F(FriendsListOnline, AnAnonymousAccountIsShownWithoutItsUserName)
{
    const Account bob = NewAccount("bob");
    // A device that never made an e-mail account asks bob.
    FitnessUser::Instance->PlainLogout();
    Settle();
    StartDietOnline();
    // Collected while the anonymous account is signed in; after Become(bob) the same calls would
    // give Bob's details.
    const QStringList hidden = {Deployment::Current().AnonymousEmailDomain, FitnessUser::Instance->Username(),
                                Server::CurrentUser()->ObjectId()};
    ASSERT_TRUE(Send(bob.email));
    Become(bob);
    Driver& app = OpenWindow();
    const auto openProfile = [&] {
        Toolbar::Instance->PopToDefault();
        app.Settle();
        Toolbar::Instance->Push("UserProfileWindow");
        app.Wait(1);
    };
    const auto expectNothingOfTheAccount = [&] {
        // An empty text fails as well, since otherwise a detail that was never read would pass as
        // not shown.
        for (const QString& text : hidden)
            EXPECT_FALSE(text.isEmpty() || app.Has(text)) << text.toStdString();
    };
    openProfile();
    app.See("Friend request from A Kindora user.");
    app.See("No e-mail address");
    expectNothingOfTheAccount();

    app.ScrollTo("Friend request from A Kindora user.");
    app.Tap("Friend request from A Kindora user.");
    app.See("Would you like to add A Kindora user to your Friends?");
    app.Tap("Add Friend");
    // Each try fetches the friend list again, because the tap on Add Friend gives the test no
    // callback to wait for.
    const auto befriended = [&] {
        return std::ranges::any_of(FriendList(), [](const FriendCardPtr& card) {
            return card->IsAnonymous() && card->State == State::Friends;
        });
    };
    ASSERT_TRUE(RunUntil(befriended, 30));
    // Opened again so that the row is drawn as a friend's; the account's details must stay hidden
    // in this state too.
    openProfile();
    app.See("A Kindora user");
    app.See("No e-mail address");
    expectNothingOfTheAccount();
}

} // namespace
