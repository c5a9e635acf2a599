// The receiving server as its users run it: the real program on 127.0.0.1, a port of its
// own choosing, a temporary folder, and clients that behave well or badly.
#include "AppError.h"
#include "NetSend.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

// Builds a byte array from a string literal with its exact length, N - 1 to drop the terminating
// NUL, so the zero bytes inside a frame header such as "\x00\x00\x00\x03" are kept. The const char
// * constructor would stop at the first zero.
template <std::size_t N>
QByteArray bytes(const char (&literal)[N])
{
    return QByteArray(literal, qsizetype(N - 1));
}

// Reads an expected file from the ZV_NET_DATA folder. A missing file ends the whole test run
// through qFatal rather than failing a single row.
QByteArray golden(const char *name)
{
    QFile file(QStringLiteral(ZV_NET_DATA "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing golden file %s", name);
    return file.readAll();
}

// Name of a completely stored sheet: "feuille-", then groups of 8, 6 and 3 digits, then a run of
// digits, then ".txt".
const QRegularExpression sheetName(
    QStringLiteral("^feuille-\\d{8}-\\d{6}-\\d{3}-\\d+\\.txt$"));
// Same shape as sheetName, with ".incomplet" before ".txt". Frames cut short are kept under this
// name.
const QRegularExpression incompleteName(
    QStringLiteral("^feuille-\\d{8}-\\d{6}-\\d{3}-\\d+\\.incomplet\\.txt$"));

// One running receiver and what it printed.
class ReceiverRun {
public:
    // Starts the receiver with port 0 so that the program picks a free port. The port is learnt
    // from the first line it prints. m_port stays 0 if the program does not start within 10 s or
    // if its first line is not the listening line. Every test checks port() != 0 before going on.
    explicit ReceiverRun(const QString &folder, const QStringList &extra = {})
    {
        m_process.setProgram(QStringLiteral(ZV_RECEIVER_PATH));
        m_process.setArguments(QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1"),
                                           QStringLiteral("--port"), QStringLiteral("0"),
                                           QStringLiteral("--dir"), folder}
                               + extra);
        // Only standard output is parsed line by line. Standard error passes through to the test's
        // own output.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return;
        static const QRegularExpression listening(
            QStringLiteral("^à l'écoute sur 127\\.0\\.0\\.1:(\\d+), dossier "));
        const QRegularExpressionMatch m = listening.match(nextLine());
        if (m.hasMatch())
            m_port = quint16(m.captured(1).toUInt());
    }
    // kill() rather than terminate(), so the program gets no chance to finish its work.
    // frameOfAKilledReceiver relies on this to leave a half-received frame behind.
    ~ReceiverRun()
    {
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    quint16 port() const { return m_port; }
    qint64 pid() const { return m_process.processId(); }
    // The exit code once the program ends by itself within timeoutMs; -1 otherwise.
    int exitCode(int timeoutMs)
    {
        // A crash and a timeout both give -1, so a caller comparing with 0 fails in either case.
        if (!m_process.waitForFinished(timeoutMs) || m_process.exitStatus() != QProcess::NormalExit)
            return -1;
        return m_process.exitCode();
    }

    // The next line the program prints, or an empty string when none comes in time.
    QString nextLine(int timeoutMs = 15000)
    {
        // One deadline covers all the waits of this call, so several partial reads cannot stretch
        // the total beyond timeoutMs.
        const QDeadlineTimer deadline(timeoutMs);
        // Loops because one readyRead may bring only part of a line. An exited program, or a
        // failed wait, ends the loop with an empty string.
        while (!m_process.canReadLine()) {
            if (m_process.state() != QProcess::Running
                || !m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
                return QString();
        }
        // readLine keeps the trailing '\n', and chopped(1) removes it. This lets the report
        // patterns anchor with $.
        return QString::fromUtf8(m_process.readLine()).chopped(1);
    }

    // Whether a whole line has been printed, waiting at most timeoutMs for one.
    bool lineReady(int timeoutMs)
    {
        // Waits at most once. A line that is still partial after that wait gives false without any
        // further waiting.
        if (!m_process.canReadLine() && m_process.state() == QProcess::Running)
            m_process.waitForReadyRead(timeoutMs);
        return m_process.canReadLine();
    }

    // Stops the program and returns everything it printed and nobody read yet.
    QString stopAndReadRest()
    {
        // terminate() sends SIGTERM, so the program can finish and flush what it prints before the
        // output is read.
        m_process.terminate();
        m_process.waitForFinished(10000);
        return QString::fromUtf8(m_process.readAllStandardOutput());
    }

private:
    QProcess m_process;
    quint16 m_port = 0;
};

// A client that writes raw bytes, as a faulty or hostile sender would.
std::unique_ptr<QTcpSocket> rawClient(quint16 port, const QByteArray &bytesToSend)
{
    // Returns null when the connection is not made within 10 s.
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, port);
    if (!socket->waitForConnected(10000))
        return nullptr;
    // With nothing to send, the client only connects. This is used for silent clients.
    if (!bytesToSend.isEmpty()) {
        socket->write(bytesToSend);
        // Stops quietly when a wait fails, for instance when the server has already cut the
        // connection. Tests with oversized frames rely on this not being treated as an error.
        while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(10000)) {
        }
    }
    return socket;
}

