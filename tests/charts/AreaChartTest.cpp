/*
 * Checks the area chart from the geometry it computes to the pixels its painters produce. Most
 * tests set the axis bounds, feed values to a set-up method and read back the points, bars, lines
 * and outlines, which are placed around the centre of the plot with y pointing up. The later tests
 * give the same chart to painters that convert those positions to a view with y pointing down.
 * Since a new set-up replaces the drawing, one chart can serve several cases in a row.
 */
#include "charts/ChartPaint.h"
#include "charts/ChartSamples.h"
#include "charts/OrbiskGraph_AreaChart.h"
#include "support/Sandbox.h"

#include <QPainter>

namespace {

using AreaChart = Sandbox;

/// The heights of the points above the bounds' bottom edge, in the order drawn.
void ExpectHeights(const OrbiskGraph_AreaChart& chart, const std::vector<float>& heights)
{
    // A failed ASSERT leaves this helper but not the calling test; it keeps the loop below from
    // reading past the shorter list.
    ASSERT_EQ(chart.Points().size(), heights.size());
    for (size_t i = 0; i < heights.size(); ++i)
        EXPECT_NEAR(chart.Points()[i].position.y() + chart.AxisHeight() / 2, heights[i], 1e-3) << "point " << i;
}

// Five values give four points, because the first value has no dot by default. Without head room
// the scale runs from 0 to 150, so 150 reaches the full 200. With a leeway of 0.1 it runs from 135
// to 165, and 150 falls in the middle at 100.
TEST_F(AreaChart, EqualValuesStandAtFullHeightWithoutHeadRoomAndHalfWayWithIt)
{
    OrbiskGraph_AreaChart chart;
    chart.SetAxisTitlesAndBounds("Day", "Profit", 400, 200);
    chart.SetUpGraphViaValues(NumberNames(5), QList<float>(5, 150), "");
    ExpectHeights(chart, std::vector<float>(4, 200));
    EXPECT_EQ(chart.YMarkers().front().text, "0");
    EXPECT_EQ(chart.YMarkers().back().text, "150");

    chart.HeightLeewayPercentage = 0.1f;
    chart.SetUpGraphViaValues(NumberNames(5), QList<float>(5, 150), "");
    ExpectHeights(chart, std::vector<float>(4, 100));
    EXPECT_EQ(chart.YMarkers().front().text, "135");
    EXPECT_EQ(chart.YMarkers().back().text, "165");

    // A scale without any range at all.
    chart.SetUpGraphViaValues(NumberNames(3), QList<float>(3, 0), "");
    ExpectHeights(chart, std::vector<float>(2, 200));
}

// The leeway of 0.1 widens the range of 10 by 1 on each side, to 179 and 191. On a height of 300,
// 185 stands at 6 / 12 * 300 = 150, 190 at 11 / 12 * 300 = 275 and 180 at 1 / 12 * 300 = 25.
TEST_F(AreaChart, WeightsStandByTheirShareOfTheScale)
{
    OrbiskGraph_AreaChart chart;
    chart.HeightLeewayPercentage = 0.1f;
    chart.SetAxisTitlesAndBounds("", "", 400, 300);
    chart.SetUpGraphViaValues(NumberNames(3), {180, 185, 190}, "");
    ExpectHeights(chart, {150, 275});

    chart.IncludeFirstDotIfApplicable = true;
    chart.SetUpGraphViaValues(NumberNames(3), {180, 185, 190}, "");
    // The first value's dot is added behind the others, so the indices of the other points stay
    // the same with or without it.
    ExpectHeights(chart, {150, 275, 25});
    EXPECT_EQ(chart.Points().back().position.x(), -200);

    // The segments stand on the bottom edge, one step apart; the pieces join the points.
    ASSERT_EQ(chart.Bars().size(), 2u);
    EXPECT_EQ(chart.Bars()[1].position, QPointF(0, -150));
    EXPECT_EQ(chart.Vectors(), std::vector<QPointF>({{-200, -150}, {0, -150}}));
    // The first line piece therefore starts at the last point in the list and ends at the first.
    EXPECT_EQ(chart.Lines()[0].from, chart.Points().back().position);
    EXPECT_EQ(chart.Lines()[0].to, chart.Points()[0].position);
}

// The value is doubled to get a segment at all: one bar over the whole width, with its dot at the
// right edge, x = 200, and the same string at both ends.
TEST_F(AreaChart, ASingleValueIsDrawnAsTwoEqualOnes)
{
    OrbiskGraph_AreaChart chart;
    chart.SetAxisTitlesAndBounds("", "", 400, 200);
    chart.SetUpGraphViaValues({"Mon"}, {72}, "");
    EXPECT_EQ(chart.Bars().size(), 1u);
    EXPECT_EQ(chart.Lines().size(), 1u);
    ASSERT_EQ(chart.Points().size(), 1u);
    EXPECT_EQ(chart.Points()[0].position.x(), 200);
    EXPECT_EQ(chart.LeftText(), "Mon");
    EXPECT_EQ(chart.RightText(), "Mon");
    EXPECT_FALSE(chart.Note().isEmpty());
}

TEST_F(AreaChart, TheRightTextIsTheLastOrTheSecondXString)
{
    OrbiskGraph_AreaChart chart;
    chart.SetAxisTitlesAndBounds("", "", 400, 200);
    // The last argument chooses the right text: true takes the last string, false the second.
    chart.SetUpGraphViaValues(NumberNames(5), {1, 2, 3, 4, 5}, QStringList(), "", true);
    EXPECT_EQ(chart.LeftText(), "1");
    EXPECT_EQ(chart.RightText(), "5");
    chart.SetUpGraphViaValues(NumberNames(5), {1, 2, 3, 4, 5}, QStringList(), "", false);
    EXPECT_EQ(chart.RightText(), "2");
}

// The body is as high as the lower of the two values, and the top piece covers the difference of
// 60, scaled by the second argument, plus a fixed height. A rising piece is the mirrored one and
// is placed at its right end: -100 + 50 = -50.
TEST_F(AreaChart, ASegmentsTopPieceSlopesBetweenItsValues)
{
    OrbiskGraph_AreaBar rising;
    rising.SetBarSizeAndPosition(50, 2, 40, 100, {-100, -50});
    EXPECT_EQ(rising.bodyHeight, 40);
    EXPECT_EQ(rising.topperHeight, 2 * 60 + OrbiskGraph_AreaBar::TopperHeight);
    EXPECT_TRUE(rising.mirrored);
    EXPECT_EQ(rising.position, QPointF(-50, -50));

    OrbiskGraph_AreaBar falling;
    falling.SetBarSizeAndPosition(50, 1, 100, 40, {-100, -50});
    EXPECT_EQ(falling.bodyHeight, 40);
    EXPECT_FALSE(falling.mirrored);
}

TEST_F(AreaChart, PicturesShowAtTheirPointsAndTheFirstOnlyWithItsDot)
{
    OrbiskGraph_AreaChart chart;
    chart.SetAxisTitlesAndBounds("", "", 400, 200);
    // Pictures belong to the values, not to the points. As the first value has no dot, the fourth
    // picture appears at Points()[2], and "apple" is not shown until the first dot is included.
    // The list may be shorter than the values.
    const QStringList pictures{"apple", "", "", "banana"};
    chart.SetUpGraphViaValues({"a", "b", "c", "d", "e"}, {1, 2, 3, 4, 5}, pictures, "", true);
    ASSERT_EQ(chart.Points().size(), 4u);
    EXPECT_EQ(chart.Points()[2].sprite, "banana");
    EXPECT_EQ(chart.Points()[2].m_pointName, "d");
    EXPECT_EQ(chart.Points()[0].sprite, "");

    chart.IncludeFirstDotIfApplicable = true;
    chart.SetUpGraphViaValues({"a", "b", "c", "d", "e"}, {1, 2, 3, 4, 5}, pictures, "", true);
    EXPECT_EQ(chart.Points().back().sprite, "apple");
}

// A hold of 0.5 followed by an even reveal over 1 gives the first three results: 1 at 0.4, 0.5 at
// 1.0 and 0 at 1.6. A reveal time of 0 drops the hold as well, so nothing is covered even at the
// start.
TEST_F(AreaChart, TheCoverHoldsThenShrinksEvenly)
{
    OrbiskGraph_AreaChart chart;
    EXPECT_EQ(chart.CoverAt(0.4f), 1);
    EXPECT_FLOAT_EQ(chart.CoverAt(1.0f), 0.5f);
    EXPECT_EQ(chart.CoverAt(1.6f), 0);
    chart.ChartRevealTime = 0.8f;
    EXPECT_EQ(chart.CoverAt(1.3f), 0);
    chart.ChartRevealTime = 0;
    EXPECT_EQ(chart.CoverAt(0), 0);
}

TEST_F(AreaChart, ValueSetsAreDrawnSetBySetAtHalfTheirColour)
{
    OrbiskGraph_AreaChart chart;
    chart.SetAxisTitlesAndBounds("", "", 400, 200);
    // Each inner list holds the values of one string, one for each set, so set 0 is 1, 2, 3 and
    // set 1 is 5, 6, 7. Three strings make two segments a set, while the two base positions are
    // shared by both sets.
    chart.SetUpGraphViaMultipleValueSets({"a", "b", "c"}, {{1, 5}, {2, 6}, {3, 7}}, {Qt::red, Qt::blue}, "");
    ASSERT_EQ(chart.Bars().size(), 4u);
    const int sets[] = {0, 0, 1, 1};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(chart.Bars()[i].set, sets[i]);
        EXPECT_NEAR(chart.Bars()[i].color.alphaF(), 0.5, 1e-3);
    }
    EXPECT_EQ(chart.Bars()[2].color.rgb(), QColor(Qt::blue).rgb());
    EXPECT_EQ(chart.Points().size(), 4u);
    EXPECT_EQ(chart.Vectors().size(), 2u);
}

