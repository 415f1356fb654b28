/*
 * Holds what the chart painters share, which is the chart, the mapping from its terms to the item,
 * the palette and the repaint logic, and then the painters for areas and lines, dots, pies and the
 * pie's cover. A setter passes through Change, which signals and calls update(); the scene then
 * calls updatePaintNode, which lets paint run only while the item is visible. The series and dots
 * place their points with Place, whereas the pie and its cover work from the item's size alone.
 */
#include "charts/ChartPaint.h"

#include <QPainter>

#include <cmath>

ChartPainter::ChartPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ChartPainter::SetChart(OrbiskGraph* chart)
{
    if (chart == m_chart)
        return;
    // Cuts the former chart's drawn signal, which would otherwise still repaint this item.
    if (m_chart)
        disconnect(m_chart, nullptr, this, nullptr);
    m_chart = chart;
    if (m_chart)
        connect(m_chart, &OrbiskGraph::drawn, this, [this] { update(); });
    emit chartChanged();
    update();
}

// While hidden, the item hands back its old node and notes in m_stale that a paint was missed;
// itemChange makes up for it on showing. Qt Quick calls this with the GUI thread blocked, so the
// flag needs no lock.
QSGNode* ChartPainter::updatePaintNode(QSGNode* node, UpdatePaintNodeData* data)
{
    if (!isVisible()) {
        m_stale = true;
        return node;
    }
    m_stale = false;
    return QQuickPaintedItem::updatePaintNode(node, data);
}

void ChartPainter::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    // Only a missed paint is made up for: an item that was hidden and shown without changes keeps
    // its content.
    if (change == ItemVisibleHasChanged && value.boolValue && m_stale)
        update();
}

void ChartPainter::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickPaintedItem::geometryChange(now, before);
    // A mere move keeps the painted content valid, so only a new size repaints.
    if (now.size() != before.size())
        update();
}

// The template's body is in this source file, so painters that call it have to be implemented here
// too, or their instantiation would be missing at link time.
template <typename Value>
void ChartPainter::Change(Value& field, const Value& value, void (ChartPainter::*told)())
{
    if (field == value)
        return;
    field = value;
    emit(this->*told)();
    update();
}

void ChartPainter::SetOrigin(QPointF origin)
{
    Change(m_origin, origin, &ChartPainter::placed);
}

void ChartPainter::SetUnitX(qreal unit)
{
    Change(m_unitX, unit, &ChartPainter::placed);
}

void ChartPainter::SetUnitY(qreal unit)
{
    Change(m_unitY, unit, &ChartPainter::placed);
}

void ChartPainter::SetSeries(const QList<QColor>& series)
{
    Change(m_series, series, &ChartPainter::painted);
}

// Maps a point with y pointing up to the item, where y points down: with origin (0, 50) and units
// 10 and 2, (3, 20) lands at (30, 10).
QPointF ChartPainter::Place(QPointF position) const
{
    return m_origin + QPointF(position.x() * m_unitX, -position.y() * m_unitY);
}

QColor ChartPainter::SetColor(const QColor& given, int set) const
{
    if (!IsNoColor(given))
        return given;
    // Sets beyond the end of the list start over: with four colours, set 6 takes index 2. Expects
    // a set number that is not negative.
    return m_series.isEmpty() ? QColor() : m_series.at(set % m_series.size());
}

void ChartSeries::SetPlainArea(const QColor& color)
{
    Change(m_plainArea, color, &ChartPainter::painted);
}

void ChartSeries::SetAreaOpacity(qreal opacity)
{
    Change(m_areaOpacity, opacity, &ChartPainter::painted);
}

void ChartSeries::SetThinnest(qreal width)
{
    Change(m_thinnest, width, &ChartPainter::painted);
}

// A run without a colour gets the plain area as it is, not a palette colour, although its line
// does take one in paint. For the others the opacity replaces the colour's own alpha instead of
// scaling it, and should lie between 0 and 1.
QColor ChartSeries::AreaColor(const ChartRun& run) const
{
    if (IsNoColor(run.color))
        return m_plainArea;
    QColor color = SetColor(run.color, run.set);
    color.setAlphaF(float(m_areaOpacity));
    return color;
}

void ChartSeries::paint(QPainter* painter)
{
    if (!Chart())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    // Works on a copy, so the chart keeps its outlines in its own terms and can be painted again
    // under another mapping.
    const auto placed = [this](const ChartRun& run) {
        QPolygonF outline = run.outline;
        for (QPointF& point : outline)
            point = Place(point);
        return outline;
    };
    painter->setPen(Qt::NoPen);
    for (const ChartRun& run : Chart()->Fills()) {
        painter->setBrush(AreaColor(run));
        painter->drawPolygon(placed(run));
    }
    // Without this the last area's brush would stay set for the lines. They come in a second pass
    // so that no area covers another set's line.
    painter->setBrush(Qt::NoBrush);
    for (const ChartRun& run : Chart()->Strokes()) {
        // With a thinnest width of 1, a thickness of 0.5 is drawn as 1 and one of 3 stays 3.
        painter->setPen(QPen(SetColor(run.color, run.set), std::max<qreal>(run.thickness, m_thinnest), Qt::SolidLine,
                             Qt::RoundCap, Qt::RoundJoin));
        painter->drawPolyline(placed(run));
    }
}

void ChartDots::SetDiameter(qreal diameter)
{
    Change(m_diameter, diameter, &ChartPainter::painted);
}

