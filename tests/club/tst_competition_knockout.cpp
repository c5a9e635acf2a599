// The knockout: standard seeding, byes to the best seeds, players of one pool kept apart in
// the first round, the next round known once its feeders are decided, the third-place
// match, withdrawals, the qualifiers from the pools and the final ranking.
#include "CompetitionFixtures.h"
#include "Knockout.h"
#include "Standings.h"

#include <QtTest>

using namespace comp;

namespace {

// A knockout alone of n players; ids 1..n are the seeds (reference averages decreasing).
Competition knockoutAlone(int n, bool thirdPlace)
{
    Competition c;
    c.settings.format = Format::Knockout;
    c.settings.distance = 30;
    c.settings.thirdPlaceMatch = thirdPlace;
    for (int i = 1; i <= n; ++i)
        c.players.push_back(fx::player(i, QStringLiteral("J%1").arg(i, 2, 10, QLatin1Char('0')), QString(), 10000 - i * 100));
    const QString e = drawCompetition(c);
    if (!e.isEmpty())
        qFatal("%s", qPrintable(e));
    return c;
}

// "1-8 4-5" for the fixtures of a round: the players' ids (0 while unknown).
QString roundText(const Competition &c, int round, bool thirdPlace = false)
{
    QStringList out;
    for (const Fixture &f : c.fixtures)
        if (f.stage == Stage::Knockout && f.round == round && f.thirdPlace == thirdPlace) {
            const FixtureStatus st = fixtureStatus(c, f);
            out << QStringLiteral("%1-%2").arg(std::max(st.player[0], 0)).arg(std::max(st.player[1], 0));
        }
    return out.join(QLatin1Char(' '));
}

// Player `a` beats `b` 30/10 against 5/10.
void win(Competition &c, int a, int b)
{
    const QString e = fx::play(c, a, b, 30, 10, 6, 5, 10, 2);
    if (!e.isEmpty())
        qFatal("%s", qPrintable(e));
}

QString placesText(const Competition &c)
{
    QStringList out;
    for (const FinalLine &l : finalRanking(c).lines)
        out << QString::number(l.playerId);
    return out.join(QLatin1Char(' '));
}

} // namespace

class TstCompetitionKnockout : public QObject {
    Q_OBJECT
private slots:
    void bracketSeeds_standardOrder_data();
    void bracketSeeds_standardOrder();
    void byes_goToTheBestSeeds_data();
    void byes_goToTheBestSeeds();
    void nextRound_knownWhenBothFeedersAreDecided();
    void thirdPlace_betweenTheSemiFinalLosers();
    void thirdPlace_withABye_isAWalkover();
    void withdrawal_letsTheOpponentThrough();
    void resultChanges_refusedOnceTheNextMatchIsPlayed();
    void samePool_keptApartInTheFirstRound_data();
    void samePool_keptApartInTheFirstRound();
    void poolsThenKnockout_seedsAndFinalRanking();
    void poolsThenKnockout_refusals();
};

void TstCompetitionKnockout::bracketSeeds_standardOrder_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("lines");
    QTest::newRow("2") << 2 << "1 2";
    QTest::newRow("4") << 4 << "1 4 3 2";
    QTest::newRow("8: 1v8, 4v5, 3v6, 2v7") << 8 << "1 8 5 4 3 6 7 2";
    QTest::newRow("16") << 16 << "1 16 9 8 5 12 13 4 3 14 11 6 7 10 15 2";
}

void TstCompetitionKnockout::bracketSeeds_standardOrder()
{
    QFETCH(int, size);
    QFETCH(QString, lines);
    QStringList got;
    for (const int s : bracketSeeds(size))
        got << QString::number(s);
    QCOMPARE(got.join(QLatin1Char(' ')), lines);
}

void TstCompetitionKnockout::byes_goToTheBestSeeds_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("firstRound");
    QTest::addColumn<QString>("secondRound");  // once every first-round match is won by the better seed
    QTest::newRow("5: byes for 1, 2, 3") << 5 << "4-5" << "1-4 3-2";
    QTest::newRow("6: byes for 1, 2") << 6 << "4-5 3-6" << "1-4 3-2";
    QTest::newRow("7: a bye for 1") << 7 << "4-5 3-6 2-7" << "1-4 3-2";
    QTest::newRow("8: no bye") << 8 << "1-8 4-5 3-6 2-7" << "1-4 3-2";
    QTest::newRow("3: a bye for 1") << 3 << "2-3" << "1-2";
    QTest::newRow("2: the final alone") << 2 << "1-2" << "";
}

