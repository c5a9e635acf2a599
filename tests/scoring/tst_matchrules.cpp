// The match rules: every way a match ends (or does not), the result and the match points,
// and the discipline presets, from sheets written as "p1/p2 p1/p2 ..." ("-" = not played).
#include "MatchRules.h"
#include "MatchText.h"

#include <QtTest>

namespace {

// Builds one InningRow per space-separated cell, splitting the cell at "/" into player 1 and
// player 2. A "-" leaves that player's cell as InningRow leaves it. Any other text goes through
// toInt, so a missing half gives 0: "10" alone would set player 2 to 0, which is why one-player
// cells are written "10/-". For example, "3/4 5/-" gives two rows, the second holding only player
// 1's 5.
std::vector<InningRow> sheet(const QString &text)
{
    std::vector<InningRow> rows;
    // SkipEmptyParts makes the empty text an empty sheet, with no rows, and keeps doubled spaces
    // from adding rows.
    for (const QString &cell : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        InningRow r;
        const QStringList p = cell.split(QLatin1Char('/'));
        for (int i = 0; i < 2; ++i)
            if (p.value(i) != QLatin1String("-"))
                r.pts[i] = p.value(i).toInt();
        rows.push_back(r);
    }
    return rows;
}

// Sets only the distance of each player, the innings limit and the equalizing flag; every other
// MatchSettings field keeps its default. Zero for a distance or the limit means that bound is not
// set.
MatchSettings settings(int d1, int d2, int limit, bool egalisation)
{
    MatchSettings s;
    s.distance[0] = d1;
    s.distance[1] = d2;
    s.limiteReprises = limit;
    s.egalisation = egalisation;
    return s;
}

} // namespace

// Each slot is one QtTest case. A slot ending in _data fills the rows that its namesake runs once
// each.
class TstMatchRules : public QObject {
    Q_OBJECT
private slots:
    void evaluate_data();
    void evaluate();
    void remainingPoints_followTotals();
    void victory_elidesBeforeVowelAndMuteH_data();
    void victory_elidesBeforeVowelAndMuteH();
    void runRefused_namesThePointsLeft();
    void gridEdit_refusedWithReason_data();
    void gridEdit_refusedWithReason();
    void runsAfterEnd_inPlayingOrder();
    void runRefusal_holdsValidationUntilCorrected();
    void bestTwoRuns_bestFirst();
    void sheetResult_withItsRulesOrByTheHigherTotal_data();
    void sheetResult_withItsRulesOrByTheHigherTotal();
    void troisBandes_extensionsByDistance_data();
    void troisBandes_extensionsByDistance();
    void troisBandes_followsDistanceUntilChanged();
    void otherPreset_clearsShotClock_personnaliseKeepsIt();
    void changingPresetField_makesPersonnalise_data();
    void changingPresetField_makesPersonnalise();
};

