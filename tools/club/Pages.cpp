/*
 * Builds each HTML page of the club site as UTF-8 bytes. Each public Pages function fills a body
 * template through chained QString::arg calls and hands it to document(), which wraps it in the
 * shared head and stylesheet. For live pages document() also adds the translated texts block and
 * club.js, and it adds the language menu unless the body class is one of the bare hall screens.
 * Stored text such as names and tables goes through escape() or link() before it is put in, and
 * neither leaves a '%' behind. Dates take the current language's numeric form, and averages use
 * its decimal separator.
 */
#include "Pages.h"

#include "AverageText.h"
#include "ClubLanguage.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// Builds the site menu. Only the item whose key equals current gets aria-current="page", so the
// empty key passed by the sheet, player and error pages marks none.
QString nav(const QString &current)
{
    // The label arrives as a literal that QT_TRANSLATE_NOOP only marks for extraction; it is
    // translated here by ztr under the same "Pages" context, so the two contexts must stay
    // identical.
    auto item = [&](const char *href, const char *label, const char *key) {
        const bool here = current == QLatin1String(key);
        return QStringLiteral("<li><a href=\"%1\"%2>%3</a></li>")
            .arg(QLatin1String(href), here ? QStringLiteral(" aria-current=\"page\"") : QString(),
                 ztr("Pages", label));
    };
    return QStringLiteral("<nav><ul>%1%2%3%4</ul></nav>")
        .arg(item("/", QT_TRANSLATE_NOOP("Pages", "Tables en direct"), "tables"),
             item("/matches", QT_TRANSLATE_NOOP("Pages", "Matchs"), "matches"),
             item("/joueurs", QT_TRANSLATE_NOOP("Pages", "Joueurs"), "joueurs"),
             item("/competitions", QT_TRANSLATE_NOOP("Pages", "Compétitions"), "competitions"));
}

// The texts club.js writes on the live cards, in the page's language: a JSON block the
// script reads (it holds no text of its own).
QString scriptTexts()
{
    // Read once, so the decimal separator sent as "virgule" matches the language of the other
    // texts.
    const Language l = currentLanguage();
    const QJsonObject texts{
        {QStringLiteral("virgule"), decimalPoint(l)},
        {QStringLiteral("joueur"), ztr("club.js", "Joueur")},
        {QStringLiteral("moyenne"), ztr("club.js", "Moyenne")},
        {QStringLiteral("meilleureSerie"), ztr("club.js", "Meilleure série")},
        {QStringLiteral("derniereSerie"), ztr("club.js", "Dernière série")},
        {QStringLiteral("temps"), ztr("club.js", "Temps")},
        {QStringLiteral("distance"), ztr("club.js", "Distance")},
        {QStringLiteral("reste"), ztr("club.js", "Reste")},
        {QStringLiteral("auJeu"), ztr("club.js", "au jeu")},
        {QStringLiteral("reprises"), ztr("club.js", "Reprises")},
        {QStringLiteral("serieEnCours"), ztr("club.js", "Série en cours")},
        {QStringLiteral("moyenneGenerale"), ztr("club.js", "Moyenne générale")},
        {QStringLiteral("tempsSerie"), ztr("club.js", "Temps de la série")},
        {QStringLiteral("tempsCoup"), ztr("club.js", "Temps de coup")},
        {QStringLiteral("prolongations"), ztr("club.js", "Prolongations")},
        {QStringLiteral("discipline"), ztr("club.js", "Discipline")},
        {QStringLiteral("limiteReprises"), ztr("club.js", "Limite de reprises")},
        {QStringLiteral("pointsDeMatch"), ztr("club.js", "points de match")},
        {QStringLiteral("egalisation"), ztr("club.js", "Reprise d'égalisation")},
        {QStringLiteral("rep"), ztr("club.js", "Rep.")},
        {QStringLiteral("enDirect"), ztr("club.js", "en direct")},
        {QStringLiteral("horsLigne"), ztr("club.js", "hors ligne")},
        {QStringLiteral("pleinEcran"), ztr("club.js", "plein écran")},
        {QStringLiteral("connecte"), ztr("club.js", "Direct connecté")},
        {QStringLiteral("interrompu"), ztr("club.js", "Direct interrompu, nouvelle tentative…")},
    };
    // In a <script> block: no "</" may end it early, no "%" is read by arg().
    return QString::fromUtf8(QJsonDocument(texts).toJson(QJsonDocument::Compact))
        .replace(QLatin1String("</"), QLatin1String("<\\/"))
        .replace(u'%', QLatin1String("\\u0025"));
}

