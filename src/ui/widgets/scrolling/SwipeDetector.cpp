/*
 * Turns the travel of a swipe into a side of -1, 0 or 1; BeginSwipe arms it and the first slide
 * disarms it, so further travel of that swipe does nothing.
 */
#include "ui/widgets/scrolling/SwipeDetector.h"

void SwipeDetector::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    m_detecting = false;
    emit changed();
}

void SwipeDetector::GoRight()
{
    SlideTo(OmniDirectional && !IsOffset() ? 1 : 0);
}

void SwipeDetector::Swipe(double distance)
{
    if (!m_detecting)
        return;
    // With an AmountToMove of 100, a swipe must pass 100, or 50 when omnidirectional; exactly that
    // far is not enough.
    const double threshold = OmniDirectional ? AmountToMove / 2 : AmountToMove;
    if (distance > threshold && (OmniDirectional || IsOffset()))
        GoRight();
    else if (distance < -threshold && (OmniDirectional || !IsOffset()))
        GoLeft();
}

void SwipeDetector::SlideTo(int side)
{
    m_detecting = false;
    if (std::exchange(m_side, side) != side)
        emit changed();
}
