/*
 * Takes WebSocket connections and sorts them by path into scoreboards that publish tables
 * ("/live") and browsers that watch them ("/live/watch"). A scoreboard must send a hello, checked
 * against the club key and a per-address try limit, before its snapshots are stored as LiveTable
 * entries. Each change marks the table dirty for the watchers concerned, and flush sends their
 * backlog within a shared SendBudget and a per-socket low mark. Instances running the same hub
 * exchange tables, heartbeats, sync requests and goodbyes through PostgreSQL NOTIFY on one
 * channel. A periodic tick pings scoreboards, drops stalled watchers, ages tables out and sends
 * beats.
 */
#include "LiveHub.h"
#include "Translation.h"

#include "HttpFront.h"
#include "LogText.h"
#include "SendBudget.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>
#include <QWebSocket>

#include <algorithm>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// Used both to subscribe and as the pg_notify channel; notifications on any other name are
// ignored.
const QString kChannel = QStringLiteral("zelvano_live");
// NOTIFY carries at most 8000 bytes; a snapshot is a few hundred, at most maxSnapshotBytes.
constexpr int kMaxNotifyBytes = 7900;
// A watcher is sent more while less than this waits for it.
constexpr qint64 kLowMark = 64 * 1024;
// When the budget is full, a watcher whose bytes have not moved for this long gives its
// room to one that reads.
constexpr qint64 kStalledWhenFullMs = 2000;

// One compact JSON text serves both as a watcher frame and as a NOTIFY payload.
QString compact(const QJsonObject &o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Every timestamp kept here (since, heard, pinged, moved, updatedMs, beats, tries) is compared
// against this wall-clock value, so they must all use the same clock.
qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// What a message costs in the send budget: its UTF-8 bytes and a frame header.
qint64 cost(const QString &text)
{
    // A UTF-16 unit takes at most 3 UTF-8 bytes, so this is an upper bound, plus 14 bytes reserved
    // for the frame header; for example, 100 units cost 314.
    return qint64(text.size()) * 3 + 14;
}
} // namespace

// The hub starts with its own 32 MiB budget and a 500 ms tick until setBudget and setLimits
// replace them; the random instance id is the origin that marks its own notifications when they
// come back.
LiveHub::LiveHub(QObject *parent)
    : QObject(parent), m_budget(new SendBudget(qint64(32) * 1024 * 1024, this)),
      m_tick(new QTimer(this)), m_instance(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    connect(m_budget, &SendBudget::freed, this, &LiveHub::budgetFreed);
    connect(m_tick, &QTimer::timeout, this, &LiveHub::tick);
    m_tick->start(500);
}

LiveHub::~LiveHub()
{
    // The other instances show this one's tables off line at once.
    share({{QStringLiteral("type"), QStringLiteral("bye")}, {QStringLiteral("origin"), m_instance}});
    // Copies are iterated, and each socket is disconnected from the hub before deletion so that no
    // disconnected handler changes the maps during the loop.
    const auto pubs = m_publishers;
    for (Publisher *p : pubs) {
        p->socket->disconnect(this);
        delete p->socket;
        delete p;
    }
    const auto watchers = m_watchers;
    for (Watcher *w : watchers) {
        w->socket->disconnect(this);
        // The budget keeps accounts by socket pointer, so the account is released before the
        // pointer dies.
        m_budget->release(w->socket);
        delete w->socket;
        delete w;
    }
}

void LiveHub::setLimits(const Limits &l)
{
    m_limits = l;
    // Ticks at half the shorter of ping and beat, kept within 50–500 ms: pingMs 10000 and beatMs
    // 3000 give 1500, clamped to 500; a pingMs of 60 gives 30, raised to 50.
    m_tick->start(std::clamp(std::min(l.pingMs, l.beatMs) / 2, 50, 500));
}

void LiveHub::setBudget(SendBudget *budget)
{
    // Only the new budget's freed signal triggers retries of starved watchers from now on.
    disconnect(m_budget, nullptr, this, nullptr);
    m_budget = budget;
    connect(m_budget, &SendBudget::freed, this, &LiveHub::budgetFreed);
}

void LiveHub::setKey(const QByteArray &key)
{
    // Only the SHA-256 digest is kept; an empty key leaves the digest empty, and keyMatches then
    // accepts any key.
    m_keyDigest = key.isEmpty() ? QByteArray()
                                : QCryptographicHash::hash(key, QCryptographicHash::Sha256);
}

