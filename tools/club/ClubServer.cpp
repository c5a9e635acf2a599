/*
 * Runs the club server: it opens the store, then the spool folder, stores the frames a previous
 * run left behind, and only then starts the frame server and the HTTP front; any failure ends
 * start() with its message. Frames from tables go through storeFrame, which restores names from
 * the live hub and stores the sheets in batches or one at a time. HTTP requests go through
 * respond(), which sets the request's language for the whole answer, handles the language links,
 * hands competition and organiser paths to the site and serves everything else as pages, or as
 * JSON under /api. The store, the hub and the send budget are shared by both paths.
 */
#include "ClubServer.h"

#include "AverageText.h"

#include "ClubLanguage.h"
#include "LogText.h"
#include "Pages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QWebSocket>

#include <cstdio>

namespace {

// Only arrays and objects are expected; any other value goes through toObject() and becomes an
// empty object.
HttpAnswer json(const QJsonValue &v, int status = 200)
{
    HttpAnswer a;
    a.status = status;
    a.mime = "application/json; charset=utf-8";
    a.body = v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                         : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
    return a;
}

HttpAnswer page(QByteArray body, int status = 200)
{
    HttpAnswer a;
    a.status = status;
    a.body = std::move(body);
    return a;
}

// The same status either way: for the API a JSON object {"erreur": message}, otherwise the HTML
// error page.
HttpAnswer failure(bool api, int status, const QString &message)
{
    if (api)
        return json(QJsonObject{{QStringLiteral("erreur"), message}}, status);
    return page(Pages::errorPage(status, message), status);
}

// The path cut into its segments at its real slashes, each segment decoded once. A name
// may hold a slash written as %2F ("Billard 1/2"): names are looked up in the base and the
// hub, never used as a path. A segment that decodes to a backslash, a NUL or another control
// character, or that is "." or ".." or has such a part between its slashes, makes the
// whole path refused: no page is ever chosen from a name that could climb or hide.
std::optional<QStringList> segments(const QUrl &url)
{
    // The path is taken fully encoded, so an encoded %2F does not split a segment:
    // "/joueurs/Billard%201%2F2" gives ["joueurs", "Billard 1/2"].
    const QByteArray raw = url.path(QUrl::FullyEncoded).toLatin1();
    if (!raw.startsWith('/'))
        return std::nullopt;
    QStringList out;
    const QList<QByteArray> parts = raw.mid(1).split('/');
    for (int i = 0; i < parts.size(); ++i) {
        const QByteArray &p = parts[i];
        // Only a final empty part after at least one other is dropped, so "/matches/" gives
        // ["matches"]; "/" alone gives [""], which respond() reads as the dashboard, and an empty
        // part in the middle stays as "".
        if (p.isEmpty() && i == parts.size() - 1 && i > 0)
            break; // one trailing slash is allowed
        const QByteArray bytes = QByteArray::fromPercentEncoding(p);
        const QString s = QString::fromUtf8(bytes);
        // Bytes that are not valid UTF-8 do not survive the round trip through QString, so such a
        // path is refused.
        if (s.toUtf8() != bytes)
            return std::nullopt;
        // Checked after decoding, so "..%2F" or a segment decoding to "a/../b" is refused too.
        for (const QString &part : s.split(u'/'))
            if (part == QLatin1String(".") || part == QLatin1String(".."))
                return std::nullopt;
        for (QChar c : s)
            if (c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F)
                return std::nullopt;
        out << s;
    }
    return out;
}

QJsonObject sheetJson(const StoredSheet &s)
{
    QJsonObject o{{QStringLiteral("id"), s.id},
                  {QStringLiteral("table"), s.table},
                  {QStringLiteral("names"), QJsonArray{s.name1, s.name2}},
                  {QStringLiteral("playedAt"), s.playedAt},
                  {QStringLiteral("receivedAt"), s.receivedAt},
                  {QStringLiteral("source"), s.source},
                  {QStringLiteral("totals"), QJsonArray{s.total1, s.total2}},
                  {QStringLiteral("innings"), QJsonArray{s.innings1, s.innings2}},
                  {QStringLiteral("best"), QJsonArray{s.best1, s.best2}}};
    // "rows" appears only when the sheet has rows; a side without points in a row is written as
    // null.
    if (!s.rows.empty()) {
        QJsonArray rows;
        for (const auto &r : s.rows)
            rows.append(QJsonArray{r.pts[0] ? QJsonValue(*r.pts[0]) : QJsonValue(),
                                   r.pts[1] ? QJsonValue(*r.pts[1]) : QJsonValue()});
        o.insert(QStringLiteral("rows"), rows);
    }
    return o;
}

QJsonObject playerJson(const PlayerRecord &r)
{
    QJsonArray matches;
    for (const PlayerMatch &m : r.matches)
        matches.append(QJsonObject{{QStringLiteral("id"), m.sheet.id},
                                   {QStringLiteral("playedAt"), m.sheet.playedAt},
                                   {QStringLiteral("opponent"), m.opponent},
                                   {QStringLiteral("points"), m.points},
                                   {QStringLiteral("opponentPoints"), m.opponentPoints},
                                   {QStringLiteral("innings"), m.innings},
                                   {QStringLiteral("average"), averageValue(m.points, m.innings)},
                                   {QStringLiteral("best"), m.best},
                                   {QStringLiteral("matchPoints"), m.matchPoints}});
    return {{QStringLiteral("name"), r.name},
            {QStringLiteral("matches"), int(r.matches.size())},
            {QStringLiteral("points"), r.points},
            {QStringLiteral("innings"), r.innings},
            {QStringLiteral("generalAverage"), averageValue(r.points, r.innings)},
            {QStringLiteral("best"), r.best},
            {QStringLiteral("matchPoints"), r.matchPoints},
            {QStringLiteral("wins"), r.wins},
            {QStringLiteral("draws"), r.draws},
            {QStringLiteral("losses"), r.losses},
            {QStringLiteral("list"), matches}};
}

HttpAnswer asset(const QString &name)
{
    // Only these names exist; nothing is ever looked up from the request's text.
    static const QHash<QString, QByteArray> kinds = {
        {QStringLiteral("club.js"), "text/javascript; charset=utf-8"},
        {QStringLiteral("club.css"), "text/css; charset=utf-8"},
        {QStringLiteral("favicon.svg"), "image/svg+xml"},
    };
    const auto it = kinds.constFind(name);
    if (it == kinds.constEnd())
        return failure(false, 404, ztr("ClubServer", "Fichier introuvable"));
    // The file is read from the Qt resources under the key found in the table, never under the
    // text of the request.
    QFile f(QStringLiteral(":/club/") + it.key());
    if (!f.open(QIODevice::ReadOnly))
        return failure(false, 500, ztr("ClubServer", "Fichier intégré illisible"));
    HttpAnswer a;
    a.mime = it.value();
    a.body = f.readAll();
    // Browsers may reuse the file for 300 s, five minutes.
    a.cache = "max-age=300";
    return a;
}

} // namespace

