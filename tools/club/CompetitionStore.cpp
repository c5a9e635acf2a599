/*
 * Keeps the competitions, their organisers, sessions, audit log and players in an SQL base through
 * Qt's SQL module, written once for SQLite and PostgreSQL. migrate() brings the schema up to
 * schemaVersion while holding a lock, so only one instance upgrades at a time. load() builds a
 * StoredCompetition from the competition's tables, and save() writes it back whole under an
 * optimistic check on the revision column; saveResult() writes one result under the same check.
 * recordResult() reloads, applies and saves, and tries again when another writer moved the
 * revision first. recordTableResult() stores a table's sheet and then goes through recordResult().
 * Enums are stored as French words through pairs of name/of functions.
 */
#include "CompetitionStore.h"

#include "SqlBind.h"
#include "Translation.h"

#include "SheetRules.h"

#include <QDateTime>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// What save() says when another organiser saved the competition first; recordResult()
// tries again on it (the text is compared in the language it was written in).
QString modifiedMeanwhile()
{
    // Built afresh on each call. recordResult() compares what saveResult() returned against a new
    // call, so both calls must give the same text, which holds while the language stays the same.
    return ztr("CompetitionStore", "la compétition a été modifiée entre-temps (par un autre organisateur ?) : "
                                   "rechargez la page et recommencez");
}

using ClubSql::run;
using ClubSql::sqlError;
using ClubSql::text;

// UTC with milliseconds, used for created_at, audit times and recorded_at. Every stamp has the
// same fixed shape, so comparing them as text follows time order.
QString nowIso()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// The names the base keeps for the enums: words, so a base read by hand says what it holds.
QString formatName(comp::Format f)
{
    // The empty string is reached only for a value outside the enum. formatOf() reads that empty
    // string, like any other unknown word, back as RoundRobin.
    switch (f) {
    case comp::Format::RoundRobin: return QStringLiteral("poule-unique");
    case comp::Format::PoolsThenKnockout: return QStringLiteral("poules-puis-tableau");
    case comp::Format::Knockout: return QStringLiteral("tableau");
    }
    return QString();
}
// Only the two other words are tested. "poule-unique", an empty string and any unknown text all
// give RoundRobin.
comp::Format formatOf(const QString &s)
{
    if (s == QLatin1String("poules-puis-tableau"))
        return comp::Format::PoolsThenKnockout;
    if (s == QLatin1String("tableau"))
        return comp::Format::Knockout;
    return comp::Format::RoundRobin;
}
// Each word must match a test in slotKindOf(), or the kind reads back as Bye.
QString slotKindName(comp::Slot::Kind k)
{
    switch (k) {
    case comp::Slot::Kind::Player: return QStringLiteral("joueur");
    case comp::Slot::Kind::WinnerOf: return QStringLiteral("vainqueur");
    case comp::Slot::Kind::LoserOf: return QStringLiteral("perdant");
    case comp::Slot::Kind::Bye: return QStringLiteral("exempt");
    }
    return QString();
}
// Unknown text falls to Bye, so a fixture whose slot kind can't be read gets an empty slot instead
// of a wrong player reference.
comp::Slot::Kind slotKindOf(const QString &s)
{
    if (s == QLatin1String("joueur"))
        return comp::Slot::Kind::Player;
    if (s == QLatin1String("vainqueur"))
        return comp::Slot::Kind::WinnerOf;
    if (s == QLatin1String("perdant"))
        return comp::Slot::Kind::LoserOf;
    return comp::Slot::Kind::Bye;
}
// Each word must match decisionOf(). Rules is the fallback both ways: an empty name reads back as
// Rules.
QString decisionName(comp::Decision d)
{
    switch (d) {
    case comp::Decision::Rules: return QStringLiteral("regles");
    case comp::Decision::FurtherInnings: return QStringLiteral("reprises");
    case comp::Decision::Referee: return QStringLiteral("arbitre");
    }
    return QString();
}
// Anything but "reprises" or "arbitre", including "regles", gives Rules.
comp::Decision decisionOf(const QString &s)
{
    if (s == QLatin1String("reprises"))
        return comp::Decision::FurtherInnings;
    if (s == QLatin1String("arbitre"))
        return comp::Decision::Referee;
    return comp::Decision::Rules;
}

// Version 2: the competitions. Statements written once for both bases ("%1": the id column).
const char *const kVersion2[] = {
    "CREATE TABLE organisers (%1, name TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL, "
    "created_at TEXT NOT NULL, changed_at TEXT NOT NULL)",
    "CREATE TABLE organiser_sessions (token_hash TEXT PRIMARY KEY, "
    "organiser_id BIGINT NOT NULL REFERENCES organisers(id) ON DELETE CASCADE, "
    "created_at BIGINT NOT NULL, last_seen BIGINT NOT NULL)",
    "CREATE TABLE audit (%1, at TEXT NOT NULL, organiser TEXT NOT NULL, address TEXT NOT NULL, "
    "action TEXT NOT NULL, detail TEXT NOT NULL)",
    "CREATE TABLE players (%1, last_name TEXT NOT NULL, first_name TEXT NOT NULL, "
    "licence TEXT NOT NULL, club TEXT NOT NULL)",
    "CREATE INDEX players_licence ON players (licence)",
    "CREATE TABLE player_averages (player_id BIGINT NOT NULL REFERENCES players(id) ON DELETE CASCADE, "
    "discipline TEXT NOT NULL, average INTEGER NOT NULL, PRIMARY KEY (player_id, discipline))",
    "CREATE TABLE competitions (%1, name TEXT NOT NULL, discipline TEXT NOT NULL, format TEXT NOT NULL, "
    "distance INTEGER NOT NULL, innings_limit INTEGER NOT NULL, handicap INTEGER NOT NULL, "
    "egalisation INTEGER NOT NULL, temps_coup INTEGER NOT NULL, alerte_coup INTEGER NOT NULL, "
    "prolongations INTEGER NOT NULL, prolongation_auto INTEGER NOT NULL, pool_size INTEGER NOT NULL, "
    "qualifiers INTEGER NOT NULL, third_place INTEGER NOT NULL, draw_decider TEXT NOT NULL, "
    "forfeit_mode TEXT NOT NULL, ffb_nombd TEXT NOT NULL, ffb_mode TEXT NOT NULL, "
    "created_at TEXT NOT NULL, revision INTEGER NOT NULL)",
    "CREATE TABLE competition_tables (competition_id BIGINT NOT NULL REFERENCES competitions(id) "
    "ON DELETE CASCADE, position INTEGER NOT NULL, name TEXT NOT NULL, PRIMARY KEY (competition_id, position))",
    "CREATE TABLE handicap_rows (competition_id BIGINT NOT NULL REFERENCES competitions(id) ON DELETE CASCADE, "
    "position INTEGER NOT NULL, discipline TEXT NOT NULL, from_average INTEGER NOT NULL, "
    "distance INTEGER NOT NULL, innings_limit INTEGER NOT NULL, PRIMARY KEY (competition_id, position))",
    "CREATE TABLE competition_players (competition_id BIGINT NOT NULL REFERENCES competitions(id) "
    "ON DELETE CASCADE, player_id BIGINT NOT NULL REFERENCES players(id), withdrawn INTEGER NOT NULL, "
    "PRIMARY KEY (competition_id, player_id))",
    "CREATE TABLE pools (competition_id BIGINT NOT NULL REFERENCES competitions(id) ON DELETE CASCADE, "
    "pool_index INTEGER NOT NULL, position INTEGER NOT NULL, player_id BIGINT NOT NULL REFERENCES players(id), "
    "PRIMARY KEY (competition_id, pool_index, position))",
    "CREATE TABLE fixtures (%1, competition_id BIGINT NOT NULL REFERENCES competitions(id) ON DELETE CASCADE, "
    "number INTEGER NOT NULL, play_order INTEGER NOT NULL, stage TEXT NOT NULL, pool_index INTEGER NOT NULL, "
    "round INTEGER NOT NULL, position INTEGER NOT NULL, third_place INTEGER NOT NULL, "
    "slot1_kind TEXT NOT NULL, slot1_ref BIGINT NOT NULL, slot2_kind TEXT NOT NULL, slot2_ref BIGINT NOT NULL, "
    "UNIQUE (competition_id, number))",
    "CREATE TABLE results (fixture_id BIGINT PRIMARY KEY REFERENCES fixtures(id) ON DELETE CASCADE, "
    "sheet_id BIGINT REFERENCES sheets(id), "
    "points1 INTEGER NOT NULL, points2 INTEGER NOT NULL, innings1 INTEGER NOT NULL, innings2 INTEGER NOT NULL, "
    "best1 INTEGER NOT NULL, best2 INTEGER NOT NULL, distance1 INTEGER NOT NULL, distance2 INTEGER NOT NULL, "
    "match_points1 INTEGER NOT NULL, match_points2 INTEGER NOT NULL, innings_limit INTEGER NOT NULL, "
    "winner INTEGER NOT NULL, decided_by TEXT NOT NULL, extra_innings INTEGER NOT NULL, "
    "extra_points1 INTEGER NOT NULL, extra_points2 INTEGER NOT NULL, played_on TEXT NOT NULL, "
    "table_name TEXT NOT NULL, validated INTEGER NOT NULL, source TEXT NOT NULL, recorded_at TEXT NOT NULL)",
    "CREATE INDEX results_sheet ON results (sheet_id)",
};

