/*
 * Turns saved values into the geometry of a filled area chart: sloped segments, the line over
 * them, dots and the texts at both ends. The setters first let the base class store the input,
 * then DrawChart rebuilds the whole drawing from what is saved. DrawChart sets the scale and the
 * segment width, which HeightOf and DrawSet read, so neither may run before it has done so.
 * DrawSet collects segments, lines and points, and JoinRuns then merges neighbouring segments into
 * closed outlines. Taps and labels change the existing points without a redraw and emit `drawn`,
 * so that bound views read them again.
 */
#include "charts/OrbiskGraph_AreaChart.h"

#include "base/Log.h"

#include <algorithm>
#include <cmath>

void OrbiskGraph_AreaBar::SetBarSizeAndPosition(float barWidth, int barNum, float prev, float next, QPointF graphMin)
{
    // Heights 10 and 30 give a body of 10, a top piece of 40 and `mirrored` set, since the segment
    // rises.
    width = barWidth;
    prevHeight = prev;
    nextHeight = next;
    mirrored = prev <= next;
    bodyHeight = std::min(prev, next);
    topperHeight = std::abs(next - prev) * 2 + TopperHeight;
    // `barNum` counts from 1, so with a width of 25 bar 3 starts 50 to the right of the corner.
    position = QPointF(float(barNum - 1) * barWidth + float(graphMin.x()), graphMin.y());
}

void OrbiskGraph_AreaChart::AddSingleXAndYValueToGraph(const QString& xVal, float yVal, const QString& yValueLabel)
{
    // A value that StoreValue turns down causes no redraw, and the current drawing stays.
    if (StoreValue(xVal, yVal, yValueLabel))
        DrawChart(false, false);
}

void OrbiskGraph_AreaChart::SetUpGraphViaValues(const QStringList& xVals, const QList<float>& yVals,
                                                const QString& yValueLabel)
{
    OrbiskGraph::SetUpGraphViaValues(xVals, yVals, yValueLabel);
    // Has to come after the base has stored the values and before DrawChart, which takes its
    // counts from the saved lists.
    DoubleSingleValue();
    DrawChart(IsMultiSet(), false);
}

void OrbiskGraph_AreaChart::SetUpGraphViaValues(const QStringList& xVals, const QList<float>& yVals,
                                                const QStringList& images, const QString& yValueLabel,
                                                bool useLastXAxis)
{
    OrbiskGraph::SetUpGraphViaValues(xVals, yVals, images, yValueLabel, useLastXAxis);
    DoubleSingleValue();
    DrawChart(IsMultiSet(), useLastXAxis);
}

void OrbiskGraph_AreaChart::SetUpGraphViaMultipleValueSets(const QStringList& xVals, const QList<QList<float>>& yVals,
                                                           const QList<QColor>& displayColors,
                                                           const QString& yValueLabel)
{
    OrbiskGraph::SetUpGraphViaMultipleValueSets(xVals, yVals, displayColors, yValueLabel);
    DrawChart(IsMultiSet(), false);
}

void OrbiskGraph_AreaChart::ClearOutGraphElements()
{
    OrbiskGraph::ClearOutGraphElements();
    // `m_graphVectors` and the two end texts are not emptied here; DrawChart resets them itself.
    m_graphBars.clear();
    m_graphLines.clear();
    m_graphPoints.clear();
    m_fills.clear();
    m_strokes.clear();
}

