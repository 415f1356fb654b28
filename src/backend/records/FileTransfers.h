#pragma once

#include "backend/records/CloudFileReference.h"
#include "backend/rest/ResponseHelper.h"
#include "engine/Routine.h"

#include <QHash>

/// Sends the files of records to the backend and fetches them from it, and keeps what was fetched by URL, so that every
/// reference to one file shares its content.
class FileTransfers : public QObject {
    Q_OBJECT
public:
    using Fetch = std::function<ResponsePromise(const QString& url)>;

    /// `fetch` asks for a file's content by its URL.
    explicit FileTransfers(Fetch fetch, QObject* parent = nullptr);

    /// Uploads the file's content. It is given its backend file on success; a refusal for good marks it refused, which
    /// `uploadRefused` announces. Content that changes meanwhile is left for the next upload.
    Routine Upload(CloudFilePtr file);
    /// Fetches the file's content, or takes the content that another reference to its URL holds.
    Routine Download(CloudFilePtr file);
    /// Shares the content with every later download of the URL.
    void Keep(const QString& url, const CloudFileReference::Content& content);

signals:
    /// The backend refused a file for good, in its own words.
    void uploadRefused(const QString& reason);

private:
    Fetch m_fetch;
    QHash<QString, CloudFileReference::Content> m_localFiles;
};
