// The match file beside the print file: read when present, ignored when absent, and the
// result block that grows with it still fits its page.
#include "PrintSheet.h"
#include "SheetPainter.h"

#include <QFile>
#include <QPageSize>
#include <QTemporaryDir>
#include <QtTest>

namespace {
void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
// Print file in the scoreboard's layout with CR CR LF line ends: a header line with two names and
// a stamp, one inning with points for both sides, then a line holding only a tab, which is a row
// with both sides empty.
const QByteArray Sheet = "Zo\xe9\tAna\t05/03/2016 14:05\r\r\n5\t3\r\r\n\t\r\r\n";
// Key=value lines under a [MATCH] heading; loadSheet picks this up from the .ini file that shares
// the print file's base name.
const QByteArray Match = "[MATCH]\r\nDiscipline=3 bandes\r\nDistance1=5\r\nDistance2=3\r\nLimiteReprises=0\r\n"
                         "Egalisation=1\r\nResultat=Victoire de Zo\xe9\r\nVainqueur=1\r\nPointsMatch1=2\r\n"
                         "PointsMatch2=0\r\nMeilleuresSeries1=5 0\r\nMeilleuresSeries2=3 0\r\n";
}

class TestPrintMatch : public QObject {
    Q_OBJECT
private slots:
    void matchFileBeside_isRead();
    void noMatchFile_noMatch();
    void matchFileWithoutSection_ignored();
    void resultBlockWithRules_movesToNextPageWhenItNoLongerFits();
};

void TestPrintMatch::matchFileBeside_isRead()
{
    // Both files go into the same folder with the same base name, which is how loadSheet pairs
    // tmp.ini with tmp.txt.
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("tmp.txt")), Sheet);
    write(dir.filePath(QStringLiteral("tmp.ini")), Match);
    PrintSheet::Sheet s;
    QString error;
    QVERIFY2(PrintSheet::loadSheet(dir.filePath(QStringLiteral("tmp.txt")), &s, &error), qPrintable(error));
    QVERIFY(s.match);
    QCOMPARE(s.match->discipline, QStringLiteral("3 bandes"));
    QCOMPARE(s.match->distance[0], 5);
    QCOMPARE(s.match->distance[1], 3);
    // Resultat is stored in a single-byte encoding and must come back decoded into the same text
    // the QStringLiteral holds.
    QCOMPARE(s.match->result, QStringLiteral("Victoire de Zoé"));
    QCOMPARE(s.match->matchPoints[0], 2);
    QCOMPARE(s.match->bestRuns[1], QStringLiteral("3 0"));
    QVERIFY(s.match->egalisation);
}

void TestPrintMatch::noMatchFile_noMatch()
{
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("tmp.txt")), Sheet);
    PrintSheet::Sheet s;
    QString error;
    QVERIFY(PrintSheet::loadSheet(dir.filePath(QStringLiteral("tmp.txt")), &s, &error));
    // Without a .ini the load still succeeds, and both rows of the print file are kept, including
    // the trailing one with empty sides.
    QVERIFY(!s.match);
    QCOMPARE(int(s.rows.size()), 2);
}

void TestPrintMatch::matchFileWithoutSection_ignored()
{
    // Keys before any [MATCH] heading, or under another heading, count as absent, so no match info
    // is returned; empty input gives none either.
    QVERIFY(!PrintSheet::parseMatchInfo("Distance1=5\r\n[AUTRE]\r\nDistance1=4\r\n"));
    QVERIFY(!PrintSheet::parseMatchInfo(QByteArray()));
    // The heading matches whatever its letter case; a non-numeric distance reads as 0 and a
    // negative limit as 0, yet the match info is still returned.
    const auto m = PrintSheet::parseMatchInfo("[match]\r\nDistance1=abc\r\nLimiteReprises=-3\r\n");
    QVERIFY(m);
    QCOMPARE(m->distance[0], 0);
    QCOMPARE(m->limiteReprises, 0);
}

void TestPrintMatch::resultBlockWithRules_movesToNextPageWhenItNoLongerFits()
{
    const QSizeF a4 = QPageSize(QPageSize::A4).sizePoints();
    PrintSheet::Sheet plain;
    plain.name1 = QStringLiteral("Zoé");
    plain.name2 = QStringLiteral("Ana");
    int differs = -1;
    // Adds one inning per pass, up to 60, and stops at the first length where the sheet with match
    // info needs more pages than the plain one.
    for (int n = 1; n <= 60 && differs < 0; ++n) {
        plain.rows.push_back({{3, 4}});
        // The copy is taken after the push, so both sheets hold the same innings and differ only
        // in their match info.
        PrintSheet::Sheet ruled = plain;
        ruled.match = PrintSheet::parseMatchInfo(Match);
        const int a = SheetPainter::pageCount(plain, a4), b = SheetPainter::pageCount(ruled, a4);
        // The match info only makes the result block taller, so it can add pages but never remove
        // one.
        QVERIFY(b >= a);
        if (b > a)
            differs = n;
    }
    // Some length of sheet leaves room for the plain result block but not for the taller one.
    QVERIFY(differs > 0);
}

QTEST_MAIN(TestPrintMatch)
#include "tst_printmatch.moc"
