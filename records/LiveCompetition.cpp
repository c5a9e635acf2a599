// The competition's messages on the live connection, and the scoreboard's side of them.
#include "LiveCompetition.h"

#include <QJsonArray>

bool LiveMatchRules::operator==(const LiveMatchRules &o) const
{
    // The sound is the table's own: not part of the rules that travel.
    MatchSettings a = settings, b = o.settings;
    // Setting son to true on both copies takes any sound difference out of the MatchSettings
    // comparison; the tie-break lies outside the settings and is compared on its own.
    a.son = b.son = true;
    return a == b && tieBreak == o.tieBreak;
}

namespace LiveCompetitionJson {

namespace {

// The key naming the message type, written into every message built here and read back by
// onMessage.
const QString kType = QStringLiteral("type");

// An integer of the message within [lo, hi]; false when absent, not a whole number or out
// of bounds.
bool integer(const QJsonValue &v, qint64 lo, qint64 hi, qint64 *out)
{
    // Only JSON numbers pass; a numeric string such as "5" is refused.
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    // The round trip through qint64 rejects fractions: 2.5 becomes 2, which differs from 2.5; the
    // bounds are then compared as doubles.
    if (d != double(qint64(d)) || d < double(lo) || d > double(hi))
        return false;
    *out = qint64(d);
    return true;
}

bool int32(const QJsonValue &v, qint64 lo, qint64 hi, qint32 *out)
{
    // The value is checked against lo and hi as a 64-bit integer before the cast, so the cast
    // keeps it exactly as long as those bounds fit in 32 bits.
    qint64 x = 0;
    if (!integer(v, lo, hi, &x))
        return false;
    *out = qint32(x);
    return true;
}

// A short text: a string of 1 .. max characters with no control character.
bool word(const QJsonValue &v, int max, QString *out)
{
    if (!v.isString())
        return false;
    const QString s = v.toString();
    // size() counts UTF-16 code units, so max limits those rather than visible characters; an
    // empty string is refused.
    if (s.isEmpty() || s.size() > max)
        return false;
    // Tab and newline fall below 0x20 and so count as control characters here.
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    *out = s;
    return true;
}

bool tieBreakOf(const QJsonValue &v, LiveTieBreak *out)
{
    // Null or absent means no tie-break; any other value must be one of the two strings, and a
    // number or another string fails because toString gives nothing that matches.
    if (v.isNull() || v.isUndefined()) {
        *out = LiveTieBreak::None;
        return true;
    }
    const QString s = v.toString();
    if (s == QLatin1String("reprises"))
        *out = LiveTieBreak::FurtherInnings;
    else if (s == QLatin1String("arbitre"))
        *out = LiveTieBreak::Referee;
    else
        return false;
    return true;
}

} // namespace

QJsonValue tieBreakValue(LiveTieBreak t)
{
    switch (t) {
    case LiveTieBreak::FurtherInnings: return QStringLiteral("reprises");
    case LiveTieBreak::Referee: return QStringLiteral("arbitre");
    case LiveTieBreak::None: break;
    }
    // None ends here as JSON null, the same value tieBreakOf reads back as None, so the two
    // functions round-trip.
    return QJsonValue(QJsonValue::Null);
}

QJsonObject rules(const LiveMatchRules &r)
{
    const MatchSettings &s = r.settings;
    // English wire names mapped from the French-named MatchSettings members; the sound setting is
    // not among them, matching operator==.
    return {{QStringLiteral("discipline"), s.discipline},
            {QStringLiteral("distances"), QJsonArray{s.distance[0], s.distance[1]}},
            {QStringLiteral("inningsLimit"), s.limiteReprises},
            {QStringLiteral("equalizing"), s.egalisation},
            {QStringLiteral("shotClock"),
             QJsonObject{{QStringLiteral("seconds"), s.tempsCoup},
                         {QStringLiteral("warning"), s.alerteCoup},
                         {QStringLiteral("extensions"), s.prolongations},
                         {QStringLiteral("automatic"), s.prolongationAuto}}},
            {QStringLiteral("tieBreak"), tieBreakValue(r.tieBreak)}};
}

QString readRules(const QJsonValue &v, LiveMatchRules *out)
{
    // Each check returns at its first failure with this prefix and a hint of the expected form;
    // out is written only once every field has passed.
    const QString bad = QStringLiteral("Règles du match illisibles : ");
    if (!v.isObject())
        return bad + QStringLiteral("objet attendu.");
    const QJsonObject o = v.toObject();
    LiveMatchRules r;
    MatchSettings &s = r.settings;
    QString discipline;
    if (!word(o.value(QStringLiteral("discipline")), 64, &discipline))
        return bad + QStringLiteral("discipline absente.");
    // A name this scoreboard does not know is its own settings, as the settings file reads it.
    s.discipline = MatchSettings::disciplines().contains(discipline) ? discipline : MatchSettings::personnalise();
    const QJsonArray d = o.value(QStringLiteral("distances")).toArray();
    // Exactly two entries are needed; a missing key reads as an empty array and fails the size
    // check, and each distance runs 0 to maxDistance.
    if (d.size() != 2 || !int32(d[0], 0, MatchSettings::maxDistance, &s.distance[0])
        || !int32(d[1], 0, MatchSettings::maxDistance, &s.distance[1]))
        return bad + QStringLiteral("distances (deux nombres de 0 à %1).").arg(MatchSettings::maxDistance);
    if (!int32(o.value(QStringLiteral("inningsLimit")), 0, MatchSettings::maxLimite, &s.limiteReprises))
        return bad + QStringLiteral("limite de reprises (0 à %1).").arg(MatchSettings::maxLimite);
    if (!o.value(QStringLiteral("equalizing")).isBool())
        return bad + QStringLiteral("reprise d'égalisation (vrai ou faux).");
    s.egalisation = o.value(QStringLiteral("equalizing")).toBool();
    // A missing shotClock reads as an empty object, so its first field fails and the whole group
    // is reported under one message.
    const QJsonObject c = o.value(QStringLiteral("shotClock")).toObject();
    if (!int32(c.value(QStringLiteral("seconds")), 0, MatchSettings::maxTempsCoup, &s.tempsCoup)
        || !int32(c.value(QStringLiteral("warning")), 0, MatchSettings::maxTempsCoup, &s.alerteCoup)
        || !int32(c.value(QStringLiteral("extensions")), 0, MatchSettings::maxProlongations, &s.prolongations)
        || !c.value(QStringLiteral("automatic")).isBool())
        return bad + QStringLiteral("temps de coup.");
    s.prolongationAuto = c.value(QStringLiteral("automatic")).toBool();
    // An absent tieBreak is accepted as None rather than reported.
    if (!tieBreakOf(o.value(QStringLiteral("tieBreak")), &r.tieBreak))
        return bad + QStringLiteral("départage (« reprises », « arbitre » ou null).");
    *out = r;
    return QString();
}

QJsonObject assignment(const LiveAssignment &a)
{
    // Players go as name and licence pairs in array order; the competition id goes as a double,
    // and the reader's bound of 2^52 keeps it exact in that form.
    QJsonArray players;
    for (const LivePlayerInfo &p : a.players)
        players.append(QJsonObject{{QStringLiteral("name"), p.name}, {QStringLiteral("licence"), p.licence}});
    return {{kType, QStringLiteral("assignment")},
            {QStringLiteral("id"), a.id},
            {QStringLiteral("competition"),
             QJsonObject{{QStringLiteral("id"), double(a.competitionId)}, {QStringLiteral("name"), a.competition}}},
            {QStringLiteral("fixture"), a.fixture},
            {QStringLiteral("phase"), a.phase},
            {QStringLiteral("players"), players},
            {QStringLiteral("rules"), rules(a.rules)},
            {QStringLiteral("notice"), a.notice}};
}

QString readAssignment(const QJsonObject &o, LiveAssignment *out)
{
    const QString bad = QStringLiteral("Match attribué illisible : ");
    LiveAssignment a;
    // id, each player's name and notice must be non-empty words; competition name, phase and
    // licence are cut to their length and read as empty when absent or not strings.
    if (!word(o.value(QStringLiteral("id")), maxIdLength, &a.id))
        return bad + QStringLiteral("identifiant absent.");
    const QJsonObject c = o.value(QStringLiteral("competition")).toObject();
    qint64 n = 0;
    // Competition ids run 1 to 2^52, a range a double holds exactly.
    if (!integer(c.value(QStringLiteral("id")), 1, qint64(1) << 52, &a.competitionId))
        return bad + QStringLiteral("compétition absente.");
    a.competition = c.value(QStringLiteral("name")).toString().left(200);
    if (!integer(o.value(QStringLiteral("fixture")), 1, 1000000, &n))
        return bad + QStringLiteral("numéro du match absent.");
    a.fixture = int(n);
    a.phase = o.value(QStringLiteral("phase")).toString().left(200);
    const QJsonArray players = o.value(QStringLiteral("players")).toArray();
    // A missing players array reads as empty and fails here too.
    if (players.size() != 2)
        return bad + QStringLiteral("deux joueurs attendus.");
    for (int i = 0; i < 2; ++i) {
        const QJsonObject p = players[i].toObject();
        if (!word(p.value(QStringLiteral("name")), 200, &a.players[i].name))
            return bad + QStringLiteral("nom du joueur %1 absent.").arg(i + 1);
        a.players[i].licence = p.value(QStringLiteral("licence")).toString().left(100);
    }
    // A rules error is returned as it stands, with the rules prefix rather than this one.
    const QString e = readRules(o.value(QStringLiteral("rules")), &a.rules);
    if (!e.isEmpty())
        return e;
    if (!word(o.value(QStringLiteral("notice")), 1000, &a.notice))
        return bad + QStringLiteral("texte de l'annonce absent.");
    *out = a;
    return QString();
}

QJsonObject withdrawn(const QString &id, const QString &reason)
{
    return {{kType, QStringLiteral("assignment-withdrawn")}, {QStringLiteral("id"), id},
            {QStringLiteral("reason"), reason}};
}

QString stateName(LiveAssignmentState s)
{
    switch (s) {
    case LiveAssignmentState::Shown: return QStringLiteral("shown");
    case LiveAssignmentState::Started: return QStringLiteral("started");
    case LiveAssignmentState::Refused: return QStringLiteral("refused");
    }
    // Reached only for a value outside the three states.
    return QString();
}

QJsonObject assignmentState(const QString &id, LiveAssignmentState s)
{
    return {{kType, QStringLiteral("assignment-state")}, {QStringLiteral("id"), id},
            {QStringLiteral("state"), stateName(s)}};
}

QString readAssignmentState(const QJsonObject &o, QString *id, LiveAssignmentState *s)
{
    // id is written as soon as it reads, even when the state then fails.
    if (!word(o.value(QStringLiteral("id")), maxIdLength, id))
        return QStringLiteral("État du match illisible : identifiant absent.");
    const QString state = o.value(QStringLiteral("state")).toString();
    // The state text is matched against stateName of each state, so writer and reader share one
    // spelling.
    for (LiveAssignmentState k : {LiveAssignmentState::Shown, LiveAssignmentState::Started, LiveAssignmentState::Refused})
        if (state == stateName(k)) {
            *s = k;
            return QString();
        }
    return QStringLiteral("État du match illisible : « shown », « started » ou « refused » attendu.");
}

QJsonObject result(const LiveResultMessage &r)
{
    // sequence goes as a double, like competitionId; readResult accepts 1 to 10^9.
    return {{kType, QStringLiteral("result")},
            {QStringLiteral("id"), r.id},
            {QStringLiteral("assignment"), r.assignment},
            {QStringLiteral("sequence"), double(r.sequence)},
            {QStringLiteral("final"), r.final},
            {QStringLiteral("sheet"), QJsonArray::fromStringList(r.sheet)},
            {QStringLiteral("rules"), rules(r.rules)},
            {QStringLiteral("result"),
             QJsonObject{{QStringLiteral("winner"), r.winner},
                         {QStringLiteral("matchPoints"), QJsonArray{r.matchPoints[0], r.matchPoints[1]}},
                         {QStringLiteral("decidedBy"), tieBreakValue(r.decidedBy)}}}};
}

QString readResult(const QJsonObject &o, LiveResultMessage *out)
{
    const QString bad = QStringLiteral("Résultat illisible : ");
    LiveResultMessage r;
    if (!word(o.value(QStringLiteral("id")), maxIdLength, &r.id))
        return bad + QStringLiteral("identifiant absent.");
    if (!word(o.value(QStringLiteral("assignment")), maxIdLength, &r.assignment))
        return bad + QStringLiteral("match attribué absent.");
    if (!integer(o.value(QStringLiteral("sequence")), 1, 1000000000, &r.sequence))
        return bad + QStringLiteral("numéro d'envoi absent (un entier à partir de 1).");
    if (!o.value(QStringLiteral("final")).isBool())
        return bad + QStringLiteral("« final » doit valoir vrai ou faux.");
    r.final = o.value(QStringLiteral("final")).toBool();
    const QJsonArray sheet = o.value(QStringLiteral("sheet")).toArray();
    // The sheet needs 1 to maxSheetLines lines; unlike word, a line here may be empty and is
    // checked only for being a string and for its length.
    if (sheet.isEmpty() || sheet.size() > maxSheetLines)
        return bad + QStringLiteral("feuille vide ou de plus de %1 lignes.").arg(maxSheetLines);
    for (const QJsonValue &line : sheet) {
        if (!line.isString() || line.toString().size() > maxLineLength)
            return bad + QStringLiteral("une ligne de la feuille n'est pas un texte de %1 caractères au plus.")
                             .arg(maxLineLength);
        r.sheet << line.toString();
    }
    const QString e = readRules(o.value(QStringLiteral("rules")), &r.rules);
    if (!e.isEmpty())
        return e;
    const QJsonObject res = o.value(QStringLiteral("result")).toObject();
    qint64 w = 0;
    // Per the message, -1 stands for a draw and 0 or 1 for the winning player; any other number
    // fails.
    if (!integer(res.value(QStringLiteral("winner")), -1, 1, &w))
        return bad + QStringLiteral("vainqueur (0, 1 ou -1 pour un nul).");
    r.winner = int(w);
    const QJsonArray mp = res.value(QStringLiteral("matchPoints")).toArray();
    qint64 a = 0, b = 0;
    // Two entries are required, each from 0 to 2; a missing array fails the size check.
    if (mp.size() != 2 || !integer(mp[0], 0, 2, &a) || !integer(mp[1], 0, 2, &b))
        return bad + QStringLiteral("points de match (deux nombres de 0 à 2).");
    r.matchPoints[0] = int(a);
    r.matchPoints[1] = int(b);
    if (!tieBreakOf(res.value(QStringLiteral("decidedBy")), &r.decidedBy))
        return bad + QStringLiteral("départage (« reprises », « arbitre » ou null).");
    *out = r;
    return QString();
}

QJsonObject resultAck(const QString &id)
{
    return {{kType, QStringLiteral("result-ack")}, {QStringLiteral("id"), id}};
}

QJsonObject resultRefused(const QString &id, const QString &reason)
{
    return {{kType, QStringLiteral("result-refused")}, {QStringLiteral("id"), id},
            {QStringLiteral("reason"), reason}};
}

} // namespace LiveCompetitionJson

