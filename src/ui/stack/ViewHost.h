#pragma once

#include <QPointer>
#include <QQuickItem>
#include <memory>

class QQmlComponent;
class QQmlIncubator;
class SwipeTransition;

/// Holds one view in the stack: it keeps the view's focus, shields it from the pointer, and spots the back swipe.
class ViewHost : public QQuickItem {
    Q_OBJECT
public:
    /// How the view is built.
    enum class Building {
        /// Before the constructor returns.
        AtOnce,
        /// A slice a frame, each ending some way into its frame, so that a large view and the frame's other work
        /// together keep to the frame. The first slice runs in the constructor; the view may be ready there too.
        /// A loop that is stepped builds it at once.
        InSlices,
    };

    /// Loads the view, handing it `subject` as the named property.
    ViewHost(QQuickItem* stack, const QUrl& url, const QString& property, QObject* subject,
             Building building = Building::AtOnce);
    ~ViewHost() override;

    /// Has the engine's loader thread compile the view and what it uses, while this thread goes on; a host that is
    /// made later takes the result, and waits for it only if it has not come yet.
    static void Preload(QQmlEngine& engine, const QUrl& url);
    /// Compiles the view and what it uses on this thread, unless it is compiled or being compiled already; a host
    /// that is made later takes the result.
    static void Compile(QQmlEngine& engine, const QUrl& url);

    /// Has the engine build the incubator's object a slice a frame, at the ends of frames, as it builds the views
    /// that are built `InSlices`.
    static void BuildInSlices(QQmlEngine& engine, QQmlComponent& component, QQmlIncubator& incubator);

    /// Whether the view of that screen is due from a stack, or being built in slices. What is shown over a screen waits
    /// for it.
    static bool AwaitsViewOf(const QObject* subject);
    /// A stack is going to build the screen's view; until a host of it has built it, or the screen has gone.
    static void ExpectViewOf(QObject* subject);
    /// The view will not come.
    static void ForgetViewOf(const QObject* subject);
    /// Whether a host is building the view of that screen in slices at the moment.
    static bool BuildsViewOf(const QObject* subject);

    /// Null while the view is being built, and when it failed to load.
    QQuickItem* View() const { return m_view; }
    /// Whether the view is still being built.
    bool IsBuilding() const { return m_building; }
    void SetSwipe(SwipeTransition* swipe);
    /// A shielded view takes no pointer input, yet does not look disabled.
    void SetShielded(bool shielded) { m_shield->setVisible(shielded); }
    bool IsShielded() const { return m_shield->isVisible(); }

signals:
    /// A view built in slices is ready, or failed.
    void built();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { WatchForSwipe(event); }
    void mouseMoveEvent(QMouseEvent* event) override { WatchForSwipe(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { WatchForSwipe(event); }
    void mouseUngrabEvent() override;

private:
    class Incubation;

    /// Takes the finished view, or logs why there is none.
    void Adopt(QObject* object, QQmlComponent& component, const QString& error);
    /// True when the event belongs to a swipe.
    bool WatchForSwipe(QSinglePointEvent* event);
    QPointF InStack(const QPointF& scenePoint) const;

    QQuickItem* m_view = nullptr;
    QQuickItem* m_shield;
    std::unique_ptr<Incubation> m_incubation;
    bool m_building = false;
    /// What the view shows: a pointer only, never followed.
    const QObject* m_subject = nullptr;
    QPointer<SwipeTransition> m_swipe;
    std::optional<QPointF> m_press;
    bool m_swiping = false;
};
