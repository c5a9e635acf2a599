#pragma once
// The texts of the match, in one place for every reader: the scoreboard's banner and
// notices, the print program's "tmp.ini", the live snapshot and the grid's messages.
// French by default, as every file and the French voice have them; the screen asks for
// its own language (the other languages come from the program's catalogue, ztr()).
#include "Language.h"
#include "MatchRules.h"

#include <QString>

namespace MatchText {

// "de" before a name, elided before a vowel (accented or not) and before the mute h of the
// usual French first names: "d'Ana", "d'Émile", "d'Hélène", "d'Hugo", "de Bruno",
// "de Hans".
QString ofName(const QString &name, Language language = Language::French);

// "Victoire d'Ana", "Victoire de Bruno".
QString victory(const QString &name, Language language = Language::French);

// The result once the match is over ("Victoire d'Ana", "Match nul"), "Match en cours"
// before; `names` are the players' names, player 1 first.
QString result(const MatchState &st, const QString &name1, const QString &name2,
               Language language = Language::French);

// The notice of a digit or a point the rules refuse: "Série impossible : reste 5" while
// the match is in play, "Match terminé" after its end.
QString runRefused(const MatchState &st, Language language = Language::French);
QString matchOver(Language language = Language::French);

} // namespace MatchText
