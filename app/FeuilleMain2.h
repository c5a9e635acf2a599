#pragma once
// TMainFrm, the one window of the scoreboard.
//
// How the pieces meet: the match itself is a MatchSession (scoring/), which owns the sheet
// and its backup, the run, the turn, the settings, the rules and the shot clock, and has
// no widget. The window builds and lays out the controls, turns keys and clicks into the
// session's operations (asking the questions first), and draws the session's state: after
// every operation the session emits changed(), which runs FeuilleAfterPost here: every
// text, colour and notice is drawn again from the session, and one live snapshot and one
// look of the voice are scheduled. A key press travels: eventFilter (repeats told apart,
// the key translated into a Windows key code, guard()) -> FormKeyDown (the key-held flag,
// the dispatch) -> a handler (btnSetSerieClick for Enter) -> MatchSession::validate(),
// which posts on the sheet, whose after-post saves the backup -> changed() once the
// operation ends -> FeuilleAfterPost (every text drawn, two zero-delay timers started) ->
// after the handler, liveFlush() builds the snapshot from the session and hands it to the
// publisher, and voiceFlush() hands the voice what the scoreboard showed before and after.
//
// The handlers are named after the control and the event and stay a few lines long. Every
// handler runs inside guard(), which shows an AppError's French text in an error box (and
// a failed backup save once per operation) and lets the program go on. Dialogs go through
// IDialogs, clocks and folders are injected through TMainFrmEnv, so tests drive the real
// window offscreen; they find the controls by their object names.
//
// The class is implemented across several files by concern:
//   FeuilleMain2.cpp          construction, start-up and shut-down, guard, after-change chain
//   FeuilleMain2_ui.cpp       building the controls (names, colours, texts, bindings)
//   FeuilleMain2_flow.cpp     the turn's colours, validation, undo, delete, new match, names
//   FeuilleMain2_stats.cpp    scoreboard statistics
//   FeuilleMain2_layout.cpp   pages, adaptive layout, counting buttons
//   FeuilleMain2_keys.cpp     keyboard and remote control
//   FeuilleMain2_time.cpp     time controls
//   FeuilleMain2_records.cpp  settings file, history, print hand-off, network sending
//   FeuilleMain2_live.cpp     live publishing to the club server ("Club :", header indicator)
//   FeuilleMain2_match.cpp    the match rules on the scoreboard, the shot clock, "Match :"
//   FeuilleMain2_voice.cpp    the voice ("Voix :"): a snapshot after every change, to voice/
//   FeuilleMain2_competition.cpp  matches a club server assigns: the notice, F2, Escape, results
#include "CompetitionJournal.h"
#include "Dialogs.h"
#include "KeyTranslate.h"
#include "Language.h"
#include "LivePublisher.h"
#include "MatchSession.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTableView;
class QToolButton;
class QVariantAnimation;
class InningsGridModel;
class LineList;
class QTimer;
class QVBoxLayout;
class MatchUi;
class Voice;
class VoiceUi;

// A rectangle with a fill and a border, drawn by itself (panels and background).
class TRectangle : public QWidget {
    Q_OBJECT
public:
    explicit TRectangle(QWidget *parent = nullptr);
    QRgb fill() const { return m_fill; }
    void setFill(QRgb argb);
    bool strokeSolid() const { return m_strokeSolid; }
    void setStrokeSolid(bool solid);
    qreal strokeThickness() const { return m_thickness; }
    void setStrokeThickness(qreal t);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QRgb m_fill = 0xFFFFFFFF;
    QRgb m_stroke = 0xFF000000;
    bool m_strokeSolid = false;
    qreal m_thickness = 0;
};

// A label that can be clicked, with a font colour of its own.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent = nullptr);
    QRgb fontColor() const { return m_color; }
    void setFontColor(QRgb argb);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // A scoreboard text: FormResize gives its largest size, and the font shrinks until the
    // text fits the label, or `roomWidth` when that is narrower (a column the label reaches
    // over). Down to `minPixelSize` only; a text still too long then shows its start.
    // Checked on every resize and paint, and by fitText() after a text is written.
    void setFittedFont(int maxPixelSize, bool bold, int roomWidth = 0, int minPixelSize = 1);
    void fitText();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    QRgb m_color = 0xFF000000;
    int m_tag = 0;
    bool m_pressed = false;
    int m_fitMax = 0, m_fitMin = 1, m_fitRoom = 0;
    Qt::Alignment m_designAlignment;
    QString m_fittedText;
    QSize m_fittedSize;
};

