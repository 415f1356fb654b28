#pragma once

#include <QImage>
#include <QString>

/// Reads the code of a product's package, or a QR code, from a picture.
class BarcodeReader {
public:
    BarcodeReader() = delete;

    /// The text of the first code found, or an empty one. A UPC-A code reads as its 12 digits.
    static QString Read(const QImage& picture);
    /// The same for a picture file; empty when the file cannot be read.
    static QString ReadFile(const QString& path);
};
