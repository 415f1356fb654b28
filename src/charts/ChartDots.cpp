/*
 * Paints a chart's dots and finds the one nearest to a position. The setters go through Change,
 * which stores a value, signals it and asks for a repaint; the chart's drawn signal asks for one
 * too. Painting and searching both place points with CentreOf, so what is found matches what is
 * seen.
 */
#include "charts/ChartDots.h"

#include <QPainter>

#include <cmath>

ChartDots::ChartDots(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ChartDots::SetChart(OrbiskGraph_AreaChart* chart)
{
    if (chart == m_chart)
        return;
    // Otherwise the former chart would go on triggering repaints of this item.
    if (m_chart)
        disconnect(m_chart, nullptr, this, nullptr);
    m_chart = chart;
    if (m_chart)
        connect(m_chart, &OrbiskGraph::drawn, this, [this] { update(); });
    emit chartChanged();
    update();
}

// An equal value returns early, so a binding that yields the same result again costs no signal and
// no repaint.
template <typename Value>
void ChartDots::Change(Value& field, const Value& value, void (ChartDots::*told)())
{
    if (field == value)
        return;
    field = value;
    emit(this->*told)();
    update();
}

void ChartDots::SetOrigin(QPointF origin)
{
    Change(m_origin, origin, &ChartDots::placed);
}

void ChartDots::SetUnitX(qreal unit)
{
    Change(m_unitX, unit, &ChartDots::placed);
}

void ChartDots::SetUnitY(qreal unit)
{
    Change(m_unitY, unit, &ChartDots::placed);
}

void ChartDots::SetDiameter(qreal diameter)
{
    Change(m_diameter, diameter, &ChartDots::painted);
}

void ChartDots::SetBorder(qreal border)
{
    Change(m_border, border, &ChartDots::painted);
}

void ChartDots::SetBorderColor(const QColor& color)
{
    Change(m_borderColor, color, &ChartDots::painted);
}

void ChartDots::SetSeries(const QList<QColor>& series)
{
    Change(m_series, series, &ChartDots::painted);
}

// The y term is negated because item coordinates grow downwards. With origin (10, 100) and units 2
// and 5, point (3, 4) stands at (16, 80).
QPointF ChartDots::CentreOf(const OrbiskGraph_Point& point) const
{
    return m_origin + QPointF(point.position.x() * m_unitX, -point.position.y() * m_unitY);
}

QColor ChartDots::ColorOf(const OrbiskGraph_Point& point) const
{
    if (!IsNoColor(point.iconColor))
        return point.iconColor;
    // The set number wraps round the list: with three colours, set 5 takes index 2. An empty list
    // gives an invalid colour instead of a division by zero.
    return m_series.isEmpty() ? QColor() : m_series.at(point.set % m_series.size());
}

int ChartDots::NearestPoint(qreal x, qreal y) const
{
    if (!m_chart)
        return -1;
    int nearest = -1;
    qreal shortest = 0;
    const std::vector<OrbiskGraph_Point>& points = m_chart->Points();
    for (size_t index = 0; index < points.size(); ++index) {
        const QPointF away = CentreOf(points[index]) - QPointF(x, y);
        // The squared distance orders the points just as the distance would, without a root.
        const qreal distance = QPointF::dotProduct(away, away);
        // Of dots in one place, the one painted last is the one seen.
        if (nearest < 0 || distance <= shortest) {
            nearest = int(index);
            shortest = distance;
        }
    }
    return nearest;
}

QImage ChartDots::DotOf(const QColor& color, qreal pixelRatio) const
{
    const int side = int(std::ceil(m_diameter * pixelRatio));
    QImage dot(side, side, QImage::Format_ARGB32_Premultiplied);
    // Lets the painter below work in the item's units while the image holds device pixels:
    // diameter 7 at ratio 1.5 needs 10.5, rounded up to 11.
    dot.setDevicePixelRatio(pixelRatio);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal outer = m_diameter / 2;
    const QPointF centre(outer, outer);
    painter.setBrush(m_borderColor);
    painter.drawEllipse(centre, outer, outer);
    // A border wider than the radius leaves no inner disc, so the dot is all border colour.
    const qreal inner = std::max<qreal>(outer - m_border, 0);
    painter.setBrush(color);
    painter.drawEllipse(centre, inner, inner);
    return dot;
}

void ChartDots::paint(QPainter* painter)
{
    if (!m_chart)
        return;
    // Each colour's dot is drawn once and then copied: a chart of years holds hundreds of them.
    const qreal pixelRatio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    // Lives for one call only, so a changed diameter or border cannot meet an outdated image.
    QHash<QRgb, QImage> drawn;
    const qreal outer = m_diameter / 2;
    for (const OrbiskGraph_Point& point : m_chart->Points()) {
        // Skipped only in painting: NearestPoint still counts these points.
        if (!point.iconImage.isEmpty())
            continue;
        const QColor color = ColorOf(point);
        auto dot = drawn.find(color.rgba());
        if (dot == drawn.end())
            dot = drawn.insert(color.rgba(), DotOf(color, pixelRatio));
        // On whole pixels, as the scene draws its rectangles, so that a dot looks the same wherever it falls.
        const QPointF centre = CentreOf(point);
        painter->drawImage(QPointF(std::round(centre.x() - outer), std::round(centre.y() - outer)), *dot);
    }
}