// Writes everything now, waiting for the system to take it.
bool writeAll(QTcpSocket &socket, const QByteArray &bytesToSend)
{
    // Unlike rawClient, reports whether every byte was handed to the system within 10 s per wait,
    // so callers can QVERIFY it.
    socket.write(bytesToSend);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(10000))
            return false;
    }
    return true;
}

// The one file of a frame in progress, hidden under a name of the receiver's own; its size,
// or -1 when there is not exactly one.
qint64 temporaryFileSize(const QDir &dir)
{
    // QDir::Hidden is needed because the pattern starts with a dot. Two leftover files give -1
    // just like none.
    const QFileInfoList files = dir.entryInfoList(
        {QStringLiteral(".zelvano-reception-*.part")}, QDir::Files | QDir::Hidden);
    return files.size() == 1 ? files.first().size() : -1;
}

QByteArray fileBytes(const QDir &dir, const QString &name)
{
    QFile file(dir.filePath(name));
    // An unreadable file yields a marker that cannot equal any expected content, including an
    // empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

// Each slot starts its own receiver process on its own port with its own QTemporaryDir, so no test
// sees another's files or connections.
class TestReceiver : public QObject {
    Q_OBJECT

private slots:
    void storesEachSheetSent_data();
    void storesEachSheetSent();
    void frameCutShort_data();
    void frameCutShort();
    void absurdFrame_refusedWithoutFile_data();
    void absurdFrame_refusedWithoutFile();
    void silentClient_doesNotBlockAnotherSender();
    void silentClient_droppedAfterIdleTime();
    void manyClientsAtOnce_eachSheetStoredApart();
    void quiet_storesWithoutReporting();
    void connectionsOverTheMaximum_closedAtOnce();
    void clientBelowMinimumRate_dropped_fasterOneKept();
    void frameStreamedToItsFileAsItArrives();
    void frameOverTheMaximum_refusedAndItsFileRemoved();
    void frameOfAKilledReceiver_keptAsCutShortAtTheNextStart();
    void sigterm_frameHalfSent_endsAnsweredThenExits();
};

// Each row gives the lines handed to NetSend::buildFrame and the exact bytes expected in the
// stored sheet file.
void TestReceiver::storesEachSheetSent_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("currentSheet")
        << QStringList{QStringLiteral("Joueur 1\tJoueur 2\t05/03/2016 14:05\r"),
                       QStringLiteral("12\t7\r"), QStringLiteral("\t\r")}
        << golden("current-sheet.txt");
    // Characters outside the sent encoding arrive as '?'. Each line also gets "\r\n" after its own
    // trailing "\r". For example, "Hélène…14:05\r" is stored as "H?l?ne…14:05\r\r\n".
    QTest::newRow("accentsArriveAsQuestionMarks")
        << QStringList{QStringLiteral("Hélène\tJoueur 2\t05/03/2016 14:05\r"), QStringLiteral("\t\r")}
        << QByteArray("H?l?ne\tJoueur 2\t05/03/2016 14:05\r\r\n\t\r\r\n");
    // A frame with zero lines is still stored, as an empty file, and is reported as 0 lines.
    QTest::newRow("emptyHistoryGivesAnEmptyFile") << QStringList{} << QByteArray();

    // Long enough to arrive in many reads; the file is the lines as they were sent.
    QStringList history;
    QByteArray historyStored;
    // Even indices give a text line and odd ones an empty line. For i = 0 the sent line is "Hélène
    // 0\tZoé\t05/03/2016 14:05\r" and the stored bytes are "H?l?ne 0\tZo?\t05/03/2016
    // 14:05\r\r\n". For i = 1 the stored bytes are just "\r\n".
    for (int i = 0; i < 40000; ++i) {
        if (i % 2) {
            history << QString();
            historyStored += "\r\n";
        } else {
            history << QStringLiteral("Hélène %1\tZoé\t05/03/2016 14:05\r").arg(i);
            historyStored += QStringLiteral("H?l?ne %1\tZo?\t05/03/2016 14:05\r\r\n").arg(i).toLatin1();
        }
    }
    QTest::newRow("longHistoryStoredByteForByte") << history << historyStored;
}

