/*
 * Draws a text as a barcode and saves it as a PNG in the given folder, returning the path. An
 * empty string means that no picture was made, because the kind is unknown, the text does not fit
 * the kind or the file could not be saved.
 */
#include "support/BarcodePictures.h"

#include <QImage>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

QString WriteBarcodePicture(const QString& folder, const QString& kind, const QString& text)
{
    const std::map<QString, ZXing::BarcodeFormat> formats = {{"EAN-13", ZXing::BarcodeFormat::EAN13},
                                                             {"UPC-A", ZXing::BarcodeFormat::UPCA},
                                                             {"EAN-8", ZXing::BarcodeFormat::EAN8},
                                                             {"QR", ZXing::BarcodeFormat::QRCode}};
    const bool square = kind == "QR";
    ZXing::BitMatrix bits;
    try {
        // An unknown kind makes at() throw, which the handler below turns into an empty result as
        // well.
        bits = ZXing::MultiFormatWriter(formats.at(kind))
                   .setMargin(square ? 4 : 20)
                   .encode(text.toStdString(), square ? 300 : 400, square ? 300 : 160);
    } catch (const std::exception&) {
        // A product code of the wrong length or check digit.
        return {};
    }
    const auto pixels = ZXing::ToMatrix<uint8_t>(bits);
    QImage picture(pixels.width(), pixels.height(), QImage::Format_Grayscale8);
    // Copied row by row because QImage pads its rows to multiples of 4 bytes, so a picture 402
    // wide has rows of 404.
    for (int y = 0; y < pixels.height(); ++y)
        std::copy_n(pixels.data() + std::ptrdiff_t(y) * pixels.width(), pixels.width(), picture.scanLine(y));
    const QString path =
        folder + '/' + kind + '-' + text.left(20).replace(QRegularExpression("[^0-9A-Za-z]"), "_") + ".png";
    return picture.save(path) ? path : QString();
}
