/*
 * Checks a pie chart twice over: first the numbers it works out for slices, legend and reveal,
 * then the pixels that the pie and its cover paint from them. Slices are stored as running shares
 * of the circle, and the painting tests rely on these being drawn counter-clockwise from the top.
 * The painted items are given a size before they are rendered into an image, with no window
 * involved. Known pixels on either side of an edge then show the direction, the outline and the
 * order of painting.
 */
#include "charts/ChartPaint.h"
#include "charts/OrbiskGraph_PieChart.h"
#include "support/Sandbox.h"

#include <QPainter>

namespace {

using PieChartTest = Sandbox;

TEST_F(PieChartTest, SlicesTakeTheirShareAndLabelItInTheirMiddle)
{
    // An empty list of angles means that the case checks the texts only. Percentages keep at most
    // two decimals and drop trailing zeros: 45 of 225 is "20%", 60 of 225 is "26.67%".
    const struct {
        QList<float> values;
        QStringList texts;
        std::vector<float> angles;
    } cases[] = {
        {{40, 30, 30}, {"40%", "30%", "30%"}, {72, 198, 306}},
        {{33.3f, 33.3f, 33.3f}, {"33.33%", "33.33%", "33.33%"}, {60, 180, 300}},
        {{120, 45, 60}, {"53.33%", "20%", "26.67%"}, {}},
    };
    for (const auto& [values, texts, angles] : cases) {
        OrbiskGraph_PieChart chart;
        chart.SetUpGraphViaValues({"a", "b", "c"}, values, {Qt::red, Qt::green, Qt::blue}, "");
        ASSERT_EQ(chart.Slices().size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(chart.Slices()[i].text, texts[i]);
            if (!angles.empty()) {
                // The angle points at the slice's middle, in degrees. For 40, 30, 30 the second
                // slice runs from 40% to 70%, so its middle is 55% of 360, or 198.
                EXPECT_NEAR(chart.Slices()[i].textAngle, angles[i], 1e-3);
            }
        }
        EXPECT_NEAR(chart.Slices().back().fill, 1, 1e-6);
    }

    OrbiskGraph_PieChart chart;
    chart.SetUpGraphViaValues({"a", "b", "c"}, {40, 30, 30}, {}, "");
    // `fill` adds up the slices so far: the second one ends at 0.4 + 0.3.
    EXPECT_NEAR(chart.Slices()[0].fill, 0.4, 1e-6);
    EXPECT_NEAR(chart.Slices()[1].fill, 0.7, 1e-6);
    EXPECT_NEAR(chart.Slices()[1].start, 0.4, 1e-6);
}

TEST_F(PieChartTest, NegativeValuesCountByTheirSizeAndKeepTheirSignInTheLegend)
{
    OrbiskGraph_PieChart chart;
    const LogCapture log;
    chart.SetUpGraphViaValues({"a", "b", "c"}, {-10, 30, 0}, {}, "");
    EXPECT_EQ(log.Text().count("NOTE: Pie Charts are made to show the total percentage"), 1);
    EXPECT_EQ(log.Text().count("We recommend only using positive values"), 1);
    // The sizes add up to 10 + 30 + 0 = 40, so -10 takes a quarter. Using the signed sum of 20
    // would give shares of -50% and 150%.
    EXPECT_EQ(chart.Slices()[0].text, "25%");
    EXPECT_EQ(chart.Slices()[1].text, "75%");
    EXPECT_EQ(chart.Slices()[2].text, "0%");
    EXPECT_EQ(chart.Legend()[0].text, "a\n\n-10 ");
}

TEST_F(PieChartTest, ASortedOrderRewritesTheStoredValues)
{
    OrbiskGraph_PieChart chart;
    chart.SliceDisplayOrder = PieChart::DescendingOrder;
    chart.SetUpGraphViaValues({"A", "B", "C"}, {10, 30, 20}, {Qt::red, Qt::green, Qt::blue}, "");
    // Names, colours and values have to move together, or a slice would show another one's name or
    // colour. B has 30 of 60, hence the 50% below.
    EXPECT_EQ(chart.XValues(), QStringList({"B", "C", "A"}));
    EXPECT_EQ(chart.Colors(), QList<QColor>({Qt::green, Qt::blue, Qt::red}));
    EXPECT_EQ(chart.Legend()[0].name, "B");
    EXPECT_EQ(chart.Slices()[0].text, "50%");

    chart.SliceDisplayOrder = PieChart::AscendingOrder;
    // The added value is sorted in with the stored ones and not left at the end: 10, 15, 20, 30.
    chart.AddSingleValueSetToGraph("D", 15, Qt::cyan, "");
    EXPECT_EQ(chart.XValues(), QStringList({"A", "D", "C", "B"}));
}

TEST_F(PieChartTest, TheLegendGivesNameValueAndUnit)
{
    OrbiskGraph_PieChart chart;
    chart.SetUpGraphViaValues({"Carbs", "Fat"}, {52.25f, 10}, {}, "");
    // The legend rounds to one decimal, 52.25 to 52.3, and shows a whole number without one. The
    // space before the unit stays even when the unit is empty.
    EXPECT_EQ(chart.Legend()[0].text, "Carbs\n\n52.3 ");
    chart.SetUpGraphViaValues({"Carbs", "Fat"}, {52.25f, 10}, {}, "g");
    EXPECT_EQ(chart.Legend()[1].text, "Fat\n\n10 g");
    EXPECT_EQ(chart.Legend()[1].value, "10 g");
}

TEST_F(PieChartTest, TheCoverUnwindsAtOnceOrSliceBySlice)
{
    OrbiskGraph_PieChart chart;
    chart.SetUpGraphViaValues({"a", "b", "c"}, {50, 25, 25}, {}, "");
    // With no reveal time set, nothing is covered from the first moment.
    EXPECT_EQ(chart.CoverAt(0), 0);
    EXPECT_EQ(chart.RevealLength(), 0);

    chart.ChartShowType = PieChart::SliceBySlice;
    chart.ChartRevealTime = 1;
    // Seconds since the start, and the share still covered. The numbers fit a wait of 0.5, a
    // second per slice and a pause of 0.25 between slices: the first slice of 0.5 is half open at
    // 1.0, and the second opens from 1.75 to 2.75. In all that is 0.5 + 3 + 2 x 0.25 = 4 seconds.
    const std::pair<float, float> moments[] = {
        {0.45f, 1},      {1.0f, 0.75f}, {1.6f, 0.5f},   {1.75f, 0.5f},
        {2.25f, 0.375f}, {2.9f, 0.25f}, {3.5f, 0.125f}, {4.0f, 0},
    };
    for (const auto& [seconds, cover] : moments)
        EXPECT_NEAR(chart.CoverAt(seconds), cover, 1e-5) << seconds;
    EXPECT_FLOAT_EQ(chart.RevealLength(), 4.0f);

    chart.ChartShowType = PieChart::FullReveal;
    // Here the whole pie opens in one go after the same half second, so at 1.0 half of the reveal
    // time has passed.
    EXPECT_EQ(chart.CoverAt(0.49f), 1);
    EXPECT_FLOAT_EQ(chart.CoverAt(1.0f), 0.5f);
    EXPECT_EQ(chart.CoverAt(1.6f), 0);
    // Nothing of the cover stays up once the reveal has run, whatever the rounding.
    chart.ChartRevealTime = 0.8f;
    // Compared exactly, as a tolerance would let a thin sliver of cover pass.
    EXPECT_EQ(chart.CoverAt(chart.RevealLength()), 0);
}

TEST_F(PieChartTest, AllZeroValuesGiveEmptySlicesAndSayWhy)
{
    OrbiskGraph_PieChart chart;
    // The total is zero, so a share cannot be had by dividing by it; the slices stay, each empty
    // and labelled "0%".
    chart.SetUpGraphViaValues({"a", "b"}, {0, 0}, {}, "");
    ASSERT_EQ(chart.Slices().size(), 2u);
    EXPECT_EQ(chart.Slices()[1].fill, 0);
    EXPECT_EQ(chart.Slices()[1].text, "0%");
    EXPECT_FALSE(chart.Note().isEmpty());

    // The same chart then takes a proper value, and the two empty slices must be gone.
    chart.SetUpGraphViaValues({"a"}, {5}, {}, "");
    EXPECT_EQ(chart.Slices().size(), 1u);
    EXPECT_EQ(chart.Slices()[0].text, "100%");
}

/// What `paint` paints on a transparent image of the item's size.
template <typename Item>
QImage Painted(Item& item)
{
    // The item must have its size by now, since the image takes it over. A new QImage holds
    // undefined pixels, so it is cleared before painting.
    QImage image(item.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}

TEST_F(PieChartTest, ThePaintedPieTurnsFromTheTopWithItsEdgesOutlinedAndTheCoverRunsBackFromThere)
{
    // A quarter given red, the rest in the series' colour, on a 200 x 100 item: a pie of radius 50 round (100, 50).
    OrbiskGraph_PieChart chart;
    chart.SetUpGraphViaValues({"a", "b"}, {25, 75}, {Qt::red, QColor()}, "");
    ChartPie pie;
    pie.setSize({200, 100});
    pie.SetChart(&chart);
    pie.SetSeries({Qt::blue});
    pie.SetOutline(Qt::white);
    pie.SetStroke(4);
    QImage image = Painted(pie);
    // Counter-clockwise from twelve o'clock, the first quarter is the top left one.
    EXPECT_EQ(image.pixelColor(80, 30), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(120, 30), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(80, 70), QColor(Qt::blue));
    // Each slice outlines the edge it ends on; the next one, painted over it, hides the outline's half on its side.
    EXPECT_EQ(image.pixelColor(100, 20), QColor(Qt::white));
    // The red slice ends along y = 50, and a stroke of 4 reaches from 48 to 52. Blue is painted
    // later and covers the lower half, so 49 is white and 51 is blue.
    EXPECT_EQ(image.pixelColor(70, 49), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(70, 51), QColor(Qt::blue));
    // The pie spans x from 50 to 150; the rest of the wide item has to stay transparent.
    EXPECT_EQ(image.pixelColor(10, 50).alpha(), 0);
    EXPECT_EQ(image.pixelColor(190, 50).alpha(), 0);

    chart.DisplayOutline = false;
    // The pie is only painted again, without being given the chart a second time, so it has to
    // look up the outline setting as it paints.
    image = Painted(pie);
    // Both pixels lie within two of the edge at x = 100, where the outline was, so they would be
    // white if it were still drawn.
    EXPECT_EQ(image.pixelColor(101, 20), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(98, 20), QColor(Qt::red));

    // A single value is a whole disc, without the edges of a slice.
    chart.DisplayOutline = true;
    chart.SetUpGraphViaValues({"a"}, {5}, {Qt::red}, "");
    image = Painted(pie);
    // This is the spot that was white between the slices above.
    EXPECT_EQ(image.pixelColor(100, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(60, 50), QColor(Qt::red));

    // Half covered: what is left to reveal runs back from the top, over the right half, and past the pie's edge.
    ChartPieCover cover;
    cover.setSize({200, 100});
    cover.SetOutline(Qt::green);
    cover.SetStroke(2);
    cover.SetShare(0.5);
    image = Painted(cover);
    EXPECT_EQ(image.pixelColor(130, 50), QColor(Qt::green));
    // The pie's edge is at x = 150. The cover's stroke of 2 takes it one pixel further, so that it
    // also hides the rim.
    EXPECT_EQ(image.pixelColor(151, 50), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(70, 50).alpha(), 0);
    // A share of zero must paint nothing at all, not even an outline.
    cover.SetShare(0);
    EXPECT_EQ(Painted(cover).pixelColor(130, 50).alpha(), 0);
}

} // namespace
