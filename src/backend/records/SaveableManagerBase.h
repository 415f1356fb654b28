#pragma once

#include "backend/records/QueryPair.h"
#include "backend/records/SaveableSyncObject.h"
#include "engine/Component.h"

#include <QSet>
#include <typeindex>

/// What every record manager does whatever its class: the tables, the loads from disk and backend, and the signals.
///
/// Concrete managers derive from `SaveableManager<T>`. One that overrides `Awake` or `OnDestroy` calls the base's.
class SaveableManagerBase : public Component {
    Q_OBJECT
public:
    /// A record class that a manager holds.
    struct Kind {
        QString className;
        SaveableSyncObject::Factory make;
        std::type_index type;
        /// Makes the records that take their fields from a file; a class with thousands of them may skip its defaults.
        SaveableSyncObject::Factory load;

        template <class S>
        static Kind Of()
        {
            SaveableSyncObject::Factory load = std::make_shared<S>;
            if constexpr (std::is_constructible_v<S, SaveableSyncObject::ForLoading>)
                load = [] { return std::make_shared<S>(SaveableSyncObject::ForLoading{}); };
            return {S::ClassName(), std::make_shared<S>, typeid(S), std::move(load)};
        }
    };

    ~SaveableManagerBase() override;

    /// Every live manager, in the order of their creation.
    static QList<SaveableManagerBase*> Managers() { return s_managers; }
    static void ClearLocalDataForAllManagers();

    /// Loads the class folder, or the one of that name.
    virtual void LoadAllFromDisk(const QString& alternateClassName = {});
    /// Concrete managers answer with `LoadClassFromServer` or a query of their own.
    virtual void LoadAllFromServer();
    /// Loads the public objects changed since the last such load, or all that the user owns.
    void LoadClassFromServer(bool isPublicClass, const QString& className = {});
    void RefreshFromServer(bool isPublicClass, const QString& className = {});
    /// Takes in what a query of the manager's class found: `{this, &MyManager::QueryResults}` is its callback.
    void QueryResults(QStringList ids, bool failed);

    /// Deletes every file of the manager's folders, loaded or not, and empties the tables.
    virtual void ClearAllLocalData();
    /// Deletes every record on the backend, then on the device. One that the backend kept stays, and the result is
    /// false.
    virtual void DeleteAllData(NetworkOperationResult callback);

    bool HasObject(const QString& uniqueID) const { return Held(uniqueID) != nullptr; }
    int Count() const
    {
        OpenLaterFiles();
        return int(m_uidTable.Size());
    }
    /// Raises `itemAdded` again for a known record.
    void RunItemAdded(const QString& uniqueID);
    /// A server load is under way: from its query until `serverLoadEnded`.
    bool IsLoadingFromServer() const { return m_serverLoads > 0; }

    /// A record of the user's has never been uploaded, or not since it was changed in this run.
    bool HoldsUnsentRecords() const;

    /// A resource folder of record files that seed the class while its own folder is empty.
    QString DefaultResourcesFolder;
    /// A server load waits a quarter of a second before it asks.
    bool CanBeDelayed = false;
    bool DataLoaded = false;
    /// A server load has ended, answered or not; from then on a record is registered as it is added.
    bool NetworkDataLoaded = false;

signals:
    void itemAdded(const SaveablePtr& record);
    void itemRemoved(const SaveablePtr& record);
    /// The record took the place of one with the same `UniqueID`, or of itself.
    void itemUpdated(const SaveablePtr& record);
    void serverObjectAdded(const SaveablePtr& record);
    void allDataLoaded();
    /// A server load is over: its query failed, or all that it found has been taken in.
    void serverLoadEnded(bool failed);
    /// The backend has answered a query, or failed to; what it found is still to be taken in.
    void queryEnded(bool failed);

protected:
    explicit SaveableManagerBase(Kind kind);

    void Awake() override { OnCreate(); }
    void OnDestroy() override { OnTeardown(); }
    void OnCreate();
    void OnTeardown();

    /// Runs a query of the manager's class with these conditions and takes in what it finds, as one server load.
    void LoadMatchingFromServer(QueryPairs pairs);

