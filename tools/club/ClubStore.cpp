/*
 * Keeps the club's scoresheets in SQLite or PostgreSQL through one named Qt SQL connection per
 * instance. open picks the driver from the address, tunes the base, and creates or migrates the
 * tables; storeSheet and storeSheets then insert sheets keyed by their hash, with their innings in
 * a second table. The insert statements are prepared once per row count and cached until close.
 * Between beginBatch and endBatch, storeSheet writes inside the caller's transaction instead of
 * opening its own. Names that the frame folded to "?" are given their letters when the same sheet
 * or live match brings them, and the readers (matches, players, player) count a "?" form under its
 * lettered name.
 */
#include "ClubStore.h"

#include "SqlBind.h"
#include "Translation.h"

#include "CompetitionStore.h"
#include "MatchRules.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>

namespace {

// Shared by every ClubStore so that each instance gets its own connection name. Qt finds a
// connection by its name, so two stores under one name would step on each other.
QAtomicInt g_connections;

using ClubSql::sqlError;
using ClubSql::text;

// An absent value is bound as a null of type Int, so the column gets SQL NULL rather than 0.
QVariant nullable(const std::optional<qint32> &v)
{
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Int));
}

// The values of one row of `sheets`, in the order of kInsertColumns.
void bindSheet(QSqlQuery &q, const ParsedSheet &sheet, const QString &hash, const QString &table,
               const QString &peer, const QString &source, const QDateTime &receivedUtc)
{
    q.addBindValue(hash);
    q.addBindValue(text(table));
    q.addBindValue(text(peer));
    q.addBindValue(text(source));
    q.addBindValue(text(sheet.name1));
    q.addBindValue(text(sheet.name2));
    // played_at is NOT NULL, so a sheet without a valid date stores an empty string. A valid date
    // is stored as minutes-precision text, which keeps ORDER BY played_at and the date prefix
    // match in matches() working on text.
    q.addBindValue(sheet.playedAt.isValid()
                       ? sheet.playedAt.toString(QStringLiteral("yyyy-MM-ddTHH:mm"))
                       : QString(QLatin1String("")));
    q.addBindValue(text(sheet.stampText));
    // Stored as UTC text with milliseconds, whatever the zone of the value passed in.
    q.addBindValue(receivedUtc.toUTC().toString(Qt::ISODateWithMs));
    q.addBindValue(sheet.total(0));
    q.addBindValue(sheet.total(1));
    q.addBindValue(sheet.innings(0));
    q.addBindValue(sheet.innings(1));
    // The best run shown is 0 before a player's first point.
    q.addBindValue(std::max<qint32>(0, sheet.best(0).value_or(0)));
    q.addBindValue(std::max<qint32>(0, sheet.best(1).value_or(0)));
    q.addBindValue(text(sheet.rawText()));
}

// Sixteen columns, matched by the sixteen '?' of kSheetValues and by the bind order in bindSheet.
// Any change must be made in all three places.
const char *kInsertColumns =
    "INSERT INTO sheets (hash, table_name, peer, source, name1, name2, played_at, "
    "stamp_text, received_at, total1, total2, innings1, innings2, best1, best2, raw_text) VALUES ";
const char *kSheetValues = "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";

// A count cut into statements of `max` rows, then the rest in powers of two: the shapes
// prepared stay few (a prepared statement lives on the server as long as the connection).
QList<int> pieces(qsizetype count, int max)
{
    // Worked example with count 300 and max 128: the first loop gives 128 and 128, leaving 44. The
    // halving loop then skips 64, takes 32 (12 left), skips 16, takes 8 (4 left), takes 4, and
    // skips 2 and 1. The result is [128, 128, 32, 8, 4]. With max a power of two, as both callers
    // use, every remainder is used up. A count of 0 gives an empty list.
    QList<int> out;
    for (; count >= max; count -= max)
        out.append(max);
    for (int p = max / 2; p > 0; p /= 2) {
        if (count >= p) {
            out.append(p);
            count -= p;
        }
    }
    return out;
}

// Up to 128 sheets (2048 values) and 1024 innings (4096 values) a statement: far below
// the bound values SQLite (32766) and PostgreSQL (65535) take in one statement.
constexpr int kSheetsPerStatement = 128;
constexpr int kRowsPerStatement = 1024;

// A sheet whose names have letters the frame would have turned into "?".
bool hasLetters(const ParsedSheet &s)
{
    // frameFold replaces the letters the frame cannot carry. If folding changes either name, this
    // sheet carries letters that a copy received through the frame would lack.
    return SheetParse::frameFold(s.name1) != s.name1 || SheetParse::frameFold(s.name2) != s.name2;
}

// A stored side takes the letters only where it holds exactly the frame's fold of them;
// only rows that change are written.
const char *kUpgradeNames =
    "UPDATE sheets SET "
    "name1 = CASE WHEN sheets.name1 = v.column2 THEN v.column3 ELSE sheets.name1 END, "
    "name2 = CASE WHEN sheets.name2 = v.column4 THEN v.column5 ELSE sheets.name2 END "
    "FROM (VALUES %1) AS v WHERE sheets.hash = v.column1 "
    "AND ((sheets.name1 = v.column2 AND v.column2 <> v.column3) "
    "OR (sheets.name2 = v.column4 AND v.column4 <> v.column5))";

