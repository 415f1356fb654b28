#pragma once

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// A day log section's nutrient bars side by side, each under its caption, painted as one item: the track, the day's
/// share of the goal, pale, and the section's stretch of it.
class DayLogBars : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// Of `DayLogBar`.
    Q_PROPERTY(QVariantList bars MEMBER m_bars NOTIFY barsChanged)
    /// The fill of each bar in turn.
    Q_PROPERTY(QList<QColor> fills MEMBER m_fills NOTIFY lookChanged)
    Q_PROPERTY(QColor track MEMBER m_track NOTIFY lookChanged)
    Q_PROPERTY(QColor captionColor MEMBER m_captionColor NOTIFY lookChanged)
    /// The captions' font at its largest; a caption wider than its bar shrinks down to `smallestSize` pixels, and is
    /// cut short beyond that.
    Q_PROPERTY(QFont font MEMBER m_font NOTIFY lookChanged)
    Q_PROPERTY(int smallestSize MEMBER m_smallestSize NOTIFY lookChanged)
    Q_PROPERTY(qreal spacing MEMBER m_spacing NOTIFY lookChanged)
    Q_PROPERTY(qreal barHeight MEMBER m_barHeight NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)
    /// Between a caption and its bar.
    Q_PROPERTY(qreal gap MEMBER m_gap NOTIFY lookChanged)
    Q_PROPERTY(qreal dayOpacity MEMBER m_dayOpacity NOTIFY lookChanged)
    /// What the bars say, for a screen reader.
    Q_PROPERTY(QString captions READ Captions NOTIFY barsChanged)

public:
    /// One bar's caption as painted and where its track lies in the item.
    struct Placed {
        QString caption;
        int pixelSize = 0;
        QRectF track;
    };

    explicit DayLogBars(QQuickItem* parent = nullptr);

    QString Captions() const;
    /// The bars share the width evenly, unless a caption would not fit its share: then each gets what its caption
    /// needs.
    std::vector<Placed> Layout() const;

    void paint(QPainter* painter) override;

signals:
    void barsChanged();
    void lookChanged();

private:
    void UpdateHeight();
    QFont FontOf(int pixelSize) const;

    QVariantList m_bars;
    QList<QColor> m_fills;
    QColor m_track;
    QColor m_captionColor;
    QFont m_font;
    int m_smallestSize = 9;
    qreal m_spacing = 0;
    qreal m_barHeight = 4;
    qreal m_radius = 2;
    qreal m_gap = 2;
    qreal m_dayOpacity = 0.4;
};
