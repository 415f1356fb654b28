/*
 * Starts a routine once the component is complete, which logs the parent item's position and then
 * waits for the next frame, over and over.
 */
#include "shell/developer/PanelDebugger.h"

#include "base/Log.h"
#include "engine/Waits.h"

namespace {

QString Vector(std::initializer_list<qreal> values)
{
    QStringList parts;
    for (const qreal value : values)
        parts << QString::number(value);
    return '(' + parts.join(", ") + ')';
}

} // namespace

QString PanelDebugger::Where(const QQuickItem& panel)
{
    // The same x and y as in the local position; only the latter adds z.
    const QPointF anchored = panel.position();
    return "Panel named: " + panel.objectName() + " is located at " + Vector({anchored.x(), anchored.y()})
           + "... local pos is " + Vector({panel.x(), panel.y(), panel.z()});
}

void PanelDebugger::componentComplete()
{
    QQuickItem::componentComplete();
    m_watch = Watch();
}

Routine PanelDebugger::Watch()
{
    for (;;) {
        // The parent is looked up each frame, so a change of parent is followed, and a frame
        // without one logs nothing.
        if (const QQuickItem* panel = parentItem())
            Log::Error(Log::Ui, Where(*panel));
        co_await NextFrame();
    }
}
