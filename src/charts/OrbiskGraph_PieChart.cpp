/*
 * Turns the saved values into pie slices and legend entries, and works out how much of the pie its
 * cover still hides at a given moment. Both ways of setting values end in DrawPie, which empties
 * the old drawing, sorts the saved values if an order is set, adds up their sizes and lays the
 * slices end to end. SliceList and LegendList then hand the result to the view. CoverAt and
 * RevealLength share the same waits and must stay in step.
 */
#include "charts/OrbiskGraph_PieChart.h"

#include "base/Log.h"
#include "base/Numbers.h"

#include <cmath>

namespace {

/// Waits of the reveal: before anything unwinds, and before each slice.
constexpr float pieCoverHold = 0.25f;

} // namespace

// Example: a share of 0.25 after 0.5 gives start 0.5, fill 0.75, a text angle of (0.125 + 0.5) *
// 360 = 225 degrees and the text "25%". The returned end is clamped, so rounding cannot carry the
// next slice past the full circle.
float OrbiskGraph_PieSlice::SetSliceProportion(float myProportion, float prevPortion)
{
    m_myProportion = myProportion;
    start = std::clamp(prevPortion, 0.0f, 1.0f);
    fill = std::clamp(myProportion + prevPortion, 0.0f, 1.0f);
    textAngle = (myProportion / 2 + prevPortion) * 360;
    text = FormatNumber(myProportion * 100, textFormat) + '%';
    return fill;
}

void OrbiskGraph_PieChart::AddSingleValueSetToGraph(const QString& xVal, float yVal, const QColor& displayColor,
                                                    const QString& yValueLabel)
{
    // A chart of several sets refuses a single value, which the base reports.
    const bool refused = IsMultiSet();
    OrbiskGraph::AddSingleValueSetToGraph(xVal, yVal, displayColor, yValueLabel);
    if (!refused)
        DrawPie();
}

void OrbiskGraph_PieChart::SetUpGraphViaValues(const QStringList& xVals, const QList<float>& yVals,
                                               const QList<QColor>& displayColors, const QString& yValueLabel)
{
    OrbiskGraph::SetUpGraphViaValues(xVals, yVals, displayColors, yValueLabel);
    DrawPie();
}

// DrawPie calls this first and reads the saved values afterwards, so clearing may empty the drawn
// elements but not those values.
void OrbiskGraph_PieChart::ClearOutGraphElements()
{
    OrbiskGraph::ClearOutGraphElements();
    m_chartSlices.clear();
    m_chartLegends.clear();
}

void OrbiskGraph_PieChart::Reorder()
{
    std::vector<InternalPieSlice> records;
    for (qsizetype i = 0; i < m_xSavedValues.size(); ++i)
        records.push_back({m_xSavedValues[i], m_ySavedValues.value(i), ColorAt(i)});
    // Sizes are compared without their sign, as the shares are: 2, -5, 3 stands as 2, 3, -5
    // ascending and -5, 3, 2 descending.
    std::stable_sort(records.begin(), records.end(), [](const InternalPieSlice& a, const InternalPieSlice& b) {
        return std::abs(a.yVal) < std::abs(b.yVal);
    });
    if (SliceDisplayOrder == PieChart::DescendingOrder)
        std::reverse(records.begin(), records.end());
    // The colours were read through ColorAt before this point; clearing the lists any earlier
    // would lose them. Text, value and colour move together, so each slice keeps its own.
    m_xSavedValues.clear();
    m_ySavedValues.clear();
    m_savedDisplayColors.clear();
    for (const InternalPieSlice& record : records) {
        m_xSavedValues.append(record.xVal);
        m_ySavedValues.append(record.yVal);
        m_savedDisplayColors.append(record.col);
    }
}

