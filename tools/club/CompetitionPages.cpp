#include "CompetitionPages.h"

#include "AverageText.h"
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

// A reference average or a handicap row's "from": thousandths as "2,345".
QString thousandths(qint32 v)
{
    return averageText(v, 1000);
}

QString formatText(comp::Format f)
{
    switch (f) {
    case comp::Format::RoundRobin: return QStringLiteral("Poule unique");
    case comp::Format::PoolsThenKnockout: return QStringLiteral("Poules puis tableau final");
    case comp::Format::Knockout: return QStringLiteral("Tableau final seul");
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
    return comp::phaseName(c, f);
}

QString slotText(const comp::Competition &c, const comp::FixtureStatus &st, const comp::Fixture &f, int side)
{
    if (st.player[side] >= 0)
        return e(playerName(c, st.player[side]));
    const comp::Slot &s = f.slot[side];
    switch (s.kind) {
    case comp::Slot::Kind::WinnerOf: return QStringLiteral("<span class=\"discret\">Vainqueur du match %1</span>").arg(s.ref);
    case comp::Slot::Kind::LoserOf: return QStringLiteral("<span class=\"discret\">Perdant du match %1</span>").arg(s.ref);
    case comp::Slot::Kind::Bye: return QStringLiteral("<span class=\"discret\">Exempt</span>");
    case comp::Slot::Kind::Player: return e(playerName(c, s.ref));
    }
    return QString();
}

QString stateText(comp::FixtureStatus::State s)
{
    using S = comp::FixtureStatus::State;
    switch (s) {
    case S::Waiting: return QStringLiteral("En attente");
    case S::Ready: return QStringLiteral("À jouer");
    case S::Played: return QStringLiteral("Joué");
    case S::Forfeit: return QStringLiteral("Forfait");
    case S::Walkover: return QStringLiteral("Qualifié d'office");
    case S::Void: return QStringLiteral("Annulé");
    }
    return QString();
}

// "120 / 90 points · 30 reprises" for the two players of a fixture; empty while unknown.
QString targetText(const comp::Competition &c, const comp::FixtureStatus &st)
{
    const comp::Player *a = c.player(st.player[0]), *b = c.player(st.player[1]);
    if (!a || !b)
        return QString();
    return comp::targetText(comp::matchTarget(c.settings, *a, *b));
}

QString resultText(const comp::MatchResult &r)
{
    QString t = num(r.side[0].points) + QStringLiteral(" – ") + num(r.side[1].points) + QStringLiteral(" en ")
        + num(std::max(r.side[0].innings, r.side[1].innings)) + QStringLiteral(" rep.");
    if (r.decidedBy == comp::Decision::FurtherInnings)
        t += QStringLiteral(" (départagé aux reprises supplémentaires : %1 – %2 en %3)")
                 .arg(num(r.extraPoints[0]), num(r.extraPoints[1]), num(r.extraInnings));
    else if (r.decidedBy == comp::Decision::Referee)
        t += QStringLiteral(" (vainqueur désigné par l'arbitre)");
    return t;
}

QString standingsTable(const comp::Competition &c, const std::vector<comp::StandingLine> &lines,
                       const QString &caption, bool withClub = true)
{
    QString rows;
    for (const comp::StandingLine &l : lines) {
        const comp::Player *p = c.player(l.playerId);
        rows += QStringLiteral("<tr><td class=\"n\" data-label=\"Rang\">") + num(l.rank)
            + QStringLiteral("</td><td data-label=\"Joueur\">") + e(p ? p->displayName() : QString())
            + (l.withdrawn ? QStringLiteral(" <span class=\"discret\">(forfait)</span>") : QString())
            + QStringLiteral("</td>")
            + (withClub ? QStringLiteral("<td data-label=\"Club\">") + e(p ? p->club : QString()) + QStringLiteral("</td>")
                        : QString())
            + QStringLiteral("<td class=\"n\" data-label=\"Matchs\">") + num(l.matches)
            + QStringLiteral("</td><td class=\"n\" data-label=\"Points\">") + num(l.points)
            + QStringLiteral("</td><td class=\"n\" data-label=\"Reprises\">") + num(l.innings)
            + QStringLiteral("</td><td class=\"n\" data-label=\"Moyenne générale\">") + l.averageText()
            + QStringLiteral("</td><td class=\"n\" data-label=\"Meilleure série\">") + num(l.bestRun)
            + QStringLiteral("</td><td class=\"n pm\" data-label=\"Points de match\">") + num(l.matchPoints)
            + QStringLiteral("</td></tr>\n");
    }
    return QStringLiteral("<div class=\"defile\"><table class=\"liste cartes classement\">\n<caption>") + caption
        + QStringLiteral("</caption>\n<thead><tr><th scope=\"col\" class=\"n\">Rang</th><th scope=\"col\">Joueur</th>")
        + (withClub ? QStringLiteral("<th scope=\"col\">Club</th>") : QString())
        + QStringLiteral("<th scope=\"col\" class=\"n\">Matchs</th><th scope=\"col\" class=\"n\">Points</th>"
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
                                  ? QStringLiteral("Classement de la poule")
                                  : QStringLiteral("Poule ") + comp::poolName(int(i));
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
                          r.complete ? QStringLiteral("Classement final") : QStringLiteral("Classement provisoire"));
}

QString orderPart(const StoredCompetition &s, bool organiser)
{
    const comp::Competition &c = s.c;
    if (c.fixtures.empty())
        return QStringLiteral("<p class=\"vide\">Le tirage n'est pas encore fait.</p>\n");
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
                result += QStringLiteral(" <span class=\"a-valider\">à valider</span>");
            if (info.sheetId > 0)
                result += QStringLiteral(" <a href=\"/matches/%1\">feuille</a>").arg(info.sheetId);
        }
        // Where a table took it: "proposé à Billard 1", "refusé par Billard 2", "en cours",
        // "terminé" (the fixture's own state otherwise, and once it is decided otherwise).
        QString state = e(stateText(st.state));
        const auto at = s.tables.constFind(f.id);
        if (at != s.tables.constEnd() && !at->text().isEmpty()) {
            const bool ready = st.state == comp::FixtureStatus::State::Ready;
            const bool finished = at->state == TableStore::State::finished();
            if (ready != finished) {
                state = QStringLiteral("<span class=\"etat-table\">") + e(at->text()) + QStringLiteral("</span>");
                if (r == c.results.end())
                    table = e(at->table);
            }
        }
        const QString w0 = st.winner == 0 ? QStringLiteral(" class=\"gagnant\"") : QString();
        const QString w1 = st.winner == 1 ? QStringLiteral(" class=\"gagnant\"") : QString();
        rows += QStringLiteral("<tr id=\"match-%1\" data-state=\"%2\"><td class=\"n\" data-label=\"N°\">%1</td>")
                    .arg(f.id)
                    .arg(int(st.state))
            + QStringLiteral("<td data-label=\"Phase\">") + e(phaseText(c, f)) + QStringLiteral("</td>")
            + QStringLiteral("<td data-label=\"Joueur 1\"") + w0 + QStringLiteral(">") + slotText(c, st, f, 0)
            + QStringLiteral("</td><td data-label=\"Joueur 2\"") + w1 + QStringLiteral(">") + slotText(c, st, f, 1)
            + QStringLiteral("</td><td data-label=\"Distance\">") + e(targetText(c, st))
            + QStringLiteral("</td><td data-label=\"Table\">") + table + QStringLiteral("</td><td data-label=\"État\">")
            + state + QStringLiteral("</td><td data-label=\"Résultat\">") + result
            + (organiser && (st.state == comp::FixtureStatus::State::Ready || st.state == comp::FixtureStatus::State::Played)
                   ? QStringLiteral(" <a href=\"#saisie-%1\">saisir</a>").arg(f.id)
                   : QString())
            + QStringLiteral("</td></tr>\n");
    }
    return QStringLiteral("<div class=\"defile\"><table class=\"liste cartes ordre\">\n<caption>Ordre de jeu</caption>\n"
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
        parts << QStringLiteral("distances par moyenne (handicap)");
    else {
        if (st.distance)
            parts << num(st.distance) + QStringLiteral(" points");
        if (st.inningsLimit)
            parts << num(st.inningsLimit) + QStringLiteral(" reprises");
    }
    if (!st.tables.isEmpty())
        parts << QStringLiteral("tables : ") + st.tables.join(QStringLiteral(", "));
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
        + QStringLiteral("\">\n<p class=\"vide\">Aucune table de la compétition ne diffuse pour le moment.</p>\n</div>\n");
}

