#pragma once

#include "backend/rest/HttpClient.h"
#include "engine/Component.h"

class ParseConfig;
class ParseUser;

/// The one way to the backend's REST API; it also holds the current user and configuration, so a reboot forgets both.
///
/// Create it first in the start scene. It outlives scene loads. A successful reply that is not a JSON object (for
/// "batch", an array) fails the request with `Unknown`.
class ParseConnection : public Component {
    Q_OBJECT
public:
    static inline QPointer<ParseConnection> Instance;

    // Taken from `Deployment` at construction.
    QString ApplicationID;
    QString ServerURL;
    QString ClientKey;
    /// What an earlier release left in "Parse.settings", until its user has been taken over.
    std::optional<ParseMap> ImportedParseData;

    ParseConnection();

    /// Sends through `Instance`, and fails when there is none. `request.Url` is the endpoint; a header of the request
    /// replaces the connection's, and an empty one leaves it out.
    static ResponsePromise Send(HttpRequest request);

    static ResponsePromise SendGetRequest(const QString& endpoint, const UrlParameters& parameters = {});
    static ResponsePromise SendPostRequest(const QString& endpoint, const QByteArray& body,
                                           const QString& contentType = {});
    static ResponsePromise SendPostRequest(const QString& endpoint, const UrlParameters& parameters);
    static ResponsePromise SendUpdateRequest(const QString& endpoint, const QByteArray& json);
    static ResponsePromise SendDeleteRequest(const QString& endpoint);

    /// Settles as the request does, after `takeIn` has seen a successful reply. A reply that it refuses is a failure.
    static ResponsePromise Accept(const ResponsePromise& request, std::function<bool(const ResponseHelper&)> takeIn);

    // The callback forms of any request.
    static void Report(const ResponsePromise& request, StringResultDelegate callback);
    static void ReportSuccess(const ResponsePromise& request, BoolResultDelegate callback);

    /// Makes one segment of an endpoint out of a name or id that may come from outside.
    static QString PathSegment(const QString& text);

    OrderedMap<QByteArray, QByteArray> BuildParseHeaders() const;
    /// For downloads and other services: its requests carry none of the backend's headers.
    HttpClient& Http() { return *m_http; }

signals:
    /// Another user, or none, has become current, or the current one has new credentials or a new session.
    void currentUserChanged();
    /// A log-out has erased the records and the device store; whoever keeps other data of the account erases it now.
    void localDataErased();
    void configChanged();

protected:
    void Awake() override;
    void Start() override;

private:
    friend class ParseConfig;
    friend class ParseUser;

    void ImportLegacyData();

    HttpClient* m_http = new HttpClient(this);
    std::shared_ptr<ParseUser> m_currentUser;
    bool m_sessionFileRead = false;
    int m_logouts = 0;
    std::shared_ptr<ParseConfig> m_config;
};
