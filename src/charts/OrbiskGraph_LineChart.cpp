/*
 * Places values as points joined by lines and decides which points have room for their text. Each
 * change of the values goes through DrawChart, which rebuilds points and lines, and then Fit,
 * which converts the points to plot coordinates and picks the texts to keep. FitTexts supplies the
 * measurements of the plot and the text and runs Fit again without a redraw. TextShown combines
 * that choice with the tapped state, and MarkerList passes on the points that remain.
 */
#include "charts/OrbiskGraph_LineChart.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>

void OrbiskGraph_LineChart::AddSingleXAndYValueToGraph(const QString& xVal, float yVal, const QString& yValueLabel)
{
    // A value that is not stored leaves the drawing untouched.
    if (StoreValue(xVal, yVal, yValueLabel))
        DrawChart();
}

void OrbiskGraph_LineChart::SetUpGraphViaValues(const QStringList& xVals, const QList<float>& yVals,
                                                const QString& yValueLabel)
{
    OrbiskGraph::SetUpGraphViaValues(xVals, yVals, yValueLabel);
    // Works on the values the base has just saved, and must be done before DrawChart reads them.
    DoubleSingleValue();
    DrawChart();
}

void OrbiskGraph_LineChart::SetUpGraphViaMultipleValueSets(const QStringList& xVals, const QList<QList<float>>& yVals,
                                                           const QList<QColor>& displayColors,
                                                           const QString& yValueLabel)
{
    OrbiskGraph::SetUpGraphViaMultipleValueSets(xVals, yVals, displayColors, yValueLabel);
    DrawChart();
}

void OrbiskGraph_LineChart::ClearOutGraphElements()
{
    OrbiskGraph::ClearOutGraphElements();
    m_graphPoints.clear();
    m_graphLines.clear();
    m_strokes.clear();
    m_graphVectors.clear();
}

void OrbiskGraph_LineChart::DrawChart()
{
    ClearOutGraphElements();
    if (!m_xSavedValues.isEmpty()) {
        // The scale must be known before DrawSet, which turns each value into a height with it.
        SetMinAndMaxYValues(m_yMin, m_yMax, HeightLeewayPercentage);
        if (!IsMultiSet()) {
            DrawSet(m_ySavedValues, QColor(), true, 0);
        } else {
            for (int set = 0; set < SetCount(); ++set)
                DrawSet(ValueSet(set), ColorAt(set), set == 0, set);
        }
        m_strokes = JoinPieces(m_graphLines);
        // Counts the points of all sets together, so two sets of 10 count as 20. Above the limit a
        // text shows just for tapped points.
        m_textsShown = m_graphPoints.size() <= size_t(TextsShownUpTo);
        // Must follow the last DrawSet: Fit makes one entry per point, and TextShown looks them up
        // by the same index.
        Fit();
        SetXAxisMarkers(m_xSavedValues, m_graphVectors, XAxisElementNumber, XAxisTextSpacing);
        // Asks for no more markers than the first set has points: 5 wanted with 3 points gives 3.
        SetYAxisMarkers(m_yMin, m_yMax, std::min(YAxisElementNumber, int(m_graphVectors.size())), YAxisTextSpacing);
    }
    Publish();
}

void OrbiskGraph_LineChart::DrawSet(const QList<float>& values, const QColor& color, bool addVectors, int set)
{
    if (values.isEmpty())
        return;
    const QPointF corner = BoundsMin(m_AxisWidth, m_AxisHeight);
    const qsizetype last = values.size() - 1;
    // A set is spread over the whole width by its own count, so 5 values stand at 0, 0.25, 0.5,
    // 0.75 and 1 of it.
    for (qsizetype i = 0; i <= last; ++i) {
        // A lone value, added to an empty chart, stands in the middle.
        const float across = last > 0 ? float(i) / float(last) : 0.5f;
        const QPointF position(float(corner.x()) + across * m_AxisWidth,
                               float(corner.y()) + m_AxisHeight * SafeRatio(values[i] - m_yMin, m_yMax - m_yMin));
        OrbiskGraph_Point point;
        point.position = position;
        point.set = set;
        // Fit compares this raw number to find the highest and lowest points.
        point.m_yVal = values[i];
        point.SetTextValue(FormatNumber(values[i], u"#####.#") + ' ' + m_savedYValueLabel);
        if (!IsNoColor(color))
            point.SetIconColor(color);
        // The point goes in before its line, so the entry before it is the line's other end. The
        // check on `i` keeps a set's first point from being joined to the last point of the
        // previous set.
        m_graphPoints.push_back(point);
        if (i >= 1)
            m_graphLines.push_back(MakeLine(m_graphPoints[m_graphPoints.size() - 2].position, position, LineThickness,
                                            IsNoColor(color) ? QColor() : color, set));
        if (addVectors)
            m_graphVectors.push_back(position);
    }
}