// m_sink hands every received frame to storeFrame; the hub gets the budget, the limits, the club
// key and quiet before any connection can reach it.
ClubServer::ClubServer(Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options)),
      m_sink([this](const QList<QByteArray> &lines, const QString &address, QString *stored,
                    QString *error) { return storeFrame(lines, address, stored, error); }),
      m_site(m_store, &m_hub)
{
    m_budget.setLimit(m_options.sendBudget);
    m_hub.setBudget(&m_budget);
    m_hub.setLimits(m_options.live);
    m_hub.setKey(m_options.key);
    m_hub.setQuiet(m_options.quiet);
    ClubLanguage::use();
    // When a table comes back online, its broadcast names may complete sheets stored from frames.
    connect(&m_hub, &LiveHub::tableBackOnline, this, &ClubServer::giveLetters);
}

void ClubServer::giveLetters(const QString &table, const QString &peer, const QJsonObject &snapshot)
{
    const std::optional<LiveNames::Match> m = LiveNames::matchOf(snapshot);
    // If folding leaves both names as they are, the stored sheets lost no letters and the store is
    // not touched; a negative count is an error, zero is not reported.
    if (!m || (SheetParse::frameFold(m->names[0]) == m->names[0]
               && SheetParse::frameFold(m->names[1]) == m->names[1]))
        return; // nothing the frame could have lost
    QString error;
    const int changed = m_store.giveLetters(table, peer, *m, &error);
    if (changed < 0)
        reportError(error);
    else if (changed > 0)
        report(ztr("ClubServer", "%1 feuille(s) de la table « ").arg(changed) + table
               + ztr("ClubServer", " » complétée(s) par les noms diffusés"));
}

