/*
 * Maps an object's fields to the backend's JSON and back, and saves, fetches and deletes it over
 * ParseConnection. Outgoing fields pass through PrepObjectForEncoding, which wraps dates, files
 * and links in maps marked "__type"; DecodeTypedMap undoes this for incoming ones. A fetch
 * replaces all fields, while a save merges the reply into them. The asynchronous calls hold the
 * object through shared_from_this, so it must be owned by a shared_ptr, and the callback forms
 * only wrap them.
 */
#include "backend/rest/ParseObject.h"

#include "backend/rest/ParseConnection.h"
#include "backend/rest/ParseFile.h"
#include "backend/rest/ParseQuery.h"
#include "backend/rest/ParseUser.h"
#include "base/Json.h"
#include "base/Log.h"

namespace {

// These keys are left out when an object is saved, as Serialize(false) skips them.
bool IsDefaultKey(const QString& key)
{
    return key == u"objectId" || key == u"updatedAt" || key == u"createdAt" || key == u"sessionToken"
           || key == u"__type";
}

QString TextIn(const ParseMap& map, const QString& key)
{
    return map.Get(key).To<QString>().value_or(QString());
}

/// Dates are written without a zone, and the backend reads those as universal time; so does the session file.
std::optional<DateTime> UniversalDate(const QString& iso)
{
    const std::optional<DateTime> date = DateTime::ParseIso(iso);
    return date ? std::optional(date->WithKind(DateTimeKind::Utc)) : std::nullopt;
}

// Returns the value unchanged when it has no "__type", when the type is unknown or when a date
// cannot be read, so no data is lost.
ParseValue DecodeTypedMap(const ParseValue& value)
{
    const ParseMap* map = value.As<ParseMap>();
    if (!map || !map->Contains("__type"))
        return value;

    const QString type = TextIn(*map, "__type");
    if (type == u"Date") {
        const std::optional<DateTime> date = UniversalDate(TextIn(*map, "iso"));
        return date ? ParseValue(*date) : value;
    }
    if (type == u"Pointer") {
        const QString className = TextIn(*map, "className");
        const QString id = TextIn(*map, "objectId");
        // The linked object has only its class and id; its other fields need a fetch. Users get
        // their own type.
        return className == u"_User" ? ParseObject::CreateWithoutData<ParseUser>(className, id)
                                     : ParseObject::CreateWithoutData(className, id);
    }
    if (type == u"File") {
        const auto file = std::make_shared<ParseFile>();
        if (const QString url = TextIn(*map, "url"); !url.isEmpty())
            file->SetUrl(url);
        return file;
    }
    Log::Error(Log::Network, "PROGRAMMING ERROR! ParseObject is not setup to de-serialize type " + type.left(40));
    return value;
}

} // namespace

ParseObject::ParseObject(QString className)
    : m_className(std::move(className))
{
}

ParseQuery ParseObject::GetQuery(const QString& className)
{
    return ParseQuery(className);
}

// A new object gives "classes/Name", to which a POST creates it; one with the id "a1" gives
// "classes/Name/a1".
QString ParseObject::EndPoint() const
{
    const QString classPath = "classes/" + ClassName();
    return ObjectId().isEmpty() ? classPath : QString(classPath + u'/' + ParseConnection::PathSegment(ObjectId()));
}

// The two reserved keys are logged but still stored.
void ParseObject::Set(const QString& key, ParseValue value)
{
    if (key == u"default")
        Log::Error(Log::Network, "SOMEONE ADDED DEFAULT!!");
    else if (key == u"__type")
        Log::Error(Log::Network, "SOMEONE ADDED TYPE!!");
    m_dirty = true;
    m_data.Set(key, std::move(value));
}

QStringList ParseObject::Keys() const
{
    QStringList keys;
    for (const auto& field : m_data)
        keys.append(field.first);
    return keys;
}

