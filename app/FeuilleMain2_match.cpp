// The match on the scoreboard: the "Match :" section of the utilities page, the points
// still needed, the refused run and its notice, the end of the match and its banner, the
// grid's edits under the rules, the shot clock and its extensions.
//
// Nothing of the match state is kept here: refreshMatch() evaluates the rules on the sheet
// after every change (UpdateStats and the turn call it), so an undo, a grid edit or a
// restart shows the right state by construction. Only the settings and the extensions
// used live apart from the sheet, in the "MATCH" section of the settings file; a refused
// run's notice belongs to the run being typed and lasts until it is corrected. The rules,
// the refusal and the texts are plain classes of scoring/ (MatchRules, RunRefusal,
// MatchText, ShotClock); this file draws them and forwards the keys. Without that section
// every control below stays hidden and no handler behaves differently.
#include "FeuilleMain2.h"
#include "IniFile.h"
#include "InningsGridModel.h"
#include "MatchIni.h"
#include "MatchText.h"
#include "ScoreLayout.h"
#include "ShotClock.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QRadioButton>
#include <QSoundEffect>
#include <QSpinBox>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

class MatchUi : public QObject {
public:
    explicit MatchUi(QObject *parent, MonotonicClock clock) : QObject(parent), shot(std::move(clock)) {}

    MatchSettings settings;
    bool inIni = false;   // the settings file holds (or must now hold) a "MATCH" section
    ShotClock shot;
    int lastSeconds = -1;
    RunRefusal refusal;   // a refused digit or point whose notice is still up
    MatchState beforeEdit; // the state when the grid's last edit was checked
    bool paintedOver = false; // the panels show the end of the match (nobody to play)
    QString bannerFitted;     // the banner's texts and size its fonts were last fitted to

    // utilities page
    QWidget *LayoutMatch = nullptr;
    QComboBox *ComboDiscipline = nullptr;
    QSpinBox *EditDistance1 = nullptr, *EditDistance2 = nullptr, *EditLimiteReprises = nullptr;
    QSpinBox *EditTempsCoup = nullptr, *EditAlerteCoup = nullptr, *EditProlongations = nullptr;
    QCheckBox *CheckEgalisation = nullptr, *CheckSon = nullptr, *CheckProlongationAuto = nullptr;
    // scoreboard
    TLabel *lblReste1 = nullptr, *lblReste2 = nullptr;
    TLabel *lblProlongations1 = nullptr, *lblProlongations2 = nullptr;
    QLabel *lblMatchResult = nullptr, *lblEgalisation = nullptr, *lblMatchNotice = nullptr;
    TLabel *lblShotClock = nullptr;
    QTimer *shotTimer = nullptr, *noticeTimer = nullptr, *cueTimer = nullptr;
    QSoundEffect *warningSound = nullptr, *expiredSound = nullptr;
};

