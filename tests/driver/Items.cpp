/*
 * Finds the items of a Qt Quick window that can be seen, matches them to a target text, and works
 * out where a press on one would land and what would take it. Collect walks the item tree from
 * back to front for OnScreen and Existing, and Matching ranks such a list. IsPressable joins
 * PressPoint, which picks a point in the scene, with CoverOf, which walks the tree from front to
 * back to see what else takes a press there. Rectangles and points are in scene coordinates, and
 * nothing is kept between calls.
 */
#include "driver/Items.h"

#include <private/qquickaccessibleattached_p.h>
#include <private/qquickitem_p.h>

namespace {

// Spans -1e7 to 1e7 both ways, so that whatever a scroller holds beyond its edges still intersects
// it.
const QRectF Everywhere(-1e7, -1e7, 2e7, 2e7);

QList<QQuickItem*> InPaintOrder(QQuickItem* item)
{
    return QQuickItemPrivate::get(item)->paintOrderChildItems();
}

/// A recycling view leaves its spare delegates where they were, and merely does not draw them.
bool IsSpareDelegate(QQuickItem* item)
{
    const QQuickItem* view = item->parentItem() ? item->parentItem()->parentItem() : nullptr;
    // Being culled does not settle it: a culled item wholly outside the view is not counted as
    // spare, so Existing can still list it.
    return QQuickItemPrivate::get(item)->culled && view
           && Items::RectangleOf(view).intersects(Items::RectangleOf(item));
}

/// A view that scrolls shows its content only inside itself, whether it clips or not, and holds more beyond.
bool Cuts(const QQuickItem* item)
{
    return item->clip() || Items::IsScroller(item);
}

// Adds an item before its children, which gives the order from hindmost to foremost. A hidden,
// fully transparent or spare item ends its whole branch.
void Collect(QQuickItem* item, QRectF viewport, bool beyondViews, QList<QQuickItem*>& found)
{
    if (!item->isVisible() || item->opacity() == 0 || IsSpareDelegate(item))
        return;
    const QRectF rectangle = Items::RectangleOf(item);
    // A child may reach beyond its parent, so an item out of sight, or one of no size, is left out
    // while its children are still visited. Only when the item cuts its content does the branch
    // end here.
    if (rectangle.intersects(viewport))
        found.append(item);
    else if (Cuts(item))
        return;

    // Existing lifts the limit below a scroller that was itself reached in sight; a clip further
    // down narrows it again.
    if (beyondViews && Items::IsScroller(item))
        viewport = Everywhere;
    else if (Cuts(item))
        viewport &= rectangle;
    for (QQuickItem* child : InPaintOrder(item))
        Collect(child, viewport, beyondViews, found);
}

bool TakesPresses(QQuickItem* item)
{
    // Text items are ruled out whatever buttons they accept, so a caption never counts as the
    // taker of a press.
    return !item->inherits("QQuickText")
           && (QQuickItemPrivate::get(item)->hasPointerHandlers()
               || item->acceptedMouseButtons().testFlag(Qt::LeftButton));
}

// Asks the children in reverse paint order before the item itself, so the first hit is the
// foremost. Children are asked even when the point misses the item, unless the item clips.
QQuickItem* FrontmostAt(QQuickItem* item, QPointF point)
{
    const bool inside = item->contains(item->mapFromScene(point));
    if (!item->isVisible() || !item->isEnabled() || IsSpareDelegate(item) || (item->clip() && !inside))
        return nullptr;
    const QList<QQuickItem*> children = InPaintOrder(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* hit = FrontmostAt(*child, point))
            return hit;
    }
    return inside && TakesPresses(item) ? item : nullptr;
}

const QQuickItem* ControlAround(const QQuickItem* item)
{
    // The search begins with the item itself, so a control is its own answer.
    while (item && !Items::IsControl(item))
        item = item->parentItem();
    return item;
}

bool IsInControl(const QQuickItem* item)
{
    return ControlAround(item) != nullptr;
}

QRectF WindowRectangle(const QQuickItem* item)
{
    // Without a window the rectangle is empty, which leaves ViewportOf empty and PressPoint
    // without a point.
    return item->window() ? QRectF(QPointF(), item->window()->size()) : QRectF();
}

} // namespace

QList<QQuickItem*> Items::OnScreen(const QQuickWindow& window)
{
    QList<QQuickItem*> found;
    Collect(window.contentItem(), QRectF(QPointF(), window.size()), false, found);
    return found;
}

QList<QQuickItem*> Items::Existing(const QQuickWindow& window)
{
    QList<QQuickItem*> found;
    Collect(window.contentItem(), QRectF(QPointF(), window.size()), true, found);
    return found;
}

QString Items::TextOf(const QQuickItem* item)
{
    // The displayed text follows the echo mode, so a password field yields its mask and not what
    // was typed.
    if (item->inherits("QQuickTextInput"))
        return item->property("displayText").toString();
    if (!item->inherits("QQuickText") && !item->inherits("QQuickTextEdit"))
        return {};
    const QVariant plain = item->property("plainText");
    // A class without plainText gives an invalid variant and falls back to text; an empty
    // plainText is valid and is returned as it is.
    return (plain.isValid() ? plain : item->property("text")).toString();
}

QString Items::AccessibleNameOf(QQuickItem* item)
{
    const QQuickAccessibleAttached* accessible = QQuickAccessibleAttached::attachedProperties(item);
    return accessible ? accessible->name() : QString();
}

