// The scoreboard statistics, written from the session's sheet: its aggregates and its last
// two rows.
#include "FeuilleMain2.h"

#include "AverageText.h"

#include <cmath>

float TMainFrm::AggregateAsFloat(const std::optional<qint64> &value)
{
    return value ? float(*value) : 0.0f;
}

void TMainFrm::GetLastSeries(qint32 &last1, qint32 &last2)
{
    // Through the sheet's second cursor: the grid's selected row stays where it is.
    m_session->lastRuns(last1, last2);
}

// "0.000" of t / r with the user's decimal separator, no group separator, exact halves
// rounded away from zero; zero before the first inning (r < 1), with the same separator as
// every other average. The operands are whole numbers, so the rounding is done on
// integers: in binary floating point 2.0005 would come out as 2.000.
QString TMainFrm::AverageText(double t, double r) const
{
    // The language chosen on the utilities page brings its own separator; without one the
    // locale's, as always.
    const ScoreboardSettings &settings = m_session->settings();
    const QString point = settings.languagePresent ? decimalPoint(settings.language) : m_locale.decimalPoint();
    if (!(r >= 1))
        return averageText(0, 0, point);
    if (std::fabs(t) < 9e18 && r < 9e18 && t == std::trunc(t) && r == std::trunc(r))
        return averageText(qint64(t), qint64(r), point);
    // Not whole numbers (never from the sheet): rounded in floating point, to thousandths.
    return averageText(qRound64(t / r * 1000.0), 1000, point);
}

namespace {
QString aggregateText(const std::optional<qint64> &v)
{
    return v ? QString::number(*v) : QString();
}
}

void TMainFrm::UpdateStats()
{
    qint32 last1, last2;
    GetLastSeries(last1, last2);
    const InningsTable *Feuille = &m_session->sheet();

    const float t1 = AggregateAsFloat(Feuille->aggregate(Aggregate::Total1));
    const float r1 = AggregateAsFloat(Feuille->aggregate(Aggregate::Reprises1));
    int n = 0;
    if (r1 >= 1)
        n = int(r1);
    Moyenne1Lbl->setText(AverageText(t1, r1));
    Total1Lbl->setText(aggregateText(Feuille->aggregate(Aggregate::Total1)));
    QString serie1 = aggregateText(Feuille->aggregate(Aggregate::Serie1));
    if (last1 >= 0)
        serie1 += QStringLiteral(" (%1)").arg(last1);
    Serie1Lbl->setText(serie1);

    const float t2 = AggregateAsFloat(Feuille->aggregate(Aggregate::Total2));
    const float r2 = AggregateAsFloat(Feuille->aggregate(Aggregate::Reprises2));
    Moyenne2Lbl->setText(AverageText(t2, r2));
    Total2Lbl->setText(aggregateText(Feuille->aggregate(Aggregate::Total2)));
    QString serie2;
    if (last2 >= 0)
        serie2 = QStringLiteral("(%1) ").arg(last2);
    Serie2Lbl->setText(serie2 + aggregateText(Feuille->aggregate(Aggregate::Serie2)));

    ReprisesLbl->setText(n < 1 ? QStringLiteral("--") : QString::number(n));

    const float s = r1 + r2;
    if (AutresStatsLbl->tag() == 0 || s < 1)
        AutresStatsLbl->setText(QString());
    else
        AutresStatsLbl->setText(AverageText(double(t1) + double(t2), s));
    refreshMatch();
}

void TMainFrm::AutresStatsLblClick(QObject *)
{
    AutresStatsLbl->setTag(AutresStatsLbl->tag() == 0 ? 1 : 0);
    UpdateStats();
}
