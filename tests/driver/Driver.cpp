/*
 * Plays scripted steps against the running application as a person with a finger would, and throws
 * a DriveError when a step cannot be done. Run turns a text line into a call; the call finds an
 * item by its text, sends mouse or key events to the window, then lets stepped time run until the
 * application rests. Scrolling repeats short drags, looking again after each, until the target can
 * be pressed or no view is left to move. QML warnings gather in a file-wide list along the way,
 * and the next check turns them into a failure. Steps need a live application, so none may follow
 * Close.
 */
#include "driver/Driver.h"

#include "base/Numbers.h"
#include "driver/Items.h"
#include "driver/Previews.h"
#include "engine/SceneManager.h"
#include "support/BarcodePictures.h"
#include "support/Stepping.h"
#include "ui/stack/ScreenRegistry.h"

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QStyleHints>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <private/qquickwindow_p.h>
#include <set>

namespace {

// File-wide rather than a member because a Qt message handler is a plain function and has no
// Driver to reach. NoteWarning fills it and CheckWarnings empties it.
QStringList qmlWarnings;
QtMessageHandler passOn = nullptr;

// Only stores what it takes for a QML warning; the failure comes later, when a step calls
// CheckWarnings. Debug and info messages, and those with no sign of QML, go to the earlier handler
// instead.
void NoteWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // A null category becomes an empty byte array, so the tests below also work for messages that
    // carry none.
    const QByteArray category = context.category;
    if (type != QtDebugMsg && type != QtInfoMsg
        && (message.contains("qrc:") || message.startsWith("QQml") || category.contains("qml")
            || category.startsWith("qt.quick") || category == "js"))
        qmlWarnings.append(message);
    else
        passOn(type, context, message);
}

// Falls back to the middle of the item's rectangle when no press point exists, so a caller that
// needs a real press must check reachability first, as Reach and Tap do.
QPoint PressPointOf(const QQuickItem* item)
{
    return Items::PressPoint(item).value_or(Items::RectangleOf(item).center()).toPoint();
}

/// The first item that a finger can press now.
QQuickItem* FirstPressable(const QList<QQuickItem*>& items)
{
    const auto found = std::ranges::find_if(items, Items::IsPressable);
    return found == items.end() ? nullptr : *found;
}

/// The item that the target names and that a finger can press now. While an item that the target names whole is out
/// of reach, one that holds it as part of its text is not taken in its place.
QQuickItem* ReachableNow(const QQuickWindow& window, const QString& target)
{
    const QList<QQuickItem*> onScreen = Items::OnScreen(window);
    if (QQuickItem* whole = FirstPressable(Items::Matching(onScreen, target, false)))
        return whole;
    // This searches the whole window, not just the items on screen. With "Save" scrolled away and
    // "Save all" in sight, the target "Save" gives null here, so that "Save all" is not pressed by
    // mistake.
    if (!Items::Matching(window, target, false).isEmpty())
        return nullptr;
    return FirstPressable(Items::Matching(onScreen, target, true));
}

/// The item that the target names, whether a finger can press it or not.
QQuickItem* NamedBy(const QQuickWindow& window, const QString& target)
{
    // Prefers whole matches to partial ones, as ReachableNow does, so the reason given in an error
    // concerns the item that was meant.
    QList<QQuickItem*> matches = Items::Matching(window, target, false);
    if (matches.isEmpty())
        matches = Items::Matching(window, target, true);
    return matches.isEmpty() ? nullptr : matches.first();
}

/// Why a finger cannot press the target now.
QString WhyOutOfReach(const QQuickWindow& window, const QString& target)
{
    QQuickItem* item = NamedBy(window, target);
    if (!item)
        return '"' + target + "\" is not showing";
    const QString what = '"' + target + "\" (" + Items::Describe(item) + ')';
    // The order of the tests decides the reason given: a disabled item is reported as disabled
    // even if it is also off screen, and a cover is looked for only once there is a point to
    // press.
    if (!item->isEnabled())
        return what + " is disabled";
    const std::optional<QPointF> point = Items::PressPoint(item);
    if (!point) {
        const QQuickItem* cutter = Items::CutterOf(item);
        return what + " is off screen, outside "
               + (cutter ? Items::Describe(const_cast<QQuickItem*>(cutter)) + "; scroll to it first" : "the window");
    }
    if (QQuickItem* cover = Items::CoverOf(item, *point))
        return what + " is covered by " + Items::Describe(cover);
    return what + " cannot be pressed";
}

/// Where a view's content stands.
QPointF ContentPosition(const QQuickItem* view)
{
    return {view->property("contentX").toDouble(), view->property("contentY").toDouble()};
}

