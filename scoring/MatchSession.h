#pragma once
// MatchSession: the match at one table, with no widget. It owns the sheet (the innings
// table, its second cursor and its backup file), the run being typed with its lap
// stopwatch, whose turn it is, the settings (names, cumulative times, timing mode, remote
// codes, server, club, match rules, voice) and their one file, the refusal of a run the
// rules do not allow, and the shot clock.
//
// Operations in, one notification out: every operation the operator performs is a method
// here that returns what the window needs to know (never a dialog), and after each one
// `changed()` is emitted exactly once, whatever it did, so the window draws the new state
// and publishes it. Besides the operations, only the run's 900 ms tick (the lap time
// moved) and a shot clock's tick that spends an extension by itself notify.
//
// Saves, as the scoreboard always made them: the backup after every post and every delete
// on the sheet (a validation by player 2 saves twice: the run, then the next inning); the
// settings file right after the operator changes a name, swaps the names, corrects a
// cumulative time, picks a timing mode, learns a remote button, changes the match, the
// club or the voice settings, spends an extension, after a new match with the match rules
// in the file, after a sending, and at close. A backup that cannot be written ends
// nothing but that save: the change stays in memory, the operation completes, the failure
// is kept for the window to report (once per operation) and to show until a save
// succeeds, and the next good save writes the whole sheet. A settings file that cannot be
// written throws.
#include "Feuille2_serie.h"
#include "InningsTable.h"
#include "MatchRules.h"
#include "MatchView.h"
#include "ScoreboardSettings.h"
#include "ShotClock.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

class MatchSession : public QObject {
    Q_OBJECT
public:
    struct Env {
        QString documentsDir;                 // the backup and its companions live there
        MonotonicClock clock;                 // the run's stopwatch and the shot clock
        std::function<QDateTime()> now;       // the sheet's date and time
    };
    explicit MatchSession(Env env, QObject *parent = nullptr);
    ~MatchSession() override;

    // --- paths ------------------------------------------------------------------------
    QString backupPath() const { return m_backupBin; }  // <documents>/FeuilleMatch.bin
    QString iniPath() const;                             // FeuilleMatch.ini beside it
    QString historyPath() const;                         // FeuilleMatch.txt beside it
    QString printFilePath() const;                       // tmp.txt beside it

    // --- start-up, in this order -----------------------------------------------------------
    // Makes the folder, and removes what a crash left of our own durable writes.
    void prepareFolder();
    void readSettings();
    // Loads the backup, or opens an empty sheet; clones the second cursor; shows the run
    // ("--"). A backup that cannot be read is kept aside under a new name and an empty
    // sheet opens: the French text to show the operator is returned then.
    std::optional<QString> openSheet();
    // A sheet with no row gets its first, empty one (and the backup is written at once).
    void ensureFirstRow();
    // The turn from the last row: player 1 unless their run of it is recorded.
    void deriveTurn();
    // The timing mode read from the settings, applied to the run: on and paused, or off.
    void applyTimingMode();
    // The last chance of a failed backup save, then the settings (throws when they
    // cannot be written).
    void close();

    // --- the run and the inning flow -----------------------------------------------------
    enum class Entry { Done, Refused };
    // A digit, a point: takes a refused run's notice away first; the rules may refuse the
    // new points (nothing changes but the notice, which then holds validation).
    Entry addDigit(QChar digit); // throws AppError for a character that is not a digit
    Entry addPoint();
    void removePoint();
    // Backspace drops the last digit; with nothing typed it takes back the last entry. A
    // refused run's notice goes with it, and on an empty run that is all it does: while
    // the notice is up it never takes back a recorded run. backspaceUndoes() tells whether
    // it would take back an entry now (the window's UndoLastSerie).
    bool backspaceUndoes() const;
    void backspace();
    enum class Validation { Recorded, RefusedRun, MatchOver };
    Validation validate();
    void undo();
    void deleteInning(int row);        // 0-based, whatever the turn
    void selectInning(int recNo);      // the sheet's current row (1-based), for the grid
    void selectFirstInning();
    // A cell of the grid changed by the operator (value null: cleared). The rules may
    // refuse it (the French reason is returned, nothing changes). `askRunsAfterEnd`: the
    // edit made an earlier inning end the match while runs are recorded after it.
    struct GridEdit {
        std::optional<QString> refused;
        bool askRunsAfterEnd = false;
    };
    GridEdit gridEdit(int row, int field, std::optional<qint32> value);
    // The sheet as the flow leaves it at the end of the match: what was recorded after
    // the run that ended it is removed.
    void dropRunsAfterEnd();
    // Archives the sheet to the history (nothing else changes when that fails: it
    // throws), then an empty sheet, the run reset, both cumulative times at 0, player 1 to
    // play, the extensions given back. `warn` gets the history's warning text when the
    // history holds more than 2000 entries, before the sheet is emptied.
    // With `setup` (a match a club server assigned), the new match takes its names, its
    // match settings (the table keeps its own sound) and its tie-break, and the settings
    // file is written before changed() goes out, so a crash keeps them.
    struct MatchSetup {
        QString names[2];
        MatchSettings match;
        TieBreak tieBreak = TieBreak::None;
    };
    void newMatch(const std::function<void(const QString &warning)> &warn = {},
                  const MatchSetup *setup = nullptr);
    // The referee designates the winner (0 or 1) of a knockout draw; saved at once. False:
    // the match is not a draw waiting for the referee, nothing changed.
    bool setRefereeWinner(int player);
    // Appends the sheet to the history file; returns the warning text as newMatch gives it
    // (empty when none). An empty sheet touches nothing.
    QString archiveSheet();

