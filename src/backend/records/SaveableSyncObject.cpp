#include "backend/records/SaveableSyncObject.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/records/OwedChanges.h"
#include "backend/records/RecordFile.h"
#include "backend/records/Server.h"
#include "backend/services/ServiceRecords.h"
#include "base/AppInfo.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Parallel.h"
#include "base/Text.h"
#include "engine/RecordWriter.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString RecordExtension = QStringLiteral(".json");
const QString LocalFilenameKey = QStringLiteral("LocalFilename");
const QString UniqueIDKey = QStringLiteral("UniqueID");

DateTime SavedAt(const SyncObject::FieldMap& fields)
{
    const FieldValue stamp = fields.Get(QStringLiteral("LastSavedUTC"));
    return stamp.If<DateTime>() ? *stamp.If<DateTime>() : DateTime();
}

/// Whether the value came back from the backend as it went, but for its exact type and any fraction of a second.
bool CameBackUnchanged(const FieldValue& sent, const FieldValue& received)
{
    if (const DateTime* ours = sent.If<DateTime>(), *theirs = received.If<DateTime>(); ours && theirs)
        return ours->Ticks() / TimeSpan::TicksPerSecond == theirs->Ticks() / TimeSpan::TicksPerSecond;
    if (const auto ours = sent.Elements(), theirs = received.Elements(); ours && theirs)
        return std::ranges::equal(*ours, *theirs, CameBackUnchanged);
    return sent.ToText() == received.ToText();
}

bool AllCameBackUnchanged(const SyncObject::FieldMap& sent, const SyncObject::FieldMap& received)
{
    return std::ranges::all_of(sent, [&](const auto& field) {
        return field.first == u"updatedAt" || CameBackUnchanged(field.second, received.Get(field.first));
    });
}

} // namespace

SaveableSyncObject::SaveableSyncObject()
{
    SyncData().Set(LocalFilenameKey, QString());
    SyncData().Set(UniqueIDKey, QString());
}

QString SaveableSyncObject::UniqueID() const
{
    QString id = Get<QString>(UniqueIDKey);
    if (id.isEmpty()) {
        id = NewGuid();
        const_cast<SaveableSyncObject*>(this)->SetUniqueID(id);
    }
    return id;
}

void SaveableSyncObject::SetUniqueID(const QString& id)
{
    const QString old = Get<QString>(UniqueIDKey);
    Set(UniqueIDKey, id);
    if (!old.isEmpty() && !id.isEmpty())
        SetFilename(id);
}

QString SaveableSyncObject::Filename()
{
    if (m_filename.isEmpty())
        SetFilename(SyncData().Contains(LocalFilenameKey) ? Get<QString>(LocalFilenameKey)
                                                          : QString(UniqueID() + RecordExtension));
    return m_filename;
}

void SaveableSyncObject::SetFilename(const QString& name)
{
    // An id that happens to end like a file name keeps its ending, or it would share the file of the shorter id.
    const bool hasExtension = name.endsWith(RecordExtension) && name != Get<QString>(UniqueIDKey);
    Set(LocalFilenameKey, name);
    MoveFile(Files::SafeName(hasExtension ? name.chopped(RecordExtension.size()) : name) + RecordExtension);
}

void SaveableSyncObject::MoveFile(const QString& filename)
{
    if (filename == m_filename)
        return;
    const QString oldPath = SavePath();
    const QString oldName = std::exchange(m_filename, filename);
    if (oldName.isEmpty())
        return;
    RecordWriter::Instance().Settle(oldPath);
    if (!QFile::exists(oldPath))
        return;
    // The old file goes only once the new one is there.
    if (!Save())
        m_filename = oldName;
    else if (SavePath() != oldPath)
        Files::Remove(oldPath);
}

QString SaveableSyncObject::SaveDirectory() const
{
    return AppInfo::DataPath(ServerClassName());
}

QString SaveableSyncObject::SavePath() const
{
    return SaveDirectory() + u'/' + m_filename;
}

