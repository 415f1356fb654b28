/*
 * Builds requests to the backend, adds its address and headers, and checks the form of each reply.
 * The Send functions for the single methods go through SendWith to Send, which hands the request
 * to the connection's HttpClient and passes the result through Accept. Accept lets a caller
 * inspect or store a reply before the outcome settles, and Report turns an outcome into a
 * callback. All of it depends on Instance, which Awake claims; without it requests are rejected at
 * once.
 */
#include "backend/rest/ParseConnection.h"

#include "backend/rest/ParseConfig.h"
#include "backend/rest/ParseUser.h"
#include "base/AppInfo.h"
#include "base/Deployment.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/SceneManager.h"

#include <QUrl>

namespace {

// An empty content type adds no header, so the JSON default of Send applies.
ResponsePromise SendWith(const QByteArray& method, const QString& endpoint, const UrlParameters& parameters,
                         const QByteArray& body = {}, const QString& contentType = {})
{
    HttpRequest request;
    request.Method = method;
    request.Url = endpoint;
    request.Parameters = parameters;
    request.Body = body;
    if (!contentType.isEmpty())
        request.Headers.Set("Content-Type", contentType.toUtf8());
    return ParseConnection::Send(std::move(request));
}

/// Handlers go with the connection. Without one, every request has failed already and they run at once.
QObject* HandlerOwner()
{
    return ParseConnection::Instance ? static_cast<QObject*>(ParseConnection::Instance) : &FrameLoop::Instance();
}

} // namespace

ParseConnection::ParseConnection()
    : ApplicationID(Deployment::Current().ApplicationID)
    , ServerURL(Deployment::Current().ServerURL)
    , ClientKey(Deployment::Current().ClientKey)
{
}

void ParseConnection::Awake()
{
    // A second connection does nothing further here: it imports no data and is not kept across
    // scenes.
    if (!ClaimInstance(Instance, this))
        return;
    SceneManager::Instance().KeepAcrossScenes(this);
    // Endpoints are simply appended to the address, so "/parse" needs the slash for "config" to
    // give "/parse/config".
    if (!ServerURL.endsWith(u'/'))
        ServerURL += u'/';
    ImportLegacyData();
}

void ParseConnection::Start()
{
    ParseConfig::GetAsync();
}

// Runs its course once, since the file is removed after the import. A file that is not valid JSON
// stays and is tried again at the next start.
void ParseConnection::ImportLegacyData()
{
    const QString path = AppInfo::DataPath("Parse.settings");
    const QByteArray text = Files::Read(path).value_or(QByteArray());
    if (text.isEmpty())
        return;
    const std::optional<Json> settings = ParseJson(text);
    if (!settings) {
        Log::Warning(Log::Storage, "Parse.settings: Input JSON was invalid.");
        return;
    }
    // Must be set before CurrentUser is called, which is where the user is taken over.
    ImportedParseData = ParseValue::FromJson(*settings).To<ParseMap>();
    ParseUser::CurrentUser(); // Moves the user to the session file before its only other copy goes.
    Files::Remove(path);
}

OrderedMap<QByteArray, QByteArray> ParseConnection::BuildParseHeaders() const
{
    OrderedMap<QByteArray, QByteArray> headers;
    headers.Set("X-Parse-Application-Id", ApplicationID.toUtf8());
    headers.Set("X-Parse-Revocable-Session", "1");
    if (!ClientKey.isEmpty())
        headers.Set("X-Parse-DOTNET-API-Key", ClientKey.toUtf8());
    // A line break inside the stored token would break the header, so simplified() trims the ends
    // and turns inner runs of white space into one space.
    if (const ParseUserPtr user = ParseUser::CurrentUser(); user && !user->SessionToken().isEmpty())
        headers.Set("X-Parse-Session-Token", user->SessionToken().toUtf8().simplified());
    return headers;
}