/// Whether the view's content can move along the axis, towards its end or its beginning.
bool CanMove(const QQuickItem* view, Qt::Orientation axis, bool towardsEnd)
{
    const bool sideways = axis == Qt::Horizontal;
    // Flickable uses bit 1 for sideways and bit 2 for up and down. Its two automatic settings, 0
    // and 12, set neither bit, and then the content must be larger than the view to be movable.
    const int directions = view->property("flickableDirection").toInt();
    const bool fixed = (directions & 0x3) != 0;
    const bool allowed = fixed ? (directions & (sideways ? 0x1 : 0x2)) != 0
                               : view->property(sideways ? "contentWidth" : "contentHeight").toDouble()
                                     > (sideways ? view->width() : view->height());
    if (!allowed || !view->isEnabled() || !view->property("interactive").toBool())
        return false;
    const char* end = sideways ? (towardsEnd ? "atXEnd" : "atXBeginning") : (towardsEnd ? "atYEnd" : "atYBeginning");
    // A view that may move along the axis still cannot move towards an end it already stands at.
    // Callers therefore ask for the two directions separately.
    return !view->property(end).toBool();
}

/// Whether a press at the point would drag the view along the axis: it lands inside the view, on nothing that keeps
/// a drag for itself.
bool DragsView(const QQuickWindow& window, QQuickItem* view, QPointF point, Qt::Orientation axis)
{
    QQuickItem* hit = Items::ForemostAt(window, point);
    if (!hit || (hit != view && !view->isAncestorOf(hit)))
        return false;
    // Climbs from the item hit up to the view, which the test above has shown to be an ancestor,
    // so the climb ends there. The view itself is not tested. An inner scroller is in the way only
    // if it can move along this axis; a sideways strip does not stop a vertical drag of the list
    // around it.
    for (const QQuickItem* item = hit; item != view; item = item->parentItem()) {
        if (item->inherits("QQuickSlider") || item->inherits("QQuickPathView") || item->keepMouseGrab()
            || (item->inherits("QQuickMouseArea") && item->property("preventStealing").toBool())
            || (Items::IsScroller(item) && (CanMove(item, axis, true) || CanMove(item, axis, false))))
            return false;
    }
    return true;
}

QString NameOf(QQuickItem* view)
{
    return view->objectName().isEmpty() ? QString(view->metaObject()->className()) : '@' + view->objectName();
}

} // namespace

/// Runs QML's animations on the frame loop, so that they follow the stepped time.
class Driver::Animations : public QAnimationDriver {
public:
    Animations() { install(); }
    // Milliseconds of stepped time since the start: started at 2.5 s and asked at 2.75 s, it gives
    // 250.
    qint64 elapsed() const override { return std::llround((FrameLoop::Instance().Time() - m_startedAt) * 1000); }

protected:
    void start() override
    {
        // The start time is taken before the base class starts, since elapsed() counts from it.
        // AskForFrame comes last because it does nothing until isRunning() is true.
        m_startedAt = FrameLoop::Instance().Time();
        QAnimationDriver::start();
        AskForFrame();
    }

private:
    void AskForFrame()
    {
        // Keeps at most one frame request open, however often this is called.
        if (!isRunning() || m_frame.IsPending())
            return;
        m_frame = FrameLoop::Instance().OnNextFrame(this, [this] {
            if (isRunning())
                advance();
            // Asks anew after each frame, which keeps the animations going. advance() may have
            // ended the last one, and then the isRunning() test lets the chain stop until the next
            // start().
            AskForFrame();
        });
    }

    double m_startedAt = 0;
    DelayedCall m_frame;
};

// The handler found in place is kept twice: in passOn, for forwarding messages, and in
// m_previousHandler, for the destructor to put back.
Driver::Driver(ScriptedDevice& device, QSize size)
    : m_device(device)
    , m_previousHandler(passOn = qInstallMessageHandler(NoteWarning))
    , m_animations(std::make_unique<Animations>())
    , m_application(std::make_unique<Application>(size))
{
    // Zero turns blinking off, so that a shot of a focused field does not depend on the moment it
    // is taken.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    Window().requestActivate();
}

Driver::~Driver()
{
    // The application goes first, while NoteWarning is still installed. What it warns of on the
    // way out is then dropped, since the list outlives this object and would fail the next
    // driver's first check. Close is the way to have those warnings reported.
    m_application.reset();
    qmlWarnings.clear();
    qInstallMessageHandler(m_previousHandler);
}

void Driver::Boot()
{
    m_application->Boot();
    Settle();
}

QStringList Driver::ScreenNames()
{
    RegisterDeveloperScreens();
    QStringList names = ScreenRegistry::Instance().Names();
    names.sort();
    return names;
}

