// The table's competition journal: written whole and read back, a damaged file kept aside
// (its results are not sent, nothing is lost), the outbox bounded with the newest kept.
#include "../TestFiles.h"
#include "CompetitionJournal.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Builds a result whose id is the assignment and sequence joined by a hyphen, so ("a0", 2) gives
// "a0-2", the id the round-trip test looks up. Its sheet is a header and one inning row, distances
// 30/20, no winner (-1) and one match point each.
LiveResultMessage result(const QString &assignment, qint64 sequence)
{
    LiveResultMessage r;
    r.id = assignment + QLatin1Char('-') + QString::number(sequence);
    r.assignment = assignment;
    r.sequence = sequence;
    r.sheet << QStringLiteral("A\tB\t01/02/2026 10:00") << QStringLiteral("30\t20");
    r.rules.settings.setDistances(30, 20);
    r.winner = -1;
    r.matchPoints[0] = r.matchPoints[1] = 1;
    return r;
}
} // namespace

class tst_CompetitionJournal : public QObject {
    Q_OBJECT
private slots:
    void writtenAndReadBack_inOrder()
    {
        QTemporaryDir dir;
        CompetitionJournal j(dir.filePath(CompetitionJournal::fileName()));
        QCOMPARE(j.load(), QString()); // no file: empty
        LiveAssignment a;
        a.id = QStringLiteral("a1");
        a.competitionId = 3;
        a.fixture = 4;
        a.players[0].name = QStringLiteral("DUPONT Jean");
        a.players[1].name = QStringLiteral("MARTIN Luc");
        a.rules.settings.setDistances(30, 20);
        a.rules.tieBreak = LiveTieBreak::Referee;
        a.notice = QStringLiteral("Match suivant : DUPONT Jean – MARTIN Luc · 30 / 20 points");
        // Sets a current assignment and two queued results, with lastSent pointing at the newest,
        // so that save has to write every part and the reload below can check each one.
        j.current = a;
        j.enqueue(result(QStringLiteral("a0"), 2));
        j.enqueue(result(QStringLiteral("a1"), 1));
        j.lastSent = j.outbox.last();
        QCOMPARE(j.save(), QString());
        CompetitionJournal k(j.path());
        QCOMPARE(k.load(), QString());
        QVERIFY(!k.pending);
        QVERIFY(k.current);
        QCOMPARE(k.current->players[1].name, QStringLiteral("MARTIN Luc"));
        QCOMPARE(k.current->rules, a.rules);
        // Entries come back in the order they were enqueued, "a0-2" first and then "a1-1".
        QCOMPARE(k.outbox.size(), 2);
        QCOMPARE(k.outbox[0].id, QStringLiteral("a0-2"));
        QCOMPARE(k.outbox[1].id, QStringLiteral("a1-1"));
        // remove reports whether an entry with that id was present, so the second call on the same
        // id returns false.
        QVERIFY(k.remove(QStringLiteral("a0-2")));
        QVERIFY(!k.remove(QStringLiteral("a0-2")));
    }

    // One row is truncated JSON, the other is valid JSON whose entry has only a numeric id; load
    // must treat both as damaged.
    void damagedFile_keptAside_journalEmpty_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("{\"outbox\": [");
        QTest::newRow("an entry that is no result") << QByteArray("{\"outbox\": [{\"id\": 5}]}");
    }
    // On a damaged file, load returns a message with the expected prefix that names the kept file
    // and leaves the outbox empty. The file's bytes must be found unchanged in exactly one file
    // named fileName() plus ".illisible-" and a suffix.
    void damagedFile_keptAside_journalEmpty()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(CompetitionJournal::fileName());
        writeAll(path, content);
        CompetitionJournal j(path);
        const QString problem = j.load();
        QVERIFY2(problem.startsWith(QStringLiteral("Le fichier des résultats pour le club")), qPrintable(problem));
        QVERIFY(j.outbox.isEmpty());
        const QStringList aside = QDir(dir.path()).entryList({CompetitionJournal::fileName() + QStringLiteral(".illisible-*")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(dir.filePath(aside.first())), content);
        QVERIFY(problem.contains(aside.first()));
    }

    void outbox_newerSendingReplacesOlder_boundDropsOldestWithAWarning()
    {
        // The path is never written, because this test only enqueues.
        CompetitionJournal j(QStringLiteral("unused"));
        QCOMPARE(j.enqueue(result(QStringLiteral("a1"), 1)), QString());
        // A second result for the same assignment replaces the first instead of adding to the
        // queue, so the size stays 1 and the sequence is now 2.
        QCOMPARE(j.enqueue(result(QStringLiteral("a1"), 2)), QString());
        QCOMPARE(j.outbox.size(), 1);
        QCOMPARE(j.outbox.first().sequence, 2);
        // Adds maxEntries - 1 distinct assignments, which fills the outbox exactly to its bound
        // with "a1" still the oldest entry.
        for (int i = 0; i < CompetitionJournal::maxEntries - 1; ++i)
            QCOMPARE(j.enqueue(result(QStringLiteral("b%1").arg(i), 1)), QString());
        QCOMPARE(j.outbox.size(), CompetitionJournal::maxEntries);
        // One more enqueue returns a non-empty warning and drops the oldest entry ("a1"), so the
        // size holds, "b0" is first and "c" is last.
        QVERIFY(!j.enqueue(result(QStringLiteral("c"), 1)).isEmpty());
        QCOMPARE(j.outbox.size(), CompetitionJournal::maxEntries);
        QCOMPARE(j.outbox.first().assignment, QStringLiteral("b0"));
        QCOMPARE(j.outbox.last().assignment, QStringLiteral("c"));
    }
};

QTEST_GUILESS_MAIN(tst_CompetitionJournal)
#include "tst_CompetitionJournal.moc"
