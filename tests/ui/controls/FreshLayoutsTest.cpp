#include "support/Sandbox.h"
#include "ui/theme/Artwork.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <private/qquickwindow_p.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

/// A window of views that use the app's layouts, which are polished only when a step says so, as a frame would.
class FreshLayouts : public Sandbox {
protected:
    QQuickWindow& Show(const QByteArray& content)
    {
        InstallArtwork(m_engine);
        m_engine.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport QtQuick.Layouts\nimport Kindora.Ui\n"
                          "Window { width: 390; height: 844\n"
                              + content + "\n}",
                          QUrl("qrc:/FreshLayoutsTest.qml"));
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (!m_window)
            throw std::runtime_error(component.errorString().toStdString());
        m_window->show();
        QWindowSystemInterface::flushWindowSystemEvents();
        Polish();
        return *m_window;
    }
    void Polish() const { QQuickWindowPrivate::get(m_window.get())->polishItems(); }
    /// The item by its object name; a repeater's are not the QObject children of its parent item.
    QQuickItem& Named(const QString& name) const
    {
        QList<QQuickItem*> items{m_window->contentItem()};
        while (!items.isEmpty()) {
            QQuickItem* item = items.takeFirst();
            if (item->objectName() == name)
                return *item;
            items.append(item->childItems());
        }
        throw std::runtime_error("No item " + name.toStdString());
    }

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

TEST_F(FreshLayouts, AChildShownTogetherWithItsHiddenCardTakesItsPlaceInTheRow)
{
    QQuickWindow& window = Show(R"(
        property bool open: false
        property bool undo: false
        ColumnLayout {
            width: parent.width
            Card {
                visible: open
                RowLayout {
                    Layout.fillWidth: true
                    Item { objectName: "Weight"; implicitWidth: 80; implicitHeight: 50 }
                    Item { Layout.fillWidth: true }
                    Item { objectName: "Undo"; visible: undo; implicitWidth: 44; implicitHeight: 44 }
                }
            }
        })");
    // In the order in which one change of a screen reaches the bindings.
    window.setProperty("open", true);
    window.setProperty("undo", true);
    Polish();
    EXPECT_GE(Named("Undo").x(), Named("Weight").x() + Named("Weight").width());
}

TEST_F(FreshLayouts, RowsRebuiltJustBeforeANewWindowSizeAreArrangedAtIt)
{
    QQuickWindow& window = Show(R"(
        property int rows: 3
        ColumnLayout {
            width: parent.width
            Card {
                objectName: "Card"
                padding: 0
                Repeater {
                    model: rows
                    ColumnLayout {
                        objectName: "Row" + index
                        required property int index
                        Layout.fillWidth: true
                        Rectangle { Layout.fillWidth: true; implicitHeight: 20 }
                    }
                }
            }
        })");
    // The new size is on its way as the rows are rebuilt and the old ones deleted, before any frame.
    window.resize(320, 480);
    window.setProperty("rows", 4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWindowSystemInterface::flushWindowSystemEvents();
    ASSERT_EQ(window.width(), 320);
    for (const char* row : {"Row0", "Row1", "Row2", "Row3"})
        EXPECT_EQ(Named(row).width(), Named("Card").width()) << row;
}

} // namespace