bool LiveHub::keyMatches(const QString &key) const
{
    if (m_keyDigest.isEmpty())
        return true;
    // Digests of equal length compared without an early exit: the time taken tells
    // nothing about how much of the key was right.
    const QByteArray given = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
    // Both digests are SHA-256, 32 bytes each, so given[i] stays in range.
    unsigned char diff = 0;
    for (int i = 0; i < m_keyDigest.size(); ++i)
        diff |= static_cast<unsigned char>(m_keyDigest[i] ^ given[i]);
    return diff == 0;
}

// Counts wrong keys per address key in a sliding window of keyTriesMs: with keyTries 3 and one try
// left in the window, 2 remain. Calling it also prunes the entry, which tick relies on.
int LiveHub::triesLeft(const QString &key, qint64 t)
{
    auto it = m_wrongKeys.find(key);
    if (it == m_wrongKeys.end())
        return m_limits.keyTries;
    QList<qint64> &tries = it.value();
    // With keyTriesMs 60000, tries made 70 s and 10 s ago leave only the second.
    while (!tries.isEmpty() && t - tries.first() >= m_limits.keyTriesMs)
        tries.removeFirst();
    if (tries.isEmpty()) {
        m_wrongKeys.erase(it);
        return m_limits.keyTries;
    }
    return m_limits.keyTries - int(tries.size());
}

void LiveHub::report(const QString &line) const
{
    if (m_quiet)
        return;
    std::fprintf(stdout, "%s\n", logLine(line).toUtf8().constData());
    std::fflush(stdout);
}

// Parenting to the hub makes every socket die with it, and the size limits are set before any
// message can arrive.
void LiveHub::adopt(QWebSocket *socket)
{
    socket->setParent(this);
    socket->setMaxAllowedIncomingMessageSize(quint64(m_limits.maxMessageBytes));
    socket->setMaxAllowedIncomingFrameSize(quint64(m_limits.maxMessageBytes));
    const QUrl url = socket->requestUrl();
    // The exact encoded path is compared, so "/live/" or an encoded variant falls to the refusal
    // branch.
    const QString path = url.path(QUrl::FullyEncoded);
    if (path == QLatin1String("/live")) {
        adoptPublisher(socket);
    } else if (path == QLatin1String("/live/watch")) {
        // An absent or empty table parameter leaves the watcher following every table.
        adoptWatcher(socket, QUrlQuery(url).queryItemValue(QStringLiteral("table"),
                                                           QUrl::FullyDecoded));
    } else {
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                      ztr("LiveHub", "Chemin inconnu"));
        socket->deleteLater();
    }
}

void LiveHub::adoptPublisher(QWebSocket *socket)
{
    const QString key = addressKey(socket->peerAddress());
    int pending = 0, pendingHere = 0;
    Publisher *oldest = nullptr;
    // Only scoreboards that have not yet been accepted count toward the pending limits.
    for (Publisher *q : std::as_const(m_publishers)) {
        if (q->accepted)
            continue;
        ++pending;
        pendingHere += q->key == key ? 1 : 0;
        if (!oldest || q->since < oldest->since)
            oldest = q;
    }
    // The per-address limit refuses the newcomer, while the global limit instead evicts the oldest
    // pending socket of any address.
    if (pendingHere >= m_limits.maxPendingPerAddress) {
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                      ztr("LiveHub", "Trop de connexions sans présentation depuis cette adresse"));
        socket->deleteLater();
        return;
    }
    if (pending >= m_limits.maxPending && oldest) {
        // The pool of sockets that have not said hello is full: the oldest gives its place.
        QWebSocket *old = oldest->socket;
        // The socket is forgotten before close, because closing may emit disconnected;
        // publisherGone has already unhooked the socket and scheduled its deletion.
        publisherGone(oldest);
        old->close(QWebSocketProtocol::CloseCodePolicyViolated, ztr("LiveHub", "Pas de présentation reçue"));
    }
    auto *p = new Publisher;
    p->socket = socket;
    p->peer = socket->peerAddress().toString();
    p->key = key;
    p->since = p->heard = now();
    // The timer is a child of the socket, so it goes with the socket; it stops only when the hello
    // is accepted.
    p->hello = new QTimer(socket);
    p->hello->setSingleShot(true);
    p->hello->start(m_limits.helloMs);
    m_publishers.insert(socket, p);
    connect(p->hello, &QTimer::timeout, this,
            [this, p] { refuse(p, 4002, ztr("LiveHub", "Pas de présentation reçue")); });
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, p](const QString &text) { onPublisherText(p, text); });
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this, p](const QByteArray &) {
        refuse(p, 4002, ztr("LiveHub", "Message binaire refusé"));
    });
    // A pong counts as a sign of life for the silence check in tick, just as a text message does.
    connect(socket, &QWebSocket::pong, this, [p] { p->heard = now(); });
    connect(socket, &QWebSocket::disconnected, this, [this, p] { publisherGone(p); });
}