// The order here must match settingsValues(), the positional reads in load() and the SET list in
// save(). createCompetition() appends created_at and a literal revision after these 18 columns. A
// column added in one place and not the others shifts every later value.
const char *kCompetitionColumns =
    "name, discipline, format, distance, innings_limit, handicap, egalisation, temps_coup, "
    "alerte_coup, prolongations, prolongation_auto, pool_size, qualifiers, third_place, "
    "draw_decider, forfeit_mode, ffb_nombd, ffb_mode";

// Booleans are stored as 0/1 integers. The two policies are stored as a word, and any value other
// than Referee or Voided is written as the other word. load() reads "arbitre" as Referee and
// everything else as FurtherInnings, so the pair round-trips.
QVariantList settingsValues(const comp::CompetitionSettings &s, const QString &nombd, const QString &mode)
{
    return {text(s.name), text(s.discipline), formatName(s.format), s.distance, s.inningsLimit,
            int(s.handicap), int(s.egalisation), s.tempsCoup, s.alerteCoup, s.prolongations,
            int(s.prolongationAuto), s.poolSize, s.qualifiersPerPool, int(s.thirdPlaceMatch),
            s.drawDecider == comp::DrawDecider::Referee ? QStringLiteral("arbitre") : QStringLiteral("reprises"),
            s.forfeitMode == comp::ForfeitMode::Voided ? QStringLiteral("annule") : QStringLiteral("compte"),
            text(nombd), text(mode)};
}

// A transaction that rolls back unless committed; `nested`: part of the caller's, which
// commits or rolls back (a table's result: its sheet, result and receipt in one commit).
class Transaction {
public:
    // When nested, nothing is started and the object counts as open at once. Otherwise open()
    // reports whether the base accepted the BEGIN.
    explicit Transaction(QSqlDatabase db, bool nested = false) : m_db(std::move(db)), m_nested(nested)
    {
        m_open = nested || m_db.transaction();
    }
    // Every early return in a caller lands here with m_open still true, so its work is rolled
    // back. Nested ones are left to the outer transaction, which decides for the whole.
    ~Transaction()
    {
        if (m_open && !m_nested)
            m_db.rollback();
    }
    bool open() const { return m_open; }
    // m_open is cleared first so the destructor never rolls back after a commit. When nested, the
    // outer transaction commits later.
    QString commit()
    {
        m_open = false;
        if (m_nested)
            return QString();
        // The error is read before rollback() runs, because the rollback can replace the base's
        // last error.
        if (!m_db.commit()) {
            const QString e = sqlError(ztr("CompetitionStore", "validation refusée par la base"), m_db.lastError());
            m_db.rollback();
            return e;
        }
        return QString();
    }
    // Meant right after the constructor found the base refused to begin, while lastError() still
    // describes that refusal.
    QString failure() const { return sqlError(ztr("CompetitionStore", "transaction refusée"), m_db.lastError()); }
private:
    QSqlDatabase m_db;
    bool m_nested = false;
    bool m_open = false;
};

// Replaces all of a player's averages: it deletes them, then inserts one row for each discipline
// in the map. An empty map leaves the player with none. It runs on the caller's query, so it joins
// the caller's transaction. It returns the first refusal, or an empty string.
QString playerAverages(QSqlQuery &q, qint64 id, const comp::Player &p)
{
    QString error;
    if (!run(q, QStringLiteral("DELETE FROM player_averages WHERE player_id = ?"), {id}, &error,
             ztr("CompetitionStore", "enregistrement des moyennes refusé")))
        return error;
    for (auto it = p.referenceAverage.constBegin(); it != p.referenceAverage.constEnd(); ++it)
        if (!run(q, QStringLiteral("INSERT INTO player_averages (player_id, discipline, average) VALUES (?, ?, ?)"),
                 {id, it.key(), it.value()}, &error, ztr("CompetitionStore", "enregistrement des moyennes refusé")))
            return error;
    return QString();
}

// One result's row (a fixture has at most one), with what the base keeps beside it.
bool writeResult(QSqlQuery &q, qint64 fixtureRow, const comp::MatchResult &r, const ResultInfo &info, QString *error)
{
    // An upsert keyed on fixture_id, so a fixture keeps at most one result row and a second result
    // overwrites the first. A sheet id of 0 or less is written as a typed SQL NULL, so the
    // reference to sheets is not checked against a row that does not exist. An invalid date is
    // written as empty text, and load() reads that back as an invalid QDate.
    return run(q, QStringLiteral(
                      "INSERT INTO results (fixture_id, sheet_id, points1, points2, innings1, innings2, best1, best2, "
                      "distance1, distance2, match_points1, match_points2, innings_limit, winner, decided_by, "
                      "extra_innings, extra_points1, extra_points2, played_on, table_name, validated, source, recorded_at) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                      "ON CONFLICT (fixture_id) DO UPDATE SET sheet_id = excluded.sheet_id, points1 = excluded.points1, "
                      "points2 = excluded.points2, innings1 = excluded.innings1, innings2 = excluded.innings2, "
                      "best1 = excluded.best1, best2 = excluded.best2, distance1 = excluded.distance1, "
                      "distance2 = excluded.distance2, match_points1 = excluded.match_points1, "
                      "match_points2 = excluded.match_points2, innings_limit = excluded.innings_limit, "
                      "winner = excluded.winner, decided_by = excluded.decided_by, "
                      "extra_innings = excluded.extra_innings, extra_points1 = excluded.extra_points1, "
                      "extra_points2 = excluded.extra_points2, played_on = excluded.played_on, "
                      "table_name = excluded.table_name, validated = excluded.validated, source = excluded.source, "
                      "recorded_at = excluded.recorded_at"),
               {fixtureRow, info.sheetId > 0 ? QVariant(info.sheetId) : QVariant(QMetaType(QMetaType::LongLong)),
                r.side[0].points, r.side[1].points, r.side[0].innings, r.side[1].innings, r.side[0].bestRun,
                r.side[1].bestRun, r.side[0].distance, r.side[1].distance, r.side[0].matchPoints,
                r.side[1].matchPoints, r.inningsLimit, r.winner, decisionName(r.decidedBy), r.extraInnings,
                r.extraPoints[0], r.extraPoints[1],
                r.date.isValid() ? r.date.toString(Qt::ISODate) : QString(QLatin1String("")), text(r.table),
                int(info.validated), info.source, info.recordedAt},
               error, QStringLiteral("enregistrement de la compétition refusé"));
}

} // namespace

