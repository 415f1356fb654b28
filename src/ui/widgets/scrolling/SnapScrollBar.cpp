/*
 * Builds the picker on the free motion of `Scroller`. Positions run over the whole wheel, while
 * reported indices count from `m_windowStart`, which stays 0 for a list. In a frame, `Settle`
 * first moves the number window, then eases a slow wheel onto its nearest item; a later frame
 * reports the selection if it differs from `m_prevItem`. A glide runs as the routine in
 * `m_animation`, with snapping and dragging off until `StopAnimation` restores them, so its report
 * comes afterwards.
 */
#include "ui/widgets/scrolling/SnapScrollBar.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/Waits.h"

namespace {

/// In items a second.
constexpr double MaxVelocitySnap = 1.25;
/// How much the snap's step, in items a frame, grows in a second.
constexpr double SnapForce = 1.0 / 6;
constexpr double AnimateScrollDuration = 0.2;
constexpr double TextRotationOffset = 60;

constexpr int HalfWindow = SnapScrollBar::NumberOfElements / 2;
constexpr int QuarterWindow = SnapScrollBar::NumberOfElements / 4;

// Window starts are multiples of 3, chosen so that a number from 4 up sits at index 2, 3 or 4. For
// 7 the base is 6, only 1 below, so the window starts at 3 and the index is 4; for 8 it starts at
// 6 and the index is 2.
int WindowStartFor(int number)
{
    if (number < HalfWindow)
        return 0;
    constexpr int stride = HalfWindow - 1;
    const int base = number / stride * stride;
    return number - base < QuarterWindow ? base - stride : base;
}

} // namespace

SnapScrollBar::SnapScrollBar(Mode mode, QObject* parent)
    : Scroller(parent)
    , m_mode(mode)
{
    connect(this, &Scroller::moved, this, &SnapScrollBar::selectedTextChanged);
    connect(this, &SnapScrollBar::itemsChanged, this, &SnapScrollBar::selectedTextChanged);
}

void SnapScrollBar::Init()
{
    if (m_mode != Mode::Numbers)
        return;
    // `Clear` also resets `m_showsNumbers`, so it has to come before the flag is set.
    Clear();
    m_showsNumbers = true;
    emit itemsChanged();
}

void SnapScrollBar::AddElement(const QString& text, bool firstSibling)
{
    m_texts.insert(firstSibling ? 0 : m_texts.size(), text);
    emit itemsChanged();
}

void SnapScrollBar::Clear()
{
    StopAnimation();
    m_texts.clear();
    m_showsNumbers = false;
    m_windowStart = m_prevItem = 0;
    Place(0);
    emit itemsChanged();
}

int SnapScrollBar::CurrentIndexSelected() const
{
    return ItemCount() == 0 ? -1 : RoundToInt(Position() - m_windowStart);
}

QString SnapScrollBar::CurrentSelectedText() const
{
    return ItemText(SelectedItem());
}

float SnapScrollBar::FloatValue() const
{
    return ParseFloat(CurrentSelectedText()).value_or(0);
}

QStringList SnapScrollBar::AllElementText() const
{
    if (!m_showsNumbers)
        return m_texts;
    QStringList texts;
    // The last window is cut short: from 996 it holds only the four numbers up to 999.
    for (int number = m_windowStart; number < m_windowStart + NumberOfElements && number <= MaxNumber; ++number)
        texts.append(ItemText(number));
    return texts;
}