// Columns of the table: the settings, the sheet text, and what evaluate must return. Match points
// are 2 for a win, 1 each for a draw and 0 while the match is not decided.
void TstMatchRules::evaluate_data()
{
    QTest::addColumn<int>("d1");
    QTest::addColumn<int>("d2");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("egalisation");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("winner");  // -1 draw (or not finished)
    QTest::addColumn<int>("mp1");
    QTest::addColumn<int>("mp2");
    QTest::addColumn<int>("maxRun");  // -1: nothing bounds the run
    // The phases are stored as ints so that the table holds plain ints and compares with
    // int(st.phase).
    const int off = int(MatchPhase::Off), play = int(MatchPhase::InPlay),
              eq = int(MatchPhase::Equalizing), fin = int(MatchPhase::Finished);

    // With no distance and no limit the rules are Off: there is no winner, no match points and no
    // bound on the run, whatever the totals.
    QTest::newRow("no settings: off, unbounded") << 0 << 0 << 0 << true << "50/40 -/-" << off << -1 << 0 << 0 << -1;
    // Player 1 has 3 of 10, so the next run may be at most 10 - 3 = 7.
    QTest::newRow("in play: player 1 may make what is left") << 10 << 10 << 0 << true << "3/4 -/-" << play << -1 << 0 << 0 << 7;
    // Player 1 now has 5 and player 2 is to play with 4, so the bound is 10 - 4 = 6.
    QTest::newRow("in play: player 2 may make what is left") << 10 << 10 << 0 << true << "3/4 2/-" << play << -1 << 0 << 0 << 6;
    // Player 2 reaches 4 + 6 = 10 as the second player of the inning, so no equalizing run follows
    // and the match is finished with 2 match points for player 2.
    QTest::newRow("player 2 reaches distance: ends at once") << 10 << 10 << 0 << true << "3/4 5/6 -/-" << fin << 1 << 0 << 2 << 0;
    // Player 1 reaches 5 + 5 = 10. With equalizing on, player 2 still plays that inning and may
    // make at most 10 - 5 = 5.
    QTest::newRow("player 1 reaches, equalizing: player 2 plays") << 10 << 10 << 0 << true << "5/5 5/-" << eq << -1 << 0 << 0 << 5;
    // The equalizing run leaves player 2 at 7, so player 1 wins. The row that follows is neither
    // counted nor awaited.
    QTest::newRow("equalizing run short: player 1 wins") << 10 << 10 << 0 << true << "5/5 5/2 -/-" << fin << 0 << 2 << 0 << 0;
    QTest::newRow("equalizing run of 0: player 1 wins") << 10 << 10 << 0 << true << "5/5 5/0 -/-" << fin << 0 << 2 << 0 << 0;
    // The equalizing run brings player 2 to 10 as well, which gives a draw at 1 match point each.
    QTest::newRow("equalizing run reaches: draw") << 10 << 10 << 0 << true << "5/5 5/5 -/-" << fin << -1 << 1 << 1 << 0;
    // Without equalizing, player 1 reaching the distance ends the match before player 2's run of
    // that inning.
    QTest::newRow("player 1 reaches, no equalizing: ends at once") << 10 << 10 << 0 << false << "5/5 5/-" << fin << 0 << 2 << 0 << 0;
    QTest::newRow("first inning run of the distance, no equalizing") << 10 << 10 << 0 << false << "10/-" << fin << 0 << 2 << 0 << 0;
    // With no distances the limit alone decides. After inning 2 has started, player 2's last run
    // is still to come, so the match stays in play with no bound on the run.
    QTest::newRow("limit: in play before player 2's last run") << 0 << 0 << 2 << true << "3/4 5/-" << play << -1 << 0 << 0 << -1;
    // The limit of 2 innings is complete and player 1 leads 8 to 6, so player 1 wins.
    QTest::newRow("limit: more points wins") << 0 << 0 << 2 << true << "3/4 5/2 -/-" << fin << 0 << 2 << 0 << 0;
    QTest::newRow("limit: equal points draw") << 0 << 0 << 2 << true << "3/4 5/4 -/-" << fin << -1 << 1 << 1 << 0;
    // Neither player reaches 20 within 2 innings, and 8 against 9 decides for player 2 because
    // equal distances are compared on plain points.
    QTest::newRow("limit, equal distances: plain points") << 20 << 20 << 2 << true << "3/4 5/5 -/-" << fin << 1 << 0 << 2 << 0;
    // The shares decide: player 1 has 10/20 = 0.5 and player 2 has 6/10 = 0.6, so player 2 wins
    // with fewer points.
    QTest::newRow("limit, handicap: higher share wins with fewer points") << 20 << 10 << 2 << true << "5/3 5/3 -/-" << fin << 1 << 0 << 2 << 0;
    // Player 1 has 10/20 and player 2 has 5/10, which are equal shares and give a draw.
    QTest::newRow("limit, handicap: equal shares draw") << 20 << 10 << 2 << true << "5/3 5/2 -/-" << fin << -1 << 1 << 1 << 0;
    // Player 2 reaches the distance of 10 with 6 + 4. Player 1's 10 of 30 plays no part.
    QTest::newRow("handicap: player 2 reaches the smaller distance") << 30 << 10 << 0 << true << "5/6 5/4 -/-" << fin << 1 << 0 << 2 << 0;
    // Player 1 reaches 4 + 6 = 10. Player 2 equalizes with 20 + 10 = 30, its own distance, so the
    // match is a draw.
    QTest::newRow("handicap: player 1 reaches, player 2 equalizes") << 10 << 30 << 0 << true << "4/20 6/10 -/-" << fin << -1 << 1 << 1 << 0;
    // The distance reached on the last inning of the limit decides by the distance, not by
    // comparing points.
    QTest::newRow("distance reached on the last inning of the limit") << 10 << 10 << 2 << true << "3/4 2/6 -/-" << fin << 1 << 0 << 2 << 0;
    // Player 1 reaches 10 on the limit inning. The equalizing run is still owed, and player 2 may
    // make at most 10 - 4 = 6.
    QTest::newRow("equalizing on the limit inning: still played") << 10 << 10 << 2 << true << "5/4 5/-" << eq << -1 << 0 << 0 << 6;
    // Player 1 has no distance, so its run is unbounded (-1) even though player 2 has one.
    QTest::newRow("only player 2 has a distance: player 1 unbounded") << 0 << 10 << 0 << true << "30/4 -/-" << play << -1 << 0 << 0 << -1;
    // With a limit of 1 and only one distance set, the result falls back to plain points: 30
    // against 4.
    QTest::newRow("only player 2 has a distance, limit: plain points") << 0 << 10 << 1 << true << "30/4 -/-" << fin << 0 << 2 << 0 << 0;
    // evaluate reads only the sheet, so a sheet from which the run that ended the match was
    // removed is simply in play again.
    QTest::newRow("undo after the end reopens") << 10 << 10 << 0 << true << "3/4 5/-" << play << -1 << 0 << 0 << 6;
    QTest::newRow("undo of the equalizing run: equalizing again") << 10 << 10 << 0 << true << "5/5 5/-" << eq << -1 << 0 << 0 << 5;
    // After the edit player 1 has 9 and is to play, so only 1 point may still be made.
    QTest::newRow("grid edit lowers a run: reopened") << 10 << 10 << 0 << true << "5/5 4/2 -/-" << play << -1 << 0 << 0 << 1;
    // A cell already past the distance still counts as reaching it: the phase is Equalizing and
    // player 2 may make 10.
    QTest::newRow("grid edit past the distance: equalizing") << 10 << 10 << 0 << true << "12/-" << eq << -1 << 0 << 0 << 10;
    // Runs recorded after the inning that ended the match do not change its result.
    QTest::newRow("runs the grid put after the end: result kept") << 10 << 10 << 0 << true << "5/5 5/2 9/9 -/-" << fin << 0 << 2 << 0 << 0;
    // An empty sheet is in play, and player 1 may make the whole distance.
    QTest::newRow("empty sheet: in play") << 10 << 10 << 0 << true << "" << play << -1 << 0 << 0 << 10;
}

