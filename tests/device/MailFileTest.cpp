/*
 * Writes mails to files and reads them back, checking that header text cannot add headers of its
 * own and that the body survives unchanged. A damaged file reads as no mail, and a failed write
 * returns an empty path.
 */
#include "device/MailFile.h"

#include "base/AppInfo.h"
#include "base/Files.h"
#include "support/Sandbox.h"

namespace {

using MailFiles = Sandbox;

TEST_F(MailFiles, KeepTheirHeadersToOneLineAndTheirBodyAsWritten)
{
    const QString folder = AppInfo::DataPath("Documents");
    // The accented letter and the run of 300 characters force an encoding that keeps lines short
    // yet restores the body exactly.
    const QString body = QString("Caf\u00e9 <b>day</b>\r\n") + QString(300, u'x');
    const Device::Mail mail{"help@example.org", "Caf\u00e9 day\r\nBcc: all@example.org", body, true};

    const QString first = MailFile::Write(mail, folder);
    const QString second = MailFile::Write(mail, folder);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(first, second) << "an earlier mail stays";

    const QByteArray bytes = Files::Read(first).value();
    const QByteArray head = bytes.left(bytes.indexOf("\r\n\r\n"));
    EXPECT_FALSE(head.contains("\nBcc:")) << head.constData();
    for (const QByteArray& line : bytes.split('\n'))
        EXPECT_LE(line.size(), 78);

    const auto read = MailFile::Read(first);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->to, mail.to);
    // The CR and the LF each became a blank, hence the two blanks.
    EXPECT_EQ(read->subject, "Caf\u00e9 day  Bcc: all@example.org");
    EXPECT_EQ(read->body, body);
    EXPECT_TRUE(read->isHtml);

    // Without the blank line that ends the headers the file counts as cut off.
    Files::WriteAtomically(first, "To: nobody\r\nSubject: half");
    EXPECT_FALSE(MailFile::Read(first));
    EXPECT_TRUE(MailFile::Write(mail, first + "/inside a file").isEmpty());
}

} // namespace