// The language menu at the foot of a page: each language in its own name, the current one
// marked; a link keeps the choice in a cookie and comes back to this page.
QString languageMenu()
{
    if (!ClubLanguage::menuOffered())
        return QString();
    // The return path is percent-encoded whole, slashes included, so it fits in one query value.
    // Its '%' signs then become "&#37;", which the browser reads back as '%' inside the href, the
    // same way link() works.
    const QString back = QString::fromLatin1(QUrl::toPercentEncoding(ClubLanguage::returnPath()))
                             .replace(u'%', QLatin1String("&#37;"));
    QString items;
    // One link per language; the code goes into the href, lang and hreflang, and only the current
    // language is marked.
    for (Language l : allLanguages) {
        const QString code = languageCode(l);
        items += QStringLiteral("<li><a href=\"/langue/") + code + QStringLiteral("?retour=") + back
            + QStringLiteral("\" lang=\"") + code + QStringLiteral("\" hreflang=\"") + code + QStringLiteral("\"")
            + (l == currentLanguage() ? QStringLiteral(" aria-current=\"true\"") : QString()) + u'>'
            + languageName(l) + QStringLiteral("</a></li>");
    }
    // When the menu is not offered this function returns an empty string, so document() appends
    // nothing.
    return QStringLiteral("\n<footer class=\"langues\"><nav aria-label=\"") + ztr("Pages", "Langue")
        + QStringLiteral("\"><ul>") + items + QStringLiteral("</ul></nav></footer>");
}

// One multi-argument arg() call fills the six placeholders in a single pass, so a '%' inside the
// body or title is not read again here. The language code fills %6 although it is passed last.
QByteArray document(const QString &title, const QString &bodyClass, const QString &body,
                    bool live, const QString &extraBodyAttributes = QString())
{
    // The screens of a hall (a table's TV page, the overlay, a competition's TV page) and
    // the print page have no menu.
    static const QStringList bare{QStringLiteral("tv"), QStringLiteral("overlay"), QStringLiteral("ecran"),
                                  QStringLiteral("impression")};
    // Only these four body classes lose the footer; "dash", "tv"-less pages and every "page" body
    // get it.
    const QString foot = bare.contains(bodyClass) ? QString() : languageMenu();
    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"%6\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>%1</title>\n<link rel=\"icon\" href=\"/assets/favicon.svg\" type=\"image/svg+xml\">\n"
        "<link rel=\"stylesheet\" href=\"/assets/club.css\">\n%2</head>\n"
        "<body class=\"%3\"%4>\n%5\n</body>\n</html>\n")
        .arg(Pages::escape(title),
             live ? QStringLiteral("<script type=\"application/json\" id=\"textes\">") + scriptTexts()
                        + QStringLiteral("</script>\n<script src=\"/assets/club.js\" defer></script>\n")
                  : QString(),
             bodyClass, extraBodyAttributes, body + foot, languageCode(currentLanguage()));
    // The page is assembled as a QString and encoded once, matching the charset declared in the
    // head.
    return html.toUtf8();
}

// The name is fully percent-encoded, so a '/' or '?' in it stays inside one path segment. For
// example "A/B" becomes "A&#37;2FB" in the HTML and "A%2FB" in the request.
QString link(const QString &prefix, const QString &name)
{
    // In an attribute, "&#37;" is read as "%" before the address is: see escape().
    return prefix + QString::fromLatin1(QUrl::toPercentEncoding(name)).replace(u'%', QLatin1String("&#37;"));
}

// Every date of the pages has one form, the language's short numeric date and the time:
// "05/03/2016 14:05" in French, "05-03-2016 14:05" in Dutch, "05.03.2016 14:05" in German;
// the JSON keeps ISO 8601.
QString dateText(const QString &iso)
{
    // "2016-03-05T14:05" -> "05/03/2016 14:05"
    if (iso.size() < 16)
        return iso;
    // Substring positions assume the ISO layout: year 0–3, month 5–6, day 8–9, time 11–15.
    // Anything shorter than 16 characters is returned unchanged. The same format string is passed
    // to QDateTime::toString in receivedText, so it uses the dd, MM and yyyy tokens.
    return dateFormat(currentLanguage())
               .replace(QLatin1String("dd"), iso.mid(8, 2))
               .replace(QLatin1String("MM"), iso.mid(5, 2))
               .replace(QLatin1String("yyyy"), iso.left(4))
        + u' ' + iso.mid(11, 5);
}

