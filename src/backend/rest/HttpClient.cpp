/*
 * Queues HTTP requests, runs them on one network manager and settles a promise for each. Send
 * starts a transfer or puts it in line, Start connects the reply's signals and sets a watchdog,
 * and a complete reply, a timeout or an overlong body leads to Finish. Finish frees the slot, lets
 * waiting requests start and settles the promise. Signal handlers hold raw Transfer pointers,
 * which are valid only while m_running owns the transfer, so nothing may use one after Finish.
 */
#include "backend/rest/HttpClient.h"

#include "base/Json.h"
#include "base/Numbers.h"
#include "device/Device.h"
#include "engine/Waits.h"

#include <QFutureWatcher>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>
#include <QThreadPool>

namespace {

/// Qt opens six connections to a host; one stays free for an urgent request.
constexpr size_t MostRunning = 5;
// Above this size a reply to a request with ExpectsJson is parsed on the thread pool instead of
// the main thread.
constexpr qsizetype LongReplyBytes = 100'000;
constexpr qint64 LongestReplyBytes = 256'000'000;

// Adds "?" before the first parameter unless the address already has one, then "&". A real plus is
// escaped before spaces turn into pluses, so the two stay distinct: "c d+e" becomes "c+d%2Be".
QUrl FullUrl(const HttpRequest& request)
{
    QString url = request.Url;
    for (const auto& [key, value] : request.Parameters) {
        url += url.contains(u'?') ? u'&' : u'?';
        url += key + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value, " ").replace(' ', '+'));
    }
    return QUrl(url);
}

QNetworkReply* Dispatch(QNetworkAccessManager& network, const HttpRequest& request)
{
    QNetworkRequest frame(FullUrl(request));
    for (const auto& [name, value] : request.Headers)
        frame.setRawHeader(name, value);
    // Cookies that a reply sets are not stored, so they cannot affect later requests.
    frame.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // With the manual policy a 3xx status arrives as the final reply, which Outcome turns into a
    // refusal.
    if (!request.FollowRedirects)
        frame.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    if (request.Method == "GET")
        return network.get(frame);
    if (request.Method == "DELETE")
        return network.deleteResource(frame);
    // Only requests that get here carry their Body; GET and DELETE go out without one.
    return network.sendCustomRequest(frame, request.Method, request.Body);
}

// StatusCode becomes the backend's own code, not the HTTP status. A 404 with {"code": 101} gives
// 101, the text "101" is read the same way, and a body without a code gives 0.
ResponseHelper Refusal(int status, const QByteArray& body)
{
    ResponseHelper response = ResponseHelper::Failure("HTTP " + QString::number(status));
    const Json reply = ParseJson(body).value_or(Json());
    const Json& code = JsonMember(reply, "code");
    response.StatusCode =
        code.is_number_integer() ? code.get<int64_t>() : ParseInt64(JsonText(reply, "code")).value_or(0);
    response.ErrorString = JsonText(reply, "error");
    return response;
}

ResponseHelper Outcome(QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    ResponseHelper response;
    // Tested before error(), because Qt also reports 4xx and 5xx as errors and the body with the
    // backend's code would be lost. A reply without any status reads as 0 and falls to the network
    // failure below.
    if (status >= 300) {
        response = Refusal(status, reply.readAll());
    } else if (reply.error() != QNetworkReply::NoError || status < 200) {
        // The reply's own error text would hold the whole address.
        response.TransportError =
            QString("Network failure: ") + QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error());
    } else {
        response.StatusCode = status;
        response.RawResult = reply.readAll();
    }
    for (const auto& [name, value] : reply.rawHeaderPairs())
        response.Headers.insert(name.toLower(), value);
    return response;
}

ResponseHelper NoNetwork()
{
    return ResponseHelper::Failure("No network");
}

} // namespace

// One request from Send to Finish, owned by m_waiting and then by m_running. The reply exists only
// once Start has run.
struct HttpClient::Transfer {
    HttpRequest request;
    ResponsePromise promise;
    OutsideWork work;
    QNetworkReply* reply = nullptr;
    DelayedCall watchdog;
    double started = 0;
    double lastProgress = 0;

    // May run twice for one transfer, as ParseAndFinish calls it before Finish does; the second
    // call finds no reply.
    void Drop(QObject* client)
    {
        watchdog.Cancel();
        if (QNetworkReply* dropped = std::exchange(reply, nullptr)) {
            // Comes before abort, which emits finished and would otherwise enter Receive for a
            // dropped transfer.
            dropped->disconnect(client);
            if (dropped->isRunning())
                dropped->abort();
            // Deletion is deferred because the call may come from one of the reply's own signals.
            dropped->deleteLater();
        }
    }
};

HttpClient::HttpClient(QObject* owner)
    : QObject(owner)
{
}

HttpClient::~HttpClient()
{
    // The replies are cut off here because the network manager, a child object, is deleted only
    // after m_running is gone.
    for (const TransferPtr& transfer : m_running)
        transfer->Drop(this);
}

ResponsePromise HttpClient::Get(const QString& url)
{
    HttpRequest request;
    request.Url = url;
    return Send(std::move(request));
}