// Works in stages and settles after each one, so that the next begins with the application at
// rest. The name is checked first, before any scene is loaded.
void Driver::OpenScreen(const QString& name, const std::function<void()>& prepare)
{
    if (!ScreenNames().contains(name))
        throw DriveError("there is no screen \"" + name + "\"; see --list-screens");
    LoadSceneFor(name);
    Settle();
    // The fasting and exercise screens run in their own scene, as the switches to them open it.
    if (const QString scene = EditionSceneOf(name);
        !scene.isEmpty() && SceneManager::Instance().ActiveSceneName() != scene) {
        SceneManager::Instance().LoadScene(scene);
        Settle();
    }
    // Runs once the scene is in place and before the screen is pushed, so the screen is opened on
    // whatever this sets up.
    if (prepare) {
        prepare();
        Settle();
    }
    PushPreview(name);
    Settle();
}

// Returns text for "dump" alone; other lines give an empty string, or a DriveError if they fail.
QString Driver::Run(const QString& line)
{
    const QString command = line.trimmed().section(u' ', 0, 0);
    const QString argument = line.trimmed().section(u' ', 1).trimmed();
    const auto number = [](const QString& text) {
        const auto value = ParseDouble(text);
        // The bound keeps the later conversions to int within range, since int reaches only about
        // 2.1e9.
        if (!value || std::abs(*value) > 1e8)
            throw DriveError('"' + text + "\" is not a usable number");
        return *value;
    };
    const std::map<QString, std::function<void()>> withArgument = {
        {"tap", [&] { Tap(argument); }},
        {"scroll-to", [&] { ScrollTo(argument); }},
        {"drag",
         [&] {
             // The last two words are the distance and all before them is the target, which may
             // hold spaces: "drag Daily goal 0 -120" drags "Daily goal" up by 120.
             Drag(argument.section(u' ', 0, -3),
                  QPoint(int(number(argument.section(u' ', -2, -2))), int(number(argument.section(u' ', -1)))));
         }},
        {"hold",
         [&] {
             Drag(argument.section(u' ', 0, -3),
                  QPoint(int(number(argument.section(u' ', -2, -2))), int(number(argument.section(u' ', -1)))),
                  DragKind::Hold);
         }},
        {"type", [&] { Type(argument); }},
        {"key", [&] { Key(argument); }},
        {"see", [&] { See(argument); }},
        {"exists", [&] { Exists(argument); }},
        {"gone", [&] { Gone(argument); }},
        {"shot", [&] { Shot(argument); }},
        {"wait", [&] { Wait(number(argument)); }},
        {"barcode", [&] { ShowBarcode(argument); }},
        {"picture", [&] { PutBarcodePicture(argument); }},
    };

    if (command.isEmpty() || command.startsWith(u'#'))
        return {};
    if (command == "dump")
        return Dump();
    if (const auto step = withArgument.find(command); step != withArgument.end()) {
        // Tested here once for all commands in the table, so that none of them runs with an empty
        // target or text.
        if (argument.isEmpty())
            throw DriveError(command + " needs an argument");
        step->second();
        return {};
    }
    if (command == "pause" || command == "resume")
        FrameLoop::Instance().SetPaused(command == "pause");
    else if (command == "offline" || command == "online")
        m_device.SetReachable(command == "online");
    else
        throw DriveError("there is no command \"" + command + '"');
    // Needed for the four switches above; the commands in the table settle for themselves where
    // they have to.
    Settle();
    return {};
}

QQuickItem* Driver::Reach(const QString& target)
{
    QQuickItem* item = nullptr;
    const auto look = [&] {
        // Without this, items would be judged by positions that a pending layout is about to
        // change.
        Polish();
        return (item = ReachableNow(Window(), target)) != nullptr;
    };
    // It may still be on its way, but it is never scrolled to.
    if (!look())
        (void)RunUntil(look, 3);
    // Comes before the test of the item, so that a QML warning, often the cause of a missing item,
    // is reported in place of its consequence.
    CheckWarnings();
    if (!item)
        throw DriveError(WhyOutOfReach(Window(), target));
    return item;
}

void Driver::Tap(const QString& target)
{
    Tap(Reach(target));
}

void Driver::Tap(QQuickItem* item)
{
    Polish();
    // The caller hands over an item of its own finding, which may have become covered, disabled or
    // scrolled away since.
    if (!Items::IsPressable(item))
        throw DriveError(Items::Describe(item) + " is out of reach");
    const QPoint point = PressPointOf(item);
    QTest::mouseClick(&Window(), Qt::LeftButton, {}, point);
    // A finger leaves no hover behind.
    QEvent leave(QEvent::Leave);
    // The click leaves the pointer over the item, which would stay drawn as hovered. sendEvent
    // delivers at once and does not take the event over, so it can live on the stack.
    QCoreApplication::sendEvent(&Window(), &leave);
    Settle();
}

