// A match's result from its sheet and the rules it was played with: the winner and match
// points from the match rules (a handicap match won with fewer points), the match proper's
// points, innings and best run, a knockout draw decided by further innings or by the
// referee; results typed from totals; what recording a result refuses.
#include "CompetitionFixtures.h"
#include "SheetRules.h"

#include <QtTest>

using namespace comp;

Q_DECLARE_METATYPE(MatchSettings)

namespace {

// Builds the rules a sheet or score is judged by: a distance per player, an innings limit and
// whether player 2 gets the equalizing inning. The rows here use a limit of 0 when only the
// distances can end the match, and all zeros give the "no rules" refusal.
MatchSettings rules(int d1, int d2, int limit, bool egalisation = true)
{
    MatchSettings s;
    s.distance[0] = d1;
    s.distance[1] = d2;
    s.limiteReprises = limit;
    s.egalisation = egalisation;
    return s;
}

// "points/innings/best mp" for both players, then the winner and how it was decided.
QString resultText(const MatchResult &r)
{
    // Any decision other than Rules or FurtherInnings prints as "arbitre", so a referee decision
    // needs no case of its own.
    const char *how = r.decidedBy == Decision::Rules ? "règles"
        : r.decidedBy == Decision::FurtherInnings ? "reprises supplémentaires" : "arbitre";
    // Each side prints as points/innings/best run, then its match points. A pool draw prints
    // winner -1 with one match point each.
    QString text = QStringLiteral("%1/%2/%3 %4 - %5/%6/%7 %8 ; vainqueur %9 (%10)")
                       .arg(r.side[0].points).arg(r.side[0].innings).arg(r.side[0].bestRun).arg(r.side[0].matchPoints)
                       .arg(r.side[1].points).arg(r.side[1].innings).arg(r.side[1].bestRun).arg(r.side[1].matchPoints)
                       .arg(r.winner).arg(QString::fromUtf8(how));
    // The further innings' count and totals are appended only for that decision, so results
    // decided by the rules or by the referee never show them.
    if (r.decidedBy == Decision::FurtherInnings)
        text += QStringLiteral(" %1 reprise(s) %2-%3").arg(r.extraInnings).arg(r.extraPoints[0]).arg(r.extraPoints[1]);
    return text;
}

// 24 innings of 0/1 and a last one: player 1 20/20 in 25 innings, player 2 28 of 30.
QString handicapSheet()
{
    // Each cell is "player 1/player 2" for one inning. 16 cells of 1/1 and 8 of 0/1 give 16
    // against 24 after 24 innings, and 4/4 brings them to 20 and 28 in the 25th.
    QStringList cells;
    for (int i = 0; i < 24; ++i)
        cells << (i < 16 ? QStringLiteral("1/1") : QStringLiteral("0/1"));
    // The trailing "-/-" comes after player 1 has reached 20 and player 2 has used his equalizing
    // inning, so it tests that an empty row is ignored.
    cells << QStringLiteral("4/4") << QStringLiteral("-/-");
    return cells.join(QLatin1Char(' '));
}

} // namespace

class TstCompetitionResults : public QObject {
    Q_OBJECT
private slots:
    void resultFromSheet_followsTheRules_data();
    void resultFromSheet_followsTheRules();
    void resultFromScore_checkedByTheRules_data();
    void resultFromScore_checkedByTheRules();
    void matchSettings_carryTheCompetitionsChoices();
    void fixtureSettings_fromTheHandicapTable();
    void recordResult_refusals_data();
    void recordResult_refusals();
};

