/*
 * Drives the scoreboard window as a random operator would. ScriptRandom yields a sequence fixed by
 * its start value, and CrashScript::step draws from it to pick one weighted action per call. Each
 * action is delivered as synthetic key or mouse events, or as button clicks on the utilities page.
 * ScriptedWindow builds the window with scripted dialogs and counts saves through the session's
 * backupWritten signal. Answers for any dialog an action raises are queued before the action runs.
 */
#include "CrashScript.h"
#include "WindowUi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QPushButton>
#include <QToolButton>

// Each call advances the state by a fixed increment, then mixes the result through two
// xor-shift-multiply rounds and a final xor-shift. The state alone fixes every later value.
quint64 ScriptRandom::next()
{
    quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Seeds a generator with the overall start xored with the scaled index, discards its first output
// and returns the second. The result depends only on the two arguments, so a run can be replayed
// from its index.
quint64 ScriptRandom::derive(quint64 overall, quint64 index)
{
    ScriptRandom r(overall ^ (index * 0xD1B54A32D192ED03ULL));
    r.next();
    return r.next();
}

void ScriptedWindow::open(const QString &folder)
{
    TMainFrmEnv env;
    env.documentsDir = folder;
    env.dialogs = &dialogs;
    env.runFormCreate = false; // the save hook must be in place before the first save
    window = std::make_unique<TMainFrm>(env);
    TMainFrm *w = window.get();
    // Right after each save that replaced the backup file.
    QObject::connect(&w->session(), &MatchSession::backupWritten, [this] {
        // The count is raised before the hook runs, so the hook sees the save that just happened
        // as 1 on the first save.
        ++saves;
        if (onSave)
            onSave(saves);
    });
    // Start-up runs only now, after the connection above, because runFormCreate was turned off.
    w->FormCreate(w);
    w->resize(1024, 600);
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w); // the offscreen platform has no window manager
    // Lets the show and activation events be handled before the first scripted event arrives.
    QApplication::processEvents();
}

// Skips the name prompt, the clear-data question and the history warning, and formats every other
// dialog as "title: text".
QStringList ScriptedWindow::takeUnexpectedDialogs()
{
    QStringList unexpected;
    for (const ScriptedDialogs::Shown &s : dialogs.shown) {
        if (s.isInput && s.text == QStringLiteral("Saisir le nom du joueur"))
            continue;
        if (!s.isInput && s.kind == DlgKind::Information
            && s.text == QStringLiteral("Effacer les données actuelles ?"))
            continue;
        // The history warning once the file holds more than 2000 entries.
        if (!s.isInput && s.kind == DlgKind::Warning && s.text.startsWith(QStringLiteral("Le fichier historique")))
            continue;
        unexpected << QStringLiteral("%1: %2").arg(dialogTitle(s.kind), s.text);
    }
    // The queued answers are cleared as well, so an answer left over for a dialog that never
    // appeared cannot feed a later one.
    dialogs.shown.clear();
    dialogs.answers.clear();
    dialogs.inputAnswers.clear();
    return unexpected;
}

const QStringList &CrashScript::playerNames()
{
    static const QStringList names = {
        QStringLiteral("Joueur 1"), QStringLiteral("Joueur 2"), QStringLiteral("Zoé"),
        QStringLiteral("François Lefèvre"), QStringLiteral("Ævar Østergård"), QStringLiteral("Dupont-Müller"),
        QStringLiteral(" Léa "), QStringLiteral("Éric ; Léon = 2"), QString(),
    };
    return names;
}

namespace {
// Page Up, Page Down, End, Home and the four arrows: never pressed by the script.
const int AssignableQtKeys[] = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home,
                                Qt::Key_Left,   Qt::Key_Up,       Qt::Key_Right, Qt::Key_Down};
}

bool CrashScript::isAssignableCode(int code)
{
    return code >= 33 && code <= 40;
}

