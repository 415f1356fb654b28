#include "charts/ChartSamples.h"
#include "charts/OrbiskGraph_AreaChart.h"
#include "support/Sandbox.h"

namespace {

using AreaChart = Sandbox;

/// The heights of the points above the bounds' bottom edge, in the order drawn.
void ExpectHeights(const OrbiskGraph_AreaChart& chart, const std::vector<float>& heights)
{
    ASSERT_EQ(chart.Points().size(), heights.size());
    for (size_t i = 0; i < heights.size(); ++i)
        EXPECT_NEAR(chart.Points()[i].position.y() + chart.AxisHeight() / 2, heights[i], 1e-3) << "point " << i;
}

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

TEST_F(AreaChart, WeightsStandByTheirShareOfTheScale)
{
    OrbiskGraph_AreaChart chart;
    chart.HeightLeewayPercentage = 0.1f;
    chart.SetAxisTitlesAndBounds("", "", 400, 300);
    chart.SetUpGraphViaValues(NumberNames(3), {180, 185, 190}, "");
    ExpectHeights(chart, {150, 275});

    chart.IncludeFirstDotIfApplicable = true;
    chart.SetUpGraphViaValues(NumberNames(3), {180, 185, 190}, "");
    ExpectHeights(chart, {150, 275, 25});
    EXPECT_EQ(chart.Points().back().position.x(), -200);

    // The segments stand on the bottom edge, one step apart; the pieces join the points.
    ASSERT_EQ(chart.Bars().size(), 2u);
    EXPECT_EQ(chart.Bars()[1].position, QPointF(0, -150));
    EXPECT_EQ(chart.Vectors(), std::vector<QPointF>({{-200, -150}, {0, -150}}));
    EXPECT_EQ(chart.Lines()[0].from, chart.Points().back().position);
    EXPECT_EQ(chart.Lines()[0].to, chart.Points()[0].position);
}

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
    chart.SetUpGraphViaValues(NumberNames(5), {1, 2, 3, 4, 5}, QStringList(), "", true);
    EXPECT_EQ(chart.LeftText(), "1");
    EXPECT_EQ(chart.RightText(), "5");
    chart.SetUpGraphViaValues(NumberNames(5), {1, 2, 3, 4, 5}, QStringList(), "", false);
    EXPECT_EQ(chart.RightText(), "2");
}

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
    EXPECT_EQ(chart.Points()[0].valueText, "151");
    EXPECT_EQ(chart.Points()[0].labelText, "KG");
    chart.SetAllChartPointsToDefault();
    EXPECT_FALSE(chart.Points()[2].active);
}

} // namespace
