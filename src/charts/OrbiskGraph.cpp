/*
 * Keeps a chart's values and works out the value range, axis markers and texts that a chart kind
 * needs to draw them. Set-up calls pass through StoreValue, StoreValues or StoreValueSets, which
 * check the input before they replace anything. Values are held either as one list parallel to the
 * x strings or as a map from x string to one value per set, and a filled map is what marks a chart
 * as multi-set. This base draws nothing itself: a drawing ends with Publish, which raises the
 * count and signals the view. The free functions turn pairs of points into line pieces and join
 * those into runs.
 */
#include "charts/OrbiskGraph.h"

#include "base/Log.h"
#include "base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

void ReportLengths(qsizetype xCount, qsizetype yCount)
{
    Log::Error(Log::Ui, "ERROR: Check your arrays to be sure the same number of elements are in both.");
    Log::Error(Log::Ui,
               "X Value Elements: " + QString::number(xCount) + ", Y Value Elements: " + QString::number(yCount));
}

} // namespace

// Alpha counts as much as the other channels, so opaque black is a colour (the sum is 1) and only
// black with no alpha is none. The small limit replaces a comparison with exactly 0; one step of
// an 8-bit channel, about 0.000015 when squared, is already above it.
bool IsNoColor(const QColor& color)
{
    if (!color.isValid())
        return true;
    const float r = color.redF(), g = color.greenF(), b = color.blueF(), a = color.alphaF();
    return r * r + g * g + b * b + a * a < 1e-10f;
}

// Overwrites the value text, so a text of one's own must be set with SetTextValue after this call.
void OrbiskGraph_Point::SetYValue(float value)
{
    m_yVal = value;
    valueText = FormatNumber(value, u"###0.#");
}

// Drops any earlier tint, so SetSpriteColor has to come after this call to have an effect.
void OrbiskGraph_Point::SetSpriteImage(const QString& text, const QString& picture)
{
    m_pointName = text;
    sprite = picture;
    spriteColor = QColor();
}

ChartLine MakeLine(QPointF from, QPointF to, float thickness, const QColor& color, int set)
{
    ChartLine line{.from = from, .to = to, .thickness = thickness, .color = color, .set = set};
    line.position = (from + to) / 2;
    const float dy = float(from.y() - to.y()), dx = float(from.x() - to.x());
    // The angle is taken from `to` towards `from`, less 90 because the piece is long along its own
    // vertical axis. From (0, 0) to (10, 0), atan2 gives 180 degrees and the rotation is 90, which
    // lays the upright piece flat. Two equal points give length 0.
    line.rotation = std::atan2(dy, dx) * 180.0f / float(M_PI) - 90;
    line.length = std::sqrt(dx * dx + dy * dy);
    return line;
}

// Looks only at the piece just before, so pieces must arrive in drawing order with those of one
// set together. Three pieces that continue one another make one run of four points: the start of
// the first, then the end of each.
std::vector<ChartRun> JoinPieces(const std::vector<ChartLine>& pieces)
{
    std::vector<ChartRun> runs;
    const ChartLine* last = nullptr;
    for (const ChartLine& piece : pieces) {
        if (!last || last->set != piece.set || last->color != piece.color || last->thickness != piece.thickness
            || last->to != piece.from)
            runs.push_back({piece.color, piece.set, piece.thickness, {piece.from}});
        runs.back().outline.append(piece.to);
        last = &piece;
    }
    return runs;
}

OrbiskGraph::OrbiskGraph(QObject* parent)
    : QObject(parent)
{
}

void OrbiskGraph::SetAxisTitlesAndBounds(const QString& xAxis, const QString& yAxis, float width, float height)
{
    m_titleX = xAxis;
    m_titleY = yAxis;
    // Infinite and NaN sizes become 0, as do negative ones. The finiteness test is needed because
    // std::max would pass a NaN through.
    m_AxisWidth = std::isfinite(width) ? std::max(width, 0.0f) : 0;
    m_AxisHeight = std::isfinite(height) ? std::max(height, 0.0f) : 0;
    // Signals without raising the drawing count, so the view reads the new titles and size but
    // gets no cue to replay its reveal.
    emit drawn();
}