// Runs MatchRules::evaluate on the row's settings and parsed sheet, then checks the phase, the
// winner (-1 when there is none), both match points and the bound on the next run.
void TstMatchRules::evaluate()
{
    QFETCH(int, d1);
    QFETCH(int, d2);
    QFETCH(int, limit);
    QFETCH(bool, egalisation);
    QFETCH(QString, rows);
    QFETCH(int, phase);
    QFETCH(int, winner);
    QFETCH(int, mp1);
    QFETCH(int, mp2);
    QFETCH(int, maxRun);

    const MatchState st = MatchRules::evaluate(settings(d1, d2, limit, egalisation), sheet(rows));
    QCOMPARE(int(st.phase), phase);
    QCOMPARE(st.winner, winner);
    QCOMPARE(st.matchPoints[0], mp1);
    QCOMPARE(st.matchPoints[1], mp2);
    // maxRun is optional, with no value when nothing bounds the run. The -1 of the table stands
    // for that case and is compared as qint64.
    QCOMPARE(st.maxRun().value_or(-1), qint64(maxRun));
}

void TstMatchRules::remainingPoints_followTotals()
{
    // Only player 1 has a distance (25). The totals are 3 + 5 = 8 and 4 + 6 = 10, player 1 has
    // played 2 innings, and 25 - 8 = 17 points remain. Player 2 has no distance and so no
    // remaining count.
    const MatchState st = MatchRules::evaluate(settings(25, 0, 0, true), sheet("3/4 5/6 -/-"));
    QCOMPARE(st.total[0], 8);
    QCOMPARE(st.total[1], 10);
    QCOMPARE(st.innings[0], 2);
    QCOMPARE(st.remaining[0].value_or(-1), 17);
    QVERIFY(!st.remaining[1]);
}

