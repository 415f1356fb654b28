/*
 * Moves records to and from the backend in coroutines that wait for the network, the session or a
 * request and then go on with the same record. Registration links a record to a backend object in
 * m_syncList; a record without an id, or with unsent edits, is then uploaded, and another is
 * filled from the backend. Since a record can be unlinked during such a wait, the syncing routines
 * take a Ticket before their first wait and ask it again afterwards. FinishUpload settles what an
 * upload means for the record, and SyncFromServerToApp does the same for a download.
 */
#include "backend/records/Server.h"

#include "backend/account/FitnessUser.h"
#include "backend/records/FieldConversion.h"
#include "backend/records/OwedChanges.h"
#include "backend/records/SaveableSyncObject.h"
#include "backend/rest/ParseConfig.h"
#include "backend/rest/ParseConnection.h"
#include "backend/rest/ParseFile.h"
#include "backend/rest/ParseQuery.h"
#include "base/Log.h"
#include "device/Device.h"
#include "engine/RecordWriter.h"
#include "engine/SceneManager.h"

namespace {

/// Keys that a download leaves among a record's fields, but that only the backend may give an object.
bool IsBackendKey(const QString& key)
{
    return key == u"objectId" || key == u"createdAt" || key == u"updatedAt" || key == u"ACL" || key == u"sessionToken";
}

// Read this once the request has been awaited. NotFound is kept apart from Failed because Refresh
// and FinishUpload treat an object that is gone differently from a request that merely went wrong.
SyncOutcome OutcomeOf(const ResponsePromise& request)
{
    if (!request.IsFaulted())
        return SyncOutcome::Succeeded;
    return request.Result().ErrorCode() == ParseErrorCode::ObjectNotFound ? SyncOutcome::NotFound : SyncOutcome::Failed;
}

// The order of the tests decides the result. A removed file with nothing to upload sends a delete
// operation, and this has to come first, because the last test would also match it and leave the
// key out. A file known only by its URL is wrapped in a ParseFile, but just when the object has no
// value for the key. A file that still needs its upload and has neither URL nor ServerFile matches
// no test, so the object keeps what it had.
void CopyFileKey(const CloudFileReference& file, const QString& key, ParseObject& object)
{
    if (file.Removed && file.URL().isEmpty() && !file.NeedsUpload())
        object.Set(key, ParseMap{{"__op", "Delete"}});
    else if (file.ServerFile())
        object.Set(key, file.ServerFile());
    else if (!file.URL().isEmpty() && !object.HasValue(key))
        object.Set(key, std::make_shared<ParseFile>(file.URL()));
    else if (file.URL().isEmpty() && !file.NeedsUpload())
        object.Remove(key); // A key that is not sent leaves the backend's file alone.
}

} // namespace

/// A sync's claim on its record, which lapses when the record is deleted or its account leaves the device.
class Server::Ticket {
public:
    // The generation is read through m_record, as the parameter has been moved from by then. This
    // relies on m_record being declared before m_generation, since members are initialized in the
    // order of their declaration.
    Ticket(RecordPtr record, NetworkCallback callback)
        : m_record(std::move(record))
        , m_callback(std::move(callback))
        , m_generation(m_record->m_generation)
    {
    }

    /// True, after reporting the failure, when the sync has to end without touching the record.
    bool GiveUp() const
    {
        // Unlink raises the record's generation. A ticket taken at generation 3 is void once the
        // record stands at 4, even if the same record has been registered again since, so an old
        // sync can't write into a newer one.
        if (m_generation == m_record->m_generation)
            return false;
        m_callback(m_record, true);
        return true;
    }

private:
    RecordPtr m_record;
    NetworkCallback m_callback;
    int m_generation;
};

// The queue is given a test for a link because an upload needs the object from m_syncList to write
// into. The deletions are given m_cache, which is declared before them and so is already
// constructed here.
Server::Server()
    : m_uploads(
        this, [this](const SyncObject& record) { return LinkedObject(record) != nullptr; },
        [this](const RecordPtr& record) {
            SyncFromAppToServer(record, LinkedObject(*record), {this, &Server::DirtyError});
        },
        [](const RecordPtr& record) { record->RefreshDataFromServer(); })
    , m_files(new FileTransfers(
          [](const QString& url) {
              // With no connection the caller gets a rejected promise, and so handles this like a
              // request that failed.
              return ParseConnection::Instance ? ParseConnection::Instance->Http().Get(url)
                                               : ResponsePromise::Rejected();
          },
          this))
    , m_deletions(new Deletions(
          Device::Instance(), m_cache, [](const ObjectPtr& object) { return object->DeleteAsync(); },
          [this](const QString& objectId) {
              // values() copies the links, so the loop does not depend on m_syncList staying
              // unchanged while SetDirty runs.
              for (const Link& link : m_syncList.values()) {
                  if (link.record->ServerID() == objectId)
                      link.record->SetDirty(true);
              }
          },
          this))
{
    connect(m_files, &FileTransfers::uploadRefused, this, &Server::uploadRefused);
}

