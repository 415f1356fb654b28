/*
 * Drives the app through its screens and its touch handling. One test opens each screen the driver
 * lists, with the device set unreachable, checks the models and goes through four window sizes in
 * search of controls without an accessible name. The other sends synthetic finger events to one
 * window, where a shared lambda does both drags and taps, and judges them by the texts that
 * appear.
 */
#include "driver/Items.h"
#include "driver/Previews.h"
#include "faults/FaultSandbox.h"
#include "support/ModelCheck.h"

#include "app/Scenes.h"

#include <QtTest/qtesttouch.h>

namespace {

class EveryScreen : public Sandbox {};

TEST_F(EveryScreen, OpensAtEverySizeWithoutAWarningAndNamesItsControls)
{
    for (const QString& name : Driver::ScreenNames()) {
        SCOPED_TRACE(name.toStdString());
        Restart(name);
        TheDevice().SetReachable(false);
        RegisterScenes();
        Driver app(TheDevice());
        try {
            app.OpenScreen(name);
            CheckModelsUnder(&SceneManager::Instance());
            for (const QSize size : {QSize(360, 640), QSize(390, 844), QSize(820, 1180), QSize(1180, 820)}) {
                app.Resize(size);
                for (QQuickItem* item : Items::Existing(app.Window())) {
                    EXPECT_FALSE(Items::IsControl(item) && Items::AccessibleNameOf(item).isEmpty())
                        << item->metaObject()->className() << " @" << item->objectName().toStdString()
                        << " has no name";
                }
            }
            app.Close();
        } catch (const DriveError& error) {
            // A screen that cannot be driven fails the test without ending it, so the loop goes on
            // to the next name.
            ADD_FAILURE() << error.what();
        }
    }
}

class Touch : public DietSandbox {};

TEST_F(Touch, AFingerScrollsTheGridOpensATileAndTurnsAWheel)
{
    Driver& app = OpenDiet();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const auto touch = [&](QQuickItem* item, QPoint distance = {}) {
        const QPoint from = Items::RectangleOf(item).center().toPoint();
        QTest::touchEvent(&app.Window(), screen.get()).press(0, from);
        // A null distance makes a tap, with no moves at all. Otherwise ten moves share the
        // distance, so {0, -150} climbs 15 pixels a step.
        for (int move = 1; move <= 10 && !distance.isNull(); ++move) {
            QTest::touchEvent(&app.Window(), screen.get()).move(0, from + distance * (move / 10.0));
            // Qt holds a finger's moves back until it draws.
            (void)app.Window().grabWindow();
            StepFrames();
        }
        StepFrames(distance.isNull() ? 1 : 15);
        QTest::touchEvent(&app.Window(), screen.get()).release(0, from + distance);
        app.Settle();
    };

    QQuickItem* tile = app.Reach("Banana");
    const QQuickItem* grid = tile;
    // The climb ends only at a grid view, so the tile must lie inside one.
    while (!grid->inherits("QQuickGridView"))
        grid = grid->parentItem();
    const double before = grid->property("contentY").toDouble();
    touch(tile, {0, -150});
    // The drag must scroll without also counting as a tap, which would open the tile and bring up
    // "Log Food".
    EXPECT_GT(grid->property("contentY").toDouble(), before + 50);
    EXPECT_FALSE(app.Has("Log Food"));

    app.ScrollTo("Banana");
    touch(app.Reach("Banana"));
    app.See("1 medium");
    touch(app.Reach("@WholeNumberScroll"), {0, -40});
    app.See("210");
    touch(app.Reach("Log Food"));
    app.See("1376");
}

} // namespace
