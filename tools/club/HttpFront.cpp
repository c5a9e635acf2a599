#include "HttpFront.h"
#include "Translation.h"

#include "ListenError.h"
#include "SendBudget.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <sys/socket.h>

namespace {
// Lives as a child of the socket: its end is the socket's end, whoever owns the socket by
// then (the WebSocket side takes it over on an upgrade).
class Tally : public QObject {
public:
    Tally(QObject *parent, int *count) : QObject(parent), m_count(count) { ++*m_count; }
    ~Tally() override { --*m_count; }
private:
    int *m_count;
};

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 303: return "See Other";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 411: return "Length Required";
    case 413: return "Content Too Large";
    case 415: return "Unsupported Media Type";
    case 422: return "Unprocessable Content";
    case 429: return "Too Many Requests";
    case 414: return "URI Too Long";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Status";
    }
}

QByteArray serialize(const HttpAnswer &a, bool head, bool close)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + reasonPhrase(a.status)
        + "\r\nContent-Type: " + a.mime + "\r\nContent-Length: " + QByteArray::number(a.body.size())
        + "\r\nCache-Control: " + a.cache
        + "\r\nX-Content-Type-Options: nosniff"
          "\r\nContent-Security-Policy: default-src 'self'; img-src 'self' data:; style-src 'self'; "
          "script-src 'self'; connect-src 'self' ws: wss:\r\n";
    if (a.status == 405)
        out += "Allow: GET, HEAD\r\n";
    for (const QByteArray &h : a.headers)
        out += h + "\r\n";
    if (close)
        out += "Connection: close\r\n";
    out += "\r\n";
    if (!head)
        out += a.body;
    return out;
}

// Where the head ends (the empty line), and the length of that end; -1 while it has not come.
qsizetype headEnd(const QByteArray &buf, qsizetype *sepLength)
{
    const qsizetype crlf = buf.indexOf("\n\r\n");
    const qsizetype lf = buf.indexOf("\n\n");
    if (crlf < 0 && lf < 0)
        return -1;
    if (lf < 0 || (crlf >= 0 && crlf < lf)) {
        *sepLength = 3;
        return crlf;
    }
    *sepLength = 2;
    return lf;
}

// How long to linger after the last answer of a connection, reading and dropping what the
// client still sends, so that closing with unread bytes does not reset the connection
// before the client has read the answer.
constexpr int kLingerMs = 2000;
} // namespace

QHash<QByteArray, QByteArray> parseCookies(const QByteArray &header)
{
    QHash<QByteArray, QByteArray> out;
    for (const QByteArray &part : header.split(';')) {
        const qsizetype eq = part.indexOf('=');
        if (eq <= 0)
            continue;
        const QByteArray name = part.left(eq).trimmed();
        if (!out.contains(name))
            out.insert(name, part.mid(eq + 1).trimmed());
    }
    return out;
}

qint64 bodyLimit(const QByteArray &method, const QByteArray &path, qint64 maxForm, qint64 maxUpload)
{
    if (method != "POST" || !path.startsWith("/organisation/"))
        return 0;
    return path == "/organisation/joueurs/import" ? maxUpload : maxForm;
}

QString addressKey(const QHostAddress &address)
{
    bool v4 = false;
    const quint32 ip4 = address.toIPv4Address(&v4);
    if (v4)
        return QHostAddress(ip4).toString();
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        Q_IPV6ADDR a = address.toIPv6Address();
        for (int i = 8; i < 16; ++i)
            a[i] = 0;
        return QHostAddress(a).toString() + QStringLiteral("/64");
    }
    return address.toString();
}

struct HttpFront::Conn {
    QTcpSocket *socket = nullptr;
    QString key;
    QTimer *deadline = nullptr;   // the request under way: first byte to answer sent
    QTimer *idle = nullptr;       // between requests
    bool inRequest = false;       // a request is under way, its answer has not left
    bool heard = false;           // a byte of this request has come
    bool answering = false;       // an answer waits to leave; the next request waits for it
    bool closing = false;         // the last answer is written; the connection ends after it
    bool continued = false;       // "100 Continue" sent for this request
    qint64 bodyReserved = 0;      // this request's share of the bodies being read
};

