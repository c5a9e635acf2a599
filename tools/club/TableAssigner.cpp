/*
 * Hands the next fixtures of competitions to the live scoring tables connected to this instance,
 * follows what each table says of its match, and stores the results the tables send. The shared
 * state is the table_assignments rows (state, active flag, signature, sent message), changed
 * inside transactions opened by begin. m_here only remembers which tables are here and which code
 * each was last told. A pass, scheduled from table events, notices and tick, withdraws assignments
 * that no longer hold, inserts one proposal per free table, commits, and only then sends messages.
 * onState moves rows between proposed, shown, started and refused, onResult stores a sheet through
 * storeResult in one batch, and changed competitions are gathered into notices that a single-shot
 * timer flushes.
 */
#include "TableAssigner.h"

#include "SqlBind.h"

#include "LiveHub.h"
#include "LogText.h"
#include "SheetParse.h"
#include "SheetRules.h"
#include "TableStore.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>

namespace {

namespace S = TableStore::State;

// Only a table that announces this feature is kept in m_here, and so only such tables take part in
// passes.
const QString kFeature = QStringLiteral("competition");

// Messages, signatures and stored rules all go through this form, so two signatures are equal only
// when their rules serialize to the same compact text.
QString compact(const QJsonObject &o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QString nowIso()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

using ClubSql::run;
using ClubSql::text;

// Only knockout fixtures carry a tie-break. There the competition's draw decider picks Referee,
// and any other decider gives FurtherInnings.
LiveTieBreak tieBreakOf(const comp::Competition &c, const comp::Fixture &f)
{
    if (f.stage != comp::Stage::Knockout)
        return LiveTieBreak::None;
    return c.settings.drawDecider == comp::DrawDecider::Referee ? LiveTieBreak::Referee
                                                                : LiveTieBreak::FurtherInnings;
}

// Maps how the server's own result was decided onto the live enum, so storeResult can compare it
// with what the table sent. Rules gives None.
LiveTieBreak tieBreakOf(comp::Decision d)
{
    switch (d) {
    case comp::Decision::FurtherInnings: return LiveTieBreak::FurtherInnings;
    case comp::Decision::Referee: return LiveTieBreak::Referee;
    case comp::Decision::Rules: break;
    }
    return LiveTieBreak::None;
}

// What an assignment was made of: its players, then its rules. A change of players
// withdraws even a match under way; a change of rules only one not started yet.
QString signature(const comp::FixtureStatus &st, const LiveMatchRules &rules)
{
    // Example: players 3 and 7 give "3-7|" followed by the compact rules JSON, and playersOf then
    // returns "3-7".
    return QStringLiteral("%1-%2|").arg(st.player[0]).arg(st.player[1]) + compact(LiveCompetitionJson::rules(rules));
}

QString playersOf(const QString &signature)
{
    // Section 0 is the text before the first '|', so a '|' inside the rules JSON does not change
    // the result.
    return signature.section(u'|', 0, 0);
}

// Returns nothing when either player is unknown or the fixture has no settings. The withdrawal
// loop reads that as "players changed", and the proposal loop skips the fixture.
std::optional<LiveAssignment> assignmentOf(const StoredCompetition &s, const comp::Fixture &f)
{
    const comp::Competition &c = s.c;
    const comp::FixtureStatus st = comp::fixtureStatus(c, f);
    const comp::Player *a = c.player(st.player[0]), *b = c.player(st.player[1]);
    const std::optional<MatchSettings> settings = comp::fixtureSettings(c, f);
    if (!a || !b || !settings)
        return std::nullopt;
    LiveAssignment out;
    out.competitionId = s.id;
    // A competition without a name is shown as "Compétition <id>".
    out.competition = c.settings.name.isEmpty() ? QStringLiteral("Compétition %1").arg(s.id) : c.settings.name;
    out.fixture = f.id;
    out.phase = comp::phaseName(c, f);
    out.players[0] = {a->displayName(), a->licence};
    out.players[1] = {b->displayName(), b->licence};
    out.rules.settings = *settings;
    out.rules.tieBreak = tieBreakOf(c, f);
    const QString target = comp::targetText(comp::matchTarget(c.settings, *a, *b));
    // The notice ends with the match target only when targetText gives one. It is also what the
    // proposal log line prints.
    out.notice = QStringLiteral("Match suivant : ") + out.players[0].name + QStringLiteral(" – ") + out.players[1].name
        + (target.isEmpty() ? QString() : QStringLiteral(" · ") + target);
    return out;
}

// This word goes into sheet_rules.decided_by. None, meaning decided by the rules, is stored as
// "regles".
QString decisionName(LiveTieBreak t)
{
    switch (t) {
    case LiveTieBreak::FurtherInnings: return QStringLiteral("reprises");
    case LiveTieBreak::Referee: return QStringLiteral("arbitre");
    case LiveTieBreak::None: break;
    }
    return QStringLiteral("regles");
}

QString winnerText(int winner, const int points[2])
{
    // The winner is a 0-based side index, and a negative value means a draw. Example: winner 1
    // with points {0, 2} gives "vainqueur joueur 2, points de match 0–2".
    const QString who = winner < 0 ? QStringLiteral("match nul") : QStringLiteral("vainqueur joueur %1").arg(winner + 1);
    return QStringLiteral("%1, points de match %2–%3").arg(who).arg(points[0]).arg(points[1]);
}

} // namespace

// m_startMs marks when this process began, so tick never counts off-line time from before then.
TableAssigner::TableAssigner(ClubStore &store, LiveHub &hub, QObject *parent)
    : QObject(parent), m_store(store), m_comps(store), m_hub(hub), m_passTimer(new QTimer(this)),
      m_tick(new QTimer(this)), m_noticeTimer(new QTimer(this)), m_startMs(nowMs())
{
    m_passTimer->setSingleShot(true);
    m_noticeTimer->setSingleShot(true);
    // The notice and pass timers are single-shot: they only fire again when notify or schedulePass
    // starts them.
    connect(m_noticeTimer, &QTimer::timeout, this, &TableAssigner::flushNotices);
    connect(m_passTimer, &QTimer::timeout, this, &TableAssigner::pass);
    connect(m_tick, &QTimer::timeout, this, &TableAssigner::tick);
    connect(&m_hub, &LiveHub::tableAccepted, this, &TableAssigner::onAccepted);
    connect(&m_hub, &LiveHub::tableChanged, this, &TableAssigner::onTableChanged);
    connect(&m_hub, &LiveHub::tableMessage, this, &TableAssigner::onMessage);
    connect(&m_hub, &LiveHub::competitionNotice, this, &TableAssigner::onNotice);
    // Starts the tick timer with the default limits. Calling setLimits again later restarts it
    // with the new period.
    setLimits(m_limits);
}

TableAssigner::~TableAssigner() = default;

void TableAssigner::setLimits(const Limits &l)
{
    m_limits = l;
    // The tick period is a quarter of the withdrawal delay, clamped to 100–2000 ms. Example: 60000
    // ms gives 15000, so 2000; 200 ms gives 50, so 100.
    m_tick->start(int(std::clamp<qint64>(l.offlineWithdrawMs / 4, 100, 2000)));
}

void TableAssigner::report(const QString &line) const
{
    // m_quiet only silences ordinary reports. Errors still go to stderr.
    if (m_quiet)
        return;
    std::fprintf(stdout, "%s\n", logLine(line).toUtf8().constData());
    std::fflush(stdout);
}

void TableAssigner::reportError(const QString &line) const
{
    std::fprintf(stderr, "%s\n", logLine(line).toUtf8().constData());
    std::fflush(stderr);
}

void TableAssigner::send(const QString &table, const QJsonObject &message)
{
    m_hub.sendToTable(table, compact(message));
}

void TableAssigner::notify(qint64 competition)
{
    // Every browser on the competition's pages fetches them again at a notice: the changes
    // of a moment (a result, then the table's next match) make one.
    m_notices.insert(competition);
    // Only the first notify starts the timer. Later calls before it fires join the same flush
    // without pushing it back.
    if (!m_noticeTimer->isActive())
        m_noticeTimer->start(m_limits.noticeMs);
}

void TableAssigner::flushNotices()
{
    // This instance's own notice starts no pass of its own (the caller scheduled what it
    // needs); the other instances' passes start from theirs.
    const QSet<qint64> notices = std::exchange(m_notices, {});
    // The flag is set only while competitionChanged runs, so a competitionNotice delivered inside
    // that call is taken as this instance's own.
    m_notifying = true;
    for (const qint64 id : notices)
        m_hub.competitionChanged(id);
    m_notifying = false;
}

void TableAssigner::onNotice(qint64)
{
    if (!m_notifying)
        schedulePass();
}

// The timer restarts only when idle or when it would fire later than asked. A shorter delay brings
// a pending pass forward, and a longer one leaves it as it is.
void TableAssigner::schedulePass(int delayMs)
{
    // Many reasons at once make one pass.
    if (!m_passTimer->isActive() || m_passTimer->remainingTime() > delayMs)
        m_passTimer->start(delayMs);
}

// Only a table that is on line, held by this instance and has a snapshot can be free. It is free
// if its active match is finished or its board is empty.
bool TableAssigner::isFree(const QString &table) const
{
    const std::optional<LiveTable> t = m_hub.table(table);
    if (!t || !t->online || t->instance != m_hub.instanceId() || t->snapshot.isEmpty())
        return false;
    const QJsonObject &s = t->snapshot;
    const QJsonObject match = s.value(QStringLiteral("match")).toObject();
    if (match.value(QStringLiteral("active")).toBool()
        && match.value(QStringLiteral("state")).toString() == QLatin1String("finished"))
        return true;
    // An empty board: no point, no inning, nothing being typed.
    const QJsonArray totals = s.value(QStringLiteral("totals")).toArray();
    const QJsonValue run = s.value(QStringLiteral("run"));
    // Example: totals [0, 0], innings 0 and run null or 0 mean free. A totals array of any other
    // size means not free, and a missing innings reads as 0.
    return totals.size() == 2 && totals[0].toDouble() == 0 && totals[1].toDouble() == 0
        && s.value(QStringLiteral("innings")).toDouble() == 0 && (run.isNull() || run.toDouble() == 0);
}

// Passes and revive both go through this, so only one of them changes assignments at a time.
bool TableAssigner::begin(QString *error)
{
    QSqlQuery q(m_store.database());
    const bool pg = m_store.kind() == ClubStore::Kind::PostgreSQL;
    // SQLite: the write lock at once. PostgreSQL: the assignments' lock, which two passes
    // (of two instances) cannot hold together; results and states still read meanwhile.
    if (!q.exec(pg ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"))) {
        *error = q.lastError().text();
        return false;
    }
    // If the lock fails, the BEGIN already run is rolled back so the connection is not left inside
    // a transaction.
    if (pg && !q.exec(QStringLiteral("LOCK TABLE table_assignments IN SHARE ROW EXCLUSIVE MODE"))) {
        *error = q.lastError().text();
        rollback();
        return false;
    }
    return true;
}

// An empty string means committed. On failure the transaction is rolled back and the driver's
// text, or a fixed fallback, is returned.
QString TableAssigner::commit()
{
    QSqlQuery q(m_store.database());
    if (!q.exec(QStringLiteral("COMMIT"))) {
        const QString e = q.lastError().text();
        rollback();
        return e.isEmpty() ? QStringLiteral("validation refusée") : e;
    }
    return QString();
}

void TableAssigner::rollback()
{
    // The outcome is ignored: this only runs on paths that already report their own error.
    QSqlQuery(m_store.database()).exec(QStringLiteral("ROLLBACK"));
}

// Returns nothing both when the query fails (error is set) and when no row has the code (error is
// left untouched). Callers pass an empty error and tell the two apart by it.
std::optional<TableAssigner::Row> TableAssigner::rowByCode(const QString &code, QString *error)
{
    QSqlQuery q(m_store.database());
    if (!run(q,
             QStringLiteral("SELECT id, code, competition_id, fixture_number, table_name, state, signature, message, "
                            "note, active, result_sequence, final FROM table_assignments WHERE code = ?"),
             {code}, error))
        return std::nullopt;
    if (!q.next())
        return std::nullopt;
    Row r;
    r.id = q.value(0).toLongLong();
    r.code = q.value(1).toString();
    r.competition = q.value(2).toLongLong();
    r.fixture = q.value(3).toInt();
    r.table = q.value(4).toString();
    r.state = q.value(5).toString();
    r.signature = q.value(6).toString();
    r.message = q.value(7).toString();
    r.note = q.value(8).toString();
    // active and final are stored as integers, and only 1 counts as true.
    r.active = q.value(9).toInt() == 1;
    r.sequence = q.value(10).toLongLong();
    r.final = q.value(11).toInt() == 1;
    return r;
}

// Returns the driver's text, or empty on success. changed_ms is the time that tick and the refusal
// window of a pass compare against.
QString TableAssigner::setState(qint64 id, const QString &state, bool active, const QString &note)
{
    QSqlQuery q(m_store.database());
    QString error;
    run(q,
        QStringLiteral("UPDATE table_assignments SET state = ?, active = ?, note = ?, changed_at = ?, changed_ms = ? "
                       "WHERE id = ?"),
        {state, active ? 1 : 0, text(note), nowIso(), nowMs(), id}, &error);
    return error;
}

// ---- the tables live here ----

void TableAssigner::onAccepted(const QString &table, const QStringList &features)
{
    if (!features.contains(kFeature)) {
        // A table without the feature is forgotten, so a pass never offers it a match.
        m_here.remove(table);
        return;
    }
    Here &h = m_here[table];
    // Clears whatever was remembered of an earlier connection before told is rebuilt from the
    // base.
    h = Here();
    // A table that connects again gets again the match it was proposed (the server may
    // have restarted since); the one it plays is its own already.
    QSqlQuery q(m_store.database());
    QString error;
    if (!run(q, QStringLiteral("SELECT code, state, message FROM table_assignments WHERE table_name = ? AND active = 1"),
             {table}, &error)) {
        reportError(QStringLiteral("table « %1 » : lecture de son match refusée : %2").arg(table, error));
        return;
    }
    // Only the first active row of the table is read.
    if (!q.next())
        return;
    h.told = q.value(0).toString();
    const QString state = q.value(1).toString();
    const QString message = q.value(2).toString();
    // The query is finished before sending, so a handler reached through sendToTable finds the
    // connection free.
    q.finish();
    // Only proposed or shown matches are sent again, as the exact message stored when they were
    // proposed. A started match is not resent.
    if (state == S::proposed() || state == S::shown())
        m_hub.sendToTable(table, message);
}

void TableAssigner::onTableChanged(const QString &table)
{
    const auto it = m_here.find(table);
    if (it == m_here.end())
        return;
    const std::optional<LiveTable> t = m_hub.table(table);
    // A table that went off line or moved to another instance is dropped here. onAccepted rebuilds
    // its entry later.
    if (!t || !t->online || t->instance != m_hub.instanceId()) {
        m_here.erase(it);   // its scoreboard has gone; it says hello again when back
        return;
    }
    const bool free = isFree(table);
    const bool was = it->free;
    it->free = free;
    // Only the change from busy to free schedules a pass, so repeated snapshots of an idle board
    // do not.
    if (free && !was)
        schedulePass();
}

void TableAssigner::onMessage(const QString &table, const QString &peer, const QJsonObject &message)
{
    const QString type = message.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("assignment-state"))
        onState(table, message);
    else if (type == QLatin1String("result"))
        onResult(table, peer, message);
}

// ---- the pass ----

void TableAssigner::pass()
{
    // m_here can still hold a table that left before its tableChanged arrived, so each table is
    // checked against the hub again.
    QStringList here;
    for (auto it = m_here.cbegin(); it != m_here.cend(); ++it) {
        const std::optional<LiveTable> t = m_hub.table(it.key());
        if (t && t->online && t->instance == m_hub.instanceId())
            here << it.key();
    }
    if (here.isEmpty())
        return;
    QString error;
    // Another pass or batch may hold the lock. The pass is retried in one second.
    if (!begin(&error)) {
        reportError(QStringLiteral("attribution des matchs impossible pour le moment : %1").arg(error));
        schedulePass(1000);
        return;
    }
    QSqlDatabase db = m_store.database();
    const qint64 now = nowMs();
    QList<Row> active;
    QHash<QString, QString> activeOfTable;           // table -> code
    QHash<qint64, std::set<int>> busy;               // competition -> fixtures on a table
    QHash<QString, QList<qint64>> competitionsOf;    // table -> competitions naming it
    QSet<QString> refusedBy;                         // "table|competition|fixture", lately
    bool ok = true;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        ok = run(q,
                 QStringLiteral("SELECT id, code, competition_id, fixture_number, table_name, state, signature "
                                "FROM table_assignments WHERE active = 1"),
                 {}, &error);
        while (ok && q.next()) {
            Row r;
            r.id = q.value(0).toLongLong();
            r.code = q.value(1).toString();
            r.competition = q.value(2).toLongLong();
            r.fixture = q.value(3).toInt();
            r.table = q.value(4).toString();
            r.state = q.value(5).toString();
            r.signature = q.value(6).toString();
            r.active = true;
            active << r;
            activeOfTable.insert(r.table, r.code);
            // Fixtures already on some table are skipped when the next match is chosen, whichever
            // table holds them.
            busy[r.competition].insert(r.fixture);
        }
    }
    // The competitions that still have a match without a result, newest first.
    if (ok) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        ok = run(q,
                 QStringLiteral("SELECT t.competition_id, t.name FROM competition_tables t WHERE EXISTS "
                                "(SELECT 1 FROM fixtures f WHERE f.competition_id = t.competition_id AND NOT EXISTS "
                                "(SELECT 1 FROM results r WHERE r.fixture_id = f.id)) ORDER BY t.competition_id DESC"),
                 {}, &error);
        // Because of ORDER BY, each table's list runs from newest to oldest competition, and the
        // proposal loop tries them in that order.
        while (ok && q.next()) {
            const QString name = q.value(1).toString();
            if (here.contains(name))
                competitionsOf[name] << q.value(0).toLongLong();
        }
    }
    if (ok) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // Only refusals within the last refusedAwayMs count. A fixture this table refused earlier
        // can be offered to it again.
        ok = run(q,
                 QStringLiteral("SELECT table_name, competition_id, fixture_number FROM table_assignments "
                                "WHERE state = ? AND changed_ms > ?"),
                 {S::refused(), now - m_limits.refusedAwayMs}, &error);
        while (ok && q.next())
            refusedBy.insert(QStringLiteral("%1|%2|%3").arg(q.value(0).toString()).arg(q.value(1).toLongLong()).arg(q.value(2).toInt()));
    }
    QHash<qint64, std::optional<StoredCompetition>> loaded;
    // Loads each competition at most once per pass. A failed load is kept as empty, so it is
    // reported once and its rows are skipped.
    auto competition = [&](qint64 id) -> const StoredCompetition * {
        auto it = loaded.find(id);
        if (it == loaded.end()) {
            QString e;
            it = loaded.insert(id, m_comps.load(id, &e));
            if (!e.isEmpty())
                reportError(QStringLiteral("compétition %1 illisible : %2").arg(id).arg(e));
        }
        return it->has_value() ? &**it : nullptr;
    };

    QSet<qint64> changed;
    // What no longer holds.
    for (const Row &r : std::as_const(active)) {
        if (!ok)
            break;
        // A table not held here keeps its rows as they are. Its own instance's pass deals with
        // them.
        if (!here.contains(r.table))
            continue;
        const StoredCompetition *s = competition(r.competition);
        if (!s)
            continue;
        const comp::Fixture *f = s->c.fixture(r.fixture);
        QString reason;
        if (!f) {
            reason = QStringLiteral("Ce match n'existe plus dans la compétition (nouveau tirage ?).");
        } else {
            const comp::FixtureStatus st = comp::fixtureStatus(s->c, *f);
            const std::optional<LiveAssignment> a = assignmentOf(*s, *f);
            const QString current = a ? signature(st, a->rules) : QString();
            const bool started = r.state == S::started();
            // A change of players withdraws even a started match. A missing assignment also counts
            // as a change of players.
            if (!a || playersOf(current) != playersOf(r.signature)) {
                reason = QStringLiteral("Les joueurs de ce match ont changé.");
            } else if (!started) {
                if (st.state == comp::FixtureStatus::State::Played)
                    reason = QStringLiteral("Un résultat est déjà enregistré pour ce match.");
                else if (st.state != comp::FixtureStatus::State::Ready)
                    reason = QStringLiteral("Ce match ne se joue plus (abandon d'un joueur).");
                else if (current != r.signature)
                    reason = QStringLiteral("Les règles de ce match ont changé : il est proposé à nouveau.");
            } else if (st.state == comp::FixtureStatus::State::Played) {
                // Under way here, its result typed meanwhile by the organiser: done.
                error = setState(r.id, S::finished(), false, QString());
                // A result typed by the organiser ends the row as finished rather than withdrawn,
                // so the table gets no withdrawal message.
                ok = error.isEmpty();
                activeOfTable.remove(r.table);
                busy[r.competition].erase(r.fixture);
                changed.insert(r.competition);
                continue;
            }
        }
        if (reason.isEmpty())
            continue;
        // The note becomes the text sent to the table at the end of the pass, and the one stored
        // for later queries.
        error = setState(r.id, S::withdrawn(), false, reason);
        ok = error.isEmpty();
        activeOfTable.remove(r.table);
        busy[r.competition].erase(r.fixture);
        changed.insert(r.competition);
        report(QStringLiteral("table « %1 » : match %2 retiré : %3").arg(r.table).arg(r.fixture).arg(reason));
    }
    // The free tables get their next match.
    QHash<QString, LiveAssignment> sent;
    for (const QString &t : std::as_const(here)) {
        if (!ok)
            break;
        // A table that still has an active row, or whose board is not free, gets nothing new.
        if (activeOfTable.contains(t) || !isFree(t))
            continue;
        for (const qint64 cid : competitionsOf.value(t)) {
            const StoredCompetition *s = competition(cid);
            if (!s)
                continue;
            // This is a copy: a refusal only hides the fixture from this table, so the same pass
            // can still offer it to another table.
            std::set<int> skip = busy[cid];
            for (const comp::Fixture &f : s->c.fixtures)
                if (refusedBy.contains(QStringLiteral("%1|%2|%3").arg(t).arg(cid).arg(f.id)))
                    skip.insert(f.id);
            const std::optional<int> next = comp::nextFixture(s->c, skip);
            if (!next)
                continue;
            const comp::Fixture *f = s->c.fixture(*next);
            std::optional<LiveAssignment> a = assignmentOf(*s, *f);
            if (!a)
                continue;
            // Example: competition 12, fixture 5 gives "c12-m5-" followed by the first ten hex
            // characters of a fresh UUID.
            a->id = QStringLiteral("c%1-m%2-%3").arg(cid).arg(*next).arg(QUuid::createUuid().toString(QUuid::Id128).left(10));
            const QString message = compact(LiveCompetitionJson::assignment(*a));
            QSqlQuery q(db);
            ok = run(q,
                     QStringLiteral("INSERT INTO table_assignments (code, competition_id, fixture_number, table_name, "
                                    "state, active, signature, message, note, result_sequence, final, created_at, "
                                    "changed_at, changed_ms) VALUES (?, ?, ?, ?, ?, 1, ?, ?, '', 0, 0, ?, ?, ?)"),
                     {a->id, cid, *next, t, S::proposed(), signature(comp::fixtureStatus(s->c, *f), a->rules), message,
                      nowIso(), nowIso(), now},
                     &error);
            // A failed insert stops this table's loop, and the outer loop stops on !ok, so the
            // whole pass is rolled back.
            if (!ok)
                break;
            // Marks the fixture busy so that a later table in the same pass is not offered the
            // same match.
            busy[cid].insert(*next);
            activeOfTable.insert(t, a->id);
            sent.insert(t, *a);
            changed.insert(cid);
            // A table gets at most one proposal per pass, from the first competition that has a
            // next fixture.
            break;
        }
    }
    if (ok)
        error = commit();
    else
        rollback();
    // When the transaction fails, nothing is sent and m_here is left as it was. The pass retries
    // in one second.
    if (!ok || !error.isEmpty()) {
        reportError(QStringLiteral("attribution des matchs impossible pour le moment : %1").arg(error));
        schedulePass(1000);
        return;
    }
    // Each table held here hears what became of what it was told, then its new match.
    for (const QString &t : std::as_const(here)) {
        Here &h = m_here[t];
        const QString current = activeOfTable.value(t);
        // A table is told only when the row it was told about has been withdrawn. Finished or
        // refused rows change nothing on its side.
        if (!h.told.isEmpty() && h.told != current) {
            QString e;
            const std::optional<Row> old = rowByCode(h.told, &e);
            if (old && old->state == S::withdrawn())
                send(t, LiveCompetitionJson::withdrawn(old->code, old->note));
            h.told.clear();
        }
        const auto a = sent.constFind(t);
        if (a != sent.constEnd()) {
            send(t, LiveCompetitionJson::assignment(*a));
            report(QStringLiteral("table « %1 » : match %2 proposé (%3)").arg(t).arg(a->fixture).arg(a->notice));
        }
        // told follows the active code, so the next pass can see whether that assignment ended.
        if (!current.isEmpty())
            h.told = current;
    }
    // Notices are queued only after the commit, so the pages read the assignments as stored.
    for (const qint64 cid : std::as_const(changed))
        notify(cid);
}

