#pragma once
// What the tests read and write around the program: a file's bytes, and a sheet's rows as
// text, "(7,5) (3,-)" ("-" where a player has not played).
#include "InningsTable.h"

#include <QFile>
#include <QStringList>
#include <QTest>
#include <vector>

// The file's bytes; empty when it cannot be read.
inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the file by these bytes (fails the test when it cannot).
inline void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

inline QString rowsText(const std::vector<InningRow> &rows)
{
    QStringList parts;
    for (const InningRow &r : rows)
        parts << QStringLiteral("(%1,%2)")
                     .arg(r.pts[0] ? QString::number(*r.pts[0]) : QStringLiteral("-"),
                          r.pts[1] ? QString::number(*r.pts[1]) : QStringLiteral("-"));
    return parts.join(QLatin1Char(' '));
}
