// What the real zelvano-club promises a sender: a sheet it answers "ZELVANO OK" for is in
// the base, and a sheet it read is not lost on the way. A base that cannot be written stops
// it at start; a base failing later gets the sender a refusal and the frame waits in the
// spool for the next start; SIGTERM lets the frames in progress end, answered; the spool a
// stopped server left is stored at the next start.
//
// The disks are real: small tmpfs mounts (read-only, full), a read-only file for an account
// that is not root ("nobody": root writes whatever the permission bits say).
#include "ClubProcess.h"
#include "ClubTestUtil.h"
#include "AppError.h"
#include "NetSend.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ClubTest;

namespace {

constexpr uid_t NobodyId = 65534; // "nobody" and "nogroup" on Debian

// A tmpfs of a few pages mounted on a fresh folder, unmounted at the end.
class SmallDisk {
public:
    QTemporaryDir mountPoint;
    QString error;

    bool mount(const char *size = "size=256k")
    {
        const QByteArray where = QFile::encodeName(mountPoint.path());
        const QByteArray options = QByteArray(size) + ",mode=0777";
        if (::mount("zelvano-test", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
            error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        m_mounted = true;
        return true;
    }
    bool setReadOnly()
    {
        return ::mount("zelvano-test", QFile::encodeName(mountPoint.path()).constData(), "tmpfs",
                       MS_REMOUNT | MS_NOSUID | MS_NODEV | MS_RDONLY, nullptr) == 0;
    }
    // Writes a filler file until not one byte more goes in.
    bool fill()
    {
        QFile filler(path(QStringLiteral("remplissage")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("x", 1) == 1) {
        }
        return true;
    }
    void unfill() { QFile::remove(path(QStringLiteral("remplissage"))); }
    QString path(const QString &name) const { return QDir(mountPoint.path()).filePath(name); }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(mountPoint.path()).constData(), MNT_DETACH);
    }

private:
    bool m_mounted = false;
};

// Runs the program to its end (it is expected not to start); its exit code and its errors.
int runToEnd(const QStringList &args, QString *errors, bool asNobody = false, const QString &program = QStringLiteral(ZV_CLUB_PATH))
{
    QProcess p;
    if (asNobody)
        p.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0)
                ::_exit(99);
        });
    p.start(program, QStringList{"--listen", "127.0.0.1", "--http-port", "0", "--frame-port", "0"} + args);
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished(5000);
        *errors = QStringLiteral("still running: ") + QString::fromUtf8(p.readAllStandardOutput());
        return -1;
    }
    *errors = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QStringList oneSheet(const QString &name)
{
    return sheet(name, QStringLiteral("Durable"), QStringLiteral("01/02/2026 10:00"), {{"1", "2"}, {"3", "4"}, {"", ""}});
}

QStringList namesIn(const QString &base)
{
    QStringList names;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("durable-check"));
        db.setDatabaseName(base);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT name1 FROM sheets ORDER BY name1"));
            while (q.next())
                names << q.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("durable-check"));
    return names;
}

// A spool file as the server writes it: its first line, then the frame's lines.
void writeSpoolFile(const QString &path, quint32 announced, const QStringList &lines)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("ZELVANO-SPOOL 1 " + QByteArray::number(announced) + " 192.0.2.7\n");
    for (const QString &l : lines)
        f.write(l.toLatin1() + "\r\n");
}

// Waits until the club prints a line holding `text`.
bool waitForOutput(ClubProcess &club, const QString &text, int timeoutMs = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!club.output.contains(text) && t.elapsed() < timeoutMs) {
        club.process.waitForReadyRead(50);
        club.output += QString::fromUtf8(club.process.readAll());
    }
    return club.output.contains(text);
}

} // namespace

