#include "device/MailFile.h"

#include "base/Files.h"

#include <QDir>
#include <QFile>

namespace {

// Lines of a mail must stay under 1000 characters, which an HTML body does not promise; base64 keeps them at 76.
constexpr qsizetype LineLength = 76;
const QByteArray Lf = "\r\n";

/// A header's value in ASCII, with any other text as an encoded word.
QByteArray HeaderText(QString text)
{
    // A line break would start a header of its own.
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    const QByteArray utf8 = text.toUtf8();
    const bool plain = std::ranges::all_of(utf8, [](char c) { return c >= 0x20 && c < 0x7f; });
    return plain ? utf8 : "=?UTF-8?B?" + utf8.toBase64() + "?=";
}

QString ReadHeaderText(const QByteArray& value)
{
    if (value.startsWith("=?UTF-8?B?") && value.endsWith("?="))
        return QString::fromUtf8(QByteArray::fromBase64(value.mid(10, value.size() - 12)));
    return QString::fromUtf8(value);
}

} // namespace

QByteArray MailFile::Compose(const Device::Mail& mail)
{
    QByteArray text;
    text += "To: " + HeaderText(mail.to) + Lf;
    text += "Subject: " + HeaderText(mail.subject) + Lf;
    // Mail programs that know it open the file as a message still to be sent.
    text += "X-Unsent: 1" + Lf;
    text += "MIME-Version: 1.0" + Lf;
    text += QByteArray("Content-Type: ") + (mail.isHtml ? "text/html" : "text/plain") + "; charset=utf-8" + Lf;
    text += "Content-Transfer-Encoding: base64" + Lf + Lf;
    const QByteArray body = mail.body.toUtf8().toBase64();
    for (qsizetype at = 0; at < body.size(); at += LineLength)
        text += body.mid(at, LineLength) + Lf;
    return text;
}

QString MailFile::Write(const Device::Mail& mail, const QString& folder)
{
    const QString name = Files::SafeName(mail.subject.isEmpty() ? QString("Mail") : mail.subject);
    QString path = folder + u'/' + name + ".eml";
    for (int number = 2; QFile::exists(path); ++number)
        path = folder + u'/' + name + QString(" (%1).eml").arg(number);
    return QDir().mkpath(folder) && Files::WriteAtomically(path, Compose(mail)) ? path : QString();
}

std::optional<Device::Mail> MailFile::Read(const QString& path)
{
    const auto bytes = Files::Read(path);
    const qsizetype split = bytes ? bytes->indexOf(Lf + Lf) : -1;
    if (split < 0)
        return std::nullopt;
    Device::Mail mail;
    bool base64 = false;
    for (const QByteArray& line : bytes->left(split).split('\n')) {
        const QByteArray header = line.trimmed();
        const qsizetype colon = header.indexOf(':');
        const QByteArray name = header.left(colon).toLower();
        const QByteArray value = header.mid(colon + 1).trimmed();
        if (name == "to")
            mail.to = ReadHeaderText(value);
        else if (name == "subject")
            mail.subject = ReadHeaderText(value);
        else if (name == "content-type")
            mail.isHtml = value.startsWith("text/html");
        else if (name == "content-transfer-encoding")
            base64 = value == "base64";
    }
    if (!base64)
        return std::nullopt;
    mail.body = QString::fromUtf8(QByteArray::fromBase64(bytes->mid(split + 2 * Lf.size())));
    return mail;
}
