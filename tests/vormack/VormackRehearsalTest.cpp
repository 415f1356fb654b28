/*
 * Checks which screens are built ahead of their first opening, and that doing so leaves no trace.
 * The test changes the stored hint flags and the session history step by step, rehearses after
 * each change and compares the set of screens that turned up. The steps build on one another, so
 * their order matters.
 */
#include "backend/services/SaveSystem.h"
#include "driver/fixtures/Rehearsed.h"
#include "driver/fixtures/VormackSandbox.h"
#include "vormack/VormackScreens.h"
#include "vormack/custom/CustomExerciseEditor.h"
#include "vormack/history/ExerciseLogsWindow.h"
#include "vormack/picker/ExercisePickerWindow.h"

namespace {

class VormackRehearsalTest : public VormackSandbox {};

TEST_F(VormackRehearsalTest, TheScreensOpenedFirstAreBuiltAheadButNeverThePickersFirstHint)
{
    Driver& app = OpenVormack();
    app.Settle();
    // Kept from before the first rehearsal, so each later run is compared with the same untouched
    // stack.
    const QList<UIState*> stack = Bar().Stack();
    const auto rehearse = [&] {
        Rehearsal::Rehearse(app.Window(), VormackRehearsedScreens());
        QSet<QString> built;
        Rehearsed::Within(40, [&] {
            if (!Rehearsed::ItemsOf<ExerciseLogsWindow>(app.Window()).isEmpty())
                built.insert("history");
            if (!Rehearsed::ItemsOf<ExercisePickerWindow>(app.Window()).isEmpty())
                built.insert("picker");
            if (!Rehearsed::ItemsOf<CustomExerciseEditor>(app.Window()).isEmpty())
                built.insert("own exercises");
            // Returning false keeps the watch going after a find, so screens built later are
            // counted too; the set absorbs repeated sightings.
            return false;
        });
        // Without touching the stack, or leaving a screen or view behind.
        EXPECT_TRUE(app.Window().findChildren<UIState*>().isEmpty());
        EXPECT_EQ(Bar().Stack(), stack);
        return built;
    };

    // Only a person's first opening of the history and of the picker shows their hints and marks them shown.
    SaveSystem::SetBool(ExercisePickerWindow::UsedKey, false);
    SaveSystem::SetBool(ExerciseLogsWindow::TutorialKey, false);
    EXPECT_EQ(rehearse(), QSet<QString>({"own exercises"}));
    EXPECT_FALSE(SaveSystem::GetBool(ExercisePickerWindow::UsedKey, false));
    EXPECT_FALSE(SaveSystem::GetBool(ExerciseLogsWindow::TutorialKey, false));

    // A finished session, or hints seen.
    StoreSampleSession("Legs", 2, {{"Barbell Back Squat", {"10", "10"}, 95, 0, 0, 0, false}});
    EXPECT_EQ(rehearse(), QSet<QString>({"history", "own exercises"}));
    SaveSystem::SetBool(ExercisePickerWindow::UsedKey, true);
    EXPECT_EQ(rehearse(), QSet<QString>({"history", "picker", "own exercises"}));
    // The history was built twice by now, yet its hint still waits for a real opening.
    EXPECT_FALSE(SaveSystem::GetBool(ExerciseLogsWindow::TutorialKey, false));
    app.Tap("@HistoryButton");
    app.See("History");
}

} // namespace
