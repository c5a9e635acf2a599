#pragma once
// The draw of a competition: how many pools of what size, the seeding by reference
// average, the serpentine spread over the pools and the order of play inside a pool.
//
// Pool sizes for N players and a base size b (3 by default, 3 to 8):
//  - N / b pools of b; the remainder r = N mod b goes to the first pool when r is 1 or 2
//    (base 3: a remainder of 1 makes one pool of 4, of 2 one pool of 5); with a base of 4
//    or more and a remainder of 3 or more, the remainder makes one more, smaller pool, the
//    last (a pool of 3 or more is a real round robin);
//  - fewer than b players: one pool of everybody (N = 2 is a single match); with base 3,
//    N = 4 and N = 5 make one pool of 4 and of 5.
//
// Serpentine: seed 1 to the first pool, seed 2 to the second, ..., back from the last pool
// on the next row, and so on, skipping the pools that are full. Pool A thus gets seeds 1,
// 2k, 2k+1, ... (k pools) and, being the larger pool, the extra seeds at the end.
#include "Competition.h"

#include <QString>
#include <utility>
#include <vector>

namespace comp {

// The sizes of the pools, the larger first; empty for fewer than two players.
std::vector<int> poolSizes(int players, int baseSize = 3);

// Player ids best first: reference average in the discipline (highest first), then last
// name and first name (case ignored), then the order given.
std::vector<int> seedOrder(const std::vector<Player> &players, const QString &discipline);

// Spreads ids given in seed order over pools of the given sizes, serpentine.
std::vector<std::vector<int>> serpentine(const std::vector<int> &seeded, const std::vector<int> &sizes);

// The order of play of a round robin between `clubs.size()` players (positions 0..n-1, the
// first in seed order), as pairs of positions, first = the sheet's player 1. A Berger-style
// schedule (the circle method: in each round everybody plays at most once), taken round by
// round; then the pairs of players of the same club (an empty club is nobody's club) are
// moved first, so that nobody can arrange a result at the end; finally, keeping that
// grouping, a match whose players both sat out the previous match comes before one that
// would have a player play twice in a row.
std::vector<std::pair<int, int>> roundRobinOrder(const std::vector<QString> &clubs);

// Draws the competition from its players and settings: the pools and their matches (a
// round robin is one pool of everybody), or the knockout bracket for a knockout alone.
// Refused once a result is recorded; a draw again replaces the previous one.
QString drawCompetition(Competition &c);

} // namespace comp
