// An assigned match's notice: from the club server sending an "assignment" on the live
// WebSocket to the notice painted on the scoreboard (the band's paint event with the new
// text), through the real window at 1920×1080 and a real WebSocket server on 127.0.0.1 in
// this process. Each round sends a new assignment, waits for its paint, then withdraws it
// and waits for the band to go.
//
//   zv_bench_assignment [rounds]      (200 by default)
#include "BenchUtil.h"
#include "Dialogs.h"
#include "FeuilleMain2.h"
#include "LiveTestServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>

#include <memory>

using namespace bench;

namespace {

// Stamps the time of the band's first paint whose text starts with expected. An empty expected, or
// a nonzero paintedAt, ignores further paints, so each round records exactly one time.
class PaintWatch : public QObject {
public:
    QString expected;
    qint64 paintedAt = 0;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !expected.isEmpty() && !paintedAt) {
            auto *l = static_cast<QLabel *>(o);
            if (l->text().startsWith(expected))
                paintedAt = nowNs();
        }
        // Returning false lets the label paint as usual; the filter only watches.
        return false;
    }
};

// Spins the event loop in slices of at most 5 ms until done holds, giving up after ms. A condition
// already true returns at once.
bool waitFor(const std::function<bool()> &done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Falls back to the offscreen platform when none is set. This must run before QApplication is
    // built, because the platform is chosen then.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // A non-numeric or negative argument gives atoi 0 or less, which std::max raises to 1 round.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    std::printf("Assigned match's notice: %d rounds, window 1920x1080, platform %s\n", rounds,
                qPrintable(QGuiApplication::platformName()));
    printLoad("before");

    LiveTestServer server;
    if (!server.listen()) {
        std::printf("cannot listen\n");
        return 1;
    }
    QTemporaryDir dir;
    QFile ini(dir.filePath(QStringLiteral("FeuilleMatch.ini")));
    ini.open(QIODevice::WriteOnly);
    // The settings file points the scoreboard's club connection at the test server's port on the
    // loopback.
    ini.write("[CLUB]\r\nServeur=127.0.0.1\r\nPort=" + QByteArray::number(server.port())
              + "\r\nTable=Billard 1\r\nDirect=1\r\nCle=\r\nCompetition=1\r\n");
    ini.close();
    ScriptedDialogs dialogs;
    TMainFrmEnv env;
    env.documentsDir = dir.path();
    env.applicationDir = dir.path();
    env.dialogs = &dialogs;
    auto w = std::make_unique<TMainFrm>(env);
    w->resize(1920, 1080);
    w->show();
    // Assignments sent before the live connection is ready could be lost, so the rounds wait for
    // it first.
    if (!waitFor([&] { return w->liveCompetition() && w->liveCompetition()->ready(); })) {
        std::printf("the scoreboard did not connect\n");
        return 1;
    }
    auto *band = w->findChild<QLabel *>(QStringLiteral("lblAffectation"));
    PaintWatch watch;
    band->installEventFilter(&watch);

    std::vector<double> lat;
    for (int i = 0; i < rounds; ++i) {
        LiveAssignment a;
        a.id = QStringLiteral("b%1").arg(i);
        a.competitionId = 1;
        a.fixture = i + 1;
        a.players[0].name = QStringLiteral("DUPONT Jean");
        // The second name carries the round number, so each round's notice text differs from the
        // one before.
        a.players[1].name = QStringLiteral("MARTIN Luc %1").arg(i);
        a.rules.settings.setDistances(120, 90);
        a.rules.settings.limiteReprises = 30;
        a.notice = QStringLiteral("Match suivant : DUPONT Jean – MARTIN Luc %1 · 120 / 90 points · 30 reprises").arg(i);
        watch.expected = a.notice;
        watch.paintedAt = 0;
        const QJsonObject msg = LiveCompetitionJson::assignment(a);
        // t0 is taken just before sending, so each latency covers sending, the socket, the
        // scoreboard's handling and the paint.
        const qint64 t0 = nowNs();
        server.sendToAll(msg);
        if (!waitFor([&] { return watch.paintedAt != 0; })) {
            std::printf("round %d: the notice was never painted\n", i);
            return 1;
        }
        // Nanoseconds are divided by 1e6, so 2,500,000 ns becomes 2.5 ms.
        lat.push_back(double(watch.paintedAt - t0) / 1e6);
        watch.expected.clear();
        server.sendToAll(LiveCompetitionJson::withdrawn(a.id, QString()));
        // Waiting for the band to hide means the next round's notice is painted on a band that was
        // gone, not on one still showing.
        if (!waitFor([&] { return band->isHidden(); })) {
            std::printf("round %d: the notice did not go\n", i);
            return 1;
        }
    }
    const Stats s = stats(lat);
    printStats("assignment sent -> notice painted", s);
    printLoad("after");
    // Each row passes when the median stays under 100 ms and the 99th percentile under 1000 ms.
    row(QStringLiteral("Assignment received to its notice painted (1920×1080), median"), QStringLiteral("< 100 ms"),
        ms(s.median), s.median < 100);
    row(QStringLiteral("the same, 99th percentile"), QStringLiteral("< 1 s"), ms(s.p99), s.p99 < 1000);
    return 0;
}
