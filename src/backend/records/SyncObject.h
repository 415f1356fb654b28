#pragma once

#include "backend/records/CloudFileReference.h"
#include "backend/records/CloudObjectReference.h"
#include "backend/records/FieldValue.h"
#include "base/OrderedMap.h"

#include <atomic>

class ParseACL;

/// Names a record class on the backend, and with that its folder on the device. Put it in the public section.
#define RECORD_CLASS(Name)                                                                                             \
    static QString ClassName()                                                                                         \
    {                                                                                                                  \
        return QStringLiteral(Name);                                                                                   \
    }                                                                                                                  \
    QString ServerClassName() const override                                                                           \
    {                                                                                                                  \
        return ClassName();                                                                                            \
    }

/// Declares `Name()` and `SetName(value)` over the field "Name": `RECORD_PROPERTY(int, Calories, 0)`. A default of `{}`
/// for a `CloudFilePtr` or `CloudObjectPtr` is a new empty reference, so these never read null.
#define RECORD_PROPERTY(Type, Name, Default) RECORD_PROPERTY_KEY(Type, Name, #Name, Default)
#define RECORD_PROPERTY_KEY(Type, Name, Key, Default)                                                                  \
    Type Name() const                                                                                                  \
    {                                                                                                                  \
        return Get<Type>(QStringLiteral(Key), Default);                                                                \
    }                                                                                                                  \
    void Set##Name(const Type& value)                                                                                  \
    {                                                                                                                  \
        Set(QStringLiteral(Key), value);                                                                               \
    }

/// The same pair, for a property that a derived record overrides.
#define VIRTUAL_RECORD_PROPERTY(Type, Name, Default)                                                                   \
    virtual Type Name() const                                                                                          \
    {                                                                                                                  \
        return Get<Type>(QStringLiteral(#Name), Default);                                                              \
    }                                                                                                                  \
    virtual void Set##Name(const Type& value)                                                                          \
    {                                                                                                                  \
        Set(QStringLiteral(#Name), value);                                                                             \
    }

/// How a registration ended.
enum class SyncOutcome { Succeeded, Failed, NotFound };

/// A record kept on the backend: a bag of named fields, and the flags that steer its synchronisation.
///
/// Records are made with `std::make_shared`; none can be registered from inside its constructor.
class SyncObject : public std::enable_shared_from_this<SyncObject> {
public:
    using FieldMap = OrderedMap<QString, FieldValue>;

    SyncObject() = default;
    virtual ~SyncObject();
    Q_DISABLE_COPY_MOVE(SyncObject)

    template <class T>
    static std::shared_ptr<T> Create(const QString& serverID = {})
    {
        auto record = std::make_shared<T>();
        record->SetServerID(serverID);
        return record;
    }

    /// Given by `RECORD_CLASS`.
    virtual QString ServerClassName() const = 0;

    /// The stored value as it is. Reading a missing key enters it, without a value.
    FieldValue Get(const QString& key) const { return Field(key); }
    /// The stored value, or the fallback when it is none or of another type. Reading a missing key stores the fallback.
    /// `T` is an alternative of `FieldValue` or a `Q_ENUM`; a float is also read from any number or text.
    template <class T>
    T Get(const QString& key, const T& fallback = {}) const
    {
        if constexpr (std::is_enum_v<T>)
            return T(ReadEnum(key, QMetaEnum::fromType<T>(), int(fallback)));
        else
            return Read(key, fallback);
    }
    /// Does not mark the record dirty.
    virtual void Set(const QString& key, FieldValue value);
    /// Counts as a change of the fields, since they may be changed through it.
    FieldMap& SyncData()
    {
        CountFieldChange();
        return m_syncData;
    }
    const FieldMap& SyncData() const { return m_syncData; }

    /// The backend's objectId; empty while there is no backend object.
    const QString& ServerID() const { return m_serverID; }
    void SetServerID(const QString& id) { m_serverID = id; }
    bool IsPrivate() const { return !(PublicRead && PublicWrite); }

    /// The record is linked to its backend object.
    bool Registered() const { return m_registered; }
    void SetRegistered(bool registered) { m_registered = registered; }
    /// The record changed since its last upload. A registered one goes up on the next frame.
    bool Dirty() const { return m_dirty; }
    virtual void SetDirty(bool dirty);
    /// A registration, upload, download or refresh is under way; `Server::UntilSynced` waits for its end.
    bool Syncing() const { return m_syncing; }
    void SetSyncing(bool syncing);

    /// Links the record to its backend object, making one when it has no `ServerID`. Ignored, without a callback, while
    /// the record is registered or syncing.
    virtual void Register(NetworkCallback callback = {});
    virtual void RefreshDataFromServer(NetworkCallback callback = {});
    /// Called by `Server` at the end of a registration and of every download.
    virtual void NotifyRegistrationComplete(SyncOutcome outcome);
    /// Deletes the backend object without waiting.
    virtual void Delete();
    virtual void SyncComplete(bool /*error*/) {}
    virtual ParseACL CreateACL() const;
    bool HasUnsentChange() const { return m_unsent; }
    /// Grows with every change of any record's fields, a record's loading included, and with every hand-out of its
    /// fields for change: what was worked out of records holds while it stays the same and no record came or went.
    static uint64_t FieldChanges() { return s_fieldChanges.load(std::memory_order_relaxed); }

    bool PublicRead = true;
    bool PublicWrite = true;
    /// The upload carries the owner and the access list although the record is public.
    bool LinkOwner = false;
    bool FriendShare = true;
    /// The next upload leaves out files and links.
    bool FastSync = false;
    DateTime CreatedAt;
    DateTime UpdatedAt;

protected:
    /// Called just before a download is copied into the fields.
    virtual void BeforeDownload() {}
    /// Called when an upload has given file references their URLs.
    virtual void FilesUploaded() {}
    /// The id under which the backend may know the record, linked or not.
    virtual QString KnownServerID() const { return m_serverID; }
    virtual void ForgetServerID() { m_serverID.clear(); }
    /// Writes `m_unsent`, for the next run too.
    void SetUnsent(bool unsent);

    /// The record holds a change that the running sync did not start with, or has not sent.
    bool m_changedDuringSync = false;
    /// A change is still owed to the backend.
    bool m_unsent = false;
    /// The record's account has left the device, so it is neither written nor sent any more.
    bool m_discarded = false;

private:
    friend class SaveableManagerBase;
    friend class Server;

    FieldValue& Field(const QString& key) const { return m_syncData[key]; }
    static void CountFieldChange() { s_fieldChanges.fetch_add(1, std::memory_order_relaxed); }
    template <class T>
    T Read(const QString& key, const T& fallback) const;
    int ReadEnum(const QString& key, const QMetaEnum& type, int fallback) const;

    mutable FieldMap m_syncData;
    static inline std::atomic<uint64_t> s_fieldChanges = 0;
    QString m_serverID;
    bool m_registered = false;
    bool m_dirty = false;
    bool m_syncing = false;
    /// Moves on when the record is unlinked, which tells a sync under way to leave it alone.
    int m_generation = 0;
};

template <>
float SyncObject::Read(const QString& key, const float& fallback) const;
template <>
QStringList SyncObject::Read(const QString& key, const QStringList& fallback) const;
template <>
CloudFilePtr SyncObject::Read(const QString& key, const CloudFilePtr& fallback) const;
template <>
CloudObjectPtr SyncObject::Read(const QString& key, const CloudObjectPtr& fallback) const;