// Appends to both lists together, which keeps them equally long. A multi-set chart refuses, since
// one number cannot fill every set at the new x value.
bool OrbiskGraph::StoreValue(const QString& xVal, float yVal, const QString& yValueLabel)
{
    if (IsMultiSet()) {
        Log::Error(Log::Ui,
                   "ERROR: You cannot add to a graph with multiple y value sets using this method. In order to "
                   "access this method, do not use SetUpGraphViaMultiValues beforehand.");
        return false;
    }
    if (!yValueLabel.isEmpty())
        m_savedYValueLabel = yValueLabel;
    m_xSavedValues.append(xVal);
    m_ySavedValues.append(yVal);
    m_singleValue = false;
    return true;
}

// Refuses empty or unequal lists before touching any member, so a rejected call leaves the
// previous values whole. An empty unit text keeps the old unit.
bool OrbiskGraph::StoreValues(const QStringList& xVals, const QList<float>& yVals, const QString& yValueLabel)
{
    if (yVals.isEmpty() || yVals.size() != xVals.size()) {
        ReportLengths(xVals.size(), yVals.size());
        return false;
    }
    if (!yValueLabel.isEmpty())
        m_savedYValueLabel = yValueLabel;
    m_xSavedValues = xVals;
    m_ySavedValues = yVals;
    // IsMultiSet tests this map, so it must be emptied for the chart to count as single-set again.
    m_multiSavedValues.clear();
    m_singleValue = false;
    return true;
}

bool OrbiskGraph::StoreValueSets(const QStringList& xVals, const QList<QList<float>>& yVals,
                                 const QList<QColor>& displayColors, const QString& yValueLabel)
{
    if (yVals.isEmpty() || yVals.size() != xVals.size()) {
        ReportLengths(xVals.size(), yVals.size());
        return false;
    }
    // Set k is entry k of every array, so an array shorter or longer than the first has no place in it.
    for (qsizetype i = 1; i < yVals.size(); ++i) {
        if (yVals[i].size() != yVals.first().size()) {
            ReportLengths(yVals.first().size(), yVals[i].size());
            Log::Error(Log::Ui,
                       "Every x value needs one value in each set; \"" + xVals[i] + "\" has a different number.");
            return false;
        }
    }
    if (!yValueLabel.isEmpty())
        m_savedYValueLabel = yValueLabel;
    m_xSavedValues = xVals;
    // The single list is emptied so that only one of the two stores holds values.
    m_ySavedValues.clear();
    m_multiSavedValues.clear();
    m_savedDisplayColors = displayColors;
    m_singleValue = false;
    for (qsizetype i = 0; i < xVals.size(); ++i) {
        // The first entry of a repeated x string wins. The string itself stays in m_xSavedValues,
        // so for "Mon", "Tue", "Mon" ValueSet still returns three numbers, the last one equal to
        // the first.
        if (m_multiSavedValues.contains(xVals[i])) {
            Log::Error(Log::Ui, "ERROR: You have entered an X value that is the same as a previous x value in this "
                                "listing. Please check your values again and change this for the optimum experience.");
            Log::Error(Log::Ui, "Multiple value sets are stored via a dictionary, which requires an x value that is "
                                "unique to that value in order to work properly.");
            continue;
        }
        m_multiSavedValues[xVals[i]] = yVals[i];
    }
    return true;
}

// Does nothing unless exactly one value is held, so a second call in a row has no effect. The flag
// lets Note still speak of one value although two are stored.
void OrbiskGraph::DoubleSingleValue()
{
    if (m_xSavedValues.size() != 1 || m_ySavedValues.size() != 1)
        return;
    m_xSavedValues.append(m_xSavedValues.first());
    m_ySavedValues.append(m_ySavedValues.first());
    m_singleValue = true;
}

void OrbiskGraph::AddSingleXAndYValueToGraph(const QString& xVal, float yVal, const QString& yValueLabel)
{
    StoreValue(xVal, yVal, yValueLabel);
}

void OrbiskGraph::AddSingleValueSetToGraph(const QString& xVal, float yVal, const QColor& displayColor,
                                           const QString& yValueLabel)
{
    // Checked here as well as in StoreValue, because the colour below must not be appended when
    // the value is refused.
    if (IsMultiSet()) {
        StoreValue(xVal, yVal, yValueLabel); // only reports the refusal
        return;
    }
    AddSingleXAndYValueToGraph(xVal, yVal, yValueLabel);
    m_savedDisplayColors.append(displayColor);
}

