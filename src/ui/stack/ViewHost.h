#pragma once

#include <QPointer>
#include <QQuickItem>

class SwipeTransition;

/// Holds one view in the stack: it keeps the view's focus, shields it from the pointer, and spots the back swipe.
class ViewHost : public QQuickItem {
    Q_OBJECT
public:
    /// Loads the view, handing it `subject` as the named property.
    ViewHost(QQuickItem* stack, const QUrl& url, const QString& property, QObject* subject);
    ~ViewHost() override;

    /// Has the engine's loader thread compile the view and what it uses, while this thread goes on; a host that is
    /// made later takes the result, and waits for it only if it has not come yet.
    static void Preload(QQmlEngine& engine, const QUrl& url);

    /// Null when the view failed to load.
    QQuickItem* View() const { return m_view; }
    void SetSwipe(SwipeTransition* swipe);
    /// A shielded view takes no pointer input, yet does not look disabled.
    void SetShielded(bool shielded) { m_shield->setVisible(shielded); }
    bool IsShielded() const { return m_shield->isVisible(); }

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { WatchForSwipe(event); }
    void mouseMoveEvent(QMouseEvent* event) override { WatchForSwipe(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { WatchForSwipe(event); }
    void mouseUngrabEvent() override;

private:
    /// True when the event belongs to a swipe.
    bool WatchForSwipe(QSinglePointEvent* event);
    QPointF InStack(const QPointF& scenePoint) const;

    QQuickItem* m_view = nullptr;
    QQuickItem* m_shield;
    QPointer<SwipeTransition> m_swipe;
    std::optional<QPointF> m_press;
    bool m_swiping = false;
};
