#pragma once
// The average of a player, points over innings, as every program shows it: three decimals,
// an exact half rounded away from zero, no group separator, "0,000" before the first
// inning. Computed on the integers, never on a binary double: 323 points in 80 innings are
// 4,0375 and show "4,038" (the double nearest 4.0375 lies below it), 1 in 16 shows "0,063".
// The scoreboard, the live snapshot, the printed sheet, the club's pages and the
// competition's standings all call these functions.
#include <QString>
#include <QStringView>
#include <QtGlobal>

// The text, with the given decimal separator (the French comma by default; the scoreboard
// passes its user's). Exact for every qint64; innings below 1 give zero.
QString averageText(qint64 points, qint64 innings, QStringView decimalPoint = u",");

// The same rounded average as a number (4.038 for 323 / 80), for the JSON of the live
// snapshot and of the club's pages: a reader that shows it with three decimals shows the
// text above.
double averageValue(qint64 points, qint64 innings);

