/*
 * Serves the club's competition web pages: read-only public pages under "competitions" and
 * organiser pages behind a login. respond() routes each request. Public pages come first, then the
 * login page, then a session found from the "zv_session" cookie; a request without a session is
 * redirected to the login page, or refused if it is a POST. organiser() parses the posted form and
 * checks its token, then dispatches on the path to players, competitions, draws, withdrawals and
 * results. Each change is saved through m_comps, written to the audit log, passed to changed() for
 * the live hub, and answered with a 303 redirect whose "fait" key picks a fixed message.
 */
#include "Organiser.h"

#include "CompetitionPages.h"
#include "Draw.h"
#include "FfbExport.h"
#include "Knockout.h"
#include "LiveHub.h"
#include "Pages.h"
#include "PlayerImport.h"
#include "SheetRules.h"
#include "Translation.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {

// respond() looks for the literal header prefix "Set-Cookie: zv_session=", so renaming this cookie
// means changing that prefix too, or every page would carry a second session cookie.
constexpr char kSessionCookie[] = "zv_session";
// Holds a token issued before any login and scoped to /organisation; the login form carries
// Auth::formToken() of it. After a successful login the cookie is cleared with Max-Age 0.
constexpr char kLoginCookie[] = "zv_login";

// The fields of a form, in their order (a name may come more than once: check boxes).
struct Form {
    // A list rather than a hash, because check boxes send one name several times; values()
    // collects them all in the order they were sent.
    QList<QPair<QString, QString>> items;
    // Only a part that has a filename and is named "fichier" lands here. If several such parts
    // come, the last one wins; file parts with other names are dropped.
    QByteArray file;        // multipart: the part named "fichier"
    bool hasFile = false;

    // Returns the first value of that name. An absent field and an empty one both give an empty
    // string, so check boxes must be tested with has().
    QString value(const QString &name) const
    {
        for (const auto &[k, v] : items)
            if (k == name)
                return v;
        return QString();
    }
    QStringList values(const QString &name) const
    {
        QStringList out;
        for (const auto &[k, v] : items)
            if (k == name)
                out << v;
        return out;
    }
    bool has(const QString &name) const
    {
        for (const auto &[k, v] : items)
            if (k == name)
                return true;
        return false;
    }
};

// '+' becomes a space before percent-decoding, so an encoded plus survives: "a+b%2Bc" gives "a
// b+c". Invalid UTF-8 is replaced by QString::fromUtf8's replacement character.
QString decodeComponent(QByteArray s)
{
    s.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(s));
}

// Empty pairs such as the middle of "a=1&&b=2" are skipped. A pair without '=' keeps its name with
// a null value, so has() still sees it. Repeated names are all kept.
void parseUrlEncoded(const QByteArray &body, Form *f)
{
    for (const QByteArray &pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        f->items.append({decodeComponent(eq < 0 ? pair : pair.left(eq)),
                         eq < 0 ? QString() : decodeComponent(pair.mid(eq + 1))});
    }
}

// A parameter of a header value ("boundary=...", "name=\"...\"").
QByteArray parameter(const QByteArray &header, const QByteArray &name)
{
    // The parameter name is lowercased before the comparison, so callers must pass it in lower
    // case. Surrounding quotes are stripped only when both ends have one.
    for (QByteArray part : header.split(';')) {
        part = part.trimmed();
        const qsizetype eq = part.indexOf('=');
        if (eq < 0 || part.left(eq).trimmed().toLower() != name)
            continue;
        QByteArray v = part.mid(eq + 1).trimmed();
        if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
            v = v.mid(1, v.size() - 2);
        return v;
    }
    return QByteArray();
}

// multipart/form-data: the text fields, and the bytes of the file field "fichier".
bool parseMultipart(const QByteArray &contentType, const QByteArray &body, Form *f)
{
    // A missing or empty boundary, or one over 200 bytes, refuses the whole body. Refusing the
    // body gives the caller a 400.
    const QByteArray boundary = parameter(contentType, "boundary");
    if (boundary.isEmpty() || boundary.size() > 200)
        return false;
    // Each turn of the loop starts on a delimiter. The two bytes after it decide the case: "--"
    // marks the closing delimiter and success, CRLF starts a part's headers, and anything else
    // fails.
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    if (pos < 0)
        return false;
    while (true) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            return true;   // the closing delimiter
        if (body.mid(pos, 2) != "\r\n")
            return false;
        pos += 2;
        const qsizetype headEnd = body.indexOf("\r\n\r\n", pos);
        if (headEnd < 0)
            return false;
        const QByteArray head = body.mid(pos, headEnd - pos);
        const qsizetype dataStart = headEnd + 4;
        // The next delimiter is searched together with the CRLF before it, because that CRLF
        // belongs to the boundary. The data therefore ends without it: "x\r\n--B" yields the data
        // "x".
        const qsizetype next = body.indexOf("\r\n" + delimiter, dataStart);
        if (next < 0)
            return false;
        const QByteArray data = body.mid(dataStart, next - dataStart);
        QByteArray name;
        bool isFile = false;
        // Header lines are split on '\n' and trimmed, which drops the '\r'. mid(20) skips the 20
        // characters of "content-disposition:" before reading the name parameter.
        for (const QByteArray &line : head.split('\n')) {
            const QByteArray l = line.trimmed();
            if (l.toLower().startsWith("content-disposition:")) {
                name = parameter(l.mid(20), "name");
                // Any "filename=" makes the part a file, even with an empty file name. A file part
                // with another name is neither stored nor kept as a text field.
                isFile = l.toLower().contains("filename=");
            }
        }
        if (isFile && name == "fichier") {
            f->file = data;
            f->hasFile = true;
        } else if (!isFile) {
            f->items.append({QString::fromUtf8(name), QString::fromUtf8(data)});
        }
        // Skips the CRLF, so pos lands on "--boundary" itself, where the loop's first step adds
        // the delimiter's length again.
        pos = next + 2;
    }
}

