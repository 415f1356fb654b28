/*
 * Checks how friend cards are read from lines of text and how a friendship grows and ends between
 * two accounts. The first tests hand lines straight to FriendCard. The others mostly sign in as
 * one account after the other, change the relation through the manager and read the lists again on
 * either side. Each change answers later through a callback, so a test has to run the app until
 * the answer is there before it checks anything. Where answers must be lost or forged, a proxy
 * stands between the app and the server.
 */
#include "friends/FriendManager.h"

#include "base/AppInfo.h"
#include "base/Deployment.h"
#include "friends/FriendFoods.h"
#include "friends/FriendsFixture.h"
#include "model/user/LocalUser.h"
#include "support/FaultyProxy.h"

#include <QDirIterator>

namespace {

using State = FriendCard::FriendState;

class FriendCardLine : public DietSandbox {};

TEST_F(FriendCardLine, ReadsTheFieldsOfAFriendOrRequestLine)
{
    StartDiet();
    struct Case {
        QString line;
        QString id, email, name;
        State state;
    };
    // The fields are id, address, name and state, split at the bars, and they keep their places:
    // an empty name still leaves "Sent" to be read as the state. A missing or unknown state reads
    // as None.
    const Case cases[] = {
        {"u1|ann@example.org|Ann", "u1", "ann@example.org", "Ann", State::None},
        {"u1|ann@example.org", "u1", "ann@example.org", "", State::None},
        {"u1|ann@example.org||Sent", "u1", "ann@example.org", "", State::Sent},
        {"u1|ann@example.org|Ann|Pending", "u1", "ann@example.org", "Ann", State::Pending},
        {"u1|ann@example.org|Ann|Other", "u1", "ann@example.org", "Ann", State::None},
        // A line that cannot name anyone becomes an error card.
        {"error", "", "Email Error", "Request Error", State::None},
        {"u1|undefined|Ann", "", "Email Error", "Request Error", State::None},
    };
    for (const Case& c : cases) {
        const FriendCard card(c.line);
        EXPECT_EQ(card.FriendID, c.id) << c.line;
        EXPECT_EQ(card.FriendEmail, c.email) << c.line;
        EXPECT_EQ(card.FriendName, c.name) << c.line;
        EXPECT_EQ(card.State, c.state) << c.line;
    }
}

TEST_F(FriendCardLine, ShowsTheAddressBeforeTheAtWhenThereIsNoName)
{
    // The word "Undefined" counts as no name, just like an empty field. An address without an at
    // sign is shown whole.
    EXPECT_EQ(FriendCard("u|ann@example.org|Undefined").ShownName(), "ann");
    EXPECT_EQ(FriendCard("u|ann@example.org|").ShownName(), "ann");
    EXPECT_EQ(FriendCard("u|ann@example.org|Annie").ShownName(), "Annie");
    EXPECT_EQ(FriendCard("u|no-address|").ShownName(), "no-address");
    // The official account is shown under its full title although its line names it only Kindora.
    EXPECT_EQ(FriendCard(Deployment::Current().OfficialAccountID + "|" + Deployment::Current().OfficialAccountEmail
                         + "|Kindora")
                  .ShownName(),
              "Kindora Official");
}

TEST(FriendCardStatus, ReadsTheSharedDayAndIgnoresWhatIsTooShort)
{
    FriendCard card;
    // Three fields and ten fields are both too few, and such a status leaves the card untouched,
    // so the app name is still unset.
    card.SetStatus("1|2|3");
    card.SetStatus("1|2|3|4|5|6|7|8|9|True");
    EXPECT_FALSE(card.DietAppName().has_value());

    // 2026-03-07 10:30 UTC.
    card.SetStatus("134173530000000000|1200|2000|150|200|40|60|80|100|True|90.5|False|300|Quandel|profile_cat");
    EXPECT_EQ(card.LastUpdate(), DateTime(2026, 3, 7, 10, 30, 0, DateTimeKind::Utc));
    EXPECT_EQ(card.CaloriesEaten(), 1200);
    EXPECT_FLOAT_EQ(card.ProteinEaten(), 80);
    EXPECT_TRUE(card.FastedToday());
    EXPECT_FALSE(card.StillIldrun());
    EXPECT_FLOAT_EQ(card.LastFastMinutes(), 90.5f);
    EXPECT_EQ(card.VormackCaloriesToday(), 300);
    EXPECT_EQ(card.DietAppName(), "Quandel");
    EXPECT_EQ(card.IconURL(), "profile_cat");

    // Thirteen fields: the running edition, and no picture.
    card.SetStatus("0|1|2|3|4|5|6|7|8|False|0|False|0");
    EXPECT_EQ(card.DietAppName(), AppInfo::Current().ProductName);
    EXPECT_EQ(card.IconURL(), "");
}

class FriendRelations : public FriendsSandbox {};

TEST_F(FriendRelations, ARequestIsSentSeenAcceptedAndEndsInAFriendshipOnBothSides)
{
    const Account ann = NewAccount("ann");
    const Account bob = NewAccount("bob");
    Become(ann);
    // The name and status have to be on the server before the account changes, because Bob's card
    // for the request shows "Ann" and later reads her status.
    LocalUser::Instance->SetFullName("Ann");
    LocalUser::Instance->UpdateStatus();
    Settle();

    // Capitals and stray spaces must not matter, neither when sending nor when asking for the
    // relation.
    EXPECT_EQ(Send(bob.email.toUpper() + " "), true);
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0]->State, State::Sent);
    EXPECT_EQ(Friends().GetRelationship(" " + bob.email.toUpper()), State::Sent);
    // A second request to the same address goes nowhere.
    EXPECT_EQ(Send(bob.email), false);

    Become(bob);
    // Bob shares his status as well, since Ann's card for him is checked for the app name at the
    // end.
    LocalUser::Instance->UpdateStatus();
    const FriendCardPtr request = Request(ann.email);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->State, State::Pending);
    EXPECT_EQ(request->FriendName, "Ann");
    EXPECT_EQ(request->FriendID, ann.id);
    // The optional keeps "no answer yet" apart from an answer of false.
    std::optional<bool> accepted;
    Friends().ConfirmFriend(request, {Scene(), [&](bool success) { accepted = success; }});
    ASSERT_TRUE(RunUntil([&] { return accepted.has_value(); }, 30));
    EXPECT_TRUE(*accepted);
    EXPECT_EQ(request->State, State::Friends);

    // The official account is always among the friends, and each friend's status is read.
    const std::vector<FriendCardPtr> friends = FriendList();
    QStringList emails;
    for (const FriendCardPtr& card : friends)
        emails << card->FriendEmail;
    EXPECT_EQ(emails, QStringList({ann.email, Deployment::Current().OfficialAccountEmail}));
    EXPECT_TRUE(friends[0]->DietAppName().has_value());

    // Ann does nothing to finish the friendship. Her next list has to show it from what Bob's side
    // has changed on the server.
    Become(ann);
    const FriendCardPtr bobCard = Friend(bob.email);
    ASSERT_TRUE(bobCard);
    EXPECT_EQ(bobCard->State, State::Friends);
    EXPECT_EQ(bobCard->DietAppName(), "Tressin");
}

