// Standings: pools ranked by match points, general average (exact), best run, the result
// between the tied players and the best single-match average, checked against tables
// computed by hand; forfeits counted and voided; the average's text and exact comparison.
#include "AverageText.h"
#include "CompetitionFixtures.h"
#include "Standings.h"

#include <QtTest>

using namespace comp;

namespace {

const char *criterionName(Criterion c)
{
    switch (c) {
    case Criterion::None: return "-";
    case Criterion::MatchPoints: return "points de match";
    case Criterion::GeneralAverage: return "moyenne";
    case Criterion::BestRun: return "série";
    case Criterion::HeadToHead: return "confrontation";
    case Criterion::BestMatchAverage: return "meilleure moyenne";
    case Criterion::Seed: return "tête de série";
    case Criterion::Withdrawn: return "abandon";
    }
    return "?";
}

// One line per player: "NAME matches points innings average best matchPoints | criterion".
QStringList table(const Competition &c, const std::vector<StandingLine> &lines)
{
    QStringList out;
    for (const StandingLine &l : lines)
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 | %8")
                   .arg(c.player(l.playerId)->lastName)
                   .arg(l.matches)
                   .arg(l.points)
                   .arg(l.innings)
                   .arg(l.averageText())
                   .arg(l.bestRun)
                   .arg(l.matchPoints)
                   .arg(QString::fromUtf8(criterionName(l.separatedBy)));
    return out;
}

// A round robin of the given players (reference averages make the seed order), distance
// 30 and 20 innings with the equalizing inning.
Competition roundRobin(const std::vector<Player> &players)
{
    Competition c;
    c.settings.format = Format::RoundRobin;
    c.settings.distance = 30;
    c.settings.inningsLimit = 20;
    c.players = players;
    const QString e = drawCompetition(c);
    if (!e.isEmpty())
        qFatal("%s", qPrintable(e));
    return c;
}

struct Score {
    int a, b, pa, ia, sa, pb, ib, sb;
};

} // namespace

Q_DECLARE_METATYPE(std::vector<Player>)
Q_DECLARE_METATYPE(std::vector<Score>)

class TstStandings : public QObject {
    Q_OBJECT
private slots:
    void pool_matchesTableComputedByHand_data();
    void pool_matchesTableComputedByHand();
    void forfeits_countedOrVoided_data();
    void forfeits_countedOrVoided();
    void handicapWinWithFewerPoints_getsTheMatchPoints();
    void compareRatio_isExact_data();
    void compareRatio_isExact();
    void averageText_roundsHalvesAwayFromZero_data();
    void averageText_roundsHalvesAwayFromZero();
};

