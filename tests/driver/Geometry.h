#pragma once

#include <QQuickItem>
#include <QQuickWindow>

/// What a person would call a broken layout, found in the item tree of a window: every item that paints counts,
/// whether it has a name or not.
namespace Geometry {

/// When the checks look: on the frame that first shows a screen (which may still be sliding in, so nothing is judged
/// by where it stands in the window), once it is still, or once its main view has been scrolled to its end.
enum class Moment { FirstFrame, Still, ScrolledToEnd };

/// One fault: what is wrong, and the items it concerns, each with its class, object name, text and rectangle.
struct Fault {
    QString kind;
    QString message;
};

/// The faults of the foremost screen (the top of each screen stack, and what floats over it):
/// - a card, row, text, picture or control painted over a text or picture of the same screen that is not its own,
///   unless it is a decoration that is meant to float;
/// - content under something that floats over its view (a bar, a footer) that the view cannot scroll out from under;
/// - a text that is cut: wider than its box, broken inside a word, sticking out of its card, or a short label or a
///   figure that had to end in "…";
/// - a text or control outside the window that no scrolling reaches;
/// - at 360 pixels and less, a control narrower than its content.
QList<Fault> Check(const QQuickWindow& window, Moment moment);

/// The view that scrolls the foremost screen's content, the tallest one that can move; null when nothing scrolls.
QQuickItem* MainView(const QQuickWindow& window);

/// One line for each item that paints, in painting order, with a star for those of the foremost screens.
QString Painted(const QQuickWindow& window);

/// "Class @objectName "text" x,y wxh", for a failure message.
QString Describe(const QQuickItem* item, QRectF area = {});

} // namespace Geometry
