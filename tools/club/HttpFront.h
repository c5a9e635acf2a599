#pragma once
// The HTTP side of the club server. Request heads are read here and answered by a plain
// function (request -> answer), so tests reach every page without a socket; WebSocket
// upgrades on the same port go to a QWebSocketServer and on to the live hub ("/live",
// "/live/watch"). The only bodies ever read are those of POST requests under
// "/organisation/" (the organiser's forms): with a Content-Length (none: 411, chunked
// included), at most Limits::maxForm bytes (maxUpload for the players' import; past it
// 413, the body not read), inside the same whole-request deadline.
//
// Bounds against hostile clients, each per connection and per address:
// - one deadline per request (Limits::requestMs), from its first byte until its answer
//   has left for the network: a client dripping its head, or not reading its answer,
//   loses its connection (408 for a head not finished);
// - a request line over 8 KiB gets 414, a head over 16 KiB 431; any other request with a
//   body is answered without reading the body, and the connection closed;
// - at most maxPerAddress connections per address and maxConnections in all (WebSockets
//   included): past either, the oldest connection of that address (or of all) that is
//   waiting for a request makes room; with none waiting the newcomer is closed;
// - a connection silent between requests for idleMs is closed; HTTP/1.0 and
//   "Connection: close" are closed after the answer;
// - answers wait in the shared send budget; an answer that would overflow it gets 503;
//   the next request of a connection is read only once the answer before it has left.
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QUrl>
#include <functional>

class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;
class SendBudget;

struct HttpRequest {
    QByteArray method;
    QUrl url;               // path and query as sent, still percent-encoded
    QByteArray cookie;      // the Cookie header(s), joined by "; "
    QByteArray acceptLanguage;   // the Accept-Language header(s), joined by ","
    QByteArray contentType;
    QByteArray body;        // POST under /organisation/ only
    QHostAddress peer;
};

struct HttpAnswer {
    int status = 200;
    QByteArray mime = "text/html; charset=utf-8";
    QByteArray body;
    QByteArray cache = "no-store";
    QList<QByteArray> headers;   // more header lines ("Set-Cookie: ...", "Location: ...")
};

// The cookies of a Cookie header, by name (the first of a name wins).
QHash<QByteArray, QByteArray> parseCookies(const QByteArray &header);

// The path of a POST whose body is read, and its limit; 0: the body is not read.
qint64 bodyLimit(const QByteArray &method, const QByteArray &path, qint64 maxForm, qint64 maxUpload);

// The key under which an address is counted: the address itself, an IPv4 address mapped
// into IPv6 as the IPv4 address, and an IPv6 address by its /64 network (one host may
// hold a whole /64).
QString addressKey(const QHostAddress &address);

class HttpFront : public QObject {
    Q_OBJECT
public:
    struct Limits {
        int maxConnections = 2000;
        int maxPerAddress = 256;
        qint64 maxLine = 8 * 1024;
        qint64 maxHead = 16 * 1024;
        int requestMs = 15000;
        int idleMs = 30000;
        qint64 maxForm = 64 * 1024;
        qint64 maxUpload = 1024 * 1024;
        // Bodies being read, all connections together: past it a new one gets 503, so
        // connections announcing large bodies cannot hold the memory.
        qint64 maxBodiesInFlight = 16 * 1024 * 1024;
    };
    using Handler = std::function<HttpAnswer(const HttpRequest &request)>;
    using Failure = std::function<HttpAnswer(int status, const QString &message)>;

    HttpFront(Handler handler, Failure failure, SendBudget *budget, Limits limits,
              QObject *parent = nullptr);
    ~HttpFront() override;
    QString listen(const QHostAddress &address, quint16 port);
    quint16 port() const;
    int open() const { return m_open; }   // sockets alive, HTTP and WebSocket

signals:
    void webSocket(QWebSocket *socket);

private:
    struct Conn;
    void accept();
    bool makeRoom(const QString &key);
    void process(Conn *c);
    void answer(Conn *c, const HttpAnswer &a, bool head, bool close);
    void fail(Conn *c, int status, const QString &message);
    void drop(Conn *c, bool abort);
    void written(Conn *c);

    Handler m_handler;
    Failure m_failure;
    SendBudget *m_budget;
    Limits m_limits;
    QTcpServer *m_tcp;
    QWebSocketServer *m_ws;
    QList<Conn *> m_conns;                    // HTTP connections, oldest first
    QHash<QString, int> m_perAddress;         // HTTP connections per address key
    int m_open = 0;
    qint64 m_bodyBytes = 0;                   // announced by the bodies being read
};
