/*
 * Runs the real window with QML views and sends it mouse and key events, to check sizes,
 * visibility, focus, compiled components and leftover objects. WriteView puts small pages into a
 * temporary folder, the constructor registers them, and Open pushes a screen by name and returns
 * its view. Push alone builds no view, so a test has to let the driver settle before it looks for
 * one.
 */
#include "base/Clock.h"
#include "driver/Driver.h"
#include "driver/Previews.h"
#include "support/Sandbox.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/stack/ScreenStackItem.h"
#include "ui/stack/ViewHost.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtTest/QTest>

namespace {

/// The real window on a manager with a bottom bar, and pages with one button each.
class StackWindow : public Sandbox {
protected:
    // The screens are registered before the manager is made and told to start with Home. A page's
    // button shows the screen's objectName, which is how Tap("Page") finds it.
    StackWindow()
    {
        const QUrl page = WriteView("Page", R"(Rectangle {
            required property UIState screen
            property int taps: 0
            Button { anchors.fill: parent; text: screen.objectName; onClicked: ++parent.taps }
        })");
        RegisterDeveloperScreens();
        ScreenRegistry::Instance().AddAs<UIState>("Home", page, ScreenOptions::Tab());
        ScreenRegistry::Instance().AddAs<UIState>("Page", page);
        ScreenRegistry::Instance().AddAs<UIState>("FullPage", page, ScreenOptions::FullPage());
        m_manager = Make<UIManager>();
        m_manager->DefaultState = "Home";
        m_manager->Chrome = WriteView("Bar", R"(Button {
            required property UIManager manager
            implicitHeight: 60
            text: "Bar"
            onClicked: manager.currentState.PopToDefault()
        })");
        m_driver.Settle();
    }
    // Members are destroyed after this body, so the scene goes while the window and the view files
    // are still there.
    ~StackWindow() override { SceneManager::Instance().Unload(); }

    QUrl WriteView(const QString& name, const QByteArray& body)
    {
        // The file is flushed and closed when the function returns, so the URL can be loaded
        // straight away.
        QFile file(m_views.filePath(name + ".qml"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nimport Kindora.Ui\n" + body);
        return QUrl::fromLocalFile(file.fileName());
    }

    ScreenStackItem& Stack() { return *m_driver.Window().findChild<ScreenStackItem*>(); }

    QQuickItem* Open(const QString& name)
    {
        const UIState* screen = m_manager->Push(name);
        m_driver.Settle();
        return Stack().ViewOf(screen);
    }

    void Click(QPoint point)
    {
        QTest::mouseClick(&m_driver.Window(), Qt::LeftButton, {}, point);
        m_driver.Settle();
    }

    // Declared before the driver, so the folder is removed only after the window that loads from
    // it.
    QTemporaryDir m_views;
    Driver m_driver{TheDevice()};
    UIManager* m_manager = nullptr;
};

} // namespace

TEST_F(StackWindow, PagesEndAboveTheBarAndHideWhatTheyCover)
{
    const QQuickItem* home = Stack().ViewOf(m_manager->DefaultInstance());
    // The window is 844 high and the bar 60, so an ordinary page gets 784; a full page hides the
    // bar and takes all of it.
    EXPECT_EQ(Open("Page")->height(), 844 - 60);
    EXPECT_FALSE(home->isVisible());
    EXPECT_EQ(Open("FullPage")->height(), 844);
    EXPECT_FALSE(m_driver.Has("Bar"));
    m_driver.Key("Escape");
    m_driver.Tap("Bar");
    EXPECT_TRUE(home->isVisible());
}

TEST_F(StackWindow, AViewThatIsStillBeingPreloadedIsWaitedForAndCompiledOnce)
{
    const LogCapture log;
    const QUrl slow = WriteView("Slow", R"(Column {
        required property UIState screen
        Repeater { model: 3; Button { text: "Row " + index } }
    })");
    ScreenRegistry::Instance().AddAs<UIState>("Slow", slow);
    QQmlEngine& engine = *qmlEngine(&Stack());
    // The components kept for a view are direct children of the engine named after its URL, so
    // their number shows whether it was compiled again.
    const auto kept = [&] { return engine.findChildren<QQmlComponent*>(slow.toString(), Qt::FindDirectChildrenOnly); };
    // The loader thread has hardly begun when the screen is opened; on a busy machine it may have ended already.
    ViewHost::Preload(engine, slow);
    ASSERT_EQ(kept().size(), 1);
    QQuickItem* view = Open("Slow");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(m_driver.Sees("Row 2"));
    ViewHost::Preload(engine, slow);
    m_manager->Pop();
    m_driver.Settle();
    EXPECT_NE(Open("Slow"), nullptr);
    EXPECT_EQ(kept().size(), 1);
    EXPECT_FALSE(log.Contains("Could not show"));
}

