// The club's storage, the same cases on SQLite and on a real PostgreSQL server.
#include "ClubStore.h"
#include "ClubTestUtil.h"
#include "Import.h"
#include "LineList.h"
#include "NetSend.h"
#include "SheetParse.h"

#include <QFile>
#include <QtTest>

using ClubTest::sheet;

// Qt Test fixture whose storage cases run once per driver row; all tests share one temporary
// directory, and the one m_store is opened by openFresh inside a test and closed by cleanup after
// it.
class TestClubStore : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // The spec of the base the current test created; cleanup drops that base and clears the spec,
    // so a test that never calls openFresh leaves it empty.
    QString m_spec;
    // Reused by every test: opened through openFresh and closed in cleanup, so a case must not
    // rely on what an earlier case stored.
    ClubStore m_store;

    // The shared data table: each "_data" slot calls it, so each storage case runs twice, and
    // openFresh reads the "driver" column with QFETCH.
    void drivers()
    {
        QTest::addColumn<QString>("driver");
        QTest::newRow("sqlite") << QStringLiteral("sqlite");
        QTest::newRow("postgresql") << QStringLiteral("postgresql");
    }
    // Only callable from a test whose data slot called drivers(), because QFETCH needs the
    // "driver" column; it creates a new base for that driver and opens m_store on it.
    void openFresh()
    {
        QFETCH(QString, driver);
        QString error;
        m_spec = ClubTest::makeBase(driver, m_dir, &error);
        // An empty spec with no PostgreSQL URL configured means skip; an empty spec while a URL is
        // set is a real failure and is reported with the error text below.
        if (m_spec.isEmpty() && ClubTest::pgUrl().isEmpty())
            QSKIP("PostgreSQL fixture not running (run through ctest)");
        QVERIFY2(!m_spec.isEmpty(), qPrintable(error));
        const QString e = m_store.open(m_spec);
        QVERIFY2(e.isEmpty(), qPrintable(e));
    }
    // Returns the first sheet of the lines; if none parses, QList::value gives a
    // default-constructed ParsedSheet.
    ParsedSheet parsed(const QStringList &lines)
    {
        const auto r = SheetParse::parse(lines);
        return r.sheets.value(0);
    }

