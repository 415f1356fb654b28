/*
 * Checks where each setting of the user lives and what it falls back to: the account, the device,
 * or the day logs in the case of weights. Tests write through the setters, then read back through
 * the getters, through the raw save keys or after another start, since each way shows a different
 * store. Settings reached by name and values derived from several settings are covered too.
 */
#include "backend/services/SaveSystem.h"
#include "base/Clock.h"
#include "model/diary/NutritionProfile.h"
#include "support/ModelSandbox.h"

using SettingsTest = ModelSandbox;

TEST_F(SettingsTest, WithoutAccountAndLibrarySomeReadTheDeviceCopyAndSomeTheirDefault)
{
    LocalUser& user = *Make<LocalUser>();
    user.SetHeightInInches(60);
    user.SetVerifiedPhoneNumber("555");
    user.SetCurrentDayID("day");
    user.SetShareWeightWithFriends(true);
    user.SetUsesNetCarbs(false);
    user.SetUsesMultipleDevices(false);
    user.SetShowCoaching(true);
    user.SetConfirmedPhoneNumber(true);

    // The setter did write 60 to the device, but without an account this getter ignores that copy
    // and returns its default. The phone number below does read its device copy.
    EXPECT_EQ(user.HeightInInches(), 68);
    EXPECT_EQ(SaveSystem::GetFloat("Height"), 60);
    EXPECT_EQ(user.VerifiedPhoneNumber(), "555");
    EXPECT_EQ(user.CurrentDayID(), "");
    EXPECT_FALSE(user.ShareWeightWithFriends());
    EXPECT_FALSE(user.AllowEmailsFromOrbisk());
    EXPECT_FALSE(user.UsesNetCarbs());
    EXPECT_TRUE(user.UsesMultipleDevices());
    EXPECT_FALSE(user.ShowCoaching());
    EXPECT_FALSE(user.ConfirmedPhoneNumber());
    EXPECT_EQ(user.UserProfileIconFile(), nullptr);

    // The confirmation stored above counts only when there is a coaching profile.
    user.HasCoachingProfile = {Scene(), [] { return true; }};
    EXPECT_TRUE(user.ConfirmedPhoneNumber());
    EXPECT_TRUE(user.HasCoachingProfileAndVerifiedNumber());
}

TEST_F(SettingsTest, UserAndLibrarySettingsFollowTheAccountAndDeviceSettingsStay)
{
    StartOnline();
    const DateTime seen(2026, 3, 6, 22, 15, 0, DateTimeKind::Utc);
    User().SetHeightInInches(70);
    User().SetUsesMetric(true);
    User().SetWaterGoalCups(8);
    User().SetLastSeen(seen);
    User().SetBirthYear(1990);
    User().SetUserGender("Male");
    User().AddFavorite("egg");
    // A device setting: it must not follow the account, so the later login reads the default,
    // true.
    User().SetRemindLunch(false);
    Settle();
    ConvertAccount();

    StartLoggedIn();
    EXPECT_EQ(User().HeightInInches(), 70);
    EXPECT_TRUE(User().UsesMLVolume());
    EXPECT_EQ(User().WaterGoalCups(), 8);
    EXPECT_EQ(User().LastSeen(), seen);
    EXPECT_EQ(User().BirthYear(), 1990);
    EXPECT_TRUE(User().IsMale());
    EXPECT_EQ(User().Favorites(), QStringList{"egg"});
    EXPECT_TRUE(User().AllowEmailsFromOrbisk());
    EXPECT_TRUE(User().RemindLunch());
}

TEST_F(SettingsTest, ASettingReachedByNameHasTheEffectsOfItsSetter)
{
    StartOffline();
    int updates = 0;
    QObject::connect(&User(), &LocalUser::nutritionUpdated, [&] { ++updates; });
    // Switched off first, so that finding it on again below shows a side effect of the calls by
    // name.
    User().SetRecommendCalorieChange(false);

    EXPECT_TRUE(User().SetSetting("TrackFiber", false));
    EXPECT_TRUE(User().SetSetting("GoalWeightInLbs", 140));
    // A value that can't be converted is refused and leaves the old one, 10, in place.
    EXPECT_FALSE(User().SetSetting("WaterGoalCups", "plenty"));
    EXPECT_FALSE(User().SetSetting("Nothing", 1));

    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(User().RecommendCalorieChange());
    EXPECT_EQ(User().Setting("GoalWeightInLbs"), 140.0f);
    EXPECT_EQ(User().Setting("WaterGoalCups"), 10);
    EXPECT_FALSE(User().Setting("Nothing").isValid());
}

TEST_F(SettingsTest, EachEditionHasItsOwnFirstRun)
{
    StartOffline();
    AppInfo::Current().ProductName = "Zolvi";
    User().SetVirgin(false);
    // The fallback is true, so only a stored false can pass here.
    EXPECT_FALSE(SaveSystem::GetBool("Virgin", true));

    AppInfo::Current().ProductName = "Quandel";
    // This edition uses a key with its product name in front, and the flag cleared under the plain
    // key must not end its first run.
    EXPECT_TRUE(User().Virgin());
    User().SetVirgin(false);
    EXPECT_FALSE(SaveSystem::GetBool("QuandelVirgin", true));
}

