// The club server's languages, through the real zelvano-club program: each page follows
// --langue, the visitor's cookie or the browser's Accept-Language (French when none of
// ours), its numbers the language's decimal separator; with none of them a page is French
// and exactly as it always was; the JSON is the same in every language; a wrong --langue
// stops the program with a French message. One check in a real chromium: the live cards
// written by club.js speak the page's language.
// With ZV_CLUB_SCREENSHOTS=<folder>, the German and Dutch dashboards are saved as pictures.
#include "ClubProcess.h"
#include "ClubTestUtil.h"
#include "LivePublisher.h"
#include "NetSend.h"

#include <QFile>
#include <QTcpSocket>

using namespace ClubTest;

namespace {

// Result of one request; status stays 0 when the connection fails or the reply has no blank line
// ending its headers, and head holds the status line and headers without the closing blank line.
struct Answer {
    int status = 0;
    QByteArray head, body;
};

// One GET with exactly the headers given (no client adds an Accept-Language of its own).
Answer get(quint16 port, const QByteArray &path, const QList<QByteArray> &headers = {})
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    Answer a;
    if (!s.waitForConnected(5000))
        return a;
    // Connection: close lets the read loop below end when the server hangs up, instead of waiting
    // for its ten-second limit on every request.
    QByteArray request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    for (const QByteArray &h : headers)
        request += h + "\r\n";
    s.write(request + "\r\n");
    QByteArray all;
    QElapsedTimer t;
    t.start();
    // Reads until the server closes the socket or ten seconds pass, waiting at most 200 ms each
    // round so a closed socket is noticed quickly.
    while (s.state() == QAbstractSocket::ConnectedState && t.elapsed() < 10000) {
        s.waitForReadyRead(200);
        all += s.readAll();
    }
    // Picks up any bytes that arrived between the last wait and the disconnect.
    all += s.readAll();
    // Without the blank line the reply is incomplete, so the caller gets status 0 and empty head
    // and body, which every status comparison rejects.
    const qsizetype end = all.indexOf("\r\n\r\n");
    if (end < 0)
        return a;
    a.head = all.left(end);
    a.body = all.mid(end + 4);
    // The status line reads "HTTP/1.1 303 See Other", so characters 9 to 11 are the code: here
    // 303.
    a.status = a.head.mid(9, 3).toInt();
    return a;
}

// Jean Dupont: 323 points in 80 innings, an average of 4.0375 that rounds up to 4.038
// (Paul: 80 in 80).
QStringList averageSheet()
{
    // The first inning scores 7 and the other 79 score 4, so 7 + 79 × 4 = 323 for Jean; Paul
    // scores 1 in each of the 80 innings.
    QList<QPair<QString, QString>> rows;
    for (int i = 0; i < 80; ++i)
        rows << qMakePair(QString::number(i == 0 ? 7 : 4), QStringLiteral("1"));
    return sheet(QStringLiteral("Jean Dupont"), QStringLiteral("Paul"), QStringLiteral("05/01/2026 20:05"), rows);
}

// Each server gets its own database and then receives one sheet; the result is true only when the
// server answers Stored, so every test that uses this begins with exactly one match, which is why
// /matches/1 exists.
bool startWithSheet(ClubProcess &club, const QString &db, const QStringList &more = {})
{
    if (!club.start(QStringList{"--db", db, "--quiet"} + more))
        return false;
    return NetSend::sendFrame("127.0.0.1", club.frames, NetSend::buildFrame(averageSheet()))
        == NetSend::Receipt::Stored;
}

// The public pages, and the JSON.
const QList<QByteArray> kPages = {"/", "/matches", "/matches/1", "/joueurs", "/joueurs/Jean%20Dupont",
                                  "/competitions", "/table/Billard%201", "/page-inconnue"};