void OrbiskGraph::SetUpGraphViaValues(const QStringList& xVals, const QList<float>& yVals, const QString& yValueLabel)
{
    StoreValues(xVals, yVals, yValueLabel);
}

void OrbiskGraph::SetUpGraphViaValues(const QStringList& xVals, const QList<float>& yVals,
                                      const QList<QColor>& displayColors, const QString& yValueLabel)
{
    // Repeats the test of StoreValues, as the call below returns nothing. Without it, a refused
    // set-up would pair the old values with new colours.
    const bool accepted = !yVals.isEmpty() && yVals.size() == xVals.size();
    SetUpGraphViaValues(xVals, yVals, yValueLabel);
    if (accepted)
        m_savedDisplayColors = displayColors;
}

void OrbiskGraph::SetUpGraphViaValues(const QStringList& xVals, const QList<float>& yVals, const QStringList& images,
                                      const QString& yValueLabel, bool /*useLastXAxis*/)
{
    const bool accepted = !yVals.isEmpty() && yVals.size() == xVals.size();
    SetUpGraphViaValues(xVals, yVals, yValueLabel);
    if (accepted)
        m_savedIconSprites = images;
}

void OrbiskGraph::SetUpGraphViaMultipleValueSets(const QStringList& xVals, const QList<QList<float>>& yVals,
                                                 const QList<QColor>& displayColors, const QString& yValueLabel)
{
    StoreValueSets(xVals, yVals, displayColors, yValueLabel);
}

// Removes the markers only; the values, colours and unit stay, so a chart can be laid out again
// from them. The marker functions append, so old markers have to be cleared before new ones are
// made.
void OrbiskGraph::ClearOutGraphElements()
{
    m_xAxisMarkers.clear();
    m_yAxisMarkers.clear();
}

QColor OrbiskGraph::ColorAt(qsizetype index) const
{
    return index >= 0 && index < m_savedDisplayColors.size() ? m_savedDisplayColors[index] : QColor();
}

int OrbiskGraph::SetCount() const
{
    if (!IsMultiSet() || m_xSavedValues.isEmpty())
        return 0;
    // The first x string is always in the map, and StoreValueSets has made sure that every entry
    // has the same number of values.
    return int(m_multiSavedValues.at(m_xSavedValues.first()).size());
}

QList<float> OrbiskGraph::ValueSet(int set) const
{
    QList<float> values;
    for (const QString& x : m_xSavedValues) {
        const auto found = m_multiSavedValues.find(x);
        if (found != m_multiSavedValues.end() && set < found->second.size())
            values.append(found->second[set]);
    }
    return values;
}

// Both arguments are pure outputs; what they held before is ignored.
void OrbiskGraph::SetMinAndMaxYValues(float& yMin, float& yMax, float heightLeeWay) const
{
    const auto take = [&](float value) {
        if (value > yMax)
            yMax = value;
        else if (value < yMin)
            yMin = value;
    };
    if (IsMultiSet()) {
        // Several sets start from 0, so their range always includes zero. A single set starts from
        // its own first value.
        yMin = yMax = 0;
        for (const QString& x : m_xSavedValues)
            for (const float value : m_multiSavedValues.at(x))
                take(value);
    } else {
        yMin = yMax = m_ySavedValues.isEmpty() ? 0 : m_ySavedValues.first();
        for (const float value : m_ySavedValues)
            take(value);
    }
    if (heightLeeWay > 0) {
        float room = (yMax - yMin) * heightLeeWay;
        // Equal values have no spread to take a share of, so the room comes from the value itself:
        // all 150 with a leeway of 0.1 gives 135 to 165.
        if (!(room > 0))
            room = yMax * heightLeeWay;
        yMax = yMax + room;
        // The room below stops at zero unless there are negative values. With a leeway of 0.1,
        // values from 10 to 20 give 9 to 21, while 1 to 21 give 0 to 23.
        yMin = (yMin - room > 0 || yMin < 0) ? yMin - room : 0;
    } else if (yMin > 0) {
        // Without leeway a positive range is stretched down to zero.
        yMin = 0;
    }
}