namespace {

/// What a finger does next to bring a target into reach: it moves a view's content by so much.
struct Scroll {
    QQuickItem* view = nullptr;
    // Measured in the content's position: positive moves towards the end. The finger has to go the
    // opposite way.
    QPointF shift;
};

/// The part of the view in sight, where a finger can press it.
QRectF ShownPartOf(const QQuickItem* view)
{
    return Items::RectangleOf(view) & Items::ViewportOf(view);
}

/// A part too small to drag comfortably.
bool TooSmallToDrag(const QRectF& part)
{
    constexpr double smallest = 40;
    return part.width() < smallest || part.height() < smallest;
}

using Exhausted = std::set<std::pair<const QQuickItem*, int>>;

// Numbers the four directions for the Exhausted set: 0 and 1 are back and forward sideways, 2 and
// 3 are up and down. A shift of zero counts as backwards, so callers pass only shifts that differ
// from zero.
int DirectionOf(Qt::Orientation axis, double shift)
{
    return (axis == Qt::Horizontal ? 0 : 2) + (shift > 0 ? 1 : 0);
}

/// How the view moves so that the point comes towards the middle of its shown part, along the axes that still move.
std::optional<QPointF> ShiftTowards(const QQuickItem* view, QPointF point, const Exhausted& exhausted,
                                    bool onlyWhereOutside)
{
    const QRectF shown = ShownPartOf(view);
    const QRectF rectangle = Items::RectangleOf(view);
    // A view wholly out of sight has no shown part, so its own middle serves as the aim.
    const QPointF middle = shown.isEmpty() ? rectangle.center() : shown.center();
    QPointF shift;
    const auto axis = [&](Qt::Orientation orientation, double at, double low, double high, double centre) {
        // In this mode an axis on which the point already lies within the view is left alone; only
        // the axis that it lies outside of gets a shift.
        if (onlyWhereOutside && at >= low && at < high)
            return 0.0;
        // With the point at 900 and the middle at 300 the content has to move on by 600.
        // Differences under 4 pixels are let go, or the search would go on with drags that hardly
        // change anything.
        const double wanted = at - centre;
        constexpr double close = 4;
        if (std::abs(wanted) < close || !CanMove(view, orientation, wanted > 0)
            || exhausted.contains({view, DirectionOf(orientation, wanted)}))
            return 0.0;
        return wanted;
    };
    shift.setX(axis(Qt::Horizontal, point.x(), rectangle.left(), rectangle.right(), middle.x()));
    shift.setY(axis(Qt::Vertical, point.y(), rectangle.top(), rectangle.bottom(), middle.y()));
    if (shift.isNull())
        return std::nullopt;
    return shift;
}

/// The scroll that brings an existing item into reach: the innermost view that its middle lies outside of, or,
/// when that view is itself mostly out of sight, the view around it first; failing that, the innermost one that
/// moves it towards its middle, from under what covers it.
std::optional<Scroll> ScrollToward(QQuickItem* item, const Exhausted& exhausted)
{
    QList<QQuickItem*> views;
    // Collects the views from the inside out, an order that both passes below rely on.
    for (QQuickItem* around = item->parentItem(); around; around = around->parentItem()) {
        if (Items::IsScroller(around))
            views.append(around);
    }
    QPointF point = Items::RectangleOf(item).center();
    for (QQuickItem* view : views) {
        const std::optional<QPointF> shift = ShiftTowards(view, point, exhausted, true);
        if (!shift)
            continue;
        if (!TooSmallToDrag(ShownPartOf(view)))
            return Scroll{view, *shift};
        // The view needs moving but shows too little to be dragged. From here on the aim is the
        // view itself, so that the ones around it bring it into sight; a later round can then drag
        // it.
        point = Items::RectangleOf(view).center();
    }
    for (QQuickItem* view : views) {
        if (const std::optional<QPointF> shift = ShiftTowards(view, point, exhausted, false);
            shift && !TooSmallToDrag(ShownPartOf(view)))
            return Scroll{view, *shift};
    }
    return std::nullopt;
}

/// With nothing of the target made yet, a view in sight that can still move on is moved on by most of its size: one
/// inside another first, while it shows, then the largest, as a person would try the main list before a strip. It
/// goes towards its nearer end first, which is the shorter way back when the target lies the other way, then towards
/// the other end.
std::optional<Scroll> Explore(const QQuickWindow& window, Exhausted& exhausted)
{
    // Sorted downwards by depth, then by shown area: a small list inside another comes before its
    // parent, and of two at the same depth the larger comes first.
    std::multimap<std::pair<int, double>, QQuickItem*, std::greater<>> byDepthAndSize;
    for (QQuickItem* view : Items::OnScreen(window)) {
        const QRectF shown = ShownPartOf(view);
        if (!Items::IsScroller(view) || TooSmallToDrag(shown))
            continue;
        int depth = 0;
        for (const QQuickItem* around = view->parentItem(); around; around = around->parentItem())
            depth += Items::IsScroller(around);
        byDepthAndSize.emplace(std::pair(depth, shown.width() * shown.height()), view);
    }
    for (const auto& [order, view] : byDepthAndSize) {
        const QRectF shown = ShownPartOf(view);
        for (const Qt::Orientation axis : {Qt::Vertical, Qt::Horizontal}) {
            const bool sideways = axis == Qt::Horizontal;
            const auto read = [&](const char* name) { return view->property(name).toDouble(); };
            // The origin is taken off because a Flickable's content need not begin at zero.
            const double travelled = sideways ? read("contentX") - read("originX") : read("contentY") - read("originY");
            const double room =
                sideways ? read("contentWidth") - view->width() : read("contentHeight") - view->height();
            // Content of 2000 in a view of 600 leaves room for 1400. Having travelled 900, more
            // than half of that, the view goes to its end first and to its beginning afterwards.
            const bool endFirst = travelled >= room / 2;
            for (const bool towardsEnd : {endFirst, !endFirst}) {
                const double length = (sideways ? shown.width() : shown.height()) * (towardsEnd ? 1 : -1);
                // An end once reached is explored.
                if (!CanMove(view, axis, towardsEnd))
                    exhausted.insert({view, DirectionOf(axis, length)});
                // Ends already reached stay in the set between rounds. Without that, a view on its
                // way back would turn round again as soon as its end could be moved towards once
                // more.
                if (!exhausted.contains({view, DirectionOf(axis, length)}))
                    return Scroll{view, sideways ? QPointF(length, 0) : QPointF(0, length)};
            }
        }
    }
    return std::nullopt;
}

} // namespace