// Every name of `names` that is the "?" form of exactly one other name of the list, with
// that name. Two names with letters that fold alike leave their "?" form alone: nobody can
// tell whose it is.
QHash<QString, QString> lettersOfFolds(const QList<PlayerSummary> &names)
{
    // Maps each fold to its lettered name. A name equal to its own fold is skipped. The same
    // lettered name seen twice keeps its entry. A second, different lettered name with the same
    // fold removes the entry and marks the fold ambiguous, so a third name cannot bring it back.
    QHash<QString, QString> out;
    QSet<QString> ambiguous;
    for (const PlayerSummary &p : names) {
        const QString fold = SheetParse::frameFold(p.name);
        if (fold == p.name || ambiguous.contains(fold))
            continue;
        const auto it = out.constFind(fold);
        if (it == out.constEnd()) {
            out.insert(fold, p.name);
        } else if (it.value() != p.name) {
            out.remove(fold);
            ambiguous.insert(fold);
        }
    }
    return out;
}

const char *kColumns =
    "id, table_name, peer, source, name1, name2, played_at, stamp_text, received_at, "
    "total1, total2, innings1, innings2, best1, best2";

// Reads by position in kColumns order, indexes 0 to 14. Columns after those (raw_text, the rule
// columns) are read by the callers that select them.
StoredSheet readSummary(const QSqlQuery &q)
{
    StoredSheet s;
    s.id = q.value(0).toLongLong();
    s.table = q.value(1).toString();
    s.peer = q.value(2).toString();
    s.source = q.value(3).toString();
    s.name1 = q.value(4).toString();
    s.name2 = q.value(5).toString();
    s.playedAt = q.value(6).toString();
    s.stampText = q.value(7).toString();
    s.receivedAt = q.value(8).toString();
    s.total1 = q.value(9).toInt();
    s.total2 = q.value(10).toInt();
    s.innings1 = q.value(11).toInt();
    s.innings2 = q.value(12).toInt();
    s.best1 = q.value(13).toInt();
    s.best2 = q.value(14).toInt();
    return s;
}

} // namespace

// Only the name is chosen here; the connection itself is added in open().
ClubStore::ClubStore()
    : m_connection(QStringLiteral("zelvano-club-%1").arg(g_connections.fetchAndAddRelaxed(1)))
{
}

ClubStore::~ClubStore() { close(); }

void ClubStore::close()
{
    // The cached statements hold the connection, so they are dropped before the connection is
    // closed and removed.
    m_insertSheet.reset();
    m_insertRows.clear();
    m_insertSheets.clear();
    m_insertRowArrays.reset();
    m_upgradeNames.clear();
    if (QSqlDatabase::contains(m_connection)) {
        {
            // The handle lives only inside this block. No copy of it remains when removeDatabase
            // runs, which Qt needs to remove a connection that is no longer in use.
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
}

// Passing false returns the connection made by open() without trying to open it again.
QSqlDatabase ClubStore::database() const { return QSqlDatabase::database(m_connection, false); }

QString ClubStore::describe() const { return m_describe; }

QString ClubStore::parsePostgresUrl(const QString &text, QSqlDatabase &db)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("postgresql")
                           && url.scheme() != QLatin1String("postgres")))
        return ztr("ClubStore", "adresse PostgreSQL incorrecte : %1 (attendu "
                              "postgresql://utilisateur:motdepasse@hôte[:port]/base)")
            .arg(url.toDisplayString(QUrl::RemovePassword));
    QString host = url.host(QUrl::FullyDecoded);
    const QUrlQuery query(url);
    // A "host" query item replaces the host given in the authority part.
    if (query.hasQueryItem(QStringLiteral("host")))
        host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
    QString name = url.path(QUrl::FullyDecoded);
    // The path must be exactly one segment. "/club" gives base "club", while "/" or "/a/b" is
    // refused.
    if (name.startsWith(u'/'))
        name.remove(0, 1);
    if (name.isEmpty() || name.contains(u'/'))
        return ztr("ClubStore", "adresse PostgreSQL sans nom de base : %1")
            .arg(url.toDisplayString(QUrl::RemovePassword));
    db.setDatabaseName(name);
    if (!host.isEmpty())
        db.setHostName(host);
    // QUrl::port() is -1 when no port is given; the driver's default port is then left in place.
    // The same goes for an empty user or password.
    if (url.port() > 0)
        db.setPort(url.port());
    if (!url.userName().isEmpty())
        db.setUserName(url.userName(QUrl::FullyDecoded));
    if (!url.password().isEmpty())
        db.setPassword(url.password(QUrl::FullyDecoded));
    return QString();
}

