#include "backend/records/SaveableManagerBase.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/records/Server.h"
#include "backend/records/TimeSlice.h"
#include "backend/rest/ParseObject.h"
#include "base/AppInfo.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/RecordWriter.h"
#include "engine/SceneManager.h"

#include <QDir>
#include <QFileInfo>
#include <limits>

namespace {

/// The ids of the class's public objects changed since the date, or of all that the user owns.
Promise<QStringList> AskForClass(QObject* receiver, const QString& className, bool isPublicClass, DateTime updatedAfter)
{
    const Promise<QStringList> answer;
    const QueryCompleteCallback settle{
        receiver, [answer](QStringList ids, bool failed) { failed ? answer.Reject() : answer.Resolve(ids); }};
    if (!Server::Instance)
        answer.Reject();
    else if (isPublicClass)
        Server::Instance->FindAllPublicObjects(className, settle, updatedAfter);
    else
        Server::Instance->FindClassByOwner(className, settle);
    return answer;
}

} // namespace

SaveableManagerBase::SaveableManagerBase(Kind kind)
    : m_kinds{std::move(kind)}
{
}

SaveableManagerBase::~SaveableManagerBase()
{
    OnTeardown();
}

void SaveableManagerBase::OnCreate()
{
    if (!s_managers.contains(this))
        s_managers.append(this);
    SceneManager::Instance().KeepAcrossScenes(this);
}

void SaveableManagerBase::OnTeardown()
{
    s_managers.removeOne(this);
}

void SaveableManagerBase::AddKind(const Kind& kind)
{
    if (std::ranges::none_of(m_kinds, [&](const Kind& known) { return known.type == kind.type; }))
        m_kinds.push_back(kind);
}

void SaveableManagerBase::Index(const SaveablePtr& record, bool registerWhenDue)
{
    if (!record)
        return;
    // What is still on the disk comes first, as it would have at the start.
    OpenLaterFiles();
    record->m_discarded = false;
    if (const QString serverID = record->StoredServerID(); !serverID.isEmpty())
        m_serverIDTable.insert(serverID, record);

    const QString id = record->UniqueID();
    const bool known = HasObject(id);
    m_uidTable.Set(id, record);
    if (registerWhenDue && NetworkDataLoaded)
        RegisterRecord(record);
    if (known)
        emit itemUpdated(record);
    else
        emit itemAdded(record);
}

void SaveableManagerBase::Unindex(const SaveablePtr& record)
{
    m_uidTable.Remove(record->UniqueID());
    m_serverIDTable.remove(record->StoredServerID());
    m_serverIDTable.removeIf([&](const auto& entry) { return entry.value() == record; });
}

void SaveableManagerBase::RemoveLocally(const SaveablePtr& record)
{
    if (!record)
        return;
    Unindex(record);
    // A sync that is under way would write the file again.
    if (record->Syncing() && Server::Instance)
        Server::Instance->Unlink(record);
    record->DeleteFileOnly();
    emit itemRemoved(record);
}

void SaveableManagerBase::DeleteRecord(const SaveablePtr& record)
{
    if (!record)
        return;
    if (!HasObject(record->UniqueID()))
        return Log::Warning(Log::Sync, record->UniqueID() + " does not exist in the dictionary!");
    Unindex(record);
    record->Delete();
    emit itemRemoved(record);
}

void SaveableManagerBase::LogUnknownID(const QString& uniqueID) const
{
    Log::Warning(Log::Sync, uniqueID + " is NOT a valid " + m_kinds.front().className + " object id.");
}

void SaveableManagerBase::RunItemAdded(const QString& uniqueID)
{
    if (const SaveablePtr record = Held(uniqueID)) {
        Log::Debug(Log::Sync, "ADDED FOOD " + uniqueID);
        emit itemAdded(record);
    }
}

void SaveableManagerBase::LoadAllFromDisk(const QString& alternateClassName)
{
    const Kind kind = m_kinds.front();
    if (LoadFolder(alternateClassName.isEmpty() ? kind.className : alternateClassName, kind) == 0)
        LoadSeeds();
    AllDataLoaded();
}

void SaveableManagerBase::LoadKindFromDisk(const Kind& kind)
{
    AddKind(kind);
    LoadFolder(kind.className, kind);
    AllDataLoaded();
}

