#include "MatchSession.h"
#include "Translation.h"

#include "AppError.h"
#include "DurableFile.h"
#include "IniFile.h"
#include "LineList.h"
#include "MatchText.h"
#include "PrintHandoff.h"
#include "SheetText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

namespace {
MonotonicClock orSystem(MonotonicClock clock)
{
    return clock ? std::move(clock) : systemMonotonicClock();
}
}

MatchSession::MatchSession(Env env, QObject *parent)
    : QObject(parent), m_env(std::move(env)), m_serie(orSystem(m_env.clock)), m_shot(orSystem(m_env.clock))
{
    if (!m_env.now)
        m_env.now = [] { return QDateTime::currentDateTime(); };
    // The documents folder and "FeuilleMatch.bin"; a bare file name when there is no folder.
    QString folder = m_env.documentsDir;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QDir::separator()))
        folder += QLatin1Char('/');
    m_backupBin = folder + QStringLiteral("FeuilleMatch.bin");

    m_feuille = new InningsTable(this);
    m_feuille->setObjectName(QStringLiteral("Feuille"));
    m_clone = new InningsTable(this);
    m_clone->setObjectName(QStringLiteral("Clone"));
    m_feuille->afterPost = [this] { saveBackup(); };
    m_feuille->afterDelete = [this] { saveBackup(); };

    // A digit or a +1 that would take the run past the points still needed is refused;
    // after the end every point is. The notice stays until the operator corrects the run.
    m_serie.allowPoints = [this](qint64 newPoints) {
        const MatchState st = matchState();
        const auto max = st.maxRun();
        if (!max || newPoints <= *max)
            return true;
        m_refusal.refuse(MatchText::runRefused(st, m_settings.language));
        m_refusedNow = true;
        return false;
    };
    // The shot clock follows the lap: a new lap is a new shot, and it pauses with it.
    m_serie.onLapRestart = [this] { m_shot.restart(); };
    m_serie.onPausedChanged = [this](bool paused) {
        if (paused)
            m_shot.pause();
        else
            m_shot.resume();
    };
    m_serie.onShown = [this] { changedOutside(); };
}

MatchSession::~MatchSession()
{
    m_serie.onShown = nullptr;
}

// Runs one operation; `changed()` goes out once the outermost one has ended, also when it
// failed half-way (what it changed before failing is drawn).
template <class F>
auto MatchSession::operation(F &&f) -> decltype(f())
{
    struct Scope {
        MatchSession *s;
        explicit Scope(MatchSession *session) : s(session) { ++s->m_depth; }
        ~Scope()
        {
            if (--s->m_depth == 0)
                emit s->changed();
        }
    } scope(this);
    return f();
}

void MatchSession::changedOutside()
{
    if (m_depth == 0)
        emit changed();
}

// --- paths ---------------------------------------------------------------------------------

namespace {
QString besideBackup(const QString &backupBin, const QString &extension)
{
    const QFileInfo info(backupBin);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + extension;
}
}

QString MatchSession::iniPath() const
{
    return besideBackup(m_backupBin, QStringLiteral(".ini"));
}

QString MatchSession::historyPath() const
{
    return besideBackup(m_backupBin, QStringLiteral(".txt"));
}

QString MatchSession::printFilePath() const
{
    return PrintHandoff::printFilePath(m_backupBin);
}

// --- start-up ------------------------------------------------------------------------------

// A crash or power cut between the creation of a save's temporary file and its rename
// leaves that file behind ("FeuilleMatch.bin.zelvano-tmp-3fa9c2e1b7d4"); the real files are
// whole either way. Only names that our durable writes make are removed: a person's own
// copies ("FeuilleMatch.txt.backup", "FeuilleMatch.ini.saison") stay where they are.
void MatchSession::prepareFolder()
{
    if (!m_env.documentsDir.isEmpty())
        QDir().mkpath(m_env.documentsDir);
    const QFileInfo backup(m_backupBin);
    const QString base = backup.completeBaseName();
    DurableFile::removeTemporaries(backup.absolutePath(),
                                   {backup.fileName(), base + QStringLiteral(".txt"), base + QStringLiteral(".ini"),
                                    QFileInfo(printFilePath()).fileName(), QStringLiteral(".zelvano-probe")});
}