void LiveHub::refuse(Publisher *p, int code, const QString &reason, int retryMs)
{
    // This guard makes a second refusal of the same scoreboard, for example from the hello timer
    // after an earlier refusal, do nothing.
    if (!m_publishers.contains(p->socket))
        return;
    QWebSocket *socket = p->socket;
    const QString peer = p->peer;
    // Forgotten first: closing may report the disconnection at once.
    publisherGone(p);
    QJsonObject o{{QStringLiteral("type"), QStringLiteral("refused")},
                  {QStringLiteral("reason"), reason}};
    // retryMs tells the scoreboard how long to wait before it says hello again.
    if (retryMs > 0)
        o.insert(QStringLiteral("retryMs"), retryMs);
    // The socket is still connected here: publisherGone only arranged its deletion, so the refusal
    // and close frame can still go out.
    socket->sendTextMessage(compact(o));
    report(ztr("LiveHub", "table refusée depuis %1 : %2").arg(peer, reason));
    socket->close(QWebSocketProtocol::CloseCode(code), reason);
    // The close handshake may never finish with a hostile peer: the socket goes anyway
    // (publisherGone has already asked for its deletion).
}

void LiveHub::onPublisherText(Publisher *p, const QString &text)
{
    p->heard = now();
    // The size is counted in UTF-16 units; the socket's own limits already bound the incoming
    // message.
    if (text.size() > m_limits.maxMessageBytes)
        return refuse(p, 4002, ztr("LiveHub", "Message trop long"));
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return refuse(p, 4002, ztr("LiveHub", "Message illisible (objet JSON attendu)"));
    const QJsonObject o = doc.object();
    const QString type = o.value(QStringLiteral("type")).toString();
    // The first message decides everything: anything but a hello closes a socket that is not yet
    // accepted.
    if (!p->accepted) {
        if (type != QLatin1String("hello"))
            return refuse(p, 4002, ztr("LiveHub", "Présentation attendue"));
        return onHello(p, o);
    }
    if (type != QLatin1String("snapshot"))
        return; // unknown types are ignored
    QJsonObject snapshot = o;
    // The table is the one the hello named: a scoreboard cannot write over another table.
    snapshot.insert(QStringLiteral("table"), p->table);
    // The size is measured after the table name is inserted, on the same compact form that is
    // later sent and shared.
    const qint64 bytes = QJsonDocument(snapshot).toJson(QJsonDocument::Compact).size();
    if (bytes > m_limits.maxSnapshotBytes)
        return refuse(p, 4002, ztr("LiveHub", "Instantané trop long (%1 octets, %2 au plus)")
                                   .arg(QString::number(bytes), QString::number(m_limits.maxSnapshotBytes)));
    // The update is marked online, owned by this instance and shared with the others.
    update(p->table, snapshot, true, m_instance, p->peer, true);
}