// Runs every step below inside one explicit transaction, opened with raw SQL. It returns an empty
// string when the base is at schemaVersion, or a message after rolling back.
QString CompetitionStore::migrate(QSqlDatabase db, bool postgres)
{
    QSqlQuery q(db);
    // Created outside the transaction and only if absent, so every call can rely on the table
    // before it locks or reads it.
    if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)")))
        return sqlError(ztr("CompetitionStore", "impossible de créer la table des versions"), q.lastError());
    // One instance upgrades, the others wait for it and then find the new version.
    if (!q.exec(postgres ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE")))
        return sqlError(ztr("CompetitionStore", "mise à jour de la base refusée"), q.lastError());
    // Takes the message from q before rolling back. The rollback runs on a fresh query, so q's
    // error is not disturbed.
    auto fail = [&](const QString &what) {
        const QString e = sqlError(what, q.lastError());
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return e;
    };
    // On PostgreSQL a plain BEGIN takes no lock, so an exclusive lock on schema_version makes a
    // second migrator wait here until this one commits. On SQLite, BEGIN IMMEDIATE has already
    // taken the write lock.
    if (postgres && !q.exec(QStringLiteral("LOCK TABLE schema_version IN EXCLUSIVE MODE")))
        return fail(ztr("CompetitionStore", "mise à jour de la base refusée"));
    if (!q.exec(QStringLiteral("SELECT MAX(version) FROM schema_version")))
        return fail(ztr("CompetitionStore", "version de la base illisible"));
    // No row: a base of the sheets alone (version 1), as the program made before.
    int version = 1;
    // MAX over an empty table still returns one row, holding NULL. That NULL is what leaves
    // version at 1.
    if (q.next() && !q.value(0).isNull())
        version = q.value(0).toInt();
    // Releases the result set before the same query runs the statements that follow.
    q.finish();
    // A newer base is refused untouched. For example, with stored version 4 and schemaVersion 3,
    // the message names both numbers and nothing is written.
    if (version > schemaVersion) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return ztr("CompetitionStore", "la base est d'une version plus récente (%1) que ce programme (%2) : "
                              "mettez zelvano-club à jour")
            .arg(version).arg(schemaVersion);
    }
    // Nothing to do, but the transaction and its lock must still be closed, or other instances
    // waiting on them stay blocked.
    if (version == schemaVersion) {
        QSqlQuery(db).exec(QStringLiteral("COMMIT"));
        return QString();
    }
    // The id column put into the "%1" statements. SQLite's INTEGER PRIMARY KEY takes the row's own
    // id. PostgreSQL needs an identity column, and BY DEFAULT still accepts an explicit id.
    const QString id = postgres ? QStringLiteral("id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")
                                : QStringLiteral("id INTEGER PRIMARY KEY");
    // Each step runs only for bases below it. A base at 1 runs both the version 2 and version 3
    // statements. A base at 2 runs only version 3. Everything commits or rolls back together.
    if (version < 2) {
        for (const char *s : kVersion2) {
            QString sql = QString::fromLatin1(s);
            // Only statements with an id column are formatted. Index and join-table statements run
            // exactly as written.
            if (sql.contains(QLatin1String("%1")))
                sql = sql.arg(id);
            if (!q.exec(sql))
                return fail(ztr("CompetitionStore", "mise à jour de la base (version %1) refusée").arg(2));
        }
    }
    // Version 3: the tables of a competition day (assignments, results sent by the tables).
    if (version < 3) {
        // The statements come from TableStore, so both stores' tables are created in the same
        // transaction and under the same version number.
        for (const QString &sql : TableStore::schemaStatements(postgres))
            if (!q.exec(sql))
                return fail(ztr("CompetitionStore", "mise à jour de la base (version %1) refusée").arg(3));
    }
    // The table is emptied, then holds one row with the new version. MAX() then reads that value
    // on the next start.
    if (!q.exec(QStringLiteral("DELETE FROM schema_version"))
        || !q.exec(QStringLiteral("INSERT INTO schema_version (version) VALUES (%1)").arg(schemaVersion)))
        return fail(ztr("CompetitionStore", "mise à jour de la base refusée"));
    // Committed with raw SQL because the transaction was opened with raw SQL, not through
    // QSqlDatabase.
    if (!q.exec(QStringLiteral("COMMIT")))
        return fail(ztr("CompetitionStore", "mise à jour de la base refusée"));
    return QString();
}

// ---- organisers, sessions, audit ----

QString CompetitionStore::setOrganiserPassword(const QString &name, const QString &hash, bool *created)
{
    QSqlQuery q(db());
    QString error;
    const QString now = nowIso();
    // Tries the update first and inserts only when no row matched. One call therefore both creates
    // an organiser and changes a password; the UNIQUE name keeps one row for each name.
    if (!run(q, QStringLiteral("UPDATE organisers SET password_hash = ?, changed_at = ? WHERE name = ?"),
             {hash, now, name}, &error, ztr("CompetitionStore", "enregistrement du mot de passe refusé")))
        return error;
    *created = q.numRowsAffected() == 0;
    // created tells the caller which of the two happened. Sessions are ended only on a change,
    // because a new organiser has none.
    if (*created
        && !run(q, QStringLiteral("INSERT INTO organisers (name, password_hash, created_at, changed_at) VALUES (?, ?, ?, ?)"),
                {name, hash, now, now}, &error, ztr("CompetitionStore", "enregistrement de l'organisateur refusé")))
        return error;
    // A new password ends the sessions opened with the old one.
    if (!*created
        && !run(q, QStringLiteral("DELETE FROM organiser_sessions WHERE organiser_id IN "
                                  "(SELECT id FROM organisers WHERE name = ?)"),
                {name}, &error, ztr("CompetitionStore", "fin des sessions refusée")))
        return error;
    return QString();
}

