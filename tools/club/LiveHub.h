#pragma once
// The live side of the club server. Scoreboards publish on the WebSocket path "/live"
// (hello with the club's key, then one snapshot per change; the last one wins); browsers
// watch on "/live/watch" and get every table's snapshot at once, then each change as it
// comes. With PostgreSQL, snapshots also travel between instances by LISTEN/NOTIFY, so a
// browser on any instance sees every table.
//
// One scoreboard per table: a hello naming a table that is live (here or on another
// instance) is refused ("Table déjà en direct"). A table goes off line when its scoreboard
// closes, stops answering pings (pingMs, gone after three), or when its instance stops
// its heartbeat over NOTIFY (beatMs, gone after three); an instance that stops cleanly
// says so at once.
//
// Bounds, each per client and per address:
// - a message over maxMessageBytes, one that is not a JSON object, or a snapshot over
//   maxSnapshotBytes is refused and its connection closed;
// - sockets on "/live" that have not said hello have a pool of their own (maxPending, at
//   most maxPendingPerAddress of one address, the oldest leaving when it is full) and
//   helloMs to say hello: they never take the places of tables that have said hello with
//   the key (maxTables, live and off line together; an off-line table makes room, and is
//   forgotten anyway after forgetOfflineMs);
// - wrong keys: after keyTries in keyTriesMs from one address, that address is refused
//   until the oldest try is older than keyTriesMs, whatever key it gives;
// - watchers: maxWatchers, at most maxWatchersPerAddress of one address;
// - what waits to be sent to the watchers is in the shared send budget: a watcher that has
//   bytes waiting gets no more until they leave, then only the latest state of each table
//   that changed meanwhile (never a queue); a watcher whose bytes have not moved for
//   stallMs is dropped, sooner (after 2 s) when the budget is full and another needs room.
#include "LiveNames.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSqlDriver>
#include <QString>
#include <QStringList>
#include <optional>

class QWebSocket;
class QTimer;
class SendBudget;

struct LiveTable {
    QString name;
    QJsonObject snapshot;   // the last one received, as the scoreboard sent it
    bool online = false;    // a publisher is connected (here or on another instance)
    QString instance;       // the instance that holds its publisher
    QString peer;           // address of the publisher, when it is ours
    qint64 updatedMs = 0;   // when the last snapshot arrived, ms since the epoch
    QString message;        // the "table" message for watchers, made once per change
};

class LiveHub : public QObject {
    Q_OBJECT
public:
    struct Limits {
        qint64 maxMessageBytes = 64 * 1024;
        qint64 maxSnapshotBytes = 6000;    // with its envelope, fits in one NOTIFY (8000)
        int maxTables = 200;
        int maxPending = 256;
        int maxPendingPerAddress = 64;
        int maxWatchers = 1000;
        int maxWatchersPerAddress = 128;
        int helloMs = 5000;
        int keyTries = 10;
        int keyTriesMs = 60000;
        qint64 forgetOfflineMs = qint64(3600) * 1000;
        int pingMs = 3000;
        int beatMs = 1000;
        int stallMs = 30000;
    };

    explicit LiveHub(QObject *parent = nullptr);
    ~LiveHub() override;

    void setLimits(const Limits &l);
    // What waits for the watchers is counted there; without one, a budget of the hub's own.
    void setBudget(SendBudget *budget);
    // Empty: any key is accepted. Otherwise the key compared in constant time.
    void setKey(const QByteArray &key);
    void setQuiet(bool q) { m_quiet = q; }
    // Shares snapshots with the other instances on the same PostgreSQL base.
    // Returns an error text, empty when listening.
    QString shareThrough(QSqlDriver *driver, const QString &connectionName);

    // Takes ownership of a WebSocket already upgraded; routes it by its path.
    void adopt(QWebSocket *socket);

    QList<LiveTable> tables() const;
    // One table as this instance knows it; nullopt when unknown.
    std::optional<LiveTable> table(const QString &name) const;
    // Sends a message to the scoreboard of a table live here; false when it is not here.
    bool sendToTable(const QString &name, const QString &text);
    // Closes a table's connection here without refusing it: the scoreboard connects again
    // at once, as after a network cut (it then sends again what was not acknowledged).
    void dropTable(const QString &name, const QString &reason);
    // The table that a scoreboard at this address publishes, if one does.
    QString tableOfPeer(const QString &address) const;
    // The names every table published for its last few matches.
    const LiveNames &names() const { return m_names; }
    int publisherCount() const { return int(m_publishers.size()); }
    int watcherCount() const { return int(m_watchers.size()); }
    QString instanceId() const { return m_instance; }