void LiveHub::onHello(Publisher *p, const QJsonObject &o)
{
    const qint64 t = now();
    const QString table = o.value(QStringLiteral("table")).toString().trimmed();
    // The key is checked before the table name, so a client with a wrong key learns nothing about
    // the tables.
    if (!m_keyDigest.isEmpty()) {
        // Past the tries, even the right key is refused: guessing gets no answer.
        if (triesLeft(p->key, t) <= 0) {
            // The wait runs until the oldest try in the window expires: with keyTriesMs 60000 and
            // the oldest try 45 s ago, the wait is 15000 ms and the message says "15 s". retryMs
            // is never below 1000.
            const qint64 wait = m_limits.keyTriesMs - (t - m_wrongKeys.value(p->key).value(0, t));
            return refuse(p, 4001,
                          ztr("LiveHub", "Trop d'essais de clé depuis cette adresse : réessayez dans %1 s")
                              .arg((wait + 999) / 1000),
                          int(std::max<qint64>(wait, 1000)));
        }
        if (!keyMatches(o.value(QStringLiteral("key")).toString())) {
            // Each wrong key is recorded against the address key, so several sockets from one host
            // share the tries.
            m_wrongKeys[p->key].append(t);
            return refuse(p, 4001, ztr("LiveHub", "Clé du club incorrecte"));
        }
    }
    if (table.isEmpty())
        return refuse(p, 4002, ztr("LiveHub", "Nom de table vide"));
    if (table.size() > 100)
        return refuse(p, 4002, ztr("LiveHub", "Nom de table trop long"));
    // A name is taken when a scoreboard here already holds it or another instance has it online.
    bool taken = false;
    for (const Publisher *q : std::as_const(m_publishers))
        taken = taken || (q->accepted && q->table == table);
    const auto it = m_tables.constFind(table);
    if (it != m_tables.constEnd() && it->online)
        taken = true;   // live on another instance (whose heartbeat goes on)
    if (taken)
        return refuse(p, 4003, ztr("LiveHub", "Table déjà en direct"), 5000);
    // Only a new name needs room; a name already listed, off line, reuses its own entry.
    if (it == m_tables.constEnd() && !makeRoomForTable())
        return refuse(p, 4002, ztr("LiveHub", "Trop de tables en direct (%1 au plus)")
                                   .arg(m_limits.maxTables), 60000);
    p->accepted = true;
    p->table = table;
    p->hello->stop();
    p->socket->sendTextMessage(compact({{QStringLiteral("type"), QStringLiteral("accepted")}}));
    report(ztr("LiveHub", "table « %1 » en direct depuis %2").arg(table, p->peer));
}

bool LiveHub::makeRoomForTable()
{
    // Accepted scoreboards that have sent no snapshot yet reserve a place, so an accepted hello is
    // never left without room.
    QSet<QString> waiting;   // accepted here, no snapshot yet
    for (const Publisher *q : std::as_const(m_publishers))
        if (q->accepted && !m_tables.contains(q->table))
            waiting.insert(q->table);
    // With maxTables 50, 48 entries and 2 waiting make 50, which is not below 50, so the oldest
    // off-line table must go; with none off line the hello is refused.
    if (m_tables.size() + waiting.size() < m_limits.maxTables)
        return true;
    // The table off line the longest gives its place.
    const LiveTable *oldest = nullptr;
    for (const LiveTable &t : std::as_const(m_tables))
        if (!t.online && (!oldest || t.updatedMs < oldest->updatedMs))
            oldest = &t;
    if (!oldest)
        return false;
    // forget takes its name by value because removing the entry destroys the string that oldest
    // points into.
    forget(oldest->name);   // a copy: the entry goes
    return true;
}

void LiveHub::publisherGone(Publisher *p)
{
    // The result of remove makes this idempotent: the second call for the same scoreboard returns
    // here.
    if (!m_publishers.remove(p->socket))
        return;
    QWebSocket *socket = p->socket;
    // All of the socket's signals to the hub are cut, so its later disconnected or pong cannot
    // reach the freed Publisher.
    socket->disconnect(this);
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
    } else {
        // A refusal still has its message and close frame to send: the socket goes once
        // closed, at the latest after 2 s (a hostile peer may never answer the close).
        connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        // This timer is a child of the socket, so it never fires if the socket was already deleted
        // on disconnection.
        QTimer::singleShot(2000, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
    }
    // Only a table that already has a snapshot is marked off line, and the off-line state is
    // shared with the other instances.
    if (p->accepted && m_tables.contains(p->table)) {
        report(ztr("LiveHub", "table « %1 » hors ligne").arg(p->table));
        update(p->table, m_tables.value(p->table).snapshot, false, m_instance, p->peer, true);
    }
    delete p;
}

