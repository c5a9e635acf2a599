#pragma once
// A competition day as plain data: the players, the settings the organiser chose, the
// pools, the fixtures (pool matches and knockout matches, in order of play), the results
// as the tables sent them back, and the players who withdrew.
//
// Only what a person decided is stored here. What follows from it (who plays a knockout
// match, a forfeit, a walkover, the standings) is derived every time it is asked for, so
// a corrected result or a late withdrawal can never leave it stale.
//
// Ids are the caller's integers (the storage's row ids); names are QStrings. Every
// function that refuses something returns the French text to show, empty on success.
#include "Handicap.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace comp {

struct Player {
    int id = 0;
    // Two fields, so nothing has to guess where the first name ends: the last name is
    // shown in capitals, the first name as typed ("DUPONT Jean").
    QString lastName;
    QString firstName;
    QString licence;   // the federation's licence number, as text (leading zeros kept)
    QString club;      // empty: no club (never "the same club" as anybody)
    QMap<QString, qint32> referenceAverage;  // discipline -> thousandths; absent = none

    qint32 reference(const QString &discipline) const { return referenceAverage.value(discipline, 0); }
    QString displayName() const;  // "DUPONT Jean"
};

// One name field split into last and first name, for imports that have only one: the
// leading words written wholly in capitals are the last name ("LE GALL Anne-Marie"); with
// no such word, the first word is the last name, as federation lists write "Nom Prénom".
struct SplitName {
    QString lastName, firstName;
};
SplitName splitName(const QString &fullName);

enum class Format {
    RoundRobin,         // one pool of everybody (a club championship)
    PoolsThenKnockout,
    Knockout,           // seeded by reference average
};

// How a draw in a knockout match is decided.
enum class DrawDecider {
    FurtherInnings,     // whole innings more until one leads after player 2's run (default)
    Referee,            // the referee designates the winner on the scoreboard
};

// What a withdrawn player's remaining pool matches become.
enum class ForfeitMode {
    Counted,  // the opponent wins with 2 match points; no points nor innings for anybody
    Voided,   // every match of the withdrawn player, played or not, leaves the pool's standings
};

struct CompetitionSettings {
    QString name;
    QString discipline = QStringLiteral("Libre");
    Format format = Format::RoundRobin;
    qint32 distance = 0;      // the same for all, when there is no handicap; 0 = none
    qint32 inningsLimit = 0;  // 0 = none
    bool handicap = false;    // distance and limit per player from the handicap table
    HandicapTable handicapTable;
    bool egalisation = true;  // the equalizing inning is played
    qint32 tempsCoup = 0;     // the shot clock, as the scoreboard's settings
    qint32 alerteCoup = 10;
    qint32 prolongations = 0;
    bool prolongationAuto = false;  // an extension is spent by itself when the time runs out
    int poolSize = 3;         // base size of the pools, 3 .. 8
    int qualifiersPerPool = 2;  // 1 or 2, chosen after the pools
    bool thirdPlaceMatch = false;
    DrawDecider drawDecider = DrawDecider::FurtherInnings;
    ForfeitMode forfeitMode = ForfeitMode::Counted;
    QStringList tables;       // the tables in use, in the organiser's order
};

enum class Stage { Pool, Knockout };

// Where a knockout player comes from. Pool matches have two Player slots.
struct Slot {
    enum class Kind { Player, WinnerOf, LoserOf, Bye };
    Kind kind = Kind::Bye;
    int ref = 0;  // the player's id, or the feeding fixture's id

    static Slot player(int id) { return {Kind::Player, id}; }
    static Slot winnerOf(int fixture) { return {Kind::WinnerOf, fixture}; }
    static Slot loserOf(int fixture) { return {Kind::LoserOf, fixture}; }
    static Slot bye() { return {Kind::Bye, 0}; }
};

struct Fixture {
    int id = 0;
    Stage stage = Stage::Pool;
    int pool = -1;          // pool index (0 = "A") for a pool match
    int round = 0;          // knockout: 1 = the first round, the final is the last
    int position = 0;       // pool: place in the pool's order of play; knockout: place in
                            // its round from the top of the bracket (0-based)
    bool thirdPlace = false;
    Slot slot[2];           // slot 0 is the sheet's player 1
};

struct Pool {
    int index = 0;
    std::vector<int> players;  // in seed order
};

// How a match's winner was found.
enum class Decision {
    Rules,           // the distance or the innings limit (or a draw, in a pool)
    FurtherInnings,  // a knockout draw decided by further whole innings
    Referee,         // a knockout draw decided by the referee
};