void Driver::ScrollTo(const QString& target)
{
    // The two callbacks look the target up anew each time, because scrolling can create and
    // destroy the items that match.
    if (const std::optional<QString> failure = ScrollUntilReachable([&] { return ReachableNow(Window(), target); },
                                                                    [&] { return NamedBy(Window(), target); }))
        throw DriveError(WhyOutOfReach(Window(), target) + *failure);
}

bool Driver::TryScrollTo(QQuickItem* item)
{
    // A drag can destroy the item, as lists do with rows that leave the view. The guarded pointer
    // then turns null instead of dangling.
    const QPointer<QQuickItem> kept = item;
    return !ScrollUntilReachable([&] { return kept && Items::IsPressable(kept) ? kept.get() : nullptr; },
                                 [&] { return kept.get(); });
}

// Returns nothing on success, and otherwise an account of the scrolling that the caller adds to
// its own error text. Exhausted directions are remembered for this one call only.
std::optional<QString> Driver::ScrollUntilReachable(const std::function<QQuickItem*()>& reachable,
                                                    const std::function<QQuickItem*()>& named)
{
    constexpr int mostDrags = 150;
    // What is on its way in settles first, as before any step.
    Settle();
    struct Travel {
        QString name;
        QPointF forwards, backwards;
    };
    std::map<const QQuickItem*, Travel> travels;
    Exhausted exhausted;
    QString stuck;
    for (int drag = 0;; ++drag) {
        Polish();
        if (reachable()) {
            Settle();
            return std::nullopt;
        }
        QQuickItem* item = named();
        // Chosen anew each round: as long as no item matches, views are explored, and as soon as a
        // drag makes one appear, the scrolling heads for it.
        std::optional<Scroll> scroll = item ? ScrollToward(item, exhausted) : Explore(Window(), exhausted);
        if (!scroll || drag == mostDrags)
            break;
        // DragContent lets the application settle, during which the view may be destroyed. In that
        // case there is no movement left to measure and the next round looks afresh.
        QPointer<QQuickItem> view = scroll->view;
        const QPointF before = ContentPosition(view);
        if (!DragContent(view, scroll->shift)) {
            stuck = "; nowhere in " + Items::Describe(view) + " is free to drag";
            break;
        }
        if (!view)
            continue;
        const QPointF moved = ContentPosition(view) - before;
        // Keyed by address, with the name copied now, because the view may no longer exist when
        // the report is written.
        Travel& travel = travels[view];
        travel.name = NameOf(view);
        // The two ways are summed apart so that they do not cancel out: 300 down and then 100 up
        // is reported as both, not as 200 down.
        travel.forwards += QPointF(std::max(moved.x(), 0.0), std::max(moved.y(), 0.0));
        travel.backwards += QPointF(std::max(-moved.x(), 0.0), std::max(-moved.y(), 0.0));
        // A view that does not follow the finger in a direction is done with in that direction.
        for (const Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
            const double wanted = axis == Qt::Horizontal ? scroll->shift.x() : scroll->shift.y();
            const double got = axis == Qt::Horizontal ? moved.x() : moved.y();
            // Judged by what the content did, not by what was asked. Less than one pixel in the
            // wanted direction closes that direction, which keeps the loop from repeating a
            // useless drag up to its limit.
            if (wanted != 0 && (wanted > 0 ? got : -got) < 1)
                exhausted.insert({view, DirectionOf(axis, wanted)});
        }
    }
    QStringList done;
    for (const auto& [view, travel] : travels) {
        const auto part = [](double distance, const char* direction) {
            return distance >= 1 ? QString("%1 px %2").arg(std::lround(distance)).arg(direction) : QString();
        };
        QStringList parts = {part(travel.forwards.y(), "down"), part(travel.backwards.y(), "up"),
                             part(travel.forwards.x(), "right"), part(travel.backwards.x(), "left")};
        parts.removeAll(QString());
        done.append(travel.name + ' ' + (parts.isEmpty() ? "not at all" : parts.join(", ")));
    }
    return " after scrolling " + (done.isEmpty() ? "nothing (no view on screen can move)" : done.join("; ")) + stuck;
}