void LiveHub::adoptWatcher(QWebSocket *socket, const QString &onlyTable)
{
    const QString key = addressKey(socket->peerAddress());
    int here = 0;
    for (const Watcher *w : std::as_const(m_watchers))
        here += w->key == key ? 1 : 0;
    // Over either limit the newcomer is closed; existing watchers are never evicted here.
    if (m_watchers.size() >= m_limits.maxWatchers || here >= m_limits.maxWatchersPerAddress) {
        socket->close(QWebSocketProtocol::CloseCodeTooMuchData,
                      here >= m_limits.maxWatchersPerAddress
                          ? ztr("LiveHub", "Trop de spectateurs depuis cette adresse")
                          : ztr("LiveHub", "Trop de spectateurs connectés"));
        socket->deleteLater();
        return;
    }
    auto *w = new Watcher;
    w->socket = socket;
    w->only = onlyTable;
    w->key = key;
    w->moved = now();
    m_watchers.insert(socket, w);
    connect(socket, &QWebSocket::disconnected, this, [this, w] { dropWatcher(w); });
    // As bytes leave, the socket's account is set to what still waits, moved records progress, and
    // more is sent once the queue drops below the low mark.
    connect(socket, &QWebSocket::bytesWritten, this, [this, w] {
        m_budget->account(w->socket, w->socket->bytesToWrite());
        w->moved = now();
        if (w->socket->bytesToWrite() < kLowMark)
            flush(w);
    });
    // Browsers have nothing to say; anything they send is read and dropped (the size limit
    // above closes the connection for a message too long).
    connect(socket, &QWebSocket::textMessageReceived, this, [](const QString &) {});
    // The first flush sends whatever this watcher is already due.
    flush(w);
}

void LiveHub::dropWatcher(Watcher *w)
{
    // Removal from the map makes this idempotent and guards every caller that may reach a watcher
    // twice.
    if (!m_watchers.remove(w->socket))
        return;
    m_starved.remove(w);
    QWebSocket *socket = w->socket;
    socket->disconnect(this);
    delete w;
    socket->abort();
    socket->deleteLater();
    // Memory freed by the abort is handed back to the OS later by tick, through m_trimWanted and
    // m_lastDrop.
    m_budget->release(socket);
    m_trimWanted = true;
    m_lastDrop = now();
}

bool LiveHub::send(Watcher *w, const QString &text)
{
    const qint64 size = cost(text);
    // When even evicting stalled watchers cannot make room, the watcher waits in m_starved until
    // budgetFreed retries it.
    if (!m_budget->fits(size) && !makeBudgetRoom(size, w)) {
        m_starved.insert(w);
        return false;
    }
    // moved is reset only when nothing was waiting, so a watcher whose queue never empties keeps
    // its old time and can still count as stalled.
    if (w->socket->bytesToWrite() == 0)
        w->moved = now();
    w->socket->sendTextMessage(text);
    // The socket's whole waiting amount is passed, not the size of this message.
    m_budget->account(w->socket, w->socket->bytesToWrite());
    return true;
}

// Candidates are the other watchers with bytes waiting that have not moved for 2 s; the longest
// stuck go first until the requested bytes fit.
bool LiveHub::makeBudgetRoom(qint64 bytes, const Watcher *forWhom)
{
    const qint64 t = now();
    QList<Watcher *> stalled;
    for (Watcher *w : std::as_const(m_watchers))
        if (w != forWhom && w->socket->bytesToWrite() > 0 && t - w->moved >= kStalledWhenFullMs)
            stalled.append(w);
    std::sort(stalled.begin(), stalled.end(), [](const Watcher *a, const Watcher *b) { return a->moved < b->moved; });
    for (Watcher *w : stalled) {
        if (m_budget->fits(bytes))
            break;
        dropWatcher(w);
    }
    return m_budget->fits(bytes);
}

// Returns false when the watcher is blocked, either by its own queue or by the budget;
// bytesWritten or budgetFreed calls it again.
bool LiveHub::flush(Watcher *w)
{
    m_starved.remove(w);
    if (w->socket->bytesToWrite() >= kLowMark)
        return false;   // bytesWritten calls again
    if (w->needsList) {
        QJsonArray list;
        for (const LiveTable &t : std::as_const(m_tables))
            if (w->only.isEmpty() || t.name == w->only)
                list.append(tableJson(t));
        if (!send(w, compact({{QStringLiteral("type"), QStringLiteral("tables")},
                              {QStringLiteral("tables"), list}})))
            return false;
        // The list carries the current state of every table it names, so pending dirty names are
        // dropped with it.
        w->needsList = false;
        w->dirty.clear();
    }
    while (!w->dirty.isEmpty() && w->socket->bytesToWrite() < kLowMark) {
        const QString name = *w->dirty.constBegin();
        const auto it = m_tables.constFind(name);
        // A name with no entry any more means the table was forgotten, so watchers are sent a
        // removal.
        const QString text = it != m_tables.constEnd()
            ? it->message
            : compact({{QStringLiteral("type"), QStringLiteral("removed")},
                       {QStringLiteral("table"), name}});
        if (!send(w, text))
            return false;
        // A name leaves the dirty set only after it is sent, so a refused send is tried again on
        // the next flush.
        w->dirty.remove(name);
    }
    return true;
}

