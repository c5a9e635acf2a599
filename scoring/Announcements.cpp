/*
 * Turns scoreboard values into the texts the voice says. Each language's phrases sit in one table
 * row, chosen by the VoiceLanguage value as an index. scoreSnapshot reduces a sheet to plain
 * values through MatchRules::evaluate. announceAfterChange compares two such snapshots and picks
 * Say, Cancel or Nothing. When it says something, it builds phrases through an Announcements
 * object and merges them with join.
 */
#include "Announcements.h"
#include "MatchText.h"

#include <iterator>

namespace {

// One language's phrases. Every template is filled in one pass (QString::arg with several
// arguments), so a name holding "%1" is said as it is written.
struct Phrases {
    // fromCode compares the trimmed, lower-cased input with this field, so every code here has to
    // be lower case.
    const char *code;
    const char *name;
    const char *player;          // a player without a name: "Joueur 2"
    const char *run;             // name, run
    const char *runZero;         // name
    const char *points;          // total
    const char *onePoint;        // a total of 1
    // Only the French row sets it; the other rows say 0 with the plural template, e.g. Dutch "0
    // punten".
    const char *zeroPoints;      // a total of 0 when it takes the singular (French); null: plural
    const char *remaining;       // points still needed
    const char *toPlay;          // name
    const char *equalizing;      // name
    const char *seconds;         // seconds
    const char *oneSecond;
    // Only French is null here. It goes through MatchText::victory and the fixed " à " text in
    // victory().
    const char *victory;         // name, winner's points, loser's points; null: French form
    const char *drawEven;        // points
    const char *draw;            // points 1, points 2
    const char *handicapVictory; // name, points, distance, points, distance; null: French form
    // No row leaves this null: handicapDraw uses it without a check.
    const char *handicapDraw;    // name, points, distance, name, points, distance
};

// French names the winner through MatchText::victory ("Victoire d'Ana"), so its two victory
// templates hold only what follows the name.
const Phrases Tables[] = {
    {"fr", "Français", "Joueur %1", "%1, série de %2", "%1, zéro", "%1 points", "1 point", "0 point", "reste %1",
     "À %1", "Reprise d'égalisation pour %1", "%1 secondes", "1 seconde", nullptr, "Match nul, %1 partout",
     "Match nul, %1 à %2", nullptr, "Match nul, %1 %2 sur %3, %4 %5 sur %6"},
    {"nl", "Nederlands", "Speler %1", "%1, serie van %2", "%1, nul", "%1 punten", "1 punt", nullptr, "nog %1",
     "%1 aan stoot", "Nastoot voor %1", "%1 seconden", "1 seconde", "%1 wint, %2 tegen %3",
     "Gelijkspel, %1 tegen %1", "Gelijkspel, %1 tegen %2", "%1 wint, %2 van %3, tegen %4 van %5",
     "Gelijkspel, %1 %2 van %3, %4 %5 van %6"},
    {"de", "Deutsch", "Spieler %1", "%1, Serie von %2", "%1, null", "%1 Punkte", "ein Punkt", nullptr, "noch %1",
     "%1 am Stoß", "Nachstoß für %1", "%1 Sekunden", "eine Sekunde", "Sieg für %1, %2 zu %3",
     "Unentschieden, %1 zu %1", "Unentschieden, %1 zu %2", "Sieg für %1, %2 von %3, gegen %4 von %5",
     "Unentschieden, %1 %2 von %3, %4 %5 von %6"},
    {"en", "English", "Player %1", "%1, run of %2", "%1, zero", "%1 points", "1 point", nullptr, "%1 to go",
     "%1 to play", "Equalizing inning for %1", "%1 seconds", "1 second", "%1 wins, %2 to %3", "Draw, %1 all",
     "Draw, %1 to %2", "%1 wins, %2 of %3, against %4 of %5", "Draw, %1 %2 of %3, %4 %5 of %6"},
};

// The row is the enum's integer value with no bounds check, so the rows of Tables must follow
// VoiceLanguage's order Fr, Nl, De, En.
const Phrases &table(VoiceLanguage language)
{
    return Tables[int(language)];
}

// The templates are UTF-8 literals, and several hold accented letters, so they are decoded as
// UTF-8 rather than Latin-1.
QString t(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QString n(qint64 value)
{
    return QString::number(value);
}

// A blank or whitespace-only name falls back to the numbered placeholder, one-based: index 1 in
// French gives "Joueur 2".
QString nameOf(const ScoreSnapshot &s, int player, const Announcements &texts)
{
    const QString name = s.names[player].trimmed();
    return name.isEmpty() ? t(table(texts.language()).player).arg(player + 1) : name;
}

} // namespace

QString VoiceLanguages::code(VoiceLanguage language)
{
    return t(table(language).code);
}

std::optional<VoiceLanguage> VoiceLanguages::fromCode(const QString &code)
{
    // " NL " becomes "nl" and matches row 1, which is Nl. An unknown code gives nullopt.
    const QString c = code.trimmed().toLower();
    for (int i = 0; i < int(std::size(Tables)); ++i)
        if (c == QLatin1String(Tables[i].code))
            return VoiceLanguage(i);
    return std::nullopt;
}

QString VoiceLanguages::name(VoiceLanguage language)
{
    return t(table(language).name);
}

ScoreSnapshot scoreSnapshot(const MatchSettings &settings, const std::vector<InningRow> &rows,
                            const QString &name1, const QString &name2, const DrawDecision &draw)
{
    const MatchState st = MatchRules::evaluate(settings, rows, draw);
    ScoreSnapshot s;
    s.names[0] = name1;
    s.names[1] = name2;
    for (int p = 0; p < 2; ++p) {
        s.totals[p] = st.total[p];
        s.runsPlayed[p] = st.innings[p];
        s.distance[p] = settings.distance[p];
        s.remaining[p] = st.remaining[p];
        // Walks the rows from newest to oldest and stops at the first row holding a run for p. If
        // player 2 has not yet played the newest inning, their last run comes from the row before.
        // A player with no run keeps an empty value.
        for (auto r = rows.rbegin(); r != rows.rend() && !s.lastRun[p]; ++r)
            s.lastRun[p] = r->pts[p];
    }
    s.toPlay = st.playerToPlay;
    s.phase = st.phase;
    s.winner = st.winner;
    return s;
}

Announcements::Announcements(VoiceLanguage language) : m_language(language) {}

QString Announcements::run(const QString &name, qint32 points, qint64 total, std::optional<qint64> remaining) const
{
    const Phrases &p = table(m_language);
    QStringList parts;
    // A run of 0 takes its own template, which has no number: "Dupont, zéro".
    parts << (points == 0 ? t(p.runZero).arg(name.trimmed()) : t(p.run).arg(name.trimmed(), n(points)));
    // Total 1 gives the singular word; total 0 gives "0 point" only where the row has zeroPoints;
    // any other total gives the plural template.
    parts << (total == 1 ? t(p.onePoint) : total == 0 && p.zeroPoints ? t(p.zeroPoints) : t(p.points).arg(n(total)));
    // Zero or a negative remainder means the distance is reached, so nothing is added.
    if (remaining && *remaining > 0)
        parts << t(p.remaining).arg(n(*remaining));
    return parts.join(QStringLiteral(", "));
}

QString Announcements::toPlay(const QString &name) const
{
    return t(table(m_language).toPlay).arg(name.trimmed());
}

QString Announcements::equalizing(const QString &name, std::optional<qint64> remaining) const
{
    const Phrases &p = table(m_language);
    QString text = t(p.equalizing).arg(name.trimmed());
    // Same rule as in run: the remainder is only said while it is positive.
    if (remaining && *remaining > 0)
        text += QStringLiteral(", ") + t(p.remaining).arg(n(*remaining));
    return text;
}

QString Announcements::warning(qint32 seconds) const
{
    const Phrases &p = table(m_language);
    // Only exactly 1 second takes the singular phrase.
    return seconds == 1 ? t(p.oneSecond) : t(p.seconds).arg(n(seconds));
}

QString Announcements::victory(const QString &winner, qint64 winnerTotal, qint64 loserTotal) const
{
    const Phrases &p = table(m_language);
    // French row: MatchText::victory names the winner, then the scores follow with the French " à
    // ".
    if (!p.victory)
        return MatchText::victory(winner) + QStringLiteral(", %1 à %2").arg(n(winnerTotal), n(loserTotal));
    return t(p.victory).arg(winner.trimmed(), n(winnerTotal), n(loserTotal));
}

QString Announcements::draw(qint64 total1, qint64 total2) const
{
    const Phrases &p = table(m_language);
    // Equal totals use the one-number form: 50 and 50 gives "Match nul, 50 partout".
    return total1 == total2 ? t(p.drawEven).arg(n(total1)) : t(p.draw).arg(n(total1), n(total2));
}

QString Announcements::handicapVictory(const QString &winner, qint64 winnerTotal, qint32 winnerDistance,
                                       qint64 loserTotal, qint32 loserDistance) const
{
    const Phrases &p = table(m_language);
    // French row again: the winner's name comes from MatchText::victory, and the rest of the
    // phrase is fixed French text.
    if (!p.handicapVictory)
        return MatchText::victory(winner)
            + QStringLiteral(", %1 sur %2, contre %3 sur %4")
                  .arg(n(winnerTotal), n(winnerDistance), n(loserTotal), n(loserDistance));
    return t(p.handicapVictory)
        .arg(winner.trimmed(), n(winnerTotal), n(winnerDistance), n(loserTotal), n(loserDistance));
}

QString Announcements::handicapDraw(const QString &name1, qint64 total1, qint32 distance1, const QString &name2,
                                    qint64 total2, qint32 distance2) const
{
    return t(table(m_language).handicapDraw)
        .arg(name1.trimmed(), n(total1), n(distance1), name2.trimmed(), n(total2), n(distance2));
}

QString Announcements::result(const ScoreSnapshot &s) const
{
    const QString names[2] = {nameOf(s, 0, *this), nameOf(s, 1, *this)};
    // A handicap: both players have a distance, and not the same one.
    const bool handicap = s.distance[0] > 0 && s.distance[1] > 0 && s.distance[0] != s.distance[1];
    if (s.winner < 0)
        return handicap ? handicapDraw(names[0], s.totals[0], s.distance[0], names[1], s.totals[1], s.distance[1])
                        : draw(s.totals[0], s.totals[1]);
    // Draws have already returned, so winner is 0 or 1 here; a winner of 1 gives w = 1 and l = 0.
    const int w = s.winner & 1, l = 1 - w;
    return handicap ? handicapVictory(names[w], s.totals[w], s.distance[w], s.totals[l], s.distance[l])
                    : victory(names[w], s.totals[w], s.totals[l]);
}

QString Announcements::join(const QStringList &phrases)
{
    QStringList out;
    // Each phrase is a copy, so trimming it and capitalizing it leave the caller's list untouched.
    // Phrases that are empty after trimming are dropped, so p[0] always exists.
    for (QString p : phrases) {
        p = p.trimmed();
        if (p.isEmpty())
            continue;
        p[0] = p.at(0).toUpper();
        out << p;
    }
    // For example, {"dupont, zéro, 45 points", "à Durand"} gives "Dupont, zéro, 45 points. À
    // Durand.". With no phrase left, the result is an empty string with no period.
    return out.isEmpty() ? QString() : out.join(QStringLiteral(". ")) + QLatin1Char('.');
}

Announcement announceAfterChange(const ScoreSnapshot &before, const ScoreSnapshot &after,
                                 const Announcements &texts)
{
    Announcement a;
    const int runsBefore = before.runsPlayed[0] + before.runsPlayed[1];
    const int runsAfter = after.runsPlayed[0] + after.runsPlayed[1];
    const bool endedNow = after.phase == MatchPhase::Finished && before.phase != MatchPhase::Finished;

    // Neither player's count may drop. For example, 5/4 then 5/5 counts as a validation, and p is
    // 1 because 5 > 5 is false.
    const bool runsAdded = runsAfter > runsBefore && after.runsPlayed[0] >= before.runsPlayed[0]
        && after.runsPlayed[1] >= before.runsPlayed[1];
    if (runsAdded) {
        // A validation (or two so close that the scoreboard changed once): the last run. Player
        // 1 opens every inning, so they played last when they have one run more than player 2.
        const int p = after.runsPlayed[0] > after.runsPlayed[1] ? 0 : 1;
        // The run's player has no recorded run, so there is nothing to say and the result stays
        // Nothing.
        if (!after.lastRun[p])
            return a;
        QStringList phrases;
        // Once the match is over, what was still needed no longer matters.
        const bool over = after.phase == MatchPhase::Finished;
        phrases << texts.run(nameOf(after, p, texts), *after.lastRun[p], after.totals[p],
                             over ? std::nullopt : after.remaining[p]);
        // The masking keeps the index at 0 or 1 for nameOf and remaining.
        const int next = after.toPlay & 1;
        if (over) {
            phrases << texts.result(after);
        } else if (after.phase == MatchPhase::Equalizing && before.phase != MatchPhase::Equalizing) {
            phrases << texts.equalizing(nameOf(after, next, texts), after.remaining[next]);
        } else {
            phrases << texts.toPlay(nameOf(after, next, texts));
        }
        a.action = Announcement::Say;
        a.text = Announcements::join(phrases);
        return a;
    }
    // Reached only when no run was added, for example a grid edit that finishes the match.
    if (endedNow) {
        a.action = Announcement::Say;
        a.text = Announcements::join({texts.result(after)});
        return a;
    }
    // Any other difference in runs, totals or last runs counts as a correction. For example, 5/5
    // then 5/4 after a run is taken back gives Cancel.
    const bool sheetChanged = runsAfter != runsBefore || before.totals[0] != after.totals[0]
        || before.totals[1] != after.totals[1] || before.lastRun[0] != after.lastRun[0]
        || before.lastRun[1] != after.lastRun[1];
    if (sheetChanged) {
        // Taken back, changed in the grid, a new match: nothing of what was about to be
        // said is true any more, and nothing new is said.
        a.action = Announcement::Cancel;
        return a;
    }
    // Said once, on the change into the warning, and only with seconds left. The kind is Warning,
    // so it is queued at once.
    if (after.shotWarning && !before.shotWarning && after.shotSecondsLeft > 0) {
        a.action = Announcement::Say;
        a.kind = AnnouncementKind::Warning;
        a.text = Announcements::join({texts.warning(after.shotSecondsLeft)});
    }
    return a;
}