void TableAssigner::tick()
{
    // A proposed match of a table off line (here or anywhere) for long enough goes back to
    // the pool. The table hears it when it connects again and says what it shows.
    QSqlQuery q(m_store.database());
    q.setForwardOnly(true);
    QString error;
    if (!run(q,
             QStringLiteral("SELECT id, competition_id, fixture_number, table_name, changed_ms FROM table_assignments "
                            "WHERE active = 1 AND state IN (?, ?)"),
             {S::proposed(), S::shown()}, &error))
        return;
    struct Stale {
        qint64 id, competition;
        int fixture;
        QString table;
    };
    QList<Stale> stale;
    const qint64 now = nowMs();
    while (q.next()) {
        const QString table = q.value(3).toString();
        const std::optional<LiveTable> t = m_hub.table(table);
        // A table on line anywhere keeps its proposal, even when it is held by another instance.
        if (t && t->online)
            continue;
        // Off-line time counts from the latest of three moments: the row's last change, this
        // process's start and the table's last update. Example: 1000, 5000 and 3000 give 5000, so
        // with offlineWithdrawMs 60000 the row is withdrawn from 65000 onwards.
        const qint64 since = std::max({q.value(4).toLongLong(), m_startMs, t ? t->updatedMs : qint64(0)});
        if (now - since >= m_limits.offlineWithdrawMs)
            stale.append({q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toInt(), table});
    }
    // The select is finished before the updates run on the same connection.
    q.finish();
    QSet<qint64> changed;
    for (const Stale &s : std::as_const(stale)) {
        QSqlQuery u(m_store.database());
        const QString note = QStringLiteral("La table « %1 » était hors ligne : le match a été proposé ailleurs.").arg(s.table);
        // The state and active checks are repeated, so a row started or refused since the select
        // is left alone and affects no row.
        if (!run(u,
                 QStringLiteral("UPDATE table_assignments SET state = ?, active = 0, note = ?, changed_at = ?, "
                                "changed_ms = ? WHERE id = ? AND active = 1 AND state IN (?, ?)"),
                 {S::withdrawn(), note, nowIso(), now, s.id, S::proposed(), S::shown()}, &error)) {
            reportError(QStringLiteral("retrait du match %1 impossible : %2").arg(s.fixture).arg(error));
            continue;
        }
        // Zero affected rows means another instance or message changed the row meanwhile, so
        // nothing is reported.
        if (u.numRowsAffected() > 0) {
            report(QStringLiteral("table « %1 » hors ligne : match %2 retiré").arg(s.table).arg(s.fixture));
            changed.insert(s.competition);
        }
    }
    for (const qint64 cid : std::as_const(changed))
        notify(cid);
    // Withdrawn fixtures are back in the pool, so a pass may offer them to a free table.
    if (!changed.isEmpty())
        schedulePass();
}