// Sends one real frame through NetSend and then checks three things: the receipt, the report line
// and the single file left in the folder.
void TestReceiver::storesEachSheetSent()
{
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, stored);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ReceiverRun receiver(folder.path());
    QVERIFY(receiver.port() != 0);

    // sendFrame reports failure through AppError. Catching it turns the failure into a test
    // failure that shows its message.
    try {
        // The receiver answers once the file is on the disk under its name.
        QCOMPARE(NetSend::sendFrame(QStringLiteral("127.0.0.1"), receiver.port(),
                                    NetSend::buildFrame(lines)),
                 NetSend::Receipt::Stored);
    } catch (const AppError &e) {
        QFAIL(qPrintable(e.message()));
    }
    // The report is read only after the receipt has come, so it should already be printed and no
    // long wait is needed.
    const QString line = receiver.nextLine();
    static const QRegularExpression report(
        QStringLiteral("^reçu (\\S+) : (\\d+) lignes depuis 127\\.0\\.0\\.1:\\d+$"));
    const QRegularExpressionMatch m = report.match(line);
    QVERIFY2(m.hasMatch(), qPrintable(line));
    // The reported count must equal the number of lines sent, including 0 for the empty row.
    QCOMPARE(m.captured(2).toInt(), lines.size());
    const QString name = m.captured(1);
    QVERIFY2(sheetName.match(name).hasMatch(), qPrintable(name));

    const QDir dir(folder.path());
    // Hidden files are included, so a leftover hidden .part file would also fail this check.
    QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden), QStringList{name});
    QCOMPARE(fileBytes(dir, name), stored);
}

// A null "stored" value means no file at all. QByteArray("") is empty but not null, which lets a
// row expect an empty incomplete file instead.
void TestReceiver::frameCutShort_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("reportPattern");
    QTest::addColumn<QByteArray>("stored"); // null: no file at all

    // The header announces 3 lines. One whole line and the start of a second ("12\t") follow, so 1
    // of 3 is reported. The incomplete file keeps every byte after the 4-byte header, including
    // the partial line.
    QTest::newRow("cutInsideALine")
        << bytes("\x00\x00\x00\x03" "Joueur 1\tJoueur 2\t05/03/2016 14:05\r\r\n12\t")
        << QStringLiteral("^reçu (\\S+) : 1 lignes sur 3 depuis 127\\.0\\.0\\.1:\\d+, "
                          "trame incomplète$")
        << QByteArray("Joueur 1\tJoueur 2\t05/03/2016 14:05\r\r\n12\t");
    // The full 4-byte count arrives (2 lines) but no line follows. The result is an empty
    // incomplete file and "0 lignes sur 2".
    QTest::newRow("cutAfterTheCount")
        << bytes("\x00\x00\x00\x02")
        << QStringLiteral("^reçu (\\S+) : 0 lignes sur 2 depuis 127\\.0\\.0\\.1:\\d+, "
                          "trame incomplète$")
        << QByteArray("");
    // Only 2 of the 4 count bytes arrive. No file is made, and the report names the 2 bytes
    // received.
    QTest::newRow("cutInsideTheCount")
        << bytes("\x00\x00")
        << QStringLiteral("^connexion de 127\\.0\\.0\\.1:\\d+ fermée avant le nombre de lignes "
                          "\\(2 octets\\)$")
        << QByteArray();
}

