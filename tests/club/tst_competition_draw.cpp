// The draw: pool sizes, seeding, serpentine spread, the order of play inside a pool (every
// pair once, same-club pairs first, few players twice in a row), the handicap table and
// the names; what a draw refuses.
#include "CompetitionFixtures.h"
#include "Draw.h"

#include <QtTest>
#include <set>

using namespace comp;

// Lets a HandicapTable be a QTest data column, as the validateHandicap rows need; QTest::addColumn
// and QFETCH only accept types registered this way.
Q_DECLARE_METATYPE(HandicapTable)

namespace {

// Joins pool sizes with single spaces, so {5, 3} gives "5 3" and an empty vector gives an empty
// string, which is what the one-player row expects.
QString sizesText(const std::vector<int> &sizes)
{
    QStringList out;
    for (const int s : sizes)
        out << QString::number(s);
    return out.join(QLatin1Char(' '));
}

// Writes each pool's ids joined by commas and the pools joined by " | ", so {{1,6,7},{2,5,8}}
// gives "1,6,7 | 2,5,8".
QString poolsText(const std::vector<std::vector<int>> &pools)
{
    QStringList out;
    for (const auto &p : pools) {
        QStringList ids;
        for (const int id : p)
            ids << QString::number(id);
        out << ids.join(QLatin1Char(','));
    }
    return out.join(QLatin1String(" | "));
}

// Counts neighbouring matches that share a player, checking all four pairings of the two sides.
// For (0,1),(1,2),(0,3) it returns 1: the first two share player 1, the last two share nobody.
int twiceInARow(const std::vector<std::pair<int, int>> &order)
{
    int n = 0;
    // Starting at 1 makes an empty or one-match order return 0 without reading before the start.
    for (size_t i = 1; i < order.size(); ++i) {
        const auto &a = order[i - 1], &b = order[i];
        if (a.first == b.first || a.first == b.second || a.second == b.first || a.second == b.second)
            ++n;
    }
    return n;
}

} // namespace

// Each *_data slot fills rows, and QTest runs the slot of the same name once per row, reading the
// columns back with QFETCH.
class TstCompetitionDraw : public QObject {
    Q_OBJECT
private slots:
    void poolSizes_byPlayerCount_data();
    void poolSizes_byPlayerCount();
    void serpentine_spreadsSeedsBackAndForth_data();
    void serpentine_spreadsSeedsBackAndForth();
    void seedOrder_byReferenceThenName();
    void roundRobinOrder_everyPairOnce_data();
    void roundRobinOrder_everyPairOnce();
    void roundRobinOrder_sameClubPairsFirst_data();
    void roundRobinOrder_sameClubPairsFirst();
    void drawCompetition_poolsAndInterleavedOrder();
    void drawCompetition_roundRobinIsOnePool();
    void drawCompetition_refusals_data();
    void drawCompetition_refusals();
    void handicapTarget_rowFromReference_data();
    void handicapTarget_rowFromReference();
    void matchTarget_keepsTheLargerLimit();
    void validateHandicap_refusesBadRows_data();
    void validateHandicap_refusesBadRows();
    void parseAverage_exactThousandths_data();
    void parseAverage_exactThousandths();
    void names_capitalsForTheLastName_data();
    void names_capitalsForTheLastName();
    void nextFixture_skipsPlayersOnATable();
    void poolAndRoundNames();
};

