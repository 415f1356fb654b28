/*
 * Plays a user of the running app and times how long it takes to answer on screen. The timing
 * methods read the clock around an input and a call of AwaitDrawn, which watches the window's
 * frame signals and counts a frame only if the wanted state was in it. Underneath, Await runs the
 * event loop until a condition holds, and throws a DriveError if its deadline passes first.
 * Timings are taken before Rest is called, so that the settling afterwards is not part of them.
 */
#include "bench/LiveApp.h"

#include "base/AppInfo.h"

#include "bench/Readings.h"
#include "driver/Driver.h"
#include "driver/Items.h"
#include "driver/Previews.h"
#include "shell/startup/QuickStart.h"
#include "ui/stack/ScreenStackItem.h"

#include <QPointer>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

namespace {

QQuickItem* TopView(const QQuickWindow& window)
{
    const UIManager* manager = UIManager::ManagerInstance;
    if (!manager)
        return nullptr;
    // A scene that is leaving may still hold its stack.
    for (const ScreenStackItem* stack : window.findChildren<ScreenStackItem*>())
        if (QQuickItem* view = stack->ViewOf(manager->CurrentState()))
            return view;
    return nullptr;
}

// A state that was pushed but has no view yet does not count. TopView is also asked first because
// it is null without a manager, which the name check would dereference.
bool IsShowing(const QQuickWindow& window, const QString& screen)
{
    return TopView(window) && UIManager::ManagerInstance->CurrentState()->objectName() == screen;
}

} // namespace

LiveApp::LiveApp(bool offline)
    : m_device(offline)
{
    Window().requestActivate();
}

void LiveApp::Start()
{
    Boot();
    const QString edition = AppInfo::Current().ProductName;
    if (edition == u"Ildrun")
        AwaitDrawn("the fasting home",
                   [this] { return IsShowing(Window(), "SelectScreen") || IsShowing(Window(), "FastScreen"); });
    else if (edition == u"Vormack")
        AwaitDrawn("the plans", [this] {
            // A list that is still empty does not count as the home: its first row must be there,
            // or the button that ends the running session.
            return (IsShowing(Window(), "VormackSelectEditor") || IsShowing(Window(), "VormackGrid"))
                   && !Items::Matching(Window(), IsShowing(Window(), "VormackGrid") ? "End Vormack" : "@VormackRow0",
                                       false)
                           .isEmpty();
        });
    else
        AwaitGrid();
}

void LiveApp::StartFirstTime()
{
    LoadPreviewScene();
    AwaitGrid();
}

void LiveApp::AwaitGrid()
{
    const auto grid = [this] {
        return IsShowing(Window(), "FoodGrid") && !Items::Matching(Window(), "Quick Add", false).isEmpty()
               && TopView(Window())->findChild<QQuickItem*>("FoodGridGroup")->property("count").toInt() > 2;
    };
    // A device that finds days of a diary before it first shows the grid tells of the new grid once, over it; the
    // user reads it and tries the new grid.
    const auto notice = [this] {
        return IsShowing(Window(), "Popup") && !Items::Matching(Window(), "What's New in Version 9", false).isEmpty();
    };
    AwaitDrawn("the grid", [&] { return grid() || notice(); });
    if (grid())
        return;
    // Once it has come in whole.
    QQuickItem* button = nullptr;
    // The button is looked up anew on each pass, so the pointer left at the end is the one that
    // passed the last check. The popup must also have stopped moving, or the tap point computed
    // next would be out of date.
    Await("the notice's button", [&] {
        const QList<QQuickItem*> found = Items::Matching(Items::OnScreen(Window()), "Try it out", false);
        button = found.isEmpty() || !Items::IsPressable(found.front()) ? nullptr : found.front();
        return button && !m_loop.WantsFrame();
    });
    const QPoint point = Items::PressPoint(button)->toPoint();
    QTest::mouseClick(&Window(), Qt::LeftButton, {}, point);
    std::fprintf(stderr, "  the grid's notice came over it, and was tapped away\n");
    AwaitDrawn("the grid after its notice", grid);
}

