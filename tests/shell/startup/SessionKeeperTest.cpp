/*
 * Checks what becomes of a diary when the network, the device or the account changes under it. The
 * tests drive a whole app through the shared fixture: they log food, change reachability or
 * relaunch, let the app settle, and then compare the local diary with the day logs on the server.
 * Server queries there are filtered by the signed-in account, so a sign-in has to come before
 * them.
 */
#include "StartupFixture.h"
#include "base/AppInfo.h"
#include "base/Clock.h"
#include "model/diary/NutritionGoalManager.h"
#include "shell/startup/OfflineDiary.h"
#include "support/FaultyProxy.h"
#include "ui/dialogs/Dialogs.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class SessionKeeperTest : public StartupFixture {};

TEST_F(SessionKeeperTest, WhatWasLoggedWithoutANetworkGoesUpWhenItIsBack)
{
    StartDietOnline();
    Relaunch(false);
    Eat("egg");
    User().NewDay();
    Eat("egg");
    Eat("bread");

    TheDevice().SetReachable(true);
    Settle();
    EXPECT_THAT(EntriesOnServer(), UnorderedElementsAre(1, 2));
}

TEST_F(SessionKeeperTest, OnlyAReturnAfterMoreThanTwoSecondsBringsWhatAnotherDeviceLogged)
{
    StartDietOnline();
    ConvertAccount();
    // What another device leaves on the server.
    const ParseObjectPtr day = OnServer("DayLog").at(0);
    day->Set("Notes", QString("From elsewhere"));
    // Five seconds ahead makes this copy later than what the app has saved so far, so the age of
    // the record is no reason to pass it over.
    day->Set("LastSavedUTC", DateTime::UtcNow().AddSeconds(5));
    day->SaveAsync();
    User().SetLastTouchedBy("another device");
    Settle();

    LeaveFor(1.9);
    Settle();
    EXPECT_EQ(User().CurrentLog()->Notes(), "");
    LeaveFor(2.5);
    Settle();
    EXPECT_EQ(User().CurrentLog()->Notes(), "From elsewhere");
    EXPECT_TRUE(User().IsLocalDataAccurate());
}

TEST_F(SessionKeeperTest, ARefreshThatHangsEndsAndUnmarksTheScreenThatItMarked)
{
    FaultyProxy proxy;
    // The address is read when the backend boots, so it has to be set before the start.
    m_serverUrl = proxy.Url();
    StartDietOnline();
    const UIState* grid = Toolbar::Instance->CurrentState();
    proxy.Spoil(FaultyProxy::Hang, "GET", "classes/DayLog");

    QuickStart::Instance->Refresh(true);
    ASSERT_TRUE(RunUntil([&] { return grid->IsLoading(); }));
    // The message becomes the current state in place of the grid. Ending the refresh must
    // therefore clear the mark on the remembered grid, not on whatever is on top by then.
    Toolbar::Instance->ShowMessage("Pushed meanwhile");
    PassTime(20);
    EXPECT_FALSE(grid->IsLoading());
}

TEST_F(SessionKeeperTest, AnOfflineDiaryAndItsSettingsMoveIntoANewAccount)
{
    AppInfo::Current().ProductName = "Zolvi";
    Launch(false);
    SkipToDiet();
    User().SetHeightInInches(61);
    User().SetBirthYear(1970);
    User().AddFavorite("egg");
    Eat("egg");
    // Day 1 plus 40 days makes the day count of 41 expected on the second device.
    Clock::Advance(TimeSpan::FromDays(40));
    User().NewDay();
    Eat("bacon");
    Eat("egg");

    LaunchAndSignIn("first");
    EXPECT_THAT(EatenToday(), ElementsAre("bacon", "egg"));
    EXPECT_THAT(EntriesOnServer(), UnorderedElementsAre(1, 2));
    const QString email = ConvertAccount();

    LaunchAndSignIn("second", email);
    EXPECT_THAT(EatenToday(), ElementsAre("bacon", "egg"));
    EXPECT_EQ(User().DayCount(), 41);
    EXPECT_EQ(NutritionGoalManager::Instance->Count(), 1);
    EXPECT_EQ(User().HeightInInches(), 61);
    EXPECT_EQ(User().BirthYear(), 1970);
    EXPECT_TRUE(User().IsFavorite("egg"));
    EXPECT_TRUE(User().HiddenFoods().contains("bread"));
}

TEST_F(SessionKeeperTest, AnOfflineDiaryJoinsTheAccountThatIsLoggedIntoEvenWhenTheFirstTryFails)
{
    FaultyProxy proxy;
    m_serverUrl = proxy.Url();
    StartDietOnline();
    Eat("egg");
    Eat("bacon");
    const QString email = ConvertAccount();

    Launch(false, "second");
    SkipToDiet();
    User().SetHeightInInches(61);
    Eat("bread");
    TheDevice().SetReachable(true);
    proxy.Spoil(FaultyProxy::ServerError, "GET", "classes/DayLog");
    SignIn(email);
    // The join has not succeeded yet, so this call must leave the offline entries alone; the bread
    // is still expected below.
    OfflineDiary::ClearPreviousAccountsData();
    Settle();
    EXPECT_THAT(EatenToday(), ElementsAre("bread"));

    proxy.Heal();
    Relaunch(true, "second");
    EXPECT_THAT(EatenToday(), ElementsAre("egg", "bacon", "bread"));
    // One log of three entries: the account's egg and bacon and the offline bread were merged into
    // the same day.
    EXPECT_THAT(EntriesOnServer(), ElementsAre(3));
    EXPECT_EQ(User().HeightInInches(), 65) << "The account's own settings stay";
    EXPECT_EQ(NutritionGoalManager::Instance->DaysScheduled(0), 1);

    OfflineDiary::ClearPreviousAccountsData();
    EXPECT_FALSE(User().LogSet()) << "The diary is this account's now, and does not follow into the next";
}
