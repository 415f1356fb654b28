#include "backend/rest/ParseQuery.h"

#include "backend/rest/ParseConnection.h"
#include "base/Json.h"
#include "base/Log.h"

#include <QRegularExpression>

ParseQuery::ParseQuery(QString className)
    : QueryClass(std::move(className))
{
}

ParseQuery ParseQuery::Or(const QString& className, const std::vector<ParseQuery>& queries)
{
    ParseQuery either(className);
    ParseList conditions;
    for (const ParseQuery& query : queries) {
        conditions.push_back(query.m_whereQuery);
        either.m_invalid |= query.m_invalid;
    }
    return either.WhereEqualTo("$or", conditions);
}

ParseQuery& ParseQuery::WhereEqualTo(const QString& key, const ParseValue& value)
{
    if (m_whereQuery.Contains(key)) {
        Log::Error(Log::Network, "The " + QueryClass + " query already has a condition on " + key);
        m_invalid = true;
    }
    m_whereQuery.Set(key, ParseObject::PrepObjectForEncoding(value));
    return *this;
}

ParseQuery& ParseQuery::WhereMatches(const QString& key, const QRegularExpression& pattern)
{
    return WhereMatches(key, pattern.pattern());
}

ParseQuery& ParseQuery::WhereMatchesQuery(const QString& key, const ParseQuery& query)
{
    return WhereQuery(key, "$inQuery", query);
}

ParseQuery& ParseQuery::WhereDoesNotMatchesKeyInQuery(const QString& key, const QString&, const ParseQuery& query)
{
    return WhereQuery(key, "$notInQuery", query);
}

ParseQuery& ParseQuery::Where(const QString& key, const QString& comparison, const ParseValue& value)
{
    return WhereEqualTo(key, ParseMap{{comparison, ParseObject::PrepObjectForEncoding(value)}});
}

ParseQuery& ParseQuery::WhereQuery(const QString& key, const QString& comparison, const ParseQuery& query)
{
    m_invalid |= query.m_invalid;
    return Where(key, comparison, ParseMap{{"where", query.m_whereQuery}, {"className", query.QueryClass}});
}

ParseQuery& ParseQuery::SetParameter(const QString& name, const ParseValue& value)
{
    m_params.Set(name, value);
    return *this;
}

ResponsePromise ParseQuery::FindAsync() const
{
    const std::optional<Json> where = ParseValue(m_whereQuery).ToJson();
    if (m_invalid || !where)
        return ResponsePromise::Rejected(ResponseHelper::Failure("The query is invalid"));

    UrlParameters parameters;
    if (!m_whereQuery.IsEmpty())
        parameters.Set("where", QString::fromUtf8(JsonBytes(*where)));
    for (const auto& [name, value] : m_params)
        parameters.Set(name, QString::fromUtf8(JsonBytes(*value.ToJson())));
    return ParseConnection::Accept(
        ParseConnection::SendGetRequest("classes/" + QueryClass, parameters),
        [](const ResponseHelper& reply) { return JsonMember(reply.Body(), "results").is_array(); });
}

ResponsePromise ParseQuery::FirstAsync()
{
    const ResponsePromise request = Limit(1).FindAsync();
    m_params.Remove("limit");
    return request;
}

ResponsePromise ParseQuery::CountAsync() const
{
    return ParseQuery(*this).SetParameter("count", 1).FindAsync();
}