void MatchSession::readSettings()
{
    operation([&] {
        m_settings.read(IniFile(iniPath()));
        m_shot.configure(m_settings.match.tempsCoup, m_settings.match.alerteCoup, m_settings.match.prolongations);
        m_shot.setExtensionsUsed(0, m_settings.extensionsUsed[0]);
        m_shot.setExtensionsUsed(1, m_settings.extensionsUsed[1]);
    });
}

std::optional<QString> MatchSession::openSheet()
{
    return operation([&]() -> std::optional<QString> {
        std::optional<QString> report;
        if (!QFile::exists(m_backupBin)) {
            m_feuille->openEmpty();
        } else {
            try {
                m_feuille->loadFromFile(m_backupBin);
            } catch (const AppError &e) {
                // An unreadable backup must neither stop the program nor be overwritten by
                // the next save: it is kept aside under a new name and a fresh sheet opens.
                const QString aside = m_backupBin + QStringLiteral(".illisible-")
                    + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
                QString kept;
                if (QFile::rename(m_backupBin, aside) || QFile::copy(m_backupBin, aside))
                    kept = ztr("MatchSession", "Le fichier a été conservé sous le nom :\n%1").arg(QDir::toNativeSeparators(aside));
                else
                    kept = ztr("MatchSession", "Le fichier n'a pas pu être mis de côté ; copiez-le avant de saisir une série.");
                m_feuille->openEmpty();
                report = ztr("MatchSession", "La feuille du match en cours ne peut pas être relue.\n%1\n%2\n"
                                        "Une nouvelle feuille est ouverte.")
                             .arg(e.message(), kept);
            }
        }
        m_clone->cloneCursor(*m_feuille);
        m_serie.Reset();
        return report;
    });
}

void MatchSession::ensureFirstRow()
{
    operation([&] {
        if (m_feuille->isEmpty())
            m_feuille->appendEmpty();
    });
}

void MatchSession::deriveTurn()
{
    operation([&] {
        m_feuille->last();
        m_joueur1 = m_feuille->isNull(InningsTable::Pts1);
    });
}

void MatchSession::applyTimingMode()
{
    operation([&] { m_serie.setEnabledChrono(m_settings.timing != TimingMode::Off); });
}

void MatchSession::close()
{
    // The last change could not be saved: one more try, in case the disk came back.
    if (!m_backupFailure.isEmpty()) {
        try {
            m_feuille->saveToFile(m_backupBin);
        } catch (const AppError &) {
        }
    }
    saveSettings();
}

// --- the after-change chain ------------------------------------------------------------------

// A failed save ends nothing but that save: the change stays in memory, the operation that
// made it completes (the turn passes, the next inning is appended), and the next save that
// succeeds writes the whole sheet.
void MatchSession::saveBackup()
{
    try {
        m_feuille->saveToFile(m_backupBin);
    } catch (const AppError &e) {
        m_backupFailure = e.reason().isEmpty() ? e.message() : e.reason();
        m_unreportedSave = e.message()
            + ztr("MatchSession", "\nLe match continue : chaque point reste en mémoire et sera enregistré "
                             "dès qu'une sauvegarde réussira.");
        changedOutside();
        return;
    }
    ++m_backupWrites;
    m_unreportedSave.clear();
    m_backupFailure.clear();
    emit backupWritten();
    changedOutside();
}

QString MatchSession::takeUnreportedSaveError()
{
    QString message;
    message.swap(m_unreportedSave);
    return message;
}

// --- the run and the inning flow --------------------------------------------------------------

