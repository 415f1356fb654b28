#pragma once

#include <QHash>
#include <algorithm>
#include <utility>
#include <vector>

/// A map that is walked in the order in which its keys first entered it.
///
/// Small maps, such as a record's fields, are searched in line; large ones get a hash index.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries)
    {
        for (const Entry& entry : entries)
            Set(entry.first, entry.second);
    }

    /// The value under the key, or null. The pointer holds until the map next gains or loses a key.
    const Value* Find(const Key& key) const
    {
        const qsizetype at = IndexOf(key);
        return at < 0 ? nullptr : &m_entries[at].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return IndexOf(key) >= 0; }

    Value Get(const Key& key, Value fallback = {}) const
    {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// A key that is already there keeps its place.
    void Set(const Key& key, Value value) { (*this)[key] = std::move(value); }

    Value& operator[](const Key& key)
    {
        if (Value* value = Find(key))
            return *value;
        m_entries.emplace_back(key, Value{});
        if (!m_index.isEmpty())
            m_index.insert(m_entries.back().first, Size() - 1);
        else if (Size() > IndexedAbove)
            for (qsizetype at = 0; at < Size(); ++at)
                m_index.insert(m_entries[at].first, at);
        return m_entries.back().second;
    }

    bool Remove(const Key& key)
    {
        const qsizetype at = IndexOf(key);
        if (at < 0)
            return false;
        m_index.remove(key);
        for (qsizetype& position : m_index)
            position -= position > at;
        m_entries.erase(m_entries.begin() + at);
        return true;
    }

    void Clear() { *this = {}; }
    qsizetype Size() const { return qsizetype(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }

    /// A copy, and so safe to walk while the map changes.
    std::vector<Value> Values() const
    {
        std::vector<Value> values;
        values.reserve(m_entries.size());
        for (const Entry& entry : m_entries)
            values.push_back(entry.second);
        return values;
    }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
    static constexpr qsizetype IndexedAbove = 48;

    qsizetype IndexOf(const Key& key) const
    {
        if (!m_index.isEmpty())
            return m_index.value(key, -1);
        const auto found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
        return found == end() ? -1 : found - begin();
    }

    std::vector<Entry> m_entries;
    QHash<Key, qsizetype> m_index;
};