TEST_F(AreaChart, OnlyTheLastTappedPointShowsItsTexts)
{
    OrbiskGraph_AreaChart chart;
    chart.SetAxisTitlesAndBounds("", "", 400, 200);
    chart.SetUpGraphViaValues(NumberNames(4), {150.25f, 151, 152, 153}, "");
    chart.SetAllChartPointsWithLabel("KG");
    chart.TapPoint(0);
    chart.TapPoint(2);
    EXPECT_FALSE(chart.Points()[0].active);
    EXPECT_TRUE(chart.Points()[2].active);
    // Points()[0] belongs to the second value, as the first has no dot.
    EXPECT_EQ(chart.Points()[0].valueText, "151");
    EXPECT_EQ(chart.Points()[0].labelText, "KG");
    chart.SetAllChartPointsToDefault();
    EXPECT_FALSE(chart.Points()[2].active);
}

TEST_F(AreaChart, EachSetIsOneAreaOnItsFloorAndOneLineThroughItsPoints)
{
    OrbiskGraph_AreaChart chart;
    chart.SetAxisTitlesAndBounds("", "", 400, 200);
    chart.SetUpGraphViaMultipleValueSets({"a", "b", "c"}, {{1, 5}, {2, 6}, {3, 7}}, {Qt::red, Qt::blue}, "");
    ASSERT_EQ(chart.Fills().size(), 2u);
    ASSERT_EQ(chart.Strokes().size(), 2u);
    for (int set = 0; set < 2; ++set) {
        SCOPED_TRACE(set);
        const QPolygonF& line = chart.Strokes()[set].outline;
        const QPolygonF& area = chart.Fills()[set].outline;
        EXPECT_EQ(chart.Strokes()[set].set, set);
        // With two bars and two points for each set, those of a set start at index 2 * set.
        EXPECT_EQ(chart.Fills()[set].color, chart.Bars()[2 * set].color);
        // The line runs from the first value through the set's points; the area's top follows it, between two
        // corners on the floor.
        ASSERT_EQ(line.size(), 3);
        EXPECT_EQ(line[1], chart.Points()[2 * set].position);
        EXPECT_EQ(line[2], chart.Points()[2 * set + 1].position);
        ASSERT_EQ(area.size(), 5);
        EXPECT_EQ(area[0], QPointF(line[0].x(), -100));
        EXPECT_EQ(area[4], QPointF(line[2].x(), -100));
        for (int at = 0; at < 3; ++at)
            EXPECT_NEAR(QLineF(area[at + 1], line[at]).length(), 0, 1e-3) << at;
    }
    // Placed in a view, y turns down.
    ChartSeries series;
    series.SetOrigin({200, 100});
    series.SetUnitX(0.5);
    series.SetUnitY(2);
    // The origin is the view position of the plot's centre; each unit is scaled and y is
    // subtracted, so higher values get a smaller y.
    EXPECT_EQ(series.Place(chart.Strokes()[1].outline[2]),
              QPointF(200 + 0.5 * chart.Strokes()[1].outline[2].x(), 100 - 2 * chart.Strokes()[1].outline[2].y()));

    // A new drawing replaces them.
    chart.SetUpGraphViaValues(NumberNames(3), {1, 2, 3}, "");
    EXPECT_EQ(chart.Fills().size(), 1u);
    EXPECT_EQ(chart.Strokes().size(), 1u);
}

