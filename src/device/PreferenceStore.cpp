/*
 * Holds the preferences in a sorted map, read once from the file and written back whole. A change
 * marks the store as changed and schedules one call for the end of the frame, which writes either
 * on this thread or through the record writer's. The changed flag means that the map holds
 * something not yet handed to a write, or that a write failed. Destruction saves what is left.
 */
#include "device/PreferenceStore.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/RecordWriter.h"

#include <QPointer>
#include <climits>

// The file has one JSON object a line, so that damage costs one value and not the device's identity with it.
PreferenceStore::PreferenceStore(QString path)
    : m_path(std::move(path))
{
    for (const QByteArray& line : Files::Read(m_path).value_or(QByteArray()).split('\n')) {
        const Json entry = ParseJson(line).value_or(Json());
        const Key key(JsonText(entry, "group"), JsonText(entry, "key"));
        const Json& value = JsonMember(entry, "value");
        // The form of the JSON value decides the stored type. Integers beyond the range of int are
        // clamped, so 3000000000 is read as 2147483647.
        if (value.is_string())
            m_values[key] = JsonText(entry, "value");
        else if (value.is_number_float())
            m_values[key] = value.get<float>();
        else if (value.is_number_integer())
            m_values[key] = int(std::clamp<int64_t>(value.get<int64_t>(), INT_MIN, INT_MAX));
        else if (!line.isEmpty())
            Log::Warning(Log::Storage, "Skipped an unreadable line of " + m_path);
    }
}

PreferenceStore::~PreferenceStore()
{
    Save();
}

template <class T>
T PreferenceStore::Get(const Key& key, const T& fallback) const
{
    const auto found = m_values.find(key);
    // A value held as another type gives null here, so asking for a float under a key that holds
    // an int returns the fallback.
    const T* value = found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int PreferenceStore::GetInt(const QString& key, int fallback, const QString& group) const
{
    return Get({group, key}, fallback);
}

float PreferenceStore::GetFloat(const QString& key, float fallback, const QString& group) const
{
    return Get({group, key}, fallback);
}

QString PreferenceStore::GetString(const QString& key, const QString& fallback, const QString& group) const
{
    return Get({group, key}, fallback);
}

void PreferenceStore::Set(const Key& key, Value value)
{
    const auto [entry, added] = m_values.try_emplace(key, value);
    // Setting the value that is already there schedules no write.
    if (added || std::exchange(entry->second, value) != value)
        SaveLater();
}

QStringList PreferenceStore::Keys(const QString& group) const
{
    QStringList keys;
    // Keys sort by group first, so a group's entries lie side by side, and the empty key is the
    // lowest place among them.
    for (auto entry = m_values.lower_bound({group, {}}); entry != m_values.end() && entry->first.first == group;
         ++entry)
        keys.append(entry->first.second);
    return keys;
}

void PreferenceStore::DeleteKey(const QString& key, const QString& group)
{
    if (m_values.erase({group, key}))
        SaveLater();
}

void PreferenceStore::DeleteAll()
{
    m_values.clear();
    m_save.Cancel();
    // A write under way would bring the file back.
    RecordWriter::Instance().Forget(m_path);
    // If the file could not be removed, the store stays changed, and the next save writes the
    // emptied map over it.
    m_changed = !Files::Remove(m_path);
}

void PreferenceStore::SaveLater()
{
    m_changed = true;
    // Many changes in one frame share a single call, and so a single write.
    if (!m_save.IsPending())
        m_save = FrameLoop::Instance().AtEndOfFrame(this, [this] { EndOfFrame(); });
}

QByteArray PreferenceStore::Text() const
{
    QByteArray bytes;
    for (const auto& [key, value] : m_values) {
        Json entry;
        if (!key.first.isEmpty())
            entry["group"] = key.first;
        entry["key"] = key.second;
        std::visit([&](const auto& held) { entry["value"] = held; }, value);
        bytes += JsonBytes(entry) + '\n';
    }
    return bytes;
}

void PreferenceStore::EndOfFrame()
{
    if (!std::exchange(m_withTheFrame, false))
        SaveBehind();
    else if (m_changed)
        m_changed = !RecordWriter::Instance().WriteNow(m_path, Text());
}

void PreferenceStore::SaveBehind()
{
    // Cleared before the write is handed over, so that a change made while it runs sets the flag
    // again and is not lost.
    if (!std::exchange(m_changed, false))
        return;
    // A write that fails is tried again with the next change, or at the end.
    RecordWriter::Instance().WriteLater(m_path, Text(), [store = QPointer(this)](bool written) {
        if (store && !written)
            store->m_changed = true;
    });
}

void PreferenceStore::Save()
{
    m_save.Cancel();
    m_withTheFrame = false;
    // An unset flag may also mean that a write was handed over and is still under way, so the file
    // is settled before returning.
    if (m_changed)
        m_changed = !RecordWriter::Instance().WriteNow(m_path, Text());
    else
        RecordWriter::Instance().Settle(m_path);
}