// ---- what the tables say ----

void TableAssigner::onState(const QString &table, const QJsonObject &message)
{
    QString code;
    LiveAssignmentState state = LiveAssignmentState::Shown;
    // A non-empty answer means the message is malformed. The table is not told anything.
    const QString bad = LiveCompetitionJson::readAssignmentState(message, &code, &state);
    if (!bad.isEmpty()) {
        report(QStringLiteral("table « %1 » : %2").arg(table, bad));
        return;
    }
    QString error;
    const std::optional<Row> row = rowByCode(code, &error);
    if (!error.isEmpty()) {
        reportError(QStringLiteral("table « %1 » : lecture de son match refusée : %2").arg(table, error));
        return;
    }
    // An unknown code, or one held by another table, is answered with a withdrawal so that the
    // table drops it.
    if (!row || row->table != table) {
        send(table, LiveCompetitionJson::withdrawn(code, QStringLiteral("Ce match n'est pas attribué à cette table.")));
        return;
    }
    // The table may not be in m_here, for example without the competition feature.
    Here *h = m_here.contains(table) ? &m_here[table] : nullptr;
    if (row->active) {
        QString next;
        // Shown only moves a proposed row. Started and Refused apply unless the row is already
        // started, so a repeated state changes nothing.
        if (state == LiveAssignmentState::Shown && row->state == S::proposed())
            next = S::shown();
        else if (state == LiveAssignmentState::Started && row->state != S::started())
            next = S::started();
        else if (state == LiveAssignmentState::Refused && row->state != S::started())
            next = S::refused();
        if (next.isEmpty())
            return;
        // A refusal ends the row. It stays as refused for refusedAwayMs, so passes do not offer
        // that fixture to this table again for that time.
        const bool stillActive = next != S::refused();
        error = setState(row->id, next, stillActive,
                         stillActive ? QString() : QStringLiteral("Refusé à la table « %1 ».").arg(table));
        if (!error.isEmpty()) {
            reportError(QStringLiteral("table « %1 » : état du match %2 non enregistré : %3").arg(table).arg(row->fixture).arg(error));
            return;
        }
        report(QStringLiteral("table « %1 » : match %2 %3").arg(table).arg(row->fixture)
                   .arg(next == S::shown() ? QStringLiteral("affiché")
                        : next == S::started() ? QStringLiteral("commencé")
                                               : QStringLiteral("refusé")));
        // The refusing table is free again and the fixture is back in the pool, so a pass is
        // scheduled.
        if (!stillActive) {
            if (h)
                h->told.clear();
            schedulePass();
        }
        // Shown or proposed, the pages say the same ("proposé à …").
        if (next != S::shown())
            notify(row->competition);
        return;
    }
    // A table that started a match while off line may keep it, but only if revive finds that no
    // one else has started it.
    if (row->state == S::withdrawn() && state == LiveAssignmentState::Started) {
        // Started while the server had taken it back (the table was off line): it stays
        // with the table when nobody else has started it meanwhile.
        if (revive(*row, table, &error)) {
            if (h)
                h->told = row->code;
            report(QStringLiteral("table « %1 » : match %2 repris (commencé hors ligne)").arg(table).arg(row->fixture));
            notify(row->competition);
            schedulePass();
            return;
        }
        if (!error.isEmpty())
            reportError(QStringLiteral("table « %1 » : reprise du match %2 impossible : %3").arg(table).arg(row->fixture).arg(error));
    }
    // The withdrawal is sent again for any state except Refused. The note is read again and falls
    // back to the earlier one if that read fails.
    if (row->state == S::withdrawn() && state != LiveAssignmentState::Refused) {
        QString e;
        const std::optional<Row> fresh = rowByCode(code, &e);
        send(table, LiveCompetitionJson::withdrawn(code, fresh ? fresh->note : row->note));
    }
}