// Returns nullopt both when the query is refused and when no organiser has the name. Only the
// refusal goes through run() with `error`.
std::optional<OrganiserAccount> CompetitionStore::organiser(const QString &name, QString *error) const
{
    QSqlQuery q(db());
    if (!run(q, QStringLiteral("SELECT id, name, password_hash FROM organisers WHERE name = ?"), {name}, error,
             ztr("CompetitionStore", "lecture des organisateurs refusée")))
        return std::nullopt;
    if (!q.next())
        return std::nullopt;
    return OrganiserAccount{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
}

// `now` is in seconds: a week is 7 × 86400 = 604800 seconds. The cleanup's outcome is ignored, and
// only the insert decides the result.
QString CompetitionStore::createSession(qint64 organiserId, const QString &tokenHash, qint64 now)
{
    QSqlQuery q(db());
    QString error;
    // Sessions idle for a week are gone in any case: the table does not grow without end.
    run(q, QStringLiteral("DELETE FROM organiser_sessions WHERE last_seen < ?"), {now - 7 * 86400}, &error,
        QString());
    // Keeps a refused cleanup from becoming the return value when the insert succeeds.
    error.clear();
    run(q, QStringLiteral("INSERT INTO organiser_sessions (token_hash, organiser_id, created_at, last_seen) "
                          "VALUES (?, ?, ?, ?)"),
        {tokenHash, organiserId, now, now}, &error, ztr("CompetitionStore", "ouverture de la session refusée"));
    return error;
}

// Looks the session up by the hash of its token and joins the organiser to get the name. An
// unknown hash gives nullopt with no error.
std::optional<OrganiserSession> CompetitionStore::session(const QString &tokenHash, qint64 now,
                                                          qint64 idleSeconds, QString *error)
{
    QSqlQuery q(db());
    if (!run(q, QStringLiteral("SELECT s.organiser_id, o.name, s.created_at, s.last_seen FROM organiser_sessions s "
                               "JOIN organisers o ON o.id = s.organiser_id WHERE s.token_hash = ?"),
             {tokenHash}, error, ztr("CompetitionStore", "lecture de la session refusée")))
        return std::nullopt;
    if (!q.next())
        return std::nullopt;
    OrganiserSession s{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toLongLong(),
                       q.value(3).toLongLong()};
    // Frees the result before endSession() or the update below touch the same rows.
    q.finish();
    // For example, with idleSeconds = 3600, lastSeen = 1000 and now = 4600, the gap is 3600, so
    // the session is deleted and the caller is treated as logged out.
    if (now - s.lastSeen >= idleSeconds) {
        endSession(tokenHash);
        return std::nullopt;
    }
    // last_seen is written at most once a minute for each session, so a burst of requests does not
    // cause a burst of writes. With a gap of 59 nothing is written. A refused update is ignored,
    // and the returned lastSeen still moves on.
    if (now - s.lastSeen >= 60) {
        QString ignored;
        run(q, QStringLiteral("UPDATE organiser_sessions SET last_seen = ? WHERE token_hash = ?"), {now, tokenHash},
            &ignored, QString());
        s.lastSeen = now;
    }
    return s;
}

// Deleting a hash that has no session is not an error: the delete simply matches no row.
QString CompetitionStore::endSession(const QString &tokenHash)
{
    QSqlQuery q(db());
    QString error;
    run(q, QStringLiteral("DELETE FROM organiser_sessions WHERE token_hash = ?"), {tokenHash}, &error,
        ztr("CompetitionStore", "fin de la session refusée"));
    return error;
}

// Each text goes through text() as other stored texts do. The time is taken here, not from the
// caller.
QString CompetitionStore::audit(const QString &organiser, const QString &address, const QString &action,
                                const QString &detail)
{
    QSqlQuery q(db());
    QString error;
    run(q, QStringLiteral("INSERT INTO audit (at, organiser, address, action, detail) VALUES (?, ?, ?, ?, ?)"),
        {nowIso(), text(organiser), text(address), text(action), text(detail)}, &error,
        ztr("CompetitionStore", "écriture du journal refusée"));
    return error;
}

// Newest first, ordered by id, at most `limit` entries. On a refused query it returns an empty
// list.
QList<AuditEntry> CompetitionStore::auditLog(int limit, QString *error) const
{
    QList<AuditEntry> out;
    QSqlQuery q(db());
    if (!run(q, QStringLiteral("SELECT id, at, organiser, address, action, detail FROM audit ORDER BY id DESC LIMIT ?"),
             {limit}, error, ztr("CompetitionStore", "lecture du journal refusée")))
        return out;
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                    q.value(4).toString(), q.value(5).toString()});
    return out;
}

// ---- players ----

QList<comp::Player> CompetitionStore::players(QString *error) const
{
    QList<comp::Player> out;
    QSqlQuery q(db());
    // Sorted by name without regard to case. The id breaks ties, so two players with the same name
    // keep a stable order.
    if (!run(q, QStringLiteral("SELECT id, last_name, first_name, licence, club FROM players "
                               "ORDER BY UPPER(last_name), UPPER(first_name), id"),
             {}, error, ztr("CompetitionStore", "lecture des joueurs refusée")))
        return out;
    // Maps a player id to its place in `out`, so all averages arrive in one second query instead
    // of one query for each player.
    QHash<int, int> index;
    while (q.next()) {
        comp::Player p;
        p.id = q.value(0).toInt();
        p.lastName = q.value(1).toString();
        p.firstName = q.value(2).toString();
        p.licence = q.value(3).toString();
        p.club = q.value(4).toString();
        index.insert(p.id, int(out.size()));
        out.append(p);
    }
    // If the averages can't be read, the result is an empty list, not players without their
    // averages.
    if (!run(q, QStringLiteral("SELECT player_id, discipline, average FROM player_averages"), {}, error,
             ztr("CompetitionStore", "lecture des moyennes refusée")))
        return {};
    while (q.next()) {
        const auto it = index.constFind(q.value(0).toInt());
        // Averages whose player is not in the list are skipped.
        if (it != index.constEnd())
            out[*it].referenceAverage.insert(q.value(1).toString(), q.value(2).toInt());
    }
    return out;
}

// Returns nullopt for an unknown id, and also when either query is refused.
std::optional<comp::Player> CompetitionStore::player(qint64 id, QString *error) const
{
    QSqlQuery q(db());
    if (!run(q, QStringLiteral("SELECT id, last_name, first_name, licence, club FROM players WHERE id = ?"), {id},
             error, ztr("CompetitionStore", "lecture du joueur refusée")))
        return std::nullopt;
    if (!q.next())
        return std::nullopt;
    comp::Player p;
    p.id = q.value(0).toInt();
    p.lastName = q.value(1).toString();
    p.firstName = q.value(2).toString();
    p.licence = q.value(3).toString();
    p.club = q.value(4).toString();
    if (!run(q, QStringLiteral("SELECT discipline, average FROM player_averages WHERE player_id = ?"), {id}, error,
             ztr("CompetitionStore", "lecture des moyennes refusée")))
        return std::nullopt;
    while (q.next())
        p.referenceAverage.insert(q.value(0).toString(), q.value(1).toInt());
    return p;
}

