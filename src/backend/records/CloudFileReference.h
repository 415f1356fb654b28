#pragma once

#include "backend/records/RecordsFwd.h"

#include <QImage>
#include <QObject>
#include <variant>

/// A file on the backend, with its content once the device has it. Made with `std::make_shared`.
class CloudFileReference : public QObject, public std::enable_shared_from_this<CloudFileReference> {
    Q_OBJECT
public:
    enum class SupportedType { ByteArray = 0, Texture2D = 1 };
    enum class FileStatus { Empty = 0, LocalOnly = 1, ServerOnly = 2, Transfering = 3, Syncronized = 4 };
    using Content = std::variant<std::monostate, QByteArray, QImage>;

    CloudFileReference() = default;
    /// Content that is still to be uploaded.
    CloudFileReference(const QString& name, Content content);
    /// A file that is still to be downloaded.
    explicit CloudFileReference(const QString& url);

    const QString& URL() const { return m_url; }
    void SetURL(const QString& url);
    FileStatus Status() const { return m_status; }
    /// `Syncronized` raises `fileReady`.
    void SetStatus(FileStatus status);
    const std::shared_ptr<ParseFile>& ServerFile() const { return m_serverFile; }
    /// Takes over the uploaded file and its URL.
    void SetServerFile(std::shared_ptr<ParseFile> file);

    /// New content, which the record's next upload sends.
    void UpdateFile(Content content);
    /// Makes the content available: `fileReady` or `fileFailed` follows, at once when nothing has to be fetched.
    void Request();
    /// Shares the content with every reference to the same URL.
    void Cache();
    /// Turns downloaded bytes into the form that `FileType` names.
    virtual void ConvertToLocalType();

    /// Lets a picture file on the device stand in for `LocalObject`, to be decoded only when it is asked for.
    void SetPictureFile(const QString& path) { m_pictureFile = path; }
    /// There is content that the backend does not have.
    bool NeedsUpload() const;
    /// The backend refused this content for good; it is sent again only once it changes.
    bool Refused() const { return m_refusedRevision == m_revision; }

    /// A null image unless the content is a picture.
    QImage AsTexture() const;
    /// A picture is encoded as PNG.
    QByteArray Bytes() const;
    /// Bytes named as a JPEG file are sent as one.
    QString MimeType() const { return Filename.endsWith(".jpg") ? "image/jpeg" : "image/png"; }

    /// The name given to the upload; "nosave" is never uploaded.
    QString Filename;
    Content LocalObject;
    SupportedType FileType = SupportedType::Texture2D;
    /// An empty reference that stands for a deleted file: the next upload clears the backend's key.
    bool Removed = false;

signals:
    void fileReady();
    /// The download failed; a later `Request` tries again.
    void fileFailed();

private:
    friend class FileTransfers;

    QString m_pictureFile;
    /// Moves on with new content, so that the end of an earlier transfer is not taken for its own.
    int m_revision = 0;
    int m_refusedRevision = -1;
    std::shared_ptr<ParseFile> m_serverFile;
    QString m_url;
    FileStatus m_status = FileStatus::Empty;
};
