#pragma once
// The pages of the club server, built as plain semantic HTML on the server; the one script
// (assets/club.js) fills the live parts. Every text is in the language of the request
// being answered (ClubLanguage.h), French by default.
#include "ClubStore.h"
#include "LiveHub.h"

#include <QByteArray>
#include <QString>

namespace Pages {
QString escape(const QString &text);
// An average in the language of the answer: "4,038", in English "4.038".
QString average(qint64 points, qint64 innings);
// A whole page (the club's head, style and, when `live`, the script) around `body`.
QByteArray page(const QString &title, const QString &bodyClass, const QString &body, bool live);
// The site's menu, `current` marked ("tables", "matches", "joueurs", "competitions").
QString menu(const QString &current);
QByteArray dashboard();
QByteArray tablePage(const QString &table);
QByteArray overlayPage(const QString &table);
QByteArray matchesPage(const QList<StoredSheet> &sheets, const QString &player,
                       const QString &date, const QString &error);
QByteArray sheetPage(const StoredSheet &sheet);
QByteArray playersPage(const QList<PlayerSummary> &players);
QByteArray playerPage(const PlayerRecord &record);
QString averageChart(const PlayerRecord &record);   // an SVG element
QByteArray errorPage(int status, const QString &message);
}
