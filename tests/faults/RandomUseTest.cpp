#include "base/AppInfo.h"
#include "base/Clock.h"
#include "driver/Items.h"
#include "driver/Previews.h"
#include "engine/SceneManager.h"
#include "faults/FaultSandbox.h"
#include "support/ModelCheck.h"
#include "ui/stack/UIManager.h"

#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <iostream>

namespace {

struct RandomUseCase {
    const char* edition;
    enum { Offline, Online, FirstRun } start;
    /// The person also takes the app's own ways between the diet, the fasting and the exercise screens.
    bool switches = false;
};

void PrintTo(const RandomUseCase& use, std::ostream* out)
{
    *out << use.edition << std::array{"Offline", "Online", "FirstRun"}[use.start] << (use.switches ? "Switching" : "");
}

/// The buttons and menu rows that lead to another edition's screens.
const QSet<QString> EditionSwitches{"SwitchToIldrunButton", "SwitchToVormacksButton", "SwitchToDietsButton",
                                    "DietsButton",          "IldrunSwitch",           "DietSwitch"};

/// The diet, fasting or exercise family of a scene, whether its phone or its tablet form.
QString FamilyOf(const QString& scene)
{
    for (const char* family : {"Diet", "Fast", "Vormack"}) {
        if (scene.startsWith(family))
            return family;
    }
    return scene;
}

/// An impatient person with no plan. For a hunt, KINDORA_STEPS sets the number of steps and prints each as it is taken,
/// and at the end the screens that were never reached.
class RandomUse : public FaultSandbox, public testing::WithParamInterface<RandomUseCase> {
protected:
    void SetUp() override
    {
        AppInfo::Current().ProductName = GetParam().edition;
        // So that the cases do not all take the same way.
        for (int skipped =
                 GetParam().start + 3 * int(AppInfo::Editions().indexOf(GetParam().edition)) + 15 * GetParam().switches;
             skipped > 0; --skipped)
            Below(2);
        if (GetParam().start == RandomUseCase::Offline)
            StartDiet();
        else if (GetParam().start == RandomUseCase::Online)
            StartDietOnline();
        else
            Launch(true);
        m_app = &OpenWindow();
        m_family = FamilyOf(SceneManager::Instance().ActiveSceneName());
        m_sceneWatch = QObject::connect(&SceneManager::Instance(), &SceneManager::sceneLoaded,
                                        &SceneManager::Instance(), [this](const QString& scene) {
                                            if (FamilyOf(scene) != m_family)
                                                m_crossings.append(std::exchange(m_family, FamilyOf(scene)));
                                        });
    }

    void TearDown() override { QObject::disconnect(m_sceneWatch); }

    void Step()
    {
        const QQuickItem* focus = m_app->Window().activeFocusItem();
        const int roll = Below(100);
        if (GetParam().switches && Below(16) == 0)
            SwitchEdition();
        else if (focus && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod) && Below(2))
            TypeSomething();
        else if (roll < 6)
            OpenUnreachedScreen();
        else if (roll < 68)
            TapControl();
        else if (roll < 72)
            Click(AnyPoint(), "anywhere");
        else if (roll < 81)
            DragSomewhere();
        else if (roll < 87)
            Press("Esc");
        else if (roll < 93)
            Press(OneOf<QString>({"Tab", "Shift+Tab", "Return", "Space", "Up", "Down", "End", "Backspace"}));
        else
            ChangeSurroundings();

        if (Below(3) == 0) {
            const int frames = OneOf({0, 0, 1, 2, 6});
            Note(QString("  hurry on after %1 frames").arg(frames));
            StepFrames(frames);
        } else {
            m_app->Settle();
        }
        m_reached.insert(TopName());
        // The lists that the steps reach are checked from then on.
        CheckModelsUnder(&SceneManager::Instance());
    }

