// Real speech, with espeak-ng as the setup installs it: announcements spoken into WAV files
// that sox finds long enough and far from silent, numbers read in the voice's language, the
// voice's thread replacing a stale announcement with no audio device, a missing engine
// reported once, in French, while the voice stays silent, and real playback on a sound
// server of the test's own (PulseAudio with a null sink), where a new announcement stops
// the one playing at once.
#include "SpeechSynth.h"
#include "Voice.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// sox's view of a WAV file: its length in seconds and the RMS amplitude (0 to 1).
struct SoxFigures {
    // Exercises the speech path end to end with real tools: announcement() builds a real score
    // announcement, SpeechSynth turns it into PCM or phonemes, and sox runs as a separate process
    // to measure the WAV that SpeechSynth::wav produces. Voice is checked through its signals with
    // QSignalSpy, while the missing-engine and playback cases run the ZV_VOICE_DRIVER program as a
    // child process and parse the lines it prints. PulseServer starts a private pulseaudio daemon
    // with a null sink on a socket in a temporary directory, and pactl, pointed at that socket
    // through the environment, lists the open sink inputs so the test can watch a stream appear
    // and vanish. initTestCase fails the run when SpeechSynth::initialize returns an error text.
    double seconds = -1, rms = -1;
    QString error;
};

SoxFigures soxFigures(const QString &wav)
{
    SoxFigures f;
    const QString sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
    if (sox.isEmpty()) {
        f.error = QStringLiteral("sox is missing: scripts/setup.sh test installs it");
        return f;
    }
    QProcess info;
    info.start(sox, {QStringLiteral("--i"), QStringLiteral("-D"), wav});
    info.waitForFinished(30000);
    f.seconds = QString::fromLatin1(info.readAllStandardOutput()).trimmed().toDouble();
    QProcess stat;
    stat.start(sox, {wav, QStringLiteral("-n"), QStringLiteral("stat")});
    stat.waitForFinished(30000);
    const QString out = QString::fromLatin1(stat.readAllStandardError());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("RMS\\s+amplitude:\\s+([0-9.]+)")).match(out);
    // With no RMS line, rms stays -1 and the whole stat output becomes the error, so a failing
    // test shows what sox said.
    if (!m.hasMatch())
        f.error = QStringLiteral("sox stat said: ") + out;
    else
        f.rms = m.captured(1).toDouble();
    return f;
}

QString announcement(VoiceLanguage language, const QString &name2)
{
    // After the 7 that takes Dupont to 45 of 50.
    MatchSettings s;
    s.distance[0] = s.distance[1] = 50;
    // Two innings: the first gives the players 38 and 10, then the second adds 7 for the first
    // player, so the after snapshot differs from the before one only by that 7.
    std::vector<InningRow> rows(2);
    rows[0].pts[0] = 38;
    rows[0].pts[1] = 10;
    const ScoreSnapshot before = scoreSnapshot(s, rows, QStringLiteral("Dupont"), name2);
    rows[1].pts[0] = 7;
    const ScoreSnapshot after = scoreSnapshot(s, rows, QStringLiteral("Dupont"), name2);
    // Only the announcement's text is kept; name2 is the second player's name, which the phoneme
    // rows vary.
    return announceAfterChange(before, after, Announcements(language)).text;
}

// A PulseAudio server of the test's own with one null sink: a sound card that plays
// nowhere, and tells which streams are open.
struct PulseServer {
    QTemporaryDir dir;
    QProcess server;
    QString error;