void TestReceiver::frameCutShort()
{
    QFETCH(QByteArray, sent);
    QFETCH(QString, reportPattern);
    QFETCH(QByteArray, stored);

    QTemporaryDir folder;
    ReceiverRun receiver(folder.path());
    QVERIFY(receiver.port() != 0);
    {
        // The client disconnects and is destroyed at the end of the block, before the report is
        // awaited.
        auto client = rawClient(receiver.port(), sent);
        QVERIFY(client);
        client->disconnectFromHost();
    }
    const QString line = receiver.nextLine();
    const QRegularExpressionMatch m = QRegularExpression(reportPattern).match(line);
    QVERIFY2(m.hasMatch(), qPrintable(line));

    const QDir dir(folder.path());
    // Uses isNull() rather than isEmpty() so that the empty-file row still goes on to check its
    // file.
    if (stored.isNull()) {
        QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden), QStringList());
        return;
    }
    const QString name = m.captured(1);
    QVERIFY2(incompleteName.match(name).hasMatch(), qPrintable(name));
    QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden), QStringList{name});
    QCOMPARE(fileBytes(dir, name), stored);
}

void TestReceiver::absurdFrame_refusedWithoutFile_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("reason");

    // 0xFFFFFFFF is the largest 4-byte count, 4294967295, far over the limit of 1000000 lines. The
    // trailing "abc\r\n" must not reach any file.
    QTest::newRow("largestCount")
        << QByteArray::fromHex("FFFFFFFF") + "abc\r\n"
        << QStringLiteral("4294967295 lignes annoncées, plus que les 1000000 admises");
    // 0x000F4241 is 1000001, exactly one line over the limit.
    QTest::newRow("oneLineMoreThanAllowed")
        << QByteArray::fromHex("000F4241")
        << QStringLiteral("1000001 lignes annoncées, plus que les 1000000 admises");
    // The count of 1 is allowed, but the single line never ends. Its 64 * 1024 * 1024 = 67108864
    // bytes plus the header pass the frame size limit.
    QTest::newRow("lineThatNeverEndsBeyond64MiB")
        << QByteArray::fromHex("00000001") + QByteArray(64 * 1024 * 1024, 'x')
        << QStringLiteral("trame de plus de 67108864 octets");
}

