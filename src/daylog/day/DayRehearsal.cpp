#include "daylog/day/DayRehearsal.h"

#include "base/Log.h"
#include "daylog/day/FoodLogWindow.h"
#include "daylog/myfoods/CustomFoodWindow.h"
#include "daylog/portions/PortionPanelWindow.h"
#include "engine/Rests.h"
#include "engine/Waits.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "ui/stack/ScreenRegistry.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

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
    // Not in the same turn as other work done at the rest.
    co_await NextFrame();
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

} // namespace

void DayRehearsal::AfterStart(QQuickWindow& window)
{
    // Once, at the first rest after the text styles were drawn ahead.
    auto rehearsed = std::make_shared<bool>(false);
    WhenRestingAfterStart(window, [&window, rehearsed] {
        if (!std::exchange(*rehearsed, true))
            ::Rehearse(&window, &window);
    });
}

void DayRehearsal::Rehearse(QQuickWindow& window)
{
    ::Rehearse(&window, &window);
}
