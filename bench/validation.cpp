// How long a validation takes, from the Enter key to the scoreboard labels updated and the
// backup durably on disk, and what one durable save of a small file costs by itself.
//
// The real window runs offscreen with a temporary documents folder. Before each timed
// Enter a digit is typed (untimed), so every validation writes a real run. Player 2's
// validation also appends the next inning, so it saves the backup twice; player 1's saves
// it once. To keep the sheet at its size, the first inning is deleted (untimed) whenever
// an inning was added.
//
// With --live, the settings turn live publishing on before the window starts, and the
// timed span also covers building and handing over the snapshot (the zero-delay publish
// that follows the handler is run inside the span):
//   local        a WebSocket server in another thread of this process, answering as the
//                club server does and reading every snapshot;
//   unreachable  nothing listens on the port: the scoreboard retries in the background;
//   silent       a TCP server that accepts and never answers the handshake.
//
// The same again with the match rules on (distances far away, so no match ends) and the
// shot clock running: the rules are evaluated on the whole sheet after every change.
//
// With --voice: 100 innings without the voice, with it (the timed span also covers the look
// at the scoreboard that follows the handler and the queueing of its announcement), and
// with it and no half second to wait, so espeak-ng speaks every validation on its thread
// while the next ones are made; then the cost of Voice::say and Voice::afterChange alone.
//
//   zv_bench_validation [validations] [--live local|unreachable|silent] [--voice]   (500 by default)
#include "BenchUtil.h"
#include "Dialogs.h"
#include "DurableFile.h"
#include "FeuilleMain2.h"
#include "SpeechSynth.h"
#include "Voice.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <QWebSocket>
#include <QWebSocketServer>

#include <atomic>

#include <memory>

using namespace bench;

namespace {

// --- live publishing to a server of some kind ------------------------------------------

QString g_live; // "", "local", "unreachable" or "silent"
bool g_voice = false;

// A club-server stand-in on its own thread: accepts every hello, counts the snapshots.
class LiveSink : public QObject {
public:
    std::atomic<int> snapshots{0};
    std::atomic<int> port{0};
    QWebSocketServer *server = nullptr;
    void start()
    {
        server = new QWebSocketServer(QStringLiteral("club"), QWebSocketServer::NonSecureMode, this);
        connect(server, &QWebSocketServer::newConnection, this, [this] {
            while (QWebSocket *c = server->nextPendingConnection()) {
                connect(c, &QWebSocket::textMessageReceived, this, [this, c](const QString &t) {
                    if (t.contains(QLatin1String("\"hello\"")))
                        c->sendTextMessage(QStringLiteral("{\"type\":\"accepted\"}"));
                    else
                        ++snapshots;
                });
                connect(c, &QWebSocket::disconnected, c, &QObject::deleteLater);
            }
        });
        server->listen(QHostAddress::LocalHost, 0);
        port = server->serverPort();
    }
};

struct LiveTarget {
    QThread thread;
    LiveSink *sink = nullptr;
    QTcpServer silent;
    quint16 port = 0;

