#include "AverageText.h"

namespace {

// |points| / innings split into its whole part and its thousandths, rounded half away from
// zero. Long division on unsigned magnitudes: no product can overflow, whatever the values.
struct Rounded {
    bool negative = false;
    quint64 whole = 0;
    int thousandths = 0; // 0 to 999
};

Rounded roundedAverage(qint64 points, qint64 innings)
{
    Rounded r;
    if (innings < 1 || points == 0)
        return r;
    const quint64 n = quint64(innings);
    const quint64 p = points < 0 ? quint64(0) - quint64(points) : quint64(points);
    r.whole = p / n;
    quint64 rem = p % n;
    int fraction = 0;
    // Three decimal digits, then the rounding; rem < n throughout, and rem * 10 is made by
    // additions that never pass n.
    for (int digit = 0; digit < 4; ++digit) {
        int d = 0;
        quint64 acc = 0;
        for (int k = 0; k < 10; ++k) {
            if (acc >= n - rem) { // acc + rem >= n
                acc -= n - rem;
                ++d;
            } else {
                acc += rem;
            }
        }
        rem = acc;
        if (digit < 3)
            fraction = fraction * 10 + d;
        else if (d >= 5) // the fourth digit: 5 or more (an exact half included) goes up
            ++fraction;
    }
    if (fraction == 1000) {
        fraction = 0;
        ++r.whole;
    }
    r.thousandths = fraction;
    r.negative = points < 0 && (r.whole != 0 || r.thousandths != 0);
    return r;
}

QString text(const Rounded &r, QStringView decimalPoint)
{
    QString out = QString::number(r.whole);
    out += decimalPoint;
    out += QString::number(r.thousandths).rightJustified(3, QLatin1Char('0'));
    return r.negative ? QLatin1Char('-') + out : out;
}

} // namespace

QString averageText(qint64 points, qint64 innings, QStringView decimalPoint)
{
    return text(roundedAverage(points, innings), decimalPoint);
}

double averageValue(qint64 points, qint64 innings)
{
    const Rounded r = roundedAverage(points, innings);
    // Thousandths over 1000 as the one division of two exact integers: 4038 / 1000.0 is the
    // double nearest 4.038, as a JSON writer prints it back ("4.038").
    constexpr quint64 exact = quint64(1) << 53;
    double v;
    if (r.whole < (exact - 999) / 1000)
        v = double(r.whole * 1000 + quint64(r.thousandths)) / 1000.0;
    else
        v = double(r.whole) + r.thousandths / 1000.0;
    return r.negative ? -v : v;
}