    /// Left alone, the app becomes usable; with `goHome`, the back key then leads out of it.
    void ExpectUsable(bool goHome)
    {
        Note("rest");
        const auto awaitUsable = [&] {
            m_app->Settle();
            if (!RunUntil([&] { return Top() && !Top()->Manager()->IsLoadingShown() && !Controls(true).isEmpty(); },
                          90))
                throw DriveError("locked on " + TopName() + ":\n" + m_app->Dump());
        };
        awaitUsable();
        const int timesLeft = TheDevice().timesLeft;
        // A control is tapped only while the back key brings the stack no lower than it has been, so that what the
        // taps open does not undo what the key closed.
        qsizetype lowest = std::numeric_limits<qsizetype>::max();
        int stuck = 0;
        for (int presses = 0; goHome && TheDevice().timesLeft == timesLeft; ++presses) {
            const qsizetype depth = Top() ? Top()->Manager()->Stack().size() : 0;
            stuck = depth < lowest ? 0 : stuck + 1;
            lowest = std::min(lowest, depth);
            if (presses == 60)
                throw DriveError("no way back from " + TopName() + ":\n" + m_app->Dump());
            // The back key confirms a text dialog, which may then ask again; a screen may answer it with a question.
            if (presses > 8 && TopName() == "StringPopup")
                m_app->Tap("@CloseButton");
            // The back key keeps the editor of the only plan while it is empty; the bar leads home from it.
            else if (presses > 8 && TopName() == "VormackChangeEditor")
                m_app->Tap("@PlansButton");
            else if (stuck > 2 && presses % 2)
                TapControl();
            else
                Press("Esc");
            awaitUsable();
        }
        for (const UIState* screen : Top()->Manager()->LiveScreens()) {
            if (!screen->IsOnStack() && screen->IsShown() && !FrameLoop::Instance().WantsFrame())
                throw DriveError(screen->objectName() + " has left and still shows");
        }
    }

    QStringList Unreached() const
    {
        QStringList names = Driver::ScreenNames();
        names.removeIf([&](const QString& name) {
            return m_reached.contains(name) || name == "StartScreen" || !EditionSceneOf(name).isEmpty()
                   || ScreenRegistry::Instance().Find(name)->view.path().contains("/Kindora/Driver/");
        });
        return names;
    }

    /// The app quits as it would at the end of a day's use.
    void Quit()
    {
        Note("quit");
        m_app->Close();
    }

    const int m_huntSteps = qEnvironmentVariableIntValue("KINDORA_STEPS");
    QStringList m_steps;
    QSet<QString> m_reached;
    /// The scene families left so far, in order, and the one in use.
    QStringList m_crossings;
    QString m_family;

private:
    static UIState* Top() { return UIManager::ManagerInstance ? UIManager::ManagerInstance->CurrentState() : nullptr; }
    static QString TopName() { return Top() ? Top()->objectName() : "no screen"; }

    template <class T>
    T OneOf(std::initializer_list<T> choices)
    {
        return choices.begin()[Below(qsizetype(choices.size()))];
    }

    void Note(const QString& step)
    {
        m_steps.append(TopName() + ": " + step);
        if (m_huntSteps)
            std::cout << m_steps.last().toStdString() << std::endl;
    }

    QPoint AnyPoint() { return {Below(m_app->Window().width()), Below(m_app->Window().height())}; }

    QList<QQuickItem*> Controls(bool inReachOnly)
    {
        QList<QQuickItem*> controls = Items::Existing(m_app->Window());
        controls.removeIf([&](QQuickItem* item) {
            return !Items::IsControl(item) || !item->isEnabled() || (inReachOnly && !Items::IsPressable(item));
        });
        return controls;
    }