void TstCompetitionResults::resultFromSheet_followsTheRules_data()
{
    // The decider goes into an int column and is cast back to DrawDecider when fetched. A referee
    // column of -1 means no designation.
    QTest::addColumn<MatchSettings>("settings");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<bool>("knockout");
    QTest::addColumn<int>("decider");   // DrawDecider
    QTest::addColumn<int>("referee");   // -1: none
    QTest::addColumn<QString>("result");  // or the error
    const int further = int(DrawDecider::FurtherInnings), referee = int(DrawDecider::Referee);

    // 16 + 4 = 20 points of 20 for player 1; player 2 made 16 + 8 + 4 = 28 of 30.
    QTest::newRow("handicap: 20/20 in 25 innings beats 28/30")
        << rules(20, 30, 30) << handicapSheet() << false << further << -1
        << "20/25/4 2 - 28/25/4 0 ; vainqueur 0 (règles)";
    // The knockout flag changes nothing here because the match is not a draw.
    QTest::newRow("the same in a knockout")
        << rules(20, 30, 30) << handicapSheet() << true << further << -1
        << "20/25/4 2 - 28/25/4 0 ; vainqueur 0 (règles)";
    // Player 2 reaches 10 (4 + 6) in inning 2 and plays second, so the match ends with player 1 on
    // 8. The best runs are 5 and 6.
    QTest::newRow("player 2 reaches: ends at once")
        << rules(10, 10, 0) << "3/4 5/6 -/-" << false << further << -1 << "8/2/5 0 - 10/2/6 2 ; vainqueur 1 (règles)";
    // Without the equalizing inning, player 1's 10 in inning 2 ends the match while player 2's "-"
    // leaves him one inning with 5.
    QTest::newRow("no equalizing inning: player 2 has one inning fewer")
        << rules(10, 10, 0, false) << "5/5 5/-" << false << further << -1 << "10/2/5 2 - 5/1/5 0 ; vainqueur 0 (règles)";
    // In a pool, 10 each gives one match point per player and no winner.
    QTest::newRow("a draw in a pool") << rules(10, 10, 0) << "5/5 5/5 -/-" << false << further << -1
                                      << "10/2/5 1 - 10/2/5 1 ; vainqueur -1 (règles)";
    // The "9/9" row is played after player 2 reached the distance, so the totals stay at 8 and 10.
    QTest::newRow("rows after the end do not count")
        << rules(10, 10, 0) << "3/4 5/6 9/9" << false << further << -1 << "8/2/5 0 - 10/2/6 2 ; vainqueur 1 (règles)";
    // The match proper stays 10/2 each. The further innings 1/1 and 0/2 total 1-3 after two, which
    // gives player 2 the win and both match points.
    QTest::newRow("knockout draw: further innings, player 2 leads after the second")
        << rules(10, 10, 0) << "5/5 5/5 1/1 0/2 -/-" << true << further << -1
        << "10/2/5 0 - 10/2/5 2 ; vainqueur 1 (reprises supplémentaires) 2 reprise(s) 1-3";
    // 10 of 20 against 5 of 10 at the limit: a draw; then 3 of 20 against 2 of 10: player
    // 2 leads with fewer points.
    QTest::newRow("knockout draw at the limit: further innings, shares of the distances")
        << rules(20, 10, 2) << "5/3 5/2 3/2 -/-" << true << further << -1
        << "10/2/5 0 - 5/2/3 2 ; vainqueur 1 (reprises supplémentaires) 1 reprise(s) 3-2";
    // After 1/1, player 1 scores 2 and player 2's cell is "-", so the further innings have not yet
    // decided a winner.
    QTest::newRow("knockout draw: further innings still level")
        << rules(10, 10, 0) << "5/5 5/5 1/1 2/-" << true << further << -1
        << "Match nul à élimination directe : les reprises supplémentaires ne départagent pas encore les joueurs.";
    QTest::newRow("knockout draw: the referee designates player 1")
        << rules(10, 10, 0) << "5/5 5/5 -/-" << true << referee << 0 << "10/2/5 2 - 10/2/5 0 ; vainqueur 0 (arbitre)";
    // Choosing the referee as decider without a designated winner gives an error rather than a
    // result.
    QTest::newRow("knockout draw: no designation yet")
        << rules(10, 10, 0) << "5/5 5/5 -/-" << true << referee << -1
        << "Match nul à élimination directe : l'arbitre doit désigner le vainqueur.";
    // 9 against 5 with distances of 10 and no limit: nobody has finished.
    QTest::newRow("not finished") << rules(10, 10, 0) << "5/5 4/-" << false << further << -1 << "Le match n'est pas terminé.";
    QTest::newRow("no rules") << rules(0, 0, 0) << "5/5 4/-" << false << further << -1
        << "Ce match n'a ni distance ni limite de reprises : son résultat ne peut pas être classé.";
}