int SnapScrollBar::GetTextIndex(const QString& text) const
{
    const QStringList texts = AllElementText();
    for (int index = 0; index < texts.size(); ++index) {
        if (texts[index].compare(text, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

QString SnapScrollBar::GetTextOnIndex(int index) const
{
    const QStringList texts = AllElementText();
    if (index < 0 || index >= texts.size())
        Log::Error(Log::Ui, "Index out of bounds!");
    return texts.value(index);
}

QString SnapScrollBar::ItemText(int item) const
{
    return m_showsNumbers && item >= 0 && item <= MaxNumber ? QString::number(item) : m_texts.value(item);
}

std::optional<int> SnapScrollBar::ItemWithText(const QString& text) const
{
    // A list yields -1 for an unknown text, never an empty optional, so callers have to handle
    // both forms of failure.
    return m_mode == Mode::Numbers ? ParseInt(text) : GetTextIndex(text);
}

void SnapScrollBar::ScrollToElement(int index, Callback<void()> onScrollFinish)
{
    if (!IsScrollEnabled())
        return;
    if (m_mode == Mode::Numbers) {
        LoopThroughNumber(index);
        // The callback runs at once, before a later frame reports the new selection.
        onScrollFinish();
    } else if (index < 0 || index > LastItem()) {
        Log::Error(Log::Ui, "Index Out of Bounds!");
    } else {
        m_animation = Animate(index, onScrollFinish);
    }
}

void SnapScrollBar::ScrollToElement(const QString& text, Callback<void()> onScrollFinish)
{
    if (const auto item = ItemWithText(text))
        ScrollToElement(*item, onScrollFinish);
}

void SnapScrollBar::ScrollToElementInstant(int index)
{
    StopAnimation();
    if (m_mode == Mode::Numbers)
        LoopThroughNumber(index);
    else
        Place(std::clamp(index, 0, std::max(LastItem(), 0)));
    // Taking the new place as already reported keeps `Settle` from emitting `selectionChanged` for
    // it.
    ResetPrevIndex();
}

void SnapScrollBar::ScrollToElementInstant(const QString& text)
{
    const auto item = ItemWithText(text);
    // Only a list treats -1 as not found; on a number wheel it is a parsed number, which is
    // clamped to 0.
    if (m_mode == Mode::List && item == -1)
        Log::Error(Log::Ui, "Index -1 Out of Bounds! " + objectName());
    else if (item)
        ScrollToElementInstant(*item);
}

void SnapScrollBar::EnableScroll(bool enable)
{
    m_frozen = !enable;
    // A wheel caught between two items would otherwise stay there, since a frozen wheel does not
    // snap.
    if (m_frozen)
        Place(NearestItem());
    RequestFrame();
    emit itemsChanged();
}

void SnapScrollBar::SetDisableSnapping(bool disable)
{
    if (std::exchange(m_disableSnapping, disable) != disable)
        RequestFrame();
}

void SnapScrollBar::SetDisableDynamicScrolling(bool disable)
{
    m_disableDynamicScrolling = disable;
    RequestFrame();
}

void SnapScrollBar::TurnTo(int item)
{
    // The owner's glide is left to finish, since the owner waits for its callback.
    if (m_frozen || (m_animation.IsRunning() && !m_turnTarget) || item < 0 || item > LastItem())
        return;
    m_animation.Stop();
    m_turnTarget = item;
    // The number window holds still during the glide; `StopAnimation` lets it move again.
    m_disableDynamicScrolling = m_showsNumbers;
    m_animation = Animate(item, {});
}

void SnapScrollBar::TurnBy(int items)
{
    // Steps count from the running glide's target, not from the position: two quick steps from 3
    // lead to 4 and then 5.
    if (ItemCount() > 0)
        TurnTo(std::clamp(m_turnTarget.value_or(NearestItem()) + items, 0, LastItem()));
}

double SnapScrollBar::RotateElementsByItemSelected(double distance, double viewportHeight)
{
    // In a view 200 high, an item 50 from the middle tilts by 30 degrees; from 100 on it stays at
    // 60.
    return std::clamp(SafeRatio(float(distance), float(viewportHeight / 2)), -1.0f, 1.0f) * TextRotationOffset;
}

void SnapScrollBar::OnBeginDrag()
{
    // The person's own glide gives way first, because the base class refuses a drag while one
    // runs. An owner's glide goes on, and the drag is refused.
    if (m_turnTarget)
        StopAnimation();
    Scroller::OnBeginDrag();
    m_isSnapped = false;
    m_snapSpeed = 0;
}

bool SnapScrollBar::Settle(double seconds)
{
    if (m_showsNumbers && !m_disableDynamicScrolling)
        Recentre();
    if (ItemCount() == 0 || m_disableSnapping || !IsScrollEnabled())
        return false;

    if (ScrollSpeed() > 0)
        m_isSnapped = false;
    if (m_isSnapped) {
        if (!HasNoPrevIndex()) {
            // Both indices count from the present window, so the previous one can lie outside it:
            // from 3 to 8 with the window at 6 gives -3 and 2.
            emit selectionChanged(m_prevItem - m_windowStart, CurrentIndexSelected());
            ResetPrevIndex();
        }
        return false;
    }
    if (ScrollSpeed() <= MaxVelocitySnap && !IsDragging() && !IsPastEnd())
        SmoothSnap(seconds);
    // More frames are needed until the wheel has snapped and the branch above has made its report.
    return true;
}

void SnapScrollBar::LoopThroughNumber(int number)
{
    number = std::clamp(number, 0, std::max(LastItem(), 0));
    m_windowStart = WindowStartFor(number);
    Place(number);
    RequestFrame();
}

void SnapScrollBar::Recentre()
{
    // The window moves once the index leaves 2 to 6. At number 10 in a window from 3 the index is
    // 7, so the window moves to 6 and the index becomes 4. The position itself does not change.
    if (std::abs(CurrentIndexSelected() - HalfWindow) > QuarterWindow)
        m_windowStart = WindowStartFor(NearestItem());
}

void SnapScrollBar::SmoothSnap(double seconds)
{
    m_snapSpeed += SnapForce * seconds;
    const int target = SelectedItem();
    const double distance = target - Position();
    // Once the growing step covers the remaining distance, the wheel lands exactly on the item and
    // cannot overshoot. `Place` also drops any velocity left from coasting.
    m_isSnapped = std::abs(distance) <= m_snapSpeed;
    Place(m_isSnapped ? target : Position() + std::copysign(m_snapSpeed, distance));
    if (m_isSnapped)
        m_snapSpeed = 0;
}

void SnapScrollBar::StopAnimation()
{
    // Without a glide the flags stay as they are, so `Clear` on a new wheel leaves snapping off.
    if (!m_animation.IsRunning())
        return;
    std::exchange(m_animation, {}).Stop();
    m_turnTarget.reset();
    SetDisableDynamicScrolling(false);
    SetDisableSnapping(false);
}

Routine SnapScrollBar::Animate(int item, Callback<void()> onScrollFinish)
{
    SetDisableSnapping(true);
    const double start = Position();
    for (double time = 0; time < AnimateScrollDuration;) {
        time += FrameLoop::Instance().DeltaTime();
        // The cap at 1 makes the last step land exactly on the item, however long the frame was.
        Place(std::lerp(start, double(item), std::min(time / AnimateScrollDuration, 1.0)));
        co_await NextFrame();
    }
    co_await NextFrame();
    // The glide still counts as running here, so a `ScrollToElement` made from the callback is
    // refused.
    onScrollFinish();
    StopAnimation();
}
