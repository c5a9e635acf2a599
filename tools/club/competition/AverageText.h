#pragma once
// The text of an average as the scoreboard shows it: points over innings with three
// decimals, an exact half rounded away from zero, the French decimal comma ("1,235" for
// 247 / 200). Computed on the integers, never on a binary double, so 1/16 gives "0,063"
// and 0,0625 is never mistaken for 0,0624999.
//
// The scoreboard has the same rule in its window; when it moves to a shared library, this
// file is the one place to point at it.
#include <QChar>
#include <QString>
#include <QtGlobal>

namespace comp {

// "0,000" when there is no inning.
QString averageText(qint64 points, qint64 innings, QChar decimalPoint = QLatin1Char(','));

} // namespace comp
