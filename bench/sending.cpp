// What a sheet answered only once it is stored for good costs, with the scoreboard's own
// sending against the real servers:
//
//   zv_bench_sending --club build/bin/zelvano-club [--pg postgresql://postgres@/zelvano?host=DIR]
//                    [--receiver build/bin/zelvano-receiver]
//
// For each server (SQLite, PostgreSQL when a cluster is given, the receiver's files):
//   - one sender, 200 one-sheet frames one after another: the time of a sending, from the
//     connection to the server's answer (or its close, for an older server);
//   - 16 senders at once for 5 s: frames a second;
//   - a 10 000-sheet history (540 000 lines) as one frame: the time until the answer.
// Run it with an older build of the programs to compare (their sendings end at the close).
#include "AppError.h"
#include "BenchUtil.h"
#include "LineList.h"
#include "NetSend.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUuid>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Runs a server program as a child process, reads its output until a port appears, and ends it on
// destruction.
struct Server {
    QProcess p;
    quint16 port = 0;
    bool start(const QString &program, const QStringList &args)
    {
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(program, args);
        // Two announcement forms are accepted: the digits after "feuilles port ", or those after
        // "à l'écoute sur host:".
        static const QRegularExpression re(QStringLiteral("(?:feuilles port |à l'écoute sur [^:]+:)(\\d+)"));
        QString out;
        // Up to 150 waits of at most 100 ms each, about 15 s in all. The output is accumulated, so
        // an announcement split across reads still matches.
        for (int i = 0; i < 150; ++i) {
            p.waitForReadyRead(100);
            out += QString::fromUtf8(p.readAll());
            const auto m = re.match(out);
            if (m.hasMatch()) {
                port = quint16(m.captured(1).toUInt());
                return true;
            }
        }
        std::fprintf(stderr, "  not started: %s %s\n", qPrintable(p.errorString()), qPrintable(out));
        return false;
    }
    ~Server()
    {
        // Asks the server to end, allows it 15 s, then kills it.
        p.terminate();
        if (!p.waitForFinished(15000))
            p.kill();
        p.waitForFinished(3000);
    }
};

QStringList oneSheet(const QString &name)
{
    // A header entry carrying the given name, two score rows and an empty row, each ending in its
    // own CR.
    return {name + QStringLiteral("\tBanc\t01/02/2026 10:00\r"), QStringLiteral("1\t2\r"),
            QStringLiteral("3\t4\r"), QStringLiteral("\t\r")};
}

QStringList history()
{
    LineList h;
    // 10 000 sheets of 27 entries each (a header, 25 rows and an empty row), which makes 270 000
    // entries.
    for (int i = 0; i < 10000; ++i) {
        // For i = 2345 the header names Joueur17 (2345 % 97) and Joueur131 (2345 % 89 + 100), with
        // minute 05.
        h.entries << QStringLiteral("Joueur%1 \u00e9\tJoueur%2\t%3/%4/20%5 20:%6\r")
                         .arg(i % 97).arg(i % 89 + 100).arg(i % 28 + 1, 2, 10, QChar('0'))
                         .arg(i % 12 + 1, 2, 10, QChar('0')).arg(10 + i / 1000).arg(i % 60, 2, 10, QChar('0'));
        for (int r = 0; r < 25; ++r)
            h.entries << QStringLiteral("%1\t%2\r").arg((i + r) % 7).arg((i * 3 + r) % 5);
        h.entries << QStringLiteral("\t\r");
    }
    LineList loaded;
    // The round trip through the stored form returns the entries as a loaded history holds them.
    // By the storage rule described in bench/history.cpp, each entry with its own CR also loads an
    // empty entry, giving 540 000.
    loaded.loadFromBytes(h.toBytes());
    return loaded.entries;
}

// Sends with the scoreboard's sending; false on an error.
bool send(quint16 port, const QByteArray &frame, bool *answered)
{
    // false only when sendFrame throws an AppError. A receipt other than Stored still counts as
    // sent, but not as answered.
    try {
        *answered = NetSend::sendFrame(QStringLiteral("127.0.0.1"), port, frame, 4000)
                    == NetSend::Receipt::Stored;
        return true;
    } catch (const AppError &e) {
        std::fprintf(stderr, "  %s\n", qPrintable(e.message()));
        return false;
    }
}

// The time until the server answers, or closes, however long it takes.
double secondsToAnswer(quint16 port, const QByteArray &frame, QByteArray *said)
{
    // Uses a plain socket instead of sendFrame, so its 4 s time-out does not apply. It waits for a
    // newline in the answer, the close, or 300 s, and returns -1 when there is no connection
    // within 5 s.
    const qint64 start = bench::nowNs();
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    if (!s.waitForConnected(5000))
        return -1;
    s.write(frame);
    while (s.state() == QAbstractSocket::ConnectedState && !said->contains('\n')
           && bench::msSince(start) < 300000) {
        s.waitForReadyRead(100);
        *said += s.readAll();
    }
    // Milliseconds divided by 1000, returned as seconds.
    return bench::msSince(start) / 1000;
}