void TestReceiver::absurdFrame_refusedWithoutFile()
{
    QFETCH(QByteArray, sent);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    ReceiverRun receiver(folder.path());
    QVERIFY(receiver.port() != 0);
    // The server may cut the connection while this is still being written.
    auto client = rawClient(receiver.port(), sent);
    QVERIFY(client);

    const QString line = receiver.nextLine();
    // The reason is escaped because it is matched literally inside a pattern.
    const QRegularExpression expected(
        QStringLiteral("^refusé depuis 127\\.0\\.0\\.1:\\d+ : %1, connexion fermée$")
            .arg(QRegularExpression::escape(reason)));
    QVERIFY2(expected.match(line).hasMatch(), qPrintable(line));
    // The server closed it: the client sees the end without closing on its side.
    QVERIFY(client->state() == QAbstractSocket::UnconnectedState
            || client->waitForDisconnected(15000));
    // Hidden files are included, so neither a sheet nor a .part file may be left behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestReceiver::silentClient_doesNotBlockAnotherSender()
{
    QTemporaryDir folder;
    // An idle limit of 600000 ms keeps the idle check from dropping the two waiting clients while
    // this test runs.
    ReceiverRun receiver(folder.path(), {QStringLiteral("--idle-ms"), QStringLiteral("600000")});
    QVERIFY(receiver.port() != 0);

    auto silent = rawClient(receiver.port(), QByteArray());
    QVERIFY(silent);
    // The header announces 2 lines, followed by "abc" with no line end, so this frame stays open.
    auto halfway = rawClient(receiver.port(), bytes("\x00\x00\x00\x02" "abc"));
    QVERIFY(halfway);

    try {
        NetSend::sendFrame(QStringLiteral("127.0.0.1"), receiver.port(),
                           NetSend::buildFrame({QStringLiteral("12\t7\r")}));
    } catch (const AppError &e) {
        QFAIL(qPrintable(e.message()));
    }
    const QString line = receiver.nextLine();
    QVERIFY2(line.startsWith(QStringLiteral("reçu ")) && line.contains(QStringLiteral(" : 1 lignes depuis ")),
             qPrintable(line));
    // Both waiting clients must still be connected after the third was served, which shows they
    // did not block it.
    QCOMPARE(silent->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(halfway->state(), QAbstractSocket::ConnectedState);
    // The half frame waits in a hidden file of its own; one sheet is stored.
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QCOMPARE(fileBytes(QDir(folder.path()), files.first()), QByteArray("12\t7\r\r\n"));
}

void TestReceiver::silentClient_droppedAfterIdleTime()
{
    QTemporaryDir folder;
    // A 200 ms idle limit, which also appears in the expected report.
    ReceiverRun receiver(folder.path(), {QStringLiteral("--idle-ms"), QStringLiteral("200")});
    QVERIFY(receiver.port() != 0);

    // One whole line "ab\r\n" of the 2 announced, then a partial "cd", so 1 of 2 is reported. The
    // kept file is "ab\r\ncd".
    auto client = rawClient(receiver.port(), bytes("\x00\x00\x00\x02" "ab\r\ncd"));
    QVERIFY(client);
    const QString line = receiver.nextLine();
    static const QRegularExpression dropped(QStringLiteral(
        "^reçu (\\S+) : 1 lignes sur 2 depuis 127\\.0\\.0\\.1:\\d+, trame incomplète "
        "\\(silencieux depuis 200 ms\\)$"));
    const QRegularExpressionMatch m = dropped.match(line);
    QVERIFY2(m.hasMatch(), qPrintable(line));
    QCOMPARE(fileBytes(QDir(folder.path()), m.captured(1)), QByteArray("ab\r\ncd"));
    QVERIFY(client->state() == QAbstractSocket::UnconnectedState
            || client->waitForDisconnected(15000));
}

void TestReceiver::manyClientsAtOnce_eachSheetStoredApart()
{
    QTemporaryDir folder;
    ReceiverRun receiver(folder.path());
    QVERIFY(receiver.port() != 0);

    // Every client sends the first half of its frame, then they finish in reverse order.
    const int clients = 20;
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    std::vector<QByteArray> frames;
    for (int i = 0; i < clients; ++i) {
        frames.push_back(NetSend::buildFrame(
            {QStringLiteral("client %1\r").arg(i), QStringLiteral("%1\t%2\r").arg(i).arg(i * 3)}));
        // left(9) is the 4-byte count plus the first 5 bytes of the first line, so all 20 frames
        // are open together.
        sockets.push_back(rawClient(receiver.port(), frames.back().left(9)));
        QVERIFY(sockets.back());
    }
    QSet<QByteArray> expected;
    for (int i = clients - 1; i >= 0; --i) {
        // disconnectFromHost lets the pending write go out before closing. The wait makes sure
        // that happens before the next client.
        sockets[i]->write(frames[i].mid(9));
        sockets[i]->disconnectFromHost();
        if (sockets[i]->state() != QAbstractSocket::UnconnectedState)
            QVERIFY(sockets[i]->waitForDisconnected(15000));
        // The stored file is expected to be the frame without its 4-byte count.
        expected.insert(frames[i].mid(4));
    }
    // The reports may come in any order. Only their count and kind are checked.
    for (int i = 0; i < clients; ++i) {
        const QString line = receiver.nextLine();
        QVERIFY2(line.startsWith(QStringLiteral("reçu ")) && line.contains(QStringLiteral(" : 2 lignes depuis ")),
                 qPrintable(line));
    }
    const QDir dir(folder.path());
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(names.size(), clients);
    QSet<QByteArray> stored;
    for (const QString &name : names) {
        QVERIFY2(sheetName.match(name).hasMatch(), qPrintable(name));
        stored.insert(fileBytes(dir, name));
    }
    // Set equality shows that each frame went to its own file with nothing mixed. Together with
    // the size check of 20, it also shows there were no duplicates.
    QCOMPARE(stored, expected);
}

void TestReceiver::quiet_storesWithoutReporting()
{
    QTemporaryDir folder;
    // --quiet still prints the listening line, which the constructor has already read.
    ReceiverRun receiver(folder.path(), {QStringLiteral("--quiet")});
    QVERIFY(receiver.port() != 0);
    {
        // The header announces 1 line, and "a\r\n" completes the frame at once.
        auto client = rawClient(receiver.port(), bytes("\x00\x00\x00\x01" "a\r\n"));
        QVERIFY(client);
        // The server closes once the frame is in; that is when the sheet has been stored.
        QVERIFY(client->state() == QAbstractSocket::UnconnectedState
                || client->waitForDisconnected(15000));
    }
    // Nothing printed after the listening line means the stored sheet went unreported.
    QCOMPARE(receiver.stopAndReadRest(), QString());
    const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(files.size(), 1);
    QCOMPARE(fileBytes(QDir(folder.path()), files.first()), QByteArray("a\r\n"));
}

void TestReceiver::connectionsOverTheMaximum_closedAtOnce()
{
    QTemporaryDir folder;
    ReceiverRun receiver(folder.path(), {QStringLiteral("--max-connections"), QStringLiteral("3")});
    QVERIFY(receiver.port() != 0);

    // Three clients hold the three places, each with half a frame.
    std::vector<std::unique_ptr<QTcpSocket>> holders;
    for (int i = 0; i < 3; ++i) {
        // The header announces 1 line, and "ab" has no end, so each holder keeps its place open.
        holders.push_back(rawClient(receiver.port(), bytes("\x00\x00\x00\x01" "ab")));
        QVERIFY(holders.back());
    }
    auto extra = rawClient(receiver.port(), QByteArray());
    QVERIFY(extra);
    const QString line = receiver.nextLine();
    // The refusal report names the client's local port, which ties it to the fourth connection
    // rather than to a holder.
    QVERIFY2(QRegularExpression(QStringLiteral(
                 "^connexion de 127\\.0\\.0\\.1:%1 refusée : déjà 3 connexions ouvertes$")
                                    .arg(extra->localPort()))
                 .match(line)
                 .hasMatch(),
             qPrintable(line));
    QVERIFY(extra->state() == QAbstractSocket::UnconnectedState || extra->waitForDisconnected(15000));
    for (const auto &holder : holders)
        QCOMPARE(holder->state(), QAbstractSocket::ConnectedState);

    // A place that frees up is taken again.
    QVERIFY(writeAll(*holders[0], "\r\n"));
    QVERIFY2(receiver.nextLine().contains(QStringLiteral(" : 1 lignes depuis ")), "first holder");
    try {
        NetSend::sendFrame(QStringLiteral("127.0.0.1"), receiver.port(),
                           NetSend::buildFrame({QStringLiteral("12\t7\r")}));
    } catch (const AppError &e) {
        QFAIL(qPrintable(e.message()));
    }
    const QString sent = receiver.nextLine();
    QVERIFY2(sent.contains(QStringLiteral(" : 1 lignes depuis ")), qPrintable(sent));
    // One file for holder 0 and one for the new sender. The pattern and the missing Hidden flag
    // leave out the two .part files still open.
    QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("feuille-*")}, QDir::Files).size(), 2);
}