QString ClubStore::open(const QString &base)
{
    // Reopening first drops the previous connection and every statement prepared on it.
    close();
    // Only these two prefixes select PostgreSQL; any other text is taken as a SQLite file path.
    const bool pg = base.startsWith(QLatin1String("postgresql:"))
                    || base.startsWith(QLatin1String("postgres:"));
    m_kind = pg ? Kind::PostgreSQL : Kind::SQLite;
    const QString driver = pg ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
    if (!QSqlDatabase::isDriverAvailable(driver))
        return ztr("ClubStore", "le pilote Qt SQL %1 n'est pas installé").arg(driver);
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, m_connection);
    if (pg) {
        const QString bad = parsePostgresUrl(base, db);
        if (!bad.isEmpty()) {
            // The local handle is emptied before close() so that removeDatabase finds no copy
            // still in use. The same is done on the open failure below.
            db = QSqlDatabase();
            close();
            return bad;
        }
        // The description names the host (localhost when none is set) and the base, never the user
        // or password. It appears in later error messages.
        m_describe = QStringLiteral("PostgreSQL %1/%2")
                         .arg(db.hostName().isEmpty() ? QStringLiteral("localhost") : db.hostName(),
                              db.databaseName());
    } else {
        db.setDatabaseName(base);
        // A busy base (another process importing) is waited for rather than failed at once.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        m_describe = QStringLiteral("SQLite %1").arg(QFileInfo(base).absoluteFilePath());
    }
    if (!db.open()) {
        const QString e = sqlError(ztr("ClubStore", "impossible d'ouvrir la base %1").arg(m_describe),
                                   db.lastError());
        db = QSqlDatabase();
        close();
        return e;
    }
    if (pg) {
        // "relation already exists, skipping" at every start is no news.
        QSqlQuery(db).exec(QStringLiteral("SET client_min_messages = warning"));
    } else {
        QSqlQuery q(db);
        // WAL: readers never block the writer; FULL: a commit is on the disk when it
        // returns (the log is synced), so a sheet the server confirmed survives a power cut.
        for (const char *pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                                   "PRAGMA foreign_keys=ON"}) {
            if (!q.exec(QString::fromLatin1(pragma)))
                return sqlError(ztr("ClubStore", "réglage de la base refusé"), q.lastError());
        }
    }
    // Runs at every open. Each statement is IF NOT EXISTS, so an existing base is left as it is.
    return createSchema();
}

QString ClubStore::createSchema()
{
    QSqlDatabase db = database();
    // Both forms let the base assign the id on insert, which the inserts read back through
    // RETURNING id.
    const QString id = m_kind == Kind::PostgreSQL
                           ? QStringLiteral("id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")
                           : QStringLiteral("id INTEGER PRIMARY KEY");
    // innings rows go with their sheet through ON DELETE CASCADE. SQLite enforces the reference
    // only because open() turned foreign_keys on.
    const QStringList statements = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS sheets ("
                       "%1, hash TEXT NOT NULL UNIQUE, table_name TEXT NOT NULL, "
                       "peer TEXT NOT NULL, source TEXT NOT NULL, "
                       "name1 TEXT NOT NULL, name2 TEXT NOT NULL, "
                       "played_at TEXT NOT NULL, stamp_text TEXT NOT NULL, "
                       "received_at TEXT NOT NULL, "
                       "total1 INTEGER NOT NULL, total2 INTEGER NOT NULL, "
                       "innings1 INTEGER NOT NULL, innings2 INTEGER NOT NULL, "
                       "best1 INTEGER NOT NULL, best2 INTEGER NOT NULL, "
                       "raw_text TEXT NOT NULL)").arg(id),
        QStringLiteral("CREATE TABLE IF NOT EXISTS innings ("
                       "sheet_id BIGINT NOT NULL REFERENCES sheets(id) ON DELETE CASCADE, "
                       "n INTEGER NOT NULL, pts1 INTEGER, pts2 INTEGER, "
                       "PRIMARY KEY (sheet_id, n))"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS sheets_name1 ON sheets (name1)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS sheets_name2 ON sheets (name2)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS sheets_played ON sheets (played_at)"),
    };
    QSqlQuery q(db);
    for (const QString &s : statements) {
        if (!q.exec(s))
            return sqlError(ztr("ClubStore", "impossible de créer les tables"), q.lastError());
    }
    // The tables added since (the competitions): a base of an older version is upgraded.
    return CompetitionStore::migrate(db, m_kind == Kind::PostgreSQL);
}

// The setting applies to this connection only. Turning it off restores the same durability that
// open() set: FULL in SQLite, and synchronous_commit on in PostgreSQL.
QString ClubStore::setFastCommits(bool on)
{
    QSqlQuery q(database());
    const QString s = m_kind == Kind::PostgreSQL
                          ? (on ? QStringLiteral("SET synchronous_commit = off")
                                : QStringLiteral("SET synchronous_commit = on"))
                          : (on ? QStringLiteral("PRAGMA synchronous=OFF")
                                : QStringLiteral("PRAGMA synchronous=FULL"));
    if (!q.exec(s))
        return sqlError(ztr("ClubStore", "réglage de la base refusé"), q.lastError());
    return QString();
}