// With pools of 3, players left over after whole pools go to the first pool up to a size of 5. For
// example, 7 players give "4 3" and 9 give "3 3 3". With base 4, a remainder of 3 becomes a
// separate last pool instead.
void TstCompetitionDraw::poolSizes_byPlayerCount_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("sizes");
    // Holds one entry for each player count from 3 to 17, read as base3[n - 3].
    const char *base3[] = {"3", "4", "5", "3 3", "4 3", "5 3", "3 3 3", "4 3 3", "5 3 3", "3 3 3 3",
                           "4 3 3 3", "5 3 3 3", "3 3 3 3 3", "4 3 3 3 3", "5 3 3 3 3"};
    for (int n = 3; n <= 17; ++n)
        QTest::addRow("%d players, pools of 3", n) << n << 3 << QString::fromLatin1(base3[n - 3]);
    // Below two players there is no pool at all, so the expected text is empty and the sum check
    // below expects 0.
    QTest::newRow("one player: no pool") << 1 << 3 << "";
    QTest::newRow("two players: one match") << 2 << 3 << "2";
    QTest::newRow("base 4, remainder 1: one pool of 5") << 9 << 4 << "5 4";
    QTest::newRow("base 4, remainder 2: one pool of 6") << 10 << 4 << "6 4";
    QTest::newRow("base 4, remainder 3: a last pool of 3") << 11 << 4 << "4 4 3";
    QTest::newRow("base 5, fewer players: one pool") << 4 << 5 << "4";
    QTest::newRow("base 5, remainder 4: a last pool of 4") << 14 << 5 << "5 5 4";
}

// Besides the exact sizes, checks that every player lands in some pool once there are two or more.
void TstCompetitionDraw::poolSizes_byPlayerCount()
{
    QFETCH(int, players);
    QFETCH(int, base);
    QFETCH(QString, sizes);
    const std::vector<int> got = poolSizes(players, base);
    QCOMPARE(sizesText(got), sizes);
    int sum = 0;
    for (const int s : got)
        sum += s;
    QCOMPARE(sum, players < 2 ? 0 : players);
}

// Seeds go out forwards, then backwards, then forwards again. With 9 players, seeds 1, 2, 3 go to
// A, B, C, then 4, 5, 6 go to C, B, A, then 7, 8, 9 go to A, B, C. When the first pool is larger,
// it takes the seeds left over.
void TstCompetitionDraw::serpentine_spreadsSeedsBackAndForth_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("pools");
    // Seeds are the ids 1..n.
    QTest::newRow("9 in 3 pools") << 9 << "1,6,7 | 2,5,8 | 3,4,9";
    QTest::newRow("10: pool A takes the extra seed") << 10 << "1,6,7,10 | 2,5,8 | 3,4,9";
    QTest::newRow("11: pool A takes both extra seeds") << 11 << "1,6,7,10,11 | 2,5,8 | 3,4,9";
    QTest::newRow("12 in 4 pools") << 12 << "1,8,9 | 2,7,10 | 3,6,11 | 4,5,12";
    QTest::newRow("5: one pool") << 5 << "1,2,3,4,5";
}

void TstCompetitionDraw::serpentine_spreadsSeedsBackAndForth()
{
    QFETCH(int, players);
    QFETCH(QString, pools);
    std::vector<int> seeded;
    for (int i = 1; i <= players; ++i)
        seeded.push_back(i);
    // Calls poolSizes without a base. The 12-player row expecting four pools of 3 shows that the
    // default gives pools of 3.
    QCOMPARE(poolsText(serpentine(seeded, poolSizes(players))), pools);
}

// Players 1 and 6 are identical on purpose. They check that a full tie keeps the input order
// instead of being reordered. Player 4 has no reference average.
void TstCompetitionDraw::seedOrder_byReferenceThenName()
{
    std::vector<Player> players{fx::player(1, "Martin", "Luc", 1500), fx::player(2, "dupont", "Jean", 2250),
                                fx::player(3, "Durand", "Paul", 1500), fx::player(4, "Bernard", "Eve"),
                                fx::player(5, "DUPONT", "Alain", 2250), fx::player(6, "Martin", "Luc", 1500)};
    // 2250: DUPONT Alain before dupont Jean (case ignored); 1500: Durand, then the two
    // Martin Luc in the order given; no reference average comes last.
    QCOMPARE(seedOrder(players, QStringLiteral("Libre")), (std::vector<int>{5, 2, 3, 1, 6, 4}));
    // Another discipline: nobody has an average, the names decide.
    QCOMPARE(seedOrder(players, QStringLiteral("3 bandes")), (std::vector<int>{4, 5, 2, 3, 1, 6}));
}

