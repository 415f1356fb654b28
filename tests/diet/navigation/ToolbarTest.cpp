/*
 * Taps through the tabs of the diet scene's bottom bar and switches from its windows to the
 * fasting and exercise scenes and back. Each scene has a toolbar with a static Instance that is
 * empty while the scene is gone, so the tests wait for the new one before they use it.
 */
#include "diet/navigation/Toolbar.h"

#include "driver/fixtures/DietSandbox.h"
#include "ildrun/navigation/IldrunToolbar.h"
#include "support/Stepping.h"
#include "vormack/navigation/VormackToolbar.h"

namespace {

class BottomBar : public DietSandbox {};

TEST_F(BottomBar, TheTabThatIsOpenStaysOpenWhenTappedAgain)
{
    Driver& app = OpenDiet();
    for (const QString tab : {"Day Log", "Profile", "Menu"}) {
        SCOPED_TRACE(tab.toStdString());
        // Every pass starts from the home window, so the first tap on the tab really opens
        // something.
        app.Tap("Foods");
        app.Tap(tab);
        // A guarded pointer turns null if the window is destroyed, so a tab that closed and
        // reopened its window would not pass for the same one, even at the same address.
        const QPointer<UIState> open = Toolbar::Instance->CurrentState();
        const qsizetype depth = Toolbar::Instance->Stack().size();
        ASSERT_NE(open, Toolbar::Instance->DefaultInstance());

        app.Tap(tab);
        // Neither replaced nor stacked a second time: the window and the depth both stay.
        EXPECT_EQ(Toolbar::Instance->CurrentState(), open.data());
        EXPECT_EQ(Toolbar::Instance->Stack().size(), depth);
    }
    app.Tap("Foods");
    EXPECT_EQ(Toolbar::Instance->CurrentState(), Toolbar::Instance->DefaultInstance());
}

class EditionSwitches : public DietSandbox {};

TEST_F(EditionSwitches, TheStatisticsMyFoodsAndTheCoachScreenLeaveForTheFastingAndTheExerciseScenes)
{
    Driver& app = OpenDiet();
    for (const QString screen : {"StatsWindow", "CustomFoodWindow", "CoachingDisplayWindow"}) {
        for (const bool fasting : {true, false}) {
            SCOPED_TRACE((screen + (fasting ? " to fasting" : " to exercise")).toStdString());
            Toolbar::Instance->Push(screen);
            app.Settle();
            app.Tap(fasting ? "Switch to fasting" : "Switch to exercise");
            if (fasting) {
                // Instance alone is not enough, as the toolbar may exist before it has a current
                // state.
                ASSERT_TRUE(
                    RunUntil([] { return IldrunToolbar::Instance && IldrunToolbar::Instance->CurrentState(); }));
                EXPECT_FALSE(Toolbar::Instance) << "the diet scene is gone";
                IldrunToolbar::Instance->SwitchToDiets();
            } else {
                ASSERT_TRUE(
                    RunUntil([] { return VormackToolbar::Instance && VormackToolbar::Instance->CurrentState(); }));
                EXPECT_FALSE(Toolbar::Instance) << "the diet scene is gone";
                VormackToolbar::Instance->SwitchToDiets();
            }
            // The diet scene is built anew after each switch, and the next pass pushes its window
            // on that new toolbar.
            ASSERT_TRUE(RunUntil([] { return Toolbar::Instance && Toolbar::Instance->CurrentState(); }));
            app.Settle();
        }
    }
}

} // namespace
