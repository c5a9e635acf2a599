#include "LiveNames.h"

#include "Ansi.h"
#include "SheetParse.h"

#include <QJsonArray>

namespace {

bool sameNames(const LiveNames::Match &a, const LiveNames::Match &b)
{
    return a.names[0] == b.names[0] && a.names[1] == b.names[1];
}

bool nothingPlayed(const LiveNames::Match &m)
{
    return m.totals[0] == 0 && m.totals[1] == 0 && m.innings == 0;
}

} // namespace

std::optional<LiveNames::Match> LiveNames::matchOf(const QJsonObject &snapshot)
{
    const QJsonArray names = snapshot.value(QLatin1String("names")).toArray();
    if (names.size() != 2 || !names[0].isString() || !names[1].isString())
        return std::nullopt;
    Match m;
    const QJsonArray totals = snapshot.value(QLatin1String("totals")).toArray();
    for (int i = 0; i < 2; ++i) {
        m.names[i] = names[i].toString();
        if (m.names[i].size() > kMaxNameLength)
            return std::nullopt;
        // A number out of range or not a number counts as 0: it only serves to compare.
        const double t = totals.at(i).toDouble();
        m.totals[i] = t > -1e15 && t < 1e15 ? qint64(t) : 0;
    }
    const double innings = snapshot.value(QLatin1String("innings")).toDouble();
    m.innings = innings > -1e15 && innings < 1e15 ? qint64(innings) : 0;
    return m;
}

QStringList LiveNames::sheetForms(const QString &published)
{
    // The current sheet goes out with "?" for every non-ASCII code unit; the archives go
    // through the history file first, which keeps what Windows-1252 holds and writes its
    // closest letter (or one "?") for the rest.
    QStringList out{published};
    for (const QString &form : {SheetParse::frameFold(published),
                                SheetParse::frameFold(Ansi::decode(Ansi::encode(published)))})
        if (!out.contains(form))
            out.append(form);
    return out;
}

void LiveNames::record(const QString &table, const QJsonObject &snapshot)
{
    if (const std::optional<Match> m = matchOf(snapshot))
        record(table, *m);
}

void LiveNames::record(const QString &table, const Match &m)
{
    auto it = m_tables.find(table);
    if (it == m_tables.end()) {
        if (m_tables.size() >= kMaxTables) {
            // The table heard from the longest ago makes room.
            auto oldest = m_tables.begin();
            for (auto t = m_tables.begin(); t != m_tables.end(); ++t)
                if (t->used < oldest->used)
                    oldest = t;
            m_tables.erase(oldest);
        }
        it = m_tables.insert(table, Table());
    }
    it->used = ++m_clock;
    QList<Kept> &list = it->matches;
    if (!list.isEmpty()) {
        Kept &current = list.first();
        if (sameNames(current.match, m)) {
            // The same players: the match goes on, unless F2 started a new one (nothing
            // played any more where something was).
            if (!nothingPlayed(m) || nothingPlayed(current.match)) {
                current.match = m;
                return;
            }
        } else if (nothingPlayed(current.match)) {
            // Names typed before the first inning: the names of an empty match are no
            // match of their own.
            current = Kept{m, {sheetForms(m.names[0]), sheetForms(m.names[1])}};
            return;
        }
    }
    list.prepend(Kept{m, {sheetForms(m.names[0]), sheetForms(m.names[1])}});
    while (list.size() > kMatchesPerTable)
        list.removeLast();
}

QList<LiveNames::Match> LiveNames::matches(const QString &table) const
{
    QList<Match> out;
    for (const Kept &k : m_tables.value(table).matches)
        out.append(k.match);
    return out;
}

bool LiveNames::apply(const QString &table, ParsedSheet *sheet) const
{
    const auto it = m_tables.constFind(table);
    if (it == m_tables.constEnd())
        return false;
    const QString given[2] = {sheet->name1, sheet->name2};
    QList<const Match *> found;
    for (const Kept &k : it->matches)
        if (k.forms[0].contains(given[0]) && k.forms[1].contains(given[1]))
            found.append(&k.match);
    if (found.isEmpty())
        return false;
    auto distinct = [](const QList<const Match *> &list, int side) {
        QStringList out;
        for (const Match *m : list)
            if (!out.contains(m->names[side]))
                out.append(m->names[side]);
        return out;
    };
    if (distinct(found, 0).size() > 1 || distinct(found, 1).size() > 1) {
        // Two different names fold alike: only the match that ended with the sheet's
        // figures can tell which one was played.
        QList<const Match *> same;
        for (const Match *m : found)
            if (m->totals[0] == sheet->total(0) && m->totals[1] == sheet->total(1)
                && m->innings == sheet->innings(0))
                same.append(m);
        if (!same.isEmpty())
            found = same;
    }
    bool changed = false;
    for (int side = 0; side < 2; ++side) {
        const QStringList names = distinct(found, side);
        if (names.size() != 1 || names[0] == given[side])
            continue;
        (side == 0 ? sheet->name1 : sheet->name2) = names[0];
        changed = true;
    }
    return changed;
}
