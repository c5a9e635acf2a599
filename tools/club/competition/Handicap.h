#pragma once
// Reference averages and the handicap table the organiser edits.
//
// A reference average is an exact decimal kept as thousandths in an integer (2,345 is
// 2345), so two averages compare exactly and never drift through a double.
//
// A handicap row reads "in this discipline, from this reference average (inclusive), the
// distance is D and the innings limit L". A player gets the row with the largest "from"
// that is not above their reference average; a player below the first row (or with no
// reference average, counted as 0) gets the first row. A discipline without a row gives
// the competition's one distance and limit.
#include <QString>
#include <QtGlobal>
#include <vector>

namespace comp {

struct HandicapRow {
    QString discipline;       // "Libre", "3 bandes", ... as the scoreboard names them
    qint32 fromAverage = 0;   // thousandths, inclusive
    qint32 distance = 0;      // points, 1 .. 99999
    qint32 inningsLimit = 0;  // 0 = no limit, up to 9999
};
using HandicapTable = std::vector<HandicapRow>;

struct Target {
    qint32 distance = 0;      // 0 = none
    qint32 inningsLimit = 0;  // 0 = none
    bool operator==(const Target &o) const
    {
        return distance == o.distance && inningsLimit == o.inningsLimit;
    }
};

// The distance and limit for a reference average; `fallback` when the table has no row for
// the discipline.
Target handicapTarget(const HandicapTable &table, const QString &discipline, qint32 reference,
                      const Target &fallback);

// Empty when the table can be used; otherwise the French text of its first fault (a
// negative average, a distance or limit out of bounds, two rows of one discipline from the
// same average).
QString validateHandicap(const HandicapTable &table);

// Reads an average typed or imported as "2,345", "2.345", "2,5", "12" (at most three
// decimals, no sign, no thousands separator) into thousandths. False on anything else.
bool parseAverage(const QString &text, qint32 *thousandths);

// The bounds of a handicap row and of a competition's distance and limit: the scoreboard's.
constexpr qint32 maxDistance = 99999;
constexpr qint32 maxInningsLimit = 9999;
constexpr qint32 maxReference = 999999;  // 999,999

} // namespace comp