QString ClubStore::checkWritable()
{
    // The probes run inside a transaction that is committed, so a refusal that comes only at
    // commit time is caught too.
    QSqlDatabase db = database();
    if (!db.transaction())
        return sqlError(ztr("ClubStore", "la base %1 ne peut pas être écrite").arg(m_describe),
                        db.lastError());
    QSqlQuery q(db);
    // Statements that write nothing, yet are refused as writes would be: a base or a
    // transaction that is read-only, an account without the right to insert.
    QStringList probes = {QStringLiteral("INSERT INTO sheets SELECT * FROM sheets WHERE 1 = 0"),
                          QStringLiteral("INSERT INTO innings SELECT * FROM innings WHERE 1 = 0")};
    // SQLite decides on a file it cannot write only when a page goes to it: the version
    // number in the header is written back as it is.
    if (m_kind == Kind::SQLite) {
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
            const QString e = sqlError(ztr("ClubStore", "la base %1 est illisible").arg(m_describe), q.lastError());
            db.rollback();
            return e;
        }
        // Writes back the value just read. The header does not change, but SQLite must write a
        // page to carry it out.
        probes << QStringLiteral("PRAGMA user_version = %1").arg(q.value(0).toLongLong());
        q.finish();
    }
    for (const QString &probe : probes) {
        if (!q.exec(probe)) {
            const QString e = sqlError(ztr("ClubStore", "la base %1 ne peut pas être écrite").arg(m_describe),
                                       q.lastError());
            db.rollback();
            return e;
        }
    }
    q.finish();
    // A read-only file can be refused only here, when the written page reaches the disk.
    if (!db.commit()) {
        const QString e = sqlError(ztr("ClubStore", "la base %1 ne peut pas être écrite").arg(m_describe),
                                   db.lastError());
        db.rollback();
        return e;
    }
    return QString();
}

ClubStore::Outcome ClubStore::storeSheet(const ParsedSheet &sheet, const QString &table,
                                         const QString &peer, const QString &source,
                                         const QDateTime &receivedUtc, QString *error,
                                         qint64 *idOut)
{
    QSqlDatabase db = database();
    // Outside a batch each sheet is its own transaction. Inside one, beginBatch already opened it
    // and endBatch ends it.
    if (!m_batch && !db.transaction()) {
        *error = sqlError(ztr("ClubStore", "transaction refusée"), db.lastError());
        return Outcome::Failed;
    }
    auto fail = [&](const QString &what, const QSqlError &e) {
        *error = sqlError(what, e);
        if (!m_batch)
            db.rollback();
        return Outcome::Failed;
    };
    // Prepared once and reused until close(). ON CONFLICT DO NOTHING RETURNING id gives a row only
    // when the sheet was actually inserted.
    if (!m_insertSheet) {
        m_insertSheet = std::make_unique<QSqlQuery>(db);
        m_insertSheet->prepare(QLatin1String(kInsertColumns) + QLatin1String(kSheetValues)
                               + QLatin1String(" ON CONFLICT (hash) DO NOTHING RETURNING id"));
    }
    QSqlQuery &q = *m_insertSheet;
    bindSheet(q, sheet, QString::fromLatin1(sheet.hash()), table, peer, source, receivedUtc);
    if (!q.exec())
        return fail(ztr("ClubStore", "enregistrement de la feuille refusé"), q.lastError());
    // No returned row means a sheet with this hash is already stored. If this copy carries
    // letters, the stored names may be upgraded, and that upgrade is committed. Otherwise the
    // empty transaction is rolled back. Both paths give Duplicate.
    if (!q.next()) {
        q.finish();
        if (hasLetters(sheet)) {
            const QString hash = QString::fromLatin1(sheet.hash());
            if (!upgradeNames({&sheet}, {hash}, error)) {
                if (!m_batch)
                    db.rollback();
                return Outcome::Failed;
            }
            if (!m_batch && !db.commit())
                return fail(ztr("ClubStore", "validation des noms refusée"), db.lastError());
            return Outcome::Duplicate;
        }
        if (!m_batch)
            db.rollback();
        return Outcome::Duplicate;
    }
    const qint64 id = q.value(0).toLongLong();
    q.finish();
    // The innings in statements of up to 200 rows each: one round trip, not one per row.
    const qsizetype rowCount = qsizetype(sheet.rows.size());
    // Innings are numbered from 1 across chunks. For example, 450 rows go as 200, 200 and 50 with
    // n running 1 to 450. Any chunk size from 1 to 200 may be prepared and cached by
    // rowsStatement.
    for (qsizetype from = 0; from < rowCount; from += 200) {
        const int n = int(std::min<qsizetype>(200, rowCount - from));
        QSqlQuery &rows = rowsStatement(n);
        for (int i = 0; i < n; ++i) {
            const InningRow &r = sheet.rows[size_t(from + i)];
            rows.addBindValue(id);
            rows.addBindValue(int(from + i + 1));
            rows.addBindValue(nullable(r.pts[0]));
            rows.addBindValue(nullable(r.pts[1]));
        }
        if (!rows.exec())
            return fail(ztr("ClubStore", "enregistrement des reprises refusé"), rows.lastError());
        rows.finish();
    }
    if (!m_batch && !db.commit())
        return fail(ztr("ClubStore", "validation de la feuille refusée"), db.lastError());
    // The id is written only for a sheet actually stored.
    if (idOut)
        *idOut = id;
    return Outcome::Stored;
}

