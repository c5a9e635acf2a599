// The federation's CSV: a small competition (two pools of three, a forfeit, a draw, a
// final decided by further innings) gives the exact bytes of the golden file; fields with
// ";" or quotes are quoted; matches not played or voided are left out.
#include "CompetitionFixtures.h"
#include "FfbExport.h"
#include "Knockout.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace comp;

namespace {

// Two pools of three (A: Dupont, Roux, Petit; B: Lefèvre, Martin, Garnier), one player of
// each going through to a final. Garnier withdraws after his first match.
Competition smallCompetition(ForfeitMode mode)
{
    Competition c;
    c.settings.name = QStringLiteral("Coupe de printemps");
    c.settings.format = Format::PoolsThenKnockout;
    c.settings.distance = 50;
    c.settings.inningsLimit = 25;
    c.settings.qualifiersPerPool = 1;
    c.settings.forfeitMode = mode;
    c.settings.tables = {QStringLiteral("Billard 1"), QStringLiteral("Billard 2")};
    c.players = {fx::player(1, "Dupont", "Jean", 3500, "BC Lyon", "0123456"),
                 fx::player(2, "Lefèvre", "Bérénice", 3000, "CB Nice", "0234567"),
                 fx::player(3, "Martin", "Luc", 2500, "BC Lyon", "0345678"),
                 fx::player(4, "Roux", "Léa", 2000, "AB Metz", "0456789"),
                 fx::player(5, "Petit", "Jean \"Jeannot\"", 1500, "CB Nice", "0567890"),
                 fx::player(6, "Garnier", "Paul", 1000, "AB Metz", "")};
    const QString e = drawCompetition(c);
    if (!e.isEmpty())
        qFatal("%s", qPrintable(e));
    return c;
}

// Plays a's and b's totals and dates the result.
void play(Competition &c, int a, int b, int pa, int ia, int sa, int pb, int ib, int sb, const QString &table,
          const QDate &date, qint32 extraA = 0, qint32 extraB = 0, qint32 extraInnings = 0)
{
    const QString e = fx::play(c, a, b, pa, ia, sa, pb, ib, sb, {}, extraA, extraB, extraInnings);
    if (!e.isEmpty())
        qFatal("%s", qPrintable(e));
    MatchResult &r = c.results.at(fx::between(c, a, b)->id);
    r.table = table;
    r.date = date;
}

void playPools(Competition &c)
{
    const QDate day(2024, 3, 16);
    play(c, 4, 5, 50, 20, 9, 31, 20, 6, QStringLiteral("Billard 1"), day);
    play(c, 3, 6, 50, 16, 12, 27, 16, 5, QStringLiteral("Billard 2"), day);
    play(c, 1, 5, 50, 14, 11, 18, 14, 4, QStringLiteral("Billard 1"), day);
    play(c, 1, 4, 47, 25, 8, 44, 25, 7, QStringLiteral("Billard 2"), day);
    // Played in another room: a table the competition does not list.
    play(c, 2, 3, 50, 21, 10, 50, 21, 9, QStringLiteral("Annexe"), day);
    QCOMPARE(withdraw(c, 6), QString());
}

// Splits one CSV line by RFC 4180.
QStringList fields(const QString &line)
{
    QStringList out;
    QString cur;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar ch = line[i];
        if (quoted) {
            if (ch == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"'))
                cur += ch, ++i;
            else if (ch == QLatin1Char('"'))
                quoted = false;
            else
                cur += ch;
        } else if (ch == QLatin1Char('"')) {
            quoted = true;
        } else if (ch == QLatin1Char(';')) {
            out << cur;
            cur.clear();
        } else {
            cur += ch;
        }
    }
    out << cur;
    return out;
}

} // namespace

class TstFfbExport : public QObject {
    Q_OBJECT
private slots:
    void smallCompetition_equalsTheGoldenFile();
    void everyRow_hasTheTwentyColumns();
    void voidedWithdrawal_leavesItsPlayedMatchesOut();
    void phases_followTheKnockoutRounds_data();
    void phases_followTheKnockoutRounds();
};