void OrbiskGraph_AreaChart::DrawChart(bool multiValues, bool useLastAxis)
{
    ClearOutGraphElements();
    m_graphVectors.clear();
    m_leftText.clear();
    m_rightText.clear();
    const qsizetype count = m_xSavedValues.size();
    // An empty chart still publishes, after the clearing above, so that the previous drawing does
    // not stay up.
    if (count == 0) {
        Publish();
        return;
    }
    // Sets the scale that HeightOf divides by, so it must precede DrawSet. The width after it
    // splits the axis into one segment fewer than there are values: 5 values over 200 give 50
    // each.
    SetMinAndMaxYValues(m_yMin, m_yMax, HeightLeewayPercentage);
    // A value added to an empty chart has no neighbour; it stands at both ends, like a doubled one.
    m_xSize = m_AxisWidth * (1.0f / float(std::max<qsizetype>(count - 1, 1)));
    if (!multiValues) {
        // The doubling works on a copy, so a lone saved value stays single and the next added
        // value becomes its real neighbour.
        QList<float> values = m_ySavedValues;
        if (values.size() == 1)
            values.append(values.first());
        DrawSet(values, QColor(), true, m_savedIconSprites, 0);
    } else {
        // The first set alone fills `m_graphVectors`, which keeps one position per segment however
        // many sets there are.
        for (int set = 0; set < SetCount(); ++set)
            DrawSet(ValueSet(set), ColorAt(set), set == 0, {}, set);
    }
    m_leftText = m_xSavedValues.first();
    // For x strings Mon, Tue, Wed the right end reads Tue, or Wed with `useLastAxis`; a lone
    // string stands at both ends.
    m_rightText = useLastAxis ? m_xSavedValues.last() : m_xSavedValues.value(1, m_xSavedValues.first());
    SetYAxisMarkers(m_yMin, m_yMax, YAxisElementNumber, YAxisTextSpacing);
    // Needs the segments and lines of all sets, so it follows the last DrawSet.
    JoinRuns();
    Publish();
}

float OrbiskGraph_AreaChart::HeightOf(float value) const
{
    // On a scale from 20 to 40 with an axis height of 100, the value 30 gets height 50.
    const float range = m_yMax - m_yMin;
    // Every value at the bottom of a scale without range stands at full height.
    const float share = range != 0 ? (value - m_yMin) / range : 1.0f;
    // A NaN or infinite share would spoil the outlines, so it becomes full height too.
    return std::isfinite(share) ? share * m_AxisHeight : m_AxisHeight;
}

void OrbiskGraph_AreaChart::DrawSet(const QList<float>& values, const QColor& color, bool addVectors,
                                    const QStringList& pictures, int set)
{
    const QPointF corner = BoundsMin(m_AxisWidth, m_AxisHeight);
    const float left = float(corner.x());
    // Points and lines measure y from the middle of the axis height, while segments keep heights
    // above the corner: height 75 of 100 becomes y 25.
    const float half = m_AxisHeight / 2;
    // Each pass joins value n to the one before it, so 4 values give 3 segments, 3 lines and 3
    // dots. A set of one value gives no segment.
    for (qsizetype n = 1; n < values.size(); ++n) {
        OrbiskGraph_AreaBar bar;
        bar.set = set;
        bar.SetBarSizeAndPosition(m_xSize, int(n), HeightOf(values[n - 1]), HeightOf(values[n]), corner);
        if (!IsNoColor(color)) {
            QColor faded = color;
            // Replaces the colour's own alpha for the fill; the line and the dot get the colour
            // unfaded.
            faded.setAlphaF(0.5f);
            bar.SetBarColor(faded);
        }
        m_graphBars.push_back(bar);
        if (addVectors)
            m_graphVectors.push_back(bar.position);

        const QPointF from(left + float(n - 1) * m_xSize, HeightOf(values[n - 1]) - half);
        const QPointF to(left + float(n) * m_xSize, HeightOf(values[n]) - half);
        m_graphLines.push_back(MakeLine(from, to, LineThickness, IsNoColor(color) ? QColor() : color, set));
        AddPoint(to, values[n], color, pictures, int(n), set);
    }
    // The first value's dot is appended last in its set: values a, b, c are stored as b, c, a. An
    // index into `m_graphPoints` is therefore not a value index.
    if (!values.isEmpty() && IncludeFirstDotIfApplicable)
        AddPoint(QPointF(left, HeightOf(values.first()) - half), values.first(), color, pictures, 0, set);
}

