#include "daylog/day/DayLogBars.h"
#include "daylog/day/DayLogRow.h"
#include "support/Sandbox.h"

#include <QPainter>

namespace {

using DayLogBarsPaint = Sandbox;

QVariantList Bars(const std::vector<DayLogBar>& bars)
{
    QVariantList list;
    for (const DayLogBar& bar : bars)
        list.append(QVariant::fromValue(bar));
    return list;
}

/// Bars of a section's header as the day log sets them up, 320 wide.
void Arrange(DayLogBars& item, const QVariantList& bars)
{
    QFont font("Inter");
    font.setPixelSize(12);
    const std::pair<const char*, QVariant> properties[] = {
        {"font", font},
        {"smallestSize", 9},
        {"spacing", 8},
        {"barHeight", 4},
        {"radius", 2},
        {"gap", 2},
        {"dayOpacity", 0.5},
        {"fills", QVariant::fromValue(QList<QColor>{Qt::blue, Qt::red})},
        {"track", QColor(200, 200, 200)},
        {"captionColor", QColor(Qt::black)},
        {"bars", bars},
    };
    for (const auto& [name, value] : properties)
        EXPECT_TRUE(item.setProperty(name, value)) << name;
    item.setWidth(320);
    item.setHeight(item.implicitHeight());
}

TEST_F(DayLogBarsPaint, BarsShareTheWidthEvenlyUnlessACaptionNeedsMoreAndThenItShrinksToTheSmallestSize)
{
    DayLogBars item;
    Arrange(item, Bars({{"Net carbs", "19.9g", 0, 0, 0}, {"Fat", "9.4g", 0, 0, 0}}));
    std::vector<DayLogBars::Placed> placed = item.Layout();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].track, QRectF(0, item.height() - 4, 156, 4));
    EXPECT_EQ(placed[1].track, QRectF(164, item.height() - 4, 156, 4));
    EXPECT_EQ(placed[0].caption, "Net carbs 19.9g");
    EXPECT_EQ(placed[1].pixelSize, 12);
    EXPECT_EQ(item.Captions(), "Net carbs 19.9g, Fat 9.4g");

    // A caption longer than half the width: each bar gets its caption's share, and both still fit at full size.
    Arrange(item, Bars({{"Polyunsaturated fatty acids", "12.5g", 0, 0, 0}, {"Fat", "9.4g", 0, 0, 0}}));
    placed = item.Layout();
    EXPECT_GT(placed[0].track.width(), 2 * placed[1].track.width());
    EXPECT_LE(placed[0].track.width() + 8 + placed[1].track.width(), 320);
    EXPECT_EQ(placed[1].track.x(), placed[0].track.width() + 8);
    EXPECT_EQ(placed[0].pixelSize, 12);
    EXPECT_EQ(placed[1].pixelSize, 12);

    // Captions that need more than the whole width: they shrink, the longest no further than the smallest size.
    Arrange(item, Bars({{QString("Polyunsaturated fat ").repeated(3), "1g", 0, 0, 0}, {"Fat", "9.4g", 0, 0, 0}}));
    placed = item.Layout();
    EXPECT_GT(placed[0].track.width(), 4 * placed[1].track.width());
    EXPECT_EQ(placed[0].pixelSize, 9);
    EXPECT_LT(placed[1].pixelSize, 12);
}

TEST_F(DayLogBarsPaint, EachBarShowsItsTrackTheDayPaleAndTheSectionsStretchUnderItsCaption)
{
    DayLogBars item;
    Arrange(item, Bars({{"Net carbs", "19.9g", 0.5f, 0.25f, 0.5f}, {"Fat", "9.4g", 1, 0, 1}}));
    QImage image(int(item.width()), int(item.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        item.paint(&painter);
    }
    const int barY = int(item.height()) - 2;
    const auto at = [&](int x) { return image.pixelColor(x, barY); };
    // The first bar, 156 wide: the day pale over its first half, the section from a quarter to a half.
    const QColor pale = at(20);
    EXPECT_NEAR(pale.red(), 100, 2);
    EXPECT_NEAR(pale.blue(), 228, 2);
    EXPECT_EQ(at(60), QColor(Qt::blue));
    EXPECT_EQ(at(120), QColor(200, 200, 200));
    // Nothing between the bars; the second one is the section's all the way.
    EXPECT_EQ(at(160), QColor(Qt::white));
    EXPECT_EQ(at(240), QColor(Qt::red));

    // Each caption is written over its own bar, and nowhere else.
    const auto inked = [&](int from, int to) {
        for (int y = 0; y < barY - 3; ++y)
            for (int x = from; x < to; ++x)
                if (image.pixelColor(x, y).lightness() < 100)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(0, 40));
    EXPECT_FALSE(inked(157, 163));
    EXPECT_TRUE(inked(164, 190));
    EXPECT_FALSE(inked(260, 320));
}

} // namespace
