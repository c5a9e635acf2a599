// The club's side of the tables' end-to-end test, through the club server's own storage:
//   tables_fixture make <base.sqlite>
//       a handicap round robin of six players on "Billard 1" and "Billard 2" (reference
//       2,500 plays to 30 points, 1,000 to 20), drawn and saved; and on "Billard 3", for
//       the matches that end level, three matches of the same two players, each its own
//       competition, assigned in this order (the newest competition first): a round robin
//       to 10 points, a knockout to 11 whose draw is decided by further innings, a knockout
//       to 12 whose draw the referee decides;
//   tables_fixture result <base.sqlite> <assignment id>
//       prints "<stored> <winner> <match points 1> <match points 2> <decided by>": how many
//       sendings of that match were stored as a result, and the result stored with its
//       sheet (winner -1: a draw; decided by "regles", "reprises" or "arbitre");
//   tables_fixture journal <ResultatsClub.json>
//       prints "<pending id or -> <current id or -> <outbox entries> <distance 1> <distance 2>"
//       (the distances of the match shown, else of the one under way).
#include "ClubStore.h"
#include "CompetitionStore.h"
#include "Draw.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    if (args[1] == QLatin1String("journal")) {
        QFile f(args[2]);
        if (!f.open(QIODevice::ReadOnly)) {
            std::printf("- - 0 0 0\n");
            return 0;
        }
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        const QJsonObject pending = o.value(QStringLiteral("pending")).toObject();
        const QJsonObject current = o.value(QStringLiteral("current")).toObject();
        const QJsonObject shown = pending.isEmpty() ? current : pending;
        const QJsonArray d = shown.value(QStringLiteral("rules")).toObject().value(QStringLiteral("distances")).toArray();
        auto idOf = [](const QJsonObject &a) {
            const QString id = a.value(QStringLiteral("id")).toString();
            return id.isEmpty() ? QStringLiteral("-") : id;
        };
        std::printf("%s %s %d %d %d\n", qPrintable(idOf(pending)), qPrintable(idOf(current)),
                    int(o.value(QStringLiteral("outbox")).toArray().size()), d.at(0).toInt(), d.at(1).toInt());
        return 0;
    }
    ClubStore store;
    const QString opened = store.open(args[2]);
    if (!opened.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(opened));
        return 1;
    }
    if (args[1] == QLatin1String("make")) {
        CompetitionStore comps(store);
        const char *names[6][2] = {{"FORT", "Max"}, {"GRAND", "Paul"}, {"HAUT", "Luc"},
                                   {"LÉGER", "Léa"}, {"MENU", "Zoé"}, {"PETIT", "Jean"}};
        QList<qint64> ids;
        for (int i = 0; i < 6; ++i) {
            comp::Player p;
            p.lastName = QString::fromUtf8(names[i][0]);
            p.firstName = QString::fromUtf8(names[i][1]);
            p.licence = QStringLiteral("L%1").arg(i);
            p.referenceAverage.insert(QStringLiteral("Libre"), i < 3 ? 2500 : 1000);
            if (!comps.savePlayer(&p).isEmpty())
                return 1;
            ids << p.id;
        }
        auto make = [&](const comp::CompetitionSettings &st, const QList<qint64> &players) {
            qint64 id = 0;
            QString e = comps.createCompetition(st, players, &id);
            auto s = e.isEmpty() ? comps.load(id, &e) : std::nullopt;
            if (!s || !comp::drawCompetition(s->c).isEmpty() || !comps.save(*s).isEmpty()) {
                std::fprintf(stderr, "competition not made: %s\n", qPrintable(e));
                return false;
            }
            return true;
        };
        comp::CompetitionSettings st;
        st.name = QStringLiteral("Coupe du handicap");
        st.handicap = true;
        st.handicapTable = {{QStringLiteral("Libre"), 0, 20, 0}, {QStringLiteral("Libre"), 2000, 30, 0}};
        st.tables = {QStringLiteral("Billard 1"), QStringLiteral("Billard 2")};
        if (!make(st, ids))
            return 1;
        QList<qint64> two;
        const char *twoNames[2][2] = {{"EGAL", "Ana"}, {"PAREIL", "Bob"}};
        for (const auto &name : twoNames) {
            comp::Player p;
            p.lastName = QString::fromUtf8(name[0]);
            p.firstName = QString::fromUtf8(name[1]);
            if (!comps.savePlayer(&p).isEmpty())
                return 1;
            two << p.id;
        }
        comp::CompetitionSettings level;
        level.tables = {QStringLiteral("Billard 3")};
        level.name = QStringLiteral("Finale à l'arbitre");
        level.format = comp::Format::Knockout;
        level.distance = 12;
        level.drawDecider = comp::DrawDecider::Referee;
        if (!make(level, two))
            return 1;
        level.name = QStringLiteral("Finale aux reprises");
        level.distance = 11;
        level.drawDecider = comp::DrawDecider::FurtherInnings;
        if (!make(level, two))
            return 1;
        level.name = QStringLiteral("Poule de deux");
        level.format = comp::Format::RoundRobin;
        level.distance = 10;
        return make(level, two) ? 0 : 1;
    }
    if (args[1] == QLatin1String("result") && args.size() > 3) {
        QSqlQuery q(store.database());
        q.prepare(QStringLiteral("SELECT COUNT(*), MAX(r.winner), MAX(r.match_points1), MAX(r.match_points2), "
                                 "MAX(r.decided_by) "
                                 "FROM table_results t JOIN table_assignments a ON a.id = t.assignment_id "
                                 "LEFT JOIN sheet_rules r ON r.sheet_id = t.sheet_id "
                                 "WHERE a.code = ? AND t.outcome = 'enregistre'"));
        q.addBindValue(args[3]);
        if (!q.exec() || !q.next())
            return 1;
        const QString decidedBy = q.value(4).toString();
        std::printf("%lld %d %d %d %s\n", q.value(0).toLongLong(), q.value(1).isNull() ? -9 : q.value(1).toInt(),
                    q.value(2).toInt(), q.value(3).toInt(), decidedBy.isEmpty() ? "-" : qPrintable(decidedBy));
        return 0;
    }
    return 2;
}
