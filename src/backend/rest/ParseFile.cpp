/*
 * Uploads a block of bytes under its file name and deletes it under the name the backend gave it.
 * The link between the two is the "url" field, which SaveAsync stores from the reply and
 * RealFilename reads.
 */
#include "backend/rest/ParseFile.h"

#include "backend/rest/ParseConnection.h"
#include "base/Json.h"
#include "base/Log.h"

#include <QUrl>

ParseFile::ParseFile(QString filename, QByteArray bytes, MimeType type)
    : ParseFile(std::move(filename), std::move(bytes), QString())
{
    SetMime(type);
}

ParseFile::ParseFile(QString filename, QByteArray bytes, QString mimeString)
    : Filename(std::move(filename))
    , RawData(std::move(bytes))
    , MimeString(std::move(mimeString))
{
}

// Leaves out the URL's query, and is empty while there is no URL.
QString ParseFile::RealFilename() const
{
    return QUrl(Url()).fileName();
}

void ParseFile::SetMime(MimeType type)
{
    switch (type) {
    case MimeType::Raw:
        MimeString = "application/octet-stream";
        break;
    case MimeType::PNG:
        MimeString = "image/png";
        break;
    case MimeType::JPG:
        MimeString = "image/jpeg";
        break;
    // Takes in Text and any number outside the enum.
    default:
        MimeString = "text/plain";
    }
}

QString ParseFile::EndPoint() const
{
    return "files/" + ParseConnection::PathSegment(Filename);
}

ResponsePromise ParseFile::SaveAsync()
{
    const ResponsePromise upload = ParseConnection::SendPostRequest(EndPoint(), RawData, MimeString);
    // The handler's shared pointer keeps the file alive until the reply, so the file must be owned
    // by a shared_ptr.
    return ParseConnection::Accept(upload, [self = shared_from_this()](const ResponseHelper& reply) {
        const QString url = JsonText(reply.Body(), "url");
        if (url.isEmpty())
            return false;
        // Only the part before the query goes to the log.
        Log::Debug(Log::Network, "FILE LOCATION: " + url.section(u'?', 0, 0));
        self->Set("url", url);
        return true;
    });
}

ResponsePromise ParseFile::DeleteAsync()
{
    // EndPoint builds on Filename, so the stored name has to replace the uploaded one first. The
    // change stays after the call.
    Filename = RealFilename();
    return ParseConnection::SendDeleteRequest(EndPoint())
        .Finally(ParseConnection::Instance, [](const ResponseHelper& reply) {
            const QString result = reply.TransportError.isEmpty() ? QString::number(reply.StatusCode)
                                                                  : QString("error " + reply.TransportError);
            Log::Debug(Log::Network, "File Deletion Result: " + result);
        });
}