void OrbiskGraph_AreaChart::AddPoint(QPointF position, float value, const QColor& color, const QStringList& pictures,
                                     int index, int set)
{
    OrbiskGraph_Point point;
    point.position = position;
    point.set = set;
    point.SetYValue(value);
    if (!IsNoColor(color))
        point.SetIconColor(color);
    // `index` is the value's place in its set. The picture list may be shorter than the values,
    // and points beyond it keep a plain dot.
    if (index < pictures.size() && !pictures[index].isEmpty())
        point.SetSpriteImage(m_xSavedValues.value(index), pictures[index]);
    m_graphPoints.push_back(point);
}

void OrbiskGraph_AreaChart::SetAllChartPointsToDefault()
{
    for (OrbiskGraph_Point& point : m_graphPoints)
        point.PointTapped(false);
    emit drawn();
}

void OrbiskGraph_AreaChart::SetAllChartPointsWithLabel(const QString& label)
{
    // DrawChart builds new points, so the label has to be applied again after a redraw.
    for (OrbiskGraph_Point& point : m_graphPoints)
        point.SetLabelValue(label);
    emit drawn();
}

void OrbiskGraph_AreaChart::TapPoint(int index)
{
    // A bad index returns before anything is reset, so the point tapped earlier stays active.
    if (index < 0 || size_t(index) >= m_graphPoints.size())
        return;
    // Resetting all points first keeps at most one active, which ActivePoints relies on when it
    // takes the first it finds.
    for (OrbiskGraph_Point& point : m_graphPoints)
        point.PointTapped(false);
    m_graphPoints[index].PointTapped(true);
    emit drawn();
}

void OrbiskGraph_AreaChart::JoinRuns()
{
    m_fills.clear();
    m_strokes.clear();
    const OrbiskGraph_AreaBar* lastBar = nullptr;
    for (const OrbiskGraph_AreaBar& bar : m_graphBars) {
        const float floor = float(bar.position.y());
        // A segment continues the run if set, colour and floor match, it starts where the last one
        // ended, and the heights meet. The x test has a tolerance because the two edges are
        // computed differently in floating point; the heights compare exactly because HeightOf
        // gives the same result for the shared value.
        if (!lastBar || lastBar->set != bar.set || lastBar->color != bar.color || lastBar->position.y() != floor
            || std::abs(lastBar->position.x() + lastBar->width - bar.position.x()) > 1e-3 * std::max(bar.width, 1.0f)
            || lastBar->nextHeight != bar.prevHeight) {
            if (lastBar)
                m_fills.back().outline.append(QPointF(lastBar->position.x() + lastBar->width, lastBar->position.y()));
            // An outline starts at the bottom left and the first height, then gains one top point
            // per segment. Two segments of width 10 with heights 5, 8, 6 give (0,0), (0,5),
            // (10,8), (20,6) and, on closing, (20,0).
            m_fills.push_back({bar.color, bar.set, 0, {bar.position, bar.position + QPointF(0, bar.prevHeight)}});
        }
        m_fills.back().outline.append(QPointF(bar.position.x() + bar.width, floor + bar.nextHeight));
        lastBar = &bar;
    }
    // No later segment closes the final run, so it is brought down to the floor here.
    if (lastBar)
        m_fills.back().outline.append(QPointF(lastBar->position.x() + lastBar->width, lastBar->position.y()));
    m_strokes = JoinPieces(m_graphLines);
}

QVariantList OrbiskGraph_AreaChart::PicturedList() const
{
    QVariantList list;
    for (const OrbiskGraph_Point& point : m_graphPoints)
        if (!point.sprite.isEmpty() || !point.iconImage.isEmpty())
            list.append(ToMap(point));
    return list;
}

QVariantList OrbiskGraph_AreaChart::ActivePoints() const
{
    const auto active = std::ranges::find(m_graphPoints, true, &OrbiskGraph_Point::active);
    return active == m_graphPoints.end() ? QVariantList() : QVariantList{ToMap(*active)};
}
