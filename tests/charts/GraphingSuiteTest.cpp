/*
 * Runs the suite of sample charts through its public calls and checks the drawing it leaves behind
 * for bar, line, area and pie charts. In the random test a seeded suite picks sixty charts; one
 * shared helper checks the axes of the bar, line and area charts, and the switch adds the rules of
 * the chosen kind. A pie has no axes, so it is judged by how its slices join up. The tests with a
 * chosen chart set the suite's public fields first, then call StartTest, and only then press
 * AddValue.
 */
#include "charts/GraphingSuite.h"
#include "support/Sandbox.h"

#include <algorithm>

namespace {

using GraphingSuiteTest = Sandbox;

/// Whether a point lies inside a chart's bounds, give or take rounding.
bool Inside(const OrbiskGraph& chart, QPointF point)
{
    // Positions are measured from the chart's centre, so the bounds run from minus half to plus
    // half of each axis. With a width of 200, an x of 100.0005 still counts as inside and 100.002
    // does not.
    constexpr double slack = 1e-3;
    return std::abs(point.x()) <= chart.AxisWidth() / 2 + slack
           && std::abs(point.y()) <= chart.AxisHeight() / 2 + slack;
}

/// The rules that every drawing of a chart with axes keeps, whatever its values: each x string marked at most once and
/// no two markers at one place, the y markers rising from the bottom edge to the top one, all inside the bounds.
void ExpectAxesKeepTheirRules(const OrbiskGraph& chart)
{
    // The x places already taken. They are compared exactly, without slack, because two markers
    // for the same value would get the very same number.
    std::vector<double> places;
    for (const ChartText& marker : chart.XMarkers()) {
        EXPECT_TRUE(chart.XValues().contains(marker.text)) << marker.text.toStdString();
        EXPECT_LE(std::abs(marker.position.x()), chart.AxisWidth() / 2 + 1e-3);
        EXPECT_EQ(std::ranges::count(places, marker.position.x()), 0) << "two markers at " << marker.position.x();
        places.push_back(marker.position.x());
    }
    // Starting at 1 gives each marker a lower neighbour, and with no marker or a single one the
    // loop does not run. Heights must differ, while texts may be equal, since two close values can
    // round to the same label.
    for (size_t i = 1; i < chart.YMarkers().size(); ++i) {
        const ChartText &below = chart.YMarkers()[i - 1], &above = chart.YMarkers()[i];
        EXPECT_GT(above.position.y(), below.position.y());
        EXPECT_GE(above.text.toFloat(), below.text.toFloat());
    }
    // front() and back() need at least one marker. The lowest one has to stand exactly on the
    // bottom edge, while the highest may stop short of the top one.
    if (!chart.YMarkers().empty()) {
        EXPECT_FLOAT_EQ(float(chart.YMarkers().front().position.y()), -chart.AxisHeight() / 2);
        EXPECT_LE(chart.YMarkers().back().position.y(), chart.AxisHeight() / 2 + 1e-3);
    }
}

TEST_F(GraphingSuiteTest, EveryRandomTestIsDrawnByTheChartsRules)
{
    GraphingSuite suite;
    // A fixed seed, so that a click that fails here can be met again on the next run.
    suite.Seed(7);
    for (int click = 0; click < 60; ++click) {
        suite.PickRandomTest();
        // Now and then the space key adds to it, as a developer would.
        if (click % 3 == 0)
            suite.AddValue();
        // Sixty rounds share the same expectations; the trace tells which chart a failure belongs
        // to, and it ends with its round.
        SCOPED_TRACE(suite.property("heading").toString().toStdString() + ", " + std::to_string(suite.TotalGraphPoints)
                     + " values");
        switch (suite.MyGraphType) {
        case GraphingSuite::Bar: {
            const OrbiskGraph_BarChart& chart = *suite.BarChartEx;
            ExpectAxesKeepTheirRules(chart);
            ASSERT_EQ(chart.Bars().size(), size_t(chart.GetTotalXValues()));
            for (const OrbiskGraph_SingleBar& bar : chart.Bars()) {
                // A bar's position is its foot, so its height is held against the whole axis
                // height and not against the half of it.
                EXPECT_TRUE(Inside(chart, bar.position));
                EXPECT_FLOAT_EQ(float(bar.position.y()), -chart.AxisHeight() / 2) << "a bar stands on the bottom edge";
                EXPECT_GE(bar.m_finalHeight, 0);
                EXPECT_LE(bar.m_finalHeight, chart.AxisHeight() + 1e-3);
            }
            break;
        }
        case GraphingSuite::Line: {
            // Not const like the other kinds, because FitTexts below changes which texts the chart
            // shows.
            OrbiskGraph_LineChart& chart = *suite.LineGraphEx;
            ExpectAxesKeepTheirRules(chart);
            // Each set has a point for each x value and one piece fewer than points: five values
            // in two sets make 10 points and 8 pieces.
            const size_t sets = chart.IsMultiSet() ? size_t(chart.SetCount()) : 1;
            EXPECT_EQ(chart.Points().size(), size_t(chart.GetTotalXValues()) * sets);
            EXPECT_EQ(chart.Lines().size(), (size_t(chart.GetTotalXValues()) - 1) * sets);
            for (const OrbiskGraph_Point& point : chart.Points())
                EXPECT_TRUE(Inside(chart, point.position));
            // On a phone's plot the texts that show keep clear of each other.
            chart.FitTexts(280, 280, 7, 8, 19, 8);
            // Meets each pair once. A hidden text may overlap anything, so a pair counts only when
            // both texts show.
            for (size_t a = 0; a < chart.Points().size(); ++a) {
                for (size_t b = a + 1; b < chart.Points().size(); ++b) {
                    const bool both = chart.TextShown(a) && chart.TextShown(b);
                    EXPECT_FALSE(both && chart.TextBox(a).intersects(chart.TextBox(b))) << a << " and " << b;
                }
            }
            break;
        }
        case GraphingSuite::Area: {
            const OrbiskGraph_AreaChart& chart = *suite.AreaChartEx;
            ExpectAxesKeepTheirRules(chart);
            EXPECT_EQ(chart.LeftText(), chart.XValues().first());
            for (const OrbiskGraph_Point& point : chart.Points())
                EXPECT_TRUE(Inside(chart, point.position));
            for (const ChartLine& line : chart.Lines())
                EXPECT_TRUE(Inside(chart, line.from) && Inside(chart, line.to));
            break;
        }
        case GraphingSuite::PieChart: {
            const OrbiskGraph_PieChart& chart = *suite.PieChartEx;
            ASSERT_EQ(chart.Slices().size(), size_t(chart.GetTotalXValues()));
            // Shares of the circle run from 0 to 1, and `fill` is where a slice ends, not how
            // large it is. Values of 40, 30 and 30 end at 0.4, 0.7 and 1, so each `fill` is the
            // next slice's expected start.
            float start = 0;
            for (const OrbiskGraph_PieSlice& slice : chart.Slices()) {
                EXPECT_NEAR(slice.start, start, 1e-4) << "each slice begins where the one before it ends";
                EXPECT_GE(slice.m_myProportion, 0);
                start = slice.fill;
            }
            // After the loop `start` holds the last slice's end. Values that are all zero would
            // leave it at 0, so this also needs a pick with some value in it.
            EXPECT_NEAR(start, 1, 1e-4) << "the slices fill the circle";
            break;
        }
        }
    }
}

TEST_F(GraphingSuiteTest, SpaceOnAChartOfValueSetsOnlyLogs)
{
    GraphingSuite suite;
    suite.MyGraphType = GraphingSuite::Area;
    suite.GraphSetNum = GraphingSuite::TwoSets;
    suite.StartTest();
    // Taken before the key press, to show afterwards that the refusal left both the values and the
    // drawing as they were.
    const QStringList before = suite.AreaChartEx->XValues();
    const int drawing = suite.AreaChartEx->Drawing();

    // Begun after StartTest, so that the messages looked for come from the key press.
    const LogCapture log;
    suite.AddValue();
    EXPECT_TRUE(log.Contains("ERROR: You cannot add individual value sets to this graph."));
    EXPECT_TRUE(log.Contains("You can only add individual sets to graphs that have one set of x and y values."));
    EXPECT_EQ(suite.AreaChartEx->XValues(), before);
    EXPECT_EQ(suite.AreaChartEx->Drawing(), drawing);
}

TEST_F(GraphingSuiteTest, SpaceAddsSlicesNamedAfterTheCountPlusTwo)
{
    GraphingSuite suite;
    suite.MyGraphType = GraphingSuite::PieChart;
    suite.TotalGraphPoints = 3;
    suite.StartTest();
    for (int press = 0; press < 3; ++press)
        suite.AddValue();
    // The first press finds three slices and names the new one 3 + 2 = 5, the next ones 4 + 2 and
    // 5 + 2. "Slice #4" is therefore skipped, and that gap is expected.
    EXPECT_EQ(suite.PieChartEx->XValues(),
              QStringList({"Slice #1", "Slice #2", "Slice #3", "Slice #5", "Slice #6", "Slice #7"}));
    EXPECT_EQ(suite.PieChartEx->Slices().size(), 6u);

    suite.MyGraphType = GraphingSuite::Line;
    // One set has to be chosen before the restart, as a chart of value sets takes no single
    // values.
    suite.GraphSetNum = GraphingSuite::OneSet;
    suite.StartTest();
    suite.AddValue();
    EXPECT_EQ(suite.LineGraphEx->XValues().last(), "5");
}

TEST_F(GraphingSuiteTest, AClickPicksAnyKindSetCountAndSize)
{
    GraphingSuite suite;
    suite.Seed(11);
    // A set keeps each kind once, so its size after forty clicks tells whether all four kinds came
    // up.
    QSet<int> kinds;
    for (int click = 0; click < 40; ++click) {
        suite.PickRandomTest();
        kinds.insert(suite.MyGraphType);
        EXPECT_GE(suite.TotalGraphPoints, 2);
        EXPECT_LE(suite.TotalGraphPoints, 19);
    }
    EXPECT_EQ(kinds.size(), 4);
}

} // namespace