void measure(const QString &what, const QString &program, const QStringList &args)
{
    std::printf("%s\n", qPrintable(what));
    {
        // The server lives only in this block, so it is ended before measure returns and the next
        // server starts fresh.
        Server server;
        if (!server.start(program, args))
            return;
        std::vector<double> times;
        int answered = 0;
        for (int i = 0; i < 200; ++i) {
            // The UUID gives every frame its own sheet name.
            const QByteArray frame = NetSend::buildFrame(oneSheet(QStringLiteral("Seul %1 %2").arg(i).arg(QUuid::createUuid().toString())));
            bool yes = false;
            const qint64 t = bench::nowNs();
            // Only sendings without an error are timed. answered is counted separately, so the
            // median mixes answered and closed sendings.
            if (send(server.port, frame, &yes))
                times.push_back(bench::msSince(t));
            answered += yes ? 1 : 0;
        }
        bench::printStats("one sender, a one-sheet frame", bench::stats(times));
        std::printf("  answered: %d / 200\n", answered);
        bench::row(what + QStringLiteral(", one sheet sent, median"), QStringLiteral("-"),
                   bench::ms(bench::stats(times).median), -1);

        // All 16 threads share these three atomics; each one sends frames until stop is set.
        std::atomic<bool> stop{false};
        std::atomic<int> done{0}, yes{0};
        std::vector<std::thread> senders;
        const qint64 t = bench::nowNs();
        for (int s = 0; s < 16; ++s)
            senders.emplace_back([&, s] {
                for (int n = 0; !stop; ++n) {
                    bool a = false;
                    if (send(server.port, NetSend::buildFrame(oneSheet(QStringLiteral("Foule %1-%2 %3").arg(s).arg(n).arg(QUuid::createUuid().toString()))), &a)) {
                        ++done;
                        yes += a ? 1 : 0;
                    }
                }
            });
        std::this_thread::sleep_for(std::chrono::seconds(5));
        stop = true;
        for (auto &th : senders)
            th.join();
        // The elapsed time includes the joins, so it is a little over 5 s: 4000 frames in 5.2 s
        // give 769 a second.
        const double rate = done / (bench::msSince(t) / 1000);
        std::printf("  16 senders: %.0f frames a second (%d sent, %d answered)\n", rate, int(done), int(yes));
        bench::row(what + QStringLiteral(", 16 senders"), QStringLiteral("-"),
                   QStringLiteral("%1 frames/s").arg(rate, 0, 'f', 0), -1);

        const QByteArray frame = NetSend::buildFrame(history());
        QByteArray said;
        const double s = secondsToAnswer(server.port, frame, &said);
        std::printf("  a 10 000-sheet history (%lld bytes): %.2f s to \"%s\"\n", qint64(frame.size()), s,
                    said.trimmed().isEmpty() ? "(closed)" : said.trimmed().constData());
        bench::row(what + QStringLiteral(", 10 000-sheet history sent"), QStringLiteral("-"),
                   QStringLiteral("%1 s").arg(s, 0, 'f', 2), -1);
    }
}

QString freshPgBase(const QString &url, QString *name)
{
    *name = QStringLiteral("zv_bench_%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(10));
    // The host is everything after "host=" in the URL, here the socket folder.
    const QString host = url.section(QStringLiteral("host="), 1);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("maint"));
        db.setHostName(host);
        db.setUserName(QStringLiteral("postgres"));
        db.setDatabaseName(QStringLiteral("zelvano"));
        // The new database is created through a maintenance connection to the database "zelvano"
        // as postgres. If that connection does not open, the URL is still returned.
        if (db.open())
            QSqlQuery(db).exec(QStringLiteral("CREATE DATABASE %1").arg(*name));
    }
    // Removed after the block, so no QSqlDatabase still refers to the "maint" connection.
    QSqlDatabase::removeDatabase(QStringLiteral("maint"));
    return QStringLiteral("postgresql://postgres@/%1?host=%2").arg(*name, host);
}

void dropPgBase(const QString &url, const QString &name)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("maint"));
        db.setHostName(url.section(QStringLiteral("host="), 1));
        db.setUserName(QStringLiteral("postgres"));
        db.setDatabaseName(QStringLiteral("zelvano"));
        if (db.open())
            QSqlQuery(db).exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("maint"));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    // Gives the argument that follows name, or an empty string when the name is absent or comes
    // last.
    auto option = [&](const char *name) {
        const qsizetype i = a.indexOf(QLatin1String(name));
        return i >= 0 ? a.value(i + 1) : QString();
    };
    auto program = [&](const char *name) {
        const QString path = option(name);
        // Paths are made absolute because the PostgreSQL run changes the working directory before
        // the club program is started.
        return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
    };
    const QString club = program("--club"), pg = option("--pg"), receiver = program("--receiver");
    QTemporaryDir dir(bench::tempParent() + QStringLiteral("/zv-bench-sending-XXXXXX"));
    bench::printLoad("at start");
    // Both ports are asked as 0, and Server::start reads the real port from the server's output.
    const QStringList common{"--listen", "127.0.0.1", "--http-port", "0", "--frame-port", "0", "--quiet"};
    if (!club.isEmpty()) {
        QDir(dir.path()).mkpath(QStringLiteral("sqlite"));
        measure(QStringLiteral("zelvano-club, SQLite"), club,
                common + QStringList{"--db", dir.filePath("sqlite/bench.sqlite")});
        // PostgreSQL is measured only when --club is given as well.
        if (!pg.isEmpty()) {
            QString name;
            const QString base = freshPgBase(pg, &name);
            QDir(dir.path()).mkpath(QStringLiteral("pg"));
            // The PostgreSQL server runs with the pg folder as its working directory.
            QDir::setCurrent(dir.filePath("pg"));
            measure(QStringLiteral("zelvano-club, PostgreSQL"), club, common + QStringList{"--db", base});
            dropPgBase(pg, name);
        }
    }
    if (!receiver.isEmpty())
        measure(QStringLiteral("zelvano-receiver"), receiver,
                {"--listen", "127.0.0.1", "--port", "0", "--quiet", "--dir", dir.filePath("files")});
    bench::printLoad("at end");
    return 0;
}