// Includes an unknown player and an unknown route so that error bodies are compared too, not only
// successful answers.
const QList<QByteArray> kJson = {"/api/tables", "/api/matches", "/api/matches/1", "/api/joueurs",
                                 "/api/joueurs/Jean%20Dupont", "/api/joueurs/Personne", "/api/inconnu"};

// Mirrors the sheet: 323 and 80 points over 80 innings give the same 4.038 average that the live
// card must show in each language.
LiveSnapshot liveSnapshot()
{
    LiveSnapshot s;
    s.table = QStringLiteral("Billard 1");
    s.time = QDateTime::currentDateTime();
    s.names[0] = QStringLiteral("Jean Dupont");
    s.names[1] = QStringLiteral("Paul Martin");
    s.totals[0] = 323;
    s.totals[1] = 80;
    s.played[0] = s.played[1] = 80;
    s.innings = 80;
    s.best[0] = 12;
    s.best[1] = 5;
    s.last[0] = 4;
    s.last[1] = 1;
    s.run = 3;
    s.turn = 1;
    s.lapMs = 12345;
    s.match.active = true;
    s.match.discipline = QStringLiteral("Libre");
    s.match.distances[0] = 400;
    s.match.distances[1] = 150;
    s.match.limit = 100;
    s.match.remaining[0] = 77;
    s.match.remaining[1] = 70;
    s.match.state = QStringLiteral("inplay");
    return s;
}

} // namespace

class TestClubI18n : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Counts the bases handed out, so each call to base() names a new file in the temporary folder
    // and two servers in one test never share a database.
    int m_bases = 0;
    QString base() { return m_dir.filePath(QStringLiteral("club%1.sqlite").arg(++m_bases)); }

