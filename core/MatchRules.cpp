/*
 * Implements the match settings' preset handling and the rules that rebuild a MatchState from the
 * sheet rows on each call. evaluate sums totals over every row, then walks the innings in playing
 * order to find the run that ends the match, and finally applies the knockout tie-break to a draw.
 * result, countedTotals, runsAfterEnd and refuseEdit all build on evaluate and afterEnd;
 * refuseEdit compares the state before and after a proposed edit to decide whether to refuse it.
 */
#include "MatchRules.h"
#include "MatchText.h"
#include "Translation.h"

#include <algorithm>

// The picker order, "Personnalisé" last; read() and presetFields test names against this list.
QStringList MatchSettings::disciplines()
{
    return {libre(), QStringLiteral("Bande"), QStringLiteral("Cadre 47/2"),
            QStringLiteral("Cadre 71/2"), troisBandes(), personnalise()};
}

// Distance 40 or 50 gives 4; 35, 25 or 0 (no distance) gives 3.
qint32 MatchSettings::troisBandesExtensions(qint32 distance)
{
    return distance >= 40 ? 4 : 3;
}

std::optional<MatchSettings::ShotFields> MatchSettings::presetFields(const QString &discipline) const
{
    // Uses the longer distance, e.g. distances 30 and 50 give {40, 10, 4}.
    if (discipline == troisBandes())
        return ShotFields{40, 10, troisBandesExtensions(std::max(distance[0], distance[1]))};
    // Every other listed discipline: no shot clock, the warning at 10 and no extensions.
    if (discipline != personnalise() && disciplines().contains(discipline))
        return ShotFields{0, 10, 0};
    return std::nullopt;
}

// An unknown name or "Personnalisé" keeps the shot-clock fields and only marks the discipline as
// custom.
void MatchSettings::applyPreset(const QString &name)
{
    const auto f = presetFields(name);
    if (f) {
        discipline = name;
        tempsCoup = f->tempsCoup;
        alerteCoup = f->alerteCoup;
        prolongations = f->prolongations;
    } else {
        discipline = personnalise();
    }
}

void MatchSettings::setShotFields(const ShotFields &f)
{
    tempsCoup = f.tempsCoup;
    alerteCoup = f.alerteCoup;
    prolongations = f.prolongations;
    // Compared against the current discipline's preset: "3 bandes" at distance 40 expects {40, 10,
    // 4}, so setting {40, 10, 3} turns it to "Personnalisé".
    const auto preset = presetFields(discipline);
    if (!preset || !(*preset == f))
        discipline = personnalise();
}

void MatchSettings::setDistances(qint32 d1, qint32 d2)
{
    // Checked before the distances change, because the "3 bandes" preset depends on them: at 30
    // with {40, 10, 3}, moving to 40 reapplies the preset and gives 4 extensions; checked
    // afterwards, the 3 would no longer match and the preset would not follow.
    const auto before = presetFields(discipline);
    const bool followsPreset = before && *before == shotFields();
    distance[0] = d1;
    distance[1] = d2;
    if (followsPreset)
        applyPreset(discipline);
}

bool MatchSettings::operator==(const MatchSettings &o) const
{
    return discipline == o.discipline && distance[0] == o.distance[0]
        && distance[1] == o.distance[1] && limiteReprises == o.limiteReprises
        && egalisation == o.egalisation && tempsCoup == o.tempsCoup
        && alerteCoup == o.alerteCoup && prolongations == o.prolongations && son == o.son
        && prolongationAuto == o.prolongationAuto;
}

// During further innings no distance bounds a run, so nothing is returned, as without rules.
std::optional<qint64> MatchState::maxRun() const
{
    if (phase == MatchPhase::Finished)
        return qint64(0);
    if (phase == MatchPhase::Off || furtherInnings)
        return std::nullopt;
    return remaining[playerToPlay];
}