// --- the scoreboard's side ---------------------------------------------------------------

LiveCompetition::LiveCompetition(LivePublisher *publisher, QObject *parent)
    : QObject(parent), m_publisher(publisher)
{
    // The feature is added only when missing, so the list never holds it twice from here; the
    // destructor takes it away again.
    QStringList features = publisher->features();
    if (!features.contains(QStringLiteral("competition")))
        publisher->setFeatures(features << QStringLiteral("competition"));
    connect(publisher, &LivePublisher::stateChanged, this, &LiveCompetition::onState);
    connect(publisher, &LivePublisher::messageReceived, this, &LiveCompetition::onMessage);
    // m_ready starts from the publisher's present state; onState then acts only on changes from
    // that value.
    m_ready = publisher->state() == LiveState::Live;
}

LiveCompetition::~LiveCompetition()
{
    if (m_publisher) {
        QStringList features = m_publisher->features();
        features.removeAll(QStringLiteral("competition"));
        m_publisher->setFeatures(features);
    }
}

bool LiveCompetition::ready() const
{
    return m_ready;
}

bool LiveCompetition::sendAssignmentState(const QString &assignmentId, LiveAssignmentState state)
{
    // The id and state are kept even when the send fails, so onState sends them again once the
    // connection is live; false when there is no publisher or sendMessage reports failure.
    m_stateId = assignmentId;
    m_state = state;
    return m_publisher && m_publisher->sendMessage(LiveCompetitionJson::assignmentState(assignmentId, state));
}

