#pragma once
// The match as a referee keeps it: the settings of a match (distances, innings limit,
// equalizing inning, shot clock) and the rules that tell, from the sheet alone, whether
// the match is in play, in its equalizing inning or finished, and with what result.
// Nothing here is stored: the state is computed from the rows every time it is needed, so
// an undo, a grid edit, a restart or a crash can never leave it stale.
#include "Sheet.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

struct MatchSettings {
    static QString libre() { return QStringLiteral("Libre"); }
    static QString personnalise() { return QStringLiteral("Personnalisé"); }
    static QString troisBandes() { return QStringLiteral("3 bandes"); }
    // Every discipline the operator can pick, "Personnalisé" last.
    static QStringList disciplines();

    QString discipline = libre();
    qint32 distance[2] = {0, 0};   // points; 0 = no distance for that player
    qint32 limiteReprises = 0;     // 0 = no limit
    bool egalisation = true;       // the equalizing inning is played
    qint32 tempsCoup = 0;          // seconds per shot; 0 = no shot clock
    qint32 alerteCoup = 10;        // seconds left at which the warning starts
    qint32 prolongations = 0;      // extensions per player per match
    bool son = true;               // the shot clock's sounds
    bool prolongationAuto = false; // an extension is spent by itself when the time runs out

    // Bounds of the fields (a value outside them, in the file or typed, is refused).
    static constexpr qint32 maxDistance = 99999;
    static constexpr qint32 maxLimite = 9999;
    static constexpr qint32 maxTempsCoup = 3600;
    static constexpr qint32 maxProlongations = 99;

    bool rulesActive() const { return distance[0] > 0 || distance[1] > 0 || limiteReprises > 0; }
    bool shotClockActive() const { return tempsCoup > 0; }

    // The shot-clock fields of a preset: {tempsCoup, alerteCoup, prolongations}; nullopt
    // for "Personnalisé" or an unknown name. "3 bandes" gives 40 s a shot, the warning at
    // 10 s and extensions by the match's distance (troisBandesExtensions of the longer of
    // the two distances); the other disciplines have no shot clock.
    struct ShotFields {
        qint32 tempsCoup, alerteCoup, prolongations;
        bool operator==(const ShotFields &o) const
        {
            return tempsCoup == o.tempsCoup && alerteCoup == o.alerteCoup
                && prolongations == o.prolongations;
        }
    };
    std::optional<ShotFields> presetFields(const QString &discipline) const;
    ShotFields shotFields() const { return {tempsCoup, alerteCoup, prolongations}; }
    // Extensions per player in three-cushion: 3 in a match to less than 40 points (25, 30,
    // 35), 4 from 40 points on (40, 50); 3 when no distance is set.
    static qint32 troisBandesExtensions(qint32 distance);

    // Picking a discipline fills its shot-clock fields ("Personnalisé" keeps them).
    void applyPreset(const QString &name);
    // The operator changed the shot-clock fields: the discipline becomes "Personnalisé"
    // when they no longer are the preset's own. Distances, limit, equalizing inning and
    // sound belong to no preset and change nothing here.
    void setShotFields(const ShotFields &f);
    // New distances. A preset whose shot-clock fields are still its own follows them (the
    // extensions of "3 bandes" depend on the distance); changed fields stay as they are.
    void setDistances(qint32 d1, qint32 d2);

    bool operator==(const MatchSettings &o) const;
    bool operator!=(const MatchSettings &o) const { return !(*this == o); }
};

// How a draw at the end of a knockout match is decided; none in a pool or a friendly match,
// where a draw stands.
enum class TieBreak {
    None,
    FurtherInnings,   // whole innings more until one player leads after player 2's run
    Referee,          // the referee designates the winner on the scoreboard
};

// The tie-break of the match in progress and, once given, the referee's decision.
struct DrawDecision {
    TieBreak tieBreak = TieBreak::None;
    std::optional<int> refereeWinner;   // 0 or 1, with TieBreak::Referee only
};

enum class MatchPhase {
    Off,        // no distance and no limit: the sheet is kept as it always was
    InPlay,
    Equalizing, // player 1 made the distance; player 2 plays the same inning
    Finished,
};

struct MatchState {
    MatchPhase phase = MatchPhase::Off;
    int playerToPlay = 0;          // 0 or 1, derived from the last row as the turn is
    qint64 total[2] = {0, 0};      // over every row, as the scoreboard shows them
    qint32 innings[2] = {0, 0};    // runs played by each player
    // Points still needed: distance minus total (never below 0); nullopt without distance.
    std::optional<qint64> remaining[2];
    // Finished only:
    int winner = -1;               // 0, 1, or -1 for a draw
    int matchPoints[2] = {0, 0};   // 2 / 1 / 0
    int endRow = -1;               // 0-based row of the inning in which the match ended
    int endPlayer = -1;            // whose run ended it
    // Knockout draws: the regular end was a draw and further innings are played (or ended
    // the match); the draw waits for the referee; how the winner was decided.
    bool furtherInnings = false;
    int regularEndRow = -1;        // the row of the draw that further innings follow
    bool refereePending = false;   // finished, a draw, the referee has not designated a winner
    TieBreak decidedBy = TieBreak::None;

