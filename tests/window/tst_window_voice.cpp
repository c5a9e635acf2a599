// The voice on the real window: what a validation, a correction, the equalizing inning, the
// end and the shot clock's warning queue; the "Voix :" section and its settings; a settings
// file without them left as it was; an engine that cannot speak told once while the match
// goes on. The queue runs on the fixture's fake clock, so nothing is said unless a test
// moves it; the speech itself is espeak-ng's, with no audio device.
#include "IniFile.h"
#include "Voice.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {

// The players' section every test starts from; its CRLF line ends are the form the settings file
// is compared in byte by byte below.
const QByteArray Players = "[JOUEURS]\r\njoueur1=Dupont\r\njoueur2=Durand\r\n";
// Appended to a settings file so the window starts with the voice already on; Active is the only
// key given.
const QByteArray VoiceOn = "[VOIX]\r\nActive=1\r\n";

// A window fixture that writes the settings file before start, with shortcuts to the window's
// voice and its queue and a step of the fake clock.
struct VoiceFixture : WindowFixture {
    TMainFrm &startWith(const QByteArray &ini)
    {
        // The whole FeuilleMatch.ini is replaced before start(), so the window reads exactly these
        // bytes; if the file cannot be opened, it is left as it was.
        QFile f(path(QStringLiteral("FeuilleMatch.ini")));
        if (f.open(QIODevice::WriteOnly))
            f.write(ini);
        f.close();
        start();
        w->resize(1280, 800);
        // The first look after the start only sets the scene.
        QTest::qWait(0);
        return *w;
    }
    Voice &voice() { return *w->voice(); }
    const VoiceQueue &queue() { return w->voice()->queue(); }
    // Reads the file as it is on disk now, empty when it cannot be opened, so a test sees what the
    // window wrote and not what it holds in memory.
    QByteArray iniBytes() const
    {
        QFile f(path(QStringLiteral("FeuilleMatch.ini")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The half second an announcement waits, on the fake clock.
    void halfASecond()
    {
        // Moving the clock says nothing by itself: the queue only looks at the clock when polled.
        clockMs += 500;
        voice().queue().poll();
    }
};

} // namespace

class TstWindowVoice : public QObject {
    Q_OBJECT
private slots:
    void noVoiceSection_settingsFileUnchanged_nothingQueued();
    void validation_queuesRunScoreAndNextPlayer_saidHalfASecondLater();
    void undoWithinHalfASecond_cancelsTheAnnouncement();
    void secondValidationWithinHalfASecond_replacesTheFirst();
    void equalizingInningAndEnd_announced();
    void shotClockWarning_saidAtOnce();
    void voiceSection_changesAppliedSavedAndReadBack();
    void engineMissing_toldOnce_matchGoesOn();
};

void TstWindowVoice::noVoiceSection_settingsFileUnchanged_nothingQueued()
{
    VoiceFixture f;
    // A match section without [VOIX]; the part after the players is looked for verbatim in the
    // file saved at shutdown.
    const QByteArray ini = Players + "\r\n[MATCH]\r\nDistance1=50\r\nDistance2=50\r\n";
    f.startWith(ini);
    QVERIFY(!f.voice().settings().active);
    QVERIFY(!f.w->findChild<QCheckBox *>(QStringLiteral("CheckVoix"))->isChecked());
    f.play({7, 5});
    QTest::qWait(0);
    f.w->voiceFlush();
    QVERIFY(!f.queue().pending());
    QVERIFY(!f.queue().speaking());
    f.w.reset(); // the settings are written at the shut-down
    const QByteArray after = f.iniBytes();
    QVERIFY2(!after.contains("VOIX"), after.constData());
    // ini.mid(Players.size()) is the match section with its leading blank line, which must come
    // back unchanged.
    QVERIFY(after.contains(ini.mid(Players.size())));
}

void TstWindowVoice::validation_queuesRunScoreAndNextPlayer_saidHalfASecondLater()
{
    VoiceFixture f;
    // With a distance of 50, a run of 7 leaves 43, as the expected text says.
    f.startWith(Players + "[MATCH]\r\nDistance1=50\r\nDistance2=50\r\n" + VoiceOn);
    f.type(QStringLiteral("7\n"));
    const QString text = QStringLiteral("Dupont, série de 7, 7 points, reste 43. À Durand.");
    QTRY_COMPARE(f.queue().pendingText(), text);
    QVERIFY(!f.queue().speaking());
    // 499 ms is one short of the half second, so nothing is said yet; halfASecond then brings the
    // total to 999 ms.
    f.clockMs += 499;
    f.voice().queue().poll();
    QVERIFY(!f.queue().speaking());
    f.halfASecond();
    QVERIFY(!f.queue().pending());
    QCOMPARE(f.queue().speakingText(), text);
}

void TstWindowVoice::undoWithinHalfASecond_cancelsTheAnnouncement()
{
    VoiceFixture f;
    f.startWith(Players + VoiceOn);
    f.play({3});
    QTRY_VERIFY(f.queue().pending());
    // 300 ms is less than the half second, so the announcement is still waiting when the run is
    // taken back.
    f.clockMs += 300;
    f.key(Qt::Key_Backspace); // the run taken back
    QCOMPARE(f.sheet(), QStringLiteral("(-,-)"));
    QTRY_VERIFY(!f.queue().pending());
    // Two half seconds, a whole second, well past when it would have been said: still silent.
    f.halfASecond();
    f.halfASecond();
    QVERIFY(!f.queue().speaking());
}

void TstWindowVoice::secondValidationWithinHalfASecond_replacesTheFirst()
{
    VoiceFixture f;
    f.startWith(Players + VoiceOn);
    f.play({3});
    QTRY_VERIFY(f.queue().pending());
    // 200 ms later the second validation comes in, inside the first one's half second, so the
    // first text is never said.
    f.clockMs += 200;
    f.play({0});
    QTRY_COMPARE(f.queue().pendingText(), QStringLiteral("Durand, zéro, 0 point. À Dupont."));
    f.halfASecond();
    QCOMPARE(f.queue().speakingText(), QStringLiteral("Durand, zéro, 0 point. À Dupont."));
}

void TstWindowVoice::equalizingInningAndEnd_announced()
{
    VoiceFixture f;
    // Distance 10 on both sides: Dupont's 10 reaches it at once, Durand gets an equalizing inning
    // with 10 left, and his 4 ends the match 10 to 4.
    f.startWith(Players + "[MATCH]\r\nDistance1=10\r\nDistance2=10\r\n" + VoiceOn);
    f.play({10});
    QTRY_COMPARE(f.queue().pendingText(),
                 QStringLiteral("Dupont, série de 10, 10 points. Reprise d'égalisation pour Durand, reste 10."));
    f.halfASecond();
    f.play({4});
    QTRY_COMPARE(f.queue().pendingText(), QStringLiteral("Durand, série de 4, 4 points. Victoire de Dupont, 10 à 4."));
    QVERIFY(f.session().matchState().finished());
}

void TstWindowVoice::shotClockWarning_saidAtOnce()
{
    VoiceFixture f;
    // A 30 s shot clock with its warning at 10 s left: 19.5 s leaves 10.5 s and gives no warning,
    // another 0.6 s leaves 9.9 s and gives it.
    f.startWith(Players + "[TEMPS]\r\nInChrono=1\r\n[MATCH]\r\nTempsCoup=30\r\nAlerteCoup=10\r\n" + VoiceOn);
    f.type(QStringLiteral("*")); // the lap, and the shot clock with it, runs
    // The spy's first argument is the text the audio was made from.
    QSignalSpy ready(&f.voice(), &Voice::audioReady);
    f.clockMs += 19500;
    f.w->guard([&] { f.w->ShotClockTick(); });
    QTest::qWait(0);
    QVERIFY(!f.queue().speaking());
    f.clockMs += 600;
    f.w->guard([&] { f.w->ShotClockTick(); }); // 10 s left: the warning
    QTRY_COMPARE(ready.size(), 1);             // no half second to wait: spoken by espeak-ng
    QCOMPARE(ready.at(0).at(0).toString(), QStringLiteral("10 secondes."));
    // A further tick past the warning must not repeat it: after 50 ms of events there is still
    // one.
    f.w->guard([&] { f.w->ShotClockTick(); });
    QTest::qWait(50);
    QCOMPARE(ready.size(), 1); // said once
}

void TstWindowVoice::voiceSection_changesAppliedSavedAndReadBack()
{
    VoiceFixture f;
    // No [VOIX] section, so the controls show the defaults: Français, volume 80, rate 160.
    f.startWith(Players);
    auto *check = f.w->findChild<QCheckBox *>(QStringLiteral("CheckVoix"));
    auto *combo = f.w->findChild<QComboBox *>(QStringLiteral("ComboLangueVoix"));
    auto *rate = f.w->findChild<QSpinBox *>(QStringLiteral("EditVitesse"));
    auto *volume = f.w->findChild<QSpinBox *>(QStringLiteral("EditVolume"));
    QVERIFY(check && combo && rate && volume);
    QCOMPARE(combo->currentText(), QStringLiteral("Français"));
    QCOMPARE(volume->value(), 80);
    QCOMPARE(rate->value(), 160);

    check->click();
    QVERIFY(f.voice().settings().active);
    // The first click writes the whole section at once, the defaults included, in the order
    // Active, Volume, Vitesse, Langue.
    QVERIFY2(f.iniBytes().contains("[VOIX]\r\nActive=1\r\nVolume=80\r\nVitesse=160\r\nLangue=fr\r\n"), f.iniBytes().constData());
    rate->setValue(200);
    volume->setValue(35);
    combo->setCurrentIndex(combo->findText(QStringLiteral("Nederlands")));
    // setCurrentIndex() alone does not emit activated(), which Qt emits only for the user's
    // choice, so the test emits it to make the window apply the language.
    emit combo->activated(combo->currentIndex());
    QVERIFY(f.iniBytes().contains("[VOIX]\r\nActive=1\r\nVolume=35\r\nVitesse=200\r\nLangue=nl\r\n"));

    QTest::qWait(0);
    f.play({7});
    QTRY_COMPARE(f.queue().pendingText(), QStringLiteral("Dupont, serie van 7, 7 punten. Durand aan stoot."));

    // The restart reads the saved section back into the voice and the controls.
    f.restart();
    QTest::qWait(0);
    QVERIFY(f.voice().settings().active);
    QCOMPARE(f.voice().settings().rate, 200);
    QCOMPARE(f.voice().settings().volume, 35);
    QCOMPARE(f.w->findChild<QComboBox *>(QStringLiteral("ComboLangueVoix"))->currentText(),
             QStringLiteral("Nederlands"));
    QVERIFY(f.w->findChild<QCheckBox *>(QStringLiteral("CheckVoix"))->isChecked());

    f.w->findChild<QCheckBox *>(QStringLiteral("CheckVoix"))->click(); // off again
    QVERIFY(!f.voice().settings().active);
    QVERIFY(f.iniBytes().contains("[VOIX]\r\nActive=0\r\n"));
    // With the voice off again, a validation queues nothing.
    f.play({3});
    QTest::qWait(0);
    QVERIFY(!f.queue().pending());
}

// Run by the test tst_window_voice_noengine, with ESPEAK_DATA_PATH on an empty folder
// (espeak-ng starts once a process: the other tests need it whole).
void TstWindowVoice::engineMissing_toldOnce_matchGoesOn()
{
    const QString data = qEnvironmentVariable("ESPEAK_DATA_PATH");
    // Outside that run the folder is missing or not empty, and the test is skipped.
    if (data.isEmpty() || !QDir(data).exists() || !QDir(data).isEmpty())
        QSKIP("run by tst_window_voice_noengine, with ESPEAK_DATA_PATH on an empty folder");
    VoiceFixture f;
    f.startWith(Players + VoiceOn);
    // The window tells of the missing engine in one warning dialog at start.
    QTRY_COMPARE(f.dialogs.count(), 1);
    const QString told = QStringLiteral("La voix est indisponible : les données du moteur de synthèse vocale espeak-ng "
                                        "sont introuvables (paquet espeak-ng-data). Le tableau continue sans la voix.");
    QCOMPARE(int(f.dialogs.last()->kind), int(DlgKind::Warning));
    QCOMPARE(f.dialogs.last()->text, told);
    auto *state = f.w->findChild<TLabel *>(QStringLiteral("lblVoixEtat"));
    // The same text stays shown in the voice section's status label.
    QVERIFY(state && !state->isHidden());
    QCOMPARE(state->text(), told);

    QSignalSpy played(&f.voice(), &Voice::played);
    f.play({7, 3});
    QTRY_VERIFY(f.queue().pending());
    f.halfASecond();
    QTRY_COMPARE(played.size(), 1);
    // The second argument of played is false: the announcement went through the queue but nothing
    // was spoken.
    QCOMPARE(played.at(0).at(1).toBool(), false);
    QCOMPARE(f.dialogs.count(), 1); // told once
    // Both runs are saved as usual: the match goes on without the voice.
    QCOMPARE(f.savedSheet(), QStringLiteral("(7,3) (-,-)"));
}

QTEST_MAIN(TstWindowVoice)
#include "tst_window_voice.moc"
