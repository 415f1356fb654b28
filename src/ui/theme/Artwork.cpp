/*
 * Turns SVG from the app's resources into the pictures that QML asks for by id. `InstallArtwork`
 * registers two providers of one class, differing in the function that finds the SVG for an id. A
 * request is answered from the provider's cache, or else drawn, coloured as its id says, and
 * stored.
 */
#include "ui/theme/Artwork.h"

#include "base/Files.h"

#include <QCache>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMutex>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSvgRenderer>

namespace {

/// Multiplies each colour of the picture by the tint, keeping its transparency.
void Tint(QImage& image, const QColor& tint)
{
    // Multiplying also colours the transparent parts, so this copy, taken before painting, cuts
    // the result back to the outline.
    const QImage shape = image;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(image.rect(), tint);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, shape);
}

/// Draws SVG at the size asked for and keeps the result, so that a recycled tile does not draw its picture again. A
/// provider of tinted drawings reads "name/AARRGGBB" as the drawing tinted by that colour.
class DrawingProvider : public QQuickImageProvider {
public:
    explicit DrawingProvider(QByteArray (*source)(const QString& id), bool tinted = false)
        : QQuickImageProvider(Image)
        , m_source(source)
        , m_tinted(tinted)
    {
    }

    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override
    {
        const int wanted = std::max(requested.width(), requested.height());
        // The longer side decides: 40 by 60 gives a square of 60, 5000 stops at 2048, and no size
        // gives 96.
        const int side = wanted > 0 ? std::min(wanted, 2048) : 96;
        *size = QSize(side, side);

        const QString key = id + u'@' + QString::number(side);
        // Qt may call this from its loading thread too; the lock keeps a cached picture alive
        // until it is copied.
        const QMutexLocker locker(&m_lock);
        if (const QImage* drawn = m_drawn.object(key))
            return *drawn;
        const QStringList parts = m_tinted ? id.split(u'/') : QStringList{id};
        const QByteArray svg = m_source(parts.first());
        if (svg.isEmpty())
            return {};

        QImage image(*size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QSvgRenderer(svg).render(&painter);
        painter.end();
        if (const QColor tint(u'#' + parts.value(1)); parts.size() > 1 && tint.isValid())
            Tint(image, tint);
        m_drawn.insert(key, new QImage(image), image.sizeInBytes());
        return image;
    }

private:
    QByteArray (*m_source)(const QString& id);
    bool m_tinted;
    QMutex m_lock;
    // Counted in bytes: a 2048 square takes 2048 × 2048 × 4, exactly this limit, and pushes out
    // the rest.
    QCache<QString, QImage> m_drawn{16 << 20};
};

QByteArray PictureSource(const QString& id)
{
    return Files::Read(":/pictures/" + Files::SafeName(id) + ".svg").value_or(QByteArray());
}

QByteArray GlyphSource(const QString& id)
{
    const QStringList parts = id.split(u'/');
    const QColor colour(u'#' + parts.value(1));
    // `name()` leaves out the alpha: 80FF0000 paints #ff0000, and 0x80 comes back below as a
    // stroke opacity of about 0.5.
    const QByteArray paint = '"' + colour.name().toLatin1() + '"';
    QByteArray svg = Files::Read(":/glyphs/" + parts.first() + ".svg").value_or(QByteArray());
    if (parts.value(2) == "filled")
        svg.replace("fill=\"none\"", "fill=" + paint);
    return svg.replace("\"currentColor\"", paint)
        .replace("viewBox", "stroke-opacity=\"" + QByteArray::number(colour.alphaF()) + "\" viewBox");
}

} // namespace

void InstallArtwork(QQmlEngine& engine)
{
    // Fonts belong to the whole app, so a second engine does not load them again.
    static const bool fontLoaded = [] {
        for (const QString& path : Files::List(":/fonts"))
            QFontDatabase::addApplicationFont(path);
        return true;
    }();
    Q_UNUSED(fontLoaded)
    QGuiApplication::setFont(QFont("Inter"));

    engine.addImageProvider("picture", new DrawingProvider(PictureSource, true));
    engine.addImageProvider("glyph", new DrawingProvider(GlyphSource));
}