    QString socket() const { return dir.filePath(QStringLiteral("native")); }
    // Points the clients at the private socket and puts HOME and XDG_RUNTIME_DIR inside the
    // temporary directory, so per-user paths of the server and pactl resolve there; the server
    // itself is started with this same environment.
    QProcessEnvironment clientEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket());
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("run")));
        return env;
    }
    bool start()
    {
        const QString exe = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (exe.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
            error = QStringLiteral("pulseaudio or pactl is missing: scripts/setup.sh test installs them");
            return false;
        }
        // The run directory is created and limited to its owner (read, write, execute).
        QDir(dir.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(dir.filePath(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                        | QFileDevice::ExeOwner);
        server.setProcessEnvironment(clientEnvironment());
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // -n skips the default startup script, --daemonize=no keeps the server as this QProcess's
        // child so the destructor can stop it, and --exit-idle-time=-1 keeps it alive while idle;
        // the two modules give one null sink and a native-protocol socket with anonymous access.
        server.start(exe, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                           QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error"),
                           QStringLiteral("--load=module-null-sink sink_name=zelvano"),
                           QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket()});
        server.waitForStarted(5000);
        // Polls every 50 ms for up to 10 s and gives up early if the server process exits; the
        // server is ready only once its socket file exists and "pactl info" answers with a "Server
        // Name" line.
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && server.state() == QProcess::Running) {
            if (QFile::exists(socket()) && pactl({QStringLiteral("info")}).contains("Server Name"))
                return true;
            QThread::msleep(50);
        }
        error = QStringLiteral("the sound server did not start");
        return false;
    }
    // Runs pactl against the private server with a 5 s limit and returns its stdout, which is
    // empty if pactl fails.
    QByteArray pactl(const QStringList &args) const
    {
        QProcess p;
        p.setProcessEnvironment(clientEnvironment());
        p.start(QStringLiteral("pactl"), args);
        p.waitForFinished(5000);
        return p.readAllStandardOutput();
    }
    // The playing streams' numbers.
    QStringList streams() const
    {
        QStringList ids;
        // "list short sink-inputs" prints one tab-separated line per open stream, its index first;
        // blank lines are skipped, so no streams gives an empty list.
        for (const QByteArray &line : pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")}).split('\n'))
            if (!line.trimmed().isEmpty())
                ids << QString::fromLatin1(line.split('\t').value(0));
        return ids;
    }
    ~PulseServer()
    {
        // Asks the server to stop, kills it if it has not exited within 5 s, and then waits up to
        // 2 s more.
        server.terminate();
        if (!server.waitForFinished(5000))
            server.kill();
        server.waitForFinished(2000);
    }
};

} // namespace

class TestSpeech : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void announcementToWav_isSpeechOfPlausibleLength_data();
    void announcementToWav_isSpeechOfPlausibleLength();
    void numbers_areReadInTheVoicesLanguage_data();
    void numbers_areReadInTheVoicesLanguage();
    void voice_speaksOnItsThreadWithNoAudioDevice();
    void voice_newAnnouncementDropsTheOneBeingSynthesised();
    void missingEngineData_reportedOnceInFrench_voiceSilent();
    void soundServer_playsToTheEnd_newAnnouncementStopsTheOldAtOnce();
};

void TestSpeech::initTestCase()
{
    // initialize returns an empty text on success and the error message otherwise.
    const QString error = SpeechSynth::initialize();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestSpeech::announcementToWav_isSpeechOfPlausibleLength_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("rate");
    QTest::newRow("French") << int(VoiceLanguage::Fr) << 160;
    QTest::newRow("Dutch") << int(VoiceLanguage::Nl) << 160;
    // The German row uses rate 300, so the length bounds must also hold for fast speech.
    QTest::newRow("German, fast") << int(VoiceLanguage::De) << 300;
    QTest::newRow("English") << int(VoiceLanguage::En) << 160;
}

void TestSpeech::announcementToWav_isSpeechOfPlausibleLength()
{
    QFETCH(int, language);
    QFETCH(int, rate);
    const QString text = announcement(VoiceLanguage(language), QStringLiteral("Durand"));
    const SpeechSynth::Result r = SpeechSynth::synthesize(text, VoiceLanguage(language), rate);
    QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
    // The synthesiser's output is checked to be 22050 Hz before the WAV is built.
    QCOMPARE(r.sampleRate, 22050);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("annonce.wav"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(SpeechSynth::wav(r.pcm, r.sampleRate));
    f.close();
    const SoxFigures s = soxFigures(path);
    QVERIFY2(s.error.isEmpty(), qPrintable(s.error));
    qInfo("%s: %.2f s, RMS %.3f (%s)", QTest::currentDataTag(), s.seconds, s.rms, qPrintable(text));
    // 0.8 to 7 s is the accepted length range for the announcement at any of these rates.
    QVERIFY2(s.seconds >= 0.8 && s.seconds <= 7.0, qPrintable(QString::number(s.seconds)));
    // sox reads our header as we wrote it: every sample is there.
    QVERIFY(qAbs(s.seconds - double(r.pcm.size() / 2) / r.sampleRate) < 1e-4);
    // An RMS amplitude above 0.02 rules out near silence.
    QVERIFY2(s.rms > 0.02, qPrintable(QString::number(s.rms)));
}

void TestSpeech::numbers_areReadInTheVoicesLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("heard");    // espeak-ng's phonemes that must be there
    QTest::addColumn<QString>("notHeard"); // and that must not
    const QString durand = QStringLiteral("Durand"), vanGerwen = QStringLiteral("van Gerwen");
    // Each row pairs a language with its announcement and the phoneme substrings expected in
    // espeak-ng's transcription; an empty notHeard means nothing is checked for absence.
    QTest::newRow("French: sept, quarante-cinq, cinq")
        << int(VoiceLanguage::Fr) << announcement(VoiceLanguage::Fr, durand) << "s'Et karA~ts'E~k pw'E~ r'Est s'E~k"
        << "";
    QTest::newRow("Dutch: zeven") << int(VoiceLanguage::Nl) << announcement(VoiceLanguage::Nl, durand)
                                  << "z'e:v@n" << "";
    QTest::newRow("German: sieben") << int(VoiceLanguage::De) << announcement(VoiceLanguage::De, durand)
                                    << "z'i:b@n" << "";
    QTest::newRow("English: seven") << int(VoiceLanguage::En) << announcement(VoiceLanguage::En, durand)
                                    << "s'Ev@n" << "";
    // With a second player whose name starts with a small letter, the number must still come out
    // as a cardinal, and the ordinal form must not appear.
    QTest::newRow("German: noch fünf before a small letter, not fünfte")
        << int(VoiceLanguage::De) << announcement(VoiceLanguage::De, vanGerwen) << "nOx f'ynf" << "f'ynft@";
    QTest::newRow("Dutch: nog vijf before a small letter, not vijfde")
        << int(VoiceLanguage::Nl) << announcement(VoiceLanguage::Nl, vanGerwen) << "n'Ox v'EIf" << "v'EIvd@";
    // What the capital after the period avoids.
    QTest::newRow("control: a period and a small letter make an ordinal")
        << int(VoiceLanguage::De) << "noch 5. van Gerwen am Stoß." << "f'ynft@" << "";
}

