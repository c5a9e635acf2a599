// The real zelvano-club stopped in the middle of a storm of real sendings, on SQLite and on
// PostgreSQL: killed with SIGKILL at random moments, or stopped with SIGTERM as
// `systemctl stop` and `restart` do, then started again each time. Every sheet whose
// sending reported it stored by the server is in the base afterwards, once.
//
// ZV_STORM_PROGRAM runs the same storm against another build of the program (an older one
// answers nothing: its "sent without answer" sheets that went missing are what a sending
// used to call done and the server lost).
#include "ClubProcess.h"
#include "ClubTestUtil.h"
#include "SendingStorm.h"

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <csignal>

using namespace ClubTest;
using namespace StormTest;

namespace {

QStringList stormSheet(const QString &name)
{
    return sheet(name, QStringLiteral("Tempête"), QStringLiteral("01/02/2026 10:00"),
                 {{"1", "2"}, {"3", "4"}, {"", ""}});
}

// Every sheet's first name in the base, with how many times it is there.
QHash<QString, int> namesInBase(const QString &base, QString *error)
{
    QHash<QString, int> names;
    {
        const bool pg = base.startsWith(QLatin1String("postgresql:"));
        QSqlDatabase db = QSqlDatabase::addDatabase(pg ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"),
                                                    QStringLiteral("storm-check"));
        if (pg) {
            db.setHostName(base.section(QStringLiteral("host="), 1));
            db.setUserName(QStringLiteral("postgres"));
            db.setDatabaseName(base.section(u'/', 3).section(u'?', 0, 0));
        } else {
            db.setDatabaseName(base);
        }
        if (!db.open()) {
            *error = db.lastError().text();
        } else {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("SELECT name1, (SELECT COUNT(*) FROM innings i WHERE i.sheet_id = s.id) FROM sheets s")))
                *error = q.lastError().text();
            while (q.next()) {
                names[q.value(0).toString()] += 1;
                if (q.value(1).toInt() != 3)
                    *error = QStringLiteral("%1 stored with %2 innings").arg(q.value(0).toString()).arg(q.value(1).toInt());
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("storm-check"));
    return names;
}

} // namespace

class TestClubStorm : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void stopsInAStorm_everySheetConfirmedIsInTheBase_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<int>("signal");
        QTest::newRow("SQLite, SIGKILL") << "sqlite" << int(SIGKILL);
        QTest::newRow("SQLite, SIGTERM") << "sqlite" << int(SIGTERM);
        QTest::newRow("PostgreSQL, SIGKILL") << "postgresql" << int(SIGKILL);
        QTest::newRow("PostgreSQL, SIGTERM") << "postgresql" << int(SIGTERM);
    }
    void stopsInAStorm_everySheetConfirmedIsInTheBase()
    {
        QFETCH(QString, driver);
        QFETCH(int, signal);
        QString error;
        const QString base = makeBase(driver, m_dir, &error);
        QVERIFY2(!base.isEmpty(), qPrintable(error));
        const QString program = qEnvironmentVariable("ZV_STORM_PROGRAM", QStringLiteral(ZV_CLUB_PATH));
        // One folder per row: the spool of PostgreSQL goes in the working folder.
        const QString work = m_dir.filePath(QStringLiteral("%1-%2").arg(driver).arg(signal));
        QVERIFY(QDir().mkpath(work));
        const quint16 port = freePort();
        auto start = [&](ClubProcess &club) {
            club.process.setWorkingDirectory(work);
            club.program = program;
            return club.start({"--db", base, "--frame-port", QString::number(port), "--quiet"});
        };

        constexpr int rounds = 5;
        auto *rng = QRandomGenerator::global();
        SendingStorm storm(16, port, stormSheet);
        int stoppedInTime = 0;
        for (int round = 0; round < rounds; ++round) {
            ClubProcess club;
            QVERIFY2(start(club), qPrintable(club.output));
            QTest::qWait(300 + int(rng->bounded(700)));
            ::kill(pid_t(club.process.processId()), signal);
            QVERIFY(club.process.waitForFinished(15000));
            if (signal == SIGTERM && club.process.exitStatus() == QProcess::NormalExit
                && club.process.exitCode() == 0)
                ++stoppedInTime;
            club.output += QString::fromUtf8(club.process.readAll());
        }
        storm.stop();
        {
            // What the last stop left in the spool is stored at this start.
            ClubProcess club;
            QVERIFY2(start(club), qPrintable(club.output));
        }
        const QHash<QString, int> kept = namesInBase(base, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        dropBase(base);

        const Tally t(storm.results(), kept);
        qInfo("%s, %d rounds, 16 senders: %s", qPrintable(driver), rounds, qPrintable(t.text()));
        QVERIFY2(t.storedMissing == 0, qPrintable(t.storedMissingNames.join(u' ')));
        QCOMPARE(t.twice, 0);
        // A storm in which the server confirmed nothing would prove nothing.
        QVERIFY(t.stored > 50);
        if (signal == SIGTERM && program == QLatin1String(ZV_CLUB_PATH))
            QCOMPARE(stoppedInTime, rounds);
    }
};

QTEST_GUILESS_MAIN(TestClubStorm)
#include "tst_clubstorm.moc"
