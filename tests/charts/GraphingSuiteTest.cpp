#include "charts/GraphingSuite.h"
#include "support/Sandbox.h"

namespace {

using GraphingSuiteTest = Sandbox;

TEST_F(GraphingSuiteTest, ATestFillsOnlyTheChartOfItsKind)
{
    GraphingSuite suite;
    suite.Seed(7);
    suite.StartTest();
    EXPECT_EQ(suite.BarChartEx->XValues(), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(suite.BarChartEx->Colors().size(), 5);
    EXPECT_EQ(suite.BarChartEx->YValueLabel(), "Hrs");
    EXPECT_EQ(suite.BarChartEx->TitleX(), "Day");
    EXPECT_EQ(suite.LineGraphEx->GetTotalXValues(), 0);

    suite.MyGraphType = GraphingSuite::Area;
    suite.StartTest();
    EXPECT_EQ(suite.AreaChartEx->YValues(), QList<float>(5, 150));
    EXPECT_EQ(suite.AreaChartEx->TitleY(), "Profit");

    suite.MyGraphType = GraphingSuite::Line;
    suite.GraphSetNum = GraphingSuite::ThreeSets;
    suite.TotalGraphPoints = 4;
    suite.StartTest();
    EXPECT_EQ(suite.LineGraphEx->SetCount(), 3);
    EXPECT_EQ(suite.LineGraphEx->Points().size(), 12u);
    for (const float value : suite.LineGraphEx->ValueSet(2)) {
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 250);
    }
}

TEST_F(GraphingSuiteTest, SpaceOnAChartOfValueSetsOnlyLogs)
{
    GraphingSuite suite;
    suite.MyGraphType = GraphingSuite::Area;
    suite.GraphSetNum = GraphingSuite::TwoSets;
    suite.StartTest();
    const QStringList before = suite.AreaChartEx->XValues();
    const int drawing = suite.AreaChartEx->Drawing();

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
    EXPECT_EQ(suite.PieChartEx->XValues(),
              QStringList({"Slice #1", "Slice #2", "Slice #3", "Slice #5", "Slice #6", "Slice #7"}));
    EXPECT_EQ(suite.PieChartEx->Slices().size(), 6u);

    suite.MyGraphType = GraphingSuite::Line;
    suite.GraphSetNum = GraphingSuite::OneSet;
    suite.StartTest();
    suite.AddValue();
    EXPECT_EQ(suite.LineGraphEx->XValues().last(), "5");
}

TEST_F(GraphingSuiteTest, AClickPicksAnyKindSetCountAndSize)
{
    GraphingSuite suite;
    suite.Seed(11);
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
