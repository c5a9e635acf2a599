#pragma once
// What the base keeps of the tables of a competition day (schema version 3):
//
// - table_assignments: each match proposed to a table, with its state (proposé, affiché,
//   en cours, refusé, retiré, terminé). "active" marks the proposed, shown and started
//   ones: a fixture has at most one active assignment, a table at most one (partial unique
//   indexes), whichever instance of a PostgreSQL base made it. The assignment as it was
//   sent is kept, so a table that connects again gets the same message.
// - table_results: every result a table sent, by the id of its sending (so a sending
//   that comes again is acknowledged without being stored twice), with what it held.
// - sheet_rules: a stored sheet that came with its rules, and the result they give: the
//   players' pages rank that sheet with it, not by the higher total.
//
// Shared statements for SQLite and PostgreSQL ("%1": the id column).
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace TableStore {

// The statements that bring a base of version 2 to version 3.
QStringList schemaStatements(bool postgres);

// Assignment states as the base writes them: words a person reading the base understands.
namespace State {
inline QString proposed() { return QStringLiteral("propose"); }
inline QString shown() { return QStringLiteral("affiche"); }
inline QString started() { return QStringLiteral("en-cours"); }
inline QString refused() { return QStringLiteral("refuse"); }
inline QString withdrawn() { return QStringLiteral("retire"); }
inline QString finished() { return QStringLiteral("termine"); }
} // namespace State

// What the competition's pages say of a fixture's table: its active assignment, or else
// its last one.
struct FixtureTable {
    QString table;
    QString state;
    bool active = false;
    // "proposé à Billard 1", "refusé par Billard 2", "en cours", "terminé"; empty for a
    // withdrawn one (the fixture's own state says it).
    QString text() const;
};
QHash<int, FixtureTable> fixtureTables(QSqlDatabase db, qint64 competitionId, QString *error);

} // namespace TableStore