    LiveTarget()
    {
        if (g_live == QLatin1String("local")) {
            sink = new LiveSink;
            sink->moveToThread(&thread);
            thread.start();
            QMetaObject::invokeMethod(sink, [s = sink] { s->start(); }, Qt::BlockingQueuedConnection);
            port = quint16(sink->port.load());
        } else if (g_live == QLatin1String("silent")) {
            silent.listen(QHostAddress::LocalHost, 0);
            port = silent.serverPort();
        } else if (g_live == QLatin1String("unreachable")) {
            QTcpServer s;
            s.listen(QHostAddress::LocalHost, 0);
            port = s.serverPort(); // closed again at once
        }
    }
    ~LiveTarget()
    {
        if (sink) {
            QMetaObject::invokeMethod(sink, [s = sink] { delete s; }, Qt::BlockingQueuedConnection);
            thread.quit();
            thread.wait();
        }
    }
    void writeSettings(const QString &dir) const
    {
        if (g_live.isEmpty())
            return;
        QFile ini(QDir(dir).filePath(QStringLiteral("FeuilleMatch.ini")));
        ini.open(QIODevice::WriteOnly | QIODevice::Truncate);
        ini.write("[CLUB]\r\nServeur=127.0.0.1\r\nPort=" + QByteArray::number(port)
                  + "\r\nTable=Billard 1\r\nDirect=1\r\nCle=\r\n");
    }
};

const char *stateName(LiveState s)
{
    switch (s) {
    case LiveState::Off: return "off";
    case LiveState::Connecting: return "connecting";
    case LiveState::Live: return "live";
    case LiveState::Refused: return "refused";
    case LiveState::Unreachable: return "unreachable";
    }
    return "?";
}

int errorDialogs(const ScriptedDialogs &d)
{
    int n = 0;
    for (const auto &s : d.shown)
        if (s.kind == DlgKind::Error)
            ++n;
    return n;
}

// voiceHoldMs: -1 the voice off; otherwise on, with this wait before an announcement.
void measureValidation(int innings, int validations, double medianGoal, double p99Goal, bool rules = false,
                       int voiceHoldMs = -1)
{
    std::unique_ptr<QTemporaryDir> dir(makeTempDir());
    const QString backup = QDir(dir->path()).filePath(QStringLiteral("FeuilleMatch.bin"));
    writeBackup(backup, innings);
    LiveTarget live;
    live.writeSettings(dir->path());
    if (voiceHoldMs >= 0) {
        QFile ini(QDir(dir->path()).filePath(QStringLiteral("FeuilleMatch.ini")));
        if (ini.open(QIODevice::Append))
            ini.write("\r\n[VOIX]\r\nActive=1\r\n");
    }
    if (rules) {
        QFile ini(QDir(dir->path()).filePath(QStringLiteral("FeuilleMatch.ini")));
        if (ini.open(QIODevice::Append)) // after what the live settings wrote, if anything
            ini.write("\r\n[TEMPS]\r\nInChrono=1\r\n[MATCH]\r\nDiscipline=3 bandes\r\nDistance1=99999\r\n"
                      "Distance2=90000\r\nLimiteReprises=9999\r\nTempsCoup=30\r\nAlerteCoup=10\r\n"
                      "Prolongations=3\r\nSon=0\r\n");
    }

    ScriptedDialogs dialogs;
    TMainFrmEnv env;
    env.documentsDir = dir->path();
    env.dialogs = &dialogs;
    TMainFrm w(env);
    if (QScreen *screen = w.screen())
        w.setGeometry(screen->availableGeometry());
    w.show();
    QApplication::processEvents();
    if (w.livePublisher()) {
        // Until the table is live (or has failed once), as an operator would find it.
        const qint64 t0 = nowNs();
        while (msSince(t0) < 5000 && (w.livePublisher()->state() == LiveState::Connecting)
               && !(g_live == QLatin1String("silent") && msSince(t0) > 200))
            QTest::qWait(10);
        std::printf("  live publishing on (%s): %s\n", g_live.toUtf8().constData(), stateName(w.livePublisher()->state()));
    }

    MatchSession &session = w.session();
    int synthesised = 0;
    if (voiceHoldMs >= 0) {
        w.voice()->queue().setHoldMs(voiceHoldMs);
        QObject::connect(w.voice(), &Voice::audioReady, [&synthesised] { ++synthesised; });
        std::printf("  voice on, %d ms before an announcement is said\n", voiceHoldMs);
    }

    const int rows = session.sheet().recordCount();
    if (rules)
        w.imgPauseChronoClick(&w); // the lap and the shot clock run
    std::printf("\nValidation with %d innings on the sheet%s (%d rows, backup %lld bytes, %s in %s)\n",
                innings, rules ? ", match rules and shot clock on" : "", rows, qlonglong(QFile(backup).size()),
                fileSystemOf(dir->path()).toUtf8().constData(), dir->path().toUtf8().constData());

    printLoad("before");
    std::vector<double> all, player1, player2, repaint, cpu;
    const qint64 total1Before = session.sheet().aggregate(Aggregate::Total1).value_or(0);
    const int warmup = 10;
    int savesWrong = 0;
    for (int i = 0; i < warmup + validations; ++i) {
        const bool first = session.joueur1();
        QTest::keyClick(&w, Qt::Key_3);
        QApplication::processEvents();

        const int writesBefore = session.backupWrites();
        const qint64 c0 = cpuNs();
        const qint64 t0 = nowNs();
        QTest::keyClick(&w, Qt::Key_Return);
        w.liveFlush(); // what the zero-delay publish does right after the handler
        w.voiceFlush(); // and the voice's look at the scoreboard
        const double t = msSince(t0);
        const double c = cpuMsSince(c0);
        const qint64 t1 = nowNs();
        QApplication::processEvents(); // the labels' repaint
        const double paint = msSince(t1);

        if (session.backupWrites() - writesBefore != (first ? 1 : 2))
            ++savesWrong;
        if (i >= warmup) {
            all.push_back(t);
            (first ? player1 : player2).push_back(t);
            repaint.push_back(paint);
            cpu.push_back(c);
        }
        if (session.sheet().recordCount() > rows) {
            session.deleteInning(0);
            session.deriveTurn(); // the cursor back on the last row
        }
    }
    // Each validation wrote 3 points; the deleted first innings took theirs away, so only
    // check that the sheet really moved.
    const qint64 total1After = session.sheet().aggregate(Aggregate::Total1).value_or(0);
    if (savesWrong || errorDialogs(dialogs) || total1After == total1Before)
        std::printf("  WARNING: %d validations without the expected saves, %d error boxes, "
                    "total 1 %lld -> %lld\n",
                    savesWrong, errorDialogs(dialogs), total1Before, total1After);

    if (w.livePublisher()) {
        QTest::qWait(200);
        std::printf("  live: %s, %lld snapshots sent, %d connection attempts, %d received by the server\n",
                    stateName(w.livePublisher()->state()), qlonglong(w.livePublisher()->snapshotsSent()), w.livePublisher()->attempts(),
                    live.sink ? live.sink->snapshots.load() : 0);
    }
    if (voiceHoldMs >= 0) {
        QTest::qWait(200);
        std::printf("  voice: %d announcements synthesised during the run, the last: %s\n", synthesised,
                    (w.voice()->queue().speaking() ? w.voice()->queue().speakingText()
                                                   : w.voice()->queue().pendingText())
                        .toUtf8()
                        .constData());
    }
    const Stats s = stats(all);
    printStats("Enter -> labels + backup saved, all", s);
    printStats("  player 1 (one save)", stats(player1));
    printStats("  player 2 (two saves: run + next inning)", stats(player2));
    printStats("  CPU time of the validation (the rest is waiting)", stats(cpu));
    printStats("repaint after the validation (not in the figure)", stats(repaint));
    printLoad("after");

    QString what = QStringLiteral("Validation, %1 innings%2 (Enter -> labels + durable backup)")
                       .arg(innings)
                       .arg(rules ? QStringLiteral(", match rules and shot clock on") : QString());
    if (!g_live.isEmpty())
        what += QStringLiteral(", publishing live (%1)").arg(g_live);
    if (voiceHoldMs > 0)
        what += QStringLiteral(", voice on");
    else if (voiceHoldMs == 0)
        what += QStringLiteral(", voice speaking every validation");
    if (p99Goal > 0) {
        row(what + QStringLiteral(", median"), QStringLiteral("< %1 ms").arg(medianGoal), ms(s.median), s.median < medianGoal);
        row(what + QStringLiteral(", p99"), QStringLiteral("< %1 ms").arg(p99Goal), ms(s.p99), s.p99 < p99Goal);
    } else {
        row(what + QStringLiteral(", median"), QStringLiteral("< %1 ms").arg(medianGoal), ms(s.median), s.median < medianGoal);
        row(what + QStringLiteral(", p99"), QStringLiteral("-"), ms(s.p99), -1);
    }
}

// A save of the backup's bytes: durable with the folder synced, durable without it, and a
// plain write that leaves everything to the system.
void measureSaves(int count)
{
    std::unique_ptr<QTemporaryDir> dir(makeTempDir());
    const QString backup = QDir(dir->path()).filePath(QStringLiteral("FeuilleMatch.bin"));
    writeBackup(backup, 100);
    QFile in(backup);
    in.open(QIODevice::ReadOnly);
    const QByteArray bytes = in.readAll();
    in.close();
    const QString target = QDir(dir->path()).filePath(QStringLiteral("small.bin"));

    std::printf("\nSave of a %lld-byte file (%s), %d times each\n", qlonglong(bytes.size()),
                fileSystemOf(dir->path()).toUtf8().constData(), count);

    printLoad("before");
    std::vector<double> withFolder, withoutFolder, plain, table;
    for (int i = 0; i < count; ++i) {
        qint64 t0 = nowNs();
        const QString a = DurableFile::write(target, bytes, true);
        withFolder.push_back(msSince(t0));

        t0 = nowNs();
        const QString b = DurableFile::write(target, bytes, false);
        withoutFolder.push_back(msSince(t0));

        t0 = nowNs();
        QFile f(target);
        const bool ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
        f.close();
        plain.push_back(msSince(t0));

        if (!a.isEmpty() || !b.isEmpty() || !ok) {
            std::printf("  WARNING: a save failed: %s %s\n", a.toUtf8().constData(), b.toUtf8().constData());
            break;
        }
    }
    // The table's own save: encoding and checksum on top of the durable write.
    InningsTable t;
    t.loadFromFile(backup);
    for (int i = 0; i < count; ++i) {
        const qint64 t0 = nowNs();
        t.saveToFile(backup);
        table.push_back(msSince(t0));
    }

    const Stats sw = stats(withFolder), so = stats(withoutFolder), sp = stats(plain), st = stats(table);
    printStats("durable save (file + folder synced)", sw);
    printStats("durable save without the folder sync", so);
    printStats("plain write, no sync", sp);
    printStats("InningsTable::saveToFile, 100 innings", st);
    printLoad("after");
    std::printf("  the folder sync costs %.3f ms at the median, the file sync %.3f ms\n",
                sw.median - so.median, so.median - sp.median);
    row(QStringLiteral("Durable save of a %1-byte file, median").arg(bytes.size()), QStringLiteral("~0.6 ms"), ms(sw.median, 3), -1);
    row(QStringLiteral("  the same without the folder sync, median"), QStringLiteral("-"), ms(so.median, 3), -1);
    row(QStringLiteral("  plain write, no sync, median"), QStringLiteral("-"), ms(sp.median, 3), -1);
}

// What the key path pays for the voice: queueing a text, and deciding from two snapshots.
void measureVoiceCalls(int count)
{
    Voice voice;
    VoiceSettings on;
    on.active = true;
    voice.setSettings(on);
    MatchSettings settings;
    settings.distance[0] = settings.distance[1] = 99999;
    std::vector<InningRow> rows(100);
    for (InningRow &r : rows)
        r.pts[0] = r.pts[1] = 3;
    const ScoreSnapshot before = scoreSnapshot(settings, rows, QStringLiteral("Dupont"), QStringLiteral("Durand"));
    rows.push_back(InningRow{});
    rows.back().pts[0] = 7;
    const ScoreSnapshot after = scoreSnapshot(settings, rows, QStringLiteral("Dupont"), QStringLiteral("Durand"));
    const QString text = announceAfterChange(before, after, voice.texts()).text;
    std::printf("\nThe voice's calls on the key path (%d times each): \"%s\"\n", count, text.toUtf8().constData());

    std::vector<double> say, decide, snapshot;
    for (int i = 0; i < count; ++i) {
        qint64 t0 = nowNs();
        voice.say(text, AnnouncementKind::Score);
        say.push_back(msSince(t0) * 1000);
        t0 = nowNs();
        voice.afterChange(before, after);
        decide.push_back(msSince(t0) * 1000);
        t0 = nowNs();
        const ScoreSnapshot s = scoreSnapshot(settings, rows, QStringLiteral("Dupont"), QStringLiteral("Durand"));
        snapshot.push_back(msSince(t0) * 1000);
        if (s.totals[0] < 0)
            std::printf("?");
    }
    voice.correction();
    const Stats a = stats(say), b = stats(decide), c = stats(snapshot);
    printStats("Voice::say (queue a text)", a, "us");
    printStats("Voice::afterChange (decide, build the text, queue it)", b, "us");
    printStats("scoreSnapshot of a 101-inning sheet", c, "us");
    row(QStringLiteral("Voice::say on the key path, median / p99"), QStringLiteral("-"),
        QStringLiteral("%1 / %2 µs").arg(a.median, 0, 'f', 1).arg(a.p99, 0, 'f', 1), -1);
    row(QStringLiteral("Voice::afterChange, median / p99"), QStringLiteral("-"),
        QStringLiteral("%1 / %2 µs").arg(b.median, 0, 'f', 1).arg(b.p99, 0, 'f', 1), -1);

    // From a text queued at once to its audio ready to play: the synthesis on the voice's
    // thread (below the window's in priority) and the way back.
    std::vector<double> latency;
    for (int i = 0; i < 20; ++i) {
        QSignalSpy ready(&voice, &Voice::audioReady);
        const qint64 t0 = nowNs();
        voice.say(text, AnnouncementKind::Warning);
        if (!ready.wait(10000))
            break;
        latency.push_back(msSince(t0));
        voice.correction();
        QTest::qWait(100);
    }
    printStats("say -> audio ready to play (voice thread at nice 10)", stats(latency));

    // The synthesis itself, on the voice's thread, for the record.
    std::vector<double> synth;
    qint64 audioMs = 0;
    for (int i = 0; i < 20; ++i) {
        const qint64 t0 = nowNs();
        const SpeechSynth::Result r = SpeechSynth::synthesize(text, VoiceLanguage::Fr, 160);
        synth.push_back(msSince(t0));
        audioMs = r.durationMs();
    }
    printStats("espeak-ng synthesis of that text (voice thread, not the key path)", stats(synth));
    std::printf("  %lld ms of speech\n", qlonglong(audioMs));
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int validations = 500;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--live") && i + 1 < args.size())
            g_live = args.at(++i);
        else if (args.at(i) == QLatin1String("--voice"))
            g_voice = true;
        else
            validations = qMax(20, args.at(i).toInt());
    }

    measureValidation(100, validations, 2.0, 10.0);
    if (g_voice) {
        measureValidation(100, validations, 2.0, 10.0, false, int(VoiceQueue::DefaultHoldMs));
        measureValidation(100, validations, 2.0, 10.0, false, 0);
        measureVoiceCalls(validations);
        return 0;
    }
    if (!g_live.isEmpty())
        return 0;
    measureValidation(1000, validations, 5.0, 0);
    measureValidation(100, validations, 2.0, 10.0, true);
    measureValidation(1000, validations, 5.0, 0, true);
    measureSaves(validations);
    return 0;
}