// An id of 0 means a new player: the row is inserted and p->id is set from RETURNING. Otherwise
// the update must touch exactly one row. The player row and its averages are committed together,
// or neither is.
QString CompetitionStore::savePlayer(comp::Player *p)
{
    Transaction t(db());
    if (!t.open())
        return t.failure();
    QSqlQuery q(db());
    QString error;
    const QVariantList values{text(p->lastName), text(p->firstName), text(p->licence), text(p->club)};
    if (p->id == 0) {
        if (!run(q, QStringLiteral("INSERT INTO players (last_name, first_name, licence, club) VALUES (?, ?, ?, ?) "
                                   "RETURNING id"),
                 values, &error, ztr("CompetitionStore", "enregistrement du joueur refusé")))
            return error;
        if (!q.next())
            return ztr("CompetitionStore", "enregistrement du joueur refusé : pas d'identifiant rendu");
        p->id = q.value(0).toInt();
        // Frees the RETURNING result before the same query replaces the averages.
        q.finish();
    } else {
        if (!run(q, QStringLiteral("UPDATE players SET last_name = ?, first_name = ?, licence = ?, club = ? WHERE id = ?"),
                 values + QVariantList{p->id}, &error, ztr("CompetitionStore", "enregistrement du joueur refusé")))
            return error;
        // Zero rows means no player has that id. Returning here leaves the transaction
        // uncommitted, so the destructor rolls it back.
        if (q.numRowsAffected() != 1)
            return ztr("CompetitionStore", "joueur introuvable");
    }
    error = playerAverages(q, p->id, *p);
    if (!error.isEmpty())
        return error;
    return t.commit();
}

// One transaction for the whole list: any refusal returns before the commit, and the base keeps
// none of the import. Players are matched by licence, taking the lowest id that has it.
QString CompetitionStore::importPlayers(const QList<comp::Player> &list, int *added, int *updated)
{
    *added = *updated = 0;
    Transaction t(db());
    if (!t.open())
        return t.failure();
    QSqlQuery q(db());
    QString error;
    for (comp::Player p : list) {
        qint64 id = 0;
        // An empty licence is never matched, so that entry is always inserted as a new player. For
        // example, two entries with the same licence give added 1 and updated 1: the second finds
        // the row the first inserted in this transaction.
        if (!p.licence.isEmpty()) {
            if (!run(q, QStringLiteral("SELECT id FROM players WHERE licence = ? ORDER BY id LIMIT 1"), {p.licence},
                     &error, ztr("CompetitionStore", "lecture des joueurs refusée")))
                return error;
            if (q.next())
                id = q.value(0).toLongLong();
            q.finish();
        }
        const QVariantList values{text(p.lastName), text(p.firstName), text(p.licence), text(p.club)};
        if (id) {
            if (!run(q, QStringLiteral("UPDATE players SET last_name = ?, first_name = ?, licence = ?, club = ? WHERE id = ?"),
                     values + QVariantList{id}, &error, ztr("CompetitionStore", "enregistrement du joueur refusé")))
                return error;
            ++*updated;
        } else {
            // When the insert runs but returns no id, there is no message from run(), so a generic
            // one is returned.
            if (!run(q, QStringLiteral("INSERT INTO players (last_name, first_name, licence, club) VALUES (?, ?, ?, ?) "
                                       "RETURNING id"),
                     values, &error, ztr("CompetitionStore", "enregistrement du joueur refusé"))
                || !q.next())
                return error.isEmpty() ? ztr("CompetitionStore", "enregistrement du joueur refusé") : error;
            id = q.value(0).toLongLong();
            q.finish();
            ++*added;
        }
        // Averages are replaced for updated players too. An imported entry with no averages clears
        // the ones already stored.
        error = playerAverages(q, id, p);
        if (!error.isEmpty())
            return error;
    }
    return t.commit();
}

// ---- competitions ----

QList<CompetitionSummary> CompetitionStore::competitions(QString *error) const
{
    QList<CompetitionSummary> out;
    QSqlQuery q(db());
    // The player, fixture and result counts come from correlated subqueries, with results counted
    // through their fixtures. The list is newest first by id.
    if (!run(q, QStringLiteral(
                    "SELECT c.id, c.name, c.discipline, c.format, c.created_at, "
                    "(SELECT COUNT(*) FROM competition_players p WHERE p.competition_id = c.id), "
                    "(SELECT COUNT(*) FROM fixtures f WHERE f.competition_id = c.id), "
                    "(SELECT COUNT(*) FROM results r JOIN fixtures f ON f.id = r.fixture_id WHERE f.competition_id = c.id) "
                    "FROM competitions c ORDER BY c.id DESC"),
             {}, error, ztr("CompetitionStore", "lecture des compétitions refusée")))
        return out;
    while (q.next()) {
        CompetitionSummary s;
        s.id = q.value(0).toLongLong();
        s.name = q.value(1).toString();
        s.discipline = q.value(2).toString();
        s.format = formatOf(q.value(3).toString());
        s.createdAt = q.value(4).toString();
        s.players = q.value(5).toInt();
        s.fixtures = q.value(6).toInt();
        s.results = q.value(7).toInt();
        out.append(s);
    }
    return out;
}

// Runs in two steps. The competitions row is inserted with revision 0 and committed on its own.
// Then save() writes the tables, handicap rows and players, so a new competition is written by the
// same code as every later change.
QString CompetitionStore::createCompetition(const comp::CompetitionSettings &settings,
                                            const QList<qint64> &playerIds, qint64 *id)
{
    QString error;
    {
        Transaction t(db());
        if (!t.open())
            return t.failure();
        QSqlQuery q(db());
        // The two ffb fields start empty.
        QVariantList values = settingsValues(settings, QString(), QString());
        values << nowIso();
        // 19 placeholders: the 18 columns of kCompetitionColumns plus created_at. The revision is
        // the literal 0 that save() checks against next.
        if (!run(q, QStringLiteral("INSERT INTO competitions (%1, created_at, revision) VALUES "
                                   "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0) RETURNING id")
                        .arg(QLatin1String(kCompetitionColumns)),
                 values, &error, ztr("CompetitionStore", "création de la compétition refusée")))
            return error;
        if (!q.next())
            return ztr("CompetitionStore", "création de la compétition refusée");
        *id = q.value(0).toLongLong();
        q.finish();
        error = t.commit();
        if (!error.isEmpty())
            return error;
    }
    // The players, tables and handicap rows go the way of every later change.
    std::optional<StoredCompetition> s = load(*id, &error);
    // An empty error with no competition means the row just committed was not found.
    if (!s)
        return error.isEmpty() ? ztr("CompetitionStore", "compétition introuvable après sa création") : error;
    // The settings given are put back in full, because the base holds no tables or handicap rows
    // for the competition yet.
    s->c.settings = settings;
    const QList<comp::Player> all = players(&error);
    if (!error.isEmpty())
        return error;
    // Players are taken in the order of players(), by name. Ids with no player are dropped, and a
    // repeated id counts once. For example, ids {7, 7, 99} with no player 99 give just player 7.
    const QSet<qint64> wanted(playerIds.begin(), playerIds.end());
    for (const comp::Player &p : all)
        if (wanted.contains(p.id))
            s->c.players.push_back(p);
    // Goes through the revision check with 0, which moves the stored revision to 1.
    return save(*s);
}

