#pragma once

#include "charts/OrbiskGraph_AreaChart.h"

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

/// The dots of an area chart's points, painted in their order as one item, each over the ones before it: a chart of
/// years holds hundreds of them side by side. Points with a picture in place of the dot are left to the view.
///
/// A point at (x, y) in the chart's terms stands at `origin` + (x × `unitX`, −y × `unitY`) in the item.
class ChartDots : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OrbiskGraph_AreaChart* chart READ Chart WRITE SetChart NOTIFY chartChanged)
    Q_PROPERTY(QPointF origin MEMBER m_origin WRITE SetOrigin NOTIFY placed)
    Q_PROPERTY(qreal unitX MEMBER m_unitX WRITE SetUnitX NOTIFY placed)
    Q_PROPERTY(qreal unitY MEMBER m_unitY WRITE SetUnitY NOTIFY placed)
    Q_PROPERTY(qreal diameter MEMBER m_diameter WRITE SetDiameter NOTIFY painted)
    Q_PROPERTY(qreal border MEMBER m_border WRITE SetBorder NOTIFY painted)
    Q_PROPERTY(QColor borderColor MEMBER m_borderColor WRITE SetBorderColor NOTIFY painted)
    /// The colours of the sets that were given none, taken in turn.
    Q_PROPERTY(QList<QColor> series MEMBER m_series WRITE SetSeries NOTIFY painted)
public:
    explicit ChartDots(QQuickItem* parent = nullptr);

    OrbiskGraph_AreaChart* Chart() const { return m_chart; }
    void SetChart(OrbiskGraph_AreaChart* chart);
    void SetOrigin(QPointF origin);
    void SetUnitX(qreal unit);
    void SetUnitY(qreal unit);
    void SetDiameter(qreal diameter);
    void SetBorder(qreal border);
    void SetBorderColor(const QColor& color);
    void SetSeries(const QList<QColor>& series);

    /// Where `point` stands in the item.
    QPointF CentreOf(const OrbiskGraph_Point& point) const;
    /// The colour that the dot of `point` is painted in.
    QColor ColorOf(const OrbiskGraph_Point& point) const;
    /// The point nearest to (x, y) in the item, -1 when the chart has none.
    Q_INVOKABLE int NearestPoint(qreal x, qreal y) const;

    void paint(QPainter* painter) override;

signals:
    void chartChanged();
    void placed();
    void painted();

private:
    /// Sets the field, and when it changed tells so and paints again.
    template <typename Value>
    void Change(Value& field, const Value& value, void (ChartDots::*told)());
    /// One dot in `color`, drawn for a device of `pixelRatio`.
    QImage DotOf(const QColor& color, qreal pixelRatio) const;

    QPointer<OrbiskGraph_AreaChart> m_chart;
    QPointF m_origin;
    qreal m_unitX = 1;
    qreal m_unitY = 1;
    qreal m_diameter = 8;
    qreal m_border = 2;
    QColor m_borderColor = Qt::white;
    QList<QColor> m_series;
};