void TstCompetitionDraw::roundRobinOrder_everyPairOnce_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("maxTwiceInARow");
    // Three players: any order has each match share a player with the next. Four: the
    // three disjoint pairs of matches can only follow one another twice. From five on,
    // nobody plays twice in a row.
    QTest::newRow("2") << 2 << 0;
    QTest::newRow("3") << 3 << 2;
    QTest::newRow("4") << 4 << 2;
    for (int n = 5; n <= 10; ++n)
        QTest::addRow("%d", n) << n << 0;
}

// A pool of n plays n(n-1)/2 matches, for example 5 players give 10. Indices are positions in the
// club list and must lie in 0..n-1.
void TstCompetitionDraw::roundRobinOrder_everyPairOnce()
{
    QFETCH(int, players);
    QFETCH(int, maxTwiceInARow);
    // The argument is one club name per player. Here every name is empty, so no pair counts as
    // same-club and only the spacing of players is tested.
    const auto order = roundRobinOrder(std::vector<QString>(size_t(players)));
    QCOMPARE(int(order.size()), players * (players - 1) / 2);
    std::set<std::pair<int, int>> seen;
    std::vector<int> asPlayer1(static_cast<size_t>(players));
    for (const auto &m : order) {
        QVERIFY(m.first != m.second);
        QVERIFY(m.first >= 0 && m.first < players && m.second >= 0 && m.second < players);
        // The key is (min, max), so a pair listed once as (a,b) and once as (b,a) still fails the
        // insert as a duplicate.
        QVERIFY(seen.insert({std::min(m.first, m.second), std::max(m.first, m.second)}).second);
        // Counts how often each player is listed first. The check below requires at least four
        // players, and for them no one may be first in every match or in none.
        ++asPlayer1[size_t(m.first)];
    }
    // On failure the message carries the actual count, not only the limit.
    QVERIFY2(twiceInARow(order) <= maxTwiceInARow, qPrintable(QString::number(twiceInARow(order))));
    // Nobody opens (plays as player 1) all their matches when there are several.
    if (players >= 4)
        for (const int n : asPlayer1)
            QVERIFY(n < players - 1 && n > 0);
}

// Clubs are compared trimmed and ignoring case, so "BC Lyon" and "bc lyon " are one club. For
// A,B,A,B,A, the three A players give 3 pairs and the two B players give 1, so there are 4
// same-club pairs.
void TstCompetitionDraw::roundRobinOrder_sameClubPairsFirst_data()
{
    QTest::addColumn<QStringList>("clubs");
    QTest::addColumn<int>("sameClubPairs");
    QTest::newRow("pool of 3, two of one club") << QStringList{"BC Lyon", "CB Nice", "bc lyon "} << 1;
    QTest::newRow("pool of 5, three of one club and two of another")
        << QStringList{"A", "B", "A", "B", "A"} << 4;
    QTest::newRow("no club is nobody's club") << QStringList{"", "", "C", ""} << 0;
}

void TstCompetitionDraw::roundRobinOrder_sameClubPairsFirst()
{
    QFETCH(QStringList, clubs);
    QFETCH(int, sameClubPairs);
    const std::vector<QString> list(clubs.begin(), clubs.end());
    const auto order = roundRobinOrder(list);
    // A blank club never matches, not even another blank one. This mirrors the row where three
    // players have no club and 0 pairs are expected.
    auto same = [&](const std::pair<int, int> &m) {
        return !list[size_t(m.first)].trimmed().isEmpty()
            && list[size_t(m.first)].trimmed().compare(list[size_t(m.second)].trimmed(), Qt::CaseInsensitive) == 0;
    };
    // The first sameClubPairs matches must all be same-club and every later match must not be.
    for (int i = 0; i < int(order.size()); ++i)
        QCOMPARE(same(order[size_t(i)]), i < sameClubPairs);
}