// The expected column holds either the result text or the error, so one comparison covers both.
void TstCompetitionResults::resultFromSheet_followsTheRules()
{
    QFETCH(MatchSettings, settings);
    QFETCH(QString, rows);
    QFETCH(bool, knockout);
    QFETCH(int, decider);
    QFETCH(int, referee);
    QFETCH(QString, result);
    DrawContext draw;
    draw.knockout = knockout;
    draw.decider = DrawDecider(decider);
    // refereeWinner is set only for a designated player, so -1 leaves it empty.
    if (referee >= 0)
        draw.refereeWinner = referee;
    MatchResult r;
    const QString e = resultFromSheet(settings, fx::sheet(rows), draw, &r);
    QCOMPARE(e.isEmpty() ? resultText(r) : e, result);
    // On success the result also records the distances and the innings limit it was judged by.
    if (e.isEmpty()) {
        QCOMPARE(r.side[0].distance, settings.distance[0]);
        QCOMPARE(r.side[1].distance, settings.distance[1]);
        QCOMPARE(r.inningsLimit, settings.limiteReprises);
    }
}

void TstCompetitionResults::resultFromScore_checkedByTheRules_data()
{
    QTest::addColumn<MatchSettings>("settings");
    // Six totals, optionally followed by the further innings and each player's points in them.
    QTest::addColumn<QString>("score");  // "p1 i1 s1 p2 i2 s2 [extraInnings e1 e2]"
    QTest::addColumn<bool>("knockout");
    QTest::addColumn<QString>("result");
    QTest::newRow("handicap: fewer points wins") << rules(20, 30, 30) << "20 25 4 28 25 6" << false
                                                 << "20/25/4 2 - 28/25/6 0 ; vainqueur 0 (règles)";
    // Both players reach the 20-inning limit below 50, so the higher total (33) wins.
    QTest::newRow("at the limit") << rules(50, 50, 20) << "31 20 6 33 20 7" << false
                                  << "31/20/6 0 - 33/20/7 2 ; vainqueur 1 (règles)";
    // Player 1 reaches 30 in 12 innings. With no equalizing inning, player 2 stops at 11.
    QTest::newRow("player 1 ends without equalizing") << rules(30, 30, 0, false) << "30 12 8 14 11 3" << false
                                                      << "30/12/8 2 - 14/11/3 0 ; vainqueur 0 (règles)";
    // An edge case: player 1 finishes in the first inning, so player 2 has 0 innings and 0 points.
    QTest::newRow("first inning, no equalizing") << rules(30, 30, 0, false) << "30 1 30 0 0 0" << false
                                                 << "30/1/30 2 - 0/0/0 0 ; vainqueur 0 (règles)";
    QTest::newRow("knockout draw, typed further innings") << rules(30, 30, 0) << "30 12 8 30 12 5 2 3 1" << true
        << "30/12/8 2 - 30/12/5 0 ; vainqueur 0 (reprises supplémentaires) 2 reprise(s) 3-1";
    // Neither player reached 50, and 19 innings is short of the limit of 20, so the match would
    // not have ended there. At 21 innings (next row) it would already have ended.
    QTest::newRow("not the end of a match: below the limit")
        << rules(50, 50, 20) << "31 19 6 33 19 7" << false
        << "Ce score n'est pas celui d'un match terminé avec ces règles (distance, limite, reprise d'égalisation).";
    QTest::newRow("not the end of a match: beyond the limit")
        << rules(50, 50, 20) << "31 21 6 33 21 7" << false
        << "Ce score n'est pas celui d'un match terminé avec ces règles (distance, limite, reprise d'égalisation).";
    // With the equalizing inning, player 2 must have played 12 innings like player 1, so 11 is
    // refused.
    QTest::newRow("player 2 one inning short with the equalizing inning")
        << rules(30, 30, 0) << "30 12 8 14 11 3" << false
        << "Ce score n'est pas celui d'un match terminé avec ces règles (distance, limite, reprise d'égalisation).";
    QTest::newRow("innings apart") << rules(30, 30, 0) << "30 12 8 14 9 3" << false
        << "Les reprises ne vont pas ensemble : le joueur 2 a joué autant de reprises que le joueur 1, ou une de moins quand le joueur 1 a fini sans reprise d'égalisation.";
    // A best run of 31 cannot exceed the 30 points scored.
    QTest::newRow("best run above the points") << rules(30, 30, 0) << "30 12 31 14 12 3" << false
        << "Le score du joueur 1 n'est pas valable (points, reprises ou série).";
    QTest::newRow("more points than the distance") << rules(30, 30, 0) << "30 15 7 31 15 5" << false
        << "Le joueur 2 a plus de points (31) que sa distance (30).";
    QTest::newRow("points without an inning") << rules(30, 30, 0, false) << "30 1 30 3 0 3" << false
        << "Le joueur 2 n'a joué aucune reprise : il ne peut pas avoir de points.";
}