// The rules refuse the new points through the run's allowPoints, which raises m_refusedNow.
MatchSession::Entry MatchSession::addDigit(QChar digit)
{
    return operation([&] {
        m_refusal.correct(false, m_serie.Points());
        m_refusedNow = false;
        m_serie.AddCharValue(digit);
        return std::exchange(m_refusedNow, false) ? Entry::Refused : Entry::Done;
    });
}

MatchSession::Entry MatchSession::addPoint()
{
    return operation([&] {
        m_refusal.correct(false, m_serie.Points());
        m_refusedNow = false;
        m_serie.AddValue1();
        return std::exchange(m_refusedNow, false) ? Entry::Refused : Entry::Done;
    });
}

void MatchSession::removePoint()
{
    operation([&] {
        m_refusal.correct(false, m_serie.Points());
        m_serie.DecValue1();
    });
}

bool MatchSession::backspaceUndoes() const
{
    return !m_refusal.pending() && m_serie.Points() <= 0;
}

void MatchSession::backspace()
{
    operation([&] {
        // While a refusal is shown, Backspace on an empty run only takes the notice away:
        // it never takes back a recorded run.
        if (!m_refusal.correct(true, m_serie.Points()))
            return;
        if (m_serie.Points() <= 0)
            undo();
        else
            m_serie.DecCharValue();
    });
}

// Nothing is recorded while a refused run's notice is up, nor after the end of the match.
MatchSession::Validation MatchSession::validate()
{
    return operation([&] {
        if (m_refusal.refusesValidation())
            return Validation::RefusedRun;
        if (matchState().finished())
            return Validation::MatchOver;
        const TEnrSerie run = m_serie.Reset();
        m_feuille->edit();
        const int p = playerToPlay();
        // The time is added also when it is 0 (run timing off).
        m_settings.chrono[p] += run.msecsSerie;
        m_feuille->setField(p == 0 ? InningsTable::Pts1 : InningsTable::Pts2, run.pointsSerie);
        m_feuille->post();
        m_joueur1 = !m_joueur1;
        if (m_joueur1)
            m_feuille->appendEmpty(); // the next inning
        return Validation::Recorded;
    });
}

// The points taken back are dropped: they do not return to the run, and the time the
// validation added to the cumulative time stays.
void MatchSession::undo()
{
    operation([&] {
        m_feuille->last();
        if (!m_joueur1) {
            // Player 1's run of the inning in progress is taken back.
            m_joueur1 = true;
            m_feuille->edit();
            m_feuille->clearField(InningsTable::Pts1);
            m_feuille->clearField(InningsTable::Pts2);
            m_feuille->post();
            return;
        }
        if (m_feuille->recordCount() > 1) {
            // Back into the previous inning: its player 2 run is taken back.
            m_feuille->deleteCurrent();
            m_joueur1 = false;
            m_feuille->last();
            if (!m_feuille->isNull(InningsTable::Pts2)) {
                m_feuille->edit();
                m_feuille->clearField(InningsTable::Pts2);
                m_feuille->post();
            }
            return;
        }
        if (!m_feuille->isNull(InningsTable::Pts1)) {
            m_feuille->edit();
            m_feuille->clearField(InningsTable::Pts1);
            m_feuille->post();
        }
    });
}

// The turn is not touched: it is derived again when the scoreboard shows.
void MatchSession::deleteInning(int row)
{
    operation([&] {
        if (row < 0 || row >= m_feuille->recordCount())
            return;
        m_feuille->moveTo(row + 1);
        m_feuille->deleteCurrent();
    });
}

void MatchSession::selectInning(int recNo)
{
    operation([&] {
        if (recNo != m_feuille->recNo())
            m_feuille->moveTo(recNo);
    });
}

void MatchSession::selectFirstInning()
{
    operation([&] { m_feuille->first(); });
}

