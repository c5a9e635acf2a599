// The voice on the scoreboard: the "Voix :" section of the utilities page, the settings of
// section "VOIX" (the session's, read and written with the rest of the settings file) and
// the scoreboard's snapshot handed to the voice after every change.
//
// Every change of the session (FeuilleAfterPost) and every tick of the shot clock call
// voiceChanged(), as they call liveChanged(); a zero-delay timer then takes one snapshot
// of the session once the handler has returned (a validation posts twice and turns the
// turn: one change) and hands it, with the one before, to Voice::afterChange, which
// decides what to say and only queues a text. Speech and sound happen elsewhere (voice/).
// With the voice off no snapshot is taken; with no section "VOIX" in the settings nothing
// of the voice is written and nothing is said.
#include "Announcements.h"
#include "FeuilleMain2.h"
#include "Voice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

class VoiceUi : public QObject {
public:
    VoiceUi(QObject *parent, MonotonicClock clock) : QObject(parent), voice(new Voice(std::move(clock), this)) {}

    Voice *voice;
    std::optional<ScoreSnapshot> last;  // what the scoreboard showed at the last change
    QTimer *flush = nullptr;
    QWidget *LayoutVoix = nullptr;
    QCheckBox *CheckVoix = nullptr;
    QComboBox *ComboLangueVoix = nullptr;
    QSpinBox *EditVolume = nullptr, *EditVitesse = nullptr;
    TLabel *lblVoixEtat = nullptr;
};

namespace {

const VoiceLanguage Languages[] = {VoiceLanguage::Fr, VoiceLanguage::Nl, VoiceLanguage::De, VoiceLanguage::En};

// What the scoreboard shows now, for the voice: built from the session's state alone.
ScoreSnapshot snapshotOf(const MatchSession &session)
{
    ScoreSnapshot s = scoreSnapshot(session.settings().match, session.rows(), session.name(0), session.name(1),
                                    session.settings().draw);
    s.toPlay = session.playerToPlay();
    const MatchView v = session.matchView();
    s.shotWarning = v.shotClockActive && v.shotWarning;
    s.shotSecondsLeft = v.shotSecondsLeft;
    return s;
}

} // namespace

