/*
 * Builds the federation CSV from a Competition. Played fixtures are gathered and sorted by phase,
 * group and order of play. Each one is then written as one escaped row after a header taken from
 * ffbColumns. fixtureStatus decides which fixtures count and which player sits on each side, and
 * the figures come from the stored MatchResult.
 */
#include "FfbExport.h"

#include "AverageText.h"

#include <algorithm>

namespace comp {

QStringList ffbColumns()
{
    return {QStringLiteral("No Phase"), QStringLiteral("Date match"), QStringLiteral("Billard"),
            QStringLiteral("Poule"), QStringLiteral("Licence J1"), QStringLiteral("Joueur 1"),
            QStringLiteral("Pts J1"), QStringLiteral("Rep J1"), QStringLiteral("Ser J1"),
            QStringLiteral("Pts Match J1"), QStringLiteral("Moy J1"), QStringLiteral("Licence J2"),
            QStringLiteral("Joueur 2"), QStringLiteral("Pts J2"), QStringLiteral("Rep J2"),
            QStringLiteral("Ser J2"), QStringLiteral("Pts Match J2"), QStringLiteral("Moy J2"),
            QStringLiteral("NOMBD"), QStringLiteral("Mode de jeu")};
}

int ffbPhase(const Competition &c, const Fixture &f)
{
    if (f.stage == Stage::Pool)
        return 1;
    // After pools, knockout round 1 is phase 2. The third-place match carries the final's round
    // number, so it gets the final's phase.
    return c.settings.format == Format::PoolsThenKnockout ? f.round + 1 : f.round;
}

namespace {

// RFC 4180: a field holding the separator, a quote or a line end goes in quotes, its
// quotes doubled.
QString field(const QString &text)
{
    // Only ';', a quote, CR and LF force quoting; for example a"b is written "a""b".
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The "Poule" column: the pool's number; in the knockout, the match's number in its round
// from the top of the bracket (the third-place match is 2 in the final's phase).
int ffbGroup(const Fixture &f)
{
    // The third-place match has position 1, so group 2; the final is group 1.
    return (f.stage == Stage::Pool ? f.pool : f.position) + 1;
}

QString tableText(const Competition &c, const QString &table)
{
    // The Billard column holds the table's 1-based place in the organiser's list, or the stored
    // name when the list does not hold it.
    const qsizetype i = c.settings.tables.indexOf(table);
    return i >= 0 ? QString::number(i + 1) : table;
}

} // namespace

QByteArray ffbCsv(const Competition &c, const FfbExportOptions &options)
{
    struct Row {
        int phase, group, order;
        const Fixture *fixture;
    };
    std::vector<Row> rows;
    const bool voided = c.settings.forfeitMode == ForfeitMode::Voided;
    for (size_t i = 0; i < c.fixtures.size(); ++i) {
        const Fixture &f = c.fixtures[i];
        const FixtureStatus st = fixtureStatus(c, f);
        if (st.state != FixtureStatus::State::Played)
            continue;
        // With voided forfeits, a played pool match of a withdrawn player is out of the standings,
        // so it is left out of the file too. Knockout matches stay.
        if (voided && f.stage == Stage::Pool && (c.withdrawn.count(st.player[0]) || c.withdrawn.count(st.player[1])))
            continue;
        rows.push_back({ffbPhase(c, f), ffbGroup(f), int(i), &f});
    }
    // The fixture's index breaks ties, so the rows of one pool keep the order of play.
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        if (a.phase != b.phase)
            return a.phase < b.phase;
        if (a.group != b.group)
            return a.group < b.group;
        return a.order < b.order;
    });

    const QString mode = options.modeDeJeu.isEmpty() ? c.settings.discipline : options.modeDeJeu;
    QString out = ffbColumns().join(QLatin1Char(';')) + QLatin1String("\r\n");
    for (const Row &row : rows) {
        const Fixture &f = *row.fixture;
        const FixtureStatus st = fixtureStatus(c, f);
        // Only Played fixtures were kept, and Played means a result is recorded for the fixture.
        const MatchResult &r = c.results.at(f.id);
        QStringList fields{QString::number(row.phase),
                           r.date.isValid() ? r.date.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                           tableText(c, r.table), QString::number(row.group)};
        for (int s = 0; s < 2; ++s) {
            // When no Player is found, the licence and name stay empty while the figures are still
            // written.
            const Player *p = c.player(st.player[s]);
            const SideResult &side = r.side[s];
            fields << (p ? p->licence.trimmed() : QString()) << (p ? p->displayName() : QString())
                   << QString::number(side.points) << QString::number(side.innings)
                   << QString::number(side.bestRun) << QString::number(side.matchPoints)
                   << averageText(side.points, side.innings);
        }
        fields << options.nombd << mode;
        for (QString &text : fields)
            text = field(text);
        out += fields.join(QLatin1Char(';')) + QLatin1String("\r\n");
    }
    // The UTF-8 byte-order mark goes in front of the whole text, header included.
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

} // namespace comp
