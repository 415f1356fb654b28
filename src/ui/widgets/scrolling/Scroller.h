#pragma once

#include "engine/FrameLoop.h"

#include <QtQml/qqml.h>

/// Motion along a row of equally spaced items: dragging, inertia and elastic ends, counted in items and without a view.
///
/// Item i is in place at position i. It runs frames only while it moves.
class Scroller : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double position READ Position NOTIFY moved)
public:
    explicit Scroller(QObject* parent);

    double Position() const { return m_position; }
    /// In items a second.
    double Velocity() const { return m_velocity; }
    void SetVelocity(double velocity);
    bool IsDragging() const { return m_isDragging; }
    /// Whether it follows the pointer and its own inertia now.
    virtual bool IsScrollEnabled() const = 0;

    Q_INVOKABLE virtual void OnBeginDrag();
    /// The pointer has carried the row this many items on since the drag began.
    Q_INVOKABLE void OnDrag(double distance);
    Q_INVOKABLE virtual void OnEndDrag();

signals:
    void moved();

protected:
    virtual int LastItem() const = 0;
    /// Runs in each frame after the free motion; returns whether it needs another frame.
    virtual bool Settle(double seconds) = 0;

    /// Puts the row at rest at this position, out of the pointer's hold.
    void Place(double position);
    bool IsPastEnd() const { return m_position != WithinEnds(m_position); }
    /// The item nearest to the position that there is; halves go to the even one.
    int NearestItem() const;
    void RequestFrame();

private:
    double WithinEnds(double position) const { return std::clamp<double>(position, 0, std::max(LastItem(), 0)); }
    void MoveTo(double position);
    void RunFrame();
    void Coast(double seconds);

    double m_position = 0;
    double m_velocity = 0;
    bool m_isDragging = false;
    double m_dragStart = 0;
    double m_lastFramePosition = 0;
    DelayedCall m_frame;
};