namespace {

// A distance of 0 is never reached.
bool reached(const MatchSettings &s, const qint64 total[2], int p)
{
    return s.distance[p] > 0 && total[p] >= s.distance[p];
}

// The higher share of one's own distance, compared exactly as t0/d0 against t1/d1; plain
// points when the distances are equal or one player has none; -1 when level.
int leaderOf(const MatchSettings &s, const qint64 t[2])
{
    qint64 a = t[0], b = t[1];
    if (s.distance[0] > 0 && s.distance[1] > 0 && s.distance[0] != s.distance[1]) {
        // Cross-multiplied to compare shares exactly: distances 30 and 40 with totals 15 and 20
        // give 600 against 600, a level score.
        a = t[0] * s.distance[1];
        b = t[1] * s.distance[0];
    }
    if (a == b)
        return -1;
    return a > b ? 0 : 1;
}

// Who wins once the match is over, from the totals at its end.
int winnerOf(const MatchSettings &s, const qint64 t[2])
{
    // Exactly one player at distance wins; both at distance (the equalizing inning made) is a
    // draw.
    const bool r0 = reached(s, t, 0), r1 = reached(s, t, 1);
    if (r0 != r1)
        return r0 ? 0 : 1;
    if (r0 && r1)
        return -1;
    // Innings limit with neither at distance.
    return leaderOf(s, t);
}

} // namespace

MatchState MatchRules::evaluate(const MatchSettings &s, const std::vector<InningRow> &rows,
                                const DrawDecision &draw)
{
    MatchState st;
    // The displayed totals count every row, even runs past the end of the match.
    for (const InningRow &r : rows)
        for (int p = 0; p < 2; ++p)
            if (r.pts[p]) {
                st.total[p] += *r.pts[p];
                ++st.innings[p];
            }
    // Decided from the last row alone: no rows, or a last row without player 1's run, gives 0;
    // otherwise 1.
    st.playerToPlay = (rows.empty() || !rows.back().pts[0]) ? 0 : 1;
    for (int p = 0; p < 2; ++p)
        if (s.distance[p] > 0)
            st.remaining[p] = std::max<qint64>(0, s.distance[p] - st.total[p]);
    // Without rules the phase stays Off, with only totals, innings and remaining filled.
    if (!s.rulesActive())
        return st;

    st.phase = MatchPhase::InPlay;
    // Counts only runs up to the end, apart from st.total.
    qint64 t[2] = {0, 0};
    for (int i = 0; i < int(rows.size()); ++i) {
        const InningRow &r = rows[size_t(i)];
        // A row without player 1's run is an inning not yet played, so the walk stops.
        if (!r.pts[0])
            break;
        t[0] += *r.pts[0];
        bool equalizing = false;
        // Without the equalizing inning, player 1 reaching the distance ends the match on their
        // run and player 2 does not play that row.
        if (reached(s, t, 0)) {
            if (!s.egalisation) {
                st.endRow = i;
                st.endPlayer = 0;
                break;
            }
            equalizing = true;
        }
        // Player 1 at distance with player 2's run still missing is the equalizing inning in
        // progress.
        if (!r.pts[1]) {
            if (equalizing)
                st.phase = MatchPhase::Equalizing;
            break;
        }
        t[1] += *r.pts[1];
        // i + 1 is the 1-based inning: a limit of 20 ends the match after player 2's run in row
        // index 19; an equalizing inning ends after player 2's run whatever it scored.
        if (equalizing || reached(s, t, 1)
            || (s.limiteReprises > 0 && i + 1 >= s.limiteReprises)) {
            st.endRow = i;
            st.endPlayer = 1;
            break;
        }
    }
    // No end found: the phase stays InPlay or Equalizing, and points and winner keep their
    // defaults.
    if (st.endRow < 0)
        return st;

    st.phase = MatchPhase::Finished;
    st.winner = winnerOf(s, t);
    // Further innings are scored from zero in e, only over complete rows; the first complete row
    // after which one player leads decides, e.g. 3 against 1 with equal distances gives player 0.
    if (st.winner < 0 && draw.tieBreak == TieBreak::FurtherInnings) {
        // Whole innings more, each complete once player 2 played it.
        st.furtherInnings = true;
        st.regularEndRow = st.endRow;
        st.phase = MatchPhase::InPlay;
        st.endRow = st.endPlayer = -1;
        qint64 e[2] = {0, 0};
        for (int i = st.regularEndRow + 1; i < int(rows.size()); ++i) {
            const InningRow &r = rows[size_t(i)];
            if (!r.pts[0] || !r.pts[1])
                break;
            e[0] += *r.pts[0];
            e[1] += *r.pts[1];
            const int w = leaderOf(s, e);
            if (w >= 0) {
                st.phase = MatchPhase::Finished;
                st.endRow = i;
                st.endPlayer = 1;
                st.winner = w;
                st.decidedBy = TieBreak::FurtherInnings;
                break;
            }
        }
        // Not decided yet: returned InPlay with no match points.
        if (!st.finished())
            return st;
    } else if (st.winner < 0 && draw.tieBreak == TieBreak::Referee) {
        // A designated winner other than 0 or 1 counts as none, leaving the decision pending.
        if (draw.refereeWinner && (*draw.refereeWinner == 0 || *draw.refereeWinner == 1)) {
            st.winner = *draw.refereeWinner;
            st.decidedBy = TieBreak::Referee;
        } else {
            st.refereePending = true;
        }
    }
    for (int p = 0; p < 2; ++p)
        st.matchPoints[p] = st.refereePending ? 0 : matchPoints(st.winner, p);
    return st;
}

