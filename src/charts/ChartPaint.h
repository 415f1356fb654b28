#pragma once

#include "charts/OrbiskGraph.h"
#include "charts/OrbiskGraph_PieChart.h"

#include <QImage>
#include <QPainterPath>
#include <QPointer>
#include <QQuickPaintedItem>

/// What paints a chart's series as one item, however many points it holds: the chart, and where its terms stand in
/// the item. A point at (x, y) in the chart's terms stands at `origin` + (x × `unitX`, −y × `unitY`).
class ChartPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(OrbiskGraph* chart READ Chart WRITE SetChart NOTIFY chartChanged)
    Q_PROPERTY(QPointF origin MEMBER m_origin WRITE SetOrigin NOTIFY placed)
    Q_PROPERTY(qreal unitX MEMBER m_unitX WRITE SetUnitX NOTIFY placed)
    Q_PROPERTY(qreal unitY MEMBER m_unitY WRITE SetUnitY NOTIFY placed)
    /// The colours of the sets that were given none, taken in turn.
    Q_PROPERTY(QList<QColor> series MEMBER m_series WRITE SetSeries NOTIFY painted)
public:
    explicit ChartPainter(QQuickItem* parent = nullptr);

    OrbiskGraph* Chart() const { return m_chart; }
    void SetChart(OrbiskGraph* chart);
    void SetOrigin(QPointF origin);
    void SetUnitX(qreal unit);
    void SetUnitY(qreal unit);
    void SetSeries(const QList<QColor>& series);

    /// Where `position`, in the chart's terms, stands in the item.
    QPointF Place(QPointF position) const;
    /// The colour of set `set` when it was given `given`.
    QColor SetColor(const QColor& given, int set) const;

signals:
    void chartChanged();
    void placed();
    void painted();

protected:
    /// A scene updates the content of hidden items too; what is hidden is painted only once it shows.
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    /// What is painted to the item's size is painted again at another size.
    void geometryChange(const QRectF& now, const QRectF& before) override;
    /// Sets the field, and when it changed tells so and paints again.
    template <typename Value>
    void Change(Value& field, const Value& value, void (ChartPainter::*told)());

private:
    QPointer<OrbiskGraph> m_chart;
    QPointF m_origin;
    qreal m_unitX = 1;
    qreal m_unitY = 1;
    QList<QColor> m_series;
    bool m_stale = false;
};

/// A chart's areas and lines: every set's area, all behind the lines, then every set's line through its points.
class ChartSeries : public ChartPainter {
    Q_OBJECT
    QML_ELEMENT
    /// The area of a chart that was given no colour.
    Q_PROPERTY(QColor plainArea MEMBER m_plainArea WRITE SetPlainArea NOTIFY painted)
    /// How opaque the area of a set of its own colour is.
    Q_PROPERTY(qreal areaOpacity MEMBER m_areaOpacity WRITE SetAreaOpacity NOTIFY painted)
    /// The thinnest that a line is drawn.
    Q_PROPERTY(qreal thinnest MEMBER m_thinnest WRITE SetThinnest NOTIFY painted)
public:
    using ChartPainter::ChartPainter;

    void SetPlainArea(const QColor& color);
    void SetAreaOpacity(qreal opacity);
    void SetThinnest(qreal width);
    /// The colour that area `run` is filled with.
    QColor AreaColor(const ChartRun& run) const;

    void paint(QPainter* painter) override;

private:
    QColor m_plainArea = Qt::transparent;
    qreal m_areaOpacity = 1;
    qreal m_thinnest = 1;
};

/// The dots of a chart's points, painted in their order, each over the ones before it: a chart of years holds
/// hundreds of them side by side. Points with a picture in place of the dot are left to the view.
class ChartDots : public ChartPainter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal diameter MEMBER m_diameter WRITE SetDiameter NOTIFY painted)
    Q_PROPERTY(qreal border MEMBER m_border WRITE SetBorder NOTIFY painted)
    Q_PROPERTY(QColor borderColor MEMBER m_borderColor WRITE SetBorderColor NOTIFY painted)
public:
    using ChartPainter::ChartPainter;

    void SetDiameter(qreal diameter);
    void SetBorder(qreal border);
    void SetBorderColor(const QColor& color);

    /// Where `point` stands in the item.
    QPointF CentreOf(const OrbiskGraph_Point& point) const { return Place(point.position); }
    /// The colour that the dot of `point` is painted in.
    QColor ColorOf(const OrbiskGraph_Point& point) const { return SetColor(point.iconColor, point.set); }
    /// The point nearest to (x, y) in the item, -1 when the chart has none. Of dots in one place, the one painted
    /// last is the one seen, and chosen.
    Q_INVOKABLE int NearestPoint(qreal x, qreal y) const;

    void paint(QPainter* painter) override;

private:
    /// One dot in `color`, drawn for a device of `pixelRatio`.
    QImage DotOf(const QColor& color, qreal pixelRatio) const;

    qreal m_diameter = 8;
    qreal m_border = 2;
    QColor m_borderColor = Qt::white;
};

/// A pie's slices as one item, the pie as large as the item allows and centred in it: each slice from the previous
/// one's end round to its own, counter-clockwise from the top, with its edges outlined in `outline` where the chart
/// asks for it. A slice of the whole circle is a disc, without edges.
class ChartPie : public ChartPainter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor outline MEMBER m_outline WRITE SetOutline NOTIFY painted)
    Q_PROPERTY(qreal stroke MEMBER m_stroke WRITE SetStroke NOTIFY painted)
public:
    using ChartPainter::ChartPainter;

    void SetOutline(const QColor& color);
    void SetStroke(qreal width);
    /// The wedge from share `start` of the circle to share `end`, in a pie of `radius` round `centre`: its arc and
    /// the edge back to the centre, open where it began, so that an outline leaves that edge to the slice before.
    static QPainterPath Wedge(QPointF centre, qreal radius, float start, float end);

    void paint(QPainter* painter) override;

protected:
    QColor m_outline = Qt::white;
    qreal m_stroke = 2;
};

/// What covers a pie while it is revealed: the share `share` of the circle that runs back from the fill origin,
/// reaching `stroke` past the pie's edge, all in the outline's colour, that of what the pie stands on. It needs no
/// chart.
class ChartPieCover : public ChartPie {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal share MEMBER m_share WRITE SetShare NOTIFY painted)
public:
    using ChartPie::ChartPie;

    void SetShare(qreal share);

    void paint(QPainter* painter) override;

private:
    qreal m_share = 0;
};