namespace {

constexpr QRgb ShotNormal = 0xFFF0FFFF;
constexpr QRgb ShotWarning = 0xFFFF5A36;
constexpr QRgb CueColor = 0xFFE0322D;
constexpr QRgb NobodyToPlay = 0xFFB8B6AE; // the run panel once the match is over
constexpr int NoticeMs = 2000;
constexpr int CueMs = 350;

template <class T>
T *named(T *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

TLabel *matchLabel(QWidget *parent, const char *name, Qt::Alignment align, QRgb color)
{
    auto *l = named(new TLabel(parent), name);
    l->setAlignment(align);
    l->setFontColor(color);
    l->setTextFormat(Qt::PlainText);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->hide();
    return l;
}

// A notice drawn on its own background (a TLabel is see-through by design).
QLabel *noticeLabel(QWidget *parent, const char *name, const QString &style)
{
    auto *l = named(new QLabel(parent), name);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setStyleSheet(style);
    l->hide();
    return l;
}

void pixelFont(QWidget *w, double pixelSize, bool bold)
{
    QFont f = w->font();
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    w->setFont(f);
}

QSpinBox *spin(QWidget *parent, const char *name, int max, const QString &none, const QString &suffix = {})
{
    auto *s = named(new QSpinBox(parent), name);
    s->setRange(0, max);
    s->setKeyboardTracking(false); // one change per entry, not one per digit typed
    s->setSpecialValueText(none);
    s->setSuffix(suffix);
    s->setMinimumWidth(110);
    return s;
}

} // namespace

// --- building ------------------------------------------------------------------------

void TMainFrm::buildMatchUi(QWidget *content, QVBoxLayout *stack)
{
    m_match = new MatchUi(this, m_env.clock);
    MatchUi &m = *m_match;

    // The fifth learnable remote action of the learning panel.
    RadioProlongation = named(new QRadioButton(QStringLiteral("Prolongation (115)"), LayoutTelecommande),
                              "RadioProlongation");
    // Right of the others, under the assign button: the panel keeps its height, so the
    // sections below stay where they always were.
    RadioProlongation->setGeometry(288, 150, 150, 19);
    if (QAbstractButton *b = RadioChrono; b->group())
        b->group()->addButton(RadioProlongation);
    RadioProlongation->installEventFilter(this);

    m.LayoutMatch = named(new QWidget(content), "LayoutMatch");
    m.LayoutMatch->setMinimumWidth(440);
    auto *grid = new QGridLayout(m.LayoutMatch);
    grid->setContentsMargins(0, 8, 8, 12);
    grid->setHorizontalSpacing(10);
    auto *heading = named(new TLabel(m.LayoutMatch), "LabelMatch");
    heading->setText(QStringLiteral("Match :"));
    heading->setFont(Label2->font());
    grid->addWidget(heading, 0, 0, 1, 3);
    auto caption = [&](int row, const QString &text) {
        auto *l = new TLabel(m.LayoutMatch);
        l->setText(text);
        l->setContentsMargins(25, 0, 0, 0);
        grid->addWidget(l, row, 0);
    };
    caption(1, QStringLiteral("Discipline :"));
    m.ComboDiscipline = named(new QComboBox(m.LayoutMatch), "ComboDiscipline");
    m.ComboDiscipline->addItems(MatchSettings::disciplines());
    grid->addWidget(m.ComboDiscipline, 1, 1);
    caption(2, QStringLiteral("Distance joueur 1 :"));
    m.EditDistance1 = spin(m.LayoutMatch, "EditDistance1", MatchSettings::maxDistance, QStringLiteral("aucune"), QStringLiteral(" pts"));
    grid->addWidget(m.EditDistance1, 2, 1);
    caption(3, QStringLiteral("Distance joueur 2 :"));
    m.EditDistance2 = spin(m.LayoutMatch, "EditDistance2", MatchSettings::maxDistance, QStringLiteral("aucune"), QStringLiteral(" pts"));
    grid->addWidget(m.EditDistance2, 3, 1);
    caption(4, QStringLiteral("Limite de reprises :"));
    m.EditLimiteReprises = spin(m.LayoutMatch, "EditLimiteReprises", MatchSettings::maxLimite, QStringLiteral("aucune"));
    grid->addWidget(m.EditLimiteReprises, 4, 1);
    m.CheckEgalisation = named(new QCheckBox(QStringLiteral("Reprise d'égalisation"), m.LayoutMatch), "CheckEgalisation");
    grid->addWidget(m.CheckEgalisation, 5, 1, 1, 2);
    caption(6, QStringLiteral("Temps par coup :"));
    m.EditTempsCoup = spin(m.LayoutMatch, "EditTempsCoup", MatchSettings::maxTempsCoup, QStringLiteral("aucun"), QStringLiteral(" s"));
    grid->addWidget(m.EditTempsCoup, 6, 1);
    caption(7, QStringLiteral("Alerte à :"));
    m.EditAlerteCoup = spin(m.LayoutMatch, "EditAlerteCoup", MatchSettings::maxTempsCoup, QStringLiteral("aucune"), QStringLiteral(" s restantes"));
    grid->addWidget(m.EditAlerteCoup, 7, 1);
    caption(8, QStringLiteral("Prolongations par joueur :"));
    m.EditProlongations = spin(m.LayoutMatch, "EditProlongations", MatchSettings::maxProlongations, QStringLiteral("aucune"));
    grid->addWidget(m.EditProlongations, 8, 1);
    m.CheckSon = named(new QCheckBox(QStringLiteral("Sons du temps par coup"), m.LayoutMatch), "CheckSon");
    grid->addWidget(m.CheckSon, 9, 1, 1, 2);
    m.CheckProlongationAuto = named(new QCheckBox(QStringLiteral("Prolongation automatique"), m.LayoutMatch),
                                    "CheckProlongationAuto");
    m.CheckProlongationAuto->setToolTip(QStringLiteral("À 0 s, une prolongation est prise d'office pour le joueur "
                                                       "qui en a encore une"));
    grid->addWidget(m.CheckProlongationAuto, 10, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    stack->addWidget(m.LayoutMatch);

    // What the operator changes is applied and saved at once.
    auto changed = [this](bool presetField) {
        guard([&] {
            MatchUi &mm = *m_match;
            MatchSettings s = mm.settings;
            s.setDistances(mm.EditDistance1->value(), mm.EditDistance2->value());
            s.limiteReprises = mm.EditLimiteReprises->value();
            s.egalisation = mm.CheckEgalisation->isChecked();
            s.son = mm.CheckSon->isChecked();
            s.prolongationAuto = mm.CheckProlongationAuto->isChecked();
            if (presetField)
                s.setShotFields({mm.EditTempsCoup->value(), mm.EditAlerteCoup->value(), mm.EditProlongations->value()});
            setMatchSettings(s);
        });
    };
    for (QSpinBox *s : {m.EditDistance1, m.EditDistance2, m.EditLimiteReprises})
        connect(s, &QSpinBox::valueChanged, this, [changed] { changed(false); });
    for (QSpinBox *s : {m.EditTempsCoup, m.EditAlerteCoup, m.EditProlongations})
        connect(s, &QSpinBox::valueChanged, this, [changed] { changed(true); });
    for (QCheckBox *c : {m.CheckEgalisation, m.CheckSon, m.CheckProlongationAuto})
        connect(c, &QCheckBox::toggled, this, [changed] { changed(false); });
    connect(m.ComboDiscipline, &QComboBox::activated, this, [this](int index) {
        guard([&] {
            MatchSettings s = m_match->settings;
            s.applyPreset(m_match->ComboDiscipline->itemText(index));
            setMatchSettings(s);
        });
    });

    // The scoreboard's pieces: points still needed on the inner half of each panel's bottom
    // row, extensions left under each player's best run, the banner and the notices in the
    // centre column, the shot clock.
    m.lblReste1 = matchLabel(Rectangle1, "lblReste1", Qt::AlignRight | Qt::AlignVCenter, 0xFF000000);
    m.lblReste2 = matchLabel(Rectangle2, "lblReste2", Qt::AlignLeft | Qt::AlignVCenter, 0xFF000000);
    m.lblProlongations1 = matchLabel(LayoutGauche, "lblProlongations1", Qt::AlignLeft | Qt::AlignVCenter, 0xFF000000);
    m.lblProlongations2 = matchLabel(LayoutDroite, "lblProlongations2", Qt::AlignRight | Qt::AlignVCenter, 0xFF000000);
    m.lblShotClock = matchLabel(RectangleFondTab, "lblShotClock", Qt::AlignCenter, ShotNormal);
    m.lblEgalisation = noticeLabel(RectangleFondTab, "lblEgalisation",
                                   QStringLiteral("color: #23221D; background: #F5C542; border-radius: 8px;"
                                                  " padding: 4px 8px;"));
    m.lblEgalisation->setText(QStringLiteral("Reprise d'égalisation"));
    m.lblMatchNotice = noticeLabel(RectangleFondTab, "lblMatchNotice",
                                   QStringLiteral("color: #FFFFFF; background: #C0392B; border-radius: 8px;"
                                                  " padding: 4px 8px;"));
    m.lblMatchNotice->setWordWrap(true);
    m.lblMatchResult = noticeLabel(RectangleFondTab, "lblMatchResult",
                                   QStringLiteral("color: #23221D; background: #F0FFFF; border: 6px solid #F5C542;"
                                                  " border-radius: 12px; padding: 6px;"));
    m.lblMatchResult->setTextFormat(Qt::RichText);
    m.lblMatchResult->setWordWrap(true);

    // The grid obeys the rules: a run into an inning after the end, or one that takes a
    // player past their distance, is refused with the reason; an edit that makes an
    // earlier inning end the match shows that end, and the operator chooses whether the
    // runs recorded after it stay on the sheet.
    gridModel->setCheck([this](int row, int field, std::optional<qint32> value) -> std::optional<QString> {
        m_match->beforeEdit = matchState();
        return MatchRules::refuseEdit(m_match->settings, Feuille->rows(), {row, field}, value, Nom1Lbl->text(),
                                      Nom2Lbl->text());
    });
    connect(gridModel, &InningsGridModel::edited, this, [this] {
        const MatchState &before = m_match->beforeEdit;
        const MatchState after = matchState();
        if (!after.finished() || MatchRules::runsAfterEnd(after, Feuille->rows()).empty())
            return;
        if (before.finished() && before.endRow == after.endRow && before.endPlayer == after.endPlayer)
            return; // the end did not move: runs left after it were left there before
        // Asked once the cell's editor has closed.
        QTimer::singleShot(0, this, [this] { guard([&] { askRunsAfterEnd(); }); });
    });

    m.shotTimer = new QTimer(m_match);
    m.shotTimer->setInterval(200);
    connect(m.shotTimer, &QTimer::timeout, this, [this] { guard([&] { ShotClockTick(); }); });
    m.noticeTimer = new QTimer(m_match);
    m.noticeTimer->setSingleShot(true);
    connect(m.noticeTimer, &QTimer::timeout, this, [this] { guard([&] { hideMatchNotice(); }); });
    m.cueTimer = new QTimer(m_match);
    m.cueTimer->setSingleShot(true);
    connect(m.cueTimer, &QTimer::timeout, this, [this] { RectangleSerieLbl->setFill(runPanelColour()); });
}

void TMainFrm::attachMatchToSerie()
{
    // A digit or a +1 that would take the run past the points still needed is refused,
    // with a brief cue on the run panel; after the end every point is refused.
    Serie->allowPoints = [this](qint64 newPoints) {
        const MatchState st = matchState();
        const auto max = st.maxRun();
        if (!max || newPoints <= *max)
            return true;
        RectangleSerieLbl->setFill(CueColor);
        m_match->cueTimer->start(CueMs);
        // The notice stays until the operator corrects the run, and holds back validation.
        m_match->refusal.refuse(MatchText::runRefused(st));
        showMatchNotice(m_match->refusal.notice(), false);
        return false;
    };
    // The shot clock follows the lap: a new lap is a new shot, and it pauses with it.
    Serie->onLapRestart = [this] {
        m_match->shot.restart();
        m_match->lastSeconds = -1;
        refreshMatch();
    };
    Serie->onPausedChanged = [this](bool paused) {
        if (paused)
            m_match->shot.pause();
        else
            m_match->shot.resume();
        refreshMatch();
    };
}

// --- settings ------------------------------------------------------------------------

void TMainFrm::setKeyProlongation(quint16 value)
{
    fKeyProlongation = value;
    if (RadioProlongation)
        RadioProlongation->setText(QStringLiteral("Prolongation (%1)").arg(value));
    if (m_match && value != 115)
        m_match->inIni = true;
}

const MatchSettings &TMainFrm::matchSettings() const
{
    return m_match->settings;
}

void TMainFrm::setMatchSettings(const MatchSettings &s)
{
    MatchUi &m = *m_match;
    const bool shotChanged = !(s.shotFields() == m.settings.shotFields());
    m.settings = s;
    m.inIni = true;
    // Show them without running the change handlers again.
    const QSignalBlocker b1(m.ComboDiscipline), b2(m.EditDistance1), b3(m.EditDistance2),
        b4(m.EditLimiteReprises), b5(m.CheckEgalisation), b6(m.EditTempsCoup), b7(m.EditAlerteCoup),
        b8(m.EditProlongations), b9(m.CheckSon), b10(m.CheckProlongationAuto);
    m.ComboDiscipline->setCurrentIndex(m.ComboDiscipline->findText(s.discipline));
    m.EditDistance1->setValue(s.distance[0]);
    m.EditDistance2->setValue(s.distance[1]);
    m.EditLimiteReprises->setValue(s.limiteReprises);
    m.CheckEgalisation->setChecked(s.egalisation);
    m.EditTempsCoup->setValue(s.tempsCoup);
    m.EditAlerteCoup->setValue(s.alerteCoup);
    m.EditProlongations->setValue(s.prolongations);
    m.CheckSon->setChecked(s.son);
    m.CheckProlongationAuto->setChecked(s.prolongationAuto);
    if (shotChanged) {
        // The extensions used so far stay counted against the new allowance.
        const qint32 used0 = m.shot.extensionsUsed(0), used1 = m.shot.extensionsUsed(1);
        m.shot.configure(s.tempsCoup, s.alerteCoup, s.prolongations);
        m.shot.setExtensionsUsed(0, used0);
        m.shot.setExtensionsUsed(1, used1);
        if (Serie && !Serie->PausedChrono())
            m.shot.resume();
    }
    // A refusal made under the old rules says nothing of the new ones.
    m.refusal.clear();
    if (!m.lblMatchNotice->isHidden())
        hideMatchNotice();
    relayoutMatch(); // what the panels show depends on the rules
    if (Serie) // not while the settings are being read at start-up
        WriteIni();
}

void TMainFrm::readMatchIni(const IniFile &ini)
{
    MatchUi &m = *m_match;
    setKeyProlongation(quint16(ini.readInteger(QStringLiteral("REMOTE"), QStringLiteral("KeyProlongation"), 115)));
    const bool present = MatchIni::present(ini) || ini.value(QStringLiteral("REMOTE"), QStringLiteral("KeyProlongation"));
    TSerie *serie = Serie;
    Serie = nullptr; // showing the settings read must not write them back
    m.shot.configure(0, 0, 0);
    m.settings = MatchSettings{};
    setMatchSettings(MatchIni::read(ini));
    Serie = serie;
    const MatchIni::ExtensionsUsed used = MatchIni::readExtensions(ini);
    m.shot.setExtensionsUsed(0, used.used[0]);
    m.shot.setExtensionsUsed(1, used.used[1]);
    m.inIni = present;
}

void TMainFrm::writeMatchIni(IniFile &ini)
{
    MatchUi &m = *m_match;
    if (!m.inIni)
        return; // a file without a "MATCH" section is written back exactly as before
    ini.writeInteger(QStringLiteral("REMOTE"), QStringLiteral("KeyProlongation"), KeyProlongation());
    MatchIni::write(ini, m.settings);
    MatchIni::ExtensionsUsed used;
    used.used[0] = m.shot.extensionsUsed(0);
    used.used[1] = m.shot.extensionsUsed(1);
    MatchIni::writeExtensions(ini, used);
}

// --- state -------------------------------------------------------------------------------

MatchState TMainFrm::matchState() const
{
    return MatchRules::evaluate(m_match->settings, Feuille->rows());
}

MatchView TMainFrm::matchView() const
{
    const MatchUi &m = *m_match;
    const MatchState st = matchState();
    MatchView v;
    v.rulesActive = m.settings.rulesActive();
    v.discipline = m.settings.discipline;
    v.distance[0] = m.settings.distance[0];
    v.distance[1] = m.settings.distance[1];
    v.limiteReprises = m.settings.limiteReprises;
    v.egalisation = m.settings.egalisation;
    v.phase = st.phase;
    v.remaining[0] = st.remaining[0];
    v.remaining[1] = st.remaining[1];
    v.winner = st.winner;
    v.matchPoints[0] = st.matchPoints[0];
    v.matchPoints[1] = st.matchPoints[1];
    v.shotClockActive = m.settings.shotClockActive() && Serie && Serie->EnabledChrono();
    v.shotSecondsLeft = m.shot.secondsLeft();
    v.shotWarning = m.shot.inWarning();
    v.shotExpired = m.shot.expired();
    v.extensionsLeft[0] = m.shot.extensionsLeft(0);
    v.extensionsLeft[1] = m.shot.extensionsLeft(1);
    return v;
}

// Enter, the OK key and the validate button: nothing is recorded while a refused digit's
// notice is up (it shows again) nor after the end of the match.
bool TMainFrm::refuseValidation()
{
    MatchUi &m = *m_match;
    if (m.refusal.refusesValidation()) {
        showMatchNotice(m.refusal.notice(), false);
        return true;
    }
    if (!matchState().finished())
        return false;
    showMatchNotice(MatchText::matchOver(), true);
    return true;
}

bool TMainFrm::correctRun(bool backspace)
{
    if (!m_match)
        return true;
    MatchUi &m = *m_match;
    const bool shown = m.refusal.pending();
    const bool acts = m.refusal.correct(backspace, Serie->Points());
    if (shown)
        hideMatchNotice();
    return acts;
}

void TMainFrm::showMatchNotice(const QString &text, bool timed)
{
    MatchUi &m = *m_match;
    m.lblMatchNotice->setText(text);
    m.lblMatchNotice->show();
    if (timed)
        m.noticeTimer->start(NoticeMs);
    else
        m.noticeTimer->stop();
    layoutMatchCentre();
}

void TMainFrm::hideMatchNotice()
{
    MatchUi &m = *m_match;
    m.noticeTimer->stop();
    // A short notice shown over a refusal gives the refusal's notice back.
    if (m.refusal.pending()) {
        m.lblMatchNotice->setText(m.refusal.notice());
        m.lblMatchNotice->show();
    } else {
        m.lblMatchNotice->hide();
    }
    layoutMatchCentre();
}

void TMainFrm::matchNewMatch()
{
    m_match->shot.resetExtensions();
    m_match->shot.restart();
    m_match->refusal.clear();
    hideMatchNotice();
    refreshMatch();
    if (m_match->inIni)
        WriteIni();
}

bool TMainFrm::matchOver() const
{
    return m_match && Feuille->isOpen() && matchState().finished();
}

void TMainFrm::markTurnPainted(bool over)
{
    if (m_match)
        m_match->paintedOver = over;
}

QRgb TMainFrm::runPanelColour() const
{
    if (m_match && m_match->paintedOver)
        return NobodyToPlay;
    return Joueur1() ? color1 : color2;
}

void TMainFrm::refreshMatch()
{
    if (!m_match || !Feuille->isOpen())
        return;
    MatchUi &m = *m_match;
    const MatchSettings &s = m.settings;
    const MatchState st = matchState();
    if (st.finished() != m.paintedOver)
        paintTurn(st.finished());

    TLabel *reste[] = {m.lblReste1, m.lblReste2};
    for (int p = 0; p < 2; ++p) {
        reste[p]->setVisible(bool(st.remaining[p]));
        if (st.remaining[p])
            reste[p]->setText(QStringLiteral("reste %1").arg(*st.remaining[p]));
    }
    // In the panel's text colour: black on the panel of the player to play, the player's
    // own colour on the other.
    m.lblReste1->setFontColor(Total1Lbl->fontColor());
    m.lblReste2->setFontColor(Total2Lbl->fontColor());

    m.lblEgalisation->setVisible(st.phase == MatchPhase::Equalizing);
    if (st.finished()) {
        m.lblMatchResult->setProperty("title", MatchText::result(st, Nom1Lbl->text(), Nom2Lbl->text()));
        m.lblMatchResult->setProperty("lines", QStringList{
            QStringLiteral("Points de match : %1 – %2").arg(st.matchPoints[0]).arg(st.matchPoints[1]),
            QStringLiteral("Moyennes : %1 – %2")
                .arg(AverageText(double(st.total[0]), double(st.innings[0])),
                     AverageText(double(st.total[1]), double(st.innings[1]))),
            QStringLiteral("Reprises : %1").arg(st.innings[0])});
        m.lblMatchResult->show();
    } else {
        m.lblMatchResult->hide();
        if (!m.refusal.pending() && !m.noticeTimer->isActive())
            m.lblMatchNotice->hide();
    }

    // Extensions left under each player's best run, in the player's colour.
    const bool shotOn = s.shotClockActive() && Serie && Serie->EnabledChrono() && !st.finished();
    TLabel *ext[] = {m.lblProlongations1, m.lblProlongations2};
    TLabel *colours[] = {Moyenne1Lbl, Moyenne2Lbl};
    for (int p = 0; p < 2; ++p) {
        ext[p]->setVisible(shotOn && s.prolongations > 0);
        ext[p]->setText(QStringLiteral("prolongations : %1").arg(m.shot.extensionsLeft(p)));
        ext[p]->setFontColor(colours[p]->fontColor());
    }
    m.lblShotClock->setVisible(shotOn);
    if (shotOn && !m.shotTimer->isActive())
        m.shotTimer->start();
    else if (!shotOn)
        m.shotTimer->stop();
    layoutMatchCentre();
    if (shotOn)
        ShotClockTick();
}

// --- the shot clock ------------------------------------------------------------------------

void TMainFrm::ShotClockTick()
{
    if (!m_match || m_match->lblShotClock->isHidden())
        return;
    MatchUi &m = *m_match;
    // "Prolongation automatique": the time just ran out and the player to play has an
    // extension left: one is spent at once, as a referee would call it, and saved.
    if (m.settings.prolongationAuto && m.shot.extendAtExpiry(Joueur1() ? 0 : 1)) {
        extensionSpent();
        showMatchNotice(QStringLiteral("Prolongation automatique"), true);
    }
    const int secs = m.shot.secondsLeft();
    if (secs != m.lastSeconds) {
        m.lblShotClock->setText(QString::number(secs));
        m.lastSeconds = secs;
    }
    m.lblShotClock->setFontColor(m.shot.inWarning() || m.shot.expired() ? ShotWarning : ShotNormal);
    const int ev = m.shot.poll();
    if (!m.settings.son || ev == ShotClock::NoEvent)
        return;
    const QString sound = (ev & ShotClock::Expired) ? QStringLiteral("expired") : QStringLiteral("warning");
    if (m_env.playSound) {
        m_env.playSound(sound);
        return;
    }
    // Created on first use: a machine without sound never opens an audio device, and a
    // device that fails only makes the effect silent.
    QSoundEffect *&effect = sound == QLatin1String("expired") ? m.expiredSound : m.warningSound;
    if (!effect) {
        effect = new QSoundEffect(m_match);
        effect->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(sound)));
        effect->setVolume(1.0);
    }
    effect->play();
}

