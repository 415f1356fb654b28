#pragma once

#include "backend/records/CloudFileReference.h"
#include "backend/records/QueryPair.h"
#include "base/OrderedMap.h"
#include "engine/Component.h"

/// The one road between records and the backend: it registers, uploads, downloads, finds and deletes them.
///
/// Every operation returns at once and reports through its callback, which may be empty.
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

    /// Unlinks the record at once and sends the delete without waiting.
    void DeleteObject(const RecordPtr& record);
    /// Succeeds when the backend no longer holds the record, also when it never did.
    void DeleteObject(const RecordPtr& record, NetworkOperationResult callback);
    void DeleteObjectsInQuery(const QString& className, QueryPairs pairs, NetworkOperationResult callback);

    void RunCustomFunction(const QString& function, const Parameters& parameters, NetworkStringResult callback);
    void RunCustomQuery(const QString& function, const RecordPtr& request, QueryCompleteCallback callback);
    void ReportNetworkError(const QString& text);

    /// No record is syncing or waits to be uploaded.
    bool IsIdle() const;

signals:
    /// The record's `Syncing` was cleared.
    void OnSyncEnded(SyncObject* record);
    /// The record's file could not be written, so its last change is in memory only.
    void OnSaveFailed(SaveableSyncObject* record);

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
};
