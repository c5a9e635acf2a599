// Construction, start-up and shut-down, the error guard and the after-change chain.
#include "FeuilleMain2.h"
#include "AppError.h"
#include "DurableFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>

QString defaultSharedDocumentsDir()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return QString(); // the platform's own folder is shared by every user already
#else
    // A folder shared by every user of the machine when an installer made one for us.
    return QStringLiteral("/var/lib/zelvano");
#endif
}

namespace {
QString defaultUserDocumentsDir()
{
#if defined(Q_OS_WIN)
    const QString pub = qEnvironmentVariable("PUBLIC");
    if (!pub.isEmpty())
        return QDir(pub).filePath(QStringLiteral("Documents"));
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#elif defined(Q_OS_MACOS)
    return QStringLiteral("/Users/Shared");
#else
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#endif
}
}

DocumentsFolder chooseDocumentsFolder(const QString &sharedDir, const QString &userDir)
{
    if (sharedDir.isEmpty())
        return {userDir, {}};
    const QFileInfo shared(sharedDir);
    if (!shared.exists())
        return {userDir, {}};
    // Tried for real: the permission bits do not tell about a read-only medium, an ACL or
    // a full disk.
    const QString reason = shared.isDir() ? DurableFile::probeFolder(shared.absoluteFilePath())
                                          : QCoreApplication::translate("TMainFrm", "Ce n'est pas un dossier.");
    if (reason.isEmpty())
        return {shared.absoluteFilePath(), {}};
    return {userDir,
            QCoreApplication::translate("TMainFrm",
                                        "Le dossier partagé \"%1\" existe mais ce compte ne peut pas y écrire. %2\n"
                                        "La feuille, l'historique et les réglages sont enregistrés à la place dans :\n%3\n"
                                        "Ce n'est pas la feuille partagée : donnez à ce compte le droit d'écrire dans \"%1\" "
                                        "pour la retrouver.")
                .arg(QDir::toNativeSeparators(sharedDir), reason, QDir::toNativeSeparators(userDir))};
}

QString defaultDocumentsDir()
{
    return chooseDocumentsFolder(defaultSharedDocumentsDir(), defaultUserDocumentsDir()).path;
}

TMainFrm::TMainFrm(TMainFrmEnv env, QWidget *parent) : QWidget(parent), m_env(std::move(env))
{
    if (m_env.documentsDir.isNull()) {
        const DocumentsFolder chosen = chooseDocumentsFolder(
            m_env.sharedDocumentsDir.isNull() ? defaultSharedDocumentsDir() : m_env.sharedDocumentsDir,
            m_env.userDocumentsDir.isNull() ? defaultUserDocumentsDir() : m_env.userDocumentsDir);
        m_env.documentsDir = chosen.path;
        m_folderWarning = chosen.warning;
    }
    if (m_env.applicationDir.isNull())
        m_env.applicationDir = QCoreApplication::applicationDirPath();
    if (!m_env.clock)
        m_env.clock = systemMonotonicClock();
    if (!m_env.timeOfDay)
        m_env.timeOfDay = [] { return QTime::currentTime().msecsSinceStartOfDay() / 86400000.0; };
    if (!m_env.now)
        m_env.now = [] { return QDateTime::currentDateTime(); };
    if (m_env.dialogs) {
        m_dialogs = m_env.dialogs;
    } else {
        m_ownDialogs = std::make_unique<QtDialogs>(this);
        m_dialogs = m_ownDialogs.get();
    }

    // The match, with its run: what the window draws and where its keys go.
    m_session = new MatchSession({m_env.documentsDir, m_env.clock, m_env.now}, this);
    m_session->setObjectName(QStringLiteral("session"));
    m_session->setLocale(m_locale);

    buildUi();
    buildSaveNotice();
    connectHandlers();
    buildLiveUi();
    buildCompetitionUi();
    buildVoiceUi();
    connect(m_session, &MatchSession::changed, this, &TMainFrm::FeuilleAfterPost);
    RectangleFondTab->installEventFilter(this);
    qApp->installEventFilter(this);
    if (m_env.runFormCreate)
        FormCreate(this);
}

