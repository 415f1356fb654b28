/*
 * Lays out one bar per saved value and answers how far each has appeared at a given time. DrawBars
 * rebuilds the bars after each accepted change, giving each its final size, text and colour plus a
 * start time that depends on the display type. No timer runs here: a view passes the seconds since
 * the drawing to GrowthAt and ShownAt and applies the answers to the final values from BarList.
 */
#include "charts/OrbiskGraph_BarChart.h"

#include "base/Numbers.h"

void OrbiskGraph_SingleBar::SetBarSizeAndPosition(float xPos, float barHeight, float barWidth, QPointF graphMin,
                                                  float barAnimationTime)
{
    m_finalWidth = barWidth;
    m_finalHeight = barHeight;
    width = barWidth;
    // The laid-out height stays 0 for a bar that is to grow, while `m_finalHeight` keeps the
    // target. Without an animation time the bar gets its full height at once and `DoneGrowing`
    // keeps its default of true.
    height = 0;
    if (barAnimationTime > 0) {
        DoneGrowing = false;
        m_finalAnimTime = barAnimationTime;
    } else {
        height = barHeight;
    }
    position = QPointF(float(graphMin.x()) + xPos, graphMin.y());
}

void OrbiskGraph_BarChart::AddSingleValueSetToGraph(const QString& xVal, float yVal, const QColor& displayColor,
                                                    const QString& yValueLabel)
{
    // A chart of several sets refuses a single value, which the base reports.
    const bool refused = IsMultiSet();
    OrbiskGraph::AddSingleValueSetToGraph(xVal, yVal, displayColor, yValueLabel);
    if (!refused)
        DrawBars();
}

void OrbiskGraph_BarChart::SetUpGraphViaValues(const QStringList& xVals, const QList<float>& yVals,
                                               const QList<QColor>& displayColors, const QString& yValueLabel)
{
    OrbiskGraph::SetUpGraphViaValues(xVals, yVals, displayColors, yValueLabel);
    // Must run between storing and drawing, because DrawBars takes the number of bars from the
    // saved values.
    DoubleSingleValue();
    DrawBars();
}

void OrbiskGraph_BarChart::ClearOutGraphElements()
{
    OrbiskGraph::ClearOutGraphElements();
    m_graphBars.clear();
}

void OrbiskGraph_BarChart::DrawBars()
{
    ClearOutGraphElements();
    const qsizetype count = m_ySavedValues.size();
    if (count > 0) {
        float yMin = 0, yMax = 0;
        SetMinAndMaxYValues(yMin, yMax, HeightLeewayPercentage);
        // Each bar gets a share of an equal slot: 4 values on an axis of 200 with `XBarWidth` 0.5
        // give 25. The check on `count` keeps this from dividing by zero.
        const float width = XBarWidth * m_AxisWidth * (1.0f / float(count));
        // The other two display types pass a time of 0 below, so their bars have full height from
        // the start.
        const bool animated =
            GraphDisplayType == BarGraph::AnimateOneByOne || GraphDisplayType == BarGraph::AnimateAllAtOnce;
        std::vector<QPointF> positions;
        for (qsizetype i = 0; i < count; ++i) {
            const float value = m_ySavedValues[i];
            // A lone bar, added to an empty chart, stands at the left end like the first of several.
            float xPos = count > 1 ? float(i) / float(count - 1) * m_AxisWidth : 0;
            // Four bars on an axis of 200 stand at 0, 66.7, 133.3 and 200. Two would stand at 0
            // and 200, and halving brings the second to the middle, at 100.
            if (count < 3)
                xPos /= 2;
            // A scale without range has no height to give: its bars lie flat.
            const float height = m_AxisHeight * SafeRatio(value - yMin, yMax - yMin);
            OrbiskGraph_SingleBar bar;
            bar.value = value;
            bar.SetBarSizeAndPosition(xPos, height, width, BoundsMin(m_AxisWidth, m_AxisHeight),
                                      animated ? BarShowTime : 0);
            const QString number = FormatNumber(value, u"####0.#");
            const QColor color = ColorAt(i);
            // These bars have their full height but are transparent and without text until their
            // time comes. The first one waits as well: with a `BarShowTime` of 0.5 they appear at
            // 0.5, 1.0 and 1.5 seconds.
            if (GraphDisplayType == BarGraph::ShowOneByOne) {
                bar.SetBarText({});
                bar.SetBarColor(QColor(0, 0, 0, 0));
                bar.finalText = number + ' ' + m_savedYValueLabel;
                bar.startAt = float(i + 1) * BarShowTime;
            } else {
                bar.SetBarText(number + '\n' + (value == 1 ? BarValueTextSingle : BarValueText));
                if (!IsNoColor(color))
                    bar.SetBarColor(color);
                bar.finalText = bar.text;
                // Growth starts without a wait, at 0, 0.5 and 1.0 seconds for a time of 0.5, so
                // each bar begins as the one before it ends. AnimateAllAtOnce leaves every start
                // at 0.
                if (GraphDisplayType == BarGraph::AnimateOneByOne)
                    bar.startAt = float(i) * BarShowTime;
            }
            // Holds the real colour even for a bar that is still transparent, since BarList
            // reports this one.
            bar.finalColor = IsNoColor(color) ? QColor() : color;
            positions.push_back(bar.position);
            m_graphBars.push_back(bar);
        }
        // Needs the position of each bar, so it waits for the loop to end.
        SetXAxisMarkers(m_xSavedValues, positions, XAxisElementNumber, XAxisTextSpacing);
        SetYAxisMarkers(yMin, yMax, YAxisElementNumber, YAxisTextSpacing);
    }
    Publish();
}

