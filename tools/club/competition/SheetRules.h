#pragma once
// A competition match and the scoreboard's match rules: the one place where this library
// meets them (MatchRules of the core library, the scoreboard's own).
//
// A result is always ranked with the rules the sheet was played with: the winner and the
// match points come from MatchRules::evaluate, never from comparing totals, so a handicap
// match won on the distance with fewer points has the right winner everywhere.
//
// A draw in a knockout is decided as the competition says:
//  - further innings (the default): the rows after the end of the match are further whole
//    innings; after each of player 2's runs, the player with the higher share of their own
//    distance over the further innings leads (plain points when the distances are equal,
//    as at the innings limit), and the first to lead wins. Those points and innings decide
//    the match only: the result's points, innings, best run and average are the match's.
//  - the referee designates the winner on the scoreboard: the result records them.
#include "Competition.h"
#include "MatchRules.h"

#include <optional>
#include <vector>

namespace comp {

// The scoreboard's settings for a fixture: its distances and limit, the competition's
// discipline, equalizing inning and shot clock.
MatchSettings matchSettings(const CompetitionSettings &settings, const MatchTarget &target);

// The settings a table plays a fixture with; nullopt while its players are not both known.
std::optional<MatchSettings> fixtureSettings(const Competition &c, const Fixture &f);

// How a knockout's draw is to be decided, and what the scoreboard said about it.
struct DrawContext {
    bool knockout = false;
    DrawDecider decider = DrawDecider::FurtherInnings;
    std::optional<int> refereeWinner;  // 0 or 1: the player the referee designated
};
// The context of a fixture of the competition (its stage, the competition's choice).
DrawContext drawContext(const Competition &c, const Fixture &f, std::optional<int> refereeWinner = std::nullopt);

// The result of a finished sheet played with `rules` (rows as the scoreboard keeps them,
// an empty last row allowed). Empty on success with *out filled (date and table left to the
// caller), else the French reason (a match not finished, a knockout draw not decided yet).
QString resultFromSheet(const MatchSettings &rules, const std::vector<InningRow> &rows,
                        const DrawContext &draw, MatchResult *out);

// A result typed from the totals of a paper sheet. The winner still comes from the rules:
// the totals must be those of a match that they end (innings equal, or player 2 one fewer
// when player 1 ended it without an equalizing inning). A knockout draw needs the further
// innings' points (`extraInnings` > 0) or the referee's winner, as the competition says.
struct TypedScore {
    qint32 points[2] = {0, 0};
    qint32 innings[2] = {0, 0};
    qint32 bestRun[2] = {0, 0};
    qint32 extraInnings = 0;
    qint32 extraPoints[2] = {0, 0};
};
QString resultFromScore(const MatchSettings &rules, const TypedScore &score, const DrawContext &draw,
                        MatchResult *out);

} // namespace comp
