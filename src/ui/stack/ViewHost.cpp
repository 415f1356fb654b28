#include "ui/stack/ViewHost.h"

#include "base/Log.h"
#include "engine/FrameLoop.h"
#include "engine/SteppedFrames.h"
#include "ui/stack/SwipeTransition.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQmlIncubator>
#include <QSet>
#include <QStyleHints>

namespace {

/// Swallows all pointer input.
class PointerShield : public QQuickItem {
public:
    explicit PointerShield(QQuickItem* parent)
        : QQuickItem(parent)
    {
        setAcceptedMouseButtons(Qt::AllButtons);
        setAcceptHoverEvents(true);
        setKeepMouseGrab(true);
        setKeepTouchGrab(true);
        setZ(1);
        setVisible(false);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
    void hoverEnterEvent(QHoverEvent* event) override { event->accept(); }
    void hoverMoveEvent(QHoverEvent* event) override { event->accept(); }
};

/// Gives the engine's views that are built in slices their share of each frame, at its end.
class FrameIncubation : public QObject, public QQmlIncubationController {
public:
    static FrameIncubation& Of(QQmlEngine& engine)
    {
        auto* incubation = dynamic_cast<FrameIncubation*>(engine.incubationController());
        if (!incubation) {
            // The engine's child, so that it goes with it.
            incubation = new FrameIncubation(&engine);
            engine.setIncubationController(incubation);
        }
        return *incubation;
    }

    /// Builds until the frame has run for a slice's end, or a little while at least.
    void Slice()
    {
        const double left = std::max(SliceEnd - FrameLoop::SecondsIntoFrame(), LeastSlice);
        incubateFor(int(std::ceil(left * 1000)));
    }

protected:
    void incubatingObjectCountChanged(int count) override
    {
        if (count == 0 || m_next.IsPending())
            return;
        // The rest of a frame's work comes first.
        m_next = FrameLoop::Instance().Soon(this, [this] {
            FrameLoop::Instance().AtEndOfFrame(this, [this] {
                Slice();
                if (incubatingObjectCount() > 0)
                    incubatingObjectCountChanged(incubatingObjectCount());
            });
        });
    }

private:
    explicit FrameIncubation(QObject* engine)
        : QObject(engine)
    {
    }

    /// Seconds into the frame. What the frame does after it, drawing the view once it is whole for one, stays
    /// within two frames.
    static constexpr double SliceEnd = 0.010;
    static constexpr double LeastSlice = 0.003;

    DelayedCall m_next;
};

/// The screens whose views are due, or being built in slices.
QSet<const QObject*> subjectsAwaited;
/// The screens whose views are being built in slices.
QSet<const QObject*> subjectsBuilding;

QQmlComponent* KeptView(QQmlEngine* engine, const QUrl& url)
{
    return engine->findChild<QQmlComponent*>(url.toString(), Qt::FindDirectChildrenOnly);
}

/// Each view is compiled once, and kept with the engine.
QQmlComponent* CompiledView(QQmlEngine* engine, const QUrl& url)
{
    QQmlComponent* kept = KeptView(engine, url);
    if (kept && !kept->isLoading())
        return kept;
    // A component made for the URL of a preload that is still under way waits for it to end.
    auto* component = new QQmlComponent(engine, url, engine);
    component->setObjectName(url.toString());
    delete kept;
    return component;
}

} // namespace

/// Builds a view a slice a frame, into its host.
class ViewHost::Incubation : public QQmlIncubator {
public:
    Incubation(ViewHost& host, QQmlComponent& component)
        : QQmlIncubator(Asynchronous)
        , m_host(host)
        , m_component(component)
    {
    }

protected:
    void setInitialState(QObject* object) override
    {
        // Placed before its bindings first run, so that it is laid out once.
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        object->setParent(&m_host);
        if (auto* view = qobject_cast<QQuickItem*>(object)) {
            view->setParentItem(&m_host);
            view->setSize(m_host.size());
        }
    }

