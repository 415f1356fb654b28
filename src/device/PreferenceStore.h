#pragma once

#include "engine/FrameLoop.h"

#include <map>
#include <variant>

/// The device's key-value store: integers, floats and texts that outlast the process.
///
/// Changes reach the disk at the end of the frame. Keys that come from outside the app go in a `group` of their own, so
/// that they cannot name one of the app's keys. A value of another type than the one asked for reads as missing.
class PreferenceStore : public QObject {
public:
    explicit PreferenceStore(QString path);
    ~PreferenceStore() override;

    int GetInt(const QString& key, int fallback = 0, const QString& group = {}) const;
    float GetFloat(const QString& key, float fallback = 0, const QString& group = {}) const;
    QString GetString(const QString& key, const QString& fallback = {}, const QString& group = {}) const;
    void SetInt(const QString& key, int value, const QString& group = {}) { Set({group, key}, value); }
    void SetFloat(const QString& key, float value, const QString& group = {}) { Set({group, key}, value); }
    void SetString(const QString& key, const QString& value, const QString& group = {}) { Set({group, key}, value); }

    bool HasKey(const QString& key, const QString& group = {}) const { return m_values.contains({group, key}); }
    QStringList Keys(const QString& group) const;
    void DeleteKey(const QString& key, const QString& group = {});
    /// Erases every group, on the disk too.
    void DeleteAll();

    /// Writes pending changes now, and returns once the file holds every value. Otherwise the values that change in
    /// a frame are handed to the writer's thread at its end.
    void Save();
    /// This frame's changes are written on this thread at its end, before the frame is shown, as the records that they
    /// go with are, and not handed to the writer's thread.
    void SaveWithTheFrame() { m_withTheFrame = true; }

private:
    using Key = std::pair<QString, QString>;
    using Value = std::variant<int, float, QString>;

    template <class T>
    T Get(const Key& key, const T& fallback) const;
    void Set(const Key& key, Value value);
    void SaveLater();
    void SaveBehind();
    void EndOfFrame();
    QByteArray Text() const;

    const QString m_path;
    std::map<Key, Value> m_values;
    bool m_changed = false;
    bool m_withTheFrame = false;
    DelayedCall m_save;
};
