/*
 * Reads and checks the handicap data. handicapTarget picks a player's row, validateHandicap
 * reports the first faulty row, and parseAverage turns typed text into thousandths, so every
 * comparison is between integers.
 */
#include "Handicap.h"
#include "Translation.h"

#include "AverageText.h"

#include <QRegularExpression>
#include <algorithm>

namespace comp {

Target handicapTarget(const HandicapTable &table, const QString &discipline, qint32 reference,
                      const Target &fallback)
{
    // One pass keeps the discipline's lowest row and its highest row not above the reference. With
    // rows from 0 (150) and 2000 (200), a reference of 2345 gets 200 and one of 1500 gets 150.
    // With rows from 500 and 2000 only, a reference of 300 gets the 500 row.
    const HandicapRow *first = nullptr, *chosen = nullptr;
    for (const HandicapRow &r : table) {
        // Discipline names must match exactly, case included.
        if (r.discipline != discipline)
            continue;
        if (!first || r.fromAverage < first->fromAverage)
            first = &r;
        if (r.fromAverage <= reference && (!chosen || r.fromAverage > chosen->fromAverage))
            chosen = &r;
    }
    if (!chosen)
        chosen = first;
    if (!chosen)
        return fallback;
    return {chosen->distance, chosen->inningsLimit};
}

QString validateHandicap(const HandicapTable &table)
{
    for (size_t i = 0; i < table.size(); ++i) {
        const HandicapRow &r = table[i];
        const QString row = QString::number(i + 1);
        if (r.discipline.trimmed().isEmpty())
            return ztr("Handicap", "Ligne %1 du tableau de handicap : la discipline manque.").arg(row);
        if (r.fromAverage < 0 || r.fromAverage > maxReference)
            return ztr("Handicap", "Ligne %1 du tableau de handicap : la moyenne doit être comprise entre 0 et 999,999.").arg(row);
        if (r.distance < 1 || r.distance > maxDistance)
            return ztr("Handicap", "Ligne %1 du tableau de handicap : la distance doit être comprise entre 1 et %2 points.")
                .arg(row, QString::number(maxDistance));
        if (r.inningsLimit < 0 || r.inningsLimit > maxInningsLimit)
            return ztr("Handicap", "Ligne %1 du tableau de handicap : la limite doit être comprise entre 0 (aucune) et %2 reprises.")
                .arg(row, QString::number(maxInningsLimit));
        // Each row is compared only with the rows before it, so the message names the first
        // duplicate pair.
        for (size_t j = 0; j < i; ++j)
            if (table[j].discipline == r.discipline && table[j].fromAverage == r.fromAverage)
                return ztr("Handicap", "Lignes %1 et %2 du tableau de handicap : même discipline et même moyenne de départ (%3).")
                    .arg(QString::number(j + 1), row, averageText(r.fromAverage, 1000));
    }
    return {};
}

bool parseAverage(const QString &text, qint32 *thousandths)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,6})(?:[.,](\\d{1,3}))?$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    const qint32 whole = m.captured(1).toInt();
    // Decimals are padded on the right: "2,5" reads 500, giving 2500, while "2,05" reads 050,
    // giving 2050.
    const qint32 frac = m.captured(2).leftJustified(3, QLatin1Char('0')).toInt();
    const qint64 v = qint64(whole) * 1000 + frac;
    // The cap refuses any whole part above 999, though the pattern takes six digits. On every
    // refusal *thousandths is left untouched.
    if (v > maxReference)
        return false;
    *thousandths = qint32(v);
    return true;
}

} // namespace comp