// When the sheet was played; the header's text as it stands when its date was unreadable.
QString playedText(const StoredSheet &s)
{
    // An empty playedAt means the header's date could not be read, so stampText is shown exactly
    // as received.
    return s.playedAt.isEmpty() ? s.stampText : dateText(s.playedAt);
}

// When the server received the sheet (stored in UTC), in the server's local time.
QString receivedText(const QString &isoUtc)
{
    // The stored value must include milliseconds in Qt's ISO form. If it does not parse, the raw
    // text is shown rather than an empty cell.
    const QDateTime t = QDateTime::fromString(isoUtc, Qt::ISODateWithMs);
    if (!t.isValid())
        return isoUtc;
    // The conversion to local time uses the server's own zone, not the reader's.
    return t.toLocalTime().toString(dateFormat(currentLanguage()) + QStringLiteral(" HH:mm"));
}

// A value of the chart's scale (0.5, 1, 2.5, 5 ... and their quarters) with two decimals:
// "0,12" for 0.125.
QString tickText(double value)
{
    // The value is scaled to thousandths and given to averageText as points over 1000 "innings".
    // The last character of its text is then dropped, which keeps two decimals for the chart
    // labels.
    const QString text = averageText(qRound64(value * 1000.0), 1000, decimalPoint(currentLanguage()));
    return text.left(text.size() - 1);
}

} // namespace

// Public wrapper so other files can use the shared frame; it never adds extra body attributes.
QByteArray Pages::page(const QString &title, const QString &bodyClass, const QString &body, bool live)
{
    return document(title, bodyClass, body, live);
}

// Public wrapper for nav(); the same keys apply ("tables", "matches", "joueurs", "competitions").
QString Pages::menu(const QString &current)
{
    return nav(current);
}

// Uses the current language's decimal separator. A zero innings count is handled by averageText
// alone.
QString Pages::average(qint64 points, qint64 innings)
{
    return averageText(points, innings, decimalPoint(currentLanguage()));
}

QString Pages::escape(const QString &text)
{
    // Each character is mapped on its own. The five HTML specials become entities, so the result
    // can sit in element content and in single- or double-quoted attributes alike.
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        // Never a "%" in the output: the pages are put together with QString::arg, which
        // would read one in a name as a place for the next argument.
        case '%': out += QLatin1String("&#37;"); break;
        default: out += c;
        }
    }
    return out;
}

QByteArray Pages::dashboard()
{
    // The template itself contains %1 for the menu, so it is filled after ztr returns it.
    const QString body = ztr("Pages", 
        "<header><h1>Tables en direct</h1>%1</header>\n"
        "<main>\n<p class=\"etat-direct\" data-etat>Connexion au direct…</p>\n"
        "<div id=\"tables\" class=\"tables\" data-live=\"all\">\n"
        "<p class=\"vide\">Aucune table ne diffuse pour le moment.</p>\n</div>\n</main>")
                             .arg(nav(QStringLiteral("tables")));
    // The only page with the "dash" class, and it is live: it gets the texts block and club.js.
    return document(ztr("Pages", "Tables en direct — club"), QStringLiteral("dash"), body, true);
}

QByteArray Pages::tablePage(const QString &table)
{
    // The table name fills both the data-table attribute and the waiting message, escaped each
    // time.
    const QString body = ztr("Pages", 
        "<main id=\"tables\" class=\"tables\" data-live=\"one\" data-table=\"%1\">\n"
        "<p class=\"vide\">%2 : en attente de la table…</p>\n</main>\n"
        "<p class=\"etat-direct\" data-etat>Connexion au direct…</p>")
                             .arg(escape(table), escape(table));
    return document(table, QStringLiteral("tv"), body, true);
}

QByteArray Pages::overlayPage(const QString &table)
{
    // Unlike tablePage, it has no status line or waiting text, only the live container.
    const QString body = QStringLiteral(
        "<main id=\"tables\" class=\"tables\" data-live=\"strip\" data-table=\"%1\"></main>")
                             .arg(escape(table));
    return document(table, QStringLiteral("overlay"), body, true);
}

