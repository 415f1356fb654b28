/*
 * Keeps the latest object added under each objectId, and hands it to a record only when the class
 * matches too.
 */
#include "backend/records/ObjectCache.h"

#include "backend/records/SyncObject.h"
#include "backend/rest/ParseObject.h"

void ObjectCache::Add(const ObjectPtr& object)
{
    if (object && !object->ObjectId().isEmpty())
        m_objects.insert(object->ObjectId(), object);
}

ObjectCache::ObjectPtr ObjectCache::Of(const SyncObject& record) const
{
    const ObjectPtr cached = Get(record.ServerID());
    return cached && cached->ClassName() == record.ServerClassName() ? cached : nullptr;
}

void ObjectCache::ForgetClass(const QString& className)
{
    // Add admits no null, so the value can be used unchecked.
    m_objects.removeIf([&](const auto& entry) { return entry.value()->ClassName() == className; });
}
