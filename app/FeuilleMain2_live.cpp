// Live publishing to the club server: the "Club :" section of the utilities page, the
// header indicator, and the snapshot of the scoreboard (with the match rules' state and
// the shot clock), built from the session's state.
//
// Every change of the session (FeuilleAfterPost) and every tick of the shot clock call
// liveChanged(); a zero-delay timer then builds one snapshot once the handler has returned
// (a validation that posts twice and turns the turn sends one snapshot, with the new
// turn) and hands it to the publisher, which never waits for the network. The run timer's
// ticks are changes of the session, so the lap goes out as it moves. With no section
// "CLUB" in the settings there is no publisher at all.
#include "FeuilleMain2.h"
#include "MatchText.h"
#include "MatchView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Decimal 1 to 65535, spaces around allowed; anything else is refused.
std::optional<quint16> clubPortFromText(const QString &text)
{
    bool ok = false;
    const uint v = text.trimmed().toUInt(&ok, 10);
    if (!ok || v < 1 || v > 65535)
        return std::nullopt;
    return quint16(v);
}

// The match as the club's pages show it: rules, state and result.
LiveMatch liveMatchOf(const MatchView &v, const QString names[2])
{
    LiveMatch m;
    if (!v.rulesActive || v.phase == MatchPhase::Off)
        return m;
    m.active = true;
    m.discipline = v.discipline;
    m.distances[0] = v.distance[0];
    m.distances[1] = v.distance[1];
    m.limit = v.limiteReprises;
    m.remaining[0] = v.remaining[0];
    m.remaining[1] = v.remaining[1];
    // A knockout draw waiting for the referee is not over yet for the club: the table is
    // not free and no result is shown.
    const MatchPhase phase = v.refereePending ? MatchPhase::InPlay : v.phase;
    switch (phase) {
    case MatchPhase::Equalizing:
        m.state = QStringLiteral("equalizing");
        break;
    case MatchPhase::Finished:
        m.state = QStringLiteral("finished");
        break;
    default:
        m.state = QStringLiteral("inplay");
        break;
    }
    if (phase == MatchPhase::Finished) {
        LiveResult r;
        r.winner = v.winner == 0 ? 1 : v.winner == 1 ? 2 : 0;
        r.points[0] = v.matchPoints[0];
        r.points[1] = v.matchPoints[1];
        r.text = r.winner == 0 ? QStringLiteral("Match nul") : MatchText::victory(names[r.winner - 1]);
        m.result = r;
    }
    return m;
}

TLabel *clubLabel(QWidget *parent, const char *name, const QString &text, QRect g)
{
    auto *l = new TLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setText(text);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setGeometry(g);
    return l;
}

QLineEdit *clubEdit(QWidget *parent, const char *name, QRect g)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(g);
    return e;
}
} // namespace

