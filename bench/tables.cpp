// The tables of a competition day against the real zelvano-club program:
//  1. one table alone plays 30 matches: from its free board to its first match, from each
//     result sent to its acknowledgement (stored for good) and to the next match received;
//  2. 20 tables play a competition at once (each match --match-seconds: a snapshot every
//     200 ms, then the finished sheet and its result) while 200 browsers watch on
//     /live/watch: the live latency from a table's snapshot to every watcher, the
//     assignment latencies under that load, the results stored.
// The tables speak the protocol over WebSockets of this process (LiveCompetitionJson's
// messages); the browsers are minimal WebSocket clients of their own addresses (127.0.0.2
// to 127.0.0.5: the server takes at most 128 watchers from one address), each reading
// every message; nothing is mocked on the server's side.
//   zv_bench_tables --program build/bin/zelvano-club [--pg postgresql://…/db] [--seconds N]
//                   [--match-seconds N]   (20: one result a second from the 20 tables)
#include "BenchUtil.h"
#include "ClubStore.h"
#include "CompetitionStore.h"
#include "Draw.h"
#include "LiveCompetition.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUuid>
#include <QWebSocket>

#include <memory>

namespace {

// Runs a nested event loop for the given time, so sockets, timers and the tables' and watchers'
// handlers keep being served while main waits.
void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Listens on port 0 so the system picks a free port, then returns it; the listener closes when `s`
// goes out of scope, which leaves the port for the club server to bind.
quint16 freePort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// Owns the server process for one scope; the destructor terminates it and waits up to 5 s, so each
// run's block ends its server before the next one starts.
struct Club {
    QProcess p;
    bool start(const QString &program, const QStringList &args)
    {
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The fixed options come first and the caller's arguments (the database and the HTTP port)
        // are appended after them.
        p.start(program, QStringList{"--listen", "0.0.0.0", "--frame-port", "0", "--quiet"} + args);
        // The server counts as ready once its standard output shows an http URL with a port; the
        // whole accumulated output is searched each time, because the line may arrive in pieces.
        static const QRegularExpression re(QStringLiteral("http://[^:]+:(\\d+)/"));
        QString out;
        // 150 rounds of at most 100 ms each give up after about 15 s, and print what the server
        // wrote so that the failure can be read.
        for (int i = 0; i < 150; ++i) {
            p.waitForReadyRead(100);
            out += QString::fromUtf8(p.readAllStandardOutput());
            if (re.match(out).hasMatch())
                return true;
        }
        std::fprintf(stderr, "%s\n", qPrintable(out));
        return false;
    }
    ~Club()
    {
        p.terminate();
        p.waitForFinished(5000);
    }
};

// A competition of `players` players in pools of `poolSize`, every table of `tables`
// named; half the players play to 30 points, half to 20 (handicap).
qint64 makeCompetition(const QString &db, int players, int poolSize, int tables)
{
    // Returns 0 on any failure, and the callers test for that; otherwise it returns the id of the
    // new competition.
    ClubStore store;
    QString e = store.open(db);
    if (!e.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(e));
        return 0;
    }
    CompetitionStore comps(store);
    QList<qint64> ids;
    QList<comp::Player> list;
    for (int i = 0; i < players; ++i) {
        comp::Player p;
        // The number is zero-padded to three digits: i = 0 gives JOUEUR001 and i = 79 gives
        // JOUEUR080.
        p.lastName = QStringLiteral("JOUEUR%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        p.firstName = QStringLiteral("Prénom");
        p.licence = QStringLiteral("B%1").arg(i);
        p.club = QStringLiteral("Club %1").arg(i % 7);
        // Odd indices get 2500 and even ones 1000. Against the two handicap rows below (from 0 →
        // 20, from 2000 → 30), this makes the half-and-half split of distances.
        p.referenceAverage.insert(QStringLiteral("Libre"), i % 2 ? 2500 : 1000);
        list << p;
    }
    int added = 0, updated = 0;
    e = comps.importPlayers(list, &added, &updated);
    // The ids are read back from the store, so they are the ones it assigned at import.
    for (const comp::Player &p : comps.players(&e))
        ids << p.id;
    comp::CompetitionSettings st;
    st.name = QStringLiteral("Banc d'essai");
    st.format = comp::Format::PoolsThenKnockout;
    st.poolSize = poolSize;
    st.handicap = true;
    st.handicapTable = {{QStringLiteral("Libre"), 0, 20, 0}, {QStringLiteral("Libre"), 2000, 30, 0}};
    for (int t = 1; t <= tables; ++t)
        st.tables << QStringLiteral("Billard %1").arg(t);
    qint64 id = 0;
    e = comps.createCompetition(st, ids, &id);
    auto s = comps.load(id, &e);
    // The draw and the save each report success with an empty string, so any text from either
    // stops the benchmark.
    if (!s || !comp::drawCompetition(s->c).isEmpty() || !comps.save(*s).isEmpty()) {
        std::fprintf(stderr, "draw: %s\n", qPrintable(e));
        return 0;
    }
    std::printf("  competition: %d players, %zu pools, %zu matches, %d tables\n", players, s->c.pools.size(),
                s->c.fixtures.size(), tables);
    return id;
}

// Serialises a JSON object on one line, which is the form every WebSocket message takes here.
QString compact(const QJsonObject &o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// A table: the scoreboard's side of the protocol, and its clock.
struct Table : QObject {
    QString name;
    QWebSocket ws;
    QTimer play;
    // Reset to 0 at each assignment; step() compares it with the match length.
    int snapshots = 0;       // of the match in progress
    // The number of timer steps in a match; at 200 ms a step, 10 steps make a 2-second match.
    int perMatch = 10;
    int firstMatch = 0;      // snapshots of the first match (the tables start staggered); 0: perMatch
    int intervalMs = 200;
    // Pre-incremented before each send, so the first snapshot carries 1.
    qint64 seq = 0;
    // freeAt is stamped at "accepted" and resultAt when a result is sent. While resultAt is 0, an
    // assignment counts as the table's first.
    qint64 freeAt = 0, resultAt = 0;
    LiveAssignment current;
    bool playing = false;
    bool competition = true;   // false: a scoreboard of before, snapshots only (the baseline)
    // These point into main's vectors and counter and are dereferenced without a check, so they
    // must be set before start().
    std::vector<double> *firstAssignment = nullptr, *nextAssignment = nullptr, *acks = nullptr;
    int *results = nullptr;

    // benchNs carries the send time in nanoseconds; each Watcher parses it back out to get the
    // latency at that browser.
    void snapshot(int t1, int t2, int innings, const QString &state)
    {
        ws.sendTextMessage(compact(QJsonObject{
            {"type", "snapshot"}, {"version", 1}, {"seq", double(++seq)}, {"table", name},
            {"time", "2026-12-14T15:04:05"}, {"names", QJsonArray{current.players[0].name, current.players[1].name}},
            {"totals", QJsonArray{t1, t2}}, {"innings", innings}, {"averages", QJsonArray{0.5, 0.4}},
            {"generalAverage", 0.45}, {"best", QJsonArray{3, 2}}, {"last", QJsonArray{1, 0}}, {"run", QJsonValue()},
            {"turn", 1}, {"lapMs", 12000}, {"chronoMs", QJsonValue()}, {"shotClock", QJsonValue()},
            {"match", QJsonObject{{"active", true}, {"discipline", "Libre"}, {"distances", QJsonArray{30, 20}},
                                  {"limit", QJsonValue()}, {"remaining", QJsonArray{10, 10}}, {"state", state},
                                  {"result", QJsonValue()}}},
            {"benchNs", double(bench::nowNs())}}));
    }
    // The hello offers the "competition" capability only in competition mode; the timer that
    // drives step() is precise so the 200 ms rhythm holds.
    void start(quint16 port)
    {
        connect(&ws, &QWebSocket::connected, this, [this] {
            QJsonObject hello = LiveJson::hello(name, QString(),
                                                competition ? QStringList{QStringLiteral("competition")} : QStringList());
            ws.sendTextMessage(compact(hello));
        });
        connect(&ws, &QWebSocket::textMessageReceived, this, [this](const QString &text) { onMessage(text); });
        connect(&play, &QTimer::timeout, this, [this] { step(); });
        play.setTimerType(Qt::PreciseTimer);
        ws.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/live").arg(port)));
    }
    void onMessage(const QString &text)
    {
        // The time is taken before parsing, so the latencies include the JSON decoding.
        const qint64 now = bench::nowNs();
        const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
        const QString type = o.value("type").toString();
        // In competition mode, play waits for an assignment. The baseline table, which gets none,
        // starts its clock straight away.
        if (type == QLatin1String("accepted")) {
            freeAt = bench::nowNs();
            snapshot(0, 0, 0, QStringLiteral("inplay"));
            if (!competition)
                play.start(intervalMs);
        } else if (type == QLatin1String("assignment")) {
            // readAssignment returns an empty string on success; an assignment it cannot read is
            // ignored and gets no state replies.
            if (LiveCompetitionJson::readAssignment(o, &current).isEmpty()) {
                // Example: a result sent at t and the next assignment at t + 40 ms records 40.0 in
                // nextAssignment.
                if (resultAt)
                    nextAssignment->push_back(double(now - resultAt) / 1e6);
                else
                    firstAssignment->push_back(double(now - freeAt) / 1e6);
                // The table reports Shown and then Started, in that order, before its first
                // snapshot of the match.
                ws.sendTextMessage(compact(LiveCompetitionJson::assignmentState(current.id, LiveAssignmentState::Shown)));
                ws.sendTextMessage(compact(LiveCompetitionJson::assignmentState(current.id, LiveAssignmentState::Started)));
                snapshots = 0;
                playing = true;
                play.start(intervalMs);
            }
        } else if (type == QLatin1String("result-ack")) {
            // Each acknowledgement is measured from the latest result sent, and the shared counter
            // is what main's one-table loop waits on.
            acks->push_back(double(now - resultAt) / 1e6);
            ++*results;
        } else if (type == QLatin1String("result-refused")) {
            std::fprintf(stderr, "  %s: result refused: %s\n", qPrintable(name), qPrintable(o.value("reason").toString()));
        }
    }
    void step()
    {
        // Example with matchSeconds 20: perMatch is 100 and table 3 has firstMatch 15, so its
        // first match lasts 15 steps (3 s) and every later one 100 (20 s).
        const int length = firstMatch > 0 ? firstMatch : perMatch;
        if (!competition) {
            // The baseline's values cycle and never reach a finished state; only main's
            // play.stop() ends it.
            snapshot(1 + snapshots % 50, snapshots % 30, 1 + ++snapshots % 20, QStringLiteral("inplay"));
            return;
        }
        // A match of `length` steps sends length − 1 "inplay" snapshots and then the finished one;
        // with length 2, the first step sends one snapshot and the second step ends the match.
        if (++snapshots < length) {
            snapshot(snapshots, snapshots / 2, snapshots, QStringLiteral("inplay"));
            return;
        }
        // The clock stops before the result goes out, so no step runs while the table waits for
        // its next match. firstMatch is cleared so that later matches use perMatch.
        play.stop();
        playing = false;
        firstMatch = 0;
        // Player 1 makes his distance in two innings, player 2 nothing: a finished match.
        const int d = current.rules.settings.distance[0];
        LiveResultMessage r;
        // Every result gets a fresh id.
        r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        r.assignment = current.id;
        r.sheet << current.players[0].name + u'\t' + current.players[1].name + QStringLiteral("\t14/12/2026 15:04")
                << QStringLiteral("%1\t0").arg(d / 2) << QStringLiteral("%1\t0").arg(d - d / 2);
        r.rules = current.rules;
        r.winner = 0;
        r.matchPoints[0] = 2;
        // resultAt is stamped after the finished snapshot and just before the result is sent, so
        // acks and next-match times cover only the send and the server's work.
        snapshot(d, 0, 2, QStringLiteral("finished"));
        resultAt = bench::nowNs();
        ws.sendTextMessage(compact(LiveCompetitionJson::result(r)));
    }
};

// A browser's live connection, from an address of its own: the upgrade by hand, then
// every frame read; the snapshots' send times give the latency at this watcher.
struct Watcher : QObject {
    QTcpSocket s;
    QByteArray buf;
    // Becomes true only when the upgrade is answered with status 101.
    bool open = false;
    std::vector<double> *latencies = nullptr;
    std::vector<double> *own = nullptr;   // this watcher's alone, when wanted
    int *notices = nullptr;

    // Binding to `from` before connecting gives the server a distinct source address for each
    // group of watchers.
    void start(const QString &from, quint16 port)
    {
        s.bind(QHostAddress(from));
        connect(&s, &QTcpSocket::connected, this, [this, port] {
            // A fixed upgrade request; the reply's accept header is not checked, only its status
            // line.
            s.write(QStringLiteral("GET /live/watch HTTP/1.1\r\nHost: 127.0.0.1:%1\r\nUpgrade: websocket\r\n"
                                   "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                   "Sec-WebSocket-Version: 13\r\n\r\n")
                        .arg(port)
                        .toLatin1());
        });
        connect(&s, &QTcpSocket::readyRead, this, [this] { read(); });
        s.connectToHost(QHostAddress::LocalHost, port);
    }
    void read()
    {
        // The arrival time is taken once per read, so every frame in the same batch shares it.
        const qint64 now = bench::nowNs();
        buf += s.readAll();
        if (!open) {
            // Nothing is parsed until the whole response header has arrived; the header is then
            // dropped whatever its status.
            const qsizetype end = buf.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            open = buf.startsWith("HTTP/1.1 101");
            buf.remove(0, end + 4);
        }
        // Frames read in place; what is left of the buffer is kept once at the end.
        qsizetype at = 0;
        // Server frames are unmasked, so a header is 2, 4 or 10 bytes. Example: a 300-byte payload
        // has length byte 126, followed by 0x01 0x2C.
        while (buf.size() - at >= 2) {
            const quint8 b1 = quint8(buf[at + 1]);
            qsizetype head = 2;
            quint64 len = b1 & 0x7F;
            if (len == 126) {
                if (buf.size() - at < 4)
                    break;
                len = (quint64(quint8(buf[at + 2])) << 8) | quint8(buf[at + 3]);
                head = 4;
            } else if (len == 127) {
                if (buf.size() - at < 10)
                    break;
                len = 0;
                for (int i = 0; i < 8; ++i)
                    len = (len << 8) | quint8(buf[at + 2 + i]);
                head = 10;
            }
            // An incomplete frame stops the loop, and its bytes wait in buf for the next
            // readyRead.
            if (quint64(buf.size() - at) < head + len)
                break;
            // A view into buf, which stays valid because buf is not changed until the remove at
            // the end.
            const QByteArrayView payload(buf.constData() + at + head, qsizetype(len));
            at += head + qsizetype(len);
            const qsizetype mark = payload.indexOf("\"benchNs\":");
            if (mark >= 0) {
                // Written back by the server's JSON writer: digits, maybe with an exponent.
                const qsizetype from = mark + 10;
                qsizetype to = from;
                while (to < payload.size() && (isdigit(uchar(payload[to])) || payload[to] == '.' || payload[to] == 'e'
                                               || payload[to] == '+'))
                    ++to;
                const qint64 sent = qint64(payload.sliced(from, to - from).toByteArray().toDouble());
                // A number that reads as zero adds no sample.
                if (sent > 0) {
                    latencies->push_back(double(now - sent) / 1e6);
                    if (own)
                        own->push_back(double(now - sent) / 1e6);
                }
            } else if (payload.indexOf("\"type\":\"competition\"") >= 0) {
                ++*notices;
            }
        }
        // Every complete frame is consumed here with one removal, instead of one removal per
        // frame.
        buf.remove(0, at);
    }
};

void line(const char *what, const std::vector<double> &v)
{
    bench::printStats(what, bench::stats(v));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    const QString program = a.value(a.indexOf("--program") + 1);
    const QString pg = a.contains("--pg") ? a.value(a.indexOf("--pg") + 1) : QString();
    // With no --seconds, the 20-table phase runs 30 s.
    const int seconds = a.contains("--seconds") ? a.value(a.indexOf("--seconds") + 1).toInt() : 30;
    // A match's length in the 20-table run: 20 s gives one result a second from the 20
    // tables, some sixty times a real day's (a match lasts 20 to 60 minutes).
    const int matchSeconds = a.contains("--match-seconds") ? a.value(a.indexOf("--match-seconds") + 1).toInt() : 20;
    // Holds the SQLite files; it is removed when main returns.
    QTemporaryDir dir;
    bench::printLoad("at start");

    // SQLite always runs; PostgreSQL runs as well only with --pg, and every PostgreSQL phase
    // reuses the same database.
    for (const QString &kind : pg.isEmpty() ? QStringList{"SQLite"} : QStringList{"SQLite", "PostgreSQL"}) {
        std::printf("\n== %s\n", qPrintable(kind));
        // 1. One table alone.
        {
            const QString db = kind == QLatin1String("SQLite") ? dir.filePath("one.sqlite") : pg;
            if (kind != QLatin1String("SQLite")) {
                // A fresh base each run: the bench's own tables emptied.
                ClubStore store;
                // The rows are deleted only if the open succeeds, and each DELETE's result goes
                // unchecked.
                if (store.open(db).isEmpty())
                    for (const char *t : {"table_results", "sheet_rules", "table_assignments", "results", "fixtures", "pools",
                                          "competition_players", "competition_tables", "handicap_rows", "competitions",
                                          "player_averages", "players", "innings", "sheets"})
                        QSqlQuery(store.database()).exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
            }
            // 20 players in pools of 5 on one table.
            if (!makeCompetition(db, 20, 5, 1))
                return 1;
            const quint16 port = freePort();
            Club club;
            if (!club.start(program, {"--db", db, "--http-port", QString::number(port)}))
                return 1;
            std::vector<double> first, next, acks;
            int results = 0;
            Table t;
            t.name = QStringLiteral("Billard 1");
            // Two steps 20 ms apart make each match about 40 ms of play, so the 30 results mostly
            // measure the server's turnaround.
            t.perMatch = 2;
            t.intervalMs = 20;
            t.firstAssignment = &first;
            t.nextAssignment = &next;
            t.acks = &acks;
            t.results = &results;
            t.start(port);
            QElapsedTimer clock;
            clock.start();
            // Stops at 30 results or after 60 s; waiting in 50 ms slices keeps the table's socket
            // served.
            while (results < 30 && clock.elapsed() < 60000)
                wait(50);
            std::printf("  one table: %d results stored\n", results);
            line("free board -> first match received", first);
            line("result sent -> acknowledged (committed)", acks);
            line("result sent -> next match received", next);
            // `n.n &&` makes a run with no samples fail instead of passing on a zero median.
            const bench::Stats n = bench::stats(next);
            bench::row(QStringLiteral("next match at a table, result sent to assignment received, %1, median").arg(kind),
                       QStringLiteral("< 100 ms"), bench::ms(n.median), n.n && n.median < 100);
            bench::row(QStringLiteral("next match at a table, result sent to assignment received, %1, p99").arg(kind),
                       QStringLiteral("< 1 s"), bench::ms(n.p99), n.n && n.p99 < 1000);
        }
        // 2. Twenty tables, two hundred browsers: first without a competition (the same
        //    snapshots, tables of before), then playing one.
        for (const bool playing : {false, true}) {
            // The baseline and the competition use separate SQLite files.
            const QString db = kind == QLatin1String("SQLite") ? dir.filePath(playing ? "day.sqlite" : "base.sqlite") : pg;
            if (kind != QLatin1String("SQLite")) {
                ClubStore store;
                if (store.open(db).isEmpty())
                    for (const char *t : {"table_results", "sheet_rules", "table_assignments", "results", "fixtures", "pools",
                                          "competition_players", "competition_tables", "handicap_rows", "competitions",
                                          "player_averages", "players", "innings", "sheets"})
                        QSqlQuery(store.database()).exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
            }
            // Only the competition run creates a competition: 80 players in pools of 8 on the 20
            // tables.
            if (playing && !makeCompetition(db, 80, 8, 20))
                return 1;
            const quint16 port = freePort();
            Club club;
            if (!club.start(program, {"--db", db, "--http-port", QString::number(port)}))
                return 1;
            std::vector<double> latencies, firstWatcher, first, next, acks;
            int notices = 0, results = 0;
            std::vector<std::unique_ptr<Watcher>> watchers;
            for (int i = 0; i < 200; ++i) {
                auto w = std::make_unique<Watcher>();
                w->latencies = &latencies;
                w->own = i == 0 ? &firstWatcher : nullptr;
                w->notices = &notices;
                w->start(QStringLiteral("127.0.0.%1").arg(2 + i / 50), port);
                watchers.push_back(std::move(w));
            }
            // Gives the handshakes 1.5 s; the count that follows reports how many received a 101.
            wait(1500);
            int open = 0;
            for (const auto &w : watchers)
                open += w->open ? 1 : 0;
            std::printf("\n  %s: %d watchers connected; 20 tables, a snapshot every 200 ms each%s\n",
                        playing ? "competition" : "baseline (no competition)", open,
                        playing ? qPrintable(QStringLiteral(", matches of %1 s").arg(matchSeconds)) : "");
            // Samples taken before the tables start are dropped.
            latencies.clear();
            firstWatcher.clear();
            std::vector<std::unique_ptr<Table>> tables;
            for (int i = 0; i < 20; ++i) {
                auto t = std::make_unique<Table>();
                t->name = QStringLiteral("Billard %1").arg(i + 1);
                t->competition = playing;
                // Five 200 ms steps per second: matchSeconds 20 gives 100 steps, and the minimum
                // is 2.
                t->perMatch = std::max(2, matchSeconds * 5);
                // Table i's first match ends after perMatch·(i+1)/20 steps: 5, 10, …, 100 when
                // perMatch is 100. The results thus come about one a second from the start, as
                // each table then repeats every matchSeconds.
                t->firstMatch = std::max(2, t->perMatch * (i + 1) / 20);
                t->firstAssignment = &first;
                t->nextAssignment = &next;
                t->acks = &acks;
                t->results = &results;
                t->start(port);
                tables.push_back(std::move(t));
            }
            // Fields 14 and 15 of the server's stat line (indices 13 and 14 after the split) are
            // its user and system CPU in clock ticks.
            auto cpuTicks = [&] {
                QFile f(QStringLiteral("/proc/%1/stat").arg(club.p.processId()));
                f.open(QIODevice::ReadOnly);
                const QList<QByteArray> parts = f.readAll().split(' ');
                return parts.value(13).toLongLong() + parts.value(14).toLongLong();
            };
            const qint64 cpu0 = cpuTicks();
            QElapsedTimer clock;
            clock.start();
            timespec self0;
            // This process's own CPU time, so that the clients' load is reported apart from the
            // server's.
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &self0);
            wait(seconds * 1000);
            timespec self1;
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &self1);
            const double selfCpu = double(self1.tv_sec - self0.tv_sec) + double(self1.tv_nsec - self0.tv_nsec) / 1e9;
            const double elapsed = clock.elapsed() / 1000.0;
            // Ticks become seconds through _SC_CLK_TCK; divided by the elapsed time, the figure
            // can exceed 100 % with several threads busy.
            const double cpu = double(cpuTicks() - cpu0) / double(sysconf(_SC_CLK_TCK));
            for (auto &t : tables)
                t->play.stop();
            // After the clocks stop, in-flight acks and frames have 500 ms to arrive before the
            // figures are printed.
            wait(500);
            std::printf("  %d results stored in %.1f s (%.1f a second), %d competition notices received by the "
                        "watchers, server CPU %.0f %%, this program's CPU %.0f %%\n",
                        results, elapsed, results / elapsed, notices, 100.0 * cpu / elapsed, 100.0 * selfCpu / elapsed);
            line("snapshot -> the first watcher", firstWatcher);
            line("snapshot -> each of 200 watchers", latencies);
            const QString what = playing ? QStringLiteral("20 tables playing a competition") : QStringLiteral("20 tables, no competition");
            const bench::Stats f = bench::stats(firstWatcher), l = bench::stats(latencies);
            // Passes only with samples and with both the median under 20 ms and the p99 under 100
            // ms.
            bench::row(QStringLiteral("live latency, %1, first of 200 browsers, %2, median / p99").arg(what, kind),
                       QStringLiteral("< 20 ms / < 100 ms"), bench::ms(f.median) + QStringLiteral(" / ") + bench::ms(f.p99),
                       f.n && f.median < 20 && f.p99 < 100);
            bench::row(QStringLiteral("live latency, %1, every one of 200 browsers, %2, median / p99").arg(what, kind),
                       QStringLiteral("< 20 ms / < 100 ms"), bench::ms(l.median) + QStringLiteral(" / ") + bench::ms(l.p99),
                       l.n && l.median < 20 && l.p99 < 100);
            if (playing) {
                line("free board -> first match received", first);
                line("result sent -> acknowledged (committed)", acks);
                line("result sent -> next match received", next);
                const bench::Stats n = bench::stats(next);
                bench::row(QStringLiteral("next match, 20 tables playing, %1, median / p99").arg(kind),
                           QStringLiteral("< 100 ms / < 1 s"), bench::ms(n.median) + QStringLiteral(" / ") + bench::ms(n.p99),
                           n.n && n.median < 100 && n.p99 < 1000);
            }
            // Closes the tables' and watchers' sockets while the server is still running; the Club
            // destructor then ends the server.
            tables.clear();
            watchers.clear();
        }
    }
    bench::printLoad("at end");
    return 0;
}