void TstCompetitionResults::resultFromScore_checkedByTheRules()
{
    QFETCH(MatchSettings, settings);
    QFETCH(QString, score);
    QFETCH(bool, knockout);
    QFETCH(QString, result);
    // Fields are split on single spaces. Points, innings and best run are at 3p, 3p+1 and 3p+2 for
    // player p.
    const QStringList v = score.split(QLatin1Char(' '));
    TypedScore s;
    for (int p = 0; p < 2; ++p) {
        s.points[p] = v[3 * p].toInt();
        s.innings[p] = v[3 * p + 1].toInt();
        s.bestRun[p] = v[3 * p + 2].toInt();
    }
    // The further-innings fields are read only when more than six numbers were given. Otherwise
    // they stay at TypedScore's defaults.
    if (v.size() > 6) {
        s.extraInnings = v[6].toInt();
        s.extraPoints[0] = v[7].toInt();
        s.extraPoints[1] = v[8].toInt();
    }
    DrawContext draw;
    draw.knockout = knockout;
    MatchResult r;
    const QString e = resultFromScore(settings, s, draw, &r);
    QCOMPARE(e.isEmpty() ? resultText(r) : e, result);
}

// The discipline, equalizing choice and shot timing come from the competition, and the distances
// and limit come from the match target.
void TstCompetitionResults::matchSettings_carryTheCompetitionsChoices()
{
    CompetitionSettings s;
    s.discipline = QStringLiteral("3 bandes");
    s.egalisation = false;
    s.tempsCoup = 40;
    s.alerteCoup = 10;
    s.prolongations = 2;
    MatchTarget t;
    t.distance[0] = 25;
    t.distance[1] = 20;
    t.inningsLimit = 50;
    const MatchSettings m = matchSettings(s, t);
    QCOMPARE(m.discipline, QStringLiteral("3 bandes"));
    QCOMPARE(m.distance[0], 25);
    QCOMPARE(m.distance[1], 20);
    QCOMPARE(m.limiteReprises, 50);
    QCOMPARE(m.egalisation, false);
    // shotFields compares tempsCoup, alerteCoup and prolongations as one triple.
    QCOMPARE(m.shotFields(), (MatchSettings::ShotFields{40, 10, 2}));
}

