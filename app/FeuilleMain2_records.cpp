// The settings file, the sheet text and the history, the print hand-off, network sending.
// The files are the session's; the window shows what they hold and hands the sheet on.
#include "FeuilleMain2.h"
#include "AppError.h"
#include "LineList.h"
#include "NetSend.h"
#include "PrintHandoff.h"
#include "SheetText.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

namespace {
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};
}

// The settings, read once at start-up: the labels and buttons follow from the session's
// state; the fields the operator types into are filled here.
void TMainFrm::ReadIni()
{
    m_session->readSettings();
    const ScoreboardSettings &s = m_session->settings();
    {
        const QSignalBlocker b1(EditHost), b2(EditPort);
        EditHost->setText(s.host);
        EditPort->setText(s.port);
    }
    showClubSettings();
}

void TMainFrm::WriteIni()
{
    m_session->saveSettings();
}

void TMainFrm::SheetToStrings(LineList &list)
{
    list.entries += m_session->sheetLines();
}

// Past 2000 entries the history asks to be moved away.
void TMainFrm::warnHistory(const QString &warning)
{
    if (!warning.isEmpty())
        m_dialogs->message(DlgKind::Warning, warning, {DlgButton::Ok});
}

void TMainFrm::btnPrintClick(QObject *)
{
    if (m_session->sheet().recordCount() == 0) {
        m_dialogs->message(DlgKind::Error, tr("La feuille en cours est vide"), {DlgButton::Ok});
        return;
    }
    LineList list;
    SheetToStrings(list);
    const QString printFile = m_session->printFilePath();
    list.saveToFile(printFile);
    writePrintMatchFile(printFile);
    // The print program shows the sheet in the scoreboard's language; without one it is
    // started as it always was.
    const ScoreboardSettings &settings = m_session->settings();
    const QStringList options = settings.languagePresent
                                    ? QStringList{QStringLiteral("--langue"), languageCode(settings.language)}
                                    : QStringList{};
    PrintHandoff::startDetached(PrintHandoff::printProgramPath(m_env.applicationDir), printFile, options);
}

void TMainFrm::btnprintFeuilleClick(QObject *)
{
    QString message;
    LineList list;
    if (RadioFeuilleEnCours->isChecked()) {
        if (m_session->sheet().recordCount() == 0)
            message = tr("Feuille en cours vide");
        else
            SheetToStrings(list);
    } else {
        const QString path = m_session->historyPath();
        if (QFile::exists(path))
            list.loadFromFile(path);
        else
            message = tr("Aucune archive disponible");
    }
    if (!message.isEmpty()) {
        m_dialogs->message(DlgKind::Error, message, {DlgButton::Ok});
        return;
    }
    // The server as typed on the utilities page, which the session holds.
    const ScoreboardSettings &s = m_session->settings();
    const quint16 port = NetSend::portFromText(s.port);
    const QByteArray frame = NetSend::buildFrame(list.entries);
    NetSend::Receipt receipt;
    {
        BusyCursor busy;
        receipt = NetSend::sendFrame(s.host, port, frame, 4000);
    }
    WriteIni(); // the host and port that worked are found again after a crash
    // Only the server's own answer proves the sheets stored; an older server says nothing.
    if (receipt == NetSend::Receipt::Stored)
        m_dialogs->message(DlgKind::Information,
                           tr("Feuilles enregistrées par le serveur"), {DlgButton::Ok});
}
