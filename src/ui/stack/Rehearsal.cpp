#include "ui/stack/Rehearsal.h"

#include "base/Log.h"
#include "engine/Rests.h"
#include "engine/SteppedFrames.h"
#include "engine/Waits.h"
#include "ui/stack/ScreenRegistry.h"
#include "ui/stack/UIState.h"
#include "ui/stack/ViewHost.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

/// Builds a screen's view out of sight: its parent is the screen.
class ViewBuilding : public QQmlIncubator {
public:
    ViewBuilding(UIState& screen, QSize size)
        : QQmlIncubator(FramesAreStepped() ? Synchronous : Asynchronous)
        , m_screen(screen)
        , m_size(size)
    {
        setInitialProperties({{"screen", QVariant::fromValue(&screen)}});
    }

protected:
    void setInitialState(QObject* object) override
    {
        // Placed before its bindings first run, so that it is laid out once.
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        object->setParent(&m_screen);
        if (auto* view = qobject_cast<QQuickItem*>(object))
            view->setSize(m_size);
    }

private:
    UIState& m_screen;
    const QSize m_size;
};

/// Builds the screen's view as the stack does, at the window's size but in no window, so that nothing is drawn: a
/// slice a frame, as the stack builds a view while records come down, since a view's first build takes longer than
/// a frame. Sets `built` when the view is whole.
Routine BuildView(QQuickWindow* window, UIState* screen, bool* built)
{
    const ScreenTemplate* source = ScreenRegistry::Instance().Find(*screen->metaObject());
    QQmlEngine* engine = qmlEngine(window);
    if (!source || !engine)
        co_return;
    QQmlComponent component(engine, source->view);
    if (!component.isReady()) {
        Log::Error(Log::Ui, "Could not rehearse " + source->name + ": " + component.errorString());
        co_return;
    }
    ViewBuilding building(*screen, window->size());
    ViewHost::BuildInSlices(*engine, component, building);
    constexpr double longestSeconds = 10;
    co_await Until([&building] { return !building.isLoading(); }, longestSeconds);
    if (qobject_cast<QQuickItem*>(building.object())) {
        *built = true;
        co_return;
    }
    QString why;
    for (const QQmlError& error : building.errors())
        why += error.toString() + u' ';
    Log::Error(Log::Ui, "Could not rehearse " + source->name + ": " + why);
    // What was made, if anything, goes with its builder.
    building.clear();
}

/// Lays out the view's lists, which make their rows then: out of a window, no polish would come to them.
void LayOutLists(UIState& screen)
{
    struct Polish : QQuickItem {
        static void Now(QQuickItem& item) { (item.*&Polish::updatePolish)(); }
    };
    for (QQuickItem* item : screen.findChildren<QQuickItem*>())
        if (item->inherits("QQuickItemView"))
            Polish::Now(*item);
}

/// The screen's view, and its lists' rows on the frame after it is whole.
Routine BuildAndLayOut(QQuickWindow* window, UIState* screen)
{
    bool built = false;
    co_await BuildView(window, screen, &built);
    co_await NextFrame();
    if (built)
        LayOutLists(*screen);
}

/// A screen's view over the frames that it takes, and its lists' rows on the frame after, so that no frame takes long.
/// The rows that a list lets go of are deleted later, and read their screen until then: so the views go a frame after
/// the last was built, and the screens a frame after that.
Routine Rehearse(QObject* owner, QQuickWindow* window, QList<Rehearsal::Screen> makers)
{
    QList<QPointer<UIState>> screens;
    for (const Rehearsal::Screen& make : makers) {
        // Not in the same turn as other work done at the rest, nor as the last screen's rows.
        co_await NextFrame();
        UIState* screen = make(owner);
        if (!screen)
            continue;
        screens.append(screen);
        co_await BuildAndLayOut(window, screen);
    }
    if (screens.isEmpty())
        co_return;
    co_await NextFrame();
    for (const QPointer<UIState>& screen : screens)
        if (screen)
            qDeleteAll(screen->findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly));
    co_await NextFrame();
    for (const QPointer<UIState>& screen : screens)
        if (screen)
            Component::DestroyNow(screen);
    // What the views left to the script engine is collected now, not in the middle of a later opening.
    co_await NextFrame();
    if (QQmlEngine* engine = qmlEngine(window))
        engine->collectGarbage();
}

} // namespace

void Rehearsal::AfterStart(QQuickWindow& window, QList<Screen> screens)
{
    // Once, at the first rest after the text styles were drawn ahead.
    auto rehearsed = std::make_shared<bool>(false);
    WhenRestingAfterStart(window, [&window, rehearsed, screens = std::move(screens)] {
        if (!std::exchange(*rehearsed, true))
            ::Rehearse(&window, &window, screens);
    });
}

void Rehearsal::Rehearse(QQuickWindow& window, QList<Screen> screens)
{
    ::Rehearse(&window, &window, std::move(screens));
}
