#pragma once
// The organiser's side of the club's base: organisers, their sessions and the audit trail,
// the players, and the competitions (settings, players, tables, handicap rows, pools,
// fixtures, results), beside the sheets of ClubStore, in the same base and connection.
//
// The schema is versioned (table schema_version): a base made before the competitions
// (version 1: sheets and innings only) is upgraded when it is opened, in one transaction,
// and keeps every sheet; a base of a newer version than this program knows is refused.
// SQLite and PostgreSQL share every statement; only the id column is declared differently.
//
// A competition is read whole (load) into a comp::Competition and written back whole
// (save) in one transaction: what changed is found by the fixtures' numbers (the
// competition's own fixture ids), so a fixture keeps its row, and a result its link to its
// sheet. Every save checks the revision it was loaded at: two organisers (or two instances
// on one PostgreSQL base) cannot overwrite each other's change unseen.
//
// Every call returns the French error text (empty on success).
#include "ClubStore.h"
#include "Competition.h"
#include "MatchRules.h"
#include "TableStore.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

struct OrganiserAccount {
    qint64 id = 0;
    QString name;
    QString passwordHash;
};

struct OrganiserSession {
    qint64 organiserId = 0;
    QString organiser;
    qint64 createdAt = 0;   // seconds since the epoch, UTC
    qint64 lastSeen = 0;
};

struct AuditEntry {
    qint64 id = 0;
    QString at;             // ISO 8601, UTC
    QString organiser, address, action, detail;
};

// What the base knows of a result beyond comp::MatchResult.
struct ResultInfo {
    qint64 sheetId = 0;     // the stored sheet it was played on; 0: typed from a paper sheet
    bool validated = false; // the organiser validated it (typed results are, at once)
    QString source;         // "table" or "saisie"
    QString recordedAt;     // ISO 8601, UTC
};

struct StoredCompetition {
    qint64 id = 0;
    int revision = 0;
    QString createdAt;
    QString ffbNombd;       // the federation export's "NOMBD" and "Mode de jeu" (empty: default)
    QString ffbMode;
    comp::Competition c;
    QHash<int, qint64> fixtureRows;     // fixture number -> fixtures.id
    QHash<int, ResultInfo> resultInfo;  // fixture number -> what is known of its result
    QHash<int, TableStore::FixtureTable> tables;  // fixture number -> the table it went to
};

struct CompetitionSummary {
    qint64 id = 0;
    QString name, discipline, createdAt;
    comp::Format format = comp::Format::RoundRobin;
    int players = 0, fixtures = 0, results = 0;
};

class CompetitionStore {
public:
    static constexpr int schemaVersion = 3;
    // Brings the base to schemaVersion (ClubStore::open calls it).
    static QString migrate(QSqlDatabase db, bool postgres);

    explicit CompetitionStore(ClubStore &store) : m_store(store) {}

    // Organisers and sessions.
    QString setOrganiserPassword(const QString &name, const QString &passwordHash, bool *created);
    std::optional<OrganiserAccount> organiser(const QString &name, QString *error) const;
    QString createSession(qint64 organiserId, const QString &tokenHash, qint64 now);
    // The session of a token's hash, still alive (seen within idleSeconds); its last_seen is
    // brought to `now` when it is over a minute old. nullopt with an empty *error: none.
    std::optional<OrganiserSession> session(const QString &tokenHash, qint64 now, qint64 idleSeconds,
                                            QString *error);
    QString endSession(const QString &tokenHash);

    QString audit(const QString &organiser, const QString &address, const QString &action,
                  const QString &detail);
    QList<AuditEntry> auditLog(int limit, QString *error) const;

    // Players.
    QList<comp::Player> players(QString *error) const;
    std::optional<comp::Player> player(qint64 id, QString *error) const;
    // id 0: a new player (its id is set); else that player is changed.
    QString savePlayer(comp::Player *p);
    // All or nothing: a player whose licence is already known is updated, the others added.
    QString importPlayers(const QList<comp::Player> &players, int *added, int *updated);

    // Competitions.
    QList<CompetitionSummary> competitions(QString *error) const;
    QString createCompetition(const comp::CompetitionSettings &settings, const QList<qint64> &playerIds,
                              qint64 *id);
    std::optional<StoredCompetition> load(qint64 id, QString *error) const;
    // Writes it back if nobody changed it since it was loaded (revision), else refuses.
    // Inside a batch of the ClubStore (beginBatch), it is part of that transaction.
    QString save(StoredCompetition &s);

    // Records (or corrects) a fixture's result through comp::recordResult, with what the
    // base keeps beside it; retried on a concurrent change.
    QString recordResult(qint64 competitionId, int fixture, const comp::MatchResult &result,
                         const ResultInfo &info);
    // A result as a table sends it: its finished sheet (stored as any sheet, or found by its
    // hash when already stored) with the rules it was played with, ranked with them, linked
    // to the fixture (fixtures.id), not yet validated. A correction is the same call with
    // the corrected sheet. *competition (when given) names the competition, for
    // LiveHub::competitionChanged.
    QString recordTableResult(qint64 fixtureRow, const ParsedSheet &sheet, const MatchSettings &rules,
                              std::optional<int> refereeWinner, const QString &table, const QString &peer,
                              qint64 *competition = nullptr);
    // The fixture's row id for a competition's fixture number; 0 when unknown.
    qint64 fixtureRow(qint64 competitionId, int fixture, QString *error) const;

private:
    // Writes one fixture's result of a loaded competition (its revision checked as save()).
    QString saveResult(StoredCompetition &s, int fixture);
    QSqlDatabase db() const { return m_store.database(); }
    ClubStore &m_store;
};
