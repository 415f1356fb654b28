#include "backend/records/FileTransfers.h"

#include "backend/rest/ParseErrorCode.h"
#include "backend/rest/ParseFile.h"
#include "base/Log.h"

namespace {

/// The backend would refuse this upload again however often it came: the file's type or size, or what the account may
/// hold or send today. The same code answers a caller with too many requests at once, which is worth repeating.
bool RefusedForGood(const ResponseHelper& reply)
{
    constexpr int64_t beyondAllowance = 155;
    const ParseErrorCode code = reply.ErrorCode();
    return code == ParseErrorCode::InvalidJSON || code == ParseErrorCode::ObjectTooLarge
           || (reply.StatusCode == beyondAllowance && reply.TransportError != u"HTTP 429");
}

} // namespace

FileTransfers::FileTransfers(Fetch fetch, QObject* parent)
    : QObject(parent)
    , m_fetch(std::move(fetch))
{
}

Routine FileTransfers::Upload(CloudFilePtr file)
{
    const int revision = file->m_revision;
    const QString name = file->Filename.isEmpty() ? QString("file") : file->Filename;
    const auto serverFile = std::make_shared<ParseFile>(name, file->Bytes(), file->MimeType());
    const ResponsePromise save = serverFile->SaveAsync();
    co_await save;
    if (revision != file->m_revision)
        co_return;
    if (save.IsFaulted()) {
        if (RefusedForGood(save.Result())) {
            Log::Warning(Log::Sync, "The backend refused the file " + name + ": " + save.Result().Error());
            file->m_refusedRevision = revision;
            emit uploadRefused(save.Result().ErrorString);
        }
        co_return;
    }
    file->SetServerFile(serverFile);
    file->Cache();
    file->SetStatus(CloudFileReference::FileStatus::Syncronized);
}

Routine FileTransfers::Download(CloudFilePtr file)
{
    using Status = CloudFileReference::FileStatus;
    CloudFileReference::Content content = m_localFiles.value(file->URL());
    if (content.index() == 0) {
        const int revision = file->m_revision;
        const ResponsePromise download = m_fetch(file->URL());
        file->SetStatus(Status::Transfering);
        co_await download;
        if (revision != file->m_revision) {
            emit file->fileReady();
            co_return;
        }
        // A network's login page is not the file.
        if (download.IsFaulted() || download.Result().GetHeader("Content-Type").startsWith("text/html")) {
            file->SetStatus(Status::ServerOnly);
            emit file->fileFailed();
            co_return;
        }
        content = download.Result().RawResult;
    }
    file->LocalObject = std::move(content);
    file->ConvertToLocalType();
    file->Cache();
    file->SetStatus(Status::Syncronized);
}

void FileTransfers::Keep(const QString& url, const CloudFileReference::Content& content)
{
    m_localFiles.insert(url, content);
}
