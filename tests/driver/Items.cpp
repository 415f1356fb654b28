#include "driver/Items.h"

#include <private/qquickaccessibleattached_p.h>
#include <private/qquickitem_p.h>

namespace {

bool IsScroller(const QQuickItem* item)
{
    return item->inherits("QQuickFlickable");
}

QList<QQuickItem*> InPaintOrder(QQuickItem* item)
{
    return QQuickItemPrivate::get(item)->paintOrderChildItems();
}

/// A recycling view leaves its spare delegates where they were, and merely does not draw them.
bool IsSpareDelegate(QQuickItem* item)
{
    const QQuickItem* view = item->parentItem() ? item->parentItem()->parentItem() : nullptr;
    return QQuickItemPrivate::get(item)->culled && view
           && Items::RectangleOf(view).intersects(Items::RectangleOf(item));
}

void CollectVisible(QQuickItem* item, QRectF viewport, QList<QQuickItem*>& found)
{
    if (!item->isVisible() || item->opacity() == 0 || IsSpareDelegate(item))
        return;
    const QRectF rectangle = Items::RectangleOf(item);
    if (rectangle.intersects(viewport))
        found.append(item);
    else if (item->clip() || IsScroller(item))
        return;

    if (IsScroller(item))
        viewport = QRectF(-1e7, -1e7, 2e7, 2e7);
    else if (item->clip())
        viewport &= rectangle;
    for (QQuickItem* child : InPaintOrder(item))
        CollectVisible(child, viewport, found);
}

bool TakesPresses(QQuickItem* item)
{
    return !item->inherits("QQuickText")
           && (QQuickItemPrivate::get(item)->hasPointerHandlers()
               || item->acceptedMouseButtons().testFlag(Qt::LeftButton));
}

QQuickItem* ForemostAt(QQuickItem* item, QPointF point)
{
    const bool inside = item->contains(item->mapFromScene(point));
    if (!item->isVisible() || !item->isEnabled() || IsSpareDelegate(item) || (item->clip() && !inside))
        return nullptr;
    const QList<QQuickItem*> children = InPaintOrder(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* hit = ForemostAt(*child, point))
            return hit;
    }
    return inside && TakesPresses(item) ? item : nullptr;
}

bool IsInControl(const QQuickItem* item)
{
    return item && (Items::IsControl(item) || IsInControl(item->parentItem()));
}

} // namespace

QList<QQuickItem*> Items::Visible(const QQuickWindow& window)
{
    QList<QQuickItem*> found;
    CollectVisible(window.contentItem(), QRectF(QPointF(), window.size()), found);
    return found;
}

QString Items::TextOf(const QQuickItem* item)
{
    if (item->inherits("QQuickTextInput"))
        return item->property("displayText").toString();
    if (!item->inherits("QQuickText") && !item->inherits("QQuickTextEdit"))
        return {};
    const QVariant plain = item->property("plainText");
    return (plain.isValid() ? plain : item->property("text")).toString();
}

QString Items::AccessibleNameOf(QQuickItem* item)
{
    const QQuickAccessibleAttached* accessible = QQuickAccessibleAttached::attachedProperties(item);
    return accessible ? accessible->name() : QString();
}

bool Items::IsControl(const QQuickItem* item)
{
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickSlider") || item->inherits("QQuickTextInput")
           || item->inherits("QQuickTextEdit");
}

QRectF Items::RectangleOf(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(QPointF(), item->size()));
}

QList<QQuickItem*> Items::Matching(const QQuickWindow& window, const QString& target, bool allowPartial)
{
    // A whole text before an accessible name before part of a text; controls before captions; then front to back.
    std::multimap<int, QQuickItem*> ranked;
    const QList<QQuickItem*> items = Visible(window);
    for (auto at = items.rbegin(); at != items.rend(); ++at) {
        QQuickItem* item = *at;
        const int caption = IsInControl(item) ? 0 : 2;
        if (target.startsWith(u'@') ? item->objectName() == target.mid(1) : TextOf(item) == target)
            ranked.emplace(caption, item);
        else if (IsControl(item) && AccessibleNameOf(item) == target)
            ranked.emplace(1, item);
        else if (allowPartial && TextOf(item).contains(target))
            ranked.emplace(3 + caption, item);
    }
    QList<QQuickItem*> matches;
    for (const auto& entry : ranked)
        matches.append(entry.second);
    return matches;
}

void Items::ScrollIntoView(QQuickItem* item)
{
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (!IsScroller(view) || !view->isEnabled())
            continue;
        const QPointF middle = view->mapFromScene(RectangleOf(item).center());
        const auto scroll = [&](QByteArray axis, const char* extent, const char* margin, double at, double length) {
            const auto read = [&](const QByteArray& name) { return view->property(name).toDouble(); };
            if (at >= 1 && at <= length - 1)
                return;
            const double first = read("origin" + axis);
            const double wanted =
                std::min(read("content" + axis) + at - length / 2, first + read(extent) + read(margin) - length);
            view->setProperty("content" + axis, std::max(wanted, first));
        };
        scroll("X", "contentWidth", "rightMargin", middle.x(), view->width());
        scroll("Y", "contentHeight", "bottomMargin", middle.y(), view->height());
    }
}

bool Items::IsPressable(QQuickItem* item)
{
    // Scrolling can make a view let go of the item.
    if (!item->window())
        return false;
    QQuickItem* root = item->window()->contentItem();
    const QPointF middle = RectangleOf(item).center();
    if (!item->isEnabled() || !root->contains(middle))
        return false;
    const QQuickItem* hit = ForemostAt(root, middle);
    if (!hit || hit == item || hit->isAncestorOf(item) || item->isAncestorOf(hit))
        return true;
    // A mouse area laid over the caption that it belongs to.
    const QQuickItem* parent = item->parentItem();
    return hit->parentItem() == parent || (parent && hit->parentItem() == parent->parentItem());
}
