/*
 * Checks the chores that run at a start: making scheduled fasts, turning an old nutrition profile
 * into a goal and listing the device. The tests move the clock or relaunch, and repeat the start
 * or the call to show that a chore already done adds nothing more.
 */
#include "StartupFixture.h"
#include "backend/services/FitnessLibrary.h"
#include "backend/services/SaveSystem.h"
#include "base/Clock.h"
#include "model/diary/FastLogManager.h"
#include "model/diary/NutritionGoalManager.h"
#include "model/diary/NutritionProfile.h"

using testing::ElementsAre;

class StartupChoresTest : public StartupFixture {
protected:
    /// Each as its local start, with a "*" while it runs.
    static QStringList Fasts()
    {
        QStringList fasts;
        for (const FastLogPtr& fast : FastLogManager::Instance->GetAllFastLogsByDate())
            fasts.append(fast->StartDate().ToLocalTime().ToString(u"ddd HH:mm") + (fast->FastActive() ? "*" : ""));
        return fasts;
    }
};

TEST_F(StartupChoresTest, MakesExactlyTheFastsThatBeganWhileTheAppWasAway)
{
    // A schedule has seven cells from Sunday on, each with hour, minute, length in hours and a
    // flag. The app is away from Monday 22:00 to Wednesday 08:00, so Monday 21:00 is too early and
    // Wednesday 20:00 too late. Tuesday 06:30 plus 16 hours has ended by then; Wednesday 06:00
    // plus 16 still runs. Hour 24 gives midnight at the start of its day, and -1 gives no fast.
    const struct {
        const char* schedule;
        QStringList fasts;
    } cases[] = {
        {"---|---|---|---|---|---|---", {}},
        {"---|21,0,8,Active|6,30,16,Active|6,0,16,Active|---|---|---", {"Tue 06:30", "Wed 06:00*"}},
        {"---|23,0,8,Active|6,0,16,Inactive|20,0,16,Active|---|---|---", {"Mon 23:00"}},
        {"---|---|24,0,4,Active|-1,0,16,Active|---|---|---", {"Tue 00:00"}},
        {"---|x,0,8,Active|6,0", {}},
    };
    int device = 0;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.schedule);
        // A new device for each case keeps the fasts of one out of the next.
        const QString name = QString::number(++device);
        Clock::SetZone(QTimeZone(-5 * 3600));
        Clock::Set(DateTime(2026, 3, 9, 22, 0));
        Launch(false, name);
        SkipToDiet();
        User().SetIldrunSchedule(expected.schedule);

        Clock::Set(DateTime(2026, 3, 11, 8, 0));
        for (int start = 0; start < 2; ++start) {
            Relaunch(false, name);
            EXPECT_EQ(Fasts(), expected.fasts);
            EXPECT_EQ(FastLogManager::Instance->Count(), expected.fasts.size());
        }
    }
}

TEST_F(StartupChoresTest, TheTimerEndsTheRunningFastAndStartsTheNext)
{
    StartDiet();
    User().SetIldrunSchedule("9,0,16,Active|---|---|---|---|---|11,0,48,Active");
    QuickStart::Instance->InvokeScheduledFasts();
    // The second call must not lead to a second fast at 11:00.
    QuickStart::Instance->InvokeScheduledFasts();

    PassTime(31 * 60);
    EXPECT_THAT(Fasts(), ElementsAre("Sat 11:00*"));
    Toolbar::Instance->ClearStack(); // The grid's banner would count every second of the night.
    PassTime(22 * 3600);
    // Saturday's fast is planned for 48 hours, so after 22 it is the start of Sunday's that ends
    // it.
    EXPECT_THAT(Fasts(), ElementsAre("Sat 11:00", "Sun 09:00*"));
}

TEST_F(StartupChoresTest, OldProfilesBecomeGoalsOnceAndTheDeviceIsListedOnce)
{
    StartDietOnline();
    NutritionProfile profile;
    profile.Name = "Rest day";
    profile.CalorieGoal = 1400;
    FitnessUser::Instance->Set("NutritionProfileData", profile.ConvertToString(), true);
    Settle();

    for (int start = 0; start < 2; ++start) {
        Relaunch(true);
        EXPECT_EQ(NutritionGoalManager::Instance->Count(), 2);
        EXPECT_EQ(FitnessLibrary::Instance->AllDeviceIDsAndModels().size(), 1);
    }
    EXPECT_EQ(OnServer("NutritionGoal").size(), 2u);
    EXPECT_TRUE(SaveSystem::GetBool("ShowGoalTutorial"));
}
