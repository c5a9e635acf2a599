#pragma once
// A list of players as a CSV file, as a club or the federation's site gives it:
//  - the first line names the columns: "Nom" (required), "Prénom", "Licence", "Club", and
//    one "Moyenne <discipline>" per discipline ("Moyenne Libre", "Moyenne 3 bandes", ...;
//    the discipline as the scoreboard names it, any case). Other columns are ignored.
//    Without a "Prénom" column, "Nom" holds "NOM Prénom" (comp::splitName);
//  - ";" or "," between fields (the one the first line uses), a field may be quoted ("")
//    and so hold the separator ("2,5" in a file separated by ",");
//  - UTF-8 with or without its byte-order mark, else Windows-1252; CRLF or LF;
//  - an average with a decimal comma or point, at most three decimals; empty: none.
// Every bad line is named in the French report, and then nothing is imported.
#include "Competition.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace PlayerImport {

// Empty with *players filled, else the French report (one line per fault, at most 20).
QString parse(const QByteArray &bytes, QList<comp::Player> *players);

} // namespace PlayerImport