QString competitionTitle(const StoredCompetition &s)
{
    return s.c.settings.name.isEmpty() ? QStringLiteral("Compétition %1").arg(s.id) : s.c.settings.name;
}

// The organiser's menu and the line of who is logged in, with the logout button.
QString organiserHeader(const Context &ctx, const QString &title, const QString &current)
{
    auto item = [&](const char *href, const char *label, const char *key) {
        return QStringLiteral("<li><a href=\"%1\"%2>%3</a></li>")
            .arg(QLatin1String(href),
                 current == QLatin1String(key) ? QStringLiteral(" aria-current=\"page\"") : QString(),
                 QString::fromUtf8(label));
    };
    QString h = QStringLiteral("<header><h1>") + e(title) + QStringLiteral("</h1><nav><ul>")
        + item("/organisation/", "Compétitions", "competitions") + item("/organisation/joueurs", "Joueurs", "joueurs")
        + item("/organisation/journal", "Journal", "journal") + item("/competitions", "Pages publiques", "public")
        + QStringLiteral("</ul></nav>\n<form method=\"post\" action=\"/organisation/deconnexion\" class=\"deconnexion\">"
                         "<input type=\"hidden\" name=\"jeton\" value=\"")
        + QString::fromLatin1(ctx.formToken) + QStringLiteral("\"><span>") + e(ctx.organiser)
        + QStringLiteral("</span> <button type=\"submit\">Se déconnecter</button></form></header>\n");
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
        rows += QStringLiteral("<tr><td data-label=\"Compétition\"><a href=\"/competitions/%1\">").arg(s.id)
            + e(s.name.isEmpty() ? QStringLiteral("Compétition %1").arg(s.id) : s.name)
            + QStringLiteral("</a></td><td data-label=\"Discipline\">") + e(s.discipline)
            + QStringLiteral("</td><td data-label=\"Format\">") + e(formatText(s.format))
            + QStringLiteral("</td><td class=\"n\" data-label=\"Joueurs\">") + num(s.players)
            + QStringLiteral("</td><td class=\"n\" data-label=\"Matchs joués\">") + num(s.results) + QStringLiteral(" / ")
            + num(s.fixtures) + QStringLiteral("</td></tr>\n");
    const QString body = QStringLiteral("<header><h1>Compétitions</h1>") + Pages::menu(QStringLiteral("competitions"))
        + QStringLiteral("</header>\n<main>\n")
        + (list.isEmpty() ? QStringLiteral("<p class=\"vide\">Aucune compétition pour le moment.</p>\n")
                          : QStringLiteral("<div class=\"defile\"><table class=\"liste cartes\">\n<thead><tr>"
                                           "<th scope=\"col\">Compétition</th><th scope=\"col\">Discipline</th>"
                                           "<th scope=\"col\">Format</th><th scope=\"col\" class=\"n\">Joueurs</th>"
                                           "<th scope=\"col\" class=\"n\">Matchs joués</th></tr></thead>\n<tbody>\n")
                                + rows + QStringLiteral("</tbody></table></div>\n"))
        + QStringLiteral("<p><a href=\"/organisation/\">Organisation (connexion)</a></p>\n</main>");
    return Pages::page(QStringLiteral("Compétitions — club"), QStringLiteral("competitions"), body, false);
}