TMainFrm::~TMainFrm()
{
    // A cell editor still open in the grid would commit when ~QWidget closes the window,
    // when nothing of this window is left for the model's guard and the after-post save:
    // such a pending edit is dropped while the window is whole.
    if (QWidget *editor = StringGrid1->indexWidget(StringGrid1->currentIndex()))
        emit StringGrid1->itemDelegate()->closeEditor(editor);
    qApp->removeEventFilter(this);
    if (!m_destroyed)
        FormDestroy(this);
    // What the session still says goes to no window any more.
    disconnect(m_session, nullptr, this, nullptr);
}

void TMainFrm::closeEvent(QCloseEvent *e)
{
    // A cell still being edited in the grid is posted before the window goes: the
    // operator typed it, and the backup must hold it.
    if (QWidget *editor = StringGrid1->indexWidget(StringGrid1->currentIndex())) {
        emit StringGrid1->itemDelegate()->commitData(editor);
        emit StringGrid1->itemDelegate()->closeEditor(editor);
    }
    if (!m_destroyed)
        FormDestroy(this);
    QWidget::closeEvent(e);
}

void TMainFrm::FormCreate(QObject *Sender)
{
    // 1. and 2. the session made the run and the backup path: the documents folder and
    // "FeuilleMatch.bin"
    m_session->prepareFolder();
    // 3. pages are switched by the header buttons
    TabControl1->tabBar()->hide();
    // 4. colours as the window description sets them, before any repaint of the turn
    color1 = Rectangle1->fill();
    color2 = Rectangle2->fill();
    ColorFond = RectangleFondTab->fill();
    // 5. the statistic labels keep their player's colour
    Moyenne1Lbl->setFontColor(color1);
    Serie1Lbl->setFontColor(color1);
    Moyenne2Lbl->setFontColor(color2);
    Serie2Lbl->setFontColor(color2);
    // 6. half a second, in days
    fdTime13Max = 0.5 / 86400;
    // 7.
    Label1->setText(tr("Backup : ") + QDir::toNativeSeparators(m_session->backupPath()));
    // 8.
    IsKeyDown = false;
    // 9.
    ReadIni();
    // 10. to 12.: the sheet, its second cursor, the run
    if (const std::optional<QString> unreadable = m_session->openSheet())
        m_dialogs->message(DlgKind::Error, *unreadable, {DlgButton::Ok});
    // 13.
    TabControl1->setCurrentWidget(TabAffichage);
    // 14. a first start writes the backup at once with its one empty row
    guard([&] { m_session->ensureFirstRow(); });
    // 15. to 18.
    guard([&] { TabControl1Change(Sender); });
    UpdateStats();
    btnClockClick(nullptr);
    imgPauseChronoClick(nullptr);
    if (!m_folderWarning.isEmpty())
        m_dialogs->message(DlgKind::Warning, m_folderWarning, {DlgButton::Ok});
}

void TMainFrm::FormDestroy(QObject *)
{
    m_destroyed = true;
    guard([&] { m_session->close(); });
}

// The session changed. What the scoreboard shows is drawn again from it (each text is
// written only when it differs), the save notice follows the last backup save, and the
// club server and the voice each get one snapshot once the handler has returned. A failed
// backup save is
// reported when the operation's guard ends, or at once outside any handler.
void TMainFrm::FeuilleAfterPost()
{
    if (m_destroyed)
        return;
    applyLanguage();
    const MatchSession &s = *m_session;
    Nom1Lbl->setText(s.name(0));
    Nom2Lbl->setText(s.name(1));
    Chrono1Lbl->setText(TSerie::msToStrMs(s.chrono(0)));
    Chrono2Lbl->setText(TSerie::msToStrMs(s.chrono(1)));
    if (!s.run().pointsText().isNull())
        lblSerie->setText(s.run().pointsText());
    lblChronoPoint->setText(s.run().lapText());
    showTimingMode();
    showKeyCodes();
    showMatchSettings();
    showVoiceSettings();
    paintTurn();
    UpdateStats();
    showSaveState();
    liveChanged();
    competitionChanged();
    voiceChanged();
    if (m_guardDepth == 0)
        reportUnshownSaveError();
}

