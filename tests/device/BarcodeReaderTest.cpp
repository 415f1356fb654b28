/*
 * Draws barcodes into picture files in a temporary folder and checks the text that BarcodeReader
 * gets back, from a file or from an image in memory. Whatever holds no readable code gives an
 * empty string, so callers need no separate error path.
 */
#include "device/BarcodeReader.h"
#include "support/BarcodePictures.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTransform>
#include <gtest/gtest.h>

namespace {

class BarcodeReaderTest : public testing::Test {
protected:
    // Returns the path of the new picture. The check is an EXPECT because an ASSERT cannot be used
    // in a function that returns a value.
    QString Write(const QString& kind, const QString& text) const
    {
        const QString path = WriteBarcodePicture(m_folder.path(), kind, text);
        EXPECT_FALSE(path.isEmpty()) << kind.toStdString();
        return path;
    }

    QTemporaryDir m_folder;
};

TEST_F(BarcodeReaderTest, ReadsThePackageCodesAndQRCodes)
{
    // The expected text stands apart from the drawn one because a 13-digit code with a leading
    // zero is read back with 12 digits.
    struct Case {
        QString kind;
        QString text;
        QString read;
    };
    const Case cases[] = {
        {"UPC-A", "001234567895", "001234567895"},
        {"EAN-13", "4006381333931", "4006381333931"},
        // A European code that begins with "0" is the same package as its 12-digit American one.
        {"EAN-13", "0001234567895", "001234567895"},
        {"EAN-8", "96385074", "96385074"},
        {"QR", "https://example.com/product?id=7", "https://example.com/product?id=7"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(BarcodeReader::ReadFile(Write(each.kind, each.text)), each.read) << each.text.toStdString();
}

TEST_F(BarcodeReaderTest, ReadsACodeTurnedOrInALargePhoto)
{
    const QImage code(Write("EAN-13", "4006381333931"));
    // A quarter turn makes the bars lie flat, so a scan along the rows alone would miss them.
    EXPECT_EQ(BarcodeReader::Read(code.transformed(QTransform().rotate(90))), "4006381333931");

    QImage photo(4800, 3600, QImage::Format_RGB32);
    photo.fill(Qt::white);
    // The code covers half the width of the photo and lies away from its edges. The painter is a
    // temporary that ends with this statement, so the photo is complete before it is read.
    QPainter(&photo).drawImage(QRect(1200, 1200, 2400, 960), code);
    EXPECT_EQ(BarcodeReader::Read(photo), "4006381333931");
}

TEST_F(BarcodeReaderTest, APictureWithoutACodeOrNoPictureReadsAsNothing)
{
    QImage blank(400, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const QString blankPath = m_folder.filePath("blank.png");
    ASSERT_TRUE(blank.save(blankPath));
    // The name promises a PNG but the content is plain text, so the reader has to cope with a
    // decoding failure as well as with a missing file.
    QFile text(m_folder.filePath("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();

    for (const QString& path : {blankPath, text.fileName(), m_folder.filePath("missing.png"), QString()})
        EXPECT_EQ(BarcodeReader::ReadFile(path), "") << path.toStdString();
    EXPECT_EQ(BarcodeReader::Read(QImage()), "");
}

} // namespace
