// The organiser's side of the real zelvano-club program over real HTTP: nothing changes
// without a session and its form token, the club key of the tables opens nothing, the
// session cookie's flags, the login throttle, the bounds of POST bodies, and SQL and path
// tricks in every new parameter.
#include "ClubProcess.h"
#include "ClubTestUtil.h"
#include "CompetitionStore.h"
#include "SheetParse.h"
#include "SheetRules.h"

#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QtTest>

using namespace ClubTest;

namespace {

// Holds one parsed reply: status is the three-digit code of the status line, head is everything
// before the first blank line, and body is everything after it.
struct Reply {
    int status = 0;
    QByteArray head, body;
    // Matches name case-insensitively at the start of a line, followed by a colon, and returns
    // every match in order, so repeated Set-Cookie lines all come back; trimmed() also strips the
    // '\r' that splitting on '\n' leaves at the end of each line.
    QList<QByteArray> headers(const QByteArray &name) const
    {
        QList<QByteArray> out;
        for (const QByteArray &l : head.split('\n'))
            if (l.toLower().startsWith(name.toLower() + ':'))
                out << l.mid(name.size() + 1).trimmed();
        return out;
    }
    // First value of the header, or an empty QByteArray when the header is absent, since value(0)
    // on an empty list gives a default value.
    QByteArray header(const QByteArray &name) const { return headers(name).value(0); }
};

// One request on its own connection, read until the server closes it.
Reply exchange(quint16 port, const QByteArray &raw, int timeoutMs = 15000)
{
    // When the connection fails, the Reply goes back with status 0 and empty head and body, so any
    // status comparison in the caller fails.
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    Reply r;
    if (!s.waitForConnected(5000))
        return r;
    s.write(raw);
    QByteArray all;
    QElapsedTimer t;
    t.start();
    // Polls every 100 ms until the server closes the socket or the timeout passes; requests built
    // by request() ask for Connection: close, so the close normally ends the loop.
    while (t.elapsed() < timeoutMs && s.state() == QAbstractSocket::ConnectedState) {
        s.waitForReadyRead(100);
        all += s.readAll();
    }
    // Picks up bytes that arrived together with the close, after the last poll.
    all += s.readAll();
    const qsizetype end = all.indexOf("\r\n\r\n");
    r.head = all.left(end);
    // Without a blank line the body stays empty.
    r.body = end < 0 ? QByteArray() : all.mid(end + 4);
    // "HTTP/1.1 " is nine bytes, so for "HTTP/1.1 303 See Other" mid(9, 3) gives "303"; an empty
    // or garbled reply gives 0.
    r.status = all.mid(9, 3).toInt();
    return r;
}

// Builds one raw HTTP/1.1 request with Host and Connection: close. Content-Length goes on every
// POST, even an empty one ("Content-Length: 0"), and on other methods only when a body is given;
// passing length false leaves it out.
QByteArray request(const QByteArray &method, const QByteArray &path, const QList<QByteArray> &headers = {},
                   const QByteArray &body = QByteArray(), bool length = true)
{
    QByteArray out = method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    for (const QByteArray &h : headers)
        out += h + "\r\n";
    if (length && (method == "POST" || !body.isEmpty()))
        out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return out + "\r\n" + body;
}

// Finds the hidden form field "jeton" whose value is exactly 64 lowercase hex characters; without
// a match, captured(1) is empty, so the caller gets an empty token.
QByteArray formToken(const QByteArray &html)
{
    static const QRegularExpression re(QStringLiteral("name=\"jeton\" value=\"([0-9a-f]{64})\""));
    return re.match(QString::fromUtf8(html)).captured(1).toLatin1();
}

// Value of the first Set-Cookie for name, cut at the first ';' so that attributes such as Path or
// Max-Age are dropped; empty when the reply sets no such cookie.
QByteArray cookieValue(const Reply &r, const QByteArray &name)
{
    for (const QByteArray &c : r.headers("Set-Cookie"))
        if (c.startsWith(name + '='))
            return c.mid(name.size() + 1).split(';').value(0);
    return QByteArray();
}

} // namespace