void OrbiskGraph_PieChart::DrawPie()
{
    ClearOutGraphElements();
    if (IsMultiSet()) {
        // Publishing without slices lets the view drop what it showed before.
        Publish();
        return;
    }
    if (SliceDisplayOrder != PieChart::InputOrder)
        Reorder();
    m_total = 0;
    bool noted = false;
    for (const float value : m_ySavedValues) {
        if (value < 0 && !noted) {
            Log::Warning(Log::Ui, "NOTE: Pie Charts are made to show the total percentage that each value possesses "
                                  "in regards to the larger whole. Negative values can be shown this way, but may be "
                                  "confusing to users.");
            Log::Warning(Log::Ui,
                         "We recommend only using positive values with pie charts, and using other graph types "
                         "(such as Area or Line Graphs) to represent positive and negative values in tandem.");
            noted = true;
        }
        // Example: 30 and -10 make a total of 40, so the shares are 0.75 and 0.25, while the
        // legend still writes -10.
        m_total += std::abs(value);
    }
    float start = 0;
    for (qsizetype i = 0; i < m_xSavedValues.size(); ++i) {
        const float value = m_ySavedValues.value(i);
        OrbiskGraph_PieSlice slice;
        slice.size = PieSliceSizeDelta;
        slice.textFormat = SliceTextFormat;
        // A total of 0 has no shares: every slice is empty, and the note says why.
        start = slice.SetSliceProportion(SafeRatio(std::abs(value), m_total), start);
        const QColor color = ColorAt(i);
        if (!IsNoColor(color))
            slice.SetSliceColor(color);
        m_chartSlices.push_back(slice);
        if (HasMarkerTemplate) {
            const QString number = FormatNumber(value, u"#####0.#");
            m_chartLegends.push_back({m_xSavedValues[i] + "\n\n" + number + ' ' + m_savedYValueLabel, m_xSavedValues[i],
                                      (number + ' ' + m_savedYValueLabel).trimmed(),
                                      IsNoColor(color) ? QColor() : color});
        }
    }
    Publish();
}

QString OrbiskGraph_PieChart::Note() const
{
    // This comes before the check for a single value, so a lone 0 is not said to make the whole
    // pie.
    if (!m_xSavedValues.isEmpty() && !(m_total > 0))
        return "Every value is 0, so there is nothing to share out yet.";
    if (m_xSavedValues.size() == 1)
        return "Only one value so far: it makes the whole pie.";
    return OrbiskGraph::Note();
}

float OrbiskGraph_PieChart::CoverAt(float seconds) const
{
    // Past the end the cover is exactly 0, whatever rounding the sums below would leave.
    if (ChartShowType == PieChart::Instant || seconds >= RevealLength())
        return 0;
    float t = seconds - pieCoverHold;
    if (t < 0)
        return 1;
    const auto unwind = [this](float elapsed) {
        return ChartRevealTime > 0 ? std::min(elapsed / ChartRevealTime, 1.0f) : 1.0f;
    };
    if (ChartShowType == PieChart::FullReveal) {
        t -= pieCoverHold;
        return t < 0 ? 1 : 1 - unwind(t);
    }
    // Slice by slice, the cover rests during each wait and then unwinds over one slice's share.
    // Example: with shares 0.75 and 0.25 and a reveal time of 1, at 1.0 seconds 0.5 remains after
    // two waits of 0.25, so half of the first slice is open and the cover is 1 - 0.375 = 0.625.
    float done = 0;
    for (const OrbiskGraph_PieSlice& slice : m_chartSlices) {
        if (t < pieCoverHold)
            return 1 - done;
        t -= pieCoverHold;
        const float length = std::max(ChartRevealTime, 0.0f);
        if (t < length)
            return 1 - std::min(done + unwind(t) * slice.m_myProportion, 1.0f);
        t -= length;
        done += slice.m_myProportion;
    }
    return 0;
}

float OrbiskGraph_PieChart::RevealLength() const
{
    const float reveal = std::max(ChartRevealTime, 0.0f);
    switch (ChartShowType) {
    case PieChart::Instant:
        return 0;
    case PieChart::FullReveal:
        return 2 * pieCoverHold + reveal;
    case PieChart::SliceBySlice:
        // Two slices with a reveal time of 1 take 0.25 + 2 * 1.25 = 2.75 seconds.
        return pieCoverHold + float(m_chartSlices.size()) * (pieCoverHold + reveal);
    }
    return 0;
}

QVariantList OrbiskGraph_PieChart::SliceList() const
{
    QVariantList list;
    for (const OrbiskGraph_PieSlice& slice : m_chartSlices) {
        // The percentage stands two thirds of the way out, on the slice's middle.
        const float radians = slice.textAngle * float(M_PI) / 180;
        // A third of the width is two thirds of the radius: 580 gives about 193 of 290. At angle 0
        // textY is positive, so y counts upwards here.
        const float reach = float(slice.size.width()) / 3;
        list.append(QVariantMap{{"start", slice.start},
                                {"end", slice.fill},
                                {"text", slice.text},
                                {"textX", -std::sin(radians) * reach},
                                {"textY", std::cos(radians) * reach},
                                {"color", IsNoColor(slice.color) ? QVariant() : QVariant(slice.color)},
                                {"outline", DisplayOutline}});
    }
    return list;
}

QVariantList OrbiskGraph_PieChart::LegendList() const
{
    QVariantList list;
    for (const PieLegendEntry& entry : m_chartLegends)
        list.append(QVariantMap{{"text", entry.text},
                                {"name", entry.name},
                                {"value", entry.value},
                                {"color", IsNoColor(entry.color) ? QVariant() : QVariant(entry.color)}});
    return list;
}
