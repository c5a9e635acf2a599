#pragma once
// The tables of a competition day, on the club server's side (docs/live-protocol.md).
//
// A table is free when its scoreboard is live here and announced "competition" in its
// hello, it has no match proposed, shown or under way, and its scoreboard shows a finished
// or an empty match (from its snapshots). A free table gets comp::nextFixture of the
// competitions that name it among their tables (the newest first), except a match it
// refused within refusedAwayMs. The assignment is written to the base first (one active
// assignment per fixture and per table, whichever instance makes it; the transaction holds
// the assignments' lock, so two instances never give one match twice), then sent.
//
// Everything is decided again from the base in a "pass": when a table connects or becomes
// free, when a competition changes (here or on another instance), when a table answers.
// A pass withdraws what no longer holds (a new draw, other players, other rules, a result
// typed by the organiser; a match under way is only withdrawn when its players changed),
// tells the tables held here what was withdrawn (by anyone), and fills the free ones.
//
// A proposed match of a table off line for offlineWithdrawMs is withdrawn and goes to
// another table; a match under way stays with its table.
//
// Results: a "result" is stored with its sheet, its rules, the fixture's result and the
// receipt of its id in one transaction through CompetitionStore::recordTableResult, and
// acknowledged only once committed. The same id again, or an older sequence, is
// acknowledged without being stored again. A result that cannot be stored now (the base
// fails) gets no answer: the table's connection is closed so that it connects again and
// sends it again.
#include "ClubStore.h"
#include "CompetitionStore.h"
#include "LiveCompetition.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>

class LiveHub;
class QTimer;

class TableAssigner : public QObject {
    Q_OBJECT
public:
    struct Limits {
        qint64 offlineWithdrawMs = 120000;   // a proposed match leaves a table off line this long
        qint64 refusedAwayMs = 300000;       // a refused match goes to that table again after this
        int noticeMs = 250;                  // the changes of this long make one notice to the pages
    };

    TableAssigner(ClubStore &store, LiveHub &hub, QObject *parent = nullptr);
    ~TableAssigner() override;

    void setLimits(const Limits &l);
    void setQuiet(bool q) { m_quiet = q; }

private:
    struct Here {
        bool free = false;
        QString told;   // the assignment this table was last sent (or is playing)
    };
    struct Row {
        qint64 id = 0;
        QString code;
        qint64 competition = 0;
        int fixture = 0;
        QString table, state, signature, message, note;
        bool active = false;
        qint64 sequence = 0;
        bool final = false;
    };

    void onAccepted(const QString &table, const QStringList &features);
    void onTableChanged(const QString &table);
    void onMessage(const QString &table, const QString &peer, const QJsonObject &message);
    void onNotice(qint64 competition);
    void schedulePass(int delayMs = 0);
    void pass();
    void tick();
    void onState(const QString &table, const QJsonObject &message);
    void onResult(const QString &table, const QString &peer, const QJsonObject &message);
    // The result's transaction; empty on success (*ack set when the table is to be
    // answered "stored"), else *refusal (for good) or the storage failure's text.
    QString storeResult(const QString &table, const QString &peer, const LiveResultMessage &m,
                        const QJsonObject &raw, QString *refusal, qint64 *competition);
    bool revive(const Row &row, const QString &table, QString *error);

    bool isFree(const QString &table) const;
    bool begin(QString *error);
    QString commit();
    void rollback();
    std::optional<Row> rowByCode(const QString &code, QString *error);
    QString setState(qint64 id, const QString &state, bool active, const QString &note);
    void send(const QString &table, const QJsonObject &message);
    void notify(qint64 competition);
    void flushNotices();
    void report(const QString &line) const;
    void reportError(const QString &line) const;

    ClubStore &m_store;
    CompetitionStore m_comps;
    LiveHub &m_hub;
    Limits m_limits;
    QHash<QString, Here> m_here;   // tables live here that take assignments
    QTimer *m_passTimer;
    QTimer *m_tick;
    QTimer *m_noticeTimer;
    QSet<qint64> m_notices;   // competitions whose pages are to be told, soon
    bool m_notifying = false;
    bool m_quiet = false;
    qint64 m_startMs = 0;
};