int SaveableManagerBase::LoadFolder(const QString& folder, const Kind& kind)
{
    OpenLaterFiles();
    const std::vector<SaveablePtr> records = SaveableSyncObject::LoadAllFromDisk(folder, kind.load);
    AddLoaded(records);
    return int(records.size());
}

void SaveableManagerBase::AddLoaded(const std::vector<SaveablePtr>& records)
{
    for (const SaveablePtr& record : records) {
        // Two objects over one file would undo each other's changes, and screens hold the one that is here already.
        const SaveablePtr held = m_uidTable.Get(record->UniqueID());
        if (held && held->SavePath() == record->SavePath()) {
            AddRecord(held);
            continue;
        }
        // Another file that stands for the same record, or for the same backend object, is a copy of it, one of them
        // perhaps damaged. The one to keep goes on; the other is set aside, since it may hold what someone entered.
        const QString serverID = record->StoredServerID();
        const SaveablePtr twin = held ? held : serverID.isEmpty() ? nullptr : m_serverIDTable.value(serverID);
        if (twin && twin->SavePath() != record->SavePath()) {
            if (!Outranks(*record, *twin)) {
                SetAside(record);
                continue;
            }
            Unindex(twin);
            SetAside(twin);
        }
        AddRecord(record);
    }
}

bool SaveableManagerBase::Outranks(const SaveableSyncObject& record, const SaveableSyncObject& other)
{
    // The app names a record's file after its id; a copy under another name is the odd one.
    const auto namedAsWritten = [](const SaveableSyncObject& copy) {
        return QFileInfo(copy.SavePath()).completeBaseName() == Files::SafeName(copy.UniqueID());
    };
    if (namedAsWritten(record) != namedAsWritten(other))
        return namedAsWritten(record);
    return record.LastSavedUTC() > other.LastSavedUTC();
}

void SaveableManagerBase::SetAside(const SaveablePtr& record)
{
    // Renamed, the file is never read or written again, nor deleted with the records: a person may still recover it.
    record->m_discarded = true;
    const QString path = record->SavePath();
    const QString suffix = QStringLiteral(".aside");
    QString aside = path + suffix;
    for (int number = 2; QFile::exists(aside); ++number)
        aside = path + u'.' + QString::number(number) + suffix;
    if (QFile::rename(path, aside))
        Log::Warning(Log::Storage, record->ServerClassName() + " file " + QFileInfo(path).fileName()
                                       + " copies another record's, and was set aside as "
                                       + QFileInfo(aside).fileName());
    else
        Log::Error(Log::Storage, "Could not set aside " + path);
}

void SaveableManagerBase::LoadKindLater(const Kind& kind)
{
    AddKind(kind);
    if (QStringList paths = Files::List(AppInfo::DataPath(kind.className), ".json"); !paths.isEmpty())
        m_later.emplace_back(kind, std::move(paths));
    if (!m_later.empty() && !m_openingLater.IsRunning())
        m_openingLater = OpenLaterInTime();
}

SaveablePtr SaveableManagerBase::Held(const QString& uniqueID) const
{
    if (SaveablePtr record = m_uidTable.Get(uniqueID); record || m_later.empty())
        return record;
    OpenLaterFiles();
    return m_uidTable.Get(uniqueID);
}

void SaveableManagerBase::OpenLaterFiles() const
{
    // The records are the same whenever their files are read; only the time of reading differs.
    if (!m_later.empty() && !m_opening)
        const_cast<SaveableManagerBase*>(this)->OpenLater(std::numeric_limits<qsizetype>::max());
}

void SaveableManagerBase::OpenLater(qsizetype most)
{
    m_opening = true;
    while (most > 0 && !m_later.empty()) {
        auto& [kind, paths] = m_later.front();
        const QStringList taken = paths.first(std::min(most, paths.size()));
        const Kind opened = kind;
        paths.remove(0, taken.size());
        if (paths.isEmpty())
            m_later.erase(m_later.begin());
        most -= taken.size();
        AddLoaded(SaveableSyncObject::LoadAll(taken, opened.load));
    }
    m_opening = false;
}

Routine SaveableManagerBase::OpenLaterInTime()
{
    co_await Signal(&SceneManager::Instance(), &SceneManager::sceneLoaded);
    co_await OpenLaterInSlices();
}