TEST_F(AreaChart, ATapOnThePlotChoosesTheNearestDotAndOfTwoInOnePlaceTheOneOnTop)
{
    OrbiskGraph_AreaChart chart;
    chart.SetAxisTitlesAndBounds("", "", 400, 200);
    ChartDots dots;
    // Without a chart, or with one that has no points yet, there is nothing to choose and the
    // answer is -1.
    EXPECT_EQ(dots.NearestPoint(0, 0), -1);
    dots.SetChart(&chart);
    EXPECT_EQ(dots.NearestPoint(0, 0), -1);
    // A pixel for each unit, the origin in the middle of a 400 x 200 view.
    dots.SetOrigin({200, 100});
    chart.SetUpGraphViaValues(NumberNames(5), {1, 2, 2, 2, 5}, "");
    ASSERT_EQ(chart.Points().size(), 4u);
    // The first dot is the second of five values: one step of 100 from the left edge gives x =
    // -100, or 100 in the view.
    EXPECT_EQ(dots.CentreOf(chart.Points()[0]), QPointF(200 - 100, 100 - chart.Points()[0].position.y()));
    EXPECT_EQ(dots.NearestPoint(390, 0), 3);
    EXPECT_EQ(dots.NearestPoint(105, 150), 0);

    // Two sets of the same values: the second set's dots are drawn over the first's.
    chart.SetUpGraphViaMultipleValueSets({"a", "b", "c"}, {{1, 1}, {2, 2}, {3, 3}}, {Qt::red, Qt::blue}, "");
    ASSERT_EQ(chart.Points().size(), 4u);
    ASSERT_EQ(dots.CentreOf(chart.Points()[0]), dots.CentreOf(chart.Points()[2]));
    const QPointF both = dots.CentreOf(chart.Points()[0]);
    // Both dots are equally far from the tap; the later index wins, since later dots are painted
    // over earlier ones.
    EXPECT_EQ(dots.NearestPoint(both.x(), both.y()), 2);
}

