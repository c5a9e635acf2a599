// The tables of a competition day with the real zelvano-club program, on SQLite and on a
// real PostgreSQL server: tables simulated by the scoreboard's own live client
// (LivePublisher with its hello and snapshots, LiveCompetition for the assignments and
// results) over real WebSockets get their matches, refuse one (it goes to another table),
// send results ranked with their rules (a handicap match won on the distance with fewer
// points), a correction, the same result twice, a result for another table's match; the
// server killed with -9 around a result (stored once after the restart); a second
// instance of one PostgreSQL base sees what the tables do.
#include "ClubProcess.h"
#include "ClubStore.h"
#include "ClubTestUtil.h"
#include "CompetitionStore.h"
#include "Draw.h"
#include "LiveCompetition.h"
#include "LivePublisher.h"
#include "Standings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSqlQuery>
#include <QUuid>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

QByteArray httpGet(const QString &url)
{
    QNetworkAccessManager net;
    // The pages follow the visitor's language: ask for the French ones the checks read.
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("Accept-Language", "fr");
    QNetworkReply *r = net.get(request);
    QEventLoop loop;
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!r->isFinished())
        loop.exec();
    const QByteArray body = r->readAll();
    delete r;
    return body;
}

// A scoreboard as the club server meets it: its live publisher (hello, snapshots,
// reconnections) and the competition's client on the same WebSocket. It keeps what it is
// told; its "memory" of results is the test's (the outbox is the scoreboard's own).
struct Table {
    QString name;
    LivePublisher live{LiveTimings{100, 300, 1000, 3000}};
    LiveCompetition comp{&live};
    QList<LiveAssignment> assignments;
    QList<QPair<QString, QString>> withdrawn;   // id, reason
    QStringList acks;
    QList<QPair<QString, QString>> refused;     // id, reason

    explicit Table(const QString &n) : name(n)
    {
        QObject::connect(&comp, &LiveCompetition::assignmentReceived, [this](const LiveAssignment &a) { assignments << a; });
        QObject::connect(&comp, &LiveCompetition::assignmentWithdrawn,
                         [this](const QString &id, const QString &why) { withdrawn.append({id, why}); });
        QObject::connect(&comp, &LiveCompetition::resultAcknowledged, [this](const QString &id) { acks << id; });
        QObject::connect(&comp, &LiveCompetition::resultRefused,
                         [this](const QString &id, const QString &why) { refused.append({id, why}); });
    }
    void connectTo(quint16 port) { live.configure(QStringLiteral("127.0.0.1"), port, name, QStringLiteral("clé"), true); }
    void stop() { live.configure(QString(), 0, QString(), QString(), false); }
    // The board: empty (innings 0), in play, or finished.
    void show(const QString &n1, const QString &n2, int t1, int t2, int innings, bool finished)
    {
        LiveSnapshot s;
        s.table = name;
        s.time = QDateTime::currentDateTime();
        s.names[0] = n1;
        s.names[1] = n2;
        s.totals[0] = t1;
        s.totals[1] = t2;
        s.played[0] = s.played[1] = innings;
        s.innings = innings;
        s.match.active = true;
        s.match.discipline = QStringLiteral("Libre");
        s.match.state = finished ? QStringLiteral("finished") : QStringLiteral("inplay");
        live.publish(s);
    }
    void showEmpty() { show(QStringLiteral("Joueur 1"), QStringLiteral("Joueur 2"), 0, 0, 0, false); }
    const LiveAssignment &last() const { return assignments.last(); }
};