// Works on sheets[from, to). Unlike storeSheet, it opens no transaction of its own and does not
// look at m_batch.
bool ClubStore::storeSheets(const QList<ParsedSheet> &sheets, qsizetype from, qsizetype to,
                            const QString &table, const QString &peer, const QString &source,
                            const QDateTime &receivedUtc, int *stored, int *duplicates,
                            QString *error)
{
    *stored = *duplicates = 0;
    // The first of two sheets with one hash is the one kept, as when they come one by one.
    QList<const ParsedSheet *> unique;
    QStringList hashes;           // of the sheets in `unique`
    QHash<QString, qint64> ids;   // hash -> id given by the base, 0 until then
    unique.reserve(to - from);
    hashes.reserve(to - from);
    // Example: five sheets, two sharing a hash, and one of the rest already in the base. This loop
    // counts 1 duplicate and keeps 4 sheets. The insert then returns 3 ids, and the line after the
    // loop adds 4 - 3, giving 2 duplicates and 3 stored.
    for (qsizetype i = from; i < to; ++i) {
        const QString hash = QString::fromLatin1(sheets[i].hash());
        if (ids.contains(hash)) {
            ++*duplicates;
            continue;
        }
        ids.insert(hash, 0);
        unique.append(&sheets[i]);
        hashes.append(hash);
    }
    qsizetype at = 0;
    for (const int n : pieces(unique.size(), kSheetsPerStatement)) {
        QSqlQuery &q = sheetsStatement(n);
        for (int i = 0; i < n; ++i)
            bindSheet(q, *unique[at + i], hashes[at + i], table, peer, source, receivedUtc);
        at += n;
        if (!q.exec()) {
            *error = sqlError(ztr("ClubStore", "enregistrement des feuilles refusé"), q.lastError());
            return false;
        }
        // Only the sheets written come back; the order of RETURNING is not promised, the
        // hash says which sheet each id belongs to.
        while (q.next()) {
            // Each returned hash must be one of this batch and not already given an id. Anything
            // else stops the batch with an error.
            const auto it = ids.find(q.value(1).toString());
            if (it == ids.end() || it.value() != 0) {
                q.finish();
                *error = ztr("ClubStore", "enregistrement des feuilles refusé : identifiant inattendu");
                return false;
            }
            it.value() = q.value(0).toLongLong();
            ++*stored;
        }
        q.finish();
    }
    *duplicates += int(unique.size()) - *stored;
    // The sheets known already may bring the letters of names stored with "?".
    QList<const ParsedSheet *> known;
    QStringList knownHashes;
    for (qsizetype u = 0; u < unique.size(); ++u) {
        // Only sheets that were not written (id still 0) and that carry letters may upgrade stored
        // names.
        if (ids.value(hashes[u]) == 0 && hasLetters(*unique[u])) {
            known.append(unique[u]);
            knownHashes.append(hashes[u]);
        }
    }
    // With no such sheet, pieces(0) is empty and upgradeNames returns true without touching the
    // base.
    if (!upgradeNames(known, knownHashes, error))
        return false;
    // The innings of every sheet written, in statements of many rows across sheets.
    struct Row { qint64 id; int n; const InningRow *row; };
    QList<Row> rows;
    for (qsizetype u = 0; u < unique.size(); ++u) {
        const qint64 id = ids.value(hashes[u]);
        if (!id)
            continue;
        const ParsedSheet *p = unique[u];
        for (size_t i = 0; i < p->rows.size(); ++i)
            rows.append({id, int(i + 1), &p->rows[i]});
    }
    if (m_kind == Kind::PostgreSQL) {
        // PostgreSQL builds an expression for every value of a VALUES list, which costs
        // more than the round trips saved; four arrays unnested into rows cost almost
        // nothing. One statement for all the innings of the batch.
        if (rows.isEmpty())
            return true;
        // The arrays are bound as PostgreSQL array literals. For two innings of sheet 7, ids is
        // "{7,7}", ns is "{1,2}" and pts1 could be "{3,NULL}".
        QString ids, ns, pts1, pts2;
        ids.reserve(rows.size() * 8);
        ns.reserve(rows.size() * 3);
        pts1.reserve(rows.size() * 3);
        pts2.reserve(rows.size() * 3);
        auto add = [](QString &list, const QString &value) {
            list += list.isEmpty() ? u'{' : u',';
            list += value;
        };
        auto number = [](const std::optional<qint32> &v) {
            return v ? QString::number(*v) : QStringLiteral("NULL");
        };
        for (const Row &r : rows) {
            add(ids, QString::number(r.id));
            add(ns, QString::number(r.n));
            add(pts1, number(r.row->pts[0]));
            add(pts2, number(r.row->pts[1]));
        }
        // The early return on no rows matters here: with empty lists, each would become just "}",
        // which is not an array literal.
        for (QString *list : {&ids, &ns, &pts1, &pts2})
            *list += u'}';
        if (!m_insertRowArrays) {
            m_insertRowArrays = std::make_unique<QSqlQuery>(database());
            m_insertRowArrays->prepare(QStringLiteral(
                "INSERT INTO innings (sheet_id, n, pts1, pts2) SELECT * FROM "
                "unnest(?::bigint[], ?::integer[], ?::integer[], ?::integer[])"));
        }
        QSqlQuery &q = *m_insertRowArrays;
        q.addBindValue(ids);
        q.addBindValue(ns);
        q.addBindValue(pts1);
        q.addBindValue(pts2);
        if (!q.exec()) {
            *error = sqlError(ztr("ClubStore", "enregistrement des reprises refusé"), q.lastError());
            return false;
        }
        q.finish();
        return true;
    }
    // SQLite path: innings in multi-row VALUES statements of up to 1024 rows each, cut by
    // pieces().
    at = 0;
    for (const int n : pieces(rows.size(), kRowsPerStatement)) {
        QSqlQuery &q = rowsStatement(n);
        for (int i = 0; i < n; ++i) {
            const Row &r = rows[at + i];
            q.addBindValue(r.id);
            q.addBindValue(r.n);
            q.addBindValue(nullable(r.row->pts[0]));
            q.addBindValue(nullable(r.row->pts[1]));
        }
        at += n;
        if (!q.exec()) {
            *error = sqlError(ztr("ClubStore", "enregistrement des reprises refusé"), q.lastError());
            return false;
        }
        q.finish();
    }
    return true;
}

