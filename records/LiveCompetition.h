#pragma once
// A competition day on the scoreboard's live connection (docs/live-protocol.md): the club
// server assigns the table its next match ("assignment", "assignment-withdrawn"), the
// table says what became of it ("assignment-state") and sends each finished sheet with
// its rules and its result ("result"), which the server answers once it is stored for
// good ("result-ack") or refuses with its reason ("result-refused").
//
// The message forms live here once, for both sides: the scoreboard sends and reads them
// through LiveCompetition, the club server reads and writes them with the same functions.
//
// LiveCompetition rides on the LivePublisher's one WebSocket and never waits for it:
// every call returns at once. It keeps no outbox: sendResult() says whether the message
// went to the socket; a result that is not acknowledged is the caller's to send again
// (same id) once readyChanged(true) comes after a reconnection. The last assignment state
// it was given is said again by itself after each reconnection, so a state said while the
// server was away still arrives.
#include "LivePublisher.h"
#include "MatchRules.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

// How a draw in a knockout match is decided: the match rules' own (FurtherInnings travels
// as "reprises", Referee as "arbitre").
using LiveTieBreak = TieBreak;

// The rules a match is played with: the scoreboard's match settings (the sound is the
// table's own and does not travel) and the knockout's tie-break.
struct LiveMatchRules {
    MatchSettings settings;
    LiveTieBreak tieBreak = LiveTieBreak::None;
    bool operator==(const LiveMatchRules &o) const;
};

struct LivePlayerInfo {
    QString name;      // "DUPONT Jean", as the scoreboard is to show it
    QString licence;   // may be empty
};

struct LiveAssignment {
    QString id;             // the server's, stable for this match on this table
    qint64 competitionId = 0;
    QString competition;    // the competition's name
    int fixture = 0;        // the match's number in the competition
    QString phase;          // "Poule A", "Demi-finales", ...
    LivePlayerInfo players[2];   // players[0] is the sheet's player 1
    LiveMatchRules rules;
    QString notice;         // "Match suivant : DUPONT Jean – MARTIN Luc · 120 / 90 points · 30 reprises"
};

enum class LiveAssignmentState { Shown, Started, Refused };

struct LiveResultMessage {
    QString id;             // unique per sending (a UUID); a re-send keeps it
    QString assignment;     // the assignment's id
    qint64 sequence = 1;    // 1 for the first result; a correction sends a higher one
    bool final = false;     // the table started its next match: no more corrections
    QStringList sheet;      // the sheet text's entries (header, then one per inning), no CR
    LiveMatchRules rules;   // the rules the sheet was played with
    int winner = -1;        // 0 or 1 (the sheet's player 1 or 2); -1: a draw
    int matchPoints[2] = {0, 0};
    LiveTieBreak decidedBy = LiveTieBreak::None;   // how a knockout draw was decided
};

namespace LiveCompetitionJson {
// Each reader returns an empty string on success, else the French reason the message is
// refused; a reader never trusts a bound it is not given.
QJsonObject rules(const LiveMatchRules &r);
QString readRules(const QJsonValue &v, LiveMatchRules *out);

QJsonObject assignment(const LiveAssignment &a);
QString readAssignment(const QJsonObject &o, LiveAssignment *out);
QJsonObject withdrawn(const QString &id, const QString &reason);

QString stateName(LiveAssignmentState s);   // "shown", "started", "refused"
QJsonObject assignmentState(const QString &id, LiveAssignmentState s);
QString readAssignmentState(const QJsonObject &o, QString *id, LiveAssignmentState *s);

QJsonObject result(const LiveResultMessage &r);
QString readResult(const QJsonObject &o, LiveResultMessage *out);
QJsonObject resultAck(const QString &id);
QJsonObject resultRefused(const QString &id, const QString &reason);

// "reprises", "arbitre", or null.
QJsonValue tieBreakValue(LiveTieBreak t);

// Bounds of what a table may send.
constexpr int maxIdLength = 100;
constexpr int maxSheetLines = 10000;
constexpr int maxLineLength = 1000;
} // namespace LiveCompetitionJson

class LiveCompetition : public QObject {
    Q_OBJECT
public:
    // Announces "competition" in the publisher's hello (it says hello again when already
    // connected). The publisher must outlive this object.
    explicit LiveCompetition(LivePublisher *publisher, QObject *parent = nullptr);
    // Takes "competition" out of the hello again: the server assigns this table nothing more.
    ~LiveCompetition() override;

    // The table is live: what is sent now goes out.
    bool ready() const;

    // Says what became of an assignment; remembered and said again after a reconnection.
    // False when not live (it goes at the next connection).
    bool sendAssignmentState(const QString &assignmentId, LiveAssignmentState state);

    // Sends a result (again, with the same id, after a reconnection when it was not
    // acknowledged). False when not live: nothing is kept here.
    bool sendResult(const LiveResultMessage &result);

signals:
    // A new match for the table; the same id again (after a reconnection) is the same match.
    void assignmentReceived(const LiveAssignment &assignment);
    void assignmentWithdrawn(const QString &id, const QString &reason);
    // The result of that id is stored for good: it may leave the outbox.
    void resultAcknowledged(const QString &id);
    // Refused for good, with the server's French reason: keep it aside, show the reason.
    void resultRefused(const QString &id, const QString &reason);
    // true: (re)connected and accepted; results not acknowledged go again now.
    void readyChanged(bool ready);
    // A message of the server that could not be read (a newer server, a fault).
    void unreadable(const QString &reason);

private:
    void onState(LiveState s);
    void onMessage(const QJsonObject &o);

    QPointer<LivePublisher> m_publisher;
    bool m_ready = false;
    QString m_stateId;                    // the last assignment state said, to say again
    LiveAssignmentState m_state = LiveAssignmentState::Shown;
};