    bool finished() const { return phase == MatchPhase::Finished; }
    // The largest run the player to play may still make: 0 once finished, the points still
    // needed when they have a distance, nullopt when nothing bounds it.
    std::optional<qint64> maxRun() const;
};

// The result of a sheet as every program ranks it (the scoreboard, the print, the club's
// pages and competitions): played with rules, the one MatchRules::evaluate gives, none while
// the match is not over; without rules (a sheet sent over the network carries none), the
// higher total wins and equal totals draw.
struct SheetResult {
    bool decided = false;
    int winner = -1;             // 0, 1, or -1 for a draw
    int matchPoints[2] = {0, 0}; // 2 for a win, 1 for a draw, 0 for a loss
    TieBreak decidedBy = TieBreak::None;   // how a knockout draw was decided
};

class MatchRules {
public:
    // Walks the runs in the order they were played (player 1 opens each inning) and stops
    // at the first run after which the rules end the match; a run entered beyond it (only
    // the grid can put one there) does not change the result.
    // A draw with a tie-break does not stand: with FurtherInnings whole innings follow until
    // one player leads (their points in them compared as shares of their own distances)
    // after player 2's run; with Referee the match ends on the draw, pending the referee's
    // winner until `draw` carries it.
    static MatchState evaluate(const MatchSettings &settings, const std::vector<InningRow> &rows,
                               const DrawDecision &draw = {});

    // The match points of `player` (0 or 1) when `winner` won (-1: a draw): 2, 1 or 0.
    static int matchPoints(int winner, int player);
    // The result of the sheet `rows`; `rules` null, or without a distance or a limit, for a
    // sheet played without rules.
    static SheetResult result(const MatchSettings *rules, const std::vector<InningRow> &rows,
                              const DrawDecision &draw = {});
    // The result of a sheet without rules from its totals alone.
    static SheetResult resultOfTotals(qint64 total1, qint64 total2);

    // The two best runs of a player over the whole sheet, best first (0 where none).
    static std::pair<qint32, qint32> bestTwoRuns(const std::vector<InningRow> &rows, int player);

    // A run of the sheet: 0-based row and player.
    struct RunRef {
        int row = 0;
        int player = 0;
        bool operator==(const RunRef &o) const { return row == o.row && player == o.player; }
    };
    // Whether the run comes after the one that ended the match (in playing order).
    static bool afterEnd(const MatchState &st, RunRef run);
    // The runs the rules count: every run while the match is in play, up to the one that
    // ended it once it is over.
    static void countedTotals(const MatchState &st, const std::vector<InningRow> &rows, qint64 out[2]);
    // The recorded runs that come after the end of a finished match, in playing order.
    static std::vector<RunRef> runsAfterEnd(const MatchState &st, const std::vector<InningRow> &rows);

    // Why the rules refuse to put `value` (null: clear) in a cell of the sheet `rows`, in
    // French, or nullopt when they accept it: a run into an inning after the end of the
    // match, or one that takes a player's counted total past their distance. An edit
    // that lowers an excess already there is accepted; clearing a cell always is.
    static std::optional<QString> refuseEdit(const MatchSettings &settings, const std::vector<InningRow> &rows,
                                             RunRef cell, std::optional<qint32> value,
                                             const QString &name1, const QString &name2,
                                             const DrawDecision &draw = {});
};

// A digit or a point that the rules refused leaves its notice up until the operator
// corrects the run: a validation meanwhile records nothing, so a refused run never turns
// into a recorded 0 or into the digits typed before it.
class RunRefusal {
public:
    void refuse(const QString &notice) { m_notice = notice; }
    void clear() { m_notice.clear(); }
    bool pending() const { return !m_notice.isEmpty(); }
    const QString &notice() const { return m_notice; }

    // Enter, the OK key or the validate button: refused (the notice shows again) while a
    // refusal is pending.
    bool refusesValidation() const { return pending(); }
    // A digit, a point or Backspace corrects the run: the notice goes. Backspace on an
    // empty run then does nothing more: while a refusal is shown it never takes back a
    // recorded run. Returns whether the key still acts.
    bool correct(bool backspace, qint32 runPoints)
    {
        const bool was = pending();
        m_notice.clear();
        return !(was && backspace && runPoints <= 0);
    }

private:
    QString m_notice;
};