// One statement per row count, kept until close(). RETURNING gives the hash beside each id, so ids
// can be matched to sheets whatever the order of the returned rows.
QSqlQuery &ClubStore::sheetsStatement(int count)
{
    auto &slot = m_insertSheets[count];
    if (!slot) {
        QString sql = QLatin1String(kInsertColumns);
        for (int i = 0; i < count; ++i) {
            if (i)
                sql += u',';
            sql += QLatin1String(kSheetValues);
        }
        sql += QLatin1String(" ON CONFLICT (hash) DO NOTHING RETURNING id, hash");
        slot = std::make_shared<QSqlQuery>(database());
        slot->prepare(sql);
    }
    return *slot;
}

bool ClubStore::upgradeNames(const QList<const ParsedSheet *> &sheets, const QStringList &hashes,
                             QString *error)
{
    qsizetype at = 0;
    // Each sheet binds five values: hash, fold of name1, name1, fold of name2, name2. The folds
    // are computed here so that the UPDATE changes only a side stored exactly as the frame's
    // folded form.
    for (const int n : pieces(sheets.size(), kSheetsPerStatement)) {
        auto &slot = m_upgradeNames[n];
        if (!slot) {
            QString values;
            for (int i = 0; i < n; ++i)
                values += i ? QLatin1String(",(?,?,?,?,?)") : QLatin1String("(?,?,?,?,?)");
            slot = std::make_shared<QSqlQuery>(database());
            // kUpgradeNames has a %1 where the VALUES list goes, filled with n groups of five
            // placeholders.
            slot->prepare(QString::fromLatin1(kUpgradeNames).arg(values));
        }
        QSqlQuery &q = *slot;
        for (int i = 0; i < n; ++i) {
            const ParsedSheet &p = *sheets[at + i];
            q.addBindValue(hashes[at + i]);
            q.addBindValue(text(SheetParse::frameFold(p.name1)));
            q.addBindValue(text(p.name1));
            q.addBindValue(text(SheetParse::frameFold(p.name2)));
            q.addBindValue(text(p.name2));
        }
        at += n;
        if (!q.exec()) {
            *error = sqlError(ztr("ClubStore", "mise à jour des noms refusée"), q.lastError());
            return false;
        }
        q.finish();
    }
    return true;
}

int ClubStore::giveLetters(const QString &table, const QString &peer, const LiveNames::Match &match,
                           QString *error)
{
    QStringList forms[2];
    // The statement has three placeholders per side, so each side's list of sheet forms is padded
    // to three by repeating its last form.
    for (int i = 0; i < 2; ++i) {
        forms[i] = LiveNames::sheetForms(match.names[i]);
        while (forms[i].size() < 3)
            forms[i].append(forms[i].last());
    }
    QSqlQuery q(database());
    // Targets sheets from this table name, or from this peer when the peer is not empty. They must
    // have the live match's totals and first player's innings, and a name on each side that is one
    // of that side's forms. Sheets already holding exactly these names are skipped, so the count
    // covers only sheets that change.
    q.prepare(QStringLiteral(
        "UPDATE sheets SET name1 = ?, name2 = ? WHERE (table_name = ? OR (peer = ? AND peer <> '')) "
        "AND name1 IN (?, ?, ?) AND name2 IN (?, ?, ?) AND total1 = ? AND total2 = ? "
        "AND innings1 = ? AND (name1 <> ? OR name2 <> ?)"));
    q.addBindValue(text(match.names[0]));
    q.addBindValue(text(match.names[1]));
    q.addBindValue(text(table));
    q.addBindValue(text(peer));
    for (int i = 0; i < 2; ++i)
        for (const QString &f : std::as_const(forms[i]))
            q.addBindValue(text(f));
    q.addBindValue(match.totals[0]);
    q.addBindValue(match.totals[1]);
    q.addBindValue(match.innings);
    q.addBindValue(text(match.names[0]));
    q.addBindValue(text(match.names[1]));
    if (!q.exec()) {
        *error = sqlError(ztr("ClubStore", "mise à jour des noms refusée"), q.lastError());
        return -1;
    }
    // The number of sheets renamed, or -1 with the error set.
    return q.numRowsAffected();
}

QString ClubStore::beginBatch()
{
    QSqlDatabase db = database();
    if (!db.transaction())
        return sqlError(ztr("ClubStore", "transaction refusée"), db.lastError());
    // Set only once the transaction is open, so a refused begin leaves storeSheet managing its own
    // transactions.
    m_batch = true;
    return QString();
}

QString ClubStore::endBatch(bool commit)
{
    QSqlDatabase db = database();
    // Cleared before the commit, so even a failed commit leaves the store out of batch mode. The
    // failed transaction is then rolled back.
    m_batch = false;
    if (commit && !db.commit()) {
        const QString e = sqlError(ztr("ClubStore", "validation refusée"), db.lastError());
        db.rollback();
        return e;
    }
    if (!commit)
        db.rollback();
    return QString();
}