std::vector<int> OrbiskGraph::XMarkerIndices(int count, int marksToShow)
{
    if (count <= 0)
        return {};
    std::vector<int> indices{0};
    // Each string is marked once: a second text of the same string would stand on the first.
    const auto add = [&indices](int index) {
        if (std::ranges::find(indices, index) == indices.end())
            indices.push_back(index);
    };
    // The first and last strings come before the others, so they are marked even when
    // `marksToShow` is below 2.
    add(count - 1);
    const int shown = std::min(count, marksToShow);
    if (shown >= 3) {
        // One interval fewer is used when the two counts differ in parity. For 10 strings and 5
        // marks the step is 9 / 4 = 2.25, giving 0, 9, 2, 4, 6, with the last candidate, 9,
        // dropped as a repeat. For 5 strings and 5 marks the step is 4 / 5 = 0.8, giving 0, 4, 1,
        // 2, 3.
        const int oddOne = (marksToShow % 2 == 0) != (count % 2 == 0) ? 1 : 0;
        const float step = float(count - 1) / float(shown - oddOne);
        for (int i = 1; i < shown; ++i)
            add(std::min(TruncateToInt(step * float(i)), count - 1));
    }
    return indices;
}

void OrbiskGraph::SetXAxisMarkers(const QStringList& xValues, const std::vector<QPointF>& axisPoints, int marksToShow,
                                  int axisTextSpacing)
{
    if (!HasMarkerTemplate) {
        Log::Debug(Log::Ui, "The axis value text template is not set up on this chart: no X axis markers are shown.");
        return;
    }
    const float bottom = -m_AxisHeight / 2;
    for (const int index : XMarkerIndices(int(xValues.size()), marksToShow)) {
        // There may be fewer points than strings; a string without a point gets no marker.
        if (size_t(index) >= axisPoints.size())
            continue;
        m_xAxisMarkers.push_back({xValues[index], QPointF(axisPoints[index].x(), bottom - float(axisTextSpacing))});
    }
}

void OrbiskGraph::SetYAxisMarkers(float yMin, float yMax, int marksToShow, int axisTextSpacing)
{
    if (!HasMarkerTemplate) {
        Log::Debug(Log::Ui, "The axis value text template is not set up on this chart: no Y axis markers are shown.");
        return;
    }
    const QPointF corner = BoundsMin(m_AxisWidth, m_AxisHeight);
    const auto mark = [&](float value, float fraction) {
        m_yAxisMarkers.push_back({FormatNumber(value, u"####0.#"),
                                  QPointF(corner.x() - float(axisTextSpacing), corner.y() + fraction * m_AxisHeight)});
    };
    // An empty range would divide by zero in the fraction, and fewer than two marks in the step,
    // so both cases take the even spacing below.
    if (WholeYMarkers && yMax > yMin && marksToShow > 1) {
        // As many as were asked for at most, a whole number apart, each where its value lies on the scale.
        const float step = std::max(1.0f, std::ceil((yMax - yMin) / float(marksToShow - 1)));
        for (float value = std::ceil(yMin); value <= yMax; value += step)
            mark(value, (value - yMin) / (yMax - yMin));
        return;
    }
    for (int i = 0; i < marksToShow; ++i) {
        // A single marker stands for the bottom of the scale.
        const float fraction = marksToShow > 1 ? float(i) / float(marksToShow - 1) : 0;
        mark((yMax - yMin) * fraction + yMin, fraction);
    }
}

// Greedy: a box once kept is never given up for a later one, so the texts that matter most belong
// at the front of `priority`. Indices that are out of range or repeated are skipped.
std::vector<bool> OrbiskGraph::KeepApart(const std::vector<QRectF>& boxes, const std::vector<int>& priority,
                                         float spacing)
{
    std::vector<bool> kept(boxes.size(), false);
    std::vector<QRectF> taken;
    for (const int index : priority) {
        if (index < 0 || size_t(index) >= boxes.size() || kept[size_t(index)])
            continue;
        // Only the candidate is widened, so the gap is counted once. Boxes exactly `spacing` apart
        // are both kept, because rectangles that merely touch do not intersect.
        const QRectF room = boxes[size_t(index)].adjusted(-spacing, -spacing, spacing, spacing);
        if (std::ranges::any_of(taken, [&room](const QRectF& box) { return box.intersects(room); }))
            continue;
        kept[size_t(index)] = true;
        taken.push_back(boxes[size_t(index)]);
    }
    return kept;
}