// Returns false with an empty error when keeping the match is simply impossible. A non-empty error
// means the base failed. Everything is decided in one transaction.
bool TableAssigner::revive(const Row &row, const QString &table, QString *error)
{
    if (!begin(error))
        return false;
    QString e;
    // A load error only makes revive impossible. It is not reported.
    const std::optional<StoredCompetition> s = m_comps.load(row.competition, &e);
    const comp::Fixture *f = s ? s->c.fixture(row.fixture) : nullptr;
    bool possible = f != nullptr;
    if (possible) {
        const comp::FixtureStatus st = comp::fixtureStatus(s->c, *f);
        const std::optional<LiveAssignment> a = assignmentOf(*s, *f);
        // The fixture must still be ready to play with the same players as when it was assigned. A
        // change of rules alone does not block it.
        possible = st.state == comp::FixtureStatus::State::Ready && a
            && playersOf(signature(st, a->rules)) == playersOf(row.signature);
    }
    // Whoever holds the fixture or the table now must not have started it.
    struct Other {
        qint64 id;
        QString table, state;
    };
    QList<Other> others;
    if (possible) {
        QSqlQuery q(m_store.database());
        if (!run(q,
                 QStringLiteral("SELECT id, table_name, state FROM table_assignments WHERE active = 1 AND "
                                "((competition_id = ? AND fixture_number = ?) OR table_name = ?)"),
                 {row.competition, row.fixture, table}, error)) {
            rollback();
            return false;
        }
        while (q.next()) {
            others.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()});
            // Every other active row is still collected, but any one already started makes revive
            // impossible.
            possible = possible && q.value(2).toString() != S::started();
        }
    }
    if (!possible) {
        rollback();
        return false;
    }
    // The others are the rows of the same fixture at other tables, and any other active match of
    // this table. Each one is withdrawn with its own note.
    for (const Other &o : std::as_const(others)) {
        const QString note = o.table == table ? QStringLiteral("La table a commencé un autre match.")
                                              : QStringLiteral("Ce match a commencé à la table « %1 ».").arg(table);
        *error = setState(o.id, S::withdrawn(), false, note);
        if (!error->isEmpty()) {
            rollback();
            return false;
        }
    }
    *error = setState(row.id, S::started(), true, QString());
    if (error->isEmpty())
        *error = commit();
    else
        rollback();
    if (!error->isEmpty())
        return false;
    // The table that had it proposed hears of it (here at once; elsewhere from its pass).
    for (const Other &o : std::as_const(others)) {
        if (o.table == table || !m_here.contains(o.table))
            continue;
        Here &h = m_here[o.table];
        QString e2;
        // A table is only told if the row it was last told about is the one just withdrawn.
        const std::optional<Row> old = h.told.isEmpty() ? std::nullopt : rowByCode(h.told, &e2);
        if (old && old->id == o.id) {
            send(o.table, LiveCompetitionJson::withdrawn(old->code, old->note));
            h.told.clear();
        }
    }
    return true;
}

