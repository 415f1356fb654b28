/*
 * Checks how the bar chart places, sizes, labels and colours its bars, and when they appear. The
 * tests choose a display type where it matters, set the bounds, feed values and read the bars
 * back; the timed types are then asked for their state at given seconds, so no test has to wait.
 * Display type and show time are set before the set-up, which decides from them how the bars start
 * out.
 */
#include "charts/ChartSamples.h"
#include "charts/OrbiskGraph_BarChart.h"
#include "support/Sandbox.h"

namespace {

using BarChart = Sandbox;

/// The bars' offsets from the bounds' left edge.
std::vector<float> Offsets(const OrbiskGraph_BarChart& chart)
{
    std::vector<float> offsets;
    for (const OrbiskGraph_SingleBar& bar : chart.Bars())
        offsets.push_back(float(bar.position.x()) + chart.AxisWidth() / 2);
    return offsets;
}

// Five bars stand 400 / 4 = 100 apart and are 0.5 * 400 / 5 = 40 wide. The highest value fills the
// height, so 4 of 10 gives 80 of 200.
TEST_F(BarChart, BarsShareTheWidthAndStandByTheirValue)
{
    OrbiskGraph_BarChart chart;
    chart.XBarWidth = 0.5f;
    chart.SetAxisTitlesAndBounds("", "", 400, 200);
    chart.SetUpGraphViaValues(NumberNames(5), {2, 4, 6, 8, 10}, {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta},
                              "");
    EXPECT_EQ(Offsets(chart), std::vector<float>({0, 100, 200, 300, 400}));
    const float heights[] = {40, 80, 120, 160, 200};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(chart.Bars()[i].width, 40);
        EXPECT_FLOAT_EQ(chart.Bars()[i].height, heights[i]);
        EXPECT_EQ(chart.Bars()[i].position.y(), -100);
    }
    EXPECT_EQ(chart.Bars()[2].color, QColor(Qt::blue));
    ASSERT_EQ(chart.XMarkers().size(), 2u);
    EXPECT_EQ(chart.XMarkers()[1].text, "5");
    EXPECT_EQ(chart.XMarkers()[1].position, QPointF(200, -130));

    chart.SetUpGraphViaValues(NumberNames(2), {1, 2}, {}, "");
    // Two bars are a case of their own: they stand half the width apart, not at both ends as three
    // or more do.
    EXPECT_EQ(Offsets(chart), std::vector<float>({0, 200}));
    chart.SetUpGraphViaValues(NumberNames(3), {1, 2, 3}, {}, "");
    EXPECT_EQ(Offsets(chart), std::vector<float>({0, 200, 400}));
}

TEST_F(BarChart, TextsGiveTheValueAndItsUnit)
{
    OrbiskGraph_BarChart chart;
    chart.BarValueText = "hrs";
    chart.BarValueTextSingle = "hr";
    chart.SetAxisTitlesAndBounds("", "", 400, 200);
    // Values are shown with at most one decimal, and a whole result drops it: 5.46 becomes 5.5 and
    // 0.04 becomes 0. The singular unit is used for 1, the plural for the others, including 0.
    chart.SetUpGraphViaValues(NumberNames(5), {1, 2, 5.46f, 12, 0.04f}, {}, "");
    QStringList texts;
    for (const OrbiskGraph_SingleBar& bar : chart.Bars())
        texts.append(bar.text);
    EXPECT_EQ(texts, QStringList({"1\nhr", "2\nhrs", "5.5\nhrs", "12\nhrs", "0\nhrs"}));
}

// The value and its string are doubled but the colour list is not, so the second bar is left
// without a colour.
TEST_F(BarChart, ASingleValueMakesTwoBarsAndTheSecondHasNoColour)
{
    OrbiskGraph_BarChart chart;
    chart.SetAxisTitlesAndBounds("", "", 400, 200);
    chart.SetUpGraphViaValues({"Mon"}, {8}, {Qt::red}, "");
    ASSERT_EQ(chart.Bars().size(), 2u);
    EXPECT_EQ(chart.XValues(), QStringList({"Mon", "Mon"}));
    EXPECT_EQ(chart.Bars()[0].color, QColor(Qt::red));
    EXPECT_TRUE(IsNoColor(chart.Bars()[1].color));
}

