#include "AverageText.h"

namespace comp {

QString averageText(qint64 points, qint64 innings, QChar decimalPoint)
{
    if (innings == 0)
        return QStringLiteral("0") + decimalPoint + QStringLiteral("000");
    // |points| * 1000 must not overflow: points beyond 9.2e15 are no billiards score.
    qint64 num = qBound<qint64>(-(Q_INT64_C(1) << 53), points, Q_INT64_C(1) << 53) * 1000;
    qint64 den = innings;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    qint64 q = num / den;
    const qint64 rem = num % den < 0 ? -(num % den) : num % den;
    if (rem >= den - rem)   // an exact half goes away from zero
        q += num < 0 ? -1 : 1;
    const bool negative = q < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(q) : quint64(q);
    const QString text = QString::number(magnitude / 1000) + decimalPoint
        + QString::number(magnitude % 1000).rightJustified(3, QLatin1Char('0'));
    return negative ? QStringLiteral("-") + text : text;
}

} // namespace comp