bool LiveCompetition::sendResult(const LiveResultMessage &result)
{
    // Nothing is kept here: unlike the assignment state, a result goes out only when this is
    // called.
    return m_publisher && m_publisher->sendMessage(LiveCompetitionJson::result(result));
}

void LiveCompetition::onState(LiveState s)
{
    const bool ready = s == LiveState::Live;
    // Only a change between live and not live acts; a repeated state, or one non-live state after
    // another, does nothing.
    if (ready == m_ready)
        return;
    m_ready = ready;
    // The state first: the server then knows the match is under way before its results.
    if (ready && !m_stateId.isEmpty())
        m_publisher->sendMessage(LiveCompetitionJson::assignmentState(m_stateId, m_state));
    emit readyChanged(ready);
}

void LiveCompetition::onMessage(const QJsonObject &o)
{
    // An assignment is fully validated and reported as unreadable on failure; the other known
    // types need only a non-empty id.
    const QString type = o.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("assignment")) {
        LiveAssignment a;
        const QString e = LiveCompetitionJson::readAssignment(o, &a);
        if (!e.isEmpty())
            emit unreadable(e);
        else
            emit assignmentReceived(a);
    } else if (type == QLatin1String("assignment-withdrawn")) {
        const QString id = o.value(QStringLiteral("id")).toString();
        // A withdrawal without an id is dropped; its reason is cut to 1000 characters and may be
        // empty.
        if (!id.isEmpty())
            emit assignmentWithdrawn(id, o.value(QStringLiteral("reason")).toString().left(1000));
    } else if (type == QLatin1String("result-ack")) {
        const QString id = o.value(QStringLiteral("id")).toString();
        if (!id.isEmpty())
            emit resultAcknowledged(id);
    } else if (type == QLatin1String("result-refused")) {
        const QString id = o.value(QStringLiteral("id")).toString();
        QString reason = o.value(QStringLiteral("reason")).toString().left(1000).trimmed();
        // A refusal always carries a reason to show: an absent or blank one becomes a fixed French
        // text.
        if (reason.isEmpty())
            reason = QStringLiteral("raison non précisée");
        if (!id.isEmpty())
            emit resultRefused(id, reason);
    }
    // Any other type: a newer server's, ignored.
}