int MatchRules::matchPoints(int winner, int player)
{
    // Winner 0 gives player 0 two points and player 1 none; a draw gives 1 each.
    return winner < 0 ? 1 : (winner == player ? 2 : 0);
}

SheetResult MatchRules::resultOfTotals(qint64 total1, qint64 total2)
{
    SheetResult r;
    r.decided = true;
    r.winner = total1 == total2 ? -1 : (total1 > total2 ? 0 : 1);
    for (int p = 0; p < 2; ++p)
        r.matchPoints[p] = matchPoints(r.winner, p);
    return r;
}

SheetResult MatchRules::result(const MatchSettings *rules, const std::vector<InningRow> &rows,
                               const DrawDecision &draw)
{
    // Under rules, a match not finished or awaiting the referee gives an undecided result.
    if (rules && rules->rulesActive()) {
        const MatchState st = evaluate(*rules, rows, draw);
        SheetResult r;
        if (!st.finished() || st.refereePending)
            return r;
        r.decided = true;
        r.winner = st.winner;
        r.matchPoints[0] = st.matchPoints[0];
        r.matchPoints[1] = st.matchPoints[1];
        r.decidedBy = st.decidedBy;
        return r;
    }
    // Without rules every row counts, including any that rules would have closed.
    qint64 total[2] = {0, 0};
    for (const InningRow &row : rows)
        for (int p = 0; p < 2; ++p)
            if (row.pts[p])
                total[p] += *row.pts[p];
    return resultOfTotals(total[0], total[1]);
}

std::pair<qint32, qint32> MatchRules::bestTwoRuns(const std::vector<InningRow> &rows, int player)
{
    // A run equal to the best goes to second: runs 9, 12, 12 give 12 then 12.
    qint32 best = 0, second = 0;
    for (const InningRow &r : rows) {
        if (!r.pts[player])
            continue;
        const qint32 v = *r.pts[player];
        if (v > best) {
            second = best;
            best = v;
        } else if (v > second) {
            second = v;
        }
    }
    return {best, second};
}

// Playing order is row first, then player 0 before player 1 within a row; a match not finished has
// no run after its end.
bool MatchRules::afterEnd(const MatchState &st, RunRef run)
{
    if (!st.finished())
        return false;
    return run.row > st.endRow || (run.row == st.endRow && run.player > st.endPlayer);
}

