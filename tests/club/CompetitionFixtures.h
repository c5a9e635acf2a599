#pragma once
// Small builders for the competition tests: players, sheets written as "p1/p2 p1/p2 ..."
// ("-" = not played), and results recorded from a match's totals through the match rules,
// as a table's sheet would bring them.
#include "Competition.h"
#include "Draw.h"
#include "SheetRules.h"

#include <QString>
#include <QStringList>

namespace fx {

inline comp::Player player(int id, const QString &last, const QString &first, qint32 reference = 0,
                           const QString &club = {}, const QString &licence = {})
{
    comp::Player p;
    p.id = id;
    p.lastName = last;
    p.firstName = first;
    p.club = club;
    p.licence = licence;
    if (reference)
        p.referenceAverage.insert(QStringLiteral("Libre"), reference);
    return p;
}

inline std::vector<InningRow> sheet(const QString &text)
{
    std::vector<InningRow> rows;
    for (const QString &cell : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        InningRow r;
        const QStringList p = cell.split(QLatin1Char('/'));
        for (int i = 0; i < 2; ++i)
            if (p.value(i) != QLatin1String("-"))
                r.pts[i] = p.value(i).toInt();
        rows.push_back(r);
    }
    return rows;
}

// The fixture between two players (either order): the one to be played if there is one
// (a knockout match after their pool match), else the first; nullptr when none.
inline const comp::Fixture *between(const comp::Competition &c, int a, int b)
{
    const comp::Fixture *found = nullptr;
    for (const comp::Fixture &f : c.fixtures) {
        const comp::FixtureStatus st = comp::fixtureStatus(c, f);
        if ((st.player[0] == a && st.player[1] == b) || (st.player[0] == b && st.player[1] == a)) {
            if (st.state == comp::FixtureStatus::State::Ready)
                return &f;
            if (!found)
                found = &f;
        }
    }
    return found;
}

// Records a's and b's totals (points, innings, best run) for their fixture, the winner
// found by the rules the competition gives that match. Empty on success.
inline QString play(comp::Competition &c, int a, int b, int pa, int ia, int sa, int pb, int ib, int sb,
                    const comp::DrawContext &draw = {}, qint32 extraA = 0, qint32 extraB = 0, qint32 extraInnings = 0)
{
    const comp::Fixture *f = between(c, a, b);
    if (!f)
        return QStringLiteral("no fixture between %1 and %2").arg(a).arg(b);
    const comp::FixtureStatus st = comp::fixtureStatus(c, *f);
    const bool swapped = st.player[0] != a;
    comp::TypedScore s;
    const int pts[2] = {pa, pb}, inn[2] = {ia, ib}, best[2] = {sa, sb};
    const qint32 extra[2] = {extraA, extraB};
    for (int k = 0; k < 2; ++k) {
        const int from = swapped ? 1 - k : k;
        s.points[k] = pts[from];
        s.innings[k] = inn[from];
        s.bestRun[k] = best[from];
        s.extraPoints[k] = extra[from];
    }
    s.extraInnings = extraInnings;
    comp::DrawContext d = draw;
    d.knockout = f->stage == comp::Stage::Knockout;
    if (d.refereeWinner && swapped)
        d.refereeWinner = 1 - *d.refereeWinner;
    const comp::MatchTarget t = comp::matchTarget(c.settings, *c.player(st.player[0]), *c.player(st.player[1]));
    comp::MatchResult r;
    const QString e = comp::resultFromScore(comp::matchSettings(c.settings, t), s, d, &r);
    if (!e.isEmpty())
        return e;
    return comp::recordResult(c, f->id, r);
}

} // namespace fx