void TMainFrm::btnProlongationClick(QObject *)
{
    MatchUi &m = *m_match;
    if (m.lblShotClock->isHidden())
        return;
    const int player = Joueur1() ? 0 : 1;
    QString notice;
    if (m.shot.extensionsLeft(player) <= 0)
        notice = QStringLiteral("Plus de prolongation");
    else if (m.shot.extendedThisShot())
        notice = QStringLiteral("Prolongation déjà accordée");
    else if (!m.shot.extend(player))
        notice = QStringLiteral("Temps écoulé");
    if (!notice.isEmpty()) {
        showMatchNotice(notice, true);
        return;
    }
    extensionSpent();
}

void TMainFrm::extensionSpent()
{
    MatchUi &m = *m_match;
    m.inIni = true;
    m.lastSeconds = -1;
    refreshMatch();
    WriteIni(); // the extensions used survive a crash
}

// --- layout ----------------------------------------------------------------------------------

void TMainFrm::relayoutMatch()
{
    if (!m_match)
        return;
    MatchUi &m = *m_match;
    const int W = RectangleFondTab->width();
    const int H = RectangleFondTab->height();
    const int A = m_A, D = m_D;
    const ScoreLayout::Sizes sizes = ScoreLayout::compute(W, H);

    // Each panel's bottom row: the cumulative time on the outer half, the points still
    // needed on the inner half (beside the centre column), each fitted to its half.
    TLabel *chrono[] = {Chrono1Lbl, Chrono2Lbl};
    TLabel *reste[] = {m.lblReste1, m.lblReste2};
    for (int p = 0; p < 2; ++p) {
        const QRect row = chrono[p]->geometry();
        const bool split = m.settings.rulesActive() && m.settings.distance[p] > 0;
        const int half = row.width() / 2;
        chrono[p]->setFittedFont(sizes.F, false, split ? half - 4 : 0);
        // Clear of the panel's border on the side where the text starts.
        const int x = p == 0 ? row.x() + half + 4 : row.x() + 8;
        reste[p]->setGeometry(x, row.y(), qMax(0, row.width() - half - 12), row.height());
        reste[p]->setFittedFont(qRound(D * 0.75), true);
    }
    // The extensions left: in each column, between the best run and the run panel's
    // buttons, beside the run panel (which reaches into the columns).
    const int extTop = Serie1Lbl->y() + Serie1Lbl->height() + 2;
    int extBottom = btnDec->y() - 4;
    if (!AutresStatsLbl->isHidden())
        extBottom = qMin(extBottom, AutresStatsLbl->y() - 2);
    const int extH = qMax(1, extBottom - extTop);
    const int panelLeft = RectangleSerieLbl->x(), panelRight = RectangleSerieLbl->x() + RectangleSerieLbl->width();
    const int leftW = qBound(0, panelLeft - 8 - 5, A - 5);
    const int rightX = qBound(0, panelRight + 8 - (W - A), A - 5);
    m.lblProlongations1->setGeometry(5, extTop, leftW, extH);
    m.lblProlongations2->setGeometry(rightX, extTop, qMax(0, A - 5 - rightX), extH);
    for (TLabel *l : {m.lblProlongations1, m.lblProlongations2})
        l->setFittedFont(qRound(D * 0.5), true);
    // Over the innings count and the lap time they take the place of.
    for (QWidget *w : {static_cast<QWidget *>(m.lblShotClock), static_cast<QWidget *>(m.lblEgalisation),
                       static_cast<QWidget *>(m.lblMatchResult), static_cast<QWidget *>(m.lblMatchNotice)})
        w->raise();
    refreshMatch();
}

