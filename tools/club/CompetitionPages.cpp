#include "CompetitionPages.h"

#include "AverageText.h"
#include "Language.h"
#include "Translation.h"
#include "Pages.h"
#include "SheetRules.h"
#include "Standings.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

namespace CompetitionPages {
namespace {

QString e(const QString &t)
{
    return Pages::escape(t);
}

QString num(qint64 v)
{
    return QString::number(v);
}

// A reference average or a handicap row's "from": thousandths as "2,345" ("2.345" in
// English; the forms read either).
QString thousandths(qint32 v)
{
    return Pages::average(v, 1000);
}

QString formatText(comp::Format f)
{
    switch (f) {
    case comp::Format::RoundRobin: return ztr("CompetitionPages", "Poule unique");
    case comp::Format::PoolsThenKnockout: return ztr("CompetitionPages", "Poules puis tableau final");
    case comp::Format::Knockout: return ztr("CompetitionPages", "Tableau final seul");
    }
    return QString();
}

QString playerName(const comp::Competition &c, int id)
{
    const comp::Player *p = c.player(id);
    return p ? p->displayName() : QStringLiteral("—");
}

QString phaseText(const comp::Competition &c, const comp::Fixture &f)
{
    if (f.stage == comp::Stage::Pool)
        return c.settings.format == comp::Format::RoundRobin ? ztr("CompetitionPages", "Poule")
                                                              : ztr("CompetitionPages", "Poule ") + comp::poolName(f.pool);
    return comp::roundName(c.knockoutRounds(), f.round, f.thirdPlace);
}

QString slotText(const comp::Competition &c, const comp::FixtureStatus &st, const comp::Fixture &f, int side)
{
    if (st.player[side] >= 0)
        return e(playerName(c, st.player[side]));
    const comp::Slot &s = f.slot[side];
    switch (s.kind) {
    case comp::Slot::Kind::WinnerOf: return ztr("CompetitionPages", "<span class=\"discret\">Vainqueur du match %1</span>").arg(s.ref);
    case comp::Slot::Kind::LoserOf: return ztr("CompetitionPages", "<span class=\"discret\">Perdant du match %1</span>").arg(s.ref);
    case comp::Slot::Kind::Bye: return ztr("CompetitionPages", "<span class=\"discret\">Exempt</span>");
    case comp::Slot::Kind::Player: return e(playerName(c, s.ref));
    }
    return QString();
}

QString stateText(comp::FixtureStatus::State s)
{
    using S = comp::FixtureStatus::State;
    switch (s) {
    case S::Waiting: return ztr("CompetitionPages", "En attente");
    case S::Ready: return ztr("CompetitionPages", "À jouer");
    case S::Played: return ztr("CompetitionPages", "Joué");
    case S::Forfeit: return ztr("CompetitionPages", "Forfait");
    case S::Walkover: return ztr("CompetitionPages", "Qualifié d'office");
    case S::Void: return ztr("CompetitionPages", "Annulé");
    }
    return QString();
}

// "120 / 90 points · 30 reprises" for the two players of a fixture; empty while unknown.
QString targetText(const comp::Competition &c, const comp::FixtureStatus &st)
{
    const comp::Player *a = c.player(st.player[0]), *b = c.player(st.player[1]);
    if (!a || !b)
        return QString();
    const comp::MatchTarget t = comp::matchTarget(c.settings, *a, *b);
    QStringList parts;
    if (t.distance[0] || t.distance[1])
        parts << (t.distance[0] == t.distance[1] ? num(t.distance[0]) + ztr("CompetitionPages", " points")
                                                 : num(t.distance[0]) + QStringLiteral(" / ") + num(t.distance[1])
                                                       + ztr("CompetitionPages", " points"));
    if (t.inningsLimit)
        parts << num(t.inningsLimit) + ztr("CompetitionPages", " reprises");
    return parts.join(QStringLiteral(" · "));
}

QString resultText(const comp::MatchResult &r)
{
    QString t = num(r.side[0].points) + QStringLiteral(" – ") + num(r.side[1].points) + ztr("CompetitionPages", " en ")
        + num(std::max(r.side[0].innings, r.side[1].innings)) + ztr("CompetitionPages", " rep.");
    if (r.decidedBy == comp::Decision::FurtherInnings)
        t += ztr("CompetitionPages", " (départagé aux reprises supplémentaires : %1 – %2 en %3)")
                 .arg(num(r.extraPoints[0]), num(r.extraPoints[1]), num(r.extraInnings));
    else if (r.decidedBy == comp::Decision::Referee)
        t += ztr("CompetitionPages", " (vainqueur désigné par l'arbitre)");
    return t;
}

QString standingsTable(const comp::Competition &c, const std::vector<comp::StandingLine> &lines,
                       const QString &caption, bool withClub = true)
{
    QString rows;
    for (const comp::StandingLine &l : lines) {
        const comp::Player *p = c.player(l.playerId);
        rows += ztr("CompetitionPages", "<tr><td class=\"n\" data-label=\"Rang\">") + num(l.rank)
            + ztr("CompetitionPages", "</td><td data-label=\"Joueur\">") + e(p ? p->displayName() : QString())
            + (l.withdrawn ? ztr("CompetitionPages", " <span class=\"discret\">(forfait)</span>") : QString())
            + QStringLiteral("</td>")
            + (withClub ? ztr("CompetitionPages", "<td data-label=\"Club\">") + e(p ? p->club : QString()) + QStringLiteral("</td>")
                        : QString())
            + ztr("CompetitionPages", "<td class=\"n\" data-label=\"Matchs\">") + num(l.matches)
            + ztr("CompetitionPages", "</td><td class=\"n\" data-label=\"Points\">") + num(l.points)
            + ztr("CompetitionPages", "</td><td class=\"n\" data-label=\"Reprises\">") + num(l.innings)
            + ztr("CompetitionPages", "</td><td class=\"n\" data-label=\"Moyenne générale\">") + Pages::average(l.points, l.innings)
            + ztr("CompetitionPages", "</td><td class=\"n\" data-label=\"Meilleure série\">") + num(l.bestRun)
            + ztr("CompetitionPages", "</td><td class=\"n pm\" data-label=\"Points de match\">") + num(l.matchPoints)
            + QStringLiteral("</td></tr>\n");
    }
    return QStringLiteral("<div class=\"defile\"><table class=\"liste cartes classement\">\n<caption>") + caption
        + ztr("CompetitionPages", "</caption>\n<thead><tr><th scope=\"col\" class=\"n\">Rang</th><th scope=\"col\">Joueur</th>")
        + (withClub ? ztr("CompetitionPages", "<th scope=\"col\">Club</th>") : QString())
        + ztr("CompetitionPages", "<th scope=\"col\" class=\"n\">Matchs</th><th scope=\"col\" class=\"n\">Points</th>"
                         "<th scope=\"col\" class=\"n\">Reprises</th><th scope=\"col\" class=\"n\">Moyenne générale</th>"
                         "<th scope=\"col\" class=\"n\">Meilleure série</th><th scope=\"col\" class=\"n\">Points de match</th>"
                         "</tr></thead>\n<tbody>\n")
        + rows + QStringLiteral("</tbody></table></div>\n");
}

std::vector<comp::StandingLine> finalLines(const comp::FinalRanking &r)
{
    std::vector<comp::StandingLine> out;
    for (const comp::FinalLine &l : r.lines) {
        comp::StandingLine s = l.totals;
        s.rank = l.place;
        s.playerId = l.playerId;
        out.push_back(s);
    }
    return out;
}

QString poolsPart(const comp::Competition &c)
{
    QString out;
    for (size_t i = 0; i < c.pools.size(); ++i) {
        const QString title = c.settings.format == comp::Format::RoundRobin
                                  ? ztr("CompetitionPages", "Classement de la poule")
                                  : ztr("CompetitionPages", "Poule ") + comp::poolName(int(i));
        out += QStringLiteral("<section class=\"poule\">\n")
            + standingsTable(c, comp::poolStandings(c, int(i)), e(title)) + QStringLiteral("</section>\n");
    }
    return out;
}

QString rankingPart(const comp::Competition &c)
{
    if (c.fixtures.empty() || c.settings.format == comp::Format::RoundRobin)
        return QString();
    const comp::FinalRanking r = comp::finalRanking(c);
    return standingsTable(c, finalLines(r),
                          r.complete ? ztr("CompetitionPages", "Classement final") : ztr("CompetitionPages", "Classement provisoire"));
}

QString orderPart(const StoredCompetition &s, bool organiser)
{
    const comp::Competition &c = s.c;
    if (c.fixtures.empty())
        return ztr("CompetitionPages", "<p class=\"vide\">Le tirage n'est pas encore fait.</p>\n");
    QString rows;
    for (const comp::Fixture &f : c.fixtures) {
        const comp::FixtureStatus st = comp::fixtureStatus(c, f);
        const auto r = c.results.find(f.id);
        QString result, table = QStringLiteral("—");
        if (r != c.results.end()) {
            result = e(resultText(r->second));
            if (!r->second.table.isEmpty())
                table = e(r->second.table);
            const ResultInfo info = s.resultInfo.value(f.id);
            if (!info.validated)
                result += ztr("CompetitionPages", " <span class=\"a-valider\">à valider</span>");
            if (info.sheetId > 0)
                result += ztr("CompetitionPages", " <a href=\"/matches/%1\">feuille</a>").arg(info.sheetId);
        }
        const QString w0 = st.winner == 0 ? QStringLiteral(" class=\"gagnant\"") : QString();
        const QString w1 = st.winner == 1 ? QStringLiteral(" class=\"gagnant\"") : QString();
        rows += ztr("CompetitionPages", "<tr id=\"match-%1\" data-state=\"%2\"><td class=\"n\" data-label=\"N°\">%1</td>")
                    .arg(f.id)
                    .arg(int(st.state))
            + ztr("CompetitionPages", "<td data-label=\"Phase\">") + e(phaseText(c, f)) + QStringLiteral("</td>")
            + ztr("CompetitionPages", "<td data-label=\"Joueur 1\"") + w0 + QStringLiteral(">") + slotText(c, st, f, 0)
            + ztr("CompetitionPages", "</td><td data-label=\"Joueur 2\"") + w1 + QStringLiteral(">") + slotText(c, st, f, 1)
            + ztr("CompetitionPages", "</td><td data-label=\"Distance\">") + e(targetText(c, st))
            + ztr("CompetitionPages", "</td><td data-label=\"Table\">") + table + ztr("CompetitionPages", "</td><td data-label=\"État\">")
            + e(stateText(st.state)) + ztr("CompetitionPages", "</td><td data-label=\"Résultat\">") + result
            + (organiser && (st.state == comp::FixtureStatus::State::Ready || st.state == comp::FixtureStatus::State::Played)
                   ? ztr("CompetitionPages", " <a href=\"#saisie-%1\">saisir</a>").arg(f.id)
                   : QString())
            + QStringLiteral("</td></tr>\n");
    }
    return ztr("CompetitionPages", "<div class=\"defile\"><table class=\"liste cartes ordre\">\n<caption>Ordre de jeu</caption>\n"
                          "<thead><tr><th scope=\"col\" class=\"n\">N°</th><th scope=\"col\">Phase</th>"
                          "<th scope=\"col\">Joueur 1</th><th scope=\"col\">Joueur 2</th><th scope=\"col\">Distance</th>"
                          "<th scope=\"col\">Table</th><th scope=\"col\">État</th><th scope=\"col\">Résultat</th>"
                          "</tr></thead>\n<tbody>\n")
        + rows + QStringLiteral("</tbody></table></div>\n");
}

QString settingsLine(const comp::CompetitionSettings &st)
{
    QStringList parts{st.discipline, formatText(st.format)};
    if (st.handicap)
        parts << ztr("CompetitionPages", "distances par moyenne (handicap)");
    else {
        if (st.distance)
            parts << num(st.distance) + ztr("CompetitionPages", " points");
        if (st.inningsLimit)
            parts << num(st.inningsLimit) + ztr("CompetitionPages", " reprises");
    }
    if (!st.tables.isEmpty())
        parts << ztr("CompetitionPages", "tables : ") + st.tables.join(QStringLiteral(", "));
    return e(parts.join(QStringLiteral(" · ")));
}

// The live cards of the competition's tables (assets/club.js, data-tables: a JSON list).
QString liveTables(const comp::CompetitionSettings &st)
{
    QJsonArray names;
    for (const QString &t : st.tables)
        names.append(t);
    return QStringLiteral("<div id=\"tables\" class=\"tables\" data-live=\"all\" data-tables=\"")
        + e(QString::fromUtf8(QJsonDocument(names).toJson(QJsonDocument::Compact)))
        + ztr("CompetitionPages", "\">\n<p class=\"vide\">Aucune table de la compétition ne diffuse pour le moment.</p>\n</div>\n");
}

QString competitionTitle(const StoredCompetition &s)
{
    return s.c.settings.name.isEmpty() ? ztr("CompetitionPages", "Compétition %1").arg(s.id) : s.c.settings.name;
}

// The organiser's menu and the line of who is logged in, with the logout button.
QString organiserHeader(const Context &ctx, const QString &title, const QString &current)
{
    auto item = [&](const char *href, const char *label, const char *key) {
        return QStringLiteral("<li><a href=\"%1\"%2>%3</a></li>")
            .arg(QLatin1String(href),
                 current == QLatin1String(key) ? QStringLiteral(" aria-current=\"page\"") : QString(),
                 ztr("CompetitionPages", label));
    };
    QString h = QStringLiteral("<header><h1>") + e(title) + QStringLiteral("</h1><nav><ul>")
        + item("/organisation/", QT_TRANSLATE_NOOP("CompetitionPages", "Compétitions"), "competitions")
        + item("/organisation/joueurs", QT_TRANSLATE_NOOP("CompetitionPages", "Joueurs"), "joueurs")
        + item("/organisation/journal", QT_TRANSLATE_NOOP("CompetitionPages", "Journal"), "journal")
        + item("/competitions", QT_TRANSLATE_NOOP("CompetitionPages", "Pages publiques"), "public")
        + QStringLiteral("</ul></nav>\n<form method=\"post\" action=\"/organisation/deconnexion\" class=\"deconnexion\">"
                         "<input type=\"hidden\" name=\"jeton\" value=\"")
        + QString::fromLatin1(ctx.formToken) + QStringLiteral("\"><span>") + e(ctx.organiser)
        + ztr("CompetitionPages", "</span> <button type=\"submit\">Se déconnecter</button></form></header>\n");
    if (!ctx.message.isEmpty())
        h += QStringLiteral("<p class=\"message\" role=\"status\">") + e(ctx.message) + QStringLiteral("</p>\n");
    if (!ctx.error.isEmpty())
        h += QStringLiteral("<p class=\"erreur\" role=\"alert\">") + e(ctx.error) + QStringLiteral("</p>\n");
    return h;
}

QString token(const Context &ctx)
{
    return QStringLiteral("<input type=\"hidden\" name=\"jeton\" value=\"") + QString::fromLatin1(ctx.formToken)
        + QStringLiteral("\">");
}

QString field(const QString &label, const QString &name, const QString &value, const QString &extra = QString())
{
    return QStringLiteral("<label>") + label + QStringLiteral(" <input name=\"") + name + QStringLiteral("\" value=\"")
        + e(value) + QStringLiteral("\"") + extra + QStringLiteral("></label>\n");
}

QString numberField(const QString &label, const QString &name, qint64 value, int min, int max)
{
    return field(label, name, num(value),
                 QStringLiteral(" type=\"number\" min=\"%1\" max=\"%2\" inputmode=\"numeric\"").arg(min).arg(max));
}

QString checkbox(const QString &label, const QString &name, bool on)
{
    return QStringLiteral("<label class=\"case\"><input type=\"checkbox\" name=\"") + name
        + QStringLiteral("\" value=\"1\"") + (on ? QStringLiteral(" checked") : QString()) + QStringLiteral("> ")
        + label + QStringLiteral("</label>\n");
}

QString select(const QString &label, const QString &name, const QList<QPair<QString, QString>> &options,
               const QString &current)
{
    QString o;
    for (const auto &[value, text] : options)
        o += QStringLiteral("<option value=\"") + e(value) + QStringLiteral("\"")
            + (value == current ? QStringLiteral(" selected") : QString()) + QStringLiteral(">") + e(text)
            + QStringLiteral("</option>");
    return QStringLiteral("<label>") + label + QStringLiteral(" <select name=\"") + name + QStringLiteral("\">") + o
        + QStringLiteral("</select></label>\n");
}

QString averagesText(const comp::Player &p)
{
    QStringList parts;
    for (auto it = p.referenceAverage.constBegin(); it != p.referenceAverage.constEnd(); ++it)
        parts << it.key() + QStringLiteral(" ") + thousandths(it.value());
    return parts.join(QStringLiteral(", "));
}

} // namespace

QString handicapText(const comp::HandicapTable &table, const QString &discipline)
{
    QStringList lines;
    for (const comp::HandicapRow &r : table)
        if (r.discipline == discipline)
            lines << thousandths(r.fromAverage) + QStringLiteral(" ; ") + num(r.distance) + QStringLiteral(" ; ")
                         + num(r.inningsLimit);
    return lines.join(u'\n');
}

// ---- public ----

QByteArray listPage(const QList<CompetitionSummary> &list)
{
    QString rows;
    for (const CompetitionSummary &s : list)
        rows += ztr("CompetitionPages", "<tr><td data-label=\"Compétition\"><a href=\"/competitions/%1\">").arg(s.id)
            + e(s.name.isEmpty() ? ztr("CompetitionPages", "Compétition %1").arg(s.id) : s.name)
            + ztr("CompetitionPages", "</a></td><td data-label=\"Discipline\">") + e(s.discipline)
            + ztr("CompetitionPages", "</td><td data-label=\"Format\">") + e(formatText(s.format))
            + ztr("CompetitionPages", "</td><td class=\"n\" data-label=\"Joueurs\">") + num(s.players)
            + ztr("CompetitionPages", "</td><td class=\"n\" data-label=\"Matchs joués\">") + num(s.results) + QStringLiteral(" / ")
            + num(s.fixtures) + QStringLiteral("</td></tr>\n");
    const QString body = ztr("CompetitionPages", "<header><h1>Compétitions</h1>") + Pages::menu(QStringLiteral("competitions"))
        + QStringLiteral("</header>\n<main>\n")
        + (list.isEmpty() ? ztr("CompetitionPages", "<p class=\"vide\">Aucune compétition pour le moment.</p>\n")
                          : ztr("CompetitionPages", "<div class=\"defile\"><table class=\"liste cartes\">\n<thead><tr>"
                                           "<th scope=\"col\">Compétition</th><th scope=\"col\">Discipline</th>"
                                           "<th scope=\"col\">Format</th><th scope=\"col\" class=\"n\">Joueurs</th>"
                                           "<th scope=\"col\" class=\"n\">Matchs joués</th></tr></thead>\n<tbody>\n")
                                + rows + QStringLiteral("</tbody></table></div>\n"))
        + ztr("CompetitionPages", "<p><a href=\"/organisation/\">Organisation (connexion)</a></p>\n</main>");
    return Pages::page(ztr("CompetitionPages", "Compétitions — club"), QStringLiteral("competitions"), body, false);
}

QByteArray competitionPage(const StoredCompetition &s)
{
    const comp::Competition &c = s.c;
    const QString title = competitionTitle(s);
    QString body = QStringLiteral("<header><h1>") + e(title) + QStringLiteral("</h1>")
        + Pages::menu(QStringLiteral("competitions")) + QStringLiteral("</header>\n<main data-competition=\"")
        + num(s.id) + QStringLiteral("\">\n<p>") + settingsLine(c.settings) + QStringLiteral("</p>\n<p class=\"liens\">")
        + ztr("CompetitionPages", "<a href=\"/competitions/%1/tv\">Écran de salle</a> · "
                         "<a href=\"/competitions/%1/impression\">Impression</a> · "
                         "<a href=\"/competitions/%1/export.csv\">Export CSV (fédération)</a></p>\n")
              .arg(s.id)
        + ztr("CompetitionPages", "<p class=\"etat-direct\" data-etat>Connexion au direct…</p>\n");
    // Always there (the live connection brings the competition's notices too), shown when
    // the competition names its tables.
    body += QStringLiteral("<section class=\"direct\"") + (c.settings.tables.isEmpty() ? QStringLiteral(" hidden") : QString())
        + ztr("CompetitionPages", "><h2>Tables en direct</h2>\n") + liveTables(c.settings) + QStringLiteral("</section>\n");
    body += QStringLiteral("<div data-part=\"classements\">\n");
    if (!c.pools.empty())
        body += ztr("CompetitionPages", "<h2>Poules</h2>\n") + poolsPart(c);
    const QString ranking = rankingPart(c);
    if (!ranking.isEmpty())
        body += ztr("CompetitionPages", "<h2>Classement</h2>\n") + ranking;
    body += ztr("CompetitionPages", "</div>\n<h2>Matchs</h2>\n<div data-part=\"ordre\">\n") + orderPart(s, false)
        + QStringLiteral("</div>\n</main>");
    return Pages::page(title, QStringLiteral("competition"), body, true);
}

QByteArray tvPage(const StoredCompetition &s, int seconds)
{
    const comp::Competition &c = s.c;
    const QString title = competitionTitle(s);
    QString slides;
    // At most 12 lines a slide, so that the type stays large: a long ranking takes several.
    auto add = [&](const std::vector<comp::StandingLine> &lines, const QString &name) {
        constexpr size_t perSlide = 12;
        for (size_t from = 0; from < std::max<size_t>(lines.size(), 1); from += perSlide) {
            const std::vector<comp::StandingLine> part(lines.begin() + qsizetype(from),
                                                       lines.begin() + qsizetype(std::min(lines.size(), from + perSlide)));
            const QString caption = lines.size() > perSlide
                ? name + QStringLiteral(" (%1–%2)").arg(from + 1).arg(from + part.size())
                : name;
            slides += QStringLiteral("<section class=\"diapo\"><h2>") + e(title) + QStringLiteral("</h2>\n")
                + standingsTable(c, part, e(caption), false) + QStringLiteral("</section>\n");
        }
    };
    for (size_t i = 0; i < c.pools.size(); ++i)
        add(comp::poolStandings(c, int(i)), c.settings.format == comp::Format::RoundRobin
                                                ? ztr("CompetitionPages", "Classement")
                                                : ztr("CompetitionPages", "Poule ") + comp::poolName(int(i)));
    if (!c.fixtures.empty() && c.settings.format != comp::Format::RoundRobin) {
        const comp::FinalRanking r = comp::finalRanking(c);
        add(finalLines(r), r.complete ? ztr("CompetitionPages", "Classement final") : ztr("CompetitionPages", "Classement provisoire"));
    }
    if (slides.isEmpty())
        slides = QStringLiteral("<section class=\"diapo\"><h2>") + e(title)
            + ztr("CompetitionPages", "</h2>\n<p class=\"vide\">Le tirage n'est pas encore fait.</p></section>\n");
    const QString body = QStringLiteral("<main data-competition=\"") + num(s.id) + QStringLiteral("\" data-rotation=\"")
        + num(seconds) + QStringLiteral("\">\n<div data-part=\"diapos\">\n") + slides
        + QStringLiteral("</div>\n<section class=\"diapo diapo-tables\"><h2>") + e(title)
        + ztr("CompetitionPages", " — tables</h2>\n") + liveTables(c.settings)
        + ztr("CompetitionPages", "</section>\n</main>\n<p class=\"etat-direct\" data-etat>Connexion au direct…</p>");
    return Pages::page(title, QStringLiteral("ecran"), body, true);
}

QByteArray printPage(const StoredCompetition &s)
{
    const comp::Competition &c = s.c;
    const QString title = competitionTitle(s);
    QString pages;
    auto results = [&](auto keep) {
        QString rows;
        for (const comp::Fixture &f : c.fixtures) {
            if (!keep(f))
                continue;
            const comp::FixtureStatus st = comp::fixtureStatus(c, f);
            const auto r = c.results.find(f.id);
            QString figures;
            if (r != c.results.end()) {
                const comp::MatchResult &m = r->second;
                figures = QStringLiteral("<td class=\"n\">%1</td><td class=\"n\">%2</td><td class=\"n\">%3</td>"
                                         "<td class=\"n\">%4</td><td class=\"n\">%5</td><td class=\"n\">%6</td>")
                              .arg(num(m.side[0].points), num(m.side[0].innings), num(m.side[0].matchPoints),
                                   num(m.side[1].points), num(m.side[1].innings), num(m.side[1].matchPoints));
            } else {
                figures = QStringLiteral("<td colspan=\"6\">") + e(stateText(st.state)) + QStringLiteral("</td>");
            }
            rows += QStringLiteral("<tr><td class=\"n\">") + num(f.id) + QStringLiteral("</td><td>") + e(phaseText(c, f))
                + QStringLiteral("</td><td>") + slotText(c, st, f, 0) + QStringLiteral("</td><td>") + slotText(c, st, f, 1)
                + QStringLiteral("</td>") + figures + QStringLiteral("</tr>\n");
        }
        return ztr("CompetitionPages", "<table class=\"liste imprime\"><thead><tr><th class=\"n\">N°</th><th>Phase</th>"
                              "<th>Joueur 1</th><th>Joueur 2</th><th class=\"n\">Pts 1</th><th class=\"n\">Rep. 1</th>"
                              "<th class=\"n\">PM 1</th><th class=\"n\">Pts 2</th><th class=\"n\">Rep. 2</th>"
                              "<th class=\"n\">PM 2</th></tr></thead><tbody>\n")
            + rows + QStringLiteral("</tbody></table>\n");
    };
    for (size_t i = 0; i < c.pools.size(); ++i) {
        const QString name = c.settings.format == comp::Format::RoundRobin ? ztr("CompetitionPages", "Poule unique")
                                                                            : ztr("CompetitionPages", "Poule ") + comp::poolName(int(i));
        pages += QStringLiteral("<section class=\"feuille-a4\"><h1>") + e(title) + QStringLiteral("</h1><h2>") + e(name)
            + QStringLiteral("</h2>\n<p>") + settingsLine(c.settings) + QStringLiteral("</p>\n")
            + results([&](const comp::Fixture &f) { return f.stage == comp::Stage::Pool && f.pool == int(i); })
            + standingsTable(c, comp::poolStandings(c, int(i)), ztr("CompetitionPages", "Classement"))
            + QStringLiteral("</section>\n");
    }
    const bool knockout = std::any_of(c.fixtures.begin(), c.fixtures.end(),
                                      [](const comp::Fixture &f) { return f.stage == comp::Stage::Knockout; });
    if (knockout)
        pages += QStringLiteral("<section class=\"feuille-a4\"><h1>") + e(title)
            + ztr("CompetitionPages", "</h1><h2>Tableau final</h2>\n")
            + results([](const comp::Fixture &f) { return f.stage == comp::Stage::Knockout; }) + rankingPart(c)
            + QStringLiteral("</section>\n");
    if (pages.isEmpty())
        pages = QStringLiteral("<section class=\"feuille-a4\"><h1>") + e(title)
            + ztr("CompetitionPages", "</h1><p>Le tirage n'est pas encore fait.</p></section>\n");
    return Pages::page(title + ztr("CompetitionPages", " — impression"), QStringLiteral("impression"), pages, false);
}

// ---- organiser ----

QByteArray loginPage(const QByteArray &formToken, const QString &name, const QString &error)
{
    const QString body =
        ztr("CompetitionPages", "<header><h1>Connexion de l'organisateur</h1>") + Pages::menu(QString())
        + QStringLiteral("</header>\n<main>\n")
        + (error.isEmpty() ? QString() : QStringLiteral("<p class=\"erreur\" role=\"alert\">") + e(error) + QStringLiteral("</p>\n"))
        + QStringLiteral("<form method=\"post\" action=\"/organisation/connexion\" class=\"formulaire\">\n"
                         "<input type=\"hidden\" name=\"jeton\" value=\"")
        + QString::fromLatin1(formToken) + QStringLiteral("\">\n")
        + field(ztr("CompetitionPages", "Nom"), QStringLiteral("nom"), name,
                QStringLiteral(" autocomplete=\"username\" required autocapitalize=\"none\""))
        + ztr("CompetitionPages", "<label>Mot de passe <input type=\"password\" name=\"motdepasse\" autocomplete=\"current-password\" "
                         "required></label>\n<button type=\"submit\">Se connecter</button>\n</form>\n"
                         "<p class=\"discret\">Un compte d'organisateur se crée sur le serveur : "
                         "<code>zelvano-club --organisateur NOM</code>.</p>\n</main>");
    return Pages::page(ztr("CompetitionPages", "Connexion — organisation"), QStringLiteral("organisation"), body, false);
}

QByteArray homePage(const Context &ctx, const QList<CompetitionSummary> &list)
{
    QString rows;
    for (const CompetitionSummary &s : list)
        rows += ztr("CompetitionPages", "<tr><td data-label=\"Compétition\"><a href=\"/organisation/competitions/%1\">").arg(s.id)
            + e(s.name.isEmpty() ? ztr("CompetitionPages", "Compétition %1").arg(s.id) : s.name)
            + ztr("CompetitionPages", "</a></td><td data-label=\"Discipline\">") + e(s.discipline)
            + ztr("CompetitionPages", "</td><td data-label=\"Format\">") + e(formatText(s.format))
            + ztr("CompetitionPages", "</td><td class=\"n\" data-label=\"Joueurs\">") + num(s.players)
            + ztr("CompetitionPages", "</td><td class=\"n\" data-label=\"Matchs joués\">") + num(s.results) + QStringLiteral(" / ")
            + num(s.fixtures) + QStringLiteral("</td></tr>\n");
    const QString body = organiserHeader(ctx, ztr("CompetitionPages", "Organisation"), QStringLiteral("competitions"))
        + ztr("CompetitionPages", "<main>\n<p><a class=\"bouton\" href=\"/organisation/competitions/nouvelle\">"
                         "Nouvelle compétition</a></p>\n")
        + (list.isEmpty() ? ztr("CompetitionPages", "<p class=\"vide\">Aucune compétition pour le moment.</p>\n")
                          : ztr("CompetitionPages", "<div class=\"defile\"><table class=\"liste cartes\">\n<thead><tr>"
                                           "<th scope=\"col\">Compétition</th><th scope=\"col\">Discipline</th>"
                                           "<th scope=\"col\">Format</th><th scope=\"col\" class=\"n\">Joueurs</th>"
                                           "<th scope=\"col\" class=\"n\">Matchs joués</th></tr></thead>\n<tbody>\n")
                                + rows + QStringLiteral("</tbody></table></div>\n"))
        + QStringLiteral("</main>");
    return Pages::page(ztr("CompetitionPages", "Organisation"), QStringLiteral("organisation"), body, false);
}

namespace {
QString playerFields(const comp::Player &p)
{
    QString out = field(ztr("CompetitionPages", "Nom"), QStringLiteral("nom"), p.lastName, QStringLiteral(" required"))
        + field(ztr("CompetitionPages", "Prénom"), QStringLiteral("prenom"), p.firstName)
        + field(ztr("CompetitionPages", "Licence"), QStringLiteral("licence"), p.licence)
        + field(ztr("CompetitionPages", "Club"), QStringLiteral("club"), p.club);
    for (const QString &d : MatchSettings::disciplines()) {
        if (d == MatchSettings::personnalise())
            continue;
        const qint32 v = p.reference(d);
        out += field(ztr("CompetitionPages", "Moyenne ") + e(d), QStringLiteral("moyenne-") + e(d),
                     p.referenceAverage.contains(d) ? thousandths(v) : QString(),
                     QStringLiteral(" inputmode=\"decimal\" placeholder=\"") + thousandths(0) + QStringLiteral("\""));
    }
    return out;
}
} // namespace

QByteArray playersPage(const Context &ctx, const QList<comp::Player> &players, const comp::Player &draft)
{
    QString rows;
    for (const comp::Player &p : players)
        rows += ztr("CompetitionPages", "<tr><td data-label=\"Joueur\"><a href=\"/organisation/joueurs/%1\">").arg(p.id)
            + e(p.displayName()) + ztr("CompetitionPages", "</a></td><td data-label=\"Licence\">") + e(p.licence)
            + ztr("CompetitionPages", "</td><td data-label=\"Club\">") + e(p.club)
            + ztr("CompetitionPages", "</td><td data-label=\"Moyennes\">") + e(averagesText(p)) + QStringLiteral("</td></tr>\n");
    const QString body = organiserHeader(ctx, ztr("CompetitionPages", "Joueurs"), QStringLiteral("joueurs"))
        + QStringLiteral("<main>\n")
        + (players.isEmpty() ? ztr("CompetitionPages", "<p class=\"vide\">Aucun joueur enregistré.</p>\n")
                             : ztr("CompetitionPages", "<div class=\"defile\"><table class=\"liste cartes\" id=\"liste-joueurs\">\n"
                                              "<thead><tr><th scope=\"col\">Joueur</th><th scope=\"col\">Licence</th>"
                                              "<th scope=\"col\">Club</th><th scope=\"col\">Moyennes</th></tr></thead>\n<tbody>\n")
                                   + rows + QStringLiteral("</tbody></table></div>\n"))
        + ztr("CompetitionPages", "<h2>Ajouter un joueur</h2>\n<form method=\"post\" action=\"/organisation/joueurs\" "
                         "class=\"formulaire\">\n")
        + token(ctx) + playerFields(draft)
        + ztr("CompetitionPages", "<button type=\"submit\">Ajouter</button>\n</form>\n"
                         "<h2>Importer une liste</h2>\n"
                         "<p>Un fichier CSV (séparateur « ; » ou « , », UTF-8 ou Windows-1252) dont la première ligne "
                         "nomme les colonnes : <code>Nom;Prénom;Licence;Club;Moyenne Libre;Moyenne Cadre 47/2;…</code> "
                         "(une colonne « Moyenne » par discipline, virgule ou point décimal). Sans colonne « Prénom », "
                         "le nom s'écrit « NOM Prénom ». Un joueur dont la licence est connue est mis à jour. "
                         "Une seule ligne fautive et rien n'est importé.</p>\n"
                         "<form method=\"post\" action=\"/organisation/joueurs/import\" enctype=\"multipart/form-data\" "
                         "class=\"formulaire\">\n")
        + token(ctx)
        + ztr("CompetitionPages", "<label>Fichier <input type=\"file\" name=\"fichier\" accept=\".csv,text/csv,text/plain\" "
                         "required></label>\n<button type=\"submit\">Importer</button>\n</form>\n</main>");
    return Pages::page(ztr("CompetitionPages", "Joueurs — organisation"), QStringLiteral("organisation"), body, false);
}

QByteArray playerPage(const Context &ctx, const comp::Player &p)
{
    const QString body = organiserHeader(ctx, p.displayName(), QStringLiteral("joueurs"))
        + QStringLiteral("<main>\n<form method=\"post\" action=\"/organisation/joueurs/%1\" class=\"formulaire\">\n").arg(p.id)
        + token(ctx) + playerFields(p)
        + ztr("CompetitionPages", "<button type=\"submit\">Enregistrer</button>\n</form>\n"
                         "<p><a href=\"/organisation/joueurs\">Retour aux joueurs</a></p>\n</main>");
    return Pages::page(p.displayName() + ztr("CompetitionPages", " — organisation"), QStringLiteral("organisation"), body, false);
}

QByteArray competitionFormPage(const Context &ctx, const QList<comp::Player> &players, const CompetitionForm &form)
{
    const comp::CompetitionSettings &st = form.settings;
    QList<QPair<QString, QString>> disciplines;
    for (const QString &d : MatchSettings::disciplines())
        if (d != MatchSettings::personnalise())
            disciplines.append({d, d});
    QString body = organiserHeader(ctx, form.id ? ztr("CompetitionPages", "Réglages de la compétition")
                                                : ztr("CompetitionPages", "Nouvelle compétition"),
                                   QStringLiteral("competitions"))
        + QStringLiteral("<main>\n<form method=\"post\" action=\"")
        + (form.id ? QStringLiteral("/organisation/competitions/%1/reglages").arg(form.id)
                   : QStringLiteral("/organisation/competitions"))
        + QStringLiteral("\" class=\"formulaire\" id=\"formulaire-competition\">\n") + token(ctx)
        + ztr("CompetitionPages", "<fieldset><legend>La compétition</legend>\n")
        + field(ztr("CompetitionPages", "Titre"), QStringLiteral("titre"), st.name, QStringLiteral(" required maxlength=\"200\""))
        + select(ztr("CompetitionPages", "Discipline"), QStringLiteral("discipline"), disciplines, st.discipline);
    if (form.drawn)
        body += ztr("CompetitionPages", "<p>Format : ") + e(formatText(st.format)) + ztr("CompetitionPages", ", poules de ")
            + num(st.poolSize) + ztr("CompetitionPages", " (fixés par le tirage)</p>\n");
    else
        body += select(ztr("CompetitionPages", "Format"), QStringLiteral("format"),
                       {{QStringLiteral("poule-unique"), formatText(comp::Format::RoundRobin)},
                        {QStringLiteral("poules-puis-tableau"), formatText(comp::Format::PoolsThenKnockout)},
                        {QStringLiteral("tableau"), formatText(comp::Format::Knockout)}},
                       st.format == comp::Format::RoundRobin          ? QStringLiteral("poule-unique")
                       : st.format == comp::Format::PoolsThenKnockout ? QStringLiteral("poules-puis-tableau")
                                                                       : QStringLiteral("tableau"))
            + numberField(ztr("CompetitionPages", "Joueurs par poule"), QStringLiteral("taille-poules"), st.poolSize, 3, 8);
    body += select(ztr("CompetitionPages", "Qualifiés par poule"), QStringLiteral("qualifies"),
                   {{QStringLiteral("1"), QStringLiteral("1")}, {QStringLiteral("2"), QStringLiteral("2")}},
                   num(st.qualifiersPerPool))
        + checkbox(ztr("CompetitionPages", "Match pour la 3e place"), QStringLiteral("petite-finale"), st.thirdPlaceMatch)
        + select(ztr("CompetitionPages", "Égalité dans le tableau final"), QStringLiteral("departage"),
                 {{QStringLiteral("reprises"), ztr("CompetitionPages", "Reprises supplémentaires")},
                  {QStringLiteral("arbitre"), ztr("CompetitionPages", "Vainqueur désigné par l'arbitre")}},
                 st.drawDecider == comp::DrawDecider::Referee ? QStringLiteral("arbitre") : QStringLiteral("reprises"))
        + select(ztr("CompetitionPages", "Matchs d'un joueur qui abandonne"), QStringLiteral("forfaits"),
                 {{QStringLiteral("compte"), ztr("CompetitionPages", "Comptés forfaits (2 points à l'adversaire)")},
                  {QStringLiteral("annule"), ztr("CompetitionPages", "Annulés (retirés du classement)")}},
                 st.forfeitMode == comp::ForfeitMode::Voided ? QStringLiteral("annule") : QStringLiteral("compte"))
        + ztr("CompetitionPages", "<label>Tables (une par ligne, telles qu'elles diffusent) <textarea name=\"tables\" rows=\"3\">")
        + e(form.tablesText) + QStringLiteral("</textarea></label>\n</fieldset>\n")
        + ztr("CompetitionPages", "<fieldset><legend>Distance et reprises</legend>\n")
        + numberField(ztr("CompetitionPages", "Distance (points)"), QStringLiteral("distance"), st.distance, 0, comp::maxDistance)
        + numberField(ztr("CompetitionPages", "Limite de reprises (0 : aucune)"), QStringLiteral("reprises"), st.inningsLimit, 0,
                      comp::maxInningsLimit)
        + checkbox(ztr("CompetitionPages", "Reprise d'égalisation"), QStringLiteral("egalisation"), st.egalisation)
        + checkbox(ztr("CompetitionPages", "Handicap : distance et limite de chacun selon sa moyenne de référence"),
                   QStringLiteral("handicap"), st.handicap)
        + ztr("CompetitionPages", "<label>Barème du handicap pour la discipline (une ligne par palier : "
                         "<code>moyenne à partir de ; distance ; reprises</code>, par ex. <code>0,000 ; 40 ; 30</code>) "
                         "<textarea name=\"bareme\" rows=\"5\">")
        + e(form.handicapText) + QStringLiteral("</textarea></label>\n</fieldset>\n")
        + ztr("CompetitionPages", "<fieldset><legend>Temps de coup</legend>\n")
        + numberField(ztr("CompetitionPages", "Secondes par coup (0 : sans)"), QStringLiteral("temps-coup"), st.tempsCoup, 0, 3600)
        + numberField(ztr("CompetitionPages", "Alerte à (secondes restantes)"), QStringLiteral("alerte-coup"), st.alerteCoup, 0, 3600)
        + numberField(ztr("CompetitionPages", "Prolongations par joueur"), QStringLiteral("prolongations"), st.prolongations, 0, 99)
        + checkbox(ztr("CompetitionPages", "Prolongation automatique quand le temps est écoulé"), QStringLiteral("prolongation-auto"),
                   st.prolongationAuto)
        + QStringLiteral("</fieldset>\n");
    if (!form.drawn) {
        QString boxes;
        for (const comp::Player &p : players)
            boxes += QStringLiteral("<label class=\"case\"><input type=\"checkbox\" name=\"joueur\" value=\"%1\"%2> ")
                         .arg(p.id)
                         .arg(form.chosen.contains(p.id) ? QStringLiteral(" checked") : QString())
                + e(p.displayName()) + (p.club.isEmpty() ? QString() : QStringLiteral(" <span class=\"discret\">") + e(p.club) + QStringLiteral("</span>"))
                + QStringLiteral("</label>\n");
        body += ztr("CompetitionPages", "<fieldset class=\"joueurs-choisis\"><legend>Joueurs</legend>\n")
            + (boxes.isEmpty() ? ztr("CompetitionPages", "<p class=\"vide\">Aucun joueur : <a href=\"/organisation/joueurs\">"
                                                "ajoutez-en ou importez une liste</a>.</p>\n")
                               : boxes)
            + QStringLiteral("</fieldset>\n");
    }
    body += ztr("CompetitionPages", "<fieldset><legend>Export pour la fédération (facultatif)</legend>\n")
        + field(QStringLiteral("NOMBD"), QStringLiteral("ffb-nombd"), form.ffbNombd)
        + field(ztr("CompetitionPages", "Mode de jeu (vide : la discipline)"), QStringLiteral("ffb-mode"), form.ffbMode)
        + QStringLiteral("</fieldset>\n<button type=\"submit\">")
        + (form.id ? ztr("CompetitionPages", "Enregistrer les réglages") : ztr("CompetitionPages", "Créer la compétition"))
        + QStringLiteral("</button>\n</form>\n</main>");
    return Pages::page(ztr("CompetitionPages", "Compétition — organisation"), QStringLiteral("organisation"), body, false);
}

QByteArray managePage(const Context &ctx, const StoredCompetition &s)
{
    const comp::Competition &c = s.c;
    const QString title = competitionTitle(s);
    const QString base = QStringLiteral("/organisation/competitions/%1/").arg(s.id);
    auto action = [&](const QString &what, const QString &label, const QString &fields = QString()) {
        return QStringLiteral("<form method=\"post\" action=\"") + base + what + QStringLiteral("\" class=\"action\">")
            + token(ctx) + fields + QStringLiteral("<button type=\"submit\">") + label + QStringLiteral("</button></form>\n");
    };
    QString body = organiserHeader(ctx, title, QStringLiteral("competitions")) + QStringLiteral("<main>\n<p>")
        + settingsLine(c.settings) + QStringLiteral("</p>\n<p class=\"liens\"><a href=\"") + base
        + QStringLiteral("reglages\">") + ztr("CompetitionPages", "Réglages</a> · <a href=\"/competitions/%1\">Page publique</a> · "
                         "<a href=\"/competitions/%1/tv\">Écran de salle</a> · "
                         "<a href=\"/competitions/%1/impression\">Impression</a> · "
                         "<a href=\"/competitions/%1/export.csv\">Export CSV</a></p>\n")
              .arg(s.id);

    // The draw.
    const bool hasKnockout = std::any_of(c.fixtures.begin(), c.fixtures.end(),
                                         [](const comp::Fixture &f) { return f.stage == comp::Stage::Knockout; });
    if (c.results.empty())
        body += action(QStringLiteral("tirage"),
                       c.fixtures.empty() ? (c.settings.format == comp::Format::Knockout ? ztr("CompetitionPages", "Tirer le tableau")
                                                                                         : ztr("CompetitionPages", "Tirer les poules"))
                                          : ztr("CompetitionPages", "Refaire le tirage"));
    if (c.settings.format == comp::Format::PoolsThenKnockout && !c.pools.empty() && !hasKnockout)
        body += action(QStringLiteral("tableau"), ztr("CompetitionPages", "Lancer le tableau final"),
                       select(ztr("CompetitionPages", "Qualifiés par poule"), QStringLiteral("qualifies"),
                              {{QStringLiteral("1"), QStringLiteral("1")}, {QStringLiteral("2"), QStringLiteral("2")}},
                              num(c.settings.qualifiersPerPool))
                           + checkbox(ztr("CompetitionPages", "Match pour la 3e place"), QStringLiteral("petite-finale"),
                                      c.settings.thirdPlaceMatch));

    // The players, with the withdrawal.
    QString players;
    for (const comp::Player &p : c.players) {
        const bool out = c.withdrawn.count(p.id) > 0;
        players += QStringLiteral("<li>") + e(p.displayName())
            + (p.club.isEmpty() ? QString() : QStringLiteral(" <span class=\"discret\">") + e(p.club) + QStringLiteral("</span>"))
            + QStringLiteral(" <span class=\"discret\">") + e(thousandths(p.reference(c.settings.discipline)))
            + QStringLiteral("</span>")
            + (out ? ztr("CompetitionPages", " <strong>(abandon)</strong>")
                   : (c.fixtures.empty() ? QString()
                                         : action(QStringLiteral("forfait"), ztr("CompetitionPages", "Abandon"),
                                                  QStringLiteral("<input type=\"hidden\" name=\"joueur\" value=\"%1\">").arg(p.id))))
            + QStringLiteral("</li>\n");
    }
    body += ztr("CompetitionPages", "<h2>Joueurs (%1)</h2>\n<ul class=\"inscrits\">\n").arg(c.players.size()) + players
        + QStringLiteral("</ul>\n");

    if (!c.pools.empty())
        body += ztr("CompetitionPages", "<h2>Poules</h2>\n") + poolsPart(c);
    const QString ranking = rankingPart(c);
    if (!ranking.isEmpty())
        body += ztr("CompetitionPages", "<h2>Classement</h2>\n") + ranking;
    body += ztr("CompetitionPages", "<h2>Matchs</h2>\n") + orderPart(s, true);

    // A result typed from a paper sheet, for every match that can be played or corrected.
    QString forms;
    QList<QPair<QString, QString>> tables{{QString(), QStringLiteral("—")}};
    for (const QString &t : c.settings.tables)
        tables.append({t, t});
    for (const comp::Fixture &f : c.fixtures) {
        const comp::FixtureStatus st = comp::fixtureStatus(c, f);
        if (st.state != comp::FixtureStatus::State::Ready && st.state != comp::FixtureStatus::State::Played)
            continue;
        const auto r = c.results.find(f.id);
        const comp::MatchResult m = r != c.results.end() ? r->second : comp::MatchResult();
        const ResultInfo info = s.resultInfo.value(f.id);
        auto side = [&](int i) {
            const QString k = num(i + 1);
            return QStringLiteral("<fieldset class=\"cote\"><legend>") + e(playerName(c, st.player[i]))
                + QStringLiteral("</legend>\n")
                + numberField(ztr("CompetitionPages", "Points"), QStringLiteral("points") + k, m.side[i].points, 0, 99999)
                + numberField(ztr("CompetitionPages", "Reprises"), QStringLiteral("reprises") + k, m.side[i].innings, 0, 9999)
                + numberField(ztr("CompetitionPages", "Meilleure série"), QStringLiteral("serie") + k, m.side[i].bestRun, 0, 99999)
                + QStringLiteral("</fieldset>\n");
        };
        QString extra;
        if (f.stage == comp::Stage::Knockout) {
            if (c.settings.drawDecider == comp::DrawDecider::FurtherInnings)
                extra = ztr("CompetitionPages", "<fieldset class=\"departage\"><legend>En cas d'égalité : reprises supplémentaires"
                                       "</legend>\n")
                    + numberField(ztr("CompetitionPages", "Reprises jouées"), QStringLiteral("rep-sup"), m.extraInnings, 0, 999)
                    + numberField(ztr("CompetitionPages", "Points joueur 1"), QStringLiteral("pts-sup1"), m.extraPoints[0], 0, 99999)
                    + numberField(ztr("CompetitionPages", "Points joueur 2"), QStringLiteral("pts-sup2"), m.extraPoints[1], 0, 99999)
                    + QStringLiteral("</fieldset>\n");
            else
                extra = select(ztr("CompetitionPages", "En cas d'égalité, vainqueur désigné par l'arbitre"), QStringLiteral("arbitre"),
                               {{QString(), QStringLiteral("—")}, {QStringLiteral("1"), playerName(c, st.player[0])},
                                {QStringLiteral("2"), playerName(c, st.player[1])}},
                               m.decidedBy == comp::Decision::Referee && m.winner >= 0 ? num(m.winner + 1) : QString());
        }
        forms += ztr("CompetitionPages", "<section class=\"saisie\" id=\"saisie-%1\"><h3>Match %1 · ").arg(f.id) + e(phaseText(c, f))
            + QStringLiteral(" · ") + e(playerName(c, st.player[0])) + QStringLiteral(" – ")
            + e(playerName(c, st.player[1])) + QStringLiteral("</h3>\n<p class=\"discret\">") + e(targetText(c, st))
            + QStringLiteral("</p>\n<form method=\"post\" action=\"") + base
            + QStringLiteral("resultat\" class=\"formulaire resultat-saisie\">") + token(ctx)
            + QStringLiteral("<input type=\"hidden\" name=\"match\" value=\"%1\">\n").arg(f.id) + side(0) + side(1) + extra
            + select(ztr("CompetitionPages", "Table"), QStringLiteral("table"), tables, m.table)
            + field(ztr("CompetitionPages", "Date du match"), QStringLiteral("date"),
                    (m.date.isValid() ? m.date : QDate::currentDate()).toString(Qt::ISODate),
                    QStringLiteral(" type=\"date\""))
            + QStringLiteral("<button type=\"submit\">")
            + (r != c.results.end() ? ztr("CompetitionPages", "Corriger le résultat") : ztr("CompetitionPages", "Enregistrer le résultat"))
            + QStringLiteral("</button></form>\n")
            + (r != c.results.end() && !info.validated
                   ? action(QStringLiteral("valider"), ztr("CompetitionPages", "Valider le résultat"),
                            QStringLiteral("<input type=\"hidden\" name=\"match\" value=\"%1\">").arg(f.id))
                   : QString())
            + QStringLiteral("</section>\n");
    }
    if (!forms.isEmpty())
        body += ztr("CompetitionPages", "<h2>Saisie des résultats (feuilles papier)</h2>\n") + forms;
    body += QStringLiteral("</main>");
    return Pages::page(title + ztr("CompetitionPages", " — organisation"), QStringLiteral("organisation"), body, false);
}

QByteArray auditPage(const Context &ctx, const QList<AuditEntry> &entries)
{
    QString rows;
    for (const AuditEntry &a : entries) {
        const QDateTime t = QDateTime::fromString(a.at, Qt::ISODateWithMs);
        rows += ztr("CompetitionPages", "<tr><td data-label=\"Quand\">")
            + e(t.isValid() ? t.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : a.at)
            + ztr("CompetitionPages", "</td><td data-label=\"Qui\">") + e(a.organiser) + ztr("CompetitionPages", "</td><td data-label=\"Adresse\">")
            + e(a.address) + ztr("CompetitionPages", "</td><td data-label=\"Action\">") + e(a.action)
            + ztr("CompetitionPages", "</td><td data-label=\"Détail\">") + e(a.detail) + QStringLiteral("</td></tr>\n");
    }
    const QString body = organiserHeader(ctx, ztr("CompetitionPages", "Journal des actions"), QStringLiteral("journal"))
        + ztr("CompetitionPages", "<main>\n<div class=\"defile\"><table class=\"liste cartes\" id=\"journal\">\n<thead><tr>"
                         "<th scope=\"col\">Quand</th><th scope=\"col\">Qui</th><th scope=\"col\">Adresse</th>"
                         "<th scope=\"col\">Action</th><th scope=\"col\">Détail</th></tr></thead>\n<tbody>\n")
        + rows + QStringLiteral("</tbody></table></div>\n</main>");
    return Pages::page(ztr("CompetitionPages", "Journal — organisation"), QStringLiteral("organisation"), body, false);
}

} // namespace CompetitionPages