void TestReceiver::clientBelowMinimumRate_dropped_fasterOneKept()
{
    // A window of one second instead of thirty, and no idle limit to mix in.
    QTemporaryDir folder;
    // The min-rate and rate-window flags set a window of 1000 B/s over 1 s. The large idle limit
    // keeps the idle drop from being confused with the rate drop.
    ReceiverRun receiver(folder.path(),
                         {QStringLiteral("--min-rate"), QStringLiteral("1000"),
                          QStringLiteral("--rate-window-ms"), QStringLiteral("1000"),
                          QStringLiteral("--idle-ms"), QStringLiteral("600000")});
    QVERIFY(receiver.port() != 0);

    // Every 50 ms the slow client sends 10 bytes (200 B/s), the other 500 (10 000 B/s) of a
    // 25 000-byte line, so it needs 2.5 s: more than two windows.
    auto slow = rawClient(receiver.port(), bytes("\x00\x00\x00\x01"));
    auto fast = rawClient(receiver.port(), bytes("\x00\x00\x00\x01"));
    QVERIFY(slow && fast);
    // The ports are read now, while both clients are connected, to match the reports to clients
    // later.
    const quint16 slowPort = slow->localPort();
    const quint16 fastPort = fast->localPort();
    QByteArray slowSent;
    QString dropped;
    // This guards the loop: 50 steps of about 50 ms each should take far less than 20 s.
    const QDeadlineTimer deadline(20000);
    // 50 steps of 500 bytes make exactly the 25000-byte line of the fast client.
    for (int step = 0; step < 50; ++step) {
        QVERIFY(!deadline.hasExpired());
        // The slow client is written only while connected. slowSent records what the system
        // accepted, at most 50 × 10 = 500 bytes.
        if (slow->state() == QAbstractSocket::ConnectedState && writeAll(*slow, QByteArray(10, 's')))
            slowSent += QByteArray(10, 's');
        QVERIFY(writeAll(*fast, QByteArray(500, 'f')));
        // The 50 ms wait paces the loop and picks up the drop report as soon as it is printed.
        if (receiver.lineReady(50)) {
            QVERIFY2(dropped.isEmpty(), "only the slow client may be dropped");
            dropped = receiver.nextLine();
        }
    }
    // Ends the fast client's only line, which completes its frame of 1 line.
    QVERIFY(writeAll(*fast, "\r\n"));

    static const QRegularExpression slowReport(QStringLiteral(
        "^reçu (\\S+) : 0 lignes sur 1 depuis 127\\.0\\.0\\.1:(\\d+), trame incomplète "
        "\\(moins de 1000 octets/s pendant 1 s\\)$"));
    const QRegularExpressionMatch m = slowReport.match(dropped);
    QVERIFY2(m.hasMatch(), qPrintable(dropped));
    QCOMPARE(m.captured(2).toUInt(), uint(slowPort));
    QVERIFY(slow->state() == QAbstractSocket::UnconnectedState || slow->waitForDisconnected(15000));
    // What it sent before the drop is kept, as for any frame cut short.
    const QByteArray kept = fileBytes(QDir(folder.path()), m.captured(1));
    // Bytes still in flight when the drop happened may be missing, so the kept file need only be a
    // non-empty prefix of what was sent.
    QVERIFY2(!kept.isEmpty() && slowSent.startsWith(kept),
             qPrintable(QStringLiteral("%1 bytes kept of %2 sent").arg(kept.size()).arg(slowSent.size())));

    const QString done = receiver.nextLine();
    static const QRegularExpression fastReport(
        QStringLiteral("^reçu (\\S+) : 1 lignes depuis 127\\.0\\.0\\.1:(\\d+)$"));
    const QRegularExpressionMatch f = fastReport.match(done);
    QVERIFY2(f.hasMatch(), qPrintable(done));
    QCOMPARE(f.captured(2).toUInt(), uint(fastPort));
    // The file must hold all 25000 'f' bytes plus "\r\n", so the fast client lost nothing.
    QCOMPARE(fileBytes(QDir(folder.path()), f.captured(1)), QByteArray(25000, 'f') + "\r\n");
}