Server::~Server() = default;

void Server::Awake()
{
    // An instance that fails to claim the place stops here, and neither outlives its scene by this
    // call nor loads the owed deletes.
    if (!ClaimInstance(Instance, this))
        return;
    SceneManager::Instance().KeepAcrossScenes(this);
    m_deletions->LoadOwed();
}

void Server::Start()
{
    ParseConfig::GetAsync();
    // RetryUnsent tests the network itself, so it can be connected to the signal directly,
    // whichever way the change went.
    connect(&Device::Instance(), &Device::reachabilityChanged, this, &Server::RetryUnsent);
    // A start without a network fetched no configuration, and the search key comes with it.
    connect(&Device::Instance(), &Device::reachabilityChanged, this, [](bool reachable) {
        if (reachable)
            ParseConfig::GetAsync();
    });
    // The connection must exist by the time Start runs, or a change of user will not lead to a
    // retry from here.
    if (ParseConnection::Instance) {
        // Not at once: after a login into another account, its caller has yet to clear the records of the last one.
        connect(ParseConnection::Instance, &ParseConnection::currentUserChanged, this,
                [this] { FrameLoop::Instance().AtEndOfFrame(this, [this] { RetryUnsent(); }); });
    }
    if (FitnessUser::Instance)
        connect(FitnessUser::Instance, &FitnessUser::accountVerified, this, &Server::RetryUnsent);
}

void Server::OnApplicationPause(bool paused)
{
    if (!paused)
        ParseConfig::GetAsync();
}

ParseUserPtr Server::CurrentUser()
{
    return ParseUser::CurrentUser();
}

Wait Server::UntilSynced(RecordPtr record, double timeout)
{
    // The signal is emitted for other records too, so the wait asks this record's own state. The
    // lambda holds a RecordPtr, which keeps the record alive for as long as the wait does.
    return Until(
        Instance.data(), &Server::syncEnded, [record] { return !record->Syncing(); }, timeout);
}

Wait Server::UntilReachable()
{
    return Until(&Device::Instance(), &Device::reachabilityChanged, [] { return Device::Instance().IsReachable(); });
}

Wait Server::UntilSignedIn()
{
    return Until(ParseConnection::Instance.data(), &ParseConnection::currentUserChanged,
                 [] { return !FitnessUser::ServerID().isEmpty(); });
}

bool Server::IsIdle() const
{
    return m_syncing.isEmpty() && !m_uploads.IsPending() && !RecordWriter::Instance().IsPending();
}

void Server::AddCachedServerObject(const ObjectPtr& object)
{
    m_cache.Add(object);
}

Server::ObjectPtr Server::GetCachedServerObject(const QString& objectId) const
{
    return m_cache.Get(objectId);
}

void Server::ClearCache()
{
    m_cache.Clear();
}

void Server::ClearCacheForObject(const QString& objectId)
{
    m_cache.Remove(objectId);
}

Server::ObjectPtr Server::ConvertIDToObject(const QString& objectId)
{
    const ObjectPtr cached = Instance ? Instance->GetCachedServerObject(objectId) : nullptr;
    return cached ? cached : ParseObject::CreateWithoutData({}, objectId);
}

Server::ObjectPtr Server::KnownObject(const SyncObject& record) const
{
    // The cached object goes first. After a failed upload FinishUpload takes it out of the cache,
    // and what is left to find is the linked object, if the record still has one.
    const ObjectPtr cached = m_cache.Of(record);
    return cached ? cached : LinkedObject(record);
}