// Status defaults to 200; callers give 4xx codes when they redisplay a form with an error.
HttpAnswer html(QByteArray body, int status = 200)
{
    HttpAnswer a;
    a.status = status;
    a.body = std::move(body);
    return a;
}

HttpAnswer errorPage(int status, const QString &message)
{
    return html(Pages::errorPage(status, message), status);
}

HttpAnswer redirect(const QString &location)
{
    // A 303 makes the browser follow with a GET, so reloading the page after a POST does not
    // submit the form again. The body is empty.
    HttpAnswer a = html(QByteArray(), 303);
    a.mime = "text/plain; charset=utf-8";
    // Only paths this program builds (ASCII, no user text) are ever sent here.
    a.headers << "Location: " + location.toLatin1();
    return a;
}

// Path=/ with HttpOnly and SameSite=Strict. An empty token with Max-Age 0 is how logout removes
// the cookie.
QByteArray sessionCookie(const QByteArray &token, qint64 maxAge)
{
    return QByteArray("Set-Cookie: ") + kSessionCookie + '=' + token
        + "; Path=/; HttpOnly; SameSite=Strict; Max-Age=" + QByteArray::number(maxAge);
}

// Limited to /organisation, the only place the login form and its POST live.
QByteArray loginCookie(const QByteArray &token, qint64 maxAge)
{
    return QByteArray("Set-Cookie: ") + kLoginCookie + '=' + token
        + "; Path=/organisation; HttpOnly; SameSite=Strict; Max-Age=" + QByteArray::number(maxAge);
}

// An id in a path or a form: digits only, no sign, at most 15 of them.
std::optional<qint64> idOf(const QString &s)
{
    // At most 15 digits keeps the value below 10^15, far inside qint64. Leading zeros pass ("007"
    // gives 7), while "-1", "+1", "1e3" and surrounding spaces are refused.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,15}$"));
    if (!digits.match(s).hasMatch())
        return std::nullopt;
    return s.toLongLong();
}

// A whole number typed in a form; empty counts as 0.
bool intField(const Form &f, const QString &name, int min, int max, qint32 *out)
{
    // A blank field counts as 0 and passes only when min <= 0, so a blank "taille-poules" (min 3)
    // fails. The regex caps the value at 6 digits (999999) before toInt, and the range is checked
    // after it. The field is trimmed first, so " 5 " gives 5.
    const QString v = f.value(name).trimmed();
    if (v.isEmpty()) {
        *out = 0;
        return min <= 0;
    }
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
    if (!digits.match(v).hasMatch())
        return false;
    const int n = v.toInt();
    if (n < min || n > max)
        return false;
    *out = n;
    return true;
}

QString playerName(const comp::Competition &c, int id)
{
    // "?" stands for an id that is not a player of this competition.
    const comp::Player *p = c.player(id);
    return p ? p->displayName() : QStringLiteral("?");
}

QString clip(const QString &s, int max)
{
    // Trims, then keeps at most max UTF-16 code units.
    return s.trimmed().left(max);
}

// The player of the forms (add, edit); empty on success, else the French reason.
QString playerFromForm(const Form &f, comp::Player *p)
{
    // Every field is overwritten and the averages are cleared first, so an average left blank in
    // an edit removes the stored one. After the first error the loop still fills p, which lets the
    // page show everything that was typed; only the first reason is returned.
    p->lastName = f.value(QStringLiteral("nom")).trimmed();
    p->firstName = f.value(QStringLiteral("prenom")).trimmed();
    p->licence = f.value(QStringLiteral("licence")).trimmed();
    p->club = f.value(QStringLiteral("club")).trimmed();
    p->referenceAverage.clear();
    QString error;
    if (p->lastName.isEmpty())
        error = ztr("Organiser", "Le nom est obligatoire.");
    else if (p->lastName.size() > 100 || p->firstName.size() > 100 || p->club.size() > 100 || p->licence.size() > 30)
        error = ztr("Organiser", "Un champ est trop long (nom, prénom et club : 100 caractères, licence : 30).");
    for (const QString &d : MatchSettings::disciplines()) {
        const QString v = f.value(QStringLiteral("moyenne-") + d).trimmed();
        if (v.isEmpty())
            continue;
        qint32 t = 0;
        // An unreadable average, or one above comp::maxReference, is not stored. Only the first
        // such error is reported, with the typed text cut to 40 characters.
        if (!comp::parseAverage(v, &t) || t > comp::maxReference) {
            if (error.isEmpty())
                error = ztr("Organiser", "Moyenne en %1 « %2 » illisible : attendu par ex. 2,345.").arg(d, v.left(40));
            continue;
        }
        p->referenceAverage.insert(d, t);
    }
    return error;
}