// The averages fall from 2900 to 2300, so ids equal seeds. 7 players give pools "4 3", and the
// serpentine fills A with 1,4,5 plus the extra seed 7, and B with 2,3,6. The pools play 6 and 3
// matches.
void TstCompetitionDraw::drawCompetition_poolsAndInterleavedOrder()
{
    Competition c;
    c.settings.format = Format::PoolsThenKnockout;
    c.settings.distance = 50;
    for (int i = 1; i <= 7; ++i)
        c.players.push_back(fx::player(i, QStringLiteral("J%1").arg(i), QString(), 3000 - i * 100));
    QCOMPARE(drawCompetition(c), QString());
    QCOMPARE(int(c.pools.size()), 2);
    QCOMPARE(c.pools[0].players, (std::vector<int>{1, 4, 5, 7}));
    QCOMPARE(c.pools[1].players, (std::vector<int>{2, 3, 6}));
    QCOMPARE(int(c.fixtures.size()), 6 + 3);
    // First match of A, of B, second of A, of B, ...; ids in order of play.
    const int poolOf[] = {0, 1, 0, 1, 0, 1, 0, 0, 0};
    for (int i = 0; i < 9; ++i) {
        // Fixture ids run from 1 in order of play.
        QCOMPARE(c.fixtures[size_t(i)].id, i + 1);
        QCOMPARE(c.fixtures[size_t(i)].pool, poolOf[i]);
        QCOMPARE(c.fixtures[size_t(i)].stage, Stage::Pool);
    }
    // A draw again is allowed until a result is recorded.
    QCOMPARE(drawCompetition(c), QString());
    // The second draw replaces the fixtures instead of adding to them, so there are still 9.
    QCOMPARE(int(c.fixtures.size()), 9);
}

// In a round robin all eight players form one pool, whatever the pool sizes would be. The averages
// are i*100, so id 8 is the top seed and the pool lists 8 down to 1. This gives 8*7/2 = 28
// matches.
void TstCompetitionDraw::drawCompetition_roundRobinIsOnePool()
{
    Competition c;
    c.settings.format = Format::RoundRobin;
    c.settings.inningsLimit = 25;
    for (int i = 1; i <= 8; ++i)
        c.players.push_back(fx::player(i, QStringLiteral("J%1").arg(i), QString(), i * 100));
    QCOMPARE(drawCompetition(c), QString());
    QCOMPARE(int(c.pools.size()), 1);
    QCOMPARE(c.pools[0].players, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1}));
    QCOMPARE(int(c.fixtures.size()), 28);
}

void TstCompetitionDraw::drawCompetition_refusals_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("duplicateId");
    QTest::addColumn<bool>("withResult");
    QTest::addColumn<QString>("error");
    QTest::newRow("one player") << 1 << 30 << false << false << "Il faut au moins deux joueurs pour une compétition.";
    QTest::newRow("no distance nor limit") << 4 << 0 << false << false
        << "Donnez une distance ou une limite de reprises : sans l'une ni l'autre, un match ne finit pas.";
    QTest::newRow("the same id twice") << 4 << 30 << true << false << "Deux joueurs ont le même identifiant (1).";
    QTest::newRow("a result recorded") << 4 << 30 << false << true
        << "Des résultats sont déjà enregistrés : le tirage ne peut plus changer.";
}

// The fixture count must not change across a refused draw. The second player gets id 1 when
// duplicateId is set, which is where the "(1)" in the message comes from.
void TstCompetitionDraw::drawCompetition_refusals()
{
    QFETCH(int, players);
    QFETCH(int, distance);
    QFETCH(bool, duplicateId);
    QFETCH(bool, withResult);
    QFETCH(QString, error);
    Competition c;
    c.settings.distance = distance;
    for (int i = 1; i <= players; ++i)
        c.players.push_back(fx::player(duplicateId && i == 2 ? 1 : i, QStringLiteral("J%1").arg(i), QString()));
    // A first draw and one recorded match are needed before the refusal can be about existing
    // results.
    if (withResult) {
        QCOMPARE(drawCompetition(c), QString());
        QCOMPARE(fx::play(c, 1, 2, 30, 10, 5, 3, 10, 1), QString());
    }
    // This is 0 in every row except the one with a result, where it holds the fixtures of the
    // first draw.
    const size_t fixturesBefore = c.fixtures.size();
    QCOMPARE(drawCompetition(c), error);
    QCOMPARE(c.fixtures.size(), fixturesBefore);
}

