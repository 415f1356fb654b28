/*
 * Finds a barcode in a picture with ZXing, which gets it shrunk and in 8-bit grey; a file that
 * cannot be loaded becomes a null picture and ends, like one without a code, in an empty text.
 */
#include "device/BarcodeReader.h"

#include <QImageReader>
#include <ZXing/ReadBarcode.h>

namespace {

/// Larger pictures cost time and find no more: a package's code fills a good part of them.
constexpr int LongestReadSide = 1600;

} // namespace

QString BarcodeReader::Read(const QImage& picture)
{
    if (picture.isNull())
        return {};
    QImage grey = picture;
    // The longer side sets the scale: 4000 by 3000 becomes 1600 by 1200.
    if (grey.width() > LongestReadSide || grey.height() > LongestReadSide)
        grey = grey.scaled(LongestReadSide, LongestReadSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    grey = grey.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::EAN13 | ZXing::BarcodeFormat::EAN8 | ZXing::BarcodeFormat::UPCA
                     | ZXing::BarcodeFormat::UPCE | ZXing::BarcodeFormat::Code128 | ZXing::BarcodeFormat::QRCode
                     | ZXing::BarcodeFormat::DataMatrix);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    // The view only points at the pixels, so `grey` must outlive the read. `QImage` pads its rows
    // to 4 bytes, 1001 pixels taking 1004, hence the explicit row length.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? QString::fromStdString(result.text()) : QString();
}

QString BarcodeReader::ReadFile(const QString& path)
{
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    // Applies the orientation stored with a photo, which the reader ignores by default.
    reader.setAutoTransform(true);
    return Read(reader.read());
}
