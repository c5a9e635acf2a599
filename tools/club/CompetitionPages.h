#pragma once
// The competitions' pages: the public ones (the list, a competition with its pools, order
// of play, standings and live tables, its TV page, its print page) and the organiser's
// (login, players, a competition's settings and its day). Plain HTML built on the server
// as the other pages are (Pages.h); every text of a person escaped; every form carries the
// session's form token; French throughout.
#include "CompetitionStore.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

namespace CompetitionPages {

// The public side.
QByteArray listPage(const QList<CompetitionSummary> &list);
QByteArray competitionPage(const StoredCompetition &s);
// Rotates between the standings and the competition's live tables every `seconds`.
QByteArray tvPage(const StoredCompetition &s, int seconds);
// One A4 page per pool (its results and standings), then the knockout and the ranking.
QByteArray printPage(const StoredCompetition &s);

// The organiser's side.
struct Context {
    QString organiser;      // who is logged in
    QByteArray formToken;   // the session's form token, put in every form
    QString message;        // a success to say, or
    QString error;          // a refusal to say
};
QByteArray loginPage(const QByteArray &formToken, const QString &name, const QString &error);
QByteArray homePage(const Context &ctx, const QList<CompetitionSummary> &list);
// `draft`: what the add form shows again after a refusal.
QByteArray playersPage(const Context &ctx, const QList<comp::Player> &players, const comp::Player &draft);
QByteArray playerPage(const Context &ctx, const comp::Player &player);

// The form of a new competition (id 0) or of a competition's settings.
struct CompetitionForm {
    qint64 id = 0;
    comp::CompetitionSettings settings;
    QSet<int> chosen;          // player ids taking part
    QString handicapText;      // the handicap rows as the organiser typed them
    QString tablesText;
    QString ffbNombd, ffbMode;
    bool drawn = false;        // the draw is made: the format and the players no longer change
};
QByteArray competitionFormPage(const Context &ctx, const QList<comp::Player> &players, const CompetitionForm &form);
QByteArray managePage(const Context &ctx, const StoredCompetition &s);
QByteArray auditPage(const Context &ctx, const QList<AuditEntry> &entries);

// The handicap rows as the form shows them, one "from;distance;limit" a line.
QString handicapText(const comp::HandicapTable &table, const QString &discipline);

} // namespace CompetitionPages