QString ParseObject::Text(const QString& key) const
{
    return TextIn(m_data, key);
}

// Only the type of `wanted` matters here, not its content.
void ParseObject::LogMismatch(const QString& key, const ParseValue& wanted) const
{
    const ParseValue value = Value(key);
    Log::Error(Log::Network, "ParseError: " + key + " is not of type " + wanted.TypeName() + " in class " + ClassName()
                                 + (value.IsNull() ? " it is " : " it is type ") + value.TypeName());
}

ParseValue ParseObject::PrepObjectForEncoding(const ParseValue& value)
{
    if (const DateTime* date = value.As<DateTime>())
        return ParseMap{{"__type", "Date"}, {"iso", date->ToString(u"yyyy-MM-dd'T'HH:mm:ss")}};
    // Must precede the test for ParseObject, from which ParseFile derives; a file would otherwise
    // be written as a Pointer.
    if (const ParseFilePtr file = value.AsObject<ParseFile>()) {
        const ParseValue url = file->Url().isEmpty() ? ParseValue() : file->Url();
        return ParseMap{{"__type", "File"}, {"name", file->RealFilename()}, {"url", url}};
    }
    if (const ParseObjectPtr link = value.AsObject<ParseObject>())
        return ParseMap{{"__type", "Pointer"}, {"className", link->ClassName()}, {"objectId", link->Value("objectId")}};
    return value;
}

// With allData the backend's own fields are included as well; "className" is left out either way.
// The result is empty when a value has no JSON form.
std::optional<QByteArray> ParseObject::Serialize(bool allData) const
{
    ParseMap body;
    for (const auto& [key, value] : m_data) {
        if (key != u"className" && (allData || !IsDefaultKey(key)))
            body.Set(key, PrepObjectForEncoding(value));
    }
    // FillFromMap also leaves an "ACL" entry among the fields. Set last, the member replaces it,
    // so changes to the member reach the backend.
    if (ACL)
        body.Set("ACL", ACL->Serialize());
    const std::optional<Json> json = ParseValue(std::move(body)).ToJson();
    return json ? std::optional(JsonBytes(*json)) : std::nullopt;
}

// Empty text and text that is not a JSON object are logged and leave the object as it was.
void ParseObject::FillData(const QByteArray& text)
{
    if (text.isEmpty())
        Log::Error(Log::Network, "FillData was given empty data string!");
    else
        FillFromJson(ParseJson(text).value_or(Json()));
}

void ParseObject::FillFromJson(const Json& json)
{
    const ParseValue parsed = ParseValue::FromJson(json);
    if (const ParseMap* map = parsed.As<ParseMap>())
        FillFromMap(*map);
    else
        Log::Error(Log::Network, "PARSED DATA WAS NULL! Aboring fill.");
}

// Fields missing from the map disappear, unsaved changes included. The ACL is the exception:
// without an "ACL" key the earlier one stays.
void ParseObject::FillFromMap(const ParseMap& map)
{
    ParseMap fields;
    for (const auto& [key, value] : map) {
        ParseValue decoded = DecodeTypedMap(value);
        if (key == u"ACL") {
            // Starts from a new ACL, because FillData would keep the entries of users who are no
            // longer listed.
            ACL.emplace();
            if (const ParseMap* entries = value.As<ParseMap>())
                ACL->FillData(*entries);
        } else if ((key == u"createdAt" || key == u"updatedAt") && value.As<QString>()) {
            // These two arrive as plain text in universal time and are kept in local time.
            // Unreadable text stays a text, and a typed Date is left in universal time.
            if (const std::optional<DateTime> date = UniversalDate(*value.As<QString>()))
                decoded = date->ToLocalTime();
        }
        fields.Set(key, std::move(decoded));
    }
    m_data = std::move(fields);
    m_dirty = false;
}