QByteArray competitionPage(const StoredCompetition &s)
{
    const comp::Competition &c = s.c;
    const QString title = competitionTitle(s);
    QString body = QStringLiteral("<header><h1>") + e(title) + QStringLiteral("</h1>")
        + Pages::menu(QStringLiteral("competitions")) + QStringLiteral("</header>\n<main data-competition=\"")
        + num(s.id) + QStringLiteral("\">\n<p>") + settingsLine(c.settings) + QStringLiteral("</p>\n<p class=\"liens\">")
        + QStringLiteral("<a href=\"/competitions/%1/tv\">Écran de salle</a> · "
                         "<a href=\"/competitions/%1/impression\">Impression</a> · "
                         "<a href=\"/competitions/%1/export.csv\">Export CSV (fédération)</a></p>\n")
              .arg(s.id)
        + QStringLiteral("<p class=\"etat-direct\" data-etat>Connexion au direct…</p>\n");
    // Always there (the live connection brings the competition's notices too), shown when
    // the competition names its tables.
    body += QStringLiteral("<section class=\"direct\"") + (c.settings.tables.isEmpty() ? QStringLiteral(" hidden") : QString())
        + QStringLiteral("><h2>Tables en direct</h2>\n") + liveTables(c.settings) + QStringLiteral("</section>\n");
    body += QStringLiteral("<div data-part=\"classements\">\n");
    if (!c.pools.empty())
        body += QStringLiteral("<h2>Poules</h2>\n") + poolsPart(c);
    const QString ranking = rankingPart(c);
    if (!ranking.isEmpty())
        body += QStringLiteral("<h2>Classement</h2>\n") + ranking;
    body += QStringLiteral("</div>\n<h2>Matchs</h2>\n<div data-part=\"ordre\">\n") + orderPart(s, false)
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
                                                ? QStringLiteral("Classement")
                                                : QStringLiteral("Poule ") + comp::poolName(int(i)));
    if (!c.fixtures.empty() && c.settings.format != comp::Format::RoundRobin) {
        const comp::FinalRanking r = comp::finalRanking(c);
        add(finalLines(r), r.complete ? QStringLiteral("Classement final") : QStringLiteral("Classement provisoire"));
    }
    if (slides.isEmpty())
        slides = QStringLiteral("<section class=\"diapo\"><h2>") + e(title)
            + QStringLiteral("</h2>\n<p class=\"vide\">Le tirage n'est pas encore fait.</p></section>\n");
    const QString body = QStringLiteral("<main data-competition=\"") + num(s.id) + QStringLiteral("\" data-rotation=\"")
        + num(seconds) + QStringLiteral("\">\n<div data-part=\"diapos\">\n") + slides
        + QStringLiteral("</div>\n<section class=\"diapo diapo-tables\"><h2>") + e(title)
        + QStringLiteral(" — tables</h2>\n") + liveTables(c.settings)
        + QStringLiteral("</section>\n</main>\n<p class=\"etat-direct\" data-etat>Connexion au direct…</p>");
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
        return QStringLiteral("<table class=\"liste imprime\"><thead><tr><th class=\"n\">N°</th><th>Phase</th>"
                              "<th>Joueur 1</th><th>Joueur 2</th><th class=\"n\">Pts 1</th><th class=\"n\">Rep. 1</th>"
                              "<th class=\"n\">PM 1</th><th class=\"n\">Pts 2</th><th class=\"n\">Rep. 2</th>"
                              "<th class=\"n\">PM 2</th></tr></thead><tbody>\n")
            + rows + QStringLiteral("</tbody></table>\n");
    };
    for (size_t i = 0; i < c.pools.size(); ++i) {
        const QString name = c.settings.format == comp::Format::RoundRobin ? QStringLiteral("Poule unique")
                                                                            : QStringLiteral("Poule ") + comp::poolName(int(i));
        pages += QStringLiteral("<section class=\"feuille-a4\"><h1>") + e(title) + QStringLiteral("</h1><h2>") + e(name)
            + QStringLiteral("</h2>\n<p>") + settingsLine(c.settings) + QStringLiteral("</p>\n")
            + results([&](const comp::Fixture &f) { return f.stage == comp::Stage::Pool && f.pool == int(i); })
            + standingsTable(c, comp::poolStandings(c, int(i)), QStringLiteral("Classement"))
            + QStringLiteral("</section>\n");
    }
    const bool knockout = std::any_of(c.fixtures.begin(), c.fixtures.end(),
                                      [](const comp::Fixture &f) { return f.stage == comp::Stage::Knockout; });
    if (knockout)
        pages += QStringLiteral("<section class=\"feuille-a4\"><h1>") + e(title)
            + QStringLiteral("</h1><h2>Tableau final</h2>\n")
            + results([](const comp::Fixture &f) { return f.stage == comp::Stage::Knockout; }) + rankingPart(c)
            + QStringLiteral("</section>\n");
    if (pages.isEmpty())
        pages = QStringLiteral("<section class=\"feuille-a4\"><h1>") + e(title)
            + QStringLiteral("</h1><p>Le tirage n'est pas encore fait.</p></section>\n");
    return Pages::page(title + QStringLiteral(" — impression"), QStringLiteral("impression"), pages, false);
}

