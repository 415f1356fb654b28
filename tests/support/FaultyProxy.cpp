/*
 * Takes one HTTP request from each client connection, records it and lets the first matching rule
 * decide what the client gets back. Control runs from Read, which waits for a whole request,
 * through Handle, which picks the rule, to Forward when the real server is to be asked. Held work
 * is kept as closures that Release runs later. Socket signals drive it all, so the event loop has
 * to turn for anything to happen.
 */
#include "support/FaultyProxy.h"

#include "support/Sandbox.h"

#include <QTcpSocket>
#include <QUrl>

namespace {

// Read drops this many characters from the target without comparing them, so it has to agree with
// the path in Url.
constexpr QByteArrayView MountPath = "/parse/";

bool Matches(const FaultyProxy::Request& request, const QByteArray& method, const QByteArray& path)
{
    return (method.isEmpty() || request.method == method) && request.path.startsWith(path);
}

QByteArray HttpReply(int status, const QByteArray& body)
{
    return "HTTP/1.1 " + QByteArray::number(status)
           + " Proxy\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// A held reply may come after the client has gone: the pointer is null once the socket is deleted,
// and the bytes are then dropped.
void WriteAndClose(const QPointer<QTcpSocket>& client, const QByteArray& bytes)
{
    if (client && client->state() == QAbstractSocket::ConnectedState) {
        client->write(bytes);
        client->disconnectFromHost();
    }
}

} // namespace

FaultyProxy::FaultyProxy()
{
    if (!m_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("The proxy cannot listen");
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* client = m_server.nextPendingConnection()) {
            connect(client, &QTcpSocket::readyRead, this, [this, client] { Read(client); });
            connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        }
    });
}

QString FaultyProxy::Url() const
{
    return QString("http://127.0.0.1:%1/parse").arg(m_server.serverPort());
}

void FaultyProxy::Spoil(Fault fault, const QByteArray& method, const QByteArray& path, int times)
{
    if (fault == ServerError)
        Answer(500, R"({"code":1,"message":"Internal server error."})", method, path, times);
    else if (fault == HtmlPage)
        Answer(200, "<html><body>Please sign in to use this network.</body></html>", method, path, times);
    else
        m_rules.prepend({method, path, times, fault, {}});
}

void FaultyProxy::Answer(int status, const QByteArray& body, const QByteArray& method, const QByteArray& path,
                         int times)
{
    m_rules.prepend({method, path, times, Pass, HttpReply(status, body)});
}

void FaultyProxy::Release()
{
    // The list is emptied first, so each entry runs once, and what gets held meanwhile waits for
    // the next call.
    for (const auto& proceed : std::exchange(m_held, {}))
        proceed();
}

QList<FaultyProxy::Request> FaultyProxy::Seen(const QByteArray& method, const QByteArray& path) const
{
    QList<Request> seen = m_seen;
    seen.removeIf([&](const Request& request) { return !Matches(request, method, path); });
    return seen;
}

QByteArrayList FaultyProxy::Bodies(const QByteArray& method, const QByteArray& path) const
{
    QByteArrayList bodies;
    for (const Request& request : Seen(method, path))
        bodies << request.body;
    return bodies;
}

void FaultyProxy::Read(QTcpSocket* client)
{
    // Peeking leaves the bytes in the socket, so a request that comes in pieces is parsed from its
    // start at each signal until it is whole.
    const QByteArray raw = client->peek(client->bytesAvailable());
    const qsizetype headEnd = raw.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;

    Request request;
    QList<QByteArray> lines = raw.left(headEnd).split('\n');
    const QList<QByteArray> start = lines.takeFirst().split(' ');
    const QByteArray target = start.value(1).mid(MountPath.size());
    request.method = start.value(0);
    request.path = target.split('?').first();
    // From "/parse/classes/DayLog?limit=1" the path is "classes/DayLog" and the query "limit=1";
    // without a "?" this starts past the end and gives an empty query.
    request.query = target.mid(request.path.size() + 1);

    // One request a connection, so that the end of the server's reply is the end of its connection.
    QByteArray head = start.join(' ').trimmed() + "\r\nConnection: close\r\n";
    for (const QByteArray& line : lines) {
        const QByteArray name = line.left(line.indexOf(':')).toLower();
        request.headers.insert(name, line.mid(name.size() + 1).trimmed());
        if (name != "connection" && name != "host")
            head += line.trimmed() + "\r\n";
    }
    head += "Host: " + QUrl(TestServerUrl()).authority().toLatin1() + "\r\n\r\n";

    request.body = raw.mid(headEnd + 4);
    // No Content-Length counts as 0, so such a request goes on as soon as its head is there.
    if (request.body.size() < request.headers.value("content-length").toLongLong())
        return;
    client->readAll();
    m_seen.append(request);
    Handle(client, request, head + request.body);
}

void FaultyProxy::Handle(const QPointer<QTcpSocket>& client, const Request& request, const QByteArray& raw)
{
    Rule rule;
    for (Rule& candidate : m_rules) {
        if (candidate.times != 0 && Matches(request, candidate.method, candidate.path)) {
            // A count of 1 drops to 0, after which the rule is passed over and an older one can
            // match; -1 stays as it is and never runs out.
            candidate.times -= candidate.times > 0;
            rule = candidate;
            break;
        }
    }

    const auto pass = [client](const QByteArray& reply) { WriteAndClose(client, reply); };
    // Keeps the head, the blank line and one byte of the body: of "{}" only "{" goes out under a
    // Content-Length of 2, so the client can tell that the reply broke off.
    const auto cut = [client](const QByteArray& reply) {
        WriteAndClose(client, reply.left(reply.indexOf("\r\n\r\n") + 5));
    };
    if (!rule.answer.isEmpty())
        pass(rule.answer);
    else if (rule.fault == Refuse)
        client->abort();
    else if (rule.fault == CutRequest)
        cut(HttpReply(200, "{}"));
    else if (rule.fault == CutReply)
        Forward(raw, cut);
    else if (rule.fault == Hang)
        m_held.append([this, raw, pass] { Forward(raw, pass); });
    else if (rule.fault == HoldReply)
        Forward(raw, [this, pass](const QByteArray& reply) { m_held.append([pass, reply] { pass(reply); }); });
    else
        Forward(raw, pass);
}

void FaultyProxy::Forward(const QByteArray& raw, std::function<void(const QByteArray&)> onReply)
{
    auto* server = new QTcpSocket(&m_server);
    // The request asks for the connection to be closed, so the server's closing, which Qt reports
    // as an error, marks the end of the reply.
    connect(server, &QTcpSocket::errorOccurred, this, [this, server, onReply] {
        server->disconnect(this);
        server->deleteLater();
        const QByteArray reply = server->readAll();
        const int status = reply.mid(reply.indexOf(' ') + 1, 3).toInt();
        // A rewritten body gets a new head with its own length; of the server's head only the
        // status is kept.
        onReply(m_rewrite ? HttpReply(status, m_rewrite(reply.mid(reply.indexOf("\r\n\r\n") + 4))) : reply);
    });
    const QUrl url(TestServerUrl());
    server->connectToHost(url.host(), quint16(url.port()));
    server->write(raw);
}
