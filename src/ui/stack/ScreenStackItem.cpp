/*
 * Turns a manager's screens into `ViewHost` items, one for each screen and one for the bottom bar.
 * A change of the live screens marks the views that are due; `CreateViews` builds them at the end
 * of a frame, `Arrange` places and hides them, and `UpdateFocus` gives the keyboard to the top
 * one. These steps share `m_hosts`: a screen without an entry has no view yet, and its entry goes
 * when the screen tells of its destruction. Tab presses are caught at the window, so that focus
 * stays within the active views.
 */
#include "ui/stack/ScreenStackItem.h"

#include "backend/records/SaveableManagerBase.h"
#include "engine/SceneManager.h"
#include "ui/stack/DestructionWatch.h"
#include "ui/stack/SwipeTransition.h"
#include "ui/stack/Transitions.h"
#include "ui/stack/ViewHost.h"

#include <QQuickWindow>

namespace {

bool RecordsArriving()
{
    return std::ranges::any_of(SaveableManagerBase::Managers(),
                               [](const SaveableManagerBase* manager) { return manager->IsLoadingFromServer(); });
}

} // namespace

ScreenStackItem::ScreenStackItem()
{
    setFlag(ItemIsFocusScope);
}

ScreenStackItem::~ScreenStackItem()
{
    DropViews();
}

void ScreenStackItem::SetManager(UIManager* manager)
{
    if (manager == m_manager)
        return;
    // The connections below would otherwise go on rearranging for a manager that is no longer
    // shown.
    if (m_manager)
        m_manager->disconnect(this);
    // Must come before `m_manager` changes, because `ForgetViews` walks the old manager's stack to
    // take back its marks.
    DropViews();
    m_manager = manager;
    if (manager) {
        // At the end of the next frame the screens have started, and so are filled.
        const auto createSoon = [this] {
            // Several changes before the build runs share one call.
            if (!m_creation.IsPending())
                m_creation = FrameLoop::Instance().AtEndOfFrame(this, [this] { CreateViews(); });
        };
        connect(manager, &UIManager::liveScreensChanged, this, [this, createSoon] {
            ExpectViews();
            FrameLoop::Instance().Soon(this, createSoon);
            Arrange();
        });
        connect(manager, &UIManager::currentStateChanged, this, &ScreenStackItem::UpdateFocus);
        connect(manager, &UIManager::loadingShownChanged, this, &ScreenStackItem::UpdateFocus);
        DestructionWatch::Attach(manager, {this, [this, manager] {
                                               // The watch stays on a manager after a switch, so
                                               // the end of an earlier one must not drop the views
                                               // of the present one.
                                               if (m_manager == manager)
                                                   DropViews();
                                           }});
        ExpectViews();
        FrameLoop::Instance().Soon(this, createSoon);
    }
    emit managerChanged();
}

QQuickItem* ScreenStackItem::ViewOf(const UIState* screen) const
{
    const ViewHost* host = m_hosts.value(screen);
    return host ? host->View() : nullptr;
}

QList<QQuickItem*> ScreenStackItem::ActiveViews() const
{
    QList<QQuickItem*> views;
    if (!m_manager || m_manager->IsLoadingShown())
        return views;
    views.append(ViewOf(m_manager->CurrentState()));
    if (m_chrome && m_chrome->isVisible() && !m_chrome->IsShielded())
        views.append(m_chrome->View());
    // `ViewOf` gives null for a top screen that has no view yet.
    views.removeAll(nullptr);
    return views;
}