ResponsePromise HttpClient::Send(HttpRequest request)
{
    if (!Device::Instance().IsReachable())
        return ResponsePromise::Rejected(NoNetwork());
    // QUrl gives the scheme in lower case, so "HTTPS" passes too; an address without a scheme
    // fails.
    if (const QString scheme = QUrl(request.Url).scheme(); scheme != u"http" && scheme != u"https")
        return ResponsePromise::Rejected(ResponseHelper::Failure("Not a web address"));

    const auto transfer = std::make_shared<Transfer>();
    transfer->request = std::move(request);
    // Urgent requests ignore the limit but still count. With five running and one urgent on top,
    // two must end before a waiting one starts.
    if (transfer->request.Urgent || m_running.size() < MostRunning)
        Start(transfer);
    else
        m_waiting.push_back(transfer);
    return transfer->promise;
}

void HttpClient::StartWaiting()
{
    while (!m_waiting.empty() && m_running.size() < MostRunning) {
        // Start takes a reference to the queue's front element, so the element is removed only
        // afterwards.
        Start(m_waiting.front());
        m_waiting.pop_front();
    }
}

void HttpClient::Start(const TransferPtr& started)
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    m_running.push_back(started);
    Transfer* transfer = started.get();
    transfer->started = transfer->lastProgress = FrameLoop::Instance().Time();
    transfer->reply = Dispatch(*m_network, transfer->request);

    // Sent bytes extend this transfer's own deadline but leave m_lastProgress alone, which records
    // received bytes only.
    const auto progressed = [transfer] { transfer->lastProgress = FrameLoop::Instance().Time(); };
    connect(transfer->reply, &QNetworkReply::uploadProgress, this, progressed);
    connect(transfer->reply, &QNetworkReply::readyRead, this, [this, transfer] {
        m_lastProgress = transfer->lastProgress = FrameLoop::Instance().Time();
        // Nothing reads the reply before it finishes, so the available bytes are the whole body so
        // far.
        if (transfer->reply->bytesAvailable() > LongestReplyBytes)
            Finish(transfer, ResponseHelper::Failure("The reply is too long"));
    });
    connect(transfer->reply, &QNetworkReply::finished, this, [this, transfer] { Receive(transfer); });
    Watch(transfer);
}

// Sleeps until the earlier of the two deadlines and then looks again, since progress may have
// moved one. With a TimeLimit of 50 and progress at second 25, it wakes at 30, sleeps 20 more and
// fails the request at 50.
void HttpClient::Watch(Transfer* transfer)
{
    const auto secondsLeft = [transfer] {
        const double limit = transfer->started + transfer->request.TimeLimit.value_or(Wait::Forever);
        return std::min(limit, transfer->lastProgress + TimeoutSeconds) - FrameLoop::Instance().Time();
    };
    transfer->watchdog = FrameLoop::Instance().After(secondsLeft(), this, [this, transfer, secondsLeft] {
        if (secondsLeft() > FrameLoop::FrameSeconds)
            return Watch(transfer);
        ResponseHelper failure = ResponseHelper::Failure("Request timeout");
        failure.TimedOut = true;
        Finish(transfer, failure);
    });
}

void HttpClient::Receive(Transfer* transfer)
{
    const ResponseHelper response = Outcome(*transfer->reply);
    if (transfer->request.ExpectsJson && response.RawResult.size() > LongReplyBytes)
        ParseAndFinish(transfer, response);
    else
        Finish(transfer, response);
}

void HttpClient::ParseAndFinish(Transfer* transfer, const ResponseHelper& response)
{
    // Ends the watchdog, so parsing cannot time out. The transfer stays in m_running and keeps its
    // slot until Finish.
    transfer->Drop(this);
    const auto parsed = std::make_shared<QPromise<ResponseHelper>>();
    auto* watcher = new QFutureWatcher<ResponseHelper>(this);
    // Connected before setFuture so that the end cannot be missed. The watcher belongs to the
    // client, so a destroyed client gets no call, while the worker completes on its own copies.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, transfer, watcher] {
        watcher->deleteLater();
        Finish(transfer, watcher->result());
    });
    parsed->start();
    watcher->setFuture(parsed->future());
    QThreadPool::globalInstance()->start([parsed, response] {
        response.Body();
        parsed->addResult(response);
        parsed->finish();
    });
}

void HttpClient::Finish(Transfer* transfer, const ResponseHelper& response)
{
    transfer->Drop(this);
    // Copied, like the flag below, because erasing the transfer from m_running may free it.
    const ResponsePromise promise = transfer->promise;
    // True when no transfer has received a byte since this one started. Started at 100 with the
    // last bytes at 98, a timeout at 130 also fails the queue; bytes at 110 would have spared it.
    const bool stalled = response.TimedOut && !transfer->request.TimeLimit && m_lastProgress <= transfer->started;
    std::erase_if(m_running, [transfer](const TransferPtr& running) { return running.get() == transfer; });

    // On a dead network a long queue would otherwise time out five requests at a time.
    std::deque<TransferPtr> abandoned;
    // Taken out before StartWaiting so that none of them starts, and into a local that outlives
    // the client.
    if (stalled || !Device::Instance().IsReachable())
        abandoned.swap(m_waiting);
    StartWaiting();

    // Last, as a handler may send again or destroy the client.
    if (response.TransportError.isEmpty())
        promise.Resolve(response);
    else
        promise.Reject(response);
    for (const TransferPtr& waiting : abandoned)
        waiting->promise.Reject(stalled ? response : NoNetwork());
}
