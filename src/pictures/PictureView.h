#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QVariant>

/// Draws a picture that lives in memory, fitted into the item without stretching.
class PictureView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant image READ ImageValue WRITE SetImageValue NOTIFY imageChanged)
    Q_PROPERTY(qreal aspectRatio READ AspectRatio NOTIFY imageChanged)
public:
    explicit PictureView(QQuickItem* parent = nullptr);

    const QImage& Image() const { return m_image; }
    void SetImage(const QImage& image);
    /// QML carries the picture as a variant; anything else than a picture shows nothing.
    QVariant ImageValue() const { return QVariant::fromValue(m_image); }
    void SetImageValue(const QVariant& image) { SetImage(image.value<QImage>()); }
    /// Width over height; 1 without a picture.
    qreal AspectRatio() const;

    void paint(QPainter* painter) override;

signals:
    void imageChanged();

private:
    QImage m_image;
};