// True means that a stroke was made, not that the content moved; the caller compares positions to
// find that out. False means that no starting point was free.
bool Driver::DragContent(QQuickItem* view, QPointF shift)
{
    // The content follows the finger once it has moved past the threshold.
    const double threshold = QGuiApplication::styleHints()->startDragDistance() + 2;
    const QRectF shown = ShownPartOf(view);
    // Leaves a tenth free at each side, so strokes keep off the edges of the shown part and cover
    // at most about 80% of it.
    const QRectF room =
        shown.adjusted(shown.width() * 0.1, shown.height() * 0.1, -shown.width() * 0.1, -shown.height() * 0.1);
    const auto reach = [&](double wanted, double length) {
        if (wanted == 0)
            return 0.0;
        // The threshold is added because the content does not follow for that stretch. With a
        // threshold of 12, a wanted shift of 500 and a room of 400, the finger travels 388 + 12 =
        // 400, and the minus sign sends it against the shift.
        return std::copysign(std::min(std::abs(wanted), std::max(length - threshold, 1.0)) + threshold, -wanted);
    };
    const QPointF finger(reach(shift.x(), room.width()), reach(shift.y(), room.height()));
    // For a slanting stroke the vertical axis decides where it starts and what may block it.
    const Qt::Orientation axis = finger.y() != 0 ? Qt::Vertical : Qt::Horizontal;
    const bool vertical = axis == Qt::Vertical;
    // A finger looks for a place to put itself down that nothing under it keeps for itself, such as a gap between two
    // sliders: first across the middle of the shown part, then nearer its ends, and then with shorter strokes, which
    // leave it more places to begin.
    for (const double length : {1.0, 0.5, 0.25}) {
        QPointF stroke = finger * length;
        const double least = threshold + 1;
        // A shortened stroke must still pass the threshold or nothing would move: with a threshold
        // of 12, a quarter of 20 is 5 and is raised to 13.
        if (vertical && std::abs(stroke.y()) < least)
            stroke.setY(std::copysign(least, stroke.y()));
        if (!vertical && std::abs(stroke.x()) < least)
            stroke.setX(std::copysign(least, stroke.x()));
        // Where the stroke may begin so that it stays inside the room.
        const QRectF starts(
            QPointF(room.left() - std::min(stroke.x(), 0.0), room.top() - std::min(stroke.y(), 0.0)),
            QPointF(room.right() - std::max(stroke.x(), 0.0), room.bottom() - std::max(stroke.y(), 0.0)));
        for (const double along : {0.5, 0.0, 1.0, 0.25, 0.75}) {
            for (const double across : {0.0, 0.25, -0.25, 0.4, -0.4, 0.1, -0.1, 0.15, -0.15, 0.3, -0.3, 0.45, -0.45}) {
                // "along" places the start within the stretch that leaves room for the stroke, and
                // "across" moves it sideways from the middle by a share of the room. Where the
                // stroke is longer than the room, the stretch counts as zero.
                const QPointF from = vertical ? QPointF(room.center().x() + room.width() * across,
                                                        starts.top() + std::max(starts.height(), 0.0) * along)
                                              : QPointF(starts.left() + std::max(starts.width(), 0.0) * along,
                                                        room.center().y() + room.height() * across);
                if (!DragsView(Window(), view, from, axis))
                    continue;
                // The finger rests before it lifts, so the content stops where it was dragged
                // instead of gliding on past the target.
                DragFinger(from.toPoint(), stroke.toPoint(), DragKind::Rest);
                return true;
            }
        }
    }
    return false;
}

