// The match on the scoreboard: the "Match :" section of the utilities page, the points
// still needed, the refused run and its notice, the end of the match and its banner, the
// grid's edits under the rules, the shot clock and its extensions.
//
// Nothing of the match is kept here: the session holds the settings, the refusal of a run
// and the shot clock, and derives the state from the sheet; refreshMatch() draws it after
// every change (UpdateStats calls it), so an undo, a grid edit or a restart shows the
// right state by construction. The rules, the refusal and the texts are plain classes of
// scoring/ (MatchRules, RunRefusal, MatchText, ShotClock, MatchSession); this file draws
// them, keeps the short notices, the cue and the sounds, and forwards the keys. Without
// the "MATCH" section every control below stays hidden and no handler behaves differently.
#include "FeuilleMain2.h"
#include "IniFile.h"
#include "MatchIni.h"
#include "InningsGridModel.h"
#include "MatchText.h"
#include "ScoreLayout.h"
#include "ShotClock.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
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
    explicit MatchUi(QObject *parent) : QObject(parent) {}

    QString notice;           // the short notice shown while noticeTimer runs
    std::optional<MatchSettings> shown; // the settings the "Match :" fields show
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

// `none` and `suffix`: QT_TR_NOOP()s of the window.
QSpinBox *spin(QWidget *parent, const char *name, int max, const char *none, const char *suffix = nullptr)
{
    auto *s = named(new QSpinBox(parent), name);
    s->setRange(0, max);
    s->setKeyboardTracking(false); // one change per entry, not one per digit typed
    TMainFrm::setUiText(s, "specialValueText", none);
    if (suffix)
        TMainFrm::setUiText(s, "suffix", suffix);
    s->setMinimumWidth(110);
    return s;
}

} // namespace

// --- building ------------------------------------------------------------------------

// The disciplines' names in the window's language (the settings keep the French ones).
namespace {
[[maybe_unused]] const char *const DisciplineNames[] = {
    QT_TRANSLATE_NOOP("TMainFrm", "Libre"),      QT_TRANSLATE_NOOP("TMainFrm", "Bande"),
    QT_TRANSLATE_NOOP("TMainFrm", "Cadre 47/2"), QT_TRANSLATE_NOOP("TMainFrm", "Cadre 71/2"),
    QT_TRANSLATE_NOOP("TMainFrm", "3 bandes"),   QT_TRANSLATE_NOOP("TMainFrm", "Personnalisé"),
};
} // namespace

QString TMainFrm::disciplineName(const QString &french)
{
    return QCoreApplication::translate("TMainFrm", french.toUtf8().constData());
}

void TMainFrm::retranslateDisciplines()
{
    if (!m_match)
        return;
    QComboBox *c = m_match->ComboDiscipline;
    for (int i = 0; i < c->count(); ++i)
        c->setItemText(i, disciplineName(c->itemData(i).toString()));
}