// The expected texts pin down when "d'" replaces "de": before a vowel (accented or not, in either
// case), before "Y", and before an "H" in the listed cases. "Hugon" and "Hans Meier" keep "de", as
// do consonants and digits. Surrounding spaces are trimmed before the choice and are absent from
// the text.
void TstMatchRules::victory_elidesBeforeVowelAndMuteH_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("vowel") << "Alice" << "Victoire d'Alice";
    QTest::newRow("accented vowel") << "Émile" << "Victoire d'Émile";
    QTest::newRow("lower-case accented") << "éric" << "Victoire d'éric";
    QTest::newRow("y") << "Yves Roux" << "Victoire d'Yves Roux";
    QTest::newRow("mute h, accented") << "Hélène Martin" << "Victoire d'Hélène Martin";
    QTest::newRow("mute h") << "Hugo" << "Victoire d'Hugo";
    QTest::newRow("mute h, compound first name") << "Hubert-Marie Dumas" << "Victoire d'Hubert-Marie Dumas";
    QTest::newRow("mute h written without accent") << "Helene" << "Victoire d'Helene";
    QTest::newRow("h not mute") << "Hans Meier" << "Victoire de Hans Meier";
    QTest::newRow("h of a surname") << "Hugon" << "Victoire de Hugon";
    QTest::newRow("consonant") << "Bruno" << "Victoire de Bruno";
    QTest::newRow("default name") << "Joueur 2" << "Victoire de Joueur 2";
    QTest::newRow("spaces around") << "  Ana " << "Victoire d'Ana";
    QTest::newRow("a digit") << "1er" << "Victoire de 1er";
}

// Compares the victory text built from the name with the expected text.
void TstMatchRules::victory_elidesBeforeVowelAndMuteH()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QCOMPARE(MatchText::victory(name), text);
}

void TstMatchRules::runRefused_namesThePointsLeft()
{
    // Distances of 10 each, no limit, equalizing on.
    const MatchSettings s = settings(10, 10, 0, true);
    // Player 1 has 5 and is to play, so the refusal names 10 - 5 = 5 points left.
    QCOMPARE(MatchText::runRefused(MatchRules::evaluate(s, sheet("5/3 -/-"))), QStringLiteral("Série impossible : reste 5"));
    // Player 2 is to play with 3, so 10 - 3 = 7 points are left.
    QCOMPARE(MatchText::runRefused(MatchRules::evaluate(s, sheet("5/3 5/-"))), QStringLiteral("Série impossible : reste 7"));
    // Player 1 reached 10 and player 2's equalizing run left player 2 at 5, so every further run
    // is refused with the match-over text.
    QCOMPARE(MatchText::runRefused(MatchRules::evaluate(s, sheet("5/3 5/2 -/-"))), QStringLiteral("Match terminé"));
    QCOMPARE(MatchText::result(MatchRules::evaluate(s, sheet("5/3 5/2 -/-")), QStringLiteral("Ana"), QStringLiteral("Bob")),
             QStringLiteral("Victoire d'Ana"));
    // Player 2's 3 + 7 = 10 equalizes, which makes the result a draw.
    QCOMPARE(MatchText::result(MatchRules::evaluate(s, sheet("5/3 5/7 -/-")), QStringLiteral("Ana"), QStringLiteral("Bob")),
             QStringLiteral("Match nul"));
    // An unfinished match reads as still in progress.
    QCOMPARE(MatchText::result(MatchRules::evaluate(s, sheet("5/3 -/-")), QStringLiteral("Ana"), QStringLiteral("Bob")),
             QStringLiteral("Match en cours"));
}