private slots:
    // Each row gives the program's arguments, the request headers, the expected lang code, four
    // texts of the player page, the average as that language writes it, and whether the language
    // menu footer must appear.
    void pagesFollowTheChosenLanguage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QList<QByteArray>>("headers");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("average");
        QTest::addColumn<bool>("menu");

        const QStringList fr{"Tables en direct</a>", "Joueurs</a>", "<dt>Moyenne générale</dt>", "Meilleure série"};
        const QStringList nl{"Tafels live</a>", "Spelers</a>", "<dt>Alg. moyenne</dt>", "Hoogste serie"};
        const QStringList de{"Live-Tische</a>", "Spieler</a>", "<dt>GD</dt>", "Höchstserie"};
        const QStringList en{"Live tables</a>", "Players</a>", "<dt>General average</dt>", "High run"};
        using H = QList<QByteArray>;
        // In these rows the menu appears only when the language comes from a cookie or from the
        // browser's own choice; a --langue setting or a French fallback leaves it out.
        QTest::newRow("nothing asked: French") << QStringList() << H() << QByteArray("fr") << fr << "4,038" << false;
        QTest::newRow("--langue de") << QStringList{"--langue", "de"} << H() << QByteArray("de") << de << "4,038" << false;
        QTest::newRow("--langue nl") << QStringList{"--langue", "nl"} << H() << QByteArray("nl") << nl << "4,038" << false;
        QTest::newRow("--langue en: decimal point") << QStringList{"--langue=en"} << H() << QByteArray("en") << en << "4.038" << false;
        QTest::newRow("--langue de beats the cookie and the browser")
            << QStringList{"--langue", "de"} << H{"Cookie: langue=en", "Accept-Language: nl"} << QByteArray("de") << de
            << "4,038" << false;
        QTest::newRow("browser de-DE") << QStringList() << H{"Accept-Language: de-DE,de;q=0.9"} << QByteArray("de") << de
                                       << "4,038" << true;
        // "ja" is not one of ours and is skipped; nl-BE counts as nl, so Dutch wins even though
        // English is also listed.
        QTest::newRow("browser nl-BE first of ours") << QStringList() << H{"Accept-Language: ja, nl-BE;q=0.9, en;q=0.5"}
                                                     << QByteArray("nl") << nl << "4,038" << true;
        QTest::newRow("browser: highest quality wins, not the first listed")
            << QStringList() << H{"Accept-Language: fr;q=0.3, en;q=0.8, de;q=0.7"} << QByteArray("en") << en << "4.038" << true;
        // A quality of 0 rules English out even though it is listed first, so German at 0.1 is the
        // one left.
        QTest::newRow("browser: q=0 refuses a language")
            << QStringList() << H{"Accept-Language: en;q=0, de;q=0.1"} << QByteArray("de") << de << "4,038" << true;
        QTest::newRow("browser: unknown languages give French")
            << QStringList() << H{"Accept-Language: ja-JP, zh;q=0.8, es;q=0.5"} << QByteArray("fr") << fr << "4,038" << false;
        QTest::newRow("browser: a broken header gives French")
            << QStringList() << H{"Accept-Language: ;;,q=de,=,"} << QByteArray("fr") << fr << "4,038" << false;
        // The cookie is found even when it is not the first one in the header.
        QTest::newRow("cookie en beats the browser's de")
            << QStringList() << H{"Cookie: session=x; langue=en", "Accept-Language: de"} << QByteArray("en") << en << "4.038" << true;
        QTest::newRow("cookie fr: French with the menu to come back")
            << QStringList() << H{"Cookie: langue=fr", "Accept-Language: de"} << QByteArray("fr") << fr << "4,038" << true;
        QTest::newRow("unknown cookie: the browser decides")
            << QStringList() << H{"Cookie: langue=xx", "Accept-Language: nl"} << QByteArray("nl") << nl << "4,038" << true;
    }
    void pagesFollowTheChosenLanguage()
    {
        QFETCH(QStringList, args);
        QFETCH(QList<QByteArray>, headers);
        QFETCH(QByteArray, lang);
        QFETCH(QStringList, texts);
        QFETCH(QString, average);
        QFETCH(bool, menu);
        ClubProcess club;
        // On a failed start the server's output is printed, to show why it stopped.
        QVERIFY2(startWithSheet(club, base(), args), qPrintable(club.output));
        const Answer a = get(club.http, "/joueurs/Jean%20Dupont", headers);
        QCOMPARE(a.status, 200);
        const QString page = QString::fromUtf8(a.body);
        QVERIFY2(page.contains(QStringLiteral("<html lang=\"%1\">").arg(QLatin1String(lang))), qPrintable(page.left(200)));
        // The header must announce the same language as the html element.
        QVERIFY(a.head.contains("\r\nContent-Language: " + lang));
        for (const QString &t : texts)
            QVERIFY2(page.contains(t), qPrintable(t));
        // The average is looked for in its statistic cell, so a separator elsewhere on the page
        // cannot satisfy the check.
        QVERIFY2(page.contains(QStringLiteral("data-stat=\"moyenne\">%1<").arg(average)), qPrintable(page));
        // The matches' list shows each player's average of the sheet.
        const QString list = QString::fromUtf8(get(club.http, "/matches/1", headers).body);
        // The separator must also be right on a second page built from the same sheet.
        QVERIFY2(list.contains(average), qPrintable(list));
        // The menu footer is compared both ways: present where the row expects it and absent
        // otherwise.
        QCOMPARE(page.contains(QLatin1String("<footer class=\"langues\">")), menu);
    }

    // A language link keeps the choice in a cookie and goes back to the page, never to
    // another site.
    void languageLink_setsTheCookieAndReturns_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("location");
        // The return path is encoded twice (%2520), so decoding it once gives the %20 that the
        // Location header must carry.
        QTest::newRow("back to the page") << QByteArray("/langue/nl?retour=/joueurs/Jean%2520Dupont")
                                          << QByteArray("/joueurs/Jean%20Dupont");
        // A path starting with // would point the browser at another host, so the server must send
        // it home instead.
        QTest::newRow("another site: home") << QByteArray("/langue/nl?retour=//exemple.org/") << QByteArray("/");
        QTest::newRow("no return: home") << QByteArray("/langue/nl") << QByteArray("/");
    }
    void languageLink_setsTheCookieAndReturns()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, location);
        ClubProcess club;
        QVERIFY2(club.start({"--db", base(), "--quiet"}), qPrintable(club.output));
        const Answer a = get(club.http, path);
        // 303 makes the browser follow with a GET to the Location.
        QCOMPARE(a.status, 303);
        QVERIFY2(a.head.contains("\r\nSet-Cookie: langue=nl; Path=/;"), a.head.constData());
        // The Location header is either followed by another header or is the last one, since head
        // stops before the closing blank line.
        QVERIFY2(a.head.contains("\r\nLocation: " + location + "\r\n") || a.head.endsWith("\r\nLocation: " + location),
                 a.head.constData());
        // A code that is not one of the four languages gets no cookie, only 404.
        QCOMPARE(get(club.http, "/langue/xx").status, 404);
    }

    // With nothing asking for another language every public page is the French one, as
    // --langue fr gives it: no menu, no block of texts for the script.
    void frenchPagesUnchangedWithoutSetting()
    {
        // Two servers, each with its own base: one on its defaults, one fixed to French by option.
        ClubProcess plain, fixed;
        QVERIFY2(startWithSheet(plain, base()), qPrintable(plain.output));
        QVERIFY2(startWithSheet(fixed, base(), {"--langue", "fr"}), qPrintable(fixed.output));
        for (const QByteArray &path : kPages) {
            const QByteArray reference = get(fixed.http, path).body;
            QVERIFY2(!reference.isEmpty(), path.constData());
            // The reference itself must carry neither the menu nor the block of texts for the
            // script.
            QVERIFY2(!reference.contains("class=\"langues\"") && !reference.contains("id=\"textes\""), path.constData());
            // Headers that ask for French, ask for a language we lack, or refuse German; each must
            // fall back to the plain French page.
            for (const QList<QByteArray> &h : QList<QList<QByteArray>>{
                     {}, {"Accept-Language: fr-FR,fr;q=0.9"}, {"Accept-Language: ja"}, {"Accept-Language: de;q=0"}}) {
                const QByteArray body = get(plain.http, path, h).body;
                // The received time of a sheet is the one thing two bases differ in.
                static const QRegularExpression received(QStringLiteral("reçu le [0-9/: ]+"));
                QCOMPARE(QString::fromUtf8(body).replace(received, QString()),
                         QString::fromUtf8(reference).replace(received, QString()));
            }
        }
    }

    // The exact bytes of today's French pages, kept in tests/data.
    void frenchPagesAsTheyAlwaysWere_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("golden");
        QTest::newRow("dashboard") << QByteArray("/") << "club-fr-dashboard.html";
        QTest::newRow("players") << QByteArray("/joueurs") << "club-fr-players.html";
        QTest::newRow("player") << QByteArray("/joueurs/Jean%20Dupont") << "club-fr-player.html";
        QTest::newRow("table") << QByteArray("/table/Billard%201") << "club-fr-table.html";
    }
    void frenchPagesAsTheyAlwaysWere()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, golden);
        // The golden files live under the data folder given by ZV_TEST_DATA at build time.
        QFile f(QStringLiteral(ZV_TEST_DATA "/club/") + golden);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        ClubProcess club;
        QVERIFY2(startWithSheet(club, base()), qPrintable(club.output));
        // The whole body is compared, so any change in markup, spacing or text fails this test.
        QCOMPARE(QString::fromUtf8(get(club.http, path).body), QString::fromUtf8(f.readAll()));
    }

    // The JSON of /api/ is the same bytes whatever language a request or the server asks
    // for, error texts included.
    void jsonIsTheSameInEveryLanguage()
    {
        ClubProcess plain, english;
        QVERIFY2(startWithSheet(plain, base()), qPrintable(plain.output));
        QVERIFY2(startWithSheet(english, base(), {"--langue", "en"}), qPrintable(english.output));
        // Only the receipt time differs between two bases, so it is blanked before comparing
        // across servers.
        static const QRegularExpression received(QStringLiteral("\"receivedAt\":\"[^\"]*\""));
        auto same = [](const QByteArray &b) { return QString::fromUtf8(b).replace(received, QString()); };
        for (const QByteArray &path : kJson) {
            const Answer reference = get(plain.http, path);
            // A reference that failed to arrive, or that is not JSON, would make the comparisons
            // below meaningless.
            QVERIFY2(reference.status != 0 && reference.head.contains("application/json"), path.constData());
            QVERIFY2(!reference.head.contains("Content-Language"), path.constData());
            for (const QList<QByteArray> &h : QList<QList<QByteArray>>{
                     {"Accept-Language: de"}, {"Accept-Language: nl-BE"}, {"Cookie: langue=en"}}) {
                // On the same server the bytes must be identical whatever the request asks for,
                // with no field removed.
                const Answer a = get(plain.http, path, h);
                QCOMPARE(a.status, reference.status);
                QCOMPARE(a.body, reference.body);
            }
            // The English server uses another base, so its body is compared only after receivedAt
            // is blanked.
            const Answer a = get(english.http, path, {"Accept-Language: de"});
            QCOMPARE(a.status, reference.status);
            QCOMPARE(same(a.body), same(reference.body));
        }
        // Error texts in the JSON stay French even though every other language is served.
        QVERIFY(get(plain.http, "/api/joueurs/Personne").body.contains("Joueur inconnu"));
    }

    void wrongLangueOption_stopsWithAFrenchMessage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("value");
        QTest::newRow("unknown code") << QStringList{"--langue", "xx"} << "xx";
        QTest::newRow("a region is not a language here") << QStringList{"--langue=nl-BE"} << "nl-BE";
        // An empty value must be refused like an unknown code, not taken as the default.
        QTest::newRow("empty") << QStringList{"--langue="} << "";
    }
    void wrongLangueOption_stopsWithAFrenchMessage()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, value);
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        // Ports 0 keep the run from clashing with a listening server; stdout and stderr are merged
        // so the message is found in either.
        p.start(QStringLiteral(ZV_CLUB_PATH), QStringList{"--db", base(), "--http-port", "0", "--frame-port", "0"} + args);
        QVERIFY(p.waitForFinished(10000));
        // Normal exit with a nonzero code separates a deliberate stop from a crash.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY(p.exitCode() != 0);
        const QString out = QString::fromUtf8(p.readAll());
        QVERIFY2(out.contains(QStringLiteral("langue inconnue : %1 (fr, nl, de ou en)").arg(value)), qPrintable(out));
        // The listening message must be absent, so the program stopped before it began serving.
        QVERIFY2(!out.contains(QLatin1String("à l'écoute")), qPrintable(out));
    }

    // The live cards are written by club.js in the browser: their labels and the decimal
    // separator come from the page, so a German visitor (a language link, then its cookie)
    // reads German cards, an English one a decimal point.
    void liveCards_speakThePageLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("averageLabel");
        QTest::addColumn<QString>("average");
        QTest::addColumn<QString>("connected");
        // English and German share the badge text "live"; French shows "en direct".
        QTest::newRow("de") << "de" << "live" << "Durchschnitt" << "4,038" << "Live verbunden";
        QTest::newRow("nl") << "nl" << "live" << "Moyenne" << "4,038" << "Live verbonden";
        QTest::newRow("en") << "en" << "live" << "Average" << "4.038" << "Live connected";
        QTest::newRow("fr") << "fr" << "en direct" << "Moyenne" << "4,038" << "Direct connecté";
    }
    void liveCards_speakThePageLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, badge);
        QFETCH(QString, averageLabel);
        QFETCH(QString, average);
        QFETCH(QString, connected);
        // A missing browser fails the test instead of skipping it, so the check cannot pass
        // unnoticed.
        if (!Browser::available())
            QFAIL("chromium and chromium-driver are needed (scripts/setup.sh installs them)");
        ClubProcess club;
        QVERIFY2(club.start({"--db", base(), "--quiet"}), qPrintable(club.output));
        LivePublisher live;
        // The publisher targets the club's HTTP port for table "Billard 1"; the wait below needs
        // it to reach Live before a snapshot is sent.
        live.configure(QStringLiteral("127.0.0.1"), club.http, QStringLiteral("Billard 1"), QString(), true);
        QTRY_VERIFY_WITH_TIMEOUT(live.state() == LiveState::Live, 5000);
        // The snapshot is published before the browser opens, so the dashboard has a card to
        // build.
        live.publish(liveSnapshot());

        Browser b;
        QVERIFY2(b.start(1920, 1080), qPrintable(b.error));
        // The browser itself asks for French (--lang=fr-FR): the link decides.
        QVERIFY(b.go(club.url(QStringLiteral("/langue/%1?retour=/").arg(code))));
        QCOMPARE(b.js("return document.documentElement.lang").toString(), code);
        // The moyenne1 field only exists once club.js has written the card; on timeout the page
        // body is printed.
        QVERIFY2(b.waitFor("return !!document.querySelector('article.table [data-field=\"moyenne1\"]')"),
                 qPrintable(b.js("return document.body.innerHTML").toString()));
        // Gathers the card's badge, the label above the average, the average itself and the
        // connection state in a single script call.
        const QJsonObject card = b.js(
            "const a = document.querySelector('article.table');"
            "const dd = a.querySelector('[data-field=\"moyenne1\"]');"
            "return {badge: a.querySelector('.etat').textContent, label: dd.previousElementSibling.textContent,"
            "        average: dd.textContent, etat: document.querySelector('[data-etat]').textContent}").toObject();
        QCOMPARE(card.value("badge").toString(), badge);
        QCOMPARE(card.value("label").toString(), averageLabel);
        QCOMPARE(card.value("average").toString(), average);
        QCOMPARE(card.value("etat").toString(), connected);
        // No French text left on a card of another language.
        if (code != QLatin1String("fr")) {
            const QString text = b.js("return document.querySelector('article.table').innerText").toString();
            for (const char *french : {"Meilleure série", "Dernière série", "Reprises", "Reste", "au jeu"})
                QVERIFY2(!text.contains(QLatin1String(french)), qPrintable(text));
        }

        const QString shots = qEnvironmentVariable("ZV_CLUB_SCREENSHOTS");
        // Pictures are saved only when the variable names a folder, and only for German and Dutch.
        if (!shots.isEmpty() && (code == QLatin1String("de") || code == QLatin1String("nl"))) {
            auto save = [&](const QString &name) {
                QFile f(QDir(shots).filePath(name));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(b.screenshot());
            };
            save(QStringLiteral("club-%1.png").arg(code));
            // A phone-sized window (390 × 844) reloads the dashboard and waits for the card again,
            // so the second picture shows the narrow layout.
            QVERIFY(b.resize(390, 844));
            QVERIFY(b.go(club.url("/")));
            QVERIFY(b.waitFor("return !!document.querySelector('article.table [data-field=\"moyenne1\"]')"));
            save(QStringLiteral("club-%1-phone.png").arg(code));
        }
        // Empty settings with the last argument false stop the publisher before the club process
        // goes away.
        live.configure(QString(), 0, QString(), QString(), false);
    }
};

// Qt's test runner creates the application object and runs every private slot in order.
QTEST_MAIN(TestClubI18n)
#include "tst_clubi18n.moc"