QByteArray Pages::matchesPage(const QList<StoredSheet> &sheets, const QString &player,
                              const QString &date, const QString &error)
{
    QString rows;
    for (const StoredSheet &s : sheets) {
        // Chained arg() always fills the lowest placeholder left. So s.id takes %1, the
        // four-string call takes %2–%5 in one pass, the totals take %6 and %7, the second link and
        // name take %8 and %9, and the innings take %10. The Reprises column shows the larger of
        // the two innings counts.
        rows += ztr("Pages", 
            "<tr><td data-label=\"Date\"><a href=\"/matches/%1\">%2</a></td><td data-label=\"Table\">%3</td>"
            "<td data-label=\"Joueur 1\"><a href=\"%4\">%5</a></td><td class=\"n\" data-label=\"Points\">%6</td>"
            "<td class=\"n\" data-label=\"Points\">%7</td>"
            "<td data-label=\"Joueur 2\"><a href=\"%8\">%9</a></td><td class=\"n\" data-label=\"Reprises\">%10</td></tr>\n")
                    .arg(s.id)
                    .arg(escape(playedText(s)),
                         escape(s.table), link(QStringLiteral("/joueurs/"), s.name1),
                         escape(s.name1))
                    .arg(s.total1)
                    .arg(s.total2)
                    .arg(link(QStringLiteral("/joueurs/"), s.name2), escape(s.name2))
                    .arg(qMax(s.innings1, s.innings2));
    }
    QString list;
    // An error message takes precedence, even when sheets were also passed.
    if (!error.isEmpty())
        list = QStringLiteral("<p class=\"erreur\" role=\"alert\">%1</p>").arg(escape(error));
    else if (sheets.isEmpty())
        list = ztr("Pages", "<p class=\"vide\">Aucune feuille ne correspond.</p>");
    else
        list = ztr("Pages", 
            "<p>%1 feuille(s)%2.</p>\n<div class=\"defile\"><table class=\"liste cartes matchs\">\n"
            "<thead><tr><th scope=\"col\">Date</th><th scope=\"col\">Table</th>"
            "<th scope=\"col\">Joueur 1</th><th scope=\"col\" class=\"n\">Points</th><th scope=\"col\" class=\"n\">Points</th>"
            "<th scope=\"col\">Joueur 2</th><th scope=\"col\" class=\"n\">Reprises</th></tr></thead>\n"
            "<tbody>\n%3</tbody></table></div>")
                   .arg(sheets.size())
                   .arg(sheets.size() >= 500 ? ztr("Pages", " (les plus récentes)") : QString(), rows);
    // The search fields show the player and date as typed, escaped, so a repeated search keeps its
    // values.
    const QString body = ztr("Pages", 
        "<header><h1>Matchs enregistrés</h1>%1</header>\n<main>\n"
        "<form method=\"get\" action=\"/matches\" class=\"recherche\">\n"
        "<label>Joueur <input type=\"search\" name=\"joueur\" value=\"%2\"></label>\n"
        "<label>Date <input type=\"date\" name=\"date\" value=\"%3\"></label>\n"
        "<button type=\"submit\">Rechercher</button>\n</form>\n%4\n</main>")
                             .arg(nav(QStringLiteral("matches")), escape(player), escape(date), list);
    return document(ztr("Pages", "Matchs enregistrés — club"), QStringLiteral("page"), body, false);
}

