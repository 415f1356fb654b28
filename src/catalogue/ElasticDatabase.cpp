/*
 * Builds queries for the food search service, sends them and turns the replies into flat maps or
 * suggestion texts. A call stops the routines before it, stores its callback and starts RunQuery,
 * which ends in Deliver; a barcode lookup may go through a cloud function instead. Searches and
 * lookups share m_resultsCallback and m_results, suggestions have their own pair. Failures take
 * the same path as replies, with an empty text that becomes an empty list.
 */
#include "catalogue/ElasticDatabase.h"

#include "backend/rest/ParseCloud.h"
#include "backend/rest/ParseConfig.h"
#include "backend/rest/ParseConnection.h"
#include "base/Deployment.h"
#include "base/Json.h"
#include "base/Log.h"

namespace {

constexpr auto SearchPath = "/api/as/v1/engines/basefood/search";
constexpr auto SuggestionPath = "/api/as/v1/engines/basefood/query_suggestion";

/// The reply as an object; null when it is not one.
Json ReadObject(const QString& text)
{
    std::optional<Json> json = ParseJson(text.toUtf8());
    // An array or a bare value becomes null too, so callers need no separate check for text that
    // is valid JSON but no object.
    return json && json->is_object() ? std::move(*json) : Json();
}

bool IsReply(const Json& reply)
{
    return reply.is_object() && reply.contains("meta") && reply.contains("results");
}

QString ValueText(const Json& value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString::fromUtf8(JsonBytes(value));
}

/// The hit with each field's "raw" value in place of the field.
ElasticResult ExtractRawValues(const Json& hit)
{
    ElasticResult flat;
    if (!hit.is_object())
        return flat;
    for (const auto& item : hit.items()) {
        const QString name = QString::fromStdString(item.key());
        const Json& value = item.value();
        // Skipped by name before the object check, so that they neither reach the result nor cause
        // a warning.
        if (name == "_group_key" || name == "_group")
            continue;
        // One odd field costs only itself: it is logged and left out, and the rest of the hit is
        // kept. An object without "raw" is left out without a warning.
        if (!value.is_object())
            Log::Warning(Log::Network, "Error parsing Elastic results. Key " + name + " was " + ValueText(value));
        else if (value.contains("raw"))
            flat.Set(name, ParseValue::FromJson(value["raw"]));
    }
    return flat;
}

QString SearchKey()
{
    QString published;
    ParseConfig::CurrentConfig()->TryGetValue("SearchKey", published);
    return Deployment::Current().SearchKeyOr(published);
}

} // namespace

void ElasticDatabase::Awake()
{
    ClaimInstance(Instance, this);
}

ParseMap ElasticDatabase::CreateQuery(const QString& term)
{
    return {{"query", term}};
}

// Grouping by food_name brings foods of the same name back as one hit, so a page holds different
// names. Pages count from 1.
ParseMap ElasticDatabase::CreateSearchQuery(const QString& term, int pageSize, int pageNumber)
{
    ParseMap query = CreateQuery(term);
    query.Set("page", ParseMap{{"size", pageSize}, {"current", pageNumber}});
    query.Set("group", ParseMap{{"field", "food_name"}});
    return query;
}

// The quotes ask for the code as one phrase and search_fields limits the match to upc_number, so
// the same digits in a food's name do not count. At most one hit is asked for.
ParseMap ElasticDatabase::CreateUPCScanQuery(const QString& upcNumber)
{
    ParseMap query = CreateQuery('"' + upcNumber + '"');
    query.Set("page", ParseMap{{"size", 1}, {"current", 1}});
    query.Set("search_fields", ParseMap{{"upc_number", ParseMap{{"weight", 10}}}});
    return query;
}

ParseMap ElasticDatabase::CreateSuggestionQuery(const QString& term)
{
    ParseMap query = CreateQuery(term);
    query.Set("size", SuggestionCount);
    return query;
}

void ElasticDatabase::CallSearch(const QString& searchTerm, ElasticResultsReturned callback, int pageSize,
                                 int pageNumber)
{
    // Must come before the new callback is stored: a routine left running reads m_resultsCallback
    // when its reply arrives, and would hand the old hits to the new caller.
    StopResults();
    m_resultsCallback = std::move(callback);
    PreviousSearch = searchTerm;
    m_results = RunQuery(CreateSearchQuery(searchTerm, pageSize, pageNumber), false, {});
}

void ElasticDatabase::CallUPCScan(const QString& upcNumber, ElasticResultsReturned callback)
{
    StopResults();
    const ParseMap query = CreateUPCScanQuery(upcNumber);
    // Copied rather than moved, because the cloud function branch below still needs the callback.
    m_resultsCallback = callback;
    PreviousSearch = upcNumber;
    bool useParseSearch = false;
    // Both parts count: when the setting is absent or false, the search service is asked directly.
    if (ParseConfig::CurrentConfig()->TryGetValue("UseParseSearch", useParseSearch) && useParseSearch)
        RunParseUPCScan(query, std::move(callback));
    else
        m_results = RunQuery(query, false, {});
}