    // --- names and times ---------------------------------------------------------------
    void setName(int player, const QString &name);
    bool swapNames();                  // in the first inning only; false: nothing changed
    void setTimingMode(TimingMode mode); // every choice restarts the run's timing, paused
    void togglePause();
    void resetLap();                   // the lap restarts; the time credited to the run stays
    void setCumulativeTime(int player, qint64 ms);
    void tickLap();                    // what the run's 900 ms timer does, for tests

    // --- settings --------------------------------------------------------------------
    void setKeyCode(RemoteKey action, quint16 code);
    void setMatchSettings(const MatchSettings &settings);
    // Applied and saved when they differ from the settings in use; false: nothing changed.
    bool setClubSettings(const ClubSettings &club);
    // The same for the voice's settings ("VOIX").
    bool setVoiceSettings(const VoiceSettings &voice);
    // The scoreboard's language ("LANGUE"), saved when the operator chooses one other than
    // the language in use; false: nothing changed.
    bool setLanguage(Language language);
    // The server's host and port as typed; they reach the file with the next save.
    void setNetwork(const QString &host, const QString &port);
    void saveSettings();
    void setLocale(const QLocale &locale) { m_locale = locale; }

    // --- the shot clock -----------------------------------------------------------------
    // Shown and running while the rules give a time per shot, run timing is on and the
    // match is not over.
    bool shotClockShown() const;
    enum class Extension { Off, Granted, NoneLeft, AlreadyThisShot, TimeUp };
    Extension extension();             // F4, the remote's "Prolongation"
    struct ShotTick {
        bool autoExtension = false;    // "Prolongation automatique" just spent one
        int events = ShotClock::NoEvent;
    };
    // The shot clock's periodic check: an automatic extension at 0, and the warning and
    // the expiry to sound (each once per shot).
    ShotTick shotClockTick();

    // --- state -------------------------------------------------------------------------
    const InningsTable &sheet() const { return *m_feuille; }
    const std::vector<InningRow> &rows() const { return m_feuille->rows(); }
    const TSerie &run() const { return m_serie; }
    bool joueur1() const { return m_joueur1; }
    int playerToPlay() const { return m_joueur1 ? 0 : 1; }
    const ScoreboardSettings &settings() const { return m_settings; }
    const QString &name(int player) const { return m_settings.names[player & 1]; }
    qint64 chrono(int player) const { return m_settings.chrono[player & 1]; }
    MatchState matchState() const;     // derived from the sheet every time
    MatchView matchView() const;
    const ShotClock &shotClock() const { return m_shot; }
    // The notice of a refused run, while it holds validation; empty otherwise.
    const QString &refusalNotice() const { return m_refusal.notice(); }
    // The most recent run of each player in the last two rows, -1 when none.
    void lastRuns(qint32 &last1, qint32 &last2) const;
    // The sheet's text: a header with the names and the date, one entry per inning; the
    // current row is the last one afterwards.
    QStringList sheetLines();
    QDateTime now() const { return m_env.now(); }

    int backupWrites() const { return m_backupWrites; }
    int settingsWrites() const { return m_settingsWrites; }
    // The reason the last save of the backup failed; empty once a save succeeded.
    const QString &backupFailure() const { return m_backupFailure; }
    // The message of a failed backup save not reported yet; empty once taken.
    QString takeUnreportedSaveError();

signals:
    // After every operation, once; and at each tick of the run's timer.
    void changed();
    // Right after each save of the backup that replaced the file, and of the settings file.
    void backupWritten();
    void settingsWritten();

private:
    Env m_env;
    QString m_backupBin;
    QLocale m_locale;
    InningsTable *m_feuille;
    InningsTable *m_clone;
    TSerie m_serie;
    ShotClock m_shot;
    RunRefusal m_refusal;
    ScoreboardSettings m_settings;
    bool m_joueur1 = true;
    bool m_refusedNow = false;
    int m_backupWrites = 0;
    int m_settingsWrites = 0;
    QString m_backupFailure;
    QString m_unreportedSave;
    int m_depth = 0;

    template <class F>
    auto operation(F &&f) -> decltype(f());
    void changedOutside();
    void afterChange();
    void saveBackup();
    void extensionSpent();
};
