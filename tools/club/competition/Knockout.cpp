/*
 * Builds and removes the knockout stage. bracketSeeds lays seeds on bracket lines, and
 * separatePools moves entrants so players of one pool avoid each other in round one. makeBracket
 * turns the lines into fixtures whose later slots name the fixtures feeding them. knockoutEntrants
 * turns the pool standings into seeded entrants, drawKnockout appends the bracket after the pool
 * fixtures, and cancelKnockout removes it while no knockout result exists.
 */
#include "Knockout.h"
#include "Translation.h"

#include "Standings.h"

#include <algorithm>
#include <cstdlib>

namespace comp {

std::vector<int> bracketSeeds(int size)
{
    // Each doubling pairs seed s with n + 1 - s. Size 8 gives 1, 8, 5, 4, 3, 6, 7, 2: adjacent
    // lines meet in round one, and seeds 1 and 2 can meet only in the final.
    std::vector<int> lines{1};
    if (size < 2)
        return lines;
    lines = {1, 2};
    while (int(lines.size()) < size) {
        const int n = int(lines.size()) * 2;
        std::vector<int> next;
        next.reserve(size_t(n));
        for (size_t i = 0; i < lines.size(); ++i) {
            const int s = lines[i], o = n + 1 - s;
            // Alternating, so seed 2 ends at the bottom and each half mirrors the other.
            if (i % 2 == 0) {
                next.push_back(s);
                next.push_back(o);
            } else {
                next.push_back(o);
                next.push_back(s);
            }
        }
        lines = std::move(next);
    }
    return lines;
}

namespace {

int bracketSize(int entrants)
{
    // This is the smallest power of two not below the count: 6 entrants give 8 lines, so seeds 1
    // and 2 get byes.
    int size = 1;
    while (size < entrants)
        size *= 2;
    return size;
}

// Entrant at each seed (index seed - 1), after the first-round same-pool swaps.
std::vector<Entrant> separatePools(std::vector<Entrant> bySeed, const std::vector<int> &lines)
{
    const int q = int(bySeed.size());
    std::vector<int> lineOf(lines.size() + 1);
    for (size_t l = 0; l < lines.size(); ++l)
        lineOf[size_t(lines[l])] = int(l);
    auto opponentSeed = [&](int seed) { return lines[size_t(lineOf[size_t(seed)] ^ 1)]; };
    auto clash = [&](int seed) {
        const int other = opponentSeed(seed);
        // A bye line (seed above q) never clashes, and neither does pool -1.
        if (seed > q || other > q)
            return false;
        const Entrant &a = bySeed[size_t(seed - 1)], &b = bySeed[size_t(other - 1)];
        return a.pool >= 0 && a.pool == b.pool;
    };
    for (size_t l = 0; l + 1 < lines.size(); l += 2) {
        // The worse seed of the pair is the one moved, so the better seeds keep their places.
        const int x = std::max(lines[l], lines[l + 1]);
        if (!clash(x))
            continue;
        std::vector<int> candidates;
        // Only entrants of the same tier may swap, so a pool winner never takes a runner-up's
        // seed. The nearest seeds are tried first, and on equal distance the lower seed goes
        // first.
        for (int y = 1; y <= q; ++y)
            if (y != x && opponentSeed(x) != y && bySeed[size_t(y - 1)].tier == bySeed[size_t(x - 1)].tier)
                candidates.push_back(y);
        std::stable_sort(candidates.begin(), candidates.end(),
                         [&](int a, int b) { return std::abs(a - x) < std::abs(b - x); });
        // A swap is kept only if neither moved entrant clashes; if none works, the pair stays a
        // same-pool match. Example: seeds 1 A1, 2 B1, 3 B2, 4 A2 give pairs (1,4) and (3,2).
        // Swapping seeds 4 and 3 turns these into A1 v B2 and A2 v B1.
        for (const int y : candidates) {
            std::swap(bySeed[size_t(x - 1)], bySeed[size_t(y - 1)]);
            if (!clash(x) && !clash(y))
                break;
            std::swap(bySeed[size_t(x - 1)], bySeed[size_t(y - 1)]);
        }
    }
    return bySeed;
}

} // namespace

std::vector<Fixture> makeBracket(const std::vector<Entrant> &seeded, bool thirdPlace, int firstId)
{
    std::vector<Fixture> fixtures;
    const int q = int(seeded.size());
    if (q < 2)
        return fixtures;
    const int size = bracketSize(q);
    const std::vector<int> lines = bracketSeeds(size);
    const std::vector<Entrant> bySeed = separatePools(seeded, lines);

    int nextId = firstId;
    // What each line of the current round sends to the next: a seed that had a bye, or
    // the winner of a fixture. The better seed of a first-round pair is player 1.
    std::vector<Slot> feeders;
    std::vector<int> feederFixture;  // fixture id, or 0 for a bye
    for (int i = 0; i < size / 2; ++i) {
        const int a = std::min(lines[size_t(2 * i)], lines[size_t(2 * i + 1)]);
        const int b = std::max(lines[size_t(2 * i)], lines[size_t(2 * i + 1)]);
        // The partner line is empty, so the better seed goes straight on as a Player slot. No
        // fixture is made, though the pair still uses up a position.
        if (b > q) {
            feeders.push_back(Slot::player(bySeed[size_t(a - 1)].playerId));
            feederFixture.push_back(0);
            continue;
        }
        Fixture f;
        f.id = nextId++;
        f.stage = Stage::Knockout;
        f.round = 1;
        f.position = i;
        f.slot[0] = Slot::player(bySeed[size_t(a - 1)].playerId);
        f.slot[1] = Slot::player(bySeed[size_t(b - 1)].playerId);
        fixtures.push_back(f);
        feeders.push_back(Slot::winnerOf(f.id));
        feederFixture.push_back(f.id);
    }

    // rounds is log2(size): 8 lines give 3 rounds.
    int rounds = 1;
    while (size >> rounds > 1)
        ++rounds;
    for (int round = 2; round <= rounds; ++round) {
        // Before the final, feederFixture holds the two semi-finals (0 for a semi-final
        // that a bye replaced: its "loser" is nobody, and the third place goes unplayed).
        if (round == rounds && thirdPlace) {
            Fixture third;
            third.id = nextId++;
            third.stage = Stage::Knockout;
            third.round = rounds;
            // The third-place match takes position 1 in the final's round. The final is made just
            // after it, with position 0 and the next id.
            third.position = 1;
            third.thirdPlace = true;
            for (int s = 0; s < 2; ++s)
                third.slot[s] = feederFixture[size_t(s)] ? Slot::loserOf(feederFixture[size_t(s)]) : Slot::bye();
            fixtures.push_back(third);
        }
        std::vector<Slot> next;
        std::vector<int> nextFixture;
        // Consecutive feeders meet, so a player who had a bye now faces the winner of the
        // neighbouring pair.
        for (size_t i = 0; i + 1 < feeders.size(); i += 2) {
            Fixture f;
            f.id = nextId++;
            f.stage = Stage::Knockout;
            f.round = round;
            f.position = int(i / 2);
            f.slot[0] = feeders[i];
            f.slot[1] = feeders[i + 1];
            fixtures.push_back(f);
            next.push_back(Slot::winnerOf(f.id));
            nextFixture.push_back(f.id);
        }
        feeders = std::move(next);
        feederFixture = std::move(nextFixture);
    }
    return fixtures;
}

QString knockoutEntrants(const Competition &c, std::vector<Entrant> *seeded)
{
    seeded->clear();
    int open = 0;
    // Only Waiting and Ready pool fixtures hold the draw back; forfeits and the other decided
    // states count as finished.
    for (const Fixture &f : c.fixtures)
        if (f.stage == Stage::Pool && !fixtureStatus(c, f).decided())
            ++open;
    if (open > 0)
        return open == 1 ? ztr("Knockout", "Il reste 1 match de poule à jouer.")
                         : ztr("Knockout", "Il reste %1 matchs de poule à jouer.").arg(open);

    struct Qualifier {
        Entrant e;
        const StandingLine *line;
    };
    std::vector<std::vector<StandingLine>> tables;
    tables.reserve(c.pools.size());
    // tables is filled before any pointer into it is taken and never grows afterwards, so the
    // StandingLine pointers stay valid through the sort.
    for (const Pool &p : c.pools)
        tables.push_back(poolStandings(c, p.index));
    std::vector<Qualifier> qualifiers;
    // The first perPool lines of a pool that are not withdrawn qualify. A withdrawn player's place
    // passes to the next line, and tier 1 is the pool winner.
    const int perPool = std::clamp(c.settings.qualifiersPerPool, 1, 2);
    for (size_t p = 0; p < tables.size(); ++p) {
        int tier = 0;
        for (const StandingLine &l : tables[p]) {
            if (tier >= perPool)
                break;
            if (l.withdrawn)
                continue;
            qualifiers.push_back({{l.playerId, int(p), ++tier}, &l});
        }
    }
    // All pool winners come before all runners-up. Within a tier the order is the average as
    // compareRatio orders it, then the higher best run, then the pool order.
    std::stable_sort(qualifiers.begin(), qualifiers.end(), [](const Qualifier &a, const Qualifier &b) {
        if (a.e.tier != b.e.tier)
            return a.e.tier < b.e.tier;
        const int byAverage = compareRatio(a.line->points, a.line->innings, b.line->points, b.line->innings);
        if (byAverage != 0)
            return byAverage > 0;
        return a.line->bestRun > b.line->bestRun;
    });
    for (const Qualifier &q : qualifiers)
        seeded->push_back(q.e);
    return {};
}

QString drawKnockout(Competition &c)
{
    if (c.settings.format != Format::PoolsThenKnockout)
        return ztr("Knockout", "Cette compétition n'a pas de phase finale après des poules.");
    if (c.knockoutRounds() > 0)
        return ztr("Knockout", "La phase finale est déjà tirée.");
    std::vector<Entrant> seeded;
    const QString e = knockoutEntrants(c, &seeded);
    if (!e.isEmpty())
        return e;
    if (seeded.size() < 2)
        return ztr("Knockout", "Il faut au moins deux qualifiés pour une phase finale.");
    int firstId = 1;
    // New ids start above every existing id, so knockout ids never collide with pool ids.
    for (const Fixture &f : c.fixtures)
        firstId = std::max(firstId, f.id + 1);
    const std::vector<Fixture> bracket = makeBracket(seeded, c.settings.thirdPlaceMatch, firstId);
    c.fixtures.insert(c.fixtures.end(), bracket.begin(), bracket.end());
    return {};
}

QString cancelKnockout(Competition &c)
{
    // A single knockout result refuses the whole cancel. The pool fixtures and their results are
    // never touched, and remove_if keeps the pool order of play.
    for (const Fixture &f : c.fixtures)
        if (f.stage == Stage::Knockout && c.results.count(f.id))
            return ztr("Knockout", "Un match de la phase finale a déjà un résultat : le tirage ne peut plus être annulé.");
    c.fixtures.erase(std::remove_if(c.fixtures.begin(), c.fixtures.end(),
                                    [](const Fixture &f) { return f.stage == Stage::Knockout; }),
                     c.fixtures.end());
    return {};
}

} // namespace comp