// The settings of the competition's form; empty on success, else the French reason.
// `form` keeps what was typed, to show it again.
QString settingsFromForm(const Form &f, bool drawn, CompetitionPages::CompetitionForm *form)
{
    // Writes straight into form->settings, so the page can show what was typed even when it
    // returns early with the first reason found.
    comp::CompetitionSettings &st = form->settings;
    st.name = clip(f.value(QStringLiteral("titre")), 200);
    const QString discipline = f.value(QStringLiteral("discipline"));
    if (!MatchSettings::disciplines().contains(discipline) || discipline == MatchSettings::personnalise())
        return ztr("Organiser", "Discipline inconnue.");
    st.discipline = discipline;
    // Format and pool size change only before the draw. After it they stay as form->settings
    // already held them: the stored settings, in the "reglages" case.
    if (!drawn) {
        const QString format = f.value(QStringLiteral("format"));
        if (format == QLatin1String("poule-unique"))
            st.format = comp::Format::RoundRobin;
        else if (format == QLatin1String("poules-puis-tableau"))
            st.format = comp::Format::PoolsThenKnockout;
        else if (format == QLatin1String("tableau"))
            st.format = comp::Format::Knockout;
        else
            return ztr("Organiser", "Format inconnu.");
        qint32 size = 0;
        if (!intField(f, QStringLiteral("taille-poules"), 3, 8, &size))
            return ztr("Organiser", "Joueurs par poule : de 3 à 8.");
        st.poolSize = size;
    }
    qint32 v = 0;
    const QString q = f.value(QStringLiteral("qualifies"));
    // Only the exact texts "1" and "2" are accepted, not " 1" or "01".
    if (q != QLatin1String("1") && q != QLatin1String("2"))
        return ztr("Organiser", "Qualifiés par poule : 1 ou 2.");
    st.qualifiersPerPool = q.toInt();
    st.thirdPlaceMatch = f.has(QStringLiteral("petite-finale"));
    const QString decider = f.value(QStringLiteral("departage"));
    if (decider != QLatin1String("reprises") && decider != QLatin1String("arbitre"))
        return ztr("Organiser", "Départage inconnu.");
    st.drawDecider = decider == QLatin1String("arbitre") ? comp::DrawDecider::Referee : comp::DrawDecider::FurtherInnings;
    const QString forfeits = f.value(QStringLiteral("forfaits"));
    if (forfeits != QLatin1String("compte") && forfeits != QLatin1String("annule"))
        return ztr("Organiser", "Choix des forfaits inconnu.");
    st.forfeitMode = forfeits == QLatin1String("annule") ? comp::ForfeitMode::Voided : comp::ForfeitMode::Counted;
    // The text is cut to 4000 characters and each non-blank trimmed line is one table. A name over
    // 60 characters or a repeated name stops at once; the count of 64 is checked only after all
    // lines are read.
    form->tablesText = f.value(QStringLiteral("tables")).left(4000);
    st.tables.clear();
    for (const QString &line : form->tablesText.split(u'\n')) {
        const QString t = line.trimmed();
        if (t.isEmpty())
            continue;
        if (t.size() > 60)
            return ztr("Organiser", "Nom de table trop long (60 caractères au plus) : « %1… ».").arg(t.left(20));
        if (st.tables.contains(t))
            return ztr("Organiser", "La table « %1 » est nommée deux fois.").arg(t);
        st.tables << t;
    }
    if (st.tables.size() > 64)
        return ztr("Organiser", "64 tables au plus.");
    // v is reused by each of the numeric fields that follow; each one is copied into the settings
    // before the next read.
    if (!intField(f, QStringLiteral("distance"), 0, comp::maxDistance, &v))
        return ztr("Organiser", "Distance : un nombre de 0 à %1.").arg(comp::maxDistance);
    st.distance = v;
    if (!intField(f, QStringLiteral("reprises"), 0, comp::maxInningsLimit, &v))
        return ztr("Organiser", "Limite de reprises : un nombre de 0 à %1.").arg(comp::maxInningsLimit);
    st.inningsLimit = v;
    st.egalisation = f.has(QStringLiteral("egalisation"));
    st.handicap = f.has(QStringLiteral("handicap"));
    if (!intField(f, QStringLiteral("temps-coup"), 0, 3600, &v))
        return ztr("Organiser", "Secondes par coup : de 0 à 3600.");
    st.tempsCoup = v;
    if (!intField(f, QStringLiteral("alerte-coup"), 0, 3600, &v))
        return ztr("Organiser", "Alerte du temps de coup : de 0 à 3600 secondes.");
    st.alerteCoup = v;
    if (!intField(f, QStringLiteral("prolongations"), 0, 99, &v))
        return ztr("Organiser", "Prolongations : de 0 à 99.");
    st.prolongations = v;
    st.prolongationAuto = f.has(QStringLiteral("prolongation-auto"));
    form->ffbNombd = clip(f.value(QStringLiteral("ffb-nombd")), 100);
    form->ffbMode = clip(f.value(QStringLiteral("ffb-mode")), 100);

    // The handicap rows of the discipline, one "from ; distance ; limit" a line; the rows
    // of the other disciplines stay as they were.
    form->handicapText = f.value(QStringLiteral("bareme")).left(8000);
    // Rows of other disciplines are carried over untouched, while the rows of this discipline are
    // rebuilt entirely from the text, so a line removed from the text removes its row.
    comp::HandicapTable rows;
    for (const comp::HandicapRow &r : st.handicapTable)
        if (r.discipline != st.discipline)
            rows.push_back(r);
    const QStringList lines = form->handicapText.split(u'\n');
    // i counts blank lines too, so the line number in the error matches the textarea. "1,500 ; 60
    // ; 30" gives fromAverage from parseAverage("1,500"), distance 60 and innings limit 30.
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const QStringList parts = line.split(u';');
        comp::HandicapRow r;
        r.discipline = st.discipline;
        // A line must split into exactly three parts; distance and limit are read only when the
        // average parsed.
        bool ok = parts.size() == 3 && comp::parseAverage(parts[0].trimmed(), &r.fromAverage);
        bool okD = false, okL = false;
        if (ok) {
            r.distance = parts[1].trimmed().toInt(&okD);
            r.inningsLimit = parts[2].trimmed().toInt(&okL);
        }
        if (!ok || !okD || !okL)
            return ztr("Organiser", "Barème, ligne %1 : « %2 » : attendu « moyenne ; distance ; reprises », "
                                  "par ex. « 1,500 ; 60 ; 30 ».")
                .arg(i + 1)
                .arg(line.left(60));
        rows.push_back(r);
    }
    st.handicapTable = rows;
    // The handicap rows are checked before the rest of the settings; either check returns a reason
    // in place of an empty string.
    const QString bad = comp::validateHandicap(st.handicapTable);
    if (!bad.isEmpty())
        return bad;
    return comp::validateSettings(st);
}

} // namespace

// m_comps works on the same store. hub may be null, and changed() then does nothing.
OrganiserSite::OrganiserSite(ClubStore &store, LiveHub *hub) : m_store(store), m_comps(store), m_hub(hub) {}

