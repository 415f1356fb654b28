#pragma once

#include "engine/Component.h"

#include <QPointF>

class UIState;

/// Lets a screen be dragged off to the right to go back. Positions are fractions of the window, from its top left.
class SwipeTransition : public Component {
public:
    explicit SwipeTransition(UIState* screen)
        : m_screen(screen)
    {
    }

    /// A swipe starts within this of the left edge, and at least this far from the bottom.
    float DetectionZonePct = 0.15f;
    /// ... and at most this far from the bottom.
    float VerticalZonePct = 0.85f;

    /// How far to the right the screen stands.
    float Offset() const { return m_offset; }

    bool CanBeginAt(QPointF point) const;
    /// Starts to follow the pointer, when it may.
    bool BeginDrag(QPointF point);
    void DragTo(float x) { m_pointerX = x; }
    /// Goes back when the pointer was still moving to the right.
    void EndDrag() { m_held = false; }

    /// Returns the screen to its place.
    void GoLeft();
    /// Slides the screen off and has it go back.
    void GoRight();

protected:
    void Start() override;

private:
    Routine FollowPointer();
    Routine Animate(float target, bool pop);
    void SetOffset(float offset);

    UIState* const m_screen;
    float m_offset = 0;
    float m_pointerX = 0;
    bool m_held = false;
    bool m_detecting = false;
    bool m_usingSwipeGesture = false;
};
