#include "driver/Geometry.h"

#include "driver/Items.h"
#include "ui/stack/ScreenStackItem.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <private/qquickitem_p.h>

namespace {

enum class Kind { Text, Picture, Fill, Shape, Plain };

/// One item that paints, as the person in front of the window sees it.
struct Piece {
    QQuickItem* item = nullptr;
    Kind kind = Kind::Plain;
    /// What it paints, in the window; for a text the box of its glyphs.
    QRectF area;
    /// The part of that which its clipping ancestors and views let show.
    QRectF shown;
    /// The screen (a child of a screen stack) that it belongs to; null for what stands outside every stack.
    QQuickItem* screen = nullptr;
    /// Its views, the innermost first.
    QList<QQuickItem*> views;
    /// Meant to lie over other things: a scroll indicator, a shadow, a badge.
    bool decoration = false;
    /// A rounded panel: cards, chips, bars.
    bool card = false;
};

bool IsView(const QQuickItem* item)
{
    return item->inherits("QQuickFlickable");
}

/// The QML type's name, without the engine's suffix, or the C++ class's without its "QQuick".
QString TypeName(const QQuickItem* item)
{
    QString name = item->metaObject()->className();
    static const QRegularExpression suffix("_QMLTYPE_\\d+$|_QML_\\d+$");
    name.remove(suffix);
    if (name.startsWith("QQuick"))
        name = name.mid(6);
    return name;
}

/// Types that are drawn over content on purpose, and the items within them.
bool IsDecoration(const QQuickItem* item)
{
    // A chart's cover, which slides off its plot as the chart is drawn in.
    if (item->objectName() == u"Cover")
        return true;
    static const QStringList types = {
        "ScrollIndicator", "ScrollBar", "Shadow", "Spinner", "BusyIndicator", "Badge",
    };
    return types.contains(TypeName(item));
}

/// Within its screen: a screen that fades in still covers its own content the way it will.
double EffectiveOpacity(const QQuickItem* item)
{
    double opacity = 1;
    for (; item && !(item->parentItem() && item->parentItem()->inherits("ScreenStackItem")); item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

Kind KindOf(const QQuickItem* item)
{
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput"))
        return Items::TextOf(item).trimmed().isEmpty() ? Kind::Plain : Kind::Text;
    if (item->inherits("QQuickImageBase")) {
        const bool ready = item->property("status").toInt() == 1;
        return ready && item->property("paintedWidth").toDouble() > 0 ? Kind::Picture : Kind::Plain;
    }
    if (item->inherits("QQuickRectangle")) {
        const QColor color = item->property("color").value<QColor>();
        return color.alphaF() * EffectiveOpacity(item) >= 0.5 ? Kind::Fill : Kind::Plain;
    }
    if (item->flags().testFlag(QQuickItem::ItemHasContents) && !IsView(item) && !item->inherits("QQuickLoader"))
        return Kind::Shape;
    return Kind::Plain;
}

/// What the item paints, in the window.
QRectF PaintedArea(const QQuickItem* item, Kind kind)
{
    if (kind == Kind::Text && item->inherits("QQuickText"))
        return item->mapRectToScene(item->boundingRect());
    if (kind == Kind::Picture) {
        const QSizeF painted(item->property("paintedWidth").toDouble(), item->property("paintedHeight").toDouble());
        QRectF area(QPointF(), painted.boundedTo(item->size()));
        area.moveCenter(QPointF(item->width() / 2, item->height() / 2));
        return item->mapRectToScene(area);
    }
    return Items::RectangleOf(item);
}

class Walk {
public:
    explicit Walk(const QQuickWindow& window)
        : m_window(QRectF(QPointF(), window.size()))
    {
        Visit(window.contentItem(), m_window, nullptr, {}, false);
    }

    QList<Piece> pieces;
    /// The foremost screen of each stack.
    QList<QQuickItem*> tops;

private:
    void Visit(QQuickItem* item, QRectF clip, QQuickItem* screen, QList<QQuickItem*> views, bool decoration)
    {
        const QQuickItemPrivate* inside = QQuickItemPrivate::get(item);
        if (!item->isVisible() || item->opacity() == 0 || inside->culled)
            return;
        decoration = decoration || IsDecoration(item);
        const Kind kind = KindOf(item);
        const QRectF rectangle = Items::RectangleOf(item);
        if (kind != Kind::Plain || Items::IsControl(item)) {
            const QRectF area = PaintedArea(item, kind);
            const QRectF shown = area & clip;
            if (!shown.isEmpty() || (kind == Kind::Text && clip.intersects(rectangle))) {
                const bool rounded = kind == Kind::Fill && item->property("radius").toDouble() > 0;
                // Dots, swatches, badges and the bubble behind a chosen letter sit on other things by design.
                const bool small = kind == Kind::Fill && rectangle.width() < 20 && rectangle.height() < 20;
                pieces.append({item, kind, area, shown, screen, views, decoration || small,
                               rounded && rectangle.width() >= 24 && rectangle.height() >= 24});
            }
        }
        if (item->clip() || IsView(item)) {
            clip &= rectangle;
            if (clip.isEmpty())
                return;
        }
        if (IsView(item))
            views.prepend(item);

        const auto* stack = qobject_cast<const ScreenStackItem*>(item);
        const UIState* current = stack && stack->Manager() ? stack->Manager()->CurrentState() : nullptr;
        QQuickItem* view = current ? stack->ViewOf(current) : nullptr;
        const QList<QQuickItem*> active = stack ? stack->ActiveViews() : QList<QQuickItem*>();
        const QList<QQuickItem*> children = QQuickItemPrivate::get(item)->paintOrderChildItems();
        QQuickItem* top = nullptr;
        for (QQuickItem* child : children) {
            if (view && (child == view || child->isAncestorOf(view)))
                tops.append(top = child);
        }
        for (QQuickItem* child : children) {
            // A stack's screens under the top one are not judged; its bar is, as what floats over the top one.
            if (!stack || child == top)
                Visit(child, clip, stack ? child : screen, views, decoration);
            else if (std::ranges::any_of(active,
                                         [&](QQuickItem* one) { return one == child || child->isAncestorOf(one); })
                     || child->inherits("QQuickLoader"))
                Visit(child, clip, nullptr, views, decoration);
        }
    }

    QRectF m_window;
};

QString Rect(QRectF area)
{
    const QRect whole = area.toAlignedRect();
    return QString("%1,%2 %3x%4").arg(whole.x()).arg(whole.y()).arg(whole.width()).arg(whole.height());
}

/// Whether the view can still move its content the way that uncovers something, or move at all.
bool CanMove(const QQuickItem* view, Qt::Edge towards)
{
    const auto read = [&](const char* name) { return view->property(name).toDouble(); };
    const bool tall = read("contentHeight") > view->height() + 1;
    const bool wide = read("contentWidth") > view->width() + 1;
    if (!view->property("interactive").toBool())
        return false;
    switch (towards) {
    case Qt::TopEdge: // The content moves up: the view is not at its end.
        return tall && !view->property("atYEnd").toBool();
    case Qt::BottomEdge:
        return tall && !view->property("atYBeginning").toBool();
    case Qt::LeftEdge:
        return wide && !view->property("atXEnd").toBool();
    case Qt::RightEdge:
        return wide && !view->property("atXBeginning").toBool();
    }
    return false;
}

/// Which way the covered piece must move to come out from under the other.
Qt::Edge Away(QRectF covered, QRectF over)
{
    const QPointF apart = covered.center() - over.center();
    if (std::abs(apart.y()) * over.width() >= std::abs(apart.x()) * over.height())
        return apart.y() < 0 ? Qt::TopEdge : Qt::BottomEdge;
    return apart.x() < 0 ? Qt::LeftEdge : Qt::RightEdge;
}

bool Related(const QQuickItem* one, const QQuickItem* other)
{
    return one == other || one->isAncestorOf(other) || other->isAncestorOf(one);
}

/// A short label or a figure, which ought never to end in "…".
bool MustShowWhole(const QString& text)
{
    static const QRegularExpression figure("^[-+−]?[\\d.,:/%\\s]+[a-zA-Z%]{0,5}\\.?$");
    const QString trimmed = text.trimmed();
    return trimmed.size() <= 14 || figure.match(trimmed).hasMatch();
}

/// The words of a wrapped text that do not fit on a line of its width, and so are broken inside.
QString BrokenWord(const QQuickItem* text)
{
    const QString shown = Items::TextOf(text);
    if (shown.size() > 400 || text->property("textFormat").toInt() == Qt::RichText)
        return {};
    const QFontMetricsF metrics(text->property("font").value<QFont>());
    const double room =
        text->width() - text->property("leftPadding").toDouble() - text->property("rightPadding").toDouble();
    static const QRegularExpression space("\\s+");
    for (const QString& word : shown.split(space, Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > room)
            return word;
    }
    return {};
}

class Checker {
public:
    Checker(const QQuickWindow& window, Geometry::Moment moment)
        : m_walk(window)
        , m_moment(moment)
        , m_window(QRectF(QPointF(), window.size()))
        , m_narrow(window.width() <= 360)
    {
        for (const Piece& piece : m_walk.pieces) {
            if (piece.screen && m_walk.tops.contains(piece.screen))
                m_front.append(&piece);
            else if (!piece.screen)
                m_chrome.append(&piece);
        }
        Covering();
        for (const Piece* piece : std::as_const(m_front)) {
            if (piece->kind == Kind::Text)
                CutText(*piece);
            if (moment != Geometry::Moment::FirstFrame)
                OutsideWindow(*piece);
            if (m_narrow && piece->item->inherits("QQuickControl"))
                Narrow(*piece->item);
        }
    }

    QList<Geometry::Fault> faults;

private:
    void Add(const QString& kind, const QString& message)
    {
        if (!m_said.contains(message)) {
            m_said.insert(message);
            faults.append({kind, message});
        }
    }

    void Covering()
    {
        // Judged in painting order: a later piece lies over an earlier one.
        QList<const Piece*> order;
        for (const Piece& piece : m_walk.pieces) {
            const bool chrome = !piece.screen && m_moment != Geometry::Moment::FirstFrame;
            if (m_front.contains(&piece) || chrome)
                order.append(&piece);
        }
        QHash<const QQuickItem*, int> covering;
        for (qsizetype under = 0; under < order.size(); ++under) {
            const Piece& below = *order[under];
            if ((below.kind != Kind::Text && below.kind != Kind::Picture) || !below.screen || below.decoration)
                continue;
            for (qsizetype over = under + 1; over < order.size(); ++over) {
                const Piece& above = *order[over];
                if (above.decoration || (above.kind == Kind::Plain) || Related(below.item, above.item))
                    continue;
                // A mark on a picture: a food's own-food or favourite badge.
                if (above.kind == Kind::Picture && below.kind == Kind::Picture && above.shown.width() < 20
                    && above.shown.height() < 20)
                    continue;
                // A chart's dots stand over its points' pictures on purpose, and paint only the dots.
                if (TypeName(above.item) == u"ChartDots" && below.kind == Kind::Picture)
                    continue;
                // A line of text is taller than its letters: two lines may share their leading.
                const auto glyphs = [](const Piece& piece) {
                    const double leading = piece.kind == Kind::Text ? piece.shown.height() / 5 : 0;
                    return piece.shown.adjusted(0, leading, 0, -leading);
                };
                const QRectF both = glyphs(below) & glyphs(above);
                if (both.width() < 3 || both.height() < std::max(3.0, below.shown.height() / 4))
                    continue;
                if (Highlighted(order, under, over))
                    continue;
                if (!Covers(below, above))
                    continue;
                if (++covering[above.item] > 3)
                    continue;
                Add("covered", Geometry::Describe(above.item, above.shown) + " lies over "
                                   + Geometry::Describe(below.item, below.shown));
            }
        }
    }

    /// A text drawn over a small fill that hides the text under it on purpose: the bubble of a chosen letter.
    static bool Highlighted(const QList<const Piece*>& order, qsizetype under, qsizetype over)
    {
        const Piece& below = *order[under];
        if (order[over]->kind != Kind::Text)
            return false;
        for (qsizetype between = under + 1; between < over; ++between) {
            if (order[between]->kind == Kind::Fill && order[between]->decoration
                && order[between]->shown.contains(below.shown.center()))
                return true;
        }
        return false;
    }

    /// Whether the piece above hides the one below for good: they scroll together, or the view that holds the one
    /// below cannot move it out from under.
    bool Covers(const Piece& below, const Piece& above) const
    {
        const Qt::Edge away = Away(below.shown, above.shown);
        for (QQuickItem* view : below.views) {
            if (above.views.contains(view))
                break;
            // Something that floats over a view: a bar, a footer, a button over a list.
            if (m_moment == Geometry::Moment::FirstFrame || CanMove(view, away))
                return false;
        }
        return true;
    }

    /// A control whose content could have had a line of the window, but not of the control. Its own least size (a
    /// touch target's) may give way; its content may not.
    void Narrow(const QQuickItem& control)
    {
        const double wanted = control.property("implicitContentWidth").toDouble()
                              + control.property("leftPadding").toDouble()
                              + control.property("rightPadding").toDouble();
        if (wanted > control.width() + 1 && wanted <= m_window.width() && control.width() > 0)
            Add("narrow", QString("narrower (%1 pixels) than its content (%2): ").arg(control.width()).arg(wanted)
                              + Geometry::Describe(&control));
    }

    void CutText(const Piece& piece)
    {
        QQuickItem* text = piece.item;
        if (!text->inherits("QQuickText"))
            return;
        const QString shown = Items::TextOf(text);
        const bool wraps = text->property("wrapMode").toInt() != 0;
        const bool elides = text->property("elide").toInt() != Qt::ElideNone;
        if (text->property("truncated").toBool()) {
            if (!elides || MustShowWhole(shown))
                Add("cut", "cut short, though it is a label or a figure: " + Geometry::Describe(text, piece.area));
        } else if (!wraps && text->property("contentWidth").toDouble() > text->width() + 1) {
            Add("cut", "wider than its box: " + Geometry::Describe(text, piece.area));
        }
        if (wraps && text->width() > 0) {
            if (const QString word = BrokenWord(text); !word.isEmpty())
                Add("cut", "breaks \"" + word + "\" inside the word: " + Geometry::Describe(text, piece.area));
            WrappedOutOfBounds(piece);
        }
        // Its own panel: the nearest rounded one around it.
        for (const QQuickItem* parent = text->parentItem(); parent; parent = parent->parentItem()) {
            if (IsView(parent))
                break;
            if (TypeName(parent) != u"Card")
                continue;
            const auto card = std::ranges::find_if(m_walk.pieces, [&](const Piece& one) { return one.item == parent; });
            if (card == m_walk.pieces.end())
                break;
            const QRectF room = card->area.adjusted(2, -0.5, -2, 0.5);
            if (piece.area.left() < room.left() || piece.area.right() > room.right() || piece.area.top() < room.top()
                || piece.area.bottom() > room.bottom())
                Add("cut", "reaches the edge of its card " + Geometry::Describe(parent) + ": "
                               + Geometry::Describe(text, piece.area));
            break;
        }
    }

    /// A text that wraps is as tall as its lines, which the width check does not see: its lines must fit the height
    /// that its layout gave it, and the row or button that holds it, or else they run into what lies below.
    void WrappedOutOfBounds(const Piece& piece)
    {
        QQuickItem* text = piece.item;
        if (text->clip())
            return;
        const QRectF box = Items::RectangleOf(text);
        if (piece.area.height() > box.height() + 1
            && (piece.area.top() < box.top() - 1 || piece.area.bottom() > box.bottom() + 1)) {
            Add("cut", QString("its wrapped lines (%1 pixels) are taller than its box (%2): ")
                               .arg(piece.area.height())
                               .arg(box.height())
                           + Geometry::Describe(text, piece.area));
            return;
        }
        // The nearest control around it, within its view.
        for (const QQuickItem* parent = text->parentItem(); parent; parent = parent->parentItem()) {
            if (IsView(parent) || TypeName(parent) == u"Card")
                break;
            if (!Items::IsControl(parent))
                continue;
            const QRectF room = Items::RectangleOf(parent).adjusted(-1, -1, 1, 1);
            if (!room.contains(piece.area))
                Add("cut", "its wrapped lines run out of " + Geometry::Describe(parent) + ": "
                               + Geometry::Describe(text, piece.area));
            break;
        }
    }

    void OutsideWindow(const Piece& piece)
    {
        if (piece.kind != Kind::Text && !Items::IsControl(piece.item))
            return;
        const QRectF area = piece.kind == Kind::Text ? piece.area : Items::RectangleOf(piece.item);
        const QRectF inside = m_window.adjusted(-1, -1, 1, 1);
        if (inside.contains(area))
            return;
        if (piece.views.isEmpty()) {
            Add("outside", "outside the window: " + Geometry::Describe(piece.item, area));
            return;
        }
        // Within a view, what the view holds can be scrolled to as long as the view itself is in the window.
        QQuickItem* view = piece.views.last();
        const QRectF viewArea = Items::RectangleOf(view);
        const QRectF reachable = (area & viewArea);
        if (!reachable.isEmpty() && !inside.contains(reachable) && !CanMove(view, Away(reachable, viewArea & m_window)))
            Add("outside", "outside the window, in a view that reaches beyond it (" + Geometry::Describe(view)
                               + "): " + Geometry::Describe(piece.item, area));
    }

    Walk m_walk;
    Geometry::Moment m_moment;
    QRectF m_window;
    bool m_narrow;
    QList<const Piece*> m_front;
    QList<const Piece*> m_chrome;
    QSet<QString> m_said;
};

} // namespace

QList<Geometry::Fault> Geometry::Check(const QQuickWindow& window, Moment moment)
{
    return Checker(window, moment).faults;
}

QQuickItem* Geometry::MainView(const QQuickWindow& window)
{
    const Walk walk(window);
    QQuickItem* best = nullptr;
    double bestArea = 0;
    std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() == 0)
            return;
        if (IsView(item) && item->property("interactive").toBool()
            && item->property("contentHeight").toDouble() > item->height() + 1) {
            const QRectF shown = Items::RectangleOf(item) & QRectF(QPointF(), window.size());
            if (shown.width() * shown.height() > bestArea) {
                bestArea = shown.width() * shown.height();
                best = item;
            }
        }
        for (QQuickItem* child : item->childItems())
            look(child);
    };
    for (QQuickItem* top : walk.tops)
        look(top);
    return best;
}

QString Geometry::Painted(const QQuickWindow& window)
{
    const Walk walk(window);
    QString lines;
    for (QQuickItem* top : walk.tops)
        lines += "top " + Describe(top) + " under " + Describe(top->parentItem()) + "\n";
    for (const Piece& piece : walk.pieces) {
        static const char* kinds[] = {"text", "picture", "fill", "shape", "plain"};
        lines += QString("%1%2 %3 in %4\n")
                     .arg(walk.tops.contains(piece.screen) ? "*" : " ", kinds[int(piece.kind)],
                          Describe(piece.item, piece.shown), piece.screen ? TypeName(piece.screen) : "-");
    }
    return lines;
}

QString Geometry::Describe(const QQuickItem* item, QRectF area)
{
    QString text = Items::TextOf(item);
    if (text.isEmpty() && Items::IsControl(item))
        text = Items::AccessibleNameOf(const_cast<QQuickItem*>(item));
    text.replace(u'\n', u' ');
    if (text.size() > 40)
        text = text.left(39) + u'…';
    return TypeName(item) + (item->objectName().isEmpty() ? QString() : " @" + item->objectName()) + " \"" + text
           + "\" " + Rect(area.isNull() ? Items::RectangleOf(item) : area);
}