namespace {

// The banner's rich text: the title in `titlePx` (none when empty), each line in `linesPx`,
// never broken within a line.
QString bannerHtml(const QString &title, const QStringList &lines, int titlePx, int linesPx)
{
    QString html;
    if (!title.isEmpty())
        html = QStringLiteral("<div style='font-size:%1px; font-weight:bold;'>%2</div>")
                   .arg(QString::number(qMax(1, titlePx)), title.toHtmlEscaped());
    for (const QString &l : lines)
        html += QStringLiteral("<div style='font-size:%1px; white-space:pre;'>%2</div>")
                    .arg(QString::number(qMax(1, linesPx)), l.toHtmlEscaped());
    return html;
}

// The largest size at which `html` (built by `make`) fits `room` without a word cut.
template <class Make>
int fittedHtmlSize(const QFont &font, QSize room, int maxPx, Make make)
{
    const auto fits = [&](int px) {
        QTextDocument doc;
        doc.setDefaultFont(font);
        doc.setDocumentMargin(0);
        QTextOption wrap; // as the label breaks lines: between words only
        wrap.setWrapMode(QTextOption::WordWrap);
        doc.setDefaultTextOption(wrap);
        doc.setHtml(make(px));
        doc.setTextWidth(room.width());
        return doc.idealWidth() <= room.width() && doc.size().height() <= room.height();
    };
    int lo = 1, hi = qMax(1, maxPx);
    if (fits(hi))
        return hi;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

// Whether a word-wrapped line of `text` at `width` would start with a colon or another
// mark that French keeps after a space on the line before ("impossible :").
bool wrapsBeforeAMark(const QFont &font, const QString &text, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    bool bad = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const int at = line.textStart();
        if (at > 0 && at < text.size() && QStringLiteral(":;!?»").contains(text.at(at)))
            bad = true;
    }
    layout.endLayout();
    return bad;
}

// The largest bold size at which `text` fits `room`, on one line or word-wrapped.
int fittedNoticeSize(QFont font, const QString &text, QSize room, int maxPx, bool wrap)
{
    font.setBold(true);
    const auto fits = [&](int px) {
        font.setPixelSize(px);
        const QFontMetrics fm(font);
        const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                           Qt::AlignCenter | (wrap ? Qt::TextWordWrap : Qt::TextSingleLine), text);
        return need.width() <= room.width() && need.height() <= room.height()
            && !(wrap && wrapsBeforeAMark(font, text, room.width()));
    };
    int lo = 1, hi = qMax(1, maxPx);
    if (fits(hi))
        return hi;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

} // namespace