// What the window takes from outside, so tests can replace it.
struct TMainFrmEnv {
    QString documentsDir;                 // where the backup and its companions live; when
                                          // null, chosen by chooseDocumentsFolder() from:
    QString sharedDocumentsDir;           //   the folder shared by all users (null: /var/lib/zelvano)
    QString userDocumentsDir;             //   the user's documents folder (null: the platform's)
    QString applicationDir;               // where the print program is looked for
    IDialogs *dialogs = nullptr;          // not owned; QtDialogs when null
    MonotonicClock clock;                 // the run's stopwatch and the shot clock
    std::function<double()> timeOfDay;    // fraction of a day, for the OK key's interval
    std::function<QDateTime()> now;       // the sheet's date and time
    // Plays one of the shot clock's sounds ("warning", "expired"); Qt Multimedia when null.
    std::function<void(const QString &sound)> playSound;
    bool runFormCreate = true;
    LiveTimings liveTimings;              // reconnect delays of the club server's connection
};

// The documents folder: the shared one when it exists and can be written, otherwise the
// user's own. `warning` is the French text to show when the shared folder exists but cannot
// be used (empty otherwise): the operator must know the sheet is not the shared one.
struct DocumentsFolder {
    QString path;
    QString warning;
};
DocumentsFolder chooseDocumentsFolder(const QString &sharedDir, const QString &userDir);
QString defaultSharedDocumentsDir();
QString defaultDocumentsDir();

// What the scoreboard shows of the session, for the club server: built from the session's
// state alone (the cumulative times only while the scoreboard shows them).
LiveSnapshot liveSnapshotOf(const MatchSession &session, const QString &table);

class TMainFrm : public QWidget {
    Q_OBJECT
public:
    explicit TMainFrm(TMainFrmEnv env = {}, QWidget *parent = nullptr);
    ~TMainFrm() override;

    // The match: the sheet, the run, the turn, the settings. The window draws it.
    MatchSession &session() { return *m_session; }
    const MatchSession &session() const { return *m_session; }

    // --- handlers, named after the control and the event ------------------------------
    void FormCreate(QObject *Sender);
    void FormDestroy(QObject *Sender);
    void FormResize(QObject *Sender);
    void FormKeyDown(QObject *Sender, quint16 &Key, QChar &KeyChar);
    void FormKeyUp(QObject *Sender, quint16 &Key, QChar &KeyChar);
    void btnSetSerieClick(QObject *Sender);
    void btnDelClick(QObject *Sender);
    void btnStartClick(QObject *Sender);
    void Nom1LblClick(QObject *Sender);
    void AutresStatsLblClick(QObject *Sender);
    void btnAffichTabToolsClick(QObject *Sender);
    void TabControl1Change(QObject *Sender);
    void btnAddClick(QObject *Sender);
    void btnClockClick(QObject *Sender);
    void imgPauseChronoClick(QObject *Sender);
    void lblChronoPointClick(QObject *Sender);
    void Chrono1LblClick(QObject *Sender);
    void RadioPlusKeyDown(QObject *Sender, quint16 &Key, QChar &KeyChar);
    void btnAffecteRemoteClick(QObject *Sender);
    void btnPrintClick(QObject *Sender);
    void btnprintFeuilleClick(QObject *Sender);
    void btnProlongationClick(QObject *Sender); // F4 and the remote's "Prolongation"
    void ShotClockTick();                       // the shot clock's display timer
    // The session changed: every text, colour and notice is drawn again from it.
    void FeuilleAfterPost();

