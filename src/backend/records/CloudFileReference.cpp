#include "backend/records/CloudFileReference.h"

#include "backend/records/Server.h"
#include "backend/rest/ParseFile.h"
#include "base/Deployment.h"
#include "base/Log.h"

#include <QBuffer>
#include <QHostAddress>
#include <QImageReader>

namespace {

bool NamesThisMachine(const QString& url)
{
    const QString host = QUrl(url).host();
    return host == u"localhost" || QHostAddress(host).isLoopback();
}

/// Only PNG and JPEG: the bytes may come from anyone, and other decoders do more than draw.
QImage DecodePicture(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, bytes.startsWith("\x89PNG") ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    return bytes.startsWith("\x89PNG") || bytes.startsWith("\xff\xd8\xff") ? reader.read() : QImage();
}

} // namespace

CloudFileReference::CloudFileReference(const QString& name, Content content)
    : Filename(name)
{
    UpdateFile(std::move(content));
}

CloudFileReference::CloudFileReference(const QString& url)
    : m_status(FileStatus::ServerOnly)
{
    SetURL(url);
}

void CloudFileReference::SetURL(const QString& url)
{
    m_url = url;
    if (url.isEmpty())
        return;
    if (url.contains(u"http://", Qt::CaseInsensitive) && !NamesThisMachine(url))
        m_url.replace("http://", "https://", Qt::CaseInsensitive);
    const Deployment& deployment = Deployment::Current();
    if (!deployment.DevelopmentStorageProjectID.isEmpty())
        m_url.replace(deployment.DevelopmentStorageProjectID, deployment.ProductionStorageProjectID);
}

void CloudFileReference::SetStatus(FileStatus status)
{
    const CloudFilePtr self = weak_from_this().lock(); // A listener may drop the last other holder.
    m_status = status;
    if (status == FileStatus::Syncronized)
        emit fileReady();
}

void CloudFileReference::SetServerFile(std::shared_ptr<ParseFile> file)
{
    m_serverFile = std::move(file);
    if (m_serverFile)
        SetURL(m_serverFile->Url());
}

void CloudFileReference::UpdateFile(Content content)
{
    LocalObject = std::move(content);
    m_status = FileStatus::LocalOnly;
    // These describe the content that was replaced, and would keep the new one from being uploaded.
    m_url.clear();
    m_serverFile.reset();
    m_pictureFile.clear();
    ++m_revision;
}

void CloudFileReference::Request()
{
    const CloudFilePtr self = shared_from_this();
    if (m_status == FileStatus::LocalOnly || m_status == FileStatus::Syncronized) {
        emit fileReady();
    } else if (m_url.isEmpty()) {
        Log::Debug(Log::Sync, "URL WAS EMPTY WHEN FILE REQUESTED!");
        emit fileReady();
    } else if (!Server::Instance) {
        emit fileFailed();
    } else if (m_status != FileStatus::Transfering) {
        Server::Instance->Files().Download(self);
    }
}

void CloudFileReference::Cache()
{
    if (!m_url.isEmpty() && Server::Instance)
        Server::Instance->Files().Keep(m_url, LocalObject);
}

void CloudFileReference::ConvertToLocalType()
{
    const auto* bytes = std::get_if<QByteArray>(&LocalObject);
    if (!bytes || FileType != SupportedType::Texture2D)
        return;
    // Bytes that are no picture are kept: they may be an enciphered one.
    if (const QImage picture = DecodePicture(*bytes); !picture.isNull())
        LocalObject = picture;
}

bool CloudFileReference::NeedsUpload() const
{
    const auto* bytes = std::get_if<QByteArray>(&LocalObject);
    const auto* picture = std::get_if<QImage>(&LocalObject);
    return !m_serverFile && m_url.isEmpty() && ((bytes && !bytes->isEmpty()) || (picture && !picture->isNull()));
}

QImage CloudFileReference::AsTexture() const
{
    if (const auto* picture = std::get_if<QImage>(&LocalObject))
        return *picture;
    return m_pictureFile.isEmpty() ? QImage() : QImage(m_pictureFile);
}

QByteArray CloudFileReference::Bytes() const
{
    if (const auto* bytes = std::get_if<QByteArray>(&LocalObject))
        return *bytes;
    QBuffer png;
    if (const QImage picture = AsTexture(); !picture.isNull())
        picture.save(&png, "PNG");
    return png.data();
}
