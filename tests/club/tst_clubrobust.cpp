// The real zelvano-club program against the worst: killed with SIGKILL in the middle of a
// storm of sendings, and hostile clients on both ports (hundreds of idle connections,
// absurd frames, path tricks, dripping requests, silent and non-reading watchers, live
// sockets that never say hello, key guesses, a key holder opening tables by the thousand),
// its memory watched all along. Hostile clients come from 127.0.0.2 and beyond, the
// honest ones from 127.0.0.1.
#include "ClubProcess.h"
#include "ClubTestUtil.h"
#include "HostileClient.h"
#include "NetSend.h"

#include <QWebSocket>

#include <QRandomGenerator>
#include <QSet>
#include <QTcpSocket>
#include <csignal>
#include <sys/resource.h>
#include <memory>

using namespace ClubTest;

namespace {

// Reads /proc/<pid>/status and returns the number after "VmRSS:", which the kernel gives in kB.
// For "VmRSS:\t  12345 kB" the tail after the six-character tag trims to "12345 kB" and its first
// word gives 12345. It returns -1 when the file cannot be opened, for example once the process is
// gone, or when the line is missing.
qint64 residentKiB(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Sends one GET with "Connection: close" over a bare TCP socket and returns everything read, head
// included. If the connection fails within 3 s it returns an empty array and leaves *status as the
// caller set it, which is why callers start it at 0.
QByteArray rawGet(quint16 port, const QByteArray &path, int *status)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    if (!s.waitForConnected(3000))
        return {};
    s.write("GET " + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    QByteArray all;
    QElapsedTimer t;
    t.start();
    // Reading stops when the peer closes, after 5 s, or once the head and the whole announced body
    // have arrived.
    while (t.elapsed() < 5000 && s.state() == QAbstractSocket::ConnectedState) {
        if (s.waitForReadyRead(200))
            all += s.readAll();
        // The body length is only checked once the blank line ending the head has arrived. Without
        // an exact-case "Content-Length:" header the loop runs until the close or the 5 s limit.
        if (all.contains("\r\n\r\n")) {
            const int at = all.indexOf("Content-Length:");
            if (at >= 0) {
                // The 15 characters of "Content-Length:" are skipped, and the value runs up to the
                // next CRLF. For "Content-Length: 2\r\n" the slice is " 2", which trims to 2.
                const int len = all.mid(at + 15, all.indexOf("\r\n", at) - at - 15).trimmed().toInt();
                // The body size is everything after the CRLF CRLF: total size minus the head's end
                // minus its four bytes.
                if (all.size() - all.indexOf("\r\n\r\n") - 4 >= len)
                    break;
            }
        }
    }
    // A last read picks up bytes that arrived together with the close.
    all += s.readAll();
    *status = all.startsWith("HTTP/1.1 ") ? all.mid(9, 3).toInt() : -1;
    return all;
}

// Builds the compact JSON hello a table sends on /live. Callers pass an empty key to servers
// started without --key-file.
QByteArray helloText(const QString &table, const QString &key)
{
    return QJsonDocument(QJsonObject{{"type", "hello"}, {"version", 1}, {"table", table}, {"key", key}})
        .toJson(QJsonDocument::Compact);
}

// A snapshot padded to about `bytes` bytes.
QByteArray snapshotText(const QString &table, int seq, int bytes = 0)
{
    // The pad is the wanted size minus 150, the rough size of the other fields, so bytes = 5000
    // adds 4850 'x'. With the default 0, std::max keeps the pad empty rather than negative. The
    // first total equals seq, so watchers can tell which snapshot they got.
    return QJsonDocument(QJsonObject{{"type", "snapshot"}, {"version", 1}, {"seq", seq}, {"table", table},
                                     {"names", QJsonArray{"Jean", "Paul"}}, {"totals", QJsonArray{seq, 0}},
                                     {"pad", QString(std::max(0, bytes - 150), u'x')}})
        .toJson(QJsonDocument::Compact);
}

// Builds a loopback address from its last byte. Tests pass it as the source address of hostile
// clients, so that each n counts as a separate machine for the server's per-address shares.
QString loopback(int n) { return QStringLiteral("127.0.0.%1").arg(n); }

// A bound on the server's resident memory. Under AddressSanitizer (the sanitizer run
// builds the server with it too) every block carries red zones and freed blocks wait in
// a quarantine (made 16 MB for the servers started here, see initTestCase), so the bounds
// there only catch what grows without end.
qint64 memoryBound(qint64 kib)
{
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer the same test allows six times the memory. For example, 100 MiB
    // becomes 600 MiB.
    return kib * 6;
#else
    return kib;
#endif
}

// The server's resident memory, sampled while a condition is awaited; the peak is kept.
struct Rss {
    // Process id of the server being watched.
    qint64 pid;
    // Starts at 0, so the "peak > 0" checks fail if every sample returned -1, for instance because
    // the process had already died.
    qint64 peak = 0;
    // Returns the current value, which tests log. A -1 never lowers the kept peak.
    qint64 sample()
    {
        const qint64 r = residentKiB(pid);
        peak = std::max(peak, r);
        return r;
    }
};

// An honest WebSocket (Qt's own client), from 127.0.0.1.
struct Honest {
    // Qt's WebSocket client. Messages are collected in arrival order, so an index names the nth
    // message: index 0 is the first thing the server sends.
    QWebSocket ws;
    QStringList messages;
    // The lambda captures this, so an Honest must stay where it was built. Tests only ever keep
    // one as a local variable.
    Honest() { QObject::connect(&ws, &QWebSocket::textMessageReceived, [this](const QString &m) { messages << m; }); }
    // Polls with QTest::qWait so the event loop can run the handshake, giving up after 5 s. It
    // reports whether the socket reached ConnectedState.
    bool open(quint16 port, const char *path)
    {
        ws.open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(port).arg(QLatin1String(path))));
        QElapsedTimer t;
        t.start();
        while (ws.state() != QAbstractSocket::ConnectedState && t.elapsed() < 5000)
            QTest::qWait(5);
        return ws.state() == QAbstractSocket::ConnectedState;
    }
    // Waits up to ms for message number index. On timeout or non-JSON text it returns an empty
    // object, whose ["type"] is an empty string, so the caller's QCOMPARE fails with the value it
    // actually saw.
    QJsonObject waitMessage(int index, int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (messages.size() <= index && t.elapsed() < ms)
            QTest::qWait(5);
        return messages.size() > index ? QJsonDocument::fromJson(messages[index].toUtf8()).object() : QJsonObject();
    }
};

// Counts the clients whose closedByPeer() is true. The template serves both Hostile::Raw and
// Hostile::Ws crowds.
template <typename Client>
int countClosed(std::vector<std::unique_ptr<Client>> &crowd)
{
    int n = 0;
    for (auto &c : crowd)
        n += c->closedByPeer() ? 1 : 0;
    return n;
}

} // namespace