MatchSession::GridEdit MatchSession::gridEdit(int row, int field, std::optional<qint32> value)
{
    return operation([&] {
        GridEdit result;
        result.refused = MatchRules::refuseEdit(m_settings.match, m_feuille->rows(), {row, field}, value,
                                                name(0), name(1), m_settings.draw);
        if (result.refused)
            return result;
        const MatchState before = matchState();
        m_feuille->moveTo(row + 1);
        m_feuille->edit();
        if (value)
            m_feuille->setField(field, *value);
        else
            m_feuille->clearField(field);
        m_feuille->post();
        const MatchState after = matchState();
        // Runs left after an end that did not move were left there before.
        const bool endMoved = !(before.finished() && before.endRow == after.endRow && before.endPlayer == after.endPlayer);
        result.askRunsAfterEnd = after.finished() && endMoved && !MatchRules::runsAfterEnd(after, m_feuille->rows()).empty();
        return result;
    });
}

// Nothing after the run that ended the match, and after player 2's run an empty inning
// (an undo then takes back that run alone).
void MatchSession::dropRunsAfterEnd()
{
    operation([&] {
        const MatchState st = matchState();
        if (!st.finished())
            return;
        const int keep = st.endRow + 1 + (st.endPlayer == 1 ? 1 : 0);
        while (m_feuille->recordCount() > keep) {
            m_feuille->last();
            m_feuille->deleteCurrent();
        }
        if (st.endPlayer == 0) {
            m_feuille->moveTo(st.endRow + 1);
            if (!m_feuille->isNull(InningsTable::Pts2)) {
                m_feuille->edit();
                m_feuille->clearField(InningsTable::Pts2);
                m_feuille->post();
            }
        } else if (m_feuille->recordCount() < keep) {
            m_feuille->appendEmpty();
        } else {
            m_feuille->moveTo(keep);
            if (!m_feuille->isNull(InningsTable::Pts1) || !m_feuille->isNull(InningsTable::Pts2)) {
                m_feuille->edit();
                m_feuille->clearField(InningsTable::Pts1);
                m_feuille->clearField(InningsTable::Pts2);
                m_feuille->post();
            }
        }
        deriveTurn();
    });
}

QString MatchSession::archiveSheet()
{
    if (m_feuille->recordCount() == 0)
        return QString();
    // Whatever happens, the cursor ends on the last row, where the next run is written.
    struct ToLast {
        InningsTable *t;
        ~ToLast()
        {
            try {
                t->last();
            } catch (...) {
            }
        }
    } toLast{m_feuille};
    LineList list;
    const QString path = historyPath();
    if (QFile::exists(path))
        list.loadFromFile(path);
    list.entries += sheetLines();
    // Rewritten through a temporary file: a crash in the middle keeps every archived match.
    list.saveToFile(path, true);
    if (list.count() > SheetText::HistoryWarningThreshold)
        return SheetText::historyWarning(path, list.count());
    return QString();
}

void MatchSession::newMatch(const std::function<void(const QString &warning)> &warn, const MatchSetup *setup)
{
    operation([&] {
        const QString warning = archiveSheet(); // a failure stops the new match here
        if (!warning.isEmpty() && warn)
            warn(warning);
        m_feuille->emptyTable();
        m_feuille->appendEmpty();
        m_serie.Reset();
        m_settings.chrono[0] = 0;
        m_settings.chrono[1] = 0;
        m_joueur1 = true;
        // Names, key codes and the timing mode stay; the extensions come back.
        m_shot.resetExtensions();
        m_shot.restart();
        m_refusal.clear();
        m_settings.draw.refereeWinner.reset();
        if (setup) {
            m_settings.names[0] = setup->names[0];
            m_settings.names[1] = setup->names[1];
            MatchSettings match = setup->match;
            match.son = m_settings.match.son;
            m_settings.match = match;
            m_settings.matchPresent = true;
            m_settings.draw.tieBreak = setup->tieBreak;
            m_shot.configure(match.tempsCoup, match.alerteCoup, match.prolongations);
            m_shot.restart();
        }
        if (m_settings.matchPresent)
            saveSettings();
    });
}

bool MatchSession::setRefereeWinner(int player)
{
    return operation([&] {
        if ((player != 0 && player != 1) || !matchState().refereePending)
            return false;
        m_settings.draw.refereeWinner = player;
        saveSettings();
        return true;
    });
}

