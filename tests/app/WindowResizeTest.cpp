#include "driver/Items.h"
#include "driver/fixtures/VormackSandbox.h"
#include "vormack/plans/VormackSelectEditor.h"

#include <qpa/qwindowsysteminterface.h>

namespace {

class WindowResize : public VormackSandbox {};

// A layout arranges itself at once when its size changes. A window that is resized after a list's rows were rebuilt
// and the old ones deleted, before any frame, must find the layouts knowing the new rows, not the deleted ones.
TEST_F(WindowResize, ReachesTheRowsOfAListRebuiltSinceTheLastFrame)
{
    Driver& app = OpenVormack({820, 1180});
    for (const char* name : {"Arms", "Back", "Legs"}) {
        auto plan = std::make_shared<VormackBlueprint>();
        plan->SetName(name);
        Exercises().AddVormack(plan);
    }
    Top<VormackSelectEditor>().Refresh();
    app.Settle();

    // The new size is on its way as the rows are rebuilt and the old ones deleted.
    app.Window().resize(390, 844);
    Top<VormackSelectEditor>().Refresh();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWindowSystemInterface::flushWindowSystemEvents();
    ASSERT_EQ(app.Window().width(), 390);

    const QList<QQuickItem*> cards = Items::Matching(app.Window(), "@Grid", false);
    ASSERT_EQ(cards.size(), 1);
    for (const char* row : {"@VormackRow0", "@VormackRow1", "@VormackRow2"}) {
        const QList<QQuickItem*> rows = Items::Matching(app.Window(), row, false);
        ASSERT_EQ(rows.size(), 1) << row;
        EXPECT_EQ(rows[0]->width(), cards[0]->width()) << row;
    }
}

} // namespace
