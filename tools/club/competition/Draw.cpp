/*
 * Turns the players and settings into a draw. seedOrder ranks the players, poolSizes and
 * serpentine share them over pools, and roundRobinOrder orders each pool's matches.
 * drawCompetition ties these together and writes the pools and fixtures into the Competition. A
 * knockout-only competition skips the pools and hands the seeded ids straight to makeBracket. Pool
 * fixtures are numbered from 1 in the interleaved order of play, and drawKnockout later continues
 * above those ids.
 */
#include "Draw.h"
#include "Translation.h"

#include "Knockout.h"

#include <algorithm>
#include <numeric>

namespace comp {

std::vector<int> poolSizes(int players, int baseSize)
{
    // A base below 3 is raised to 3, so a pool of the base size is always a real round robin.
    if (players < 2)
        return {};
    baseSize = std::max(baseSize, 3);
    // Example with base 3: 11 players give 3 pools and a rest of 2, so {5, 3, 3}. With base 4, 11
    // players give {4, 4, 3}.
    const int pools = players / baseSize, rest = players % baseSize;
    // With fewer players than the base there is one pool of everybody, even for 2 players.
    if (pools == 0)
        return {players};
    std::vector<int> sizes(size_t(pools), baseSize);
    if (rest >= 3)
        sizes.push_back(rest);
    else
        sizes[0] += rest;
    return sizes;
}

std::vector<int> seedOrder(const std::vector<Player> &players, const QString &discipline)
{
    std::vector<const Player *> order;
    order.reserve(players.size());
    for (const Player &p : players)
        order.push_back(&p);
    // stable_sort keeps the given order for players equal on average and on both names. A missing
    // average reads as 0 through reference(), so such players come after every player with a
    // positive average.
    std::stable_sort(order.begin(), order.end(), [&](const Player *a, const Player *b) {
        const qint32 ra = a->reference(discipline), rb = b->reference(discipline);
        if (ra != rb)
            return ra > rb;
        // simplified() folds runs of spaces, so stray spacing in imported names does not change
        // the order.
        const int byLast = a->lastName.simplified().compare(b->lastName.simplified(), Qt::CaseInsensitive);
        if (byLast != 0)
            return byLast < 0;
        return a->firstName.simplified().compare(b->firstName.simplified(), Qt::CaseInsensitive) < 0;
    });
    std::vector<int> ids;
    ids.reserve(order.size());
    for (const Player *p : order)
        ids.push_back(p->id);
    return ids;
}

std::vector<std::vector<int>> serpentine(const std::vector<int> &seeded, const std::vector<int> &sizes)
{
    std::vector<std::vector<int>> pools(sizes.size());
    const int capacity = std::accumulate(sizes.begin(), sizes.end(), 0);
    // Players beyond the total capacity are left out; with sizes from poolSizes the capacity
    // equals the player count.
    const int n = std::min(int(seeded.size()), capacity);
    const int count = int(sizes.size());
    bool forward = true;
    // Each pass walks the pools one way and the next pass walks back, skipping full pools. With
    // sizes {4, 3} and seeds 1..7: A 1, B 2; B 3, A 4; A 5, B 6; then B is full, so A takes 7.
    for (int next = 0; next < n; forward = !forward) {
        for (int k = 0; k < count && next < n; ++k) {
            const int p = forward ? k : count - 1 - k;
            if (int(pools[size_t(p)].size()) < sizes[size_t(p)])
                pools[size_t(p)].push_back(seeded[size_t(next++)]);
        }
    }
    return pools;
}

namespace {

bool sameClub(const QString &a, const QString &b)
{
    const QString x = a.simplified();
    // A blank club never matches, not even another blank one.
    return !x.isEmpty() && x.compare(b.simplified(), Qt::CaseInsensitive) == 0;
}

} // namespace

std::vector<std::pair<int, int>> roundRobinOrder(const std::vector<QString> &clubs)
{
    const int n = int(clubs.size());
    std::vector<std::pair<int, int>> berger;
    if (n < 2)
        return berger;
    // The circle method: position 0 stays, the others turn one place each round; an odd
    // count gets a dummy (m - 1 == n), whose opponent sits the round out.
    const int m = n % 2 ? n + 1 : n;
    std::vector<int> circle(static_cast<size_t>(m));
    std::iota(circle.begin(), circle.end(), 0);
    for (int round = 0; round < m - 1; ++round) {
        for (int i = 0; i < m / 2; ++i) {
            int a = circle[size_t(i)], b = circle[size_t(m - 1 - i)];
            if (a >= n || b >= n)
                continue;
            // The fixed player alternates between player 1 and player 2.
            if (i == 0 && round % 2)
                std::swap(a, b);
            berger.emplace_back(a, b);
        }
        // Moves the last entry to position 1 and shifts the rest right, so every place but the
        // fixed one turns.
        std::rotate(circle.begin() + 1, circle.end() - 1, circle.end());
    }

    std::vector<std::pair<int, int>> same, others;
    for (const auto &m2 : berger)
        (sameClub(clubs[size_t(m2.first)], clubs[size_t(m2.second)]) ? same : others).push_back(m2);

    std::vector<std::pair<int, int>> order;
    order.reserve(berger.size());
    for (std::vector<std::pair<int, int>> *group : {&same, &others}) {
        while (!group->empty()) {
            auto pick = group->begin();
            // This choice is greedy and looks only at the previous match. The first pair sharing
            // no player with it is taken, else the group's first pair. That previous match may
            // come from the same-club group.
            if (!order.empty()) {
                const auto &last = order.back();
                const auto rested = std::find_if(group->begin(), group->end(), [&](const std::pair<int, int> &x) {
                    return x.first != last.first && x.first != last.second && x.second != last.first
                        && x.second != last.second;
                });
                if (rested != group->end())
                    pick = rested;
            }
            order.push_back(*pick);
            group->erase(pick);
        }
    }
    return order;
}

QString drawCompetition(Competition &c)
{
    // Every refusal comes before anything is cleared, so a refused draw leaves the previous one
    // intact.
    const QString invalid = validateSettings(c.settings);
    if (!invalid.isEmpty())
        return invalid;
    if (!c.results.empty())
        return ztr("Draw", "Des résultats sont déjà enregistrés : le tirage ne peut plus changer.");
    if (c.players.size() < 2)
        return ztr("Draw", "Il faut au moins deux joueurs pour une compétition.");
    // Fixtures refer to players by id only, so two equal ids could not be told apart.
    std::set<int> ids;
    for (const Player &p : c.players)
        if (!ids.insert(p.id).second)
            return ztr("Draw", "Deux joueurs ont le même identifiant (%1).").arg(p.id);

    c.pools.clear();
    c.fixtures.clear();
    const std::vector<int> seeded = seedOrder(c.players, c.settings.discipline);

    // Entrants get pool -1 and tier 0, so separatePools finds no same-pool clash and the seed
    // order stands.
    if (c.settings.format == Format::Knockout) {
        std::vector<Entrant> entrants;
        for (const int id : seeded)
            entrants.push_back({id, -1, 0});
        c.fixtures = makeBracket(entrants, c.settings.thirdPlaceMatch, 1);
        return {};
    }

    const std::vector<int> sizes = c.settings.format == Format::RoundRobin
        ? std::vector<int>{int(seeded.size())}
        : poolSizes(int(seeded.size()), c.settings.poolSize);
    const std::vector<std::vector<int>> spread = serpentine(seeded, sizes);

    std::vector<std::vector<Fixture>> perPool;
    int longest = 0;
    for (size_t p = 0; p < spread.size(); ++p) {
        c.pools.push_back({int(p), spread[p]});
        std::vector<QString> clubs;
        for (const int id : spread[p])
            clubs.push_back(c.player(id)->club);
        std::vector<Fixture> matches;
        for (const auto &pair : roundRobinOrder(clubs)) {
            Fixture f;
            f.stage = Stage::Pool;
            f.pool = int(p);
            // position is the match's place within its own pool and is set before the interleaving
            // below.
            f.position = int(matches.size());
            f.slot[0] = Slot::player(spread[p][size_t(pair.first)]);
            f.slot[1] = Slot::player(spread[p][size_t(pair.second)]);
            matches.push_back(f);
        }
        longest = std::max(longest, int(matches.size()));
        perPool.push_back(std::move(matches));
    }
    // The pools' matches interleaved (first match of every pool, then the second, ...), so
    // the tables share the pools and every pool ends about the same time.
    int nextId = 1;
    // Example: pools with 10 and 3 matches give A1, B1, A2, B2, A3, B3, then A4..A10, with ids 1,
    // 2, 3... in that order.
    for (int k = 0; k < longest; ++k)
        for (const auto &matches : perPool)
            if (k < int(matches.size())) {
                c.fixtures.push_back(matches[size_t(k)]);
                c.fixtures.back().id = nextId++;
            }
    return {};
}

} // namespace comp