void TableAssigner::onResult(const QString &table, const QString &peer, const QJsonObject &message)
{
    LiveResultMessage m;
    const QString bad = LiveCompetitionJson::readResult(message, &m);
    if (!bad.isEmpty()) {
        // The id is cut to maxIdLength before it is echoed back. A message without an id gets no
        // answer.
        const QString id = message.value(QStringLiteral("id")).toString().left(LiveCompetitionJson::maxIdLength);
        report(QStringLiteral("table « %1 » : %2").arg(table, bad));
        if (!id.isEmpty())
            send(table, LiveCompetitionJson::resultRefused(id, bad));
        return;
    }
    QString refusal;
    qint64 competition = 0;
    const QString failure = storeResult(table, peer, m, message, &refusal, &competition);
    if (!failure.isEmpty()) {
        // Not stored, not refused: the table keeps it and sends it again once connected again.
        reportError(QStringLiteral("table « %1 » : résultat non enregistré : %2").arg(table, failure));
        // Dropping the connection makes the table reconnect, and then it sends the result again.
        m_hub.dropTable(table, QStringLiteral("résultat non enregistré pour le moment (base indisponible)"));
        return;
    }
    if (!refusal.isEmpty()) {
        report(QStringLiteral("table « %1 » : résultat refusé : %2").arg(table, refusal));
        send(table, LiveCompetitionJson::resultRefused(m.id, refusal));
        return;
    }
    send(table, LiveCompetitionJson::resultAck(m.id));
    // competition is still 0 when the same sending id was already stored, so a plain repeat makes
    // no notice and no pass.
    if (competition) {
        notify(competition);
        schedulePass();
    }
}