// m_syncing holds a RecordPtr, so a record stays alive while it syncs even if nobody else keeps
// it. At the end the entry goes and the queue is told before syncEnded is emitted, so that
// listeners and waiting coroutines find both up to date.
void Server::SyncingChanged(const RecordPtr& record)
{
    if (record->Syncing()) {
        m_syncing.insert(record.get(), record);
        emit syncStarted(record.get());
        return;
    }
    m_syncing.remove(record.get());
    m_uploads.SyncEnded(record);
    emit syncEnded(record.get());
}

void Server::DirtyError(RecordPtr record, bool failed)
{
    if (failed)
        Log::Debug(Log::Sync, "Dirty object " + record->ServerClassName() + " failed to save properly.");
}

// Until there is both a network and a session this does nothing and keeps no note of the call; the
// signals connected in Start bring the next attempt.
void Server::RetryUnsent()
{
    // Without a session the backend would deny that the objects exist.
    if (!Device::Instance().IsReachable() || !CurrentUser())
        return;
    m_uploads.RetryUnsent();
    m_deletions->SendOwed();
}

void Server::OnDestroy()
{
    m_writes.WriteAgain();
    // What a download brought is on the disk before the app ends.
    RecordWriter::Instance().Finish();
}

void Server::SaveAgainLater(const SaveablePtr& record)
{
    m_writes.Add(record);
    emit saveFailed(record.get());
}

void Server::Unlink(const RecordPtr& record)
{
    // The generation goes up before anything else, so that whatever wakes because of the steps
    // below finds its ticket void. A Refresh waiting in UntilSynced, for example, is released by
    // the SetSyncing(false) at the end, and then gives up instead of fetching. By that time the
    // link, the queue entry and the dirty mark are gone as well.
    ++record->m_generation;
    record->SetUnsent(false);
    m_syncList.remove(record.get());
    m_uploads.Forget(*record);
    record->SetRegistered(false);
    record->SetDirty(false);
    record->SetSyncing(false);
}

std::vector<RecordPtr> Server::ForgetClass(const QString& className)
{
    // Find compares this count before and after its request, and drops an answer that was asked
    // for before the class was forgotten.
    ++m_timesForgotten[className];
    OwedChanges::Updates.ForgetClass(className);
    OwedChanges::Deletes.ForgetClass(className);
    m_cache.ForgetClass(className);

    // A record whose first fetch is still running has no entry in m_syncList yet, so the syncing
    // and the waiting records are gathered too. One that is both linked and syncing is listed
    // twice: it is unlinked twice, which leaves its old tickets just as void, and callers get it
    // twice. The records are copied into a vector first because Unlink changes the containers they
    // come from.
    std::vector<RecordPtr> records(m_syncing.cbegin(), m_syncing.cend());
    std::ranges::move(m_uploads.Retries(), std::back_inserter(records));
    for (const Link& link : std::as_const(m_syncList))
        records.push_back(link.record);
    std::erase_if(records, [&](const RecordPtr& record) { return record->ServerClassName() != className; });
    for (const RecordPtr& record : records)
        Unlink(record);
    return records;
}

void Server::RegisterObject(RecordPtr record, NetworkCallback callback)
{
    // A record that is already linked keeps its present object. Clearing Syncing releases those
    // who wait for it, but the callback is not called.
    if (m_syncList.contains(record.get())) {
        Log::Warning(Log::Sync, "Trying to add object twice! " + record->ServerClassName());
        record->SetSyncing(false);
        return;
    }
    if (!record->ServerID().isEmpty()) {
        RegisterExistingObject(record, callback);
        return;
    }
    if (record->ServerClassName() == u"_User")
        Log::Warning(Log::Sync, "User is trying to get registered without the user ID!!");
    const auto object = std::make_shared<ParseObject>(record->ServerClassName());
    // The link is made before the upload starts. If the record is deleted before it has an id,
    // DeleteObject finds the object here and can have it deleted once it has been created.
    m_syncList.insert(record.get(), {record, object});
    SyncFromAppToServer(record, object, callback);
}