void ChartDots::SetBorder(qreal border)
{
    Change(m_border, border, &ChartPainter::painted);
}

void ChartDots::SetBorderColor(const QColor& color)
{
    Change(m_borderColor, color, &ChartPainter::painted);
}

int ChartDots::NearestPoint(qreal x, qreal y) const
{
    if (!Chart())
        return -1;
    int nearest = -1;
    qreal shortest = 0;
    const std::vector<OrbiskGraph_Point>& points = Chart()->Points();
    for (size_t index = 0; index < points.size(); ++index) {
        const QPointF away = CentreOf(points[index]) - QPointF(x, y);
        // Squared, which is enough for comparing. Points with a picture take part as well,
        // although paint leaves them out.
        const qreal distance = QPointF::dotProduct(away, away);
        if (nearest < 0 || distance <= shortest) {
            nearest = int(index);
            shortest = distance;
        }
    }
    return nearest;
}

// Draws a full disc in the border colour and a smaller one over it: diameter 8 with border 2 gives
// radii 4 and 2. The image is sized in device pixels, rounded up so that the edge is not cut off.
QImage ChartDots::DotOf(const QColor& color, qreal pixelRatio) const
{
    const int side = int(std::ceil(m_diameter * pixelRatio));
    QImage dot(side, side, QImage::Format_ARGB32_Premultiplied);
    dot.setDevicePixelRatio(pixelRatio);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal outer = m_diameter / 2;
    const QPointF centre(outer, outer);
    painter.setBrush(m_borderColor);
    painter.drawEllipse(centre, outer, outer);
    const qreal inner = std::max<qreal>(outer - m_border, 0);
    painter.setBrush(color);
    painter.drawEllipse(centre, inner, inner);
    return dot;
}

void ChartDots::paint(QPainter* painter)
{
    if (!Chart())
        return;
    // Each colour's dot is drawn once and then copied: a chart of years holds hundreds of them.
    const qreal pixelRatio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    // Keyed by the colour with its alpha, so two colours that differ only in opacity get separate
    // images.
    QHash<QRgb, QImage> drawn;
    const qreal outer = m_diameter / 2;
    for (const OrbiskGraph_Point& point : Chart()->Points()) {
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

void ChartPie::SetOutline(const QColor& color)
{
    Change(m_outline, color, &ChartPainter::painted);
}

void ChartPie::SetStroke(qreal width)
{
    Change(m_stroke, width, &ChartPainter::painted);
}

QPainterPath ChartPie::Wedge(QPointF centre, qreal radius, float start, float end)
{
    // Angles go counter-clockwise from three o'clock; the fill origin is at twelve.
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Shares become degrees with a quarter turn added: from 0.25 to 0.5 the arc starts at 180,
    // nine o'clock, and sweeps 90 on to six o'clock.
    const qreal from = 90 + qreal(start) * 360;
    QPainterPath wedge;
    // Starts the path on the arc itself; without it, arcTo would first draw a line from the path's
    // origin.
    wedge.arcMoveTo(circle, from);
    wedge.arcTo(circle, from, qreal(end - start) * 360);
    wedge.lineTo(centre);
    return wedge;
}

void ChartPie::paint(QPainter* painter)
{
    // The cast gives null both without a chart and for a chart that is not a pie, and nothing is
    // painted in either case.
    const auto* pie = qobject_cast<const OrbiskGraph_PieChart*>(Chart());
    if (!pie)
        return;
    painter->setRenderHint(QPainter::Antialiasing, antialiasing());
    const QPointF centre(width() / 2, height() / 2);
    const qreal radius = std::min(width(), height()) / 2;
    const std::vector<OrbiskGraph_PieSlice>& slices = pie->Slices();
    for (size_t i = 0; i < slices.size(); ++i) {
        const OrbiskGraph_PieSlice& slice = slices[i];
        // The slice's index serves as its set number, so uncoloured slices take the palette in
        // turn.
        const QColor color = SetColor(slice.color, int(i));
        // A path round the whole circle would leave a seam where it starts and ends.
        if (slice.fill - slice.start >= 1) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(color);
            painter->drawRoundedRect(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), radius,
                                     radius);
            continue;
        }
        const bool outlined = pie->DisplayOutline && m_outline.alpha() > 0;
        painter->setPen(outlined ? QPen(m_outline, m_stroke, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin)
                                 : QPen(Qt::NoPen));
        // A fully transparent slice is left unfilled, and only its outline can show.
        painter->setBrush(color.alpha() > 0 ? QBrush(color) : QBrush(Qt::NoBrush));
        painter->drawPath(Wedge(centre, radius, slice.start, slice.fill));
    }
}

void ChartPieCover::SetShare(qreal share)
{
    Change(m_share, share, &ChartPainter::painted);
}

void ChartPieCover::paint(QPainter* painter)
{
    // Written this way round so that a NaN share also paints nothing.
    if (!(m_share > 0))
        return;
    painter->setRenderHint(QPainter::Antialiasing, antialiasing());
    painter->setPen(QPen(m_outline, m_stroke, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(m_outline);
    // The pie's outline is centred on its edge and so reaches half a stroke beyond it; the larger
    // radius covers that too.
    const qreal radius = std::min(width(), height()) / 2 + m_stroke;
    // The cover ends at the top and grows backwards from there: a share of 0.25 covers 0.75 to 1,
    // from three o'clock up to twelve, which is the part the pie's slices reach last.
    painter->drawPath(ChartPie::Wedge({width() / 2, height() / 2}, radius, float(1 - m_share), 1));
}