// ---- organiser ----

QByteArray loginPage(const QByteArray &formToken, const QString &name, const QString &error)
{
    const QString body =
        QStringLiteral("<header><h1>Connexion de l'organisateur</h1>") + Pages::menu(QString())
        + QStringLiteral("</header>\n<main>\n")
        + (error.isEmpty() ? QString() : QStringLiteral("<p class=\"erreur\" role=\"alert\">") + e(error) + QStringLiteral("</p>\n"))
        + QStringLiteral("<form method=\"post\" action=\"/organisation/connexion\" class=\"formulaire\">\n"
                         "<input type=\"hidden\" name=\"jeton\" value=\"")
        + QString::fromLatin1(formToken) + QStringLiteral("\">\n")
        + field(QStringLiteral("Nom"), QStringLiteral("nom"), name,
                QStringLiteral(" autocomplete=\"username\" required autocapitalize=\"none\""))
        + QStringLiteral("<label>Mot de passe <input type=\"password\" name=\"motdepasse\" autocomplete=\"current-password\" "
                         "required></label>\n<button type=\"submit\">Se connecter</button>\n</form>\n"
                         "<p class=\"discret\">Un compte d'organisateur se crée sur le serveur : "
                         "<code>zelvano-club --organisateur NOM</code>.</p>\n</main>");
    return Pages::page(QStringLiteral("Connexion — organisation"), QStringLiteral("organisation"), body, false);
}

QByteArray homePage(const Context &ctx, const QList<CompetitionSummary> &list)
{
    QString rows;
    for (const CompetitionSummary &s : list)
        rows += QStringLiteral("<tr><td data-label=\"Compétition\"><a href=\"/organisation/competitions/%1\">").arg(s.id)
            + e(s.name.isEmpty() ? QStringLiteral("Compétition %1").arg(s.id) : s.name)
            + QStringLiteral("</a></td><td data-label=\"Discipline\">") + e(s.discipline)
            + QStringLiteral("</td><td data-label=\"Format\">") + e(formatText(s.format))
            + QStringLiteral("</td><td class=\"n\" data-label=\"Joueurs\">") + num(s.players)
            + QStringLiteral("</td><td class=\"n\" data-label=\"Matchs joués\">") + num(s.results) + QStringLiteral(" / ")
            + num(s.fixtures) + QStringLiteral("</td></tr>\n");
    const QString body = organiserHeader(ctx, QStringLiteral("Organisation"), QStringLiteral("competitions"))
        + QStringLiteral("<main>\n<p><a class=\"bouton\" href=\"/organisation/competitions/nouvelle\">"
                         "Nouvelle compétition</a></p>\n")
        + (list.isEmpty() ? QStringLiteral("<p class=\"vide\">Aucune compétition pour le moment.</p>\n")
                          : QStringLiteral("<div class=\"defile\"><table class=\"liste cartes\">\n<thead><tr>"
                                           "<th scope=\"col\">Compétition</th><th scope=\"col\">Discipline</th>"
                                           "<th scope=\"col\">Format</th><th scope=\"col\" class=\"n\">Joueurs</th>"
                                           "<th scope=\"col\" class=\"n\">Matchs joués</th></tr></thead>\n<tbody>\n")
                                + rows + QStringLiteral("</tbody></table></div>\n"))
        + QStringLiteral("</main>");
    return Pages::page(QStringLiteral("Organisation"), QStringLiteral("organisation"), body, false);
}

