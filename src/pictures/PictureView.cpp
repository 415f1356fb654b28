/*
 * Paints an image held in memory, centred in the item. SetImage stores it, tells QML and asks for
 * a repaint, and paint works out the fit anew each time from the item's current size.
 */
#include "pictures/PictureView.h"

#include <QPainter>

PictureView::PictureView(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void PictureView::SetImage(const QImage& image)
{
    // Compares identity, not pixels: copies that share their data have the same key, and so do two
    // null images, so setting them again costs no repaint.
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = image;
    emit imageChanged();
    update();
}

qreal PictureView::AspectRatio() const
{
    return m_image.isNull() ? 1.0 : qreal(m_image.width()) / m_image.height();
}

void PictureView::paint(QPainter* painter)
{
    if (m_image.isNull())
        return;
    const QSizeF fitted = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio);
    // Half the spare room goes to each side: a 600 by 800 picture in a 400 by 400 item becomes 300
    // by 400, starting at x = 50.
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, m_image);
}