ClubServer::~ClubServer() = default;

void ClubServer::report(const QString &line) const
{
    // quiet silences only the ordinary lines; reportError always writes to stderr.
    if (m_options.quiet)
        return;
    std::fprintf(stdout, "%s\n", logLine(line).toUtf8().constData());
    std::fflush(stdout);
}

void ClubServer::reportError(const QString &line) const
{
    std::fprintf(stderr, "%s\n", logLine(line).toUtf8().constData());
    std::fflush(stderr);
}

QString ClubServer::start()
{
    QString e = m_store.open(m_options.db);
    if (e.isEmpty())
        e = m_store.checkWritable();
    if (e.isEmpty())
        e = startSpool();
    if (!e.isEmpty())
        return e;
    // Only with PostgreSQL is the hub given the store's driver and connection name.
    if (m_store.kind() == ClubStore::Kind::PostgreSQL) {
        QSqlDatabase db = m_store.database();
        e = m_hub.shareThrough(db.driver(), db.connectionName());
        if (!e.isEmpty())
            return e;
    }
    FrameServer::Options fo;
    fo.address = m_options.address;
    fo.port = m_options.framePort;
    // At most 256 frame connections, each frame up to 16 MiB.
    fo.maxConnections = 256;
    // A whole history is sent as one frame; it is held in memory until it ends.
    fo.limits.maxBytes = qint64(16) * 1024 * 1024;
    m_frames = std::make_unique<FrameServer>(fo, &m_sink);
    connect(m_frames.get(), &FrameServer::report, this, [this](const QString &l) { report(l); });
    connect(m_frames.get(), &FrameServer::failure, this, [this](const QString &l) { reportError(l); });
    connect(m_frames.get(), &FrameServer::stopped, this, &ClubServer::framesStopped);
    e = m_frames->start();
    if (!e.isEmpty())
        return e;
    // The front calls respond() for each request, builds its own error answers as HTML pages
    // through failure(), and shares the send budget with the hub.
    m_http = std::make_unique<HttpFront>(
        [this](const HttpRequest &request) { return respond(request); },
        [](int status, const QString &message) { return failure(false, status, message); },
        &m_budget, m_options.http);
    connect(m_http.get(), &HttpFront::webSocket, &m_hub, &LiveHub::adopt);
    e = m_http->listen(m_options.address, m_options.httpPort);
    if (!e.isEmpty())
        return e;
    // Always printed, quiet or not: with port 0 it is how a caller learns the ports.
    std::fprintf(stdout, "%s\n",
                 ztr("ClubServer", "zelvano-club à l'écoute : pages http://%1:%2/, feuilles port %3, "
                                "base %4%5")
                     .arg(m_options.address.toString())
                     .arg(httpPort())
                     .arg(framePort())
                     .arg(m_store.describe(),
                          m_options.key.isEmpty() ? ztr("ClubServer", ", sans clé de club")
                                                  : ztr("ClubServer", ", clé de club demandée"))
                     .toUtf8()
                     .constData());
    std::fflush(stdout);
    return QString();
}

QString ClubServer::startSpool()
{
    // Without --spool, a SQLite base /data/club.db gets /data/club.db-spool; other bases get
    // zelvano-club-spool in the current folder.
    QString folder = m_options.spoolDir;
    if (folder.isEmpty())
        folder = m_store.kind() == ClubStore::Kind::SQLite
                     ? QFileInfo(m_options.db).absoluteFilePath() + QStringLiteral("-spool")
                     : QDir::current().filePath(QStringLiteral("zelvano-club-spool"));
    QString e = m_spool.open(folder);
    if (!e.isEmpty())
        return e;
    // What a previous run had read and not stored: stored now, before any new frame.
    const FrameSpool::Replay r = m_spool.replay(
        [this](const QList<QByteArray> &lines, const QString &address, QString *error) {
            QString stored;
            if (!storeFrame(lines, address, &stored, error))
                return false;
            report(ztr("ClubServer", "repris du dossier d'attente : %1 depuis %2").arg(stored, address));
            return true;
        });
    for (const QString &line : r.errors)
        reportError(line);
    if (r.dropped)
        report(ztr("ClubServer", "%1 trames incomplètes d'un arrêt précédent abandonnées").arg(r.dropped));
    m_sink.setSpool(&m_spool);
    return QString();
}

