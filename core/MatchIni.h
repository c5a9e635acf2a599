#pragma once
// The "MATCH" section of the settings file: the match settings and the extensions each
// player has used in the match in progress (kept here so they survive a crash or a
// restart; the backup file keeps its format). And the "MATCH" section of the print
// program's file: what a refereed match was played with and how it ended.
#include "MatchRules.h"

#include <optional>
#include <vector>

class IniFile;

namespace MatchIni {

inline QString section() { return QStringLiteral("MATCH"); }

// True when the file holds any key of ours: without one the settings file is written back
// without a "MATCH" section, exactly as before matches were known.
bool present(const IniFile &ini);

// Absent, empty, non-numeric or out-of-range values give the defaults (no rules, no shot
// clock); an unknown discipline reads as "Personnalisé".
MatchSettings read(const IniFile &ini);
void write(IniFile &ini, const MatchSettings &s);

// The knockout's tie-break ("Departage": "reprises" or "arbitre") and the referee's decision
// of a draw ("DecisionArbitre": 1 or 2). Written only once the file held them or one is
// set: a file that never used them stays byte for byte as it was. Absent: no tie-break.
DrawDecision readDraw(const IniFile &ini);
void writeDraw(IniFile &ini, const DrawDecision &d);
// "reprises", "arbitre", or empty for none.
QString tieBreakName(TieBreak t);

struct ExtensionsUsed {
    qint32 used[2] = {0, 0};
};
ExtensionsUsed readExtensions(const IniFile &ini);
void writeExtensions(IniFile &ini, const ExtensionsUsed &e);

// --- the print program's file ------------------------------------------------------------
// Beside the print file ("tmp.ini" beside "tmp.txt"), the scoreboard writes the rules a
// refereed match was played with and its result, in a "MATCH" section; the print program
// reads it back. A match played without rules has no such file.
struct PrintInfo {
    QString discipline;
    qint32 distance[2] = {0, 0}; // 0 = no distance
    qint32 limiteReprises = 0;   // 0 = no limit
    bool egalisation = true;
    QString result;              // "Victoire d'Ana", "Match nul" or "Match en cours"
    qint32 vainqueur = -1;       // 1 or 2, 0 for a draw, -1 while in play
    qint32 matchPoints[2] = {0, 0};
    QString bestRuns[2];         // each player's two best runs, "12 9"
};

// What the sheet `rows`, played with `s` by `name1` and `name2`, gives the print program.
PrintInfo printInfo(const MatchSettings &s, const std::vector<InningRow> &rows,
                    const QString &name1, const QString &name2, const DrawDecision &draw = {});
void writePrint(IniFile &ini, const PrintInfo &p);
// Nullopt when the file holds none of these keys. Values that are absent, not numbers or
// negative read as 0 (the equalizing inning as played, the winner as -1).
std::optional<PrintInfo> readPrint(const IniFile &ini);

} // namespace MatchIni