/// The colour painted at (x, y), rounded to whole pixels.
QColor PaintedAt(const QImage& image, QPointF at)
{
    return image.pixelColor(int(at.x()), int(at.y()));
}

bool Near(const QColor& painted, const QColor& expected)
{
    // Leaves room for the rounding of colours stored premultiplied with their alpha in 8 bits.
    const int tolerance = 3;
    return std::abs(painted.red() - expected.red()) <= tolerance
           && std::abs(painted.green() - expected.green()) <= tolerance
           && std::abs(painted.blue() - expected.blue()) <= tolerance
           && std::abs(painted.alpha() - expected.alpha()) <= tolerance;
}

TEST_F(AreaChart, TheSeriesPaintsTheAreaUnderTheLineAndTheDotsOverIt)
{
    OrbiskGraph_AreaChart chart;
    chart.LineThickness = 3;
    chart.SetAxisTitlesAndBounds("", "", 400, 200);
    chart.SetUpGraphViaValues(NumberNames(3), {2, 10, 6}, "");
    const QColor line(Qt::blue), plain(255, 0, 0, 64), dot(Qt::green), border(Qt::white);
    ChartSeries series;
    ChartDots dots;
    for (ChartPainter* painter : std::initializer_list<ChartPainter*>{&series, &dots}) {
        painter->SetChart(&chart);
        painter->SetOrigin({200, 100});
        painter->SetSeries({line});
    }
    series.SetPlainArea(plain);
    dots.SetSeries({dot});
    dots.SetDiameter(16);
    dots.SetBorder(4);
    dots.SetBorderColor(border);
    QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block, so it has finished with the image before pixels are
        // read. The series is painted first; in the other order the line would cross the dots.
        QPainter painter(&image);
        series.paint(&painter);
        dots.paint(&painter);
    }
    // Halfway between the first two points: the line, the area under it, and nothing over it.
    const QPointF first = series.Place(chart.Strokes()[0].outline[0]), second = dots.CentreOf(chart.Points()[0]);
    // The values 2 and 10 stand at heights 40 and 200, so the line runs from (0, 160) to (200, 0)
    // in the view and passes (100, 80). The probes 20 below and above that point hit the area and
    // the empty background.
    const QPointF between = (first + second) / 2;
    EXPECT_TRUE(Near(PaintedAt(image, between), line)) << PaintedAt(image, between).name(QColor::HexArgb).toStdString();
    EXPECT_TRUE(Near(PaintedAt(image, between + QPointF(0, 20)), plain));
    EXPECT_EQ(PaintedAt(image, between - QPointF(0, 20)).alpha(), 0);
    // The dot over the line, in its border.
    EXPECT_TRUE(Near(PaintedAt(image, second), dot));
    // With a diameter of 16 and a border of 4, the border lies between 4 and 8 from the centre,
    // and 5.5 falls inside it. The probe goes downwards because this dot is centred on the image's
    // top edge.
    EXPECT_TRUE(Near(PaintedAt(image, second + QPointF(0, 5.5)), border));

    // A set of its own colour fills its area with that colour, as opaque as the series says.
    series.SetAreaOpacity(0.35);
    // The opacity of the series replaces the alpha of 128 that the colour brings. A fill without a
    // colour gets the plain colour with its own alpha untouched.
    const QColor own = series.AreaColor({.color = QColor(10, 20, 30, 128)});
    EXPECT_EQ(own.rgb(), QColor(10, 20, 30).rgb());
    EXPECT_NEAR(own.alphaF(), 0.35, 1e-3);
    EXPECT_EQ(series.AreaColor({}), plain);
}

} // namespace