void TestSpeech::numbers_areReadInTheVoicesLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(QString, heard);
    QFETCH(QString, notHeard);
    // The check is on substrings of the phoneme string, so the surrounding phonemes do not matter.
    const QString phonemes = SpeechSynth::phonemes(text, VoiceLanguage(language));
    QVERIFY2(phonemes.contains(heard), qPrintable(text + QStringLiteral(" -> ") + phonemes));
    if (!notHeard.isEmpty())
        QVERIFY2(!phonemes.contains(notHeard), qPrintable(text + QStringLiteral(" -> ") + phonemes));
}

void TestSpeech::voice_speaksOnItsThreadWithNoAudioDevice()
{
    Voice voice;
    VoiceSettings s;
    s.active = true;
    s.language = VoiceLanguage::Nl;
    voice.setSettings(s);
    QSignalSpy ready(&voice, &Voice::audioReady);
    QSignalSpy played(&voice, &Voice::played);
    QSignalSpy unavailable(&voice, &Voice::unavailable);
    const QString text = announcement(VoiceLanguage::Nl, QStringLiteral("Durand"));
    // A Score announcement first waits its half second in the queue, so no audio is ready right
    // after say().
    voice.say(text, AnnouncementKind::Score);
    QVERIFY(voice.queue().pending()); // the half second for a correction
    QVERIFY(ready.isEmpty());
    // Passes if played arrives within 20 s or had already been recorded by the spy before the
    // wait.
    QVERIFY(played.wait(20000) || !played.isEmpty());
    QCOMPARE(ready.size(), 1);
    // audioReady carries the announcement's text first and a number second, which must exceed 800.
    QCOMPARE(ready.at(0).at(0).toString(), text);
    QVERIFY(ready.at(0).at(1).toLongLong() > 800);
    QCOMPARE(played.at(0).at(0).toString(), text);
    QVERIFY(unavailable.isEmpty());
    // Once played is emitted, the queue no longer counts as speaking.
    QVERIFY(!voice.queue().speaking());
}

void TestSpeech::voice_newAnnouncementDropsTheOneBeingSynthesised()
{
    Voice voice;
    VoiceSettings s;
    s.active = true;
    voice.setSettings(s);
    QSignalSpy ready(&voice, &Voice::audioReady);
    QSignalSpy played(&voice, &Voice::played);
    // A long text keeps the engine busy while the next one comes.
    QString longText;
    // Forty sentences make a text long enough for synthesis to still be running when the second
    // say() comes.
    for (int i = 1; i <= 40; ++i)
        longText += QStringLiteral("Dupont, série de %1, %2 points. ").arg(i).arg(i * 7);
    // Warning announcements skip the half-second wait, so the long text goes to the engine at
    // once.
    voice.say(longText, AnnouncementKind::Warning);
    QTest::qWait(5); // the engine has it
    voice.say(QStringLiteral("10 secondes."), AnnouncementKind::Warning);
    QVERIFY(played.wait(20000) || !played.isEmpty());
    // Exactly one announcement is played and one audio is ready, both the second text: the first
    // one's synthesis produces nothing.
    QCOMPARE(played.size(), 1);
    QCOMPARE(played.at(0).at(0).toString(), QStringLiteral("10 secondes."));
    QCOMPARE(ready.size(), 1);
    QCOMPARE(ready.at(0).at(0).toString(), QStringLiteral("10 secondes."));
    QTest::qWait(100); // nothing of the first one comes late
    QCOMPARE(ready.size(), 1);
}

