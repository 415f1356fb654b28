#pragma once

#include "driver/Items.h"

#include <QQuickWindow>
#include <functional>

/// What a window draws, read as it is about to draw each frame: the first frame on which `shows` holds is kept, with
/// the rectangle of every visible item that has an object name. A test of the first frame that shows some content
/// reads those, since a frame drawn before its layout ran can be right again by the time a step of the driver ends.
class DrawnFrame {
public:
    DrawnFrame(QQuickWindow& window, std::function<bool(const DrawnFrame&)> shows)
        : m_shows(std::move(shows))
    {
        m_connection = QObject::connect(
            &window, &QQuickWindow::afterSynchronizing, &window,
            [this, &window] {
                if (m_seen)
                    return;
                m_rectangles.clear();
                for (const QQuickItem* item : Items::Visible(window)) {
                    if (!item->objectName().isEmpty())
                        m_rectangles.insert(item->objectName(), Items::RectangleOf(item));
                }
                m_seen = m_shows(*this);
            },
            Qt::DirectConnection);
    }
    ~DrawnFrame() { QObject::disconnect(m_connection); }
    DrawnFrame(const DrawnFrame&) = delete;
    DrawnFrame& operator=(const DrawnFrame&) = delete;

    /// Draws frames until one shows what was asked for, or a few have passed; says whether one did.
    bool Draw(QQuickWindow& window, int frames = 4)
    {
        for (int frame = 0; frame < frames && !m_seen; ++frame)
            (void)window.grabWindow();
        return m_seen;
    }
    /// The rectangle of the foremost visible item of that name, in the window; empty when none shows.
    QRectF operator[](const QString& name) const { return m_rectangles.value(name); }
    /// Each pair of the named items whose rectangles meet, as "A over B".
    QStringList Overlaps(const QStringList& names) const
    {
        QStringList found;
        for (qsizetype first = 0; first < names.size(); ++first) {
            for (qsizetype second = first + 1; second < names.size(); ++second) {
                if ((*this)[names[first]].intersects((*this)[names[second]]))
                    found << names[first] + " over " + names[second];
            }
        }
        return found;
    }

private:
    std::function<bool(const DrawnFrame&)> m_shows;
    QHash<QString, QRectF> m_rectangles;
    bool m_seen = false;
    QMetaObject::Connection m_connection;
};
