#pragma once

#include <QQuickItem>
#include <QQuickWindow>

/// What a person can see and press in a window.
namespace Items {

/// The items that are showing, or could be scrolled to, from the hindmost to the foremost.
QList<QQuickItem*> Visible(const QQuickWindow& window);

/// The text that the item draws; empty when it draws none.
QString TextOf(const QQuickItem* item);
QString AccessibleNameOf(QQuickItem* item);
bool IsControl(const QQuickItem* item);
QRectF RectangleOf(const QQuickItem* item);

/// The visible items that the target names, the likeliest first.
QList<QQuickItem*> Matching(const QQuickWindow& window, const QString& target, bool allowPartial);

/// Scrolls the views around the item so that its middle shows.
void ScrollIntoView(QQuickItem* item);
/// Whether a press on the item's middle gets to it, or to the control that it is part of.
bool IsPressable(QQuickItem* item);

} // namespace Items