QByteArray Pages::sheetPage(const StoredSheet &s)
{
    QString rows;
    // Running totals for each player across the innings rows.
    int run1 = 0, run2 = 0;
    for (int i = 0; i < int(s.rows.size()); ++i) {
        const InningRow &r = s.rows[size_t(i)];
        // A side with no value in a row leaves its total unchanged. For example, series 3, none, 5
        // give cumuls 3, blank, 8.
        if (r.pts[0])
            run1 += *r.pts[0];
        if (r.pts[1])
            run2 += *r.pts[1];
        // Both cells of a side stay empty when that side has no value, and the innings number is
        // the 1-based row index.
        rows += QStringLiteral("<tr><th scope=\"row\">%1</th><td class=\"n\">%2</td><td class=\"n cumul\">%3</td>"
                               "<td class=\"n\">%4</td><td class=\"n cumul\">%5</td></tr>\n")
                    .arg(i + 1)
                    .arg(r.pts[0] ? QString::number(*r.pts[0]) : QString())
                    .arg(r.pts[0] ? QString::number(run1) : QString())
                    .arg(r.pts[1] ? QString::number(*r.pts[1]) : QString())
                    .arg(r.pts[1] ? QString::number(run2) : QString());
    }
    // The title is left raw here; it is escaped in the body and again by document() for the
    // <title>.
    const QString title = QStringLiteral("%1 – %2").arg(s.name1, s.name2);
    // The nine-string call fills %1–%9. The rows then take %10, the totals %11 and %12, and the
    // two averages %13 and %14 in one pass. The best series take %15 and %16. The " sur" part
    // appears only when the sheet names a table.
    const QString body = ztr("Pages", 
        "<header><h1>%1</h1>%2</header>\n<main>\n"
        "<p>Joué le %3%4 ; reçu le %5.</p>\n"
        "<div class=\"defile\"><table class=\"liste feuille\">\n<thead><tr><th scope=\"col\" rowspan=\"2\">Reprise</th>"
        "<th scope=\"colgroup\" colspan=\"2\"><a href=\"%6\">%7</a></th>"
        "<th scope=\"colgroup\" colspan=\"2\"><a href=\"%8\">%9</a></th></tr>\n"
        "<tr><th scope=\"col\" class=\"n\">Série</th><th scope=\"col\" class=\"n\">Cumul</th>"
        "<th scope=\"col\" class=\"n\">Série</th><th scope=\"col\" class=\"n\">Cumul</th></tr></thead>\n"
        "<tbody>\n%10</tbody>\n"
        "<tfoot><tr><th scope=\"row\">Total</th><td class=\"n\" colspan=\"2\">%11</td>"
        "<td class=\"n\" colspan=\"2\">%12</td></tr>\n"
        "<tr><th scope=\"row\">Moyenne</th><td class=\"n\" colspan=\"2\">%13</td>"
        "<td class=\"n\" colspan=\"2\">%14</td></tr>\n"
        "<tr><th scope=\"row\">Meilleure série</th><td class=\"n\" colspan=\"2\">%15</td>"
        "<td class=\"n\" colspan=\"2\">%16</td></tr></tfoot>\n</table></div>\n</main>")
                             .arg(escape(title), nav(QString()),
                                  escape(playedText(s)),
                                  s.table.isEmpty() ? QString()
                                                    : ztr("Pages", " sur %1").arg(escape(s.table)),
                                  escape(receivedText(s.receivedAt)),
                                  link(QStringLiteral("/joueurs/"), s.name1), escape(s.name1),
                                  link(QStringLiteral("/joueurs/"), s.name2), escape(s.name2))
                             .arg(rows)
                             .arg(s.total1)
                             .arg(s.total2)
                             .arg(Pages::average(s.total1, s.innings1), Pages::average(s.total2, s.innings2))
                             .arg(s.best1)
                             .arg(s.best2);
    return document(title, QStringLiteral("page"), body, false);
}

QByteArray Pages::playersPage(const QList<PlayerSummary> &players)
{
    QString items;
    // Each player links to their page, with a match count beside the name.
    for (const PlayerSummary &p : players)
        items += ztr("Pages", "<li><a href=\"%1\">%2</a> <span class=\"discret\">(%3 match%4)</span></li>\n")
                     .arg(link(QStringLiteral("/joueurs/"), p.name), escape(p.name))
                     .arg(p.matches)
                     .arg(p.matches > 1 ? ztr("Pages", "s", "pluriel de « match »") : QString());
    const QString body = ztr("Pages", "<header><h1>Joueurs</h1>%1</header>\n<main>\n%2\n</main>")
                             .arg(nav(QStringLiteral("joueurs")),
                                  items.isEmpty() ? ztr("Pages", "<p class=\"vide\">Aucun match enregistré.</p>")
                                                  : QStringLiteral("<ul class=\"joueurs\">\n%1</ul>").arg(items));
    return document(ztr("Pages", "Joueurs — club"), QStringLiteral("page"), body, false);
}