void TstCompetitionKnockout::byes_goToTheBestSeeds()
{
    QFETCH(int, players);
    QFETCH(QString, firstRound);
    QFETCH(QString, secondRound);
    Competition c = knockoutAlone(players, false);
    QCOMPARE(roundText(c, 1), firstRound);
    for (const Fixture &f : c.fixtures)
        if (f.round == 1) {
            const FixtureStatus st = fixtureStatus(c, f);
            win(c, std::min(st.player[0], st.player[1]), std::max(st.player[0], st.player[1]));
        }
    QCOMPARE(roundText(c, 2), secondRound);
}

void TstCompetitionKnockout::nextRound_knownWhenBothFeedersAreDecided()
{
    Competition c = knockoutAlone(8, false);
    QCOMPARE(roundText(c, 2), QStringLiteral("0-0 0-0"));
    win(c, 8, 1);
    const Fixture *semi = nullptr;
    for (const Fixture &f : c.fixtures)
        if (f.round == 2 && f.position == 0)
            semi = &f;
    QVERIFY(semi);
    QCOMPARE(fixtureStatus(c, *semi).state, FixtureStatus::State::Waiting);
    QCOMPARE(roundText(c, 2), QStringLiteral("8-0 0-0"));
    QVERIFY(nextFixture(c, {}) != semi->id);
    win(c, 5, 4);
    QCOMPARE(fixtureStatus(c, *semi).state, FixtureStatus::State::Ready);
    QCOMPARE(roundText(c, 2), QStringLiteral("8-5 0-0"));
    // The order of play: the first round's remaining matches come first.
    const auto next = nextFixture(c, {});
    QVERIFY(next);
    QCOMPARE(c.fixture(*next)->round, 1);
}

void TstCompetitionKnockout::thirdPlace_betweenTheSemiFinalLosers()
{
    Competition c = knockoutAlone(4, true);
    QCOMPARE(roundText(c, 1), QStringLiteral("1-4 2-3"));
    QCOMPARE(roundText(c, 2, true), QStringLiteral("0-0"));
    // The third-place match is played before the final.
    int thirdAt = -1, finalAt = -1;
    for (int i = 0; i < int(c.fixtures.size()); ++i)
        if (c.fixtures[size_t(i)].round == 2)
            (c.fixtures[size_t(i)].thirdPlace ? thirdAt : finalAt) = i;
    QVERIFY(thirdAt >= 0 && finalAt > thirdAt);
    win(c, 4, 1);
    win(c, 2, 3);
    QCOMPARE(roundText(c, 2, true), QStringLiteral("1-3"));
    QCOMPARE(roundText(c, 2), QStringLiteral("4-2"));
    QVERIFY(!finalRanking(c).complete);
    win(c, 3, 1);
    win(c, 2, 4);
    QVERIFY(finalRanking(c).complete);
    QCOMPARE(placesText(c), QStringLiteral("2 4 3 1"));
}

void TstCompetitionKnockout::thirdPlace_withABye_isAWalkover()
{
    Competition c = knockoutAlone(3, true);
    QCOMPARE(roundText(c, 2, true), QStringLiteral("0-0"));
    win(c, 3, 2);
    const Fixture *third = nullptr;
    for (const Fixture &f : c.fixtures)
        if (f.thirdPlace)
            third = &f;
    QVERIFY(third);
    const FixtureStatus st = fixtureStatus(c, *third);
    QCOMPARE(st.state, FixtureStatus::State::Walkover);
    QCOMPARE(st.winnerId(), 2);
    QCOMPARE(recordResult(c, third->id, MatchResult{}), QStringLiteral("Ce match ne se joue pas : un des joueurs est exempt."));
    win(c, 1, 3);
    QVERIFY(finalRanking(c).complete);
    QCOMPARE(placesText(c), QStringLiteral("1 3 2"));
}

void TstCompetitionKnockout::withdrawal_letsTheOpponentThrough()
{
    Competition c = knockoutAlone(4, false);
    QCOMPARE(withdraw(c, 4), QString());
    const Fixture *first = fx::between(c, 1, 4);
    QVERIFY(first);
    QCOMPARE(fixtureStatus(c, *first).state, FixtureStatus::State::Forfeit);
    QCOMPARE(fixtureStatus(c, *first).winnerId(), 1);
    win(c, 3, 2);
    QCOMPARE(roundText(c, 2), QStringLiteral("1-3"));
    // A withdrawal after winning: the final goes to the opponent too.
    QCOMPARE(withdraw(c, 3), QString());
    QVERIFY(finalRanking(c).complete);
    QCOMPARE(placesText(c), QStringLiteral("1 3 2 4"));
}