    // Runs `f`, showing an AppError (or any other exception) in an error box, and a failed
    // backup save once.
    void guard(const std::function<void()> &f);
    // The decimal separator of the averages and the separators of the sheet's date.
    void setLocaleForTexts(const QLocale &locale);
    QString AverageText(double t, double r) const; // "0.000" of t / r
    // The language of the window's texts: the settings' "LANGUE", French without it.
    // Applied at once when the operator chooses another on the utilities page.
    Language language() const { return m_language; }
    // A text of a control, kept as its French source in the control and translated again
    // whenever the language changes: `property` is "text", "toolTip", "placeholderText",
    // "specialValueText" or "suffix"; `source` a QT_TR_NOOP() of this class.
    static void setUiText(QObject *control, const char *property, const char *source);
    // Live publishing to the club server; null while the club is not set up.
    LivePublisher *livePublisher() const { return Live; }
    void liveFlush(); // publishes now when the scoreboard differs from the last snapshot
    // The voice; silent while the settings have no "VOIX".
    Voice *voice() const;
    void voiceChanged();  // something may have changed: looked at once the handler returns
    void voiceFlush();    // looks now and queues what the change calls for
    // The competition's messages on the live connection; null unless the table takes the
    // matches its club server assigns ("Competition" in "CLUB").
    LiveCompetition *liveCompetition() const { return m_comp; }
    const CompetitionJournal *competitionJournal() const { return m_journal.get(); }
    void competitionFlush(); // sends a finished match's result now when it changed

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    TMainFrmEnv m_env;
    MatchSession *m_session = nullptr;
    std::unique_ptr<IDialogs> m_ownDialogs;
    IDialogs *m_dialogs = nullptr;
    QLocale m_locale;
    QRgb color1 = 0, color2 = 0, ColorFond = 0;
    double fdTime13Max = 0;
    bool IsKeyDown = false;
    double fLastTimeKey13 = 0.0;
    int m_guardDepth = 0;
    QString m_folderWarning;    // the shared documents folder could not be used
    bool m_destroyed = false;
    bool m_syncingSelection = false;
    KeyRepeatDetector m_keyRepeat;
    // Layout state set by FormResize and applied by relayout().
    int m_A = 329, m_B = 169, m_C = 69, m_D = 16;
    double m_centreTop = 10;
    int m_runPanelW = 197;
    double m_X = 0, m_Y = 0;

    // --- controls (object names as documented) --------------------------------------
    QWidget *HeaderToolBar;
    QToolButton *btnStart, *btnAffichTabTools, *btnAffichTabFeuille, *btnClock, *btnClockSum,
        *btnPrint;
    QButtonGroup *pagesGroup;
    QTabWidget *TabControl1;
    QWidget *TabAffichage, *TabUtils;
    TRectangle *RectangleFondTab;
    QWidget *LayoutGauche, *LayoutDroite, *LayoutCentre, *LayoutChrono, *LayoutImgChrono,
        *LayoutSerieLbl;
    TRectangle *Rectangle1, *Rectangle2, *RectangleSerieLbl;
    TLabel *Nom1Lbl, *Total1Lbl, *Chrono1Lbl, *Moyenne1Lbl, *Serie1Lbl, *AutresStatsLbl;
    TLabel *Nom2Lbl, *Total2Lbl, *Chrono2Lbl, *Moyenne2Lbl, *Serie2Lbl;
    TLabel *lblChronoPoint, *ReprisesLbl, *lblSerie;
    QLabel *lblSauvegarde; // shown while the backup cannot be written
    TLabel *imgPauseChrono, *ImgPlayChrono;
    QToolButton *btnDec, *btnAdd, *btnSetSerie;
    // utilities page
    QSplitter *Splitter1;
    QWidget *LayoutGrid;
    QTableView *StringGrid1;
    InningsGridModel *gridModel;
    QPushButton *btnDel;
    QScrollArea *ScrollBox1;
    QWidget *LayoutTelecommande, *LayoutWifi;
    TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    QRadioButton *RadioPlus, *RadioMoins, *RadioOK, *RadioChrono;
    QRadioButton *RadioFeuilleEnCours, *RadioFeuillesArchive;
    TRectangle *RectTestRemote;
    TLabel *lblKeyTest;
    QVariantAnimation *ColorAnimation1;
    QPushButton *btnAffecteRemote, *btnprintFeuille;
    QLineEdit *EditHost, *EditPort;

    void buildUi();
    void buildHeader();
    void buildScoreboardPage();
    void buildUtilitiesPage();
    void connectHandlers();
    void relayout();
    void buildSaveNotice();
    void placeSaveNotice();
    QRect centreTopBand() const;   // where the save notice and the assigned match's notice go
    void showSaveState();
    void reportUnshownSaveError(const QString &thrown = {});
    void afterTableMoved(int index);
    bool inThisWindow(QObject *o) const;
    void dispatchKeyDown(QObject *sender, QKeyEvent *e);

    // --- the inning flow (FeuilleMain2_flow.cpp) and what it draws -------------------------
    void UndoLastSerie();
    void SwapNames();
    void paintTurn();                // the panels of the player to play, or of nobody after the end
    QRgb runPanelColour() const;
    void showTimingMode();
    void showKeyCodes();
    void runEntered(bool hadNotice, MatchSession::Entry entry);
    void askRefereeDecision();       // a knockout draw the referee decides

