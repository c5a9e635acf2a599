/*
 * Computes per-player figures over a sheet's rows, counting only the rows where that player's
 * points are set: a null inning is skipped, while an inning of zero points counts. If two runs tie
 * for the best, best() keeps the first.
 */
#include "Sheet.h"

qint64 ScoreSheet::total(int player) const
{
    qint64 sum = 0;
    for (const InningRow &r : rows)
        if (r.pts[player])
            sum += *r.pts[player];
    return sum;
}

qint32 ScoreSheet::innings(int player) const
{
    qint32 n = 0;
    for (const InningRow &r : rows)
        if (r.pts[player])
            ++n;
    return n;
}

std::optional<qint32> ScoreSheet::best(int player) const
{
    std::optional<qint32> b;
    for (const InningRow &r : rows)
        if (r.pts[player] && (!b || *r.pts[player] > *b))
            b = r.pts[player];
    return b;
}