void TstStandings::pool_matchesTableComputedByHand_data()
{
    QTest::addColumn<std::vector<Player>>("players");
    QTest::addColumn<std::vector<Score>>("scores");
    QTest::addColumn<QStringList>("expected");

    // Seeds are the reverse of the final order, so a tie left to the seeds would show.
    //   A beats C, D, E and loses to B; B and C draw; B beats D, loses to E; C beats D
    //   and E; D beats E. B and C tie on match points (5): B's 117/69 = 1,696 beats C's
    //   108/64 = 1,6875 (an exact half: "1,688"). D and E tie on match points (2), on
    //   general average (72/60 = 90/75 = 1,2) and on best run (7): D beat E.
    QTest::newRow("five players: one tie by the average, one by the result between them")
        << std::vector<Player>{fx::player(1, "A", "a", 1000), fx::player(2, "B", "b", 2000),
                               fx::player(3, "C", "c", 3000), fx::player(4, "D", "d", 4000),
                               fx::player(5, "E", "e", 5000)}
        << std::vector<Score>{{2, 1, 30, 15, 7, 22, 15, 6}, {1, 3, 30, 12, 8, 18, 12, 4},
                              {1, 4, 30, 10, 9, 12, 10, 3}, {1, 5, 30, 15, 5, 14, 15, 3},
                              {2, 3, 30, 18, 6, 30, 18, 6}, {2, 4, 30, 16, 5, 14, 16, 4},
                              {5, 2, 30, 20, 7, 27, 20, 4}, {3, 4, 30, 14, 6, 16, 14, 7},
                              {3, 5, 30, 20, 5, 21, 20, 4}, {4, 5, 30, 20, 5, 25, 20, 6}}
        << QStringList{"A 4 112 52 2,154 9 6 | -", "B 4 117 69 1,696 7 5 | points de match",
                       "C 4 108 64 1,688 6 5 | moyenne", "D 4 72 60 1,200 7 2 | points de match",
                       "E 4 90 75 1,200 7 2 | confrontation"};

    // Every match is 30/20 against 20/20 (or a draw at the limit, 25/20 each), every best
    // run 5. T beat P and Q, lost to R, drew with S: 5 points. P, Q and R tie on 4 match
    // points, 100/80 and best run 5; among themselves P beat Q and R, Q beat R. S beat P
    // and drew with T: 3 points.
    QTest::newRow("three tied: the match points among them")
        << std::vector<Player>{fx::player(1, "P", "p", 1000), fx::player(2, "Q", "q", 2000),
                               fx::player(3, "R", "r", 3000), fx::player(4, "S", "s", 4000),
                               fx::player(5, "T", "t", 5000)}
        << std::vector<Score>{{1, 2, 30, 20, 5, 20, 20, 5}, {1, 3, 30, 20, 5, 20, 20, 5},
                              {2, 3, 30, 20, 5, 20, 20, 5}, {4, 1, 30, 20, 5, 20, 20, 5},
                              {5, 1, 30, 20, 5, 20, 20, 5}, {2, 4, 30, 20, 5, 20, 20, 5},
                              {5, 2, 30, 20, 5, 20, 20, 5}, {3, 4, 30, 20, 5, 20, 20, 5},
                              {3, 5, 30, 20, 5, 20, 20, 5}, {4, 5, 25, 20, 5, 25, 20, 5}}
        << QStringList{"T 4 105 80 1,313 5 5 | -", "P 4 100 80 1,250 5 4 | points de match",
                       "Q 4 100 80 1,250 5 4 | confrontation", "R 4 100 80 1,250 5 4 | confrontation",
                       "S 4 95 80 1,188 5 3 | points de match"};

    // A cycle: X beat Y, Y beat Z, Z beat X, all 30/20 against 20/20 with runs of 5. The
    // result between them does not separate them, nor does the best single-match average:
    // the seeds keep their order.
    QTest::newRow("a cycle of three: left to the seeds")
        << std::vector<Player>{fx::player(1, "X", "x", 3000), fx::player(2, "Y", "y", 2000),
                               fx::player(3, "Z", "z", 1000)}
        << std::vector<Score>{{1, 2, 30, 20, 5, 20, 20, 5}, {2, 3, 30, 20, 5, 20, 20, 5},
                              {3, 1, 30, 20, 5, 20, 20, 5}}
        << QStringList{"X 2 50 40 1,250 5 2 | -", "Y 2 50 40 1,250 5 2 | tête de série",
                       "Z 2 50 40 1,250 5 2 | tête de série"};

    // Another cycle: X beat Y 30/10 against 18/10, Y beat Z 30/20 against 26/20, Z beat X
    // 30/15 against 10/15. All three make 1,6 (40/25, 48/30, 56/35) with runs of 5; their
    // best matches (3,0, 1,8, 2,0) decide.
    QTest::newRow("a cycle of three: the best single-match average")
        << std::vector<Player>{fx::player(1, "X", "x", 1000), fx::player(2, "Y", "y", 3000),
                               fx::player(3, "Z", "z", 2000)}
        << std::vector<Score>{{1, 2, 30, 10, 5, 18, 10, 5}, {2, 3, 30, 20, 5, 26, 20, 5},
                              {3, 1, 30, 15, 5, 10, 15, 5}}
        << QStringList{"X 2 40 25 1,600 5 2 | -", "Z 2 56 35 1,600 5 2 | meilleure moyenne",
                       "Y 2 48 30 1,600 5 2 | meilleure moyenne"};
}

void TstStandings::pool_matchesTableComputedByHand()
{
    QFETCH(std::vector<Player>, players);
    QFETCH(std::vector<Score>, scores);
    QFETCH(QStringList, expected);
    Competition c = roundRobin(players);
    for (const Score &s : scores)
        QCOMPARE(fx::play(c, s.a, s.b, s.pa, s.ia, s.sa, s.pb, s.ib, s.sb), QString());
    QCOMPARE(table(c, poolStandings(c, 0)), expected);
    // A round robin's final ranking is its pool's.
    const FinalRanking f = finalRanking(c);
    QVERIFY(f.complete);
    QCOMPARE(int(f.lines.size()), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY(expected[i].startsWith(c.player(f.lines[size_t(i)].playerId)->lastName + QLatin1Char(' ')));
}

void TstStandings::forfeits_countedOrVoided_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("expected");
    // K, L, M, N. N beat K (30/10 against 10/10) and then withdrew: N–L and N–M are not
    // played. K beat L and M, L beat M, every one 30/20 against 20/20.
    QTest::newRow("counted: the opponent wins, no points nor innings")
        << int(ForfeitMode::Counted)
        << QStringList{"K 3 70 50 1,400 5 4 | -", "L 3 50 40 1,250 5 4 | moyenne",
                       "N 3 30 10 3,000 5 2 | points de match", "M 3 40 40 1,000 5 2 | moyenne"};
    QTest::newRow("voided: the withdrawn player's matches leave the standings")
        << int(ForfeitMode::Voided)
        << QStringList{"K 2 60 40 1,500 5 4 | -", "L 2 50 40 1,250 5 2 | points de match",
                       "M 2 40 40 1,000 5 0 | points de match", "N 0 0 0 0,000 0 0 | abandon"};
}

