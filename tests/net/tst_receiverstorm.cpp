// The real zelvano-receiver stopped in the middle of a storm of real sendings: killed with
// SIGKILL at random moments, or stopped with SIGTERM, then started again each time. Every
// sheet whose sending reported it stored by the server is in a whole sheet file of the
// folder afterwards, once.
//
// ZV_STORM_PROGRAM runs the same storm against another build of the program.
#include "SendingStorm.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace StormTest;

namespace {

quint16 freePort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

QStringList stormSheet(const QString &name)
{
    return {name + QStringLiteral("\tTempête\t01/02/2026 10:00\r"), QStringLiteral("1\t2\r"),
            QStringLiteral("3\t4\r"), QStringLiteral("\t\r")};
}

// Starts the receiver and waits for its listening line.
bool start(QProcess &p, const QString &program, const QString &folder, quint16 port)
{
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, {"--listen", "127.0.0.1", "--port", QString::number(port), "--dir", folder, "--quiet"});
    if (!p.waitForStarted(5000))
        return false;
    QByteArray out;
    QElapsedTimer t;
    t.start();
    while (!out.contains("à l'écoute") && t.elapsed() < 15000 && p.state() == QProcess::Running) {
        p.waitForReadyRead(100);
        out += p.readAll();
    }
    return out.contains("à l'écoute");
}

// The first name of every whole sheet file in the folder, with how many files hold it.
QHash<QString, int> namesInFolder(const QString &folder)
{
    static const QRegularExpression whole(QStringLiteral("^feuille-\\d{8}-\\d{6}-\\d{3}-\\d+\\.txt$"));
    QHash<QString, int> names;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files)) {
        if (!whole.match(name).hasMatch())
            continue;
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            names[QString::fromLatin1(f.readLine().split('\t').value(0))] += 1;
    }
    return names;
}

} // namespace

class TestReceiverStorm : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void stopsInAStorm_everySheetConfirmedIsInItsFile_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGKILL") << int(SIGKILL);
        QTest::newRow("SIGTERM") << int(SIGTERM);
    }
    void stopsInAStorm_everySheetConfirmedIsInItsFile()
    {
        QFETCH(int, signal);
        const QString program = qEnvironmentVariable("ZV_STORM_PROGRAM", QStringLiteral(ZV_RECEIVER_PATH));
        const QString folder = m_dir.filePath(QString::number(signal));
        const quint16 port = freePort();
        constexpr int rounds = 5;
        auto *rng = QRandomGenerator::global();
        SendingStorm storm(16, port, stormSheet);
        int stoppedInTime = 0;
        for (int round = 0; round < rounds; ++round) {
            QProcess receiver;
            QVERIFY(start(receiver, program, folder, port));
            QTest::qWait(300 + int(rng->bounded(700)));
            ::kill(pid_t(receiver.processId()), signal);
            QVERIFY(receiver.waitForFinished(15000));
            stoppedInTime += receiver.exitStatus() == QProcess::NormalExit && receiver.exitCode() == 0 ? 1 : 0;
        }
        storm.stop();
        const Tally t(storm.results(), namesInFolder(folder));
        qInfo("%d rounds, 16 senders: %s", rounds, qPrintable(t.text()));
        QVERIFY2(t.storedMissing == 0, qPrintable(t.storedMissingNames.join(u' ')));
        QCOMPARE(t.twice, 0);
        QVERIFY(t.stored > 50);
        if (signal == SIGTERM && program == QLatin1String(ZV_RECEIVER_PATH))
            QCOMPARE(stoppedInTime, rounds);
    }
};

QTEST_GUILESS_MAIN(TestReceiverStorm)
#include "tst_receiverstorm.moc"
