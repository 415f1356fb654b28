#include "daylog/day/DayRehearsal.h"

#include "base/AppInfo.h"
#include "base/Log.h"
#include "daylog/day/FoodLogWindow.h"
#include "daylog/myfoods/CustomFoodWindow.h"
#include "daylog/portions/PortionPanelWindow.h"
#include "engine/FrameLoop.h"
#include "engine/SceneManager.h"
#include "engine/Waits.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "ui/stack/ScreenRegistry.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace {

/// Builds the screen's view as the stack does, at the window's size but in no window, so that nothing is drawn.
QQuickItem* BuildView(QQuickWindow& window, UIState& screen)
{
    const ScreenTemplate* source = ScreenRegistry::Instance().Find(*screen.metaObject());
    QQmlEngine* engine = qmlEngine(&window);
    if (!source || !engine)
        return nullptr;
    QQmlComponent component(engine, source->view);
    QObject* made = component.isReady() ? component.beginCreate(engine->rootContext()) : nullptr;
    auto* view = qobject_cast<QQuickItem*>(made);
    if (!view) {
        delete made;
        Log::Error(Log::Ui, "Could not rehearse " + source->name + ": " + component.errorString());
        return nullptr;
    }
    view->setParent(&screen);
    view->setSize(window.size());
    component.setInitialProperties(view, {{"screen", QVariant::fromValue(&screen)}});
    component.completeCreate();
    return view;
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

/// One screen a frame, so that no frame takes long. The rows that a list lets go of are deleted later, and read their
/// screen until then: so the views go a frame after the last was built, and the screens a frame after that.
Routine Rehearse(QObject* owner, QQuickWindow* window)
{
    if (!LocalUser::Instance || !LocalUser::Instance->LogSet() || !FoodDatabase::Instance)
        co_return;
    QList<QPointer<UIState>> screens;
    const auto build = [&](UIState* screen, const std::function<void()>& fill) {
        screen->Wake(owner);
        fill();
        screens.append(screen);
        if (BuildView(*window, *screen))
            LayOutLists(*screen);
    };
    auto* dayLog = new FoodLogWindow;
    build(dayLog, [dayLog] { dayLog->Refresh(); });
    co_await NextFrame();
    auto* myFoods = new CustomFoodWindow;
    build(myFoods, [myFoods] { myFoods->ShowFoods(); });
    co_await NextFrame();
    // Any packaged food, as a tile of the grid opens the panel on one.
    if (const FoodPtr food = FoodDatabase::Instance->FindBaseFoodByName("Apple")) {
        auto* panel = new PortionPanelWindow;
        build(panel, [panel, food] { panel->ShowFood(food); });
    }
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

Routine RehearseAfterStart(QObject* owner, QQuickWindow* window)
{
    co_await Until(&SceneManager::Instance(), &SceneManager::sceneLoaded, [] {
        const QString scene = SceneManager::Instance().ActiveSceneName();
        return !scene.isEmpty() && scene != u"Startup";
    });
    // A fifth of a second after the app first comes to rest, and so after the rest between a screen's first frames
    // and after the text styles are drawn ahead. A timer, since a routine awaiting the rest would go on in a frame of
    // its own, which would end still again.
    auto* rested = new QTimer(owner);
    rested->setSingleShot(true);
    rested->setInterval(200);
    QObject::connect(rested, &QTimer::timeout, owner, [owner, window, rested] {
        if (FrameLoop::Instance().WantsFrame())
            return;
        rested->deleteLater();
        if (AppInfo::IsDiet())
            Rehearse(owner, window);
    });
    QObject::connect(&FrameLoop::Instance(), &FrameLoop::wentStill, rested, qOverload<>(&QTimer::start));
}

} // namespace

void DayRehearsal::AfterStart(QQuickWindow& window)
{
    RehearseAfterStart(&window, &window);
}

void DayRehearsal::Rehearse(QQuickWindow& window)
{
    ::Rehearse(&window, &window);
}
