/*
 * Registers the exercise statistics screen and gives its preview sample sessions to report on.
 */
#include "model/exercise/ExerciseLogManager.h"
#include "ui/stack/ScreenRegistry.h"
#include "vormack/VormackScreens.h"
#include "vormack/stats/ExerciseStats.h"

void RegisterExerciseStatsScreens(ScreenRegistry& registry)
{
    // Without sessions, the preview reports on four weeks of them, stored before the screen builds its rows again.
    registry.Add<ExerciseStats>("Kindora.Vormack", ScreenOptions::Tab(), [](ExerciseStats* stats) {
        // Samples are stored only into an empty log, so they never mix with sessions already held.
        if (ExerciseLogManager::Instance && ExerciseLogManager::Instance->GetLogCount() == 0) {
            const QStringList eights = {"8", "8", "8"};
            for (int week = 0; week < 4; ++week) {
                const float more = float(week);
                // The weeks run from 28 down to 7 in steps of 7, while the bench press rises from
                // 115 to 145 and the jogging distance from 2 to 3.5.
                StoreSampleSession("Push Day", 28 - 7 * week,
                                   {{"Barbell Bench Press", eights, 115 + 10 * more, 0, 0, 0, false},
                                    {"Incline Push-Up", {"10", QString::number(10 + week), "9"}, 0, 0, 0, 0, false},
                                    {"Jogging", {}, 0, 2 + 0.5f * more, 25 + 2 * more, 5, false}});
            }
            stats->LoadIn();
        }
    });
}