// A finished sheet for an assignment, as the scoreboard writes it, with its result: in a
// handicap match the player with the shorter distance reaches it first with fewer points
// (`shortWins`), or the other reaches his own and the short one stays one short of his.
LiveResultMessage finishedMatch(const LiveAssignment &a, bool shortWins, qint64 sequence = 1)
{
    const int d0 = a.rules.settings.distance[0], d1 = a.rules.settings.distance[1];
    const int shortSide = d0 <= d1 ? 0 : 1;
    const int dShort = std::min(d0, d1), dLong = std::max(d0, d1);
    int first[2], second[2];
    if (shortWins) {
        // The short one makes dShort in two innings; the long one dShort + 5 (< dLong).
        first[shortSide] = dShort / 2;
        second[shortSide] = dShort - dShort / 2;
        first[1 - shortSide] = dShort / 2;
        second[1 - shortSide] = dShort + 5 - dShort / 2;
    } else {
        first[1 - shortSide] = dLong / 2;
        second[1 - shortSide] = dLong - dLong / 2;
        first[shortSide] = dShort / 2;
        second[shortSide] = dShort - 1 - dShort / 2;
    }
    LiveResultMessage r;
    r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.assignment = a.id;
    r.sequence = sequence;
    r.sheet << a.players[0].name + u'\t' + a.players[1].name + QStringLiteral("\t14/03/2026 1%1:00").arg(sequence % 10)
            << QStringLiteral("%1\t%2").arg(first[0]).arg(first[1])
            << QStringLiteral("%1\t%2").arg(second[0]).arg(second[1]);
    r.rules = a.rules;
    r.winner = shortWins ? shortSide : 1 - shortSide;
    r.matchPoints[r.winner] = 2;
    return r;
}

} // namespace

class TestClubTables : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_spec;
    QStringList m_bases;
    qint64 m_competition = 0;
    int m_players[6] = {};

    void drivers()
    {
        QTest::addColumn<QString>("driver");
        QTest::newRow("sqlite") << QStringLiteral("sqlite");
        QTest::newRow("postgresql") << QStringLiteral("postgresql");
    }
    bool makeBase(const QString &driver)
    {
        QString error;
        m_spec = ClubTest::makeBase(driver, m_dir, &error);
        if (m_spec.isEmpty() && ClubTest::pgUrl().isEmpty())
            return false;
        m_bases << m_spec;
        return !m_spec.isEmpty();
    }

    // A handicap round robin of six players on two tables: three with a reference of
    // 2,500 play to 30 points, three of 1,000 to 20 (no innings limit); drawn and saved
    // before the server starts.
    void makeCompetition(const QStringList &tables = {QStringLiteral("Billard 1"), QStringLiteral("Billard 2")})
    {
        ClubStore store;
        QCOMPARE(store.open(m_spec), QString());
        CompetitionStore comps(store);
        const char *names[6][2] = {{"FORT", "Max"},   {"GRAND", "Paul"}, {"HAUT", "Luc"},
                                   {"LÉGER", "Léa"}, {"MENU", "Zoé"},   {"PETIT", "Jean"}};
        QList<qint64> ids;
        for (int i = 0; i < 6; ++i) {
            comp::Player p;
            p.lastName = QString::fromUtf8(names[i][0]);
            p.firstName = QString::fromUtf8(names[i][1]);
            p.licence = QStringLiteral("L%1").arg(i);
            p.referenceAverage.insert(QStringLiteral("Libre"), i < 3 ? 2500 : 1000);
            QCOMPARE(comps.savePlayer(&p), QString());
            m_players[i] = p.id;
            ids << p.id;
        }
        comp::CompetitionSettings st;
        st.name = QStringLiteral("Coupe du handicap");
        st.handicap = true;
        st.handicapTable = {{QStringLiteral("Libre"), 0, 20, 0}, {QStringLiteral("Libre"), 2000, 30, 0}};
        st.tables = tables;
        QCOMPARE(comps.createCompetition(st, ids, &m_competition), QString());
        QString error;
        auto s = comps.load(m_competition, &error);
        QVERIFY2(s, qPrintable(error));
        QCOMPARE(comp::drawCompetition(s->c), QString());
        QCOMPARE(comps.save(*s), QString());
    }

    bool startClub(ClubTest::ClubProcess &club, quint16 port, const QStringList &more = {})
    {
        return club.start(QStringList{"--db", m_spec, "--http-port", QString::number(port), "--withdraw-offline", "1"}
                          + more);
    }

    // What the base holds, read as the test's own connection sees it.
    struct Base {
        ClubStore store;
        QString error;
        explicit Base(const QString &base) { error = store.open(base); }
        std::optional<StoredCompetition> competition(qint64 id)
        {
            return CompetitionStore(store).load(id, &error);
        }
        qint64 count(const QString &sql, const QVariantList &values = {})
        {
            QSqlQuery q(store.database());
            q.prepare(sql);
            for (const QVariant &v : values)
                q.addBindValue(v);
            if (!q.exec() || !q.next())
                return -1;
            return q.value(0).toLongLong();
        }
    };

    static int fixtureOf(const LiveAssignment &a) { return a.fixture; }

