#pragma once
// The club's sheets in a SQL database through Qt SQL: SQLite by default (one file, WAL),
// PostgreSQL for a region ("postgresql://user:password@host[:port]/db"). One schema for
// both; the only difference is how the row id is generated. A sheet is identified by the
// hash of its text, so the same sheet sent or imported again is stored once
// (INSERT ... ON CONFLICT DO NOTHING). Each sheet is written in its own transaction.
//
// The network frame carries "?" for every letter outside ASCII, so the same sheet may come
// as "J?r?me" and as "Jérôme" (from the history file, or named by the table's live
// publishing): the hash folds the letters the same way, so it is one sheet; when a later
// arrival has the letters where the stored sheet has the frame's "?", the stored names
// take them (letters are never replaced by other letters). A player's record also counts
// the sheets stored under the "?" form of his name, when no other name of the base folds
// to that form.
//
// Everything is synchronous on the calling thread; every call returns a French error text
// (empty on success) rather than throwing, so a failing database never stops the server.
#include "LiveNames.h"
#include "SheetParse.h"

#include <QDateTime>
#include <QList>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>
#include <vector>
#include <QString>

struct StoredSheet {
    qint64 id = 0;
    QString table, peer, source;
    QString name1, name2;
    QString playedAt;    // "yyyy-MM-ddTHH:mm", empty when the header's date was unreadable
    QString stampText;
    QString receivedAt;  // ISO 8601 with milliseconds, UTC
    int total1 = 0, total2 = 0, innings1 = 0, innings2 = 0, best1 = 0, best2 = 0;
    QString rawText;     // only filled by sheet()
    std::vector<InningRow> rows;  // only filled by sheet()
};

struct PlayerMatch {
    StoredSheet sheet;
    int side = 1;          // 1 or 2: the player's column in that sheet
    int points = 0, innings = 0, best = 0, opponentPoints = 0;
    int matchPoints = 0;   // 2 for a win, 1 for a draw, 0 for a loss: by the rules the sheet
                           // came with (a table's result), else the higher total wins
    QString opponent;
    // For the chart's coordinates only: every text of an average is averageText's.
    double average() const { return innings ? double(points) / innings : 0.0; }
};

struct PlayerRecord {
    QString name;
    QList<PlayerMatch> matches;   // oldest first
    int points = 0, innings = 0, best = 0, matchPoints = 0, wins = 0, draws = 0, losses = 0;
    // For the chart's coordinates only: every text of an average is averageText's.
    double generalAverage() const { return innings ? double(points) / innings : 0.0; }
};

struct PlayerSummary { QString name; int matches = 0; };

class ClubStore {
public:
    enum class Kind { SQLite, PostgreSQL };
    enum class Outcome { Stored, Duplicate, Failed };

    ClubStore();
    ~ClubStore();
    ClubStore(const ClubStore &) = delete;
    ClubStore &operator=(const ClubStore &) = delete;

    // `base`: a file path, or a postgresql:// URL. Creates the schema when missing.
    QString open(const QString &base);
    void close();
    Kind kind() const { return m_kind; }
    QSqlDatabase database() const;
    QString describe() const;   // for the start-up line, without the password

    // Tries a write and its commit that change nothing: returns the French reason when the
    // base cannot be written (read-only file, folder or medium, full disk, no right to
    // insert), else an empty string.
    QString checkWritable();

    // For big imports: commits no longer wait for the disk. A crash may lose the last
    // sheets of the import, never damage the base, and running the import again adds them.
    QString setFastCommits(bool on);

    // An import groups its sheets: between beginBatch and endBatch, storeSheet opens no
    // transaction of its own. endBatch(false) rolls the whole batch back.
    QString beginBatch();
    QString endBatch(bool commit);
    bool inBatch() const { return m_batch; }

    Outcome storeSheet(const ParsedSheet &sheet, const QString &table, const QString &peer,
                       const QString &source, const QDateTime &receivedUtc, QString *error,
                       qint64 *id = nullptr);

    // Many sheets at once, inside a batch only (it opens no transaction, the caller rolls
    // the batch back when it fails): a few multi-row statements instead of two round trips
    // per sheet. A sheet whose hash is already stored, or met earlier in `sheets`, counts
    // as a duplicate and is not written. Returns false with the French error on failure.
    bool storeSheets(const QList<ParsedSheet> &sheets, qsizetype from, qsizetype to,
                     const QString &table, const QString &peer, const QString &source,
                     const QDateTime &receivedUtc, int *stored, int *duplicates, QString *error);

    // A table that publishes again (after a restart of the server or of its link) shows a
    // match whose sheet may have come while it was not publishing: the sheets of that
    // table or of its address with the match's figures and the "?" form of its names take
    // the names. Returns how many sheets changed, -1 on error.
    int giveLetters(const QString &table, const QString &peer, const LiveNames::Match &match,
                    QString *error);

    // `player`: part of a name, any case (a name with letters outside ASCII also finds its
    // "?" form); `date`: "yyyy-MM-dd" or empty.
    QList<StoredSheet> matches(const QString &player, const QString &date, int limit,
                               QString *error) const;
    std::optional<StoredSheet> sheet(qint64 id, QString *error) const;
    // Every player once: a "?" name that only one name of the base folds to is counted
    // under that name.
    QList<PlayerSummary> players(QString *error) const;
    // The record of a name and of its "?" form (see players()); asked for by the "?" form,
    // the record is that of the one name with letters.
    std::optional<PlayerRecord> player(const QString &name, QString *error) const;
    qint64 sheetCount(QString *error) const;

    // Parses a URL of the form postgresql://user:password@host[:port]/db[?host=/socket/dir];
    // returns the error text, empty when it is well formed.
    static QString parsePostgresUrl(const QString &url, QSqlDatabase &db);

private:
    QString createSchema();
    // Gives stored sheets the letters the given sheets have where the stored names hold the
    // frame's "?" (sheets already stored under these hashes).
    bool upgradeNames(const QList<const ParsedSheet *> &sheets, const QStringList &hashes,
                      QString *error);
    QList<PlayerSummary> namesInBase(QString *error) const;
    QSqlQuery &rowsStatement(int count);
    QSqlQuery &sheetsStatement(int count);

    // Prepared once per connection: on PostgreSQL a prepare is a round trip of its own.
    std::unique_ptr<QSqlQuery> m_insertSheet;
    bool m_batch = false;
    QHash<int, std::shared_ptr<QSqlQuery>> m_insertRows;   // by number of rows
    QHash<int, std::shared_ptr<QSqlQuery>> m_insertSheets; // by number of sheets
    std::unique_ptr<QSqlQuery> m_insertRowArrays;          // PostgreSQL: innings as arrays
    QHash<int, std::shared_ptr<QSqlQuery>> m_upgradeNames; // by number of sheets

    QString m_connection;
    Kind m_kind = Kind::SQLite;
    QString m_describe;
};