    virtual void AllDataLoaded();
    /// The backend answered that it has nothing. Never called for a failed query.
    virtual void NoServerResultsFound();
    /// The backend's answer, empty or not, has been taken in.
    virtual void ServerObjectsLoaded();
    /// Called in place of the two above when the query failed.
    virtual void ServerQueryFailed();
    virtual void ObjectRegistered(RecordPtr record, bool failed);
    /// Registers the private records that are not linked yet, which uploads those made offline.
    Routine RegisterLocalRecords();
    void RegisterRecord(const SaveablePtr& record);

    // The untyped halves of `SaveableManager<T>`.
    virtual void AddRecord(const SaveablePtr& record) = 0;
    virtual void RemoveRecord(const SaveablePtr& record) = 0;
    virtual void OrphanRecordFound(const SaveablePtr& record) = 0;
    void AddKind(const Kind& kind);
    void Index(const SaveablePtr& record, bool registerWhenDue);
    void RemoveLocally(const SaveablePtr& record);
    void DeleteRecord(const SaveablePtr& record);
    void LogUnknownID(const QString& uniqueID) const;
    void LoadKindFromDisk(const Kind& kind);
    /// Lists the kind's folder now and reads its files later: over the frames that follow the load of the next scene,
    /// so that the first screen does not wait for them, or at once when the manager is asked about its records first.
    void LoadKindLater(const Kind& kind);
    /// Reads at once whatever `LoadKindLater` left. Every look at the records, but for one that finds the record it
    /// asks for, does this first; a look at `m_uidTable` in a derived class must too.
    void OpenLaterFiles() const;
    /// The record by `UniqueID`, held or still to be read; null when there is none.
    SaveablePtr Held(const QString& uniqueID) const;
    Routine LoadKindFromServer(Kind kind, bool isPublicClass, QString className);
    void ClearKind(const Kind& kind);

    /// Every record, by `UniqueID`.
    OrderedMap<QString, SaveablePtr> m_uidTable;
    /// The records that have a `StoredServerID`, by it.
    QHash<QString, SaveablePtr> m_serverIDTable;

private:
    static inline QList<SaveableManagerBase*> s_managers;

    int LoadFolder(const QString& folder, const Kind& kind);
    void AddLoaded(const std::vector<SaveablePtr>& records);
    /// Of two files of one record, whether the first is the one to keep.
    static bool Outranks(const SaveableSyncObject& record, const SaveableSyncObject& other);
    /// Leaves the record's file on the disk under another name, and the record unheld.
    static void SetAside(const SaveablePtr& record);
    /// Reads up to so many of the files that `LoadKindLater` left, in the order of their folders.
    void OpenLater(qsizetype most);
    Routine OpenLaterInTime();
    /// Reads what `LoadKindLater` left a slice a frame, from the second frame on.
    Routine OpenLaterInSlices();
    void LoadSeeds();
    void BeginLoad();
    Routine LoadClass(bool isPublicClass, QString className);
    Routine TakeIn(Kind kind, QStringList ids, bool failed);
    SaveablePtr RecordFor(const Kind& kind, const QString& serverID) const;
    void FindOrphans(const Kind& kind, const QStringList& ids);
    bool AwaitsAnswer(const SaveableSyncObject& record) const;
    void Unindex(const SaveablePtr& record);
    void EraseFolder(const QString& className);
    Routine DeleteEveryRecord(NetworkOperationResult callback);

    /// The manager's own class first, then its subclasses.
    std::vector<Kind> m_kinds;
    DateTime m_lastServerQuery;
    bool m_querying = false;
    bool m_subQuerying = false;
    int m_serverLoads = 0;
    /// The loads whose answer has not been taken in yet.
    int m_answersDue = 0;
    /// The subclasses that the backend has been asked for.
    QSet<QString> m_askedSubclasses;
    /// Moves on when the local data is cleared, which ends the loads under way.
    int m_generation = 0;
    /// The files of each kind that `LoadKindLater` has listed and not read yet.
    std::vector<std::pair<Kind, QStringList>> m_later;
    Routine m_openingLater;
    bool m_opening = false;
};