// Forwards to LiveHub::competitionChanged, which tells the watchers and the other instances.
void OrganiserSite::changed(qint64 competition)
{
    if (m_hub)
        m_hub->competitionChanged(competition);
}

HttpAnswer OrganiserSite::respond(const HttpRequest &r, const QStringList &path)
{
    // Public pages are answered before the method check and before any cookie is read, so they
    // never need a session.
    if (path.first() == QLatin1String("competitions"))
        return publicPage(r, path);
    if (r.method != "GET" && r.method != "HEAD" && r.method != "POST")
        return errorPage(405, ztr("Organiser", "Méthode non prise en charge"));
    const QHash<QByteArray, QByteArray> cookies = parseCookies(r.cookie);
    // The login page must be reachable without a session, so it is routed before the session
    // lookup.
    if (path.size() == 2 && path[1] == QLatin1String("connexion"))
        return login(r, cookies);

    Session s;
    const QByteArray token = cookies.value(kSessionCookie);
    // Only the token's hash is looked up, with the idle limit. A store error gives a 500, and an
    // unknown or expired session leaves s.token empty.
    if (Auth::wellFormed(token)) {
        QString error;
        const auto found = m_comps.session(Auth::tokenHash(token), QDateTime::currentSecsSinceEpoch(), idleSeconds,
                                           &error);
        if (!error.isEmpty())
            return errorPage(500, error);
        if (found) {
            s.session = *found;
            s.token = token;
        }
    }
    // A POST without a session is refused rather than redirected, and its answer names the login
    // page; a GET or HEAD goes straight to the login page.
    if (s.token.isEmpty()) {
        if (r.method == "POST")
            return errorPage(403, ztr("Organiser", "Session d'organisateur requise : connectez-vous d'abord "
                                                 "(/organisation/connexion)."));
        return redirect(QStringLiteral("/organisation/connexion"));
    }
    HttpAnswer a = organiser(r, path, s);
    // Every page of a live session carries its cookie again: 12 hours from the last use.
    if (!std::any_of(a.headers.begin(), a.headers.end(),
                        [](const QByteArray &h) { return h.startsWith("Set-Cookie: zv_session="); }))
        a.headers << sessionCookie(s.token, idleSeconds);
    return a;
}

// Read-only pages. The list lives at path size 1; a competition at size 2; "tv", "impression" and
// "export.csv" at size 3.
HttpAnswer OrganiserSite::publicPage(const HttpRequest &r, const QStringList &path)
{
    if (r.method != "GET" && r.method != "HEAD")
        return errorPage(405, ztr("Organiser", "Ces pages sont en lecture seule"));
    QString error;
    if (path.size() == 1) {
        const auto list = m_comps.competitions(&error);
        if (!error.isEmpty())
            return errorPage(500, error);
        return html(CompetitionPages::listPage(list));
    }
    const auto id = idOf(path[1]);
    if (!id || path.size() > 3)
        return errorPage(404, ztr("Organiser", "Compétition introuvable"));
    const auto s = m_comps.load(*id, &error);
    // No competition and no error means it does not exist (404); an error text means the store
    // failed (500).
    if (!s)
        return errorPage(error.isEmpty() ? 404 : 500, error.isEmpty() ? ztr("Organiser", "Compétition introuvable") : error);
    if (path.size() == 2)
        return html(CompetitionPages::competitionPage(*s));
    if (path[2] == QLatin1String("tv")) {
        const QUrlQuery query(r.url);
        // The TV page rotates every 15 s unless "secondes" is given. That value must be a whole
        // number from 3 to 600, otherwise the answer is 400.
        int seconds = 15;
        const QString v = query.queryItemValue(QStringLiteral("secondes"));
        if (!v.isEmpty()) {
            bool ok = false;
            seconds = v.toInt(&ok);
            if (!ok || seconds < 3 || seconds > 600)
                return errorPage(400, ztr("Organiser", "Durée de rotation incorrecte : de 3 à 600 secondes"));
        }
        return html(CompetitionPages::tvPage(*s, seconds));
    }
    if (path[2] == QLatin1String("impression"))
        return html(CompetitionPages::printPage(*s));
    if (path[2] == QLatin1String("export.csv")) {
        comp::FfbExportOptions o;
        o.nombd = s->ffbNombd;
        o.modeDeJeu = s->ffbMode;
        HttpAnswer a;
        a.mime = "text/csv; charset=utf-8";
        a.body = comp::ffbCsv(s->c, o);
        // The file name is built from the id's digits only.
        a.headers << "Content-Disposition: attachment; filename=\"competition-" + QByteArray::number(*id) + ".csv\"";
        return a;
    }
    return errorPage(404, ztr("Organiser", "Page introuvable"));
}

