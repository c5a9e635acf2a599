// A competition day in a real browser (chromium through chromedriver) against the real
// program: the organiser logs in, imports seven players from a CSV file, creates a
// pools-then-knockout competition on two tables, draws the pools, types the results of the
// paper sheets, and the public pages show the standings computed by hand, live; the
// federation's CSV equals its golden file; names and titles with markup are text on every
// page. Screenshots go to $ZV_CLUB_SCREENSHOTS when it is set.
#include "ClubProcess.h"

#include <QDir>
#include <QtTest>

using namespace ClubTest;

namespace {

// The organiser's password is kept as bytes because setOrganiser writes it raw to the program's
// standard input; the login form gets it back through fromLatin1.
const QByteArray kPassword = "motdepasse-du-club";
// The title and a player with markup: shown as text everywhere, never as elements.
const QString kTitle = QStringLiteral("Coupe <script>document.title='pris'</script> <b>du club</b>");
// The name the pages show for the CSV row "<script>alert(1)</script>;<b>Gras</b>": the surname in
// capitals, then the first name, as "DURAND Ana" is made from "DURAND;Ana".
const QString kScript = QStringLiteral("<SCRIPT>ALERT(1)</SCRIPT> <b>Gras</b>");

// What a paper sheet says: points, innings, best run of each, for a pair of players.
struct Typed {
    // Names exactly as the pages write them; typeResults matches them against the legends of the
    // entry forms.
    QString a, b;
    // Points, innings and best run of a, then the same for b; typeResults swaps the two triples
    // when the page lists b first.
    int pa, ia, sa, pb, ib, sb;
};

// The first eight entries are typed in the browser; the ninth (PETIT–DUPONT) is posted separately,
// and its numbers are written out again in the request body, so a change here must be made there
// too.
const QList<Typed> kPools{
    // Pool A: Ana wins all; Luc and the markup player draw at the innings limit and tie on
    // match points: the general average ranks them (1,489 before 1,444).
    {QStringLiteral("DURAND Ana"), QStringLiteral("MARTIN Luc"), 30, 10, 9, 10, 10, 4},
    {QStringLiteral("DURAND Ana"), kScript, 30, 10, 8, 12, 10, 5},
    {QStringLiteral("DURAND Ana"), QStringLiteral("LEFÈVRE Zoé"), 30, 10, 7, 5, 10, 3},
    {QStringLiteral("MARTIN Luc"), QStringLiteral("LEFÈVRE Zoé"), 30, 15, 7, 15, 15, 5},
    {kScript, QStringLiteral("LEFÈVRE Zoé"), 30, 15, 8, 10, 15, 4},
    {QStringLiteral("MARTIN Luc"), kScript, 25, 20, 6, 25, 20, 6},
    // Pool B: each wins once; Jean's average puts him first; Éric and Paul are equal on
    // match points, average (2,000) and best run (8): their own match ranks them.
    {QStringLiteral("DUPONT Jean"), QStringLiteral("ROUX Éric"), 30, 10, 9, 20, 10, 8},
    {QStringLiteral("ROUX Éric"), QStringLiteral("PETIT Paul"), 30, 15, 8, 20, 15, 8},
    {QStringLiteral("PETIT Paul"), QStringLiteral("DUPONT Jean"), 30, 10, 7, 25, 10, 6},
};
// The two pool winners; Ana's 30 points in 12 innings bring her totals to 120 in 42, the row
// checked in the final ranking.
const Typed kFinal{QStringLiteral("DURAND Ana"), QStringLiteral("DUPONT Jean"), 30, 12, 9, 22, 12, 6};

// Joins cells with the same " | " that standings() uses in the page, so expected rows compare as
// plain strings.
QString row(std::initializer_list<QString> cells)
{
    return QStringList(cells).join(QStringLiteral(" | "));
}

} // namespace