void ClubServer::stopFrames(int graceMs)
{
    // With no frame server (start() failed before creating it) framesStopped is still emitted,
    // from the event loop after this call returns, so a caller waiting for it gets the signal
    // either way.
    if (m_frames)
        m_frames->stop(graceMs);
    else
        QTimer::singleShot(0, this, &ClubServer::framesStopped);
}

bool ClubServer::storeFrame(const QList<QByteArray> &lines, const QString &address,
                            QString *storedText, QString *errorText)
{
    const SheetParseResult parsed = SheetParse::parseFrameLines(lines);
    // Empty when the address is not a known table peer; then no names are applied and the summary
    // names no table.
    const QString table = m_hub.tableOfPeer(address);
    // The frame has "?" for every letter outside ASCII; the table published the names
    // with their letters.
    QList<ParsedSheet> sheets = parsed.sheets;
    if (!table.isEmpty())
        for (ParsedSheet &s : sheets)
            m_hub.names().apply(table, &s);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    int stored = 0, duplicates = 0, failed = 0;
    QString firstError;
    QStringList names;
    // storeAll zeroes its counters and lists first, so it can run again after a batch that failed
    // without counting any sheet twice.
    auto storeAll = [&] {
        stored = duplicates = failed = 0;
        firstError.clear();
        names.clear();
        for (const ParsedSheet &s : sheets) {
            QString error;
            switch (m_store.storeSheet(s, table, address, QStringLiteral("trame"), now, &error)) {
            case ClubStore::Outcome::Stored:
                ++stored;
                // At most three names are listed; the summary adds "…" when more were stored.
                if (names.size() < 3)
                    names << QStringLiteral("« ") + s.name1 + QStringLiteral(" – ") + s.name2 + QStringLiteral(" »");
                break;
            case ClubStore::Outcome::Duplicate: ++duplicates; break;
            case ClubStore::Outcome::Failed:
                ++failed;
                if (firstError.isEmpty())
                    firstError = error;
                break;
            }
        }
    };
    // The sheets of a frame in one transaction: a whole history is one commit, one wait for
    // the disk (a commit waits for it, the frame being answered only once it is stored). A
    // history of hundreds of sheets or more goes the import's way, a few multi-row
    // statements per 2000 sheets. If anything fails, the frame is stored again a sheet a
    // transaction, so only the sheets that fail are missing.
    bool done = false;
    // More than 100 sheets go in chunks of 2000 inside one batch: 4500 sheets give [0, 2000),
    // [2000, 4000) and [4000, 4500). The loop stops at the first chunk that fails.
    if (sheets.size() > 100 && m_store.beginBatch().isEmpty()) {
        bool ok = true;
        for (qsizetype from = 0; ok && from < sheets.size(); from += 2000) {
            int s = 0, d = 0;
            QString error;
            ok = m_store.storeSheets(sheets, from, std::min(from + 2000, sheets.size()), table,
                                     address, QStringLiteral("trame"), now, &s, &d, &error);
            stored += s;
            duplicates += d;
        }
        done = ok && m_store.endBatch(true).isEmpty();
        if (!ok)
            m_store.endBatch(false);
    } else if (sheets.size() > 1 && m_store.beginBatch().isEmpty()) {
        storeAll();
        done = !failed && m_store.endBatch(true).isEmpty();
        if (failed)
            m_store.endBatch(false);
    }
    // Whatever was not committed is stored again a sheet at a time, and the counts come from that
    // pass alone.
    if (!done)
        storeAll();
    // One pass of arg(): a name holding "%1" stays as it is.
    *storedText = ztr("ClubServer", "%1 feuilles enregistrées%5, %2 déjà connues%3%4")
                      .arg(QString::number(stored), QString::number(duplicates),
                           table.isEmpty() ? QString() : ztr("ClubServer", " (table « ") + table + QStringLiteral(" »)"),
                           parsed.skippedLines ? ztr("ClubServer", ", %1 lignes illisibles ignorées").arg(parsed.skippedLines)
                                               : QString(),
                           names.isEmpty() ? QString()
                                           : QStringLiteral(" (") + names.join(QStringLiteral(", "))
                                                 + (stored > names.size() ? QStringLiteral(", …") : QString())
                                                 + QStringLiteral(")"));
    // Emitted with the counts even when some sheets failed.
    emit frameStored(stored, duplicates);
    if (failed) {
        *errorText = ztr("ClubServer", "%1 feuilles sur %2 non enregistrées : %3")
                         .arg(failed).arg(parsed.sheets.size()).arg(firstError);
        return false;
    }
    return true;
}

