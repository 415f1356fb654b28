/*
 * Collects changed records and sends them together on the next frame, keeping failed ones for a
 * later retry. `Queue` skips a syncing record because `SyncEnded` queues it again if it is still
 * dirty. Both lists hold shared pointers, so waiting records stay alive.
 */
#include "backend/records/UploadQueue.h"

#include "backend/records/SyncObject.h"

UploadQueue::UploadQueue(QObject* receiver, std::function<bool(const SyncObject&)> linked, Send upload, Send retry)
    : m_linked(std::move(linked))
    , m_send(std::move(upload))
    , m_retry(std::move(retry))
    , m_upload(receiver, [this] { UploadQueued(); })
{
}

void UploadQueue::Queue(const RecordPtr& record)
{
    if (!record || record->Syncing() || !m_linked(*record))
        return;
    m_queued.push_back(record);
    m_upload.Request();
}

void UploadQueue::UploadQueued()
{
    m_upload.Cancel();
    // The list is emptied first, so records queued while sending wait for the next pass.
    for (const RecordPtr& record : std::exchange(m_queued, {})) {
        if (!m_linked(*record) || record->Syncing() || !record->Dirty())
            continue;
        // Cleared before sending, so that a change made during the upload shows as dirty again.
        record->SetDirty(false);
        m_send(record);
    }
}

void UploadQueue::SyncEnded(const RecordPtr& record)
{
    if (record->HasUnsentChange())
        m_retries.insert(record.get(), record);
    else
        m_retries.remove(record.get());
    if (record->Dirty())
        Queue(record);
}

/// By way of a merge, since another device may have changed the record in the meantime.
void UploadQueue::RetryUnsent()
{
    for (const RecordPtr& record : std::exchange(m_retries, {})) {
        if (record->HasUnsentChange() && !record->Syncing() && !(record->Registered() && record->Dirty()))
            m_retry(record);
    }
}