void LiveHub::budgetFreed()
{
    // Never from inside a send: the retry comes from the event loop, once for many frees.
    if (m_starved.isEmpty() || m_retryQueued)
        return;
    m_retryQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_retryQueued = false;
        const auto starved = m_starved.values();
        for (Watcher *w : starved) {
            // Retrying stops once less than one low mark of room is left, since a single flush may
            // queue about that much.
            if (!m_budget->fits(kLowMark))
                break;
            // A flush can drop other watchers to make room, and dropWatcher removes them from
            // m_starved, so this check skips freed ones.
            if (m_starved.contains(w))
                flush(w);
        }
    });
}

void LiveHub::changed(const QString &name)
{
    for (Watcher *w : std::as_const(m_watchers)) {
        // A watcher still due the full list, or filtered to another table, gets nothing marked.
        if (w->needsList || (!w->only.isEmpty() && w->only != name))
            continue;   // the list to come carries it
        w->dirty.insert(name);
    }
    flushAll(name);
}

void LiveHub::flushAll(const QString &name)
{
    // Sockets are looked up again on each pass because a flush may drop watchers while the loop
    // runs; starved ones wait for budgetFreed.
    const auto sockets = m_watchers.keys();   // a watcher may be dropped to make room
    for (QWebSocket *s : sockets) {
        Watcher *w = m_watchers.value(s);
        if (w && w->dirty.contains(name) && !m_starved.contains(w))
            flush(w);
    }
}

QJsonObject LiveHub::tableJson(const LiveTable &t)
{
    return {{QStringLiteral("table"), t.name},
            {QStringLiteral("online"), t.online},
            {QStringLiteral("updated"), t.updatedMs},
            {QStringLiteral("snapshot"), t.snapshot}};
}

void LiveHub::update(const QString &name, const QJsonObject &snapshot, bool online,
                     const QString &instance, const QString &peer, bool shareIt)
{
    // A table of ours had its place made at its hello; one of another instance needs one.
    if (!m_tables.contains(name) && instance != m_instance && !makeRoomForTable())
        return;
    // The entry is created here if absent; room for it was already checked above.
    LiveTable &t = m_tables[name];
    // back is true only when a table of this instance goes from off line to online.
    const bool back = online && !t.online && instance == m_instance;
    t.name = name;
    t.snapshot = snapshot;
    t.online = online;
    t.instance = instance;
    // Only tables of this instance keep their scoreboard's address.
    t.peer = instance == m_instance ? peer : QString();
    t.updatedMs = now();
    m_names.record(name, snapshot);
    QJsonObject msg = tableJson(t);
    msg.insert(QStringLiteral("type"), QStringLiteral("table"));
    // The message is serialised once here, and flush sends the same text to every watcher.
    t.message = compact(msg);
    changed(name);
    // Updates that came from notifications or from setOffline pass shareIt false, so nothing is
    // echoed between instances.
    if (shareIt)
        share({{QStringLiteral("type"), QStringLiteral("table")},
               {QStringLiteral("origin"), m_instance},
               {QStringLiteral("online"), online},
               {QStringLiteral("snapshot"), snapshot}});
    emit tableChanged(name);
    if (back)
        emit tableBackOnline(name, peer, snapshot);
}

void LiveHub::setOffline(const QString &name)
{
    const auto it = m_tables.constFind(name);
    if (it == m_tables.constEnd() || !it->online)
        return;
    // The entry is copied before update overwrites it.
    const LiveTable t = *it;   // update() writes over the entry
    report(ztr("LiveHub", "table « %1 » hors ligne (instance muette)").arg(name));
    update(name, t.snapshot, false, t.instance, QString(), false);
}