TEST_F(FriendRelations, ARefusedOrFailedChangeLeavesTheCardAsItWas)
{
    Become(NewAccount("ann"));
    // The server knows no such user, so it refuses each change.
    const auto stranger = std::make_shared<FriendCard>("nobody|nobody@example.org|Nobody|Pending");
    Friends().AddCard(stranger);
    // Takes the operation as a member pointer, so the same check serves all three. If no answer
    // comes in time it returns true, which fails the checks for false below and so cannot pass for
    // a refusal.
    const auto run = [&](auto operation) {
        std::optional<bool> result;
        (Friends().*operation)(stranger, NetworkOperationResult{Scene(), [&](bool success) { result = success; }});
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }, 30));
        return result.value_or(true);
    };
    EXPECT_FALSE(run(&FriendManager::ConfirmFriend));
    EXPECT_FALSE(run(&FriendManager::BlockFriend));
    EXPECT_FALSE(run(&FriendManager::RemoveFriend));
    EXPECT_EQ(stranger->State, State::Pending);
    EXPECT_EQ(Friends().GetRelationship("nobody@example.org"), State::Pending);

    // Offline, nothing reaches the backend and nothing changes either.
    TheDevice().SetReachable(false);
    EXPECT_FALSE(run(&FriendManager::ConfirmFriend));
    EXPECT_EQ(stranger->State, State::Pending);
}

TEST_F(FriendRelations, AChangeWhoseAnswerWasLostShowsInTheNextLists)
{
    FaultyProxy proxy;
    // The address has to point to the proxy before the first account is made, so that everything
    // from there on passes through it.
    m_serverUrl = proxy.Url();
    const Account ann = NewAccount("ann");
    const Account bob = NewAccount("bob");
    Become(ann);
    ASSERT_EQ(Send(bob.email), true);
    Become(bob);
    const FriendCardPtr request = Request(ann.email);
    ASSERT_TRUE(request);
    // Cuts the reply to a single call. The server carries the request out, but the app hears
    // nothing back and must report failure.
    const auto lost = [&](const QByteArray& function, auto operation, const FriendCardPtr& card) {
        proxy.Spoil(FaultyProxy::CutReply, "POST", "functions/" + function, 1);
        std::optional<bool> result;
        (Friends().*operation)(card, NetworkOperationResult{Scene(), [&](bool success) { result = success; }});
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }, 30));
        EXPECT_EQ(result, false);
    };

    // The server took both changes; only their answers were lost.
    lost("AcceptFriendRequest", &FriendManager::ConfirmFriend, request);
    // The card in hand stays Pending because its change was reported as failed. Only the lists
    // read afterwards tell the truth: the request is gone and Ann is a friend.
    EXPECT_EQ(request->State, State::Pending);
    EXPECT_FALSE(Request(ann.email));
    const FriendCardPtr friendCard = Friend(ann.email);
    ASSERT_TRUE(friendCard);
    EXPECT_EQ(friendCard->State, State::Friends);
    lost("UnfriendUser", &FriendManager::RemoveFriend, friendCard);
    EXPECT_FALSE(Friend(ann.email));
}