TEST_F(BarChart, OneByOneBarsGetTheirTextAndColourInTurn)
{
    OrbiskGraph_BarChart chart;
    chart.GraphDisplayType = BarGraph::ShowOneByOne;
    chart.BarShowTime = 0.5f;
    chart.SetAxisTitlesAndBounds("", "", 400, 200);
    chart.SetUpGraphViaValues(NumberNames(3), {3, 6, 9}, {Qt::red, Qt::green, Qt::blue}, "\nhrs");
    for (const OrbiskGraph_SingleBar& bar : chart.Bars()) {
        EXPECT_EQ(bar.text, "");
        EXPECT_TRUE(IsNoColor(bar.color));
        EXPECT_GT(bar.height, 0);
    }
    EXPECT_EQ(chart.Bars()[1].finalText, "6 \nhrs");
    const std::tuple<int, float, bool> moments[] = {
        {0, 0.45f, false}, {0, 0.5f, true}, {1, 0.9f, false}, {1, 1.0f, true}, {2, 1.45f, false}, {2, 1.5f, true},
    };
    for (const auto& [index, seconds, shown] : moments)
        EXPECT_EQ(chart.ShownAt(index, seconds), shown) << index << " at " << seconds;
}

// Bar n grows from second n to second n + 1, so at 1.5 bar 1 is half grown. Before its turn a
// bar's growth is 0, and two bars of one second each make a timeline of 2.
TEST_F(BarChart, AnimatedBarsGrowOneAfterAnother)
{
    OrbiskGraph_BarChart chart;
    chart.GraphDisplayType = BarGraph::AnimateOneByOne;
    chart.BarShowTime = 1;
    chart.SetAxisTitlesAndBounds("", "", 400, 200);
    chart.SetUpGraphViaValues(NumberNames(2), {5, 10}, {}, "");
    EXPECT_EQ(chart.Bars()[0].height, 0);
    EXPECT_FALSE(chart.Bars()[0].DoneGrowing);
    EXPECT_FLOAT_EQ(chart.GrowthAt(0, 0.5f), 0.5f);
    EXPECT_EQ(chart.GrowthAt(1, 0.5f), 0);
    EXPECT_FLOAT_EQ(chart.GrowthAt(1, 1.5f), 0.5f);
    EXPECT_EQ(chart.TimelineLength(), 2);

    // A new set-up replaces the growing bars.
    chart.GraphDisplayType = BarGraph::Instant;
    chart.SetUpGraphViaValues(NumberNames(3), {1, 2, 3}, {}, "");
    EXPECT_EQ(chart.Bars().size(), 3u);
    // Instant bars are fully grown at time 0 and need no timeline.
    EXPECT_EQ(chart.GrowthAt(0, 0), 1);
    EXPECT_EQ(chart.TimelineLength(), 0);
}

TEST_F(BarChart, AddsDrawAgainAndAFlatScaleLeavesBarsFlat)
{
    OrbiskGraph_BarChart chart;
    chart.SetAxisTitlesAndBounds("", "", 400, 200);
    // Adding works on a chart that was never set up. A lone 0 leaves a scale from 0 to 0, for
    // which the bar stays flat. The next value of 4 becomes the top of the scale and takes the
    // full 200.
    chart.AddSingleValueSetToGraph("1", 0, Qt::red, "");
    ASSERT_EQ(chart.Bars().size(), 1u);
    EXPECT_EQ(chart.Bars()[0].height, 0);
    chart.AddSingleValueSetToGraph("2", 4, Qt::blue, "");
    ASSERT_EQ(chart.Bars().size(), 2u);
    EXPECT_EQ(chart.Bars()[1].height, 200);
    EXPECT_EQ(chart.Bars()[1].color, QColor(Qt::blue));
}

} // namespace
