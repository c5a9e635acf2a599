// Time controls: the timing mode, pause and resume, the lap restart and the cumulative
// times. The run and the times are the session's; the window draws the mode.
#include "FeuilleMain2.h"
#include "IntConv.h"

#include <QToolButton>

void TMainFrm::btnClockClick(QObject *Sender)
{
    if (!Sender) {
        // At start-up: the mode read from the settings, without saving it again.
        m_session->applyTimingMode();
        return;
    }
    // The click has toggled the button; pressing one releases the other.
    QToolButton *other = Sender == btnClock ? btnClockSum : btnClock;
    auto *sender = qobject_cast<QToolButton *>(Sender);
    if (sender && sender->isChecked())
        other->setChecked(false);
    // Every click restarts the timing of the run in progress, paused; the mode the
    // operator chose survives a crash.
    const TimingMode mode = btnClock->isChecked()    ? TimingMode::Run
                            : btnClockSum->isChecked() ? TimingMode::RunAndTotals
                                                       : TimingMode::Off;
    m_session->setTimingMode(mode);
}

// The two buttons, the lap time and its images, the cumulative times: as the mode and the
// run's stopwatch are.
void TMainFrm::showTimingMode()
{
    const TimingMode mode = m_session->settings().timing;
    const TSerie &run = m_session->run();
    btnClock->setChecked(mode == TimingMode::Run);
    btnClockSum->setChecked(mode == TimingMode::RunAndTotals);
    const bool wasOn = !lblChronoPoint->isHidden();
    LayoutImgChrono->setVisible(run.EnabledChrono());
    lblChronoPoint->setVisible(run.EnabledChrono());
    Chrono1Lbl->setVisible(mode == TimingMode::RunAndTotals);
    Chrono2Lbl->setVisible(mode == TimingMode::RunAndTotals);
    imgPauseChrono->setVisible(!run.PausedChrono());
    ImgPlayChrono->setVisible(run.PausedChrono());
    if (wasOn != run.EnabledChrono()) {
        placeSaveNotice(); // its band grows while the lap time is hidden
        placeAssignment();
    }
}

void TMainFrm::imgPauseChronoClick(QObject *Sender)
{
    // Without a sender the images only follow the stopwatch, which every drawing does.
    if (Sender)
        m_session->togglePause();
}

void TMainFrm::lblChronoPointClick(QObject *)
{
    if (!m_session->run().EnabledChrono())
        return;
    m_dialogs->message(DlgKind::Confirmation, tr("Remettre à zéro le chrono en cours"),
                       {DlgButton::Ok, DlgButton::Cancel}, [this](DlgButton answer) {
                           if (answer == DlgButton::Ok)
                               m_session->resetLap();
                       });
}

void TMainFrm::Chrono1LblClick(QObject *Sender)
{
    if (!m_session->run().EnabledChrono())
        return;
    const int player = Sender == Chrono1Lbl ? 0 : 1;
    const qint64 s = m_session->chrono(player) / 1000;
    m_dialogs->inputQuery(QStringLiteral("Modifier la durée"), {QStringLiteral("minutes"), QStringLiteral("secondes")},
                          {QString::number(s / 60), QString::number(s % 60)},
                          [this, player](bool ok, const QStringList &texts) {
                              if (!ok || texts.size() < 2)
                                  return;
                              const qint32 minutes = strToInt(texts.at(0));
                              const qint32 seconds = strToInt(texts.at(1));
                              // In 64 bits: 35 792 minutes and more do not fit in 32.
                              m_session->setCumulativeTime(player, qint64(minutes) * 60000 + qint64(seconds) * 1000);
                          });
}
