/*
 * Reads and writes a record's named fields, converting to the type asked for, and keeps the flags
 * that tell `Server` when to link, upload or delete it. Typed reads work on the mutable
 * `m_syncData`, so even a const read can enter or convert a field. `SetDirty` passes a changed
 * record on for upload, while `SetSyncing` marks both ends of a sync and reports each to `Server`.
 * A record must be owned by a `shared_ptr` before it can be handed over.
 */
#include "backend/records/SyncObject.h"

#include "backend/records/OwedChanges.h"
#include "backend/records/Server.h"
#include "backend/rest/ParseUser.h"
#include "base/Log.h"
#include "base/Numbers.h"

#include <charconv>
#include <cmath>

namespace {

void LogTypeError(const FieldValue& stored, const FieldValue& wanted)
{
    Log::Warning(Log::Sync, "TYPE ERROR: " + stored.TypeName() + " is not assignable to the default value type of "
                                + wanted.TypeName());
}

/// Whether the seven digits that a record file keeps give the same float back. Much quicker than trying it.
bool SurvivesAsText(float value)
{
    // `to_chars` writes the shortest text that gives the float back, so the position of the 'e'
    // shows how many digits it needs: 1.5 becomes "1.5e+00" and passes, 16777216 becomes
    // "1.6777216e+07" with eight digits and fails. `abs` keeps a minus sign from shifting that
    // position.
    char text[24];
    const char* end = std::to_chars(text, std::end(text), std::abs(value), std::chars_format::scientific).ptr;
    return std::isfinite(value) && std::string_view(text, end).find('e') <= std::string_view("1.234567").size();
}

/// The reference in the field. An empty field gets one, so that what is done to the result is done to the record.
template <class Reference>
std::shared_ptr<Reference> ReadReference(FieldValue& field, std::shared_ptr<Reference> fallback)
{
    if (const auto* stored = field.If<std::shared_ptr<Reference>>())
        return *stored;
    if (!fallback)
        fallback = std::make_shared<Reference>();
    // Only an empty field takes the new reference. A value of another type stays stored, so
    // changes to the reference returned then don't reach the record.
    if (field.IsNone())
        field = fallback;
    else
        LogTypeError(field, fallback);
    return fallback;
}

} // namespace

SyncObject::~SyncObject() = default;

template <class T>
T SyncObject::Read(const QString& key, const T& fallback) const
{
    // A missing key stores the fallback, while an empty or wrongly typed field keeps what it
    // holds. None of this marks the record dirty or moves `FieldChanges`.
    const FieldValue* field = m_syncData.Find(key);
    if (!field)
        m_syncData.Set(key, fallback);
    else if (const T* value = field->If<T>())
        return *value;
    else if (!field->IsNone())
        LogTypeError(*field, fallback);
    return fallback;
}

// The template's body is visible only here, so a further type for `Get` needs a line here or its
// own specialisation, or linking fails.
template QString SyncObject::Read(const QString&, const QString&) const;
template int SyncObject::Read(const QString&, const int&) const;
template int64_t SyncObject::Read(const QString&, const int64_t&) const;
template double SyncObject::Read(const QString&, const double&) const;
template bool SyncObject::Read(const QString&, const bool&) const;
template DateTime SyncObject::Read(const QString&, const DateTime&) const;
template QList<int> SyncObject::Read(const QString&, const QList<int>&) const;
template QList<float> SyncObject::Read(const QString&, const QList<float>&) const;
template QList<bool> SyncObject::Read(const QString&, const QList<bool>&) const;
template FieldValue::MixedArray SyncObject::Read(const QString&, const FieldValue::MixedArray&) const;

template <>
float SyncObject::Read(const QString& key, const float& fallback) const
{
    const FieldValue* field = m_syncData.Find(key);
    if (!field)
        m_syncData.Set(key, fallback);
    if (!field || field->IsNone())
        return fallback;
    if (const float* value = field->If<float>(); value && SurvivesAsText(*value))
        return *value;
    // Going by the text gives the same number before and after a restart.
    const QString text = field->ToText();
    // Empty text reads as 0, not as the fallback; text that is no number gives the fallback.
    return text.isEmpty() ? 0 : ParseFloat(text).value_or(fallback);
}