// The notice stays on the scoreboard while the backup cannot be written.
void TMainFrm::showSaveState()
{
    const QString &failure = m_session->backupFailure();
    if (failure.isEmpty()) {
        if (!lblSauvegarde->isHidden()) {
            lblSauvegarde->hide();
            placeAssignment();
        }
        return;
    }
    QString reason = failure;
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    if (reason.size() > 1 && reason.at(1).isLower())
        reason[0] = reason.at(0).toLower();
    const QString text = tr("Sauvegarde impossible : ") + reason;
    if (lblSauvegarde->isHidden() || lblSauvegarde->text() != text) {
        lblSauvegarde->setText(text);
        lblSauvegarde->show();
        placeSaveNotice();
        placeAssignment();
    }
}

void TMainFrm::reportUnshownSaveError(const QString &thrown)
{
    QString message = thrown;
    const QString unreported = m_session->takeUnreportedSaveError();
    if (!unreported.isEmpty())
        message = message.isEmpty() ? unreported : message + QStringLiteral("\n\n") + unreported;
    if (!message.isEmpty())
        m_dialogs->message(DlgKind::Error, message, {DlgButton::Ok});
}

void TMainFrm::guard(const std::function<void()> &f)
{
    QString message;
    {
        struct Depth {
            int &d;
            explicit Depth(int &depth) : d(depth) { ++d; }
            ~Depth() { --d; }
        } depth(m_guardDepth);
        try {
            f();
        } catch (const AppError &e) {
            message = e.message();
        } catch (const std::exception &e) {
            message = QString::fromLocal8Bit(e.what());
        }
    }
    // A save that failed inside a nested guard is shown once, when the outer one ends.
    if (m_guardDepth > 0) {
        if (!message.isEmpty())
            m_dialogs->message(DlgKind::Error, message, {DlgButton::Ok});
        return;
    }
    reportUnshownSaveError(message);
}

void TMainFrm::setLocaleForTexts(const QLocale &locale)
{
    m_locale = locale;
    m_session->setLocale(locale);
    UpdateStats();
}

// The notice fills the empty band at the top of the centre column, above the lap time
// (down to the innings count while timing is off and the lap time hidden), in the largest
// bold font whose wrapped text fits the band.
void TMainFrm::buildSaveNotice()
{
    lblSauvegarde = new QLabel(RectangleFondTab);
    lblSauvegarde->setObjectName(QStringLiteral("lblSauvegarde"));
    lblSauvegarde->setTextFormat(Qt::PlainText);
    lblSauvegarde->setWordWrap(true);
    lblSauvegarde->setAlignment(Qt::AlignCenter);
    lblSauvegarde->setMargin(3);
    lblSauvegarde->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblSauvegarde->setStyleSheet(
        QStringLiteral("#lblSauvegarde { background: #C62828; color: #FFFFFF; border-radius: 6px; }"));
    lblSauvegarde->hide();
}

// The top of the centre column, above the lap time (or the innings count when the run is
// not timed): nothing the players need is there.
QRect TMainFrm::centreTopBand() const
{
    const int cw = qMax(0, RectangleFondTab->width() - 2 * m_A);
    const bool timing = m_session->run().EnabledChrono();
    const int bottom = timing ? qRound(m_centreTop) : m_reprisesRect.y();
    const int bandH = qMax(24, bottom - 6);
    return QRect(m_A + 3, 3, qMax(24, cw - 6), bandH);
}

void TMainFrm::placeSaveNotice()
{
    if (!lblSauvegarde || lblSauvegarde->isHidden())
        return;
    const QRect r = centreTopBand();
    const int bandH = r.height();
    lblSauvegarde->setGeometry(r);
    const QRect inside = lblSauvegarde->contentsRect().adjusted(3, 3, -3, -3);
    QFont f = lblSauvegarde->font();
    f.setBold(true);
    for (int px = qMax(8, bandH / 2); px >= 6; --px) {
        f.setPixelSize(px);
        const QRect need = QFontMetrics(f).boundingRect(QRect(0, 0, inside.width(), 1 << 20),
                                                        Qt::AlignCenter | Qt::TextWordWrap, lblSauvegarde->text());
        if (need.width() <= inside.width() && need.height() <= inside.height())
            break;
    }
    lblSauvegarde->setFont(f);
    lblSauvegarde->raise();
}