HttpAnswer OrganiserSite::login(const HttpRequest &r, const QHash<QByteArray, QByteArray> &cookies)
{
    // A well-formed login cookie is reused; otherwise a new token is made and set for 3600 s. The
    // form receives formToken() of it, never the token itself.
    QByteArray loginToken = cookies.value(kLoginCookie);
    const bool known = Auth::wellFormed(loginToken);
    if (r.method != "POST") {
        HttpAnswer a;
        if (!known)
            loginToken = Auth::newToken();
        a = html(CompetitionPages::loginPage(Auth::formToken(loginToken), QString(), QString()));
        if (!known)
            a.headers << loginCookie(loginToken, 3600);
        return a;
    }
    const QString address = addressKey(r.peer);
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    auto again = [&](int status, const QString &name, const QString &error) {
        if (!known)
            loginToken = Auth::newToken();
        HttpAnswer a = html(CompetitionPages::loginPage(Auth::formToken(loginToken), name, error), status);
        if (!known)
            a.headers << loginCookie(loginToken, 3600);
        return a;
    };
    // The throttle is checked before the body is read. The wait is rounded up to whole seconds: 1
    // ms shows 1 s, 1000 ms 1 s and 1001 ms 2 s.
    const qint64 wait = m_throttle.waitMs(address, nowMs);
    if (wait > 0)
        return again(429, QString(),
                     ztr("Organiser", "Trop de tentatives de connexion manquées depuis cette adresse : "
                                    "réessayez dans %1 s.")
                         .arg((wait + 999) / 1000));
    if (!r.contentType.toLower().startsWith("application/x-www-form-urlencoded"))
        return again(415, QString(), ztr("Organiser", "Formulaire illisible."));
    Form f;
    parseUrlEncoded(r.body, &f);
    // Needs both the login cookie and the matching "jeton" field. Without the cookie the POST
    // always fails here.
    if (!known || !Auth::sameToken(f.value(QStringLiteral("jeton")).toLatin1(), Auth::formToken(loginToken)))
        return again(403, QString(), ztr("Organiser", "Formulaire expiré ou venu d'ailleurs : rechargez la page de connexion."));
    // The name is trimmed and cut to 100 characters; the password is cut to 1024 UTF-8 bytes
    // before verification.
    const QString name = f.value(QStringLiteral("nom")).trimmed().left(100);
    const QByteArray password = f.value(QStringLiteral("motdepasse")).toUtf8().left(1024);
    QString error;
    const auto account = m_comps.organiser(name, &error);
    if (!error.isEmpty())
        return errorPage(500, error);
    bool ok = false;
    if (account) {
        ok = Auth::verifyPassword(account->passwordHash, password);
    } else {
        // For an unknown name, a password is verified against a hash made once from a random
        // token, so both paths spend a password verification.
        if (m_dummyHash.isEmpty())
            m_dummyHash = Auth::hashPassword(Auth::newToken(), &error);
        Auth::verifyPassword(m_dummyHash, password);
    }
    // A failure counts against the address in the throttle and is audited with the name as typed.
    if (!ok) {
        m_throttle.failed(address, nowMs);
        m_comps.audit(name, address, QStringLiteral("connexion refusée"), QString());
        return again(401, name, ztr("Organiser", "Nom ou mot de passe incorrect."));
    }
    // A fresh token goes into the cookie; the store keeps only its hash. The login cookie is
    // cleared with Max-Age 0.
    const QByteArray token = Auth::newToken();
    error = m_comps.createSession(account->id, Auth::tokenHash(token), QDateTime::currentSecsSinceEpoch());
    if (!error.isEmpty())
        return errorPage(500, error);
    m_comps.audit(account->name, address, QStringLiteral("connexion"), QString());
    HttpAnswer a = redirect(QStringLiteral("/organisation/"));
    a.headers << sessionCookie(token, idleSeconds) << loginCookie("", 0);
    return a;
}