void TstFfbExport::smallCompetition_equalsTheGoldenFile()
{
    Competition c = smallCompetition(ForfeitMode::Counted);
    playPools(c);
    QCOMPARE(drawKnockout(c), QString());
    // Martin (100 in 37) is seeded before Dupont (97 in 39): he is player 1 of the final,
    // a draw 50/18 each that the second further inning decides (4 against 1).
    play(c, 3, 1, 50, 18, 14, 50, 18, 12, QStringLiteral("Billard 1"), QDate(2024, 3, 17), 4, 1, 2);
    const Fixture *final = fx::between(c, 3, 1);
    QCOMPARE(final->stage, Stage::Knockout);
    QCOMPARE(c.results.at(final->id).decidedBy, Decision::FurtherInnings);

    FfbExportOptions options;
    options.nombd = QStringLiteral("Coupe du district; 2024");
    const QByteArray got = ffbCsv(c, options);
    QFile golden(QStringLiteral(ZV_TEST_DATA "/club/competition-ffb.csv"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    const QByteArray expected = golden.readAll();
    if (got != expected) {
        QTemporaryDir dir;
        dir.setAutoRemove(false);
        QFile out(dir.filePath(QStringLiteral("competition-ffb.csv")));
        if (out.open(QIODevice::WriteOnly))
            out.write(got);
        qWarning("the export is in %s", qPrintable(out.fileName()));
    }
    QCOMPARE(got, expected);
}

void TstFfbExport::everyRow_hasTheTwentyColumns()
{
    Competition c = smallCompetition(ForfeitMode::Counted);
    playPools(c);
    const QByteArray csv = ffbCsv(c);
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    QVERIFY(csv.endsWith("\r\n"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.last(), QString());
    QCOMPARE(fields(lines.first()), ffbColumns());
    QCOMPARE(ffbColumns().size(), 20);
    // Five matches played; the forfeit (Garnier–Lefèvre) is not a match played.
    QCOMPARE(lines.size(), 1 + 5 + 1);
    for (int i = 1; i < lines.size() - 1; ++i) {
        const QStringList f = fields(lines[i]);
        QCOMPARE(f.size(), 20);
        QCOMPARE(f[19], QStringLiteral("Libre"));
        QCOMPARE(f[18], QString());
    }
    QCOMPARE(fields(lines[2])[5], QStringLiteral("PETIT Jean \"Jeannot\""));
    FfbExportOptions options;
    options.modeDeJeu = QStringLiteral("LIBRE");
    QCOMPARE(fields(QString::fromUtf8(ffbCsv(c, options).mid(3)).split(QStringLiteral("\r\n"))[1])[19],
             QStringLiteral("LIBRE"));
}

void TstFfbExport::voidedWithdrawal_leavesItsPlayedMatchesOut()
{
    Competition c = smallCompetition(ForfeitMode::Voided);
    playPools(c);
    const QString csv = QString::fromUtf8(ffbCsv(c));
    QCOMPARE(csv.count(QStringLiteral("\r\n")), 1 + 4);
    QVERIFY(!csv.contains(QStringLiteral("GARNIER")));
}

void TstFfbExport::phases_followTheKnockoutRounds_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("phases");  // per knockout fixture in order: phase/group
    QTest::newRow("knockout alone of 8, third place") << int(Format::Knockout) << "1/1 1/2 1/3 1/4 2/1 2/2 3/2 3/1";
    QTest::newRow("after pools") << int(Format::PoolsThenKnockout) << "2/1 2/2 2/3 2/4 3/1 3/2 4/2 4/1";
}

void TstFfbExport::phases_followTheKnockoutRounds()
{
    QFETCH(int, format);
    QFETCH(QString, phases);
    Competition c;
    c.settings.format = Format(format);
    c.settings.distance = 30;
    std::vector<Entrant> seeded;
    for (int i = 1; i <= 8; ++i)
        seeded.push_back({i, -1, 0});
    c.fixtures = makeBracket(seeded, true, 1);
    QStringList got;
    for (const Fixture &f : c.fixtures)
        got << QStringLiteral("%1/%2").arg(ffbPhase(c, f)).arg(f.position + 1);
    QCOMPARE(got.join(QLatin1Char(' ')), phases);
}

QTEST_GUILESS_MAIN(TstFfbExport)
#include "tst_ffbexport.moc"
