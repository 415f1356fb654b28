/*
 * Builds a QML view of 4000 rows on real frames and checks that ViewHost hands it over whole or
 * not at all. The fixture writes the view to a temporary file and makes a bare item of 390 by 844
 * to hold the host. AwaitBuilt runs the event loop, without which no further slice would be built.
 */
#include "engine/FrameLoop.h"
#include "ui/stack/ViewHost.h"

#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

/// A view too large for one slice, built on real frames as the app builds the bottom screen of a scene.
class ViewSlices : public testing::Test {
protected:
    ViewSlices()
    {
        QFile file(m_folder.filePath("Large.qml"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"(import QtQuick
Item {
    required property QtObject screen
    readonly property int made: rows.count
    Column {
        Repeater {
            id: rows
            model: 4000
            Rectangle { width: parent ? parent.width : 0; height: 4 + index % 3 }
        }
    }
})");
        m_view = QUrl::fromLocalFile(file.fileName());
        // The item outlives this local component and belongs to m_stack.
        QQmlComponent stack(&m_engine);
        stack.setData("import QtQuick\nItem { width: 390; height: 844 }", {});
        m_stack.reset(qobject_cast<QQuickItem*>(stack.create()));
        m_subject.setObjectName("Subject");
    }

    /// Runs real frames until the host has built its view, for a minute at most.
    void AwaitBuilt(ViewHost& host)
    {
        QEventLoop events;
        QObject::connect(&host, &ViewHost::built, &events, &QEventLoop::quit);
        QTimer::singleShot(60'000, &events, &QEventLoop::quit);
        // A host that is already done has sent its signal, so without this check the loop would
        // wait out the full minute.
        if (host.IsBuilding())
            events.exec();
    }

    // Members are destroyed in reverse order, so the subject and the item go before the engine,
    // and the loop goes last.
    FrameLoop m_loop{FrameLoop::Mode::RealTime};
    QQmlEngine m_engine;
    QTemporaryDir m_folder;
    QUrl m_view;
    std::unique_ptr<QQuickItem> m_stack;
    QObject m_subject;
};

} // namespace

TEST_F(ViewSlices, AViewBuiltOverSeveralFramesArrivesWholeAndFilled)
{
    ViewHost host(m_stack.get(), m_view, "screen", &m_subject, ViewHost::Building::InSlices);
    // Read once the host exists, so a higher count later means that frames passed during the
    // build.
    const int64_t begun = m_loop.FrameCount();
    ASSERT_TRUE(host.IsBuilding());
    EXPECT_EQ(host.View(), nullptr);
    EXPECT_TRUE(ViewHost::AwaitsViewOf(&m_subject));
    EXPECT_TRUE(ViewHost::BuildsViewOf(&m_subject));

    AwaitBuilt(host);
    ASSERT_NE(host.View(), nullptr);
    EXPECT_GT(m_loop.FrameCount(), begun);
    EXPECT_FALSE(ViewHost::AwaitsViewOf(&m_subject));
    EXPECT_FALSE(ViewHost::BuildsViewOf(&m_subject));
    EXPECT_EQ(host.View()->property("made").toInt(), 4000);
    EXPECT_EQ(host.View()->property("screen").value<QObject*>(), &m_subject);
    EXPECT_EQ(host.View()->parentItem(), &host);
    EXPECT_EQ(host.View()->width(), 390);
}

TEST_F(ViewSlices, AHostThatGoesWhileBuildingTakesItsHalfMadeViewAlong)
{
    auto host = std::make_unique<ViewHost>(m_stack.get(), m_view, "screen", &m_subject, ViewHost::Building::InSlices);
    ASSERT_TRUE(host->IsBuilding());
    // The static questions are asked by subject, so a host that goes must also take back what it
    // had noted for its subject.
    host.reset();
    EXPECT_FALSE(ViewHost::AwaitsViewOf(&m_subject));
    EXPECT_FALSE(ViewHost::BuildsViewOf(&m_subject));
    EXPECT_TRUE(m_stack->childItems().isEmpty());

    // The engine goes on building others.
    ViewHost next(m_stack.get(), m_view, "screen", &m_subject, ViewHost::Building::InSlices);
    AwaitBuilt(next);
    ASSERT_NE(next.View(), nullptr);
    EXPECT_EQ(next.View()->property("made").toInt(), 4000);
}