// After removal, flush finds no entry for the name and sends watchers a "removed" message.
void LiveHub::forget(QString name)
{
    if (!m_tables.remove(name))
        return;
    for (Watcher *w : std::as_const(m_watchers))
        if (!w->needsList && (w->only.isEmpty() || w->only == name))
            w->dirty.insert(name);
    flushAll(name);
    emit tableChanged(name);
}

void LiveHub::tick()
{
    const qint64 t = now();
    // Scoreboards: each is pinged; one silent for three pings is gone (its PC switched
    // off, its network cut), so that its table shows off line and may come back.
    const auto pubs = m_publishers.values();
    for (Publisher *p : pubs) {
        if (!p->accepted)
            continue;
        // With pingMs 5000, a scoreboard silent for more than 15 s is dropped. publisherGone runs
        // before abort, so the abort's disconnected signal no longer reaches the hub.
        if (t - p->heard > 3 * qint64(m_limits.pingMs)) {
            QWebSocket *s = p->socket;
            report(ztr("LiveHub", "table « %1 » muette depuis %2 s").arg(p->table, QString::number((t - p->heard) / 1000)));
            publisherGone(p);
            s->abort();
        } else if (t - p->pinged >= m_limits.pingMs) {
            p->pinged = t;
            p->socket->ping();
        }
    }
    const auto sockets = m_watchers.keys();
    for (QWebSocket *s : sockets) {
        Watcher *w = m_watchers.value(s);
        // A watcher with bytes waiting and no progress for stallMs is dropped even when the budget
        // is not full.
        if (w && s->bytesToWrite() > 0 && t - w->moved > m_limits.stallMs)
            dropWatcher(w);
    }
    QStringList stale;
    for (const LiveTable &tab : std::as_const(m_tables)) {
        // A remote instance never heard from has a beat of 0 here, so its online tables go off
        // line at the first tick.
        if (!tab.online && t - tab.updatedMs > m_limits.forgetOfflineMs)
            stale << tab.name;
        else if (tab.online && tab.instance != m_instance
                 && t - m_beats.value(tab.instance, 0) > 3 * qint64(m_limits.beatMs))
            setOffline(tab.name);
    }
    // Tables are forgotten after the loop, because forget removes entries from m_tables.
    for (const QString &name : std::as_const(stale))
        forget(name);
    // Beats are sent only while sharing through PostgreSQL.
    if (m_driver && t - m_lastBeat >= m_limits.beatMs) {
        m_lastBeat = t;
        share({{QStringLiteral("type"), QStringLiteral("beat")}, {QStringLiteral("origin"), m_instance}});
    }
#ifdef __GLIBC__
    // What the watchers that went had waiting goes back to the system, not only to the
    // heap: a crowd of them must not leave the server large for good. Once the crowd has
    // gone (no watcher gone for a while), or every 10 s while watchers keep going.
    if (m_trimWanted && (t - m_lastDrop >= 400 || t - m_lastTrim >= 10000)) {
        m_trimWanted = false;
        m_lastTrim = t;
        malloc_trim(0);
    }
#endif
    // Instances silent for an hour are forgotten.
    for (auto it = m_beats.begin(); it != m_beats.end();)
        it = t - it.value() > qint64(3600) * 1000 ? m_beats.erase(it) : std::next(it);
    // Calling triesLeft on each key removes try lists whose window has expired.
    const auto keys = m_wrongKeys.keys();
    for (const QString &k : keys)
        triesLeft(k, t);
}