// Within the discipline, the row chosen has the largest starting average not above the reference.
// For example, 3500 takes the 3000 row (120, 30) and 1999 takes the 500 row. A reference below
// every row, or 0, takes the lowest row.
void TstCompetitionDraw::handicapTarget_rowFromReference_data()
{
    QTest::addColumn<QString>("discipline");
    QTest::addColumn<int>("reference");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("limit");
    QTest::newRow("below the first row: the first row") << "Libre" << 100 << 60 << 40;
    QTest::newRow("no reference average: the first row") << "Libre" << 0 << 60 << 40;
    QTest::newRow("exactly a row's average: that row") << "Libre" << 2000 << 90 << 35;
    QTest::newRow("just below a row's average: the row before") << "Libre" << 1999 << 60 << 40;
    QTest::newRow("between rows") << "Libre" << 3500 << 120 << 30;
    // The 10000 row has limit 0, passed through as is. The matchTarget test reads 0 as no limit.
    QTest::newRow("above the last row") << "Libre" << 90000 << 150 << 0;
    QTest::newRow("another discipline's rows") << "Bande" << 700 << 40 << 50;
    // "3 bandes" has no rows, so the fallback given to handicapTarget, distance 25 and limit 50,
    // is returned.
    QTest::newRow("no row for the discipline: the competition's own") << "3 bandes" << 700 << 25 << 50;
}

void TstCompetitionDraw::handicapTarget_rowFromReference()
{
    QFETCH(QString, discipline);
    QFETCH(int, reference);
    QFETCH(int, distance);
    QFETCH(int, limit);
    // Rows in no particular order, as an organiser may type them.
    const HandicapTable table{{"Libre", 3000, 120, 30}, {"Libre", 500, 60, 40}, {"Bande", 0, 30, 50},
                              {"Libre", 2000, 90, 35},  {"Bande", 600, 40, 50}, {"Libre", 10000, 150, 0}};
    // Averages are in thousandths, as the validator's messages show 1500 as "1,500".
    const Target t = handicapTarget(table, discipline, reference, Target{25, 50});
    QCOMPARE(t.distance, distance);
    QCOMPARE(t.inningsLimit, limit);
}

// With handicap on, each player gets the distance of their own row. Strong at 2500 takes the 2000
// row (120), weak at 900 takes the 0 row (90). The innings limit is the larger of 25 and 30, which
// is 30.
void TstCompetitionDraw::matchTarget_keepsTheLargerLimit()
{
    CompetitionSettings s;
    s.handicap = true;
    s.handicapTable = {{"Libre", 0, 90, 30}, {"Libre", 2000, 120, 25}, {"Libre", 5000, 200, 0}};
    const Player strong = fx::player(1, "Dupont", "Jean", 2500), weak = fx::player(2, "Martin", "Luc", 900),
                 best = fx::player(3, "Roux", "Léa", 6000);
    const MatchTarget a = matchTarget(s, strong, weak);
    QCOMPARE(a.distance[0], 120);
    QCOMPARE(a.distance[1], 90);
    QCOMPARE(a.inningsLimit, 30);
    QCOMPARE(matchTarget(s, best, weak).inningsLimit, 0);  // one has no limit: none
    // The table is still filled in. Turning handicap off alone makes both players use the
    // competition's distance and limit.
    s.handicap = false;
    s.distance = 100;
    s.inningsLimit = 40;
    const MatchTarget same = matchTarget(s, strong, weak);
    QCOMPARE(same.distance[0], 100);
    QCOMPARE(same.distance[1], 100);
    QCOMPARE(same.inningsLimit, 40);
}