// Each test starts its own club process and browser; m_dir holds the bases and the CSV for the
// whole run.
class TestClubCompetitionBrowser : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Empty means no screenshots are written.
    QString m_shots;

    // QVERIFY in a helper only returns from the helper; the failure is still recorded for the
    // test.
    void shot(Browser &b, const QString &name)
    {
        if (m_shots.isEmpty())
            return;
        QFile f(QDir(m_shots).filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(b.screenshot());
    }
    // Sets the organiser "Marie" in the base before any server runs. Closing the write channel
    // after the password lets the program see the end of its input; success needs exit code 0
    // within 20 s.
    bool setOrganiser(const QString &db)
    {
        QProcess set;
        set.start(QStringLiteral(ZV_CLUB_PATH), {"--db", db, "--organisateur", "Marie"});
        set.write(kPassword + "\n");
        set.closeWriteChannel();
        return set.waitForFinished(20000) && set.exitCode() == 0;
    }
    // Submits the form matched by `selector` after `fill` (script on `f`), and waits for the
    // next page.
    bool submit(Browser &b, const QString &selector, const QString &fill = QString())
    {
        // The marker lives on the current window object, which a new page load discards, so the
        // wait below can only succeed once a new document has replaced this one. requestSubmit
        // fires the form's validation and submit event. `fill` is pasted into the script, so it
        // must be valid JavaScript referring to the form as `f`.
        b.js(QStringLiteral("window.__avant = 1; const f = document.querySelector(arguments[0]); %1; f.requestSubmit();")
                 .arg(fill),
             {selector});
        // True only when the marker is gone and the new document has finished loading; false after
        // 15 s.
        return b.waitFor(QStringLiteral("return !window.__avant && document.readyState === 'complete';"), 15000);
    }
    QString text(Browser &b, const QString &selector)
    {
        // Gives an empty string when nothing matches, so a missing .message or .erreur fails the
        // comparison instead of a script error.
        return b.js(QStringLiteral("const e = document.querySelector(arguments[0]); return e ? e.textContent : '';"),
                    {selector})
            .toString();
    }
    // The rows of a standings table (by its caption) as "cell | cell | ...".
    QStringList standings(Browser &b, const QString &caption)
    {
        // Only the first tbody of the first table whose caption equals `caption` is read; no such
        // table gives an empty list.
        const QJsonArray rows = b.js(QStringLiteral(
            "for (const t of document.querySelectorAll('table.classement')) {"
            "  if (t.caption.textContent !== arguments[0]) continue;"
            "  return Array.from(t.tBodies[0].rows).map(r => Array.from(r.cells).map(c => c.textContent).join(' | '));"
            "} return [];"), {caption}).toArray();
        QStringList out;
        for (const QJsonValue &v : rows)
            out << v.toString();
        return out;
    }
    // No element made from a name or a title: the markup is text.
    bool markupIsText(Browser &b)
    {
        // Fails if any b or i element, or any inline script, exists on the page, or if the title
        // was changed to what kTitle's script would set.
        return b.js(QStringLiteral(
                   "return document.querySelectorAll('b, i, script:not([src])').length === 0 "
                   "&& document.title !== 'pris';")).toBool();
    }
    // Types every result of `list` whose fixture is on the page and still to play.
    void typeResults(Browser &b, const QList<Typed> &list, int *typed)
    {
        // Each round reads the page afresh, types one result and waits for the reloaded page; 20
        // rounds caps the loop if a submission never removes its fixture.
        for (int guard = 0; guard < 20; ++guard) {
            // A fixture is still to play when its form's button reads "Enregistrer…"; each entry
            // is [match id, first side's name, second side's name].
            const QJsonArray open = b.js(QStringLiteral(
                "return Array.from(document.querySelectorAll('section.saisie')).filter(s => "
                "s.querySelector('form.resultat-saisie button').textContent.startsWith('Enregistrer')).map(s => "
                "[s.querySelector('input[name=match]').value, s.querySelectorAll('fieldset.cote legend')[0].textContent, "
                "s.querySelectorAll('fieldset.cote legend')[1].textContent]);")).toArray();
            const Typed *t = nullptr;
            bool swap = false;
            QString match;
            for (const QJsonValue &o : open) {
                const QJsonArray f = o.toArray();
                const QString p1 = f[1].toString(), p2 = f[2].toString();
                for (const Typed &x : list) {
                    // Matches the fixture whatever order the page uses; swap records that the page
                    // lists b first.
                    if ((x.a == p1 && x.b == p2) || (x.a == p2 && x.b == p1)) {
                        t = &x;
                        swap = x.a == p2;
                        match = f[0].toString();
                    }
                }
                // Stops at the first open fixture found in the list; the others come in later
                // rounds.
                if (t)
                    break;
            }
            // The normal way out: once no open fixture is in `list`, *typed tells the caller how
            // many were entered.
            if (!t)
                return;   // what is left to play is not in the list
            // The six values in the page's order. Example: for {DURAND Ana, MARTIN Luc} with Luc
            // listed first, v is {10, 10, 4, 30, 10, 9}.
            const int v[6] = {swap ? t->pb : t->pa, swap ? t->ib : t->ia, swap ? t->sb : t->sa,
                              swap ? t->pa : t->pb, swap ? t->ia : t->ib, swap ? t->sa : t->sb};
            QVERIFY(submit(b, QStringLiteral("#saisie-%1 form.resultat-saisie").arg(match),
                           QStringLiteral("f.points1.value=%1; f.reprises1.value=%2; f.serie1.value=%3; "
                                          "f.points2.value=%4; f.reprises2.value=%5; f.serie2.value=%6; "
                                          "f.table.value='Billard %7'; f.date.value='2026-03-14'")
                               .arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]).arg(v[4]).arg(v[5]).arg(match.toInt() % 2 + 1)));
            QCOMPARE(text(b, QStringLiteral(".message")), QStringLiteral("Résultat enregistré."));
            // Counted only after the confirmation matched; a failed comparison leaves the helper
            // first.
            ++*typed;
        }
    }