// --- names and times ---------------------------------------------------------------------------

void MatchSession::setName(int player, const QString &name)
{
    operation([&] {
        m_settings.names[player & 1] = name;
        saveSettings(); // a crash must not bring the old name back
    });
}

bool MatchSession::swapNames()
{
    return operation([&] {
        if (m_feuille->recordCount() >= 2)
            return false;
        std::swap(m_settings.names[0], m_settings.names[1]);
        saveSettings();
        return true;
    });
}

void MatchSession::setTimingMode(TimingMode mode)
{
    operation([&] {
        m_settings.timing = mode;
        m_serie.setEnabledChrono(mode != TimingMode::Off);
        saveSettings(); // the mode the operator chose survives a crash
    });
}

void MatchSession::togglePause()
{
    operation([&] { m_serie.setPausedChrono(!m_serie.PausedChrono()); });
}

void MatchSession::resetLap()
{
    operation([&] { m_serie.SetZeroChrono(false); });
}

void MatchSession::setCumulativeTime(int player, qint64 ms)
{
    operation([&] {
        m_settings.chrono[player & 1] = ms;
        saveSettings();
    });
}

void MatchSession::tickLap()
{
    m_serie.ShowChrono();
}

// --- settings -----------------------------------------------------------------------------------

void MatchSession::setKeyCode(RemoteKey action, quint16 code)
{
    operation([&] {
        m_settings.setKey(action, code);
        if (action == RemoteKey::Prolongation && code != ScoreboardSettings::DefaultKeyProlongation)
            m_settings.matchPresent = true;
        saveSettings();
    });
}

void MatchSession::setMatchSettings(const MatchSettings &s)
{
    operation([&] {
        const bool shotChanged = !(s.shotFields() == m_settings.match.shotFields());
        m_settings.match = s;
        m_settings.matchPresent = true;
        if (shotChanged) {
            // The extensions used so far stay counted against the new allowance.
            const qint32 used0 = m_shot.extensionsUsed(0), used1 = m_shot.extensionsUsed(1);
            m_shot.configure(s.tempsCoup, s.alerteCoup, s.prolongations);
            m_shot.setExtensionsUsed(0, used0);
            m_shot.setExtensionsUsed(1, used1);
            if (!m_serie.PausedChrono())
                m_shot.resume();
        }
        // A refusal made under the old rules says nothing of the new ones.
        m_refusal.clear();
        saveSettings();
    });
}

bool MatchSession::setClubSettings(const ClubSettings &club)
{
    return operation([&] {
        // Also: leaving the fields of an unused section untouched sets nothing up.
        if (club == m_settings.club)
            return false;
        m_settings.club = club;
        m_settings.clubPresent = true;
        saveSettings();
        return true;
    });
}

bool MatchSession::setVoiceSettings(const VoiceSettings &voice)
{
    return operation([&] {
        if (voice == m_settings.voice)
            return false;
        m_settings.voice = voice;
        m_settings.voicePresent = true;
        saveSettings();
        return true;
    });
}

bool MatchSession::setLanguage(Language language)
{
    return operation([&] {
        if (m_settings.languagePresent && m_settings.language == language)
            return false;
        m_settings.setLanguage(language);
        saveSettings();
        return true;
    });
}

void MatchSession::setNetwork(const QString &host, const QString &port)
{
    operation([&] {
        m_settings.host = host;
        m_settings.port = port;
    });
}

void MatchSession::saveSettings()
{
    m_settings.extensionsUsed[0] = m_shot.extensionsUsed(0);
    m_settings.extensionsUsed[1] = m_shot.extensionsUsed(1);
    IniFile ini(iniPath());
    m_settings.write(ini);
    ini.save();
    ++m_settingsWrites;
    emit settingsWritten();
}

// --- the shot clock --------------------------------------------------------------------------