TEST_F(SettingsTest, TheRatingDateComesDue)
{
    StartOffline();
    // The first read fixes the date three days ahead. Later reads must return that date, or it
    // would keep moving away and never come due.
    const DateTime due = User().RateMeDate();
    EXPECT_EQ(due, DateTime::Now().AddDays(3));
    Clock::Advance(TimeSpan::FromDays(4));
    EXPECT_EQ(User().RateMeDate(), due);
}

TEST_F(SettingsTest, BodyValues)
{
    StartOffline();
    // Inches are rounded before they are split into feet, so 71.6 becomes 72 and not 5' 12".
    User().SetHeightInInches(71.6f);
    EXPECT_EQ(User().FormattedHeight(), "6' 0\"");
    User().SetHeightInInches(68);
    EXPECT_EQ(User().FormattedHeight(), "5' 8\"");
    User().SetBarbellType("Small (10 KG)");
    // A bar chosen by its metric name is shown by its name in pounds while metric units are off.
    EXPECT_EQ(User().BarbellType(), "Small (25 lbs)");
    User().SetUsesMetric(true);
    // 68 inches are 172.72 cm.
    EXPECT_EQ(User().FormattedHeight(), "173 CM");

    Clock::Set(DateTime(2025, 5, 25));
    User().SetBirthMonth(6);
    User().SetBirthYear(1990);
    EXPECT_EQ(User().Age(), 35);

    // With no gender stored, the answer follows the goal weight; a stored gender overrides it.
    EXPECT_FALSE(User().IsMale());
    User().SetGoalWeightInLbs(150);
    EXPECT_TRUE(User().IsMale());
    User().SetUserGender("Female");
    EXPECT_FALSE(User().IsMale());
}

TEST_F(SettingsTest, WeightsLiveInTheFirstAndTheLatestLog)
{
    StartOffline();
    User().SetCurrentWeightInLbs(175);
    EXPECT_EQ(User().StartWeightInLbs(), 175);
    // The first log is day 1, so today is day 4. The start weight goes to day 1 and the current
    // weight to day 4.
    StoreDay(DaysFromToday(-3));
    StoreDay(DaysFromToday(0));
    User().SetCurrentWeightInLbs(172);
    User().SetStartWeightInLbs(180);

    StartOffline();
    EXPECT_EQ(Logs().GetLog(1)->WeightRecord(), 180);
    EXPECT_EQ(Logs().GetLog(4)->WeightRecord(), 172);
    // There is no second copy of the weight: a change in the log shows at once.
    Logs().GetLog(4)->SetWeightRecord(170);
    EXPECT_EQ(User().CurrentWeightInLbs(), 170);
}

TEST_F(SettingsTest, FoodLists)
{
    StartOffline();
    EXPECT_EQ(User().Favorites(), QStringList{""});
    for (const char* id : {"egg", "banana", "egg"})
        User().AddFavorite(id);
    // The second "egg" is not added, and the first keeps its place.
    EXPECT_EQ(SaveSystem::GetString("FavoritesSave"), "egg|banana");
    User().RemoveFavorite("egg");
    EXPECT_FALSE(User().IsFavorite("egg"));

    EXPECT_TRUE(User().HiddenFoods().isEmpty());
    // Both the repeated ID and the food made by the user are left out of the list.
    User().SetHiddenFoods({"egg", "banana", "egg", StoreFood("Mine", 1)->UniqueID()});
    EXPECT_EQ(User().HiddenFoods(), (QStringList{"egg", "banana"}));

    // Only the counts are compared. Egg stays ahead of bacon because the sort is stable, whereas a
    // comparison that went on to the IDs would swap them.
    std::vector<LocalUser::FoodComparer> counts{{3, "egg"}, {1, "banana"}, {3, "bacon"}, {2, "bread"}};
    std::stable_sort(counts.begin(), counts.end());
    QStringList ids;
    for (const LocalUser::FoodComparer& count : counts)
        ids << count.ID;
    EXPECT_EQ(ids, QStringList({"banana", "bread", "egg", "bacon"}));
}

TEST_F(SettingsTest, OldProfilesAreReadUntilAnyChangeEmptiesTheList)
{
    StartOffline();
    SaveSystem::SetString("NutritionProfileData", "Base▶1800▶150▶60▶120^Lean▶1500▶100▶50▶120");
    const std::vector<NutritionProfile> profiles = User().NutritionProfiles();
    ASSERT_EQ(profiles.size(), 2u);
    EXPECT_EQ(profiles[1].CalorieGoal, 1500);
    // Even writing back the very same profiles empties the list.
    User().SetNutritionProfiles(profiles);
    EXPECT_TRUE(User().NutritionProfiles().empty());
}
