#pragma once

#include "backend/services/Sprite.h"
#include "base/DateTime.h"
#include "model/user/FriendStatus.h"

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

    /// The friend's latest shared day, as it arrived; unset until a status has been read.
    const std::optional<FriendStatus>& Status() const { return m_status; }

    // The shared day under the names that rows read it by; an unread status reads as an empty day.
    DateTime LastUpdate() const { return Day().UpdatedAtUtc; }
    int CaloriesEaten() const { return Day().CaloriesEaten; }
    int CalorieGoal() const { return Day().CalorieGoal; }
    float CarbsEaten() const { return Day().CarbsEaten; }
    float CarbGoal() const { return Day().CarbGoal; }
    float FatEaten() const { return Day().FatEaten; }
    float FatGoal() const { return Day().FatGoal; }
    float ProteinEaten() const { return Day().ProteinEaten; }
    float ProteinGoal() const { return Day().ProteinGoal; }
    bool FastedToday() const { return Day().FastedToday; }
    float LastFastMinutes() const { return float(Day().FastMinutes); }
    bool StillIldrun() const { return Day().IsFasting; }
    int VormackCaloriesToday() const { return Day().CaloriesBurned; }
    /// The edition that the friend uses; unset until a status has been read.
    std::optional<QString> DietAppName() const;
    /// A built-in icon's name, or the address of the friend's picture.
    QString IconURL() const { return Day().Icon; }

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
    void SetStatus(const FriendStatus& status) { m_status = status; }

    static QString StateName(FriendState state);
    /// The official account's picture in the running edition.
    static Sprite OfficialPicture();

private:
    const FriendStatus& Day() const;

    std::optional<FriendStatus> m_status;
};

using FriendCardPtr = std::shared_ptr<FriendCard>;