void TstStandings::forfeits_countedOrVoided()
{
    QFETCH(int, mode);
    QFETCH(QStringList, expected);
    Competition c = roundRobin({fx::player(1, "K", "k", 4000), fx::player(2, "L", "l", 3000),
                                fx::player(3, "M", "m", 2000), fx::player(4, "N", "n", 1000)});
    c.settings.forfeitMode = ForfeitMode(mode);
    QCOMPARE(fx::play(c, 4, 1, 30, 10, 5, 10, 10, 5), QString());
    QCOMPARE(fx::play(c, 1, 2, 30, 20, 5, 20, 20, 5), QString());
    QCOMPARE(fx::play(c, 1, 3, 30, 20, 5, 20, 20, 5), QString());
    QCOMPARE(fx::play(c, 2, 3, 30, 20, 5, 20, 20, 5), QString());
    QCOMPARE(withdraw(c, 4), QString());
    QCOMPARE(withdraw(c, 4), QStringLiteral("Ce joueur a déjà abandonné la compétition."));
    QCOMPARE(fixtureStatus(c, *fx::between(c, 4, 2)).state, FixtureStatus::State::Forfeit);
    QCOMPARE(fixtureStatus(c, *fx::between(c, 4, 2)).winnerId(), 2);
    QCOMPARE(table(c, poolStandings(c, 0)), expected);
    QVERIFY(finalRanking(c).complete);
}

void TstStandings::handicapWinWithFewerPoints_getsTheMatchPoints()
{
    // Distance 20 for the weaker player, 30 for the stronger: 20/20 in 25 innings beats
    // 28/30, and the standings follow the sheet's rules, not the totals.
    Competition c;
    c.settings.format = Format::RoundRobin;
    c.settings.handicap = true;
    c.settings.handicapTable = {{QStringLiteral("Libre"), 0, 20, 30}, {QStringLiteral("Libre"), 1500, 30, 30}};
    c.players = {fx::player(1, "Fort", "f", 2000), fx::player(2, "Faible", "g", 800)};
    QCOMPARE(drawCompetition(c), QString());
    QCOMPARE(fx::play(c, 2, 1, 20, 25, 4, 28, 25, 6), QString());
    const auto lines = poolStandings(c, 0);
    QCOMPARE(lines[0].playerId, 2);
    QCOMPARE(lines[0].matchPoints, 2);
    QCOMPARE(lines[0].points, 20);
    QCOMPARE(lines[1].playerId, 1);
    QCOMPARE(lines[1].matchPoints, 0);
    QCOMPARE(lines[1].points, 28);
}

void TstStandings::compareRatio_isExact_data()
{
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<qint64>("c");
    QTest::addColumn<qint64>("d");
    QTest::addColumn<int>("sign");
    QTest::newRow("equal fractions in other terms") << qint64(72) << qint64(60) << qint64(90) << qint64(75) << 0;
    QTest::newRow("whole parts differ") << qint64(250) << qint64(100) << qint64(150) << qint64(100) << 1;
    QTest::newRow("remainders differ") << qint64(108) << qint64(64) << qint64(117) << qint64(69) << -1;
    QTest::newRow("one whole, one not") << qint64(3) << qint64(1) << qint64(7) << qint64(2) << -1;
    QTest::newRow("zero innings reads 0") << qint64(5) << qint64(0) << qint64(0) << qint64(3) << 0;
    QTest::newRow("near 2^53")
        << qint64(9007199254740993) << qint64(9007199254740992) << qint64(9007199254740992)
        << qint64(9007199254740991) << -1;
    // Both give the same double, and the cross products overflow 64 bits: the continued
    // fractions still tell 4e18/(3e18+1) above (4e18+1)/(3e18+2).
    QTest::newRow("one double for both, products beyond 64 bits")
        << qint64(4000000000000000000) << qint64(3000000000000000001) << qint64(4000000000000000001)
        << qint64(3000000000000000002) << 1;
}

void TstStandings::compareRatio_isExact()
{
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(qint64, c);
    QFETCH(qint64, d);
    QFETCH(int, sign);
    QCOMPARE(compareRatio(a, b, c, d), sign);
    QCOMPARE(compareRatio(c, d, a, b), -sign);
}

void TstStandings::averageText_roundsHalvesAwayFromZero_data()
{
    QTest::addColumn<qint64>("points");
    QTest::addColumn<qint64>("innings");
    QTest::addColumn<QString>("text");
    QTest::newRow("no inning") << qint64(0) << qint64(0) << "0,000";
    QTest::newRow("whole") << qint64(30) << qint64(10) << "3,000";
    QTest::newRow("a sixteenth: an exact half up") << qint64(1) << qint64(16) << "0,063";
    QTest::newRow("1,6875: an exact half up") << qint64(108) << qint64(64) << "1,688";
    QTest::newRow("two thirds") << qint64(2) << qint64(3) << "0,667";
    QTest::newRow("just below a half") << qint64(1249) << qint64(1000000) << "0,001";
    QTest::newRow("large") << qint64(123456789) << qint64(7) << "17636684,143";
}

void TstStandings::averageText_roundsHalvesAwayFromZero()
{
    QFETCH(qint64, points);
    QFETCH(qint64, innings);
    QFETCH(QString, text);
    QCOMPARE(averageText(points, innings), text);
}

QTEST_GUILESS_MAIN(TstStandings)
#include "tst_standings.moc"