HttpFront::HttpFront(Handler handler, Failure failure, SendBudget *budget, Limits limits,
                     QObject *parent)
    : QObject(parent), m_handler(std::move(handler)), m_failure(std::move(failure)),
      m_budget(budget), m_limits(limits), m_tcp(new QTcpServer(this)),
      m_ws(new QWebSocketServer(QStringLiteral("zelvano-club"), QWebSocketServer::NonSecureMode, this))
{
    // The head is complete in the socket when it comes here: the handshake is immediate.
    m_ws->setHandshakeTimeout(qMin(m_limits.requestMs, 10000));
    connect(m_tcp, &QTcpServer::newConnection, this, &HttpFront::accept);
    connect(m_ws, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket *s = m_ws->nextPendingConnection())
            emit webSocket(s);
    });
}

HttpFront::~HttpFront()
{
    const auto conns = m_conns;
    for (Conn *c : conns) {
        c->socket->disconnect(this);
        delete c->deadline;
        delete c->idle;
        m_budget->release(c->socket);
        delete c;
    }
}

QString HttpFront::listen(const QHostAddress &address, quint16 port)
{
    // A burst of connections waits in the system's queue instead of being turned away
    // before our own bounds see it.
    m_tcp->setListenBacklogSize(1024);
    if (!m_tcp->listen(address, port))
        return listenErrorText(*m_tcp, address, port);
    return QString();
}

quint16 HttpFront::port() const
{
    return m_tcp->serverPort();
}

bool HttpFront::makeRoom(const QString &key)
{
    const bool allFull = m_open >= m_limits.maxConnections;
    const bool addressFull = m_perAddress.value(key) >= m_limits.maxPerAddress;
    if (!allFull && !addressFull)
        return true;
    // The oldest connection that only waits for a request gives its place: a dripping or
    // silent client cannot keep a newcomer out, and an answer under way is never cut.
    for (Conn *c : std::as_const(m_conns)) {
        if (c->answering || c->closing || (addressFull && c->key != key))
            continue;
        drop(c, true);
        return true;
    }
    return false;
}

void HttpFront::accept()
{
    while (QTcpSocket *s = m_tcp->nextPendingConnection()) {
        const QString key = addressKey(s->peerAddress());
        if (!makeRoom(key)) {
            s->abort();
            s->deleteLater();
            continue;
        }
        new Tally(s, &m_open);
        auto *c = new Conn;
        c->socket = s;
        c->key = key;
        // Nothing past one head is taken from the system before it is wanted.
        s->setReadBufferSize(m_limits.maxHead + 4);
        c->deadline = new QTimer(s);
        c->deadline->setSingleShot(true);
        c->idle = new QTimer(s);
        c->idle->setSingleShot(true);
        m_conns.append(c);
        ++m_perAddress[key];
        connect(c->deadline, &QTimer::timeout, this, [this, c] {
            if (c->answering || c->closing || !c->inRequest)
                drop(c, true);    // an answer not read in time
            else if (!c->heard)
                drop(c, false);   // a connection opened ahead and never used
            else
                fail(c, 408, ztr("HttpFront", "Requête trop lente : elle doit arriver en entier en ")
                                 + QString::number(m_limits.requestMs / 1000.0, 'g', 3).replace(u'.', decimalPoint(currentLanguage()))
                                 + QStringLiteral(" s"));
        });
        connect(c->idle, &QTimer::timeout, this, [this, c] { drop(c, false); });
        connect(s, &QTcpSocket::readyRead, this, [this, c] {
            if (c->closing)
                c->socket->read(m_limits.maxHead);   // lingering: what comes is dropped
            else
                process(c);
        });
        connect(s, &QTcpSocket::bytesWritten, this, [this, c] { written(c); });
        connect(s, &QTcpSocket::disconnected, this, [this, c] { drop(c, false); });
        // The connection's first request is under way from the start: a client that
        // connects and says nothing has the request deadline, not the idle one.
        c->inRequest = true;
        c->deadline->start(m_limits.requestMs);
        process(c);
    }
}