TEST_F(StackWindow, AViewCompiledAheadIsTakenAsItIsAndNotCompiledAgain)
{
    const QUrl ahead = WriteView("Ahead", R"(Column {
        required property UIState screen
        Label { text: "Compiled ahead" }
    })");
    ScreenRegistry::Instance().AddAs<UIState>("Ahead", ahead);
    QQmlEngine& engine = *qmlEngine(&Stack());
    const auto kept = [&] { return engine.findChildren<QQmlComponent*>(ahead.toString(), Qt::FindDirectChildrenOnly); };
    ViewHost::Compile(engine, ahead);
    ASSERT_EQ(kept().size(), 1);
    QQmlComponent* compiled = kept().front();
    EXPECT_TRUE(compiled->isReady());
    // Neither a second compile nor a preload replaces it.
    ViewHost::Compile(engine, ahead);
    ViewHost::Preload(engine, ahead);
    ASSERT_NE(Open("Ahead"), nullptr);
    EXPECT_TRUE(m_driver.Sees("Compiled ahead"));
    // The same pointer, not just the same count, shows that nothing took its place.
    EXPECT_EQ(kept(), QList{compiled});
}

TEST_F(StackWindow, AScreenWhoseSceneGoesAtTheEndOfTheFrameGetsNoView)
{
    const LogCapture log;
    ScreenRegistry::Instance().AddAs<UIState>("Noted", WriteView("Noted", R"(Item {
        required property UIState screen
        Component.onCompleted: console.log("built " + screen.objectName)
    })"));
    SceneManager::Instance().Register("Next", [](QObject*) {});
    // This first screen proves that a built view does leave its line in the log; without it the
    // last check would show nothing.
    QPointer<UIState> kept = m_manager->Push("Noted");
    kept->setObjectName("kept");
    m_driver.Settle();
    EXPECT_TRUE(log.Contains("built kept"));

    // As at a start that goes straight on: the views are due at the end of the frame in which the load is asked for.
    QPointer<UIState> dropped = m_manager->Push("Noted");
    dropped->setObjectName("dropped");
    FrameLoop::Instance().Soon(&SceneManager::Instance(), [] { SceneManager::Instance().LoadScene("Next"); });
    m_driver.Settle();
    EXPECT_FALSE(dropped);
    EXPECT_FALSE(log.Contains("built dropped"));
}

TEST_F(StackWindow, ADialogKeepsPointerAndKeyboardToItself)
{
    const QQuickItem* page = Open("Page");
    int answer = 0;
    const Popup* popup = m_manager->ShowYesNoDialog("Sure?", {Scene(), [&](int choice) { answer = choice; }});
    m_driver.Settle();
    EXPECT_TRUE(page->isVisible() && page->isEnabled());
    // One click falls on the page and the other, at y 820, on the bar, which begins at 784.
    Click({200, 20});
    Click({200, 820});
    // Tab has to go round within the dialog. After the fifth press Enter answers No.
    for (int presses = 0; presses < 5; ++presses) {
        m_driver.Key("Tab");
        EXPECT_TRUE(Stack().ViewOf(popup)->isAncestorOf(m_driver.Window().activeFocusItem()));
    }
    m_driver.Key("Enter");
    EXPECT_EQ(answer, Popup::No);
    EXPECT_EQ(page->property("taps"), 0);
}

TEST_F(StackWindow, TheLoadingOverlayTakesAllInput)
{
    const QQuickItem* page = Open("Page");
    m_driver.Tap("Page");
    m_manager->SetIsLoading(true);
    QTest::mouseClick(&m_driver.Window(), Qt::LeftButton, {}, {200, 20});
    QTest::keyClick(&m_driver.Window(), Qt::Key_Tab);
    QTest::keyClick(&m_driver.Window(), Qt::Key_Return);
    // The click and keys sent during the wait are lost, not stored up. The Enter below makes the
    // second tap without a new click, so the page has its focus back.
    EXPECT_EQ(page->property("taps"), 1);
    m_manager->SetIsLoading(false);
    m_driver.Key("Enter");
    EXPECT_EQ(page->property("taps"), 2);
}

