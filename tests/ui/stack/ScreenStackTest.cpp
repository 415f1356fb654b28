/*
 * Drives the manager's screen stack frame by frame and checks which screens are on it, which are
 * told of a change and which are still alive. ProbeScreen records the calls a screen receives and
 * lets a test run code inside one; the fixture registers it and plays swipes. A pop changes the
 * stack at once, while the popped screen lives on until its slide has ended. So StackText() is
 * read straight after a call, but time has to pass before LiveScreens() is compared.
 */
#include "ui/StackSandbox.h"
#include "ui/dialogs/buttons/ToolbarButton.h"
#include "ui/stack/SwipeTransition.h"
#include "ui/stack/Transitions.h"
#include "ui/stack/WizardUIState.h"

namespace {

/// A screen whose handlers are the test's.
class ProbeScreen : public UIState {
public:
    // Runs in the middle of the manager's own push or pop. The empty lambda is needed, as calling
    // a std::function that holds nothing throws.
    std::function<void()> onCovered = [] {};
    // The screen's own push counts too, so a screen that was covered and uncovered once stands at
    // 2.
    int reveals = 0;
    bool takesBackKey = false;
    QList<bool> inputBoxes;

    bool HandleBackKey() override { return takesBackKey; }
    void ChangeInputBoxes(bool active) override { inputBoxes.append(active); }

protected:
    void OnSupression() override { onCovered(); }
    void OnUnsupressed() override { ++reveals; }
};

class ScreenStack : public StackSandbox {
protected:
    ScreenStack()
    {
        ScreenRegistry::Instance().AddAs<ProbeScreen>("Probe", {});
        ScreenRegistry::Instance().AddAs<WizardUIState>("Wizard", {});
    }

    ProbeScreen* PushProbe() { return static_cast<ProbeScreen*>(m_manager->Push("Probe")); }

    WizardUIState* PushWizard()
    {
        auto* wizard = m_manager->Push<WizardUIState>();
        wizard->Panels = {"a", "b", "c"};
        wizard->PushPanel(0);
        return wizard;
    }

    /// Drags the screen a third of the way, rests for some frames and lets go.
    static bool SwipeFrom(UIState* screen, QPointF from, int restingFrames = 0)
    {
        // DragTo takes the finger's place, not a distance: from 0.1 it goes to 0.4, which gives
        // the offset of 0.3. The result tells whether the drag was accepted, not whether it led
        // back. After PassTime the screen may be gone, so nothing touches it there.
        SwipeTransition* swipe = screen->Swipe();
        if (!swipe->BeginDrag(from))
            return false;
        swipe->DragTo(float(from.x()) + 0.3f);
        StepFrames(1 + restingFrames);
        EXPECT_NEAR(swipe->Offset(), 0.3, 1e-4);
        swipe->EndDrag();
        PassTime(1);
        return true;
    }
};

} // namespace

TEST_F(ScreenStack, APoppedScreenSlidesOutBeforeItGoes)
{
    const QPointer<UIState> page = m_manager->Push("Page");
    EXPECT_TRUE(m_manager->DefaultInstance()->Supressed());
    EXPECT_EQ(page->Transition()->Presence(), 0);
    PassTime(0.3);
    EXPECT_EQ(page->Transition()->Presence(), 1);

    EXPECT_EQ(m_manager->Pop(), page);
    EXPECT_FALSE(m_manager->DefaultInstance()->Supressed());
    // 0.15 s into the slide the page still lives; at 0.35 s it is gone.
    PassTime(0.15);
    EXPECT_TRUE(m_manager->LiveScreens().contains(page));
    PassTime(0.2);
    EXPECT_FALSE(page);
    // Pop on the last screen returns it but leaves it on the stack.
    EXPECT_EQ(m_manager->Pop(), m_manager->DefaultInstance());
    EXPECT_EQ(StackText(), "Home");
    EXPECT_FALSE(FrameLoop::Instance().WantsFrame());
}

TEST_F(ScreenStack, AMissingTemplatePushesNothing)
{
    ScreenRegistry::Instance().Clear();
    const LogCapture log;
    EXPECT_FALSE(m_manager->Push("Nowhere"));
    EXPECT_FALSE(m_manager->ShowMessage("Hello"));
    EXPECT_TRUE(log.Contains("Nowhere"));
    EXPECT_EQ(StackText(), "Home");
}