std::optional<StoredCompetition> CompetitionStore::load(qint64 id, QString *error) const
{
    QSqlQuery q(db());
    const QString what = ztr("CompetitionStore", "lecture de la compétition refusée");
    // The columns come in kCompetitionColumns order, followed by created_at and revision, and are
    // read below by a running index.
    if (!run(q, QStringLiteral("SELECT %1, created_at, revision FROM competitions WHERE id = ?")
                    .arg(QLatin1String(kCompetitionColumns)),
             {id}, error, what))
        return std::nullopt;
    if (!q.next())
        return std::nullopt;
    StoredCompetition s;
    s.id = id;
    comp::CompetitionSettings &st = s.c.settings;
    // Each read below must follow the column list in order. Reading one column out of place shifts
    // every value after it.
    int i = 0;
    st.name = q.value(i++).toString();
    st.discipline = q.value(i++).toString();
    st.format = formatOf(q.value(i++).toString());
    st.distance = q.value(i++).toInt();
    st.inningsLimit = q.value(i++).toInt();
    st.handicap = q.value(i++).toBool();
    st.egalisation = q.value(i++).toBool();
    st.tempsCoup = q.value(i++).toInt();
    st.alerteCoup = q.value(i++).toInt();
    st.prolongations = q.value(i++).toInt();
    st.prolongationAuto = q.value(i++).toBool();
    st.poolSize = q.value(i++).toInt();
    st.qualifiersPerPool = q.value(i++).toInt();
    st.thirdPlaceMatch = q.value(i++).toBool();
    // Only "arbitre" gives Referee, and only "annule" gives Voided. Any other text gives the other
    // policy.
    st.drawDecider = q.value(i++).toString() == QLatin1String("arbitre") ? comp::DrawDecider::Referee
                                                                          : comp::DrawDecider::FurtherInnings;
    st.forfeitMode = q.value(i++).toString() == QLatin1String("annule") ? comp::ForfeitMode::Voided
                                                                         : comp::ForfeitMode::Counted;
    s.ffbNombd = q.value(i++).toString();
    s.ffbMode = q.value(i++).toString();
    s.createdAt = q.value(i++).toString();
    s.revision = q.value(i++).toInt();
    q.finish();

    if (!run(q, QStringLiteral("SELECT name FROM competition_tables WHERE competition_id = ? ORDER BY position"), {id},
             error, what))
        return std::nullopt;
    // Ordered by position, which save() writes as the list index, so the tables come back in the
    // organiser's order.
    while (q.next())
        st.tables << q.value(0).toString();
    if (!run(q, QStringLiteral("SELECT discipline, from_average, distance, innings_limit FROM handicap_rows "
                               "WHERE competition_id = ? ORDER BY position"),
             {id}, error, what))
        return std::nullopt;
    while (q.next())
        st.handicapTable.push_back({q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()});

    // Players of the competition, ordered by id. The withdrawn flag becomes membership of the
    // withdrawn set.
    if (!run(q, QStringLiteral("SELECT p.id, p.last_name, p.first_name, p.licence, p.club, cp.withdrawn "
                               "FROM competition_players cp JOIN players p ON p.id = cp.player_id "
                               "WHERE cp.competition_id = ? ORDER BY p.id"),
             {id}, error, what))
        return std::nullopt;
    QHash<int, size_t> index;
    while (q.next()) {
        comp::Player p;
        p.id = q.value(0).toInt();
        p.lastName = q.value(1).toString();
        p.firstName = q.value(2).toString();
        p.licence = q.value(3).toString();
        p.club = q.value(4).toString();
        if (q.value(5).toBool())
            s.c.withdrawn.insert(p.id);
        index.insert(p.id, s.c.players.size());
        s.c.players.push_back(p);
    }
    // Only the averages of this competition's players, joined through competition_players, and
    // attached through the index built above.
    if (!run(q, QStringLiteral("SELECT a.player_id, a.discipline, a.average FROM player_averages a "
                               "JOIN competition_players cp ON cp.player_id = a.player_id WHERE cp.competition_id = ?"),
             {id}, error, what))
        return std::nullopt;
    while (q.next()) {
        const auto it = index.constFind(q.value(0).toInt());
        if (it != index.constEnd())
            s.c.players[*it].referenceAverage.insert(q.value(1).toString(), q.value(2).toInt());
    }

    if (!run(q, QStringLiteral("SELECT pool_index, player_id FROM pools WHERE competition_id = ? "
                               "ORDER BY pool_index, position"),
             {id}, error, what))
        return std::nullopt;
    while (q.next()) {
        const int pool = q.value(0).toInt();
        // Rows with a pool index outside 0 to 10000 are skipped, which bounds how far the list
        // below can grow.
        if (pool < 0 || pool > 10000)
            continue;
        // Grows the list until the index fits, so pools come back in index order. For example,
        // rows for pools 0 and 2 give three pools, with pool 1 empty.
        while (int(s.c.pools.size()) <= pool)
            s.c.pools.push_back({int(s.c.pools.size()), {}});
        s.c.pools[size_t(pool)].players.push_back(q.value(1).toInt());
    }

    if (!run(q, QStringLiteral("SELECT id, number, stage, pool_index, round, position, third_place, slot1_kind, "
                               "slot1_ref, slot2_kind, slot2_ref FROM fixtures WHERE competition_id = ? "
                               "ORDER BY play_order"),
             {id}, error, what))
        return std::nullopt;
    // f.id holds the fixture's number. The base row id is kept apart in fixtureRows, keyed by that
    // number. Ordering by play_order, which save() writes as the list position, restores the
    // original order.
    while (q.next()) {
        comp::Fixture f;
        f.id = q.value(1).toInt();
        // Only "tableau" gives Knockout; any other stage is read as Pool.
        f.stage = q.value(2).toString() == QLatin1String("tableau") ? comp::Stage::Knockout : comp::Stage::Pool;
        f.pool = q.value(3).toInt();
        f.round = q.value(4).toInt();
        f.position = q.value(5).toInt();
        f.thirdPlace = q.value(6).toBool();
        f.slot[0] = {slotKindOf(q.value(7).toString()), q.value(8).toInt()};
        f.slot[1] = {slotKindOf(q.value(9).toString()), q.value(10).toInt()};
        s.fixtureRows.insert(f.id, q.value(0).toLongLong());
        s.c.fixtures.push_back(f);
    }

    if (!run(q, QStringLiteral("SELECT f.number, r.sheet_id, r.points1, r.points2, r.innings1, r.innings2, r.best1, "
                               "r.best2, r.distance1, r.distance2, r.match_points1, r.match_points2, r.innings_limit, "
                               "r.winner, r.decided_by, r.extra_innings, r.extra_points1, r.extra_points2, "
                               "r.played_on, r.table_name, r.validated, r.source, r.recorded_at "
                               "FROM results r JOIN fixtures f ON f.id = r.fixture_id WHERE f.competition_id = ?"),
             {id}, error, what))
        return std::nullopt;
    // Reading starts at column 2: column 0, the number, and column 1, sheet_id, are read apart.
    // validated, source and recorded_at follow the table name.
    while (q.next()) {
        comp::MatchResult r;
        int k = 2;
        r.side[0].points = q.value(k++).toInt();
        r.side[1].points = q.value(k++).toInt();
        r.side[0].innings = q.value(k++).toInt();
        r.side[1].innings = q.value(k++).toInt();
        r.side[0].bestRun = q.value(k++).toInt();
        r.side[1].bestRun = q.value(k++).toInt();
        r.side[0].distance = q.value(k++).toInt();
        r.side[1].distance = q.value(k++).toInt();
        r.side[0].matchPoints = q.value(k++).toInt();
        r.side[1].matchPoints = q.value(k++).toInt();
        r.inningsLimit = q.value(k++).toInt();
        r.winner = q.value(k++).toInt();
        r.decidedBy = decisionOf(q.value(k++).toString());
        r.extraInnings = q.value(k++).toInt();
        r.extraPoints[0] = q.value(k++).toInt();
        r.extraPoints[1] = q.value(k++).toInt();
        r.date = QDate::fromString(q.value(k++).toString(), Qt::ISODate);
        r.table = q.value(k++).toString();
        const int number = q.value(0).toInt();
        ResultInfo info;
        // A NULL sheet_id becomes 0, the value writeResult() turns back into NULL.
        info.sheetId = q.value(1).isNull() ? 0 : q.value(1).toLongLong();
        info.validated = q.value(k++).toBool();
        info.source = q.value(k++).toString();
        info.recordedAt = q.value(k++).toString();
        // Results and their info are both keyed by fixture number, as save() and saveResult()
        // expect.
        s.c.results.emplace(number, r);
        s.resultInfo.insert(number, info);
    }
    q.finish();
    QString tablesError;
    // The assignments of a competition day come from TableStore, and a refusal there fails the
    // whole load.
    s.tables = TableStore::fixtureTables(db(), id, &tablesError);
    if (!tablesError.isEmpty()) {
        *error = tablesError;
        return std::nullopt;
    }
    return s;
}

