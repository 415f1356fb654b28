#pragma once

#include "backend/account/FitnessUser.h"
#include "backend/records/Server.h"
#include "backend/rest/ParseUser.h"
#include "driver/fixtures/DietSandbox.h"
#include "friends/FriendManager.h"
#include "model/food/FoodDatabase.h"

/// E-mail accounts of the test server, each used on a device of its own.
class FriendsSandbox : public DietSandbox {
protected:
    struct Account {
        QString email;
        QString id;
        QString device;
    };

    static FriendManager& Friends() { return *FriendManager::Instance; }

    /// A new e-mail account, made on the first device, to be used on the named one.
    Account NewAccount(const QString& device)
    {
        // Each begins as a returning user of a device on which nobody else has been.
        if (std::exchange(m_started, true)) {
            FitnessUser::Instance->PlainLogout();
            Settle();
        }
        StartDietOnline();
        return {ConvertAccount(), Server::CurrentUser()->ObjectId(), device};
    }
    bool m_started = false;

    /// Starts the app again on the account's device, signed in.
    void Become(const Account& account)
    {
        Launch(true, account.device);
        SignIn(account.email);
        Relaunch(true, account.device);
    }

    /// Makes the accounts friends: the first asks, the second accepts. The second stays running.
    void MakeFriends(const Account& asking, const Account& asked)
    {
        Become(asking);
        ASSERT_TRUE(Send(asked.email));
        Become(asked);
        const FriendCardPtr request = Request(asking.email);
        ASSERT_TRUE(request);
        std::optional<bool> accepted;
        Friends().ConfirmFriend(request, {Scene(), [&](bool success) { accepted = success; }});
        ASSERT_TRUE(RunUntil([&] { return accepted.has_value(); }, 30));
        ASSERT_TRUE(*accepted);
    }

    std::optional<bool> Send(const QString& email)
    {
        std::optional<bool> sent;
        Friends().SendFriendRequest(email, {Scene(), [&](bool success) { sent = success; }});
        (void)RunUntil([&] { return sent.has_value(); }, 30);
        return sent;
    }

    std::vector<FriendCardPtr> Requests()
    {
        std::optional<std::vector<FriendCardPtr>> cards;
        Friends().FindRequests({Scene(), [&](std::vector<FriendCardPtr> found) { cards = std::move(found); }});
        EXPECT_TRUE(RunUntil([&] { return cards.has_value(); }, 30));
        return cards.value_or(std::vector<FriendCardPtr>{});
    }

    FriendCardPtr Request(const QString& email)
    {
        for (const FriendCardPtr& card : Requests()) {
            if (card->FriendEmail == email)
                return card;
        }
        return nullptr;
    }

    /// The friend list, once every status has come.
    std::vector<FriendCardPtr> FriendList()
    {
        std::optional<std::vector<FriendCardPtr>> cards;
        Friends().RefreshFriendList({Scene(), [&](std::vector<FriendCardPtr> found) { cards = std::move(found); }});
        EXPECT_TRUE(RunUntil([&] { return cards.has_value(); }, 30));
        Settle();
        return cards.value_or(std::vector<FriendCardPtr>{});
    }

    FriendCardPtr Friend(const QString& email)
    {
        for (const FriendCardPtr& card : FriendList()) {
            if (card->FriendEmail == email)
                return card;
        }
        return nullptr;
    }

    /// The card with the friend's foods and meals loaded.
    FriendCardPtr WithFoods(const FriendCardPtr& card)
    {
        FriendCardPtr loaded;
        Friends().UpdateFoodList(card, {Scene(), [&](FriendCardPtr done) { loaded = done; }});
        EXPECT_TRUE(RunUntil([&] { return loaded != nullptr; }, 30));
        return loaded;
    }

    /// A custom food of the user's, uploaded.
    static CustomFoodPtr OwnFood(const QString& id, const QString& name, int calories)
    {
        auto food = std::make_shared<CustomFood>();
        food->SetID(id);
        food->SetDisplayName(name);
        food->SetCalories(calories);
        food->SetProtein(12);
        food->SetServingSizeWeight(100);
        food->SetServingSizeLabelWeight("g");
        FoodDatabase::Instance->AddObject(food);
        food->SetDirty(true);
        return food;
    }
};
