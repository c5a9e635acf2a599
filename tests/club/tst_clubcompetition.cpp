// The competitions in the club's base, the same cases on SQLite and on a real PostgreSQL
// server: the upgrade of a base made by the program before the competitions, a
// competition written and read back, a table's result linked to its stored sheet, and the
// players' CSV import.
#include "ClubStore.h"
#include "ClubTestUtil.h"
#include "CompetitionStore.h"
#include "Draw.h"
#include "PlayerImport.h"
#include "SheetParse.h"
#include "SheetRules.h"
#include "Standings.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {

// One row of the sheets table as the upgrade must keep it: id, hash, both names and both totals.
// The equality operator lets QCOMPARE check two whole lists at once.
struct SheetRow {
    qint64 id;
    QString hash, name1, name2;
    int total1, total2;
    bool operator==(const SheetRow &o) const
    {
        return id == o.id && hash == o.hash && name1 == o.name1 && name2 == o.name2 && total1 == o.total1
            && total2 == o.total2;
    }
};

// Reads every sheet straight through the given connection, so it works on a raw connection before
// the store opens the base and on the store's own connection after. If the query fails, for
// example because the table is missing, it returns an empty list; the size check after the read
// catches that.
QList<SheetRow> sheetRows(QSqlDatabase db)
{
    QList<SheetRow> out;
    QSqlQuery q(db);
    // Ordering by id lets the lists from before and after the upgrade be compared position by
    // position.
    if (!q.exec(QStringLiteral("SELECT id, hash, name1, name2, total1, total2 FROM sheets ORDER BY id")))
        return out;
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                    q.value(4).toInt(), q.value(5).toInt()});
    return out;
}

// Builds an unsaved player with one Libre reference average. The average is an integer in
// thousandths, as the import cases show: "2,500" becomes 2500, so 2500 here stands for 2.5. The
// licence is made from the first three letters of the last name and the first two of the first
// name: "ABCDE" and "XY" give "ABCXY". Two players whose names share those prefixes get the same
// licence.
comp::Player player(const QString &last, const QString &first, const QString &club, qint32 libre)
{
    comp::Player p;
    p.lastName = last;
    p.firstName = first;
    p.club = club;
    p.licence = last.left(3) + first.left(2);
    p.referenceAverage.insert(QStringLiteral("Libre"), libre);
    return p;
}

} // namespace