Routine SaveableManagerBase::OpenLaterInSlices()
{
    // So many records that a frame goes on to take a few milliseconds.
    constexpr qsizetype filesAFrame = 256;
    if (m_later.empty())
        co_return;
    // A new scene's first screen is built at the end of the frame after its load, and drawn then.
    co_await NextFrame();
    co_await NextFrame();
    while (!m_later.empty()) {
        OpenLater(filesAFrame);
        co_await NextFrame();
    }
}

void SaveableManagerBase::LoadSeeds()
{
    if (DefaultResourcesFolder.isEmpty())
        return;
    const Kind kind = m_kinds.front();
    QStringList paths = Files::List(QDir(":/").filePath(DefaultResourcesFolder));
    paths.sort();
    Log::Debug(Log::Storage, "LOADING " + kind.className + " FROM RESOURCES FOLDER: " + QString::number(paths.size())
                                 + " assets found.");
    for (const QString& path : paths) {
        const SaveablePtr record = kind.make();
        if (record->LoadText(Files::Read(path).value_or(QByteArray())))
            AddRecord(record);
    }
}

void SaveableManagerBase::AllDataLoaded()
{
    DataLoaded = true;
    emit allDataLoaded();
}

void SaveableManagerBase::LoadAllFromServer()
{
    Log::Error(Log::Sync, QString("ERROR!! ") + metaObject()->className() + " does not override LoadAllFromServer!");
}

void SaveableManagerBase::LoadClassFromServer(bool isPublicClass, const QString& className)
{
    LoadClass(isPublicClass, className.isEmpty() ? m_kinds.front().className : className);
}

void SaveableManagerBase::RefreshFromServer(bool isPublicClass, const QString& className)
{
    LoadClassFromServer(isPublicClass, className);
}

void SaveableManagerBase::BeginLoad()
{
    ++m_serverLoads;
    ++m_answersDue;
}

Routine SaveableManagerBase::LoadClass(bool isPublicClass, QString className)
{
    BeginLoad();
    co_await Until(this, &SaveableManagerBase::queryEnded, [this] { return !m_querying; });
    m_querying = true;
    if (CanBeDelayed)
        co_await Seconds(0.25);

    const DateTime started = DateTime::UtcNow();
    const Promise<QStringList> answer = AskForClass(this, className, isPublicClass, m_lastServerQuery);
    const int generation = m_generation;
    co_await answer;

    const bool failed = answer.IsFaulted() || generation != m_generation;
    if (!failed)
        m_lastServerQuery = started;
    m_querying = false;
    TakeIn(m_kinds.front(), answer.Result(), failed);
}

Routine SaveableManagerBase::LoadKindFromServer(Kind kind, bool isPublicClass, QString className)
{
    AddKind(kind);
    BeginLoad();
    co_await Until(this, &SaveableManagerBase::queryEnded, [this] { return !m_subQuerying; });
    m_subQuerying = true;
    if (className.isEmpty())
        className = kind.className;

    const Promise<QStringList> answer = AskForClass(this, className, isPublicClass, DateTime());
    const int generation = m_generation;
    co_await answer;

    m_subQuerying = false;
    m_askedSubclasses.insert(kind.className);
    TakeIn(kind, answer.Result(), answer.IsFaulted() || generation != m_generation);
}

void SaveableManagerBase::LoadMatchingFromServer(QueryPairs pairs)
{
    BeginLoad();
    const QueryCompleteCallback takeIn{this,
                                       [this](QStringList ids, bool failed) { TakeIn(m_kinds.front(), ids, failed); }};
    if (Server::Instance)
        Server::Instance->FindObjectByField(m_kinds.front().className, std::move(pairs), takeIn);
    else
        takeIn({}, true);
}

void SaveableManagerBase::QueryResults(QStringList ids, bool failed)
{
    BeginLoad();
    TakeIn(m_kinds.front(), std::move(ids), failed);
}