// row and player are 0-based indexes into the sheet. The inning numbers in the messages are
// 1-based.
void TstMatchRules::gridEdit_refusedWithReason_data()
{
    QTest::addColumn<int>("d1");
    QTest::addColumn<int>("d2");
    QTest::addColumn<bool>("egalisation");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("value"); // -1: cleared
    QTest::addColumn<QString>("refusal"); // empty: accepted
    // Row 1 of player 1 set to 9 gives 4 + 9 = 13, which is 3 past the distance of 10.
    QTest::newRow("past the distance")
        << 10 << 10 << true << "4/3 3/-" << 1 << 0 << 9 << "La distance d'Alice est 10 : 13 la dépasse de 3.";
    // Player 2's row 0 set to 9 passes that player's distance of 8 by 1. The message uses player
    // 2's name, with the same elision rule as the victory text.
    QTest::newRow("past player 2's distance, mute h")
        << 10 << 8 << true << "4/3 3/-" << 0 << 1 << 9 << "La distance d'Hugo est 8 : 9 la dépasse de 1.";
    // 4 + 6 = 10 exactly, so the edit is accepted.
    QTest::newRow("up to the distance: accepted") << 10 << 10 << true << "4/3 3/-" << 1 << 0 << 6 << "";
    QTest::newRow("rules off: anything") << 0 << 0 << true << "4/3 3/-" << 1 << 0 << 90 << "";
    // The match ended at inning 2, so any value put into inning 3 is refused.
    QTest::newRow("into an inning after the end")
        << 10 << 10 << true << "5/3 5/2 -/-" << 2 << 0 << 4
        << "Le match s'est terminé à la reprise 2 : la reprise 3 ne peut plus être modifiée.";
    // Without equalizing, player 1's 10 in inning 2 ended the match, so player 2's cell of that
    // same inning may no longer be filled.
    QTest::newRow("player 2 after player 1 ended, no equalizing")
        << 10 << 10 << false << "5/3 5/-" << 1 << 1 << 2
        << "Le match s'est terminé à la reprise 2, sur la série d'Alice (sans reprise d'égalisation) : "
           "Hugo ne joue plus cette reprise.";
    // Clearing a cell after the end is accepted, even though writing into it is not.
    QTest::newRow("clearing a cell after the end: accepted") << 10 << 10 << true << "5/3 5/2 4/-" << 2 << 0 << -1 << "";
    QTest::newRow("correcting the inning that ended it: accepted") << 10 << 10 << true << "5/3 5/2 -/-" << 1 << 1 << 4 << "";
    // 3 + 7 = 10 now ends the match at inning 2. The edit is accepted even though later innings
    // are already recorded.
    QTest::newRow("an earlier inning now ends the match: accepted")
        << 10 << 10 << true << "3/1 4/2 2/1 1/1 -/-" << 1 << 0 << 7 << "";
    // The excess is measured at the edited inning: 3 + 9 = 12, not the whole column's 3 + 9 + 2 +
    // 1.
    QTest::newRow("an earlier inning ends it past the distance")
        << 10 << 10 << true << "3/1 4/2 2/1 1/1 -/-" << 1 << 0 << 9 << "La distance d'Alice est 10 : 12 la dépasse de 2.";
    // A cell already past the distance may be lowered to 12, although 12 is still past 10.
    QTest::newRow("an excess already there may be lowered")
        << 10 << 10 << true << "14/3 -/-" << 0 << 0 << 12 << "";
}

// Applies one grid edit to the parsed sheet with an innings limit of 0, and compares the refusal
// with the expected text.
void TstMatchRules::gridEdit_refusedWithReason()
{
    QFETCH(int, d1);
    QFETCH(int, d2);
    QFETCH(bool, egalisation);
    QFETCH(QString, rows);
    QFETCH(int, row);
    QFETCH(int, player);
    QFETCH(int, value);
    QFETCH(QString, refusal);
    // A value of -1 in the table means the cell is cleared, which refuseEdit receives as nullopt.
    const std::optional<qint32> v = value < 0 ? std::nullopt : std::optional<qint32>(value);
    // The two names are those used in the refusal texts. An accepted edit returns nullopt, which
    // value_or turns into the empty string of the table.
    const auto r = MatchRules::refuseEdit(settings(d1, d2, 0, egalisation), sheet(rows), {row, player}, v,
                                          QStringLiteral("Alice"), QStringLiteral("Hugo"));
    QCOMPARE(r.value_or(QString()), refusal);
}

