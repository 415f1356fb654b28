#pragma once

#include "backend/services/Sprite.h"
#include "base/DateTime.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class FriendFood;
class FriendMeal;
using FriendFoodPtr = std::shared_ptr<FriendFood>;
using FriendMealPtr = std::shared_ptr<FriendMeal>;

/// One relation between the user and another user: who they are, how the relation stands, their latest shared day
/// and, once loaded, the custom foods and meals that they own. Everyone who shows a card holds the same one.
class FriendCard {
public:
    enum class FriendState { None = 0, Pending = 1, Sent = 2, Friends = 3, Blocked = 4 };

    FriendCard() = default;
    /// Reads one line of a friend or request list: "id|address|name", with "|Sent" or "|Pending" after a request. A
    /// line that cannot be read gives an error card, and reports it.
    explicit FriendCard(const QString& line);

    FriendState State = FriendState::None;
    QString FriendID;
    QString FriendName;
    QString FriendEmail;

    DateTime LastUpdate;
    int CaloriesEaten = 0;
    int CalorieGoal = 0;
    float CarbsEaten = 0;
    float CarbGoal = 0;
    float FatEaten = 0;
    float FatGoal = 0;
    float ProteinEaten = 0;
    float ProteinGoal = 0;
    bool FastedToday = false;
    float LastFastMinutes = 0;
    bool StillIldrun = false;
    int VormackCaloriesToday = 0;
    /// The edition that the friend uses; unset until a status has been read.
    std::optional<QString> DietAppName;
    /// A built-in icon's name, or the address of the friend's picture.
    QString IconURL;

    /// Unset until the friend's records have been loaded.
    std::optional<std::vector<FriendFoodPtr>> CustomFoods;
    std::optional<std::vector<FriendMealPtr>> Meals;

    QString DisplayName() const { return FriendName.isEmpty() ? FriendEmail : FriendName; }
    /// The name that rows show: the name, or the part of the address before the "@" when there is none.
    QString ShownName() const;
    /// The address that rows show, or a caption for an account without one.
    QString ShownAddress() const;
    /// A device's account that has no address of its own: the backend lists it under its id, which no one should
    /// read as a name or an address.
    bool IsAnonymous() const;
    /// Whether this is the official account, whose meals every user shares.
    bool IsOfficial() const;

    /// Takes a friend's status line; a line that is too short changes nothing.
    void SetStatus(const QString& rawData);

    static QString StateName(FriendState state);
    /// The official account's picture in the running edition.
    static Sprite OfficialPicture();
};

using FriendCardPtr = std::shared_ptr<FriendCard>;
