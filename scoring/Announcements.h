#pragma once
// What a referee calls aloud at the table, as texts for the voice: one table of phrases per
// language, built from plain values, and the choice of what to say after a change of the
// scoreboard (announceAfterChange), made from two snapshots of what it shows. Nothing here
// knows about widgets, sound or the speech engine.
//
// Numbers stay digits: espeak-ng says them in the voice's language ("7" is "sept" with the
// French voice, "zeven" with the Dutch one). Where a language wants a word of its own for
// one ("ein Punkt", not "eins Punkt") the table has it. Phrases are joined with ". " and
// each one starts with a capital: a German or Dutch voice reads a number followed by a
// period and a small letter as an ordinal ("noch 5. van Gerwen" would be "noch fünfte").
#include "MatchRules.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

enum class VoiceLanguage { Fr, Nl, De, En };

namespace VoiceLanguages {
QString code(VoiceLanguage language);                          // "fr", "nl", "de", "en"
std::optional<VoiceLanguage> fromCode(const QString &code);    // any case, spaces around
QString name(VoiceLanguage language);                          // "Français", "Nederlands", ...
} // namespace VoiceLanguages

// How an announcement is queued: after a validation it waits a moment, so that a
// correction right after it cancels it; the shot clock's warning is said at once.
enum class AnnouncementKind { Score, Warning };

// What the scoreboard shows, as plain values; the voice compares two of them.
struct ScoreSnapshot {
    QString names[2];
    qint64 totals[2] = {0, 0};
    qint32 runsPlayed[2] = {0, 0};        // recorded runs of each player
    std::optional<qint32> lastRun[2];     // each player's last recorded run
    int toPlay = 0;                       // 0 or 1
    MatchPhase phase = MatchPhase::Off;
    qint32 distance[2] = {0, 0};          // 0: no distance for that player
    std::optional<qint64> remaining[2];   // points still needed, with a distance
    int winner = -1;                      // finished only: 0, 1, or -1 for a draw
    bool shotWarning = false;             // the shot clock is in its warning
    qint32 shotSecondsLeft = 0;
};

// The snapshot of a sheet under the match's settings, as the scoreboard shows it; the
// shot clock's fields are left to the caller.
ScoreSnapshot scoreSnapshot(const MatchSettings &settings, const std::vector<InningRow> &rows,
                            const QString &name1, const QString &name2, const DrawDecision &draw = {});

// The phrases of one language.
class Announcements {
public:
    explicit Announcements(VoiceLanguage language = VoiceLanguage::Fr);
    VoiceLanguage language() const { return m_language; }

    // "Dupont, série de 7, 45 points, reste 5": the points still needed only when the
    // player has a distance and has not reached it. A run of 0: "Dupont, zéro, 45 points".
    QString run(const QString &name, qint32 points, qint64 total, std::optional<qint64> remaining) const;
    QString toPlay(const QString &name) const;      // "À Durand"
    // "Reprise d'égalisation pour Durand, reste 7".
    QString equalizing(const QString &name, std::optional<qint64> remaining) const;
    QString warning(qint32 seconds) const;          // "10 secondes"
    // The winner's points first: "Victoire de Dupont, 50 à 43".
    QString victory(const QString &winner, qint64 winnerTotal, qint64 loserTotal) const;
    QString draw(qint64 total1, qint64 total2) const; // "Match nul, 50 partout"
    // With different distances the points alone would mislead (the winner may have fewer):
    // each player's points over their distance, "Victoire de Durand, 30 sur 30, contre 45
    // sur 50", "Match nul, Dupont 50 sur 50, Durand 30 sur 30".
    QString handicapVictory(const QString &winner, qint64 winnerTotal, qint32 winnerDistance,
                            qint64 loserTotal, qint32 loserDistance) const;
    QString handicapDraw(const QString &name1, qint64 total1, qint32 distance1, const QString &name2,
                         qint64 total2, qint32 distance2) const;
    // The result of a finished match, from its snapshot.
    QString result(const ScoreSnapshot &s) const;

    // One announcement of several phrases: "Dupont, série de 7, 45 points. À Durand."
    static QString join(const QStringList &phrases);

private:
    VoiceLanguage m_language;
};

// What to do after the scoreboard changed from `before` to `after`.
struct Announcement {
    enum Action {
        Nothing,
        Say,     // queue `text`, as `kind` says
        Cancel,  // a correction: what was about to be said (or is being said) is wrong now
    };
    Action action = Nothing;
    QString text;
    AnnouncementKind kind = AnnouncementKind::Score;
};

// A validation (one run more on the sheet; of two validations between two looks, the
// last): its run and score, then the next player, the equalizing inning or the end of the
// match with its result, in one announcement. A match that ends without a new run (a grid
// edit, new settings): its result. Any other change of the runs (one taken back or changed
// in the grid, a new match): Cancel.
// The shot clock entering its warning: the seconds left, at once. Anything else (names,
// times): Nothing.
Announcement announceAfterChange(const ScoreSnapshot &before, const ScoreSnapshot &after,
                                 const Announcements &texts);
