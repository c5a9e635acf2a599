#pragma once
// The French texts of the match, in one place for every reader: the scoreboard's banner
// and notices, the print program's "tmp.ini", the live snapshot and the grid's messages.
#include "MatchRules.h"

#include <QString>

namespace MatchText {

// "de" before a name, elided before a vowel (accented or not) and before the mute h of the
// usual French first names: "d'Ana", "d'Émile", "d'Hélène", "d'Hugo", "de Bruno",
// "de Hans".
QString ofName(const QString &name);

// "Victoire d'Ana", "Victoire de Bruno".
QString victory(const QString &name);

// The result once the match is over ("Victoire d'Ana", "Match nul"), "Match en cours"
// before; `names` are the players' names, player 1 first.
QString result(const MatchState &st, const QString &name1, const QString &name2);

// The notice of a digit or a point the rules refuse: "Série impossible : reste 5" while
// the match is in play, "Match terminé" after its end.
QString runRefused(const MatchState &st);
QString matchOver();

} // namespace MatchText
