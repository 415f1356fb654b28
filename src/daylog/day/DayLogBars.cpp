/*
 * Turns a list of bar values into captions and tracks laid side by side, then paints them. Layout
 * measures from the size, font and spacing, and paint calls it anew each time, so no placement is
 * stored that could go stale. Values, fills and placements are matched by index. A change of bars
 * or look sets the implicit height again before the repaint; a change of width only repaints.
 */
#include "daylog/day/DayLogBars.h"

#include "daylog/day/DayLogRow.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

// The pointer leads into the variant, so it holds only while that variant lives unchanged. A value
// of another type gives null.
const DayLogBar* BarOf(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<DayLogBar>() ? static_cast<const DayLogBar*>(value.constData())
                                                                : nullptr;
}

} // namespace

DayLogBars::DayLogBars(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    // Each property changes by itself, and says so through one of these.
    for (const auto told : {&DayLogBars::barsChanged, &DayLogBars::lookChanged}) {
        connect(this, told, this, [this] {
            UpdateHeight();
            update();
        });
    }
    UpdateHeight();
}

QFont DayLogBars::FontOf(int pixelSize) const
{
    // QFont refuses a pixel size of 0 or less. The font has to be given in pixels, as one set in
    // points reports a pixel size of -1.
    QFont font = m_font;
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

void DayLogBars::UpdateHeight()
{
    // A caption's line, the gap, then the bar; the bars stand at the bottom.
    setImplicitHeight(std::ceil(QFontMetricsF(FontOf(m_font.pixelSize())).height()) + m_gap + m_barHeight);
}

QString DayLogBars::Captions() const
{
    QStringList captions;
    for (const QVariant& bar : m_bars) {
        const auto* value = BarOf(bar);
        if (value)
            captions.append(value->Name + ' ' + value->Figure);
    }
    return captions.join(", ");
}

std::vector<DayLogBars::Placed> DayLogBars::Layout() const
{
    std::vector<Placed> placed;
    const qsizetype count = m_bars.size();
    if (count == 0)
        return placed;
    const QFontMetricsF full(FontOf(m_font.pixelSize()));
    const qreal room = width() - std::max<qsizetype>(0, count - 1) * m_spacing;
    std::vector<qreal> needs;
    qreal needed = 0;
    for (const QVariant& bar : m_bars) {
        const auto* value = BarOf(bar);
        // A value of another type still takes a place, with an empty caption, to keep the indexes
        // in step with m_bars.
        const QString caption = value ? value->Name + ' ' + value->Figure : QString();
        needs.push_back(std::ceil(full.horizontalAdvance(caption)));
        needed += needs.back();
        placed.push_back({caption, m_font.pixelSize(), {}});
    }
    // With 300 pixels of room for three bars, needs of 120, 60 and 60 break the even share of 100,
    // so the bars get 150, 75 and 75.
    const bool even = std::ranges::all_of(needs, [&](qreal need) { return need <= room / qreal(count); });
    const qreal top = height() - m_barHeight;
    qreal x = 0;
    for (qsizetype index = 0; index < count; ++index) {
        Placed& bar = placed[size_t(index)];
        // Testing needed avoids a division by zero when no bar has a caption and the spacing alone
        // exceeds the width.
        const qreal share =
            std::floor(even || needed <= 0 ? room / qreal(count) : room * needs[size_t(index)] / needed);
        bar.track = QRectF(x, top, std::max<qreal>(0, share), m_barHeight);
        x += bar.track.width() + m_spacing;
        // The largest size at which the caption fits its bar, and the smallest when none does.
        while (bar.pixelSize > m_smallestSize
               && QFontMetricsF(FontOf(bar.pixelSize)).horizontalAdvance(bar.caption) > bar.track.width())
            --bar.pixelSize;
    }
    return placed;
}

void DayLogBars::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const std::vector<Placed> placed = Layout();
    // Taken at the largest size, so that captions which shrank differently are centred in one
    // common line.
    const qreal lineHeight = QFontMetricsF(FontOf(m_font.pixelSize())).height();
    for (size_t index = 0; index < placed.size(); ++index) {
        const Placed& bar = placed[index];
        const auto* value = BarOf(m_bars[qsizetype(index)]);
        const QColor fill = index < size_t(m_fills.size()) ? m_fills[qsizetype(index)] : m_captionColor;
        const QRectF& track = bar.track;
        const auto stretch = [&](qreal from, qreal to, const QColor& color, qreal opacity) {
            // On whole pixels, as a rectangle of its own is drawn.
            // On whole pixels, as a rectangle of its own is drawn.
            const qreal left = std::round(track.x() + from * track.width());
            // Both edges are rounded, not the width, so a stretch starts on the pixel where one
            // ending at the same share stops: 0.25 to 0.5 of 75 pixels runs from 19 to 38.
            const QRectF part(left, track.y(), std::round(track.x() + to * track.width()) - left, track.height());
            if (part.width() <= 0)
                return;
            painter->setOpacity(opacity);
            painter->setPen(Qt::NoPen);
            painter->setBrush(color);
            const qreal radius = std::min({m_radius, part.width() / 2, part.height() / 2});
            painter->drawRoundedRect(part, radius, radius);
        };
        stretch(0, 1, m_track, 1);
        if (value) {
            // The pale day comes first, or it would lie over the section's stretch.
            stretch(0, value->Day, fill, m_dayOpacity);
            stretch(value->From, value->To, fill, 1);
        }
        // The last stretch may have left the pale opacity behind, which would fade the caption.
        painter->setOpacity(1);
        const QFont font = FontOf(bar.pixelSize);
        const QFontMetricsF metrics(font);
        const QString shown = metrics.elidedText(bar.caption, Qt::ElideRight, track.width());
        const qreal lineTop = track.y() - m_gap - lineHeight + (lineHeight - metrics.height()) / 2;
        painter->setFont(font);
        painter->setPen(m_captionColor);
        painter->drawText(QPointF(track.x(), lineTop + metrics.ascent()), shown);
    }
}