// One club server process serves every test slot. initTestCase makes one session (m_session) and
// its form token (m_token), and most slots reuse them, so a slot must not end that session. The
// "peek" SQLite connection reads the same base file directly, to count rows before and after each
// request. Slots run in declaration order, and the throttle test is named zz_ so that it runs
// last.
class TestClubSecurity : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Path of the SQLite base inside the temporary directory, shared by the server, the "peek"
    // connection and the direct store in tableResult_validatedByTheOrganiser.
    QString m_db;
    ClubProcess m_club;
    // Written to the key file given to the server with --key-file; the tests then offer it as a
    // cookie, a bearer or a parameter and expect it to open no organiser page.
    const QByteArray m_key = "cle-du-club-123";
    // Contains a non-ASCII letter, so login() percent-encodes its UTF-8 bytes in the form body.
    const QByteArray m_password = "motdepasse-sûr";
    QByteArray m_session, m_token;   // a live session and its form token

    // Every request goes on a new connection through exchange().
    Reply get(const QByteArray &path, const QList<QByteArray> &headers = {})
    {
        return exchange(m_club.http, request("GET", path, headers));
    }
    // The urlencoded Content-Type comes first, and caller headers such as the session cookie are
    // appended after it.
    Reply post(const QByteArray &path, const QByteArray &body, const QList<QByteArray> &headers = {})
    {
        return exchange(m_club.http,
                        request("POST", path, QList<QByteArray>{"Content-Type: application/x-www-form-urlencoded"} + headers, body));
    }
    QByteArray session() const { return "Cookie: zv_session=" + m_session; }

    // Logs in through the login page; the session's cookie, empty on failure.
    QByteArray login(const QByteArray &password, Reply *answer = nullptr)
    {
        const Reply page = get("/organisation/connexion");
        const QByteArray pre = cookieValue(page, "zv_login");
        const Reply r = post("/organisation/connexion",
                             "jeton=" + formToken(page.body) + "&nom=Marie&motdepasse=" + password.toPercentEncoding(),
                             {"Cookie: zv_login=" + pre});
        if (answer)
            *answer = r;
        return cookieValue(r, "zv_session");
    }
    // Returns -1 when the query fails or yields no row, so a comparison of counts fails instead of
    // passing silently. The table name is concatenated into the SQL, and callers here pass only
    // fixed names.
    int count(const QString &table)
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("peek"));
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