void TMainFrm::buildVoiceUi()
{
    m_voice = new VoiceUi(this, m_env.clock);
    VoiceUi &v = *m_voice;
    v.flush = new QTimer(m_voice);
    v.flush->setSingleShot(true);
    v.flush->setInterval(0);
    connect(v.flush, &QTimer::timeout, this, [this] { voiceFlush(); });

    QWidget *content = ScrollBox1->widget();
    v.LayoutVoix = new QWidget(content);
    v.LayoutVoix->setObjectName(QStringLiteral("LayoutVoix"));
    v.LayoutVoix->setMinimumWidth(440);
    auto *grid = new QGridLayout(v.LayoutVoix);
    grid->setContentsMargins(0, 8, 8, 12);
    grid->setHorizontalSpacing(10);
    auto *heading = new TLabel(v.LayoutVoix);
    heading->setObjectName(QStringLiteral("LabelVoix"));
    setUiText(heading, "text", QT_TR_NOOP("Voix :"));
    heading->setFont(Label2->font());
    grid->addWidget(heading, 0, 0, 1, 3);
    auto caption = [&](int row, const char *text) {
        auto *l = new TLabel(v.LayoutVoix);
        setUiText(l, "text", text);
        l->setContentsMargins(25, 0, 0, 0);
        grid->addWidget(l, row, 0);
    };
    v.CheckVoix = new QCheckBox(v.LayoutVoix);
    setUiText(v.CheckVoix, "text", QT_TR_NOOP("Voix"));
    v.CheckVoix->setObjectName(QStringLiteral("CheckVoix"));
    setUiText(v.CheckVoix, "toolTip",
              QT_TR_NOOP("L'arbitre annonce à voix haute la série, le score, le joueur à jouer, "
                         "l'alerte du temps par coup et le résultat"));
    grid->addWidget(v.CheckVoix, 1, 1, 1, 2);
    caption(2, QT_TR_NOOP("Langue de la voix :"));
    v.ComboLangueVoix = new QComboBox(v.LayoutVoix);
    v.ComboLangueVoix->setObjectName(QStringLiteral("ComboLangueVoix"));
    for (VoiceLanguage l : Languages)
        v.ComboLangueVoix->addItem(VoiceLanguages::name(l), VoiceLanguages::code(l));
    grid->addWidget(v.ComboLangueVoix, 2, 1);
    auto spin = [&](const char *name, int min, int max, const char *suffix) {
        auto *s = new QSpinBox(v.LayoutVoix);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(min, max);
        setUiText(s, "suffix", suffix);
        s->setKeyboardTracking(false); // one change per entry, not one per digit typed
        s->setMinimumWidth(110);
        return s;
    };
    caption(3, QT_TR_NOOP("Volume :"));
    v.EditVolume = spin("EditVolume", 0, VoiceSettings::MaxVolume, QT_TR_NOOP(" %"));
    grid->addWidget(v.EditVolume, 3, 1);
    caption(4, QT_TR_NOOP("Vitesse :"));
    v.EditVitesse = spin("EditVitesse", VoiceSettings::MinRate, VoiceSettings::MaxRate, QT_TR_NOOP(" mots/min"));
    v.EditVitesse->setSingleStep(10);
    grid->addWidget(v.EditVitesse, 4, 1);
    v.lblVoixEtat = new TLabel(v.LayoutVoix);
    v.lblVoixEtat->setObjectName(QStringLiteral("lblVoixEtat"));
    v.lblVoixEtat->setWordWrap(true);
    v.lblVoixEtat->setContentsMargins(25, 0, 0, 0);
    v.lblVoixEtat->hide();
    grid->addWidget(v.lblVoixEtat, 5, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    if (auto *stack = qobject_cast<QVBoxLayout *>(content->layout()))
        stack->insertWidget(stack->indexOf(Label1), v.LayoutVoix); // above the backup's path

    const VoiceSettings defaults;
    v.EditVolume->setValue(defaults.volume);
    v.EditVitesse->setValue(defaults.rate);

    connect(v.CheckVoix, &QCheckBox::toggled, this, [this] { guard([&] { voiceFieldChanged(); }); });
    connect(v.ComboLangueVoix, &QComboBox::activated, this, [this] { guard([&] { voiceFieldChanged(); }); });
    for (QSpinBox *s : {v.EditVolume, v.EditVitesse})
        connect(s, &QSpinBox::valueChanged, this, [this] { guard([&] { voiceFieldChanged(); }); });
    // An engine that cannot speak is told once; the scoreboard goes on without the voice.
    connect(v.voice, &Voice::unavailable, this, [this](const QString &reason) {
        m_voice->lblVoixEtat->setText(reason);
        m_voice->lblVoixEtat->show();
        m_dialogs->message(DlgKind::Warning, reason, {DlgButton::Ok});
    });
}

Voice *TMainFrm::voice() const
{
    return m_voice ? m_voice->voice : nullptr;
}

// The voice and the "Voix :" fields follow the session's settings; nothing happens while
// they are the ones in use.
void TMainFrm::showVoiceSettings()
{
    VoiceUi &v = *m_voice;
    const VoiceSettings &s = m_session->settings().voice;
    if (s == v.voice->settings())
        return;
    const bool wasActive = v.voice->settings().active;
    v.voice->setSettings(s);
    if (!s.active || !wasActive)
        v.last.reset(); // the first change after the voice is turned on only sets the scene
    const QSignalBlocker b1(v.CheckVoix), b2(v.ComboLangueVoix), b3(v.EditVolume), b4(v.EditVitesse);
    v.CheckVoix->setChecked(s.active);
    v.ComboLangueVoix->setCurrentIndex(v.ComboLangueVoix->findData(VoiceLanguages::code(s.language)));
    v.EditVolume->setValue(s.volume);
    v.EditVitesse->setValue(s.rate);
}

void TMainFrm::voiceFieldChanged()
{
    VoiceUi &v = *m_voice;
    VoiceSettings s;
    s.active = v.CheckVoix->isChecked();
    s.language = VoiceLanguages::fromCode(v.ComboLangueVoix->currentData().toString()).value_or(VoiceLanguage::Fr);
    s.volume = v.EditVolume->value();
    s.rate = v.EditVitesse->value();
    // Saved at once, as the operator set it, when it differs from the settings in use:
    // from then on the file holds the section. The change of the session shows it.
    m_session->setVoiceSettings(s);
}

void TMainFrm::voiceChanged()
{
    if (m_voice && m_voice->voice->settings().active && !m_voice->flush->isActive())
        m_voice->flush->start();
}

void TMainFrm::voiceFlush()
{
    VoiceUi &v = *m_voice;
    v.flush->stop();
    if (!v.voice->settings().active || m_destroyed)
        return;
    const ScoreSnapshot now = snapshotOf(*m_session);
    if (v.last)
        v.voice->afterChange(*v.last, now);
    v.last = now;
}
