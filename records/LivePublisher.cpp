// The live publisher: snapshot to JSON, and the one WebSocket to the club server.
#include "LivePublisher.h"
#include "Translation.h"

#include "AverageText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QWebSocket>

// --- comparisons ---------------------------------------------------------------------

bool LiveShotClock::operator==(const LiveShotClock &o) const
{
    // Every field takes part, the two players' extensions included.
    return left == o.left && warning == o.warning && extensions[0] == o.extensions[0]
        && extensions[1] == o.extensions[1];
}

// Match points and text count too, so a changed wording of the same result is a change of content.
bool LiveResult::operator==(const LiveResult &o) const
{
    return winner == o.winner && points[0] == o.points[0] && points[1] == o.points[1] && text == o.text;
}

bool LiveMatch::operator==(const LiveMatch &o) const
{
    return active == o.active && discipline == o.discipline && distances[0] == o.distances[0]
        && distances[1] == o.distances[1] && limit == o.limit && remaining[0] == o.remaining[0]
        && remaining[1] == o.remaining[1] && state == o.state && result == o.result;
}

// Each per-player pair is compared, then the shared fields; `time` is the only field left out, so
// two snapshots taken at different moments with the same board compare equal.
bool LiveSnapshot::sameContent(const LiveSnapshot &o) const
{
    for (int i = 0; i < 2; ++i) {
        if (names[i] != o.names[i] || totals[i] != o.totals[i] || played[i] != o.played[i]
            || best[i] != o.best[i] || last[i] != o.last[i] || chronoMs[i] != o.chronoMs[i])
            return false;
    }
    return table == o.table && innings == o.innings && run == o.run && turn == o.turn
        && lapMs == o.lapMs && shotClock == o.shotClock && match == o.match;
}

// --- JSON ----------------------------------------------------------------------------

