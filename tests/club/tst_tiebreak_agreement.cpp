// A knockout draw: the scoreboard ends it by its own match rules and sends the winner; the
// club refuses a result its rules give otherwise. Both must agree on every sheet.
#include "MatchRules.h"
#include "SheetRules.h"

#include <QtTest>

using namespace comp;

// Plays one sheet through both the scoreboard's MatchRules::evaluate and the club's
// resultFromSheet. It then requires the same winner, match points and deciding method from each.
class TstTieBreakAgreement : public QObject {
    Q_OBJECT
private slots:
    void knockoutDraw_scoreboardAndClubAgree_data()
    {
        QTest::addColumn<QList<int>>("rules");   // d1, d2, innings limit, referee's winner (-1 none)
        QTest::addColumn<int>("decider");        // 0 further innings, 1 referee
        QTest::addColumn<QList<int>>("runs");    // in playing order
        // The runs pair into rows {20,20}, {3,3} and {0,25}. The players are level after each of
        // the first two rows.
        QTest::newRow("further innings, equal distances") << QList<int>{20, 20, 0, -1} << 0
                                                          << QList<int>{20, 20, 3, 3, 0, 25};
        // With distances 40 and 20, two rows of {10,5} give 20 of 40 and 10 of 20, half of each
        // distance. The extra row then sets 4 of 40 against 1 of 20.
        QTest::newRow("further innings, shares of handicap distances") << QList<int>{40, 20, 2, -1} << 0
                                                                       << QList<int>{10, 5, 10, 5, 4, 1};
        // Same start, but the extra row gives 3 of 40 against 2 of 20, a share of 0.075 for player
        // 1 against 0.1 for player 2.
        QTest::newRow("further innings, the smaller share loses") << QList<int>{40, 20, 2, -1} << 0
                                                                  << QList<int>{10, 5, 10, 5, 3, 2};
        // With distances 30 and 10, the rows {6,2}, {3,1} and {6,2} each give both players the
        // same share. Only the row {0,1} separates them.
        QTest::newRow("further innings, level twice") << QList<int>{30, 10, 1, -1} << 0
                                                      << QList<int>{6, 2, 3, 1, 6, 2, 0, 1};
        QTest::newRow("referee, player 1") << QList<int>{20, 20, 0, 0} << 1 << QList<int>{20, 20};
        QTest::newRow("referee, player 2") << QList<int>{30, 20, 0, 1} << 1 << QList<int>{30, 20};
        QTest::newRow("no draw: the rules") << QList<int>{30, 20, 0, -1} << 0 << QList<int>{10, 20};
    }
    void knockoutDraw_scoreboardAndClubAgree()
    {
        QFETCH(QList<int>, rules);
        QFETCH(int, decider);
        QFETCH(QList<int>, runs);
        MatchSettings s;
        s.setDistances(rules[0], rules[1]);
        s.limiteReprises = rules[2];
        std::vector<InningRow> rows;
        // Even indexes open a new row and fill slot 0, and odd indexes fill slot 1, so {10,5,10,5}
        // gives rows {10,5} and {10,5}. Index 0 is even, so rows.back() always exists.
        for (int i = 0; i < runs.size(); ++i) {
            if (i % 2 == 0)
                rows.emplace_back();
            rows.back().pts[i % 2] = runs[i];
        }
        DrawDecision draw;
        draw.tieBreak = decider == 0 ? TieBreak::FurtherInnings : TieBreak::Referee;
        // A negative fourth entry leaves refereeWinner at its default instead of naming a player.
        if (rules[3] >= 0)
            draw.refereeWinner = rules[3];
        const MatchState st = MatchRules::evaluate(s, rows, draw);
        // The scoreboard must finish on its own, not stop in a state still waiting for the
        // referee.
        QVERIFY(st.finished());
        QVERIFY(!st.refereePending);
        DrawContext ctx;
        ctx.knockout = true;
        ctx.decider = decider == 0 ? DrawDecider::FurtherInnings : DrawDecider::Referee;
        if (rules[3] >= 0)
            ctx.refereeWinner = rules[3];
        MatchResult club;
        // The club must accept the sheet: any text it returns fails the row and is printed by
        // QCOMPARE.
        QCOMPARE(resultFromSheet(s, rows, ctx, &club), QString());
        QCOMPARE(st.winner, club.winner);
        QCOMPARE(st.matchPoints[0], club.side[0].matchPoints);
        QCOMPARE(st.matchPoints[1], club.side[1].matchPoints);
        // Any club decision other than further innings or referee maps to None, so both sides must
        // agree when no tie-break was used.
        const TieBreak clubDecided = club.decidedBy == Decision::FurtherInnings ? TieBreak::FurtherInnings
            : club.decidedBy == Decision::Referee                               ? TieBreak::Referee
                                                                                 : TieBreak::None;
        QCOMPARE(st.decidedBy, clubDecided);
    }
};

QTEST_GUILESS_MAIN(TstTieBreakAgreement)
#include "tst_tiebreak_agreement.moc"