// The validator reports the first bad row with a 1-based line number. Distance must be 1..99999,
// limit 0..9999, and average 0..999999 thousandths.
void TstCompetitionDraw::validateHandicap_refusesBadRows_data()
{
    QTest::addColumn<HandicapTable>("table");
    QTest::addColumn<QString>("error");
    QTest::newRow("good") << HandicapTable{{"Libre", 0, 60, 40}, {"Bande", 0, 60, 40}} << QString();
    QTest::newRow("no discipline") << HandicapTable{{"", 0, 60, 40}}
                                   << "Ligne 1 du tableau de handicap : la discipline manque.";
    QTest::newRow("no distance") << HandicapTable{{"Libre", 0, 60, 40}, {"Libre", 1000, 0, 40}}
        << "Ligne 2 du tableau de handicap : la distance doit être comprise entre 1 et 99999 points.";
    QTest::newRow("negative limit") << HandicapTable{{"Libre", 0, 60, -1}}
        << "Ligne 1 du tableau de handicap : la limite doit être comprise entre 0 (aucune) et 9999 reprises.";
    QTest::newRow("negative average") << HandicapTable{{"Libre", -5, 60, 10}}
        << "Ligne 1 du tableau de handicap : la moyenne doit être comprise entre 0 et 999,999.";
    // The Bande row at 1500 does not clash, because the rule needs the same discipline too. Only
    // rows 1 and 3 are named.
    QTest::newRow("the same average twice")
        << HandicapTable{{"Libre", 1500, 60, 40}, {"Bande", 1500, 60, 40}, {"Libre", 1500, 80, 40}}
        << "Lignes 1 et 3 du tableau de handicap : même discipline et même moyenne de départ (1,500).";
}

void TstCompetitionDraw::validateHandicap_refusesBadRows()
{
    QFETCH(HandicapTable, table);
    QFETCH(QString, error);
    // An empty string means the table is accepted.
    QCOMPARE(validateHandicap(table), error);
}

// Accepts a comma or a point, up to three decimals, surrounding spaces and values below 1000.
// Fewer decimals are scaled up, so "0,5" gives 500. Four decimals are refused rather than rounded.
void TstCompetitionDraw::parseAverage_exactThousandths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("thousandths");  // -1: refused
    QTest::newRow("comma") << "2,345" << 2345;
    QTest::newRow("point") << "2.345" << 2345;
    QTest::newRow("one decimal") << "0,5" << 500;
    QTest::newRow("whole") << " 12 " << 12000;
    QTest::newRow("largest") << "999,999" << 999999;
    QTest::newRow("four decimals") << "1,2345" << -1;
    QTest::newRow("negative") << "-1,5" << -1;
    QTest::newRow("too large") << "1000" << -1;
    QTest::newRow("letters") << "abc" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("thousands separator") << "1 234,5" << -1;
}

void TstCompetitionDraw::parseAverage_exactThousandths()
{
    QFETCH(QString, text);
    QFETCH(int, thousandths);
    // The -7 preset shows that a refused text leaves the output untouched.
    qint32 v = -7;
    const bool ok = parseAverage(text, &v);
    QCOMPARE(ok, thousandths >= 0);
    QCOMPARE(v, ok ? thousandths : -7);
}

// The leading words written in capitals form the last name. With none, or when every word is in
// capitals, only the first word is taken. The display puts the last name in capitals and joins the
// parts with one space, so the double space in "LE GALL  Anne-Marie" disappears.
void TstCompetitionDraw::names_capitalsForTheLastName_data()
{
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("display");
    QTest::newRow("federation order") << "DUPONT Jean" << "DUPONT" << "Jean" << "DUPONT Jean";
    QTest::newRow("two words in capitals") << "LE GALL  Anne-Marie" << "LE GALL" << "Anne-Marie" << "LE GALL Anne-Marie";
    QTest::newRow("accents") << "LEFÈVRE Bérénice" << "LEFÈVRE" << "Bérénice" << "LEFÈVRE Bérénice";
    QTest::newRow("no capitals: first word") << "Dupont Jean" << "Dupont" << "Jean" << "DUPONT Jean";
    QTest::newRow("all capitals: first word") << "DUPONT JEAN" << "DUPONT" << "JEAN" << "DUPONT JEAN";
    QTest::newRow("one word") << "Dupont" << "Dupont" << "" << "DUPONT";
    QTest::newRow("empty") << "  " << "" << "" << "";
}

