#pragma once
// Standings as the federations rank them.
//
// A pool (or a round robin) ranks its players by
//   1. match points (2 a win, 1 a draw, 0 a loss);
//   2. general average: points over innings in the counted matches, compared exactly as
//      fractions (a/b against c/d), never as doubles;
//   3. best run;
//   4. the result between the tied players: the match points of the matches among them
//      only, then (more than two tied) the general average of those matches; a part of the
//      group still tied is ranked again the same way among itself;
//   5. the best single-match average;
//   6. still tied: the seed order (reference average, then name), so the order is stable.
//
// Forfeits (a withdrawn player's matches not played) follow the competition's choice:
//  - counted: the opponent wins, 2 match points; the forfeit counts as a match (won or
//    lost) but brings no points, no innings and no run to anybody, so no average changes;
//    both players withdrawn: the match counts for nobody;
//  - voided: every match of the withdrawn player, played or not, leaves the pool's
//    standings; the withdrawn player is listed last, with nothing.
// In counted mode a withdrawn player keeps their place by the rules above.
//
// The final ranking:
//  - round robin: the pool's standings;
//  - knockout: the final's winner, the finalist; third and fourth by the third-place match
//    or, without one, the semi-finalists by general average over the competition (then
//    best run, then seed); then the players by the round they reached (the latest first),
//    each round by pool rank, then general average over the competition, best run, seed;
//  - after pools, the players who did not go through follow, by pool rank, then general
//    average, best run, seed; a withdrawn player whose matches were voided comes last.
// The totals of a final line are over the whole competition (pools and knockout); further
// innings never count in an average.
#include "Competition.h"

#include <QString>
#include <vector>

namespace comp {

// The sign of a/b - c/d for a, c >= 0, computed without overflow; a zero denominator reads
// as an average of 0.
int compareRatio(qint64 a, qint64 b, qint64 c, qint64 d);

// What separated a line from the one above it.
enum class Criterion {
    None,              // the first line
    MatchPoints,
    GeneralAverage,
    BestRun,
    HeadToHead,        // the result between the tied players
    BestMatchAverage,
    Seed,              // nothing else told them apart
    Withdrawn,         // voided: listed last
};

struct StandingLine {
    int rank = 0;               // 1-based
    int playerId = 0;
    int matches = 0;            // counted matches, forfeits included
    int wins = 0, draws = 0, losses = 0;
    int forfeits = 0;           // of those, won or lost by forfeit
    qint64 points = 0, innings = 0;
    qint32 bestRun = 0;
    int matchPoints = 0;
    qint64 bestMatchPoints = 0, bestMatchInnings = 0;  // the best single-match average
    bool withdrawn = false;
    Criterion separatedBy = Criterion::None;

    QString averageText() const;           // the general average, "1,235"
    QString bestMatchAverageText() const;
};

// The standings of one pool (index into Competition::pools), best first.
std::vector<StandingLine> poolStandings(const Competition &c, int pool);

struct FinalLine {
    int place = 0;            // 1-based
    int playerId = 0;
    int roundReached = 0;     // the last knockout round played in; 0: not in the knockout
    int pool = -1;            // pools only
    int poolRank = 0;         // pools only
    StandingLine totals;      // over the whole competition (its rank field is the place)
};

struct FinalRanking {
    bool complete = false;    // every fixture decided: the ranking is final
    std::vector<FinalLine> lines;
};

FinalRanking finalRanking(const Competition &c);

} // namespace comp
