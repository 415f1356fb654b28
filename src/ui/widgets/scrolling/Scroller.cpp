/*
 * Moves a position along a row of items, frame by frame. A drag sets the position from the pointer
 * while `RunFrame` derives a velocity from the movement; after release, `Coast` spends that
 * velocity or springs back from beyond an end. `Settle` then gives the derived class its turn.
 * Frames continue while the row is held, moving or past an end, or while `Settle` asks for more.
 */
#include "ui/widgets/scrolling/Scroller.h"

#include "base/Numbers.h"

namespace {

constexpr double SpeedLeftAfterASecond = 0.135;
constexpr double SlowestSpeed = 0.01;
/// How quickly the velocity follows the pointer, so that a pause before letting go is no fling.
constexpr double TrackingRate = 20;
constexpr double SpringRate = 20;
constexpr double LongestStretch = 1.5;

} // namespace

Scroller::Scroller(QObject* parent)
    : QObject(parent)
{
}

void Scroller::SetVelocity(double velocity)
{
    m_velocity = velocity;
    if (velocity != 0)
        RequestFrame();
}

void Scroller::OnBeginDrag()
{
    if (!IsScrollEnabled())
        return;
    m_isDragging = true;
    m_velocity = 0;
    m_dragStart = m_lastFramePosition = m_position;
    RequestFrame();
}

void Scroller::OnDrag(double distance)
{
    if (!m_isDragging || !std::isfinite(distance))
        return;
    const double wanted = m_dragStart + distance;
    const double excess = wanted - WithinEnds(wanted);
    // Past an end the row resists: 3 items of excess show as 3 / (2 + 2) = 0.75, and no pull
    // reaches `LongestStretch`.
    MoveTo(WithinEnds(wanted) + excess / (2 + std::abs(excess) / LongestStretch));
}

void Scroller::OnEndDrag()
{
    m_isDragging = false;
    RequestFrame();
}

void Scroller::Place(double position)
{
    m_isDragging = false;
    m_velocity = 0;
    MoveTo(position);
}

int Scroller::NearestItem() const
{
    return RoundToInt(WithinEnds(m_position));
}

void Scroller::RequestFrame()
{
    if (!m_frame.IsPending())
        m_frame = FrameLoop::Instance().OnNextFrame(this, [this] { RunFrame(); });
}

void Scroller::MoveTo(double position)
{
    if (std::exchange(m_position, position) != position)
        emit moved();
}

void Scroller::RunFrame()
{
    m_frame = {};
    const double seconds = FrameLoop::Instance().DeltaTime();
    if (m_isDragging && seconds > 0) {
        const double speed = (m_position - std::exchange(m_lastFramePosition, m_position)) / seconds;
        m_velocity = std::lerp(m_velocity, speed, std::min(seconds * TrackingRate, 1.0));
    } else if (!m_isDragging) {
        Coast(seconds);
    }
    // `Settle` stands first because a true operand before it would skip the call, and it must run
    // in each frame.
    if (Settle(seconds) || m_isDragging || m_velocity != 0 || IsPastEnd())
        RequestFrame();
}

void Scroller::Coast(double seconds)
{
    if (!IsPastEnd()) {
        // Raising to the power of the elapsed time makes the slowdown independent of the frame
        // rate: two half-second frames leave as much speed as one full second.
        m_velocity *= std::pow(SpeedLeftAfterASecond, seconds);
        if (std::abs(m_velocity) < SlowestSpeed)
            m_velocity = 0;
        MoveTo(m_position + m_velocity * seconds);
        return;
    }

    // A critically damped spring, solved exactly so that a long frame cannot make it swing.
    const double end = WithinEnds(m_position);
    const double stretch = m_position - end;
    const double drift = (m_velocity + SpringRate * stretch) * seconds;
    const double decay = std::exp(-SpringRate * seconds);
    const double next = std::clamp((stretch + drift) * decay, -LongestStretch, LongestStretch);
    m_velocity = (m_velocity - SpringRate * drift) * decay;
    // Close to the end, or across it, the row stops exactly there, so the spring never carries it
    // back into the items.
    if (std::abs(next) < 0.002 || next * stretch < 0)
        Place(end);
    else
        MoveTo(end + next);
}