void TMainFrm::buildLiveUi()
{
    m_liveFlush = new QTimer(this);
    m_liveFlush->setObjectName(QStringLiteral("liveFlush"));
    m_liveFlush->setSingleShot(true);
    m_liveFlush->setInterval(0);
    connect(m_liveFlush, &QTimer::timeout, this, [this] { liveFlush(); });

    // The section, under the network section, in the style of the others.
    QWidget *content = ScrollBox1->widget();
    LayoutClub = new QWidget(content);
    LayoutClub->setObjectName(QStringLiteral("LayoutClub"));
    LayoutClub->setFixedHeight(290);
    LayoutClub->setMinimumWidth(440);
    LabelClub = clubLabel(LayoutClub, "LabelClub", QString(), QRect(0, 0, 400, 27));
    setUiText(LabelClub, "text", QT_TR_NOOP("Club :"));
    LabelClub->setFont(Label2->font());
    setUiText(clubLabel(LayoutClub, "LabelClubServeur", QString(), QRect(34, 52, 128, 23)), "text", QT_TR_NOOP("Serveur :"));
    EditClubServeur = clubEdit(LayoutClub, "EditClubServeur", QRect(168, 48, 180, 32));
    setUiText(EditClubServeur, "placeholderText", QT_TR_NOOP("adresse du serveur club"));
    setUiText(clubLabel(LayoutClub, "LabelClubPort", QString(), QRect(34, 91, 128, 23)), "text", QT_TR_NOOP("Port :"));
    EditClubPort = clubEdit(LayoutClub, "EditClubPort", QRect(168, 87, 115, 32));
    EditClubPort->setText(QString::number(ClubSettings::DefaultPort));
    setUiText(clubLabel(LayoutClub, "LabelClubTable", QString(), QRect(34, 130, 128, 23)), "text", QT_TR_NOOP("Table :"));
    EditClubTable = clubEdit(LayoutClub, "EditClubTable", QRect(168, 126, 180, 32));
    setUiText(EditClubTable, "placeholderText", QT_TR_NOOP("Billard 1"));
    setUiText(clubLabel(LayoutClub, "LabelClubCle", QString(), QRect(34, 169, 128, 23)), "text", QT_TR_NOOP("Clé du club :"));
    EditClubCle = clubEdit(LayoutClub, "EditClubCle", QRect(168, 165, 180, 32));
    EditClubCle->setEchoMode(QLineEdit::Password);
    CheckDirect = new QCheckBox(LayoutClub);
    setUiText(CheckDirect, "text", QT_TR_NOOP("Diffusion en direct"));
    CheckDirect->setObjectName(QStringLiteral("CheckDirect"));
    CheckDirect->setGeometry(34, 206, 260, 24);
    lblClubEtat = clubLabel(LayoutClub, "lblClubEtat", QString(), QRect(34, 236, 400, 46));
    lblClubEtat->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblClubEtat->setWordWrap(true);
    if (auto *stack = qobject_cast<QVBoxLayout *>(content->layout()))
        stack->insertWidget(stack->indexOf(LayoutWifi) + 1, LayoutClub);

    // The indicator, after "Nouveau match": hidden while nothing is to be published.
    lblDirect = new QLabel(HeaderToolBar);
    lblDirect->setObjectName(QStringLiteral("lblDirect"));
    lblDirect->setFixedHeight(30);
    lblDirect->setAlignment(Qt::AlignCenter);
    lblDirect->setTextFormat(Qt::PlainText);
    lblDirect->setFocusPolicy(Qt::NoFocus);
    lblDirect->hide();
    // "Nouveau match" has a fixed place outside the bar's layout, kept by the bar's first
    // item (a spacing): the indicator goes right after that place, never over the button.
    if (auto *bar = qobject_cast<QHBoxLayout *>(HeaderToolBar->layout())) {
        bar->insertSpacing(1, 16);
        bar->insertWidget(2, lblDirect, 0, Qt::AlignVCenter);
    }

    for (QLineEdit *e : {EditClubServeur, EditClubPort, EditClubTable, EditClubCle})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { guard([&] { clubFieldChanged(e); }); });
    connect(CheckDirect, &QCheckBox::toggled, this, [this] { guard([&] { clubFieldChanged(CheckDirect); }); });
}

// The club's settings as read: in the fields, and the publisher set up when the file has
// the section.
void TMainFrm::showClubSettings()
{
    const ClubSettings &c = m_session->settings().club;
    const QSignalBlocker block(CheckDirect);
    const QSignalBlocker blockCompetition(CheckCompetition);
    CheckCompetition->setChecked(c.competition);
    EditClubServeur->setText(c.serveur);
    EditClubPort->setText(QString::number(c.port));
    EditClubTable->setText(c.table);
    EditClubCle->setText(c.cle);
    CheckDirect->setChecked(c.direct);
    applyClub();
}

void TMainFrm::clubFieldChanged(QObject *Sender)
{
    const ClubSettings &inUse = m_session->settings().club;
    ClubSettings c = inUse;
    c.serveur = EditClubServeur->text().trimmed();
    c.table = EditClubTable->text().trimmed();
    c.cle = EditClubCle->text();
    c.direct = CheckDirect->isChecked();
    c.competition = CheckCompetition->isChecked();
    const QString portText = EditClubPort->text();
    if (const std::optional<quint16> port = clubPortFromText(portText)) {
        c.port = *port;
        m_clubPortRefused.reset();
    } else if (Sender == EditClubPort || Sender == CheckDirect || Sender == CheckCompetition) {
        // The text stays in the field to be corrected; the port in use stays as it was.
        if (Sender == CheckDirect || Sender == CheckCompetition || m_clubPortRefused != portText) {
            m_clubPortRefused = portText;
            m_dialogs->message(DlgKind::Error,
                               tr("Le port du serveur club doit être un nombre entier de 1 à 65535 : "
                                  "« %1 » ne convient pas.\nLe port %2 reste en service.")
                                   .arg(portText)
                                   .arg(inUse.port),
                               {DlgButton::Ok});
        }
        if (Sender == EditClubPort)
            return;
    }
    // Saved at once, as the operator set it, when it differs from the settings in use.
    if (m_session->setClubSettings(c))
        applyClub();
}