// Before the end every run counts; once finished, runs after the ending run are left out.
void MatchRules::countedTotals(const MatchState &st, const std::vector<InningRow> &rows, qint64 out[2])
{
    out[0] = out[1] = 0;
    for (int i = 0; i < int(rows.size()); ++i)
        for (int p = 0; p < 2; ++p)
            if (rows[size_t(i)].pts[p] && !afterEnd(st, {i, p}))
                out[p] += *rows[size_t(i)].pts[p];
}

std::vector<MatchRules::RunRef> MatchRules::runsAfterEnd(const MatchState &st, const std::vector<InningRow> &rows)
{
    std::vector<RunRef> out;
    for (int i = 0; i < int(rows.size()); ++i)
        for (int p = 0; p < 2; ++p)
            if (rows[size_t(i)].pts[p] && afterEnd(st, {i, p}))
                out.push_back({i, p});
    return out;
}

// Rules off, clearing a cell, or a row outside the sheet are never refused.
std::optional<QString> MatchRules::refuseEdit(const MatchSettings &s, const std::vector<InningRow> &rows,
                                              RunRef cell, std::optional<qint32> value,
                                              const QString &name1, const QString &name2,
                                              const DrawDecision &draw)
{
    if (!s.rulesActive() || !value || cell.row < 0 || cell.row >= int(rows.size()))
        return std::nullopt;
    const MatchState withDraw = evaluate(s, rows, draw);
    // With further innings under way, cells after the decisive run are closed, while cells in the
    // further innings themselves are accepted without a distance check.
    if (withDraw.furtherInnings) {
        // The runs of further innings are bounded by no distance; the inning after the one
        // that decided the match is closed.
        if (afterEnd(withDraw, cell))
            return QStringLiteral("Le match s'est terminé à la reprise %1 : la reprise %2 ne peut plus être modifiée.")
                .arg(QString::number(withDraw.endRow + 1), QString::number(cell.row + 1));
        if (cell.row > withDraw.regularEndRow)
            return std::nullopt;
    }
    // Evaluated without the draw decision so that cells up to the regular end are judged by the
    // plain rules.
    const MatchState before = evaluate(s, rows);
    if (afterEnd(before, cell)) {
        // A later row is closed outright; the same row means player 2's run after player 1 ended
        // the match without an equalizing inning.
        if (cell.row > before.endRow)
            return ztr("MatchRules", "Le match s'est terminé à la reprise %1 : la reprise %2 ne peut plus être modifiée.")
                .arg(QString::number(before.endRow + 1), QString::number(cell.row + 1));
        // Player 1 made the distance with no equalizing inning: player 2 plays no more.
        return ztr("MatchRules", "Le match s'est terminé à la reprise %1, sur la série %2 (sans reprise "
                                 "d'égalisation) : %3 ne joue plus cette reprise.")
            .arg(QString::number(before.endRow + 1), MatchText::ofName(name1, currentLanguage()), name2);
    }
    // The edit is tried on a copy and evaluated again without the draw decision.
    std::vector<InningRow> edited = rows;
    edited[size_t(cell.row)].pts[cell.player] = value;
    const MatchState after = evaluate(s, edited);
    qint64 was[2], now[2];
    countedTotals(before, rows, was);
    countedTotals(after, edited, now);
    for (int p = 0; p < 2; ++p) {
        const qint64 d = s.distance[p];
        // Refused only when the edit makes the excess over the distance larger than before:
        // distance 30 with a counted 32 accepts 31 and refuses 35 (excess 5); from below the
        // distance, any excess is refused.
        if (d <= 0 || now[p] <= d || now[p] - d <= std::max<qint64>(0, was[p] - d))
            continue;
        // The notice names the player, the distance, the new counted total and the excess.
        return ztr("MatchRules", "La distance %1 est %2 : %3 la dépasse de %4.")
            .arg(MatchText::ofName(p == 0 ? name1 : name2, currentLanguage()), QString::number(d), QString::number(now[p]),
                 QString::number(now[p] - d));
    }
    return std::nullopt;
}