// Each test gets its own base. m_spec names the current base from its creation until cleanup()
// drops it. m_store is the single store the tests open and close, and the temporary directory
// holds the SQLite files for the whole run.
class TestClubCompetition : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_spec;
    ClubStore m_store;

    // Gives a data-driven test one row per driver, so the same body runs against SQLite and
    // against PostgreSQL.
    void drivers()
    {
        QTest::addColumn<QString>("driver");
        QTest::newRow("sqlite") << QStringLiteral("sqlite");
        QTest::newRow("postgresql") << QStringLiteral("postgresql");
    }
    // A fresh, empty base of the driver (not opened).
    void makeBase()
    {
        // QFETCH reads the driver column of the current data row. The caller must therefore be a
        // test with a _data function built by drivers().
        QFETCH(QString, driver);
        QString error;
        m_spec = ClubTest::makeBase(driver, m_dir, &error);
        // The test is skipped only when no PostgreSQL server is configured at all. If a server is
        // configured but the base could not be made, the test fails and shows the error.
        if (m_spec.isEmpty() && ClubTest::pgUrl().isEmpty())
            QSKIP("PostgreSQL fixture not running (run through ctest)");
        QVERIFY2(!m_spec.isEmpty(), qPrintable(error));
    }
    // A failed check or a skip inside makeBase only returns from makeBase. This helper therefore
    // also checks the failure state and the empty spec before it opens the store, and its callers
    // return when m_spec is still empty.
    void openFresh()
    {
        makeBase();
        if (QTest::currentTestFailed() || m_spec.isEmpty())
            return;
        const QString e = m_store.open(m_spec);
        QVERIFY2(e.isEmpty(), qPrintable(e));
    }
    // Returns -1 when the schema_version table is missing or has no row, so a failed upgrade
    // cannot pass as a version.
    int schemaVersion()
    {
        QSqlQuery q(m_store.database());
        if (!q.exec(QStringLiteral("SELECT version FROM schema_version")) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

private slots:
    // Runs after every test function and after every data row of one. It closes the store before
    // dropping the base, then clears m_spec so the next test's early-return checks start from an
    // empty spec.
    void cleanup()
    {
        m_store.close();
        ClubTest::dropBase(m_spec);
        m_spec.clear();
    }

    // A base made by the program before the competitions (tests/data/club: the SQLite file
    // it wrote, and the dump of the PostgreSQL base it wrote) is upgraded when opened: the
    // new tables are there, every sheet is kept with its id, hash and names, and opening it
    // again changes nothing.
    void migration_upgradesTodaysBaseAndKeepsEverySheet_data() { drivers(); }
    // The SQLite case copies a stored file, and the PostgreSQL case restores a stored dump into a
    // fresh base. Both read the sheets through a raw connection named "raw" before the store opens
    // the base, so the comparison does not depend on the store.
    void migration_upgradesTodaysBaseAndKeepsEverySheet()
    {
        QFETCH(QString, driver);
        QList<SheetRow> before;
        if (driver == QLatin1String("sqlite")) {
            m_spec = m_dir.filePath(QStringLiteral("v1.sqlite"));
            // QFile::copy does not overwrite an existing file, so any leftover copy is removed
            // first.
            QFile::remove(m_spec);
            QVERIFY(QFile::copy(QStringLiteral(ZV_TEST_DATA "/club/club-v1.sqlite"), m_spec));
            // The copy keeps the permissions of the source file. It is made writable here so the
            // upgrade can write to it.
            QFile::setPermissions(m_spec, QFile::ReadOwner | QFile::WriteOwner);
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
                db.setDatabaseName(m_spec);
                QVERIFY(db.open());
                // This confirms the file comes from before schema versioning, so opening it must
                // run the whole upgrade.
                QVERIFY(!db.tables().contains(QStringLiteral("schema_version")));
                before = sheetRows(db);
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("raw"));
        } else {
            makeBase();
            if (m_spec.isEmpty())
                return;
            // Takes the database name and host out of the spec. With a spec such as
            // "a//b/base?host=h", section 3 on '/' gives "base?host=h", and cutting at '?' leaves
            // "base". The host is everything after "host=", so it must be the last parameter.
            const QString name = m_spec.section(u'/', 3).section(u'?', 0, 0);
            const QString host = m_spec.section(QStringLiteral("host="), 1);
            QProcess psql;
            psql.setProcessChannelMode(QProcess::MergedChannels);
            // ON_ERROR_STOP makes psql stop at the first failing statement and exit with a
            // non-zero code, which the next checks turn into a failure that shows psql's merged
            // output.
            psql.start(QStringLiteral("psql"), {"-q", "-v", "ON_ERROR_STOP=1", "-h", host, "-U", "postgres", "-d", name,
                                                "-f", QStringLiteral(ZV_TEST_DATA "/club/club-v1.pgdump.sql")});
            QVERIFY(psql.waitForFinished(30000));
            QVERIFY2(psql.exitCode() == 0, psql.readAll().constData());
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("raw"));
            db.setHostName(host);
            db.setUserName(QStringLiteral("postgres"));
            db.setDatabaseName(name);
            QVERIFY(db.open());
            before = sheetRows(db);
            db.close();
            // Releases the handle before removeDatabase, which here plays the role of the scope in
            // the SQLite branch.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("raw"));
        }
        // The stored data holds three sheets. This also catches an empty list returned by a failed
        // read.
        QCOMPARE(before.size(), 3);

        // The upgrade happens inside open(). The store must then report the current schema version
        // and still hold the same sheets with the same ids.
        QString e = m_store.open(m_spec);
        QVERIFY2(e.isEmpty(), qPrintable(e));
        QCOMPARE(schemaVersion(), CompetitionStore::schemaVersion);
        QCOMPARE(sheetRows(m_store.database()), before);
        QString error;
        // A player's record is still built from the old sheets after the upgrade: one match and 13
        // points in the stored data.
        const auto record = m_store.player(QStringLiteral("LEFÈVRE Zoé"), &error);
        QVERIFY2(record, qPrintable(error));
        QCOMPARE(record->matches.size(), 1);
        QCOMPARE(record->points, 13);

        // The new tables work beside the sheets.
        CompetitionStore comps(m_store);
        comp::Player p = player(QStringLiteral("DUPONT"), QStringLiteral("Jean"), QStringLiteral("BC"), 2500);
        QCOMPARE(comps.savePlayer(&p), QString());
        qint64 id = 0;
        comp::CompetitionSettings st;
        st.name = QStringLiteral("Après la mise à jour");
        st.distance = 30;
        QCOMPARE(comps.createCompetition(st, {p.id}, &id), QString());

        // Opened again (a restart): nothing to do, nothing lost.
        m_store.close();
        // A second open of an already upgraded base must find nothing to do. It keeps the sheets
        // and the competition created just before.
        e = m_store.open(m_spec);
        QVERIFY2(e.isEmpty(), qPrintable(e));
        QCOMPARE(schemaVersion(), CompetitionStore::schemaVersion);
        QCOMPARE(sheetRows(m_store.database()), before);
        QCOMPARE(CompetitionStore(m_store).competitions(&error).size(), 1);
    }

    // A base written by a newer program is not touched.
    void migration_refusesANewerBase()
    {
        const QString base = m_dir.filePath(QStringLiteral("newer.sqlite"));
        QCOMPARE(m_store.open(base), QString());
        QSqlQuery q(m_store.database());
        // Runs on the store's own connection while the store is open. The next open must then
        // refuse the base, naming version 99 in its message.
        QVERIFY(q.exec(QStringLiteral("UPDATE schema_version SET version = 99")));
        m_store.close();
        const QString e = m_store.open(base);
        QVERIFY2(e.contains(QStringLiteral("version plus récente (99)")), qPrintable(e));
    }

    // Every setting, the players with their averages, the draw, the results and the
    // withdrawals come back as they were written; a fixture keeps its row through later
    // saves; a save from a stale copy is refused.
    void competition_writtenAndReadBack_data() { drivers(); }
    // Walks one competition through its whole stored life: creation, draw, a typed result, a
    // withdrawal, and a save refused because the copy is stale. Each step is checked by loading it
    // back from the base.
    void competition_writtenAndReadBack()
    {
        openFresh();
        if (m_spec.isEmpty())
            return;
        CompetitionStore comps(m_store);
        QList<qint64> ids;
        const QList<comp::Player> list{
            player(QStringLiteral("DURAND"), QStringLiteral("Ana"), QStringLiteral("AB Paris"), 3100),
            player(QStringLiteral("DUPONT"), QStringLiteral("Jean"), QStringLiteral("BC Lyon"), 2500),
            player(QStringLiteral("ROUX"), QStringLiteral("Éric"), QStringLiteral("CB Nice"), 2000),
            player(QStringLiteral("MARTIN"), QStringLiteral("Luc"), QStringLiteral("BC Lyon"), 1800),
            player(QStringLiteral("PETIT"), QStringLiteral("Paul"), QStringLiteral("AB Paris"), 1200),
        };
        // The loop copies each player so it can add a second average and let savePlayer fill in
        // the id of the copy. The ids keep the order of the list.
        for (comp::Player p : list) {
            p.referenceAverage.insert(QStringLiteral("3 bandes"), 450);
            QCOMPARE(comps.savePlayer(&p), QString());
            ids << p.id;
        }
        comp::CompetitionSettings st;
        // The markup, apostrophe and percent sign in the name check that the text is stored
        // without escaping or formatting.
        st.name = QStringLiteral("Coupe <b>d'hiver</b> 100 %");
        st.discipline = QStringLiteral("Libre");
        st.format = comp::Format::PoolsThenKnockout;
        st.distance = 40;
        st.inningsLimit = 25;
        st.handicap = true;
        // Each entry gives a discipline, the average from which it applies, and a distance; the
        // checks below read the second field as fromAverage and the third as distance.
        st.handicapTable = {{QStringLiteral("Libre"), 0, 30, 25}, {QStringLiteral("Libre"), 2000, 50, 25},
                            {QStringLiteral("3 bandes"), 0, 15, 50}};
        st.egalisation = false;
        st.tempsCoup = 40;
        st.alerteCoup = 12;
        st.prolongations = 3;
        st.prolongationAuto = true;
        st.poolSize = 3;
        st.qualifiersPerPool = 1;
        st.thirdPlaceMatch = true;
        st.drawDecider = comp::DrawDecider::Referee;
        st.forfeitMode = comp::ForfeitMode::Voided;
        st.tables = {QStringLiteral("Billard 1"), QStringLiteral("Billard « 2 »")};
        qint64 id = 0;
        QCOMPARE(comps.createCompetition(st, ids, &id), QString());

        QString error;
        auto s = comps.load(id, &error);
        QVERIFY2(s, qPrintable(error));
        const comp::CompetitionSettings &r = s->c.settings;
        QCOMPARE(r.name, st.name);
        QCOMPARE(r.format, st.format);
        QCOMPARE(r.distance, 40);
        QCOMPARE(r.inningsLimit, 25);
        QVERIFY(r.handicap);
        // The table and the player list have size_t sizes, and QCOMPARE needs both sides of the
        // same type.
        QCOMPARE(r.handicapTable.size(), size_t(3));
        QCOMPARE(r.handicapTable[1].fromAverage, 2000);
        QCOMPARE(r.handicapTable[1].distance, 50);
        QCOMPARE(r.handicapTable[2].discipline, QStringLiteral("3 bandes"));
        QVERIFY(!r.egalisation);
        QCOMPARE(r.tempsCoup, 40);
        QCOMPARE(r.alerteCoup, 12);
        QCOMPARE(r.prolongations, 3);
        QVERIFY(r.prolongationAuto);
        QCOMPARE(r.qualifiersPerPool, 1);
        QVERIFY(r.thirdPlaceMatch);
        QCOMPARE(r.drawDecider, comp::DrawDecider::Referee);
        QCOMPARE(r.forfeitMode, comp::ForfeitMode::Voided);
        QCOMPARE(r.tables, st.tables);
        QCOMPARE(s->c.players.size(), size_t(5));
        // The third player got Libre 2000 from player() and 3 bandes 450 from the loop, so both
        // averages must come back separately.
        QCOMPARE(s->c.player(ids[2])->reference(QStringLiteral("Libre")), 2000);
        QCOMPARE(s->c.player(ids[2])->reference(QStringLiteral("3 bandes")), 450);

        // The draw, then results, then a withdrawal.
        QCOMPARE(comp::drawCompetition(s->c), QString());
        // The draw is made in memory and then saved. Reloading it must give the same pools, with
        // their players in the same order, and the same number of fixtures.
        QCOMPARE(comps.save(*s), QString());
        const auto drawn = comps.load(id, &error);
        QVERIFY(drawn);
        QCOMPARE(drawn->c.pools.size(), s->c.pools.size());
        QCOMPARE(drawn->c.pools[0].players, s->c.pools[0].players);
        QCOMPARE(drawn->c.fixtures.size(), s->c.fixtures.size());
        // fixtureRows maps each fixture id to its database row. It is kept so the check after the
        // result can show that recording a result reused the rows and did not recreate them.
        const QHash<int, qint64> rows = drawn->fixtureRows;
        const comp::Fixture first = drawn->c.fixtures.front();
        const auto rules = comp::fixtureSettings(drawn->c, first);
        QVERIFY(rules);
        // Player 0 makes exactly his distance in 12 innings and player 1 has 7 points in 11. With
        // equalising off, resultFromScore must make player 0 the winner with 2 match points.
        comp::TypedScore score;
        score.points[0] = rules->distance[0];
        score.innings[0] = 12;
        score.bestRun[0] = 9;
        score.points[1] = 7;
        score.innings[1] = 11;   // no equalizing inning
        score.bestRun[1] = 3;
        comp::MatchResult result;
        QCOMPARE(comp::resultFromScore(*rules, score, comp::drawContext(drawn->c, first), &result), QString());
        result.date = QDate(2026, 3, 14);
        result.table = QStringLiteral("Billard « 2 »");
        ResultInfo info;
        info.source = QStringLiteral("saisie");
        info.validated = true;
        QCOMPARE(comps.recordResult(id, first.id, result, info), QString());
        auto played = comps.load(id, &error);
        QVERIFY(played);
        QCOMPARE(played->fixtureRows, rows);   // the fixtures kept their rows
        QCOMPARE(played->c.results.size(), size_t(1));
        const comp::MatchResult &back = played->c.results.at(first.id);
        QCOMPARE(back.side[0].points, result.side[0].points);
        QCOMPARE(back.side[1].innings, 11);
        QCOMPARE(back.side[0].matchPoints, 2);
        QCOMPARE(back.winner, 0);
        QCOMPARE(back.date, QDate(2026, 3, 14));
        QCOMPARE(back.table, QStringLiteral("Billard « 2 »"));
        QVERIFY(played->resultInfo.value(first.id).validated);
        QCOMPARE(played->resultInfo.value(first.id).source, QStringLiteral("saisie"));
        // The same standings from the base as from the competition in memory.
        QCOMPARE(comp::poolStandings(played->c, first.pool).front().playerId,
                 result.winner == 0 ? comp::fixtureStatus(played->c, first).player[0]
                                    : comp::fixtureStatus(played->c, first).player[1]);

        // The last player of the last pool is taken from the first load, which still has the same
        // draw. After the withdrawal is saved, the result already recorded must still be there.
        const int leaving = s->c.pools.back().players.back();
        QCOMPARE(comp::withdraw(played->c, leaving), QString());
        QCOMPARE(comps.save(*played), QString());
        const auto after = comps.load(id, &error);
        QVERIFY(after);
        QVERIFY(after->c.withdrawn.count(leaving));
        QCOMPARE(after->c.results.size(), size_t(1));

        // A copy loaded before that save is stale: its save is refused, nothing changes.
        StoredCompetition stale = *drawn;
        stale.c.settings.name = QStringLiteral("Écrasé");
        const QString refused = comps.save(stale);
        QVERIFY2(refused.contains(QStringLiteral("modifiée entre-temps")), qPrintable(refused));
        QCOMPARE(comps.load(id, &error)->c.settings.name, st.name);
    }

    // A result as a table will send it: the finished sheet with its rules. The sheet is
    // stored as any sheet (once, by its hash), the result links it to its fixture, and the
    // winner comes from the rules: in a handicap match, the player who made his shorter
    // distance wins with fewer points. A corrected sheet replaces the link.
    void tableResult_storesTheSheetAndLinksItToItsFixture_data() { drivers(); }
    // One handicap fixture between two players. Several sheets are sent for its row: a finished
    // one, the same one again, a corrected one, an unfinished one, and one with an unknown row.
    void tableResult_storesTheSheetAndLinksItToItsFixture()
    {
        openFresh();
        if (m_spec.isEmpty())
            return;
        CompetitionStore comps(m_store);
        comp::Player strong = player(QStringLiteral("FORT"), QStringLiteral("Max"), QStringLiteral("A"), 2500);
        comp::Player weak = player(QStringLiteral("LÉGER"), QStringLiteral("Léa"), QStringLiteral("B"), 1000);
        QCOMPARE(comps.savePlayer(&strong), QString());
        QCOMPARE(comps.savePlayer(&weak), QString());
        comp::CompetitionSettings st;
        st.name = QStringLiteral("Handicap");
        st.handicap = true;
        // From average 0 the distance is 20, and from 2000 it is 30. The 2500 player therefore
        // plays to 30 and the 1000 player to 20, as the two distance checks confirm.
        st.handicapTable = {{QStringLiteral("Libre"), 0, 20, 0}, {QStringLiteral("Libre"), 2000, 30, 0}};
        st.tables = {QStringLiteral("Billard 1")};
        qint64 id = 0;
        QCOMPARE(comps.createCompetition(st, {strong.id, weak.id}, &id), QString());
        QString error;
        auto s = comps.load(id, &error);
        QVERIFY(s);
        QCOMPARE(comp::drawCompetition(s->c), QString());
        QCOMPARE(comps.save(*s), QString());
        QCOMPARE(s->c.fixtures.size(), size_t(1));
        const comp::Fixture f = s->c.fixtures.front();
        const comp::FixtureStatus st0 = comp::fixtureStatus(s->c, f);
        QCOMPARE(st0.player[0], strong.id);   // the better-placed player is the sheet's player 1
        const MatchSettings rules = *comp::fixtureSettings(s->c, f);
        QCOMPARE(rules.distance[0], 30);
        QCOMPARE(rules.distance[1], 20);
        // recordTableResult takes the fixture's database row and not the fixture id, so the row is
        // looked up first.
        const qint64 row = comps.fixtureRow(id, f.id, &error);
        QVERIFY(row > 0);

        // The two columns are summed per player: 10+15 gives 25 for player 1 and 8+12 gives 20 for
        // player 2. Player 2 reaches his distance of 20 while player 1 is short of 30, so player 2
        // wins with fewer points and takes 2 match points to 0.
        const ParsedSheet sheet = SheetParse::parse(ClubTest::sheet(QStringLiteral("FORT Max"), QStringLiteral("LÉGER Léa"),
                                                                    QStringLiteral("14/03/2026 10:00"),
                                                                    {{"10", "8"}, {"15", "12"}}))
                                      .sheets.value(0);
        QCOMPARE(comps.recordTableResult(row, sheet, rules, std::nullopt, QStringLiteral("Billard 1"),
                                         QStringLiteral("127.0.0.1")),
                 QString());
        auto played = comps.load(id, &error);
        QVERIFY(played);
        const comp::MatchResult &r = played->c.results.at(f.id);
        QCOMPARE(r.side[0].points, 25);
        QCOMPARE(r.side[1].points, 20);
        QCOMPARE(r.winner, 1);
        QCOMPARE(r.side[1].matchPoints, 2);
        QCOMPARE(r.side[0].matchPoints, 0);
        QCOMPARE(r.table, QStringLiteral("Billard 1"));
        QCOMPARE(r.date, QDate(2026, 3, 14));
        const ResultInfo info = played->resultInfo.value(f.id);
        QCOMPARE(info.source, QStringLiteral("table"));
        // A result from a table is stored as not validated. This differs from the typed result,
        // which was saved validated.
        QVERIFY(!info.validated);
        QSqlQuery q(m_store.database());
        q.prepare(QStringLiteral("SELECT id FROM sheets WHERE hash = ?"));
        // The hash is compared as a Latin-1 string, which is how the sheets table holds it.
        q.addBindValue(QString::fromLatin1(sheet.hash()));
        QVERIFY(q.exec() && q.next());
        QCOMPARE(info.sheetId, q.value(0).toLongLong());
        // Releases the select before the store writes again through the same connection.
        q.finish();
        QCOMPARE(comp::poolStandings(played->c, 0).front().playerId, weak.id);

        // The same sheet again (sent twice): one sheet, the same link.
        QCOMPARE(comps.recordTableResult(row, sheet, rules, std::nullopt, QStringLiteral("Billard 1"),
                                         QStringLiteral("127.0.0.1")),
                 QString());
        // The resent sheet has the same hash, so the count stays at one and the link is unchanged.
        QCOMPARE(m_store.sheetCount(&error), 1);
        // A corrected sheet (the operator reopened the match): a second sheet, the result
        // follows it.
        const ParsedSheet corrected = SheetParse::parse(ClubTest::sheet(QStringLiteral("FORT Max"), QStringLiteral("LÉGER Léa"),
                                                                        QStringLiteral("14/03/2026 10:00"),
                                                                        {{"10", "8"}, {"20", "11"}}))
                                          .sheets.value(0);
        QCOMPARE(comps.recordTableResult(row, corrected, rules, std::nullopt, QStringLiteral("Billard 1"),
                                         QStringLiteral("127.0.0.1")),
                 QString());
        played = comps.load(id, &error);
        QCOMPARE(m_store.sheetCount(&error), 2);
        QCOMPARE(played->c.results.at(f.id).side[0].points, 30);
        QCOMPARE(played->c.results.at(f.id).winner, 0);
        QVERIFY(played->resultInfo.value(f.id).sheetId != info.sheetId);

        // A sheet that is no finished match is refused, and the result stays.
        const ParsedSheet unfinished = SheetParse::parse(ClubTest::sheet(QStringLiteral("FORT Max"), QStringLiteral("LÉGER Léa"),
                                                                         QStringLiteral("14/03/2026 11:00"), {{"3", "2"}}))
                                           .sheets.value(0);
        QVERIFY(!comps.recordTableResult(row, unfinished, rules, std::nullopt, QStringLiteral("Billard 1"),
                                         QStringLiteral("127.0.0.1"))
                     .isEmpty());
        QCOMPARE(comps.load(id, &error)->c.results.at(f.id).side[0].points, 30);
        // A row that does not exist is refused even with a valid sheet.
        QVERIFY(!comps.recordTableResult(row + 1000, sheet, rules, std::nullopt, QString(), QString()).isEmpty());
    }

    // A session lives 12 hours after its last use, on either base; only its hash is
    // looked up; a new password ends the organiser's sessions.
    void sessions_expireAfterTwelveIdleHours_data() { drivers(); }
    // The idle limit is 43,200 seconds. Each successful lookup moves the last use forward. At
    // t0+43,199 the session is found and its last use becomes that time. At t0+86,398 it is 43,199
    // seconds old, so it is found again. At t0+129,600 it is 43,202 seconds old and gone. A lookup
    // at t0+86,400, only 2 seconds after the last use, still finds nothing, so an expiry holds
    // even when the clock seems to go back.
    void sessions_expireAfterTwelveIdleHours()
    {
        openFresh();
        if (m_spec.isEmpty())
            return;
        CompetitionStore comps(m_store);
        bool created = false;
        // The flag reports whether the organiser was created; the second call returns false
        // because the organiser already exists.
        QCOMPARE(comps.setOrganiserPassword(QStringLiteral("Marie"), QStringLiteral("$argon2id$x"), &created), QString());
        QVERIFY(created);
        QString error;
        const auto marie = comps.organiser(QStringLiteral("Marie"), &error);
        QVERIFY(marie);
        const qint64 t0 = 1'800'000'000;
        const qint64 idle = 12 * 3600;
        QCOMPARE(comps.createSession(marie->id, QStringLiteral("h1"), t0), QString());
        QVERIFY(comps.session(QStringLiteral("h1"), t0 + idle - 1, idle, &error));   // used: seen again now
        QVERIFY(comps.session(QStringLiteral("h1"), t0 + 2 * idle - 2, idle, &error));
        QVERIFY(!comps.session(QStringLiteral("h1"), t0 + 3 * idle, idle, &error));    // idle too long: gone
        QVERIFY(!comps.session(QStringLiteral("h1"), t0 + 3 * idle - idle, idle, &error));
        // An expired session is not an error: the lookup returns nothing and leaves the error
        // empty.
        QVERIFY(error.isEmpty());
        QCOMPARE(comps.createSession(marie->id, QStringLiteral("h2"), t0), QString());
        QCOMPARE(comps.setOrganiserPassword(QStringLiteral("Marie"), QStringLiteral("$argon2id$y"), &created), QString());
        QVERIFY(!created);
        // Changing the password ends the sessions already open, so h2 is not found one second
        // after its creation.
        QVERIFY(!comps.session(QStringLiteral("h2"), t0 + 1, idle, &error));
    }

    // Each row pairs the bytes of a file with either the expected players or the expected report.
    // In the players form, fields are joined by '|', players by " / ", and averages are listed as
    // key=value in thousandths.
    void playerImport_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");   // the players, or the report
        QTest::newRow("semicolons, BOM, CRLF, decimal comma")
            << QByteArray("\xEF\xBB\xBFNom;Prénom;Licence;Club;Moyenne Libre;Moyenne 3 bandes\r\n"
                          "DUPONT;Jean;0123;BC Lyon;2,500;0,45\r\nLEFÈVRE;Zoé;;;;\r\n")
            << "DUPONT|Jean|0123|BC Lyon|3 bandes=450,Libre=2500 / LEFÈVRE|Zoé|||";
        QTest::newRow("commas, quoted decimal comma, point, LF")
            << QByteArray("nom,prenom,licence,club,moyenne libre\nMARTIN,Luc,7,\"Club, le\",\"1,8\"\nPETIT,Paul,8,X,1.25\n")
            << "MARTIN|Luc|7|Club, le|Libre=1800 / PETIT|Paul|8|X|Libre=1250";
        QTest::newRow("Windows-1252, one name column")
            << QByteArray("Nom;Club\r\nLE GALL Anne-Marie;B\xE9ziers\r\nRoux \xC9ric;N\xEEmes\r\n")
            << "LE GALL|Anne-Marie||Béziers| / Roux|Éric||Nîmes|";
        QTest::newRow("every bad line named, nothing imported")
            << QByteArray("Nom;Prénom;Moyenne Libre\r\nA;B;2,5\r\n;Sans nom;1\r\nC;D;deux\r\nE;F;1,2345\r\nG;\"H;1\r\n")
            << "Rien n'a été importé. Ligne 3 : le nom est vide. Ligne 4 : moyenne en Libre « deux » illisible (attendu "
               "par ex. 2,345 ou 2.345). Ligne 5 : moyenne en Libre « 1,2345 » illisible (attendu par ex. 2,345 ou "
               "2.345). Ligne 6 : guillemet non refermé.";
        QTest::newRow("no name column") << QByteArray("Joueur;Club\r\nA;B\r\n")
            << "Ligne 1 : la première ligne doit nommer les colonnes, dont « Nom » (par ex. Nom;Prénom;Licence;Club;Moyenne Libre).";
        QTest::newRow("unknown discipline") << QByteArray("Nom;Moyenne Cadre\r\nA;1\r\n")
            << "Ligne 1 : colonne « Moyenne Cadre » : discipline inconnue (connues : Libre, Bande, Cadre 47/2, Cadre 71/2, 3 bandes).";
        QTest::newRow("too many fields") << QByteArray("Nom;Club\r\nA;B;C\r\n")
            << "Rien n'a été importé. Ligne 2 : 3 champs pour 2 colonnes (séparateur « ; » dans un champ sans guillemets ?).";
        QTest::newRow("empty") << QByteArray("\xEF\xBB\xBF\r\n") << "Le fichier est vide.";
    }
    // The averages are printed in the container's own iteration order, which the expected strings
    // fix.
    void playerImport()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        QList<comp::Player> players;
        const QString report = PlayerImport::parse(file, &players);
        QStringList got;
        for (const comp::Player &p : players) {
            QStringList avg;
            for (auto it = p.referenceAverage.constBegin(); it != p.referenceAverage.constEnd(); ++it)
                avg << it.key() + u'=' + QString::number(it.value());
            got << QStringList{p.lastName, p.firstName, p.licence, p.club, avg.join(u',')}.join(u'|');
        }
        // As soon as a report exists, it alone is compared. The players parsed so far are ignored
        // then.
        QCOMPARE(report.isEmpty() ? got.join(QStringLiteral(" / ")) : report, expected);
    }

    // An import is all or nothing, and a licence already known updates its player.
    void playerImport_storedWholeAndUpdatesByLicence()
    {
        QCOMPARE(m_store.open(m_dir.filePath(QStringLiteral("import.sqlite"))), QString());
        CompetitionStore comps(m_store);
        QList<comp::Player> list;
        QCOMPARE(PlayerImport::parse("Nom;Prénom;Licence;Moyenne Libre\nA;B;1;1,5\nC;D;2;2\n", &list), QString());
        int added = 0, updated = 0;
        QCOMPARE(comps.importPlayers(list, &added, &updated), QString());
        QCOMPARE(added, 2);
        // Licence 1 already exists, so its player is updated with the new first name and an
        // average of 1750. Licence 3 is new and is added, which leaves three players in all.
        QCOMPARE(PlayerImport::parse("Nom;Prénom;Licence;Moyenne Libre\nA;Bernard;1;1,75\nE;F;3;\n", &list), QString());
        QCOMPARE(comps.importPlayers(list, &added, &updated), QString());
        QCOMPARE(added, 1);
        QCOMPARE(updated, 1);
        QString error;
        const auto all = comps.players(&error);
        QCOMPARE(all.size(), 3);
        QCOMPARE(all[0].firstName, QStringLiteral("Bernard"));
        QCOMPARE(all[0].reference(QStringLiteral("Libre")), 1750);
        m_store.close();
    }
};

QTEST_GUILESS_MAIN(TestClubCompetition)
#include "tst_clubcompetition.moc"
