/*
 * Reads and writes the "MATCH" section of an IniFile in two shapes: the scoreboard's own settings
 * (match settings, draw decision, extensions used) and the print program's summary of a refereed
 * match. Integer settings go through readBounded, which falls back to a key's default when the
 * stored value lies outside its range. Draw keys and ProlongationAuto are written only once set or
 * already in the file, while the other settings keys are always written. printInfo builds its
 * summary by running MatchRules::evaluate on the sheet; writePrint and readPrint store and load
 * that summary under their own key list.
 */
#include "MatchIni.h"

#include "IniFile.h"
#include "MatchText.h"

#include <algorithm>

namespace {

// Every key that present() looks for, including the extension and draw keys, so a file holding
// only one of those still counts as having the section.
const char *const keys[] = {"Discipline",   "Distance1",  "Distance2",     "LimiteReprises",
                            "Egalisation",  "TempsCoup",  "AlerteCoup",    "Prolongations",
                            "Son",          "ProlongationsUtilisees1", "ProlongationsUtilisees2",
                            "ProlongationAuto", "Departage", "DecisionArbitre"};

// Whatever readInteger returns is checked against lo..hi inclusive; outside it the default wins,
// e.g. Distance1 = 100000 against maxDistance 99999 reads as 0.
qint32 readBounded(const IniFile &ini, const char *key, qint32 def, qint32 lo, qint32 hi)
{
    const qint32 v = ini.readInteger(MatchIni::section(), QLatin1String(key), def);
    return (v < lo || v > hi) ? def : v;
}

} // namespace

// The scan stops at the first key that ini.value reports.
bool MatchIni::present(const IniFile &ini)
{
    for (const char *k : keys)
        if (ini.value(section(), QLatin1String(k)))
            return true;
    return false;
}

MatchSettings MatchIni::read(const IniFile &ini)
{
    MatchSettings s;
    // The struct's own discipline ("Libre") is the fallback, so an absent key reads as "Libre" and
    // only an unknown name becomes "Personnalisé"; the shot-clock fields are then read as stored,
    // not taken from the preset.
    const QString d = ini.readString(section(), QStringLiteral("Discipline"), s.discipline);
    s.discipline = MatchSettings::disciplines().contains(d) ? d : MatchSettings::personnalise();
    s.distance[0] = readBounded(ini, "Distance1", 0, 0, MatchSettings::maxDistance);
    s.distance[1] = readBounded(ini, "Distance2", 0, 0, MatchSettings::maxDistance);
    s.limiteReprises = readBounded(ini, "LimiteReprises", 0, 0, MatchSettings::maxLimite);
    // Only 0 or 1 pass the bounds, and anything else gives the default 1, so the equalizing inning
    // stays on.
    s.egalisation = readBounded(ini, "Egalisation", 1, 0, 1) == 1;
    s.tempsCoup = readBounded(ini, "TempsCoup", 0, 0, MatchSettings::maxTempsCoup);
    s.alerteCoup = readBounded(ini, "AlerteCoup", 10, 0, MatchSettings::maxTempsCoup);
    s.prolongations = readBounded(ini, "Prolongations", 0, 0, MatchSettings::maxProlongations);
    s.son = readBounded(ini, "Son", 1, 0, 1) == 1;
    s.prolongationAuto = readBounded(ini, "ProlongationAuto", 0, 0, 1) == 1;
    return s;
}

void MatchIni::write(IniFile &ini, const MatchSettings &s)
{
    ini.writeString(section(), QStringLiteral("Discipline"), s.discipline);
    ini.writeInteger(section(), QStringLiteral("Distance1"), s.distance[0]);
    ini.writeInteger(section(), QStringLiteral("Distance2"), s.distance[1]);
    ini.writeInteger(section(), QStringLiteral("LimiteReprises"), s.limiteReprises);
    ini.writeInteger(section(), QStringLiteral("Egalisation"), s.egalisation ? 1 : 0);
    ini.writeInteger(section(), QStringLiteral("TempsCoup"), s.tempsCoup);
    ini.writeInteger(section(), QStringLiteral("AlerteCoup"), s.alerteCoup);
    ini.writeInteger(section(), QStringLiteral("Prolongations"), s.prolongations);
    ini.writeInteger(section(), QStringLiteral("Son"), s.son ? 1 : 0);
    // Written once the option is on, and kept from then on: a file that never used it
    // stays byte for byte as it was.
    if (s.prolongationAuto || ini.value(section(), QStringLiteral("ProlongationAuto")))
        ini.writeInteger(section(), QStringLiteral("ProlongationAuto"), s.prolongationAuto ? 1 : 0);
}

