#pragma once

#include "backend/records/RecordsFwd.h"
#include "backend/rest/ResponseHelper.h"
#include "engine/Routine.h"

#include <QSet>

class Device;
class ObjectCache;

/// The objects deleted on this device. Each delete goes out once the network is there, and again at each start until
/// the backend has it; meanwhile a query that still names the object is not believed.
class Deletions : public QObject {
    Q_OBJECT
public:
    using ObjectPtr = std::shared_ptr<ParseObject>;
    using Send = std::function<ResponsePromise(const ObjectPtr& object)>;
    using TakenOver = std::function<void(const QString& objectId)>;

    /// `send` asks the backend to delete an object, which it does only while `device` is reachable, and `cache` forgets
    /// the object at once. `takenOver` hears of an object that a record took up again while its delete was under way.
    Deletions(const Device& device, ObjectCache& cache, Send send, TakenOver takenOver, QObject* parent = nullptr);

    /// The deletes that an earlier run still owed count as made.
    void LoadOwed();
    bool WasDeleted(const QString& objectId) const { return m_deletedIDs.contains(objectId); }
    /// The backend has taken the delete already.
    void Deleted(const QString& objectId);
    /// A record was made again under the object: it stands, and no delete of it is owed any more.
    void Revive(const QString& className, const QString& objectId);

    /// Sends the delete once the network lets it, and only once however often it is asked for. Until the backend has
    /// it, the delete is owed, also to the next run.
    Routine DeleteWhenReachable(ObjectPtr object);
    /// Sends again every delete that is owed.
    void SendOwed();
    /// The object is still being created for a record that is gone: it is deleted as soon as it exists.
    void DeleteOnceCreated(const ObjectPtr& object) { m_unwanted.append(object); }
    /// The object's create has come back, and made it when `saved`.
    void Created(const ObjectPtr& object, bool saved);

private:
    const Device& m_device;
    ObjectCache& m_cache;
    Send m_send;
    TakenOver m_takenOver;
    QSet<QString> m_deletedIDs;
    /// Those whose delete is under way.
    QSet<QString> m_deleting;
    /// Objects whose record was deleted while they were being created.
    QList<ObjectPtr> m_unwanted;
};
