// The inning flow: the turn's colours, validation, undo, deletion, new match, names. The
// operations are the session's; the window asks the questions and draws the turn.
#include "FeuilleMain2.h"
#include "MatchText.h"

#include <QRadioButton>

namespace {
constexpr QRgb Black = 0xFF000000;
}

// The player to play gets a panel in their colour with a solid border and black texts;
// the other panel blends into the background with texts in that player's colour. Once the
// match is over nobody is to play: both panels take the second look and the run panel a
// neutral grey, until an undo reopens the match.
void TMainFrm::paintTurn()
{
    const bool over = matchOver();
    const bool joueur1 = m_session->joueur1();
    // The turn passing (or the match ending) ends the cue of a refused entry.
    const int look = over ? 2 : joueur1 ? 0 : 1;
    if (look != m_turnLook) {
        m_turnLook = look;
        stopRunPanelCue();
    }
    const bool one = joueur1 && !over, two = !joueur1 && !over;
    Rectangle1->setFill(one ? color1 : ColorFond);
    Rectangle1->setStrokeSolid(one);
    Rectangle2->setFill(two ? color2 : ColorFond);
    Rectangle2->setStrokeSolid(two);
    for (TLabel *l : {Nom1Lbl, Total1Lbl, Chrono1Lbl})
        l->setFontColor(one ? Black : color1);
    for (TLabel *l : {Nom2Lbl, Total2Lbl, Chrono2Lbl})
        l->setFontColor(two ? Black : color2);
    RectangleSerieLbl->setFill(runPanelColour());
}

void TMainFrm::btnSetSerieClick(QObject *)
{
    switch (m_session->validate()) {
    case MatchSession::Validation::Recorded:
        askRefereeDecision();
        break;
    case MatchSession::Validation::RefusedRun:
        hideMatchNotice(); // the refused run's notice shows again
        break;
    case MatchSession::Validation::MatchOver:
        if (m_session->matchState().refereePending)
            askRefereeDecision();
        else
            showMatchNotice(MatchText::matchOver(m_language));
        break;
    }
}

// A knockout draw the referee decides: asked once the draw is on the sheet; "Plus tard"
// leaves the question to the next validation (the match stays over meanwhile).
void TMainFrm::askRefereeDecision()
{
    if (!m_session->matchState().refereePending)
        return;
    m_dialogs->choose(tr("Match nul : qui gagne ?"), m_session->name(0), m_session->name(1), [this](int player) {
        if (player >= 0)
            m_session->setRefereeWinner(player);
    });
}

void TMainFrm::UndoLastSerie()
{
    m_session->undo();
}

void TMainFrm::btnDelClick(QObject *)
{
    const InningsTable &sheet = m_session->sheet();
    if (sheet.isEmpty())
        return;
    const int recNo = sheet.recNo(); // the row selected in the grid
    const QString question = tr("Supprimer la reprise %1 ?").arg(recNo);
    m_dialogs->message(DlgKind::Information, question, {DlgButton::Yes, DlgButton::No},
                       [this, recNo](DlgButton answer) {
                           if (answer == DlgButton::Yes)
                               m_session->deleteInning(recNo - 1);
                       },
                       DlgButton::No);
}

void TMainFrm::btnStartClick(QObject *)
{
    // A knockout draw still waiting for the referee is decided before the sheet goes: its
    // result is what the club gets.
    askRefereeDecision();
    m_dialogs->message(DlgKind::Information, tr("Effacer les données actuelles ?"),
                       {DlgButton::Yes, DlgButton::No}, [this](DlgButton answer) {
                           if (answer != DlgButton::Yes)
                               return;
                           // The finished sheet goes to the history first; when that fails
                           // nothing else changes. An assigned match starts with its rules.
                           startNextMatch();
                           hideMatchNotice();
                       },
                       DlgButton::No); // Enter out of habit must not empty the sheet
}

void TMainFrm::Nom1LblClick(QObject *Sender)
{
    auto *label = qobject_cast<TLabel *>(Sender);
    if (!label)
        return;
    const int player = label == Nom2Lbl ? 1 : 0;
    m_dialogs->inputQuery(tr("Saisir le nom du joueur"), {tr("Nom :")}, {m_session->name(player)},
                          [this, player](bool ok, const QStringList &texts) {
                              if (ok && !texts.isEmpty())
                                  m_session->setName(player, texts.first());
                          });
}

void TMainFrm::SwapNames()
{
    m_session->swapNames();
}

// A digit, a point or Backspace corrects the run: a refused run's notice goes, and a short
// notice shown over it with it; a refused entry flashes the run panel.
void TMainFrm::runEntered(bool hadNotice, MatchSession::Entry entry)
{
    if (hadNotice || entry == MatchSession::Entry::Refused)
        hideMatchNotice();
    if (entry == MatchSession::Entry::Refused)
        flashRunPanel();
}

// The key codes read or learned show on their radio buttons.
void TMainFrm::showKeyCodes()
{
    const ScoreboardSettings &s = m_session->settings();
    RadioPlus->setText(tr("Plus 1 (%1)").arg(s.keyPlus));
    RadioMoins->setText(tr("Moins 1 (%1)").arg(s.keyMoins));
    RadioOK->setText(tr("OK (%1)").arg(s.keyOK));
    RadioChrono->setText(tr("Chrono (%1)").arg(s.keyChrono));
    if (RadioProlongation)
        RadioProlongation->setText(tr("Prolongation (%1)").arg(s.keyProlongation));
}
