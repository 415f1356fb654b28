#pragma once

#include "backend/rest/ParseACL.h"
#include "backend/rest/ResponseHelper.h"

#include <QStringList>

class ParseQuery;
struct HttpRequest;

/// The client's image of one backend object. Always held in a `std::shared_ptr`: a request keeps its object alive.
class ParseObject : public std::enable_shared_from_this<ParseObject> {
public:
    /// Public read and write until it is replaced.
    std::optional<ParseACL> ACL = ParseACL();

    explicit ParseObject(QString className = {});
    virtual ~ParseObject() = default;

    template <class T = ParseObject>
    static std::shared_ptr<T> CreateWithoutData(const QString& className, const QString& objectId = {})
    {
        auto object = std::make_shared<T>();
        object->SetClassName(className);
        if (!objectId.isEmpty())
            object->SetObjectId(objectId);
        return object;
    }
    template <class T = ParseObject>
    static std::shared_ptr<T> Create(const QString& className, const QByteArray& text = {})
    {
        auto object = CreateWithoutData<T>(className);
        if (!text.isEmpty())
            object->FillData(text);
        return object;
    }

    /// The most requests that the backend takes in one batch.
    static constexpr size_t MostInBatch = 1000;

    static ParseQuery GetQuery(const QString& className);
    /// One batch request; `ResponseHelper::BatchDeleted` tells whether all are gone. Fails without a request for more
    /// than `MostInBatch` objects.
    static ResponsePromise DeleteAllAsync(const std::vector<ParseObjectPtr>& objects);
    /// A date, file or link as its typed map; any other value as it is.
    static ParseValue PrepObjectForEncoding(const ParseValue& value);

    virtual QString ClassName() const { return m_className; }
    void SetClassName(const QString& className) { m_className = className; }
    virtual QString EndPoint() const;
    QString ObjectId() const { return Text("objectId"); }
    void SetObjectId(const QString& id) { Set("objectId", id); }
    /// The zero date until the object has been fetched; a save leaves a text under these keys.
    DateTime CreatedAt() const { return Get<DateTime>("createdAt"); }
    DateTime UpdatedAt() const { return Get<DateTime>("updatedAt"); }

    /// None when the key is absent.
    ParseValue Value(const QString& key) const { return m_data.Get(key); }
    /// The default of `T` when the key is absent or, with a log line, of another type.
    template <class T>
    T Get(const QString& key) const
    {
        const ParseValue* value = m_data.Find(key);
        if (!value)
            return T{};
        if (std::optional<T> typed = value->To<T>())
            return *std::move(typed);
        LogMismatch(key, ParseValue(T{}));
        return T{};
    }
    void Set(const QString& key, ParseValue value);
    void Add(const QString& key, ParseValue value) { Set(key, std::move(value)); }
    void Remove(const QString& key) { m_data.Remove(key); }
    bool HasValue(const QString& key) const { return !Value(key).IsNull(); }
    bool ContainsKey(const QString& key) const { return m_data.Contains(key); }
    QStringList Keys() const;
    const ParseMap& Fields() const { return m_data; }
    bool IsDataAvailable() const { return !m_data.IsEmpty(); }
    /// True after any write and any save; only a fill clears it.
    bool IsDirty() const { return m_dirty; }

    // Each promise is settled after the reply has been taken into the object; a failure leaves the fields as they were.
    /// Creates or updates. Fails without a request when a value cannot be encoded.
    virtual ResponsePromise SaveAsync();
    virtual ResponsePromise FetchAsync();
    /// Fails without a request when there is no objectId.
    virtual ResponsePromise DeleteAsync();
    virtual void Save(BoolResultDelegate callback);
    void Fetch(BoolResultDelegate callback);
    void Delete(BoolResultDelegate callback);

    // These replace all fields.
    virtual void FillData(const QByteArray& text);
    void FillFromJson(const Json& json);
    void FillFromMap(const ParseMap& map);

    /// The JSON body, or nothing when a value cannot be encoded. `allData` adds the id, time stamps and session token.
    std::optional<QByteArray> Serialize(bool allData) const;

protected:
    /// The field when it is a text, else an empty one; never logs.
    QString Text(const QString& key) const;
    /// Sends the fields as the request's body, without taking in the reply.
    ResponsePromise SendFields(HttpRequest request) const;
    /// Takes in the reply to a save; false when it is no such reply.
    bool MergeSaveReply(const Json& reply);
    /// Takes in the reply to a fetch; false when it holds no object.
    bool FillFromReply(const Json& reply);

    ParseMap m_data;

private:
    void LogMismatch(const QString& key, const ParseValue& wanted) const;

    QString m_className;
    bool m_dirty = false;
};