void ElasticDatabase::CallSuggestions(const QString& searchTerm, ElasticSuggestionsReturned callback)
{
    // Returns before StopResults, so a request that is already under way goes on, and the callback
    // is not called.
    if (searchTerm.size() <= 2)
        return;
    // One request at a time: a search still waiting for its reply is abandoned too.
    StopResults();
    m_suggestion = RunQuery(CreateSuggestionQuery(searchTerm), true, std::move(callback));
}

void ElasticDatabase::StopResults()
{
    m_results.Stop();
    m_suggestion.Stop();
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's objects could dangle after the first co_await.
Routine ElasticDatabase::RunQuery(ParseMap query, bool suggestions, ElasticSuggestionsReturned suggestionsCallback)
{
    if (suggestions) {
        co_await Seconds(SuggestionDelaySeconds);
        m_suggestionsCallback = std::move(suggestionsCallback);
    }
    const QString address = Deployment::Current().SearchServiceAddress();
    const std::optional<Json> body = ParseValue(std::move(query)).ToJson();
    // Without a connection, an address or a JSON form of the query nothing is sent, but the caller
    // still gets its empty answer.
    if (!ParseConnection::Instance || address.isEmpty() || !body) {
        Log::Warning(Log::Network, "Query Task faulted on ElasticDatabase.");
        Deliver(suggestions, {});
        co_return;
    }
    HttpRequest request;
    request.Method = "POST";
    request.Url = address + (suggestions ? SuggestionPath : SearchPath);
    request.Headers.Set("Authorization", "Bearer " + SearchKey().toUtf8());
    request.Headers.Set("Content-Type", "application/json");
    request.Body = JsonBytes(*body);
    // The key is for this service alone.
    request.FollowRedirects = false;
    const ResponsePromise reply = ParseConnection::Instance->Http().Send(std::move(request));
    co_await reply;
    if (reply.IsFaulted()) {
        Log::Warning(Log::Network, "Query Task faulted on ElasticDatabase.");
        if (!reply.Result().Error().isEmpty())
            Log::Warning(Log::Network, "Error! " + reply.Result().Error());
        Deliver(suggestions, {});
    } else {
        Deliver(suggestions, reply.Result().TextResult());
    }
}

void ElasticDatabase::RunParseUPCScan(const ParseMap& query, ElasticResultsReturned callback)
{
    // Not abandoned by a later request: its reply always reaches this call's callback.
    ParseCloud::CallFunctionAsync("FindUPCCode", query).Finally(this, [this, callback](const ResponseHelper& reply) {
        if (reply.RawResult.isEmpty())
            Log::Warning(Log::Network, "Query Task faulted on ElasticDatabase.");
        // Called after a failure as well, so that the caller is not left waiting; a text that is
        // no search reply parses to an empty list.
        callback(ParseSearchResults(reply.TextResult()));
    });
}

void ElasticDatabase::Deliver(bool suggestions, const QString& text)
{
    if (suggestions)
        m_suggestionsCallback(text.isEmpty() ? QStringList() : ParseSuggestionResults(text));
    else
        m_resultsCallback(text.isEmpty() ? std::vector<ElasticResult>() : ParseSearchResults(text));
}

std::vector<ElasticResult> ElasticDatabase::ParseSearchResults(const QString& text)
{
    Json reply = ReadObject(text);
    // A cloud function wraps the search reply, either as text that needs a second parse or as an
    // object. A "result" of another kind becomes null and ends in an empty list.
    if (reply.contains("result")) {
        const Json& inner = reply["result"];
        // inner refers into reply, so the new value is parsed or copied in full before reply is
        // overwritten.
        reply = inner.is_string() ? ReadObject(ValueText(inner)) : (inner.is_object() ? Json(inner) : Json());
    }
    if (!IsReply(reply) || !reply["results"].is_array())
        return {};
    const Json& hits = reply["results"];
    // The first hit decides for the whole list. A food_name such as {"raw": "Oats"} means that
    // fields are wrapped and need unpacking, as does a missing one; a plain "Oats" means that the
    // hits are flat already.
    const bool grouped =
        hits.empty() || !hits[0].is_object() || !hits[0].contains("food_name") || hits[0]["food_name"].is_object();
    std::vector<ElasticResult> results;
    for (const Json& hit : hits) {
        if (grouped) {
            results.push_back(ExtractRawValues(hit));
        } else if (hit.is_object()) {
            const ParseValue value = ParseValue::FromJson(hit);
            if (const ParseMap* map = value.As<ParseMap>())
                results.push_back(*map);
        }
    }
    return results;
}

QStringList ElasticDatabase::ParseSuggestionResults(const QString& text)
{
    const Json reply = ReadObject(text);
    if (!IsReply(reply))
        return {};
    const Json& documents = JsonMember(reply["results"], "documents");
    QStringList suggestions;
    if (!documents.is_array())
        return suggestions;
    for (const Json& document : documents) {
        const Json& suggestion = JsonMember(document, "suggestion");
        // A document without a suggestion text is passed over, so the list can be shorter than the
        // reply's.
        if (suggestion.is_string())
            suggestions.append(ValueText(suggestion));
    }
    return suggestions;
}
