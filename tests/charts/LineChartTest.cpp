/*
 * Checks where a line chart puts its points, pieces, markers and texts, using small value lists
 * whose positions can be worked out by hand. Axis bounds are set before the values, because the
 * positions are scaled to them. Values of several sets come in grouped by x value but are drawn
 * set by set, and several tests rely on that order when they index the points. Later tests cover
 * which texts show, which depends on the plot's pixel size, the limit on texts and the points
 * tapped.
 */
#include "charts/OrbiskGraph_LineChart.h"
#include "support/Sandbox.h"

namespace {

using LineChart = Sandbox;

TEST_F(LineChart, PointsStandByTheirShareAndPiecesJoinThem)
{
    OrbiskGraph_LineChart chart;
    chart.SetAxisTitlesAndBounds("", "", 200, 100);
    // Values are scaled between the lowest and the highest: 50 is half way from 0 to 100, so it
    // stands at y = 0 on an axis from -50 to 50. The x values are spread evenly from edge to edge.
    chart.SetUpGraphViaValues({"a", "b", "c"}, {0, 50, 100}, "Lbs");
    ASSERT_EQ(chart.Points().size(), 3u);
    EXPECT_EQ(chart.Points()[0].position, QPointF(-100, -50));
    EXPECT_EQ(chart.Points()[1].position, QPointF(0, 0));
    EXPECT_EQ(chart.Points()[2].position, QPointF(100, 50));
    // A value of zero leaves its number out of the text, but the unit keeps the space in front of
    // it.
    EXPECT_EQ(chart.Points()[0].valueText, " Lbs");
    EXPECT_EQ(chart.Points()[1].valueText, "50 Lbs");
    ASSERT_EQ(chart.Lines().size(), 2u);
    for (const ChartLine& line : chart.Lines()) {
        // Each piece goes 100 across and 50 up, which makes the root of 12500, or 111.8. The slope
        // is 26.57 degrees; a level piece has a rotation of 90, so this one is at 116.57, which is
        // the same direction as -243.43.
        EXPECT_NEAR(line.length, 111.8, 0.01);
        EXPECT_NEAR(line.rotation, -243.43, 0.01);
    }
    EXPECT_EQ(chart.Lines()[0].position, QPointF(-50, -25));

    // Two equal values leave no range to scale by, and the piece must come out level. The empty
    // unit does not clear the earlier one: the text still says "Lbs".
    chart.SetUpGraphViaValues({"a", "b"}, {7, 7}, "");
    EXPECT_FLOAT_EQ(chart.Lines()[0].rotation, 90);
    EXPECT_EQ(chart.Points()[0].valueText, "7 Lbs");
}

TEST_F(LineChart, MarkersFollowThePointsOfTheFirstSet)
{
    OrbiskGraph_LineChart chart;
    chart.YAxisElementNumber = 5;
    chart.XAxisElementNumber = 5;
    chart.SetAxisTitlesAndBounds("", "", 200, 100);
    chart.SetUpGraphViaValues({"a", "b", "c"}, {1, 2, 3}, "");
    // Three values give three markers, although the element number is five.
    EXPECT_EQ(chart.YMarkers().size(), 3u);

    // Each inner list belongs to one x value and holds one number per set: {0, 10}, {1, 9} and so
    // on.
    QList<QList<float>> sets;
    for (int i = 0; i < 5; ++i)
        sets.append({float(i), float(10 - i)});
    chart.SetUpGraphViaMultipleValueSets({"1", "2", "3", "4", "5"}, sets, {Qt::red, Qt::blue}, "");
    EXPECT_EQ(chart.Points().size(), 10u);
    EXPECT_EQ(chart.Lines().size(), 8u);
    // Vectors follows the first set alone, hence five entries for ten points. The second set
    // begins at point 5, which is why that one is blue.
    ASSERT_EQ(chart.Vectors().size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(chart.Vectors()[i], chart.Points()[i].position);
    EXPECT_EQ(chart.Points()[5].iconColor, QColor(Qt::blue));
    ASSERT_FALSE(chart.XMarkers().empty());
    // Point 4 is the last one of the first set, so the marker at index 1 stands at the right end
    // of the axis.
    EXPECT_EQ(chart.XMarkers()[1].position.x(), chart.Points()[4].position.x());
}

TEST_F(LineChart, TheChartShowsAtOnceWithoutARevealTimeAndTapsToggleAPoint)
{
    OrbiskGraph_LineChart chart;
    EXPECT_EQ(chart.CoverAt(0), 0);
    chart.SetAxisTitlesAndBounds("", "", 200, 100);
    chart.SetUpGraphViaValues({"a", "b", "c"}, {1, 2, 3}, "");
    chart.TapPoint(1);
    chart.TapPoint(2);
    // Tapping point 2 left point 1 active: each point toggles by itself.
    EXPECT_TRUE(chart.Points()[1].active);
    EXPECT_TRUE(chart.Points()[2].active);
    chart.TapPoint(2);
    EXPECT_FALSE(chart.Points()[2].active);
    // There is no point 7. Nothing is expected afterwards; the call only has to return.
    chart.TapPoint(7);
}

TEST_F(LineChart, PointTextsThatWouldMeetAreThinnedOutOnANarrowPlot)
{
    OrbiskGraph_LineChart chart;
    chart.SetAxisTitlesAndBounds("", "", 300, 200);
    chart.SetUpGraphViaValues({"1", "2", "3", "4", "5"}, {166.9f, 131.9f, 169.4f, 183, 186.1f}, "Lbs");
    for (size_t i = 0; i < 5; ++i)
        EXPECT_TRUE(chart.TextShown(i)) << "unmeasured, every text of a short chart shows";

    // A phone's plot: texts of about 56 pixels, 70 pixels apart, so neighbours of about the same value meet.
    chart.FitTexts(280, 280, 7, 8, 19, 8);
    // Point 4 is both the latest and the highest, and point 1 the lowest, so these are placed
    // first. Point 3 is just 3.1 below point 4 in a range of 54.2, about 16 pixels on this plot,
    // so its text gives way.
    std::vector<size_t> shown;
    for (size_t i = 0; i < 5; ++i) {
        if (chart.TextShown(i))
            shown.push_back(i);
    }
    EXPECT_EQ(shown, std::vector<size_t>({0, 1, 2, 4})) << "the latest, the highest and the lowest come first";
    for (size_t a = 0; a < shown.size(); ++a) {
        const QRectF box = chart.TextBox(shown[a]);
        // Text boxes are in plot pixels counted from the left edge, unlike point positions, which
        // are counted from the centre.
        EXPECT_GE(box.left(), 0);
        EXPECT_LE(box.right(), 280);
        for (size_t b = a + 1; b < shown.size(); ++b)
            EXPECT_FALSE(box.intersects(chart.TextBox(shown[b]))) << shown[a] << " and " << shown[b];
    }

    // A tablet's plot has room for all of them; a tapped point shows its text whatever it meets.
    chart.FitTexts(700, 400, 7, 8, 19, 8);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_TRUE(chart.TextShown(i)) << i;
    // Back on the narrow plot point 3 would lose its text again, so it is the tap that keeps it.
    chart.FitTexts(280, 280, 7, 8, 19, 8);
    chart.TapPoint(3);
    EXPECT_TRUE(chart.TextShown(3));
}

TEST_F(LineChart, AValueAddedToAnEmptyChartStandsInTheMiddle)
{
    OrbiskGraph_LineChart chart;
    chart.SetAxisTitlesAndBounds("", "", 200, 100);
    chart.AddSingleXAndYValueToGraph("a", 5, "");
    ASSERT_EQ(chart.Points().size(), 1u);
    // A single value has no neighbours to be spread among, so it takes the centre and not the left
    // edge.
    EXPECT_EQ(chart.Points()[0].position.x(), 0);
    EXPECT_TRUE(chart.Lines().empty());
}

TEST_F(LineChart, EachSetIsOneLineAndOnlyPointsThatShowATextGetAMarker)
{
    OrbiskGraph_LineChart chart;
    chart.SetAxisTitlesAndBounds("", "", 200, 100);
    // Three x values with two numbers each: the first set is 1, 2, 3 and the second 5, 6, 7.
    chart.SetUpGraphViaMultipleValueSets({"a", "b", "c"}, {{1, 5}, {2, 6}, {3, 7}}, {Qt::red, Qt::blue}, "");
    ASSERT_EQ(chart.Strokes().size(), 2u);
    for (int set = 0; set < 2; ++set) {
        const ChartRun& line = chart.Strokes()[set];
        EXPECT_EQ(line.set, set);
        ASSERT_EQ(line.outline.size(), 3);
        for (int at = 0; at < 3; ++at)
            EXPECT_EQ(line.outline[at], chart.Points()[3 * set + at].position);
    }
    // Reads the property anew at each call, since taps and new values change the list. Each entry
    // names its point by index.
    const auto markers = [&chart] {
        QList<int> indices;
        for (const QVariant& marker : chart.property("markers").toList())
            indices.append(marker.toMap().value("index").toInt());
        return indices;
    };
    EXPECT_EQ(markers(), QList<int>({0, 1, 2, 3, 4, 5})) << "six points show every text";

    // Past the texts shown at once, a point gets a marker only while tapped.
    chart.TextsShownUpTo = 2;
    // Three points are more than the limit of two, so none has a marker until it is tapped.
    chart.SetUpGraphViaValues({"a", "b", "c"}, {1, 2, 3}, "");
    EXPECT_EQ(chart.Strokes().size(), 1u);
    EXPECT_TRUE(markers().isEmpty());
    chart.TapPoint(1);
    EXPECT_EQ(markers(), QList<int>({1}));
    chart.TapPoint(1);
    EXPECT_TRUE(markers().isEmpty());
}

} // namespace
