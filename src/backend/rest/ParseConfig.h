#pragma once

#include "backend/rest/ParseObject.h"

/// The backend's configuration document, kept on the device for offline starts.
class ParseConfig : public ParseObject {
public:
    ParseConfig();

    /// Never null: without a stored document every key is absent.
    static std::shared_ptr<ParseConfig> CurrentConfig();
    /// A failure keeps the earlier document.
    static ResponsePromise GetAsync();

    template <class T>
    bool TryGetValue(const QString& key, T& value) const
    {
        value = Get<T>(key);
        return ContainsKey(key);
    }

    QString EndPoint() const override { return "config"; }
    void FillData(const QByteArray& text) override;
};
