/*
 * Builds pool standings and the final ranking from the fixtures' statuses and recorded results.
 * countedMatches turns each fixture that counts into a Counted record. tally adds these records to
 * one StandingLine per seeded player. rank orders the lines by match points, general average and
 * best run, and hands each group still level to Ranker. Ranker orders a group by the matches among
 * its own players, then by best match average, then by seed, and records on each line the
 * criterion that separated it from the line above. finalRanking reuses the pool standings for pool
 * ranks and places the other players by the knockout round they reached.
 */
#include "Standings.h"

#include "AverageText.h"
#include "Draw.h"

#include <algorithm>
#include <unordered_map>

namespace comp {

// Compares a/b with c/d exactly and without multiplying, returning 1, 0 or -1; a zero or negative
// denominator makes that ratio 0. Example, 7/3 against 9/4: the whole parts are 2 and 2 and the
// remainders 1/3 and 1/4, whose inverses 3 and 4 differ, and the flipped sign makes 7/3 the
// greater.
int compareRatio(qint64 a, qint64 b, qint64 c, qint64 d)
{
    if (b <= 0)
        a = 0, b = 1;
    if (d <= 0)
        c = 0, d = 1;
    // Continued fractions: the whole parts first, then the remainders ra/b and rc/d, which
    // compare as the inverted fractions b/ra and d/rc do, the other way round.
    int sign = 1;
    for (;;) {
        const qint64 qa = a / b, qc = c / d;
        if (qa != qc)
            return qa > qc ? sign : -sign;
        const qint64 ra = a % b, rc = c % d;
        // A zero remainder means that fraction ended at the shared whole part, so it is the
        // smaller one unless both ended; sign carries the inversions made so far.
        if (ra == 0 || rc == 0)
            return ra == rc ? 0 : (ra == 0 ? -sign : sign);
        const qint64 na = b, nb = ra, nc = d, nd = rc;
        // Each step inverts both remainders, Euclid-style, so the numbers shrink until a whole
        // part differs or a remainder reaches zero.
        a = na, b = nb, c = nc, d = nd;
        sign = -sign;
    }
}

QString StandingLine::averageText() const
{
    return ::averageText(points, innings);
}

QString StandingLine::bestMatchAverageText() const
{
    return ::averageText(bestMatchPoints, bestMatchInnings);
}

namespace {

// One counted match as the standings see it.
struct Counted {
    int player[2];
    int matchPoints[2];
    qint64 points[2], innings[2];
    qint32 bestRun[2];
    bool forfeit;
};

// Adds one side of a match to a line: 2 match points count as a win, 1 as a draw, and anything
// else as a loss.
void add(StandingLine &l, const Counted &m, int side)
{
    ++l.matches;
    const int mp = m.matchPoints[side];
    l.matchPoints += mp;
    if (mp == 2)
        ++l.wins;
    else if (mp == 1)
        ++l.draws;
    else
        ++l.losses;
    // A forfeit counts only in the match and result tallies, so its zero points and innings stay
    // out of the averages and the best run.
    if (m.forfeit) {
        ++l.forfeits;
        return;
    }
    l.points += m.points[side];
    l.innings += m.innings[side];
    l.bestRun = std::max(l.bestRun, m.bestRun[side]);
    // The best match average is the highest points per innings in a single match. A match with no
    // innings is skipped, and a tie keeps the earlier match, since only a strictly greater ratio
    // replaces it.
    if (m.innings[side] > 0
        && (l.bestMatchInnings == 0
            || compareRatio(m.points[side], m.innings[side], l.bestMatchPoints, l.bestMatchInnings) > 0)) {
        l.bestMatchPoints = m.points[side];
        l.bestMatchInnings = m.innings[side];
    }
}

// The matches of `fixtures` that count, as the competition's forfeit mode says (voided:
// the pool matches of a withdrawn player are left out; a knockout forfeit always counts).
std::vector<Counted> countedMatches(const Competition &c, const std::vector<const Fixture *> &fixtures)
{
    using State = FixtureStatus::State;
    const bool voided = c.settings.forfeitMode == ForfeitMode::Voided;
    std::vector<Counted> out;
    out.reserve(fixtures.size());
    for (const Fixture *f : fixtures) {
        const FixtureStatus st = fixtureStatus(c, *f);
        // Only played or forfeited fixtures count; all other states are skipped.
        if (st.state != State::Played && st.state != State::Forfeit)
            continue;
        if (voided && f->stage == Stage::Pool
            && (c.withdrawn.count(st.player[0]) || c.withdrawn.count(st.player[1])))
            continue;
        // Points, innings and best runs start at zero, and a forfeit keeps these zeros.
        Counted m{{st.player[0], st.player[1]}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, st.state == State::Forfeit};
        if (m.forfeit) {
            if (st.winner < 0)
                continue;  // both withdrew: nobody's match
            // The forfeit's winner gets the win; the other side keeps 0 match points, which add
            // counts as a loss.
            m.matchPoints[st.winner] = 2;
        } else {
            // A played fixture must have its result recorded, since at throws otherwise.
            const MatchResult &r = c.results.at(f->id);
            for (int s = 0; s < 2; ++s) {
                m.matchPoints[s] = r.side[s].matchPoints;
                m.points[s] = r.side[s].points;
                m.innings[s] = r.side[s].innings;
                m.bestRun[s] = r.side[s].bestRun;
            }
        }
        out.push_back(m);
    }
    return out;
}

struct Table {
    std::vector<StandingLine> lines;                  // in seed order
    std::unordered_map<int, size_t> indexOf;          // player id -> line
};

// The lines stay in seed order, so the stable sorts later fall back on seeding; a match player
// outside `seeded` adds nothing.
Table tally(const std::vector<int> &seeded, const std::vector<Counted> &matches, const Competition &c)
{
    Table t;
    t.lines.resize(seeded.size());
    for (size_t i = 0; i < seeded.size(); ++i) {
        t.lines[i].playerId = seeded[i];
        t.lines[i].withdrawn = c.withdrawn.count(seeded[i]) > 0;
        t.indexOf[seeded[i]] = i;
    }
    for (const Counted &m : matches)
        for (int s = 0; s < 2; ++s) {
            const auto it = t.indexOf.find(m.player[s]);
            if (it != t.indexOf.end())
                add(t.lines[it->second], m, s);
        }
    return t;
}

class Ranker {
public:
    explicit Ranker(const std::vector<Counted> &matches) : m_matches(matches) {}

