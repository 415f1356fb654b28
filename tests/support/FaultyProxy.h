#pragma once

#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <functional>

/// A loopback proxy in front of the real server that spoils chosen requests and keeps all that it saw.
///
///     FaultyProxy proxy;                                   // before the ParseConnection is made
///     Deployment::Current().ServerURL = proxy.Url();
///     proxy.Spoil(FaultyProxy::CutReply, "POST", "classes/DayLog", 1);
class FaultyProxy : public QObject {
public:
    enum Fault {
        Pass,
        Refuse,      ///< Closes without a byte. Qt then sends the request again, which counts as a further one.
        CutRequest,  ///< The server sees nothing; the client gets the start of a reply.
        CutReply,    ///< The server acts; the client gets the start of its reply.
        Hang,        ///< The server sees nothing until `Release`.
        HoldReply,   ///< The server acts; the client hears nothing until `Release`.
        ServerError, ///< The server sees nothing; the client gets status 500.
        HtmlPage,    ///< The server sees nothing; the client gets status 200 and a network's login page.
    };

    struct Request {
        QByteArray method;
        QByteArray path;                       ///< Below the mount path, such as "classes/DayLog".
        QByteArray query;                      ///< As sent, without the "?".
        QHash<QByteArray, QByteArray> headers; ///< By lower-case name.
        QByteArray body;
    };

    /// Stands in front of `TestServerUrl()`.
    FaultyProxy();
    /// The value for `Deployment::ServerURL`.
    QString Url() const;

    /// Spoils requests with this method whose path starts so (empty matches all), `times` of them or else all. The
    /// latest rule that matches holds.
    void Spoil(Fault fault, const QByteArray& method = {}, const QByteArray& path = {}, int times = -1);
    /// Answers such requests in the server's place.
    void Answer(int status, const QByteArray& body, const QByteArray& method = {}, const QByteArray& path = {},
                int times = -1);
    /// Has the function rewrite the body of every reply that the server gives.
    void Rewrite(std::function<QByteArray(QByteArray)> rewrite) { m_rewrite = std::move(rewrite); }
    /// Drops every rule, and the rewriting.
    void Heal()
    {
        m_rules.clear();
        m_rewrite = nullptr;
    }

    /// How many requests and replies wait for `Release`.
    qsizetype HeldCount() const { return m_held.size(); }
    void Release();

    /// The requests seen so far, chosen as in `Spoil`.
    QList<Request> Seen(const QByteArray& method = {}, const QByteArray& path = {}) const;
    /// The bodies of those requests, in the order in which they came.
    QByteArrayList Bodies(const QByteArray& method = {}, const QByteArray& path = {}) const;
    void Forget() { m_seen.clear(); }

private:
    struct Rule {
        QByteArray method;
        QByteArray path;
        int times = -1;
        Fault fault = Pass;
        QByteArray answer;
    };

    void Read(QTcpSocket* client);
    void Handle(const QPointer<QTcpSocket>& client, const Request& request, const QByteArray& raw);
    void Forward(const QByteArray& raw, std::function<void(const QByteArray&)> onReply);

    QList<Rule> m_rules;
    std::function<QByteArray(QByteArray)> m_rewrite;
    QList<Request> m_seen;
    QList<std::function<void()>> m_held;
    QTcpServer m_server;
};
