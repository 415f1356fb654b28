#pragma once

#include "backend/records/Deletions.h"
#include "backend/records/FileTransfers.h"
#include "backend/records/ObjectCache.h"
#include "backend/records/QueryPair.h"
#include "backend/records/SyncObject.h"
#include "backend/records/UploadQueue.h"
#include "backend/records/WriteRetries.h"
#include "engine/Component.h"

#include <QSet>

class ParseQuery;

/// The one road between records and the backend: it registers, uploads, downloads, finds and deletes them.
///
/// Every operation returns at once and reports through its callback, which may be empty. The queue of uploads and their
/// retries (`UploadQueue`), the retries of failed writes (`WriteRetries`), the files (`FileTransfers`), the objects
/// known by id (`ObjectCache`) and the deletes (`Deletions`) are its parts; it ties them to the device, the session and
/// the records.
class Server : public Component {
    Q_OBJECT
public:
    using NetworkCallback = ::NetworkCallback;
    using QueryCompleteCallback = ::QueryCompleteCallback;
    using NetworkOperationResult = ::NetworkOperationResult;
    using NetworkStringResult = ::NetworkStringResult;
    using ObjectPtr = std::shared_ptr<ParseObject>;
    using Parameters = OrderedMap<QString, FieldValue>;

    static inline QPointer<Server> Instance;

    Server();
    ~Server() override;

    static std::shared_ptr<ParseUser> CurrentUser();
    /// For `co_await`: the end of the record's `Syncing`. False when the time ran out first.
    static Wait UntilSynced(RecordPtr record, double timeout);

    // Records call these two; everyone else calls the record's `Register` and `RefreshDataFromServer`.
    void RegisterObject(RecordPtr record, NetworkCallback callback);
    void RefreshFromServer(RecordPtr record, NetworkCallback callback);
    /// Fills the record from an object that a query found.
    void MergeData(RecordPtr record, ObjectPtr object, NetworkCallback callback = {});

    // The objects that queries, downloads and uploads have brought, by objectId.
    void AddCachedServerObject(const ObjectPtr& object);
    ObjectPtr GetCachedServerObject(const QString& objectId) const;
    void ClearCache();
    void ClearCacheForObject(const QString& objectId);
    /// The cached object, or else one that holds only the id.
    static ObjectPtr ConvertIDToObject(const QString& objectId);

    void FindObjectByField(const QString& className, const QString& field, QueryPair::Operand value,
                           QueryCompleteCallback callback);
    /// Newest first.
    void FindObjectByField(const QString& className, QueryPairs pairs, QueryCompleteCallback callback);
    void FindClassByOwner(const QString& className, QueryCompleteCallback callback);
    void FindAllPublicObjects(const QString& className, QueryCompleteCallback callback, DateTime updatedAfter = {});

    /// Unlinks the record at once and sends the delete without waiting; one that fails is sent again later.
    void DeleteObject(const RecordPtr& record);
    /// Succeeds when the backend no longer holds the record, also when it never did.
    void DeleteObject(const RecordPtr& record, NetworkOperationResult callback);
    void DeleteObjectsInQuery(const QString& className, QueryPairs pairs, NetworkOperationResult callback);

    void RunCustomFunction(const QString& function, const Parameters& parameters, NetworkStringResult callback);
    /// The same, telling a refusal that the person should read from a failure.
    void CallFunction(const QString& function, const Parameters& parameters, FunctionReplyResult callback);
    void RunCustomQuery(const QString& function, const RecordPtr& request, QueryCompleteCallback callback);
    void ReportNetworkError(const QString& text);

    /// No record is syncing, waits to be uploaded, or has a download's file still on its way to the disk.
    bool IsIdle() const;
    /// An upload has failed, and waits for the network or the session to be confirmed again.
    bool HasUnsentChanges() const { return m_uploads.HasRetries(); }

    // What records and their managers call.
    /// The record's `Syncing` has changed.
    void SyncingChanged(const RecordPtr& record);
    /// The record has changed: a linked one goes up on the next frame.
    void QueueUpload(const RecordPtr& record) { m_uploads.Queue(record); }
    /// Announces the failed write, and repeats it until the disk takes it.
    void SaveAgainLater(const SaveablePtr& record);
    FileTransfers& Files() { return *m_files; }
    /// The object was deleted here, and a query that still names it is not to be believed.
    bool WasDeleted(const QString& objectId) const { return m_deletions->WasDeleted(objectId); }
    /// Ends the record's link, and with it every sync of it that is under way.
    void Unlink(const RecordPtr& record);
    /// The device no longer holds the class: nothing under way may bring a record of it back. Gives those it unlinked.
    std::vector<RecordPtr> ForgetClass(const QString& className);

signals:
    /// The record's `Syncing` was set, and was cleared.
    void syncStarted(SyncObject* record);
    void syncEnded(SyncObject* record);
    /// The record's file could not be written, so its last change is in memory only.
    void saveFailed(SaveableSyncObject* record);
    /// The backend refused a file for good (its type or size, or the account's allowance), in its own words. The file
    /// stays on the device and is not sent again until it changes.
    void uploadRefused(const QString& reason);

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    struct Link {
        RecordPtr record;
        ObjectPtr object;
    };
    class Ticket;

    static Wait UntilReachable();
    static Wait UntilSignedIn();

    void DirtyError(RecordPtr record, bool failed);
    void RetryUnsent();

    ObjectPtr LinkedObject(const SyncObject& record) const { return m_syncList.value(&record).object; }
    /// The cached object, else the linked one, else null.
    ObjectPtr KnownObject(const SyncObject& record) const;

    Routine RegisterExistingObject(RecordPtr record, NetworkCallback callback);
    Routine Refresh(RecordPtr record, NetworkCallback callback);
    Routine SyncFromAppToServer(RecordPtr record, ObjectPtr object, NetworkCallback callback);
    Routine ResolveLink(CloudObjectPtr link);
    void FinishUpload(const RecordPtr& record, const ObjectPtr& object, SyncOutcome outcome, bool complete);
    void SyncFromServerToApp(const RecordPtr& record, const ObjectPtr& object, const NetworkCallback& callback);
    void TakeLink(SyncObject& record, const QString& key, const ObjectPtr& target);

    /// False when a condition has no value to compare with; the query must not be sent then.
    bool ApplyQueryPairs(const QueryPairs& pairs, ParseQuery& query) const;
    Routine Find(ParseQuery query, QueryCompleteCallback callback);
    Routine DeleteAndWait(RecordPtr record, NetworkOperationResult callback);
    Routine DeleteFound(ParseQuery query, NetworkOperationResult callback);

    QHash<const SyncObject*, Link> m_syncList;
    ObjectCache m_cache;
    QHash<const SyncObject*, RecordPtr> m_syncing;
    UploadQueue m_uploads;
    WriteRetries m_writes{this};
    FileTransfers* m_files;
    Deletions* m_deletions;
    /// How often each class was forgotten.
    QHash<QString, int> m_timesForgotten;
};