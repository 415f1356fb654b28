/*
 * Tracks a delete in two places: a set of ids answers WasDeleted during this run, and the owed
 * list in the device store lets a later run send it again. LoadOwed fills the set from that list
 * and has to run before Revive, which clears a stored entry only for an id in the set.
 * DeleteWhenReachable writes both first, then waits for the network and sends.
 */
#include "backend/records/Deletions.h"

#include "backend/records/ObjectCache.h"
#include "backend/records/OwedChanges.h"
#include "backend/rest/ParseObject.h"
#include "base/Log.h"
#include "device/Device.h"
#include "engine/Waits.h"

namespace {

bool IsGone(const ResponsePromise& deletion)
{
    // An object that the backend no longer finds counts as deleted; otherwise its entry would stay
    // owed.
    return !deletion.IsFaulted() || deletion.Result().ErrorCode() == ParseErrorCode::ObjectNotFound;
}

} // namespace

Deletions::Deletions(const Device& device, ObjectCache& cache, Send send, TakenOver takenOver, QObject* parent)
    : QObject(parent)
    , m_device(device)
    , m_cache(cache)
    , m_send(std::move(send))
    , m_takenOver(std::move(takenOver))
{
}

void Deletions::LoadOwed()
{
    for (const OwedChanges::Object& object : OwedChanges::Deletes.All())
        m_deletedIDs.insert(object.id);
}

void Deletions::Deleted(const QString& objectId)
{
    m_cache.Remove(objectId);
    m_deletedIDs.insert(objectId);
}

void Deletions::Revive(const QString& className, const QString& objectId)
{
    if (m_deletedIDs.remove(objectId))
        OwedChanges::Deletes.Set({className, objectId}, false);
}

Routine Deletions::DeleteWhenReachable(ObjectPtr object)
{
    const QString id = object->ObjectId();
    Deleted(id);
    const OwedChanges::Object owed{object->ClassName(), id};
    OwedChanges::Deletes.Set(owed, true);
    // The delete is already stored as owed, so it outlasts a run that ends during the wait; a
    // second call leaves the sending to the first.
    if (m_deleting.contains(id))
        co_return;
    m_deleting.insert(id);
    co_await Until(&m_device, &Device::reachabilityChanged, [this] { return m_device.IsReachable(); });
    const ResponsePromise deletion = m_send(object);
    co_await deletion;
    m_deleting.remove(id);
    if (IsGone(deletion))
        OwedChanges::Deletes.Set(owed, false);
    else
        Log::Debug(Log::Sync, "Network error deleting object");

    // A record has taken the object over meanwhile. Its upload finds the object gone, and makes a new one.
    if (!m_deletedIDs.contains(id))
        m_takenOver(id);
}

void Deletions::SendOwed()
{
    for (const OwedChanges::Object& object : OwedChanges::Deletes.All())
        DeleteWhenReachable(ParseObject::CreateWithoutData(object.className, object.id));
}

void Deletions::Created(const ObjectPtr& object, bool saved)
{
    // The object leaves the list even when its create failed, as there is then nothing to delete.
    if (m_unwanted.removeOne(object) && saved)
        DeleteWhenReachable(object);
}