HttpAnswer OrganiserSite::organiser(const HttpRequest &r, const QStringList &path, const Session &s)
{
    const QString who = s.session.organiser;
    const QString address = addressKey(r.peer);
    CompetitionPages::Context ctx;
    ctx.organiser = who;
    // Every POST must carry this value as "jeton". It is derived from the session token, which a
    // page of another site cannot read.
    ctx.formToken = Auth::formToken(s.token);
    const QUrlQuery query(r.url);
    // What the page says after an action: fixed texts only, never the request's own.
    static const QHash<QString, const char *> done = {
        {QStringLiteral("joueur"), QT_TRANSLATE_NOOP("Organiser", "Joueur enregistré.")},
        {QStringLiteral("competition"), QT_TRANSLATE_NOOP("Organiser", "Compétition enregistrée.")},
        {QStringLiteral("tirage"), QT_TRANSLATE_NOOP("Organiser", "Tirage fait.")},
        {QStringLiteral("tableau"), QT_TRANSLATE_NOOP("Organiser", "Tableau final tiré.")},
        {QStringLiteral("forfait"), QT_TRANSLATE_NOOP("Organiser", "Abandon enregistré.")},
        {QStringLiteral("resultat"), QT_TRANSLATE_NOOP("Organiser", "Résultat enregistré.")},
        {QStringLiteral("valide"), QT_TRANSLATE_NOOP("Organiser", "Résultat validé.")},
    };
    if (const char *text = done.value(query.queryItemValue(QStringLiteral("fait"))))
        ctx.message = ztr("Organiser", text);
    if (query.queryItemValue(QStringLiteral("fait")) == QLatin1String("import")) {
        const auto n = idOf(query.queryItemValue(QStringLiteral("n")));
        ctx.message = ztr("Organiser", "%1 joueur(s) importé(s) ou mis à jour.").arg(n ? *n : 0);
    }

    Form f;
    // The body must be multipart or URL-encoded, otherwise the answer is 415. The token is checked
    // after parsing because it is a form field.
    if (r.method == "POST") {
        const QByteArray type = r.contentType.toLower();
        if (type.startsWith("multipart/form-data")) {
            if (!parseMultipart(r.contentType, r.body, &f))
                return errorPage(400, ztr("Organiser", "Envoi illisible."));
        } else if (type.startsWith("application/x-www-form-urlencoded")) {
            parseUrlEncoded(r.body, &f);
        } else {
            return errorPage(415, ztr("Organiser", "Formulaire illisible : type de contenu non pris en charge."));
        }
        if (!Auth::sameToken(f.value(QStringLiteral("jeton")).toLatin1(), ctx.formToken))
            return errorPage(403, ztr("Organiser", "Jeton de formulaire absent ou incorrect : rechargez la page et "
                                                 "recommencez."));
    }
    const bool post = r.method == "POST";
    const int n = int(path.size());
    QString error;
    auto fail500 = [&](const QString &e) { return errorPage(500, e); };

    // The organiser home lists the competitions; a POST there is refused with 405.
    if (n == 1) {
        if (post)
            return errorPage(405, ztr("Organiser", "Méthode non prise en charge"));
        const auto list = m_comps.competitions(&error);
        if (!error.isEmpty())
            return fail500(error);
        return html(CompetitionPages::homePage(ctx, list));
    }
    const QString &what = path[1];
    // Logout works only by POST. The session is ended by its hash and the cookie is cleared;
    // because of that header, respond() does not set the cookie again.
    if (n == 2 && what == QLatin1String("deconnexion") && post) {
        m_comps.endSession(Auth::tokenHash(s.token));
        m_comps.audit(who, address, QStringLiteral("déconnexion"), QString());
        HttpAnswer a = redirect(QStringLiteral("/organisation/connexion"));
        a.headers << sessionCookie("", 0);
        return a;
    }
    // Shows at most the last 500 audit entries.
    if (n == 2 && what == QLatin1String("journal") && !post) {
        const auto list = m_comps.auditLog(500, &error);
        if (!error.isEmpty())
            return fail500(error);
        return html(CompetitionPages::auditPage(ctx, list));
    }

    if (what == QLatin1String("joueurs")) {
        // Reloads the players and renders the list, with draft filling the add form so a refused
        // entry keeps what was typed.
        auto list = [&](const comp::Player &draft, int status) {
            QString e;
            const auto players = m_comps.players(&e);
            if (!e.isEmpty())
                return fail500(e);
            return html(CompetitionPages::playersPage(ctx, players, draft), status);
        };
        if (n == 2 && !post)
            return list(comp::Player(), 200);
        // A POST to /organisation/joueurs adds a player. Form errors give 422 with the draft
        // shown; the audit line reads p.id after savePlayer.
        if (n == 2) {
            comp::Player p;
            ctx.error = playerFromForm(f, &p);
            if (!ctx.error.isEmpty())
                return list(p, 422);
            error = m_comps.savePlayer(&p);
            if (!error.isEmpty())
                return fail500(error);
            m_comps.audit(who, address, QStringLiteral("joueur ajouté"), p.displayName() + QStringLiteral(" (n° %1)").arg(p.id));
            return redirect(QStringLiteral("/organisation/joueurs?fait=joueur"));
        }
        // The import needs the "fichier" part. Parse errors give 422; the redirect carries added
        // plus updated as "n".
        if (n == 3 && path[2] == QLatin1String("import") && post) {
            if (!f.hasFile) {
                ctx.error = ztr("Organiser", "Aucun fichier envoyé.");
                return list(comp::Player(), 422);
            }
            QList<comp::Player> players;
            ctx.error = PlayerImport::parse(f.file, &players);
            if (!ctx.error.isEmpty())
                return list(comp::Player(), 422);
            int added = 0, updated = 0;
            error = m_comps.importPlayers(players, &added, &updated);
            if (!error.isEmpty())
                return fail500(error);
            m_comps.audit(who, address, QStringLiteral("joueurs importés"),
                          QStringLiteral("%1 ajoutés, %2 mis à jour").arg(added).arg(updated));
            return redirect(QStringLiteral("/organisation/joueurs?fait=import&n=%1").arg(added + updated));
        }
        // /joueurs/<id>: a GET shows the player and a POST replaces it. edited starts empty with
        // only the id copied, so every field comes from the form.
        if (n == 3) {
            const auto id = idOf(path[2]);
            auto p = id ? m_comps.player(*id, &error) : std::nullopt;
            if (!error.isEmpty())
                return fail500(error);
            if (!p)
                return errorPage(404, ztr("Organiser", "Joueur introuvable"));
            if (!post)
                return html(CompetitionPages::playerPage(ctx, *p));
            comp::Player edited;
            edited.id = p->id;
            ctx.error = playerFromForm(f, &edited);
            if (!ctx.error.isEmpty())
                return html(CompetitionPages::playerPage(ctx, edited), 422);
            error = m_comps.savePlayer(&edited);
            if (!error.isEmpty())
                return fail500(error);
            m_comps.audit(who, address, QStringLiteral("joueur modifié"),
                          edited.displayName() + QStringLiteral(" (n° %1)").arg(edited.id));
            return redirect(QStringLiteral("/organisation/joueurs?fait=joueur"));
        }
        return errorPage(404, ztr("Organiser", "Page introuvable"));
    }

    // Apart from the pages above, only competitions are served to the organiser.
    if (what != QLatin1String("competitions"))
        return errorPage(404, ztr("Organiser", "Page introuvable"));

    // New competition.
    if ((n == 3 && path[2] == QLatin1String("nouvelle") && !post) || (n == 2 && post)) {
        const auto players = m_comps.players(&error);
        if (!error.isEmpty())
            return fail500(error);
        CompetitionPages::CompetitionForm form;
        if (!post) {
            form.settings.discipline = MatchSettings::libre();
            return html(CompetitionPages::competitionFormPage(ctx, players, form));
        }
        // The settings and the players are checked together and the first reason is kept. Chosen
        // ids are de-duplicated in the order sent; an id that is not among the club's players is
        // refused.
        ctx.error = settingsFromForm(f, false, &form);
        QList<qint64> chosen;
        QSet<qint64> known;
        for (const comp::Player &p : players)
            known.insert(p.id);
        for (const QString &v : f.values(QStringLiteral("joueur"))) {
            const auto id = idOf(v);
            if (!id || !known.contains(*id)) {
                if (ctx.error.isEmpty())
                    ctx.error = ztr("Organiser", "Joueur inconnu dans la liste.");
                continue;
            }
            if (!chosen.contains(*id))
                chosen << *id;
            form.chosen.insert(int(*id));
        }
        if (!ctx.error.isEmpty())
            return html(CompetitionPages::competitionFormPage(ctx, players, form), 422);
        qint64 id = 0;
        // The FFB fields are stored by loading the new competition and saving it again. An error
        // from either step replaces the empty one, so it is answered with a 500.
        error = m_comps.createCompetition(form.settings, chosen, &id);
        if (error.isEmpty() && (!form.ffbNombd.isEmpty() || !form.ffbMode.isEmpty())) {
            auto s2 = m_comps.load(id, &error);
            if (s2) {
                s2->ffbNombd = form.ffbNombd;
                s2->ffbMode = form.ffbMode;
                error = m_comps.save(*s2);
            }
        }
        if (!error.isEmpty())
            return fail500(error);
        m_comps.audit(who, address, QStringLiteral("compétition créée"),
                      form.settings.name + QStringLiteral(" (n° %1, %2 joueurs)").arg(id).arg(chosen.size()));
        changed(id);
        return redirect(QStringLiteral("/organisation/competitions/%1?fait=competition").arg(id));
    }

    // /competitions/<id>[/<action>]: more than 4 path parts, or an id that is not digits, gives
    // 404.
    const auto id = n >= 3 ? idOf(path[2]) : std::nullopt;
    if (!id || n > 4)
        return errorPage(404, ztr("Organiser", "Compétition introuvable"));
    auto s2 = m_comps.load(*id, &error);
    if (!error.isEmpty())
        return fail500(error);
    if (!s2)
        return errorPage(404, ztr("Organiser", "Compétition introuvable"));
    StoredCompetition &sc = *s2;
    const QString title = sc.c.settings.name;
    const QString base = QStringLiteral("/organisation/competitions/%1").arg(*id);
    auto page = [&](int status) { return html(CompetitionPages::managePage(ctx, sc), status); };
    // An action refused by the competition's rules: the page again, with the reason.
    auto refused = [&](const QString &reason) {
        ctx.error = reason;
        QString e;
        auto fresh = m_comps.load(*id, &e);
        if (fresh)
            sc = *fresh;
        return page(409);
    };
    if (n == 3) {
        if (post)
            return errorPage(405, ztr("Organiser", "Méthode non prise en charge"));
        return page(200);
    }
    const QString &act = path[3];
    // The settings page answers both GET and POST. A competition counts as drawn once it has
    // fixtures, and after that its format, pool size and players are locked.
    if (act == QLatin1String("reglages")) {
        const auto players = m_comps.players(&error);
        if (!error.isEmpty())
            return fail500(error);
        CompetitionPages::CompetitionForm form;
        form.id = sc.id;
        form.settings = sc.c.settings;
        form.drawn = !sc.c.fixtures.empty();
        form.ffbNombd = sc.ffbNombd;
        form.ffbMode = sc.ffbMode;
        for (const comp::Player &p : sc.c.players)
            form.chosen.insert(p.id);
        if (!post) {
            form.handicapText = CompetitionPages::handicapText(sc.c.settings.handicapTable, sc.c.settings.discipline);
            form.tablesText = sc.c.settings.tables.join(u'\n');
            return html(CompetitionPages::competitionFormPage(ctx, players, form));
        }
        ctx.error = settingsFromForm(f, form.drawn, &form);
        // Before the draw, the player list is replaced by the ticked ids that exist among the
        // club's players. If any ticked id is unknown the sizes differ: ticking {3, 9} when only 3
        // exists gives 1 ≠ 2, and the form is refused.
        if (!form.drawn && ctx.error.isEmpty()) {
            form.chosen.clear();
            QSet<int> chosen;
            for (const QString &v : f.values(QStringLiteral("joueur"))) {
                const auto pid = idOf(v);
                if (pid)
                    chosen.insert(int(*pid));
            }
            sc.c.players.clear();
            for (const comp::Player &p : players)
                if (chosen.contains(p.id)) {
                    sc.c.players.push_back(p);
                    form.chosen.insert(p.id);
                }
            if (int(form.chosen.size()) != int(chosen.size()))
                ctx.error = ztr("Organiser", "Joueur inconnu dans la liste.");
        }
        if (!ctx.error.isEmpty())
            return html(CompetitionPages::competitionFormPage(ctx, players, form), 422);
        sc.c.settings = form.settings;
        sc.ffbNombd = form.ffbNombd;
        sc.ffbMode = form.ffbMode;
        // A save error is shown on the manage page with 409 rather than as a 500.
        error = m_comps.save(sc);
        if (!error.isEmpty())
            return refused(error);
        m_comps.audit(who, address, QStringLiteral("réglages modifiés"), title + QStringLiteral(" (n° %1)").arg(*id));
        changed(*id);
        return redirect(base + QStringLiteral("?fait=competition"));
    }
    // Every other action changes the competition, so it must come by POST.
    if (!post)
        return errorPage(405, ztr("Organiser", "Méthode non prise en charge"));
    if (act == QLatin1String("tirage")) {
        // drawCompetition changes sc.c in place; the result info is cleared before the save.
        error = comp::drawCompetition(sc.c);
        if (error.isEmpty()) {
            sc.resultInfo.clear();
            error = m_comps.save(sc);
        }
        if (!error.isEmpty())
            return refused(error);
        m_comps.audit(who, address, QStringLiteral("tirage"),
                      title + QStringLiteral(" : %1 poule(s), %2 match(s)").arg(sc.c.pools.size()).arg(sc.c.fixtures.size()));
        changed(*id);
        return redirect(base + QStringLiteral("?fait=tirage"));
    }
    if (act == QLatin1String("tableau")) {
        const QString q = f.value(QStringLiteral("qualifies"));
        if (q != QLatin1String("1") && q != QLatin1String("2"))
            return refused(ztr("Organiser", "Qualifiés par poule : 1 ou 2."));
        // The qualifiers and the third-place match given in this form replace the stored settings
        // before drawKnockout, and they are saved with it.
        sc.c.settings.qualifiersPerPool = q.toInt();
        sc.c.settings.thirdPlaceMatch = f.has(QStringLiteral("petite-finale"));
        error = comp::drawKnockout(sc.c);
        if (error.isEmpty())
            error = m_comps.save(sc);
        if (!error.isEmpty())
            return refused(error);
        m_comps.audit(who, address, QStringLiteral("tableau final"),
                      title + QStringLiteral(" : %1 qualifié(s) par poule").arg(q));
        changed(*id);
        return redirect(base + QStringLiteral("?fait=tableau"));
    }
    if (act == QLatin1String("forfait")) {
        const auto pid = idOf(f.value(QStringLiteral("joueur")));
        // The player must belong to this competition; the name is read before withdraw() changes
        // anything.
        const comp::Player *p = pid ? sc.c.player(int(*pid)) : nullptr;
        if (!p)
            return refused(ztr("Organiser", "Joueur inconnu dans cette compétition."));
        const QString name = p->displayName();
        error = comp::withdraw(sc.c, int(*pid));
        if (error.isEmpty())
            error = m_comps.save(sc);
        if (!error.isEmpty())
            return refused(error);
        m_comps.audit(who, address, QStringLiteral("abandon"), title + QStringLiteral(" : ") + name);
        changed(*id);
        return redirect(base + QStringLiteral("?fait=forfait"));
    }
    if (act == QLatin1String("resultat") || act == QLatin1String("valider")) {
        const auto number = idOf(f.value(QStringLiteral("match")));
        // The match number is kept under 1000000 before it is narrowed to int.
        const comp::Fixture *fx = number && *number < 1000000 ? sc.c.fixture(int(*number)) : nullptr;
        if (!fx)
            return refused(ztr("Organiser", "Match inconnu dans cette compétition."));
        const int fixture = fx->id;
        if (act == QLatin1String("valider")) {
            // Validation needs an existing result and only sets its flag.
            if (!sc.c.results.count(fixture))
                return refused(ztr("Organiser", "Ce match n'a pas de résultat à valider."));
            sc.resultInfo[fixture].validated = true;
            error = m_comps.save(sc);
            if (!error.isEmpty())
                return refused(error);
            m_comps.audit(who, address, QStringLiteral("résultat validé"), title + QStringLiteral(" : match %1").arg(fixture));
            changed(*id);
            return redirect(base + QStringLiteral("?fait=valide#match-%1").arg(fixture));
        }
        const std::optional<MatchSettings> rules = comp::fixtureSettings(sc.c, *fx);
        // No settings means the fixture's players are not yet known, for instance a knockout match
        // waiting for earlier results.
        if (!rules)
            return refused(ztr("Organiser", "Les joueurs de ce match ne sont pas encore connus."));
        comp::TypedScore score;
        bool ok = true;
        // Reads points1, reprises1, serie1 and pts-sup1, then the same for 2, each through
        // intField, so a blank field counts as 0. The && chain stops at the first bad field.
        for (int i = 0; i < 2; ++i) {
            const QString k = QString::number(i + 1);
            ok = ok && intField(f, QStringLiteral("points") + k, 0, 99999, &score.points[i])
                && intField(f, QStringLiteral("reprises") + k, 0, 9999, &score.innings[i])
                && intField(f, QStringLiteral("serie") + k, 0, 99999, &score.bestRun[i])
                && intField(f, QStringLiteral("pts-sup") + k, 0, 99999, &score.extraPoints[i]);
        }
        ok = ok && intField(f, QStringLiteral("rep-sup"), 0, 999, &score.extraInnings);
        if (!ok)
            return refused(ztr("Organiser", "Match %1 : points, reprises et séries sont des nombres entiers positifs.")
                               .arg(fixture));
        // "1" or "2" names side 0 or 1 as the designated winner; empty means none, and any other
        // text is refused.
        std::optional<int> referee;
        const QString arbitre = f.value(QStringLiteral("arbitre"));
        if (arbitre == QLatin1String("1") || arbitre == QLatin1String("2"))
            referee = arbitre.toInt() - 1;
        else if (!arbitre.isEmpty())
            return refused(ztr("Organiser", "Vainqueur désigné incorrect."));
        const QString table = f.value(QStringLiteral("table"));
        if (!table.isEmpty() && !sc.c.settings.tables.contains(table))
            return refused(ztr("Organiser", "Table inconnue dans cette compétition."));
        comp::MatchResult result;
        error = comp::resultFromScore(*rules, score, comp::drawContext(sc.c, *fx, referee), &result);
        if (!error.isEmpty())
            return refused(ztr("Organiser", "Match %1 : ").arg(fixture) + error);
        // A blank date means today; otherwise it must be an ISO date with a year from 2000 to
        // 2999.
        const QString dateText = f.value(QStringLiteral("date")).trimmed();
        result.date = dateText.isEmpty() ? QDate::currentDate() : QDate::fromString(dateText, Qt::ISODate);
        if (!result.date.isValid() || result.date.year() < 2000 || result.date.year() > 2999)
            return refused(ztr("Organiser", "Date du match incorrecte : attendu AAAA-MM-JJ."));
        result.table = table;
        // The source "saisie" marks a typed result, as against one received from a table.
        ResultInfo info;
        info.source = QStringLiteral("saisie");
        info.validated = true;   // typed by the organiser: validated as it is typed
        // The same call as a table's result (CompetitionStore::recordTableResult).
        error = m_comps.recordResult(*id, fixture, result, info);
        if (!error.isEmpty())
            return refused(ztr("Organiser", "Match %1 : ").arg(fixture) + error);
        // Gives the fixture's two player ids, used only to name them in the audit line.
        const comp::FixtureStatus st = comp::fixtureStatus(sc.c, *fx);
        m_comps.audit(who, address, QStringLiteral("résultat saisi"),
                      title + QStringLiteral(" : match %1, ").arg(fixture)
                          + playerName(sc.c, st.player[0]) + QStringLiteral(" %1 – %2 ")
                                .arg(result.side[0].points).arg(result.side[1].points)
                          + playerName(sc.c, st.player[1]));
        changed(*id);
        return redirect(base + QStringLiteral("?fait=resultat#match-%1").arg(fixture));
    }
    return errorPage(404, ztr("Organiser", "Page introuvable"));
}