ResponsePromise ParseConnection::Send(HttpRequest request)
{
    if (!Instance)
        return ResponsePromise::Rejected(ResponseHelper::Failure("No connection to the backend"));

    auto headers = Instance->BuildParseHeaders();
    headers.Set("Content-Type", "application/json");
    // Runs after the defaults are set so that the request's headers win: an upload with
    // "image/png" replaces "application/json", and an empty value removes the header.
    for (const auto& [name, value] : request.Headers) {
        if (value.isEmpty())
            headers.Remove(name);
        else
            headers.Set(name, value);
    }
    // Read before the server's address is put in front of Url.
    const bool isBatch = request.Url == u"batch";
    request.Headers = std::move(headers);
    request.Url.prepend(Instance->ServerURL);
    // The headers hold the session token, which a redirect could carry to another host.
    request.FollowRedirects = false;
    request.ExpectsJson = true;
    // A reply that does not parse fails here as well, being neither an object nor an array.
    return Accept(Instance->m_http->Send(std::move(request)), [isBatch](const ResponseHelper& reply) {
        return isBatch ? reply.Body().is_array() : reply.Body().is_object();
    });
}

ResponsePromise ParseConnection::SendGetRequest(const QString& endpoint, const UrlParameters& parameters)
{
    return SendWith("GET", endpoint, parameters);
}

ResponsePromise ParseConnection::SendPostRequest(const QString& endpoint, const QByteArray& body,
                                                 const QString& contentType)
{
    return SendWith("POST", endpoint, {}, body, contentType);
}

// The parameters travel in the address, and the body stays empty.
ResponsePromise ParseConnection::SendPostRequest(const QString& endpoint, const UrlParameters& parameters)
{
    return SendWith("POST", endpoint, parameters);
}

ResponsePromise ParseConnection::SendUpdateRequest(const QString& endpoint, const QByteArray& json)
{
    return SendWith("PUT", endpoint, {}, json);
}

ResponsePromise ParseConnection::SendDeleteRequest(const QString& endpoint)
{
    return SendWith("DELETE", endpoint, {});
}

// takeIn runs before the outcome resolves, so whoever waits on the outcome finds the object or
// store already updated. If the connection goes away first, the handlers go with it and the
// outcome stays pending.
ResponsePromise ParseConnection::Accept(const ResponsePromise& request,
                                        std::function<bool(const ResponseHelper&)> takeIn)
{
    const ResponsePromise outcome;
    request.Catch(HandlerOwner(), [outcome](const ResponseHelper& failure) { outcome.Reject(failure); });
    request.Then(HandlerOwner(), [outcome, takeIn = std::move(takeIn)](const ResponseHelper& reply) {
        if (takeIn(reply))
            outcome.Resolve(reply);
        else
            outcome.Reject(ResponseHelper::Failure("Unexpected reply"));
    });
    return outcome;
}

// A failure reaches the callback as a text that starts with "error", followed by the transport
// error. ReportSuccess relies on that prefix.
void ParseConnection::Report(const ResponsePromise& request, StringResultDelegate callback)
{
    request.Then(HandlerOwner(), [callback](const ResponseHelper& reply) {
        Log::Debug(Log::Network, "Status Code = " + QString::number(reply.StatusCode));
        callback(reply.TextResult());
    });
    request.Catch(HandlerOwner(), [callback](const ResponseHelper& failure) {
        Log::Debug(Log::Network, "ERROR: " + failure.TransportError);
        callback("error " + failure.TransportError);
    });
}

void ParseConnection::ReportSuccess(const ResponsePromise& request, BoolResultDelegate callback)
{
    // A JSON reply starts with a brace or bracket, so a success is not mistaken for a failure.
    Report(request, {HandlerOwner(), [callback](QString result) { callback(!result.startsWith(u"error")); }});
}

// Escapes separators too: "a/b" becomes "a%2Fb" and stays one segment.
QString ParseConnection::PathSegment(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}
