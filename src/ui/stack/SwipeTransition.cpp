/*
 * Drags a screen to the right with the pointer, then slides it back or slides it off and pops it.
 * `BeginDrag` starts a routine that reads the pointer once a frame until `EndDrag`; the latest
 * moves then choose `GoLeft` or `GoRight`, which both run `Animate`. `m_detecting` bars a second
 * drag until the screen is on its way back.
 */
#include "ui/stack/SwipeTransition.h"

#include "base/Log.h"
#include "device/Device.h"
#include "ui/stack/UIManager.h"

#include <array>
#include <numeric>

void SwipeTransition::Start()
{
    m_usingSwipeGesture = Device::Instance().UsesGestureNavigation();
    Log::Debug(Log::Ui, m_usingSwipeGesture ? "Swipe Gesture Detected! Disabling SwipeTransition Script."
                                            : "NavigationBar is using buttons");
}

bool SwipeTransition::CanBeginAt(QPointF point) const
{
    if (m_usingSwipeGesture || m_detecting || m_screen->Supressed()
        || m_screen == m_screen->Manager()->DefaultInstance())
        return false;
    // A point at y 0.5 may begin a swipe; one at 0.9 is only 0.1 from the bottom and may not.
    const double fromBottom = 1 - point.y();
    return point.x() <= DetectionZonePct && fromBottom >= DetectionZonePct && fromBottom <= VerticalZonePct;
}

bool SwipeTransition::BeginDrag(QPointF point)
{
    if (!CanBeginAt(point))
        return false;
    // Ends a slide back that is still running, or two routines would set the offset.
    StopAllRoutines();
    m_pointerX = float(point.x());
    m_held = m_detecting = true;
    FollowPointer();
    return true;
}

Routine SwipeTransition::FollowPointer()
{
    // A ring of the last five moves. Their sum decides, not the distance: a long drag that ends
    // with 0.01 to the right and 0.03 to the left sums to less than zero over resting frames, and
    // the screen returns.
    std::array<float, 5> moves{};
    float previous = m_pointerX;
    for (size_t frame = 0; m_held; ++frame) {
        co_await NextFrame();
        const float move = m_pointerX - std::exchange(previous, m_pointerX);
        moves[frame % moves.size()] = move;
        SetOffset(std::max(0.f, m_offset + move));
    }
    if (std::accumulate(moves.begin(), moves.end(), 0.f) > 0)
        GoRight();
    else
        GoLeft();
}

void SwipeTransition::GoLeft()
{
    if (m_usingSwipeGesture)
        return;
    m_detecting = false;
    StopAllRoutines();
    Animate(0, false);
}

void SwipeTransition::GoRight()
{
    if (m_usingSwipeGesture)
        return;
    m_detecting = true;
    StopAllRoutines();
    Animate(1, true);
}

Routine SwipeTransition::Animate(float target, bool pop)
{
    constexpr float Duration = 0.15f;
    const float start = m_offset;
    for (float t = 0; t < 1;) {
        SetOffset(std::lerp(start, target, t));
        t += FrameLoop::Instance().DeltaTime() / Duration;
        co_await NextFrame();
    }
    SetOffset(target);
    if (!pop)
        co_return;
    // Going back pops whatever is on top, which is no longer this screen when a dialog came up meanwhile.
    if (!m_screen->Supressed())
        m_screen->PopFromStack();
    // A wizard only stepped back a page, or the screen asked about saving.
    if (m_screen->IsOnStack()) {
        m_detecting = false;
        SetOffset(0);
    }
}

void SwipeTransition::SetOffset(float offset)
{
    m_offset = offset;
    emit m_screen->placementChanged();
}
