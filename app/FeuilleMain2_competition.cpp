// Matches a club server assigns to this table, on the live connection (LiveCompetition),
// with the table's journal beside the backup (CompetitionJournal).
//
// Only while the settings have "Competition=1" in "CLUB" and the table publishes live:
// otherwise there is no LiveCompetition, no journal file and no band.
//
// An assignment shows its notice in a band at the bottom of the scoreboard, under the
// panels (the totals, the run and the innings stay whole), without taking the focus or a
// key; the server hears "shown". Escape refuses it ("refused"), a withdrawal takes it
// away. F2 with its usual question archives the sheet, then the session starts the
// assigned match with its names, settings and tie-break, saved before anything is drawn;
// the server hears "started".
//
// Results: once the match is over (and a referee's draw decided), the result with the
// sheet and its rules goes into the journal's outbox (written first), then to the server.
// A correction that changes the sheet or the result sends again with a higher sequence;
// the next F2 sends the last one again as final. An entry leaves the outbox on the
// server's acknowledgement; a refusal drops it and keeps the reason in the band. After a
// reconnection or a restart the outbox goes again in order, each entry with its own id.
#include "AppError.h"
#include "DurableFile.h"
#include "FeuilleMain2.h"
#include "MatchText.h"
#include "SheetText.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QUuid>