void LiveApp::Await(const QString& what, const std::function<bool()>& condition, double seconds)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(int(seconds * 1000));
    while (!condition()) {
        if (!deadline.isActive())
            throw DriveError("gave up waiting for " + what);
        // This blocks until some event arrives. The deadline timer is such an event, so even an
        // app that has gone silent wakes the loop and gets to the throw above.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents leaves deferred deletions alone, so without this line objects given to
        // deleteLater could linger for as long as the wait lasts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void LiveApp::AwaitDrawn(const QString& what, const std::function<bool()>& condition)
{
    // A view may make some of its content on the frame after its first (see FirstFrame.qml): a frame counts only if
    // that content was made before the frame began.
    bool drawn = false;
    bool whole = false;
    const QQuickItem* looked = nullptr;
    QList<QPointer<QQuickItem>> waits;
    // Both connections end with this object, before the locals that their lambdas refer to are
    // gone.
    const QObject watcher;
    QObject::connect(&Window(), &QQuickWindow::afterAnimating, &watcher, [&] {
        if (const QQuickItem* view = TopView(Window()); view != looked) {
            looked = view;
            waits.clear();
            if (view)
                for (QQuickItem* item : view->findChildren<QQuickItem*>())
                    if (QLatin1String(item->metaObject()->className()).startsWith(QLatin1String("FirstFrame")))
                        waits.append(item);
        }
        // Settled before the frame is drawn: if a wait passes only during frame 1, whole stays
        // false for it and frame 2 is the first to count. A wait whose item was deleted counts as
        // passed, and a view without any is whole at once.
        whole = std::ranges::all_of(
            waits, [](const QPointer<QQuickItem>& wait) { return !wait || wait->property("passed").toBool(); });
    });
    QObject::connect(&Window(), &QQuickWindow::frameSwapped, &watcher,
                     [&] { drawn = drawn || (whole && condition()); });
    Await(what, [&] { return drawn; });
}

void LiveApp::Rest(double seconds)
{
    const auto quiet = [this] { return !OutsideWork::IsPending() && !m_loop.WantsFrame(); };
    // Work may set off more work shortly after it ends, so quiet has to hold again after a pause
    // of 0.3 s. The limit applies to each wait and not to the sum of them.
    do {
        Await("the app to come to rest", quiet, seconds);
        Idle(0.3);
    } while (!quiet());
}

void LiveApp::Idle(double seconds)
{
    QEventLoop events;
    QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, &events, &QEventLoop::quit);
    events.exec();
}

QQuickItem* LiveApp::Find(const QString& target)
{
    // As a finger finds it: on screen and free, with nothing scrolled for it.
    for (QQuickItem* item : Items::Matching(Items::OnScreen(Window()), target, false)) {
        if (Items::IsPressable(item))
            return item;
    }
    throw DriveError("cannot reach " + target + " on screen");
}

void LiveApp::ScrollTo(const QString& target)
{
    const QList<QQuickItem*> found = Items::Matching(Window(), target, false);
    if (found.isEmpty())
        throw DriveError("there is no " + target);
    QQuickItem* view = found.first()->parentItem();
    while (view && !view->inherits("QQuickFlickable"))
        view = view->parentItem();
    if (!view)
        throw DriveError(target + " lies in no view that scrolls");
    const QQuickItem* content = view->property("contentItem").value<QQuickItem*>();
    const QPointF at = found.first()->mapToItem(content, QPointF(0, found.first()->height() / 2));
    // For a target centred at 1000 in a view 600 high with content of 1200, 1000 - 300 = 700 is
    // cut to the farthest position, 600. Content shorter than the view gives a farthest of 0,
    // which keeps the bounds of clamp in order.
    const qreal farthest = std::max(0.0, view->property("contentHeight").toReal() - view->height());
    view->setProperty("contentY", std::clamp(at.y() - view->height() / 2, 0.0, farthest));
    Rest();
}

double LiveApp::TimeTap(const QString& target, const std::function<bool()>& condition)
{
    const QPoint point = Items::PressPoint(Find(target))->toPoint();
    QTest::mousePress(&Window(), Qt::LeftButton, {}, point);
    // The press is held for 50 ms, and the clock starts only at the release. It is read before
    // that event is sent, so work done inside the click's handler counts.
    Idle(0.05);
    const double released = NowMs();
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, point);
    AwaitDrawn("the answer to " + target, condition);
    return NowMs() - released;
}

double LiveApp::TimeOpening(const QString& target, const QString& screen)
{
    const double taken = TimeTap(target, [&] { return IsShowing(Window(), screen); });
    Rest();
    return taken;
}

std::optional<double> LiveApp::TimePush(const QString& screen)
{
    const ScreenTemplate* source = ScreenRegistry::Instance().Find(screen);
    if (!source)
        throw DriveError("there is no screen " + screen);
    UIManager* const manager = UIManager::ManagerInstance;
    const double pushed = NowMs();
    UIState* const opened = manager->Push(source);
    if (opened && source->preview)
        source->preview(opened);
    // A screen may decline to open on this diary, and close itself or open another in its place.
    AwaitDrawn("the screen " + screen,
               [&] { return IsShowing(Window(), screen) || manager->CurrentState() != opened; });
    const double taken = NowMs() - pushed;
    const bool shown = IsShowing(Window(), screen);
    Rest();
    return shown ? std::optional(taken) : std::nullopt;
}

double LiveApp::TimeKey(Qt::Key key, const QString& text)
{
    const double pressed = NowMs();
    QTest::sendKeyEvent(QTest::Click, &Window(), key, text, {});
    // The key's own events may have drawn the frame already; one more makes sure, and counts against us.
    Window().update();
    // The condition always holds, so the next whole frame ends the wait, whatever the key changed.
    AwaitDrawn("the answer to a key", [] { return true; });
    return NowMs() - pressed;
}