namespace LiveJson {

double average(qint64 total, qint64 innings)
{
    // The scoreboard's average, rounded as its text: 1 over 16 is 0.063, 323 over 80 4.038.
    return averageValue(total, innings);
}

namespace {
// An empty optional becomes JSON null rather than a missing key, so every field of the snapshot is
// always present.
template <class T>
QJsonValue orNull(const std::optional<T> &v)
{
    return v ? QJsonValue(double(*v)) : QJsonValue(QJsonValue::Null);
}

QJsonArray pair(double a, double b)
{
    return QJsonArray{a, b};
}

// Zero and negative values become null: a distance of 0 goes out as null, 120 as 120.
QJsonValue positiveOrNull(qint64 v)
{
    return v > 0 ? QJsonValue(double(v)) : QJsonValue(QJsonValue::Null);
}

// An inactive match goes out as {"active":false} alone; the other keys appear only when match
// rules are set.
QJsonObject matchJson(const LiveMatch &m)
{
    QJsonObject o{{QStringLiteral("active"), m.active}};
    if (!m.active)
        return o;
    o.insert(QStringLiteral("discipline"), m.discipline);
    o.insert(QStringLiteral("distances"), QJsonArray{positiveOrNull(m.distances[0]), positiveOrNull(m.distances[1])});
    o.insert(QStringLiteral("limit"), positiveOrNull(m.limit));
    o.insert(QStringLiteral("remaining"), QJsonArray{orNull(m.remaining[0]), orNull(m.remaining[1])});
    o.insert(QStringLiteral("state"), m.state);
    // With no result the key is still written, as null.
    if (m.result) {
        o.insert(QStringLiteral("result"),
                 QJsonObject{{QStringLiteral("winner"), m.result->winner},
                             {QStringLiteral("points"), pair(m.result->points[0], m.result->points[1])},
                             {QStringLiteral("text"), m.result->text}});
    } else {
        o.insert(QStringLiteral("result"), QJsonValue(QJsonValue::Null));
    }
    return o;
}
} // namespace

// `seq` is the caller's counter, written as a double as JSON numbers are. The averages are
// recomputed here from totals and played innings: totals 30 and 20 over 10 and 10 played give
// 3.000 and 2.000, and the general average is 50 over 20, 2.5.
QJsonObject snapshot(const LiveSnapshot &s, qint64 seq)
{
    QJsonObject o;
    o.insert(QStringLiteral("type"), QStringLiteral("snapshot"));
    o.insert(QStringLiteral("version"), 1);
    o.insert(QStringLiteral("seq"), double(seq));
    o.insert(QStringLiteral("table"), s.table);
    o.insert(QStringLiteral("time"), s.time.toString(Qt::ISODate));
    o.insert(QStringLiteral("names"), QJsonArray{s.names[0], s.names[1]});
    o.insert(QStringLiteral("totals"), pair(double(s.totals[0]), double(s.totals[1])));
    o.insert(QStringLiteral("innings"), s.innings);
    o.insert(QStringLiteral("averages"),
             pair(average(s.totals[0], s.played[0]), average(s.totals[1], s.played[1])));
    o.insert(QStringLiteral("generalAverage"),
             average(s.totals[0] + s.totals[1], qint64(s.played[0]) + s.played[1]));
    o.insert(QStringLiteral("best"), QJsonArray{orNull(s.best[0]), orNull(s.best[1])});
    o.insert(QStringLiteral("last"), QJsonArray{orNull(s.last[0]), orNull(s.last[1])});
    o.insert(QStringLiteral("run"), orNull(s.run));
    // Any turn other than 2 goes out as 1.
    o.insert(QStringLiteral("turn"), s.turn == 2 ? 2 : 1);
    o.insert(QStringLiteral("lapMs"), orNull(s.lapMs));
    // The cumulative times go out only as a pair: when either is missing, both are sent as null.
    if (s.chronoMs[0] && s.chronoMs[1])
        o.insert(QStringLiteral("chronoMs"), pair(double(*s.chronoMs[0]), double(*s.chronoMs[1])));
    else
        o.insert(QStringLiteral("chronoMs"), QJsonValue(QJsonValue::Null));
    if (s.shotClock) {
        o.insert(QStringLiteral("shotClock"),
                 QJsonObject{{QStringLiteral("left"), s.shotClock->left},
                             {QStringLiteral("warning"), s.shotClock->warning},
                             {QStringLiteral("extensions"),
                              pair(s.shotClock->extensions[0], s.shotClock->extensions[1])}});
    } else {
        o.insert(QStringLiteral("shotClock"), QJsonValue(QJsonValue::Null));
    }
    o.insert(QStringLiteral("match"), matchJson(s.match));
    return o;
}

// The features key is written only when the list is not empty, so an empty list gives the same
// hello as a scoreboard without features.
QJsonObject hello(const QString &table, const QString &key, const QStringList &features)
{
    QJsonObject o{{QStringLiteral("type"), QStringLiteral("hello")},
                  {QStringLiteral("version"), 1},
                  {QStringLiteral("table"), table},
                  {QStringLiteral("key"), key}};
    if (!features.isEmpty())
        o.insert(QStringLiteral("features"), QJsonArray::fromStringList(features));
    return o;
}

// One line without whitespace, as sent on the socket.
QByteArray compact(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace LiveJson

// --- the publisher ---------------------------------------------------------------------

namespace {
// The usual socket errors get their French text; any other error gets the generic one.
QString socketReason(QAbstractSocket::SocketError e)
{
    switch (e) {
    case QAbstractSocket::ConnectionRefusedError:
        return ztr("LivePublisher", "connexion refusée");
    case QAbstractSocket::HostNotFoundError:
        return ztr("LivePublisher", "adresse introuvable");
    case QAbstractSocket::RemoteHostClosedError:
        return ztr("LivePublisher", "connexion fermée par le serveur");
    case QAbstractSocket::SocketTimeoutError:
        return ztr("LivePublisher", "délai dépassé");
    case QAbstractSocket::NetworkError:
        return ztr("LivePublisher", "réseau indisponible");
    default:
        return ztr("LivePublisher", "erreur réseau");
    }
}
}

// Both timers are single-shot and restarted by hand: m_retry starts a new attempt, m_answer gives
// up on an attempt that got no answer. The back-off starts at firstRetryMs.
LivePublisher::LivePublisher(LiveTimings timings, QObject *parent)
    : QObject(parent), m_timings(timings), m_retry(new QTimer(this)), m_answer(new QTimer(this)),
      m_nextDelay(timings.firstRetryMs)
{
    m_retry->setSingleShot(true);
    m_answer->setSingleShot(true);
    connect(m_retry, &QTimer::timeout, this, &LivePublisher::connectNow);
    connect(m_answer, &QTimer::timeout, this, &LivePublisher::onAnswerTimeout);
}

// Signals are cut before the abort, so the abort's disconnected signal does not reach this
// object's slots while it is being destroyed.
LivePublisher::~LivePublisher()
{
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

// The host is trimmed before the comparison, so " server" and "server" are the same target and
// change nothing. Any real change stops both timers, drops the socket, restarts the back-off and
// clears m_url.
void LivePublisher::configure(const QString &host, quint16 port, const QString &table, const QString &key,
                              bool enabled)
{
    const QString h = host.trimmed();
    if (enabled == m_enabled && h == m_host && port == m_port && table == m_table && key == m_key)
        return;
    m_enabled = enabled;
    m_host = h;
    m_port = port;
    m_table = table;
    m_key = key;
    m_retry->stop();
    m_answer->stop();
    dropSocket();
    m_nextDelay = m_timings.firstRetryMs;
    m_url = QUrl();
    // In each Off case below m_url stays invalid, which keeps connectNow and scheduleRetry from
    // doing anything until the next configure.
    if (!enabled) {
        setState(LiveState::Off);
        return;
    }
    if (h.isEmpty()) {
        setState(LiveState::Off, ztr("LivePublisher", "adresse du serveur club vide"));
        return;
    }
    // The table name is trimmed only for this check; it is stored and sent as given.
    if (table.trimmed().isEmpty()) {
        setState(LiveState::Off, ztr("LivePublisher", "nom de la table vide"));
        return;
    }
    if (port == 0) {
        setState(LiveState::Off, ztr("LivePublisher", "port du serveur club incorrect"));
        return;
    }
    QUrl url;
    url.setScheme(QStringLiteral("ws"));
    url.setHost(h);
    url.setPort(port);
    url.setPath(QStringLiteral("/live"));
    if (!url.isValid() || url.host().isEmpty()) {
        setState(LiveState::Off, ztr("LivePublisher", "adresse du serveur club incorrecte : « %1 »").arg(h));
        return;
    }
    m_url = url;
    setState(LiveState::Connecting);
    connectNow();
}

// Without a socket nothing is restarted: the next onConnected sends the hello with the new list.
void LivePublisher::setFeatures(const QStringList &features)
{
    if (features == m_features)
        return;
    m_features = features;
    // The server learns them from the hello: a connection under way says it again.
    if (m_socket && m_enabled && m_url.isValid()) {
        m_retry->stop();
        m_answer->stop();
        m_nextDelay = m_timings.firstRetryMs;
        setState(LiveState::Connecting);
        connectNow();
    }
}

// Only a live table with a socket sends; the message is not kept when it returns false.
bool LivePublisher::sendMessage(const QJsonObject &message)
{
    if (m_state != LiveState::Live || !m_socket)
        return false;
    m_socket->sendTextMessage(QString::fromUtf8(LiveJson::compact(message)));
    return true;
}

// The previous snapshot is replaced whether or not it went out; sendCurrent decides when this one
// does.
void LivePublisher::publish(const LiveSnapshot &snapshot)
{
    m_current = snapshot;
    m_unsent = true;
    sendCurrent();
}

// Off while enabled means configure rejected the target, and m_reason holds why.
QString LivePublisher::stateText() const
{
    switch (m_state) {
    case LiveState::Off:
        if (!m_enabled)
            return ztr("LivePublisher", "Diffusion en direct arrêtée");
        return ztr("LivePublisher", "Diffusion en direct impossible : %1").arg(m_reason);
    case LiveState::Connecting:
        return ztr("LivePublisher", "Connexion au serveur club %1:%2…").arg(m_host).arg(m_port);
    case LiveState::Live:
        return ztr("LivePublisher", "En direct sur le serveur club %1:%2 (table « %3 »)").arg(m_host).arg(m_port).arg(m_table);
    case LiveState::Refused:
        return ztr("LivePublisher", "Refusé par le serveur club : %1").arg(m_reason);
    case LiveState::Unreachable:
        return ztr("LivePublisher", "Serveur club %1:%2 injoignable : %3. Nouvel essai automatique.")
            .arg(m_host)
            .arg(m_port)
            .arg(m_reason);
    }
    return QString();
}

// Listeners hear of a new reason even when the state is unchanged, such as Unreachable from "délai
// dépassé" to "connexion perdue".
void LivePublisher::setState(LiveState s, const QString &reason)
{
    const bool changed = s != m_state || reason != m_reason;
    m_state = s;
    m_reason = reason;
    if (changed)
        emit stateChanged(s);
}

// m_socket is cleared first and the signals cut before the abort, so the abort cannot re-enter
// onDisconnected; deleteLater because this may run inside one of the socket's own signals.
void LivePublisher::dropSocket()
{
    if (!m_socket)
        return;
    QWebSocket *s = m_socket;
    m_socket = nullptr;
    s->disconnect(this);
    s->abort();
    s->deleteLater();
}

// Each attempt gets a new socket; m_refusedNow is cleared so only a refusal on this connection
// counts in onDisconnected.
void LivePublisher::connectNow()
{
    if (!m_enabled || !m_url.isValid())
        return;
    dropSocket();
    m_refusedNow = false;
    ++m_attempts;
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    // The server's messages are small; a runaway one must not grow without bound.
    m_socket->setMaxAllowedIncomingMessageSize(64 * 1024);
    m_socket->setMaxAllowedIncomingFrameSize(64 * 1024);
    connect(m_socket, &QWebSocket::connected, this, &LivePublisher::onConnected);
    connect(m_socket, &QWebSocket::textMessageReceived, this, &LivePublisher::onMessage);
    connect(m_socket, &QWebSocket::disconnected, this, &LivePublisher::onDisconnected);
    connect(m_socket, &QWebSocket::bytesWritten, this, &LivePublisher::sendCurrent);
    // The error is handled by a queued call that compares with m_socket, so an error of a socket
    // already replaced or dropped is ignored.
    connect(m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            [this](QAbstractSocket::SocketError) {
                // A failed connection attempt may end without a disconnected signal.
                if (m_socket && m_socket->state() == QAbstractSocket::UnconnectedState)
                    QMetaObject::invokeMethod(this, [this, s = m_socket] {
                        if (s == m_socket)
                            onDisconnected();
                    }, Qt::QueuedConnection);
            });
    // The answer timer covers the connection, the handshake and the answer to the hello;
    // "accepted" or "refused" stops it.
    m_answer->start(m_timings.answerTimeoutMs);
    m_socket->open(m_url);
}

// Only the hello goes out here; nothing else is sent until "accepted" makes the state Live.
void LivePublisher::onConnected()
{
    if (!m_socket)
        return;
    m_socket->sendTextMessage(QString::fromUtf8(LiveJson::compact(LiveJson::hello(m_table, m_key, m_features))));
}

void LivePublisher::onMessage(const QString &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject())
        return;
    const QJsonObject o = doc.object();
    const QString type = o.value(QStringLiteral("type")).toString();
    // A second "accepted" on a live connection changes nothing and does not resend the snapshot.
    if (type == QLatin1String("accepted")) {
        if (m_state == LiveState::Live)
            return;
        m_answer->stop();
        m_nextDelay = m_timings.firstRetryMs;
        setState(LiveState::Live);
        // The current scoreboard goes first on a new connection.
        m_unsent = m_current.has_value();
        sendCurrent();
    } else if (type == QLatin1String("refused")) {
        m_answer->stop();
        m_refusedNow = true;
        QString reason = o.value(QStringLiteral("reason")).toString().trimmed();
        if (reason.isEmpty())
            reason = ztr("LivePublisher", "raison non précisée");
        // A refusal that passes by itself ("Table déjà en direct") says when to try again;
        // never sooner than a first retry, never later than a refusal's usual wait.
        const double hint = o.value(QStringLiteral("retryMs")).toDouble();
        // With firstRetryMs 500 and refusedRetryMs 60000, a hint of 10 gives 500, 5000 stays 5000
        // and 120000 gives 60000; a missing or non-positive hint gives 0, no hint.
        m_refusedRetryMs = hint > 0 ? int(qBound(double(m_timings.firstRetryMs), hint,
                                                 double(m_timings.refusedRetryMs)))
                                    : 0;
        setState(LiveState::Refused, reason);
        // Closing leads to onDisconnected, which sees m_refusedNow and schedules the refusal's
        // retry.
        if (m_socket)
            m_socket->close();
    } else if (m_state == LiveState::Live) {
        // Assignments and answers to results: for LiveCompetition. Unknown types too: a
        // newer server's messages are its listeners' to ignore.
        emit messageReceived(o);
    }
}

// The close code, reason and error are read before dropSocket, which discards the socket.
void LivePublisher::onDisconnected()
{
    if (!m_socket)
        return;
    m_answer->stop();
    const QWebSocketProtocol::CloseCode code = m_socket->closeCode();
    const QString closeReason = m_socket->closeReason().trimmed();
    const QAbstractSocket::SocketError error = m_socket->error();
    const bool wasLive = m_state == LiveState::Live;
    dropSocket();
    // Close codes 4001 to 4003 are treated as refusals as well.
    if (m_refusedNow || code == 4001 || code == 4002 || code == 4003) {
        // A refusal by message already set the state and its reason in onMessage; only a refusal
        // by close code sets it here.
        if (!m_refusedNow) {
            setState(LiveState::Refused, !closeReason.isEmpty() ? closeReason
                                         : code == 4001        ? ztr("LivePublisher", "Clé du club incorrecte")
                                                               : ztr("LivePublisher", "message d'accueil refusé"));
        }
        // The server's hint applies only to a refusal by message; otherwise the wait is at least
        // refusedRetryMs, 60000 with the default timings.
        scheduleRetry(m_refusedNow && m_refusedRetryMs > 0 ? m_refusedRetryMs
                                                            : qMax(m_timings.refusedRetryMs, m_nextDelay));
        return;
    }
    if (wasLive)
        failed(ztr("LivePublisher", "connexion perdue"));
    else if (error == QAbstractSocket::UnknownSocketError)
        failed(ztr("LivePublisher", "connexion fermée par le serveur"));
    else
        failed(socketReason(error));
}

// An attempt with no socket left has already been dealt with, so a late timeout does nothing.
void LivePublisher::onAnswerTimeout()
{
    if (!m_socket)
        return;
    dropSocket();
    failed(QStringLiteral("pas de réponse du serveur"));
}

// The current delay is used, then doubled up to the cap: with the default timings 500, 1000, 2000,
// 4000, 4000. The qMax keeps the cap from falling below firstRetryMs.
void LivePublisher::failed(const QString &reason)
{
    setState(LiveState::Unreachable, reason);
    scheduleRetry(m_nextDelay);
    m_nextDelay = qMin(m_nextDelay * 2, qMax(m_timings.maxRetryMs, m_timings.firstRetryMs));
}

// A negative delay is clamped to 0.
void LivePublisher::scheduleRetry(int delayMs)
{
    if (m_enabled && m_url.isValid())
        m_retry->start(qMax(0, delayMs));
}

// Also connected to bytesWritten, so a snapshot held back behind a pending send goes out once the
// buffer is empty.
void LivePublisher::sendCurrent()
{
    if (m_state != LiveState::Live || !m_socket || !m_current || !m_unsent)
        return;
    // A send still in the socket's buffer: this snapshot waits behind it, and a newer one
    // replaces it in the meantime.
    if (m_socket->bytesToWrite() > 0)
        return;
    // The sequence grows only when a snapshot is actually written, so snapshotsSent counts those
    // that went out.
    ++m_seq;
    m_unsent = false;
    m_socket->sendTextMessage(QString::fromUtf8(LiveJson::compact(LiveJson::snapshot(*m_current, m_seq))));
}