void SaveableSyncObject::SetDirty(bool dirty)
{
    if (!dirty)
        return SyncObject::SetDirty(false);

    SetLastSavedUTC(DateTime::UtcNow());
    if (!ServerID().isEmpty())
        SetStoredServerID(ServerID());
    Save();
    SetUnsent(IsPrivate());
    m_changedDuringSync = Syncing();

    if (Syncing() && !Registered())
        Log::Debug(Log::Sync, "ERROR!!! Data won't be sync'd to the server. We are already in the process of syncing.");
    else if (ConnectionMonitor::IsOnline() && !Registered())
        Register();
    else if (IsPrivate())
        SyncObject::SetDirty(true);
}

bool SaveableSyncObject::Save()
{
    if (m_discarded) {
        Log::Debug(Log::Storage, ServerClassName() + " belongs to an account that has left the device; not saved.");
        m_saveFailed = true;
        return false;
    }
    if (Filename() == RecordExtension) {
        SetUniqueID(UniqueID());
        // A record class may have kept its id elsewhere until now, and then the write above named no file.
        if (m_filename == RecordExtension)
            SetFilename(UniqueID());
    }
    const auto self = std::static_pointer_cast<SaveableSyncObject>(weak_from_this().lock());
    if (m_writingBehind && self) {
        m_saveFailed = false;
        RecordWriter::Instance().WriteLater(SavePath(), RecordFile::Write(SyncData()),
                                            [record = std::weak_ptr(self)](bool written) {
                                                const auto held = record.lock();
                                                if (held && !written && !held->m_discarded) {
                                                    held->m_saveFailed = true;
                                                    if (Server::Instance)
                                                        Server::Instance->SaveAgainLater(held);
                                                }
                                            });
        return true;
    }
    m_saveFailed = !RecordWriter::Instance().WriteNow(SavePath(), RecordFile::Write(SyncData()));
    if (m_saveFailed && Server::Instance)
        Server::Instance->SaveAgainLater(self);
    return !m_saveFailed;
}

bool SaveableSyncObject::Load()
{
    const auto text = m_filename.isEmpty() ? std::nullopt : ReadFile(SavePath());
    return text && !text->isEmpty() && LoadText(*text);
}

bool SaveableSyncObject::LoadText(const QByteArray& text)
{
    std::optional<FieldMap> fields = ParseFile(text, m_filename);
    if (!fields)
        return false;
    LoadFields(*std::move(fields));
    return true;
}

std::optional<QByteArray> SaveableSyncObject::ReadFile(const QString& path) const
{
    RecordWriter::Instance().Settle(path);
    Files::StoredFile file = Files::ReadStored(path, RecordFile::MaxSize);
    // What is refused stays on the disk: it may be something the person can still recover.
    if (!file.refusal.isEmpty())
        LogInvalid(path.sliced(path.lastIndexOf(u'/') + 1), file.size, file.refusal);
    return std::move(file.bytes);
}

std::optional<SyncObject::FieldMap> SaveableSyncObject::ParseFile(const QByteArray& text, const QString& name) const
{
    // The text may be a person's notes, so the log names the file and never quotes it.
    bool repaired = false;
    std::optional<FieldMap> fields = RecordFile::Read(text, &repaired);
    if (!fields)
        LogInvalid(name, text.size(), "not a record");
    else if (repaired)
        Log::Warning(Log::Storage, ServerClassName() + " file " + name + ", " + QString::number(text.size())
                                       + " bytes: bytes that are not UTF-8 were read as replacement characters");
    return fields;
}

void SaveableSyncObject::LogInvalid(const QString& name, qint64 size, const QString& why) const
{
    const QString sized = size < 0 ? QString() : ", " + QString::number(size) + " bytes";
    Log::Error(Log::Storage, "INVALID " + ServerClassName() + " DATA!  " + (name.isEmpty() ? "(no file)" : name) + sized
                                 + ": " + why);
}

void SaveableSyncObject::DeleteFileOnly()
{
    Log::Debug(Log::Storage, "Deleting " + SavePath());
    m_saveFailed = false;
    if (!m_filename.isEmpty())
        RecordWriter::Instance().Forget(SavePath());
    if (!m_filename.isEmpty() && !Files::Remove(SavePath()))
        Log::Error(Log::Storage, "ERROR: could not delete " + SavePath());
}

void SaveableSyncObject::Delete()
{
    DeleteFileOnly();
    SyncObject::Delete();
}

QString SaveableSyncObject::KnownServerID() const
{
    return ServerID().isEmpty() ? StoredServerID() : ServerID();
}