void TstMatchRules::runsAfterEnd_inPlayingOrder()
{
    // The match ends at inning 2 (index 1): player 1 has 10, and player 2's equalizing run leaves
    // that player at 5.
    const auto rows = sheet("5/3 5/2 4/1 2/-");
    const MatchState st = MatchRules::evaluate(settings(10, 10, 0, true), rows);
    // Each RunRef is {row, player}, listed in playing order. Player 2's cell of row 3 is unset and
    // so is absent.
    const std::vector<MatchRules::RunRef> want{{2, 0}, {2, 1}, {3, 0}};
    QVERIFY(MatchRules::runsAfterEnd(st, rows) == want);
    qint64 t[2];
    // The counted totals stop where the match ended: 10 and 5, not the 16 and 6 of every cell on
    // the sheet.
    MatchRules::countedTotals(st, rows, t);
    QCOMPARE(t[0], 10);
    QCOMPARE(t[1], 5);
    // Player 1 ended it without an equalizing inning: player 2's run of that inning is after.
    const auto rows2 = sheet("5/3 5/4");
    const MatchState st2 = MatchRules::evaluate(settings(10, 10, 0, false), rows2);
    const std::vector<MatchRules::RunRef> want2{{1, 1}};
    QVERIFY(MatchRules::runsAfterEnd(st2, rows2) == want2);
}

// correct() takes whether the key is Backspace, together with the run as it stands, and returns
// whether the key still performs its usual action.
void TstMatchRules::runRefusal_holdsValidationUntilCorrected()
{
    RunRefusal r;
    QVERIFY(!r.refusesValidation());
    QVERIFY(r.correct(true, 0)); // Backspace with nothing refused: its usual undo
    r.refuse(QStringLiteral("Série impossible : reste 5"));
    QVERIFY(r.refusesValidation());
    QVERIFY(r.refusesValidation()); // every validation, not only the first
    QVERIFY(!r.correct(true, 0));   // Backspace on an empty run: the notice goes, nothing more
    QVERIFY(!r.refusesValidation());
    r.refuse(QStringLiteral("Série impossible : reste 5"));
    // A refused notice followed by Backspace on a non-empty run lets the Backspace drop the digit.
    QVERIFY(r.correct(true, 1));    // Backspace on "1": drops the digit
    r.refuse(QStringLiteral("Série impossible : reste 5"));
    // Any digit key goes through to the run and clears the pending notice, as the pending() check
    // below shows.
    QVERIFY(r.correct(false, 0));   // a digit acts
    QVERIFY(!r.pending());
}

void TstMatchRules::bestTwoRuns_bestFirst()
{
    // Player 1's runs are 3, 7 and 5, and player 2's are 9, 9 and 1. The "-/-" row adds nothing.
    const auto rows = sheet("3/9 7/9 5/1 -/-");
    QCOMPARE(MatchRules::bestTwoRuns(rows, 0), std::make_pair(7, 5));
    // Equal best runs are both kept: (9, 9).
    QCOMPARE(MatchRules::bestTwoRuns(rows, 1), std::make_pair(9, 9));
    // With no runs at all the pair is (0, 0).
    QCOMPARE(MatchRules::bestTwoRuns(sheet("-/-"), 0), std::make_pair(0, 0));
}

// The result every program gives a sheet: the rules it was played with decide (a handicap
// match is won on the distance, with fewer points); without rules, as a sheet sent over the
// network comes, the higher total wins.
void TstMatchRules::sheetResult_withItsRulesOrByTheHigherTotal_data()
{
    // Columns: the settings (d1 of -1 means no settings are passed), the sheet, and the expected
    // SheetResult.
    QTest::addColumn<int>("d1"); // -1: no rules at all
    QTest::addColumn<int>("d2");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<bool>("decided");
    QTest::addColumn<int>("winner");
    QTest::addColumn<int>("mp1");
    QTest::addColumn<int>("mp2");
    // Totals 7 against 3: player 1 wins by the higher total.
    QTest::newRow("no rules, player 1 higher") << -1 << 0 << 0 << "5/3 2/-" << true << 0 << 2 << 0;
    // Totals 3 against 4: player 2 wins.
    QTest::newRow("no rules, player 2 higher") << -1 << 0 << 0 << "1/3 2/1" << true << 1 << 0 << 2;
    // Totals 4 and 4 give a draw, and the draw still counts as decided.
    QTest::newRow("no rules, equal totals") << -1 << 0 << 0 << "4/3 0/1" << true << -1 << 1 << 1;
    // An empty sheet without rules is a decided draw, 1 point each.
    QTest::newRow("no rules, empty sheet") << -1 << 0 << 0 << "" << true << -1 << 1 << 1;
    // Settings with neither a distance nor a limit are treated as no rules: 1 against 3 gives the
    // win to player 2.
    QTest::newRow("settings without distance nor limit") << 0 << 0 << 0 << "1/3" << true << 1 << 0 << 2;
    // Under rules, an unfinished match is not decided and gives no match points.
    QTest::newRow("rules, not over yet") << 10 << 10 << 0 << "5/3 2/-" << false << -1 << 0 << 0;
    // Player 1 reaches the distance of 5 in one run, while player 2 has 20 of 30, so player 1 wins
    // with fewer points.
    QTest::newRow("handicap won on the distance with fewer points")
        << 5 << 30 << 0 << "5/20" << true << 0 << 2 << 0;
    // Innings limit of 2 with distances of 10 and 20: 5/10 equals 10/20, so the match is a draw.
    QTest::newRow("innings limit, equal shares") << 10 << 20 << 2 << "3/6 2/4" << true << -1 << 1 << 1;
}