TEST_F(StackWindow, ADragFromTheEdgeGoesBackButATapThereIsATap)
{
    const QQuickItem* page = Open("Page");
    Click({20, 400});
    EXPECT_EQ(page->property("taps"), 1);

    QTest::mousePress(&m_driver.Window(), Qt::LeftButton, {}, {20, 400});
    // Nine moves of 20 with a frame after each. The page follows the finger one to one, so 200 -
    // 20 gives 180. The release comes without a rest and so still in motion.
    for (int x = 40; x <= 200; x += 20) {
        QTest::mouseMove(&m_driver.Window(), {x, 400});
        StepFrames();
    }
    EXPECT_EQ(page->mapToScene({0, 0}).x(), 180);
    EXPECT_TRUE(Stack().ViewOf(m_manager->DefaultInstance())->isVisible());
    QTest::mouseRelease(&m_driver.Window(), Qt::LeftButton, {}, {200, 400});
    // Still 1: the press began on the button, yet a swipe must not click it.
    EXPECT_EQ(page->property("taps"), 1);
    m_driver.Settle();
    EXPECT_EQ(m_manager->Stack().size(), 1);
}

TEST_F(StackWindow, AThousandScreensLeaveNoObjectBehind)
{
    const auto count = [this] {
        return Scene()->findChildren<QObject*>().size() + Stack().findChildren<QObject*>().size();
    };
    const qsizetype before = count();
    // Each round pushes nine pages and a message, 1000 screens in all. One to three frames pass
    // before they go, so they are caught at different stages.
    for (int round = 0; round < 100; ++round) {
        for (int screen = 0; screen < 9; ++screen)
            m_manager->Push("Page");
        m_manager->ShowMessage("Hello");
        StepFrames(1 + round % 3);
        m_manager->PopToDefault();
    }
    m_driver.Settle();
    EXPECT_EQ(count(), before);
}

TEST_F(StackWindow, EveryDialogGoesWithItsSceneWithoutAWarning)
{
    for (const char* name : {"Popup", "StringPopup", "ListSelectionPopup", "NumberPopupText", "NumericPopup",
                             "DateTimePicker", "IconPickerWindow", "InlineControlsGallery"})
        EXPECT_TRUE(Open(name)) << name;
    // All eight dialogs are still open, one above the other, when the scene goes.
    SceneManager::Instance().Unload();
    m_driver.Settle();
    EXPECT_TRUE(m_driver.ExistingTexts().isEmpty());
}

TEST_F(StackWindow, TypedTextReachesTheCaller)
{
    QString text;
    const Callback<void(QString)> take(Scene(), [&](QString typed) { text = typed; });
    m_manager->PushStringPopup("Name?", "Meal", take, "Old name");
    m_driver.Settle();
    m_driver.Type("Soup");
    m_driver.Key("Enter");
    // What is typed replaces the old name instead of following it.
    EXPECT_EQ(text, "Soup");

    m_manager->PushPasswordPopup("Password?", "Log In", take);
    m_driver.Settle();
    m_driver.Type("secret");
    EXPECT_FALSE(m_driver.Has("secret"));
    // A click beside the dialog hands nothing to the callback.
    Click({5, 5});
    EXPECT_EQ(text, "Soup");

    m_manager->Push<MultiLineStringPopup>()->OnClosedCallback = take;
    m_driver.Settle();
    m_driver.Type("a");
    // Enter breaks the line in this popup, so the text is handed over by Done.
    m_driver.Key("Enter");
    m_driver.Type("b");
    m_driver.Tap("Done");
    EXPECT_EQ(text, "a\nb");

    Clock::SetLocale(QLocale("de_DE"));
    float number = 0;
    // A Max of 0 sets no limit, or 12.5 could not pass.
    m_manager->PushNumericPopup("Cups?", {Scene(), [&](float typed) { number = typed; }})->Max = 0;
    m_driver.Settle();
    // In the German locale the point becomes the decimal comma, while the x and the second comma
    // are dropped, which leaves 12,5.
    m_driver.Type("12.x5,");
    m_driver.See("12,5");
    m_driver.Key("Enter");
    EXPECT_EQ(number, 12.5f);
}