void TestSpeech::missingEngineData_reportedOnceInFrench_voiceSilent()
{
    QTemporaryDir empty; // espeak-ng looks here and finds nothing
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // ESPEAK_DATA_PATH points espeak-ng at the empty directory.
    env.insert(QStringLiteral("ESPEAK_DATA_PATH"), empty.path());
    p.setProcessEnvironment(env);
    // The driver takes a language code and then the texts to announce, and prints one line per
    // event on stdout.
    p.start(QStringLiteral(ZV_VOICE_DRIVER), {QStringLiteral("fr"), QStringLiteral("Dupont, série de 7.")});
    QVERIFY(p.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The driver ends normally despite the missing engine data.
    QCOMPARE(p.exitCode(), 0);
    // Exactly two lines: a single unavailable message, then the announcement reported as played
    // with heard=0.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QStringLiteral("unavailable: La voix est indisponible : les données du moteur de synthèse "
                                         "vocale espeak-ng sont introuvables (paquet espeak-ng-data). Le tableau "
                                         "continue sans la voix."));
    QVERIFY2(lines.at(1).startsWith(QLatin1String("played 1: heard=0 ")), qPrintable(lines.at(1)));
}

void TestSpeech::soundServer_playsToTheEnd_newAnnouncementStopsTheOldAtOnce()
{
    PulseServer pulse;
    QVERIFY2(pulse.start(), qPrintable(pulse.error));
    // Twelve sentences of the same shape as the synthesis test above.
    QString longText; // about half a minute of speech
    for (int i = 1; i <= 12; ++i)
        longText += QStringLiteral("Dupont, série de %1, %2 points. ").arg(i).arg(i * 7);
    const QString second = QStringLiteral("Victoire de Dupont, 50 à 43.");
    QProcess p;
    p.setProcessEnvironment(pulse.clientEnvironment());
    p.start(QStringLiteral(ZV_VOICE_DRIVER), {QStringLiteral("fr"), longText, second});
    QVERIFY(p.waitForStarted());
    QStringList lines;
    // Reads whatever lines have arrived, then searches every line collected so far, so a line read
    // earlier is found too; returns an empty text after 20 s without a match.
    auto waitLine = [&](const QString &start) {
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            while (p.canReadLine())
                lines << QString::fromUtf8(p.readLine()).trimmed();
            for (const QString &l : lines)
                if (l.startsWith(start))
                    return l;
            p.waitForReadyRead(100);
        }
        return QString();
    };
    // The first one plays: one stream on the server.
    const QString first = waitLine(QStringLiteral("audio 1: "));
    QVERIFY2(!first.isEmpty(), qPrintable(lines.join(QLatin1Char('|'))));
    // The field after "audio 1:" must exceed 20000 for the half-minute text.
    QVERIFY(first.section(QLatin1Char(' '), 2).toInt() > 20000);
    QStringList streams;
    // Waits up to 3 s for exactly one sink input and keeps its index.
    QTRY_VERIFY_WITH_TIMEOUT((streams = pulse.streams()).size() == 1, 3000);
    const QString firstStream = streams.at(0);
    // 300 ms later the second one comes: the first stream is gone, one other plays.
    QVERIFY(!waitLine(QStringLiteral("audio 2: ")).isEmpty());
    // Exactly one stream again, with a different index: the first stream was closed and a new one
    // opened.
    QTRY_VERIFY_WITH_TIMEOUT((streams = pulse.streams()).size() == 1 && streams.at(0) != firstStream, 1000);
    QVERIFY(p.waitForFinished(20000));
    // After the driver exits, its remaining output is added to lines, so the waitLine below finds
    // "played 2" there.
    lines << QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString played = waitLine(QStringLiteral("played 2: "));
    // heard=1 means the second announcement was actually heard on the sink.
    QVERIFY2(played.startsWith(QLatin1String("played 2: heard=1 ")), qPrintable(lines.join(QLatin1Char('|'))));
    // Played to its end (about 2.4 s of speech), long before the first one would have ended.
    const int ms = played.section(QLatin1Char(' '), 3).toInt();
    // The fourth field is taken as milliseconds; 2 to 8 s fits the short text and rules out the
    // half-minute one.
    QVERIFY2(ms > 2000 && ms < 8000, qPrintable(played));
    // No "played 1" line at all: the first announcement was cut, not finished.
    for (const QString &l : lines)
        QVERIFY2(!l.startsWith(QLatin1String("played 1")), qPrintable(l));
    // Once the driver has exited, every stream must be gone within 3 s.
    QTRY_VERIFY_WITH_TIMEOUT(pulse.streams().isEmpty(), 3000);
}

QTEST_GUILESS_MAIN(TestSpeech)
#include "tst_speech.moc"