    /// Prefers the kinds of control that it has used least, or the many tiles and rows would get all the taps.
    void TapControl()
    {
        std::multimap<int, std::pair<QPointer<QQuickItem>, QString>> byUse;
        for (QQuickItem* control : Controls(false)) {
            const bool oneOfMany =
                control->property("foodId").isValid() || control->parentItem()->childItems().size() > 20;
            const QString kind =
                TopName() + (oneOfMany ? "" : control->objectName() + Items::AccessibleNameOf(control));
            byUse.emplace(m_uses[kind] * (oneOfMany ? 25 : 100) + Below(200), std::pair(control, kind));
        }
        // The favourite is scrolled to, as a finger would; failing that, the next in reach is tapped.
        bool scrolled = false;
        for (const auto& [uses, choice] : byUse) {
            const auto& [control, kind] = choice;
            if (control && !Items::IsPressable(control) && !std::exchange(scrolled, true))
                (void)ScrollTo(control);
            if (control && Items::IsPressable(control)) {
                ++m_uses[kind];
                return Click(Items::PressPoint(control)->toPoint(),
                             '@' + control->objectName() + ' ' + Items::AccessibleNameOf(control).left(40));
            }
        }
    }

    /// Some screens lie too deep for chance to find. A person who switches keeps to the app's own ways, since a
    /// start-up screen opened over the diet would hold them in its flow.
    void OpenUnreachedScreen()
    {
        const QStringList names = Unreached();
        if (names.isEmpty() || TopName() != "FoodGrid" || GetParam().switches)
            return;
        const QString name = names[Below(names.size())];
        Note("open " + name);
        PushPreview(name);
    }

    /// Takes a way to another edition's screens that shows, or the one that the bar's menu offers, or else goes back
    /// to look for one.
    void SwitchEdition()
    {
        if (TapSwitch())
            return;
        for (QQuickItem* control : Controls(true)) {
            if (control->objectName() == u"MenuButton") {
                Click(Items::RectangleOf(control).center().toPoint(), "@MenuButton");
                m_app->Settle();
                TapSwitch();
                return;
            }
        }
        Press("Esc");
    }

    bool TapSwitch()
    {
        QList<QQuickItem*> switches = Controls(false);
        switches.removeIf([](const QQuickItem* control) { return !EditionSwitches.contains(control->objectName()); });
        if (switches.isEmpty())
            return false;
        QQuickItem* chosen = switches[Below(switches.size())];
        if (!Items::IsPressable(chosen) && !ScrollTo(chosen))
            return false;
        Click(Items::PressPoint(chosen)->toPoint(),
              "switch @" + chosen->objectName() + ' ' + Items::AccessibleNameOf(chosen).left(40));
        return true;
    }

    /// Scrolls as a finger would until the control can be pressed.
    bool ScrollTo(QQuickItem* control)
    {
        Note("scroll to @" + control->objectName() + ' ' + Items::AccessibleNameOf(control).left(40));
        return m_app->TryScrollTo(control);
    }

    void Click(QPoint point, const QString& what)
    {
        const int times = OneOf({1, 1, 1, 1, 1, 2});
        Note(QString("tap %1 at %2,%3 x%4").arg(what).arg(point.x()).arg(point.y()).arg(times));
        for (int tap = 0; tap < times; ++tap) {
            StepFrames(tap * Below(8));
            QTest::mouseClick(&m_app->Window(), Qt::LeftButton, {}, point);
        }
    }