void TstCompetitionKnockout::resultChanges_refusedOnceTheNextMatchIsPlayed()
{
    Competition c = knockoutAlone(4, true);
    win(c, 1, 4);
    win(c, 3, 2);
    win(c, 1, 3);
    const Fixture *semi = fx::between(c, 1, 4);
    MatchResult reversed = c.results.at(semi->id);
    std::swap(reversed.side[0], reversed.side[1]);
    reversed.winner = 1 - reversed.winner;
    const QString refused = QStringLiteral("Le match suivant a déjà un résultat : annulez-le d'abord.");
    QCOMPARE(recordResult(c, semi->id, reversed), refused);
    QCOMPARE(clearResult(c, semi->id), refused);
    // The same winner with other figures (a typing error) is still allowed.
    MatchResult corrected = c.results.at(semi->id);
    corrected.side[0].bestRun = 4;
    QCOMPARE(recordResult(c, semi->id, corrected), QString());
    // A draw is no knockout result.
    MatchResult draw = corrected;
    draw.winner = -1;
    draw.side[0].matchPoints = draw.side[1].matchPoints = 1;
    QCOMPARE(recordResult(c, fx::between(c, 2, 4)->id, draw),
             QStringLiteral("Un match à élimination directe ne peut pas finir nul : il faut un vainqueur."));
    // Once the final is taken back, the semi-final can change.
    QCOMPARE(clearResult(c, fx::between(c, 1, 3)->id), QString());
    QCOMPARE(recordResult(c, semi->id, reversed), QString());
    QCOMPARE(roundText(c, 2), QStringLiteral("4-3"));
}

void TstCompetitionKnockout::samePool_keptApartInTheFirstRound_data()
{
    QTest::addColumn<QString>("pools");     // entrants in seed order: their pools
    QTest::addColumn<QString>("tiers");
    QTest::addColumn<QString>("firstRound");  // seeds met, after the swaps
    // 4 pools, 2 each: winners 1-4 (pools A B C D), runners-up 5-8. Seed 8 is the
    // runner-up of A and would meet A's winner: it changes place with seed 7 (pool C).
    QTest::newRow("runner-up of the first seed's pool") << "0 1 2 3 2 3 1 0" << "1 1 1 1 2 2 2 2"
                                                        << "1-7 4-5 3-6 2-8";
    QTest::newRow("no clash: the seeding stays") << "0 1 2 3 0 1 2 3" << "1 1 1 1 2 2 2 2"
                                                 << "1-8 4-5 3-6 2-7";
    // 3 pools, 2 each: byes for seeds 1 and 2; seed 6, runner-up of seed 3's pool, changes
    // place with seed 5.
    QTest::newRow("with byes") << "0 1 2 0 1 2" << "1 1 1 2 2 2" << "4-6 3-5";
    // One pool only: nothing to swap with.
    QTest::newRow("one pool: stays") << "0 0" << "1 2" << "1-2";
}

void TstCompetitionKnockout::samePool_keptApartInTheFirstRound()
{
    QFETCH(QString, pools);
    QFETCH(QString, tiers);
    QFETCH(QString, firstRound);
    const QStringList p = pools.split(QLatin1Char(' ')), t = tiers.split(QLatin1Char(' '));
    std::vector<Entrant> seeded;
    for (int i = 0; i < p.size(); ++i)
        seeded.push_back({i + 1, p[i].toInt(), t[i].toInt()});
    QStringList got;
    for (const Fixture &f : makeBracket(seeded, false, 1))
        if (f.round == 1)
            got << QStringLiteral("%1-%2").arg(f.slot[0].ref).arg(f.slot[1].ref);
    QCOMPARE(got.join(QLatin1Char(' ')), firstRound);
}