HttpAnswer ClubServer::respond(const HttpRequest &request)
{
    // Every text of the answer in the request's language.
    const Language language = ClubLanguage::ofRequest(request, m_options.language);
    // The scope lasts until respond() returns, so every ztr() text of the answer uses this
    // language; the menu is offered only when no --langue is set.
    const ClubLanguage::Scope scope(language, request.url.toString(QUrl::FullyEncoded),
                                    !m_options.language.has_value());
    const auto seg = segments(request.url);
    // Asset answers do not vary with the language, so they get neither Content-Language nor Vary.
    const bool assets = seg && !seg->isEmpty()
        && (seg->first() == QLatin1String("assets") || seg->first() == QLatin1String("favicon.ico"));
    HttpAnswer a;
    // The visitor's choice of language: kept in a cookie, then back to the page.
    if (seg && seg->size() == 2 && seg->first() == QLatin1String("langue")
        && (request.method == "GET" || request.method == "HEAD")) {
        const auto chosen = languageFromCode((*seg)[1]);
        if (!chosen)
            return failure(false, 404, ztr("ClubServer", "Langue inconnue"));
        a.status = 303;
        a.mime = "text/plain; charset=utf-8";
        if (!m_options.language)
            a.headers << ClubLanguage::cookieHeader(*chosen);
        a.headers << "Location: "
                + ClubLanguage::safeReturn(QUrlQuery(request.url).queryItemValue(QStringLiteral("retour"),
                                                                                 QUrl::FullyDecoded));
        return a;
    }
    // The competitions' pages and the organiser's (Organiser.h).
    if (seg && !seg->isEmpty()
        && (seg->first() == QLatin1String("competitions") || seg->first() == QLatin1String("organisation")))
        a = m_site.respond(request, *seg);
    else
        a = respond(request.method, request.url);
    if (!assets) {
        a.headers << "Content-Language: " + languageCode(language).toLatin1();
        a.headers << "Vary: Accept-Language, Cookie";
    }
    return a;
}