void TestReceiver::frameStreamedToItsFileAsItArrives()
{
    QTemporaryDir folder;
    ReceiverRun receiver(folder.path());
    QVERIFY(receiver.port() != 0);
    const QDir dir(folder.path());

    // A whole first line and half of a second, which has no end yet.
    const QByteArray first = QByteArray(100000, 'a') + "\r\n";
    const QByteArray second = QByteArray(50000, 'b');
    auto client = rawClient(receiver.port(), bytes("\x00\x00\x00\x02") + first + second);
    QVERIFY(client);
    // The hidden file grows to 150002 bytes, every byte after the 4-byte count, while the frame is
    // still open. This shows the data reaches the disk as it arrives.
    QTRY_COMPARE_WITH_TIMEOUT(temporaryFileSize(dir), qint64(first.size() + second.size()), 15000);
    // No sheet file may appear before the frame is complete.
    QCOMPARE(dir.entryList({QStringLiteral("feuille-*")}, QDir::Files), QStringList());

    // Sends another 50000 'b' and the line end, so the second line holds 100000 'b'.
    QVERIFY(writeAll(*client, second + "\r\n"));
    const QString line = receiver.nextLine();
    static const QRegularExpression report(QStringLiteral("^reçu (\\S+) : 2 lignes depuis "));
    const QRegularExpressionMatch m = report.match(line);
    QVERIFY2(m.hasMatch(), qPrintable(line));
    // Only the final sheet remains, which means the .part file was renamed or removed.
    QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden), QStringList{m.captured(1)});
    QVERIFY(fileBytes(dir, m.captured(1)) == first + second + second + "\r\n");
}