struct SideResult {
    // The match proper: further innings played to decide a knockout draw are not in these
    // (they are in MatchResult::extra*), so they never change an average.
    qint32 points = 0;
    qint32 innings = 0;
    qint32 bestRun = 0;
    qint32 distance = 0;     // the distance this player played to; 0 = none
    int matchPoints = 0;     // 2 / 1 / 0
};

struct MatchResult {
    SideResult side[2];      // side 0 is the fixture's slot 0
    qint32 inningsLimit = 0;
    int winner = -1;         // 0, 1, or -1 for a draw (pools only)
    Decision decidedBy = Decision::Rules;
    qint32 extraInnings = 0;       // further innings played (FurtherInnings)
    qint32 extraPoints[2] = {0, 0};
    QDate date;                    // the day the match was played
    QString table;                 // the table it was played on, as the competition names it
};

struct Competition {
    CompetitionSettings settings;
    std::vector<Player> players;
    std::vector<Pool> pools;
    std::vector<Fixture> fixtures;         // in order of play: pools' first, then knockout's
    std::map<int, MatchResult> results;    // fixture id -> result
    std::set<int> withdrawn;               // player ids

    const Player *player(int id) const;
    const Fixture *fixture(int id) const;
    int knockoutRounds() const;            // 0 before the knockout is drawn
};

// Empty when the settings can be used, else the French text of the first fault.
QString validateSettings(const CompetitionSettings &settings);

// A player's distance and limit: from the handicap table, or the competition's own.
Target playerTarget(const CompetitionSettings &settings, const Player &player);

// What a match is played to. With a handicap the two limits may differ: the match keeps
// the larger one (no limit when either has none), so nobody's match is cut before their
// own limit.
struct MatchTarget {
    qint32 distance[2] = {0, 0};
    qint32 inningsLimit = 0;
};
MatchTarget matchTarget(const CompetitionSettings &settings, const Player &p1, const Player &p2);
// "120 / 90 points · 30 reprises" ("120 points" when the distances are equal); empty with
// neither distance nor limit.
QString targetText(const MatchTarget &t);

// What a fixture stands at, derived from the draw, the results and the withdrawals.
struct FixtureStatus {
    enum class State {
        Waiting,   // a knockout feeder is not decided yet
        Ready,     // both players known, no result: to be played
        Played,    // a result is recorded
        Forfeit,   // not played, a player withdrew (both: no winner)
        Walkover,  // a knockout slot is empty (a bye): the other player goes through unplayed
        Void,      // both slots empty
    };
    State state = State::Waiting;
    int player[2] = {-1, -1};  // ids; -1 while unknown or for an empty slot
    int winner = -1;           // side 0 or 1 once decided; -1 for a draw or nobody
    bool decided() const { return state != State::Waiting && state != State::Ready; }
    // The winner's and loser's ids once decided (-1: nobody).
    int winnerId() const { return winner < 0 ? -1 : player[winner]; }
    int loserId() const { return winner < 0 ? -1 : player[1 - winner]; }
};
FixtureStatus fixtureStatus(const Competition &c, const Fixture &f);

// The next fixture a free table should play: the first in order of play that is Ready,
// not already on a table (`onTables`) and whose players are not playing on another table.
std::optional<int> nextFixture(const Competition &c, const std::set<int> &onTables);

// Records (or corrects) a fixture's result after checking it fits the fixture: both
// players known, a winner in a knockout, match points that follow the winner. A pool
// result is refused once the knockout is drawn (cancel the knockout first), and a knockout
// winner cannot change once the next match has a result.
QString recordResult(Competition &c, int fixtureId, const MatchResult &result);
// Takes a result back, under the same conditions.
QString clearResult(Competition &c, int fixtureId);

// The player withdraws: their fixtures still to play become forfeits (see ForfeitMode);
// in a knockout their next opponent goes through.
QString withdraw(Competition &c, int playerId);

// "A" .. "Z", then "AA", "AB", ...
QString poolName(int index);
// The phase of a fixture as the pages and the tables name it: "Poule" (one pool), "Poule A",
// or the knockout's round ("Demi-finales").
QString phaseName(const Competition &c, const Fixture &f);
// "Finale", "Demi-finales", "Quarts de finale", "Huitièmes de finale", "Seizièmes de
// finale", else "Tour n"; "Match pour la 3e place" for that match.
QString roundName(int rounds, int round, bool thirdPlace = false);

} // namespace comp
