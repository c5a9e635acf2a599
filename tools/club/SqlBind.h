#pragma once
// What the club's stores share around Qt's SQL classes: a statement run with its values, a
// driver's error worded with what was being done, and "" rather than NULL for a text.
#include "Translation.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace ClubSql {

// "lecture des feuilles refusée : <the driver's text>".
inline QString sqlError(const QString &what, const QSqlError &e)
{
    QString text = e.text().trimmed();
    if (text.isEmpty())
        text = ztr("ClubStore", "erreur inconnue");
    return QStringLiteral("%1 : %2").arg(what, text);
}

// A null QString would be bound as SQL NULL; the text columns hold "" instead.
inline QString text(const QString &s)
{
    return s.isNull() ? QString(QLatin1String("")) : s;
}

// One statement with its values; false with *error on failure: the driver's text, after
// `what` when given.
inline bool run(QSqlQuery &q, const QString &sql, const QVariantList &values, QString *error,
                const QString &what = QString())
{
    bool ok = q.prepare(sql);
    if (ok) {
        for (const QVariant &v : values)
            q.addBindValue(v);
        ok = q.exec();
    }
    if (!ok)
        *error = what.isEmpty() ? q.lastError().text() : sqlError(what, q.lastError());
    return ok;
}

} // namespace ClubSql
