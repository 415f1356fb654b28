#pragma once

#include "backend/records/RecordsFwd.h"

#include <QHash>

/// The backend objects that queries, downloads and uploads have brought, by objectId, to stand in for a fetch.
class ObjectCache {
public:
    using ObjectPtr = std::shared_ptr<ParseObject>;

    /// An object without an id is no copy of anything, and is left out.
    void Add(const ObjectPtr& object);
    ObjectPtr Get(const QString& objectId) const { return m_objects.value(objectId); }
    /// The object of the record's class under the record's id: an objectId is unique within its class only.
    ObjectPtr Of(const SyncObject& record) const;
    void Remove(const QString& objectId) { m_objects.remove(objectId); }
    void ForgetClass(const QString& className);
    void Clear() { m_objects.clear(); }

private:
    QHash<QString, ObjectPtr> m_objects;
};