QList<LiveTable> LiveHub::tables() const
{
    QList<LiveTable> out = m_tables.values();
    // Names are sorted by the locale's collation, not by code point.
    std::sort(out.begin(), out.end(), [](const LiveTable &a, const LiveTable &b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    return out;
}

QString LiveHub::tableOfPeer(const QString &address) const
{
    // Returns the first accepted scoreboard whose address string equals the given one exactly; an
    // empty string means there is none.
    for (const Publisher *p : std::as_const(m_publishers))
        if (p->accepted && p->peer == address)
            return p->table;
    return QString();
}

// Returns an empty string on success, otherwise a message telling why notifications cannot be
// used.
QString LiveHub::shareThrough(QSqlDriver *driver, const QString &connectionName)
{
    if (!driver->subscribeToNotification(kChannel))
        return ztr("LiveHub", "écoute des notifications PostgreSQL refusée");
    m_driver = driver;
    m_connectionName = connectionName;
    connect(driver, &QSqlDriver::notification, this, &LiveHub::onNotification);
    // The others answer with their tables, so this instance sees them at once.
    share({{QStringLiteral("type"), QStringLiteral("sync")},
           {QStringLiteral("origin"), m_instance}});
    // The first beat is due one beat period from now.
    m_lastBeat = now();
    return QString();
}

void LiveHub::competitionChanged(qint64 id)
{
    const QJsonObject message{{QStringLiteral("type"), QStringLiteral("competition")},
                              {QStringLiteral("id"), double(id)}};
    tellWatchers(compact(message));
    QJsonObject shared = message;
    shared.insert(QStringLiteral("origin"), m_instance);
    share(shared);
}

void LiveHub::tellWatchers(const QString &text)
{
    // A notice, not a state: a watcher whose bytes wait (or that the budget refuses) misses
    // it, and its page catches up at its next notice or reconnection.
    const auto sockets = m_watchers.keys();
    for (QWebSocket *s : sockets) {
        Watcher *w = m_watchers.value(s);
        if (w && !m_starved.contains(w) && w->socket->bytesToWrite() < kLowMark)
            send(w, text);
    }
}

void LiveHub::share(const QJsonObject &message)
{
    // Without a driver, sharing does nothing.
    if (!m_driver)
        return;
    const QString payload = compact(message);
    if (payload.toUtf8().size() > kMaxNotifyBytes) {
        report(ztr("LiveHub", "instantané trop long pour être partagé (%1 octets)")
                   .arg(payload.toUtf8().size()));
        return;
    }
    // The named connection is used as it is, without being opened here.
    QSqlQuery q(QSqlDatabase::database(m_connectionName, false));
    // The channel and payload are bound values, not text pasted into the SQL.
    q.prepare(QStringLiteral("SELECT pg_notify(?, ?)"));
    q.addBindValue(kChannel);
    q.addBindValue(payload);
    if (!q.exec())
        report(ztr("LiveHub", "partage de l'instantané refusé par PostgreSQL"));
}

void LiveHub::onNotification(const QString &name, QSqlDriver::NotificationSource,
                             const QVariant &payload)
{
    if (name != kChannel)
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(payload.toString().toUtf8());
    if (!doc.isObject())
        return;
    const QJsonObject o = doc.object();
    const QString origin = o.value(QStringLiteral("origin")).toString();
    if (origin == m_instance || origin.isEmpty())
        return; // our own notification comes back to us too
    const QString type = o.value(QStringLiteral("type")).toString();
    // A goodbye marks that instance's online tables off line at once, without sharing it again.
    if (type == QLatin1String("bye")) {
        m_beats.remove(origin);
        const auto all = m_tables.values();
        for (const LiveTable &t : all)
            if (t.online && t.instance == origin)
                update(t.name, t.snapshot, false, origin, QString(), false);
        return;
    }
    // Every message other than a goodbye counts as a heartbeat from its origin.
    m_beats[origin] = now();
    if (type == QLatin1String("sync")) {
        // A sync is answered with every table this instance owns, online or off line.
        for (const LiveTable &t : std::as_const(m_tables))
            if (t.instance == m_instance)
                share({{QStringLiteral("type"), QStringLiteral("table")},
                       {QStringLiteral("origin"), m_instance},
                       {QStringLiteral("online"), t.online},
                       {QStringLiteral("snapshot"), t.snapshot}});
        return;
    }
    if (type == QLatin1String("competition")) {
        tellWatchers(compact({{QStringLiteral("type"), QStringLiteral("competition")},
                              {QStringLiteral("id"), o.value(QStringLiteral("id"))}}));
        return;
    }
    if (type != QLatin1String("table"))
        return;
    const QJsonObject snapshot = o.value(QStringLiteral("snapshot")).toObject();
    // The table name comes from the snapshot, where the sending instance inserted its scoreboard's
    // hello name.
    const QString table = snapshot.value(QStringLiteral("table")).toString();
    if (table.isEmpty())
        return;
    // A scoreboard here holds the table: a late word from elsewhere does not take it over.
    for (const Publisher *p : std::as_const(m_publishers))
        if (p->accepted && p->table == table)
            return;
    // Stored under the sending instance, so its beats decide when the table goes off line.
    update(table, snapshot, o.value(QStringLiteral("online")).toBool(), origin, QString(), false);
}