private slots:
    // Run by Qt Test after every test function and data row; the store is closed before its base
    // is dropped.
    void cleanup()
    {
        m_store.close();
        ClubTest::dropBase(m_spec);
        m_spec.clear();
    }

    // The text form read back: headers, rows with empty fields, the empty lines of a
    // loaded history, lines that are neither.
    void parse_readsSheetsOfAHistory()
    {
        LineList l;
        QByteArray bytes;
        const QStringList a = sheet(QStringLiteral("Éloïse"), QStringLiteral("Paul"),
                                    QStringLiteral("05/03/2016 14:05"),
                                    {{"12", "7"}, {"3", ""}, {"", ""}});
        const QStringList b = sheet(QStringLiteral("Paul"), QStringLiteral("Zoé"),
                                    QStringLiteral("06.03.2016 0905"), {{"0", "-1"}});
        // The first sheet goes out through toBytes and back through loadFromBytes, so the file
        // holds the empty lines a loaded history carries, before the second sheet and a line in no
        // sheet format are added.
        LineList first;
        first.entries = a;
        LineList both;
        both.loadFromBytes(first.toBytes());   // the second archive reads the first back
        both.entries += b;
        l.loadFromBytes(both.toBytes() + "n'importe quoi\r\n");
        const SheetParseResult r = SheetParse::parse(l.entries);
        QCOMPARE(r.sheets.size(), 2);
        // Only the stray text line counts as skipped; the empty lines left by loading back count
        // as nothing.
        QCOMPARE(r.skippedLines, 1);
        const ParsedSheet &s = r.sheets[0];
        QCOMPARE(s.name1, QStringLiteral("Éloïse"));
        // "05/03/2016" is read day first, so the sheet is dated 5 March, not 3 May.
        QCOMPARE(s.playedAt, QDateTime(QDate(2016, 3, 5), QTime(14, 5)));
        QCOMPARE(int(s.rows.size()), 3);
        // Column 0 holds "12", "3" and "": 12 + 3 = 15, and only the two filled fields count as
        // innings; column 1 has only "7", so one inning.
        QCOMPARE(s.total(0), qint64(15));
        QCOMPARE(s.innings(0), 2);
        QCOMPARE(s.innings(1), 1);
        QVERIFY(!s.rows[2].pts[0] && !s.rows[2].pts[1]);
        // The dotted date and the time written without a colon ("0905") both parse to 9:05 on 6
        // March.
        QCOMPARE(r.sheets[1].playedAt, QDateTime(QDate(2016, 3, 6), QTime(9, 5)));
        QCOMPARE(r.sheets[1].total(1), qint64(-1));
    }

    // The sheet sent over the network has "?" for accented letters; the same sheet
    // imported from the history file must be recognised as the same one.
    void hash_sameSheetWhicheverWayItCame()
    {
        const auto rows = QList<QPair<QString, QString>>{{"12", "7"}, {"", ""}};
        const ParsedSheet fromFile = parsed(sheet(QStringLiteral("Éloïse"), QStringLiteral("Paul"),
                                                  QStringLiteral("05/03/2016 14:05"), rows));
        // Frame lines arrive as bytes, each ending in CR, with "?" in place of É and ï; the hash
        // must still equal that of the file form with letters.
        const ParsedSheet fromFrame = SheetParse::parseFrameLines(
            {"?lo?se\tPaul\t05/03/2016 14:05\r", "12\t7\r", "\t\r"}).sheets.value(0);
        QCOMPARE(fromFrame.hash(), fromFile.hash());
        const ParsedSheet other = parsed(sheet(QStringLiteral("Éloïse"), QStringLiteral("Paul"),
                                               QStringLiteral("05/03/2016 14:05"), {{"12", "8"}, {"", ""}}));
        // Changing a single point (7 to 8) must change the hash, so the figures take part in it.
        QVERIFY(other.hash() != fromFile.hash());
    }

    void store_sheetSentTwiceIsStoredOnce_data() { drivers(); }
    void store_sheetSentTwiceIsStoredOnce()
    {
        openFresh();
        const ParsedSheet s = parsed(sheet(QStringLiteral("Jean"), QStringLiteral("Zoé"),
                                           QStringLiteral("05/03/2016 14:05"), {{"12", "7"}, {"3", ""}}));
        QString e;
        qint64 id = 0;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // The first store returns Stored and writes the new row id into id.
        QCOMPARE(m_store.storeSheet(s, "Billard 1", "10.0.0.5", "trame", now, &e, &id), ClubStore::Outcome::Stored);
        QVERIFY2(e.isEmpty(), qPrintable(e));
        // The same sheet from another table and address is a Duplicate: table and peer play no
        // part in recognising a sheet already stored.
        QCOMPARE(m_store.storeSheet(s, "Billard 2", "10.0.0.6", "trame", now, &e), ClubStore::Outcome::Duplicate);
        QCOMPARE(m_store.sheetCount(&e), 1);
        const auto back = m_store.sheet(id, &e);
        QVERIFY(back);
        // The stored row keeps the table of the first arrival, not of the duplicate.
        QCOMPARE(back->table, QStringLiteral("Billard 1"));
        QCOMPARE(back->name2, QStringLiteral("Zoé"));
        // playedAt comes back as an ISO-style text, "2016-03-05T14:05", not in the sheet's
        // day-first form.
        QCOMPARE(back->playedAt, QStringLiteral("2016-03-05T14:05"));
        QCOMPARE(int(back->rows.size()), 2);
        // An empty field is read back as an unset optional, not as zero.
        QCOMPARE(back->rows[1].pts[0], std::optional<qint32>(3));
        QVERIFY(!back->rows[1].pts[1]);
        // The raw text keeps the date as typed, joins fields with tabs and lines with "\n", and
        // keeps the empty field after its tab.
        QCOMPARE(back->rawText, QStringLiteral("Jean\tZoé\t05/03/2016 14:05\n12\t7\n3\t"));
        // The base is read again by a new connection: what was committed is there.
        m_store.close();
        // Closing and reopening checks that the stored sheet was committed, not just held by the
        // open connection.
        QVERIFY(m_store.open(m_spec).isEmpty());
        QCOMPARE(m_store.sheetCount(&e), 1);
    }

    // The history file: Windows-1252, every sheet line followed by the empty line its own
    // CR makes; imported twice, it is stored once.
    void import_historyFile_data() { drivers(); }
    void import_historyFile()
    {
        openFresh();
        LineList h;
        // The first sheet is written and read back before the second is added, so the saved file
        // has the blank line after each line of the first sheet.
        h.entries = sheet(QStringLiteral("Hélène"), QStringLiteral("Marc"), QStringLiteral("01/02/2024 20:30"),
                          {{"5", "2"}, {"1", "9"}, {"", ""}});
        LineList all;
        all.loadFromBytes(h.toBytes());
        all.entries += sheet(QStringLiteral("Marc"), QStringLiteral("Hélène"), QStringLiteral("08/02/2024 20:30"),
                             {{"4", "4"}, {"", ""}});
        const QString path = m_dir.filePath(QStringLiteral("FeuilleMatch.txt"));
        all.saveToFile(path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // In Windows-1252, é and è are the single bytes 0xE9 and 0xE8; each line ends in CRLF and
        // is followed by an empty CRLF line.
        QVERIFY(f.readAll().contains("H\xe9l\xe8ne\tMarc\t01/02/2024 20:30\r\n\r\n"));
        const ImportResult r = Import::historyFile(m_store, path);
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        QCOMPARE(r.sheets, 2);
        QCOMPARE(r.stored, 2);
        // The empty lines of the history are not counted as skipped lines.
        QCOMPARE(r.skippedLines, 0);
        const ImportResult again = Import::historyFile(m_store, path);
        QCOMPARE(again.stored, 0);
        QCOMPARE(again.duplicates, 2);
        QString e;
        const auto rec = m_store.player(QStringLiteral("Hélène"), &e);
        QVERIFY(rec);
        QCOMPARE(rec->matches.size(), 2);
        // Hélène is side 1 on the first sheet (5 + 1 = 6) and side 2 on the second (4), so 10
        // points; innings 2 + 1.
        QCOMPARE(rec->points, 6 + 4);
        QCOMPARE(rec->innings, 2 + 1);
    }

    // A history larger than one statement of sheets: each sheet gets its own innings
    // (none, some with empty fields), a sheet met twice in the file and a sheet already in
    // the base are not stored again.
    void import_manySheetsKeepTheirInnings_data() { drivers(); }
    void import_manySheetsKeepTheirInnings()
    {
        openFresh();
        // make(i) gives i % 5 rows, zero to four; row 1 has an empty first field when i is a
        // multiple of 3; the name "J<i>" keeps each sheet distinct, and the day is i % 28 + 1,
        // padded to two digits.
        auto make = [](int i) {
            QList<QPair<QString, QString>> rows;
            for (int r = 0; r < i % 5; ++r)
                rows.append({r == 1 && i % 3 == 0 ? QString() : QString::number((i + r) % 9),
                             QString::number(i * 7 + r)});
            return sheet(QStringLiteral("J%1").arg(i), QStringLiteral("Adversaire"),
                         QStringLiteral("%1/03/2016 14:05").arg(i % 28 + 1, 2, 10, QChar(u'0')), rows);
        };
        QString e;
        // Sheet 10 is in the base before the import, so the import must report it as a duplicate.
        QCOMPARE(m_store.storeSheet(parsed(make(10)), "", "", "trame", QDateTime::currentDateTimeUtc(), &e),
                 ClubStore::Outcome::Stored);
        QStringList lines;
        for (int i = 0; i < 300; ++i)
            lines += make(i);
        // Sheet 5 again, so the file itself holds one sheet twice: 301 sheets read, duplicates are
        // sheet 10 and the second sheet 5, 301 − 2 = 299 stored.
        lines += make(5);
        const ImportResult r = Import::lines(m_store, lines, QStringLiteral("import"));
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        QCOMPARE(r.sheets, 301);
        QCOMPARE(r.stored, 299);
        QCOMPARE(r.duplicates, 2);
        QCOMPARE(r.failed, 0);
        // 299 imported plus the sheet stored beforehand gives 300 rows.
        QCOMPARE(m_store.sheetCount(&e), 300);
        // The limit of 1000 is above the 300 rows, so every stored sheet is listed.
        const QList<StoredSheet> all = m_store.matches(QString(), QString(), 1000, &e);
        QCOMPARE(all.size(), 300);
        for (const StoredSheet &summary : all) {
            // Drops the leading "J" to recover i, so the expected sheet can be rebuilt with
            // make(i).
            const int i = summary.name1.mid(1).toInt();
            const ParsedSheet want = parsed(make(i));
            const auto got = m_store.sheet(summary.id, &e);
            QVERIFY2(got, qPrintable(e));
            QCOMPARE(got->rawText, want.rawText());
            QCOMPARE(got->rows.size(), want.rows.size());
            // Each row must come back with its own fields, unset ones included, not fields taken
            // from another sheet of the batch.
            for (size_t k = 0; k < want.rows.size(); ++k) {
                QCOMPARE(got->rows[k].pts[0], want.rows[k].pts[0]);
                QCOMPARE(got->rows[k].pts[1], want.rows[k].pts[1]);
            }
            QCOMPARE(qint64(got->total1), want.total(0));
        }
    }

    // Uses its own store on a SQLite file, so it runs once and needs no driver row; the missing
    // history file must give a French error and no sheets.
    void import_unreadableFileIsReported()
    {
        ClubStore store;
        QVERIFY(store.open(m_dir.filePath(QStringLiteral("x.sqlite"))).isEmpty());
        const ImportResult r = Import::historyFile(store, m_dir.filePath(QStringLiteral("absent.txt")));
        QVERIFY(r.error.startsWith(QStringLiteral("Impossible d'ouvrir le fichier")));
        QCOMPARE(r.sheets, 0);
    }

    // Search by part of a name in any case (wildcards taken literally) and by date.
    void matches_searchByPlayerAndDate_data() { drivers(); }
    void matches_searchByPlayerAndDate()
    {
        openFresh();
        QString e;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QList<QStringList> sheets = {
            sheet("Jean Dupont", "Paul", "05/03/2016 14:05", {{"1", "2"}}),
            sheet("Paul", "Marie", "06/03/2016 14:05", {{"3", "2"}}),
            sheet("100% Marie", "Jean", "06/04/2016 10:00", {{"3", "3"}}),
        };
        for (const auto &s : sheets)
            QCOMPARE(m_store.storeSheet(parsed(s), "", "", "trame", now, &e), ClubStore::Outcome::Stored);
        // Lists the date part (first 10 characters of playedAt) of each match found, newest first,
        // joined by spaces.
        auto names = [&](const QString &player, const QString &date) {
            QStringList out;
            for (const auto &s : m_store.matches(player, date, 100, &e))
                out << s.playedAt.left(10);
            return out.join(u' ');
        };
        QCOMPARE(names("", ""), QStringLiteral("2016-04-06 2016-03-06 2016-03-05"));
        // The search ignores case and looks at both sides: "Jean Dupont" is side 1 on 5 March and
        // "Jean" side 2 on 6 April.
        QCOMPARE(names("jean", ""), QStringLiteral("2016-04-06 2016-03-05"));
        QCOMPARE(names("MARIE", ""), QStringLiteral("2016-04-06 2016-03-06"));
        // "%" and "_" are matched as plain characters: "0% m" and "%" find only "100% Marie", and
        // "_" finds nothing.
        QCOMPARE(names("0% m", ""), QStringLiteral("2016-04-06"));
        QCOMPARE(names("%", ""), QStringLiteral("2016-04-06"));
        QCOMPARE(names("_", ""), QString());
        QCOMPARE(names("", "2016-03-06"), QStringLiteral("2016-03-06"));
        // The player filter and a month prefix of the date combine: Paul played on both March
        // dates and not in April.
        QCOMPARE(names("paul", "2016-03"), QStringLiteral("2016-03-06 2016-03-05"));
        QVERIFY2(e.isEmpty(), qPrintable(e));
    }

    // A player's record: sums over his own column, whichever side he played on.
    void player_recordAddsUpHisSide_data() { drivers(); }
    void player_recordAddsUpHisSide()
    {
        openFresh();
        QString e;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Jean: 15 pts in 2 innings (win), 4 in 2 (draw), 1 in 1 (loss).
        for (const auto &s : {sheet("Jean", "Paul", "05/03/2016 14:05", {{"12", "7"}, {"3", ""}}),
                              sheet("Marie", "Jean", "07/03/2016 14:05", {{"2", "0"}, {"2", "4"}}),
                              sheet("Jean", "Marie", "09/03/2016 14:05", {{"1", "9"}})})
            QCOMPARE(m_store.storeSheet(parsed(s), "", "", "trame", now, &e), ClubStore::Outcome::Stored);
        const auto r = m_store.player("Jean", &e);
        QVERIFY2(r, qPrintable(e));
        QCOMPARE(r->matches.size(), 3);
        // Jean's own column: 12 + 3, then 0 + 4 as side 2, then 1, giving 20 points over 2 + 2 + 1
        // = 5 innings, so a general average of 20 / 5 = 4.0.
        QCOMPARE(r->points, 20);
        QCOMPARE(r->innings, 5);
        QCOMPARE(r->generalAverage(), 4.0);
        // The best is the largest single-inning score, the 12 of the first sheet.
        QCOMPARE(r->best, 12);
        QCOMPARE(r->matchPoints, 3);
        QCOMPARE(r->wins, 1);
        QCOMPARE(r->draws, 1);
        QCOMPARE(r->losses, 1);
        // The second match is the 7 March sheet, where Jean is side 2: 4 points in 2 innings, an
        // average of 2.0.
        QCOMPARE(r->matches[1].side, 2);
        QCOMPARE(r->matches[1].average(), 2.0);
        QCOMPARE(r->matches[1].opponent, QStringLiteral("Marie"));
        // An unknown player gives no record and leaves the error empty: not found is not a
        // failure.
        QVERIFY(!m_store.player("Personne", &e));
        QVERIFY(e.isEmpty());
        const auto players = m_store.players(&e);
        // Three distinct players, Jean, Paul and Marie; Jean, with three matches, is expected
        // first.
        QCOMPARE(players.size(), 3);
        QCOMPARE(players[0].name, QStringLiteral("Jean"));
        QCOMPARE(players[0].matches, 3);
    }

    // The frame stored "?" for the letters; the same sheet coming again with them (from
    // the history file, or named by the table's live publishing) gives the stored sheet
    // its letters, on the import's path and on the frame's. Letters are never replaced by
    // other letters, nor by "?".
    void store_laterArrivalGivesTheLettersOfAStoredSheet_data() { drivers(); }
    void store_laterArrivalGivesTheLettersOfAStoredSheet()
    {
        openFresh();
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QList<QStringList> sheets = {
            sheet("Jérôme Dupré", "Zoé", "05/03/2016 14:05", {{"12", "7"}, {"3", ""}}),
            sheet("Jérôme", "Zoé", "06/03/2016 14:05", {{"1", "2"}}),
            sheet("Zoé", "Paul", "07/03/2016 14:05", {{"4", "4"}}),
            sheet("Éloïse", "Paul", "08/03/2016 14:05", {{"5", "1"}}),
        };
        // Builds the network frame of each line and keeps the bytes between its first four and
        // last two, which parseFrameLines reads as one line, so the names lose their letters
        // exactly as on the network.
        auto frame = [](const QStringList &lines) {
            QList<QByteArray> out;
            for (const QString &l : lines)
                out << NetSend::buildFrame({l}).mid(4).chopped(2);
            return SheetParse::parseFrameLines(out).sheets.value(0);
        };
        QString e;
        // What the base holds first: "?" from the frame, letters on one side, other letters.
        ParsedSheet first[4] = {frame(sheets[0]), frame(sheets[1]), parsed(sheets[2]), frame(sheets[3])};
        first[1].name1 = QStringLiteral("Jérôme");
        first[2].name1 = QStringLiteral("Zoë");
        for (const ParsedSheet &p : first)
            QCOMPARE(m_store.storeSheet(p, "", "", "trame", now, &e), ClubStore::Outcome::Stored);
        // Confirms the frame form really stored "?" for each accented letter.
        QCOMPARE(first[0].name1, QStringLiteral("J?r?me Dupr?"));
        // The history file brings the first three again, the frame the fourth with letters.
        QStringList history = sheets[0] + sheets[1] + sheets[2];
        const ImportResult r = Import::lines(m_store, history, QStringLiteral("import"));
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        // All three sheets of the history are already stored, yet their arrival must give the
        // stored sheets their letters.
        QCOMPARE(r.duplicates, 3);
        QCOMPARE(m_store.storeSheet(parsed(sheets[3]), "", "", "trame", now, &e), ClubStore::Outcome::Duplicate);
        QVERIFY2(e.isEmpty(), qPrintable(e));
        // And the frame's "?" once more changes nothing.
        QCOMPARE(m_store.storeSheet(frame(sheets[0]), "", "", "trame", now, &e), ClubStore::Outcome::Duplicate);
        QStringList names;
        const QList<StoredSheet> all = m_store.matches(QString(), QString(), 10, &e);
        // The list is newest first, so walking it backwards gives the sheets in the order they
        // were played.
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            names << it->name1 + u'|' + it->name2;
        // Sheet 0 and sheet 3 got all their letters, sheet 1 its "Zoé", and sheet 2 keeps "Zoë",
        // which "Zoé" did not replace.
        QCOMPARE(names, (QStringList{"Jérôme Dupré|Zoé", "Jérôme|Zoé", "Zoë|Paul", "Éloïse|Paul"}));
        QCOMPARE(m_store.sheetCount(&e), 4);
        // The raw text stays as it came.
        QVERIFY(m_store.sheet(all.last().id, &e)->rawText.startsWith(QStringLiteral("J?r?me Dupr?\tZo?\t")));
    }

    // A table publishing again shows the match whose sheet came while it was not: only
    // the sheets of that table or of its address, with that match's figures and the "?"
    // form of its names, take the names.
    void giveLetters_completesTheSheetsOfThatTableOnly_data() { drivers(); }
    void giveLetters_completesTheSheetsOfThatTableOnly()
    {
        openFresh();
        const QDateTime now = QDateTime::currentDateTimeUtc();
        auto frame = [](const QStringList &lines) {
            QList<QByteArray> out;
            for (const QString &l : lines)
                out << NetSend::buildFrame({l}).mid(4).chopped(2);
            return SheetParse::parseFrameLines(out).sheets.value(0);
        };
        const QString jerome = QStringLiteral("Jérôme Dupré"), zoe = QStringLiteral("Zoë 🎱");
        const QList<QPair<QString, QString>> rows{{"10", "9"}, {"2", "0"}, {"0", ""}};
        QString e;
        // Five sheets with the same names: one from the publishing address, one from the table,
        // one from another scoreboard, one imported without table or address, and one more from
        // that address with other figures.
        struct { QString table, peer; QStringList lines; } stored[] = {
            {"", "10.0.0.5", sheet(jerome, zoe, "05/03/2016 14:05", rows)},        // its address
            {"Billard 1", "10.0.0.9", sheet(jerome, zoe, "05/03/2016 14:06", rows)},  // its table
            {"", "10.0.0.6", sheet(jerome, zoe, "05/03/2016 14:07", rows)},        // another scoreboard
            {"", "", sheet(jerome, zoe, "05/03/2016 14:08", rows)},                // an import
            {"", "10.0.0.5", sheet(jerome, zoe, "05/03/2016 15:05", {{"1", "1"}})},  // another match
        };
        for (const auto &s : stored)
            QCOMPARE(m_store.storeSheet(frame(s.lines), s.table, s.peer, "trame", now, &e), ClubStore::Outcome::Stored);
        LiveNames::Match m;
        m.names[0] = jerome;
        m.names[1] = zoe;
        // Totals 12 and 9 with 3 innings match rows 10 + 2 + 0 and 9 + 0 + (empty), three rows,
        // which only the first four sheets have.
        m.totals[0] = 12;
        m.totals[1] = 9;
        m.innings = 3;
        // Only the address's sheet and the table's sheet take the names: the third has another
        // address, the fourth neither table nor address, the fifth other figures.
        QCOMPARE(m_store.giveLetters("Billard 1", "10.0.0.5", m, &e), 2);
        QVERIFY2(e.isEmpty(), qPrintable(e));
        // Called again it changes nothing: those two sheets no longer hold the "?" form.
        QCOMPARE(m_store.giveLetters("Billard 1", "10.0.0.5", m, &e), 0);
        QStringList names;
        const QList<StoredSheet> all = m_store.matches(QString(), QString(), 10, &e);
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            names << it->name1 + u'|' + it->name2;
        QCOMPARE(names, (QStringList{jerome + "|" + zoe, jerome + "|" + zoe, "J?r?me Dupr?|Zo? ??",
                                     "J?r?me Dupr?|Zo? ??", "J?r?me Dupr?|Zo? ??"}));
    }

    // An older base holds "?" names: a player's record and the list of players count them
    // under the one name with letters that folds to them; where two names fold alike the
    // "?" form stays on its own. A search for a name with letters finds its "?" form.
    void player_questionMarkFormCountsWithItsNameWithLetters_data() { drivers(); }
    void player_questionMarkFormCountsWithItsNameWithLetters()
    {
        openFresh();
        QString e;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (const auto &s : {sheet("J?r?me Dupr?", "Paul", "05/01/2016 14:05", {{"10", "5"}}),
                              sheet("Paul", "J?r?me Dupr?", "06/01/2016 14:05", {{"3", "7"}}),
                              sheet("Jérôme Dupré", "Zo?", "07/01/2016 14:05", {{"8", "8"}}),
                              sheet("Zoé", "Paul", "08/01/2016 14:05", {{"1", "2"}}),
                              sheet("Zoë", "Marc", "09/01/2016 14:05", {{"2", "1"}})})
            QCOMPARE(m_store.storeSheet(parsed(s), "", "", "trame", now, &e), ClubStore::Outcome::Stored);
        QStringList list;
        for (const PlayerSummary &p : m_store.players(&e))
            list << QStringLiteral("%1 %2").arg(p.name).arg(p.matches);
        list.sort();
        // The two "?" sheets count with "Jérôme Dupré", giving 3; "Zo?" stays apart because both
        // "Zoé" and "Zoë" fold to it.
        QCOMPARE(list, (QStringList{"Jérôme Dupré 3", "Marc 1", "Paul 3", "Zo? 1", "Zoé 1", "Zoë 1"}));
        for (const QString &asked : {QStringLiteral("Jérôme Dupré"), QStringLiteral("J?r?me Dupr?")}) {
            const auto r = m_store.player(asked, &e);
            QVERIFY2(r, qPrintable(e));
            QCOMPARE(r->name, QStringLiteral("Jérôme Dupré"));
            QCOMPARE(r->matches.size(), 3);
            // 10 as side 1, 7 as side 2 and 8 as side 1 make 25; 10–5 and 7–3 are wins, 8–8 a
            // draw.
            QCOMPARE(r->points, 10 + 7 + 8);
            QCOMPARE(r->matches[1].side, 2);
            QCOMPARE(r->wins, 2);
            QCOMPARE(r->draws, 1);
            // The opponent of the third match keeps its "?" form, since it folds to two names with
            // letters.
            QCOMPARE(r->matches[2].opponent, QStringLiteral("Zo?"));
        }
        const auto zo = m_store.player(QStringLiteral("Zo?"), &e);
        QVERIFY(zo);
        QCOMPARE(zo->name, QStringLiteral("Zo?"));
        QCOMPARE(zo->matches.size(), 1);
        QCOMPARE(zo->matches[0].opponent, QStringLiteral("Jérôme Dupré"));
        QCOMPARE(m_store.player(QStringLiteral("Zoé"), &e)->matches.size(), 1);
        const auto paul = m_store.player(QStringLiteral("Paul"), &e);
        // Paul's opponent on the first sheet is shown with letters, though the stored name is
        // "J?r?me Dupr?".
        QCOMPARE(paul->matches[0].opponent, QStringLiteral("Jérôme Dupré"));
        QCOMPARE(m_store.matches(QStringLiteral("jérôme"), QString(), 10, &e).size(), 3);
        // "zoé" finds the "Zoé" sheet and the "Zo?" sheet, not "Zoë".
        QCOMPARE(m_store.matches(QStringLiteral("zoé"), QString(), 10, &e).size(), 2);
        QVERIFY2(e.isEmpty(), qPrintable(e));
    }

    // Each row gives a base spec that open must refuse and the French text its error must start
    // with.
    void open_errorsAreFrench_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("start");
        QTest::newRow("no base name") << "postgresql://u:p@localhost/" << "adresse PostgreSQL sans nom de base";
        QTest::newRow("bad url") << "postgresql://u:p@[::1/x" << "adresse PostgreSQL incorrecte";
        QTest::newRow("sqlite folder missing") << "/nonexistent/dir/club.sqlite" << "impossible d'ouvrir la base";
        QTest::newRow("nobody listens") << "postgresql://u:secret@/x?host=/nonexistent" << "impossible d'ouvrir la base";
    }
    void open_errorsAreFrench()
    {
        QFETCH(QString, base);
        QFETCH(QString, start);
        ClubStore s;
        const QString e = s.open(base);
        QVERIFY2(e.startsWith(start), qPrintable(e));
        // The password in the URL must not show up in the error message.
        QVERIFY2(!e.contains(QLatin1String("secret")), qPrintable(e));
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestClubStore)
#include "tst_clubstore.moc"
