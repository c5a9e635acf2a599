// The club server in this process, on real sockets: scoreboards publishing over WebSocket,
// browsers watching, sheets arriving on the frame port, the key, the refusals, and two
// instances sharing their tables through PostgreSQL.
#include "ClubProcess.h"
#include "ClubServer.h"
#include "ClubTestUtil.h"
#include "HostileClient.h"
#include "LivePublisher.h"
#include "NetSend.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QWebSocket>
#include <QtTest>
#include <csignal>
#include <memory>

namespace {

QJsonObject parse(const QString &text) { return QJsonDocument::fromJson(text.toUtf8()).object(); }

QString hello(const QString &table, const QString &key)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"type", "hello"}, {"version", 1},
                                                       {"table", table}, {"key", key}})
                                 .toJson(QJsonDocument::Compact));
}

QString snapshot(const QString &table, int seq, int total1, int total2)
{
    QJsonObject o{{"type", "snapshot"}, {"version", 1}, {"seq", seq}, {"table", table},
                  {"time", "2026-12-11T15:04:05"}, {"names", QJsonArray{"Jean", "Paul"}},
                  {"totals", QJsonArray{total1, total2}}, {"innings", 5},
                  {"averages", QJsonArray{total1 / 5.0, total2 / 5.0}}, {"generalAverage", 1.9},
                  {"best", QJsonArray{5, 3}}, {"last", QJsonArray{2, 0}}, {"run", QJsonValue()},
                  {"turn", 1}, {"lapMs", QJsonValue()}, {"chronoMs", QJsonValue()},
                  {"shotClock", QJsonValue()}, {"match", QJsonObject{{"active", false}}}};
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// A WebSocket client that keeps every message it gets.
struct Client {
    QWebSocket ws;
    QStringList messages;
    int closeCode = -1;
    Client()
    {
        QObject::connect(&ws, &QWebSocket::textMessageReceived, [this](const QString &m) { messages << m; });
        QObject::connect(&ws, &QWebSocket::disconnected, [this] { closeCode = ws.closeCode(); });
    }
    bool open(const QString &url)
    {
        QSignalSpy up(&ws, &QWebSocket::connected);
        ws.open(QUrl(url));
        return up.wait(5000);
    }
    bool waitFor(int count, int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (messages.size() < count && t.elapsed() < ms)
            QTest::qWait(5);
        return messages.size() >= count;
    }
    bool waitClosed(int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (ws.state() != QAbstractSocket::UnconnectedState && t.elapsed() < ms)
            QTest::qWait(5);
        return ws.state() == QAbstractSocket::UnconnectedState;
    }
};

} // namespace

class TestClubLive : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<ClubServer> m_server;
    QList<QString> m_bases;

    ClubServer *start(const QString &db, const QByteArray &key = QByteArray(),
                      const LiveHub::Limits &live = LiveHub::Limits())
    {
        ClubServer::Options o;
        o.live = live;
        o.address = QHostAddress::LocalHost;
        o.httpPort = 0;
        o.framePort = 0;
        o.db = db;
        o.key = key;
        o.quiet = true;
        auto *s = new ClubServer(o);
        const QString e = s->start();
        if (!e.isEmpty()) {
            delete s;
            qWarning("%s", qPrintable(e));
            return nullptr;
        }
        return s;
    }
    QString liveUrl(ClubServer *s, const char *path = "/live")
    {
        return QStringLiteral("ws://127.0.0.1:%1%2").arg(s->httpPort()).arg(QLatin1String(path));
    }

