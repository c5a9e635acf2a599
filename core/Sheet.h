#pragma once
// The score sheet as every program holds it: the two names, when it was played, and one
// row per inning with the points of player 1 (pts[0]) and player 2 (pts[1]), either of them
// null while that player has not played the inning. The scoreboard keeps its rows in the
// backup's table; the print program, the club server and the history read them back from
// the text form (SheetText.h).
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

struct InningRow {
    std::optional<qint32> pts[2];
    bool operator==(const InningRow &o) const { return pts[0] == o.pts[0] && pts[1] == o.pts[1]; }
    bool operator!=(const InningRow &o) const { return !(*this == o); }
};

struct ScoreSheet {
    QString name1, name2;
    QString stampText;   // the header's date as written ("05/03/2016 14:05"), empty when none
    QDateTime playedAt;  // invalid when that text is no date
    std::vector<InningRow> rows;
    // The lines the sheet was read from, without their line ends nor the empty lines
    // between them: its text as it came.
    QStringList lines;

    // Over the rows where the player (0 or 1) has points, zero included.
    qint64 total(int player) const;
    qint32 innings(int player) const;
    // The largest run; none before the player's first inning.
    std::optional<qint32> best(int player) const;
};