namespace {
QString playerFields(const comp::Player &p)
{
    QString out = field(QStringLiteral("Nom"), QStringLiteral("nom"), p.lastName, QStringLiteral(" required"))
        + field(QStringLiteral("Prénom"), QStringLiteral("prenom"), p.firstName)
        + field(QStringLiteral("Licence"), QStringLiteral("licence"), p.licence)
        + field(QStringLiteral("Club"), QStringLiteral("club"), p.club);
    for (const QString &d : MatchSettings::disciplines()) {
        if (d == MatchSettings::personnalise())
            continue;
        const qint32 v = p.reference(d);
        out += field(QStringLiteral("Moyenne ") + e(d), QStringLiteral("moyenne-") + e(d),
                     p.referenceAverage.contains(d) ? thousandths(v) : QString(),
                     QStringLiteral(" inputmode=\"decimal\" placeholder=\"0,000\""));
    }
    return out;
}
} // namespace

QByteArray playersPage(const Context &ctx, const QList<comp::Player> &players, const comp::Player &draft)
{
    QString rows;
    for (const comp::Player &p : players)
        rows += QStringLiteral("<tr><td data-label=\"Joueur\"><a href=\"/organisation/joueurs/%1\">").arg(p.id)
            + e(p.displayName()) + QStringLiteral("</a></td><td data-label=\"Licence\">") + e(p.licence)
            + QStringLiteral("</td><td data-label=\"Club\">") + e(p.club)
            + QStringLiteral("</td><td data-label=\"Moyennes\">") + e(averagesText(p)) + QStringLiteral("</td></tr>\n");
    const QString body = organiserHeader(ctx, QStringLiteral("Joueurs"), QStringLiteral("joueurs"))
        + QStringLiteral("<main>\n")
        + (players.isEmpty() ? QStringLiteral("<p class=\"vide\">Aucun joueur enregistré.</p>\n")
                             : QStringLiteral("<div class=\"defile\"><table class=\"liste cartes\" id=\"liste-joueurs\">\n"
                                              "<thead><tr><th scope=\"col\">Joueur</th><th scope=\"col\">Licence</th>"
                                              "<th scope=\"col\">Club</th><th scope=\"col\">Moyennes</th></tr></thead>\n<tbody>\n")
                                   + rows + QStringLiteral("</tbody></table></div>\n"))
        + QStringLiteral("<h2>Ajouter un joueur</h2>\n<form method=\"post\" action=\"/organisation/joueurs\" "
                         "class=\"formulaire\">\n")
        + token(ctx) + playerFields(draft)
        + QStringLiteral("<button type=\"submit\">Ajouter</button>\n</form>\n"
                         "<h2>Importer une liste</h2>\n"
                         "<p>Un fichier CSV (séparateur « ; » ou « , », UTF-8 ou Windows-1252) dont la première ligne "
                         "nomme les colonnes : <code>Nom;Prénom;Licence;Club;Moyenne Libre;Moyenne Cadre 47/2;…</code> "
                         "(une colonne « Moyenne » par discipline, virgule ou point décimal). Sans colonne « Prénom », "
                         "le nom s'écrit « NOM Prénom ». Un joueur dont la licence est connue est mis à jour. "
                         "Une seule ligne fautive et rien n'est importé.</p>\n"
                         "<form method=\"post\" action=\"/organisation/joueurs/import\" enctype=\"multipart/form-data\" "
                         "class=\"formulaire\">\n")
        + token(ctx)
        + QStringLiteral("<label>Fichier <input type=\"file\" name=\"fichier\" accept=\".csv,text/csv,text/plain\" "
                         "required></label>\n<button type=\"submit\">Importer</button>\n</form>\n</main>");
    return Pages::page(QStringLiteral("Joueurs — organisation"), QStringLiteral("organisation"), body, false);
}

QByteArray playerPage(const Context &ctx, const comp::Player &p)
{
    const QString body = organiserHeader(ctx, p.displayName(), QStringLiteral("joueurs"))
        + QStringLiteral("<main>\n<form method=\"post\" action=\"/organisation/joueurs/%1\" class=\"formulaire\">\n").arg(p.id)
        + token(ctx) + playerFields(p)
        + QStringLiteral("<button type=\"submit\">Enregistrer</button>\n</form>\n"
                         "<p><a href=\"/organisation/joueurs\">Retour aux joueurs</a></p>\n</main>");
    return Pages::page(p.displayName() + QStringLiteral(" — organisation"), QStringLiteral("organisation"), body, false);
}