void SaveableSyncObject::ForgetServerID()
{
    SetServerID({});
    SetStoredServerID({});
}

void SaveableSyncObject::Register(NetworkCallback callback)
{
    if (Registered() || Syncing())
        return;
    SetServerID(KnownServerID());
    if (ServerID().isEmpty()) {
        // The backend tells a repeated create by this id, so it has to exist before the first.
        UniqueID();
        SetLastSavedUTC(DateTime::UtcNow());
        SetUnsent(IsPrivate());
    }
    m_backedUpTimestamp = LastSavedUTC();
    SyncObject::Register(callback);
}

void SaveableSyncObject::BeforeDownload()
{
    m_backedUpTimestamp = LastSavedUTC();
    m_beforeDownload = SyncData();
}

void SaveableSyncObject::NotifyRegistrationComplete(SyncOutcome outcome)
{
    std::optional<FieldMap> local = std::exchange(m_beforeDownload, std::nullopt);
    SyncObject::NotifyRegistrationComplete(outcome);
    if (outcome == SyncOutcome::Succeeded)
        Merge(std::move(local));
    else if (outcome == SyncOutcome::NotFound && ConnectionMonitor::IsOnline())
        HandleMissingObject();
}

void SaveableSyncObject::HandleMissingObject()
{
    if (ServerID().isEmpty())
        return;
    // What the person entered after the object was deleted elsewhere is new, and is kept as a new object.
    if (m_unsent) {
        SetUnsent(false);
        ForgetServerID();
        SetDirty(true);
        return;
    }
    ReportProblem("Day Log was deleted locally because server failed to sync. ID " + ServerID() + " saved id "
                  + StoredServerID());
    DeleteFileOnly();
}

/// The fields hold the backend's copy; `local` is what they held before it came, and is absent after an upload.
void SaveableSyncObject::Merge(std::optional<FieldMap> local)
{
    if (local && m_filename.isEmpty()) {
        if (auto earlier = ReadEarlierFile(); earlier && SavedAt(*earlier) > m_backedUpTimestamp) {
            m_backedUpTimestamp = SavedAt(*earlier);
            local = std::move(earlier);
        }
    }
    const QString id = ServerID();
    const DateTime theirs = LastSavedUTC();
    const DateTime ours = m_backedUpTimestamp;
    // The backend keeps whole seconds only, hence the margin. A change known to be unsent needs none.
    const bool oursIsNewer = theirs.AddSeconds(1) < ours;
    UsingLocalData = m_changedDuringSync || oursIsNewer || (m_unsent && theirs <= ours);

    if (UsingLocalData && local) {
        if (oursIsNewer)
            ReportProblem(id + u' ' + theirs.ToString() + " is less than " + ours.ToString());
        Log::Debug(Log::Sync, "Local data is more accurate than server data, restoring from local file!");
        Restore(*std::move(local));
    }
    if (UsingLocalData || StoredServerID().isEmpty()) {
        if (StoredServerID().isEmpty())
            Log::Debug(Log::Sync, "Had to set stored server id");
        SetStoredServerID(id);
        SetDirty(true);
        return;
    }

    SetUnsent(false);
    const bool idIsStored = StoredServerID() == id;
    const bool sameSave = theirs == ours || (local && AllCameBackUnchanged(*local, SyncData()));
    if (sameSave && idIsStored && !m_filename.isEmpty() && QFile::exists(SavePath()))
        return;
    // A first download has no local copy to disagree with.
    if (!sameSave && ours != DateTime())
        ReportProblem(id + " LastSavedUTC: " + theirs.ToString() + " is not equal to " + ours.ToString()
                      + " saving locally.");
    SetStoredServerID(id);
    // The backend holds the same, so nothing is lost while the file is on its way to the disk.
    m_writingBehind = true;
    Save();
    m_writingBehind = false;
}

