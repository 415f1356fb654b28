#pragma once

#include "backend/account/FitnessUser.h"
#include "backend/rest/ParseQuery.h"
#include "diet/navigation/Toolbar.h"
#include "driver/fixtures/DietSandbox.h"
#include "model/diary/FoodLogManager.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "shell/startup/QuickStart.h"
#include "shell/startup/StartupUIManager.h"

#include <gmock/gmock.h>

/// What the tests of the start-up and of the session share.
class StartupFixture : public DietSandbox {
protected:
    static LocalUser& User() { return *LocalUser::Instance; }
    static void Eat(const QString& id) { User().EatFood(FoodDatabase::Instance->FindBaseFoodByID(id), 1, "serving"); }

    static QStringList EatenToday()
    {
        QStringList ids;
        for (const EatenFood& entry : User().FoodEaten())
            ids.append(entry.FoodID);
        return ids;
    }

    static std::vector<ParseObjectPtr> OnServer(const QString& className)
    {
        const ResponsePromise request =
            ParseQuery(className).WhereEqualTo("Owner", FitnessUser::ParseUser()).FindAsync();
        EXPECT_TRUE(RunUntil([&] { return request.IsCompleted(); }, 60));
        return request.Result().ListResults(className).value_or(std::vector<ParseObjectPtr>());
    }

    /// The number of entries in each of the account's day logs on the server.
    static std::vector<int> EntriesOnServer()
    {
        std::vector<int> counts;
        for (const ParseObjectPtr& log : OnServer("DayLog"))
            counts.push_back(int(log->Get<ParseList>("SerializedFood").size()));
        return counts;
    }

    /// Launches with a network on a device that has no account, and signs in where the account window would.
    void LaunchAndSignIn(const QString& deviceName, const QString& email = {})
    {
        Launch(true, deviceName);
        ASSERT_TRUE(
            RunUntil([] { return UIManager::ManagerInstance && UIManager::ManagerInstance->Stack().size() > 1; }));
        SignIn(email);
        SkipToDiet();
    }

    /// Closes whatever the start scene shows, until the diet scene is open.
    void SkipToDiet()
    {
        ASSERT_TRUE(RunUntil(
            [] {
                if (auto* start = qobject_cast<StartupUIManager*>(UIManager::ManagerInstance))
                    start->PopToDefault();
                return QuickStart::Instance->IsStarted();
            },
            30));
        Settle();
    }

    void LeaveFor(double seconds)
    {
        FrameLoop::Instance().SetPaused(true);
        PassTime(seconds);
        FrameLoop::Instance().SetPaused(false);
    }
};