void TestReceiver::frameOverTheMaximum_refusedAndItsFileRemoved()
{
    QTemporaryDir folder;
    // The --max-frame-bytes flag lowers the frame size limit to 100000 bytes.
    ReceiverRun receiver(folder.path(),
                         {QStringLiteral("--max-frame-bytes"), QStringLiteral("100000")});
    QVERIFY(receiver.port() != 0);
    const QDir dir(folder.path());

    // 3 lines are announced, and 60000 bytes without a line end stay under the limit.
    auto client = rawClient(receiver.port(), bytes("\x00\x00\x00\x03") + QByteArray(60000, 'x'));
    QVERIFY(client);
    // Waiting until all 60000 bytes are on disk makes sure the temporary file exists before the
    // limit is passed.
    QTRY_COMPARE_WITH_TIMEOUT(temporaryFileSize(dir), qint64(60000), 15000);
    // The rest passes the limit; the server may cut the connection while it is written.
    client->write(QByteArray(60000, 'y'));
    client->waitForBytesWritten(10000);

    const QString line = receiver.nextLine();
    QVERIFY2(QRegularExpression(QStringLiteral(
                 "^refusé depuis 127\\.0\\.0\\.1:\\d+ : trame de plus de 100000 octets, "
                 "connexion fermée$"))
                 .match(line)
                 .hasMatch(),
             qPrintable(line));
    QVERIFY(client->state() == QAbstractSocket::UnconnectedState || client->waitForDisconnected(15000));
    // Hidden files are included, so the temporary file must be gone as well.
    QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestReceiver::frameOfAKilledReceiver_keptAsCutShortAtTheNextStart()
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    // "12\t7\r\r\n" is 7 bytes, plus 1000 'z', for 1007 bytes. This is one whole line and part of
    // a second of the 3 announced.
    const QByteArray half = bytes("12\t7\r\r\n") + QByteArray(1000, 'z');
    {
        // Held in a unique_ptr so the receiver can be destroyed, and so killed, while its client
        // is still connected.
        auto receiver = std::make_unique<ReceiverRun>(folder.path());
        QVERIFY(receiver->port() != 0);
        auto client = rawClient(receiver->port(), bytes("\x00\x00\x00\x03") + half);
        QVERIFY(client);
        QTRY_COMPARE_WITH_TIMEOUT(temporaryFileSize(dir), qint64(half.size()), 15000);
        receiver.reset(); // killed while the frame is in progress
    }

    // A new run on the same folder must find the .part file left by the killed run.
    ReceiverRun again(folder.path());
    QVERIFY(again.port() != 0);
    // The first line after the listening line reports the leftover frame kept as incomplete.
    const QString line = again.nextLine();
    static const QRegularExpression kept(QStringLiteral(
        "^gardé (\\S+) : trame en cours de réception lors d'un arrêt du récepteur, incomplète$"));
    const QRegularExpressionMatch m = kept.match(line);
    QVERIFY2(m.hasMatch(), qPrintable(line));
    QVERIFY2(incompleteName.match(m.captured(1)).hasMatch(), qPrintable(m.captured(1)));
    QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden), QStringList{m.captured(1)});
    // The kept file holds exactly the bytes that were on disk when the receiver was killed.
    QCOMPARE(fileBytes(dir, m.captured(1)), half);
}

// SIGTERM, as systemctl stop sends: the port closes at once, a frame half sent goes on
// and is kept and answered, then the program exits with 0.
void TestReceiver::sigterm_frameHalfSent_endsAnsweredThenExits()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ReceiverRun receiver(folder.path());
    QVERIFY(receiver.port() != 0);
    const QByteArray frame = NetSend::buildFrame(
        {QStringLiteral("Joueur 1\tJoueur 2\t05/03/2016 14:05\r"), QStringLiteral("12\t7\r")});
    // left(10) is the 4-byte count plus the first 6 bytes of the first line.
    auto client = rawClient(receiver.port(), frame.left(10));
    QVERIFY(client);
    ::kill(pid_t(receiver.pid()), SIGTERM);
    // The announcement counts the one frame still being received.
    QCOMPARE(receiver.nextLine(), QStringLiteral("arrêt demandé : plus de nouvelle connexion, 1 trames en cours"));
    QTcpSocket late;
    late.connectToHost(QHostAddress::LocalHost, receiver.port());
    // The listening port is closed, so a new connection must fail within 3 s.
    QVERIFY(!late.waitForConnected(3000));
    // The rest of the frame is sent after SIGTERM and must still be accepted.
    QVERIFY(writeAll(*client, frame.mid(10)));
    QByteArray answer;
    // Reads until the receipt line is whole, or until 5 s pass without data.
    while (!answer.contains('\n') && client->waitForReadyRead(5000))
        answer += client->readAll();
    // The exact receipt bytes the client gets for this two-line frame once it has been stored.
    QCOMPARE(answer, QByteArray("ZELVANO OK 2\r\n"));
    QVERIFY(receiver.nextLine().startsWith(QStringLiteral("reçu feuille-")));
    // "arrêté" is the last line printed before the exit, after the report of the finished frame.
    QCOMPARE(receiver.nextLine(), QStringLiteral("arrêté"));
    QCOMPARE(receiver.exitCode(10000), 0);
    // The frame that was finished after SIGTERM is the only sheet in the folder.
    QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("feuille-*.txt")}, QDir::Files).size(), 1);
}

// Runs the slots with a QCoreApplication and no GUI, which is enough for the processes, sockets
// and event loop used here.
QTEST_GUILESS_MAIN(TestReceiver)
#include "tst_receiver.moc"
