#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <optional>

/// What a person can see and press in a window.
namespace Items {

/// The items drawn at least in part inside the window and inside every view and clip around them, from the hindmost
/// to the foremost: what is on screen now.
QList<QQuickItem*> OnScreen(const QQuickWindow& window);
/// The items that are showing or that a view holds beyond its edges, so that scrolling would bring them into sight,
/// from the hindmost to the foremost. A recycling view holds items only for the rows near its viewport.
QList<QQuickItem*> Existing(const QQuickWindow& window);

/// The text that the item draws; empty when it draws none.
QString TextOf(const QQuickItem* item);
QString AccessibleNameOf(QQuickItem* item);
bool IsControl(const QQuickItem* item);
QRectF RectangleOf(const QQuickItem* item);
/// The class, object name, text and rectangle of the item, for a message.
QString Describe(QQuickItem* item);

/// The items among these that the target names, the likeliest first.
QList<QQuickItem*> Matching(const QList<QQuickItem*>& items, const QString& target, bool allowPartial);
/// The existing items that the target names, the likeliest first.
QList<QQuickItem*> Matching(const QQuickWindow& window, const QString& target, bool allowPartial);

/// Whether the item is a view that a finger scrolls.
bool IsScroller(const QQuickItem* item);
/// The part of the scene in which the item can be seen: the window, cut by every clip and view around it.
QRectF ViewportOf(const QQuickItem* item);
/// The innermost view or clip around the item that its middle lies outside of, or null.
QQuickItem* CutterOf(const QQuickItem* item);
/// Where a finger presses the item: its middle, or the middle of its part in sight when it is larger than its view
/// and fills it. Nothing when the middle is out of sight.
std::optional<QPointF> PressPoint(const QQuickItem* item);
/// The foremost item that takes a press at the point instead of the item, or null when the press gets to the item or
/// to the control that it is part of.
QQuickItem* CoverOf(QQuickItem* item, QPointF point);
/// The foremost item that takes a press at the scene's point; null when none does.
QQuickItem* ForemostAt(const QQuickWindow& window, QPointF point);
/// Whether the item is enabled, in sight and free to be pressed at its press point.
bool IsPressable(QQuickItem* item);

} // namespace Items