bool MatchSession::shotClockShown() const
{
    return m_settings.match.shotClockActive() && m_serie.EnabledChrono() && !matchState().finished();
}

MatchSession::Extension MatchSession::extension()
{
    return operation([&] {
        if (!shotClockShown())
            return Extension::Off;
        const int player = playerToPlay();
        if (m_shot.extensionsLeft(player) <= 0)
            return Extension::NoneLeft;
        if (m_shot.extendedThisShot())
            return Extension::AlreadyThisShot;
        if (!m_shot.extend(player))
            return Extension::TimeUp;
        extensionSpent();
        return Extension::Granted;
    });
}

void MatchSession::extensionSpent()
{
    m_settings.matchPresent = true;
    saveSettings(); // the extensions used survive a crash
}

MatchSession::ShotTick MatchSession::shotClockTick()
{
    ShotTick tick;
    if (!shotClockShown())
        return tick;
    // "Prolongation automatique": the time just ran out and the player to play has an
    // extension left: one is spent at once, as a referee would call it, and saved.
    if (m_settings.match.prolongationAuto && m_shot.extendAtExpiry(playerToPlay())) {
        operation([&] { extensionSpent(); });
        tick.autoExtension = true;
    }
    tick.events = m_shot.poll();
    return tick;
}

// --- state ----------------------------------------------------------------------------------------

MatchState MatchSession::matchState() const
{
    return MatchRules::evaluate(m_settings.match, m_feuille->rows(), m_settings.draw);
}

MatchView MatchSession::matchView() const
{
    const MatchSettings &s = m_settings.match;
    const MatchState st = matchState();
    MatchView v;
    v.rulesActive = s.rulesActive();
    v.discipline = s.discipline;
    v.distance[0] = s.distance[0];
    v.distance[1] = s.distance[1];
    v.limiteReprises = s.limiteReprises;
    v.egalisation = s.egalisation;
    v.phase = st.phase;
    v.remaining[0] = st.remaining[0];
    v.remaining[1] = st.remaining[1];
    v.winner = st.winner;
    v.refereePending = st.refereePending;
    v.matchPoints[0] = st.matchPoints[0];
    v.matchPoints[1] = st.matchPoints[1];
    v.shotClockActive = s.shotClockActive() && m_serie.EnabledChrono();
    v.shotSecondsLeft = m_shot.secondsLeft();
    v.shotWarning = m_shot.inWarning();
    v.shotExpired = m_shot.expired();
    v.extensionsLeft[0] = m_shot.extensionsLeft(0);
    v.extensionsLeft[1] = m_shot.extensionsLeft(1);
    return v;
}

// Through the second cursor, so the sheet's current row (the grid's selection) stays: the
// last row, and the row before it for a player who has not played the last one.
void MatchSession::lastRuns(qint32 &last1, qint32 &last2) const
{
    last1 = -1;
    last2 = -1;
    m_clone->last();
    if (!m_clone->isNull(InningsTable::Pts1))
        last1 = m_clone->asInteger(InningsTable::Pts1);
    if (!m_clone->isNull(InningsTable::Pts2))
        last2 = m_clone->asInteger(InningsTable::Pts2);
    if (last1 >= 0 && last2 >= 0)
        return;
    m_clone->prior();
    if (last1 < 0 && !m_clone->isNull(InningsTable::Pts1))
        last1 = m_clone->asInteger(InningsTable::Pts1);
    if (last2 < 0 && !m_clone->isNull(InningsTable::Pts2))
        last2 = m_clone->asInteger(InningsTable::Pts2);
}

QStringList MatchSession::sheetLines()
{
    QStringList lines;
    lines << SheetText::headerEntry(name(0), name(1), m_env.now(), m_locale);
    const auto text = [](const std::optional<qint32> &v) { return v ? QString::number(*v) : QString(); };
    for (const InningRow &r : m_feuille->rows())
        lines << SheetText::rowEntry(text(r.pts[0]), text(r.pts[1]));
    m_feuille->last();
    return lines;
}