void HttpFront::process(Conn *c)
{
    QTcpSocket *s = c->socket;
    while (!c->answering && !c->closing) {
        if (s->bytesAvailable() == 0) {
            if (!c->inRequest)
                c->idle->start(m_limits.idleMs);
            return;
        }
        if (!c->inRequest) {
            c->inRequest = true;
            c->idle->stop();
            c->deadline->start(m_limits.requestMs);
        }
        c->heard = true;
        const QByteArray buf = s->peek(m_limits.maxHead + 4);
        qsizetype sep = 0;
        const qsizetype end = headEnd(buf, &sep);
        const qsizetype eol = buf.indexOf('\n');
        if (eol < 0 ? buf.size() > m_limits.maxLine : eol > m_limits.maxLine)
            return fail(c, 414, ztr("HttpFront", "Adresse trop longue"));
        if (end < 0 || end + sep > m_limits.maxHead) {
            if (buf.size() >= m_limits.maxHead || end >= 0)
                return fail(c, 431, ztr("HttpFront", "En-têtes de la requête trop longs"));
            return;   // the rest of the head is still to come
        }
        QList<QByteArray> lines = buf.left(end + 1).split('\n');
        for (QByteArray &l : lines)
            if (l.endsWith('\r'))
                l.chop(1);
        const QList<QByteArray> start = lines.value(0).split(' ');
        if (start.size() != 3 || start[0].isEmpty() || start[1].isEmpty())
            return fail(c, 400, ztr("HttpFront", "Requête illisible"));
        const QByteArray &method = start[0];
        const QByteArray &target = start[1];
        const QByteArray &version = start[2];
        if (version != "HTTP/1.1" && version != "HTTP/1.0")
            return fail(c, version.startsWith("HTTP/") ? 505 : 400,
                        version.startsWith("HTTP/") ? ztr("HttpFront", "Version de HTTP non prise en charge")
                                                    : ztr("HttpFront", "Requête illisible"));
        bool close = version == "HTTP/1.0";
        bool upgrade = false;
        bool body = false;
        bool chunked = false, expectContinue = false;
        qint64 length = -1;
        QByteArray cookie, contentType, acceptLanguage;
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray &l = lines[i];
            if (l.isEmpty())
                continue;
            const qsizetype colon = l.indexOf(':');
            if (colon <= 0 || l.startsWith(' ') || l.startsWith('\t') || l.left(colon).contains(' '))
                return fail(c, 400, ztr("HttpFront", "En-tête illisible"));
            const QByteArray name = l.left(colon).toLower();
            const QByteArray value = l.mid(colon + 1).trimmed().toLower();
            if (name == "connection") {
                for (const QByteArray &t : value.split(','))
                    close = close || t.trimmed() == "close";
            } else if (name == "upgrade") {
                for (const QByteArray &t : value.split(','))
                    upgrade = upgrade || t.trimmed() == "websocket";
            } else if (name == "content-length") {
                bool ok = false;
                const qint64 n = value.toLongLong(&ok);
                if (!ok || n < 0 || (length >= 0 && n != length))
                    return fail(c, 400, ztr("HttpFront", "Longueur de contenu illisible"));
                length = n;
                body = body || n > 0;
            } else if (name == "transfer-encoding") {
                body = true;
                chunked = true;
            } else if (name == "cookie") {
                const QByteArray raw = l.mid(colon + 1).trimmed();
                cookie = cookie.isEmpty() ? raw : cookie + "; " + raw;
            } else if (name == "accept-language") {
                const QByteArray raw = l.mid(colon + 1).trimmed();
                acceptLanguage = acceptLanguage.isEmpty() ? raw : acceptLanguage + ',' + raw;
            } else if (name == "content-type") {
                contentType = l.mid(colon + 1).trimmed();
            } else if (name == "expect") {
                expectContinue = value == "100-continue";
            }
        }
        if (upgrade && method == "GET" && !body) {
            // The WebSocket side reads the same head again and has its own limits from here
            // on; the socket stays counted (Tally) until its end.
            m_conns.removeOne(c);
            if (--m_perAddress[c->key] <= 0)
                m_perAddress.remove(c->key);
            s->disconnect(this);
            delete c->deadline;
            delete c->idle;
            m_budget->release(s);
            delete c;
            s->setReadBufferSize(0);
            m_ws->handleConnection(s);
            emit s->readyRead();
            return;
        }
        if (!target.startsWith('/'))
            return fail(c, 400, ztr("HttpFront", "Adresse refusée"));
        for (char ch : target)
            if (uchar(ch) <= 0x20 || uchar(ch) >= 0x7F)
                return fail(c, 400, ztr("HttpFront", "Adresse refusée"));
        const qsizetype q = target.indexOf('?');
        const qint64 limit = bodyLimit(method, q < 0 ? target : target.left(q), m_limits.maxForm,
                                       m_limits.maxUpload);
        HttpRequest request;
        if (limit > 0) {
            // An organiser's form: its body is read, whole, within the request's deadline.
            if (chunked || length < 0)
                return fail(c, 411, ztr("HttpFront", "Longueur du contenu requise (Content-Length)"));
            if (length > limit)
                return fail(c, 413, ztr("HttpFront", "Envoi trop gros : %1 Kio au plus")
                                        .arg(QString::number(limit / 1024)));
            const qint64 whole = end + sep + length;
            if (s->bytesAvailable() < whole) {
                if (!c->bodyReserved) {
                    if (m_bodyBytes + length > m_limits.maxBodiesInFlight)
                        return fail(c, 503, ztr("HttpFront", "Serveur occupé : réessayez dans un instant"));
                    c->bodyReserved = length;
                    m_bodyBytes += length;
                }
                s->setReadBufferSize(whole + 4);
                if (expectContinue && !c->continued) {
                    c->continued = true;
                    s->write("HTTP/1.1 100 Continue\r\n\r\n");
                }
                return;   // the rest of the body is still to come
            }
            m_bodyBytes -= c->bodyReserved;
            c->bodyReserved = 0;
            s->read(end + sep);
            request.body = s->read(length);
            s->setReadBufferSize(m_limits.maxHead + 4);
            body = false;   // read: the connection may carry on
        } else {
            s->read(end + sep);
        }
        c->continued = false;
        QUrl url;
        // As sent, still percent-encoded: a "%2F" in a name stays apart from the real slashes.
        url.setPath(QString::fromLatin1(q < 0 ? target : target.left(q)), QUrl::TolerantMode);
        if (q >= 0)
            url.setQuery(QString::fromLatin1(target.mid(q + 1)), QUrl::TolerantMode);
        request.method = method;
        request.url = url;
        request.cookie = cookie;
        request.acceptLanguage = acceptLanguage;
        request.contentType = contentType;
        request.peer = s->peerAddress();
        // Any other body is never read: the connection ends with this answer.
        answer(c, m_handler(request), method == "HEAD", close || body);
    }
}

