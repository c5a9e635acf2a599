// A competition day's standings: 64 players with 200 results, every pool's standings and
// the final ranking computed from scratch, as a page asks for them after each result.
//
// Two shapes: 64 players in 8 pools of 8 (224 matches, 200 played, then none of the
// knockout), and a round robin of the 64 (2016 matches, 200 played). Every result comes
// from a sheet of pseudo-random runs (the same on every run) through the match rules.
//
// With --program, the same pools competition is stored in a SQLite base and the real
// zelvano-club serves its public page (pools, order of play, standings, final ranking):
// the time from the request sent to the whole answer read, over the loopback.
//
//   zv_bench_competition [runs] [--program build/bin/zelvano-club]   (200 runs by default)
#include "BenchUtil.h"
#include "CompetitionStore.h"
#include "Draw.h"
#include "SheetRules.h"
#include "Standings.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>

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

// The competition written to a fresh base as the organiser's pages write one.
bool store(const Competition &c, const QString &file)
{
    ClubStore base;
    if (!base.open(file).isEmpty())
        return false;
    CompetitionStore comps(base);
    QList<qint64> ids;
    for (Player p : c.players) {
        const int wanted = p.id;
        p.id = 0;
        if (!comps.savePlayer(&p).isEmpty() || p.id != wanted)
            return false;
        ids << p.id;
    }
    qint64 id = 0;
    QString error;
    if (!comps.createCompetition(c.settings, ids, &id).isEmpty())
        return false;
    auto s = comps.load(id, &error);
    if (!s)
        return false;
    s->c.pools = c.pools;
    s->c.fixtures = c.fixtures;
    s->c.results = c.results;
    return comps.save(*s).isEmpty();
}

// GET of a path on its own connection; the whole answer's size, 0 on failure.
qint64 get(quint16 port, const QByteArray &path)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    if (!s.waitForConnected(5000))
        return 0;
    s.write("GET " + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    QByteArray all;
    while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(5000))
        all += s.readAll();
    all += s.readAll();
    return all.startsWith("HTTP/1.1 200") ? all.size() : 0;
}

void measurePage(const QString &program, const Competition &c, int runs)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("club.sqlite"));
    if (!store(c, file)) {
        std::fprintf(stderr, "the competition could not be stored\n");
        return;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, {"--db", file, "--listen", "127.0.0.1", "--http-port", "0", "--frame-port", "0", "--quiet"});
    static const QRegularExpression re(QStringLiteral("http://[^:]+:(\\d+)/"));
    QString out;
    quint16 port = 0;
    for (int i = 0; i < 100 && !port; ++i) {
        p.waitForReadyRead(100);
        out += QString::fromUtf8(p.readAll());
        const auto m = re.match(out);
        if (m.hasMatch())
            port = quint16(m.captured(1).toUInt());
    }
    if (!port) {
        std::fprintf(stderr, "%s\n", qPrintable(out));
        return;
    }
    for (const char *path : {"/competitions/1", "/competitions/1/tv"}) {
        std::vector<double> wall;
        qint64 bytes = 0;
        for (int i = 0; i < runs; ++i) {
            const qint64 t0 = nowNs();
            bytes = get(port, path);
            wall.push_back(msSince(t0));
            if (!bytes)
                break;
        }
        const Stats s = stats(wall);
        const QString what = QStringLiteral("page %1: 64 players in 8 pools, 200 results").arg(QLatin1String(path));
        printStats(what.toUtf8().constData(), s);
        std::printf("  %lld bytes a page\n", static_cast<long long>(bytes));
        row(what, QStringLiteral("< 50 ms"), ms(s.median, 2) + QStringLiteral(" median, ") + ms(s.p99, 2)
                + QStringLiteral(" p99, ") + ms(s.max, 2) + QStringLiteral(" max"),
            bytes > 0 && s.p99 < 50.0);
    }
    p.terminate();
    p.waitForFinished(5000);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    int runs = 200;
    QString program;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--program") && i + 1 < args.size())
            program = args[++i];
        else
            runs = std::max(1, args[i].toInt());
    }
    printLoad("before");
    const Competition pools = make(Format::PoolsThenKnockout, 8);
    measure("standings: 64 players in 8 pools, 200 results", pools, runs);
    const Competition roundRobin = make(Format::RoundRobin, 3);
    measure("standings: round robin of 64, 200 results", roundRobin, runs);
    if (!program.isEmpty())
        measurePage(program, pools, runs);
    printLoad("after");
    return 0;
}
