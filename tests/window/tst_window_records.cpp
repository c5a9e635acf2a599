// Settings file, history, print hand-off and network sending, through the window.
#include "WindowFixture.h"
#include "IniFile.h"

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QToolButton>
#include <future>
#include <thread>

namespace {
// A one-connection server on 127.0.0.1 in its own thread: the window's sending blocks.
// Once the frame is in (its count of lines, then as many CR LF), it writes `answer` and
// closes; with no answer it closes without a word, as an older server does.
class OneShotServer {
public:
    // Blocks until the server thread has bound a port the system chose (port 0 asks for any free
    // one), so port() is valid as soon as construction returns. If no client connects within 10 s,
    // the thread ends and received() stays empty.
    explicit OneShotServer(QByteArray answer = {})
    {
        std::promise<quint16> ready;
        auto port = ready.get_future();
        // `ready` is captured by reference, which holds only because the constructor waits on its
        // future before the local goes away and the thread never touches it after set_value.
        m_thread = std::thread([this, &ready, answer] {
            QTcpServer server;
            server.listen(QHostAddress::LocalHost, 0);
            ready.set_value(server.serverPort());
            if (!server.waitForNewConnection(10000))
                return;
            QTcpSocket *s = server.nextPendingConnection();
            // Reads the first four bytes as a big-endian count and calls the frame whole once at
            // least that many CR LF pairs have arrived. For example, 00 00 00 03 followed by three
            // CR LF is complete. A "\r\r\n" ending counts once, since it holds one CR LF.
            auto whole = [this] {
                if (m_received.size() < 4)
                    return false;
                const quint32 count = quint32(quint8(m_received[0])) << 24 | quint32(quint8(m_received[1])) << 16
                                      | quint32(quint8(m_received[2])) << 8 | quint32(quint8(m_received[3]));
                return quint32(m_received.count("\r\n")) >= count;
            };
            // Stops on a whole frame, a closed peer or 5 s of silence, so a short or malformed
            // frame cannot hang the test forever.
            while (!whole() && s->state() == QAbstractSocket::ConnectedState && s->waitForReadyRead(5000))
                m_received += s->readAll();
            // Picks up bytes that came in with the last wait but were not read because the loop
            // had already ended.
            m_received += s->readAll();
            // An empty answer means nothing is written and the client only sees the close.
            if (!answer.isEmpty()) {
                s->write(answer);
                s->waitForBytesWritten(5000);
            }
            s->disconnectFromHost();
            if (s->state() != QAbstractSocket::UnconnectedState)
                s->waitForDisconnected(5000);
            delete s;
        });
        m_port = port.get();
    }
    // Joins only if received() has not joined already, so a test that never reads the frame still
    // waits for the thread to finish.
    ~OneShotServer()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    quint16 port() const { return m_port; }
    // Joins the thread first, so m_received is no longer being written when it is returned. Call
    // it once, after the window has sent, because a second join on the same thread throws.
    QByteArray received()
    {
        m_thread.join();
        return m_received;
    }

private:
    std::thread m_thread;
    quint16 m_port = 0;
    // Filled only by the server thread; safe to read from the test only after the join in
    // received().
    QByteArray m_received;
};

// Returns a port the system has just handed out and then released, so a connection to it finds no
// listener unless something else takes that port in between.
quint16 refusedPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort(); // closed again when s goes
}
}

using Change = std::function<void(WindowFixture &)>;
// Lets the data functions store a std::function in a QTest column and QFETCH read it back.
Q_DECLARE_METATYPE(Change)

class tst_window_records : public QObject {
    Q_OBJECT
private slots:
    // With no settings file, every value comes from the built-in defaults, and neither timing mode
    // is on.
    void settings_defaultsWithoutAFile()
    {
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        QCOMPARE(QList<int>({w.session().settings().keyPlus, w.session().settings().keyMoins, w.session().settings().keyOK, w.session().settings().keyChrono}), QList<int>({37, 39, 38, 40}));
        QCOMPARE(ui.Nom1Lbl->text(), QStringLiteral("Joueur 1"));
        QCOMPARE(ui.Nom2Lbl->text(), QStringLiteral("Joueur 2"));
        QCOMPARE(ui.Chrono1Lbl->text(), QStringLiteral("00:00"));
        QCOMPARE(ui.EditHost->text(), QStringLiteral("192.168.1.20"));
        QCOMPARE(ui.EditPort->text(), QStringLiteral("50000"));
        QVERIFY(!ui.btnClock->isChecked() && !ui.btnClockSum->isChecked());
        QVERIFY(!w.session().run().EnabledChrono());
    }

