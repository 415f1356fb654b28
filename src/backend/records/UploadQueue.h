#pragma once

#include "backend/records/RecordsFwd.h"
#include "engine/FrameLoop.h"

#include <QHash>

/// The records whose changes wait to go up, in the order in which they changed, and those whose upload failed and
/// waits for the network or the session to come back.
class UploadQueue {
public:
    using Send = std::function<void(const RecordPtr&)>;

    /// `linked` tells whether the record has a backend object to go to; `upload` sends a record's fields there, and
    /// `retry` brings back up to date a record whose change did not arrive. Frames are asked for on `receiver`'s
    /// behalf.
    UploadQueue(QObject* receiver, std::function<bool(const SyncObject&)> linked, Send upload, Send retry);

    /// The record goes up on the next frame, after those that changed before it. One that is syncing goes up once its
    /// sync has ended, one without a backend object once it is registered.
    void Queue(const RecordPtr& record);
    /// Sends what waits, without waiting for the frame. A record goes up once however often it was queued, and not at
    /// all when it has no change left or is syncing.
    void UploadQueued();
    bool IsPending() const { return m_upload.IsPending(); }

    /// A sync of the record has ended: one that still owes the backend a change waits for `RetryUnsent`, and one that
    /// changed meanwhile goes up again.
    void SyncEnded(const RecordPtr& record);
    /// Hands each record that waits for a retry to `retry`, except those that are syncing and those whose next upload
    /// sends the change anyway.
    void RetryUnsent();
    bool HasRetries() const { return !m_retries.isEmpty(); }
    /// The records that wait for a retry, in no order.
    std::vector<RecordPtr> Retries() const { return {m_retries.cbegin(), m_retries.cend()}; }
    /// The record's link has ended: it no longer waits for a retry.
    void Forget(const SyncObject& record) { m_retries.remove(&record); }

private:
    std::function<bool(const SyncObject&)> m_linked;
    Send m_send;
    Send m_retry;
    std::vector<RecordPtr> m_queued;
    FrameTask m_upload;
    QHash<const SyncObject*, RecordPtr> m_retries;
};