TEST_F(FriendRelations, ARefusedFriendListMakesNoCardAndForgetsNoFriend)
{
    FaultyProxy proxy;
    m_serverUrl = proxy.Url();
    StartDietOnline();
    // Fred exists only on this device, so he can be in the result only if the manager keeps what
    // it already knew.
    const auto fred = std::make_shared<FriendCard>("fred|fred@example.org|Fred");
    fred->State = State::Friends;
    Friends().AddCard(fred);
    // The refusal arrives with status 200 and shows only in the body. Read as a friend line,
    // "error" would turn into a card with the address "Email Error".
    proxy.Answer(200, R"({"result":"error"})", "POST", "functions/GetAllFriends");
    std::optional<std::vector<FriendCardPtr>> cards;
    Friends().RefreshFriendList({Scene(), [&](std::vector<FriendCardPtr> all) { cards = std::move(all); }});
    ASSERT_TRUE(RunUntil([&] { return cards.has_value(); }, 30));
    QStringList emails;
    for (const FriendCardPtr& card : *cards)
        emails << card->FriendEmail;
    EXPECT_TRUE(emails.contains("fred@example.org"));
    EXPECT_FALSE(emails.contains("Email Error")) << "the refusal is no friend";
    EXPECT_EQ(emails.size(), 2) << "Fred and the official account";
}

TEST_F(FriendRelations, AFriendsFoodsAreCopiedUnderTheirIdWhateverItHolds)
{
    const Account ann = NewAccount("ann");
    const Account bob = NewAccount("bob");
    Become(ann);
    // The id is full of steps out of the folder, with both kinds of slash. It must survive
    // unchanged as an id while the file named after it stays in its folder.
    const QString hostile = "../../../escaped/..\\x";
    OwnFood(hostile, "Ann's Soup", 250);
    OwnFood("ann-bread", "Ann's Bread", 80);
    // Both foods must have reached the server before the account changes, or Bob would find fewer
    // than two.
    Settle();
    ASSERT_TRUE(Send(bob.email));
    Become(bob);
    std::optional<bool> accepted;
    Friends().ConfirmFriend(Request(ann.email), {Scene(), [&](bool success) { accepted = success; }});
    ASSERT_TRUE(RunUntil([&] { return accepted.has_value(); }, 30));

    const FriendCardPtr card = WithFoods(Friend(ann.email));
    ASSERT_TRUE(card && card->CustomFoods && card->Meals);
    ASSERT_EQ(card->CustomFoods->size(), 2u);
    const FriendFoodPtr soup =
        *std::ranges::find_if(*card->CustomFoods, [](auto& f) { return f->ID() != "ann-bread"; });
    EXPECT_EQ(soup->ID(), hostile);

    // The copying runs on over many frames, so the routine is kept in a variable and asked until
    // it has finished.
    Routine copying = FriendCopies::CloneFood(Scene(), soup);
    ASSERT_TRUE(RunUntil([&] { return !copying.IsRunning(); }, 60));
    const FoodPtr copy = FoodDatabase::Instance->GetObject(hostile);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Calories(), 250);
    // The copy shares the friend's id but is an object of its own on the server, so it needs a
    // server id that is set and differs from the original's.
    EXPECT_NE(copy->ServerID(), soup->ServerID());
    EXPECT_FALSE(copy->ServerID().isEmpty());
    // The copy's file is one of the folder's own, and no other folder has come about.
    const QDir folder(AppInfo::DataPath("CustomFood"));
    EXPECT_EQ(folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    EXPECT_EQ(folder.entryList({"*escaped*"}, QDir::Files).size(), 1);
    QStringList made;
    for (QDirIterator all(QDir(folder.filePath("..")).canonicalPath() + "/..", QDir::Dirs | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
         all.hasNext();) {
        if (const QString path = all.next(); path.endsWith("/escaped"))
            made << path;
    }
    EXPECT_EQ(made, QStringList());

    // The end of the friendship ends the reading at once.
    std::optional<bool> removed;
    Friends().RemoveFriend(card, {Scene(), [&](bool success) { removed = success; }});
    ASSERT_TRUE(RunUntil([&] { return removed.has_value(); }, 30));
    EXPECT_TRUE(*removed);
    EXPECT_EQ(Friends().GetRelationship(ann.email), State::None);
    // The old card can still be asked after the friendship has ended. It has to give an empty list
    // and not a missing one, as the list is used here without a check.
    EXPECT_EQ(WithFoods(card)->CustomFoods->size(), 0u);
}

} // namespace