    void settings_areRead_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("expected"); // KeyPlus KeyOK name1 name2 Chrono1 host port clock sum
        // KeyPlus is read as hex (0x26 gives 38). KeyOK 65573 wraps to 37 (65573 - 65536). The
        // name bytes are read one byte per character. An empty joueur2 stays empty. Chrono1 -1000
        // ms shows as "00:-01". The port text "$C350" is shown exactly as written.
        QTest::newRow("hex, wrapped codes and timing on")
            << QByteArray("[REMOTE]\r\nKeyPlus=0x26\r\nKeyOK=65573\r\n[JOUEURS]\r\njoueur1=H\xE9l\xE8ne\r\n"
                          "joueur2=\r\n[TEMPS]\r\nChrono1=-1000\r\nInChrono=1\r\n[WIFI]\r\nhost=club.local\r\n"
                          "port=$C350\r\n")
            << QStringList{"38", "37", "Hélène", "", "00:-01", "club.local", "$C350", "1", "0"};
        // Lower-case section names still match, since KeyOK=-1 under [remote] gives 65535, not the
        // default. Unparsable or empty values fall back to the defaults, and InChrono=3 turns on
        // neither mode.
        QTest::newRow("garbage and out-of-range values give the defaults")
            << QByteArray("[remote]\nkeyplus=abc\nKeyOK=-1\n[temps]\nInChrono=3\nChrono1=\n")
            << QStringList{"37", "65535", "Joueur 1", "Joueur 2", "00:00", "192.168.1.20", "50000", "0", "0"};
        // 3725400 ms is 3725 s, shown as 62:05. Minutes do not roll over into hours and the
        // fraction of a second is dropped.
        QTest::newRow("sums mode") << QByteArray("[TEMPS]\r\nInChrono=2\r\nChrono1=3725400\r\n")
                                   << QStringList{"37", "38", "Joueur 1", "Joueur 2", "62:05", "192.168.1.20", "50000",
                                                  "0", "1"};
    }
    void settings_areRead()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, expected);
        WindowFixture f;
        // The file must exist before start(), because the window reads its settings while it is
        // being built.
        writeAll(f.path(QStringLiteral("FeuilleMatch.ini")), ini);
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        const QStringList actual{QString::number(w.session().settings().keyPlus), QString::number(w.session().settings().keyOK), ui.Nom1Lbl->text(),
                                 ui.Nom2Lbl->text(), ui.Chrono1Lbl->text(), ui.EditHost->text(), ui.EditPort->text(),
                                 QString::number(ui.btnClock->isChecked()), QString::number(ui.btnClockSum->isChecked())};
        QCOMPARE(actual, expected);
        // The OK radio's label shows the key code that was read, so a wrapped code such as 65535
        // appears there too.
        QCOMPARE(ui.RadioOK->text(), QStringLiteral("OK (%1)").arg(expected[1]));
        // Timing is enabled in either mode, yet it always starts paused. The first chrono label is
        // visible only in sums mode.
        QCOMPARE(w.session().run().EnabledChrono(), expected[7] == "1" || expected[8] == "1");
        QVERIFY(w.session().run().PausedChrono());
        QCOMPARE(ui.Chrono1Lbl->isHidden(), expected[8] != "1");
    }

    void settings_surviveARestart()
    {
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        // The leading space, semicolon, equals sign and comma check that a name survives the file
        // format unchanged.
        w.session().setName(0, QStringLiteral(" Zoé; a=b, c"));
        w.session().setKeyCode(RemoteKey::Chrono, 34);
        // 2^31 does not fit in the 32 bits written, so it comes back as -2^31.
        w.session().setCumulativeTime(1, qint64(1) << 31);
        ui.EditHost->setText(QStringLiteral("127.0.0.1"));
        // Sums mode starts off without a file, so this click turns it on and the restart must
        // restore it.
        QTest::mouseClick(ui.btnClockSum, Qt::LeftButton);
        f.restart(); // closing writes the settings
        QCOMPARE(f.ui().Nom1Lbl->text(), QStringLiteral(" Zoé; a=b, c"));
        QCOMPARE(f.session().settings().keyChrono, 34);
        QCOMPARE(f.session().chrono(1), -(qint64(1) << 31)); // the file keeps 32 bits
        QCOMPARE(f.ui().EditHost->text(), QStringLiteral("127.0.0.1"));
        QVERIFY(f.ui().btnClockSum->isChecked());
    }

    // What the operator types reaches the file at once, not only at exit: a crash in the
    // middle of a match must not bring the old names back.
    void settings_writtenRightAfterTheChange_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("name edited") << Change([](WindowFixture &f) {
            // The queued answer fills the name dialog that the click on the label opens.
            f.dialogs.inputAnswers = {{true, {QStringLiteral("Zoé Lefèvre")}}};
            QTest::mouseClick(f.ui().Nom2Lbl, Qt::LeftButton);
        }) << "JOUEURS" << "joueur2" << "Zoé Lefèvre";
        QTest::newRow("names swapped") << Change([](WindowFixture &f) {
            // F3 swaps the two names, so joueur1 ends up holding the old second name.
            f.key(Qt::Key_F3);
        }) << "JOUEURS" << "joueur1" << "Joueur 2";
        QTest::newRow("cumulative time corrected") << Change([](WindowFixture &f) {
            // Answers of 2 minutes and 5 seconds are stored in milliseconds: 2 × 60000 + 5000 =
            // 125000.
            f.dialogs.inputAnswers = {{true, {QStringLiteral("2"), QStringLiteral("5")}}};
            QTest::mouseClick(f.ui().Chrono2Lbl, Qt::LeftButton);
        }) << "TEMPS" << "Chrono2" << "125000";
        QTest::newRow("timing mode chosen") << Change([](WindowFixture &f) {
            QTest::mouseClick(f.ui().btnClock, Qt::LeftButton);
        }) << "TEMPS" << "InChrono" << "1";
        QTest::newRow("timing switched off") << Change([](WindowFixture &f) {
            // The file written by the test starts the window in sums mode (InChrono=2), so this
            // click releases it and InChrono becomes 0.
            QTest::mouseClick(f.ui().btnClockSum, Qt::LeftButton); // pressed at start: released
        }) << "TEMPS" << "InChrono" << "0";
    }
    void settings_writtenRightAfterTheChange()
    {
        QFETCH(Change, change);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        WindowFixture f;
        writeAll(f.path(QStringLiteral("FeuilleMatch.ini")), "[TEMPS]\r\nInChrono=2\r\n");
        f.start();
        f.w->show();
        change(f);
        QVERIFY(f.dialogs.inputAnswers.empty()); // the dialog the change needs was shown
        const IniFile ini(f.path(QStringLiteral("FeuilleMatch.ini")));
        // "(absent)" makes a missing key fail with a readable value instead of comparing against
        // an empty string.
        QCOMPARE(ini.value(section, key).value_or(QStringLiteral("(absent)")), value);
        // Any error dialog that is not an input dialog fails the test and prints its text.
        for (const auto &d : f.dialogs.shown)
            QVERIFY2(d.kind != DlgKind::Error || d.isInput, qPrintable(d.text));
    }

    void settings_unwritable_showsTheMessage()
    {
        WindowFixture f;
        f.start();
        // A directory with the settings file's name is created after start(), so reading at start
        // is unaffected and only the write on close fails.
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("FeuilleMatch.ini")));
        f.w->close();
        QCOMPARE(f.dialogs.count(), 1);
        QCOMPARE(f.dialogs.last()->text, QStringLiteral("Impossible d'écrire dans %1").arg(f.path("FeuilleMatch.ini")));
    }

    void history_warnsPast2000Entries_data()
    {
        QTest::addColumn<int>("existing");
        QTest::addColumn<bool>("warned");
        QTest::newRow("2000 after the archive") << 1997 << false;
        // 1998 existing lines plus the three archived entries make 2001, one past the limit. 1997
        // lines give exactly 2000, which is not warned about.
        QTest::newRow("2001 after the archive") << 1998 << true;
    }
    void history_warnsPast2000Entries()
    {
        QFETCH(int, existing);
        QFETCH(bool, warned);
        WindowFixture f;
        QByteArray lines;
        for (int i = 0; i < existing; ++i)
            lines += "x\r\n";
        const QString history = f.path(QStringLiteral("FeuilleMatch.txt"));
        writeAll(history, lines);
        f.start();
        f.play({5, 6}); // a sheet of three entries
        // The Yes answers the archive confirmation, which is the first dialog. The warning, if
        // any, comes second, and the sheet is emptied either way.
        f.dialogs.answers = {DlgButton::Yes};
        f.key(Qt::Key_F2);
        QCOMPARE(f.dialogs.count(), warned ? 2 : 1);
        if (warned) {
            QCOMPARE(f.dialogs.last()->kind, DlgKind::Warning);
            QCOMPARE(f.dialogs.last()->text,
                     QStringLiteral("Le fichier historique :\r\n%1\r\ncontient 2001 lignes\r\naprès la compétition en cours "
                                    "faites en une copie et supprimez le de l'emplacement actuel")
                         .arg(history));
        }
        QCOMPARE(f.sheet(), QStringLiteral("(-,-)"));
    }

    void print_handsTheSheetToThePrintProgram()
    {
        WindowFixture f;
        const QString docs = f.path(QStringLiteral("dossier avec espaces"));
        const QString bin = f.path(QStringLiteral("programme"));
        QVERIFY(QDir().mkpath(docs) && QDir().mkpath(bin));
        QVERIFY(QFile::copy(QStringLiteral(FAKE_PRN), bin + QStringLiteral("/ZelvanoPrn")));
        // The window is built here instead of through start(), so the documents and program
        // folders can be changed first. The space in the folder name checks that the path reaches
        // the print program as one argument.
        TMainFrmEnv env = f.env();
        env.documentsDir = docs;
        env.applicationDir = bin;
        f.w = std::make_unique<TMainFrm>(env);
        f.session().selectFirstInning();
        QTest::mouseClick(f.ui().btnPrint, Qt::LeftButton);
        const QString printFile = docs + QStringLiteral("/tmp.txt");
        QCOMPARE(readAll(printFile), QByteArray("Joueur 1\tJoueur 2\t05/03/2016 14:05\r\r\n\t\r\r\n"));
        // Waits up to 10 s because the print program runs apart from the window, and its args.txt
        // appears only when it has run.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(docs + QStringLiteral("/args.txt")), 10000);
        QCOMPARE(readAll(docs + QStringLiteral("/args.txt")), "1\n" + printFile.toUtf8() + "\n");
        // After printing, the current record is the last one.
        QCOMPARE(f.session().sheet().recNo(), f.session().sheet().recordCount());
    }

    void print_emptySheet_isRefused()
    {
        WindowFixture f;
        f.start();
        QTest::mouseClick(f.ui().btnAffichTabTools, Qt::LeftButton);
        // Yes confirms deleting the only entry, which leaves the sheet empty before printing is
        // tried.
        f.dialogs.answers = {DlgButton::Yes};
        QTest::mouseClick(f.ui().btnDel, Qt::LeftButton);
        QTest::mouseClick(f.ui().btnPrint, Qt::LeftButton);
        QCOMPARE(f.dialogs.last()->text, QStringLiteral("La feuille en cours est vide"));
        // A refused print writes no hand-off file.
        QVERIFY(!QFile::exists(f.path(QStringLiteral("tmp.txt"))));
    }

    void send_currentSheet_byteForByte()
    {
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        w.session().setName(1, QStringLiteral("Joueur Hélène"));
        f.play({12, 7});
        OneShotServer server;
        ui.EditHost->setText(QStringLiteral("127.0.0.1"));
        ui.EditPort->setText(QString::number(server.port()));
        QTest::mouseClick(ui.btnprintFeuille, Qt::LeftButton);
        QCOMPARE(f.dialogs.count(), 0);
        // Characters the frame cannot carry arrive as '?'. The length is given explicitly because
        // the literal begins with zero bytes: 4 for the count, 42 for the header line, 7 for
        // "12\t7" and 4 for the empty entry, 57 in all.
        QCOMPARE(server.received(), QByteArray("\x00\x00\x00\x03"
                                               "Joueur 1\tJoueur H?l?ne\t05/03/2016 14:05\r\r\n"
                                               "12\t7\r\r\n\t\r\r\n",
                                               4 + 42 + 7 + 4));
        // A successful send also writes the settings, including the host that was just typed.
        QVERIFY(readAll(f.path(QStringLiteral("FeuilleMatch.ini"))).contains("host=127.0.0.1"));
    }

    // Only a server that answers it stored the frame makes the window say so; the settings
    // are written either way. A server that says it could not store is an error.
    void send_serverAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("kind"); // the dialog shown, -1: none
        QTest::addColumn<QString>("text");
        QTest::newRow("stored") << QByteArray("ZELVANO OK 3\r\n") << int(DlgKind::Information)
                                << QStringLiteral("Feuilles enregistrées par le serveur");
        QTest::newRow("older server: no answer") << QByteArray() << -1 << QString();
        QTest::newRow("could not store") << QByteArray("ZELVANO ERREUR\r\n") << int(DlgKind::Error)
                                         << QStringLiteral("Le serveur 127.0.0.1:{port} a reçu les feuilles mais "
                                                           "n'a pas pu les enregistrer (la raison est dans son journal).");
    }
    void send_serverAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, kind);
        QFETCH(QString, text);
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        f.play({12, 7});
        // The port is chosen at run time, so the expected error text carries a {port} placeholder
        // that is replaced once the port is known.
        OneShotServer server(answer);
        ui.EditHost->setText(QStringLiteral("127.0.0.1"));
        ui.EditPort->setText(QString::number(server.port()));
        QTest::mouseClick(ui.btnprintFeuille, Qt::LeftButton);
        // received() also waits until the server has written its answer and closed, so the dialogs
        // checked next are final.
        QCOMPARE(server.received().count("\r\n"), 3);
        if (kind < 0) {
            QCOMPARE(f.dialogs.count(), 0);
        } else {
            QCOMPARE(f.dialogs.count(), 1);
            QCOMPARE(int(f.dialogs.last()->kind), kind);
            QCOMPARE(f.dialogs.last()->text, QString(text).replace(QStringLiteral("{port}"), QString::number(server.port())));
        }
        // Written before the answer was read: the frame went out.
        QCOMPARE(QFile::exists(f.path(QStringLiteral("FeuilleMatch.ini"))), kind != int(DlgKind::Error));
    }

    void send_history_data()
    {
        QTest::addColumn<int>("archives");
        QTest::addColumn<quint32>("count");
        QTest::newRow("empty history file") << 0 << 0u;
        QTest::newRow("two archives of three entries") << 2 << 12u;
    }
    void send_history()
    {
        QFETCH(int, archives);
        QFETCH(quint32, count);
        WindowFixture f;
        // An empty history file exists, so even with no archive the send goes ahead with a count
        // of zero.
        writeAll(f.path(QStringLiteral("FeuilleMatch.txt")), QByteArray());
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        for (int i = 0; i < archives; ++i) {
            f.play({1, 2});
            // Each archive asks one confirmation, which is why the dialog count equals the number
            // of archives before the send.
            f.dialogs.answers = {DlgButton::Yes};
            f.key(Qt::Key_F2);
        }
        QCOMPARE(f.dialogs.count(), archives);
        OneShotServer server;
        ui.EditHost->setText(QStringLiteral("127.0.0.1"));
        // Leading spaces in the port field are accepted.
        ui.EditPort->setText(QStringLiteral("  ") + QString::number(server.port()));
        QTest::mouseClick(ui.btnAffichTabTools, Qt::LeftButton);
        ui.RadioFeuillesArchive->setChecked(true);
        QTest::mouseClick(ui.btnprintFeuille, Qt::LeftButton);
        // Sending the history adds no dialog, so the count stays at the number of archives.
        QCOMPARE(f.dialogs.count(), archives);
        const QByteArray got = server.received();
        QVERIFY(got.size() >= 4);
        // The frame's big-endian count must match both the expected number and the number of CR LF
        // pairs actually sent.
        QCOMPARE(quint32(quint8(got[0])) << 24 | quint32(quint8(got[1])) << 16 | quint32(quint8(got[2])) << 8
                     | quint32(quint8(got[3])),
                 count);
        QCOMPARE(got.count("\r\n"), int(count));
    }

    void send_errors_data()
    {
        QTest::addColumn<bool>("archive");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("message"); // start of the message shown
        QTest::newRow("no history file") << true << "50000" << "Aucune archive disponible";
        // The letter O in place of zeros makes the port unparsable.
        QTest::newRow("bad port") << false << "5OOOO" << "'5OOOO' n'est pas une valeur entière correcte";
        QTest::newRow("empty port") << false << "" << "'' n'est pas une valeur entière correcte";
        // 65536 wraps to 0 (65536 mod 65536), and the message names port 0.
        QTest::newRow("port 65536 is port 0") << false << "65536" << "Le port 0";
        // refusedPort() runs while the data rows are built, so the port has already been released
        // when the window connects.
        QTest::newRow("refused") << false << QString::number(refusedPort()) << "Connexion refusée";
    }
    void send_errors()
    {
        QFETCH(bool, archive);
        QFETCH(QString, port);
        QFETCH(QString, message);
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        ui.EditHost->setText(QStringLiteral("127.0.0.1"));
        ui.EditPort->setText(port);
        ui.RadioFeuillesArchive->setChecked(archive);
        QTest::mouseClick(ui.btnprintFeuille, Qt::LeftButton);
        QCOMPARE(f.dialogs.count(), 1);
        QCOMPARE(f.dialogs.last()->kind, DlgKind::Error);
        QVERIFY2(f.dialogs.last()->text.startsWith(message), qPrintable(f.dialogs.last()->text));
        // A failed send writes no settings file.
        QVERIFY(!QFile::exists(f.path(QStringLiteral("FeuilleMatch.ini"))));
    }
};

// Generates main(), which runs every private slot of the test class with each of its data rows.
QTEST_MAIN(tst_window_records)
#include "tst_window_records.moc"