    void statusChanged(Status status) override
    {
        if (status == Ready) {
            m_host.Adopt(object(), m_component, {});
        } else if (status == Error) {
            QString why;
            for (const QQmlError& error : errors())
                why += error.toString() + u' ';
            m_host.Adopt(nullptr, m_component, why);
        }
    }

private:
    ViewHost& m_host;
    QQmlComponent& m_component;
};

ViewHost::ViewHost(QQuickItem* stack, const QUrl& url, const QString& property, QObject* subject, Building building)
    : m_shield(new PointerShield(this))
{
    setFlag(ItemIsFocusScope);
    setAcceptedMouseButtons(Qt::AllButtons);
    setSize(stack->size());
    setParent(stack);
    setParentItem(stack);
    if (url.isEmpty())
        return;

    QQmlEngine* engine = qmlEngine(stack);
    QQmlComponent* component = CompiledView(engine, url);
    if (building == Building::InSlices && !FramesAreStepped() && component->isReady()) {
        FrameIncubation& incubation = FrameIncubation::Of(*engine);
        m_incubation = std::make_unique<Incubation>(*this, *component);
        m_incubation->setInitialProperties({{property, QVariant::fromValue(subject)}});
        m_building = true;
        m_subject = subject;
        subjectsBuilding.insert(subject);
        ViewHost::ExpectViewOf(subject);
        component->create(*m_incubation, engine->rootContext());
        if (m_building)
            incubation.Slice();
        return;
    }
    QObject* object = component->isReady() ? component->beginCreate(engine->rootContext()) : nullptr;
    m_view = qobject_cast<QQuickItem*>(object);
    if (m_view) {
        // Placed before its bindings first run, so that it is laid out once.
        m_view->setParentItem(this);
        m_view->setSize(size());
    }
    if (object) {
        object->setParent(this);
        component->setInitialProperties(object, {{property, QVariant::fromValue(subject)}});
        component->completeCreate();
    }
    if (m_view && !scopedFocusItem())
        m_view->setFocus(true);
    if (!m_view || component->isError())
        Log::Error(Log::Ui, "Could not show " + url.toString() + ": " + component->errorString());
}

void ViewHost::BuildInSlices(QQmlEngine& engine, QQmlComponent& component, QQmlIncubator& incubator)
{
    FrameIncubation::Of(engine);
    component.create(incubator, engine.rootContext());
}

ViewHost::~ViewHost()
{
    // A view that is still being built goes with its builder.
    if (m_building) {
        ForgetViewOf(m_subject);
        subjectsBuilding.remove(m_subject);
    }
    m_incubation.reset();
    delete m_view;
}

void ViewHost::Adopt(QObject* object, QQmlComponent& component, const QString& error)
{
    m_view = qobject_cast<QQuickItem*>(object);
    if (m_view && !scopedFocusItem())
        m_view->setFocus(true);
    if (!m_view)
        Log::Error(Log::Ui, "Could not show " + component.url().toString() + ": " + error);
    m_building = false;
    ForgetViewOf(m_subject);
    subjectsBuilding.remove(m_subject);
    emit built();
}

bool ViewHost::AwaitsViewOf(const QObject* subject)
{
    return subjectsAwaited.contains(subject);
}

bool ViewHost::BuildsViewOf(const QObject* subject)
{
    return subjectsBuilding.contains(subject);
}

void ViewHost::ExpectViewOf(QObject* subject)
{
    if (!subject || subjectsAwaited.contains(subject))
        return;
    subjectsAwaited.insert(subject);
    QObject::connect(subject, &QObject::destroyed, [subject] { ForgetViewOf(subject); });
}

void ViewHost::ForgetViewOf(const QObject* subject)
{
    subjectsAwaited.remove(subject);
}

void ViewHost::Preload(QQmlEngine& engine, const QUrl& url)
{
    if (url.isEmpty() || KeptView(&engine, url))
        return;
    auto* component = new QQmlComponent(&engine, url, QQmlComponent::Asynchronous, &engine);
    component->setObjectName(url.toString());
}

void ViewHost::Compile(QQmlEngine& engine, const QUrl& url)
{
    if (!url.isEmpty() && !KeptView(&engine, url))
        CompiledView(&engine, url);
}

void ViewHost::SetSwipe(SwipeTransition* swipe)
{
    m_swipe = swipe;
    setFiltersChildMouseEvents(swipe);
}

void ViewHost::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    m_shield->setSize(now.size());
    if (m_view)
        m_view->setSize(now.size());
}

bool ViewHost::childMouseEventFilter(QQuickItem* child, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    // A slider, or a list that has begun to scroll, keeps its drag.
    if (type == QEvent::MouseMove && child->keepMouseGrab())
        m_press.reset();
    // The mouse events that Qt makes from touches are no QMouseEvents.
    return WatchForSwipe(static_cast<QSinglePointEvent*>(event));
}

bool ViewHost::WatchForSwipe(QSinglePointEvent* event)
{
    if (!m_swipe)
        return false;
    const QPointF point = event->scenePosition();
    if (event->type() == QEvent::MouseButtonPress) {
        const bool inZone = event->button() == Qt::LeftButton && m_swipe->CanBeginAt(InStack(point));
        m_press = inZone ? std::optional(point) : std::nullopt;
        return false;
    }

    // Until the pointer has clearly gone to the right, the press may still be a tap or a scroll.
    const int threshold = QGuiApplication::styleHints()->startDragDistance() / 2;
    if (m_press && event->type() == QEvent::MouseMove) {
        const QPointF way = point - *m_press;
        if (way.x() > threshold && way.x() > std::abs(way.y())) {
            m_swiping = m_swipe->BeginDrag(InStack(*std::exchange(m_press, std::nullopt)));
            if (m_swiping) {
                event->setExclusiveGrabber(event->point(0), this);
                setKeepMouseGrab(true);
            }
        }
    }
    if (!m_swiping)
        return false;
    m_swipe->DragTo(float(InStack(point).x()));
    if (event->type() == QEvent::MouseButtonRelease)
        mouseUngrabEvent();
    return true;
}

void ViewHost::mouseUngrabEvent()
{
    setKeepMouseGrab(false);
    if (std::exchange(m_swiping, false) && m_swipe)
        m_swipe->EndDrag();
}

QPointF ViewHost::InStack(const QPointF& scenePoint) const
{
    const QQuickItem* stack = parentItem();
    const QPointF point = stack->mapFromScene(scenePoint);
    return {point.x() / stack->width(), point.y() / stack->height()};
}