void TstCompetitionDraw::names_capitalsForTheLastName()
{
    QFETCH(QString, full);
    QFETCH(QString, last);
    QFETCH(QString, first);
    QFETCH(QString, display);
    const SplitName n = splitName(full);
    QCOMPARE(n.lastName, last);
    QCOMPARE(n.firstName, first);
    // A Player built from the two split parts alone tests displayName on exactly those fields.
    Player p;
    p.lastName = n.lastName;
    p.firstName = n.firstName;
    QCOMPARE(p.displayName(), display);
}

// With a distance set and nothing else, the draw gives one pool of 5 and therefore 10 matches.
// nextFixture takes the ids of the fixtures already on tables and returns the next one to send, if
// any.
void TstCompetitionDraw::nextFixture_skipsPlayersOnATable()
{
    Competition c;
    c.settings.distance = 30;
    for (int i = 1; i <= 5; ++i)
        c.players.push_back(fx::player(i, QStringLiteral("J%1").arg(i), QString(), 1000 * i));
    QCOMPARE(drawCompetition(c), QString());
    const auto first = nextFixture(c, {});
    QVERIFY(first);
    // With the first match on a table, the next one shares no player with it.
    const auto second = nextFixture(c, {*first});
    QVERIFY(second && *second != *first);
    const FixtureStatus a = fixtureStatus(c, *c.fixture(*first)), b = fixtureStatus(c, *c.fixture(*second));
    for (const int p : a.player)
        QVERIFY(p != b.player[0] && p != b.player[1]);
    // Both on tables: the fifth player alone cannot play.
    QVERIFY(!nextFixture(c, {*first, *second}));
    // A withdrawn player's matches are forfeits, never sent to a table.
    QCOMPARE(withdraw(c, a.player[0]), QString());
    // The 20-round bound exceeds the 10 matches of the pool, so the loop stops through the break
    // once nothing is left to play.
    for (int round = 0; round < 20; ++round) {
        const auto next = nextFixture(c, {});
        if (!next)
            break;
        const FixtureStatus st = fixtureStatus(c, *c.fixture(*next));
        // Every fixture handed out after the withdrawal must leave out the withdrawn player,
        // because their matches are settled as forfeits.
        QVERIFY(st.player[0] != a.player[0] && st.player[1] != a.player[0]);
        QCOMPARE(fx::play(c, st.player[0], st.player[1], 30, 10, 5, 3, 10, 1), QString());
    }
    // After the loop nothing may remain, since the played matches and the forfeits together cover
    // the whole pool.
    QVERIFY(!nextFixture(c, {}));
}

// Pool names count in letters like spreadsheet columns: 0 gives A, 25 gives Z, 26 gives AA. Rounds
// are named by their distance from the last round, so with 3 rounds round 1 is the quarter-finals.
// Round 1 of 8 has no such name and is called "Tour 1".
void TstCompetitionDraw::poolAndRoundNames()
{
    QCOMPARE(poolName(0), QStringLiteral("A"));
    QCOMPARE(poolName(25), QStringLiteral("Z"));
    QCOMPARE(poolName(26), QStringLiteral("AA"));
    QCOMPARE(poolName(27), QStringLiteral("AB"));
    QCOMPARE(roundName(3, 3), QStringLiteral("Finale"));
    QCOMPARE(roundName(3, 3, true), QStringLiteral("Match pour la 3e place"));
    QCOMPARE(roundName(3, 2), QStringLiteral("Demi-finales"));
    QCOMPARE(roundName(3, 1), QStringLiteral("Quarts de finale"));
    QCOMPARE(roundName(4, 1), QStringLiteral("Huitièmes de finale"));
    QCOMPARE(roundName(8, 1), QStringLiteral("Tour 1"));
}

// Runs every test slot under a QCoreApplication, without a GUI. The .moc include after it is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstCompetitionDraw)
#include "tst_competition_draw.moc"
