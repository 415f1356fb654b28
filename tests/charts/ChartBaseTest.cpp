/*
 * Checks what the chart kinds share: the scale, the axis markers, the choice of texts that fit,
 * the handling of unsuitable input, colours, notes and point pictures. Pure calculations are tried
 * through tables of cases, on the base chart or its static functions. Where drawn points or slices
 * are needed, a line or pie chart stands in for the base. The tests of refused input first draw a
 * valid chart, then capture the log and compare the chart with what it held before.
 */
#include "charts/ChartSamples.h"
#include "charts/OrbiskGraph_LineChart.h"
#include "charts/OrbiskGraph_PieChart.h"
#include "support/Sandbox.h"
#include "ui/theme/Artwork.h"

#include <QQmlEngine>
#include <QQuickImageProvider>

namespace {

using ChartBase = Sandbox;

const QString lengthMessage = "ERROR: Check your arrays to be sure the same number of elements are in both.";

// Head room is a share of the range, added on both sides: 10% of 10 turns 180 to 190 into 179 to
// 191. For equal values it is a share of the value, so 5 becomes 4.5 to 5.5. The lower end stops
// at 0: for 1 and 100 with 0.5 it would be 1 - 49.5. Without head room the scale starts at 0,
// unless a value is negative.
TEST_F(ChartBase, TheScaleStartsAtZeroWithoutHeadRoomAndJustBelowTheLowestWithIt)
{
    const struct {
        QList<float> values;
        float leeway, yMin, yMax;
    } cases[] = {
        {{180, 185, 190}, 0.1f, 179, 191}, {{10, 20}, 0, 0, 20},    {{-5, 10}, 0, -5, 10}, {{5, 5}, 0.1f, 4.5f, 5.5f},
        {{1, 100}, 0.5f, 0, 149.5f},       {{150, 150}, 0, 0, 150}, {{0, 0}, 0.1f, 0, 0},
    };
    for (const auto& [values, leeway, yMin, yMax] : cases) {
        OrbiskGraph chart;
        chart.SetUpGraphViaValues(NumberNames(int(values.size())), values, "");
        // No case expects -1, so an end that was never written would show up as a failure.
        float low = -1, high = -1;
        chart.SetMinAndMaxYValues(low, high, leeway);
        EXPECT_FLOAT_EQ(low, yMin) << values.first() << " with " << leeway;
        EXPECT_FLOAT_EQ(high, yMax) << values.first() << " with " << leeway;
    }

    OrbiskGraph sets;
    sets.SetUpGraphViaMultipleValueSets({"a", "b"}, {{3, 4}, {7, 9}}, {}, "");
    float low = -1, high = -1;
    sets.SetMinAndMaxYValues(low, high, 0);
    EXPECT_EQ(low, 0);
    // The top of the scale is the highest value over all sets, not just the first.
    EXPECT_EQ(high, 9);
}

// Both ends come first, followed by the marks between them in ascending order. The requested
// number is a guide and not a limit: 5 strings with 3 marks give four indices, and 8 with 4 give
// five. Fewer strings than marks give each string once.
TEST_F(ChartBase, XMarkersSpreadOverTheStringsAndMarkEachOnce)
{
    const struct {
        int count, marks;
        std::vector<int> indices;
    } cases[] = {
        {5, 2, {0, 4}},
        {2, 5, {0, 1}},
        {5, 3, {0, 4, 1, 2}},
        {7, 3, {0, 6, 2, 4}},
        {7, 4, {0, 6, 2, 4}},
        {5, 5, {0, 4, 1, 2, 3}},
        {8, 4, {0, 7, 1, 3, 5}},
        {31, 5, {0, 30, 6, 12, 18, 24}},
        {30, 5, {0, 29, 7, 14, 21}},
        {1, 5, {0}},
        {0, 5, {}},
    };
    for (const auto& [count, marks, indices] : cases)
        EXPECT_EQ(OrbiskGraph::XMarkerIndices(count, marks), indices) << count << " strings, " << marks << " marks";
}

// Boxes are taken in priority order, and one is kept if it stays clear of those already kept.
// Boxes 0 and 2 are 6 apart, so a spacing of 7 drops the later one. An index missing from the
// priorities is not kept, while repeated ones and those out of range, such as 9 and -1, are
// ignored.
TEST_F(ChartBase, CrowdedTextsKeepTheFirstComersThatStayApart)
{
    // Three boxes in a row, the middle one touching both neighbours, and one far off.
    const std::vector<QRectF> boxes = {{0, 0, 10, 10}, {8, 0, 10, 10}, {16, 0, 10, 10}, {100, 0, 10, 10}};
    const struct {
        std::vector<int> priority;
        float spacing;
        std::vector<bool> kept;
    } cases[] = {
        {{0, 1, 2, 3}, 0, {true, false, true, true}},    {{1, 0, 2, 3}, 0, {false, true, false, true}},
        {{0, 2, 3}, 0, {true, false, true, true}},       {{0, 2, 3}, 7, {true, false, false, true}},
        {{3, 3, 9, -1}, 0, {false, false, false, true}},
    };
    for (const auto& [priority, spacing, kept] : cases)
        EXPECT_EQ(OrbiskGraph::KeepApart(boxes, priority, spacing), kept) << priority.front() << ", " << spacing;
}

TEST_F(ChartBase, YMarkersStandEvenlyFromTheBottomToTheTop)
{
    OrbiskGraph chart;
    chart.SetAxisTitlesAndBounds("Day", "Hours", 400, 200);
    chart.SetYAxisMarkers(0, 200, 5, 30);
    QStringList texts;
    for (const ChartText& marker : chart.YMarkers()) {
        texts.append(marker.text);
        // The markers stand 30, the last argument, to the left of the edge at -200.
        EXPECT_EQ(marker.position.x(), -230);
    }
    EXPECT_EQ(texts, QStringList({"0", "50", "100", "150", "200"}));
    EXPECT_EQ(chart.YMarkers().front().position.y(), -100);
    EXPECT_EQ(chart.YMarkers().back().position.y(), 100);

    chart.ClearOutGraphElements();
    // A single marker has no step to the next one; it stands at the bottom and shows the lowest
    // value, with 2.25 rounded to 2.3.
    chart.SetYAxisMarkers(2.25f, 7, 1, 30);
    ASSERT_EQ(chart.YMarkers().size(), 1u);
    EXPECT_EQ(chart.YMarkers().front().text, "2.3");
    EXPECT_EQ(chart.YMarkers().front().position.y(), -100);
}

// Steps are whole numbers, so there may be fewer markers than requested: a range of 6 over four
// steps would need 1.5 and uses 2. The first marker is the lowest whole number within the range,
// 13 for 12.3.
TEST_F(ChartBase, AnAxisOfCountsHasWholeMarkersWhereTheirValuesLie)
{
    const struct {
        float yMin, yMax;
        int marks;
        QStringList texts;
    } cases[] = {
        {12, 18, 5, {"12", "14", "16", "18"}},
        {12.3f, 17.7f, 5, {"13", "15", "17"}},
        {0, 3, 5, {"0", "1", "2", "3"}},
    };
    for (const auto& [yMin, yMax, marks, texts] : cases) {
        OrbiskGraph chart;
        chart.WholeYMarkers = true;
        chart.SetAxisTitlesAndBounds("", "Reps", 300, 200);
        chart.SetYAxisMarkers(yMin, yMax, marks, 30);
        QStringList shown;
        for (const ChartText& marker : chart.YMarkers()) {
            shown.append(marker.text);
            const float value = marker.text.toFloat();
            // A marker stands where its value lies on the scale, so one for 13 between 12.3 and
            // 17.7 is a little above the bottom edge.
            EXPECT_NEAR(marker.position.y(), -100 + (value - yMin) / (yMax - yMin) * 200, 1e-3) << value;
        }
        EXPECT_EQ(shown, texts) << yMin << " to " << yMax;
    }
}

TEST_F(ChartBase, RoundingGivesWholesOrHalves)
{
    // The flag allows halves: 3.45 becomes 3.5 with it and 3 without. The negative value gives 0.
    const std::tuple<float, bool, float> cases[] = {
        {3.67f, false, 4}, {3.45f, true, 3.5f}, {3.45f, false, 3}, {3.21f, true, 3}, {0.95f, false, 1}, {-2, true, 0},
    };
    for (const auto& [value, half, rounded] : cases)
        EXPECT_FLOAT_EQ(OrbiskGraph::RoundToFloat(value, half), rounded) << value;
}

// Different lengths and empty lists are both refused before anything is stored. The strings, the
// points and even the label remain, so "lbs" does not replace "kg".
TEST_F(ChartBase, MismatchedArraysAreRefusedAndTheChartDrawsWhatItHeld)
{
    OrbiskGraph_LineChart chart;
    chart.SetAxisTitlesAndBounds("", "", 200, 100);
    chart.SetUpGraphViaValues({"a", "b", "c"}, {1, 2, 3}, "kg");

    const LogCapture log;
    chart.SetUpGraphViaValues({"x"}, {5, 6}, "");
    chart.SetUpGraphViaValues({}, {}, "lbs");
    EXPECT_TRUE(log.Contains(lengthMessage));
    EXPECT_TRUE(log.Contains("X Value Elements: 1, Y Value Elements: 2"));
    EXPECT_EQ(chart.XValues(), QStringList({"a", "b", "c"}));
    EXPECT_EQ(chart.Points().size(), 3u);
    EXPECT_EQ(chart.YValueLabel(), "kg");

    // An empty label keeps the unit of the set-up before.
    chart.SetUpGraphViaValues({"d", "e"}, {4, 5}, "");
    EXPECT_EQ(chart.Points().back().valueText, "5 kg");
}

// One short or long inner list is enough to refuse the whole set-up. The four points that remain
// are those of the first one, two strings times two sets.
TEST_F(ChartBase, ValueSetsOfDifferentLengthsAreRefusedLikeMismatchedArrays)
{
    OrbiskGraph_LineChart chart;
    chart.SetAxisTitlesAndBounds("", "", 200, 100);
    chart.SetUpGraphViaMultipleValueSets({"a", "b"}, {{1, 2}, {3, 4}}, {Qt::red, Qt::blue}, "");

    const LogCapture log;
    chart.SetUpGraphViaMultipleValueSets({"a", "b", "c"}, {{1, 2}, {3}, {5, 6}}, {Qt::red, Qt::blue}, "");
    chart.SetUpGraphViaMultipleValueSets({"a", "b"}, {{1}, {3, 4, 5}}, {}, "");
    EXPECT_TRUE(log.Contains(lengthMessage));
    EXPECT_TRUE(log.Contains("X Value Elements: 2, Y Value Elements: 1"));
    EXPECT_EQ(chart.XValues(), QStringList({"a", "b"}));
    EXPECT_EQ(chart.Points().size(), 4u);
}

TEST_F(ChartBase, AnAddToAChartOfValueSetsIsRefused)
{
    OrbiskGraph_LineChart chart;
    chart.SetAxisTitlesAndBounds("", "", 200, 100);
    chart.SetUpGraphViaMultipleValueSets({"a", "b"}, {{1, 2}, {3, 4}}, {Qt::red, Qt::blue}, "");
    // The drawing number serves as proof that a refused add does not draw again. The colour count
    // shows that the green of the second call was not stored either.
    const int drawing = chart.Drawing();

    const LogCapture log;
    chart.AddSingleXAndYValueToGraph("c", 5, "");
    chart.AddSingleValueSetToGraph("d", 6, Qt::green, "");
    EXPECT_TRUE(log.Contains("ERROR: You cannot add to a graph with multiple y value sets using this method."));
    EXPECT_EQ(chart.XValues(), QStringList({"a", "b"}));
    EXPECT_EQ(chart.Colors().size(), 2);
    EXPECT_EQ(chart.Drawing(), drawing);
}

// Value sets are looked up by string, so the third entry "a" reads the values of the first, and
// its own 9 and 9 are dropped. All three strings stay on the axis.
TEST_F(ChartBase, ARepeatedXStringAmongValueSetsTakesItsFirstValues)
{
    OrbiskGraph_LineChart chart;
    chart.SetAxisTitlesAndBounds("", "", 200, 100);
    const LogCapture log;
    chart.SetUpGraphViaMultipleValueSets({"a", "b", "a"}, {{1, 2}, {3, 4}, {9, 9}}, {}, "");
    EXPECT_TRUE(log.Contains("ERROR: You have entered an X value that is the same as a previous x value"));
    EXPECT_TRUE(log.Contains("Multiple value sets are stored via a dictionary"));
    EXPECT_EQ(chart.XValues(), QStringList({"a", "b", "a"}));
    EXPECT_EQ(chart.ValueSet(0), QList<float>({1, 3, 1}));
    EXPECT_EQ(chart.ValueSet(1), QList<float>({2, 4, 2}));
}

TEST_F(ChartBase, AMissingColourIsNoColour)
{
    OrbiskGraph_LineChart lines;
    lines.SetAxisTitlesAndBounds("", "", 200, 100);
    lines.SetUpGraphViaMultipleValueSets({"a", "b"}, {{1, 2, 3}, {3, 4, 5}}, {Qt::red}, "");
    ASSERT_EQ(lines.Points().size(), 6u);
    EXPECT_EQ(lines.Points()[0].iconColor, QColor(Qt::red));
    // Points are listed set by set, two for each: 0 and 1 belong to the red set, 2 to 5 to the two
    // sets without a colour.
    for (size_t i = 2; i < 6; ++i)
        EXPECT_TRUE(IsNoColor(lines.Points()[i].iconColor)) << i;

    OrbiskGraph_PieChart pie;
    pie.SetUpGraphViaValues({"a", "b", "c"}, {1, 2, 3}, {Qt::red}, "");
    ASSERT_EQ(pie.Slices().size(), 3u);
    EXPECT_EQ(pie.Slices()[0].color, QColor(Qt::red));
    EXPECT_TRUE(IsNoColor(pie.Slices()[2].color));
    // No colour means fully transparent black; opaque black is an ordinary colour.
    EXPECT_TRUE(IsNoColor(QColor(0, 0, 0, 0)));
    EXPECT_FALSE(IsNoColor(QColor(Qt::black)));
}

TEST_F(ChartBase, AnEmptyChartAndAChartOfOneValueSaySo)
{
    OrbiskGraph_LineChart chart;
    chart.SetAxisTitlesAndBounds("", "", 200, 100);
    EXPECT_TRUE(chart.Note().startsWith("Nothing to show yet"));
    chart.SetUpGraphViaValues({"Mon"}, {150}, "Lbs");
    // The lone value is doubled so that a line can be drawn, and the note tells the user the one
    // real value.
    EXPECT_EQ(chart.XValues(), QStringList({"Mon", "Mon"}));
    EXPECT_TRUE(chart.Note().contains(": 150 Lbs.")) << chart.Note();
    chart.SetUpGraphViaValues({"Mon"}, {150}, "\nhrs");
    // A line break in the unit becomes a space within the note's sentence.
    EXPECT_TRUE(chart.Note().contains(": 150 hrs.")) << chart.Note();
    chart.AddSingleXAndYValueToGraph("Tue", 151, "");
    EXPECT_EQ(chart.Note(), "");
}

/// A chart kind that hands out what its view is given of a point.
struct PointView : OrbiskGraph_LineChart {
    static QVariantMap Of(const OrbiskGraph_Point& point) { return ToMap(point); }
};

// Setting a picture clears the tint, so the tint has to be set after the picture. It is handed to
// the view as hexadecimal alpha, red, green and blue, and follows the picture's name in the
// request to the image provider.
TEST_F(ChartBase, APointsPictureCanBeTintedAndItsDotReplacedByAPicture)
{
    OrbiskGraph_Point point;
    point.SetSpriteImage("Mon", "banana");
    EXPECT_EQ(PointView::Of(point)["pictureTint"].toString(), "") << "drawn as it is";
    point.SetSpriteColor(QColor(255, 0, 0));
    point.SetIconImage("apple");
    EXPECT_EQ(PointView::Of(point)["pictureTint"].toString(), "ffff0000");
    EXPECT_EQ(PointView::Of(point)["dotPicture"].toString(), "apple");
    point.StatsTapped();
    EXPECT_FALSE(point.active) << "the statistics tap changes nothing";
    point.SetSpriteImage("Tue", "banana");
    EXPECT_EQ(PointView::Of(point)["pictureTint"].toString(), "") << "a new picture comes untinted";

    // The tint multiplies the picture's colours and keeps its shape.
    QQmlEngine engine;
    InstallArtwork(engine);
    // The engine owns the provider and returns it as its base type, so the cast relies on the
    // artwork having been installed as an image provider under this name.
    auto* pictures = static_cast<QQuickImageProvider*>(engine.imageProvider("picture"));
    QSize size;
    const QImage plain = pictures->requestImage("banana", &size, {48, 48});
    const QImage red = pictures->requestImage("banana/ffff0000", &size, {48, 48});
    ASSERT_EQ(plain.size(), red.size());
    int coloured = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const QColor before = plain.pixelColor(x, y), after = red.pixelColor(x, y);
            EXPECT_EQ(after.alpha(), before.alpha());
            // A pure red tint multiplies green by 0. Just the opaque pixels are checked for that,
            // and those that had green before are counted, so a picture without green could not
            // pass unnoticed.
            if (before.alpha() == 255) {
                EXPECT_EQ(after.green(), 0);
                coloured += before.green() > 0;
            }
        }
    }
    EXPECT_GT(coloured, 0);
}

} // namespace