QString Pages::averageChart(const PlayerRecord &r)
{
    // The drawing area is therefore 572 by 192 units, starting at x 56 and y 14, in a 640 by 240
    // viewBox.
    const int w = 640, h = 240, left = 56, right = 12, top = 14, bottom = 34;
    const int n = int(r.matches.size());
    // Starts at zero, so with no matches or only zero averages the scale stays at its minimum.
    double maxAvg = 0.0;
    for (const PlayerMatch &m : r.matches)
        maxAvg = std::max(maxAvg, m.average());
    // A round top for the scale: 0.5, 1, 2, 5, 10 ...
    double top_ = 0.5;
    // Each step doubles, except from 2 to 5 (×2.5), by way of the mantissa. From 0.5 the steps are
    // 1, 2, 5, 10 and so on. The loop stops at the first step not below maxAvg: a top average of 3
    // gives a top of 5, and 0.8 gives 1. With maxAvg at or below 0.5 the top stays 0.5.
    for (double step = 0.5; step < maxAvg;) {
        // 0.5, 1, 2, 5, 10, 20, 50 ...
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
        step *= mantissa < 1.5 ? 2.0 : mantissa < 3.0 ? 2.5 : 2.0;
        top_ = step;
    }
    const double plotW = w - left - right, plotH = h - top - bottom;
    // A single match sits in the middle, at x 342. Otherwise the points span 56 to 628 evenly.
    auto x = [&](int i) { return left + (n == 1 ? plotW / 2 : plotW * i / (n - 1)); };
    // Inverted because SVG y grows downward: 0 maps to y 206 and the top value to y 14.
    auto y = [&](double v) { return top + plotH * (1.0 - v / top_); };
    QString svg = ztr("Pages", 
        "<svg class=\"graphe\" viewBox=\"0 0 %1 %2\" role=\"img\" aria-labelledby=\"graphe-titre\" "
        "xmlns=\"http://www.w3.org/2000/svg\">\n<title id=\"graphe-titre\">Moyenne par match de %3</title>\n")
                      .arg(w).arg(h).arg(escape(r.name));
    // Five grid lines at the quarters of the top. For a top of 5 they fall at 0, 1.25, 2.5, 3.75
    // and 5, each labelled just left of the plot.
    for (int k = 0; k <= 4; ++k) {
        const double v = top_ * k / 4;
        svg += QStringLiteral("<line class=\"grille\" x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\"/>"
                              "<text class=\"axe\" x=\"%4\" y=\"%5\" text-anchor=\"end\">%6</text>\n")
                   .arg(left).arg(y(v), 0, 'f', 1).arg(w - right).arg(left - 6).arg(y(v) + 4, 0, 'f', 1)
                   .arg(tickText(v));
    }
    QString points;
    // Coordinates are written with one decimal, with a trailing space that is trimmed below.
    for (int i = 0; i < n; ++i)
        points += QStringLiteral("%1,%2 ").arg(x(i), 0, 'f', 1).arg(y(r.matches[i].average()), 0, 'f', 1);
    // A single point draws no line, only its circle.
    if (n > 1)
        svg += QStringLiteral("<polyline class=\"courbe\" points=\"%1\"/>\n").arg(points.trimmed());
    for (int i = 0; i < n; ++i) {
        const PlayerMatch &m = r.matches[i];
        // Each circle carries a tooltip with the played date and that match's average.
        svg += QStringLiteral("<circle class=\"point\" cx=\"%1\" cy=\"%2\" r=\"4\"><title>%3 : %4</title></circle>\n")
                   .arg(x(i), 0, 'f', 1).arg(y(m.average()), 0, 'f', 1)
                   .arg(escape(playedText(m.sheet)), Pages::average(m.points, m.innings));
    }
    // The first and last dates under the axis.
    if (n > 0) {
        // The first date is centred under a lone point. Otherwise it is anchored at the left end
        // and the last date at the right end, 10 units above the bottom.
        svg += QStringLiteral("<text class=\"axe\" x=\"%1\" y=\"%2\" text-anchor=\"%3\">%4</text>\n")
                   .arg(x(0), 0, 'f', 1).arg(h - 10).arg(n == 1 ? QStringLiteral("middle") : QStringLiteral("start"))
                   .arg(escape(playedText(r.matches.first().sheet)));
        if (n > 1)
            svg += QStringLiteral("<text class=\"axe\" x=\"%1\" y=\"%2\" text-anchor=\"end\">%3</text>\n")
                       .arg(x(n - 1), 0, 'f', 1).arg(h - 10)
                       .arg(escape(playedText(r.matches.last().sheet)));
    }
    svg += QStringLiteral("</svg>");
    return svg;
}