bool Items::IsControl(const QQuickItem* item)
{
    // Derived classes count too, so a TextField passes as a QQuickTextInput.
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickSlider") || item->inherits("QQuickTextInput")
           || item->inherits("QQuickTextEdit");
}

QRectF Items::RectangleOf(const QQuickItem* item)
{
    // For a rotated or scaled item this is the upright rectangle around it in the scene.
    return item->mapRectToScene(QRectF(QPointF(), item->size()));
}

QString Items::Describe(QQuickItem* item)
{
    QString text = TextOf(item);
    if (text.isEmpty())
        text = AccessibleNameOf(item);
    // The last resort is the first text among the direct children; deeper ones are not searched.
    for (QQuickItem* child : item->childItems()) {
        if (text.isEmpty())
            text = TextOf(child);
    }
    const QRect area = RectangleOf(item).toRect();
    return QString("%1%2%3 at %4,%5 %6x%7")
        .arg(item->metaObject()->className(), item->objectName().isEmpty() ? QString() : " @" + item->objectName(),
             text.isEmpty() ? QString() : " \"" + text.left(60).replace(u'\n', u' ') + '"')
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

QList<QQuickItem*> Items::Matching(const QList<QQuickItem*>& items, const QString& target, bool allowPartial)
{
    // A whole text before an accessible name before part of a text; controls before captions; then front to back.
    std::multimap<int, QQuickItem*> ranked;
    // Going backwards puts the foremost first among equal ranks, since a multimap keeps equal keys
    // in the order of insertion.
    for (auto at = items.rbegin(); at != items.rend(); ++at) {
        QQuickItem* item = *at;
        // For the target "Save", a text "Save" inside a button ranks 0, a control with that
        // accessible name 1, and a loose caption 2. A partial match such as "Save all" ranks 3 in
        // a control and 5 outside one.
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

QList<QQuickItem*> Items::Matching(const QQuickWindow& window, const QString& target, bool allowPartial)
{
    return Matching(Existing(window), target, allowPartial);
}

bool Items::IsScroller(const QQuickItem* item)
{
    return item->inherits("QQuickFlickable");
}

QRectF Items::ViewportOf(const QQuickItem* item)
{
    QRectF viewport = WindowRectangle(item);
    // Starts at the parent: an item's own clip does not limit where it can be seen itself.
    for (const QQuickItem* around = item->parentItem(); around; around = around->parentItem()) {
        if (Cuts(around))
            viewport &= RectangleOf(around);
    }
    return viewport;
}

QQuickItem* Items::CutterOf(const QQuickItem* item)
{
    const QPointF middle = RectangleOf(item).center();
    for (QQuickItem* around = item->parentItem(); around; around = around->parentItem()) {
        if (Cuts(around) && !RectangleOf(around).contains(middle))
            return around;
    }
    return nullptr;
}

std::optional<QPointF> Items::PressPoint(const QQuickItem* item)
{
    const QRectF viewport = ViewportOf(item);
    const QRectF rectangle = RectangleOf(item);
    const QRectF shown = rectangle & viewport;
    if (shown.isEmpty())
        return std::nullopt;
    QPointF point = rectangle.center();
    // An item larger than its view is pressed where it shows, once it fills the view that way.
    constexpr double slack = 0.5;
    // Each axis is judged alone. In a view from 0 to 100, an item from -50 to 300 has its middle
    // at 125, but fills the view and is pressed at 50. One from 80 to 140 has its middle at 110
    // and leaves the view unfilled, so it gets no point.
    if (point.x() < shown.left() || point.x() >= shown.right()) {
        if (shown.left() > viewport.left() + slack || shown.right() < viewport.right() - slack)
            return std::nullopt;
        point.setX(shown.center().x());
    }
    if (point.y() < shown.top() || point.y() >= shown.bottom()) {
        if (shown.top() > viewport.top() + slack || shown.bottom() < viewport.bottom() - slack)
            return std::nullopt;
        point.setY(shown.center().y());
    }
    return point;
}

QQuickItem* Items::ForemostAt(const QQuickWindow& window, QPointF point)
{
    return FrontmostAt(window.contentItem(), point);
}

QQuickItem* Items::CoverOf(QQuickItem* item, QPointF point)
{
    if (!item->window())
        return nullptr;
    QQuickItem* hit = ForemostAt(*item->window(), point);
    // Where nothing takes the press there is no cover either, so null does not promise that the
    // press has a taker.
    if (!hit || hit == item || hit->isAncestorOf(item) || item->isAncestorOf(hit))
        return nullptr;
    // A mouse area laid over the caption that it belongs to, or a part of the same control. Over something that takes
    // presses itself, a neighbour covers it.
    const QQuickItem* parent = item->parentItem();
    // The mouse area may be a sibling of the caption or of the caption's parent.
    if (!TakesPresses(item) && !IsControl(item)
        && (hit->parentItem() == parent || (parent && hit->parentItem() == parent->parentItem())))
        return nullptr;
    const QQuickItem* control = ControlAround(item);
    return control && control == ControlAround(hit) ? nullptr : hit;
}

bool Items::IsPressable(QQuickItem* item)
{
    // Scrolling can make a view let go of the item.
    if (!item->window() || !item->isEnabled())
        return false;
    const std::optional<QPointF> point = PressPoint(item);
    return point && !CoverOf(item, *point);
}