private slots:
    void cleanup()
    {
        for (const QString &b : std::as_const(m_bases))
            ClubTest::dropBase(b);
        m_bases.clear();
    }

    // Two tables get a match each, with their names, their handicap distances and the
    // notice; one refuses (the organiser's page says so, and the match goes to the other
    // table once that one is free, while the refusing one gets another); a handicap match
    // won on the distance with fewer points is ranked right in the standings and on the
    // players' pages (HTML and JSON); the same result sent again is stored once; a
    // correction replaces it (one sheet, not two); a result for the other table's match is
    // refused. With PostgreSQL a second instance of the base shows the same states.
    void tablesPlayACompetition_data() { drivers(); }
    void tablesPlayACompetition()
    {
        QFETCH(QString, driver);
        if (!makeBase(driver))
            QSKIP("PostgreSQL fixture not running (run through ctest)");
        makeCompetition();
        const quint16 port = ClubTest::freePort();
        ClubTest::ClubProcess club;
        QVERIFY2(startClub(club, port), qPrintable(club.output));

        Table t1(QStringLiteral("Billard 1")), t2(QStringLiteral("Billard 2"));
        t1.connectTo(port);
        t1.showEmpty();
        QTRY_VERIFY_WITH_TIMEOUT(t1.assignments.size() == 1, 10000);
        t2.connectTo(port);
        t2.showEmpty();
        QTRY_VERIFY_WITH_TIMEOUT(t2.assignments.size() == 1, 10000);
        const LiveAssignment a1 = t1.last(), a2 = t2.last();
        // What a table is told: who plays, to what, how it reads on the board.
        QCOMPARE(a1.competitionId, m_competition);
        QCOMPARE(a1.competition, QStringLiteral("Coupe du handicap"));
        QCOMPARE(a1.phase, QStringLiteral("Poule"));
        QVERIFY2(a1.rules.settings.distance[0] != a1.rules.settings.distance[1], "the first match is strong v weak");
        QCOMPARE(a1.rules.settings.limiteReprises, 0);
        QCOMPARE(a1.rules.tieBreak, LiveTieBreak::None);
        QCOMPARE(a1.notice, QStringLiteral("Match suivant : %1 – %2 · %3 / %4 points")
                                .arg(a1.players[0].name, a1.players[1].name)
                                .arg(a1.rules.settings.distance[0])
                                .arg(a1.rules.settings.distance[1]));
        QVERIFY(a1.players[0].licence.startsWith(u'L'));
        // Two matches at once never share a player.
        for (const LivePlayerInfo &p : a1.players)
            QVERIFY(p.name != a2.players[0].name && p.name != a2.players[1].name);

        // Billard 2 shows it, then the referee refuses it (Escape).
        QVERIFY(t2.comp.sendAssignmentState(a2.id, LiveAssignmentState::Shown));
        QVERIFY(t2.comp.sendAssignmentState(a2.id, LiveAssignmentState::Refused));
        QTRY_VERIFY_WITH_TIMEOUT(t2.assignments.size() == 2, 10000);
        QVERIFY(t2.last().fixture != a2.fixture);
        const QString page = QString::fromUtf8(httpGet(club.url(QStringLiteral("/competitions/%1").arg(m_competition))));
        QVERIFY2(page.contains(QStringLiteral("refusé par Billard 2")), qPrintable(page.right(3000)));
        QVERIFY(page.contains(QStringLiteral("proposé à Billard 1")));
        QVERIFY(page.contains(QStringLiteral("proposé à Billard 2")));

        // A second instance of the PostgreSQL base sees the same.
        if (driver == QLatin1String("postgresql")) {
            ClubTest::ClubProcess second;
            QVERIFY2(second.start({"--db", m_spec}), qPrintable(second.output));
            const QString other = QString::fromUtf8(httpGet(second.url(QStringLiteral("/competitions/%1").arg(m_competition))));
            QVERIFY(other.contains(QStringLiteral("refusé par Billard 2")));
            QVERIFY(other.contains(QStringLiteral("proposé à Billard 1")));
        }

        // Billard 1 plays its match: the short distance is made first, with fewer points.
        QVERIFY(t1.comp.sendAssignmentState(a1.id, LiveAssignmentState::Shown));
        QVERIFY(t1.comp.sendAssignmentState(a1.id, LiveAssignmentState::Started));
        t1.show(a1.players[0].name, a1.players[1].name, 3, 0, 1, false);
        QTRY_VERIFY_WITH_TIMEOUT(QString::fromUtf8(httpGet(club.url(QStringLiteral("/competitions/%1").arg(m_competition))))
                                     .contains(QStringLiteral("en cours")),
                                 10000);
        const LiveResultMessage r1 = finishedMatch(a1, true);
        t1.show(a1.players[0].name, a1.players[1].name, 0, 0, 2, true);
        QVERIFY(t1.comp.sendResult(r1));
        QTRY_VERIFY_WITH_TIMEOUT(t1.acks.contains(r1.id), 10000);
        // Sent again (its acknowledgement lost): acknowledged again, stored once.
        QVERIFY(t1.comp.sendResult(r1));
        QTRY_COMPARE_WITH_TIMEOUT(t1.acks.count(r1.id), 2, 10000);

        const int shortSide = r1.winner;
        const QString winner = a1.players[shortSide].name, loser = a1.players[1 - shortSide].name;
        {
            Base base(m_spec);
            QCOMPARE(base.error, QString());
            auto s = base.competition(m_competition);
            QVERIFY(s);
            const comp::MatchResult &res = s->c.results.at(a1.fixture);
            QCOMPARE(res.winner, shortSide);
            QVERIFY(res.side[shortSide].points < res.side[1 - shortSide].points);
            QCOMPARE(res.side[shortSide].matchPoints, 2);
            QCOMPARE(res.table, QStringLiteral("Billard 1"));
            const auto standings = comp::poolStandings(s->c, 0);
            QCOMPARE(s->c.player(standings.front().playerId)->displayName(), winner);
            QCOMPARE(standings.front().matchPoints, 2);
            QCOMPARE(base.count(QStringLiteral("SELECT COUNT(*) FROM sheets")), 1);
            QCOMPARE(base.count(QStringLiteral("SELECT COUNT(*) FROM table_results WHERE id = ?"), {r1.id}), 1);
        }
        // The players' pages rank the sheet with its rules.
        const QJsonObject w = QJsonDocument::fromJson(httpGet(club.url(QStringLiteral("/api/joueurs/")
                                                                       + QString::fromLatin1(QUrl::toPercentEncoding(winner)))))
                                  .object();
        QCOMPARE(w.value(QStringLiteral("matchPoints")).toInt(), 2);
        QCOMPARE(w.value(QStringLiteral("wins")).toInt(), 1);
        const QJsonObject l = QJsonDocument::fromJson(httpGet(club.url(QStringLiteral("/api/joueurs/")
                                                                       + QString::fromLatin1(QUrl::toPercentEncoding(loser)))))
                                  .object();
        QCOMPARE(l.value(QStringLiteral("matchPoints")).toInt(), 0);
        QCOMPARE(l.value(QStringLiteral("losses")).toInt(), 1);
        const QString winnerPage = QString::fromUtf8(
            httpGet(club.url(QStringLiteral("/joueurs/") + QString::fromLatin1(QUrl::toPercentEncoding(winner)))));
        QVERIFY(winnerPage.contains(QStringLiteral("data-stat=\"pointsmatch\">2<")));

        // Billard 1 is free again: it gets the match Billard 2 refused.
        QTRY_VERIFY_WITH_TIMEOUT(t1.assignments.size() == 2, 10000);
        QCOMPARE(t1.last().fixture, a2.fixture);

        // A correction (the match reopened on the scoreboard): the long distance made after
        // all. It replaces the result and its sheet.
        const LiveResultMessage r2 = finishedMatch(a1, false, 2);
        QVERIFY(t1.comp.sendResult(r2));
        QTRY_VERIFY_WITH_TIMEOUT(t1.acks.contains(r2.id), 10000);
        {
            Base base(m_spec);
            auto s = base.competition(m_competition);
            QVERIFY(s);
            QCOMPARE(s->c.results.at(a1.fixture).winner, 1 - shortSide);
            QCOMPARE(base.count(QStringLiteral("SELECT COUNT(*) FROM sheets")), 1);
        }
        const QJsonObject w2 = QJsonDocument::fromJson(httpGet(club.url(QStringLiteral("/api/joueurs/")
                                                                        + QString::fromLatin1(QUrl::toPercentEncoding(loser)))))
                                   .object();
        QCOMPARE(w2.value(QStringLiteral("matchPoints")).toInt(), 2);
        QCOMPARE(w2.value(QStringLiteral("matches")).toInt(), 1);
        // The first sending again, late (an older sequence): acknowledged, changes nothing.
        LiveResultMessage late = r1;
        late.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        QVERIFY(t1.comp.sendResult(late));
        QTRY_VERIFY_WITH_TIMEOUT(t1.acks.contains(late.id), 10000);
        {
            Base base(m_spec);
            QCOMPARE(base.competition(m_competition)->c.results.at(a1.fixture).winner, 1 - shortSide);
        }

        // A result for the match of the other table is refused, with the reason.
        const LiveAssignment other = t2.last();
        LiveResultMessage wrong = finishedMatch(other, true);
        QVERIFY(t1.comp.sendResult(wrong));
        QTRY_VERIFY_WITH_TIMEOUT(!t1.refused.isEmpty(), 10000);
        QCOMPARE(t1.refused.last().first, wrong.id);
        QVERIFY2(t1.refused.last().second.contains(QStringLiteral("attribué à la table « Billard 2 »")),
                 qPrintable(t1.refused.last().second));
        // And one whose result does not follow its sheet and rules.
        LiveResultMessage lie = finishedMatch(t1.last(), true);
        lie.winner = 1 - lie.winner;
        std::swap(lie.matchPoints[0], lie.matchPoints[1]);
        QVERIFY(t1.comp.sendResult(lie));
        QTRY_VERIFY_WITH_TIMEOUT(t1.refused.size() == 2, 10000);
        QVERIFY2(t1.refused.last().second.contains(QStringLiteral("ne suit pas la feuille")),
                 qPrintable(t1.refused.last().second));
        Base base(m_spec);
        QVERIFY(!base.competition(m_competition)->c.results.count(other.fixture));
        QVERIFY(!base.competition(m_competition)->c.results.count(t1.last().fixture));
    }

    // The server killed with -9 around a table's result: before it read it (stopped, then
    // killed), or once it had committed it (the acknowledgement taken as lost). After the
    // restart the table, connecting again by itself, says its match is under way and sends
    // the result again from its memory: acknowledged, stored once.
    void killedServer_resultStoredOnce_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<bool>("afterCommit");
        for (const char *d : {"sqlite", "postgresql"}) {
            QTest::addRow("%s, killed before reading it", d) << QString::fromLatin1(d) << false;
            QTest::addRow("%s, killed after committing it", d) << QString::fromLatin1(d) << true;
        }
    }
    void killedServer_resultStoredOnce()
    {
        QFETCH(QString, driver);
        QFETCH(bool, afterCommit);
        if (!makeBase(driver))
            QSKIP("PostgreSQL fixture not running (run through ctest)");
        makeCompetition({QStringLiteral("Billard 1")});
        const quint16 port = ClubTest::freePort();
        auto club = std::make_unique<ClubTest::ClubProcess>();
        QVERIFY2(startClub(*club, port), qPrintable(club->output));
        Table t(QStringLiteral("Billard 1"));
        t.connectTo(port);
        t.showEmpty();
        QTRY_VERIFY_WITH_TIMEOUT(t.assignments.size() == 1, 10000);
        const LiveAssignment a = t.last();
        QVERIFY(t.comp.sendAssignmentState(a.id, LiveAssignmentState::Started));
        t.show(a.players[0].name, a.players[1].name, 0, 0, 2, true);
        const LiveResultMessage r = finishedMatch(a, true);
        Base base(m_spec);
        QCOMPARE(base.error, QString());
        const QString stored = QStringLiteral("SELECT COUNT(*) FROM table_results WHERE id = ?");
        if (afterCommit) {
            QVERIFY(t.comp.sendResult(r));
            QTRY_VERIFY_WITH_TIMEOUT(base.count(stored, {r.id}) == 1, 10000);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(base.count(QStringLiteral("SELECT COUNT(*) FROM table_assignments WHERE state = 'en-cours'")),
                                      qint64(1), 10000);
            ::kill(pid_t(club->process.processId()), SIGSTOP);
            QVERIFY(t.comp.sendResult(r));
            QTest::qWait(200);   // the bytes reach the stopped server's socket
        }
        ::kill(pid_t(club->process.processId()), SIGKILL);
        club->process.waitForFinished(5000);
        club.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!t.comp.ready(), 10000);
        const qint64 before = base.count(stored, {r.id});
        QCOMPARE(before, afterCommit ? 1 : 0);
        t.acks.clear();

        club = std::make_unique<ClubTest::ClubProcess>();
        QVERIFY2(startClub(*club, port), qPrintable(club->output));
        QTRY_VERIFY_WITH_TIMEOUT(t.comp.ready(), 10000);
        QVERIFY(t.comp.sendResult(r));
        QTRY_VERIFY_WITH_TIMEOUT(t.acks.contains(r.id), 10000);
        QCOMPARE(base.count(stored, {r.id}), 1);
        QCOMPARE(base.count(QStringLiteral("SELECT COUNT(*) FROM sheets")), 1);
        QCOMPARE(base.count(QStringLiteral("SELECT COUNT(*) FROM results")), 1);
        auto s = base.competition(m_competition);
        QVERIFY(s);
        QCOMPARE(s->c.results.at(a.fixture).winner, r.winner);
        // The table is free: its next match comes.
        QTRY_VERIFY_WITH_TIMEOUT(t.assignments.size() >= 2 && t.last().fixture != a.fixture, 10000);
    }

    // A table off line: the match it was only proposed goes back to the pool after
    // --withdraw-offline (it hears so when it connects again), the match it plays stays
    // with it. A scoreboard that announced no "competition" is never given a match.
    void offlineTable_proposedMatchWithdrawnStartedStays()
    {
        if (!makeBase(QStringLiteral("sqlite")))
            QSKIP("no base");
        makeCompetition();
        const quint16 port = ClubTest::freePort();
        ClubTest::ClubProcess club;
        QVERIFY2(startClub(club, port), qPrintable(club.output));

        // A scoreboard of before: snapshots only.
        LivePublisher old(LiveTimings{100, 300, 1000, 3000});
        QList<QJsonObject> oldMessages;
        QObject::connect(&old, &LivePublisher::messageReceived, [&](const QJsonObject &o) { oldMessages << o; });
        old.configure(QStringLiteral("127.0.0.1"), port, QStringLiteral("Billard 1"), QStringLiteral("clé"), true);
        LiveSnapshot empty;
        empty.table = QStringLiteral("Billard 1");
        empty.time = QDateTime::currentDateTime();
        old.publish(empty);
        QTRY_VERIFY_WITH_TIMEOUT(old.state() == LiveState::Live, 10000);
        Table t2(QStringLiteral("Billard 2"));
        t2.connectTo(port);
        t2.showEmpty();
        QTRY_VERIFY_WITH_TIMEOUT(t2.assignments.size() == 1, 10000);
        QCOMPARE(oldMessages.size(), 0);
        old.configure(QString(), 0, QString(), QString(), false);

        // Billard 2 goes off line with its match only proposed.
        const LiveAssignment proposed = t2.last();
        QVERIFY(t2.comp.sendAssignmentState(proposed.id, LiveAssignmentState::Shown));
        QTRY_VERIFY_WITH_TIMEOUT(QString::fromUtf8(httpGet(club.url(QStringLiteral("/competitions/%1").arg(m_competition))))
                                     .contains(QStringLiteral("proposé à Billard 2")),
                                 10000);
        t2.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!QString::fromUtf8(httpGet(club.url(QStringLiteral("/competitions/%1").arg(m_competition))))
                                      .contains(QStringLiteral("proposé à Billard 2")),
                                 10000);
        // Back: it says what it shows, hears it was withdrawn, and gets a match again.
        t2.connectTo(port);
        QTRY_VERIFY_WITH_TIMEOUT(!t2.withdrawn.isEmpty(), 10000);
        QCOMPARE(t2.withdrawn.first().first, proposed.id);
        QVERIFY2(t2.withdrawn.first().second.contains(QStringLiteral("hors ligne")), qPrintable(t2.withdrawn.first().second));
        QTRY_VERIFY_WITH_TIMEOUT(t2.assignments.size() == 2, 10000);
        QVERIFY(t2.last().id != proposed.id);

        // Started, then off line longer than the delay: still its own when it is back.
        const LiveAssignment playing = t2.last();
        QVERIFY(t2.comp.sendAssignmentState(playing.id, LiveAssignmentState::Started));
        t2.show(playing.players[0].name, playing.players[1].name, 4, 2, 1, false);
        QTRY_VERIFY_WITH_TIMEOUT(QString::fromUtf8(httpGet(club.url(QStringLiteral("/competitions/%1").arg(m_competition))))
                                     .contains(QStringLiteral("en cours")),
                                 10000);
        t2.stop();
        QTest::qWait(2000);   // past --withdraw-offline 1: nothing may happen to it
        t2.connectTo(port);
        QTRY_VERIFY_WITH_TIMEOUT(t2.comp.ready(), 10000);
        const LiveResultMessage r = finishedMatch(playing, true);
        t2.show(playing.players[0].name, playing.players[1].name, 0, 0, 2, true);
        QVERIFY(t2.comp.sendResult(r));
        QTRY_VERIFY_WITH_TIMEOUT(t2.acks.contains(r.id), 10000);
        QCOMPARE(t2.withdrawn.size(), 1);
    }

    // A base of the program before the tables (version 2) gets them when opened, and keeps
    // its competitions.
    void migration_version2BaseGetsTheTables()
    {
        if (!makeBase(QStringLiteral("sqlite")))
            QSKIP("no base");
        makeCompetition();
        {
            ClubStore store;
            QCOMPARE(store.open(m_spec), QString());
            QSqlQuery q(store.database());
            for (const char *sql : {"DROP TABLE sheet_rules", "DROP TABLE table_results", "DROP TABLE table_assignments",
                                    "UPDATE schema_version SET version = 2"})
                QVERIFY2(q.exec(QString::fromLatin1(sql)), sql);
        }
        Base base(m_spec);
        QCOMPARE(base.error, QString());
        QCOMPARE(base.count(QStringLiteral("SELECT MAX(version) FROM schema_version")), qint64(CompetitionStore::schemaVersion));
        QCOMPARE(base.count(QStringLiteral("SELECT COUNT(*) FROM table_assignments")), 0);
        QVERIFY(base.competition(m_competition));
    }
};

QTEST_GUILESS_MAIN(TestClubTables)
#include "tst_clubtables.moc"
