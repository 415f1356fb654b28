#include "ui/widgets/TextureScale.h"

#include <QThread>
#include <QTransform>
#include <thread>

namespace {

/// Whether a picture's pixels are words of 0xAARRGGBB as they stand, with no conversion: a picture without alpha has
/// its alpha at 0xFF, which blends to itself.
bool IsPlainArgb(QImage::Format format)
{
    return format == QImage::Format_ARGB32 || format == QImage::Format_RGB32;
}

/// The pixels of a picture, with rows counted from the bottom: samples are anchored at the bottom left corner.
class SourcePixels {
public:
    explicit SourcePixels(const QImage& image)
        : m_image(IsPlainArgb(image.format()) ? image : image.convertToFormat(QImage::Format_ARGB32))
        , m_bits(m_image.constBits())
        , m_stride(m_image.bytesPerLine())
        , m_lastRow(m_image.height() - 1)
        , m_lastColumn(m_image.width() - 1)
    {
    }

    // Read straight from the pixels: a call into the picture for each of a scale's millions of reads was most of it.
    QRgb At(int x, int y) const
    {
        const uchar* row = m_bits + qsizetype(std::max(m_lastRow - y, 0)) * m_stride;
        return reinterpret_cast<const QRgb*>(row)[std::min(x, m_lastColumn)];
    }

    QRgb Blended(float x, float y) const
    {
        const int left = int(x);
        const int lower = int(y);
        const QRgb corners[] = {At(left, lower), At(left + 1, lower), At(left, lower + 1), At(left + 1, lower + 1)};
        const auto lerp = [](float from, float to, float t) { return from + (to - from) * t; };
        QRgb result = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const auto channel = [&](int corner) { return float(corners[corner] >> shift & 0xff); };
            const float value = lerp(lerp(channel(0), channel(1), x - float(left)),
                                     lerp(channel(2), channel(3), x - float(left)), y - float(lower));
            result |= QRgb(value + 0.5f) << shift;
        }
        return result;
    }

private:
    const QImage m_image;
    const uchar* const m_bits;
    const qsizetype m_stride;
    const int m_lastRow;
    const int m_lastColumn;
};

void ThreadedScale(QImage& tex, int newWidth, int newHeight, bool useBilinear)
{
    if (tex.isNull())
        return;
    // Made in the picture's own format where the blend can be written into it as it is.
    QImage result(std::max(newWidth, 1), std::max(newHeight, 1),
                  IsPlainArgb(tex.format()) ? tex.format() : QImage::Format_ARGB32);
    if (result.isNull())
        return;

    const SourcePixels source(tex);
    const int width = result.width();
    const int height = result.height();
    const int margin = useBilinear ? 1 : 0;
    const float ratioX = float(tex.width() - margin) / float(width);
    const float ratioY = float(tex.height() - margin) / float(height);
    auto* const pixels = reinterpret_cast<QRgb*>(result.bits());

    const auto scaleRows = [&](int start, int end) {
        for (int y = start; y < end; ++y) {
            QRgb* row = pixels + qsizetype(height - 1 - y) * width;
            for (int x = 0; x < width; ++x) {
                const float sourceX = ratioX * float(x);
                const float sourceY = ratioY * float(y);
                row[x] = useBilinear ? source.Blended(sourceX, sourceY) : source.At(int(sourceX), int(sourceY));
            }
        }
    };

    const int cores = std::clamp(QThread::idealThreadCount(), 1, height);
    const int slice = height / cores;
    std::vector<std::jthread> workers;
    for (int i = 0; i < cores - 1; ++i)
        workers.emplace_back(scaleRows, i * slice, (i + 1) * slice);
    scaleRows((cores - 1) * slice, height);
    workers.clear();

    // A palette cannot hold blended colours.
    tex = tex.colorCount() > 0 || result.format() == tex.format() ? result : result.convertToFormat(tex.format());
}

} // namespace

void TextureScale::Point(QImage& tex, int newWidth, int newHeight)
{
    ThreadedScale(tex, newWidth, newHeight, false);
}

void TextureScale::Bilinear(QImage& tex, int newWidth, int newHeight)
{
    ThreadedScale(tex, newWidth, newHeight, true);
}

QImage TextureScale::rotateTexture(const QImage& image)
{
    return image.transformed(QTransform().rotate(-90));
}
