// Names keep their letters: the frame turns every letter outside ASCII into "?", the
// table's live publishing gave them. The names kept per table and how a sheet is matched
// to them, then the whole way: the scoreboard's own live publisher, the frame on the
// frame port, the player's page.
#include "ClubServer.h"
#include "ClubTestUtil.h"
#include "LineList.h"
#include "LiveNames.h"
#include "LivePublisher.h"
#include "NetSend.h"
#include "SheetParse.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

namespace {

// "name1|name2|total1|total2|innings"
LiveNames::Match match(const QString &text)
{
    const QStringList f = text.split(u'|');
    LiveNames::Match m;
    m.names[0] = f.value(0);
    m.names[1] = f.value(1);
    m.totals[0] = f.value(2).toLongLong();
    m.totals[1] = f.value(3).toLongLong();
    m.innings = f.value(4).toLongLong();
    return m;
}

// A sheet as the frame brings it: "name1|name2|total1|total2|innings", the totals in the
// first inning.
ParsedSheet frameSheet(const QString &text)
{
    const QStringList f = text.split(u'|');
    QList<QPair<QString, QString>> rows{{f.value(2), f.value(3)}};
    for (int i = 1; i < f.value(4).toInt(); ++i)
        rows.append({QStringLiteral("0"), QStringLiteral("0")});
    const QByteArray frame = NetSend::buildFrame(
        ClubTest::sheet(f.value(0), f.value(1), QStringLiteral("05/03/2026 20:05"), rows));
    // The frame's lines as the server reads them: past the count, each ending with CR LF.
    QList<QByteArray> lines = frame.mid(4).split('\n');
    lines.removeLast();
    for (QByteArray &l : lines)
        l.chop(1);
    return SheetParse::parseFrameLines(lines).sheets.value(0);
}

QJsonObject snapshot(const QString &n1, const QString &n2, int t1, int t2, int innings)
{
    return {{"type", "snapshot"}, {"names", QJsonArray{n1, n2}},
            {"totals", QJsonArray{t1, t2}}, {"innings", innings}};
}

} // namespace

