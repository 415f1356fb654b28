/*
 * Holds a position measured in cards and brings it to rest on a whole card. Turns, buttons and the
 * end of a drag name a target through GlideTo, Settle moves towards it step by step, and landing
 * or a new drag clears it. Along the way the moved signal keeps the current index on the nearest
 * card.
 */
#include "ui/widgets/scrolling/SwipeMenu.h"

#include "base/Log.h"

namespace {

/// The share of the remaining way that a glide covers in a second.
constexpr double GlideSpeed = 5;
// Each step covers only a share of the remaining way, so a glide would creep on without this
// cut-off.
constexpr double LandingDistance = 0.001;

} // namespace

SwipeMenu::SwipeMenu(QObject* parent)
    : Scroller(parent)
{
    connect(this, &Scroller::moved, this, &SwipeMenu::TrackCurrentIndex);
}

void SwipeMenu::SetElementCount(int count)
{
    m_count = std::max(count, 0);
    Reinitialize();
}

int SwipeMenu::CurrentIndex() const
{
    if (m_count == 0)
        Log::Error(Log::Ui, "No Child Elements Found!");
    return m_currentIndex;
}

void SwipeMenu::Reinitialize()
{
    // The position is only judged on the next frame, so that emptying and refilling the cards keeps the place.
    m_overrideSnap = false;
    m_targetIndex.reset();
    RequestFrame();
    m_currentIndex = m_count > 0 ? NearestItem() : -1;
    emit changed();
}

void SwipeMenu::TurnBy(int cards)
{
    // Counts from the card already aimed at: two quick turns from card 2 aim at 3 and then 4. Past
    // the ends it stops at the first or last card.
    if (m_count > 0)
        GlideTo(std::clamp(m_targetIndex.value_or(m_currentIndex) + cards, 0, LastItem()));
}

void SwipeMenu::OnBeginDrag()
{
    Scroller::OnBeginDrag();
    if (IsDragging())
        m_targetIndex.reset();
}

void SwipeMenu::OnEndDrag()
{
    if (IsDragging())
        GlideTo(NearestItem());
}

bool SwipeMenu::Settle(double seconds)
{
    if (IsDragging())
        return false;
    const int target = m_targetIndex.value_or(NearestItem());
    // A step of 0.02 seconds covers a tenth of what remains; the cap at 1 keeps a long frame from
    // overshooting.
    const double position = std::lerp(Position(), double(target), std::min(seconds * GlideSpeed, 1.0));
    const bool landed = std::abs(position - target) < LandingDistance;
    Place(landed ? target : position);
    if (landed) {
        m_overrideSnap = false;
        m_targetIndex.reset();
    }
    return !landed;
}

void SwipeMenu::MoveByButton(int cards)
{
    const int card = m_currentIndex + cards;
    if (card < 0 || card > LastItem())
        return;
    // Turns IsScrollEnabled off until Settle lands or the cards change.
    m_overrideSnap = true;
    GlideTo(card);
}

void SwipeMenu::GlideTo(int card)
{
    m_targetIndex = card;
    Place(Position());
    RequestFrame();
}

void SwipeMenu::TrackCurrentIndex()
{
    const int index = m_count > 0 ? NearestItem() : -1;
    if (std::exchange(m_currentIndex, index) != index)
        emit changed();
}
