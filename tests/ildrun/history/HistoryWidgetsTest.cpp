/*
 * Checks the two animated widgets of the history: a bar chart whose bars grow in turn, and a text
 * panel whose lines fade in in turn. Each widget is created on the scene, given its values and
 * then moved on by frames or seconds, so that the tests can look at it before, during and after
 * the animation. A bar has a target, set at once by a change of values, and a top that travels
 * towards it.
 */
#include "ildrun/history/HistoryWidgets.h"
#include "ildrun/history/HistorySandbox.h"
#include "support/Stepping.h"

namespace {

using HistoryWidgetsTest = HistorySandbox;

// Tenths are cut, not rounded: 7.99 gives 7.9. Negative values read as 0.0.
TEST_F(HistoryWidgetsTest, ABarsLabelKeepsItsTenthsRoundedDown)
{
    const std::pair<float, QString> cases[] = {{16.55f, "16.5 hrs"}, {0, "0.0 hrs"},     {-2, "0.0 hrs"},
                                               {2.04f, "2.0 hrs"},   {7.99f, "7.9 hrs"}, {12, "12.0 hrs"}};
    for (const auto& [value, label] : cases)
        EXPECT_EQ(MultiBarGrapher::Label(value, " hrs"), label) << value;
}

TEST_F(HistoryWidgetsTest, BarsGrowOneAfterAnotherToTheirShareOfTheHighestValue)
{
    StartIldrun();
    auto* chart = Component::Create<MultiBarGrapher>(Scene(), 3);
    chart->setObjectName("FastChart");
    chart->lowestValue = 10;
    StepFrames(2);
    ASSERT_EQ(chart->AllBars().size(), 3u);
    EXPECT_EQ(chart->AllBars()[0].label, "0.0 hrs");
    EXPECT_EQ(chart->AllBars()[0].top, -30);

    {
        // The block limits the capture to the refused call: two values for three bars. The log
        // message names the chart by its object name.
        LogCapture log;
        chart->ChangeGraphValues({1, 2});
        EXPECT_TRUE(log.Contains("Values do not match array size. See FastChart"));
    }
    EXPECT_EQ(chart->AllBars()[0].target, -30) << "A refused change changes nothing";

    chart->ChangeGraphValues({5, 20, 0});
    EXPECT_EQ(chart->GraphHighEnd(), 20);
    // From the empty bar's top at -30 to the highest point at 200.
    EXPECT_FLOAT_EQ(chart->AllBars()[0].target, 230 * 0.25f - 30);
    EXPECT_FLOAT_EQ(chart->AllBars()[1].target, 200);
    EXPECT_FLOAT_EQ(chart->AllBars()[2].target, -30);
    EXPECT_EQ(chart->AllBars()[1].label, "20.0 hrs");

    StepFrames(3);
    EXPECT_NE(chart->AllBars()[0].top, -30);
    EXPECT_EQ(chart->AllBars()[1].top, -30) << "The second waits for the first";
    PassTime(3);
    EXPECT_FALSE(chart->IsGrowing());
    EXPECT_NEAR(chart->AllBars()[1].top, 200, 0.05);

    chart->lowestValue = 0;
    chart->ChangeGraphValues({0, 0, 0});
    EXPECT_EQ(chart->AllBars()[1].target, -30) << "No value at all gives empty bars, not a division by zero";
    chart->ChangeGraphValues({40, 10, 20});
    // Ends the animation without any time passing: 20 is half of 40, so the third bar stands at 85
    // at once.
    chart->EndGraphGrowth();
    EXPECT_FALSE(chart->IsGrowing());
    EXPECT_FLOAT_EQ(chart->AllBars()[2].top, 230 * 0.5f - 30);
}

TEST_F(HistoryWidgetsTest, LinesFadeInInTurnAndVanishWhenThePanelHides)
{
    StartIldrun();
    auto* panel = Component::Create<FadeBodyText>(Scene());
    panel->FadeInTitles = true;
    panel->TitleColor = Qt::black;
    panel->BodyColor = QColor(0x66, 0x6C, 0x85);
    panel->SetLines({{"Start", "Pick a fast"}, {"Water", "Count your glasses"}});
    EXPECT_EQ(panel->Lines()[0].bodyColor.alphaF(), 0);
    // Titles start transparent as well because FadeInTitles is set.
    EXPECT_EQ(panel->Lines()[0].titleColor.alphaF(), 0);

    panel->SetEnabled(true);
    StepFrames(5);
    EXPECT_GT(panel->Lines()[0].bodyColor.alphaF(), 0);
    EXPECT_EQ(panel->Lines()[1].bodyColor.alphaF(), 0) << "The second line waits for the first";
    PassTime(3);
    EXPECT_FALSE(panel->IsFading());
    EXPECT_EQ(panel->Lines()[1].bodyColor, panel->BodyColor);
    EXPECT_EQ(panel->Lines()[1].titleColor, panel->TitleColor);

    // No frame passes before the checks, so hiding has to clear the colours immediately and not
    // fade them out.
    panel->SetEnabled(false);
    EXPECT_EQ(panel->Lines()[0].bodyColor.alphaF(), 0);
    EXPECT_EQ(panel->Lines()[1].titleColor.alphaF(), 0);
}

} // namespace
