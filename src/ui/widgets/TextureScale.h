#pragma once

#include <QImage>

/// Resizes and turns pictures. A result is at least one pixel each way, and an empty picture stays as it is.
class TextureScale {
public:
    TextureScale() = delete;

    /// Resizes in place, taking the nearest pixel.
    static void Point(QImage& tex, int newWidth, int newHeight);
    /// Resizes in place, blending the four pixels around each sample.
    static void Bilinear(QImage& tex, int newWidth, int newHeight);
    /// A copy that is turned a quarter turn counter-clockwise.
    static QImage rotateTexture(const QImage& image);
};