void TstCompetitionResults::fixtureSettings_fromTheHandicapTable()
{
    Competition c;
    c.settings.format = Format::Knockout;
    c.settings.handicap = true;
    // Ratings pick the row: 2400 falls in the 2000 row (distance 120), while 1100 and 900 fall in
    // the 0 row (distance 90). Both rows use a limit of 30.
    c.settings.handicapTable = {{"Libre", 0, 90, 30}, {"Libre", 2000, 120, 30}};
    c.settings.drawDecider = DrawDecider::Referee;
    c.players = {fx::player(1, "Dupont", "Jean", 2400), fx::player(2, "Martin", "Luc", 1100),
                 fx::player(3, "Roux", "Léa", 900)};
    QCOMPARE(drawCompetition(c), QString());
    // Seed 1 has a bye; the final waits for 2 v 3.
    const Fixture &semi = c.fixtures[0], &final = c.fixtures[1];
    const auto s = fixtureSettings(c, semi);
    QVERIFY(s);
    QCOMPARE(s->distance[0], 90);
    QCOMPARE(s->distance[1], 90);
    // The final has no settings until the semi-final decides player 1's opponent.
    QVERIFY(!fixtureSettings(c, final));
    // Roux (3) beats Martin (2) 90 to 60, so the final becomes 2400 against 900: distances of 120
    // and 90.
    QCOMPARE(fx::play(c, 3, 2, 90, 20, 12, 60, 20, 9), QString());
    const auto f = fixtureSettings(c, final);
    QVERIFY(f);
    QCOMPARE(f->distance[0], 120);
    QCOMPARE(f->distance[1], 90);
    QCOMPARE(f->limiteReprises, 30);
    // The third argument comes back as refereeWinner. The semi's context, built without it, has
    // none.
    const DrawContext d = drawContext(c, final, 1);
    QVERIFY(d.knockout);
    QCOMPARE(d.decider, DrawDecider::Referee);
    QCOMPARE(d.refereeWinner, std::optional<int>(1));
    QVERIFY(!drawContext(c, semi).refereeWinner);
}

void TstCompetitionResults::recordResult_refusals_data()
{
    // Each row starts from one good pool result and changes a single field, named in the change
    // column.
    QTest::addColumn<int>("fixture");      // 0: the pool match, -1: an id that does not exist
    QTest::addColumn<QString>("change");   // what is wrong with a good result
    QTest::addColumn<QString>("error");
    QTest::newRow("good") << 0 << "" << "";
    QTest::newRow("no such fixture") << -1 << "" << "Ce match n'existe pas dans la compétition.";
    QTest::newRow("match points not those of the winner") << 0 << "mp" << "Les points de match du résultat ne suivent pas son vainqueur.";
    QTest::newRow("negative points") << 0 << "points" << "Le résultat du joueur 2 n'est pas valable (points, reprises, série ou distance).";
    QTest::newRow("best run above the points") << 0 << "best" << "Le résultat du joueur 1 n'est pas valable (points, reprises, série ou distance).";
    QTest::newRow("a pool match decided by the referee") << 0 << "referee" << "Seul un match à élimination directe se départage après un nul.";
    QTest::newRow("winner out of range") << 0 << "winner" << "Le vainqueur du résultat n'est pas valable.";
}

void TstCompetitionResults::recordResult_refusals()
{
    QFETCH(int, fixture);
    QFETCH(QString, change);
    QFETCH(QString, error);
    Competition c;
    c.settings.distance = 30;
    c.players = {fx::player(1, "Dupont", "Jean"), fx::player(2, "Martin", "Luc")};
    QCOMPARE(drawCompetition(c), QString());
    MatchResult r;
    // "10/5 20/6" gives player 1 30 points in 2 innings (best run 20) against 11. This reaches the
    // distance of 30, so resultFromSheet must accept it before any change is applied.
    QCOMPARE(resultFromSheet(matchSettings(c.settings, matchTarget(c.settings, c.players[0], c.players[1])),
                             fx::sheet("10/5 20/6 -/-"), {}, &r),
             QString());
    // With distance 30 and 30 points, a best run of 31 and a winner index of 2 are both out of
    // range.
    if (change == QLatin1String("mp"))
        r.side[0].matchPoints = 1;
    else if (change == QLatin1String("points"))
        r.side[1].points = -1;
    else if (change == QLatin1String("best"))
        r.side[0].bestRun = 31;
    else if (change == QLatin1String("referee"))
        r.decidedBy = Decision::Referee;
    else if (change == QLatin1String("winner"))
        r.winner = 2;
    // 99 is used as an id that the two-player draw does not produce.
    const int id = fixture < 0 ? 99 : c.fixtures[0].id;
    QCOMPARE(recordResult(c, id, r), error);
    // A refused result must leave c.results empty, while the good one adds exactly one entry.
    QCOMPARE(c.results.size(), size_t(error.isEmpty() ? 1 : 0));
}

QTEST_GUILESS_MAIN(TstCompetitionResults)
#include "tst_competition_results.moc"