void Driver::Drag(const QString& target, QPoint distance, DragKind kind)
{
    DragFinger(PressPointOf(Reach(target)), distance, kind);
}

// Presses, moves in 20 steps and releases, stepping frames in between so that the application sees
// the movement as it happens. Hold adds 30 unmoving steps of 16 ms, 480 ms in all, before the
// first move; Fling leaves out the 15 resting frames before the release.
void Driver::DragFinger(QPoint from, QPoint distance, DragKind kind)
{
    constexpr int moves = 20;
    constexpr int frameMs = 16;
    const bool fling = kind == DragKind::Fling;
    QTest::mousePress(&Window(), Qt::LeftButton, {}, from);
    if (kind == DragKind::Hold) {
        for (int still = 0; still < 30; ++still) {
            QTest::mouseMove(&Window(), from, frameMs);
            StepFrames();
        }
    }
    for (int move = 1; move <= moves; ++move) {
        // Reckoned from the starting point each time, so rounding does not add up and the last
        // step lands exactly on the full distance.
        QTest::mouseMove(&Window(), from + distance * (double(move) / moves), frameMs);
        StepFrames();
    }
    const int restingFrames = fling ? 0 : 15;
    StepFrames(restingFrames);
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, from + distance, restingFrames * frameMs);
    Settle();
}

void Driver::Type(const QString& text)
{
    // The step does not pick a field itself: an earlier tap, or the screen, must have given one
    // the focus.
    const QQuickItem* field = Window().activeFocusItem();
    if (!field || !field->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        throw DriveError("no text field has the focus");
    // Goes by whole code points, so that a character such as an emoji is sent as one key event and
    // not as two halves.
    for (const char32_t character : text.toUcs4()) {
        // Qt's codes for the ASCII keys equal the upper-case characters, so "a" is sent as Key_A
        // with the text "a". Other characters have no key here and arrive through the text alone.
        const auto key = character < 0x7f ? Qt::Key(QChar::toUpper(character)) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &Window(), key, QString::fromUcs4(&character, 1), {});
    }
    Settle();
}

void Driver::Key(const QString& name)
{
    // Qt keeps "Enter" for the key on the number pad; the main one is called "Return".
    const QKeySequence keys(name == "Enter" ? "Return" : name);
    // Refuses empty names and sequences of several strokes. One stroke with modifiers, such as
    // "Ctrl+A", passes.
    if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown)
        throw DriveError("there is no key \"" + name + '"');
    QTest::keyClick(&Window(), keys[0].key(), keys[0].keyboardModifiers());
    Settle();
}

void Driver::See(const QString& text)
{
    const bool seen = RunUntil([&] { return Sees(text); }, 20);
    CheckWarnings();
    // Has also finds text that is scrolled away, which tells a target that only needs scrolling
    // from one that does not exist.
    if (!seen)
        throw DriveError(Has(text) ? '"' + text + "\" is off screen; scroll to it first"
                                   : "no visible text contains \"" + text + '"');
    Settle();
}

void Driver::Exists(const QString& text)
{
    Await([&] { return Has(text); }, 20, "no text contains \"" + text + "\", on screen or scrolled away");
}

// Stricter than being out of sight: text that is merely scrolled away still exists and makes this
// fail.
void Driver::Gone(const QString& text)
{
    Await([&] { return !Has(text); }, 20, '"' + text + "\" is still there");
}

void Driver::Shot(const QString& path)
{
    if (!Window().grabWindow().save(path))
        throw DriveError("cannot write " + path);
    // Comes after saving, so the picture is on disk even when a warning fails the step.
    CheckWarnings();
}

void Driver::Wait(double seconds)
{
    PassTime(seconds);
    Settle();
}

void Driver::ShowBarcode(const QString& text)
{
    if (!m_device.scanning)
        throw DriveError("the camera is not looking for a code");
    m_device.ShowBarcode(text);
    Settle();
}

void Driver::PutBarcodePicture(const QString& kindAndText)
{
    const QString kind = kindAndText.section(u' ', 0, 0);
    if (!QStringList{"EAN-13", "UPC-A", "EAN-8", "QR"}.contains(kind))
        throw DriveError("there is no kind of code \"" + kind + '"');
    if (!m_pictures)
        m_pictures.emplace();
    // The first word is the kind and all the rest is the content, spaces included. An empty result
    // means that no picture could be made.
    m_device.nextPicture = WriteBarcodePicture(m_pictures->path(), kind, kindAndText.section(u' ', 1));
    if (m_device.nextPicture.isEmpty())
        throw DriveError("\"" + kindAndText + "\" cannot be drawn as a code");
}