/// The second half of every server load.
Routine SaveableManagerBase::TakeIn(Kind kind, QStringList ids, bool failed)
{
    const int generation = m_generation;
    const bool isSubclass = kind.type != m_kinds.front().type;
    emit queryEnded(failed);

    if (failed) {
        --m_answersDue;
        ServerQueryFailed();
    } else {
        // An empty answer for a subclass is not dealt with until its orphans are.
        const bool dealtWith = ids.isEmpty() && !isSubclass;
        m_answersDue -= dealtWith;
        if (ids.isEmpty())
            NoServerResultsFound();
        co_await NextFrameSoon();
        // A found object is matched with the record of its file, and a subclass's records are matched with what was
        // found; those records must be held by then.
        if (!ids.isEmpty() || isSubclass)
            OpenLaterFiles();

        // Each new record is written to the disk and synced there, which takes as long as the device likes.
        TimeSlice slice;
        for (qsizetype at = 0; at < ids.size() && generation == m_generation; ++at) {
            if (const SaveablePtr record = RecordFor(kind, ids[at]))
                RegisterRecord(record);
            if (slice.StepAndCheck()) {
                co_await NextFrameSoon();
                slice.Restart();
            }
        }
        if (isSubclass && generation == m_generation && ConnectionMonitor::IsOnline())
            FindOrphans(kind, ids);
        m_answersDue -= !dealtWith;
        // The load is over once what it brought is on the disk.
        const QString folder = AppInfo::DataPath(kind.className) + u'/';
        RecordWriter& writer = RecordWriter::Instance();
        co_await Until(&writer, &RecordWriter::written, [&] { return !writer.IsPending(folder); });

        co_await Seconds(0.06);
        failed = generation != m_generation;
        if (!failed)
            ServerObjectsLoaded();
    }
    --m_serverLoads;
    emit serverLoadEnded(failed);
}

/// The record that stands for a found object: the one held here, or else a new one. Null when it has been deleted.
SaveablePtr SaveableManagerBase::RecordFor(const Kind& kind, const QString& serverID) const
{
    if (const SaveablePtr known = m_serverIDTable.value(serverID))
        return known;
    if (!Server::Instance || Server::Instance->WasDeleted(serverID))
        return nullptr;

    // The record may have registered itself, or never have heard that its first upload arrived.
    if (const auto object = Server::Instance->GetCachedServerObject(serverID)) {
        const SaveablePtr held = m_uidTable.Get(object->Value("UniqueID").To<QString>().value_or(QString()));
        if (held && held->ServerClassName() == kind.className) {
            const QString heldID = static_cast<const SyncObject&>(*held).KnownServerID();
            if (heldID.isEmpty() && !held->Syncing())
                held->SetServerID(serverID);
            if (heldID.isEmpty() || heldID == serverID)
                return held;
        }
    }
    const SaveablePtr record = kind.make();
    record->SetServerID(serverID);
    return record;
}

void SaveableManagerBase::FindOrphans(const Kind& kind, const QStringList& ids)
{
    const QSet<QString> found(ids.begin(), ids.end());
    for (const SaveablePtr& record : m_serverIDTable.values()) {
        const SaveableSyncObject& held = *record;
        if (kind.type == typeid(held) && !held.Syncing() && !held.Registered()
            && !found.contains(held.StoredServerID()))
            OrphanRecordFound(record);
    }
}

void SaveableManagerBase::RegisterRecord(const SaveablePtr& record)
{
    record->Register({this, &SaveableManagerBase::ObjectRegistered});
}

void SaveableManagerBase::ObjectRegistered(RecordPtr record, bool failed)
{
    const auto saveable = std::dynamic_pointer_cast<SaveableSyncObject>(record);
    if (failed || !saveable)
        return;
    saveable->SetStoredServerID(saveable->ServerID());
    AddRecord(saveable);
    emit serverObjectAdded(saveable);
}

void SaveableManagerBase::NoServerResultsFound()
{
    SaveableManagerBase::ServerObjectsLoaded();
}

void SaveableManagerBase::ServerQueryFailed()
{
    SaveableManagerBase::ServerObjectsLoaded();
}

void SaveableManagerBase::ServerObjectsLoaded()
{
    NetworkDataLoaded = true;
    RegisterLocalRecords();
}

/// Whether a query is going to bring the record's backend copy, which saves fetching thousands of them one by one.
bool SaveableManagerBase::AwaitsAnswer(const SaveableSyncObject& record) const
{
    if (record.StoredServerID().isEmpty())
        return false;
    const bool unaskedSubclass = std::any_of(m_kinds.begin() + 1, m_kinds.end(), [&](const Kind& kind) {
        return kind.type == typeid(record) && !m_askedSubclasses.contains(kind.className);
    });
    return m_answersDue > 0 || unaskedSubclass;
}