// Writes the whole competition in one transaction, behind a check that the stored revision is
// still the one loaded. On success, the in-memory revision and row ids follow the base.
QString CompetitionStore::save(StoredCompetition &s)
{
    // Nested when the club store has a batch open. The caller's transaction then holds this save
    // together with the rest of its work.
    Transaction t(db(), m_store.inBatch());
    if (!t.open())
        return t.failure();
    QSqlQuery q(db());
    QString error;
    const comp::Competition &c = s.c;
    const QString what = ztr("CompetitionStore", "enregistrement de la compétition refusé");
    QVariantList values = settingsValues(c.settings, s.ffbNombd, s.ffbMode);
    // The last two parameters fill the WHERE: the competition's id and the revision it was loaded
    // at.
    values << s.id << s.revision;
    if (!run(q, QStringLiteral("UPDATE competitions SET name = ?, discipline = ?, format = ?, distance = ?, "
                               "innings_limit = ?, handicap = ?, egalisation = ?, temps_coup = ?, alerte_coup = ?, "
                               "prolongations = ?, prolongation_auto = ?, pool_size = ?, qualifiers = ?, "
                               "third_place = ?, draw_decider = ?, forfeit_mode = ?, ffb_nombd = ?, ffb_mode = ?, "
                               "revision = revision + 1 WHERE id = ? AND revision = ?"),
             values, &error, what))
        return error;
    // No row means the revision moved since the load. For example, two organisers load revision 5;
    // the first save makes it 6, and the second save matches no row and is refused.
    if (q.numRowsAffected() != 1)
        return modifiedMeanwhile();

    auto exec = [&](const QString &sql, const QVariantList &v) { return run(q, sql, v, &error, what); };
    // Tables, handicap rows, pools and players are deleted and rewritten from memory, so removing
    // one of them takes no extra code.
    if (!exec(QStringLiteral("DELETE FROM competition_tables WHERE competition_id = ?"), {s.id})
        || !exec(QStringLiteral("DELETE FROM handicap_rows WHERE competition_id = ?"), {s.id})
        || !exec(QStringLiteral("DELETE FROM pools WHERE competition_id = ?"), {s.id})
        || !exec(QStringLiteral("DELETE FROM competition_players WHERE competition_id = ?"), {s.id}))
        return error;
    for (int i = 0; i < c.settings.tables.size(); ++i)
        if (!exec(QStringLiteral("INSERT INTO competition_tables (competition_id, position, name) VALUES (?, ?, ?)"),
                  {s.id, i, c.settings.tables[i]}))
            return error;
    for (size_t i = 0; i < c.settings.handicapTable.size(); ++i) {
        const comp::HandicapRow &r = c.settings.handicapTable[i];
        if (!exec(QStringLiteral("INSERT INTO handicap_rows (competition_id, position, discipline, from_average, "
                                 "distance, innings_limit) VALUES (?, ?, ?, ?, ?, ?)"),
                  {s.id, int(i), text(r.discipline), r.fromAverage, r.distance, r.inningsLimit}))
            return error;
    }
    // A player is stored as withdrawn when its id is in the withdrawn set.
    for (const comp::Player &p : c.players)
        if (!exec(QStringLiteral("INSERT INTO competition_players (competition_id, player_id, withdrawn) VALUES (?, ?, ?)"),
                  {s.id, p.id, int(c.withdrawn.count(p.id) > 0)}))
            return error;
    for (const comp::Pool &pool : c.pools)
        for (size_t i = 0; i < pool.players.size(); ++i)
            if (!exec(QStringLiteral("INSERT INTO pools (competition_id, pool_index, position, player_id) VALUES (?, ?, ?, ?)"),
                      {s.id, pool.index, int(i), pool.players[i]}))
                return error;

    // Fixtures by number: a fixture that stays keeps its row (and a result its link).
    QSet<int> numbers;
    QHash<int, qint64> rows;
    // Fixtures are upserted by number instead of deleted, so each one keeps its row id, and the
    // result row that points at it stays valid. play_order is the position in the list.
    for (size_t i = 0; i < c.fixtures.size(); ++i) {
        const comp::Fixture &f = c.fixtures[i];
        numbers.insert(f.id);
        if (!exec(QStringLiteral(
                      "INSERT INTO fixtures (competition_id, number, play_order, stage, pool_index, round, position, "
                      "third_place, slot1_kind, slot1_ref, slot2_kind, slot2_ref) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                      "ON CONFLICT (competition_id, number) DO UPDATE SET play_order = excluded.play_order, "
                      "stage = excluded.stage, pool_index = excluded.pool_index, round = excluded.round, "
                      "position = excluded.position, third_place = excluded.third_place, "
                      "slot1_kind = excluded.slot1_kind, slot1_ref = excluded.slot1_ref, "
                      "slot2_kind = excluded.slot2_kind, slot2_ref = excluded.slot2_ref RETURNING id"),
                  {s.id, f.id, int(i),
                   f.stage == comp::Stage::Knockout ? QStringLiteral("tableau") : QStringLiteral("poule"), f.pool,
                   f.round, f.position, int(f.thirdPlace), slotKindName(f.slot[0].kind), f.slot[0].ref,
                   slotKindName(f.slot[1].kind), f.slot[1].ref}))
            return error;
        // RETURNING gives the row id for an insert and for an update alike. Those ids become the
        // new fixtureRows.
        if (!q.next())
            return what;
        rows.insert(f.id, q.value(0).toLongLong());
        q.finish();
    }
    // Results that are gone, then fixtures that are gone (a new draw).
    if (!exec(QStringLiteral("SELECT f.number, f.id FROM fixtures f WHERE f.competition_id = ?"), {s.id}))
        return error;
    QList<qint64> goneFixtures, goneResults;
    // Sorts each stored fixture. A number no longer in memory marks the fixture as gone. A number
    // with no result in memory marks its result row for deletion, whether or not one exists.
    while (q.next()) {
        const int number = q.value(0).toInt();
        if (!numbers.contains(number))
            goneFixtures << q.value(1).toLongLong();
        if (!c.results.count(number))
            goneResults << q.value(1).toLongLong();
    }
    q.finish();
    // Results are deleted before their fixtures, so no result is left pointing at a deleted
    // fixture. A row in both lists is deleted twice, and the second delete matches nothing.
    for (qint64 row : goneResults + goneFixtures)
        if (!exec(QStringLiteral("DELETE FROM results WHERE fixture_id = ?"), {row}))
            return error;
    for (qint64 row : goneFixtures)
        if (!exec(QStringLiteral("DELETE FROM fixtures WHERE id = ?"), {row}))
            return error;

    // Every result in memory must belong to a fixture just written. Otherwise the save is refused
    // and rolled back.
    for (const auto &[number, r] : c.results) {
        const auto row = rows.constFind(number);
        if (row == rows.constEnd())
            return ztr("CompetitionStore", "résultat d'un match inconnu (%1)").arg(number);
        ResultInfo &info = s.resultInfo[number];
        // The defaults are written into s.resultInfo itself, so the caller's copy matches what was
        // stored.
        if (info.recordedAt.isEmpty())
            info.recordedAt = nowIso();
        if (info.source.isEmpty())
            info.source = QStringLiteral("saisie");
        if (!writeResult(q, *row, r, info, &error))
            return error;
    }
    error = t.commit();
    // Memory follows the base only once the commit is accepted: the revision moves by 1 as the
    // UPDATE did, and the new row ids replace the old ones.
    if (error.isEmpty()) {
        ++s.revision;
        s.fixtureRows = rows;
    }
    return error;
}