void TstCompetitionKnockout::poolsThenKnockout_seedsAndFinalRanking()
{
    // 9 players in 3 pools of 3 (ids = seeds): A 1,6,7  B 2,5,8  C 3,4,9; two go through.
    Competition c;
    c.settings.format = Format::PoolsThenKnockout;
    c.settings.distance = 30;
    c.settings.inningsLimit = 30;
    for (int i = 1; i <= 9; ++i)
        c.players.push_back(fx::player(i, QStringLiteral("J%1").arg(i), QString(), 10000 - i * 100));
    QCOMPARE(drawCompetition(c), QString());
    QCOMPARE(c.pools[0].players, (std::vector<int>{1, 6, 7}));
    // Pool A: 1 first (30/10 twice: 3,000), 6 second. Pool B: 5 first with 30 in 15
    // (2,000), 2 second. Pool C: 3 first (30/12, 2,500), 9 second; 4 withdraws after
    // losing to 3, so 4–9 is a forfeit: 9 wins it and is second.
    QCOMPARE(drawKnockout(c), QStringLiteral("Il reste 9 matchs de poule à jouer."));
    win(c, 1, 6);
    win(c, 1, 7);
    win(c, 6, 7);
    QCOMPARE(fx::play(c, 5, 2, 30, 15, 5, 10, 15, 3), QString());
    QCOMPARE(fx::play(c, 5, 8, 30, 15, 5, 10, 15, 3), QString());
    win(c, 2, 8);
    QCOMPARE(fx::play(c, 3, 4, 30, 12, 5, 10, 12, 3), QString());
    QCOMPARE(fx::play(c, 3, 9, 30, 12, 5, 10, 12, 3), QString());
    QCOMPARE(drawKnockout(c), QStringLiteral("Il reste 1 match de poule à jouer."));
    QCOMPARE(withdraw(c, 4), QString());

    QVERIFY(!finalRanking(c).complete);  // every pool match decided, the knockout to come

    std::vector<Entrant> seeded;
    QCOMPARE(knockoutEntrants(c, &seeded), QString());
    QStringList order;
    for (const Entrant &e : seeded)
        order << QStringLiteral("%1:%2").arg(e.playerId).arg(e.tier);
    // Winners by average: 1 (3,000), 3 (2,500), 5 (2,000); runners-up: 6 (30+5 in 20 =
    // 1,750), 2 (10+30 in 25 = 1,600), 9 (10 in 12, the forfeit adds nothing: 0,833).
    QCOMPARE(order.join(QLatin1Char(' ')), QStringLiteral("1:1 3:1 5:1 6:2 2:2 9:2"));

    QCOMPARE(drawKnockout(c), QString());
    QCOMPARE(drawKnockout(c), QStringLiteral("La phase finale est déjà tirée."));
    // 6 qualifiers: byes for seeds 1 and 2 (players 1 and 3); seeds 4 v 5 are 6 v 2, seeds
    // 3 v 6 are 5 v 9.
    QCOMPARE(roundText(c, 1), QStringLiteral("6-2 5-9"));
    // A pool result cannot change under a drawn knockout.
    QCOMPARE(fx::play(c, 1, 6, 30, 9, 6, 5, 9, 2),
             QStringLiteral("La phase finale est tirée : annulez son tirage pour changer un match de poule."));

    win(c, 6, 2);
    win(c, 9, 5);
    QCOMPARE(roundText(c, 2), QStringLiteral("1-6 9-3"));
    win(c, 1, 6);
    win(c, 3, 9);
    win(c, 3, 1);
    const FinalRanking f = finalRanking(c);
    QVERIFY(f.complete);
    // 3 winner, 1 finalist; no third-place match: the semi-final losers by general average
    // over the competition, 6 (5+30+30+5 in 40 = 1,750) before 9 (10+30+5 in 32 = 1,406;
    // the forfeit adds nothing). Then the first-round losers by pool rank: 5 (first of
    // B), 2 (second of B). Then the third of every pool, by average: 4 (10 in 12, it
    // withdrew but forfeits are counted, so it keeps its place), 8 (15 in 25), 7 (10 in 20).
    QCOMPARE(placesText(c), QStringLiteral("3 1 6 9 5 2 4 8 7"));
    QCOMPARE(f.lines[0].roundReached, 3);
    QCOMPARE(f.lines[2].roundReached, 2);
    QCOMPARE(f.lines[8].roundReached, 0);
    QCOMPARE(f.lines[8].poolRank, 3);

    // The knockout draw cannot be taken back once a knockout match is played.
    QCOMPARE(cancelKnockout(c),
             QStringLiteral("Un match de la phase finale a déjà un résultat : le tirage ne peut plus être annulé."));
}

void TstCompetitionKnockout::poolsThenKnockout_refusals()
{
    Competition c = knockoutAlone(4, false);
    QCOMPARE(drawKnockout(c), QStringLiteral("Cette compétition n'a pas de phase finale après des poules."));
    Competition p;
    p.settings.format = Format::PoolsThenKnockout;
    p.settings.distance = 30;
    p.settings.qualifiersPerPool = 1;
    for (int i = 1; i <= 3; ++i)
        p.players.push_back(fx::player(i, QStringLiteral("J%1").arg(i), QString(), 1000 - i));
    QCOMPARE(drawCompetition(p), QString());
    win(p, 1, 2);
    win(p, 1, 3);
    win(p, 2, 3);
    QCOMPARE(drawKnockout(p), QStringLiteral("Il faut au moins deux qualifiés pour une phase finale."));
    p.settings.qualifiersPerPool = 2;
    QCOMPARE(drawKnockout(p), QString());
    QCOMPARE(roundText(p, 1), QStringLiteral("1-2"));
    QCOMPARE(cancelKnockout(p), QString());
    QCOMPARE(p.knockoutRounds(), 0);
    QCOMPARE(int(p.fixtures.size()), 3);
}

QTEST_GUILESS_MAIN(TstCompetitionKnockout)
#include "tst_competition_knockout.moc"