HttpAnswer ClubServer::respond(const QByteArray &method, const QUrl &url)
{
    const auto seg = segments(url);
    const bool api = seg && !seg->isEmpty() && seg->first() == QLatin1String("api");
    // A path segments() refuses is answered as an HTML page even under /api, since the prefix
    // could not be read.
    if (!seg)
        return failure(false, 400, ztr("ClubServer", "Adresse refusée"));
    if (method != "GET" && method != "HEAD")
        return failure(api, 405, ztr("ClubServer", "Ces pages sont en lecture seule"));
    const QStringList &p = *seg;
    const QUrlQuery query(url);
    // Query values are trimmed and cut to 200 characters.
    auto arg = [&](const char *name) {
        return query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded).trimmed().left(200);
    };
    const int n = int(p.size());
    QString error;

    // "/" arrives here as a single empty segment.
    if (n == 0 || (n == 1 && p[0].isEmpty()))
        return page(Pages::dashboard());
    if (n == 2 && p[0] == QLatin1String("assets"))
        return asset(p[1]);
    if (n == 1 && p[0] == QLatin1String("favicon.ico"))
        return asset(QStringLiteral("favicon.svg"));
    if (n == 2 && p[0] == QLatin1String("table") && !p[1].isEmpty())
        return page(Pages::tablePage(p[1]));
    if (n == 2 && p[0] == QLatin1String("overlay") && !p[1].isEmpty())
        return page(Pages::overlayPage(p[1]));

    const QString player = arg("joueur");
    QString date = arg("date");
    // Accepts YYYY, YYYY-MM or YYYY-MM-DD; a bad date is cleared and its message shown, the page
    // still answering 200.
    static const QRegularExpression isoDate(QStringLiteral("^\\d{4}(-\\d{2}(-\\d{2})?)?$"));
    QString dateError;
    if (!date.isEmpty() && !isoDate.match(date).hasMatch()) {
        dateError = ztr("ClubServer", "Date « %1 » incorrecte : attendu AAAA-MM-JJ (ou AAAA-MM, AAAA)")
                        .arg(date);
        date.clear();
    }

    if (n == 1 && p[0] == QLatin1String("matches")) {
        // Pages list at most 500 sheets and the API 1000; the page gets the date as typed, so the
        // form shows it back.
        const auto list = dateError.isEmpty() ? m_store.matches(player, date, 500, &error)
                                              : QList<StoredSheet>();
        return page(Pages::matchesPage(list, player, arg("date"),
                                       dateError.isEmpty() ? error : dateError),
                    error.isEmpty() ? 200 : 500);
    }
    if (n == 2 && p[0] == QLatin1String("matches")) {
        bool ok = false;
        // An id that is not a number answers 404 without asking the store.
        const qint64 id = p[1].toLongLong(&ok);
        const auto s = ok ? m_store.sheet(id, &error) : std::nullopt;
        if (!s)
            return failure(false, error.isEmpty() ? 404 : 500,
                           error.isEmpty() ? ztr("ClubServer", "Feuille introuvable") : error);
        return page(Pages::sheetPage(*s));
    }
    if (n == 1 && p[0] == QLatin1String("joueurs")) {
        const auto list = m_store.players(&error);
        if (!error.isEmpty())
            return failure(false, 500, error);
        return page(Pages::playersPage(list));
    }
    if (n == 2 && p[0] == QLatin1String("joueurs") && !p[1].isEmpty()) {
        const auto r = m_store.player(p[1], &error);
        if (!r)
            return failure(false, error.isEmpty() ? 404 : 500,
                           error.isEmpty() ? ztr("ClubServer", "Aucun match enregistré pour « %1 »").arg(p[1])
                                           : error);
        return page(Pages::playerPage(*r));
    }

    // Here the first segment is "api", so /api/matches/12 has n == 3 and the id at p[2].
    if (api) {
        if (n == 2 && p[1] == QLatin1String("tables")) {
            QJsonArray list;
            for (const LiveTable &t : m_hub.tables())
                list.append(LiveHub::tableJson(t));
            return json(list);
        }
        if (n == 2 && p[1] == QLatin1String("matches")) {
            if (!dateError.isEmpty())
                return failure(true, 400, dateError);
            const auto list = m_store.matches(player, date, 1000, &error);
            if (!error.isEmpty())
                return failure(true, 500, error);
            QJsonArray out;
            for (const auto &s : list)
                out.append(sheetJson(s));
            return json(out);
        }
        if (n == 3 && p[1] == QLatin1String("matches")) {
            bool ok = false;
            const qint64 id = p[2].toLongLong(&ok);
            const auto s = ok ? m_store.sheet(id, &error) : std::nullopt;
            if (!s)
                return failure(true, error.isEmpty() ? 404 : 500,
                               error.isEmpty() ? ztr("ClubServer", "Feuille introuvable") : error);
            return json(sheetJson(*s));
        }
        if (n == 2 && p[1] == QLatin1String("joueurs")) {
            const auto list = m_store.players(&error);
            if (!error.isEmpty())
                return failure(true, 500, error);
            QJsonArray out;
            for (const auto &pl : list)
                out.append(QJsonObject{{QStringLiteral("name"), pl.name},
                                       {QStringLiteral("matches"), pl.matches}});
            return json(out);
        }
        if (n == 3 && p[1] == QLatin1String("joueurs") && !p[2].isEmpty()) {
            const auto r = m_store.player(p[2], &error);
            if (!r)
                return failure(true, error.isEmpty() ? 404 : 500,
                               error.isEmpty() ? ztr("ClubServer", "Joueur inconnu") : error);
            return json(playerJson(*r));
        }
        return failure(true, 404, ztr("ClubServer", "Adresse inconnue"));
    }
    // Any other path, including a non-API path with too many segments, answers 404 as an HTML
    // page.
    return failure(false, 404, ztr("ClubServer", "Page introuvable"));
}