float OrbiskGraph_BarChart::GrowthAt(int index, float seconds) const
{
    if (index < 0 || size_t(index) >= m_graphBars.size())
        return 0;
    const OrbiskGraph_SingleBar& bar = m_graphBars[index];
    // A bar that doesn't grow counts as complete at any time, and the second test keeps the
    // division below from a zero time.
    if (bar.DoneGrowing || !(bar.m_finalAnimTime > 0))
        return 1;
    // With a start of 0.5 and a growth time of 0.5, 0.75 seconds gives 0.5. The clamp holds the
    // share at 0 before the start and at 1 after the end.
    return std::clamp((seconds - bar.startAt) / bar.m_finalAnimTime, 0.0f, 1.0f);
}

bool OrbiskGraph_BarChart::ShownAt(int index, float seconds) const
{
    if (index < 0 || size_t(index) >= m_graphBars.size())
        return false;
    // Growing bars count as shown from the beginning, even at height 0; just ShowOneByOne holds
    // bars back.
    return GraphDisplayType != BarGraph::ShowOneByOne || seconds >= m_graphBars[index].startAt;
}

float OrbiskGraph_BarChart::Overhang() const
{
    // Bars are centred on their positions and share one width, so half of the first one's width
    // serves for both ends.
    return m_graphBars.empty() ? 0 : m_graphBars.front().width / 2;
}

float OrbiskGraph_BarChart::TimelineLength() const
{
    float length = 0;
    // Three bars with a time of 0.5 give 1.5 either way: shown one by one, the last starts at 1.5;
    // growing one by one, it starts at 1.0 and takes 0.5. Instant bars give 0.
    for (const OrbiskGraph_SingleBar& bar : m_graphBars)
        length = std::max(length, bar.startAt + (bar.DoneGrowing ? 0 : bar.m_finalAnimTime));
    return length;
}

QVariantList OrbiskGraph_BarChart::BarList() const
{
    QVariantList list;
    // Sizes and texts are the final ones whatever the time. A bar without a colour gets an empty
    // variant, which leaves the choice to the view.
    for (const OrbiskGraph_SingleBar& bar : m_graphBars)
        list.append(QVariantMap{{"x", bar.position.x()},
                                {"y", bar.position.y()},
                                {"width", bar.m_finalWidth},
                                {"height", bar.m_finalHeight},
                                {"text", bar.finalText},
                                {"color", IsNoColor(bar.finalColor) ? QVariant() : QVariant(bar.finalColor)}});
    return list;
}