    // Orders `group` (indexes into lines, in seed order) and sets separatedBy on all but
    // its first line.
    void breakTie(std::vector<StandingLine> &lines, std::vector<size_t> &group) const
    {
        struct Mini {
            int matchPoints = 0;
            qint64 points = 0, innings = 0;
        };
        // The mini table holds every player of the group, with zeros for those who have no match
        // among them, and it counts only matches where both players belong to the group.
        std::unordered_map<int, Mini> mini;
        for (const size_t i : group)
            mini[lines[i].playerId];
        for (const Counted &m : m_matches) {
            const auto a = mini.find(m.player[0]), b = mini.find(m.player[1]);
            if (a == mini.end() || b == mini.end())
                continue;
            a->second.matchPoints += m.matchPoints[0];
            b->second.matchPoints += m.matchPoints[1];
            a->second.points += m.points[0];
            a->second.innings += m.innings[0];
            b->second.points += m.points[1];
            b->second.innings += m.innings[1];
        }
        auto cmpMini = [&](size_t x, size_t y) {
            const Mini &a = mini[lines[x].playerId], &b = mini[lines[y].playerId];
            if (a.matchPoints != b.matchPoints)
                return a.matchPoints > b.matchPoints ? 1 : -1;
            return compareRatio(a.points, a.innings, b.points, b.innings);
        };
        // Stable sorting keeps seed order among players the mini table cannot part.
        std::stable_sort(group.begin(), group.end(), [&](size_t x, size_t y) { return cmpMini(x, y) > 0; });
        std::vector<std::vector<size_t>> parts;
        for (size_t k = 0; k < group.size(); ++k) {
            if (k == 0 || cmpMini(group[k - 1], group[k]) != 0)
                parts.emplace_back();
            parts.back().push_back(group[k]);
        }
        // When the matches among the group part nobody, the order falls to best match average and
        // then to seed.
        if (parts.size() == 1) {
            lastResort(lines, group);
            return;
        }
        std::vector<size_t> ordered;
        // Each later part is separated from the one above by head-to-head. A part still level is
        // ranked again with only the matches among its own players, and this ends because every
        // part is smaller than the group.
        for (auto &part : parts) {
            if (!ordered.empty())
                lines[part.front()].separatedBy = Criterion::HeadToHead;
            if (part.size() > 1) {
                // The recursion may put another line first in the part, so the criterion that
                // separated the part goes to whichever line ends up first.
                const Criterion keep = lines[part.front()].separatedBy;
                breakTie(lines, part);
                lines[part.front()].separatedBy = keep;
            }
            ordered.insert(ordered.end(), part.begin(), part.end());
        }
        group = std::move(ordered);
    }

private:
    static void lastResort(std::vector<StandingLine> &lines, std::vector<size_t> &group)
    {
        auto cmp = [&](size_t x, size_t y) {
            const StandingLine &a = lines[x], &b = lines[y];
            return compareRatio(a.bestMatchPoints, a.bestMatchInnings, b.bestMatchPoints, b.bestMatchInnings);
        };
        std::stable_sort(group.begin(), group.end(), [&](size_t x, size_t y) { return cmp(x, y) > 0; });
        // Lines also equal in best match average stay in seed order and are marked as separated by
        // seed.
        for (size_t k = 1; k < group.size(); ++k)
            lines[group[k]].separatedBy = cmp(group[k - 1], group[k]) != 0 ? Criterion::BestMatchAverage : Criterion::Seed;
    }

