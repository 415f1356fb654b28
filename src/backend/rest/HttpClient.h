#pragma once

#include "backend/rest/ResponseHelper.h"

#include <deque>

class QNetworkAccessManager;

using UrlParameters = OrderedMap<QString, QString>;

/// What `HttpClient` is to send.
struct HttpRequest {
    QByteArray Method = "GET";
    /// An http or https address; any other fails.
    QString Url;
    /// Appended to the address in order, the values escaped.
    UrlParameters Parameters;
    OrderedMap<QByteArray, QByteArray> Headers;
    QByteArray Body;
    /// Off for a request whose headers must not reach another host; a redirect is then a failure.
    bool FollowRedirects = true;
    /// Has a long reply parsed off the main thread, so that `ResponseHelper::Body` is ready.
    bool ExpectsJson = false;
    /// Goes ahead of the requests that wait for their turn.
    bool Urgent = false;
    /// Seconds after which the request fails even while it makes progress.
    std::optional<double> TimeLimit;
};

/// Sends HTTP requests, a few at a time, and ends each with a reply or a failure.
///
/// A request fails at once when the device has no network, and after `TimeoutSeconds` without progress. Destroying the
/// client drops its requests, whose promises then stay pending.
class HttpClient : public QObject {
public:
    static constexpr double TimeoutSeconds = 30;

    explicit HttpClient(QObject* owner);
    ~HttpClient() override;

    /// Resolves for a status from 200 to 299 with a whole body, else rejects.
    ResponsePromise Send(HttpRequest request);
    ResponsePromise Get(const QString& url);

private:
    struct Transfer;
    using TransferPtr = std::shared_ptr<Transfer>;

    void StartWaiting();
    void Start(const TransferPtr& transfer);
    void Watch(Transfer* transfer);
    void Receive(Transfer* transfer);
    void ParseAndFinish(Transfer* transfer, const ResponseHelper& response);
    void Finish(Transfer* transfer, const ResponseHelper& response);

    QNetworkAccessManager* m_network = nullptr;
    std::deque<TransferPtr> m_waiting;
    std::vector<TransferPtr> m_running;
    double m_lastProgress = 0;
};
