/*
 * Reads a link's id from its record when it has one, else from its backend object, and passes a
 * new id on to the record alone.
 */
#include "backend/records/CloudObjectReference.h"

#include "backend/records/SyncObject.h"
#include "backend/rest/ParseUser.h"
#include "base/Log.h"

CloudObjectReference::CloudObjectReference(const QString& objectId, std::shared_ptr<ParseObject> serverObject)
    : ServerObject(std::move(serverObject))
{
    SetServerID(objectId);
}

CloudObjectReference::CloudObjectReference(RecordPtr record)
    : AppObject(std::move(record))
{
}

QString CloudObjectReference::ServerID() const
{
    if (AppObject)
        return AppObject->ServerID();
    return ServerObject ? ServerObject->ObjectId() : QString();
}

void CloudObjectReference::SetServerID(const QString& id)
{
    if (AppObject)
        return AppObject->SetServerID(id);
    // Without a record the id is not stored; the call only logs, and stays silent when the linked
    // backend object has the signed-in user's id.
    const ParseUserPtr user = ParseUser::CurrentUser();
    if (!user || user->ObjectId() != ServerID())
        Log::Debug(Log::Sync,
                   "AppObject was null when server ID was set. This could be a failure to initialize properly? "
                   "Object ID is "
                       + id);
}