void Driver::Resize(QSize size)
{
    Window().resize(size);
    Settle();
}

// Rest means three calm rounds in a row: no outside work pending, no frame wanted and no call due
// within 0.3 s. After 2 s of stepped time it gives up without an error, so callers cannot take it
// that everything has stopped.
void Driver::Settle()
{
    // Bounded, since a spinner or a server that hangs never comes to rest.
    constexpr double longest = 2;
    constexpr double imminent = 0.3;
    FrameLoop& loop = FrameLoop::Instance();
    int stillRounds = 0;
    for (const double end = loop.Time() + longest; stillRounds < 3 && loop.Time() < end;) {
        // With no call scheduled at all, the longest time stands in, which is above 0.3 and so
        // counts as calm.
        const bool still =
            !OutsideWork::IsPending() && !loop.WantsFrame() && loop.SecondsToNextCall().value_or(longest) > imminent;
        // One busy round starts the count again, since a calm moment may lie just between two
        // pieces of work.
        stillRounds = still ? stillRounds + 1 : 0;
        const int64_t frame = loop.FrameCount();
        (void)RunUntil([&] { return still || loop.FrameCount() > frame; }, imminent);
        Polish();
    }
    // Through this check, any step that settles also fails on warnings raised while it ran.
    CheckWarnings();
}

bool Driver::Sees(const QString& text) const
{
    Polish();
    // The text must lie within a single item and match in case; words spread over two labels are
    // not found.
    return std::ranges::any_of(VisibleTexts(), [&](const QString& visible) { return visible.contains(text); });
}

bool Driver::Has(const QString& text) const
{
    Polish();
    return std::ranges::any_of(ExistingTexts(), [&](const QString& existing) { return existing.contains(text); });
}

namespace {

QStringList TextsOf(const QList<QQuickItem*>& items)
{
    QStringList texts;
    for (const QQuickItem* item : items)
        texts.append(Items::TextOf(item));
    texts.removeAll(QString());
    return texts;
}

} // namespace

QStringList Driver::VisibleTexts() const
{
    return TextsOf(Items::OnScreen(Window()));
}

QStringList Driver::ExistingTexts() const
{
    return TextsOf(Items::Existing(Window()));
}

// Writes one line per item: its object name after "@", or "-", then the quoted text, then position
// and size, as in "@save", "Save", "10,20 80x40". Items with neither text nor name are left out
// unless they are controls.
QString Driver::Dump() const
{
    const QList<QQuickItem*> onScreen = Items::OnScreen(Window());
    QString lines;
    for (QQuickItem* item : Items::Existing(Window())) {
        QString text = Items::TextOf(item);
        if (text.isEmpty() && !Items::IsControl(item) && item->objectName().isEmpty())
            continue;
        // A control without text, such as a button with only an icon, is listed by its accessible
        // name.
        if (text.isEmpty() && Items::IsControl(item))
            text = Items::AccessibleNameOf(item);
        const QRect area = Items::RectangleOf(item).toRect();
        // Line breaks in the text are written as \n, so that an item keeps to its one line.
        lines += (item->objectName().isEmpty() ? "-" : u'@' + item->objectName()) + "\t\"" + text.replace(u'\n', "\\n")
                 + QString("\"\t%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())
                 + (onScreen.contains(item) ? "\n" : "\t(scrolled away)\n");
    }
    return lines;
}

// Warnings are checked before the outcome and so take precedence over the failure text. Settling
// follows only when the condition was met.
void Driver::Await(const std::function<bool()>& condition, double seconds, const QString& failure)
{
    const bool met = RunUntil(condition, seconds);
    CheckWarnings();
    if (!met)
        throw DriveError(failure);
    Settle();
}

void Driver::Close()
{
    // Ends the application ahead of the destructor, which must not throw, so that warnings raised
    // while it shuts down can still fail the run.
    m_application.reset();
    CheckWarnings();
}

void Driver::Polish() const
{
    // Does at once the layout work that Qt Quick otherwise leaves until the next frame is drawn.
    // Positions and texts read without it may be out of date.
    QQuickWindowPrivate::get(&Window())->polishItems();
}

void Driver::CheckWarnings() const
{
    // The exchange empties the list as the error is built, so a warning fails one step and is not
    // reported again by the next.
    if (!qmlWarnings.isEmpty())
        throw DriveError("QML warned:\n" + std::exchange(qmlWarnings, {}).join(u'\n'));
}