QSqlQuery &ClubStore::rowsStatement(int count)
{
    auto &slot = m_insertRows[count];
    if (!slot) {
        // Four values per row: sheet id, innings number, and each player's points, which may be
        // NULL.
        QString sql = QStringLiteral("INSERT INTO innings (sheet_id, n, pts1, pts2) VALUES ");
        for (int i = 0; i < count; ++i)
            sql += i ? QStringLiteral(",(?,?,?,?)") : QStringLiteral("(?,?,?,?)");
        slot = std::make_shared<QSqlQuery>(database());
        slot->prepare(sql);
    }
    return *slot;
}

QList<StoredSheet> ClubStore::matches(const QString &player, const QString &date, int limit,
                                      QString *error) const
{
    QString sql = QStringLiteral("SELECT %1 FROM sheets WHERE 1=1").arg(QLatin1String(kColumns));
    // A name with letters also finds the sheets that came with the frame's "?" for them.
    QStringList patterns;
    // The search is a case-insensitive substring match on either name. When the lowered name has
    // letters, its "?" form is searched too, adding a second pair of LIKE clauses.
    if (!player.isEmpty()) {
        patterns << player.toLower();
        if (SheetParse::frameFold(patterns[0]) != patterns[0])
            patterns << SheetParse::frameFold(patterns[0]);
        sql += QStringLiteral(" AND (LOWER(name1) LIKE ? ESCAPE '!' OR LOWER(name2) LIKE ? ESCAPE '!'");
        if (patterns.size() > 1)
            sql += QStringLiteral(" OR LOWER(name1) LIKE ? ESCAPE '!' OR LOWER(name2) LIKE ? ESCAPE '!'");
        sql += u')';
    }
    if (!date.isEmpty())
        sql += QStringLiteral(" AND played_at LIKE ?");
    sql += QStringLiteral(" ORDER BY played_at DESC, id DESC LIMIT ?");
    QSqlQuery q(database());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (QString pattern : std::as_const(patterns)) {
        // '!' is the LIKE escape character, so '!', '%' and '_' typed by the user match literally.
        // For example, "50%" becomes "%50!%%".
        pattern.replace(u'!', QLatin1String("!!"))
            .replace(u'%', QLatin1String("!%"))
            .replace(u'_', QLatin1String("!_"));
        pattern = u'%' + pattern + u'%';
        q.addBindValue(pattern);
        q.addBindValue(pattern);
    }
    // The date matches as a prefix of the stored text, so a year or a year and month selects all
    // sheets within it.
    if (!date.isEmpty())
        q.addBindValue(date + u'%');
    // Values are bound in placeholder order: name patterns, then date, then limit. Results come
    // newest first.
    q.addBindValue(limit);
    QList<StoredSheet> out;
    if (!q.exec()) {
        *error = sqlError(ztr("ClubStore", "lecture des feuilles refusée"), q.lastError());
        return out;
    }
    while (q.next())
        out.append(readSummary(q));
    return out;
}

std::optional<StoredSheet> ClubStore::sheet(qint64 id, QString *error) const
{
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT %1, raw_text FROM sheets WHERE id = ?").arg(QLatin1String(kColumns)));
    q.addBindValue(id);
    if (!q.exec()) {
        *error = sqlError(ztr("ClubStore", "lecture de la feuille refusée"), q.lastError());
        return std::nullopt;
    }
    // An unknown id gives nullopt with the error left untouched, which a caller can tell apart
    // from a failure.
    if (!q.next())
        return std::nullopt;
    StoredSheet s = readSummary(q);
    // raw_text is the sixteenth column, selected right after the fifteen of kColumns.
    s.rawText = q.value(15).toString();
    QSqlQuery r(database());
    r.prepare(QStringLiteral("SELECT pts1, pts2 FROM innings WHERE sheet_id = ? ORDER BY n"));
    r.addBindValue(id);
    if (!r.exec()) {
        *error = sqlError(ztr("ClubStore", "lecture des reprises refusée"), r.lastError());
        return std::nullopt;
    }
    // Innings come back in their n order. A NULL point stays an empty optional rather than 0.
    while (r.next()) {
        InningRow row;
        for (int p = 0; p < 2; ++p)
            if (!r.value(p).isNull())
                row.pts[p] = r.value(p).toInt();
        s.rows.push_back(row);
    }
    return s;
}

QList<PlayerSummary> ClubStore::players(QString *error) const
{
    const QList<PlayerSummary> names = namesInBase(error);
    const QHash<QString, QString> letters = lettersOfFolds(names);
    // Example: if the base holds a lettered name with 3 matches and its "?" form with 2, the
    // result keeps the lettered name with 5 and drops the "?" form. A fold claimed by two names
    // stays listed as it is.
    if (letters.isEmpty())
        return names;
    QList<PlayerSummary> out;
    QHash<QString, qsizetype> at;
    // First the names as they are, then each "?" form counted under its name with letters.
    for (const PlayerSummary &p : names) {
        if (letters.contains(p.name))
            continue;
        at.insert(p.name, out.size());
        out.append(p);
    }
    for (const PlayerSummary &p : names) {
        const auto it = letters.constFind(p.name);
        if (it != letters.constEnd())
            out[at.value(it.value())].matches += p.matches;
    }
    return out;
}