    // --- statistics (FeuilleMain2_stats.cpp) --------------------------------------------
    void UpdateStats();
    void GetLastSeries(qint32 &last1, qint32 &last2);
    static float AggregateAsFloat(const std::optional<qint64> &value);

    // --- records (FeuilleMain2_records.cpp) ------------------------------------------------
    void ReadIni();
    void WriteIni();
    void SheetToStrings(LineList &list);
    void warnHistory(const QString &warning); // the history's warning past 2000 entries

    // --- live publishing to the club server (FeuilleMain2_live.cpp) -------------------
    // Off, with no connection attempt, while the settings have no section "CLUB".
    void liveChanged();           // something may have changed: published once the handler returns
    LivePublisher *Live = nullptr; // null while the club is not set up
    QWidget *LayoutClub = nullptr;
    TLabel *LabelClub = nullptr, *lblClubEtat = nullptr;
    QLineEdit *EditClubServeur = nullptr, *EditClubPort = nullptr, *EditClubTable = nullptr,
              *EditClubCle = nullptr;
    QCheckBox *CheckDirect = nullptr;
    QLabel *lblDirect = nullptr;  // header indicator
    std::optional<QString> m_clubPortRefused; // the port text last refused, not reported twice
    QTimer *m_liveFlush = nullptr;
    std::optional<LiveSnapshot> m_liveLast;
    // --- the language of the texts (FeuilleMain2_language.cpp) ----------------------------
    void retranslateUi();   // every control's text in the language now installed
    void applyLanguage();   // installs the settings' language when it is not the one shown
    static QString disciplineName(const QString &french);
    void retranslateDisciplines();
    void buildLanguageUi(QWidget *content, QVBoxLayout *stack);
    Language m_language = Language::French;
    bool m_languageInstalled = false;
    QComboBox *ComboLangue = nullptr;

    void buildLiveUi();
    void showClubSettings();
    void clubFieldChanged(QObject *Sender);
    void applyClub();
    void showLiveState();

    // --- matches a club server assigns (FeuilleMain2_competition.cpp) -------------------
    LiveCompetition *m_comp = nullptr;
    std::unique_ptr<CompetitionJournal> m_journal;
    QCheckBox *CheckCompetition = nullptr;
    QLabel *lblAffectation = nullptr;   // the band of the assigned match's notice
    QTimer *m_compFlush = nullptr;
    QString m_compProblem;              // a refused result's reason, shown in the band
    void buildCompetitionUi();
    void applyCompetition();
    void competitionChanged();          // something may have changed: looked at after the handler
    void onAssignment(const LiveAssignment &a);
    void onAssignmentWithdrawn(const QString &id, const QString &reason);
    void onResultAcknowledged(const QString &id);
    void onResultRefused(const QString &id, const QString &reason);
    void sendOutbox();
    void saveJournal();
    void showAssignment();
    void placeAssignment();
    bool assignmentPending() const;     // shown, not started
    bool refuseAssignment();            // Escape: false when there is nothing to refuse
    void startNextMatch();              // F2 answered "Oui"

    // --- the match (FeuilleMain2_match.cpp); with no "MATCH" settings nothing changes ---
    QRadioButton *RadioProlongation = nullptr;
    MatchUi *m_match = nullptr; // a child QObject: the match's controls and display timers
    void buildMatchUi(QWidget *content, QVBoxLayout *stack);
    void showMatchSettings();
    void relayoutMatch();
    void refreshMatch();
    void layoutMatchCentre();
    void fitBanner();
    void showMatchNotice(const QString &text); // for two seconds, over a refused run's notice
    void hideMatchNotice();                    // the short notice goes; a refused run's shows
    void flashRunPanel();                      // the cue of a refused digit or point
    void stopRunPanelCue();
    int m_turnLook = -1;                       // the turn last painted: 0, 1, 2 (nobody)
    void showShotClock();
    void askRunsAfterEnd();
    bool matchOver() const;
    QRect reprisesRect() const { return m_reprisesRect; }
    QRect m_reprisesRect;            // the innings count's place when nothing of the match shows
    void writePrintMatchFile(const QString &printFile);

    // --- the voice (FeuilleMain2_voice.cpp); silent while the settings have no "VOIX" -----
    VoiceUi *m_voice = nullptr; // a child QObject: the voice, its controls and last snapshot
    void buildVoiceUi();
    void showVoiceSettings();   // the voice and its fields follow the session's settings
    void voiceFieldChanged();
};
