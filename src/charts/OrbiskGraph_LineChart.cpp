#include "charts/OrbiskGraph_LineChart.h"

#include "base/Numbers.h"

void OrbiskGraph_LineChart::AddSingleXAndYValueToGraph(const QString& xVal, float yVal, const QString& yValueLabel)
{
    if (StoreValue(xVal, yVal, yValueLabel))
        DrawChart();
}

void OrbiskGraph_LineChart::SetUpGraphViaValues(const QStringList& xVals, const QList<float>& yVals,
                                                const QString& yValueLabel)
{
    OrbiskGraph::SetUpGraphViaValues(xVals, yVals, yValueLabel);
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
    m_graphVectors.clear();
}

void OrbiskGraph_LineChart::DrawChart()
{
    ClearOutGraphElements();
    if (!m_xSavedValues.isEmpty()) {
        SetMinAndMaxYValues(m_yMin, m_yMax, HeightLeewayPercentage);
        if (!IsMultiSet()) {
            DrawSet(m_ySavedValues, QColor(), true, 0);
        } else {
            for (int set = 0; set < SetCount(); ++set)
                DrawSet(ValueSet(set), ColorAt(set), set == 0, set);
        }
        m_textsShown = m_graphPoints.size() <= size_t(TextsShownUpTo);
        SetXAxisMarkers(m_xSavedValues, m_graphVectors, XAxisElementNumber, XAxisTextSpacing);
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
    for (qsizetype i = 0; i <= last; ++i) {
        // A lone value, added to an empty chart, stands in the middle.
        const float across = last > 0 ? float(i) / float(last) : 0.5f;
        const QPointF position(float(corner.x()) + across * m_AxisWidth,
                               float(corner.y()) + m_AxisHeight * SafeRatio(values[i] - m_yMin, m_yMax - m_yMin));
        OrbiskGraph_Point point;
        point.position = position;
        point.set = set;
        point.m_yVal = values[i];
        point.SetTextValue(FormatNumber(values[i], u"#####.#") + ' ' + m_savedYValueLabel);
        if (!IsNoColor(color))
            point.SetIconColor(color);
        m_graphPoints.push_back(point);
        if (i >= 1)
            m_graphLines.push_back(MakeLine(m_graphPoints[m_graphPoints.size() - 2].position, position, LineThickness,
                                            IsNoColor(color) ? QColor() : color, set));
        if (addVectors)
            m_graphVectors.push_back(position);
    }
}

void OrbiskGraph_LineChart::TapPoint(int index)
{
    if (index < 0 || size_t(index) >= m_graphPoints.size())
        return;
    OrbiskGraph_Point& point = m_graphPoints[index];
    point.PointTapped(!point.active);
    emit drawn();
}

QVariantList OrbiskGraph_LineChart::LineList() const
{
    QVariantList list;
    for (const ChartLine& line : m_graphLines)
        list.append(ToMap(line));
    return list;
}

QVariantList OrbiskGraph_LineChart::PointList() const
{
    QVariantList list;
    for (const OrbiskGraph_Point& point : m_graphPoints) {
        QVariantMap entry = ToMap(point);
        entry["shown"] = point.active || m_textsShown;
        list.append(entry);
    }
    return list;
}