Routine SaveableManagerBase::RegisterLocalRecords()
{
    // What is still to be read may hold records that were made offline.
    const Routine opening = OpenLaterInSlices();
    co_await opening;
    const std::vector<SaveablePtr> records = m_uidTable.Values();
    const int generation = m_generation;
    TimeSlice slice;
    for (const SaveablePtr& record : records) {
        if (generation != m_generation)
            break;
        if (record->Registered() || record->Syncing() || record->PublicRead || record->PublicWrite
            || AwaitsAnswer(*record) || m_uidTable.Get(record->UniqueID()) != record)
            continue;
        record->SetDirty(false);
        record->SetServerID(record->StoredServerID());
        RegisterRecord(record);
        if (slice.StepAndCheck()) {
            co_await NextFrameSoon();
            slice.Restart();
        }
    }
}

bool SaveableManagerBase::HoldsUnsentRecords() const
{
    OpenLaterFiles();
    return std::ranges::any_of(m_uidTable.Values(), [](const SaveablePtr& saveable) {
        const SyncObject& record = *saveable;
        return record.m_unsent || (!record.PublicRead && !record.PublicWrite && record.KnownServerID().isEmpty());
    });
}

void SaveableManagerBase::ClearLocalDataForAllManagers()
{
    for (SaveableManagerBase* manager : Managers()) {
        // Whoever still holds one of these records must not be able to bring it into the next account.
        std::vector<RecordPtr> records;
        for (const auto& entry : manager->m_uidTable)
            records.push_back(entry.second);
        for (const Kind& kind : manager->m_kinds) {
            if (Server::Instance)
                std::ranges::move(Server::Instance->ForgetClass(kind.className), std::back_inserter(records));
        }
        for (const RecordPtr& record : records)
            record->m_discarded = true;
        manager->ClearAllLocalData();
    }
}

void SaveableManagerBase::ClearAllLocalData()
{
    ++m_generation;
    // Their files go with the folders.
    m_later.clear();
    for (const Kind& kind : m_kinds)
        EraseFolder(kind.className);
    // Records of further classes may have been added by hand.
    for (const auto& entry : m_uidTable)
        entry.second->DeleteFileOnly();
    m_uidTable.Clear();
    m_serverIDTable.clear();
}

void SaveableManagerBase::ClearKind(const Kind& kind)
{
    std::erase_if(m_later, [&](const auto& later) { return later.first.type == kind.type; });
    EraseFolder(kind.className);
    const auto isOfKind = [&](const SaveablePtr& record) { return record->ServerClassName() == kind.className; };
    m_serverIDTable.removeIf([&](const auto& entry) { return isOfKind(entry.value()); });
    for (const auto& [id, record] : std::exchange(m_uidTable, {})) {
        if (!isOfKind(record))
            m_uidTable.Set(id, record);
    }
}

void SaveableManagerBase::EraseFolder(const QString& className)
{
    if (Server::Instance)
        Server::Instance->ForgetClass(className);
    const QString folder = AppInfo::DataPath(className);
    RecordWriter::Instance().Forget(folder + u'/');
    for (const QString& path : Files::List(folder, ".json")) {
        if (!Files::Remove(path))
            Log::Error(Log::Storage, "ERROR: could not delete " + path);
    }
    // A write that was cut off leaves a record's text in a hidden file.
    Files::Remove(folder + "/.writing");
    Files::Remove(folder + u'/' + RecordWriter::ScratchName);
}

void SaveableManagerBase::DeleteAllData(NetworkOperationResult callback)
{
    OpenLaterFiles();
    if (Server::Instance)
        DeleteEveryRecord(std::move(callback));
    else
        callback(false);
}

Routine SaveableManagerBase::DeleteEveryRecord(NetworkOperationResult callback)
{
    std::vector<std::pair<SaveablePtr, Promise<bool>>> deletions;
    for (const SaveablePtr& record : m_uidTable.Values()) {
        const Promise<bool> deleted;
        Server::Instance->DeleteObject(record, {this, [deleted](bool success) { deleted.Resolve(success); }});
        deletions.emplace_back(record, deleted);
    }
    bool allDeleted = true;
    for (const auto& deletion : deletions) {
        const bool deleted = co_await deletion.second;
        allDeleted &= deleted;
    }

    if (allDeleted) {
        ClearAllLocalData();
    } else {
        for (const auto& deletion : deletions) {
            if (deletion.second.Result())
                RemoveRecord(deletion.first);
        }
    }
    callback(allDeleted);
}