Routine Server::RegisterExistingObject(RecordPtr record, NetworkCallback callback)
{
    const Ticket ticket(record, callback);
    co_await UntilReachable();
    if (ticket.GiveUp())
        co_return;

    const QString className = record->ServerClassName();
    const QString id = record->ServerID();
    // Looked up after the wait for the network, so an object that arrived meanwhile saves the
    // fetch.
    ObjectPtr object = KnownObject(*record);
    if (!object) {
        const bool isUser = className == u"_User";
        object = ParseObject::CreateWithoutData(className, id);
        // A user is looked up by a query and other classes by a direct fetch. The two tell of a
        // missing object differently: the fetch fails with ObjectNotFound, while the query
        // succeeds with no results.
        const ResponsePromise fetch =
            isUser ? ParseUser::Query().WhereEqualTo("objectId", id).FirstAsync() : object->FetchAsync();
        co_await fetch;
        if (ticket.GiveUp())
            co_return;

        SyncOutcome outcome = OutcomeOf(fetch);
        // Turns a successful query with 0 results into NotFound, so that the record hears the same
        // outcome as for any other class.
        if (isUser && outcome == SyncOutcome::Succeeded) {
            if (fetch.Result().ResultCount().value_or(0) > 0)
                object = fetch.Result().ResultAt<ParseUser>(className, 0);
            else
                outcome = SyncOutcome::NotFound;
        }
        if (outcome != SyncOutcome::Succeeded) {
            Log::Debug(Log::Sync, isUser ? "Error trying to retreive user " + fetch.Result().Error()
                                         : "Error trying to retrieve " + className + u' ' + id + u' '
                                               + ToString(fetch.Result().ErrorCode()));
            callback(record, true);
            record->NotifyRegistrationComplete(outcome);
            co_return;
        }
        AddCachedServerObject(object);
    }

    // The link is made only now, so a failed fetch leaves none behind and a later registration is
    // not turned away as a duplicate.
    m_syncList.insert(record.get(), {record, object});
    // Changes made on the device go up first, since a download would overwrite them.
    if (record->Dirty())
        SyncFromAppToServer(record, object, callback);
    else
        SyncFromServerToApp(record, object, callback);
}

void Server::RefreshFromServer(RecordPtr record, NetworkCallback callback)
{
    Log::Debug(Log::Sync, "refresh");
    Refresh(std::move(record), std::move(callback));
}

Routine Server::Refresh(RecordPtr record, NetworkCallback callback)
{
    if (!Device::Instance().IsReachable())
        co_return;
    // A fetch that overtook a running upload would bring back the state before it.
    const Ticket ticket(record, callback);
    co_await UntilSynced(record, Wait::Forever);
    if (ticket.GiveUp())
        co_return;
    // The registration waited for may have failed, or none was ever started. Register fetches the
    // object itself, so nothing more is done here.
    if (!record->Registered()) {
        record->Register(callback);
        co_return;
    }

    record->SetSyncing(true);
    // The fetch fills a new object instead of the linked one, so a failure leaves the link as it
    // was. On success the new object replaces the old one in the cache and in m_syncList.
    const ObjectPtr object = ParseObject::CreateWithoutData(record->ServerClassName(), record->ServerID());
    const ResponsePromise fetch = object->FetchAsync();
    co_await fetch;
    if (ticket.GiveUp())
        co_return;

    if (fetch.IsFaulted()) {
        Log::Debug(Log::Sync, record->ServerClassName() + " Syncing to server failed on ID '" + record->ServerID()
                                  + "' " + fetch.Result().Error());
        // The upload finds the object gone too, and makes a new one.
        if (record->m_unsent && OutcomeOf(fetch) == SyncOutcome::NotFound)
            record->SetDirty(true);
        record->SetSyncing(false);
        callback(record, true);
        co_return;
    }
    AddCachedServerObject(object);
    m_syncList.insert(record.get(), {record, object});
    SyncFromServerToApp(record, object, callback);
}