void TMainFrm::applyClub()
{
    const ScoreboardSettings &s = m_session->settings();
    if (!s.clubPresent) {
        showLiveState();
        applyCompetition();
        return;
    }
    if (!Live) {
        Live = new LivePublisher(m_env.liveTimings, this);
        Live->setObjectName(QStringLiteral("Live"));
        connect(Live, &LivePublisher::stateChanged, this, [this] { showLiveState(); });
    }
    const ClubSettings &c = s.club;
    Live->configure(c.serveur, c.port, c.table, c.cle, c.direct);
    m_liveLast.reset();
    showLiveState();
    liveChanged();
    applyCompetition();
}

void TMainFrm::showLiveState()
{
    const bool shown = Live && Live->enabled();
    lblDirect->setVisible(shown);
    lblClubEtat->setText(Live ? Live->stateText() : QString());
    if (!shown)
        return;
    QString text, colour;
    switch (Live->state()) {
    case LiveState::Live:
        text = tr("● En direct");
        colour = QStringLiteral("#1E8449");
        break;
    case LiveState::Connecting:
        text = tr("● Connexion…");
        colour = QStringLiteral("#B9770E");
        break;
    case LiveState::Refused:
        text = tr("● Direct refusé");
        colour = QStringLiteral("#B03A2E");
        break;
    case LiveState::Unreachable:
        text = tr("● Hors ligne");
        colour = QStringLiteral("#B03A2E");
        break;
    case LiveState::Off:
        text = tr("● Direct arrêté");
        colour = QStringLiteral("#7F8C8D");
        break;
    }
    lblDirect->setText(text);
    lblDirect->setToolTip(Live->stateText());
    lblDirect->setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; border-radius: 6px;"
                                            " padding: 0 10px; font-size: 14px; font-weight: bold; }")
                                 .arg(colour));
}

void TMainFrm::liveChanged()
{
    if (!Live || !Live->enabled() || !m_liveFlush || m_liveFlush->isActive())
        return;
    m_liveFlush->start();
}

void TMainFrm::liveFlush()
{
    if (m_liveFlush)
        m_liveFlush->stop();
    if (!Live || !Live->enabled())
        return;
    const LiveSnapshot s = liveSnapshotOf(*m_session, m_session->settings().club.table);
    if (m_liveLast && m_liveLast->sameContent(s))
        return;
    m_liveLast = s;
    Live->publish(s);
}

LiveSnapshot liveSnapshotOf(const MatchSession &session, const QString &table)
{
    const InningsTable &sheet = session.sheet();
    const TSerie &run = session.run();
    LiveSnapshot s;
    s.table = table;
    s.time = session.now();
    s.names[0] = session.name(0);
    s.names[1] = session.name(1);
    const Aggregate totals[2] = {Aggregate::Total1, Aggregate::Total2};
    const Aggregate played[2] = {Aggregate::Reprises1, Aggregate::Reprises2};
    const Aggregate best[2] = {Aggregate::Serie1, Aggregate::Serie2};
    for (int i = 0; i < 2; ++i) {
        s.totals[i] = sheet.aggregate(totals[i]).value_or(0);
        s.played[i] = qint32(sheet.aggregate(played[i]).value_or(0));
        if (const std::optional<qint64> b = sheet.aggregate(best[i]))
            s.best[i] = qint32(*b);
    }
    // The centre counts the innings in which player 1 has a recorded run.
    s.innings = s.played[0];
    qint32 last1 = -1, last2 = -1;
    session.lastRuns(last1, last2);
    if (last1 >= 0)
        s.last[0] = last1;
    if (last2 >= 0)
        s.last[1] = last2;
    if (run.Points() > 0)
        s.run = run.Points();
    s.turn = session.joueur1() ? 1 : 2;
    if (run.EnabledChrono())
        s.lapMs = run.lapMs();
    if (session.settings().timing == TimingMode::RunAndTotals) {
        s.chronoMs[0] = session.chrono(0);
        s.chronoMs[1] = session.chrono(1);
    }
    const MatchView v = session.matchView();
    s.match = liveMatchOf(v, s.names);
    if (v.shotClockActive)
        s.shotClock = LiveShotClock{v.shotSecondsLeft, v.shotWarning, {v.extensionsLeft[0], v.extensionsLeft[1]}};
    return s;
}