// The banner's fonts: the result lines on one line each, at most 0.45 D; the title as
// large as the rest of its room allows (up to 1.1 D), never smaller than the lines. Fitted
// again only when its texts or its size change.
void TMainFrm::fitBanner()
{
    MatchUi &m = *m_match;
    QLabel *l = m.lblMatchResult;
    const QString title = l->property("title").toString();
    const QStringList lines = l->property("lines").toStringList();
    const QSize room = l->contentsRect().size().expandedTo(QSize(1, 1)); // inside its border and padding
    const QString fitted = QStringLiteral("%1x%2 %3\n").arg(room.width()).arg(room.height()).arg(m_D) + title
        + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
    if (fitted == m.bannerFitted)
        return;
    m.bannerFitted = fitted;
    const int linesMax = fittedHtmlSize(l->font(), QSize(room.width(), room.height() / 2), qRound(m_D * 0.45),
                                        [&](int size) { return bannerHtml({}, lines, 0, size); });
    int titlePx = fittedHtmlSize(l->font(), room, qRound(m_D * 1.1),
                                 [&](int size) { return bannerHtml(title, lines, size, linesMax); });
    int linesPx = linesMax;
    if (titlePx < linesPx) // a tiny room: both shrink together
        titlePx = linesPx = fittedHtmlSize(l->font(), room, linesMax,
                                           [&](int size) { return bannerHtml(title, lines, size, size); });
    l->setText(bannerHtml(title, lines, titlePx, linesPx));
}