QByteArray competitionFormPage(const Context &ctx, const QList<comp::Player> &players, const CompetitionForm &form)
{
    const comp::CompetitionSettings &st = form.settings;
    QList<QPair<QString, QString>> disciplines;
    for (const QString &d : MatchSettings::disciplines())
        if (d != MatchSettings::personnalise())
            disciplines.append({d, d});
    QString body = organiserHeader(ctx, form.id ? QStringLiteral("Réglages de la compétition")
                                                : QStringLiteral("Nouvelle compétition"),
                                   QStringLiteral("competitions"))
        + QStringLiteral("<main>\n<form method=\"post\" action=\"")
        + (form.id ? QStringLiteral("/organisation/competitions/%1/reglages").arg(form.id)
                   : QStringLiteral("/organisation/competitions"))
        + QStringLiteral("\" class=\"formulaire\" id=\"formulaire-competition\">\n") + token(ctx)
        + QStringLiteral("<fieldset><legend>La compétition</legend>\n")
        + field(QStringLiteral("Titre"), QStringLiteral("titre"), st.name, QStringLiteral(" required maxlength=\"200\""))
        + select(QStringLiteral("Discipline"), QStringLiteral("discipline"), disciplines, st.discipline);
    if (form.drawn)
        body += QStringLiteral("<p>Format : ") + e(formatText(st.format)) + QStringLiteral(", poules de ")
            + num(st.poolSize) + QStringLiteral(" (fixés par le tirage)</p>\n");
    else
        body += select(QStringLiteral("Format"), QStringLiteral("format"),
                       {{QStringLiteral("poule-unique"), formatText(comp::Format::RoundRobin)},
                        {QStringLiteral("poules-puis-tableau"), formatText(comp::Format::PoolsThenKnockout)},
                        {QStringLiteral("tableau"), formatText(comp::Format::Knockout)}},
                       st.format == comp::Format::RoundRobin          ? QStringLiteral("poule-unique")
                       : st.format == comp::Format::PoolsThenKnockout ? QStringLiteral("poules-puis-tableau")
                                                                       : QStringLiteral("tableau"))
            + numberField(QStringLiteral("Joueurs par poule"), QStringLiteral("taille-poules"), st.poolSize, 3, 8);
    body += select(QStringLiteral("Qualifiés par poule"), QStringLiteral("qualifies"),
                   {{QStringLiteral("1"), QStringLiteral("1")}, {QStringLiteral("2"), QStringLiteral("2")}},
                   num(st.qualifiersPerPool))
        + checkbox(QStringLiteral("Match pour la 3e place"), QStringLiteral("petite-finale"), st.thirdPlaceMatch)
        + select(QStringLiteral("Égalité dans le tableau final"), QStringLiteral("departage"),
                 {{QStringLiteral("reprises"), QStringLiteral("Reprises supplémentaires")},
                  {QStringLiteral("arbitre"), QStringLiteral("Vainqueur désigné par l'arbitre")}},
                 st.drawDecider == comp::DrawDecider::Referee ? QStringLiteral("arbitre") : QStringLiteral("reprises"))
        + select(QStringLiteral("Matchs d'un joueur qui abandonne"), QStringLiteral("forfaits"),
                 {{QStringLiteral("compte"), QStringLiteral("Comptés forfaits (2 points à l'adversaire)")},
                  {QStringLiteral("annule"), QStringLiteral("Annulés (retirés du classement)")}},
                 st.forfeitMode == comp::ForfeitMode::Voided ? QStringLiteral("annule") : QStringLiteral("compte"))
        + QStringLiteral("<label>Tables (une par ligne, telles qu'elles diffusent) <textarea name=\"tables\" rows=\"3\">")
        + e(form.tablesText) + QStringLiteral("</textarea></label>\n</fieldset>\n")
        + QStringLiteral("<fieldset><legend>Distance et reprises</legend>\n")
        + numberField(QStringLiteral("Distance (points)"), QStringLiteral("distance"), st.distance, 0, comp::maxDistance)
        + numberField(QStringLiteral("Limite de reprises (0 : aucune)"), QStringLiteral("reprises"), st.inningsLimit, 0,
                      comp::maxInningsLimit)
        + checkbox(QStringLiteral("Reprise d'égalisation"), QStringLiteral("egalisation"), st.egalisation)
        + checkbox(QStringLiteral("Handicap : distance et limite de chacun selon sa moyenne de référence"),
                   QStringLiteral("handicap"), st.handicap)
        + QStringLiteral("<label>Barème du handicap pour la discipline (une ligne par palier : "
                         "<code>moyenne à partir de ; distance ; reprises</code>, par ex. <code>0,000 ; 40 ; 30</code>) "
                         "<textarea name=\"bareme\" rows=\"5\">")
        + e(form.handicapText) + QStringLiteral("</textarea></label>\n</fieldset>\n")
        + QStringLiteral("<fieldset><legend>Temps de coup</legend>\n")
        + numberField(QStringLiteral("Secondes par coup (0 : sans)"), QStringLiteral("temps-coup"), st.tempsCoup, 0, 3600)
        + numberField(QStringLiteral("Alerte à (secondes restantes)"), QStringLiteral("alerte-coup"), st.alerteCoup, 0, 3600)
        + numberField(QStringLiteral("Prolongations par joueur"), QStringLiteral("prolongations"), st.prolongations, 0, 99)
        + checkbox(QStringLiteral("Prolongation automatique quand le temps est écoulé"), QStringLiteral("prolongation-auto"),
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
        body += QStringLiteral("<fieldset class=\"joueurs-choisis\"><legend>Joueurs</legend>\n")
            + (boxes.isEmpty() ? QStringLiteral("<p class=\"vide\">Aucun joueur : <a href=\"/organisation/joueurs\">"
                                                "ajoutez-en ou importez une liste</a>.</p>\n")
                               : boxes)
            + QStringLiteral("</fieldset>\n");
    }
    body += QStringLiteral("<fieldset><legend>Export pour la fédération (facultatif)</legend>\n")
        + field(QStringLiteral("NOMBD"), QStringLiteral("ffb-nombd"), form.ffbNombd)
        + field(QStringLiteral("Mode de jeu (vide : la discipline)"), QStringLiteral("ffb-mode"), form.ffbMode)
        + QStringLiteral("</fieldset>\n<button type=\"submit\">")
        + (form.id ? QStringLiteral("Enregistrer les réglages") : QStringLiteral("Créer la compétition"))
        + QStringLiteral("</button>\n</form>\n</main>");
    return Pages::page(QStringLiteral("Compétition — organisation"), QStringLiteral("organisation"), body, false);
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
        + QStringLiteral("reglages\">Réglages</a> · <a href=\"/competitions/%1\">Page publique</a> · "
                         "<a href=\"/competitions/%1/tv\">Écran de salle</a> · "
                         "<a href=\"/competitions/%1/impression\">Impression</a> · "
                         "<a href=\"/competitions/%1/export.csv\">Export CSV</a></p>\n")
              .arg(s.id);

    // The draw.
    const bool hasKnockout = std::any_of(c.fixtures.begin(), c.fixtures.end(),
                                         [](const comp::Fixture &f) { return f.stage == comp::Stage::Knockout; });
    if (c.results.empty())
        body += action(QStringLiteral("tirage"),
                       c.fixtures.empty() ? (c.settings.format == comp::Format::Knockout ? QStringLiteral("Tirer le tableau")
                                                                                         : QStringLiteral("Tirer les poules"))
                                          : QStringLiteral("Refaire le tirage"));
    if (c.settings.format == comp::Format::PoolsThenKnockout && !c.pools.empty() && !hasKnockout)
        body += action(QStringLiteral("tableau"), QStringLiteral("Lancer le tableau final"),
                       select(QStringLiteral("Qualifiés par poule"), QStringLiteral("qualifies"),
                              {{QStringLiteral("1"), QStringLiteral("1")}, {QStringLiteral("2"), QStringLiteral("2")}},
                              num(c.settings.qualifiersPerPool))
                           + checkbox(QStringLiteral("Match pour la 3e place"), QStringLiteral("petite-finale"),
                                      c.settings.thirdPlaceMatch));

    // The players, with the withdrawal.
    QString players;
    for (const comp::Player &p : c.players) {
        const bool out = c.withdrawn.count(p.id) > 0;
        players += QStringLiteral("<li>") + e(p.displayName())
            + (p.club.isEmpty() ? QString() : QStringLiteral(" <span class=\"discret\">") + e(p.club) + QStringLiteral("</span>"))
            + QStringLiteral(" <span class=\"discret\">") + e(thousandths(p.reference(c.settings.discipline)))
            + QStringLiteral("</span>")
            + (out ? QStringLiteral(" <strong>(abandon)</strong>")
                   : (c.fixtures.empty() ? QString()
                                         : action(QStringLiteral("forfait"), QStringLiteral("Abandon"),
                                                  QStringLiteral("<input type=\"hidden\" name=\"joueur\" value=\"%1\">").arg(p.id))))
            + QStringLiteral("</li>\n");
    }
    body += QStringLiteral("<h2>Joueurs (%1)</h2>\n<ul class=\"inscrits\">\n").arg(c.players.size()) + players
        + QStringLiteral("</ul>\n");

    if (!c.pools.empty())
        body += QStringLiteral("<h2>Poules</h2>\n") + poolsPart(c);
    const QString ranking = rankingPart(c);
    if (!ranking.isEmpty())
        body += QStringLiteral("<h2>Classement</h2>\n") + ranking;
    body += QStringLiteral("<h2>Matchs</h2>\n") + orderPart(s, true);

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
                + numberField(QStringLiteral("Points"), QStringLiteral("points") + k, m.side[i].points, 0, 99999)
                + numberField(QStringLiteral("Reprises"), QStringLiteral("reprises") + k, m.side[i].innings, 0, 9999)
                + numberField(QStringLiteral("Meilleure série"), QStringLiteral("serie") + k, m.side[i].bestRun, 0, 99999)
                + QStringLiteral("</fieldset>\n");
        };
        QString extra;
        if (f.stage == comp::Stage::Knockout) {
            if (c.settings.drawDecider == comp::DrawDecider::FurtherInnings)
                extra = QStringLiteral("<fieldset class=\"departage\"><legend>En cas d'égalité : reprises supplémentaires"
                                       "</legend>\n")
                    + numberField(QStringLiteral("Reprises jouées"), QStringLiteral("rep-sup"), m.extraInnings, 0, 999)
                    + numberField(QStringLiteral("Points joueur 1"), QStringLiteral("pts-sup1"), m.extraPoints[0], 0, 99999)
                    + numberField(QStringLiteral("Points joueur 2"), QStringLiteral("pts-sup2"), m.extraPoints[1], 0, 99999)
                    + QStringLiteral("</fieldset>\n");
            else
                extra = select(QStringLiteral("En cas d'égalité, vainqueur désigné par l'arbitre"), QStringLiteral("arbitre"),
                               {{QString(), QStringLiteral("—")}, {QStringLiteral("1"), playerName(c, st.player[0])},
                                {QStringLiteral("2"), playerName(c, st.player[1])}},
                               m.decidedBy == comp::Decision::Referee && m.winner >= 0 ? num(m.winner + 1) : QString());
        }
        forms += QStringLiteral("<section class=\"saisie\" id=\"saisie-%1\"><h3>Match %1 · ").arg(f.id) + e(phaseText(c, f))
            + QStringLiteral(" · ") + e(playerName(c, st.player[0])) + QStringLiteral(" – ")
            + e(playerName(c, st.player[1])) + QStringLiteral("</h3>\n<p class=\"discret\">") + e(targetText(c, st))
            + QStringLiteral("</p>\n<form method=\"post\" action=\"") + base
            + QStringLiteral("resultat\" class=\"formulaire resultat-saisie\">") + token(ctx)
            + QStringLiteral("<input type=\"hidden\" name=\"match\" value=\"%1\">\n").arg(f.id) + side(0) + side(1) + extra
            + select(QStringLiteral("Table"), QStringLiteral("table"), tables, m.table)
            + field(QStringLiteral("Date du match"), QStringLiteral("date"),
                    (m.date.isValid() ? m.date : QDate::currentDate()).toString(Qt::ISODate),
                    QStringLiteral(" type=\"date\""))
            + QStringLiteral("<button type=\"submit\">")
            + (r != c.results.end() ? QStringLiteral("Corriger le résultat") : QStringLiteral("Enregistrer le résultat"))
            + QStringLiteral("</button></form>\n")
            + (r != c.results.end() && !info.validated
                   ? action(QStringLiteral("valider"), QStringLiteral("Valider le résultat"),
                            QStringLiteral("<input type=\"hidden\" name=\"match\" value=\"%1\">").arg(f.id))
                   : QString())
            + QStringLiteral("</section>\n");
    }
    if (!forms.isEmpty())
        body += QStringLiteral("<h2>Saisie des résultats (feuilles papier)</h2>\n") + forms;
    body += QStringLiteral("</main>");
    return Pages::page(title + QStringLiteral(" — organisation"), QStringLiteral("organisation"), body, false);
}