OrbiskGraph_LineChart::OrbiskGraph_LineChart(QObject* parent)
    : OrbiskGraph(parent)
{
    // A redraw thus announces the points too, while FitTexts can announce them alone when no more
    // than the texts has changed.
    connect(this, &OrbiskGraph::drawn, this, &OrbiskGraph_LineChart::pointsChanged);
}

void OrbiskGraph_LineChart::FitTexts(float plotWidth, float plotHeight, float characterWidth, float padding,
                                     float boxHeight, float gap)
{
    // Negative and non-finite measurements become 0. A NaN would never equal the stored value, so
    // the comparison below would refit and signal on each call.
    const auto measure = [](float value) { return std::isfinite(value) ? std::max(value, 0.0f) : 0.0f; };
    const TextRoom room{measure(plotWidth), measure(plotHeight), measure(characterWidth),
                        measure(padding),   measure(boxHeight),  measure(gap)};
    // Repeating the same measurements does nothing, so a view may call this on every layout pass
    // without setting off another signal.
    if (room.plotWidth == m_room.plotWidth && room.plotHeight == m_room.plotHeight
        && room.characterWidth == m_room.characterWidth && room.padding == m_room.padding
        && room.boxHeight == m_room.boxHeight && room.gap == m_room.gap)
        return;
    m_room = room;
    Fit();
    emit pointsChanged();
}

void OrbiskGraph_LineChart::Fit()
{
    m_textBoxes.clear();
    m_fitted.clear();
    // Without a usable size `m_fitted` stays empty, which TextShown takes as no restriction. The
    // negated tests also catch NaN.
    if (!(m_room.plotWidth > 0) || !(m_room.plotHeight > 0) || !(m_AxisWidth > 0) || !(m_AxisHeight > 0))
        return;
    std::vector<int> order;
    for (size_t i = 0; i < m_graphPoints.size(); ++i) {
        const OrbiskGraph_Point& point = m_graphPoints[i];
        // Moves the origin from the middle to the top left and turns y downwards. With an axis
        // width of 200 and a plot 400 wide, x -50 lands at 100.
        const float x = float(point.position.x() + m_AxisWidth / 2) / m_AxisWidth * m_room.plotWidth;
        const float y = float(m_AxisHeight / 2 - point.position.y()) / m_AxisHeight * m_room.plotHeight;
        // The width is estimated from the number of characters: "12 kg" at 8 each with a padding
        // of 6 takes 46. Trimming keeps a missing label from counting as a space.
        const float width =
            float((point.valueText + ' ' + point.labelText).trimmed().size()) * m_room.characterWidth + m_room.padding;
        // Centred over its dot, and moved along to stay over the plot.
        const float left = std::max(0.0f, std::min(x - width / 2, m_room.plotWidth - width));
        // The box ends one gap above the dot: for y 75, gap 4 and height 16 it reaches from 55 to
        // 71.
        m_textBoxes.emplace_back(left, y - m_room.gap - m_room.boxHeight, width, m_room.boxHeight);
        // The last point is left out because it is put at the front further down.
        if (i + 1 < m_graphPoints.size())
            order.push_back(int(i));
    }
    if (m_graphPoints.empty())
        return;
    const auto [lowest, highest] = std::ranges::minmax_element(
        m_graphPoints, [](const OrbiskGraph_Point& a, const OrbiskGraph_Point& b) { return a.m_yVal < b.m_yVal; });
    // Orders the points by importance: the last one, then the highest and lowest, then the rest
    // from left to right. Values 3, 9, 1, 5 give the order 3, 1, 2, 0. The partition has to be
    // stable to keep the left-to-right order within each group.
    std::ranges::stable_partition(order, [&](int i) {
        return i == int(highest - m_graphPoints.begin()) || i == int(lowest - m_graphPoints.begin());
    });
    order.insert(order.begin(), int(m_graphPoints.size()) - 1);
    m_fitted = KeepApart(m_textBoxes, order, 0);
}

bool OrbiskGraph_LineChart::TextShown(size_t index) const
{
    if (index >= m_graphPoints.size())
        return false;
    // A tapped point shows its text even above the limit or where it had no room.
    if (m_graphPoints[index].active)
        return true;
    return m_textsShown && (m_fitted.empty() || m_fitted[index]);
}

void OrbiskGraph_LineChart::TapPoint(int index)
{
    if (index < 0 || size_t(index) >= m_graphPoints.size())
        return;
    OrbiskGraph_Point& point = m_graphPoints[index];
    // Toggles this point and leaves the others as they are, so several can be active at once.
    point.PointTapped(!point.active);
    emit drawn();
}

QVariantList OrbiskGraph_LineChart::MarkerList() const
{
    QVariantList list;
    for (size_t index = 0; index < m_graphPoints.size(); ++index) {
        if (!TextShown(index))
            continue;
        QVariantMap entry = ToMap(m_graphPoints[index]);
        // Points without a shown text are skipped, so a list position may differ from the point's
        // index, which TapPoint expects.
        entry["index"] = int(index);
        const QRectF box = TextBox(index);
        entry["textLeft"] = box.left();
        entry["textWidth"] = box.width();
        list.append(entry);
    }
    return list;
}