// The centre column between the lap time and the run panel, from top to bottom: the
// equalizing notice; the innings count, or in its place a notice (a refused run, an
// extension refused...) while one is up; the shot clock. Once the match is over the banner
// takes the column (the innings count moves into it), with a notice under it when one is
// up. Each row gets its own band, so no text ever lies over another.
void TMainFrm::layoutMatchCentre()
{
    if (!m_match)
        return;
    MatchUi &m = *m_match;
    const int W = RectangleFondTab->width();
    const int A = m_A, D = m_D;
    const int cw = qMax(0, W - 2 * A);
    const int gap = qMax(4, D / 16);
    const QRect lap = lblChronoPoint->geometry();
    const int top = qMax(qRound(m_centreTop) + 103, lap.y() + lap.height() + 6);
    const int bottom = qMax(top, RectangleSerieLbl->y() - 10);
    const int innerW = qMax(0, cw - 20);
    const int noticeMax = qMax(1, qRound(D * 0.6));

    const bool banner = !m.lblMatchResult->isHidden();
    const bool notice = !m.lblMatchNotice->isHidden();
    const bool egal = !m.lblEgalisation->isHidden();
    const bool shot = !m.lblShotClock->isHidden();
    const QRect base = reprisesRect();
    if (!banner && !notice && !egal && !shot) {
        ReprisesLbl->setGeometry(base);
        ReprisesLbl->show();
        return;
    }

    // A notice's band: its text fitted inside the padding of its style (8 px on the sides,
    // 4 px above and below), the band as tall as the lines need.
    const auto noticeBand = [&](QLabel *l, int maxH, bool wrap) {
        const int px = fittedNoticeSize(l->font(), l->text(), QSize(qMax(1, innerW - 16), qMax(1, maxH - 8)),
                                        noticeMax, wrap);
        pixelFont(l, px, true);
        const QFontMetrics fm(l->font());
        const QRect need = fm.boundingRect(QRect(0, 0, qMax(1, innerW - 16), 1 << 20),
                                           Qt::AlignCenter | (wrap ? Qt::TextWordWrap : Qt::TextSingleLine), l->text());
        return qMin(maxH, need.height() + 8);
    };

    int y = top, end = bottom;
    if (banner) {
        if (notice) {
            const int h = noticeBand(m.lblMatchNotice, (end - y) / 3, true);
            m.lblMatchNotice->setGeometry(A + 10, end - h, innerW, h);
            end -= h + gap;
        }
        m.lblMatchResult->setGeometry(A + 6, y, qMax(0, cw - 12), qMax(0, end - y));
        fitBanner();
        ReprisesLbl->hide();
    } else {
        if (egal) {
            const int h = noticeBand(m.lblEgalisation, qMax(1, (end - y) / 4), false);
            m.lblEgalisation->setGeometry(A + 10, y, innerW, h);
            y += h + gap;
        }
        if (shot) {
            const int h = qRound((bottom - top) * 0.36);
            const QRect r(A, end - h, cw, h);
            if (m.lblShotClock->geometry() != r) { // refitted only when its place changes
                m.lblShotClock->setGeometry(r);
                m.lblShotClock->setFittedFont(qMax(1, qMin(qRound(h * 0.9), qRound(cw * 0.3))), true);
            }
            end -= h + gap;
        }
        // The middle band: the notice while one is up, the innings count otherwise.
        ReprisesLbl->setGeometry(base.x(), y, base.width(), qMax(0, end - y));
        ReprisesLbl->setVisible(!notice);
        if (notice) {
            const int h = noticeBand(m.lblMatchNotice, qMax(1, end - y), true);
            m.lblMatchNotice->setGeometry(A + 10, y + (end - y - h) / 2, innerW, h);
        }
    }
}