bool ParseObject::FillFromReply(const Json& reply)
{
    // Checked before filling, so a refused reply leaves the object untouched.
    if (JsonText(reply, "objectId").isEmpty())
        return false;
    FillFromJson(reply);
    return true;
}

bool ParseObject::MergeSaveReply(const Json& reply)
{
    // Creating an object returns its "objectId", while an update may return only "updatedAt". The
    // latter is enough only if the object already has an id.
    if (JsonText(reply, "objectId").isEmpty() && (ObjectId().isEmpty() || !reply.contains("updatedAt")))
        return false;
    for (auto entry = reply.begin(); entry != reply.end(); ++entry)
        Set(QString::fromStdString(entry.key()), DecodeTypedMap(ParseValue::FromJson(entry.value())));
    return true;
}

// Takes a request that already has its method and endpoint. If a field cannot be encoded, it fails
// before anything is sent.
ResponsePromise ParseObject::SendFields(HttpRequest request) const
{
    const std::optional<QByteArray> body = Serialize(false);
    if (!body)
        return ResponsePromise::Rejected(ResponseHelper::Failure("A value cannot be encoded"));
    request.Body = *body;
    return ParseConnection::Send(std::move(request));
}

ResponsePromise ParseObject::SaveAsync()
{
    HttpRequest request;
    // The id alone decides between creating and updating, the same test that EndPoint makes for
    // its path.
    request.Method = ObjectId().isEmpty() ? "POST" : "PUT";
    request.Url = EndPoint();
    return ParseConnection::Accept(
        SendFields(std::move(request)),
        [self = shared_from_this()](const ResponseHelper& reply) { return self->MergeSaveReply(reply.Body()); });
}

// Success overwrites local changes, as the reply replaces all fields.
ResponsePromise ParseObject::FetchAsync()
{
    return ParseConnection::Accept(
        ParseConnection::SendGetRequest(EndPoint()),
        [self = shared_from_this()](const ResponseHelper& reply) { return self->FillFromReply(reply.Body()); });
}

ResponsePromise ParseObject::DeleteAsync()
{
    // Without an id EndPoint would name the whole class instead of one object.
    if (ObjectId().isEmpty()) {
        const QString reason = "Trying to delete an empty object";
        Log::Error(Log::Network, reason);
        return ResponsePromise::Rejected(ResponseHelper::Failure(reason));
    }
    return ParseConnection::SendDeleteRequest(EndPoint());
}

void ParseObject::Save(BoolResultDelegate callback)
{
    ParseConnection::ReportSuccess(SaveAsync(), std::move(callback));
}

void ParseObject::Fetch(BoolResultDelegate callback)
{
    ParseConnection::ReportSuccess(FetchAsync(), std::move(callback));
}

void ParseObject::Delete(BoolResultDelegate callback)
{
    ParseConnection::ReportSuccess(DeleteAsync(), std::move(callback));
}

// Deletes up to MostInBatch objects with one request; a longer list is refused whole, not split.
ResponsePromise ParseObject::DeleteAllAsync(const std::vector<ParseObjectPtr>& objects)
{
    if (objects.size() > MostInBatch) {
        const QString reason = QString("Trying to delete %1 objects in one batch").arg(objects.size());
        Log::Error(Log::Network, reason);
        return ResponsePromise::Rejected(ResponseHelper::Failure(reason));
    }
    Json requests = Json::array();
    for (const ParseObjectPtr& object : objects) {
        // Entries of a batch need the full path on the server, unlike the endpoints elsewhere,
        // which are relative to ServerURL.
        const QString path =
            "/parse/classes/" + object->ClassName() + u'/' + ParseConnection::PathSegment(object->ObjectId());
        requests.push_back({{"method", "DELETE"}, {"path", path}});
    }
    return ParseConnection::Accept(
        ParseConnection::SendPostRequest("batch", JsonBytes(Json{{"requests", std::move(requests)}})),
        [count = objects.size()](const ResponseHelper& reply) { return reply.Body().size() == count; });
}