    static QJsonObject tableJson(const LiveTable &t);

    // A competition's results or draw changed: every watcher is told
    // ({"type":"competition","id":N}), and so are the other instances of a PostgreSQL base.
    void competitionChanged(qint64 id);

signals:
    // A scoreboard said hello with the key here; `features`: what its hello announced
    // beyond snapshots ("competition").
    void tableAccepted(const QString &name, const QStringList &features);
    // A message of a table live here other than its hello and snapshots (type checked by
    // the listener); unknown types reach nobody else.
    void tableMessage(const QString &name, const QString &peer, const QJsonObject &message);
    // A competition changed, here (competitionChanged) or on another instance.
    void competitionNotice(qint64 id);
    void tableChanged(const QString &name);
    // The first snapshot of a table whose publisher (here) has just connected: sheets it
    // sent while it was not publishing may be waiting for the names' letters.
    void tableBackOnline(const QString &name, const QString &peer, const QJsonObject &snapshot);

private:
    struct Publisher {
        QWebSocket *socket = nullptr;
        QString table;
        QStringList features;  // what its hello announced beyond snapshots
        QString peer;          // the address as written in the log
        QString key;           // the address as counted (addressKey)
        bool accepted = false;
        qint64 since = 0;      // connected, ms
        qint64 heard = 0;      // last message or pong, ms
        qint64 pinged = 0;
        QTimer *hello = nullptr;
    };
    struct Watcher {
        QWebSocket *socket = nullptr;
        QString only;          // the table it follows ("" = all)
        QString key;
        bool needsList = true; // the "tables" message has not gone yet
        QSet<QString> dirty;   // tables changed while bytes were waiting
        qint64 moved = 0;      // last time its waiting bytes went down, or none waited, ms
    };

    void adoptPublisher(QWebSocket *socket);
    void adoptWatcher(QWebSocket *socket, const QString &onlyTable);
    void onPublisherText(Publisher *p, const QString &text);
    void onHello(Publisher *p, const QJsonObject &o);
    void refuse(Publisher *p, int code, const QString &reason, int retryMs = 0);
    void publisherGone(Publisher *p);
    void update(const QString &name, const QJsonObject &snapshot, bool online,
                const QString &instance, const QString &peer, bool share);
    void setOffline(const QString &name);
    void forget(QString name);   // by value: the name often lives in the entry that goes
    bool makeRoomForTable();
    void changed(const QString &name);
    bool flush(Watcher *w);
    bool send(Watcher *w, const QString &text);
    bool makeBudgetRoom(qint64 bytes, const Watcher *forWhom);
    void dropWatcher(Watcher *w);
    void flushAll(const QString &table);
    void budgetFreed();
    void tick();
    void share(const QJsonObject &message);
    void tellWatchers(const QString &text);
    void onNotification(const QString &name, QSqlDriver::NotificationSource source,
                        const QVariant &payload);
    bool keyMatches(const QString &key) const;
    int triesLeft(const QString &key, qint64 now);
    void report(const QString &line) const;

    Limits m_limits;
    SendBudget *m_budget = nullptr;
    QByteArray m_keyDigest;   // SHA-256 of the club's key; empty: no key asked
    bool m_quiet = false;
    QHash<QString, LiveTable> m_tables;
    LiveNames m_names;
    QHash<QWebSocket *, Publisher *> m_publishers;
    QHash<QWebSocket *, Watcher *> m_watchers;
    QSet<Watcher *> m_starved;                 // waiting for room in the budget
    bool m_retryQueued = false;
    QHash<QString, QList<qint64>> m_wrongKeys; // address key -> times of wrong keys
    QHash<QString, qint64> m_beats;            // other instance -> last word from it, ms
    qint64 m_lastBeat = 0;
    bool m_trimWanted = false;   // watchers went since the heap was last given back
    qint64 m_lastTrim = 0;
    qint64 m_lastDrop = 0;
    QTimer *m_tick;
    QPointer<QSqlDriver> m_driver;
    QString m_connectionName;
    QString m_instance;
};
