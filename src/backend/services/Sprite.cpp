/*
 * Makes sprites whose URL says where the picture comes from, and turns them back into images on
 * request. Which of name, file URL and kept image is filled decides how `Texture` gets its pixels.
 */
#include "backend/services/Sprite.h"

#include <QBuffer>
#include <QImageReader>

Sprite Sprite::BuiltIn(const QString& name)
{
    Sprite sprite;
    sprite.m_name = name;
    sprite.m_url = QUrl("image://picture/" + name);
    return sprite;
}

Sprite Sprite::FromFile(const QString& path)
{
    Sprite sprite;
    sprite.m_url = QUrl::fromLocalFile(path);
    return sprite;
}

Sprite Sprite::FromImage(const QImage& image)
{
    Sprite sprite;
    QBuffer png;
    // A null image or a failed encoding leaves the URL empty, and so gives a null sprite.
    if (!image.isNull() && image.save(&png, "PNG")) {
        sprite.m_image = image;
        sprite.m_url = QUrl("data:image/png;base64," + QString::fromLatin1(png.data().toBase64()));
    }
    return sprite;
}

QImage Sprite::Texture() const
{
    if (m_url.isLocalFile())
        return QImage(m_url.toLocalFile());
    // Neither a file nor a built-in: the image from `FromImage`, or a null one for a null sprite.
    if (m_name.isEmpty())
        return m_image;
    constexpr int side = 256;
    QImageReader reader(":/pictures/" + m_name + ".svg");
    // Set before reading, so that the drawing is rendered at its final size: one of 100 by 50
    // comes out as 256 by 128.
    reader.setScaledSize(reader.size().scaled(side, side, Qt::KeepAspectRatio));
    return reader.read();
}