void HttpFront::answer(Conn *c, const HttpAnswer &a, bool head, bool close)
{
    QByteArray out = serialize(a, head, close);
    if (!m_budget->fits(out.size())) {
        close = true;
        out = serialize(m_failure(503, ztr("HttpFront", "Serveur occupé : réessayez dans un instant")),
                        head, true);
    }
    QTcpSocket *s = c->socket;
    c->answering = true;
    c->closing = close;
    s->write(out);
    m_budget->account(s, s->bytesToWrite());
    if (close) {
        // What the client still sends is read and dropped until the end.
        s->setReadBufferSize(0);
        s->read(s->bytesAvailable());
    }
}

void HttpFront::fail(Conn *c, int status, const QString &message)
{
    answer(c, m_failure(status, message), false, true);
}

void HttpFront::written(Conn *c)
{
    QTcpSocket *s = c->socket;
    m_budget->account(s, s->bytesToWrite());
    if (s->bytesToWrite() > 0 || !c->answering)
        return;
    c->answering = false;
    c->inRequest = false;
    c->heard = false;
    c->deadline->stop();
    if (c->closing) {
        // The answer has left: the sending side is shut, what the client still sends is
        // dropped, and the connection goes when the client closes or after a short while.
        ::shutdown(int(s->socketDescriptor()), SHUT_WR);
        c->answering = true;   // nothing more is read as a request
        c->deadline->start(kLingerMs);
        return;
    }
    process(c);
}

void HttpFront::drop(Conn *c, bool abort)
{
    if (!m_conns.removeOne(c))
        return;
    m_bodyBytes -= c->bodyReserved;
    if (--m_perAddress[c->key] <= 0)
        m_perAddress.remove(c->key);
    QTcpSocket *s = c->socket;
    s->disconnect(this);
    // The timers would outlive the connection's record until the socket's deletion.
    delete c->deadline;
    delete c->idle;
    m_budget->release(s);
    delete c;
    if (abort)
        s->abort();
    else
        s->close();
    s->deleteLater();
}