private slots:
    void initTestCase()
    {
        // A failure here stops every test of the class, which all need the browser.
        if (!Browser::available())
            QFAIL("chromium and chromium-driver are needed (scripts/setup.sh installs them)");
        m_shots = qEnvironmentVariable("ZV_CLUB_SCREENSHOTS");
    }

    void competitionDay_fromLoginToTheFederationsFile()
    {
        // A fresh base for this test; the throttle test uses another so failed logins do not carry
        // over.
        const QString db = m_dir.filePath(QStringLiteral("day.sqlite"));
        QVERIFY(setOrganiser(db));
        ClubProcess club;
        QVERIFY2(club.start({"--db", db, "--quiet"}), qPrintable(club.output));
        Browser b;
        QVERIFY2(b.start(1280, 900), qPrintable(b.error));

        // The organiser's pages send to the login; a wrong password is refused.
        QVERIFY(b.go(club.url(QStringLiteral("/organisation/competitions/nouvelle"))));
        // An organiser page asked for without a session must land on the login page.
        QVERIFY(b.waitFor(QStringLiteral("return location.pathname === '/organisation/connexion';")));
        QVERIFY(submit(b, QStringLiteral("form[action='/organisation/connexion']"),
                       QStringLiteral("f.nom.value='Marie'; f.motdepasse.value='pas-le-bon'")));
        QCOMPARE(text(b, QStringLiteral(".erreur")), QStringLiteral("Nom ou mot de passe incorrect."));
        // The second try with the right password must reach the organiser's home.
        QVERIFY(submit(b, QStringLiteral("form[action='/organisation/connexion']"),
                       QStringLiteral("f.nom.value='Marie'; f.motdepasse.value='%1'").arg(QString::fromLatin1(kPassword))));
        QCOMPARE(b.js(QStringLiteral("return location.pathname;")).toString(), QStringLiteral("/organisation/"));

        // Seven players from a CSV file (Windows' Excel: BOM, semicolons, decimal comma).
        const QString csv = m_dir.filePath(QStringLiteral("joueurs.csv"));
        {
            QFile f(csv);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A UTF-8 byte order mark, CRLF line ends, semicolons and decimal commas, with one
            // average written with a point ("1.2") and licences starting with zeros; the fifth row
            // carries markup in three fields.
            f.write("\xEF\xBB\xBFNom;Prénom;Licence;Club;Moyenne Libre\r\n"
                    "DURAND;Ana;0789;AB Paris;3,100\r\nDUPONT;Jean;0123;BC Lyon;2,500\r\n"
                    "ROUX;Éric;1213;CB Nice;2,000\r\nMARTIN;Luc;0456;BC Lyon;1,800\r\n"
                    "<script>alert(1)</script>;<b>Gras</b>;1617;<i>Club</i>;1,500\r\n"
                    "PETIT;Paul;1011;AB Paris;1.2\r\nLEFÈVRE;Zoé;1415;CB Nice;0,950\r\n");
        }
        QVERIFY(b.go(club.url(QStringLiteral("/organisation/joueurs"))));
        // A page script cannot choose a file, so the file input is found through WebDriver; the
        // element reference comes back under the protocol's fixed key.
        const QString element = b.call("POST", QStringLiteral("/session/%1/element").arg(b.session),
                                       {{"using", "css selector"}, {"value", "input[type=file]"}})
                                    .toObject().value(QStringLiteral("element-6066-11e4-a52e-4f735466cecf")).toString();
        QVERIFY2(!element.isEmpty(), qPrintable(b.error));
        // Sending the path as text to a file input sets the chosen file.
        b.call("POST", QStringLiteral("/session/%1/element/%2/value").arg(b.session, element), {{"text", csv}});
        QVERIFY2(b.error.isEmpty(), qPrintable(b.error));
        QVERIFY(submit(b, QStringLiteral("form[action='/organisation/joueurs/import']")));
        QCOMPARE(text(b, QStringLiteral(".message")), QStringLiteral("7 joueur(s) importé(s) ou mis à jour."));
        QCOMPARE(b.js(QStringLiteral("return document.querySelectorAll('#liste-joueurs tbody tr').length;")).toInt(), 7);
        QVERIFY(markupIsText(b));

        // The competition: pools then a knockout, 30 points in 20 innings, two tables.
        QVERIFY(b.go(club.url(QStringLiteral("/organisation/competitions/nouvelle"))));
        shot(b, QStringLiteral("competition-form.png"));
        QVERIFY(submit(b, QStringLiteral("#formulaire-competition"),
                       QStringLiteral("f.titre.value=%1; f.format.value='poules-puis-tableau'; f.tables.value='Billard 1\\nBillard 2'; "
                                      "f.distance.value='30'; f.reprises.value='20'; f.qualifies.value='1'; "
                                      "f.querySelectorAll('input[name=joueur]').forEach(c => c.checked = true)")
                           .arg(QString::fromUtf8(QJsonDocument(QJsonArray{kTitle}).toJson(QJsonDocument::Compact)).mid(1).chopped(1))));
        QCOMPARE(text(b, QStringLiteral(".message")), QStringLiteral("Compétition enregistrée."));
        // textContent equal to the raw title means the markup was written as text.
        QCOMPARE(text(b, QStringLiteral("h1")), kTitle);
        QVERIFY(markupIsText(b));
        // The organiser's page of the new competition; its last path segment is the id used for
        // the public pages.
        const QString base = b.js(QStringLiteral("return location.pathname;")).toString();
        const QString id = base.section(u'/', -1);

        // The draw: a pool of 4 and a pool of 3.
        QVERIFY(submit(b, QStringLiteral("form[action$='/tirage']")));
        QCOMPARE(text(b, QStringLiteral(".message")), QStringLiteral("Tirage fait."));
        // Seven players make a pool of 4 (6 matches) and a pool of 3 (3 matches): 9 entry
        // sections.
        QCOMPARE(b.js(QStringLiteral("return document.querySelectorAll('section.saisie').length;")).toInt(), 9);

        // Every pool result but one typed here; that one (PETIT Paul – DUPONT Jean) is
        // watched arriving on the public page.
        int typed = 0;
        // Leaves PETIT Paul – DUPONT Jean open for the live check below.
        typeResults(b, kPools.mid(0, 8), &typed);
        QCOMPARE(typed, 8);
        QVERIFY(markupIsText(b));

        QVERIFY(b.go(club.url(QStringLiteral("/competitions/") + id)));
        // The public page must report its live connection before the result is posted, or the
        // update could be missed.
        QVERIFY(b.waitFor(QStringLiteral("return document.body.dataset.connecte === '1';")));
        // Pool B already lists its 3 players while its last match is open.
        QCOMPARE(standings(b, QStringLiteral("Poule B")).size(), 3);
        // The last pool result, posted by the organiser's session from elsewhere: the page
        // shows it without being reloaded.
        {
            // The session cookie is read through WebDriver; document.cookie cannot see it because
            // it is httpOnly, as checked below.
            const QJsonArray cookies = b.call("GET", QStringLiteral("/session/%1/cookie").arg(b.session)).toArray();
            QByteArray session;
            for (const QJsonValue &c : cookies)
                if (c[QStringLiteral("name")].toString() == QLatin1String("zv_session")) {
                    session = c[QStringLiteral("value")].toString().toLatin1();
                    QVERIFY(c[QStringLiteral("httpOnly")].toBool());
                    QCOMPARE(c[QStringLiteral("sameSite")].toString(), QStringLiteral("Strict"));
                }
            QVERIFY(!session.isEmpty());
            QVERIFY(!b.js(QStringLiteral("return document.cookie;")).toString().contains(QStringLiteral("zv_session")));
            QNetworkAccessManager net;
            // Runs a local event loop until the reply is finished; deleteLater leaves the reply
            // readable until control returns to an event loop.
            auto fetch = [&](QNetworkReply *r) {
                QEventLoop loop;
                QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
                loop.exec();
                r->deleteLater();
                return r;
            };
            QNetworkRequest page(QUrl(club.url(base)));
            page.setRawHeader("Cookie", "zv_session=" + session);
            // Qt would ask for the system's language ("en,*" under LC_ALL=C); the page is read in French.
            page.setRawHeader("Accept-Language", "fr");
            QNetworkReply *r = fetch(net.get(page));
            const QString html = QString::fromUtf8(r->readAll());
            // The 64-hex-digit form token from the organiser's page; the result is posted with it.
            static const QRegularExpression tokenRe(QStringLiteral("name=\"jeton\" value=\"([0-9a-f]{64})\""));
            const QString token = tokenRe.match(html).captured(1);
            // Finds the section of the open Pool B match in either order, capturing its match id
            // and which player comes first.
            static const QRegularExpression openRe(QStringLiteral("id=\"saisie-(\\d+)\"><h3>Match \\d+ · Poule B · (PETIT Paul – DUPONT Jean|DUPONT Jean – PETIT Paul)"));
            const auto m = openRe.match(html);
            const QString match = m.captured(1);
            QVERIFY2(!match.isEmpty(), "PETIT Paul – DUPONT Jean should be still to play");
            // Decides which side gets Paul's 30 points in 10 innings, best run 7: the numbers of
            // kPools' ninth entry.
            const bool paulFirst = m.captured(2).startsWith(QLatin1String("PETIT"));
            QNetworkRequest post(QUrl(club.url(base + QStringLiteral("/resultat"))));
            post.setRawHeader("Cookie", "zv_session=" + session);
            post.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
            // Redirects are not followed, so the server's 303 after storing can be checked.
            post.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
            // Read before posting: the page must raise its data-version without being reloaded,
            // since b is not moved.
            const int version = b.js(QStringLiteral("return Number(document.body.dataset.version || 0);")).toInt();
            // %1 becomes the side number: after "&points1", paul.arg(1) adds
            // "=30&reprises1=10&serie1=7".
            const QString paul = QStringLiteral("=30&reprises%1=10&serie%1=7"), jean = QStringLiteral("=25&reprises%1=10&serie%1=6");
            r = fetch(net.post(post, (QStringLiteral("jeton=%1&match=%2&table=Billard+2&date=2026-03-14").arg(token, match)
                                      + QStringLiteral("&points1") + (paulFirst ? paul : jean).arg(1)
                                      + QStringLiteral("&points2") + (paulFirst ? jean : paul).arg(2))
                                         .toLatin1()));
            QCOMPARE(r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 303);
            QVERIFY(b.waitFor(QStringLiteral("return Number(document.body.dataset.version || 0) > %1;").arg(version), 5000));
        }

        // The standings computed by hand.
        const QStringList poolA = standings(b, QStringLiteral("Poule A"));
        // Columns: rank, name, club, matches, points, innings, average with a decimal comma, best
        // run, match points (2 per win, 1 per draw). The markup player and Luc both have 3 match
        // points; 67/45 = 1,489 puts the markup player above 65/45 = 1,444.
        const QStringList expectedA{
            row({"1", "DURAND Ana", "AB Paris", "3", "90", "30", "3,000", "9", "6"}),
            row({"2", kScript, "<i>Club</i>", "3", "67", "45", "1,489", "8", "3"}),
            row({"3", "MARTIN Luc", "BC Lyon", "3", "65", "45", "1,444", "7", "3"}),
            row({"4", "LEFÈVRE Zoé", "CB Nice", "3", "30", "40", "0,750", "5", "0"}),
        };
        QCOMPARE(poolA, expectedA);
        // Jean: 55 points in 20 innings = 2,750. Éric and Paul both have 50 in 25 = 2,000 and a
        // best run of 8; Éric beat Paul 30–20, and he is listed first.
        const QStringList expectedB{
            row({"1", "DUPONT Jean", "BC Lyon", "2", "55", "20", "2,750", "9", "2"}),
            row({"2", "ROUX Éric", "CB Nice", "2", "50", "25", "2,000", "8", "2"}),
            row({"3", "PETIT Paul", "AB Paris", "2", "50", "25", "2,000", "8", "2"}),
        };
        QCOMPARE(standings(b, QStringLiteral("Poule B")), expectedB);
        QVERIFY(markupIsText(b));
        QCOMPARE(text(b, QStringLiteral("h1")), kTitle);
        shot(b, QStringLiteral("competition-pools.png"));

        // The knockout: the pool winners meet in the final.
        QVERIFY(b.go(club.url(base)));
        // One qualifier per pool: Ana and Jean meet in the final.
        QVERIFY(submit(b, QStringLiteral("form[action$='/tableau']"), QStringLiteral("f.qualifies.value='1'")));
        QCOMPARE(text(b, QStringLiteral(".message")), QStringLiteral("Tableau final tiré."));
        typed = 0;
        typeResults(b, {kFinal}, &typed);
        QCOMPARE(typed, 1);

        QVERIFY(b.go(club.url(QStringLiteral("/competitions/") + id)));
        // The second cell of each row is the name.
        const QStringList ranking = standings(b, QStringLiteral("Classement final"));
        QStringList order;
        for (const QString &l : ranking)
            order << l.section(QStringLiteral(" | "), 1, 1);
        // The expected order puts the pool seconds (Éric 2,000, the markup player 1,489) before
        // the thirds (Paul 2,000, Luc 1,444), then Zoé.
        QCOMPARE(order, (QStringList{"DURAND Ana", "DUPONT Jean", "ROUX Éric", kScript, "PETIT Paul", "MARTIN Luc",
                                     "LEFÈVRE Zoé"}));
        // Ana over four matches: 90 + 30 = 120 points in 30 + 12 = 42 innings = 2,857, best run 9,
        // 8 match points.
        QCOMPARE(ranking.first(), row({"1", "DURAND Ana", "AB Paris", "4", "120", "42", "2,857", "9", "8"}));
        QVERIFY(markupIsText(b));
        QVERIFY(b.resize(1920, 1080));
        shot(b, QStringLiteral("competition-1920.png"));
        QVERIFY(b.resize(390, 844));
        // At phone width the page must not scroll sideways.
        QVERIFY(b.waitFor(QStringLiteral("return document.documentElement.scrollWidth <= window.innerWidth;")));
        shot(b, QStringLiteral("competition-phone.png"));
        QVERIFY(b.go(club.url(base)));
        QVERIFY(b.waitFor(QStringLiteral("return document.documentElement.scrollWidth <= window.innerWidth;")));
        shot(b, QStringLiteral("organiser-phone.png"));
        QVERIFY(b.resize(1280, 900));

        // Markup is text on the other pages too.
        for (const QString &path : {QStringLiteral("/competitions"), QStringLiteral("/organisation/"),
                                    QStringLiteral("/organisation/journal"), base + QStringLiteral("/reglages"),
                                    QStringLiteral("/competitions/") + id + QStringLiteral("/impression"),
                                    QStringLiteral("/competitions/") + id + QStringLiteral("/tv")}) {
            QVERIFY(b.go(club.url(path)));
            QVERIFY2(markupIsText(b), qPrintable(path));
            QVERIFY2(b.js(QStringLiteral("return document.body.textContent.includes(arguments[0]) "
                                         "|| document.body.querySelector('input[name=titre]')?.value === arguments[0];"),
                          {kTitle}).toBool() || path == QLatin1String("/organisation/journal"),
                     qPrintable(path));
        }

        // The TV page turns from slide to slide, the standings readable at 1920×1080.
        QVERIFY(b.resize(1920, 1080));
        // With 3-second slides, the second slide must appear within the 5 s wait below.
        QVERIFY(b.go(club.url(QStringLiteral("/competitions/%1/tv?secondes=3").arg(id))));
        QVERIFY(b.waitFor(QStringLiteral("return document.body.dataset.diapo === '0';")));
        // Standings cells on the visible slide must be at least 28 px high to be read from a
        // distance.
        QVERIFY(b.js(QStringLiteral("return parseFloat(getComputedStyle(document.querySelector('.diapo:not([hidden]) td'))"
                                    ".fontSize) >= 28;")).toBool());
        shot(b, QStringLiteral("tv-standings-1920.png"));
        QVERIFY(b.waitFor(QStringLiteral("return document.body.dataset.diapo === '1';"), 5000));

        // The federation's file, byte for byte.
        QNetworkAccessManager net;
        // Fetched without any cookie: the export is a public address.
        QNetworkReply *r = net.get(QNetworkRequest(QUrl(club.url(QStringLiteral("/competitions/%1/export.csv").arg(id)))));
        QEventLoop loop;
        QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(r->header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("text/csv; charset=utf-8"));
        QVERIFY(r->rawHeader("Content-Disposition").startsWith("attachment"));
        const QByteArray got = r->readAll();
        r->deleteLater();
        QFile golden(QStringLiteral(ZV_TEST_DATA "/club/competition-day.csv"));
        // With ZV_WRITE_GOLDEN set, this run's file becomes the golden file, so the comparison
        // below passes by construction.
        if (qEnvironmentVariableIsSet("ZV_WRITE_GOLDEN")) {
            QVERIFY(golden.open(QIODevice::WriteOnly));
            golden.write(got);
            golden.close();
        }
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(got, golden.readAll());
    }

    // Five failed logins in a minute: the sixth try is refused, the right password too.
    void login_sixthTryInAMinuteRefused()
    {
        // A base of its own, so the count of failed logins starts at zero.
        const QString db = m_dir.filePath(QStringLiteral("throttle.sqlite"));
        QVERIFY(setOrganiser(db));
        ClubProcess club;
        QVERIFY2(club.start({"--db", db, "--quiet"}), qPrintable(club.output));
        Browser b;
        QVERIFY2(b.start(1280, 900), qPrintable(b.error));
        QVERIFY(b.go(club.url(QStringLiteral("/organisation/connexion"))));
        // Each of the five wrong passwords gets the ordinary refusal.
        for (int i = 0; i < 5; ++i) {
            QVERIFY(submit(b, QStringLiteral("form[action='/organisation/connexion']"),
                           QStringLiteral("f.nom.value='Marie'; f.motdepasse.value='faux-%1'").arg(i)));
            QCOMPARE(text(b, QStringLiteral(".erreur")), QStringLiteral("Nom ou mot de passe incorrect."));
        }
        // The sixth try within the minute is refused even with the right password.
        QVERIFY(submit(b, QStringLiteral("form[action='/organisation/connexion']"),
                       QStringLiteral("f.nom.value='Marie'; f.motdepasse.value='%1'").arg(QString::fromLatin1(kPassword))));
        QVERIFY2(text(b, QStringLiteral(".erreur")).startsWith(QStringLiteral("Trop de tentatives de connexion manquées")),
                 qPrintable(text(b, QStringLiteral(".erreur"))));
        // No session was granted: the organiser's home sends back to the login page.
        QVERIFY(b.go(club.url(QStringLiteral("/organisation/"))));
        QCOMPARE(b.js(QStringLiteral("return location.pathname;")).toString(), QStringLiteral("/organisation/connexion"));
    }
};

QTEST_MAIN(TestClubCompetitionBrowser)
#include "tst_clubcompetitionbrowser.moc"