namespace {

// The result as the scoreboard shows it now: the sheet up to the run that ended the
// match, its rules, the winner and the match points.
LiveResultMessage resultOf(const MatchSession &s, const MatchState &st, const QLocale &locale)
{
    LiveResultMessage r;
    r.sheet << SheetText::headerEntry(s.name(0), s.name(1), s.now(), locale).remove(u'\r');
    const auto text = [](const std::optional<qint32> &v) { return v ? QString::number(*v) : QString(); };
    const std::vector<InningRow> &rows = s.rows();
    for (int i = 0; i <= st.endRow && i < int(rows.size()); ++i) {
        const InningRow &row = rows[size_t(i)];
        const bool second = !(i == st.endRow && st.endPlayer == 0);
        r.sheet << SheetText::rowEntry(text(row.pts[0]), second ? text(row.pts[1]) : QString()).remove(u'\r');
    }
    r.rules.settings = s.settings().match;
    r.rules.tieBreak = s.settings().draw.tieBreak;
    r.winner = st.winner;
    r.matchPoints[0] = st.matchPoints[0];
    r.matchPoints[1] = st.matchPoints[1];
    r.decidedBy = st.decidedBy;
    return r;
}

// The same match result: the rows, the winner and the points (the header's time moves).
bool sameResult(const LiveResultMessage &a, const LiveResultMessage &b)
{
    return a.sheet.mid(1) == b.sheet.mid(1) && a.sheet.value(0).section(u'\t', 0, 1) == b.sheet.value(0).section(u'\t', 0, 1)
        && a.winner == b.winner && a.matchPoints[0] == b.matchPoints[0] && a.matchPoints[1] == b.matchPoints[1]
        && a.decidedBy == b.decidedBy && a.rules == b.rules;
}

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

void TMainFrm::buildCompetitionUi()
{
    m_compFlush = new QTimer(this);
    m_compFlush->setObjectName(QStringLiteral("competitionFlush"));
    m_compFlush->setSingleShot(true);
    m_compFlush->setInterval(0);
    connect(m_compFlush, &QTimer::timeout, this, [this] { guard([&] { competitionFlush(); }); });

    CheckCompetition = new QCheckBox(LayoutClub);
    CheckCompetition->setObjectName(QStringLiteral("CheckCompetition"));
    setUiText(CheckCompetition, "text", QT_TR_NOOP("Matchs attribués par le club"));
    CheckCompetition->setGeometry(34, 236, 380, 24);
    lblClubEtat->move(lblClubEtat->x(), 266);
    LayoutClub->setFixedHeight(320);
    connect(CheckCompetition, &QCheckBox::toggled, this, [this] { guard([&] { clubFieldChanged(CheckCompetition); }); });

    lblAffectation = new QLabel(RectangleFondTab);
    lblAffectation->setObjectName(QStringLiteral("lblAffectation"));
    lblAffectation->setTextFormat(Qt::PlainText);
    lblAffectation->setWordWrap(true);
    lblAffectation->setAlignment(Qt::AlignCenter);
    lblAffectation->setFocusPolicy(Qt::NoFocus);
    lblAffectation->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblAffectation->hide();
}

void TMainFrm::applyCompetition()
{
    const ScoreboardSettings &s = m_session->settings();
    const bool wanted = s.clubPresent && s.club.competition && Live;
    if (!wanted) {
        delete m_comp; // "competition" leaves the hello: the server assigns nothing more
        m_comp = nullptr;
        showAssignment();
        return;
    }
    if (!m_journal) {
        const QDir folder = QFileInfo(m_session->backupPath()).dir();
        const QString path = folder.filePath(CompetitionJournal::fileName());
        // What a crash left of a write of the journal (never a file of anybody else).
        DurableFile::removeTemporaries(folder.path(), {CompetitionJournal::fileName()});
        m_journal = std::make_unique<CompetitionJournal>(path);
        const QString problem = m_journal->load();
        if (!problem.isEmpty())
            m_dialogs->message(DlgKind::Warning, problem, {DlgButton::Ok});
    }
    if (!m_comp) {
        m_comp = new LiveCompetition(Live, this);
        m_comp->setObjectName(QStringLiteral("LiveCompetition"));
        connect(m_comp, &LiveCompetition::assignmentReceived, this,
                [this](const LiveAssignment &a) { guard([&] { onAssignment(a); }); });
        connect(m_comp, &LiveCompetition::assignmentWithdrawn, this,
                [this](const QString &id, const QString &reason) { guard([&] { onAssignmentWithdrawn(id, reason); }); });
        connect(m_comp, &LiveCompetition::resultAcknowledged, this,
                [this](const QString &id) { guard([&] { onResultAcknowledged(id); }); });
        connect(m_comp, &LiveCompetition::resultRefused, this,
                [this](const QString &id, const QString &reason) { guard([&] { onResultRefused(id, reason); }); });
        connect(m_comp, &LiveCompetition::readyChanged, this, [this](bool ready) {
            if (ready)
                guard([&] { sendOutbox(); });
        });
        // What the table was doing when it stopped is said again at each connection.
        if (m_journal->current)
            m_comp->sendAssignmentState(m_journal->current->id, LiveAssignmentState::Started);
        else if (m_journal->pending)
            m_comp->sendAssignmentState(m_journal->pending->id, LiveAssignmentState::Shown);
        if (m_comp->ready())
            sendOutbox();
    }
    showAssignment();
    competitionChanged();
}

void TMainFrm::competitionChanged()
{
    if (m_comp && m_journal && m_journal->current && m_compFlush && !m_compFlush->isActive())
        m_compFlush->start();
}

void TMainFrm::competitionFlush()
{
    if (m_compFlush)
        m_compFlush->stop();
    if (!m_comp || !m_journal || !m_journal->current)
        return;
    const MatchState st = m_session->matchState();
    if (!st.finished() || st.refereePending)
        return;
    LiveResultMessage r = resultOf(*m_session, st, m_locale);
    if (m_journal->lastSent && sameResult(*m_journal->lastSent, r))
        return;
    r.id = newId();
    r.assignment = m_journal->current->id;
    r.sequence = m_journal->lastSent ? m_journal->lastSent->sequence + 1 : 1;
    m_journal->lastSent = r;
    const QString dropped = m_journal->enqueue(r);
    saveJournal(); // written before it is sent
    if (!dropped.isEmpty())
        m_dialogs->message(DlgKind::Warning, dropped, {DlgButton::Ok});
    m_comp->sendResult(r);
}

void TMainFrm::sendOutbox()
{
    if (!m_comp || !m_journal || !m_comp->ready())
        return;
    for (const LiveResultMessage &r : std::as_const(m_journal->outbox))
        if (!m_comp->sendResult(r))
            break;
}

void TMainFrm::saveJournal()
{
    if (!m_journal)
        return;
    const QString e = m_journal->save();
    if (!e.isEmpty())
        throw AppError(tr("Le fichier des résultats pour le club (%1) ne peut pas être écrit : %2")
                           .arg(CompetitionJournal::fileName(), e));
}

void TMainFrm::onAssignment(const LiveAssignment &a)
{
    if (!m_journal)
        return;
    if (m_journal->current && m_journal->current->id == a.id) {
        // Already under way here (said again after a reconnection).
        m_comp->sendAssignmentState(a.id, LiveAssignmentState::Started);
        return;
    }
    m_journal->pending = a;
    saveJournal();
    showAssignment();
    m_comp->sendAssignmentState(a.id, LiveAssignmentState::Shown);
}

void TMainFrm::onAssignmentWithdrawn(const QString &id, const QString &reason)
{
    if (!m_journal)
        return;
    bool changed = false;
    if (m_journal->pending && m_journal->pending->id == id) {
        m_journal->pending.reset();
        changed = true;
    }
    if (m_journal->current && m_journal->current->id == id) {
        // The match goes on on the scoreboard; its result no longer goes to the server.
        m_journal->current.reset();
        m_journal->lastSent.reset();
        changed = true;
    }
    if (!changed)
        return;
    saveJournal();
    showAssignment();
    const QString text = tr("Match retiré par l'organisateur");
    showMatchNotice(reason.isEmpty() ? text : text + QStringLiteral(" : ") + reason);
}

void TMainFrm::onResultAcknowledged(const QString &id)
{
    if (m_journal && m_journal->remove(id))
        saveJournal();
}

void TMainFrm::onResultRefused(const QString &id, const QString &reason)
{
    if (!m_journal || !m_journal->remove(id))
        return;
    saveJournal();
    m_compProblem = tr("Résultat refusé par le serveur du club : %1").arg(reason);
    showAssignment();
}

bool TMainFrm::assignmentPending() const
{
    return m_comp && m_journal && m_journal->pending;
}

bool TMainFrm::refuseAssignment()
{
    if (!m_compProblem.isEmpty()) {
        m_compProblem.clear(); // read: the band goes (an assigned match's notice shows again)
        showAssignment();
        return true;
    }
    if (!assignmentPending())
        return false;
    const QString id = m_journal->pending->id;
    m_journal->pending.reset();
    saveJournal();
    showAssignment();
    m_comp->sendAssignmentState(id, LiveAssignmentState::Refused);
    return true;
}

void TMainFrm::startNextMatch()
{
    // The result of the match that ends here is made now, whatever the timer's turn.
    competitionFlush();
    const bool assigned = assignmentPending();
    std::optional<LiveAssignment> next;
    if (assigned)
        next = m_journal->pending;
    MatchSession::MatchSetup setup;
    if (next) {
        setup.names[0] = next->players[0].name;
        setup.names[1] = next->players[1].name;
        setup.match = next->rules.settings;
        setup.tieBreak = next->rules.tieBreak;
    }
    // The finished sheet goes to the history first; when that fails nothing else changes.
    m_session->newMatch([this](const QString &warning) { warnHistory(warning); }, next ? &setup : nullptr);
    if (!m_journal || !m_comp)
        return;
    // The result of the match that ends here can no longer be corrected.
    std::optional<LiveResultMessage> final;
    if (m_journal->current && m_journal->lastSent) {
        final = *m_journal->lastSent;
        final->id = newId();
        final->final = true;
        m_journal->enqueue(*final);
    }
    m_journal->current = next;
    m_journal->pending.reset();
    m_journal->lastSent.reset();
    m_compProblem.clear();
    saveJournal();
    showAssignment();
    if (next)
        m_comp->sendAssignmentState(next->id, LiveAssignmentState::Started);
    if (final)
        m_comp->sendResult(*final);
}

void TMainFrm::showAssignment()
{
    if (!lblAffectation)
        return;
    QString text;
    bool problem = false;
    if (m_comp && !m_compProblem.isEmpty()) {
        text = m_compProblem;
        problem = true;
    } else if (assignmentPending()) {
        const LiveAssignment &a = *m_journal->pending;
        text = a.notice;
        // The server writes its notice in French; in another language the scoreboard says
        // the same from the assignment's names and rules.
        if (text.isEmpty() || m_language != Language::French) {
            const MatchSettings &r = a.rules.settings;
            text = tr("Match suivant : %1 – %2").arg(a.players[0].name, a.players[1].name);
            if (r.distance[0] > 0 || r.distance[1] > 0)
                text += QStringLiteral(" · ")
                    + (r.distance[0] == r.distance[1] ? tr("%1 points").arg(r.distance[0])
                                                      : tr("%1 / %2 points").arg(r.distance[0]).arg(r.distance[1]));
            if (r.limiteReprises > 0)
                text += QStringLiteral(" · ") + tr("%1 reprises").arg(r.limiteReprises);
        }
        text += QLatin1Char('\n') + tr("F2 : commencer ce match · Échap : refuser");
    }
    lblAffectation->setText(text);
    lblAffectation->setStyleSheet(problem ? QStringLiteral("#lblAffectation { background: #B03A2E; color: #FFFFFF; "
                                                           "border-radius: 8px; font-weight: bold; padding: 6px 10px; }")
                                          : QStringLiteral("#lblAffectation { background: #1A5276; color: #FFFFFF; "
                                                           "border-radius: 8px; font-weight: bold; padding: 6px 10px; }"));
    lblAffectation->setVisible(!text.isEmpty());
    placeAssignment();
}

// At the top of the centre column, where the save notice goes: the totals, the run and the
// innings stay whole. A failed save's notice keeps the upper half.
void TMainFrm::placeAssignment()
{
    if (!lblAffectation || lblAffectation->isHidden())
        return;
    QRect r = centreTopBand();
    if (lblSauvegarde && !lblSauvegarde->isHidden())
        r.setTop(r.top() + r.height() / 2);
    lblAffectation->setGeometry(r);
    lblAffectation->raise();
    QFont f = lblAffectation->font();
    f.setBold(true);
    const QRect inside = r.adjusted(0, 0, -20, -12);
    for (int px = qMax(10, r.height() / 5); px >= 8; --px) {
        f.setPixelSize(px);
        const QRect need = QFontMetrics(f).boundingRect(QRect(0, 0, inside.width(), 1 << 20),
                                                        Qt::AlignCenter | Qt::TextWordWrap, lblAffectation->text());
        if (need.height() <= inside.height() && need.width() <= inside.width())
            break;
    }
    lblAffectation->setFont(f);
}