// --- grid edits ------------------------------------------------------------------------------

void TMainFrm::askRunsAfterEnd()
{
    const MatchState st = matchState();
    const std::vector<MatchRules::RunRef> later = MatchRules::runsAfterEnd(st, Feuille->rows());
    if (!st.finished() || later.empty())
        return;
    QStringList what;
    if (later.front().row == st.endRow)
        what << QStringLiteral("la série %1 à la reprise %2")
                    .arg(MatchText::ofName(Nom2Lbl->text()), QString::number(st.endRow + 1));
    const int first = st.endRow + 2, last = later.back().row + 1;
    if (last >= first)
        what << (last == first ? QStringLiteral("la reprise %1").arg(first)
                               : QStringLiteral("les reprises %1 à %2").arg(first).arg(last));
    const QString question =
        QStringLiteral("Le match se termine maintenant à la reprise %1.\nCe qui a été saisi après la fin (%2) "
                       "ne compte pas dans le résultat.\nLe supprimer de la feuille ?")
            .arg(QString::number(st.endRow + 1), what.join(QStringLiteral(" et ")));
    m_dialogs->message(DlgKind::Confirmation, question, {DlgButton::Yes, DlgButton::No},
                       [this](DlgButton answer) {
                           if (answer == DlgButton::Yes)
                               guard([&] { dropRunsAfterEnd(); });
                       },
                       DlgButton::No);
}