/// What the device holds in the file that a record downloaded for the first time is about to take: managers do not load
/// every file.
std::optional<SyncObject::FieldMap> SaveableSyncObject::ReadEarlierFile()
{
    const auto read = [this] {
        const auto text = ReadFile(SavePath());
        return text ? ParseFile(*text, m_filename) : std::nullopt;
    };
    const auto nameAfterID = [this] {
        m_filename.clear();
        SetFilename(UniqueID());
    };
    if (Filename() == RecordExtension)
        nameAfterID();
    std::optional<FieldMap> fields = read();
    if (fields && fields->Get(UniqueIDKey).ToText() != Get<QString>(UniqueIDKey)) {
        nameAfterID(); // The backend named another record's file.
        fields = read();
    }
    return fields;
}

/// Puts the local fields back. The backend's files stay, unless a newer one or a deletion is on its way there.
void SaveableSyncObject::Restore(FieldMap local)
{
    const FieldMap downloaded = std::exchange(SyncData(), std::move(local));
    for (const auto& [key, value] : downloaded) {
        const CloudFilePtr* theirs = value.If<CloudFilePtr>();
        if (!theirs || (*theirs)->URL().isEmpty())
            continue;
        const FieldValue field = SyncData().Get(key);
        const CloudFilePtr* ours = field.If<CloudFilePtr>();
        if (!ours || !((*ours)->NeedsUpload() || (*ours)->Removed || ((*ours)->ServerFile() && m_unsent)))
            Set(key, value);
    }
}

void SaveableSyncObject::ReportProblem(const QString& text) const
{
    if (ReportsSyncProblems())
        ErrorReport::Send(text);
}

SaveablePtr SaveableSyncObject::CreateFromFile(const QString& path, const Factory& make)
{
    return CreateFromRead(path, {Files::ReadStored(path, RecordFile::MaxSize)}, make);
}

SaveableSyncObject::ReadRecord SaveableSyncObject::ReadRecordFile(const QString& path)
{
    // A file whose write a download has queued belongs to a record that its manager holds already, and keeps over what
    // is read here; so the readers need not wait for the writer.
    ReadRecord read{Files::ReadStored(path, RecordFile::MaxSize)};
    if (read.file.bytes && (read.draft = RecordFile::ReadDraft(*read.file.bytes))) {
        // The size is all that is told of the text from here on.
        read.file.size = read.file.bytes->size();
        read.file.bytes = QByteArray();
    }
    return read;
}

SaveablePtr SaveableSyncObject::CreateFromRead(const QString& path, ReadRecord read, const Factory& make)
{
    const SaveablePtr record = make();
    const QString name = path.sliced(path.lastIndexOf(u'/') + 1);
    // What is refused stays on the disk: it may be something the person can still recover.
    if (!read.file.refusal.isEmpty())
        record->LogInvalid(name, read.file.size, read.file.refusal);
    if (!read.file.bytes) {
        if (const QFileInfo found(path); !found.exists() && !found.isSymLink())
            Log::Warning(Log::Storage, path + " doesn't exist!!");
        return nullptr;
    }
    record->m_filename = name;
    std::optional<FieldMap> fields =
        read.draft ? RecordFile::Finish(*std::move(read.draft)) : record->ParseFile(*read.file.bytes, name);
    if (!fields)
        return nullptr;
    record->LoadFields(*std::move(fields));
    // Not through the property, whose read would add the key to a file that lacks it.
    const QString serverID = record->SyncData().Get(QStringLiteral("StoredServerID")).ToText();
    record->m_unsent =
        serverID.isEmpty() ? record->IsPrivate() : OwedChanges::Updates.Contains({record->ServerClassName(), serverID});
    return record;
}

std::vector<SaveablePtr> SaveableSyncObject::LoadAllFromDisk(const QString& className, const Factory& make)
{
    return LoadAll(Files::List(AppInfo::DataPath(className), RecordExtension), make);
}

std::vector<SaveablePtr> SaveableSyncObject::LoadAll(const QStringList& paths, const Factory& make)
{
    // Below this many files a thread of its own would cost more than it saves.
    constexpr qsizetype leastFilesAThread = 64;
    std::vector<ReadRecord> reads(size_t(paths.size()));
    std::vector<SaveablePtr> records;
    MakeInParallel(
        paths.size(), leastFilesAThread, [&](qsizetype at) { reads[size_t(at)] = ReadRecordFile(paths[at]); },
        [&](qsizetype at) {
            if (SaveablePtr record = CreateFromRead(paths[at], std::exchange(reads[size_t(at)], {}), make))
                records.push_back(std::move(record));
        });
    return records;
}
