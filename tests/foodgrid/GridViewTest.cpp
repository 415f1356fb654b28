/*
 * Works the grid on screen through a driver that taps, types and drags, and checks what the view
 * lays out. SetUp starts the diary, then the driver, then opens the grid, so each test begins with
 * the grid in front.
 */
#include "GridSandbox.h"
#include "driver/Driver.h"

#include <QQuickItem>

class GridViewTest : public GridSandbox {
protected:
    void SetUp() override
    {
        StartDiary();
        m_driver.emplace(TheDevice());
        OpenGrid();
    }

    std::optional<Driver> m_driver;
};

TEST_F(GridViewTest, ThousandsOfFoodsAndAVeryLongNameTakeOneScreenfulOfTiles)
{
    // The 18 characters repeated 12 times make 216, which are cut to 200.
    const QString longName = QString("Aa very long name ").repeated(12).left(200);
    for (int number = 0; number < 2000; ++number) {
        const auto food = std::make_shared<CustomFood>();
        food->SetDisplayName(number == 0 ? longName : "Soup " + QString::number(number));
        Foods().AddObjectLocal(food);
        Logs().AddRecentFood(food->ID());
    }
    m_driver->See(longName);
    QQuickItem* tile = m_driver->Reach(longName);
    EXPECT_LT(tile->childrenRect().bottom(), tile->height() + 1);

    m_driver->Tap("@LetterW");
    m_driver->See("Watermelon");
    m_driver->Tap("Search");
    m_driver->Type("soup 1");
    m_driver->See("Soup 1000");
    const auto* content = m_driver->Reach("@FoodGridGroup")->property("contentItem").value<QQuickItem*>();
    // "soup 1" matches 1111 foods (1, 10 to 19, 100 to 199 and 1000 to 1999), yet fewer than 80
    // items may exist, so tiles are made only for what is near the screen.
    EXPECT_LT(content->childItems().size(), 80);
    m_driver->Key("Escape");
    EXPECT_TRUE(RunUntilIdle());
}

TEST_F(GridViewTest, AMouseDragPullsTheRefreshIndicatorOut)
{
    GoOnline();
    float furthest = 0;
    RefreshGesture* gesture = Grid().Refresh();
    // The indicator has gone back to 0 by the time the drag returns, so its peak has to be caught
    // from the signal.
    QObject::connect(gesture, &RefreshGesture::changed, gesture,
                     [&] { furthest = std::max(furthest, gesture->Progress()); });
    m_driver->Drag("Almonds", {0, 250});
    EXPECT_EQ(furthest, 1);
    EXPECT_EQ(gesture->Progress(), 0);
    // The callback writes to a local variable, so it must be cut off before the test returns.
    gesture->disconnect(gesture);
}
