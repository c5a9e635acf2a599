// A competition day's standings: 64 players with 200 results, every pool's standings and
// the final ranking computed from scratch, as a page asks for them after each result.
//
// Two shapes: 64 players in 8 pools of 8 (224 matches, 200 played, then none of the
// knockout), and a round robin of the 64 (2016 matches, 200 played). Every result comes
// from a sheet of pseudo-random runs (the same on every run) through the match rules.
//
//   zv_bench_competition [runs]     (200 by default)
#include "BenchUtil.h"
#include "Draw.h"
#include "SheetRules.h"
#include "Standings.h"

#include <QCoreApplication>

using namespace bench;
using namespace comp;

namespace {

Competition make(Format format, int poolSize)
{
    Competition c;
    c.settings.format = format;
    c.settings.poolSize = poolSize;
    c.settings.distance = 50;
    c.settings.inningsLimit = 25;
    Lcg lcg(42);
    for (int i = 1; i <= 64; ++i) {
        Player p;
        p.id = i;
        p.lastName = QStringLiteral("Joueur%1").arg(i);
        p.firstName = QStringLiteral("Prénom");
        p.club = QStringLiteral("Club %1").arg(i % 9);
        p.referenceAverage.insert(QStringLiteral("Libre"), qint32(500 + lcg.next() % 4000));
        c.players.push_back(p);
    }
    if (!drawCompetition(c).isEmpty())
        std::abort();
    // 200 results, each from a sheet played until the rules end it.
    int recorded = 0;
    for (const Fixture &f : c.fixtures) {
        if (recorded == 200)
            break;
        const FixtureStatus st = fixtureStatus(c, f);
        const MatchSettings rules =
            matchSettings(c.settings, matchTarget(c.settings, *c.player(st.player[0]), *c.player(st.player[1])));
        std::vector<InningRow> rows;
        MatchState state;
        do {
            InningRow row;
            row.pts[0] = std::min<qint32>(lcg.run(), qint32(*MatchRules::evaluate(rules, rows).maxRun()));
            rows.push_back(row);
            state = MatchRules::evaluate(rules, rows);
            if (!state.finished()) {
                rows.back().pts[1] = std::min<qint32>(lcg.run(), qint32(*state.maxRun()));
                state = MatchRules::evaluate(rules, rows);
            }
        } while (!state.finished());
        MatchResult r;
        if (!resultFromSheet(rules, rows, {}, &r).isEmpty() || !recordResult(c, f.id, r).isEmpty())
            std::abort();
        ++recorded;
    }
    return c;
}

// Every pool's standings and the final ranking; returns a checksum so nothing is optimised away.
qint64 standingsOnce(const Competition &c)
{
    qint64 sum = 0;
    for (const Pool &p : c.pools)
        for (const StandingLine &l : poolStandings(c, p.index))
            sum += l.rank * l.playerId;
    for (const FinalLine &l : finalRanking(c).lines)
        sum += l.place * l.playerId;
    return sum;
}

void measure(const char *what, const Competition &c, int runs)
{
    std::vector<double> wall;
    qint64 check = 0;
    const qint64 cpu0 = cpuNs();
    for (int i = 0; i < runs; ++i) {
        const qint64 t0 = nowNs();
        check += standingsOnce(c);
        wall.push_back(msSince(t0));
    }
    const double cpuPerRun = cpuMsSince(cpu0) / runs;
    const Stats s = stats(wall);
    printStats(what, s);
    std::printf("  cpu per computation %.3f ms (checksum %lld)\n", cpuPerRun, static_cast<long long>(check));
    row(QString::fromUtf8(what), QStringLiteral("< 20 ms"), ms(s.median, 3) + QStringLiteral(" median, ")
        + ms(s.max, 3) + QStringLiteral(" max"), s.max < 20.0);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 200;
    printLoad("before");
    const Competition pools = make(Format::PoolsThenKnockout, 8);
    measure("standings: 64 players in 8 pools, 200 results", pools, runs);
    const Competition roundRobin = make(Format::RoundRobin, 3);
    measure("standings: round robin of 64, 200 results", roundRobin, runs);
    printLoad("after");
    return 0;
}