// Rounds by the first decimal digit alone; a 5 does not round up. With `halfFloat`, 3.45 gives
// 3.5, as does 3.55, and 3.65 gives 4; without it the first two give 3. Negative results become 0.
float OrbiskGraph::RoundToFloat(float roundNum, bool halfFloat)
{
    const float tenths = std::floor(roundNum * 10);
    const float digit = std::fmod(tenths, 10.0f);
    float result = 0;
    if (digit >= 5.1f)
        result = (tenths - digit + 10) / 10;
    else if (halfFloat && digit >= 2.5f)
        result = (tenths - digit + 5) / 10;
    else
        result = (tenths - digit) / 10;
    return result < 0 ? 0 : result;
}

QString OrbiskGraph::LongestYMarker() const
{
    // Ensures there is a text to measure before any marker exists; it then comes out as "8".
    QString longest = "0";
    for (const ChartText& marker : m_yAxisMarkers)
        if (marker.text.size() > longest.size())
            longest = marker.text;
    // The gutter is measured on this text, and digits differ in width: the widest of them stands for each.
    for (QChar& character : longest) {
        if (character.isDigit())
            character = u'8';
    }
    // Markers "0", "50" and "100" give "888"; signs and separators stay as they are.
    return longest;
}

QString OrbiskGraph::Note() const
{
    if (m_xSavedValues.isEmpty())
        return "Nothing to show yet. Values appear here once there are some.";
    // A doubled lone value has two entries, so the flag is tested as well as the size.
    if (m_singleValue || m_xSavedValues.size() == 1) {
        const QString value =
            IsMultiSet() ? QString()
                         : (FormatNumber(m_ySavedValues.first(), u"####0.#") + ' ' + m_savedYValueLabel).simplified();
        return "Only one value so far" + (value.isEmpty() ? QString() : ": " + value)
               + ". A second one shows the trend.";
    }
    return {};
}

const std::vector<ChartRun>& OrbiskGraph::Fills() const
{
    // Static because a reference is returned: a local list would be gone by the time the caller
    // reads it.
    static const std::vector<ChartRun> none;
    return none;
}

const std::vector<ChartRun>& OrbiskGraph::Strokes() const
{
    return Fills();
}

const std::vector<OrbiskGraph_Point>& OrbiskGraph::Points() const
{
    static const std::vector<OrbiskGraph_Point> none;
    return none;
}

// With a delay of 0.5 and a duration of 1, the cover is 1 before 0.5 seconds, 0.75 at 0.75 seconds
// and 0 from 1.5 seconds on.
float OrbiskGraph::SweepCover(float time, float delay, float duration)
{
    // Written as a negation so that a NaN duration also shows the chart at once; it also keeps the
    // division below from dividing by zero.
    if (!(duration > 0))
        return 0;
    if (time < delay)
        return 1;
    if (time >= delay + duration)
        return 0;
    return 1 - std::min((time - delay) / duration, 1.0f);
}

void OrbiskGraph::Publish()
{
    // Counted before the signal, so whoever handles it already reads the new number.
    ++m_drawing;
    emit drawn();
}

// The keys are what the view reads, so renaming one means changing the view too. A missing colour
// becomes an invalid QVariant, which QML sees as undefined. The tint is a string without its
// leading '#', alpha first: opaque red is "ffff0000".
QVariantMap OrbiskGraph::ToMap(const OrbiskGraph_Point& point)
{
    return {{"x", point.position.x()},
            {"y", point.position.y()},
            {"value", point.valueText},
            {"label", point.labelText},
            {"color", IsNoColor(point.iconColor) ? QVariant() : QVariant(point.iconColor)},
            {"picture", point.sprite},
            {"pictureTint", IsNoColor(point.spriteColor) ? QString() : point.spriteColor.name(QColor::HexArgb).mid(1)},
            {"dotPicture", point.iconImage},
            {"active", point.active},
            {"grow", point.SizeMultiplier},
            {"set", point.set}};
}

QVariantMap OrbiskGraph::ToMap(const ChartLine& line)
{
    return {{"x1", line.from.x()},
            {"y1", line.from.y()},
            {"x2", line.to.x()},
            {"y2", line.to.y()},
            {"thickness", line.thickness},
            {"rotation", line.rotation},
            {"length", line.length},
            {"color", IsNoColor(line.color) ? QVariant() : QVariant(line.color)},
            {"set", line.set}};
}

QVariantList OrbiskGraph::ToList(const std::vector<ChartText>& texts)
{
    QVariantList list;
    for (const ChartText& text : texts)
        list.append(QVariantMap{{"text", text.text}, {"x", text.position.x()}, {"y", text.position.y()}});
    return list;
}