// The sheet as the flow leaves it at the end: nothing after the run that ended the match,
// and after player 2's run an empty inning (an undo then takes back that run alone).
void TMainFrm::dropRunsAfterEnd()
{
    const MatchState st = matchState();
    if (!st.finished())
        return;
    const int keep = st.endRow + 1 + (st.endPlayer == 1 ? 1 : 0);
    while (Feuille->recordCount() > keep) {
        Feuille->last();
        Feuille->deleteCurrent();
    }
    if (st.endPlayer == 0) {
        Feuille->moveTo(st.endRow + 1);
        if (!Feuille->isNull(InningsTable::Pts2)) {
            Feuille->edit();
            Feuille->clearField(InningsTable::Pts2);
            Feuille->post();
        }
    } else if (Feuille->recordCount() < keep) {
        Feuille->appendEmpty();
    } else {
        Feuille->moveTo(keep);
        if (!Feuille->isNull(InningsTable::Pts1) || !Feuille->isNull(InningsTable::Pts2)) {
            Feuille->edit();
            Feuille->clearField(InningsTable::Pts1);
            Feuille->clearField(InningsTable::Pts2);
            Feuille->post();
        }
    }
    DeriveTurn();
}

// --- print ---------------------------------------------------------------------------------------

// What the print program needs beyond the sheet, in a file of ours beside "tmp.txt"; with
// no rules an old one is removed, so the print program never shows another match's rules.
void TMainFrm::writePrintMatchFile(const QString &printFile)
{
    const QFileInfo info(printFile);
    const QString path = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".ini");
    const MatchSettings &s = m_match->settings;
    if (!s.rulesActive()) {
        if (QFile::exists(path))
            QFile::remove(path);
        return;
    }
    IniFile ini(path);
    MatchIni::writePrint(ini, MatchIni::printInfo(s, Feuille->rows(), Nom1Lbl->text(), Nom2Lbl->text()));
    ini.save();
}
