/*
 * Turns a played or typed match into a competition result under the scoreboard's rules.
 * matchSettings and fixtureSettings give a table the MatchSettings it plays a fixture with.
 * resultFromSheet and resultFromScore both run MatchRules::evaluate and pass their totals to
 * finish, which takes the winner and the match points from that evaluation. A knockout draw then
 * goes to decideDraw, which takes the referee's choice or scans the rows after the match's end.
 * Any refusal returns a translated reason, and *out is written only on success.
 */
#include "SheetRules.h"
#include "Translation.h"

#include <algorithm>

namespace comp {

MatchSettings matchSettings(const CompetitionSettings &s, const MatchTarget &t)
{
    MatchSettings m;
    m.discipline = s.discipline;
    m.distance[0] = t.distance[0];
    m.distance[1] = t.distance[1];
    m.limiteReprises = t.inningsLimit;
    m.egalisation = s.egalisation;
    m.tempsCoup = s.tempsCoup;
    m.alerteCoup = s.alerteCoup;
    m.prolongations = s.prolongations;
    m.prolongationAuto = s.prolongationAuto;
    return m;
}

std::optional<MatchSettings> fixtureSettings(const Competition &c, const Fixture &f)
{
    // fixtureStatus names the players once both feeders are decided, and c.player gives null for a
    // side not yet known, so an undecided fixture gets nullopt instead of settings with a missing
    // side.
    const FixtureStatus st = fixtureStatus(c, f);
    const Player *a = c.player(st.player[0]), *b = c.player(st.player[1]);
    if (!a || !b)
        return std::nullopt;
    return matchSettings(c.settings, matchTarget(c.settings, *a, *b));
}

// Only the fixture's stage and the competition's decider are read; refereeWinner passes through as
// given and is checked in decideDraw.
DrawContext drawContext(const Competition &c, const Fixture &f, std::optional<int> refereeWinner)
{
    DrawContext d;
    d.knockout = f.stage == Stage::Knockout;
    d.decider = c.settings.drawDecider;
    d.refereeWinner = refereeWinner;
    return d;
}

namespace {

// Who leads after further innings of e0 and e1 points: the higher share of one's own
// distance, compared exactly; -1 while level.
int leader(const MatchSettings &rules, qint64 e0, qint64 e1)
{
    // With two different positive distances, the shares e0/d0 and e1/d1 compare by
    // cross-multiplying, with no division: distances 50 and 30 with 5 and 3 further points give
    // 150 against 150, still level. Otherwise, a zero distance included, plain points compare.
    qint64 a = e0, b = e1;
    if (rules.distance[0] > 0 && rules.distance[1] > 0 && rules.distance[0] != rules.distance[1]) {
        a = e0 * rules.distance[1];
        b = e1 * rules.distance[0];
    }
    return a == b ? -1 : (a > b ? 0 : 1);
}

QString decideDraw(const MatchSettings &rules, const DrawContext &draw, const std::vector<InningRow> &extra,
                   MatchResult *r)
{
    if (draw.decider == DrawDecider::Referee) {
        // A missing designation, or any value other than 0 or 1, refuses the result instead of
        // picking a side.
        if (!draw.refereeWinner || (*draw.refereeWinner != 0 && *draw.refereeWinner != 1))
            return ztr("SheetRules", "Match nul à élimination directe : l'arbitre doit désigner le vainqueur.");
        r->winner = *draw.refereeWinner;
        r->decidedBy = Decision::Referee;
        return {};
    }
    qint64 e[2] = {0, 0};
    // Further innings add up row by row. A row with either cell still empty is an inning not yet
    // complete, so the scan stops there, and the leader is checked only after both players have
    // played the inning.
    for (size_t i = 0; i < extra.size(); ++i) {
        if (!extra[i].pts[0] || !extra[i].pts[1])
            break;
        e[0] += *extra[i].pts[0];
        e[1] += *extra[i].pts[1];
        const int w = leader(rules, e[0], e[1]);
        // The first inning that breaks the tie decides; later rows are ignored, and extraInnings
        // counts the rows up to and including this one.
        if (w >= 0) {
            r->winner = w;
            r->decidedBy = Decision::FurtherInnings;
            r->extraInnings = qint32(i + 1);
            r->extraPoints[0] = qint32(e[0]);
            r->extraPoints[1] = qint32(e[1]);
            return {};
        }
    }
    return ztr("SheetRules", "Match nul à élimination directe : les reprises supplémentaires ne départagent pas encore les joueurs.");
}

QString finish(const MatchSettings &rules, const MatchState &st, const DrawContext &draw,
               const std::vector<InningRow> &extra, MatchResult *r)
{
    // The winner and match points come from the evaluated state, never from the totals, so a
    // handicap match won on the distance keeps its winner.
    r->inningsLimit = rules.limiteReprises;
    r->winner = st.winner;
    r->decidedBy = Decision::Rules;
    for (int p = 0; p < 2; ++p) {
        r->side[p].distance = rules.distance[p];
        r->side[p].matchPoints = st.matchPoints[p];
    }
    // A decided match, or a draw outside the knockout, keeps the rules' match points, so a pool
    // draw stays a draw.
    if (st.winner >= 0 || !draw.knockout)
        return {};
    const QString e = decideDraw(rules, draw, extra, r);
    if (!e.isEmpty())
        return e;
    // Once decideDraw has chosen a winner, the draw's match points become a win and a loss.
    for (int p = 0; p < 2; ++p)
        r->side[p].matchPoints = r->winner == p ? 2 : 0;
    return {};
}

} // namespace

QString resultFromSheet(const MatchSettings &rules, const std::vector<InningRow> &rows, const DrawContext &draw,
                        MatchResult *out)
{
    if (!rules.rulesActive())
        return ztr("SheetRules", "Ce match n'a ni distance ni limite de reprises : son résultat ne peut pas être classé.");
    const MatchState st = MatchRules::evaluate(rules, rows);
    if (!st.finished())
        return ztr("SheetRules", "Le match n'est pas terminé.");
    MatchResult r;
    // Each row up to the end counts an inning for each player, an empty cell counting as zero
    // points. When player 1 ended the match in the last row without an equalizing inning
    // (endPlayer 0), player 2's cell of that row is not counted.
    for (int i = 0; i <= st.endRow; ++i) {
        const InningRow &row = rows[size_t(i)];
        for (int p = 0; p < 2; ++p) {
            if (p == 1 && i == st.endRow && st.endPlayer == 0)
                break;
            const qint32 v = row.pts[p].value_or(0);
            r.side[p].points += v;
            ++r.side[p].innings;
            r.side[p].bestRun = std::max(r.side[p].bestRun, v);
        }
    }
    // The rows after the end are the further innings; finish reads them only for a knockout draw.
    const std::vector<InningRow> extra(rows.begin() + st.endRow + 1, rows.end());
    const QString e = finish(rules, st, draw, extra, &r);
    if (!e.isEmpty())
        return e;
    *out = r;
    return {};
}

QString resultFromScore(const MatchSettings &rules, const TypedScore &score, const DrawContext &draw,
                        MatchResult *out)
{
    if (!rules.rulesActive())
        return ztr("SheetRules", "Ce match n'a ni distance ni limite de reprises : son résultat ne peut pas être classé.");
    for (int p = 0; p < 2; ++p)
        if (score.points[p] < 0 || score.innings[p] < 0 || score.bestRun[p] < 0 || score.bestRun[p] > score.points[p]
            || score.extraPoints[p] < 0)
            return ztr("SheetRules", "Le score du joueur %1 n'est pas valable (points, reprises ou série).").arg(p + 1);
    // A run stops at the distance: more points than it is no match these rules ended.
    for (int p = 0; p < 2; ++p)
        if (rules.distance[p] > 0 && score.points[p] > rules.distance[p])
            return ztr("SheetRules", "Le joueur %1 a plus de points (%2) que sa distance (%3).")
                .arg(p + 1).arg(score.points[p]).arg(rules.distance[p]);
    // Player 1's innings fix the length of the sheet built below, bounded by 99999 rows.
    const qint32 n = score.innings[0];
    const bool equal = score.innings[1] == n;
    if (n < 1 || n > 99999 || (!equal && score.innings[1] != n - 1))
        return ztr("SheetRules", "Les reprises ne vont pas ensemble : le joueur 2 a joué autant de reprises que le joueur 1, ou une de moins quand le joueur 1 a fini sans reprise d'égalisation.");
    // A sheet with every point in the last runs: the rules then tell whether these totals
    // end the match, and with which winner.
    std::vector<InningRow> rows(static_cast<size_t>(n));
    for (InningRow &row : rows)
        row.pts[0] = 0, row.pts[1] = 0;
    // Example: totals of 30 and 12 in 10 and 9 innings give ten rows, with player 1's 30 in row
    // ten, player 2's 12 in row nine and row ten's second cell empty; evaluate must then see the
    // match end at row ten on player 1.
    rows.back().pts[0] = score.points[0];
    if (equal) {
        rows.back().pts[1] = score.points[1];
    } else {
        rows.back().pts[1].reset();
        if (n >= 2)
            rows[size_t(n) - 2].pts[1] = score.points[1];
        else if (score.points[1] != 0)
            return ztr("SheetRules", "Le joueur 2 n'a joué aucune reprise : il ne peut pas avoir de points.");
    }
    const MatchState st = MatchRules::evaluate(rules, rows);
    // The sheet must end exactly at its last row, on the player the innings imply; a score the
    // rules would end earlier, or not at all, is refused.
    if (!st.finished() || st.endRow != n - 1 || st.endPlayer != (equal ? 1 : 0))
        return ztr("SheetRules", "Ce score n'est pas celui d'un match terminé avec ces règles (distance, limite, reprise d'égalisation).");
    MatchResult r;
    // Totals, innings and best runs come from the typed score, not from the built rows, whose
    // single runs would give the wrong best run.
    for (int p = 0; p < 2; ++p) {
        r.side[p].points = score.points[p];
        r.side[p].innings = score.innings[p];
        r.side[p].bestRun = score.bestRun[p];
    }
    std::vector<InningRow> extra;
    // With no further innings typed, extra stays empty, and finish refuses a knockout draw that is
    // decided by further innings.
    if (score.extraInnings > 0) {
        // The further innings' points as one run each at their last inning.
        extra.resize(size_t(score.extraInnings));
        for (InningRow &row : extra)
            row.pts[0] = 0, row.pts[1] = 0;
        // The all-zero rows before the last keep the scan level, so only the totals at the last
        // further inning can decide.
        extra.back().pts[0] = score.extraPoints[0];
        extra.back().pts[1] = score.extraPoints[1];
    }
    const QString e = finish(rules, st, draw, extra, &r);
    if (!e.isEmpty())
        return e;
    *out = r;
    return {};
}

} // namespace comp
