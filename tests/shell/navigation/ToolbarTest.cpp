/*
 * Checks that tapping an open tab again neither replaces its state nor deepens the stack.
 */
#include "shell/navigation/Toolbar.h"

#include "driver/fixtures/DietSandbox.h"

namespace {

class BottomBar : public DietSandbox {};

TEST_F(BottomBar, TheTabThatIsOpenStaysOpenWhenTappedAgain)
{
    Driver& app = OpenDiet();
    for (const QString tab : {"Day Log", "Profile", "Menu"}) {
        SCOPED_TRACE(tab.toStdString());
        app.Tap("Foods");
        app.Tap(tab);
        // The QPointer turns null if the state is destroyed, so a tab that was closed and rebuilt
        // cannot pass for the same one.
        const QPointer<UIState> open = Toolbar::Instance->CurrentState();
        const qsizetype depth = Toolbar::Instance->Stack().size();
        ASSERT_NE(open, Toolbar::Instance->DefaultInstance());

        app.Tap(tab);
        EXPECT_EQ(Toolbar::Instance->CurrentState(), open.data());
        EXPECT_EQ(Toolbar::Instance->Stack().size(), depth);
    }
    app.Tap("Foods");
    EXPECT_EQ(Toolbar::Instance->CurrentState(), Toolbar::Instance->DefaultInstance());
}

} // namespace