private slots:
    void initTestCase()
    {
        // The base lives in the temporary directory and is removed with it when the test object
        // goes.
        m_db = m_dir.filePath(QStringLiteral("club.sqlite"));
        // The organiser's password set as a script does: the first line of standard input.
        QProcess set;
        // A run with --organisateur creates the organiser and reads the password from the first
        // line of standard input. Closing the write channel ends that input so that the process
        // can finish.
        set.start(QStringLiteral(ZV_CLUB_PATH), {"--db", m_db, "--organisateur", "Marie"});
        set.write(m_password + "\n");
        set.closeWriteChannel();
        QVERIFY(set.waitForFinished(20000));
        QCOMPARE(set.exitCode(), 0);
        QVERIFY(set.readAllStandardOutput().contains("organisateur « Marie » créé"));
        // A password too short is refused, in French, and changes nothing.
        QProcess shortOne;
        // The same command with a five-letter password must exit with code 2 and a French message
        // on standard error. The login later in this function uses m_password, which shows the
        // first password is still in force.
        shortOne.start(QStringLiteral(ZV_CLUB_PATH), {"--db", m_db, "--organisateur", "Marie"});
        shortOne.write("court\n");
        shortOne.closeWriteChannel();
        QVERIFY(shortOne.waitForFinished(20000));
        QCOMPARE(shortOne.exitCode(), 2);
        QVERIFY(QString::fromUtf8(shortOne.readAllStandardError()).contains(QStringLiteral("mot de passe trop court")));

        QFile key(m_dir.filePath(QStringLiteral("key")));
        QVERIFY(key.open(QIODevice::WriteOnly));
        key.write(m_key + "\n");
        key.close();
        // On failure, the process output is shown as the failure message.
        QVERIFY2(m_club.start({"--db", m_db, "--key-file", key.fileName(), "--quiet"}), qPrintable(m_club.output));
        // Opened only after the server has started on the base, for the row counts and direct
        // queries in later slots.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(m_db);
        QVERIFY(db.open());

        // Everything after this needs the live session and its 64-character form token, taken from
        // the players page.
        m_session = login(m_password);
        QVERIFY(!m_session.isEmpty());
        m_token = formToken(get("/organisation/joueurs", {session()}).body);
        QCOMPARE(m_token.size(), 64);
        // One player and one drawn competition to aim at.
        QCOMPARE(post("/organisation/joueurs", "jeton=" + m_token + "&nom=DUPONT&prenom=Jean&moyenne-Libre=2,5",
                      {session()}).status, 303);
        QCOMPARE(post("/organisation/joueurs", "jeton=" + m_token + "&nom=MARTIN&prenom=Luc&moyenne-Libre=1,5",
                      {session()}).status, 303);
        // The competition names players 1 and 2, which are the ids of the two players just added
        // to a fresh base.
        QCOMPARE(post("/organisation/competitions", "jeton=" + m_token
                          + "&titre=Coupe&discipline=Libre&format=poule-unique&taille-poules=3&qualifies=2"
                            "&departage=reprises&forfaits=compte&tables=Billard+1&distance=30&reprises=0"
                            "&egalisation=1&temps-coup=0&alerte-coup=10&prolongations=0&joueur=1&joueur=2",
                      {session()}).status, 303);
        // Drawing a single pool of those two players gives exactly one pairing, hence one fixture,
        // which later slots aim at as match 1.
        QCOMPARE(post("/organisation/competitions/1/tirage", "jeton=" + m_token, {session()}).status, 303);
        QCOMPARE(count(QStringLiteral("fixtures")), 1);
    }
    void cleanupTestCase()
    {
        // The connection is closed before it is removed, so that removeDatabase finds no open
        // connection under that name.
        QSqlDatabase::database(QStringLiteral("peek")).close();
        QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    }

    // Without a live organiser's session every organiser page sends to the login page and
    // every POST is refused, whatever else the request carries: a made-up token, the club
    // key of the tables (as a cookie, a bearer, a parameter), a session that ended.
    void organiserUrls_refusedWithoutASession_data()
    {
        // Rows: 8 GET paths and 11 POST paths, each with 4 kinds of credentials, give 19 × 4 = 76
        // rows, plus one row with the key in the query string, 77 in all.
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("credentials");
        const QList<QByteArray> gets{"/organisation", "/organisation/", "/organisation/joueurs", "/organisation/joueurs/1",
                                     "/organisation/competitions/nouvelle", "/organisation/competitions/1",
                                     "/organisation/competitions/1/reglages", "/organisation/journal"};
        const QList<QByteArray> posts{"/organisation/joueurs", "/organisation/joueurs/1", "/organisation/joueurs/import",
                                      "/organisation/competitions", "/organisation/competitions/1/reglages",
                                      "/organisation/competitions/1/tirage", "/organisation/competitions/1/tableau",
                                      "/organisation/competitions/1/forfait", "/organisation/competitions/1/resultat",
                                      "/organisation/competitions/1/valider", "/organisation/deconnexion"};
        // A made-up session value, the club key as the session cookie, and the club key as a
        // bearer header. None is a session the server issued.
        const QList<QPair<const char *, QByteArray>> creds{
            {"none", QByteArray()},
            {"made-up token", "Cookie: zv_session=AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
            {"club key as cookie", "Cookie: zv_session=" + m_key},
            {"club key as bearer", "Authorization: Bearer " + m_key},
        };
        // name is a C string, so it can go straight into the %s of the row name.
        for (const auto &[name, header] : creds) {
            for (const QByteArray &p : gets)
                QTest::addRow("GET %s, %s", p.constData(), name) << QByteArray("GET") << p << header;
            for (const QByteArray &p : posts)
                QTest::addRow("POST %s, %s", p.constData(), name) << QByteArray("POST") << p << header;
        }
        // No credential header here: the key rides only in the query string of the journal page.
        QTest::addRow("GET with the key as parameter") << QByteArray("GET")
                                                       << QByteArray("/organisation/journal?cle=" + m_key) << QByteArray();
    }
    void organiserUrls_refusedWithoutASession()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, credentials);
        // Counts taken before the request are compared after it, to prove that nothing was
        // written, audit entries included.
        const int players = count(QStringLiteral("players")), audit = count(QStringLiteral("audit"));
        QList<QByteArray> headers;
        if (!credentials.isEmpty())
            headers << credentials;
        // A form as a page would send it, with the live session's own token: still refused.
        const Reply r = method == "GET" ? get(path, headers)
                                        : post(path, "jeton=" + m_token + "&nom=INTRUS&match=1&joueur=1&points1=30", headers);
        // GETs are redirected to the login page, and the body must not echo the posted name. POSTs
        // get 403 with the message, whose apostrophe arrives HTML-escaped as &#39;.
        if (method == "GET") {
            QCOMPARE(r.status, 303);
            QCOMPARE(r.header("Location"), QByteArray("/organisation/connexion"));
            QVERIFY(!r.body.contains("INTRUS"));
        } else {
            QCOMPARE(r.status, 403);
            QVERIFY(r.body.contains("Session d&#39;organisateur requise"));
        }
        // A refused request must not set any cookie: no session and no login cookie are started by
        // it.
        QVERIFY(r.headers("Set-Cookie").isEmpty());
        QCOMPARE(count(QStringLiteral("players")), players);
        QCOMPARE(count(QStringLiteral("audit")), audit);
    }

    // With a session, a POST without its form token, or with another one, is refused and
    // changes nothing.
    void post_withoutItsFormToken_refused_data()
    {
        // The markers "other", "login" and "cookie" are swapped for real values in the test
        // function, because they can only be obtained once the server is running.
        QTest::addColumn<QByteArray>("token");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("wrong") << QByteArray(64, 'a');
        QTest::newRow("another session's") << QByteArray("other");
        QTest::newRow("the login page's") << QByteArray("login");
        QTest::newRow("the session cookie itself") << QByteArray("cookie");
    }
    void post_withoutItsFormToken_refused()
    {
        QFETCH(QByteArray, token);
        // "other" logs in a second time and takes the form token of that new session. "login"
        // takes the token of the login page, which has no session. "cookie" sends the session
        // cookie's own value as the form token.
        if (token == "other")
            token = formToken(get("/organisation/joueurs", {"Cookie: zv_session=" + login(m_password)}).body);
        else if (token == "login")
            token = formToken(get("/organisation/connexion").body);
        else if (token == "cookie")
            token = m_session;
        // Form tokens are 64 characters and session values 43, so a marker left unreplaced, at
        // five or six characters, fails here instead of testing the wrong thing.
        QVERIFY(token.isEmpty() || token.size() >= 43);
        const int players = count(QStringLiteral("players")), results = count(QStringLiteral("results"));
        // Both the players form and the result form must refuse, each with the message about the
        // form token.
        for (const QByteArray &path : {QByteArray("/organisation/joueurs"), QByteArray("/organisation/competitions/1/resultat")}) {
            // When the token is empty, the jeton field is left out entirely, not sent empty.
            const Reply r = post(path, (token.isEmpty() ? QByteArray() : "jeton=" + token + '&')
                                           + "nom=INTRUS&match=1&points1=30&reprises1=10&serie1=5&points2=3&reprises2=10&serie2=1",
                                 {session()});
            QCOMPARE(r.status, 403);
            QVERIFY(r.body.contains("Jeton de formulaire absent ou incorrect"));
        }
        QCOMPARE(count(QStringLiteral("players")), players);
        QCOMPARE(count(QStringLiteral("results")), results);
    }

    // The session cookie: random, HttpOnly, SameSite=Strict, Path=/, 12 hours; the base
    // keeps its hash only; logging out ends it.
    void sessionCookie_flagsAndStorage()
    {
        Reply r;
        const QByteArray token = login(m_password, &r);
        QCOMPARE(r.status, 303);
        QByteArray line;
        // Keeps the zv_session line; if several were sent, the last one wins.
        for (const QByteArray &c : r.headers("Set-Cookie"))
            if (c.startsWith("zv_session="))
                line = c;
        // The first piece is name=value. The remaining pieces are trimmed and compared as exact
        // strings, so "Path=/" must appear as written.
        const QList<QByteArray> attributes = line.split(';');
        QList<QByteArray> flags;
        for (const QByteArray &a : attributes.mid(1))
            flags << a.trimmed();
        QVERIFY2(flags.contains("HttpOnly"), line.constData());
        QVERIFY2(flags.contains("SameSite=Strict"), line.constData());
        QVERIFY2(flags.contains("Path=/"), line.constData());
        // 43200 seconds is 12 × 3600, the 12 hours.
        QVERIFY2(flags.contains("Max-Age=43200"), line.constData());
        QCOMPARE(token.size(), 43);
        // A fresh login must get its own value, not the live session's.
        QVERIFY(token != m_session);
        // Every page of the session renews it.
        QVERIFY(get("/organisation/", {"Cookie: zv_session=" + token}).header("Set-Cookie").contains("HttpOnly"));

        QSqlQuery q(QSqlDatabase::database(QStringLiteral("peek")));
        // The base must hold only hashes: each row is 64 characters, and none contains the raw
        // cookie value.
        QVERIFY(q.exec(QStringLiteral("SELECT token_hash FROM organiser_sessions")));
        QStringList stored;
        while (q.next())
            stored << q.value(0).toString();
        QVERIFY(!stored.isEmpty());
        for (const QString &h : stored) {
            QVERIFY(!h.contains(QString::fromLatin1(token)));
            QCOMPARE(h.size(), 64);
        }

        // Logging out is a POST and needs a form token taken from a page of that same session.
        const QByteArray t = formToken(get("/organisation/", {"Cookie: zv_session=" + token}).body);
        const Reply out = post("/organisation/deconnexion", "jeton=" + t, {"Cookie: zv_session=" + token});
        QCOMPARE(out.status, 303);
        // Max-Age=0 makes the browser drop the cookie, and the next GET with the old value is sent
        // to login (303).
        QVERIFY(out.header("Set-Cookie").contains("Max-Age=0"));
        QCOMPARE(get("/organisation/", {"Cookie: zv_session=" + token}).status, 303);
        // The other session lives on.
        QCOMPARE(get("/organisation/", {session()}).status, 200);
    }

    // SQL and path tricks in every new parameter: refused or taken as plain text, never an
    // error of the base, never a page chosen from them; the base is intact after them.
    void tricks_refusedOrTakenAsText_data()
    {
        // Expected status per row: 404 when an id names nothing, 400 when a path is malformed, 409
        // or 422 when a posted value is refused. Rows with a body are sent after the live form
        // token.
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        // %27 is a quote. The id must be taken whole, so the request finds no competition, never
        // all of them.
        QTest::newRow("quote in a competition id") << QByteArray("GET") << QByteArray("/competitions/1%27%20OR%20%271%27=%271") << QByteArray() << 404;
        QTest::newRow("statement in a competition id") << QByteArray("GET") << QByteArray("/competitions/1;DROP%20TABLE%20sheets") << QByteArray() << 404;
        QTest::newRow("negative id") << QByteArray("GET") << QByteArray("/competitions/-1") << QByteArray() << 404;
        // 99999999999999999999 exceeds the 64-bit unsigned maximum of about 1.8 × 10^19, so it
        // must not wrap around to an existing id.
        QTest::newRow("huge id") << QByteArray("GET") << QByteArray("/competitions/99999999999999999999") << QByteArray() << 404;
        // Encoded slashes, %2F, that climb out with "..". The path is refused as malformed, not
        // resolved.
        QTest::newRow("climbing") << QByteArray("GET") << QByteArray("/competitions/..%2F..%2Fetc%2Fpasswd") << QByteArray() << 400;
        QTest::newRow("dot segment") << QByteArray("GET") << QByteArray("/competitions/1/../../organisation/journal") << QByteArray() << 400;
        QTest::newRow("backslash") << QByteArray("GET") << QByteArray("/competitions/1%5Cexport.csv") << QByteArray() << 400;
        // %00 is a NUL byte inside the last segment.
        QTest::newRow("unknown part") << QByteArray("GET") << QByteArray("/competitions/1/export.csv%00.html") << QByteArray() << 400;
        // The rotation period must be a number. A query string that is not one gives 400, not a
        // default.
        QTest::newRow("TV rotation not a number") << QByteArray("GET") << QByteArray("/competitions/1/tv?secondes=1%20OR%201=1") << QByteArray() << 400;
        QTest::newRow("player id with SQL") << QByteArray("GET") << QByteArray("/organisation/joueurs/1%20OR%201=1") << QByteArray() << 404;
        QTest::newRow("competition id with SQL") << QByteArray("GET") << QByteArray("/organisation/competitions/1%27--/reglages") << QByteArray() << 404;
        // The SQL text rides in the match number; in the next row it rides in the points.
        QTest::newRow("match with SQL") << QByteArray("POST") << QByteArray("/organisation/competitions/1/resultat")
                                        << QByteArray("match=1%20OR%201=1&points1=30&reprises1=1&serie1=30&points2=0&reprises2=1&serie2=0") << 409;
        QTest::newRow("points with SQL") << QByteArray("POST") << QByteArray("/organisation/competitions/1/resultat")
                                         << QByteArray("match=1&points1=30;DROP%20TABLE%20results&reprises1=1&serie1=30&points2=0&reprises2=1&serie2=0") << 409;
        // The table field names no table of the competition.
        QTest::newRow("table not of the competition") << QByteArray("POST") << QByteArray("/organisation/competitions/1/resultat")
                                                      << QByteArray("match=1&points1=30&reprises1=1&serie1=30&points2=0&reprises2=1&serie2=0&table=%27%3B--") << 409;
        QTest::newRow("withdrawn player with SQL") << QByteArray("POST") << QByteArray("/organisation/competitions/1/forfait")
                                                   << QByteArray("joueur=1);%20DROP%20TABLE%20players;--") << 409;
        // The player list of a new competition carries SQL in a player id, and the form is refused
        // with 422.
        QTest::newRow("competition's players with SQL") << QByteArray("POST") << QByteArray("/organisation/competitions")
                                                        << QByteArray("titre=X&discipline=Libre&format=tableau&taille-poules=3&qualifies=1&departage=reprises&forfaits=compte&distance=30&joueur=1%20OR%201=1") << 422;
        QTest::newRow("discipline with SQL") << QByteArray("POST") << QByteArray("/organisation/competitions")
                                             << QByteArray("titre=X&discipline=Libre%27;--&format=tableau") << 422;
        QTest::newRow("average with SQL") << QByteArray("POST") << QByteArray("/organisation/joueurs")
                                          << QByteArray("nom=X&moyenne-Libre=1%27;--") << 422;
    }
    // Each row is checked three ways: its status, a body that reveals no SQL error text, and
    // counts of sheets, players and results that stay the same.
    void tricks_refusedOrTakenAsText()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        const int sheets = count(QStringLiteral("sheets")), players = count(QStringLiteral("players")),
                  results = count(QStringLiteral("results"));
        // The form token is put first, so that the token check passes and only the tricky
        // parameter decides the answer.
        const Reply r = method == "GET" ? get(path, {session()}) : post(path, "jeton=" + m_token + '&' + body, {session()});
        QCOMPARE(r.status, status);
        QVERIFY(!r.body.contains("SQL") && !r.body.contains("syntax"));
        QCOMPARE(count(QStringLiteral("sheets")), sheets);
        QCOMPARE(count(QStringLiteral("players")), players);
        QCOMPARE(count(QStringLiteral("results")), results);
    }

    // Names are data: a player named like a statement is stored as written and shown as
    // text.
    void trickyName_storedAndShownAsText()
    {
        // The name closes a quote and appends a statement. The first name, percent-encoded, is
        // HTML tags.
        const QByteArray name = "Robert'); DROP TABLE players;--";
        QCOMPARE(post("/organisation/joueurs", "jeton=" + m_token + "&nom=" + name.toPercentEncoding() + "&prenom=%3Cb%3Ex%3C%2Fb%3E",
                      {session()}).status, 303);
        const Reply list = get("/organisation/joueurs", {session()});
        // The list shows the name in capitals, with the quote escaped as &#39;, and the first
        // name's tags escaped as &lt; and &gt;, so both arrive as text.
        QVERIFY(list.body.contains("ROBERT&#39;); DROP TABLE PLAYERS;-- &lt;b&gt;x&lt;/b&gt;"));
        // At least three: the two players from setup plus this one, and other slots may have added
        // more.
        QVERIFY(count(QStringLiteral("players")) >= 3);
    }

    // POST bodies: only under /organisation/, with a length, within bounds.
    void postBodies_bounded_data()
    {
        // Raw requests, written out by hand to control the framing exactly. PLACEHOLDER is
        // replaced with the live session value in postBodies_bounded.
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<int>("status");
        const QByteArray cookie = "Cookie: zv_session=PLACEHOLDER\r\n";
        // A POST without Content-Length is answered 411.
        QTest::newRow("no Content-Length") << QByteArray("POST /organisation/joueurs HTTP/1.1\r\nHost: x\r\n" + cookie
                                                         + "Content-Type: application/x-www-form-urlencoded\r\n\r\nnom=A") << 411;
        // A chunked body is refused with 411 too, even though its chunks are well formed.
        QTest::newRow("chunked") << QByteArray("POST /organisation/joueurs HTTP/1.1\r\nHost: x\r\n" + cookie
                                               + "Transfer-Encoding: chunked\r\n\r\n5\r\nnom=A\r\n0\r\n\r\n") << 411;
        // 70000 declared bytes exceed 65536 (64 KiB), so only "nom=" is sent, and 413 must come
        // from the headers alone.
        QTest::newRow("form over 64 KiB") << QByteArray("POST /organisation/joueurs HTTP/1.1\r\nHost: x\r\n" + cookie
                                                        + "Content-Length: 70000\r\n\r\nnom=") << 413;
        // 1100000 exceeds the 1048576 bytes (1 MiB) allowed for the import.
        QTest::newRow("import over 1 MiB") << QByteArray("POST /organisation/joueurs/import HTTP/1.1\r\nHost: x\r\n" + cookie
                                                         + "Content-Length: 1100000\r\n\r\n--") << 413;
        // Outside /organisation/, a POST with a body gets 405.
        QTest::newRow("a body elsewhere keeps today's answer") << QByteArray("POST /matches HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc") << 405;
        // A JSON body on an organiser form is refused with 415.
        QTest::newRow("another type of form") << QByteArray("POST /organisation/joueurs HTTP/1.1\r\nHost: x\r\n" + cookie
                                                            + "Content-Type: application/json\r\nContent-Length: 2\r\n\r\n{}") << 415;
        QTest::newRow("a public page takes no POST") << QByteArray("POST /competitions/1 HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n") << 405;
    }
    void postBodies_bounded()
    {
        // Only 5 seconds: these requests have no Connection: close, and the refused ones never
        // send their declared body. The status therefore has to arrive without the server waiting
        // for that body.
        QFETCH(QByteArray, raw);
        QFETCH(int, status);
        raw.replace("PLACEHOLDER", m_session);
        const Reply r = exchange(m_club.http, raw, 5000);
        QCOMPARE(r.status, status);
    }

    // A body that comes in pieces is waited for (within the request's deadline), and a
    // connection carries on after a form that was read whole.
    void postBody_inPieces_readWhole()
    {
        // The first write stops after 10 bytes, inside the form token ("jeton=" plus four
        // characters). The rest follows after a 300 ms pause.
        const QByteArray body = "jeton=" + m_token + "&nom=MORCEAUX&prenom=Paul";
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, m_club.http);
        QVERIFY(s.waitForConnected(5000));
        s.write("POST /organisation/joueurs HTTP/1.1\r\nHost: x\r\n" + session()
                + "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                + QByteArray::number(body.size()) + "\r\n\r\n" + body.left(10));
        s.flush();
        QTest::qWait(300);
        // The rest of the body is followed at once by a second request on the same connection. Its
        // Connection: close makes the server close the connection after answering, which ends the
        // read loop.
        s.write(body.mid(10) + "GET /organisation/joueurs HTTP/1.1\r\nHost: x\r\n" + session() + "\r\nConnection: close\r\n\r\n");
        QByteArray all;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000 && s.state() == QAbstractSocket::ConnectedState) {
            s.waitForReadyRead(100);
            all += s.readAll();
        }
        // The first answer must be the 303 for the form, the second the 200 list showing the new
        // player, so the pause lost no bytes between the two requests.
        QVERIFY2(all.startsWith("HTTP/1.1 303"), all.left(200).constData());
        QVERIFY(all.contains("HTTP/1.1 200"));
        QVERIFY(all.contains("MORCEAUX Paul"));
    }

    // A result a table sent is validated by the organiser (with a session and its token):
    // the base marks it, the audit names it.
    void tableResult_validatedByTheOrganiser()
    {
        {
            // The store is opened directly on the same base, inside a block so that it is gone
            // before the HTTP checks. open() returns an empty string on success.
            ClubStore store;
            QCOMPARE(store.open(m_db), QString());
            CompetitionStore comps(store);
            QString error;
            auto s = comps.load(1, &error);
            QVERIFY(s);
            // Fixture 1 from the draw in initTestCase, with the match rules that apply to it.
            const comp::Fixture f = s->c.fixtures.front();
            const MatchSettings rules = *comp::fixtureSettings(s->c, f);
            // A sheet built by the test helper and parsed as the tables would send it; the first
            // parsed sheet is used.
            const ParsedSheet sheet = SheetParse::parse(ClubTest::sheet(QStringLiteral("A"), QStringLiteral("B"),
                                                                        QStringLiteral("14/03/2026 10:00"),
                                                                        {{"30", "4"}})).sheets.value(0);
            // Records the sheet as a table's result for "Billard 1", the table of the competition,
            // from a local address. An empty string means it was accepted.
            QCOMPARE(comps.recordTableResult(comps.fixtureRow(1, f.id, &error), sheet, rules, std::nullopt,
                                             QStringLiteral("Billard 1"), QStringLiteral("127.0.0.1")),
                     QString());
        }
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("peek")));
        // A result from a table starts unvalidated and linked to its sheet.
        QVERIFY(q.exec(QStringLiteral("SELECT validated, sheet_id IS NOT NULL FROM results")) && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        QCOMPARE(q.value(1).toInt(), 1);
        // finish() releases the query before it is reused for the next SELECT.
        q.finish();
        // The organiser page marks the result "à valider" until the organiser validates it.
        QVERIFY(get("/organisation/competitions/1", {session()}).body.contains("à valider"));
        const Reply r = post("/organisation/competitions/1/valider", "jeton=" + m_token + "&match=1", {session()});
        QCOMPARE(r.status, 303);
        QVERIFY(q.exec(QStringLiteral("SELECT validated FROM results")) && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        q.finish();
        // The audit row for the validation must name the organiser of the session, Marie.
        QVERIFY(q.exec(QStringLiteral("SELECT organiser, detail FROM audit WHERE action = 'résultat validé'")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("Marie"));
        // The public page never shows the "à valider" mark.
        QVERIFY(!get("/competitions/1", {}).body.contains("à valider"));
    }

    // Connections that announce large bodies and send nothing cannot hold the memory:
    // past 16 MiB of bodies being read, the next is answered 503 at once; once they are
    // gone, a form is read again.
    void bodiesInFlight_bounded()
    {
        // Sixteen connections each announce 1048576 bytes, 16 MiB in all, and send only the first
        // boundary. The next announcement past that total is the one that must get 503.
        std::vector<std::unique_ptr<QTcpSocket>> holders;
        const QByteArray head = "POST /organisation/joueurs/import HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; "
                                "boundary=b\r\nContent-Length: 1048576\r\n\r\n--b";
        for (int i = 0; i < 16; ++i) {
            holders.push_back(std::make_unique<QTcpSocket>());
            holders.back()->connectToHost(QHostAddress::LocalHost, m_club.http);
            QVERIFY(holders.back()->waitForConnected(5000));
            holders.back()->write(head);
            QVERIFY(holders.back()->waitForBytesWritten(5000));
        }
        // After a short wait, none of the sixteen has had an answer, so each is still waiting for
        // its body.
        QTest::qWait(200);
        for (const auto &h : holders)
            QCOMPARE(h->bytesAvailable(), 0);   // waiting for their bodies
        // The seventeenth is refused with 503 at once, well within its 5-second wait.
        QCOMPARE(exchange(m_club.http, head, 5000).status, 503);
        // Destroying the sockets closes them. The server must then release what it had reserved,
        // so that after 200 ms an ordinary form is accepted again.
        holders.clear();
        QTest::qWait(200);
        QCOMPARE(post("/organisation/joueurs", "jeton=" + m_token + "&nom=APRES", {session()}).status, 303);
    }

    // A client that asks "Expect: 100-continue" gets it, then its form is read.
    void postBody_afterAContinue()
    {
        // The body is not sent until the server's interim answer has come.
        const QByteArray body = "jeton=" + m_token + "&nom=CONTINUE";
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, m_club.http);
        QVERIFY(s.waitForConnected(5000));
        s.write("POST /organisation/joueurs HTTP/1.1\r\nHost: x\r\n" + session()
                + "\r\nContent-Type: application/x-www-form-urlencoded\r\nExpect: 100-continue\r\nConnection: close\r\n"
                  "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n");
        QByteArray got;
        QElapsedTimer t;
        t.start();
        // Reads only until the first blank line, which ends the interim answer.
        while (!got.contains("\r\n\r\n") && t.elapsed() < 5000 && s.waitForReadyRead(100))
            got += s.readAll();
        // The reply must begin with exactly the bare 100 Continue status line followed by a blank
        // line, before any final status.
        QVERIFY2(got.startsWith("HTTP/1.1 100 Continue\r\n\r\n"), got.constData());
        // The body goes now. Connection: close in the request makes the server close the
        // connection after the final answer, which ends the loop.
        s.write(body);
        while (s.state() == QAbstractSocket::ConnectedState && t.elapsed() < 10000) {
            s.waitForReadyRead(100);
            got += s.readAll();
        }
        QVERIFY2(got.contains("HTTP/1.1 303"), got.constData());
        // The player added through the continued form appears in the list.
        QVERIFY(get("/organisation/joueurs", {session()}).body.contains("CONTINUE"));
    }

    // Five failed logins in a minute from one address: the sixth try is refused, the right
    // password too, in French. (Last: this address cannot log in for a minute after it.)
    void zz_login_sixthTryInAMinuteRefused()
    {
        // Five wrong passwords from the same address. Each gets 401 with the French message, and
        // login() returns no session.
        for (int i = 0; i < 5; ++i) {
            Reply r;
            QVERIFY(login("mauvais-" + QByteArray::number(i), &r).isEmpty());
            QCOMPARE(r.status, 401);
            QVERIFY(r.body.contains("Nom ou mot de passe incorrect."));
        }
        Reply r;
        // The sixth try, with the right password, still gets no session and is answered 429.
        QVERIFY(login(m_password, &r).isEmpty());
        QCOMPARE(r.status, 429);
        QVERIFY2(QString::fromUtf8(r.body).contains(QStringLiteral("Trop de tentatives de connexion manquées depuis "
                                                                   "cette adresse")),
                 r.body.constData());
        // The failures are in the audit trail.
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("peek")));
        // Exactly five refusals are recorded: the five wrong passwords. The throttled sixth try
        // adds no row with this action.
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM audit WHERE action = 'connexion refusée'")) && q.next());
        QCOMPARE(q.value(0).toInt(), 5);
    }
};

// Runs the slots without a GUI application. The moc output is included because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestClubSecurity)
#include "tst_clubsecurity.moc"