// One server process is started per test where the test needs its own settings or load. Tests that
// only ask questions share sharedClub(). All databases live in m_dir, removed with the test
// object.
class TestClubRobust : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Created on first use by sharedClub() and kept until the test object is destroyed, so its
    // data builds up across tests.
    std::unique_ptr<ClubProcess> m_shared;

    // One quiet server for the tests that only ask it questions.
    ClubProcess &sharedClub()
    {
        // The shared server is started lazily. If it fails, qFatal stops the whole run, because
        // every later user of it would fail anyway.
        if (!m_shared) {
            m_shared = std::make_unique<ClubProcess>();
            if (!m_shared->start({"--db", m_dir.filePath(QStringLiteral("shared.sqlite")), "--quiet"}))
                qFatal("the shared club server did not start: %s", qPrintable(m_shared->output));
        }
        return *m_shared;
    }

private slots:
    // Runs before any server is started. Environment changes made here are inherited by every
    // QProcess child, because QProcess passes the parent's environment by default.
    void initTestCase()
    {
#if defined(__SANITIZE_ADDRESS__)
        // The quarantine option is added after any options already set, not in their place.
        qputenv("ASAN_OPTIONS", qgetenv("ASAN_OPTIONS") + ":quarantine_size_mb=16");
#endif
        // A thousand sockets of our own: the soft limit of open files may be 1024.
        rlimit r{};
        // Raises the soft limit on open descriptors to the hard limit, and only when it is lower.
        // Tests here hold up to 2000 client sockets at once. If setrlimit fails the tests go on
        // with the old limit.
        if (getrlimit(RLIMIT_NOFILE, &r) == 0 && r.rlim_cur < r.rlim_max) {
            r.rlim_cur = r.rlim_max;
            setrlimit(RLIMIT_NOFILE, &r);
        }
    }

    // SIGKILL at random moments of a storm of sendings. After every restart the base opens
    // without repair, every sheet the server had reported stored is there with all its
    // innings, and no sheet is there twice.
    void killDuringAStormOfSendings()
    {
        // One database file is used for all six rounds, so every restart reopens what the previous
        // kill left behind.
        const QString db = m_dir.filePath(QStringLiteral("storm.sqlite"));
        // Collects sheet keys the server logged as stored, across all rounds. A sheet reported in
        // the first round must still be present after the sixth kill.
        QSet<QString> reported;
        int sent = 0;
        const int kills = 6;
        auto *rng = QRandomGenerator::global();
        for (int round = 0; round < kills; ++round) {
            auto club = std::make_unique<ClubProcess>();
            QVERIFY2(club->start({"--db", db}), qPrintable(club->output));
            // Eight senders at once, each sending sheets one after another, some of them twice.
            std::vector<std::unique_ptr<QTcpSocket>> senders;
            QElapsedTimer t;
            t.start();
            // Each round sends for 300 to 999 ms, since bounded(700) gives 0..699. The kill
            // therefore lands at a different moment each time.
            const int until = 300 + int(rng->bounded(700));
            while (t.elapsed() < until) {
                // Sockets that have finished are dropped, so the inner loop can refill the pool to
                // eight live senders.
                senders.erase(std::remove_if(senders.begin(), senders.end(), [](const auto &s) {
                    return s->state() == QAbstractSocket::UnconnectedState;
                }), senders.end());
                while (senders.size() < 8) {
                    auto s = std::make_unique<QTcpSocket>();
                    s->connectToHost(QHostAddress::LocalHost, club->frames);
                    // One time in four, once something has been sent, an earlier number is sent
                    // again to make a duplicate. Otherwise a new number is used. With sent = 10, a
                    // duplicate picks n in 0..9, and a new sheet takes n = 10 and leaves sent at
                    // 11.
                    const int n = rng->bounded(4) == 0 && sent > 0 ? int(rng->bounded(sent)) : sent++;
                    // Each sheet has three innings pairs, the last one empty. The check below
                    // expects exactly three innings rows per stored sheet.
                    s->write(NetSend::buildFrame(sheet(QStringLiteral("K%1").arg(n), QStringLiteral("Tempête"),
                                                       "01/02/2026 10:00", {{"1", "2"}, {"3", "4"}, {"", ""}})));
                    // disconnectFromHost waits until pending data has been written before closing.
                    // The frame is still sent, and the socket then goes to UnconnectedState and is
                    // reaped above.
                    s->disconnectFromHost();
                    senders.push_back(std::move(s));
                }
                // A one-millisecond wait lets the event loop connect the sockets and write.
                QTest::qWait(1);
            }
            ::kill(club->process.processId(), SIGKILL);
            QVERIFY(club->process.waitForFinished(5000));
            // Output written just before the kill is read after the process has died, so those
            // reports are counted too.
            club->output += QString::fromUtf8(club->process.readAll());
            // A logged "« K<n> – " is taken as the server's report that sheet K<n> was stored.
            static const QRegularExpression re(QStringLiteral("« (K\\d+) – "));
            auto it = re.globalMatch(club->output);
            while (it.hasNext())
                reported.insert(it.next().captured(1));
            club.reset();

            // A named connection, so it does not touch the default one. It is removed at the end
            // of every round, so the next round can add it again.
            QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            base.setDatabaseName(db);
            QVERIFY(base.open());
            {
                QSqlQuery q(base);
                // SQLite's integrity_check returns a single row "ok" when the file is sound after
                // the kill.
                QVERIFY(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
                QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
                // Equal total and distinct counts of name1 mean no sheet was stored twice, even
                // though duplicates were sent on purpose.
                QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT name1) FROM sheets")) && q.next());
                QCOMPARE(q.value(0).toInt(), q.value(1).toInt());
                // Counts the sheets whose number of innings rows is not 3. Any such sheet would be
                // a partly written sheet.
                QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM sheets s WHERE (SELECT COUNT(*) FROM innings i WHERE i.sheet_id = s.id) <> 3")) && q.next());
                QCOMPARE(q.value(0).toInt(), 0);
                QVERIFY(q.exec(QStringLiteral("SELECT name1 FROM sheets")));
                QSet<QString> present;
                while (q.next())
                    present.insert(q.value(0).toString());
                for (const QString &k : reported)
                    QVERIFY2(present.contains(k), qPrintable(k + QStringLiteral(" reported stored, missing after the kill")));
            }
            base.close();
            // The handle is dropped before removeDatabase, which otherwise warns that the
            // connection is still in use.
            base = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("check"));
        }
        qInfo("%d kills, %d distinct sheets sent, %lld reported stored", kills, sent, qint64(reported.size()));
        // At least one report is needed, or the presence checks above would have checked nothing.
        QVERIFY(reported.size() > 0);
    }

    // Hundreds of idle connections on both ports, absurd frames, a drip-feeding client: the
    // pages still answer and the memory stays bounded.
    void hostileClients_memoryBoundedAndPagesStillServed()
    {
        ClubProcess club;
        QVERIFY2(club.start({"--db", m_dir.filePath(QStringLiteral("hostile.sqlite")), "--quiet"}), qPrintable(club.output));
        const qint64 pid = club.process.processId();
        std::vector<std::unique_ptr<QTcpSocket>> crowd;
        // Five hundred sockets on each of the two ports, a thousand in all, every one from
        // 127.0.0.1.
        for (int i = 0; i < 500; ++i) {
            for (quint16 port : {club.http, club.frames}) {
                auto s = std::make_unique<QTcpSocket>();
                s->connectToHost(QHostAddress::LocalHost, port);
                crowd.push_back(std::move(s));
            }
        }
        // Gives the connections time to be established before anything is written.
        QTest::qWait(300);
        for (auto &s : crowd)
            s->write(s->peerPort() == club.http ? QByteArray("GET / HTTP/1.1\r\nHost: x\r\n") : QByteArray("\x00\x00", 2));
        QTest::qWait(300);
        // A frame that announces four thousand million lines, and one far too long.
        QTcpSocket huge;
        huge.connectToHost(QHostAddress::LocalHost, club.frames);
        QTcpSocket endless;
        endless.connectToHost(QHostAddress::LocalHost, club.http);
        QVERIFY(huge.waitForConnected(3000) && endless.waitForConnected(3000));
        // Four 0xff bytes followed by 1024 bytes of filler.
        huge.write(QByteArray("\xff\xff\xff\xff", 4) + QByteArray(1024, 'x'));
        // A request head that never ends.
        endless.write("GET / HTTP/1.1\r\nX: " + QByteArray(64 * 1024, 'a'));
        QTest::qWait(500);
        int status = 0;
        // The page must be served while the thousand connections are open. The body is "[]"
        // because no table has gone live.
        const QByteArray page = rawGet(club.http, "/api/tables", &status);
        QCOMPARE(status, 200);
        QVERIFY(page.endsWith("[]"));
        const qint64 rss = residentKiB(pid);
        qInfo("resident memory with 1000 hostile connections: %lld KiB", rss);
        // The bound here is a flat 100 MiB (100 * 1024 KiB). The sanitizer multiplier is not
        // applied.
        QVERIFY2(rss > 0 && rss < 100 * 1024, qPrintable(QString::number(rss)));
        // The server must close both oversized requests itself within 5 s.
        QTRY_VERIFY_WITH_TIMEOUT(endless.state() == QAbstractSocket::UnconnectedState, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(huge.state() == QAbstractSocket::UnconnectedState, 5000);
        // More than the frame port takes: the last ones were closed at once.
        int closed = 0;
        for (auto &s : crowd)
            closed += s->state() == QAbstractSocket::UnconnectedState ? 1 : 0;
        // At least 244 of the thousand sockets must be closed. If the frame port keeps 256 of its
        // 500, the other 500 - 256 = 244 are the ones closed at once.
        QVERIFY2(closed >= 500 - 256, qPrintable(QString::number(closed)));
    }

    // Two thousand connections from eight other machines: half drip a request head, half
    // announce a long body and send it a byte at a time. Pages, watchers and tables are
    // served at once all the same, and every hostile connection is gone once the request
    // deadline has passed.
    void slowRequests_neverHoldThePlaces()
    {
        ClubProcess club;
        // A one-second request deadline keeps the wait for the 2000 closes short.
        QVERIFY2(club.start({"--db", m_dir.filePath(QStringLiteral("slow.sqlite")), "--quiet", "--request-timeout", "1"}),
                 qPrintable(club.output));
        Rss rss{club.process.processId()};
        std::vector<std::unique_ptr<Hostile::Raw>> crowd;
        for (int i = 0; i < 2000; ++i) {
            auto c = std::make_unique<Hostile::Raw>();
            QVERIFY2(c->open(qPrintable(loopback(2 + i % 8)), club.http), qPrintable(QString::number(i)));
            // Odd connections send a GET head with no end. Even ones announce 100000 bytes of body
            // and send one.
            QVERIFY(c->send(i % 2 ? QByteArray("GET / HTTP/1.1\r\nHost: x\r\nX-Goutte: ")
                                  : QByteArray("POST /matches HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\na")));
            crowd.push_back(std::move(c));
        }
        for (auto &c : crowd)
            c->send("b");   // one more drop each
        // One more, watched closely: its unfinished head gets 408.
        Hostile::Raw watched;
        // A tenth address, so this connection is not counted in the eight crowded addresses'
        // shares.
        QVERIFY(watched.open("127.0.0.10", club.http));
        QVERIFY(watched.send("GET / HTTP/1.1\r\nHost: x\r\n"));
        // The clock starts after the crowd is in place, so the logged time measures only the
        // honest page, watcher and table.
        QElapsedTimer t;
        t.start();
        int status = 0;
        const QByteArray page = rawGet(club.http, "/api/tables", &status);
        QCOMPARE(status, 200);
        Honest watcher, table;
        QVERIFY(watcher.open(club.http, "/live/watch"));
        QCOMPARE(watcher.waitMessage(0)["type"].toString(), QStringLiteral("tables"));
        QVERIFY(table.open(club.http, "/live"));
        // An empty key, because this server has no key file.
        table.ws.sendTextMessage(QString::fromUtf8(helloText(QStringLiteral("Billard 1"), QString())));
        QCOMPARE(table.waitMessage(0)["type"].toString(), QStringLiteral("accepted"));
        qInfo("page, watcher and table served in %lld ms beside 2000 dripping connections", t.elapsed());
        rss.sample();
        bool closed = false;
        // Waits up to 4 s for the answer to the unfinished head, and for the server to close this
        // connection.
        const QByteArray late = watched.readAll(4000, &closed);
        QVERIFY2(late.startsWith("HTTP/1.1 408 ") && late.contains("Requête trop lente"), late.left(300).constData());
        QVERIFY(closed);
        // Every dripping connection is closed after its deadline (1 s).
        QElapsedTimer gone;
        gone.start();
        // Polls every 100 ms for up to 8 s, sampling memory meanwhile, so the peak covers the time
        // the crowd is held.
        while (countClosed(crowd) < 2000 && gone.elapsed() < 8000) {
            rss.sample();
            QTest::qWait(100);
        }
        QCOMPARE(countClosed(crowd), 2000);
        qInfo("resident memory with 2000 dripping connections: peak %lld KiB", rss.peak);
        QVERIFY2(rss.peak > 0 && rss.peak < memoryBound(100 * 1024), qPrintable(QString::number(rss.peak)));
    }

    // A thousand watchers from one other machine that never say a word: that machine gets
    // its share of the places, and a browser elsewhere still sees the tables.
    void silentWatchers_leavePlacesForTheOthers()
    {
        ClubProcess club;
        QVERIFY2(club.start({"--db", m_dir.filePath(QStringLiteral("silent.sqlite")), "--quiet"}), qPrintable(club.output));
        Rss rss{club.process.processId()};
        std::vector<std::unique_ptr<Hostile::Ws>> crowd;
        for (int i = 0; i < 1000; ++i) {
            auto c = std::make_unique<Hostile::Ws>();
            // All thousand watchers come from one address and stay silent after the handshake.
            QVERIFY(c->open("127.0.0.2", club.http));
            QVERIFY2(c->handshake("/live/watch"), qPrintable(QString::number(i)));
            crowd.push_back(std::move(c));
        }
        // Waits until no more than 128 of them remain open.
        QTRY_VERIFY_WITH_TIMEOUT(countClosed(crowd) >= 1000 - 128, 5000);
        const int held = 1000 - countClosed(crowd);
        qInfo("places held by one machine's silent watchers: %d", held);
        // The lower bound checks that the machine still gets some places, and the upper one that
        // it gets no more than 128.
        QVERIFY2(held >= 100 && held <= 128, qPrintable(QString::number(held)));
        Honest watcher, table;
        QVERIFY(watcher.open(club.http, "/live/watch"));
        QCOMPARE(watcher.waitMessage(0)["type"].toString(), QStringLiteral("tables"));
        QVERIFY(table.open(club.http, "/live"));
        table.ws.sendTextMessage(QString::fromUtf8(helloText(QStringLiteral("Billard 1"), QString())));
        QCOMPARE(table.waitMessage(0)["type"].toString(), QStringLiteral("accepted"));
        // Sequence number 4 should reach the watcher as its second message, after the initial
        // "tables" list at index 0.
        table.ws.sendTextMessage(QString::fromUtf8(snapshotText(QStringLiteral("Billard 1"), 4)));
        const QJsonObject seen = watcher.waitMessage(1);
        QCOMPARE(seen["table"].toString(), QStringLiteral("Billard 1"));
        QCOMPARE(seen["snapshot"].toObject()["seq"].toInt(), 4);
        qInfo("resident memory with 1000 silent watchers: %lld KiB", rss.sample());
        QVERIFY2(rss.peak > 0 && rss.peak < memoryBound(100 * 1024), qPrintable(QString::number(rss.peak)));
    }

    // Sockets on /live that never say hello, from six other machines: a table with the key
    // is accepted at once all the same, and they are all gone after the hello deadline.
    void anonymousLiveSockets_neverTakeTheTablesPlaces()
    {
        const QString keyFile = m_dir.filePath(QStringLiteral("anon.key"));
        {
            QFile f(keyFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("secret du club\n");
        }
        ClubProcess club;
        // The one-second hello deadline bounds how long the anonymous sockets may wait.
        QVERIFY2(club.start({"--db", m_dir.filePath(QStringLiteral("anon.sqlite")), "--quiet", "--hello-timeout", "1",
                             "--key-file", keyFile}),
                 qPrintable(club.output));
        Rss rss{club.process.processId()};
        std::vector<std::unique_ptr<Hostile::Ws>> crowd, greedy;
        // Three hundred anonymous sockets from five addresses, sixty each.
        for (int i = 0; i < 300; ++i) {
            auto c = std::make_unique<Hostile::Ws>();
            QVERIFY(c->open(qPrintable(loopback(2 + i % 5)), club.http));
            QVERIFY(c->handshake("/live"));
            crowd.push_back(std::move(c));
        }
        // One machine past its share: the ones over it are closed at once.
        for (int i = 0; i < 80; ++i) {
            auto c = std::make_unique<Hostile::Ws>();
            QVERIFY(c->open("127.0.0.7", club.http));
            QVERIFY(c->handshake("/live"));
            greedy.push_back(std::move(c));
        }
        QTRY_VERIFY_WITH_TIMEOUT(countClosed(greedy) >= 80 - 64, 3000);
        // Three keyed tables must each be accepted within 2 s while the anonymous sockets are
        // still open.
        for (int n = 1; n <= 3; ++n) {
            Honest table;
            QVERIFY(table.open(club.http, "/live"));
            table.ws.sendTextMessage(QString::fromUtf8(helloText(QStringLiteral("Billard %1").arg(n), QStringLiteral("secret du club"))));
            const QJsonObject answer = table.waitMessage(0, 2000);
            // On failure, the server's reason is shown.
            QVERIFY2(answer["type"].toString() == QLatin1String("accepted"), qPrintable(answer["reason"].toString()));
        }
        // Once the hello deadline has passed, every anonymous socket has been closed by the
        // server.
        QTRY_VERIFY_WITH_TIMEOUT(countClosed(crowd) == 300, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(countClosed(greedy) == 80, 5000);
        qInfo("resident memory with 380 anonymous live sockets: %lld KiB", rss.sample());
        QVERIFY2(rss.peak > 0 && rss.peak < memoryBound(100 * 1024), qPrintable(QString::number(rss.peak)));
    }

    // Key guesses are counted per address: after ten wrong keys, that machine is refused
    // even with the right one; another machine is not. The key is the key file's first line.
    void keyGuesses_limitedPerAddress()
    {
        const QString keyFile = m_dir.filePath(QStringLiteral("guess.key"));
        {
            QFile f(keyFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file has a second line, so that a test below can check that only the first line
            // is taken as the key.
            f.write("secret du club\nCréée le 3 mars par le trésorier\n");
        }
        ClubProcess club;
        QVERIFY2(club.start({"--db", m_dir.filePath(QStringLiteral("guess.sqlite")), "--quiet", "--key-file", keyFile}),
                 qPrintable(club.output));
        // Each attempt uses a new connection. A failure along the way returns a "no connection"
        // object, so the comparison shows what went wrong.
        auto attempt = [&](const char *from, const QString &key) {
            Hostile::Ws c;
            if (!c.open(from, club.http) || !c.handshake("/live") || !c.sendText(helloText(QStringLiteral("Billard 1"), key)))
                return QJsonObject{{"type", "no connection"}};
            return QJsonDocument::fromJson(c.nextText()).object();
        };
        // Ten wrong keys from one address, each refused as incorrect.
        for (int i = 0; i < 10; ++i) {
            const QJsonObject o = attempt("127.0.0.2", QStringLiteral("essai %1").arg(i));
            QCOMPARE(o["type"].toString(), QStringLiteral("refused"));
            QCOMPARE(o["reason"].toString(), QStringLiteral("Clé du club incorrecte"));
        }
        // The eleventh attempt from the same address is refused even with the right key, and the
        // answer carries a positive retryMs.
        const QJsonObject blocked = attempt("127.0.0.2", QStringLiteral("secret du club"));
        QCOMPARE(blocked["type"].toString(), QStringLiteral("refused"));
        QVERIFY2(blocked["reason"].toString().startsWith(QStringLiteral("Trop d'essais de clé depuis cette adresse")),
                 qPrintable(blocked["reason"].toString()));
        QVERIFY(blocked["retryMs"].toInt() > 0);
        // The whole file is not the key; its first line is.
        QCOMPARE(attempt("127.0.0.3", QStringLiteral("secret du club\nCréée le 3 mars par le trésorier"))["reason"].toString(),
                 QStringLiteral("Clé du club incorrecte"));
        // The right key from that address is still accepted, because the count is kept per
        // address.
        QCOMPARE(attempt("127.0.0.3", QStringLiteral("secret du club"))["type"].toString(), QStringLiteral("accepted"));
        // Many more guesses change nothing, memory included.
        Rss rss{club.process.processId()};
        for (int i = 0; i < 300; ++i)
            QCOMPARE(attempt(qPrintable(loopback(4 + i % 3)), QStringLiteral("essai %1").arg(i))["type"].toString(),
                     QStringLiteral("refused"));
        qInfo("resident memory after 310 key guesses: %lld KiB", rss.sample());
        QVERIFY2(rss.peak > 0 && rss.peak < memoryBound(100 * 1024), qPrintable(QString::number(rss.peak)));
    }

    // A key holder that tries again and again to publish under the name of a table that is
    // live: each try is refused with "Table déjà en direct", the pages keep the true score
    // "en direct", and when the true scoreboard leaves the table shows "hors ligne" with
    // its true score.
    void hijacker_cannotTakeOverALiveTable()
    {
        const QString keyFile = m_dir.filePath(QStringLiteral("hijack.key"));
        {
            QFile f(keyFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("secret du club\n");
        }
        ClubProcess club;
        QVERIFY2(club.start({"--db", m_dir.filePath(QStringLiteral("hijack.sqlite")), "--quiet", "--key-file", keyFile}),
                 qPrintable(club.output));
        Rss rss{club.process.processId()};
        Honest watcher, table;
        QVERIFY(watcher.open(club.http, "/live/watch"));
        QVERIFY(table.open(club.http, "/live"));
        table.ws.sendTextMessage(QString::fromUtf8(helloText(QStringLiteral("Billard 1"), QStringLiteral("secret du club"))));
        QCOMPARE(table.waitMessage(0)["type"].toString(), QStringLiteral("accepted"));
        // Sequence number 7 reaches the watcher as its second message, after the initial list.
        table.ws.sendTextMessage(QString::fromUtf8(snapshotText(QStringLiteral("Billard 1"), 7)));
        QCOMPARE(watcher.waitMessage(1)["snapshot"].toObject()["seq"].toInt(), 7);
        // Three hundred tries from four addresses, each with the right key. Each sends its hello
        // and a snapshot 666 without waiting, so the first reply must already be the refusal.
        for (int i = 0; i < 300; ++i) {
            Hostile::Ws thief;
            QVERIFY(thief.open(qPrintable(loopback(2 + i % 4)), club.http));
            QVERIFY(thief.handshake("/live"));
            QVERIFY(thief.sendText(helloText(QStringLiteral("Billard 1"), QStringLiteral("secret du club"))));
            QVERIFY(thief.sendText(snapshotText(QStringLiteral("Billard 1"), 666)));
            const QJsonObject o = QJsonDocument::fromJson(thief.nextText()).object();
            QCOMPARE(o["reason"].toString(), QStringLiteral("Table déjà en direct"));
        }
        // Leaves time for any broadcast a try might have caused to arrive.
        QTest::qWait(200);
        // Every watcher message after the initial list still carries sequence number 7, so no
        // snapshot 666 was ever passed on.
        for (int i = 1; i < watcher.messages.size(); ++i)
            QCOMPARE(QJsonDocument::fromJson(watcher.messages[i].toUtf8()).object()["snapshot"].toObject()["seq"].toInt(), 7);
        int status = 0;
        QByteArray api = rawGet(club.http, "/api/tables", &status);
        // A plain substring check, which relies on the API's compact JSON having no spaces.
        QVERIFY(api.contains("\"online\":true") && api.contains("\"seq\":7"));
        table.ws.close();
        // Waits for the message at the current size, which is the next one the watcher receives.
        const QJsonObject gone = watcher.waitMessage(int(watcher.messages.size()));
        // After the true scoreboard closes, the card goes off line but keeps sequence number 7.
        QCOMPARE(gone["online"].toBool(), false);
        QCOMPARE(gone["snapshot"].toObject()["seq"].toInt(), 7);
        qInfo("resident memory after 300 tries to take a live table over: %lld KiB", rss.sample());
        QVERIFY2(rss.peak > 0 && rss.peak < memoryBound(100 * 1024), qPrintable(QString::number(rss.peak)));
    }

    // 999 watchers on twenty other machines that never read, while ten tables publish
    // snapshots of 5 KB fifty times a second: what waits for them stays within the send
    // budget, a browser that reads gets the latest state, and nothing is left behind.
    void nonReadingWatchers_memoryBounded()
    {
        ClubProcess club;
        QVERIFY2(club.start({"--db", m_dir.filePath(QStringLiteral("deaf.sqlite")), "--quiet"}), qPrintable(club.output));
        Rss rss{club.process.processId()};
        // Memory before any watcher connects, logged for comparison with the peak.
        const qint64 before = rss.sample();
        std::vector<std::unique_ptr<Hostile::Ws>> deaf;
        // 999 watchers from twenty addresses, 49 or 50 each.
        for (int i = 0; i < 999; ++i) {
            auto c = std::make_unique<Hostile::Ws>();
            QVERIFY(c->open(qPrintable(loopback(2 + i % 20)), club.http, 4096));
            QVERIFY(c->handshake("/live/watch"));
            deaf.push_back(std::move(c));
        }
        Honest reader;
        QVERIFY(reader.open(club.http, "/live/watch"));
        std::vector<std::unique_ptr<Hostile::Ws>> tables;
        for (int i = 0; i < 10; ++i) {
            auto c = std::make_unique<Hostile::Ws>();
            QVERIFY(c->open("127.0.0.1", club.http));
            QVERIFY(c->handshake("/live"));
            QVERIFY(c->sendText(helloText(QStringLiteral("Billard %1").arg(i), QString())));
            QCOMPARE(QJsonDocument::fromJson(c->nextText()).object()["type"].toString(), QStringLiteral("accepted"));
            tables.push_back(std::move(c));
        }
        QElapsedTimer t;
        t.start();
        int seq = 0;
        // For four seconds, each round sends ten snapshots of about 5000 bytes and then waits 20
        // ms. That is at most 50 rounds a second, about 2.5 MB a second offered to each watcher.
        while (t.elapsed() < 4000) {
            ++seq;
            for (int i = 0; i < 10; ++i)
                QVERIFY(tables[size_t(i)]->sendText(snapshotText(QStringLiteral("Billard %1").arg(i), seq, 5000)));
            QTest::qWait(20);
            // Memory is sampled every fifth round.
            if (seq % 5 == 0)
                rss.sample();
        }
        // The reading browser ends with the last snapshot of every table.
        auto lastSeen = [&](int table) {
            int last = 0;
            for (const QString &m : reader.messages) {
                const QJsonObject o = QJsonDocument::fromJson(m.toUtf8()).object();
                if (o["table"].toString() == QStringLiteral("Billard %1").arg(table))
                    last = o["snapshot"].toObject()["seq"].toInt();
            }
            return last;
        };
        // Only the final sequence number is required, for the first and last tables. Snapshots in
        // between may have been skipped.
        QTRY_VERIFY_WITH_TIMEOUT(lastSeen(0) == seq && lastSeen(9) == seq, 10000);
        qInfo("%d snapshots of 5 KB from each of 10 tables; resident memory: %lld KiB before, peak %lld KiB with 999 watchers that do not read",
              seq, before, rss.peak);
        QVERIFY2(rss.peak > 0 && rss.peak < memoryBound(200 * 1024), qPrintable(QString::number(rss.peak)));
        // Dropping the deaf watchers' sockets should let the server free everything queued for
        // them.
        deaf.clear();
        // One second for the server to notice the closes and free their queues.
        QTest::qWait(1000);
        const qint64 after = rss.sample();
        qInfo("resident memory once they are gone: %lld KiB", after);
#if defined(__SANITIZE_ADDRESS__)
        qInfo("not bounded under AddressSanitizer, whose allocator keeps what is freed");
#else
        QVERIFY2(after < 60 * 1024, qPrintable(QString::number(after)));
#endif
    }

    // A key holder opens 1500 tables one after another, each with a snapshot of almost
    // 6 KB, then holds as many live as it can: the server keeps at most 200 tables, a new
    // watcher's first message stays small, a snapshot over the size is refused and the
    // 201st live table gets a clear refusal.
    void keyHolderOpeningManyTables_staysBounded()
    {
        // This server has no key file, so every hello with an empty key is taken as coming from a
        // key holder.
        ClubProcess club;
        QVERIFY2(club.start({"--db", m_dir.filePath(QStringLiteral("many.sqlite")), "--quiet"}), qPrintable(club.output));
        Rss rss{club.process.processId()};
        // Connects, says hello and, if accepted, sends one snapshot of the given size. Each step
        // that fails returns its own label. The hello's answer is returned, not any answer to the
        // snapshot.
        auto publish = [&](Hostile::Ws &c, const QString &name, int bytes) {
            if (!c.open("127.0.0.1", club.http))
                return QJsonObject{{"type", "no connection"}};
            if (!c.handshake("/live"))
                return QJsonObject{{"type", "no handshake"}};
            if (!c.sendText(helloText(name, QString())))
                return QJsonObject{{"type", "hello not sent"}};
            const auto m = c.next();
            if (!m)
                return QJsonObject{{"type", "no answer"}};
            // WebSocket opcode 1 is a text frame. Any other frame is reported with its opcode and
            // payload.
            if (m->first != 1)
                return QJsonObject{{"type", QStringLiteral("opcode %1: ").arg(m->first) + QString::fromUtf8(m->second)}};
            const QJsonObject o = QJsonDocument::fromJson(m->second).object();
            if (o["type"].toString() == QLatin1String("accepted"))
                c.sendText(snapshotText(name, 1, bytes));
            return o;
        };
        // Each table's connection goes out of scope at the end of its iteration, so one table
        // after another goes off line.
        for (int i = 0; i < 1500; ++i) {
            Hostile::Ws c;
            QCOMPARE(publish(c, QStringLiteral("Table %1").arg(i), 5900)["type"].toString(), QStringLiteral("accepted"));
            if (i % 100 == 0)
                rss.sample();
        }
        int status = 0;
        QByteArray answer;
        // The comma expression fetches the list and then checks it. The check is retried until the
        // list has exactly 200 entries or 5 s have passed.
        QTRY_VERIFY_WITH_TIMEOUT((answer = rawGet(club.http, "/api/tables", &status),
                                  QJsonDocument::fromJson(answer.mid(answer.indexOf("\r\n\r\n") + 4)).array().size() == 200), 5000);
        Honest watcher;
        QVERIFY(watcher.open(club.http, "/live/watch"));
        // The new watcher's first message lists the same 200 tables.
        QCOMPARE(watcher.waitMessage(0)["tables"].toArray().size(), 200);
        qInfo("first message of a new watcher after 1500 tables: %lld bytes", qint64(watcher.messages[0].toUtf8().size()));
        // 200 tables of about 6 KB make roughly 1.2 MB, under the 2 MiB allowed.
        QVERIFY(watcher.messages[0].toUtf8().size() < 2 * 1024 * 1024);

        Hostile::Ws big;
        // The hello is accepted, and the 7000-byte snapshot is then refused in the next message.
        QCOMPARE(publish(big, QStringLiteral("Trop grande"), 7000)["type"].toString(), QStringLiteral("accepted"));
        const QJsonObject refusal = QJsonDocument::fromJson(big.nextText()).object();
        QVERIFY2(refusal["reason"].toString().startsWith(QStringLiteral("Instantané trop long")), qPrintable(refusal["reason"].toString()));

        std::vector<std::unique_ptr<Hostile::Ws>> live;
        // Two hundred tables are held open at once in the vector.
        for (int i = 0; i < 200; ++i) {
            auto c = std::make_unique<Hostile::Ws>();
            QCOMPARE(publish(*c, QStringLiteral("En direct %1").arg(i), 500)["type"].toString(), QStringLiteral("accepted"));
            live.push_back(std::move(c));
        }
        Hostile::Ws extra;
        // The 201st live table is refused at its hello.
        const QJsonObject full = publish(extra, QStringLiteral("En direct 200"), 500);
        QCOMPARE(full["type"].toString(), QStringLiteral("refused"));
        QCOMPARE(full["reason"].toString(), QStringLiteral("Trop de tables en direct (200 au plus)"));
        qInfo("resident memory after 1500 tables opened, 200 kept: peak %lld KiB", rss.sample());
        QVERIFY2(rss.peak > 0 && rss.peak < memoryBound(100 * 1024), qPrintable(QString::number(rss.peak)));
    }

    // A table off line is forgotten after --forget-offline: the pages drop its card.
    void offlineTables_areForgotten()
    {
        ClubProcess club;
        // A one-second --forget-offline keeps the wait for the "removed" message short.
        QVERIFY2(club.start({"--db", m_dir.filePath(QStringLiteral("forget.sqlite")), "--quiet", "--forget-offline", "1"}),
                 qPrintable(club.output));
        Honest watcher;
        QVERIFY(watcher.open(club.http, "/live/watch"));
        {
            Honest table;
            QVERIFY(table.open(club.http, "/live"));
            table.ws.sendTextMessage(QString::fromUtf8(helloText(QStringLiteral("Billard 1"), QString())));
            QCOMPARE(table.waitMessage(0)["type"].toString(), QStringLiteral("accepted"));
            table.ws.sendTextMessage(QString::fromUtf8(snapshotText(QStringLiteral("Billard 1"), 1)));
            QCOMPARE(watcher.waitMessage(1)["online"].toBool(), true);
        }
        // The messages are expected in this order: the list, the online snapshot, the off-line
        // card, then the removal.
        QCOMPARE(watcher.waitMessage(2)["online"].toBool(), false);
        const QJsonObject removed = watcher.waitMessage(3, 5000);
        QCOMPARE(removed["type"].toString(), QStringLiteral("removed"));
        QCOMPARE(removed["table"].toString(), QStringLiteral("Billard 1"));
        int status = 0;
        // The API list is empty once the card has been forgotten.
        QVERIFY(rawGet(club.http, "/api/tables", &status).endsWith("[]"));
    }

    // HTTP/1.0 and "Connection: close" end with their answer; HTTP/1.1 stays open for the next.
    void connections_closedAfterTheAnswerWhenAsked_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<bool>("closed");
        QTest::newRow("HTTP/1.0") << QByteArray("GET /api/tables HTTP/1.0\r\n\r\n") << true;
        QTest::newRow("Connection: close") << QByteArray("GET /api/tables HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n") << true;
        // A lower-case header name, with Close given among several tokens, must still close the
        // connection.
        QTest::newRow("connection: Close among others") << QByteArray("GET /api/tables HTTP/1.1\r\nHost: x\r\nconnection: TE, Close\r\n\r\n") << true;
        QTest::newRow("HTTP/1.1 kept alive") << QByteArray("GET /api/tables HTTP/1.1\r\nHost: x\r\n\r\n") << false;
    }
    void connections_closedAfterTheAnswerWhenAsked()
    {
        QFETCH(QByteArray, request);
        QFETCH(bool, closed);
        ClubProcess &club = sharedClub();
        Hostile::Raw c;
        QVERIFY(c.open("127.0.0.1", club.http));
        QVERIFY(c.send(request));
        bool end = false;
        // Reads for up to 1.5 s. The end flag tells whether the server closed the connection in
        // that time.
        const QByteArray answer = c.readAll(1500, &end);
        // The shared server never has a live table, so the body is always "[]".
        QVERIFY2(answer.startsWith("HTTP/1.1 200 OK\r\n") && answer.endsWith("\r\n\r\n[]"), answer.constData());
        QCOMPARE(end, closed);
        QCOMPARE(answer.contains("\r\nConnection: close\r\n"), closed);
        if (!closed) {
            // A kept-alive connection must serve a second request on the same socket.
            QVERIFY(c.send("GET /api/joueurs HTTP/1.1\r\nHost: x\r\n\r\n"));
            QVERIFY(c.readAll(500).startsWith("HTTP/1.1 200 OK\r\n"));
        }
    }

    // An over-long address or head gets its status and the connection is closed.
    void overlongRequests_get414Or431_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        // A request target of about 9 KiB.
        QTest::newRow("address of 9 KiB") << QByteArray("GET /joueurs/" + QByteArray(9 * 1024, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n") << 414;
        // About 20 KiB with no line end, so the request line never finishes.
        QTest::newRow("request line without end") << QByteArray("GET /" + QByteArray(20 * 1024, 'a')) << 414;
        // One header line of about 17 KiB.
        QTest::newRow("header of 17 KiB") << QByteArray("GET / HTTP/1.1\r\nHost: x\r\nX: " + QByteArray(17 * 1024, 'a') + "\r\n\r\n") << 431;
        QTest::newRow("head that never ends") << QByteArray("GET / HTTP/1.1\r\n" + QByteArray(64 * 1024, 'a')) << 431;
        // A good request followed on the same connection by one with a 20 KiB header. The first
        // answer is 200 and the second 431.
        QTest::newRow("after a good request") << QByteArray("GET /api/tables HTTP/1.1\r\nHost: x\r\n\r\nGET / HTTP/1.1\r\nX: " + QByteArray(20 * 1024, 'a') + "\r\n\r\n") << 431;
    }
    void overlongRequests_get414Or431()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        ClubProcess &club = sharedClub();
        Hostile::Raw c;
        QVERIFY(c.open("127.0.0.1", club.http));
        QVERIFY(c.send(request));
        bool end = false;
        QByteArray answer = c.readAll(3000, &end);
        // Skips the first 200 answer by searching for the next status line from offset 10, past
        // the first one's start.
        if (answer.startsWith("HTTP/1.1 200"))
            answer = answer.mid(answer.indexOf("HTTP/1.1 ", 10));
        QVERIFY2(answer.startsWith("HTTP/1.1 " + QByteArray::number(status) + ' '), answer.left(200).constData());
        // Every error answer says "Connection: close" and is followed by the server's close.
        QVERIFY(answer.contains("\r\nConnection: close\r\n"));
        QVERIFY(end);
    }

    // Names with a slash ("Billard 1/2", "Jean/Paul") reach every page and JSON route that
    // takes a name, through the links the pages themselves make.
    void namesWithASlash_reachTheirPages_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("shows");
        QTest::newRow("table page") << QByteArray("/table/Billard%201%2F2") << 200 << QByteArray("data-table=\"Billard 1/2\"");
        QTest::newRow("overlay") << QByteArray("/overlay/Billard%201%2F2") << 200 << QByteArray("data-table=\"Billard 1/2\"");
        QTest::newRow("player page") << QByteArray("/joueurs/Jean%2FPaul") << 200 << QByteArray("<h1>Jean/Paul");
        QTest::newRow("player json") << QByteArray("/api/joueurs/Jean%2FPaul") << 200 << QByteArray("\"name\":\"Jean/Paul\"");
        // In links the slash is percent-encoded as %2F, and its % is written as the HTML entity
        // &#37;.
        QTest::newRow("players' links") << QByteArray("/joueurs") << 200 << QByteArray("href=\"/joueurs/Jean&#37;2FPaul\"");
        QTest::newRow("matches search") << QByteArray("/matches?joueur=Jean%2FPaul") << 200 << QByteArray("href=\"/joueurs/Jean&#37;2FPaul\"");
        QTest::newRow("matches json search") << QByteArray("/api/matches?joueur=Jean%2FPaul") << 200 << QByteArray("\"Jean/Paul\"");
        // An encoded slash that would make a ".." segment is still refused with 400.
        QTest::newRow("a climb is still refused") << QByteArray("/joueurs/Jean%2F..") << 400 << QByteArray("Adresse refusée");
        QTest::newRow("a dot part is still refused") << QByteArray("/table/.%2Fx") << 400 << QByteArray("Adresse refusée");
        QTest::newRow("a backslash is still refused") << QByteArray("/table/a%5Cb") << 400 << QByteArray("Adresse refusée");
    }
    void namesWithASlash_reachTheirPages()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        QFETCH(QByteArray, shows);
        ClubProcess &club = sharedClub();
        // The sheet is stored only once per run, because the shared server keeps its data across
        // data rows.
        static bool stored = false;
        if (!stored) {
            NetSend::sendFrame(QStringLiteral("127.0.0.1"), club.frames,
                               NetSend::buildFrame(sheet(QStringLiteral("Jean/Paul"), QStringLiteral("Marie"), "05/03/2026 14:05",
                                                         {{"3", "1"}, {"", ""}})));
            int s = 0;
            // Waits until the sheet shows on the players' list before any row is checked.
            QTRY_VERIFY_WITH_TIMEOUT(rawGet(club.http, "/api/joueurs", &s).contains("Jean/Paul"), 5000);
            stored = true;
        }
        int s = 0;
        const QByteArray answer = rawGet(club.http, path, &s);
        QCOMPARE(s, status);
        QVERIFY2(answer.contains(shows), answer.right(400).constData());
    }

    // Names from the network are text in the log: "%1" stays, a line feed forges no line.
    void logLines_showNamesAsText()
    {
        ClubProcess club;
        // Started without --quiet, so its log lines can be checked.
        QVERIFY2(club.start({"--db", m_dir.filePath(QStringLiteral("log.sqlite"))}), qPrintable(club.output));
        Honest table;
        QVERIFY(table.open(club.http, "/live"));
        // A table name holding "%1" and a line feed followed by text that imitates the start-up
        // line.
        table.ws.sendTextMessage(QString::fromUtf8(helloText(QStringLiteral("Salle %1\nzelvano-club à l'écoute : faux"), QString())));
        QCOMPARE(table.waitMessage(0)["type"].toString(), QStringLiteral("accepted"));
        NetSend::sendFrame(QStringLiteral("127.0.0.1"), club.frames,
                           NetSend::buildFrame(sheet(QStringLiteral("Jean %1 %2"), QStringLiteral("Zoé\x1b[2J"), "05/03/2026 14:05",
                                                     {{"3", "1"}, {"", ""}})));
        QElapsedTimer t;
        t.start();
        // Reads the server's output until a "reçu" line appears, or for up to 5 s.
        while (!club.output.contains(QLatin1String("reçu")) && t.elapsed() < 5000) {
            club.process.waitForReadyRead(100);
            club.output += QString::fromUtf8(club.process.readAll());
        }
        // The line feed in the name appears in the log as the two characters backslash and n.
        QVERIFY2(club.output.contains(QStringLiteral("table « Salle %1\\nzelvano-club à l'écoute : faux » en direct depuis 127.0.0.1")),
                 qPrintable(club.output));
        QVERIFY2(club.output.contains(QStringLiteral("« Jean %1 %2 – Zo?\\u001b[2J »")), qPrintable(club.output));
        // The start-up line, and the table's name in two lines, escaped.
        QCOMPARE(club.output.count(QStringLiteral("zelvano-club à l'écoute")), 3);
        // No line may begin with the imitation, which shows the name's line feed never started a
        // new log line.
        for (const QString &line : club.output.split(u'\n'))
            QVERIFY2(!line.startsWith(QLatin1String("zelvano-club à l'écoute : faux")), qPrintable(line));
        // No raw escape character may reach the output.
        QVERIFY(!club.output.contains(QChar(0x1b)));
    }

    // Start-up failures in French: a port already taken is named, an unknown option too.
    void startupFailures_saySoInFrench()
    {
        ClubProcess &first = sharedClub();
        const QString db = m_dir.filePath(QStringLiteral("second.sqlite"));
        // The shared server's two ports, each tried in turn by a second server.
        for (const auto &taken : {QPair<const char *, quint16>{"--http-port", first.http}, {"--frame-port", first.frames}}) {
            ClubProcess second;
            // The start must fail within 5 s. The process must then end with exit code 2 and name
            // the port that is already taken.
            QVERIFY(!second.start({"--db", db, taken.first, QString::number(taken.second)}, 5000));
            second.process.waitForFinished(5000);
            QCOMPARE(second.process.state(), QProcess::NotRunning);
            second.output += QString::fromUtf8(second.process.readAll());
            QCOMPARE(second.process.exitCode(), 2);
            QVERIFY2(second.output.contains(QStringLiteral("le port %1 est déjà pris par un autre programme").arg(taken.second)),
                     qPrintable(second.output));
        }
        ClubProcess odd;
        // An unknown option must stop the start and be named in the output.
        QVERIFY(!odd.start({"--db", db, "--vitesse", "3"}, 5000));
        odd.process.waitForFinished(5000);
        QCOMPARE(odd.process.state(), QProcess::NotRunning);
        odd.output += QString::fromUtf8(odd.process.readAll());
        QVERIFY2(odd.output.contains(QStringLiteral("option inconnue : --vitesse")), qPrintable(odd.output));
        ClubProcess wrong;
        // A non-numeric --request-timeout must stop the start with a message naming the option and
        // its value.
        QVERIFY(!wrong.start({"--db", db, "--request-timeout", "bientôt"}, 5000));
        wrong.process.waitForFinished(5000);
        QCOMPARE(wrong.process.state(), QProcess::NotRunning);
        wrong.output += QString::fromUtf8(wrong.process.readAll());
        QVERIFY2(wrong.output.contains(QStringLiteral("--request-timeout : « bientôt » n'est pas un nombre de secondes")),
                 qPrintable(wrong.output));
    }

    void pathTricks_neverReachAFile_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("dot dot") << QByteArray("/assets/../assets/club.js");
        QTest::newRow("encoded dots") << QByteArray("/assets/%2e%2e/assets/club.css");
        QTest::newRow("encoded slash") << QByteArray("/assets/..%2f..%2fetc%2fpasswd");
        QTest::newRow("encoded slash in name") << QByteArray("/assets/%2fetc%2fpasswd");
        QTest::newRow("backslash") << QByteArray("/assets/..%5c..%5cetc%5cpasswd");
        QTest::newRow("nul") << QByteArray("/assets/club.js%00.png");
        QTest::newRow("double encoded") << QByteArray("/assets/%252e%252e%252fclub.js");
        QTest::newRow("root climb") << QByteArray("/../../../../etc/passwd");
        QTest::newRow("empty segments") << QByteArray("//etc/passwd");
        QTest::newRow("player dot dot") << QByteArray("/joueurs/..");
        QTest::newRow("table nul") << QByteArray("/table/a%00b");
        QTest::newRow("api climb") << QByteArray("/api/../../etc/passwd");
        // A path in Qt's resource form, starting with ":/".
        QTest::newRow("resource path") << QByteArray("/assets/:/club/club.js");
        // Percent-encoded bytes that are not valid UTF-8.
        QTest::newRow("bad utf-8") << QByteArray("/joueurs/%ff%fe");
    }
    void pathTricks_neverReachAFile()
    {
        QFETCH(QByteArray, path);
        // A static server shared by all rows of this test. It is started on the first row and kept
        // until the program ends.
        static std::unique_ptr<ClubProcess> club;
        if (!club) {
            club = std::make_unique<ClubProcess>();
            QVERIFY2(club->start({"--db", m_dir.filePath(QStringLiteral("paths.sqlite")), "--quiet"}), qPrintable(club->output));
        }
        int status = 0;
        const QByteArray answer = rawGet(club->http, path, &status);
        // Every trick must end in 400 or 404.
        QVERIFY2(status == 400 || status == 404, qPrintable(QString::number(status)));
        // "root:" is the start of the first line of /etc/passwd. The other two strings are taken
        // here as signs that an asset's content was served.
        QVERIFY(!answer.contains("root:"));
        QVERIFY(!answer.contains("\"use strict\""));
        QVERIFY(!answer.contains(":root {"));
        // The real asset still comes.
        rawGet(club->http, "/assets/club.js", &status);
        QCOMPARE(status, 200);
    }
};

// Creates a QCoreApplication without a GUI. The event loop it provides is what the sockets and
// QTest::qWait rely on.
QTEST_GUILESS_MAIN(TestClubRobust)
#include "tst_clubrobust.moc"
