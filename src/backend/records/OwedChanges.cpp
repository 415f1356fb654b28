/*
 * Marks an owed object by the mere presence of a key, its class name and id joined by a slash, in
 * the group of its kind of change.
 */
#include "backend/records/OwedChanges.h"

#include "device/Device.h"

namespace {

QString KeyOf(const OwedChanges::Object& object)
{
    return object.className + u'/' + object.id;
}

} // namespace

const OwedChanges OwedChanges::Updates("OwedUpdates");
const OwedChanges OwedChanges::Deletes("OwedDeletes");

bool OwedChanges::Contains(const Object& object) const
{
    return Device::Instance().Preferences().HasKey(KeyOf(object), m_group);
}

void OwedChanges::Set(const Object& object, bool owed) const
{
    PreferenceStore& store = Device::Instance().Preferences();
    // An empty id is not stored even when owed: it takes the branch that deletes the key.
    if (owed && !object.id.isEmpty())
        store.SetInt(KeyOf(object), 1, m_group);
    else
        store.DeleteKey(KeyOf(object), m_group);
    // A delete owed and lost to a kill would never reach the backend, which would bring the record back.
    store.SaveWithTheFrame();
}

std::vector<OwedChanges::Object> OwedChanges::All() const
{
    std::vector<Object> objects;
    for (const QString& key : Device::Instance().Preferences().Keys(m_group))
        objects.push_back({key.section(u'/', 0, 0), key.section(u'/', 1)});
    return objects;
}

void OwedChanges::ForgetClass(const QString& className) const
{
    for (const Object& object : All()) {
        if (object.className == className)
            Set(object, false);
    }
}