QByteArray auditPage(const Context &ctx, const QList<AuditEntry> &entries)
{
    QString rows;
    for (const AuditEntry &a : entries) {
        const QDateTime t = QDateTime::fromString(a.at, Qt::ISODateWithMs);
        rows += QStringLiteral("<tr><td data-label=\"Quand\">")
            + e(t.isValid() ? t.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : a.at)
            + QStringLiteral("</td><td data-label=\"Qui\">") + e(a.organiser) + QStringLiteral("</td><td data-label=\"Adresse\">")
            + e(a.address) + QStringLiteral("</td><td data-label=\"Action\">") + e(a.action)
            + QStringLiteral("</td><td data-label=\"Détail\">") + e(a.detail) + QStringLiteral("</td></tr>\n");
    }
    const QString body = organiserHeader(ctx, QStringLiteral("Journal des actions"), QStringLiteral("journal"))
        + QStringLiteral("<main>\n<div class=\"defile\"><table class=\"liste cartes\" id=\"journal\">\n<thead><tr>"
                         "<th scope=\"col\">Quand</th><th scope=\"col\">Qui</th><th scope=\"col\">Adresse</th>"
                         "<th scope=\"col\">Action</th><th scope=\"col\">Détail</th></tr></thead>\n<tbody>\n")
        + rows + QStringLiteral("</tbody></table></div>\n</main>");
    return Pages::page(QStringLiteral("Journal — organisation"), QStringLiteral("organisation"), body, false);
}

} // namespace CompetitionPages