Routine Server::SyncFromAppToServer(RecordPtr record, ObjectPtr object, NetworkCallback callback)
{
    // The upload waits for what it needs, takes a copy of the fields, resolves links and sends
    // files one field at a time, and then saves the object in one request. The ticket is taken
    // before the first wait, so an Unlink at any later point is noticed.
    const Ticket ticket(record, callback);
    // Such a record needs the user for its ACL and its Owner, hence the wait for a session before
    // anything is built.
    const bool owned = record->IsPrivate() || record->LinkOwner;
    record->SetSyncing(true);
    if (owned)
        co_await UntilSignedIn();
    co_await UntilReachable();
    if (ticket.GiveUp())
        co_return;

    // From here on a change marks the record dirty again, and goes up with the next upload.
    record->SetDirty(false);
    record->m_changedDuringSync = false;
    // The exchange uses up the mark, so it holds for this upload alone. A fast upload skips files
    // and sets no link keys, though links without a backend object are still resolved.
    const bool fast = std::exchange(record->FastSync, false);
    // A copy of the map, kept by the coroutine, so the pointers into it stay valid across the
    // waits below. The links and files in it are shared pointers, and what ResolveLink or Upload
    // changes is seen through them.
    const SyncObject::FieldMap fields = record->SyncData();
    bool filesSent = false;
    bool filesFailed = false;

    for (const auto& field : fields) {
        const QString& key = field.first;
        if (const CloudObjectPtr* link = field.second.If<CloudObjectPtr>()) {
            co_await ResolveLink(*link);
            if (!fast)
                object->Set(key, (*link)->ServerObject);
        } else if (const CloudFilePtr* file = field.second.If<CloudFilePtr>()) {
            if (fast || (*file)->Filename == u"nosave")
                continue;
            // A refused file stays on the device, and the record goes up without it.
            if ((*file)->NeedsUpload() && !(*file)->Refused()) {
                co_await m_files->Upload(*file);
                // A refused file sets neither flag. With one file sent and another failed, both
                // flags are set: FilesUploaded is called and the record is saved, yet the sync is
                // reported as failed and the record stays unsent.
                if (!(*file)->Refused())
                    ((*file)->NeedsUpload() ? filesFailed : filesSent) = true;
            }
            CopyFileKey(**file, key, *object);
        } else if (!IsBackendKey(key)) {
            object->Set(key, ToBackendValue(field.second));
        }
        // Asked after each field, because resolving a link or sending a file may have taken long
        // enough for the record to be unlinked.
        if (ticket.GiveUp())
            co_return;
    }
    if (filesSent)
        record->FilesUploaded();

    if (owned) {
        object->ACL = record->CreateACL();
        object->Set("Owner", CurrentUser());
    }
    if (!object->Value("results").To<QString>().value_or(QString()).isEmpty()) {
        object->Set("results", QString());
        Log::Debug(Log::Sync, "HAD TO CLEAR RESULTS FIELD");
    }

    const ResponsePromise save = object->SaveAsync();
    co_await save;
    // This comes before the ticket is asked: when the record was deleted during its creation the
    // ticket is void, but the deletions still have to learn whether the object now exists.
    m_deletions->Created(object, !save.IsFaulted());
    if (ticket.GiveUp())
        co_return;

    SyncOutcome outcome = OutcomeOf(save);
    // Without an id the record could not be found again, so such a reply counts as a failure.
    if (outcome == SyncOutcome::Succeeded && object->ObjectId().isEmpty())
        outcome = SyncOutcome::Failed;
    const bool failed = outcome != SyncOutcome::Succeeded || filesFailed;
    FinishUpload(record, object, outcome, !failed);
    callback(record, failed);
    record->SyncComplete(failed);
}

void Server::FinishUpload(const RecordPtr& record, const ObjectPtr& object, SyncOutcome outcome, bool complete)
{
    const QString className = record->ServerClassName();
    // A change made while the fields were on their way is not in what was saved, so the record
    // stays unsent. A complete upload is also a successful one, so the NotFound test below still
    // sees m_unsent as it was.
    if (complete && !record->m_changedDuringSync)
        record->SetUnsent(false);

    // A change to an object that is gone is a failed registration too: the record decides what becomes of it.
    const bool registering = !record->Registered() || (outcome == SyncOutcome::NotFound && record->m_unsent);
    if (outcome == SyncOutcome::Succeeded) {
        // A record made again under its UniqueID is given the old object when the delete has not arrived yet.
        m_deletions->Revive(className, object->ObjectId());
        record->SetServerID(object->ObjectId());
        // The create's reply is the only word of when the backend made it: record files do not hold it.
        record->CreatedAt = object->Value("createdAt").To<DateTime>().value_or(record->CreatedAt);
        AddCachedServerObject(object);
        Log::Debug(Log::Sync, className + " object Sync'd to server: " + record->ServerID());
    } else {
        Log::Debug(Log::Sync, "Server: " + className + " was rejected. This is most likely a programmer error.");
        // The object now holds fields that the backend does not, and must not pass for its copy in a merge.
        ClearCacheForObject(object->ObjectId());
        // Without this a new registration would be turned away by RegisterObject as a duplicate.
        if (registering)
            m_syncList.remove(record.get());
    }

    if (!registering)
        return record->SetSyncing(false);
    // The dirty mark was cleared when the fields were copied, so finding it set means a change
    // during the upload. If completing the registration clears it, it is set again below, or that
    // change would not go up.
    const bool changedMeanwhile = record->Dirty();
    record->NotifyRegistrationComplete(outcome);
    if (changedMeanwhile && record->Registered() && !record->Dirty())
        record->SetDirty(true);
}

