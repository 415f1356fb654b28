/*
 * A Driver finds views by their text or by @ and an object name, then taps, drags and scrolls them
 * in a window. The fixture writes a page to a temporary file, registers it as the home screen and
 * lets the driver settle before a test starts. Each tapped button stores its caption in the page,
 * and Tapped reads it back, so success is judged by the view and not by the driver. Refusals are
 * judged by their message, which Failure catches.
 */
#include "driver/Driver.h"
#include "driver/Previews.h"
#include "support/Sandbox.h"
#include "ui/stack/ScreenStackItem.h"

#include <QQuickItem>
#include <gmock/gmock.h>

namespace {

/// One page of views of every kind that a finger scrolls: a long recycling list, a sideways one, a sideways list far
/// down a view that clips it, and a button under a pane that takes its presses.
class Reach : public Sandbox {
protected:
    Reach()
    {
        QFile file(m_views.filePath("Views.qml"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"(import QtQuick
import Kindora.Ui
Item {
    id: page
    required property UIState screen
    property string tapped
    component Row: Button { width: 100; height: 50; onClicked: page.tapped = text }
    ListView {
        objectName: "Rows"
        width: parent.width; height: 300; clip: true
        model: 60
        delegate: Row { width: 390; text: "Row " + index }
    }
    ListView {
        objectName: "Columns"
        y: 310; width: parent.width; height: 60; clip: true
        orientation: ListView.Horizontal
        model: 30
        delegate: Row { text: "Column " + index }
    }
    Flickable {
        objectName: "Outer"
        y: 380; width: parent.width; height: 300; clip: true
        contentHeight: 1200
        ListView {
            objectName: "Cards"
            y: 1000; width: parent.width; height: 60
            orientation: ListView.Horizontal
            model: 30
            delegate: Row { text: "Card " + index }
        }
    }
    Row { y: 700; text: "Under" }
    MouseArea { objectName: "Pane"; y: 690; width: 200; height: 70 }
}
)");
        // Closing writes out what is still buffered; the page is loaded from this file later.
        file.close();
        RegisterDeveloperScreens();
        ScreenRegistry::Instance().AddAs<UIState>("Views", QUrl::fromLocalFile(file.fileName()), ScreenOptions::Tab());
        m_manager = Make<UIManager>();
        m_manager->DefaultState = "Views";
        m_driver.Settle();
    }
    // Members are destroyed after this body, so the scene unloads while the driver and the page's
    // directory still exist.
    ~Reach() override { SceneManager::Instance().Unload(); }

    QString Tapped() const
    {
        return m_driver.Window()
            .findChild<ScreenStackItem*>()
            ->ViewOf(m_manager->CurrentState())
            ->property("tapped")
            .toString();
    }

    std::string Failure(const std::function<void()>& step)
    {
        // Only a DriveError becomes text; other exceptions go on and fail the test. A step that
        // succeeds gives "no failure", which matches none of the expected messages.
        try {
            step();
        } catch (const DriveError& error) {
            return error.what();
        }
        return "no failure";
    }

    QTemporaryDir m_views;
    Driver m_driver{TheDevice()};
    UIManager* m_manager = nullptr;
};

} // namespace

TEST_F(Reach, ATapTakesOnlyWhatIsOnScreenAndFreeAndSaysWhyNot)
{
    // Rows are 50 high in a list of 300, so rows 0 to 5 show and Row 7, at 350, does not. Column 5
    // starts at 500, beyond the width of 390. The pane spans 690 to 760 and so covers the button
    // at 700 to 750.
    m_driver.Tap("Row 1");
    EXPECT_EQ(Tapped(), "Row 1");
    // Made by the list beyond its edge, or not made at all.
    EXPECT_THAT(Failure([&] { m_driver.Tap("Row 7"); }),
                testing::HasSubstr("is off screen, outside QQuickListView @Rows at 0,0 390x300; scroll to it first"));
    EXPECT_THAT(Failure([&] { m_driver.Tap("Row 40"); }), testing::HasSubstr("\"Row 40\" is not showing"));
    EXPECT_THAT(Failure([&] { m_driver.Drag("Column 5", {-100, 0}); }), testing::HasSubstr("is off screen"));
    EXPECT_THAT(Failure([&] { m_driver.Tap("Under"); }),
                testing::HasSubstr("is covered by QQuickMouseArea @Pane at 0,690 200x70"));
    // Nothing moved on its own.
    EXPECT_EQ(m_driver.Reach("@Rows")->property("contentY").toDouble(), 0);
    EXPECT_EQ(Tapped(), "Row 1");
}

TEST_F(Reach, ATextScrolledAwayIsNotSeenButExists)
{
    m_driver.See("Row 1");
    EXPECT_THAT(Failure([&] { m_driver.See("Row 7"); }),
                testing::HasSubstr("\"Row 7\" is off screen; scroll to it first"));
    EXPECT_FALSE(m_driver.Sees("Row 7"));
    // Row 7 has been made by the list though it is out of view, so it exists and is not gone. Row
    // 40 has not been made, which counts as gone.
    m_driver.Run("exists Row 7");
    EXPECT_THAT(Failure([&] { m_driver.Gone("Row 7"); }), testing::HasSubstr("\"Row 7\" is still there"));
    m_driver.Run("gone Row 40");
    EXPECT_THAT(Failure([&] { m_driver.Exists("Row 40"); }), testing::HasSubstr("no text contains \"Row 40\""));
    m_driver.ScrollTo("Row 7");
    m_driver.Run("see Row 7");
}

TEST_F(Reach, AScrollDragsEachKindOfViewBothWaysUntilTheTargetShows)
{
    // Down a recycling list and back, sideways and back, and down the outer view before along the list that it clips.
    for (const char* target : {"Row 7", "Row 55", "Row 0", "Column 25", "Column 0", "Card 20", "Card 0"}) {
        SCOPED_TRACE(target);
        m_driver.ScrollTo(target);
        m_driver.Tap(target);
        EXPECT_EQ(Tapped(), target);
    }
    // The cards lie at 1000 in a view 300 high, so they come into sight only once it has scrolled
    // past 700.
    EXPECT_GT(m_driver.Reach("@Outer")->property("contentY").toDouble(), 700);
}

TEST_F(Reach, AScrollThatNeverFindsItsTargetSaysHowFarItWent)
{
    const std::string failure = Failure([&] { m_driver.ScrollTo("Row 99"); });
    EXPECT_THAT(failure, testing::HasSubstr("\"Row 99\" is not showing after scrolling"));
    // The pattern must match the whole message, hence the open ends.
    EXPECT_THAT(failure, testing::MatchesRegex(".*@Rows [0-9]+ px down;.*"));
    // Scrolling cannot uncover this button, so the message names what covers it.
    EXPECT_THAT(Failure([&] { m_driver.ScrollTo("Under"); }),
                testing::HasSubstr("is covered by QQuickMouseArea @Pane"));
    // A failed search may leave the list far down; the next one must still find its row.
    m_driver.Run("scroll-to Row 30");
    m_driver.Tap("Row 30");
    EXPECT_EQ(Tapped(), "Row 30");
}