    const std::vector<Counted> &m_matches;
};

// Returns 1 when a ranks above b. `by` receives the first criterion that differs and is left
// unchanged when all three are equal.
int comparePrimary(const StandingLine &a, const StandingLine &b, Criterion *by = nullptr)
{
    if (a.matchPoints != b.matchPoints) {
        if (by)
            *by = Criterion::MatchPoints;
        return a.matchPoints > b.matchPoints ? 1 : -1;
    }
    if (const int g = compareRatio(a.points, a.innings, b.points, b.innings)) {
        if (by)
            *by = Criterion::GeneralAverage;
        return g;
    }
    if (a.bestRun != b.bestRun) {
        if (by)
            *by = Criterion::BestRun;
        return a.bestRun > b.bestRun ? 1 : -1;
    }
    return 0;
}

// Ranks the lines of `t` (seed order) with the matches among them.
std::vector<StandingLine> rank(Table t, const std::vector<Counted> &matches, bool withdrawnLast)
{
    std::vector<StandingLine> &lines = t.lines;
    std::vector<size_t> order, last;
    // When withdrawnLast is set, withdrawn players are set aside before sorting and appended at
    // the end in seed order.
    for (size_t i = 0; i < lines.size(); ++i)
        (withdrawnLast && lines[i].withdrawn ? last : order).push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t x, size_t y) { return comparePrimary(lines[x], lines[y]) > 0; });

    const Ranker ranker(matches);
    std::vector<size_t> result;
    // Each run of lines level on the primary criteria is one group. Its first line gets the
    // criterion that separated it from the last line of the group before, or None for the top
    // group; this is written after breakTie, which may change which line is first.
    for (size_t k = 0; k < order.size();) {
        size_t end = k + 1;
        while (end < order.size() && comparePrimary(lines[order[k]], lines[order[end]]) == 0)
            ++end;
        std::vector<size_t> group(order.begin() + long(k), order.begin() + long(end));
        Criterion by = Criterion::None;
        if (k > 0)
            comparePrimary(lines[order[k - 1]], lines[order[k]], &by);
        if (group.size() > 1)
            ranker.breakTie(lines, group);
        lines[group.front()].separatedBy = by;
        result.insert(result.end(), group.begin(), group.end());
        k = end;
    }
    for (const size_t i : last) {
        // Withdrawn lines are marked as placed by withdrawal, except when nobody else is ranked.
        lines[i].separatedBy = result.empty() ? Criterion::None : Criterion::Withdrawn;
        result.push_back(i);
    }
    std::vector<StandingLine> out;
    out.reserve(result.size());
    for (const size_t i : result) {
        out.push_back(lines[i]);
        // Ranks are 1-based positions, so lines still level after every criterion get distinct
        // ranks.
        out.back().rank = int(out.size());
    }
    return out;
}

std::vector<const Fixture *> poolFixtures(const Competition &c, int pool)
{
    std::vector<const Fixture *> out;
    for (const Fixture &f : c.fixtures)
        if (f.stage == Stage::Pool && f.pool == pool)
            out.push_back(&f);
    return out;
}

} // namespace

std::vector<StandingLine> poolStandings(const Competition &c, int pool)
{
    // A pool index out of range gives no standings.
    if (pool < 0 || pool >= int(c.pools.size()))
        return {};
    const std::vector<const Fixture *> fixtures = poolFixtures(c, pool);
    const std::vector<Counted> matches = countedMatches(c, fixtures);
    // Withdrawn players go last only when their pool matches are voided.
    return rank(tally(c.pools[size_t(pool)].players, matches, c), matches,
                c.settings.forfeitMode == ForfeitMode::Voided);
}