// Checks MatchRules::result with settings or without them. Without settings, it also checks that
// resultOfTotals on the summed columns agrees.
void TstMatchRules::sheetResult_withItsRulesOrByTheHigherTotal()
{
    QFETCH(int, d1);
    QFETCH(int, d2);
    QFETCH(int, limit);
    QFETCH(QString, rows);
    QFETCH(bool, decided);
    QFETCH(int, winner);
    QFETCH(int, mp1);
    QFETCH(int, mp2);
    const std::vector<InningRow> r = sheet(rows);
    // d1 of -1 only marks the no-rules case. The settings are still built with 0, but they are not
    // passed in that case.
    const MatchSettings s = settings(std::max(d1, 0), d2, limit, true);
    const SheetResult res = MatchRules::result(d1 < 0 ? nullptr : &s, r);
    QCOMPARE(res.decided, decided);
    QCOMPARE(res.winner, winner);
    QCOMPARE(res.matchPoints[0], mp1);
    QCOMPARE(res.matchPoints[1], mp2);
    // The totals are summed here with unset cells counted as 0. They must give the same winner and
    // points as result() without rules.
    if (d1 < 0) {
        qint64 t[2] = {0, 0};
        for (const InningRow &row : r)
            for (int p = 0; p < 2; ++p)
                t[p] += row.pts[p].value_or(0);
        const SheetResult byTotals = MatchRules::resultOfTotals(t[0], t[1]);
        QCOMPARE(byTotals.winner, winner);
        QCOMPARE(byTotals.matchPoints[0], mp1);
        QCOMPARE(byTotals.matchPoints[1], mp2);
    }
}

// The 3-cushion preset gives 3 extensions below 40 points and 4 from 40 up, judged on the longer
// of the two distances: 25 and 40 give 4.
void TstMatchRules::troisBandes_extensionsByDistance_data()
{
    QTest::addColumn<int>("d1");
    QTest::addColumn<int>("d2");
    QTest::addColumn<int>("extensions");
    QTest::newRow("no distance") << 0 << 0 << 3;
    QTest::newRow("25 points") << 25 << 25 << 3;
    QTest::newRow("30 points") << 30 << 30 << 3;
    QTest::newRow("35 points") << 35 << 35 << 3;
    QTest::newRow("39 points, between the steps") << 39 << 39 << 3;
    QTest::newRow("40 points") << 40 << 40 << 4;
    QTest::newRow("50 points") << 50 << 50 << 4;
    QTest::newRow("60 points, above") << 60 << 60 << 4;
    QTest::newRow("handicap 40 and 25: the longer distance") << 25 << 40 << 4;
    QTest::newRow("only a limit: no distance") << 0 << 0 << 3;
}

// The distances are set before the preset is applied, so applyPreset reads them to pick the number
// of extensions. The shot time and the warning are the preset's fixed 40 and 10.
void TstMatchRules::troisBandes_extensionsByDistance()
{
    QFETCH(int, d1);
    QFETCH(int, d2);
    QFETCH(int, extensions);
    MatchSettings s;
    s.distance[0] = d1;
    s.distance[1] = d2;
    s.applyPreset(MatchSettings::troisBandes());
    QCOMPARE(s.discipline, QStringLiteral("3 bandes"));
    QCOMPARE(s.tempsCoup, 40);
    QCOMPARE(s.alerteCoup, 10);
    QCOMPARE(s.prolongations, extensions);
    QCOMPARE(s.distance[0], d1); // distances belong to no preset
}

