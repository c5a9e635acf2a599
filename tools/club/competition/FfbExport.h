#pragma once
// The results as the CSV file the French federation's competition system imports: one row
// per match played, the 20 columns below in this order, ";" between fields, UTF-8 with its
// byte-order mark, CRLF at the end of every line, a header line with the column names.
// docs/export-ffb.md says what goes in every column and why.
#include "Competition.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace comp {

struct FfbExportOptions {
    // "NOMBD": the same text on every row. What the federation's import wants there is not
    // known for sure, so the organiser gives it; empty by default.
    QString nombd;
    // "Mode de jeu": the discipline as the federation writes it; empty: the competition's
    // discipline as the scoreboard names it ("Libre", "Bande", "Cadre 47/2", "3 bandes").
    QString modeDeJeu;
};

// The 20 column names, in order.
QStringList ffbColumns();

// "No Phase": 1 for the pools (or the round robin); the knockout's rounds follow (2 for
// its first round after pools); a knockout alone starts at 1. The third-place match is in
// the final's phase.
int ffbPhase(const Competition &c, const Fixture &f);

// The whole file. Only matches played count: forfeits, walkovers and the matches a voided
// withdrawal removed are not matches the federation ranks.
QByteArray ffbCsv(const Competition &c, const FfbExportOptions &options = {});

} // namespace comp