class TestClubNames : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // The folding cases: the sheet's names as the frame gave them, the matches the table
    // published (the most recent last), the names the sheet is stored under.
    void apply_givesTheSheetThePublishedNames_data()
    {
        QTest::addColumn<QStringList>("published");
        QTest::addColumn<QString>("sent");        // what the scoreboard sent, before the frame
        QTest::addColumn<QString>("expected");    // "name1|name2"

        QTest::newRow("accents") << QStringList{"Jérôme Dupré|Zoé|30|20|10"}
                                 << "Jérôme Dupré|Zoé|30|20|10" << "Jérôme Dupré|Zoé";
        QTest::newRow("other figures, same players")
            << QStringList{"Jérôme Dupré|Zoé|30|20|10"} << "Jérôme Dupré|Zoé|3|2|1" << "Jérôme Dupré|Zoé";
        QTest::newRow("character outside the BMP")
            << QStringList{"Zoë 🎱|Paul|4|5|2"} << "Zoë 🎱|Paul|4|5|2" << "Zoë 🎱|Paul";
        QTest::newRow("previous match, after F2")
            << QStringList{"Éloïse|Marc|40|12|20", "Hélène|Paul|0|0|0"} << "Éloïse|Marc|40|12|20"
            << "Éloïse|Marc";
        QTest::newRow("two names fold alike: the figures decide")
            << QStringList{"Zoé|Paul|30|20|10", "Zoë|Paul|12|15|8"} << "Zoé|Paul|30|20|10" << "Zoé|Paul";
        QTest::newRow("two names fold alike: the other figures decide")
            << QStringList{"Zoé|Paul|30|20|10", "Zoë|Paul|12|15|8"} << "Zoë|Paul|12|15|8" << "Zoë|Paul";
        QTest::newRow("two names fold alike, no figures: never guessed")
            << QStringList{"Zoé|Jérôme|30|20|10", "Zoë|Jérôme|12|15|8"} << "Zoé|Jérôme|1|1|1"
            << "Zo?|Jérôme";
        QTest::newRow("a name that really contains ?")
            << QStringList{"Qui?|Zoé|5|5|5"} << "Qui?|Zoé|5|5|5" << "Qui?|Zoé";
        QTest::newRow("a ? name and a name with letters fold alike")
            << QStringList{"Qui?|Paul|5|5|5", "Quié|Paul|6|6|6"} << "Qui?|Paul|1|2|3" << "Qui?|Paul";
        QTest::newRow("letters of the other side only")
            << QStringList{"Jean|Zoé|5|5|5"} << "Jean|Zoé|5|5|5" << "Jean|Zoé";
        QTest::newRow("other players") << QStringList{"Jérôme Dupré|Zoé|30|20|10"}
                                       << "Jérôme Dupré|Chloé|30|20|10" << "J?r?me Dupr?|Chlo?";
        QTest::newRow("sides swapped are other players")
            << QStringList{"Zoé|Jérôme|30|20|10"} << "Jérôme|Zoé|30|20|10" << "J?r?me|Zo?";
        QTest::newRow("a match older than the ones kept")
            << QStringList{"Zoé|Paul|1|1|1", "A|B|1|1|1", "C|D|1|1|1", "E|F|1|1|1", "G|H|1|1|1",
                           "I|J|1|1|1", "K|L|1|1|1", "M|N|1|1|1", "O|P|1|1|1"}
            << "Zoé|Paul|1|1|1" << "Zo?|Paul";
    }
    void apply_givesTheSheetThePublishedNames()
    {
        QFETCH(QStringList, published);
        QFETCH(QString, sent);
        QFETCH(QString, expected);
        LiveNames names;
        for (const QString &m : published)
            names.record(QStringLiteral("Billard 1"), match(m));
        ParsedSheet s = frameSheet(sent);
        QVERIFY(!s.name1.isEmpty());
        const QByteArray hash = s.hash();
        const QString before = s.name1 + u'|' + s.name2;
        const bool changed = names.apply(QStringLiteral("Billard 1"), &s);
        QCOMPARE(s.name1 + u'|' + s.name2, expected);
        QCOMPARE(changed, expected != before);
        // The sheet stays the one it is: a second sending is still known.
        QCOMPARE(s.hash(), hash);
        // Another table's names are never taken.
        ParsedSheet other = frameSheet(sent);
        QVERIFY(!names.apply(QStringLiteral("Billard 2"), &other));
    }

    // The archives go through the history file, which writes the closest letter of
    // Windows-1252 (or one "?") where the code page has none.
    void apply_readsTheArchivesFoldToo_data()
    {
        QTest::addColumn<QString>("published");
        QTest::addColumn<QString>("inFrame");
        QTest::newRow("best fit letter") << "Łukasz" << "Lukasz";
        QTest::newRow("one ? for a character outside the BMP") << "Zoë 🎱" << "Zo? ?";
        QTest::newRow("letters Windows-1252 has") << "Jérôme" << "J?r?me";
    }
    void apply_readsTheArchivesFoldToo()
    {
        QFETCH(QString, published);
        QFETCH(QString, inFrame);
        LiveNames names;
        names.record(QStringLiteral("T"), match(published + QStringLiteral("|Paul|3|4|5")));
        LineList history;
        history.entries = ClubTest::sheet(published, QStringLiteral("Paul"), QStringLiteral("05/03/2026 20:05"),
                                          {{"3", "4"}, {"0", "0"}});
        LineList archives;
        archives.loadFromBytes(history.toBytes());
        QList<QByteArray> lines = NetSend::buildFrame(archives.entries).mid(4).split('\n');
        lines.removeLast();
        for (QByteArray &l : lines)
            l.chop(1);
        ParsedSheet s = SheetParse::parseFrameLines(lines).sheets.value(0);
        QCOMPARE(s.name1, inFrame);
        QVERIFY(names.apply(QStringLiteral("T"), &s));
        QCOMPARE(s.name1, published);
    }

    // What a table's snapshots leave: one match per pair of names, a new one when F2
    // starts again with the same names; names typed before the first inning are no match.
    void record_keepsTheLastMatchesOfATable()
    {
        LiveNames names;
        const QString t = QStringLiteral("Billard 1");
        names.record(t, snapshot("Joueur 1", "Joueur 2", 0, 0, 0));
        names.record(t, snapshot("Jérôme", "Joueur 2", 0, 0, 0));
        names.record(t, snapshot("Jérôme", "Zoé", 0, 0, 0));
        names.record(t, snapshot("Jérôme", "Zoé", 7, 0, 1));
        names.record(t, snapshot("Jérôme", "Zoé", 30, 22, 12));
        names.record(t, snapshot("Jérôme", "Zoé", 0, 0, 0));     // F2: the same players again
        names.record(t, snapshot("Jérôme", "Zoé", 3, 1, 2));
        names.record(t, snapshot("Jérôme", "Zoé", 2, 1, 2));     // a run taken back
        names.record(t, {{"names", QJsonArray{"Jérôme"}}});      // unreadable: ignored
        names.record(t, snapshot(QString(300, u'x'), "Zoé", 0, 0, 0));  // absurd: ignored
        const QList<LiveNames::Match> list = names.matches(t);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].names[0], QStringLiteral("Jérôme"));
        QCOMPARE(list[0].totals[0], qint64(2));
        QCOMPARE(list[1].names[1], QStringLiteral("Zoé"));
        QCOMPARE(list[1].totals[0], qint64(30));
        QCOMPARE(list[1].totals[1], qint64(22));
        QCOMPARE(list[1].innings, qint64(12));
        QVERIFY(names.matches(QStringLiteral("Billard 2")).isEmpty());
    }

    // Many tables (a hostile publisher inventing names, with no club key): the names kept
    // stay bounded, the tables heard from last are kept.
    void record_keepsABoundedNumberOfTables()
    {
        LiveNames names;
        for (int i = 0; i < LiveNames::kMaxTables + 50; ++i)
            names.record(QString::number(i), match(QStringLiteral("Zoé|Paul|1|1|1")));
        QVERIFY(names.matches(QStringLiteral("0")).isEmpty());
        QCOMPARE(names.matches(QString::number(LiveNames::kMaxTables + 49)).size(), 1);
        int kept = 0;
        for (int i = 0; i < LiveNames::kMaxTables + 50; ++i)
            kept += int(names.matches(QString::number(i)).size());
        QCOMPARE(kept, LiveNames::kMaxTables);
    }

    // The whole way: the scoreboard's live publisher publishes two matches, then the
    // scoreboard sends the sheets over the frame; the player's page has the letters and
    // both matches.
    void frame_afterLivePublishing_isStoredUnderThePublishedNames()
    {
        ClubServer::Options o;
        o.address = QHostAddress::LocalHost;
        o.httpPort = 0;
        o.framePort = 0;
        o.db = m_dir.filePath(QStringLiteral("names.sqlite"));
        o.quiet = true;
        ClubServer server(o);
        const QString e = server.start();
        QVERIFY2(e.isEmpty(), qPrintable(e));
        LivePublisher live;
        live.configure(QStringLiteral("127.0.0.1"), server.httpPort(), QStringLiteral("Billard 1"), QString(), true);
        QTRY_COMPARE(live.state(), LiveState::Live);
        auto publish = [&](const QString &n1, const QString &n2, int t1, int t2, int innings) {
            LiveSnapshot s;
            s.table = QStringLiteral("Billard 1");
            s.time = QDateTime::currentDateTime();
            s.names[0] = n1;
            s.names[1] = n2;
            s.totals[0] = t1;
            s.totals[1] = t2;
            s.played[0] = s.played[1] = innings;
            s.innings = innings;
            live.publish(s);
        };
        auto seen = [&](int t1) {
            const QList<LiveTable> tables = server.hub().tables();
            return tables.size() == 1 && tables[0].snapshot["totals"].toArray()[0].toInt() == t1;
        };
        publish("Jérôme Dupré", "Zoë 🎱", 12, 9, 6);
        QTRY_VERIFY(seen(12));
        publish("Jérôme Dupré", "Zoë 🎱", 0, 0, 0);   // F2
        publish("Łukasz", "Jérôme Dupré", 4, 5, 3);
        QTRY_VERIFY(seen(4));

        QStringList lines = ClubTest::sheet("Jérôme Dupré", "Zoë 🎱", "05/03/2026 20:05",
                                            {{"10", "9"}, {"2", "0"}, {"0", ""}})
                            + ClubTest::sheet("Łukasz", "Jérôme Dupré", "05/03/2026 21:05",
                                              {{"4", "5"}, {"", ""}, {"", ""}});
        // The first match's sheet went through the history file (Windows-1252).
        lines[0].replace(QStringLiteral("🎱"), QStringLiteral("?"));
        const QByteArray frame = NetSend::buildFrame(lines);
        QVERIFY(frame.contains("J?r?me Dupr?\tZo? ?\t") && frame.contains("?ukasz\tJ?r?me Dupr?\t"));
        QSignalSpy stored(&server, &ClubServer::frameStored);
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, server.framePort());
        QVERIFY(s.waitForConnected(3000));
        s.write(frame);
        s.disconnectFromHost();
        QVERIFY(stored.wait(5000));
        QCOMPARE(stored[0][0].toInt(), 2);

        const HttpAnswer page = server.respond("GET", QUrl(QStringLiteral("/joueurs/J%C3%A9r%C3%B4me%20Dupr%C3%A9")));
        QCOMPARE(page.status, 200);
        const QString html = QString::fromUtf8(page.body);
        QVERIFY(html.contains(QStringLiteral("<h1>Jérôme Dupré</h1>")));
        QVERIFY2(html.contains(QStringLiteral("data-stat=\"matchs\">2<")), qPrintable(html));
        QVERIFY(html.contains(QStringLiteral(">Łukasz</a>")));
        QVERIFY(html.contains(QStringLiteral(">Zoë 🎱</a>")));
        QVERIFY2(!html.contains(u'?'), qPrintable(html));
        const HttpAnswer players = server.respond("GET", QUrl(QStringLiteral("/api/joueurs")));
        QCOMPARE(QString::fromUtf8(players.body),
                 QStringLiteral("[{\"matches\":2,\"name\":\"Jérôme Dupré\"},{\"matches\":1,\"name\":\"Zoë 🎱\"},"
                                "{\"matches\":1,\"name\":\"Łukasz\"}]"));
    }

    // The sheet came while the table was not publishing (the server had just restarted):
    // when the scoreboard publishes that match again, the sheet takes the names.
    void frame_beforeTheTablePublishes_takesTheNamesWhenItDoes()
    {
        ClubServer::Options o;
        o.address = QHostAddress::LocalHost;
        o.httpPort = 0;
        o.framePort = 0;
        o.db = m_dir.filePath(QStringLiteral("later.sqlite"));
        o.quiet = true;
        ClubServer server(o);
        const QString e = server.start();
        QVERIFY2(e.isEmpty(), qPrintable(e));
        const QStringList lines = ClubTest::sheet("Jérôme Dupré", "Zoë 🎱", "05/03/2026 20:05",
                                                  {{"10", "9"}, {"2", "0"}, {"0", ""}})
                                  + ClubTest::sheet("Jérôme Dupré", "Zoë 🎱", "04/03/2026 20:05", {{"1", "1"}});
        QSignalSpy stored(&server, &ClubServer::frameStored);
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, server.framePort());
        QVERIFY(s.waitForConnected(3000));
        s.write(NetSend::buildFrame(lines));
        s.disconnectFromHost();
        QVERIFY(stored.wait(5000));
        QString error;
        QCOMPARE(server.store().matches("", "2026-03-05", 10, &error).value(0).name1, QStringLiteral("J?r?me Dupr?"));

        LivePublisher live;
        live.configure(QStringLiteral("127.0.0.1"), server.httpPort(), QStringLiteral("Billard 1"), QString(), true);
        QTRY_COMPARE(live.state(), LiveState::Live);
        LiveSnapshot snap;
        snap.table = QStringLiteral("Billard 1");
        snap.time = QDateTime::currentDateTime();
        snap.names[0] = QStringLiteral("Jérôme Dupré");
        snap.names[1] = QStringLiteral("Zoë 🎱");
        snap.totals[0] = 12;
        snap.totals[1] = 9;
        snap.played[0] = 3;
        snap.played[1] = 2;
        snap.innings = 3;
        live.publish(snap);
        QTRY_COMPARE(server.store().matches("", "2026-03-05", 10, &error).value(0).name2, QStringLiteral("Zoë 🎱"));
        QCOMPARE(server.store().matches("", "2026-03-05", 10, &error).value(0).name1, QStringLiteral("Jérôme Dupré"));
        // The other match of the same players, with other figures, is left as it came.
        QCOMPARE(server.store().matches("", "2026-03-04", 10, &error).value(0).name1, QStringLiteral("J?r?me Dupr?"));
    }
};

QTEST_GUILESS_MAIN(TestClubNames)
#include "tst_clubnames.moc"