QList<PlayerSummary> ClubStore::namesInBase(QString *error) const
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    QList<PlayerSummary> out;
    // A name counts once per side it holds, so someone listed as both players of one sheet counts
    // that sheet twice. Results are sorted by name.
    if (!q.exec(QStringLiteral("SELECT name, COUNT(*) FROM (SELECT name1 AS name FROM sheets "
                               "UNION ALL SELECT name2 AS name FROM sheets) AS n "
                               "GROUP BY name ORDER BY name"))) {
        *error = sqlError(ztr("ClubStore", "lecture des joueurs refusée"), q.lastError());
        return out;
    }
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toInt()});
    return out;
}

std::optional<PlayerRecord> ClubStore::player(const QString &requested, QString *error) const
{
    // The names of the base are read only when a "?" form may be involved.
    std::optional<QHash<QString, QString>> letters;
    // Built at most once, on first use. A read failure is left in *error, which the checks below
    // look at.
    auto lettersOf = [&]() -> const QHash<QString, QString> & {
        if (!letters)
            letters = lettersOfFolds(namesInBase(error));
        return *letters;
    };
    QString name = requested;
    QStringList names{name};
    const QString fold = SheetParse::frameFold(name);
    // A "?" form with a single lettered owner is replaced by that name. When the lettered name's
    // fold belongs to it alone, sheets stored under that fold are searched as well. *error is
    // dereferenced here, so it must be non-null and empty on entry, or the call returns nullopt.
    if (fold != name || name.contains(u'?')) {
        name = lettersOf().value(name, name);
        names = QStringList{name};
        const QString nameFold = SheetParse::frameFold(name);
        if (nameFold != name && lettersOf().value(nameFold) == name)
            names << nameFold;
        if (!error->isEmpty())
            return std::nullopt;
    }
    QSqlQuery q(database());
    q.setForwardOnly(true);
    // A sheet a table sent with its rules has its result beside it (sheet_rules): a match
    // won on a shorter distance with fewer points is a win. Other sheets: the higher total.
    q.prepare(QStringLiteral("SELECT %1, r.match_points1, r.match_points2, r.winner FROM sheets "
                             "LEFT JOIN sheet_rules r ON r.sheet_id = sheets.id "
                             "WHERE name1 IN (?, ?) OR name2 IN (?, ?) ORDER BY played_at, id")
                  .arg(QLatin1String(kColumns)));
    // The statement always takes two names. With a single name, first() and last() are the same
    // value.
    for (int i = 0; i < 2; ++i) {
        q.addBindValue(names.first());
        q.addBindValue(names.last());
    }
    if (!q.exec()) {
        *error = sqlError(ztr("ClubStore", "lecture du joueur refusée"), q.lastError());
        return std::nullopt;
    }
    PlayerRecord rec;
    rec.name = name;
    while (q.next()) {
        PlayerMatch m;
        m.sheet = readSummary(q);
        // A player who meets himself (names left at their defaults) counts under player 1.
        m.side = names.contains(m.sheet.name1) ? 1 : 2;
        const bool one = m.side == 1;
        m.points = one ? m.sheet.total1 : m.sheet.total2;
        m.innings = one ? m.sheet.innings1 : m.sheet.innings2;
        m.best = one ? m.sheet.best1 : m.sheet.best2;
        m.opponentPoints = one ? m.sheet.total2 : m.sheet.total1;
        m.opponent = one ? m.sheet.name2 : m.sheet.name1;
        // A sheet that came without its rules: the higher total wins.
        SheetResult result = MatchRules::resultOfTotals(m.sheet.total1, m.sheet.total2);
        // match_points1 is NULL when the LEFT JOIN found no sheet_rules row; the result from
        // totals is then kept. Columns 15 to 17 follow the fifteen of kColumns.
        if (!q.value(15).isNull()) {
            result.winner = q.value(17).toInt();
            result.matchPoints[0] = q.value(15).toInt();
            result.matchPoints[1] = q.value(16).toInt();
        }
        m.matchPoints = result.matchPoints[m.side - 1];
        rec.points += m.points;
        rec.innings += m.innings;
        rec.best = qMax(rec.best, m.best);
        rec.matchPoints += m.matchPoints;
        (m.matchPoints == 2 ? rec.wins : m.matchPoints == 1 ? rec.draws : rec.losses) += 1;
        rec.matches.append(m);
    }
    // The opponents under the names their own pages have.
    for (PlayerMatch &m : rec.matches)
        if (m.opponent.contains(u'?'))
            m.opponent = lettersOf().value(m.opponent, m.opponent);
    if (!error->isEmpty())
        return std::nullopt;
    // A name with no sheet gives nullopt with the error left empty.
    if (rec.matches.isEmpty())
        return std::nullopt;
    return rec;
}

qint64 ClubStore::sheetCount(QString *error) const
{
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM sheets")) || !q.next()) {
        *error = sqlError(ztr("ClubStore", "lecture des feuilles refusée"), q.lastError());
        // -1 marks a failure, with the reason in *error.
        return -1;
    }
    return q.value(0).toLongLong();
}
