/*
 * Turns the text of a backend reply into JSON, counts and filled objects. The decoding methods go
 * through Body, which parses RawResult on first use and keeps the result in a mutable member that
 * copies share. Once ReleaseBodyElsewhere has let go of it, the next call to Body parses the text
 * again.
 */
#include "backend/rest/ResponseHelper.h"

#include "backend/rest/ParseObject.h"
#include "base/Json.h"
#include "base/Log.h"

#include <QMetaEnum>
#include <QThreadPool>

ParseErrorCode ToParseErrorCode(int64_t number)
{
    // valueToKey gives null for a number that the enumeration does not declare, and that null
    // becomes false here.
    const bool known = QMetaEnum::fromType<ParseErrorCode>().valueToKey(int32_t(number));
    return known ? ParseErrorCode(int32_t(number)) : ParseErrorCode::Unknown;
}

QString ToString(ParseErrorCode code)
{
    return QMetaEnum::fromType<ParseErrorCode>().valueToKey(int(code));
}

ResponseHelper ResponseHelper::Failure(const QString& transportError)
{
    ResponseHelper failure;
    failure.TransportError = transportError;
    return failure;
}

QString ResponseHelper::ToString() const
{
    return QString::fromUtf8(JsonBytes(Json{{"StatusCode", StatusCode}, {"Error", Error()}}));
}

const Json& ResponseHelper::Body() const
{
    // A body that is not JSON is kept as a null value, so it is not parsed again either.
    if (!m_body)
        m_body = std::make_shared<const Json>(ParseJson(RawResult).value_or(Json()));
    return *m_body;
}

void ResponseHelper::ReleaseBodyElsewhere() const
{
    // The exchange empties the member before the task starts. The lambda is mutable because it
    // resets its own captured pointer.
    if (m_body)
        QThreadPool::globalInstance()->start([body = std::exchange(m_body, nullptr)]() mutable { body.reset(); });
}

std::optional<size_t> ResponseHelper::ResultCount() const
{
    // "results" must be the only member. A reply with "results" and "count" together gives 0
    // objects, not a failure.
    if (Body().size() != 1 || !Body().contains("results"))
        return 0;
    const Json& results = JsonMember(Body(), "results");
    if (results.is_array())
        return results.size();
    Log::Error(Log::Network, "Unknow data results");
    return std::nullopt;
}

int ResponseHelper::IntResult() const
{
    if (const std::optional<int> count = ParseValue::FromJson(JsonMember(Body(), "count")).To<int>())
        return *count;
    // The 0 that follows also stands for a missing count or one too large for an int; only the log
    // tells them from a real 0.
    Log::Error(Log::Network, QString("Result type is wrong, type is ") + Body().type_name());
    return 0;
}

bool ResponseHelper::BatchDeleted() const
{
    // An empty array counts as success, as there is no entry to object.
    return Body().is_array() && std::all_of(Body().begin(), Body().end(), [](const Json& entry) {
               if (entry.contains("error"))
                   return JsonMember(JsonMember(entry, "error"), "code") == int(ParseErrorCode::ObjectNotFound);
               return entry.contains("success");
           });
}

void ResponseHelper::FillFromResult(ParseObject& object, const QString& className, size_t index) const
{
    object.SetClassName(className);
    const Json& results = JsonMember(Body(), "results");
    // An index past the end leaves the object with its class name only.
    if (results.is_array() && index < results.size())
        object.FillFromJson(results[index]);
}

bool ResponseHelper::FillFromBody(ParseObject& object, const QString& className) const
{
    if (!Body().is_object() || Body().empty())
        return false;
    object.SetClassName(className);
    object.FillFromJson(Body());
    return true;
}