void ScreenStackItem::CreateViews()
{
    // The start scene's screen, for one, is not worth building when the edition's scene takes its place at once.
    if (!m_manager || SceneManager::Instance().IsLeaving(m_manager)) {
        ForgetViews();
        return;
    }
    if (!m_chrome && !m_manager->Chrome.isEmpty()) {
        m_chrome = new ViewHost(this, m_manager->Chrome, "manager", m_manager);
        // The screens end above the bar, so a new bar height moves their lower edge too.
        if (m_chrome->View())
            connect(m_chrome->View(), &QQuickItem::implicitHeightChanged, this, &ScreenStackItem::Arrange);
    }
    // A copy, so that the walk holds even if building a view changes the stack.
    for (UIState* screen : QList(m_manager->Stack())) {
        if (screen->IsBeingDestroyed())
            ViewHost::ForgetViewOf(screen);
        if (m_hosts.contains(screen) || !screen->HasStarted() || screen->IsBeingDestroyed())
            continue;
        // The bottom screen is built as its scene starts. While a download takes its records in a slice a frame, it
        // is built in slices too, so that the two together keep to the frame; otherwise at once, which is quicker. A
        // screen opened over it has the frame to itself.
        const bool sliced = screen == m_manager->Stack().front() && RecordsArriving();
        auto* host = new ViewHost(this, screen->ViewUrl(), "screen", screen,
                                  sliced ? ViewHost::Building::InSlices : ViewHost::Building::AtOnce);
        // A view built in slices is still to come and keeps its mark.
        if (!host->IsBuilding())
            ViewHost::ForgetViewOf(screen);
        host->setObjectName(screen->objectName());
        host->SetSwipe(screen->Swipe());
        m_hosts.insert(screen, host);
        // `Arrange` keeps a host hidden while it builds, so the end of the build has to place it
        // and hand it the focus.
        connect(host, &ViewHost::built, this, [this] {
            Arrange();
            UpdateFocus();
        });
        connect(screen, &UIState::placementChanged, host, [this] { Arrange(); });
        connect(screen, &UIState::supressedChanged, host, [this] { Arrange(); });
        // The host leaves the table before it is deleted, so that no lookup meets a dangling
        // pointer.
        DestructionWatch::Attach(screen, {host, [this, screen] { delete m_hosts.take(screen); }});
    }
    Arrange();
    UpdateFocus();
}

void ScreenStackItem::ExpectViews()
{
    for (UIState* screen : m_manager->Stack()) {
        if (!m_hosts.contains(screen) && !screen->IsBeingDestroyed())
            ViewHost::ExpectViewOf(screen);
    }
}

void ScreenStackItem::ForgetViews()
{
    if (!m_manager)
        return;
    for (const UIState* screen : m_manager->Stack()) {
        // Skips a view that is still being built: it is yet to come, so its mark stays.
        if (const ViewHost* host = m_hosts.value(screen); !host || !host->IsBuilding())
            ViewHost::ForgetViewOf(screen);
    }
}

void ScreenStackItem::DropViews()
{
    // The marks go first, while `m_hosts` still tells which views are being built.
    ForgetViews();
    // The table is emptied before the hosts are deleted, so that whatever their end sets off finds
    // no dangling entry.
    qDeleteAll(std::exchange(m_hosts, {}));
    delete std::exchange(m_chrome, nullptr);
}

// Walks from the top screen down, so that each host knows whether something above hides it. With a
// dialog over a tab, the dialog covers the bar but is not opaque: the tab at level 0 puts the bar
// at 0.5, in sight beneath the dialog at 1. With a full page at rest in the dialog's place, both
// tab and bar are hidden.
void ScreenStackItem::Arrange()
{
    if (!m_manager)
        return;
    const qreal chromeHeight = m_chrome && m_chrome->View() ? m_chrome->View()->implicitHeight() : 0;
    const QList<UIState*> screens = m_manager->LiveScreens();
    bool hidden = false;
    bool chromeHidden = false;
    std::optional<qreal> chromeLevel;
    for (qsizetype level = screens.size() - 1; level >= 0; --level) {
        const UIState& screen = *screens[level];
        ViewHost* host = m_hosts.value(&screen);
        // Until its view is whole, what lies under it stays in sight.
        if (host && host->IsBuilding())
            host->setVisible(false);
        if (!host || host->IsBuilding())
            continue;
        host->setZ(qreal(level));
        host->setVisible(screen.IsShown() && !hidden);
        host->SetShielded(screen.Supressed());
        const bool hidesRest = Place(screen, *host, chromeHeight);
        // The bar lies just over the topmost screen that leaves room for it.
        if (!chromeLevel && !screen.Options().coversChrome) {
            chromeLevel = qreal(level) + 0.5;
            chromeHidden = hidden;
        }
        hidden |= hidesRest;
    }
    if (m_chrome) {
        const UIState* top = m_manager->CurrentState();
        m_chrome->setZ(chromeLevel.value_or(-1));
        m_chrome->setPosition({0, height() - chromeHeight});
        m_chrome->setSize({width(), chromeHeight});
        // When no screen leaves room for it, the bar lies under all of them at -1 and is seen
        // until one of them hides the rest.
        m_chrome->setVisible(!(chromeLevel ? chromeHidden : hidden));
        m_chrome->SetShielded(top && top->Options().coversChrome);
    }
}