// Press and release are delivered through sendEvent to the main window, one after the other. The
// text carries the typed character for keys that produce one.
void CrashScript::key(int qtKey, const QString &text)
{
    TMainFrm *w = m_sw.window.get();
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

void CrashScript::click(QWidget *target)
{
    const QPointF local(target->width() / 2.0, target->height() / 2.0);
    const QPointF global = target->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    // The release reports no buttons held, the state once the left button is let go.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void CrashScript::renamePlayer()
{
    TMainFrm *w = m_sw.window.get();
    const QStringList &names = playerNames();
    // Two draws are made in a fixed order, the name first and then the side, which keeps replays
    // in step.
    const QString name = names.at(int(m_random.below(quint32(names.size()))));
    // The answer is queued before the click so that the input dialog opened by the click finds it.
    m_sw.dialogs.inputAnswers.push_back({true, {name}});
    const WindowUi ui(*w);
    click(m_random.below(2) == 0 ? ui.Nom1Lbl : ui.Nom2Lbl);
}

// On the utilities page: check an action, capture a key on its radio button, assign it
// (which writes the settings file), and come back to the scoreboard.
void CrashScript::assignRemoteKey()
{
    const WindowUi ui(*m_sw.window);
    QRadioButton *const radios[] = {ui.RadioPlus, ui.RadioMoins, ui.RadioOK, ui.RadioChrono};
    QRadioButton *radio = radios[m_random.below(4)];
    // The sizeof ratio gives the table's eight entries.
    const int qtKey = AssignableQtKeys[m_random.below(sizeof AssignableQtKeys / sizeof AssignableQtKeys[0])];
    ui.btnAffichTabTools->click();
    radio->setChecked(true);
    radio->setFocus(Qt::OtherFocusReason);
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QApplication::sendEvent(radio, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
    QApplication::sendEvent(radio, &release);
    ui.btnAffecteRemote->click();
    ui.btnAffichTabFeuille->click();
}

CrashScript::Action CrashScript::step()
{
    // Weights per thousand: mostly runs entered and validated, now and then a taken-back
    // entry, a new match, a name or a remote key.
    const quint32 r = m_random.below(1000);
    // The cumulative thresholds give 330 digits, 300 Enter, 150 Backspace, 70 Plus, 40 Minus, 40
    // F3, 25 accepted and 5 refused F2, 25 renames and 15 key assignments. For example, r = 640
    // falls to Backspace.
    if (r < 330) {
        // A second draw picks the digit. Qt's digit key codes are consecutive, so Key_0 plus the
        // value gives the matching key.
        const QChar digit = QLatin1Char(char('0' + m_random.below(10)));
        key(Qt::Key_0 + (digit.unicode() - '0'), QString(digit));
        return Action::Digit;
    }
    if (r < 630) {
        key(Qt::Key_Return, QStringLiteral("\r"));
        return Action::Enter;
    }
    if (r < 780) {
        key(Qt::Key_Backspace, QStringLiteral("\b"));
        return Action::Backspace;
    }
    if (r < 850) {
        key(Qt::Key_Plus, QStringLiteral("+"));
        return Action::Plus;
    }
    if (r < 890) {
        key(Qt::Key_Minus, QStringLiteral("-"));
        return Action::Minus;
    }
    if (r < 930) {
        key(Qt::Key_F3);
        return Action::SwapNames;
    }
    if (r < 955) {
        // The dialog raised by F2 takes the queued answer, and Yes or No decides which of the two
        // actions is reported.
        m_sw.dialogs.answers.push_back(DlgButton::Yes);
        key(Qt::Key_F2);
        return Action::NewMatch;
    }
    if (r < 960) {
        m_sw.dialogs.answers.push_back(DlgButton::No);
        key(Qt::Key_F2);
        return Action::NewMatchRefused;
    }
    if (r < 985) {
        renamePlayer();
        return Action::RenamePlayer;
    }
    assignRemoteKey();
    return Action::AssignRemoteKey;
}