void TMainFrm::buildMatchUi(QWidget *content, QVBoxLayout *stack)
{
    m_match = new MatchUi(this);
    MatchUi &m = *m_match;

    // The fifth learnable remote action of the learning panel.
    RadioProlongation = named(new QRadioButton(tr("Prolongation (%1)").arg(ScoreboardSettings::DefaultKeyProlongation), LayoutTelecommande),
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
    setUiText(heading, "text", QT_TR_NOOP("Match :"));
    heading->setFont(Label2->font());
    grid->addWidget(heading, 0, 0, 1, 3);
    auto caption = [&](int row, const char *text) {
        auto *l = new TLabel(m.LayoutMatch);
        setUiText(l, "text", text);
        l->setContentsMargins(25, 0, 0, 0);
        grid->addWidget(l, row, 0);
    };
    caption(1, QT_TR_NOOP("Discipline :"));
    m.ComboDiscipline = named(new QComboBox(m.LayoutMatch), "ComboDiscipline");
    // Each discipline under its name in the window's language; the French name, which the
    // settings file holds, as its data.
    for (const QString &d : MatchSettings::disciplines())
        m.ComboDiscipline->addItem(disciplineName(d), d);
    grid->addWidget(m.ComboDiscipline, 1, 1);
    caption(2, QT_TR_NOOP("Distance joueur 1 :"));
    m.EditDistance1 = spin(m.LayoutMatch, "EditDistance1", MatchSettings::maxDistance, QT_TR_NOOP("aucune"), QT_TR_NOOP(" pts"));
    grid->addWidget(m.EditDistance1, 2, 1);
    caption(3, QT_TR_NOOP("Distance joueur 2 :"));
    m.EditDistance2 = spin(m.LayoutMatch, "EditDistance2", MatchSettings::maxDistance, QT_TR_NOOP("aucune"), QT_TR_NOOP(" pts"));
    grid->addWidget(m.EditDistance2, 3, 1);
    caption(4, QT_TR_NOOP("Limite de reprises :"));
    m.EditLimiteReprises = spin(m.LayoutMatch, "EditLimiteReprises", MatchSettings::maxLimite, QT_TR_NOOP("aucune"));
    grid->addWidget(m.EditLimiteReprises, 4, 1);
    m.CheckEgalisation = named(new QCheckBox(m.LayoutMatch), "CheckEgalisation");
    setUiText(m.CheckEgalisation, "text", QT_TR_NOOP("Reprise d'égalisation"));
    grid->addWidget(m.CheckEgalisation, 5, 1, 1, 2);
    caption(6, QT_TR_NOOP("Temps par coup :"));
    m.EditTempsCoup = spin(m.LayoutMatch, "EditTempsCoup", MatchSettings::maxTempsCoup, QT_TR_NOOP("aucun"), QT_TR_NOOP(" s"));
    grid->addWidget(m.EditTempsCoup, 6, 1);
    caption(7, QT_TR_NOOP("Alerte à :"));
    m.EditAlerteCoup = spin(m.LayoutMatch, "EditAlerteCoup", MatchSettings::maxTempsCoup, QT_TR_NOOP("aucune"), QT_TR_NOOP(" s restantes"));
    grid->addWidget(m.EditAlerteCoup, 7, 1);
    caption(8, QT_TR_NOOP("Prolongations par joueur :"));
    m.EditProlongations = spin(m.LayoutMatch, "EditProlongations", MatchSettings::maxProlongations, QT_TR_NOOP("aucune"));
    grid->addWidget(m.EditProlongations, 8, 1);
    m.CheckSon = named(new QCheckBox(m.LayoutMatch), "CheckSon");
    setUiText(m.CheckSon, "text", QT_TR_NOOP("Sons du temps par coup"));
    grid->addWidget(m.CheckSon, 9, 1, 1, 2);
    m.CheckProlongationAuto = named(new QCheckBox(m.LayoutMatch), "CheckProlongationAuto");
    setUiText(m.CheckProlongationAuto, "text", QT_TR_NOOP("Prolongation automatique"));
    setUiText(m.CheckProlongationAuto, "toolTip",
              QT_TR_NOOP("À 0 s, une prolongation est prise d'office pour le joueur qui en a encore une"));
    grid->addWidget(m.CheckProlongationAuto, 10, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    stack->addWidget(m.LayoutMatch);

    // What the operator changes is applied and saved at once.
    auto changed = [this](bool presetField) {
        guard([&] {
            MatchUi &mm = *m_match;
            MatchSettings s = m_session->settings().match;
            s.setDistances(mm.EditDistance1->value(), mm.EditDistance2->value());
            s.limiteReprises = mm.EditLimiteReprises->value();
            s.egalisation = mm.CheckEgalisation->isChecked();
            s.son = mm.CheckSon->isChecked();
            s.prolongationAuto = mm.CheckProlongationAuto->isChecked();
            if (presetField)
                s.setShotFields({mm.EditTempsCoup->value(), mm.EditAlerteCoup->value(), mm.EditProlongations->value()});
            m_session->setMatchSettings(s);
            hideMatchNotice(); // a refusal made under the old rules says nothing of the new ones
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
            MatchSettings s = m_session->settings().match;
            s.applyPreset(m_match->ComboDiscipline->itemData(index).toString());
            m_session->setMatchSettings(s);
            hideMatchNotice();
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
    setUiText(m.lblEgalisation, "text", QT_TR_NOOP("Reprise d'égalisation"));
    m.lblMatchNotice = noticeLabel(RectangleFondTab, "lblMatchNotice",
                                   QStringLiteral("color: #FFFFFF; background: #C0392B; border-radius: 8px;"
                                                  " padding: 4px 8px;"));
    m.lblMatchNotice->setWordWrap(true);
    m.lblMatchResult = noticeLabel(RectangleFondTab, "lblMatchResult",
                                   QStringLiteral("color: #23221D; background: #F0FFFF; border: 6px solid #F5C542;"
                                                  " border-radius: 12px; padding: 6px;"));
    m.lblMatchResult->setTextFormat(Qt::RichText);
    m.lblMatchResult->setWordWrap(true);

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

// A refused digit or point: the run panel flashes (the notice is the session's).
void TMainFrm::flashRunPanel()
{
    RectangleSerieLbl->setFill(CueColor);
    m_match->cueTimer->start(CueMs);
}

void TMainFrm::stopRunPanelCue()
{
    if (m_match)
        m_match->cueTimer->stop();
}

// --- settings ------------------------------------------------------------------------

// The "Match :" fields show the settings in use, without running their change handlers.
// Written only when the settings changed: a field being typed in keeps what it holds.
void TMainFrm::showMatchSettings()
{
    MatchUi &m = *m_match;
    const MatchSettings &s = m_session->settings().match;
    if (m.shown && *m.shown == s)
        return;
    m.shown = s;
    const QSignalBlocker b1(m.ComboDiscipline), b2(m.EditDistance1), b3(m.EditDistance2),
        b4(m.EditLimiteReprises), b5(m.CheckEgalisation), b6(m.EditTempsCoup), b7(m.EditAlerteCoup),
        b8(m.EditProlongations), b9(m.CheckSon), b10(m.CheckProlongationAuto);
    m.ComboDiscipline->setCurrentIndex(m.ComboDiscipline->findData(s.discipline));
    m.EditDistance1->setValue(s.distance[0]);
    m.EditDistance2->setValue(s.distance[1]);
    m.EditLimiteReprises->setValue(s.limiteReprises);
    m.CheckEgalisation->setChecked(s.egalisation);
    m.EditTempsCoup->setValue(s.tempsCoup);
    m.EditAlerteCoup->setValue(s.alerteCoup);
    m.EditProlongations->setValue(s.prolongations);
    m.CheckSon->setChecked(s.son);
    m.CheckProlongationAuto->setChecked(s.prolongationAuto);
    relayoutMatch(); // what the panels show depends on the rules
}

// --- notices -------------------------------------------------------------------------------

void TMainFrm::showMatchNotice(const QString &text)
{
    m_match->notice = text;
    m_match->noticeTimer->start(NoticeMs);
    refreshMatch();
}

void TMainFrm::hideMatchNotice()
{
    m_match->noticeTimer->stop();
    m_match->notice.clear();
    refreshMatch();
}

bool TMainFrm::matchOver() const
{
    return m_session->sheet().isOpen() && m_session->matchState().finished();
}

QRgb TMainFrm::runPanelColour() const
{
    if (m_match && m_match->cueTimer->isActive())
        return CueColor;
    if (matchOver())
        return NobodyToPlay;
    return m_session->joueur1() ? color1 : color2;
}

void TMainFrm::refreshMatch()
{
    if (!m_match || !m_session->sheet().isOpen())
        return;
    MatchUi &m = *m_match;
    const MatchSettings &s = m_session->settings().match;
    const MatchState st = m_session->matchState();
    const QString &name1 = m_session->name(0), &name2 = m_session->name(1);

    TLabel *reste[] = {m.lblReste1, m.lblReste2};
    for (int p = 0; p < 2; ++p) {
        reste[p]->setVisible(bool(st.remaining[p]));
        if (st.remaining[p])
            reste[p]->setText(tr("reste %1").arg(*st.remaining[p]));
    }
    // In the panel's text colour: black on the panel of the player to play, the player's
    // own colour on the other.
    m.lblReste1->setFontColor(Total1Lbl->fontColor());
    m.lblReste2->setFontColor(Total2Lbl->fontColor());

    m.lblEgalisation->setVisible(st.phase == MatchPhase::Equalizing);
    if (st.finished()) {
        m.lblMatchResult->setProperty("title", MatchText::result(st, name1, name2, m_language));
        m.lblMatchResult->setProperty("lines", QStringList{
            tr("Points de match : %1 – %2").arg(st.matchPoints[0]).arg(st.matchPoints[1]),
            tr("Moyennes : %1 – %2")
                .arg(AverageText(double(st.total[0]), double(st.innings[0])),
                     AverageText(double(st.total[1]), double(st.innings[1]))),
            tr("Reprises : %1").arg(st.innings[0])});
        m.lblMatchResult->show();
    } else {
        m.lblMatchResult->hide();
    }
    // A short notice over a refused run's, which shows again when it goes.
    const QString notice = m.noticeTimer->isActive() ? m.notice : m_session->refusalNotice();
    m.lblMatchNotice->setText(notice);
    m.lblMatchNotice->setVisible(!notice.isEmpty());

    // Extensions left under each player's best run, in the player's colour.
    const bool shotOn = m_session->shotClockShown();
    const ShotClock &shot = m_session->shotClock();
    TLabel *ext[] = {m.lblProlongations1, m.lblProlongations2};
    TLabel *colours[] = {Moyenne1Lbl, Moyenne2Lbl};
    for (int p = 0; p < 2; ++p) {
        ext[p]->setVisible(shotOn && s.prolongations > 0);
        ext[p]->setText(tr("prolongations : %1").arg(shot.extensionsLeft(p)));
        ext[p]->setFontColor(colours[p]->fontColor());
    }
    m.lblShotClock->setVisible(shotOn);
    if (shotOn && !m.shotTimer->isActive())
        m.shotTimer->start();
    else if (!shotOn)
        m.shotTimer->stop();
    if (shotOn)
        showShotClock();
    layoutMatchCentre();
}

// --- the shot clock ------------------------------------------------------------------------

void TMainFrm::showShotClock()
{
    const ShotClock &shot = m_session->shotClock();
    m_match->lblShotClock->setText(QString::number(shot.secondsLeft()));
    m_match->lblShotClock->setFontColor(shot.inWarning() || shot.expired() ? ShotWarning : ShotNormal);
}

void TMainFrm::ShotClockTick()
{
    if (!m_match || m_match->lblShotClock->isHidden())
        return;
    MatchUi &m = *m_match;
    const MatchSession::ShotTick tick = m_session->shotClockTick();
    if (tick.autoExtension)
        showMatchNotice(tr("Prolongation automatique"));
    showShotClock();
    liveChanged(); // its seconds go out as they change
    voiceChanged(); // and its warning is said
    if (!m_session->settings().match.son || tick.events == ShotClock::NoEvent)
        return;
    const QString sound = (tick.events & ShotClock::Expired) ? QStringLiteral("expired") : QStringLiteral("warning");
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
    if (m_match->lblShotClock->isHidden())
        return;
    switch (m_session->extension()) {
    case MatchSession::Extension::Off:
    case MatchSession::Extension::Granted:
        break;
    case MatchSession::Extension::NoneLeft:
        showMatchNotice(tr("Plus de prolongation"));
        break;
    case MatchSession::Extension::AlreadyThisShot:
        showMatchNotice(tr("Prolongation déjà accordée"));
        break;
    case MatchSession::Extension::TimeUp:
        showMatchNotice(tr("Temps écoulé"));
        break;
    }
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
        const MatchSettings &rules = m_session->settings().match;
        const bool split = rules.rulesActive() && rules.distance[p] > 0;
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
    const MatchState st = m_session->matchState();
    const std::vector<MatchRules::RunRef> later = MatchRules::runsAfterEnd(st, m_session->rows());
    if (!st.finished() || later.empty())
        return;
    QStringList what;
    if (later.front().row == st.endRow)
        what << tr("la série %1 à la reprise %2")
                    .arg(MatchText::ofName(m_session->name(1), m_language), QString::number(st.endRow + 1));
    const int first = st.endRow + 2, last = later.back().row + 1;
    if (last >= first)
        what << (last == first ? tr("la reprise %1").arg(first) : tr("les reprises %1 à %2").arg(first).arg(last));
    const QString question =
        tr("Le match se termine maintenant à la reprise %1.\nCe qui a été saisi après la fin (%2) "
           "ne compte pas dans le résultat.\nLe supprimer de la feuille ?")
            .arg(QString::number(st.endRow + 1), what.join(tr(" et ")));
    m_dialogs->message(DlgKind::Confirmation, question, {DlgButton::Yes, DlgButton::No},
                       [this](DlgButton answer) {
                           if (answer == DlgButton::Yes)
                               guard([&] { m_session->dropRunsAfterEnd(); });
                       },
                       DlgButton::No);
}

// --- print ---------------------------------------------------------------------------------------

// What the print program needs beyond the sheet, in a file of ours beside "tmp.txt"; with
// no rules an old one is removed, so the print program never shows another match's rules.
void TMainFrm::writePrintMatchFile(const QString &printFile)
{
    const QFileInfo info(printFile);
    const QString path = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".ini");
    const MatchSettings &s = m_session->settings().match;
    if (!s.rulesActive()) {
        if (QFile::exists(path))
            QFile::remove(path);
        return;
    }
    IniFile ini(path);
    MatchIni::writePrint(ini, MatchIni::printInfo(s, m_session->rows(), m_session->name(0), m_session->name(1),
                                                      m_session->settings().draw));
    ini.save();
}