QByteArray Pages::playerPage(const PlayerRecord &r)
{
    QString rows;
    // The table walks r.matches backwards, so its first row is the chart's rightmost point.
    for (int i = int(r.matches.size()) - 1; i >= 0; --i) {
        const PlayerMatch &m = r.matches[i];
        rows += ztr("Pages", 
            "<tr><td data-label=\"Date\"><a href=\"/matches/%1\">%2</a></td>"
            "<td data-label=\"Adversaire\"><a href=\"%3\">%4</a></td>"
            "<td class=\"n\" data-label=\"Score\">%5</td><td class=\"n\" data-label=\"Reprises\">%6</td>"
            "<td class=\"n\" data-label=\"Moyenne\">%7</td><td class=\"n\" data-label=\"Meilleure série\">%8</td>"
            "<td class=\"n\" data-label=\"Points de match\">%9</td></tr>\n")
                    .arg(m.sheet.id)
                    .arg(escape(playedText(m.sheet)), link(QStringLiteral("/joueurs/"), m.opponent),
                         escape(m.opponent))
                    .arg(QStringLiteral("%1 – %2").arg(m.points).arg(m.opponentPoints))
                    .arg(m.innings)
                    .arg(Pages::average(m.points, m.innings))
                    .arg(m.best)
                    .arg(m.matchPoints);
    }
    // %1 and %2 are filled in one pass, %3 to %11 one by one, then the chart and rows together as
    // %12 and %13, so neither is read again for placeholders.
    const QString body = ztr("Pages", 
        "<header><h1>%1</h1>%2</header>\n<main>\n"
        "<dl class=\"bilan\">\n"
        "<div><dt>Matchs</dt><dd data-stat=\"matchs\">%3</dd></div>\n"
        "<div><dt>Points</dt><dd data-stat=\"points\">%4</dd></div>\n"
        "<div><dt>Reprises</dt><dd data-stat=\"reprises\">%5</dd></div>\n"
        "<div><dt>Moyenne générale</dt><dd data-stat=\"moyenne\">%6</dd></div>\n"
        "<div><dt>Meilleure série</dt><dd data-stat=\"serie\">%7</dd></div>\n"
        "<div><dt>Points de match</dt><dd data-stat=\"pointsmatch\">%8</dd></div>\n"
        "<div><dt>Victoires, nuls, défaites</dt><dd data-stat=\"bilan\">%9 – %10 – %11</dd></div>\n"
        "</dl>\n<section>\n<h2>Moyenne par match</h2>\n%12\n</section>\n"
        "<section>\n<h2>Matchs</h2>\n<div class=\"defile\"><table class=\"liste cartes\">\n"
        "<thead><tr><th scope=\"col\">Date</th><th scope=\"col\">Adversaire</th>"
        "<th scope=\"col\" class=\"n\">Score</th><th scope=\"col\" class=\"n\">Reprises</th>"
        "<th scope=\"col\" class=\"n\">Moyenne</th><th scope=\"col\" class=\"n\">Meilleure série</th>"
        "<th scope=\"col\" class=\"n\">Points de match</th></tr></thead>\n"
        "<tbody>\n%13</tbody></table></div>\n"
        "<p class=\"discret\">Points de match : 2 pour une victoire, 1 pour un nul, 0 pour une défaite "
        "(le plus grand total l'emporte).</p>\n</section>\n</main>")
                             .arg(escape(r.name), nav(QString()))
                             .arg(r.matches.size())
                             .arg(r.points)
                             .arg(r.innings)
                             .arg(Pages::average(r.points, r.innings))
                             .arg(r.best)
                             .arg(r.matchPoints)
                             .arg(r.wins)
                             .arg(r.draws)
                             .arg(r.losses)
                             .arg(averageChart(r), rows);
    return document(r.name + ztr("Pages", " — joueur"), QStringLiteral("page"), body, false);
}

QByteArray Pages::errorPage(int status, const QString &message)
{
    // The message appears as heading and alert, escaped each time. The status fills %4 last, after
    // the escaped text is in place.
    const QString body = ztr("Pages", "<header><h1>%1</h1>%2</header>\n<main>\n"
                                        "<p role=\"alert\">%3 (erreur %4).</p>\n"
                                        "<p><a href=\"/\">Retour aux tables en direct</a></p>\n</main>")
                             .arg(escape(message), nav(QString()), escape(message))
                             .arg(status);
    // The raw message is used as the title, which document() escapes.
    return document(message, QStringLiteral("page"), body, false);
}