FinalRanking finalRanking(const Competition &c)
{
    FinalRanking out;
    // After pools, the ranking is final only once the knockout is drawn and played.
    out.complete = !c.fixtures.empty()
        && (c.settings.format != Format::PoolsThenKnockout || c.knockoutRounds() > 0);
    // Any undecided fixture, pool or knockout, leaves the ranking incomplete.
    for (const Fixture &f : c.fixtures)
        if (!fixtureStatus(c, f).decided())
            out.complete = false;

    // A round robin's final ranking is the standings of its single pool.
    if (c.settings.format == Format::RoundRobin) {
        for (const StandingLine &l : poolStandings(c, 0)) {
            FinalLine fl;
            fl.place = l.rank;
            fl.playerId = l.playerId;
            fl.pool = 0;
            fl.poolRank = l.rank;
            fl.totals = l;
            out.lines.push_back(fl);
        }
        return out;
    }

    // Other formats start from the seed order, with totals over all counted fixtures, pool and
    // knockout alike.
    const std::vector<int> seeded = seedOrder(c.players, c.settings.discipline);
    std::vector<const Fixture *> all;
    for (const Fixture &f : c.fixtures)
        all.push_back(&f);
    const std::vector<Counted> matches = countedMatches(c, all);
    const Table totals = tally(seeded, matches, c);

    struct Entry {
        FinalLine line;
        int tier = 0;     // smaller is better
        int seed = 0;
        bool byAverage = false;  // semi-finalists without a third-place match
    };
    std::vector<Entry> entries;
    std::unordered_map<int, size_t> entryOf;
    for (size_t i = 0; i < seeded.size(); ++i) {
        Entry e;
        e.line.playerId = seeded[i];
        e.line.totals = totals.lines[i];
        e.seed = int(i);
        entryOf[seeded[i]] = entries.size();
        entries.push_back(e);
    }
    const bool voided = c.settings.forfeitMode == ForfeitMode::Voided;
    for (const Pool &p : c.pools)
        for (const StandingLine &l : poolStandings(c, p.index)) {
            Entry &e = entries[entryOf.at(l.playerId)];
            e.line.pool = p.index;
            e.line.poolRank = l.rank;
        }

    const int rounds = c.knockoutRounds();
    // Round reached; the final and the third-place match place their players.
    for (const Fixture &f : c.fixtures) {
        if (f.stage != Stage::Knockout)
            continue;
        const FixtureStatus st = fixtureStatus(c, f);
        // The third-place match is left out, so its players keep the semi-final as the round they
        // reached.
        if (!f.thirdPlace)
            for (int s = 0; s < 2; ++s)
                if (st.player[s] >= 0 && entryOf.count(st.player[s]))
                    entries[entryOf.at(st.player[s])].line.roundReached =
                        std::max(entries[entryOf.at(st.player[s])].line.roundReached, f.round);
    }
    for (Entry &e : entries) {
        // Tiers follow the round reached: with three rounds, a finalist gets 10, a semi-finalist
        // 20 and a quarter-finalist 30. Players who never reached the knockout get 90000, and
        // withdrawn pool players in voided mode get 100000, after them.
        if (e.line.roundReached > 0)
            e.tier = 10 + (rounds - e.line.roundReached) * 10;
        else if (voided && c.withdrawn.count(e.line.playerId) && !c.pools.empty())
            e.tier = 100000;
        else
            e.tier = 90000;
        // Semi-final losers are ranked by average unless the third-place match says.
        if (e.line.roundReached == rounds - 1 && rounds >= 2)
            e.byAverage = true;
    }
    // Once the last round's final or third-place match has a winner, that match overrides the
    // tiers (final 0 and 1, third place 2 and 3), and the third-place players are then ranked by
    // that match instead of by average.
    for (const Fixture &f : c.fixtures) {
        if (f.stage != Stage::Knockout || f.round != rounds)
            continue;
        const FixtureStatus st = fixtureStatus(c, f);
        if (!st.decided() || st.winner < 0)
            continue;
        const int base = f.thirdPlace ? 2 : 0;
        if (st.winnerId() >= 0)
            entries[entryOf.at(st.winnerId())].tier = base + 0;
        if (st.loserId() >= 0)
            entries[entryOf.at(st.loserId())].tier = base + 1;
        if (f.thirdPlace)
            for (const int id : {st.winnerId(), st.loserId()})
                if (id >= 0)
                    entries[entryOf.at(id)].byAverage = false;
    }
    // Within a tier, pool rank comes first unless both players are semi-final losers ranked by
    // average; then general average over all counted matches, best run and seed order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.tier != b.tier)
            return a.tier < b.tier;
        const StandingLine &x = a.line.totals, &y = b.line.totals;
        if (!(a.byAverage && b.byAverage) && a.line.poolRank != b.line.poolRank)
            return a.line.poolRank < b.line.poolRank;
        if (const int g = compareRatio(x.points, x.innings, y.points, y.innings))
            return g > 0;
        if (x.bestRun != y.bestRun)
            return x.bestRun > y.bestRun;
        return a.seed < b.seed;
    });
    for (Entry &e : entries) {
        e.line.place = int(out.lines.size()) + 1;
        e.line.totals.rank = e.line.place;
        // separatedBy is cleared because the standings' tie criteria do not describe this
        // ordering.
        e.line.totals.separatedBy = Criterion::None;
        out.lines.push_back(e.line);
    }
    return out;
}

} // namespace comp