class TestClubDurable : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void unwritableBase_stopsAtStartWithItsReason_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason"); // part of the French message
        QTest::newRow("read-only file, account not root") << "read-only file" << "la base SQLite";
        QTest::newRow("read-only medium") << "read-only medium" << "zelvano-club : ";
        QTest::newRow("full disk") << "full disk" << "zelvano-club : ";
        QTest::newRow("a folder in the base's place") << "folder" << "impossible d'ouvrir la base SQLite";
        QTest::newRow("spool folder on a read-only medium") << "read-only spool" << "le dossier d'attente";
        QTest::newRow("a file in the spool folder's place") << "file as spool" << "le dossier d'attente";
    }
    void unwritableBase_stopsAtStartWithItsReason()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QString errors;
        SmallDisk disk;
        QStringList args;
        bool asNobody = false;
        QString program = QStringLiteral(ZV_CLUB_PATH);
        const QString base = m_dir.filePath(kind + QStringLiteral(".sqlite"));
        auto makeBase = [&](const QString &path) {
            // A base made and closed by the program itself, as a club's base is.
            ClubProcess club;
            QVERIFY2(club.start({"--db", path, "--quiet"}), qPrintable(club.output));
        };
        if (kind == QLatin1String("read-only file")) {
            // "nobody" must reach the program and the base: both in a folder of their own.
            QTemporaryDir place(QStringLiteral("/tmp/zelvano-club-nobody-XXXXXX"));
            place.setAutoRemove(false);
            QVERIFY(::chmod(QFile::encodeName(place.path()).constData(), 0777) == 0);
            program = QDir(place.path()).filePath(QStringLiteral("zelvano-club"));
            QVERIFY(QFile::copy(QStringLiteral(ZV_CLUB_PATH), program));
            QVERIFY(::chmod(QFile::encodeName(program).constData(), 0755) == 0);
            const QString path = QDir(place.path()).filePath(QStringLiteral("club.sqlite"));
            makeBase(path);
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
            QVERIFY(::chmod(QFile::encodeName(path + QStringLiteral("-spool")).constData(), 0777) == 0);
            args = {"--db", path};
            asNobody = true;
            const int code = runToEnd(args, &errors, asNobody, program);
            QDir(place.path()).removeRecursively();
            QCOMPARE(code, 2);
            QVERIFY2(errors.startsWith(QStringLiteral("zelvano-club : ")) && errors.contains(reason)
                         && errors.contains(QStringLiteral("ne peut pas être écrite")),
                     qPrintable(errors));
            return;
        }
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(base));
            args = {"--db", base};
        } else if (kind == QLatin1String("file as spool")) {
            QFile f(m_dir.filePath(QStringLiteral("pas-un-dossier")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            args = {"--db", base, "--spool-dir", f.fileName()};
        } else {
            if (!disk.mount())
                QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: ") + disk.error));
            if (kind == QLatin1String("read-only spool")) {
                QVERIFY(disk.setReadOnly());
                args = {"--db", base, "--spool-dir", disk.path(QStringLiteral("attente"))};
            } else {
                const QString onDisk = disk.path(QStringLiteral("club.sqlite"));
                makeBase(onDisk);
                if (kind == QLatin1String("read-only medium"))
                    QVERIFY(disk.setReadOnly());
                else
                    QVERIFY(disk.fill());
                args = {"--db", onDisk};
            }
        }
        QCOMPARE(runToEnd(args, &errors), 2);
        QVERIFY2(errors.startsWith(QStringLiteral("zelvano-club : ")) && errors.contains(reason), qPrintable(errors));
    }

    // The base fails under a running server (its disk full): the sender hears that the
    // sheets were not stored, and the frame waits in the spool; the next start stores it.
    void baseFailingAtRunTime_senderTold_andTheNextStartStoresTheSheet()
    {
        SmallDisk disk;
        if (!disk.mount("size=1m"))
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: ") + disk.error));
        const QString base = disk.path(QStringLiteral("club.sqlite"));
        const QString spool = m_dir.filePath(QStringLiteral("runtime-spool"));
        const QStringList args{"--db", base, "--spool-dir", spool};
        {
            ClubProcess club;
            QVERIFY2(club.start(args), qPrintable(club.output));
            QCOMPARE(NetSend::sendFrame(QStringLiteral("127.0.0.1"), club.frames, NetSend::buildFrame(oneSheet("Avant"))),
                     NetSend::Receipt::Stored);
            QVERIFY(disk.fill());
            try {
                NetSend::sendFrame(QStringLiteral("127.0.0.1"), club.frames, NetSend::buildFrame(oneSheet("Pendant")));
                QFAIL("a sheet the base could not take was reported stored");
            } catch (const AppError &e) {
                QCOMPARE(e.message(), QStringLiteral("Le serveur 127.0.0.1:%1 a reçu les feuilles mais n'a pas pu les "
                                                     "enregistrer (la raison est dans son journal).").arg(club.frames));
            }
            QVERIFY2(waitForOutput(club, QStringLiteral("échec de l'enregistrement")), qPrintable(club.output));
            QCOMPARE(QDir(spool).entryList({QStringLiteral("frame-*.spool")}, QDir::Files).size(), 1);
        }
        QCOMPARE(namesIn(base), QStringList{"Avant"});
        disk.unfill();
        {
            ClubProcess club;
            QVERIFY2(club.start(args), qPrintable(club.output));
            QVERIFY2(club.output.contains(QStringLiteral("repris du dossier d'attente : 1 feuilles enregistrées (« Pendant – Durable »)")),
                     qPrintable(club.output));
        }
        QCOMPARE(namesIn(base), (QStringList{"Avant", "Pendant"}));
        QVERIFY(QDir(spool).entryList({QStringLiteral("frame-*.spool")}, QDir::Files).isEmpty());
    }

    // What a stopped server left in its spool: a whole frame is stored at the next start
    // (once, even if it had been stored already), one that had not come whole is dropped,
    // and a file another running server holds is left alone.
    void spoolLeftAtStart_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<bool>("fileStays");
        QTest::newRow("whole frame") << "whole" << QStringList{"Reste"} << false;
        QTest::newRow("whole frame already stored") << "twice" << QStringList{"Reste"} << false;
        QTest::newRow("frame cut short") << "cut" << QStringList{} << false;
        QTest::newRow("cut in its first line") << "head" << QStringList{} << false;
        QTest::newRow("held by another server") << "held" << QStringList{} << true;
        QTest::newRow("not a spool file of ours") << "foreign" << QStringList{} << true;
    }
    void spoolLeftAtStart()
    {
        QFETCH(QString, what);
        QFETCH(QStringList, stored);
        QFETCH(bool, fileStays);
        const QString base = m_dir.filePath(QStringLiteral("spool-%1.sqlite").arg(what));
        const QString spool = base + QStringLiteral("-spool");
        QVERIFY(QDir().mkpath(spool));
        const QString file = QDir(spool).filePath(QStringLiteral("frame-99999-1.spool"));
        const QStringList lines = oneSheet(QStringLiteral("Reste"));
        if (what == QLatin1String("cut")) {
            writeSpoolFile(file, quint32(lines.size()), lines.mid(0, 2));
        } else if (what == QLatin1String("head")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("ZELVANO-SP");
        } else if (what == QLatin1String("foreign")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("quelque chose d'autre\n");
        } else {
            writeSpoolFile(file, quint32(lines.size()), lines);
        }
        int held = -1;
        if (what == QLatin1String("held")) {
            held = ::open(QFile::encodeName(file).constData(), O_RDONLY);
            QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
        }
        if (what == QLatin1String("twice")) {
            ClubProcess club;
            QVERIFY2(club.start({"--db", base, "--spool-dir", m_dir.filePath("ailleurs")}), qPrintable(club.output));
            QCOMPARE(NetSend::sendFrame(QStringLiteral("127.0.0.1"), club.frames, NetSend::buildFrame(lines)),
                     NetSend::Receipt::Stored);
        }
        {
            ClubProcess club;
            QVERIFY2(club.start({"--db", base}), qPrintable(club.output));
            if (what == QLatin1String("foreign"))
                QVERIFY2(club.output.contains(QStringLiteral("d'un format inconnu, laissé en place")), qPrintable(club.output));
        }
        if (held >= 0)
            ::close(held);
        QCOMPARE(namesIn(base), stored);
        QCOMPARE(QFile::exists(file), fileStays);
    }

    // SIGTERM, as systemctl stop and restart send: no new connection is taken, a frame
    // half sent goes on and is stored and answered, then the program exits with 0. A frame
    // that does not end within the grace is cut, as when a client is dropped.
    void sigterm_framesInProgressEndAndAreAnswered_data()
    {
        QTest::addColumn<bool>("finishes");
        QTest::newRow("frame ends within the grace") << true;
        QTest::newRow("frame never ends") << false;
    }
    void sigterm_framesInProgressEndAndAreAnswered()
    {
        QFETCH(bool, finishes);
        const QString base = m_dir.filePath(QStringLiteral("term-%1.sqlite").arg(finishes));
        ClubProcess club;
        QVERIFY2(club.start({"--db", base, "--stop-grace-ms", finishes ? "10000" : "300"}), qPrintable(club.output));
        const QByteArray frame = NetSend::buildFrame(oneSheet(QStringLiteral("Sursis")));
        QTcpSocket sender;
        sender.connectToHost(QHostAddress::LocalHost, club.frames);
        QVERIFY(sender.waitForConnected(5000));
        sender.write(frame.left(frame.size() / 2));
        QVERIFY(sender.waitForBytesWritten(5000));
        // Half read before the signal.
        QTest::qWait(200);
        ::kill(pid_t(club.process.processId()), SIGTERM);
        QVERIFY2(waitForOutput(club, QStringLiteral("arrêt demandé")), qPrintable(club.output));
        QTcpSocket late;
        late.connectToHost(QHostAddress::LocalHost, club.frames);
        QVERIFY(!late.waitForConnected(3000));
        if (finishes) {
            sender.write(frame.mid(frame.size() / 2));
            QByteArray answer;
            while (!answer.contains('\n') && sender.waitForReadyRead(5000))
                answer += sender.readAll();
            QCOMPARE(answer, QByteArray("ZELVANO OK 4\r\n"));
        }
        QVERIFY(club.process.waitForFinished(15000));
        QCOMPARE(club.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(club.process.exitCode(), 0);
        club.output += QString::fromUtf8(club.process.readAll());
        QVERIFY2(club.output.endsWith(QStringLiteral("arrêté\n")), qPrintable(club.output));
        QCOMPARE(namesIn(base), finishes ? QStringList{"Sursis"} : QStringList{});
        QVERIFY(QDir(base + QStringLiteral("-spool")).entryList({QStringLiteral("frame-*.spool")}, QDir::Files).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestClubDurable)
#include "tst_clubdurable.moc"