// Used both to write "Departage" and to match it on reading; None gives an empty string.
QString MatchIni::tieBreakName(TieBreak t)
{
    switch (t) {
    case TieBreak::FurtherInnings: return QStringLiteral("reprises");
    case TieBreak::Referee: return QStringLiteral("arbitre");
    case TieBreak::None: break;
    }
    return {};
}

DrawDecision MatchIni::readDraw(const IniFile &ini)
{
    DrawDecision d;
    // Trimmed so surrounding spaces still match; any other text leaves the tie-break at None.
    const QString t = ini.readString(section(), QStringLiteral("Departage"), QString()).trimmed();
    if (t == tieBreakName(TieBreak::FurtherInnings))
        d.tieBreak = TieBreak::FurtherInnings;
    else if (t == tieBreakName(TieBreak::Referee))
        d.tieBreak = TieBreak::Referee;
    // Stored 1-based: 1 or 2 become winner 0 or 1, while 0 or an out-of-range value means no
    // decision. The decision is dropped unless the tie-break is Referee, e.g. "arbitre" with 2
    // gives refereeWinner 1.
    const qint32 w = readBounded(ini, "DecisionArbitre", 0, 0, 2);
    if (d.tieBreak == TieBreak::Referee && w > 0)
        d.refereeWinner = w - 1;
    return d;
}

void MatchIni::writeDraw(IniFile &ini, const DrawDecision &d)
{
    // Once the key exists, going back to None writes the empty name rather than leaving the old
    // one.
    if (d.tieBreak != TieBreak::None || ini.value(section(), QStringLiteral("Departage")))
        ini.writeString(section(), QStringLiteral("Departage"), tieBreakName(d.tieBreak));
    // Written 1-based, 0 when no winner is set, so readDraw's mapping reverses it.
    if (d.refereeWinner || ini.value(section(), QStringLiteral("DecisionArbitre")))
        ini.writeInteger(section(), QStringLiteral("DecisionArbitre"), d.refereeWinner ? *d.refereeWinner + 1 : 0);
}

MatchIni::ExtensionsUsed MatchIni::readExtensions(const IniFile &ini)
{
    ExtensionsUsed e;
    // Bounded like the settings: a count above maxProlongations or below 0 reads as 0.
    e.used[0] = readBounded(ini, "ProlongationsUtilisees1", 0, 0, MatchSettings::maxProlongations);
    e.used[1] = readBounded(ini, "ProlongationsUtilisees2", 0, 0, MatchSettings::maxProlongations);
    return e;
}

void MatchIni::writeExtensions(IniFile &ini, const ExtensionsUsed &e)
{
    ini.writeInteger(section(), QStringLiteral("ProlongationsUtilisees1"), e.used[0]);
    ini.writeInteger(section(), QStringLiteral("ProlongationsUtilisees2"), e.used[1]);
}

namespace {

// The presence of any of these keys makes readPrint return a value.
const char *const printKeys[] = {"Discipline",   "Distance1",    "Distance2",         "LimiteReprises",
                                 "Egalisation",  "Resultat",     "Vainqueur",         "PointsMatch1",
                                 "PointsMatch2", "MeilleuresSeries1", "MeilleuresSeries2"};

// Negatives clamp to 0; there is no upper bound here, unlike readBounded.
qint32 readCount(const IniFile &ini, const char *key)
{
    return std::max(0, ini.readInteger(MatchIni::section(), QLatin1String(key), 0));
}

} // namespace