// While the shot fields are the preset's own, setDistances recomputes the extensions: 50 gives 4,
// and 30 gives 3.
void TstMatchRules::troisBandes_followsDistanceUntilChanged()
{
    MatchSettings s;
    s.applyPreset(MatchSettings::troisBandes());
    s.setDistances(50, 50);
    QCOMPARE(s.prolongations, 4);
    s.setDistances(30, 30);
    QCOMPARE(s.prolongations, 3);
    QCOMPARE(s.discipline, QStringLiteral("3 bandes"));
    // Changing the extensions to 5 makes the discipline custom. The next distance change then
    // leaves the 5 as it is.
    s.setShotFields({40, 10, 5}); // the operator's own count
    s.setDistances(50, 50);
    QCOMPARE(s.prolongations, 5);
    QCOMPARE(s.discipline, QStringLiteral("Personnalisé"));
    // An old "3 bandes" file with 30 s keeps its values when a distance changes.
    MatchSettings old;
    // Only the discipline name is assigned here, without applyPreset, and the shot fields (30, 3)
    // differ from the preset's 40. Moving to 40 points therefore keeps 3 extensions instead of the
    // 4 the preset would give.
    old.discipline = MatchSettings::troisBandes();
    old.tempsCoup = 30;
    old.alerteCoup = 10;
    old.prolongations = 3;
    old.setDistances(40, 40);
    QCOMPARE(old.tempsCoup, 30);
    QCOMPARE(old.prolongations, 3);
}

// Moving from 3-cushion to another preset sets the shot time and the extensions to 0. The custom
// preset leaves every field as it is.
void TstMatchRules::otherPreset_clearsShotClock_personnaliseKeepsIt()
{
    MatchSettings s;
    s.applyPreset(MatchSettings::troisBandes());
    s.applyPreset(QStringLiteral("Cadre 47/2"));
    QCOMPARE(s.tempsCoup, 0);
    QCOMPARE(s.prolongations, 0);
    s.tempsCoup = 45;
    s.applyPreset(MatchSettings::personnalise()); // keeps the fields as they are
    QCOMPARE(s.tempsCoup, 45);
}

// Each row applies a preset and then sets the three shot fields (time, warning, extensions). The
// discipline keeps its name only when the fields equal the preset's own, as with Bande at 0, 10
// and 0.
void TstMatchRules::changingPresetField_makesPersonnalise_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("tempsCoup");
    QTest::addColumn<int>("alerte");
    QTest::addColumn<int>("prolong");
    QTest::addColumn<QString>("expected");
    QTest::newRow("3 bandes unchanged") << "3 bandes" << 40 << 10 << 3 << "3 bandes";
    QTest::newRow("3 bandes, 30 s") << "3 bandes" << 30 << 10 << 3 << "Personnalisé";
    QTest::newRow("3 bandes, 2 extensions") << "3 bandes" << 40 << 10 << 2 << "Personnalisé";
    QTest::newRow("Libre with a shot clock") << "Libre" << 40 << 10 << 0 << "Personnalisé";
    QTest::newRow("Libre, warning moved only") << "Libre" << 0 << 5 << 0 << "Personnalisé";
    QTest::newRow("Bande unchanged") << "Bande" << 0 << 10 << 0 << "Bande";
}

// The shot time is stored as given in every row, whether or not the name changed.
void TstMatchRules::changingPresetField_makesPersonnalise()
{
    QFETCH(QString, preset);
    QFETCH(int, tempsCoup);
    QFETCH(int, alerte);
    QFETCH(int, prolong);
    QFETCH(QString, expected);
    MatchSettings s;
    s.applyPreset(preset);
    s.setShotFields({tempsCoup, alerte, prolong});
    QCOMPARE(s.discipline, expected);
    QCOMPARE(s.tempsCoup, tempsCoup);
}

// Runs the cases without a GUI application.
QTEST_GUILESS_MAIN(TstMatchRules)
#include "tst_matchrules.moc"