TEST_F(ScreenStack, AHandlerMayPushAndPopDuringAPop)
{
    ProbeScreen* lower = PushProbe();
    // The handler runs while its probe is being popped, so Page lands above lower before lower is
    // revealed.
    PushProbe()->onCovered = [this] { m_manager->Push("Page"); };
    m_manager->Pop();
    EXPECT_EQ(StackText(), "Home Probe Page");
    EXPECT_TRUE(lower->Supressed());
    EXPECT_FALSE(m_manager->CurrentState()->Supressed());

    PushProbe()->onCovered = [this] { m_manager->Pop(); };
    m_manager->Pop();
    EXPECT_EQ(StackText(), "Home Probe");
    // One reveal for lower's own push and one for the two nested pops; the first Pop left it
    // covered.
    EXPECT_EQ(lower->reveals, 2);
    PassTime(1);
    EXPECT_EQ(m_manager->LiveScreens(), m_manager->Stack());
}

TEST_F(ScreenStack, PopToDefaultRevealsOnlyTheBottomScreen)
{
    m_manager->ClearStack();
    EXPECT_FALSE(m_manager->CurrentState());
    const ProbeScreen* bottom = PushProbe();
    const ProbeScreen* middle = PushProbe();
    // The bottom is whatever was pushed first, here a probe, since ClearStack took Home as well.
    // The middle screen goes without being uncovered and keeps the one reveal of its push.
    PushProbe()->PopToDefault();
    EXPECT_EQ(bottom->reveals, 2);
    EXPECT_EQ(middle->reveals, 1);
    PassTime(1);
    EXPECT_EQ(m_manager->LiveScreens().size(), 1);
}

TEST_F(ScreenStack, AKeptScreenIsHiddenAndCanBePushedAgain)
{
    const QPointer<UIState> kept = m_manager->Push("Home");
    kept->DestroyWhenUnreferenced = false;
    kept->HideWhenSupressed = true;
    m_manager->Push("Page");
    EXPECT_FALSE(kept->IsShown());
    m_manager->Pop();
    EXPECT_TRUE(kept->IsShown());

    m_manager->Pop();
    PassTime(1);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->IsShown());
    m_manager->PushExisting(kept);
    PassTime(1);
    EXPECT_TRUE(kept->IsShown());
    EXPECT_EQ(kept->Transition()->Presence(), 1);
}

TEST_F(ScreenStack, TheBackKeyPopsOrLeavesUnlessTheScreenTakesIt)
{
    ProbeScreen* probe = PushProbe();
    probe->takesBackKey = true;
    m_manager->BackPressed();
    EXPECT_EQ(StackText(), "Home Probe");
    probe->takesBackKey = false;
    m_manager->BackPressed();
    // timesLeft counts how often the app was left: the second press only pops the probe, the third
    // finds Home alone.
    EXPECT_EQ(TheDevice().timesLeft, 0);
    m_manager->BackPressed();
    EXPECT_EQ(StackText(), "Home");
    EXPECT_EQ(TheDevice().timesLeft, 1);
}

TEST_F(ScreenStack, TheOverlayFollowsTheTopScreenAndTheManager)
{
    m_manager->CurrentState()->SetIsLoading(true);
    EXPECT_TRUE(m_manager->IsLoadingShown());
    m_manager->Push("Page");
    EXPECT_FALSE(m_manager->IsLoadingShown());
    m_manager->SetIsLoading(true);
    EXPECT_TRUE(m_manager->IsLoadingShown());
    // Clearing the stack ends the manager's own wait as well, whereas the forced overlay shows
    // without any screen.
    m_manager->ClearStack();
    EXPECT_FALSE(m_manager->IsLoadingShown());
    m_manager->SetForceLoadingScreen(true);
    EXPECT_TRUE(m_manager->IsLoadingShown());
}