bool ScreenStackItem::Place(const UIState& screen, ViewHost& host, qreal chromeHeight) const
{
    using Kind = ScreenOptions::Transition;
    const ScreenOptions& options = screen.Options();
    const qreal presence = screen.Transition() ? screen.Transition()->Presence() : 1;
    const qreal swiped = screen.Swipe() ? screen.Swipe()->Offset() : 0;
    // Squared, so that a slide settles gently into place.
    const qreal away = (1 - presence) * (1 - presence);

    host.setSize({width(), options.coversChrome ? height() : height() - chromeHeight});
    // At a width of 400 and a presence of 0.5, `away` is 0.25 and a page stands at 100; at full
    // presence, a swipe offset of 0.5 puts it at 200.
    host.setX(std::round(width() * (swiped + (options.transition == Kind::SlideHorizontal ? away : 0))));
    host.setY(std::round(options.transition == Kind::SlideVertical ? height() * away : 0));
    host.setOpacity(options.transition == Kind::Fade ? presence : 1);
    // What lies beneath shows again as soon as a swipe or a departure begins. The exact
    // comparisons work because the animations end by setting the target itself, not a value near
    // it.
    return options.opaque && screen.IsShown() && presence == 1 && swiped == 0;
}

// While loading is shown, or the top screen has no host, the item that held focus in this scope
// gives it up, so that a covered view does not keep the keys.
void ScreenStackItem::UpdateFocus()
{
    ViewHost* top = m_manager && !m_manager->IsLoadingShown() ? m_hosts.value(m_manager->CurrentState()) : nullptr;
    if (top)
        top->forceActiveFocus();
    else if (QQuickItem* focused = scopedFocusItem())
        focused->setFocus(false);
}

bool ScreenStackItem::TakesInput(const QQuickItem* item) const
{
    const QList<QQuickItem*> views = ActiveViews();
    return std::any_of(views.begin(), views.end(),
                       [item](const QQuickItem* view) { return view == item || view->isAncestorOf(item); });
}

// Needs an item with active focus to start from, which `eventFilter` has checked.
void ScreenStackItem::MoveTabFocus(bool forward)
{
    QSet<QQuickItem*> seen;
    QQuickItem* item = window()->activeFocusItem();
    // The focus chain is a ring: the set of seen items ends the walk when no active view has an
    // item that takes Tab.
    while ((item = item->nextItemInFocusChain(forward)) && !seen.contains(item)) {
        if (item->activeFocusOnTab() && TakesInput(item)) {
            item->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
        seen.insert(item);
    }
}

void ScreenStackItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    Arrange();
}

void ScreenStackItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    // The filter moves along with the window. `data.window` is null when the item leaves its
    // window, and then none is installed.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = data.window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool ScreenStackItem::eventFilter(QObject*, QEvent* event)
{
    // Qt's own Tab order would lead into the covered screens, which are still enabled.
    if (event->type() != QEvent::KeyPress || !hasActiveFocus())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        return false;
    // Tab goes forward; Backtab, or Tab with Shift, goes backward.
    MoveTabFocus(key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier));
    // Consumed even when no item took the focus, or Qt would go on with its own order.
    return true;
}