/// Gives the link the backend object that a pointer needs, making one for a linked record that has none yet.
Routine Server::ResolveLink(CloudObjectPtr link)
{
    // Nothing to do without a linked record, or when an earlier sync has already found its object.
    const RecordPtr target = link->AppObject;
    if (!target || link->ServerObject)
        co_return;
    const QString className = target->ServerClassName();
    const QString id = target->KnownServerID();

    // An empty object is saved just to obtain an id for the pointer. The id, the cache entry and
    // the dirty mark are set before Register: with an id it takes the path for existing objects,
    // finds this one in the cache without a fetch, and uploads the target's fields because it is
    // dirty.
    if (id.isEmpty()) {
        const auto object = std::make_shared<ParseObject>(className);
        const ResponsePromise save = object->SaveAsync();
        co_await save;
        if (save.IsFaulted())
            co_return;
        Log::Debug(Log::Sync, "SERVER: Created " + className + " object with ID " + object->ObjectId());
        link->ServerObject = object;
        target->SetServerID(object->ObjectId());
        AddCachedServerObject(object);
        target->SetDirty(true);
        target->Register();
        co_return;
    }

    // With a known id one fetch at most is needed. If it fails, ServerObject stays null and a
    // later upload tries again.
    link->ServerObject = KnownObject(*target);
    if (link->ServerObject)
        co_return;
    const ObjectPtr object = ParseObject::CreateWithoutData(className, id);
    const ResponsePromise fetch = object->FetchAsync();
    co_await fetch;
    if (fetch.IsFaulted())
        Log::Debug(Log::Sync, "Server error trying to sync object of type " + className + ". With id " + id);
    else
        link->ServerObject = object;
}

void Server::MergeData(RecordPtr record, ObjectPtr object, NetworkCallback callback)
{
    if (!object)
        return callback(record, true);
    // An id that the record already has is kept.
    if (record->ServerID().isEmpty())
        record->SetServerID(object->ObjectId());
    // The download leaves the record registered, and only a linked one has its changes uploaded.
    if (!m_syncList.contains(record.get()))
        m_syncList.insert(record.get(), {record, object});
    SyncFromServerToApp(record, object, callback);
}

void Server::SyncFromServerToApp(const RecordPtr& record, const ObjectPtr& object, const NetworkCallback& callback)
{
    // RegisterExistingObject sends a dirty record up instead of coming here. Refresh and MergeData
    // make no such choice, so with them the backend's values replace the local ones.
    if (record->Dirty())
        Log::Debug(Log::Sync, record->ServerClassName() + " object has dirty data and will be stomped on.");
    record->SetSyncing(true);
    record->BeforeDownload();

    const ParseMap fields = object->Fields();
    for (const auto& [key, value] : fields) {
        // Links go to TakeLink. A file is tested for separately, so that it is converted as a
        // plain field value and not taken for a link.
        const ObjectPtr target = value.AsObject<ParseObject>();
        if (target && !value.AsObject<ParseFile>())
            TakeLink(*record, key, target);
        else
            record->Set(key, ToFieldValue(value, record->SyncData().Get(key)));
    }
    // When the object carries no time, the record keeps its own.
    record->CreatedAt = object->Value("createdAt").To<DateTime>().value_or(record->CreatedAt);
    record->UpdatedAt = object->Value("updatedAt").To<DateTime>().value_or(record->UpdatedAt);

    record->SyncComplete(true);
    record->NotifyRegistrationComplete(SyncOutcome::Succeeded);
    callback(record, false);
}

void Server::TakeLink(SyncObject& record, const QString& key, const ObjectPtr& target)
{
    // A bare pointer holds its id alone, and is no copy of the object.
    if (target->Fields().Size() > 1)
        AddCachedServerObject(target);
    // The copy keeps the link alive while it is used. If the record holds no link under this key,
    // the target is still cached but nothing is connected.
    const FieldValue field = record.Get(key);
    const CloudObjectPtr* link = field.If<CloudObjectPtr>();
    if (!link)
        return;
    (*link)->ServerObject = target;
    (*link)->SetServerID(target->ObjectId());
    if ((*link)->AppObject)
        (*link)->AppObject->Register();
}