private slots:
    void init()
    {
        m_server.reset(start(m_dir.filePath(QStringLiteral("live-%1.sqlite").arg(qrand_()))));
        QVERIFY(m_server);
    }
    void cleanup()
    {
        m_server.reset();
        for (const QString &b : m_bases)
            ClubTest::dropBase(b);
        m_bases.clear();
    }

    // A scoreboard's change reaches a browser already watching, and one that comes later
    // gets the last state at once.
    void publish_snapshotReachesWatchers()
    {
        Client watcher;
        QVERIFY(watcher.open(liveUrl(m_server.get(), "/live/watch")));
        QVERIFY(watcher.waitFor(1));
        QCOMPARE(parse(watcher.messages[0])["type"].toString(), QStringLiteral("tables"));
        Client pub;
        QVERIFY(pub.open(liveUrl(m_server.get())));
        pub.ws.sendTextMessage(hello("Billard 1", "n'importe"));
        QVERIFY(pub.waitFor(1));
        QCOMPARE(parse(pub.messages[0])["type"].toString(), QStringLiteral("accepted"));
        // The table named in a snapshot is not trusted: the hello's table is the one.
        pub.ws.sendTextMessage(snapshot("Billard 9", 1, 12, 7));
        QVERIFY(watcher.waitFor(2));
        const QJsonObject t = parse(watcher.messages[1]);
        QCOMPARE(t["type"].toString(), QStringLiteral("table"));
        QCOMPARE(t["table"].toString(), QStringLiteral("Billard 1"));
        QCOMPARE(t["online"].toBool(), true);
        QCOMPARE(t["snapshot"].toObject()["totals"].toArray()[0].toInt(), 12);

        Client late;
        QVERIFY(late.open(liveUrl(m_server.get(), "/live/watch?table=Billard%201")));
        QVERIFY(late.waitFor(1));
        const QJsonArray tables = parse(late.messages[0])["tables"].toArray();
        QCOMPARE(tables.size(), 1);
        QCOMPARE(tables[0].toObject()["snapshot"].toObject()["seq"].toInt(), 1);

        // The scoreboard goes away: the table stays, marked off line.
        pub.ws.close();
        QVERIFY(watcher.waitFor(3));
        QCOMPARE(parse(watcher.messages[2])["online"].toBool(), false);
        // The JSON API shows the same.
        const HttpAnswer a = m_server->respond("GET", QUrl("/api/tables"));
        QCOMPARE(a.status, 200);
        const QJsonArray api = QJsonDocument::fromJson(a.body).array();
        QCOMPARE(api.size(), 1);
        QCOMPARE(api[0].toObject()["table"].toString(), QStringLiteral("Billard 1"));
    }

    void hello_refusals_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");
        QTest::newRow("wrong key") << hello("Billard 1", "faux") << 4001 << "Clé du club incorrecte";
        QTest::newRow("empty key") << hello("Billard 1", "") << 4001 << "Clé du club incorrecte";
        QTest::newRow("key with a longer tail") << hello("Billard 1", "secret du club!") << 4001 << "Clé du club incorrecte";
        QTest::newRow("empty table") << hello("  ", "secret du club") << 4002 << "Nom de table vide";
        QTest::newRow("snapshot first") << snapshot("Billard 1", 1, 0, 0) << 4002 << "Présentation attendue";
        QTest::newRow("not json") << "bonjour" << 4002 << "Message illisible (objet JSON attendu)";
        QTest::newRow("json array") << "[1,2]" << 4002 << "Message illisible (objet JSON attendu)";
    }
    void hello_refusals()
    {
        QFETCH(QString, first);
        QFETCH(int, code);
        QFETCH(QString, reason);
        m_server.reset(start(m_dir.filePath(QStringLiteral("key-%1.sqlite").arg(qrand_())), "secret du club"));
        QVERIFY(m_server);
        Client pub;
        QVERIFY(pub.open(liveUrl(m_server.get())));
        pub.ws.sendTextMessage(first);
        QVERIFY(pub.waitFor(1));
        const QJsonObject o = parse(pub.messages[0]);
        QCOMPARE(o["type"].toString(), QStringLiteral("refused"));
        QCOMPARE(o["reason"].toString(), reason);
        QVERIFY(pub.waitClosed());
        QCOMPARE(pub.closeCode, code);
        QCOMPARE(m_server->hub().publisherCount(), 0);
        // The right key is accepted.
        Client good;
        QVERIFY(good.open(liveUrl(m_server.get())));
        good.ws.sendTextMessage(hello("Billard 1", "secret du club"));
        QVERIFY(good.waitFor(1));
        QCOMPARE(parse(good.messages[0])["type"].toString(), QStringLiteral("accepted"));
    }

    // Hostile messages close the connection; the server goes on serving the others.
    void hostileMessages_closeTheConnection_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("helloFirst");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("binary");
        const QByteArray big = "{\"type\":\"snapshot\",\"x\":\"" + QByteArray(70 * 1024, 'a') + "\"}";
        QTest::newRow("publisher, over 64 KiB") << "/live" << true << big << false;
        QTest::newRow("publisher, not JSON after hello") << "/live" << true << QByteArray("{{{") << false;
        QTest::newRow("publisher, binary") << "/live" << false << QByteArray("\x01\x02") << true;
        QTest::newRow("watcher, over 64 KiB") << "/live/watch" << false << big << false;
        QTest::newRow("unknown path") << "/autre" << false << QByteArray("{}") << false;
    }
    void hostileMessages_closeTheConnection()
    {
        QFETCH(QString, path);
        QFETCH(bool, helloFirst);
        QFETCH(QByteArray, message);
        QFETCH(bool, binary);
        Client c;
        QVERIFY(c.open(liveUrl(m_server.get(), path.toLatin1().constData())));
        if (helloFirst) {
            c.ws.sendTextMessage(hello("Billard 1", ""));
            QVERIFY(c.waitFor(1));
        }
        if (binary)
            c.ws.sendBinaryMessage(message);
        else
            c.ws.sendTextMessage(QString::fromUtf8(message));
        QVERIFY(c.waitClosed());
        QTRY_COMPARE(m_server->hub().publisherCount(), 0);
        QTRY_COMPARE(m_server->hub().watcherCount(), 0);
        Client other;
        QVERIFY(other.open(liveUrl(m_server.get(), "/live/watch")));
        QVERIFY(other.waitFor(1));
    }

    // A sheet sent from the address of a scoreboard that publishes is stored under its table.
    void frame_fromAPublishingTable_keepsItsName()
    {
        Client pub;
        QVERIFY(pub.open(liveUrl(m_server.get())));
        pub.ws.sendTextMessage(hello("Billard 3", ""));
        QVERIFY(pub.waitFor(1));
        QSignalSpy stored(m_server.get(), &ClubServer::frameStored);
        const QByteArray frame = NetSend::buildFrame(
            ClubTest::sheet("Jean", "Zoé", "05/03/2016 14:05", {{"12", "7"}, {"", ""}}));
        for (int i = 0; i < 2; ++i) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, m_server->framePort());
            QVERIFY(s.waitForConnected(3000));
            s.write(frame);
            QVERIFY(s.waitForBytesWritten(3000));
            s.disconnectFromHost();
            QVERIFY(stored.wait(5000));
        }
        QCOMPARE(stored[0][0].toInt(), 1);
        QCOMPARE(stored[1][0].toInt(), 0);   // the second sending is known already
        QCOMPARE(stored[1][1].toInt(), 1);
        QString e;
        const auto list = m_server->store().matches("", "", 10, &e);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].table, QStringLiteral("Billard 3"));
        QCOMPARE(list[0].name2, QStringLiteral("Zo?"));
    }

    // Two instances on one PostgreSQL base: a table published to one is seen by a browser
    // of the other, and an instance started later learns the tables at once.
    void postgres_instancesShareTheirTables()
    {
        QString error;
        const QString base = ClubTest::makeBase(QStringLiteral("postgresql"), m_dir, &error);
        if (base.isEmpty() && ClubTest::pgUrl().isEmpty())
            QSKIP("PostgreSQL fixture not running (run through ctest)");
        QVERIFY2(!base.isEmpty(), qPrintable(error));
        m_bases << base;
        std::unique_ptr<ClubServer> a(start(base)), b(start(base));
        QVERIFY(a && b);
        Client watcherB;
        QVERIFY(watcherB.open(liveUrl(b.get(), "/live/watch")));
        QVERIFY(watcherB.waitFor(1));
        Client pub;
        QVERIFY(pub.open(liveUrl(a.get())));
        pub.ws.sendTextMessage(hello("Billard A", ""));
        QVERIFY(pub.waitFor(1));
        pub.ws.sendTextMessage(snapshot("Billard A", 7, 30, 21));
        QVERIFY(watcherB.waitFor(2));
        const QJsonObject t = parse(watcherB.messages[1]);
        QCOMPARE(t["table"].toString(), QStringLiteral("Billard A"));
        QCOMPARE(t["snapshot"].toObject()["totals"].toArray()[1].toInt(), 21);

        std::unique_ptr<ClubServer> c(start(base));
        QVERIFY(c);
        QTRY_COMPARE_WITH_TIMEOUT(c->hub().tables().size(), 1, 5000);
        QCOMPARE(c->hub().tables()[0].snapshot["seq"].toInt(), 7);
        // A sheet stored through one instance is listed by the others.
        QSignalSpy stored(a.get(), &ClubServer::frameStored);
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, a->framePort());
        QVERIFY(s.waitForConnected(3000));
        s.write(NetSend::buildFrame(ClubTest::sheet("Jean", "Paul", "05/03/2016 14:05", {{"1", "2"}})));
        s.disconnectFromHost();
        QVERIFY(stored.wait(5000));
        QString e;
        QCOMPARE(c->store().matches("", "", 10, &e).size(), 1);
    }

    // One scoreboard per table: a second one with the key and the name of a live table is
    // refused while the first is connected, and the scoreboard shows why; once the first
    // has gone it takes the table over by itself.
    void secondScoreboard_isRefusedWhileTheFirstIsLive()
    {
        Client watcher;
        QVERIFY(watcher.open(liveUrl(m_server.get(), "/live/watch")));
        QVERIFY(watcher.waitFor(1));
        Client first;
        QVERIFY(first.open(liveUrl(m_server.get())));
        first.ws.sendTextMessage(hello("Billard 1", ""));
        QVERIFY(first.waitFor(1));
        first.ws.sendTextMessage(snapshot("Billard 1", 1, 12, 7));
        QVERIFY(watcher.waitFor(2));

        LivePublisher second;   // the scoreboard's own timings: a refusal waits a minute, unless told otherwise
        LiveSnapshot s;
        s.table = QStringLiteral("Billard 1");
        s.names[0] = QStringLiteral("Faux");
        s.names[1] = QStringLiteral("Score");
        s.totals[0] = 99;
        second.publish(s);
        second.configure(QStringLiteral("127.0.0.1"), m_server->httpPort(), QStringLiteral("Billard 1"), QString(), true);
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), LiveState::Refused, 5000);
        QCOMPARE(second.reason(), QStringLiteral("Table déjà en direct"));
        QCOMPARE(second.stateText(), QStringLiteral("Refusé par le serveur club : Table déjà en direct"));
        QTest::qWait(300);
        QCOMPARE(watcher.messages.size(), 2);   // nothing of the false score reached the pages
        QCOMPARE(m_server->hub().tables()[0].snapshot["totals"].toArray()[0].toInt(), 12);

        first.ws.close();
        QVERIFY(watcher.waitFor(3));
        QCOMPARE(parse(watcher.messages[2])["online"].toBool(), false);
        // The refusal said to try again in 5 s: the second takes the table over.
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), LiveState::Live, 8000);
        QTRY_VERIFY_WITH_TIMEOUT(parse(watcher.messages.last())["snapshot"].toObject()["totals"].toArray()[0].toInt() == 99, 5000);
        QCOMPARE(parse(watcher.messages.last())["online"].toBool(), true);
    }

    // A scoreboard whose PC is switched off leaves its connection open on the server's
    // side: it stops answering the pings, and its table goes off line.
    void silentScoreboard_goesOfflineAfterThreePings()
    {
        LiveHub::Limits live;
        live.pingMs = 200;
        m_server.reset(start(m_dir.filePath(QStringLiteral("ping-%1.sqlite").arg(qrand_())), QByteArray(), live));
        QVERIFY(m_server);
        Client watcher;
        QVERIFY(watcher.open(liveUrl(m_server.get(), "/live/watch")));
        QVERIFY(watcher.waitFor(1));
        // A scoreboard that reads nothing once accepted, so it never answers a ping (the
        // server runs in this process: the client is Qt's socket, not a blocking one).
        QTcpSocket mute;
        mute.connectToHost(QHostAddress::LocalHost, m_server->httpPort());
        QVERIFY(mute.waitForConnected(3000));
        mute.write(Hostile::handshakeRequest("/live"));
        QByteArray in;
        QTRY_VERIFY_WITH_TIMEOUT((in += mute.readAll()).contains("\r\n\r\n"), 5000);
        QVERIFY(in.startsWith("HTTP/1.1 101"));
        mute.write(Hostile::maskedTextFrame(hello("Billard 1", "").toUtf8()));
        QTRY_VERIFY_WITH_TIMEOUT((in += mute.readAll()).contains("\"accepted\""), 5000);
        mute.write(Hostile::maskedTextFrame(snapshot("Billard 1", 1, 3, 4).toUtf8()));
        mute.setReadBufferSize(1);
        QVERIFY(watcher.waitFor(2));
        QCOMPARE(parse(watcher.messages[1])["online"].toBool(), true);
        QElapsedTimer t;
        t.start();
        QVERIFY(watcher.waitFor(3, 5000));
        QCOMPARE(parse(watcher.messages[2])["online"].toBool(), false);
        qInfo("a scoreboard that stopped answering went off line after %lld ms (pings every 200 ms)", t.elapsed());
        QVERIFY(t.elapsed() >= 400);
        QCOMPARE(m_server->hub().publisherCount(), 0);
    }

    // Two instances on one PostgreSQL base, the first a real program: a table live there
    // cannot be taken over through the second, and when the first is killed (SIGKILL, no
    // word to anyone) the second shows its table off line within a few seconds, then
    // lets the table publish through it.
    void postgres_killedInstance_itsTablesGoOfflineElsewhere()
    {
        QString error;
        const QString base = ClubTest::makeBase(QStringLiteral("postgresql"), m_dir, &error);
        if (base.isEmpty() && ClubTest::pgUrl().isEmpty())
            QSKIP("PostgreSQL fixture not running (run through ctest)");
        QVERIFY2(!base.isEmpty(), qPrintable(error));
        m_bases << base;
        ClubTest::ClubProcess a;
        QVERIFY2(a.start({"--db", base, "--quiet"}), qPrintable(a.output));
        std::unique_ptr<ClubServer> b(start(base));
        QVERIFY(b);
        Client watcherB;
        QVERIFY(watcherB.open(liveUrl(b.get(), "/live/watch")));
        QVERIFY(watcherB.waitFor(1));
        Client pub;
        QVERIFY(pub.open(QStringLiteral("ws://127.0.0.1:%1/live").arg(a.http)));
        pub.ws.sendTextMessage(hello("Billard K", ""));
        QVERIFY(pub.waitFor(1));
        QCOMPARE(parse(pub.messages[0])["type"].toString(), QStringLiteral("accepted"));
        pub.ws.sendTextMessage(snapshot("Billard K", 3, 21, 8));
        QVERIFY(watcherB.waitFor(2));
        QCOMPARE(parse(watcherB.messages[1])["online"].toBool(), true);

        Client thief;
        QVERIFY(thief.open(liveUrl(b.get())));
        thief.ws.sendTextMessage(hello("Billard K", ""));
        QVERIFY(thief.waitFor(1));
        QCOMPARE(parse(thief.messages[0])["reason"].toString(), QStringLiteral("Table déjà en direct"));

        ::kill(pid_t(a.process.processId()), SIGKILL);
        QElapsedTimer t;
        t.start();
        QVERIFY(watcherB.waitFor(3, 15000));
        const QJsonObject gone = parse(watcherB.messages[2]);
        QCOMPARE(gone["table"].toString(), QStringLiteral("Billard K"));
        QCOMPARE(gone["online"].toBool(), false);
        QCOMPARE(gone["snapshot"].toObject()["totals"].toArray()[0].toInt(), 21);
        qInfo("the table of a killed instance went off line on the other after %lld ms", t.elapsed());
        QVERIFY2(t.elapsed() < 6000, qPrintable(QString::number(t.elapsed())));

        Client back;
        QVERIFY(back.open(liveUrl(b.get())));
        back.ws.sendTextMessage(hello("Billard K", ""));
        QVERIFY(back.waitFor(1));
        QCOMPARE(parse(back.messages[0])["type"].toString(), QStringLiteral("accepted"));
    }

private:
    static int qrand_() { static int n = 0; return ++n; }
};

QTEST_GUILESS_MAIN(TestClubLive)
#include "tst_clublive.moc"