    void DragSomewhere()
    {
        const QPoint from = Below(3) ? AnyPoint() : QPoint(3, AnyPoint().y());
        const QPoint to = AnyPoint();
        Note(QString("drag %1,%2 to %3,%4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()));
        QTest::mousePress(&m_app->Window(), Qt::LeftButton, {}, from);
        for (int move = 1; move <= 6; ++move) {
            QTest::mouseMove(&m_app->Window(), from + (to - from) * (move / 6.0), 16);
            StepFrames();
            if (Below(30) == 0)
                Press("Esc");
        }
        QTest::mouseRelease(&m_app->Window(), Qt::LeftButton, {}, to);
    }

    void Press(const QString& key)
    {
        Note("key " + key);
        const QKeyCombination keys = QKeySequence(key)[0];
        QTest::keyClick(&m_app->Window(), keys.key(), keys.keyboardModifiers());
    }

    void TypeSomething()
    {
        const QString text = OneOf<QString>({"1",
                                             "7",
                                             "35",
                                             "150",
                                             "2.5",
                                             "0",
                                             "-1",
                                             ".",
                                             "1,5",
                                             "1e38",
                                             "NaN",
                                             "0.0000001",
                                             QString(40, u'9'),
                                             "2147483648",
                                             "egg",
                                             "a",
                                             " ",
                                             "<b>&<img src=x>",
                                             "%1%n\\\"'",
                                             "../../x",
                                             "a|b;c,d:e~",
                                             "\u202e\u0645\U0001F34C",
                                             QString(120, u'W'),
                                             "a@b"});
        if (Below(3))
            Press("Ctrl+A");
        Note("type " + text);
        for (const char32_t character : text.toUcs4())
            QTest::sendKeyEvent(QTest::Click, &m_app->Window(), Qt::Key_unknown, QString::fromUcs4(&character, 1), {});
        if (Below(2))
            Press(OneOf<QString>({"Return", "Tab"}));
    }

    void ChangeSurroundings()
    {
        const int change = Below(4);
        if (change == 0) {
            const QSize size = OneOf<QSize>({{360, 640}, {390, 844}, {820, 1180}, {1180, 820}, {320, 480}});
            Note(QString("resize to %1x%2").arg(size.width()).arg(size.height()));
            m_app->Window().resize(size);
        } else if (change == 1 && GetParam().start != RandomUseCase::Offline) {
            const bool reachable = !TheDevice().IsReachable() || Below(2);
            Note(reachable ? "online" : "offline");
            TheDevice().SetReachable(reachable);
        } else {
            const bool paused = Below(3);
            const int hours = OneOf({0, 0, 1, 14, 24, 24 * 9, 24 * 400, -30});
            Note(QString("%1 hours pass%2").arg(hours).arg(paused ? " in the background" : ""));
            FrameLoop::Instance().SetPaused(paused);
            Clock::Advance(TimeSpan::FromHours(hours));
            FrameLoop::Instance().SetPaused(false);
        }
    }

    Driver* m_app = nullptr;
    QHash<QString, int> m_uses;
    QMetaObject::Connection m_sceneWatch;
};

TEST_P(RandomUse, NeverCrashesWarnsOrLocksUp)
{
    try {
        for (int step = 1; step <= (m_huntSteps ? m_huntSteps : 400); ++step) {
            Step();
            if (step % 25 == 0)
                ExpectUsable(step % 100 == 0);
        }
        Quit();
    } catch (const DriveError& error) {
        FAIL() << error.what() << "\nafter:\n" << (m_huntSteps ? "the above" : m_steps.join(u'\n').toStdString());
    }
    if (m_huntSteps)
        std::cout << "Never reached: " << Unreached().join(u' ').toStdString() << std::endl;
    // The ways between the editions are taken, each family of screens is reached and left again.
    if (GetParam().switches) {
        m_crossings.append(m_family);
        if (m_huntSteps)
            std::cout << "Scenes: " << m_crossings.join(" > ").toStdString() << std::endl;
        for (const char* family : {"Diet", "Fast", "Vormack"})
            EXPECT_GE(m_crossings.count(family), 2) << family;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Editions, RandomUse, testing::ValuesIn([] {
        std::vector<RandomUseCase> cases;
        for (const char* edition : {"Zolvi", "Quandel", "Tressin", "Ildrun", "Vormack"}) {
            for (const auto start : {RandomUseCase::Offline, RandomUseCase::Online, RandomUseCase::FirstRun})
                cases.push_back({edition, start});
        }
        // The fasting and exercise editions offer no way out of their own screens.
        for (const char* edition : {"Zolvi", "Quandel", "Tressin"}) {
            for (const auto start : {RandomUseCase::Offline, RandomUseCase::Online, RandomUseCase::FirstRun})
                cases.push_back({edition, start, true});
        }
        return cases;
    }()),
    testing::PrintToStringParamName());

} // namespace