QString CompetitionStore::saveResult(StoredCompetition &s, int fixture)
{
    // A result changes one row: the revision is checked and moved on as save() does, and
    // only that row is written (the whole competition is hundreds of statements).
    Transaction t(db(), m_store.inBatch());
    if (!t.open())
        return t.failure();
    QSqlQuery q(db());
    QString error;
    // Both come from memory. The result must already be applied, and fixtureRows is filled by
    // load() and save().
    const auto r = s.c.results.find(fixture);
    const auto row = s.fixtureRows.constFind(fixture);
    if (r == s.c.results.end() || row == s.fixtureRows.constEnd())
        return QStringLiteral("résultat d'un match inconnu (%1)").arg(fixture);
    // Moves the revision as save() does, without rewriting any setting, so a full save() made in
    // the meantime is still detected.
    if (!run(q, QStringLiteral("UPDATE competitions SET revision = revision + 1 WHERE id = ? AND revision = ?"),
             {s.id, s.revision}, &error, QStringLiteral("enregistrement de la compétition refusé")))
        return error;
    if (q.numRowsAffected() != 1)
        return modifiedMeanwhile();
    // value() gives a default ResultInfo when this fixture has no entry.
    if (!writeResult(q, *row, r->second, s.resultInfo.value(fixture), &error))
        return error;
    error = t.commit();
    if (error.isEmpty())
        ++s.revision;
    return error;
}

// Applies a result to a freshly loaded competition and stores just that result.
QString CompetitionStore::recordResult(qint64 competitionId, int fixture, const comp::MatchResult &result,
                                       const ResultInfo &info)
{
    QString error;
    // Up to three attempts, each reloading the revision. For example, if another organiser saves
    // between this load and this write, attempt 1 gets modifiedMeanwhile(), and attempt 2 reloads
    // the newer revision and succeeds.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::optional<StoredCompetition> s = load(competitionId, &error);
        if (!s)
            return error.isEmpty() ? ztr("CompetitionStore", "compétition introuvable") : error;
        // A refusal by the competition's rules is returned at once, because another attempt would
        // be refused the same way.
        error = comp::recordResult(s->c, fixture, result);
        if (!error.isEmpty())
            return error;
        ResultInfo i = info;
        // The time of recording is always now, whatever the caller put in info.
        i.recordedAt = nowIso();
        if (i.source.isEmpty())
            i.source = QStringLiteral("saisie");
        s->resultInfo.insert(fixture, i);
        error = saveResult(*s, fixture);
        // Only a lost race is tried again. After three lost races, that message is returned.
        if (error.isEmpty() || error != modifiedMeanwhile())
            return error;
    }
    return error;
}

// Gives 0 both when no fixture has this number and when the query is refused. Only the latter sets
// `error`.
qint64 CompetitionStore::fixtureRow(qint64 competitionId, int fixture, QString *error) const
{
    QSqlQuery q(db());
    if (!run(q, QStringLiteral("SELECT id FROM fixtures WHERE competition_id = ? AND number = ?"),
             {competitionId, fixture}, error, ztr("CompetitionStore", "lecture du match refusée")))
        return 0;
    return q.next() ? q.value(0).toLongLong() : 0;
}

// Handles the result a table sends. The fixture's row leads to the competition and the fixture
// number; the sheet is stored; the result is computed from the sheet's rows and recorded with a
// link to the sheet.
QString CompetitionStore::recordTableResult(qint64 fixtureRowId, const ParsedSheet &sheet, const MatchSettings &rules,
                                            std::optional<int> refereeWinner, const QString &table,
                                            const QString &peer, qint64 *competition)
{
    QString error;
    QSqlQuery q(db());
    if (!run(q, QStringLiteral("SELECT competition_id, number FROM fixtures WHERE id = ?"), {fixtureRowId}, &error,
             ztr("CompetitionStore", "lecture du match refusée")))
        return error;
    if (!q.next())
        return ztr("CompetitionStore", "match de compétition inconnu (%1)").arg(fixtureRowId);
    const qint64 competitionId = q.value(0).toLongLong();
    const int number = q.value(1).toInt();
    q.finish();
    // The competition is reported as soon as it is known, even when a later step refuses.
    if (competition)
        *competition = competitionId;

    // The sheet is stored as every sheet is (or found again by its hash).
    qint64 sheetId = 0;
    // Stored with the source "table", with the table's name and its peer. A sheet sent twice is
    // reported as Duplicate instead of being stored again.
    const ClubStore::Outcome o = m_store.storeSheet(sheet, table, peer, QStringLiteral("table"),
                                                    QDateTime::currentDateTimeUtc(), &error, &sheetId);
    if (o == ClubStore::Outcome::Failed)
        return error;
    // On Duplicate, the id of the sheet already stored is found by its hash, so the result still
    // links to it.
    if (o == ClubStore::Outcome::Duplicate) {
        if (!run(q, QStringLiteral("SELECT id FROM sheets WHERE hash = ?"), {QString::fromLatin1(sheet.hash())}, &error,
                 ztr("CompetitionStore", "lecture de la feuille refusée")))
            return error;
        if (!q.next())
            return ztr("CompetitionStore", "feuille introuvable après son enregistrement");
        sheetId = q.value(0).toLongLong();
        q.finish();
    }

    const std::optional<StoredCompetition> s = load(competitionId, &error);
    if (!s)
        return error.isEmpty() ? ztr("CompetitionStore", "compétition introuvable") : error;
    // The fixture is looked up by number in a fresh load, because the draw context below depends
    // on the current state of the competition.
    const comp::Fixture *f = s->c.fixture(number);
    if (!f)
        return ztr("CompetitionStore", "match de compétition inconnu (%1)").arg(fixtureRowId);
    comp::MatchResult result;
    // Turns the sheet's rows into a MatchResult under the match's rules. The referee's winner goes
    // into the draw context, which resolves a drawn match.
    error = comp::resultFromSheet(rules, sheet.rows, comp::drawContext(s->c, *f, refereeWinner), &result);
    if (!error.isEmpty())
        return error;
    // The date comes from the sheet when it has a valid playing time; otherwise it is today's
    // local date.
    result.date = sheet.playedAt.isValid() ? sheet.playedAt.date() : QDate::currentDate();
    result.table = table;
    ResultInfo info;
    info.sheetId = sheetId;
    info.source = QStringLiteral("table");
    // Goes through recordResult(), which loads the competition again and tries again on a lost
    // race. The sheet id travels in info.
    return recordResult(competitionId, number, result, info);
}