MatchIni::PrintInfo MatchIni::printInfo(const MatchSettings &s, const std::vector<InningRow> &rows,
                                        const QString &name1, const QString &name2, const DrawDecision &draw)
{
    // Evaluated once with the draw decision, so a tie-break's outcome feeds the result text, the
    // winner and the points alike.
    const MatchState st = MatchRules::evaluate(s, rows, draw);
    PrintInfo p;
    p.discipline = s.discipline;
    p.distance[0] = s.distance[0];
    p.distance[1] = s.distance[1];
    p.limiteReprises = s.limiteReprises;
    p.egalisation = s.egalisation;
    p.result = MatchText::result(st, name1, name2);
    // Made 1-based: winner 0 or 1 gives 1 or 2, a finished draw (winner -1) gives 0, and a match
    // not finished gives -1.
    p.vainqueur = st.finished() ? st.winner + 1 : -1;
    for (int i = 0; i < 2; ++i) {
        p.matchPoints[i] = st.matchPoints[i];
        // Taken over every row of the sheet, including runs entered after the end of the match.
        const auto best = MatchRules::bestTwoRuns(rows, i);
        // Runs of 12 and 9 give "12 9"; a player with no runs gives "0 0".
        p.bestRuns[i] = QStringLiteral("%1 %2").arg(best.first).arg(best.second);
    }
    return p;
}

void MatchIni::writePrint(IniFile &ini, const PrintInfo &p)
{
    // Every print key is written each time, unlike the settings writers.
    const QString sec = section();
    ini.writeString(sec, QStringLiteral("Discipline"), p.discipline);
    ini.writeInteger(sec, QStringLiteral("Distance1"), p.distance[0]);
    ini.writeInteger(sec, QStringLiteral("Distance2"), p.distance[1]);
    ini.writeInteger(sec, QStringLiteral("LimiteReprises"), p.limiteReprises);
    ini.writeInteger(sec, QStringLiteral("Egalisation"), p.egalisation ? 1 : 0);
    ini.writeString(sec, QStringLiteral("Resultat"), p.result);
    ini.writeInteger(sec, QStringLiteral("Vainqueur"), p.vainqueur);
    ini.writeInteger(sec, QStringLiteral("PointsMatch1"), p.matchPoints[0]);
    ini.writeInteger(sec, QStringLiteral("PointsMatch2"), p.matchPoints[1]);
    ini.writeString(sec, QStringLiteral("MeilleuresSeries1"), p.bestRuns[0]);
    ini.writeString(sec, QStringLiteral("MeilleuresSeries2"), p.bestRuns[1]);
}

std::optional<MatchIni::PrintInfo> MatchIni::readPrint(const IniFile &ini)
{
    bool any = false;
    for (const char *k : printKeys)
        any = any || ini.value(section(), QLatin1String(k));
    if (!any)
        return std::nullopt;
    PrintInfo p;
    p.discipline = ini.readString(section(), QStringLiteral("Discipline"), {});
    p.distance[0] = readCount(ini, "Distance1");
    p.distance[1] = readCount(ini, "Distance2");
    p.limiteReprises = readCount(ini, "LimiteReprises");
    // Absent gives 1, and any nonzero value counts as played.
    p.egalisation = ini.readInteger(section(), QStringLiteral("Egalisation"), 1) != 0;
    p.result = ini.readString(section(), QStringLiteral("Resultat"), {});
    const qint32 v = ini.readInteger(section(), QStringLiteral("Vainqueur"), -1);
    // Only 0, 1 and 2 are kept; anything else, absent included, reads as -1.
    p.vainqueur = v >= 0 && v <= 2 ? v : -1;
    p.matchPoints[0] = readCount(ini, "PointsMatch1");
    p.matchPoints[1] = readCount(ini, "PointsMatch2");
    p.bestRuns[0] = ini.readString(section(), QStringLiteral("MeilleuresSeries1"), {});
    p.bestRuns[1] = ini.readString(section(), QStringLiteral("MeilleuresSeries2"), {});
    return p;
}