template <>
QStringList SyncObject::Read(const QString& key, const QStringList& fallback) const
{
    FieldValue* field = m_syncData.Find(key);
    if (!field) {
        m_syncData.Set(key, fallback);
        return fallback;
    }
    // A mixed array is converted in place once, dropping empty elements: "a", none, 3 becomes "a",
    // "3". Later reads find the `QStringList` directly.
    if (const auto* mixed = field->If<FieldValue::MixedArray>()) {
        QStringList texts;
        for (const FieldValue& element : *mixed) {
            if (element.IsNone())
                Log::Warning(Log::Sync, "String in array was null key was '" + key + "'");
            else
                texts.append(element.ToText());
        }
        *field = texts;
    }
    if (const auto* texts = field->If<QStringList>())
        return *texts;
    if (!field->IsNone())
        LogTypeError(*field, fallback);
    return fallback;
}

template <>
CloudFilePtr SyncObject::Read(const QString& key, const CloudFilePtr& fallback) const
{
    return ReadReference(Field(key), fallback);
}

template <>
CloudObjectPtr SyncObject::Read(const QString& key, const CloudObjectPtr& fallback) const
{
    return ReadReference(Field(key), fallback);
}

int SyncObject::ReadEnum(const QString& key, const QMetaEnum& type, int fallback) const
{
    if (!m_syncData.Contains(key))
        m_syncData.Set(key, FieldValue::EnumText(type, fallback));
    const FieldValue& field = Field(key);
    if (field.IsNone())
        return fallback;

    const QString text = field.ToText();
    bool named = false;
    const int member = type.keyToValue(text.toUtf8().constData(), &named);
    if (named)
        return member;
    // Text that names no member may still hold its number, which counts only if a member has that
    // value.
    if (const auto number = ParseInt(text); number && type.valueToKey(*number))
        return *number;
    Log::Warning(Log::Sync, "Failed trying to parse " + text + " from type " + type.enumName() + ": no such member");
    return fallback;
}

void SyncObject::Set(const QString& key, FieldValue value)
{
    CountFieldChange();
    // A write to "username" is dropped, though the change has already been counted.
    if (key != u"username")
        m_syncData.Set(key, std::move(value));
}

void SyncObject::SetDirty(bool dirty)
{
    m_dirty = dirty;
    // `lock()` gives null instead of throwing while no `shared_ptr` owns the record, as in its
    // constructor.
    if (dirty && Server::Instance)
        Server::Instance->QueueUpload(weak_from_this().lock());
}

void SyncObject::SetSyncing(bool syncing)
{
    if (std::exchange(m_syncing, syncing) == syncing)
        return;
    // A record already dirty when the sync starts counts as changed during it.
    if (syncing)
        m_changedDuringSync = m_dirty;
    if (const RecordPtr self = weak_from_this().lock(); self && Server::Instance)
        Server::Instance->SyncingChanged(self);
}

void SyncObject::Register(NetworkCallback callback)
{
    const RecordPtr self = weak_from_this().lock();
    if (m_registered || m_syncing || !self)
        return;
    // With no server or a discarded record, the callback runs at once, before `Register` returns,
    // and the record never enters the syncing state.
    if (!Server::Instance || m_discarded)
        return callback(self, true);
    SetSyncing(true);
    Server::Instance->RegisterObject(self, callback);
}

void SyncObject::RefreshDataFromServer(NetworkCallback callback)
{
    if (m_registered && Server::Instance)
        Server::Instance->RefreshFromServer(shared_from_this(), callback);
    else
        Register(callback);
}

void SyncObject::NotifyRegistrationComplete(SyncOutcome outcome)
{
    // `SetSyncing(false)` comes last because it reports to `Server`, which must find the other
    // flags settled.
    SetDirty(false);
    m_registered = outcome == SyncOutcome::Succeeded;
    SetSyncing(false);
}

void SyncObject::Delete()
{
    // A record without an id may be in the middle of getting one.
    if (Server::Instance && (m_syncing || !KnownServerID().isEmpty()))
        Server::Instance->DeleteObject(shared_from_this());
}

ParseACL SyncObject::CreateACL() const
{
    const ParseUserPtr user = Server::CurrentUser();
    ParseACL acl = user ? ParseACL(*user) : ParseACL();
    acl.PublicReadAccess = PublicRead;
    acl.PublicWriteAccess = PublicWrite;
    return acl;
}

void SyncObject::SetUnsent(bool unsent)
{
    // A discarded record can't owe a change, so even `SetUnsent(true)` clears the entry in
    // `OwedChanges`.
    m_unsent = unsent && !m_discarded;
    OwedChanges::Updates.Set({ServerClassName(), KnownServerID()}, m_unsent);
}