TEST_F(ScreenStack, TheReturningNetworkRemovesOnlyItsOwnScreen)
{
    const auto setReachable = [this](bool reachable) {
        TheDevice().SetReachable(reachable);
        StepFrames(3);
    };
    m_manager->RequireInternet = true;
    m_manager->NoInternetScreen = "NoInternetScreen";
    setReachable(false);
    m_manager->Push("Page");
    EXPECT_EQ(StackText(), "Home NoInternetScreen Page");
    setReachable(true);
    EXPECT_EQ(StackText(), "Home Page");

    // The back key comes between loss and return, so a return that simply popped the top screen
    // would take Page.
    setReachable(false);
    m_manager->BackPressed();
    setReachable(true);
    EXPECT_EQ(StackText(), "Home Page");
}

TEST_F(ScreenStack, AWizardStepsBackThroughItsPagesAndClosesAfterTheLast)
{
    m_manager->Push("Page");
    WizardUIState* wizard = PushWizard();
    wizard->PushPanel(2);
    // Back follows the pages visited, not their order: from 2 it goes to 0. One more step closes
    // the wizard alone.
    wizard->LastPanel();
    EXPECT_EQ(wizard->CurrentPanel(), 0);
    wizard->LastPanel();
    EXPECT_EQ(StackText(), "Home Page");

    wizard = PushWizard();
    wizard->NextPanel();
    wizard->NextPanel();
    EXPECT_EQ(wizard->CurrentPanel(), 2);
    // Going on from the last page returns to the bottom screen, so Page goes too.
    wizard->NextPanel();
    EXPECT_EQ(StackText(), "Home");
}

TEST_F(ScreenStack, ASwipeGoesBackWhenItEndsInMotion)
{
    WizardUIState* wizard = PushWizard();
    wizard->NextPanel();
    PassTime(1);
    for (const QPointF outside : {QPointF(0.2, 0.5), QPointF(0.1, 0.1), QPointF(0.1, 0.9)})
        EXPECT_FALSE(SwipeFrom(wizard, outside));
    // Five frames of rest take the motion out of the release, so the drag is accepted but the page
    // stays.
    EXPECT_TRUE(SwipeFrom(wizard, {0.1, 0.5}, 5));
    EXPECT_EQ(wizard->CurrentPanel(), 1);

    // The wizard stays, so it has to come back into sight.
    EXPECT_TRUE(SwipeFrom(wizard, {0.1, 0.5}));
    EXPECT_EQ(wizard->CurrentPanel(), 0);
    EXPECT_EQ(wizard->Swipe()->Offset(), 0);
    EXPECT_TRUE(SwipeFrom(wizard, {0.1, 0.5}));
    EXPECT_EQ(StackText(), "Home");

    TheDevice().gestureNavigation = true;
    UIState* page = m_manager->Push("Page");
    PassTime(1);
    EXPECT_FALSE(SwipeFrom(page, {0.1, 0.5}));
}

TEST_F(ScreenStack, AToolbarButtonIsLitForItsExactScreens)
{
    ToolbarButton button;
    // Only the part after the plus is compared, and as a whole: StringPopup does not light the
    // button though its name ends in Popup.
    button.StateName = "Nothing+WizardUIState";
    button.AlternativeNames = {"Other+Popup"};
    EXPECT_FALSE(button.IsSelected());
    PushWizard();
    EXPECT_TRUE(button.IsSelected());
    m_manager->Push<StringPopup>();
    EXPECT_FALSE(button.IsSelected());
    m_manager->Push<Popup>();
    EXPECT_TRUE(button.IsSelected());
}

TEST_F(ScreenStack, TheTopScreenHearsWhenTheLoadingOverlayTakesItsInputAndGivesItBack)
{
    ProbeScreen* below = PushProbe();
    below->SetIsLoading(true);
    // The overlay goes as the new screen comes, since only the top screen's wait counts.
    ProbeScreen* top = PushProbe();
    EXPECT_EQ(below->inputBoxes, QList<bool>{false});
    EXPECT_EQ(top->inputBoxes, QList<bool>{true});
    top->SetIsLoading(true);
    top->SetIsLoading(true);
    top->SetIsLoading(false);
    m_manager->SetIsLoading(true);
    m_manager->SetIsLoading(false);
    // In order: the push, the screen's wait begun and ended, the manager's wait begun and ended.
    // The repeated true adds nothing. The outer parentheses keep the macro from splitting the list
    // at its commas.
    EXPECT_EQ(top->inputBoxes, (QList<bool>{true, false, true, false, true}));
    below->SetIsLoading(false);
    EXPECT_EQ(below->inputBoxes, QList<bool>{false});
}
