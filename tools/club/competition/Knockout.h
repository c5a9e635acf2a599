#pragma once
// The knockout: its seeds, its bracket and its draw.
//
// Seeds from the pools: the qualifiers of every pool by pool rank (all pool winners first,
// then all runners-up), each rank ordered by general average in the pools, then best run,
// then the pool's order (A first). A withdrawn player never goes through: the next of the
// pool takes the place. A knockout alone is seeded by reference average (Draw's order).
//
// The bracket has the size of the next power of two; the seeds are placed by standard
// seeding (for 8: 1 v 8, 4 v 5, 3 v 6, 2 v 7; seed 1 at the top, seed 2 at the bottom), so
// the missing seeds are byes for the best ones. A bye makes no fixture: the seed appears
// directly in the second round. Two players of the same pool are kept apart in the first
// round where the seeding allows: the lower seed of such a pair changes place with the
// nearest seed of the same pool rank for which neither pair then joins one pool; when no
// such seed exists (one pool, say) the pair stays.
//
// A round's fixture names its feeders (the winners of two fixtures of the round before, or
// a seed that had a bye); its players are known once both feeders are decided (see
// fixtureStatus). The optional third-place match is between the semi-final losers and is
// played before the final.
#include "Competition.h"

#include <vector>

namespace comp {

// The seed (1-based) on each line of a bracket of `size` lines (a power of two), top to
// bottom; lines 2i and 2i+1 meet in the first round.
std::vector<int> bracketSeeds(int size);

struct Entrant {
    int playerId = 0;
    int pool = -1;  // -1 for a knockout alone
    int tier = 0;   // the pool rank it qualified with; swaps stay within a tier
};

// The fixtures of a bracket for entrants given in seed order (ids from `firstId` on), in
// order of play: round by round from the top, the third-place match before the final.
std::vector<Fixture> makeBracket(const std::vector<Entrant> &seeded, bool thirdPlace, int firstId);

// The qualifiers of the pools in seed order; refused while a pool has a match to play.
QString knockoutEntrants(const Competition &c, std::vector<Entrant> *seeded);

// Draws the knockout after the pools (settings.qualifiersPerPool per pool). Refused while
// pools are unfinished or once the knockout is drawn.
QString drawKnockout(Competition &c);

// Takes the knockout draw back (to correct a pool result, say); refused once a knockout
// result is recorded.
QString cancelKnockout(Competition &c);

} // namespace comp
