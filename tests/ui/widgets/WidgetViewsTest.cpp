/*
 * Runs the views inside a window and checks what a user would see after drags, taps, keys and
 * wheel turns. Each test opens a screen by name, plays script lines through the driver and then
 * reads text or item properties. The helpers share the fixture's driver, so each step starts from
 * the state the last one left: focus, scroll offset and window size carry over within a test.
 */
#include "driver/Driver.h"
#include "support/Sandbox.h"
#include "ui/widgets/settings/SettingRow.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

namespace {

class WidgetViews : public Sandbox {
protected:
    void Play(std::initializer_list<const char*> lines)
    {
        for (const char* line : lines)
            driver.Run(line);
    }

    // A name the item does not have reads as 0, so a check against 0 needs the property's exact
    // name.
    double Read(const QString& target, const char* name) { return driver.Reach(target)->property(name).toDouble(); }

    void TurnMouseWheel(const QString& target, QPoint angle)
    {
        const QQuickItem* item = driver.Reach(target);
        const QPointF point = item->mapToScene(item->boundingRect().center());
        // Angles count in eighths of a degree, so -120 is one notch of a common wheel, turned
        // towards the user.
        QWheelEvent event(point, point, {}, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&driver.Window(), &event);
        driver.Settle();
    }

    Driver driver{TheDevice(), {360, 640}};
};

TEST_F(WidgetViews, AWheelTurnsByDragTapKeysAndMouseWheel)
{
    driver.OpenScreen("Wheels");
    Play({"drag @WholeWheel 0 -120", "see 4 1/2 medium", "tap kg", "see 4 1/2 kg", "key Up", "see 4 1/2 lbs"});
    TurnMouseWheel("@FractionWheel", {0, -120});
    driver.See("4 2/3 lbs");
    EXPECT_EQ(Read("@Page", "contentY"), 0);
    // Focus is still on the unit wheel; two steps back reach the whole numbers, whose last value
    // is 999.
    Play({"key Shift+Tab", "key Shift+Tab", "key End", "see 999 2/3 lbs"});
}

TEST_F(WidgetViews, SidewaysDragsMoveTheCarouselRowsAndStripButNotThePage)
{
    driver.OpenScreen("Swipes");
    driver.Resize({320, 480});
    Play({"drag @Carousel -170 10", "tap @Card1", "see Chose Bench Press", "tap @NextCard", "key Left"});
    EXPECT_EQ(Read("@Carousel", "currentIndex"), 1);
    // Two notches take the carousel from card 1 to card 3.
    TurnMouseWheel("@Carousel", {0, -240});
    EXPECT_EQ(Read("@Carousel", "currentIndex"), 3);
    Play({"drag @SwipeRow0 -130 0", "gone Tapped", "tap @Remove0", "see Remove was pressed"});
    Play({"tap Left only", "key Left", "tap @Remove0"});
    EXPECT_EQ(Read("@Page", "contentY"), 0);

    driver.Drag("@Carousel", {5, -80});
    EXPECT_GT(Read("@Page", "contentY"), 0);
    driver.ScrollTo("@Strip");
    driver.Drag("@Strip", {-100, 5});
    EXPECT_GT(Read("@Strip", "contentX"), 0);
    // Taken after the sideways drag, so the comparison below measures the downward drag alone.
    const double pageY = Read("@Page", "contentY");
    driver.Drag("@Strip", {5, 80});
    EXPECT_LT(driver.Window().findChild<QQuickItem*>("Page")->property("contentY").toDouble(), pageY);
}

TEST_F(WidgetViews, TheGridFollowsTheScreensShapeAndJumpsToALetter)
{
    driver.OpenScreen("Grids");
    Play({"see Phone", "tap @LetterM", "see M1", "key Tab", "key Tab", "key Tab", "key Y", "see Y6"});
    EXPECT_EQ(Read("@Grid", "columns"), 4);

    driver.Resize({1180, 820});
    driver.See("Tablet Landscape");
    EXPECT_EQ(Read("@Grid", "columns"), 10);
    driver.Resize({820, 1180});
    Play({"see Tablet Portrait", "tap @ToggleLayout", "see Phone"});

    TheDevice().SetSafeAreaMargins({0, 40, 0, 20});
    driver.Settle();
    const QQuickItem* grid = driver.Reach("@Grid");
    EXPECT_EQ(driver.Reach("@BackButton")->parentItem()->y(), 40);
    // The window is 1180 high and the lower margin 20, which leaves the grid's end at 1160.
    EXPECT_EQ(grid->mapToScene({0, grid->height()}).y(), 1160);
}

TEST_F(WidgetViews, RowsCopyOpenLinksAndCollapse)
{
    driver.OpenScreen("Widgets");
    Play({"tap @TextRow", "see Steady", "tap @CopyRow", "tap @WebLink"});
    EXPECT_EQ(TheDevice().clipboard, "Friend code 4F7K-22");
    EXPECT_EQ(TheDevice().openedUrls, QList{QUrl("https://example.org")});

    TheDevice().failing = true;
    Play({"tap @WebLink", "see could not be opened", "tap Links and labels", "gone Friend code"});
    EXPECT_FALSE(FrameLoop::Instance().WantsFrame());
}

TEST_F(WidgetViews, SettingRowsTakeTheirValuesFromTheirDialogs)
{
    driver.OpenScreen("SettingRows");
    Play({"tap @username", "key End", "type ada", "key Enter", "see Account: ada"});
    // The old password is not shown, and six typed letters come back as six dots while the row
    // keeps the plain text.
    Play({"tap @password", "gone correct horse", "type hunter", "key Enter", "see Password: ••••••"});
    EXPECT_EQ(SettingRow::FindVariable("password")->GetValue(), "hunter");
    Play({"tap @glasses", "key Ctrl+A", "type 6.5", "key Enter", "see Glasses a Day: 6"});
    Play({"tap @weight", "key Ctrl+A", "type 150", "key Enter", "see Weight: 150 lbs"});
    Play({"tap @themeMode", "tap Dark Mode", "see Theme: Dark Mode"});
    Play({"tap @meal", "tap Dinner", "tap Dinner", "see First Meal: Dinner", "tap @metric", "see Metric Units: No"});

    SettingRow* metric = SettingRow::FindVariable("metric");
    EXPECT_FALSE(metric->MyBoolIndicator->IsOn());
    // An inactive row can no longer be found by its variable name.
    metric->SetActive(false);
    EXPECT_EQ(SettingRow::FindVariable("metric"), nullptr);
}

} // namespace