// A non-empty return is a base failure. A refusal returns empty with *refusal set. Every path ends
// the batch it opened.
QString TableAssigner::storeResult(const QString &table, const QString &peer, const LiveResultMessage &m,
                                   const QJsonObject &raw, QString *refusal, qint64 *competition)
{
    QString error = m_store.beginBatch();
    if (!error.isEmpty())
        return error;
    QSqlDatabase db = m_store.database();
    // A refusal rolls the batch back too. Nothing written before it survives.
    auto refuse = [&](const QString &why) {
        m_store.endBatch(false);
        *refusal = why;
        return QString();
    };
    auto fail = [&](const QString &why) {
        m_store.endBatch(false);
        return why.isEmpty() ? QStringLiteral("erreur inconnue") : why;
    };
    // This sending, stored already: answered again, never stored twice.
    {
        QSqlQuery q(db);
        // The sending id is looked up first, so a repeat ends here with nothing written and no
        // refusal.
        if (!run(q, QStringLiteral("SELECT 1 FROM table_results WHERE id = ?"), {m.id}, &error))
            return fail(error);
        if (q.next()) {
            q.finish();
            m_store.endBatch(false);
            return QString();
        }
    }
    const std::optional<Row> row = rowByCode(m.assignment, &error);
    if (!error.isEmpty())
        return fail(error);
    if (!row)
        return refuse(QStringLiteral("Ce match n'est pas connu du serveur."));
    if (row->table != table)
        return refuse(QStringLiteral("Ce match est attribué à la table « %1 », pas à celle-ci.").arg(row->table));
    if (row->state == S::withdrawn())
        return refuse(QStringLiteral("Ce match a été retiré de cette table. ") + row->note);
    if (row->state == S::refused())
        return refuse(QStringLiteral("Ce match a été refusé à cette table."));
    *competition = row->competition;
    // Every accepted sending leaves one receipt under its id. That receipt is what later makes a
    // repeat end early.
    auto receipt = [&](const QString &outcome, const QVariant &sheetId) {
        QSqlQuery q(db);
        return run(q,
                   QStringLiteral("INSERT INTO table_results (id, assignment_id, sequence, final, sheet_id, outcome, "
                                  "message, table_name, peer, received_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {m.id, row->id, m.sequence, m.final ? 1 : 0, sheetId, outcome, compact(raw), text(table), text(peer),
                    nowIso()},
                   &error);
    };
    // A null LongLong binds SQL NULL for sheet_id when no sheet was stored.
    const QVariant noSheet(QMetaType(QMetaType::LongLong));
    // An older sending, or the same result again (under another id): nothing changes but
    // "final".
    if (m.sequence < row->sequence || (m.sequence == row->sequence && (!m.final || row->final))) {
        if (!receipt(QStringLiteral("deja"), noSheet))
            return fail(error);
        return m_store.endBatch(true);
    }
    if (m.sequence == row->sequence) {
        QSqlQuery q(db);
        if (!run(q, QStringLiteral("UPDATE table_assignments SET final = 1, changed_at = ?, changed_ms = ? WHERE id = ?"),
                 {nowIso(), nowMs(), row->id}, &error)
            || !receipt(QStringLiteral("final"), noSheet))
            return fail(error);
        return m_store.endBatch(true);
    }
    // A higher sequence is a correction, and it is refused once the row is final.
    if (row->final)
        return refuse(QStringLiteral("Le résultat de ce match est déjà définitif (la table a commencé le match suivant) : "
                                     "correction refusée."));

    // A first result, or a correction: checked against the competition before anything is
    // written, so that a refusal is told as one and a failure of the base as one.
    const std::optional<StoredCompetition> s = m_comps.load(row->competition, &error);
    if (!s)
        return error.isEmpty() ? refuse(QStringLiteral("La compétition de ce match n'existe plus.")) : fail(error);
    const comp::Fixture *f = s->c.fixture(row->fixture);
    if (!f)
        return refuse(QStringLiteral("Ce match n'existe plus dans la compétition."));
    const comp::FixtureStatus st = comp::fixtureStatus(s->c, *f);
    // Only the players' part of the signature is compared. Rules that changed since the assignment
    // do not refuse the result.
    if (QStringLiteral("%1-%2").arg(st.player[0]).arg(st.player[1]) != playersOf(row->signature))
        return refuse(QStringLiteral("Les joueurs de ce match ont changé depuis qu'il a été attribué : "
                                     "l'organisateur saisira le résultat."));
    const bool hadResult = s->c.results.count(f->id) > 0;
    const ResultInfo info = s->resultInfo.value(f->id);
    if (hadResult && info.validated)
        return refuse(QStringLiteral("Le résultat de ce match est déjà validé par l'organisateur : "
                                     "la feuille n'est pas prise en compte."));
    const SheetParseResult parsed = SheetParse::parse(m.sheet);
    // The sheet must read as exactly one sheet with no stray lines.
    if (parsed.sheets.size() != 1 || parsed.skippedLines > 0)
        return refuse(QStringLiteral("Feuille illisible : un en-tête (noms et date) puis une ligne par reprise attendus."));
    const ParsedSheet &sheet = parsed.sheets.first();
    const comp::Player *p0 = s->c.player(st.player[0]), *p1 = s->c.player(st.player[1]);
    // Players swapped on the sheet are only detected when the two display names differ.
    if (p0 && p1 && p0->displayName() != p1->displayName() && sheet.name1 == p1->displayName()
        && sheet.name2 == p0->displayName())
        return refuse(QStringLiteral("Les joueurs de la feuille sont inversés : %1 doit être le joueur 1.")
                          .arg(p0->displayName()));
    // The table's winner is passed as the referee's decision only when the table says the referee
    // decided.
    const std::optional<int> referee =
        m.decidedBy == LiveTieBreak::Referee ? std::optional<int>(m.winner) : std::nullopt;
    comp::MatchResult result;
    const QString why = comp::resultFromSheet(m.rules.settings, sheet.rows, comp::drawContext(s->c, *f, referee), &result);
    if (!why.isEmpty())
        return refuse(QStringLiteral("Feuille refusée : ") + why);
    const int serverPoints[2] = {result.side[0].matchPoints, result.side[1].matchPoints};
    // The server works the result out again from the sheet, and the winner, match points and way
    // of deciding must all agree with what the table sent.
    if (result.winner != m.winner || serverPoints[0] != m.matchPoints[0] || serverPoints[1] != m.matchPoints[1]
        || tieBreakOf(result.decidedBy) != m.decidedBy)
        return refuse(QStringLiteral("Le résultat envoyé (%1) ne suit pas la feuille et ses règles (%2).")
                          .arg(winnerText(m.winner, m.matchPoints), winnerText(result.winner, serverPoints)));
    {
        // recordResult runs on a copy, so a rule of the competition can refuse the result before
        // anything is written.
        comp::Competition trial = s->c;
        const QString e = comp::recordResult(trial, f->id, result);
        if (!e.isEmpty())
            return refuse(e);
    }

    // Stored: the sheet (once, by its hash), the fixture's result, the sheet's rules, the
    // assignment's state and the receipt, in this one transaction.
    const qint64 fixtureRow = s->fixtureRows.value(f->id);
    error = m_comps.recordTableResult(fixtureRow, sheet, m.rules.settings, referee, table, peer);
    if (!error.isEmpty())
        return fail(error);
    qint64 sheetId = 0;
    {
        QSqlQuery q(db);
        if (!run(q, QStringLiteral("SELECT sheet_id FROM results WHERE fixture_id = ?"), {fixtureRow}, &error))
            return fail(error);
        // The stored result must point to a sheet, since the rules row below is keyed by that
        // sheet.
        if (!q.next() || q.value(0).isNull())
            return fail(QStringLiteral("résultat sans feuille après son enregistrement"));
        sheetId = q.value(0).toLongLong();
    }
    {
        QSqlQuery q(db);
        // An upsert: storing the same sheet again replaces its rules row instead of failing.
        if (!run(q,
                 QStringLiteral("INSERT INTO sheet_rules (sheet_id, rules, winner, match_points1, match_points2, decided_by) "
                                "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (sheet_id) DO UPDATE SET rules = excluded.rules, "
                                "winner = excluded.winner, match_points1 = excluded.match_points1, "
                                "match_points2 = excluded.match_points2, decided_by = excluded.decided_by"),
                 {sheetId, compact(LiveCompetitionJson::rules(m.rules)), result.winner, serverPoints[0], serverPoints[1],
                  decisionName(tieBreakOf(result.decidedBy))},
                 &error))
            return fail(error);
    }
    // The sheet a correction replaces leaves the sheets (the receipts keep what it was):
    // a match corrected is one match on the players' pages, not two.
    if (hadResult && info.source == QLatin1String("table") && info.sheetId > 0 && info.sheetId != sheetId) {
        QSqlQuery q(db);
        if (!run(q,
                 QStringLiteral("DELETE FROM sheets WHERE id = ? AND source = 'table' AND NOT EXISTS "
                                "(SELECT 1 FROM results r WHERE r.sheet_id = sheets.id)"),
                 {info.sheetId}, &error))
            return fail(error);
    }
    {
        QSqlQuery q(db);
        // The row ends inactive with the stored sequence and final flag, which later sendings are
        // compared against.
        if (!run(q,
                 QStringLiteral("UPDATE table_assignments SET state = ?, active = 0, result_sequence = ?, final = ?, "
                                "changed_at = ?, changed_ms = ? WHERE id = ?"),
                 {S::finished(), m.sequence, m.final ? 1 : 0, nowIso(), nowMs(), row->id}, &error))
            return fail(error);
    }
    if (!receipt(QStringLiteral("enregistre"), sheetId))
        return fail(error);
    // The log line is written only when the batch commits. A commit error is returned as a
    // failure.
    error = m_store.endBatch(true);
    if (error.isEmpty())
        report(QStringLiteral("table « %1 » : résultat du match %2 enregistré (%3, envoi %4%5)")
                   .arg(table).arg(row->fixture).arg(winnerText(result.winner, serverPoints)).arg(m.sequence)
                   .arg(m.final ? QStringLiteral(", définitif") : QString()));
    return error;
}
