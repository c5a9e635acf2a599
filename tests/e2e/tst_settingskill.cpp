// The settings the operator changed survive a kill in the middle of the match: the real
// program makes the changes, is killed with SIGKILL (nothing runs at exit), and the
// settings file and a restarted window hold them.
#include "Dialogs.h"
#include "FeuilleMain2.h"
#include "IniFile.h"
#include "WindowUi.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class tst_SettingsKill : public QObject {
    Q_OBJECT
private slots:
    // Each row runs the driver for a number of steps, and each row's expected values build on the
    // row before it. For example, row 4 keeps the swap from row 2 and the mode from row 3, then
    // adds Chrono1 "180000", which is later read back as the number 180000.
    void killedAfterTheChange_keepsIt_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<QStringList>("expected"); // joueur1, joueur2, InChrono, Chrono1
        QTest::newRow("name edited") << 1 << QStringList{"Zoé Lefèvre", "Joueur 2", "0", "0"};
        QTest::newRow("names swapped") << 2 << QStringList{"Joueur 2", "Zoé Lefèvre", "0", "0"};
        QTest::newRow("timing mode chosen") << 3 << QStringList{"Joueur 2", "Zoé Lefèvre", "2", "0"};
        QTest::newRow("cumulative time corrected") << 4 << QStringList{"Joueur 2", "Zoé Lefèvre", "2", "180000"};
    }
    void killedAfterTheChange_keepsIt()
    {
        QFETCH(int, steps);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());

        QProcess driver;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        driver.setProcessEnvironment(env);
        // The driver gets the temporary directory, which is where FeuilleMatch.ini is later read,
        // and the step count. The offscreen platform lets it run without a display.
        driver.start(QStringLiteral(ZV_SETTINGS_DRIVER), {dir.path(), QString::number(steps)});
        QVERIFY2(driver.waitForStarted(10000), qPrintable(driver.errorString()));
        QByteArray out;
        QDeadlineTimer deadline(30000);
        // Output can arrive in pieces, so the loop keeps appending until the "ready" line shows
        // up. It gives up early if the driver exits, and at the latest after 30 s, waiting 1 s per
        // read.
        while (!out.contains("ready\n") && driver.state() == QProcess::Running && !deadline.hasExpired()) {
            driver.waitForReadyRead(1000);
            out += driver.readAllStandardOutput();
        }
        QVERIFY2(out.contains("ready\n"), qPrintable(QString::fromUtf8(out + driver.readAllStandardError())));
        // A "dialog " in the driver's output fails the row and prints everything the driver wrote.
        QVERIFY2(!out.contains("dialog "), qPrintable(QString::fromUtf8(out)));
        driver.kill(); // SIGKILL: no exit handling runs
        QVERIFY(driver.waitForFinished(10000));
        // CrashExit shows that the kill ended the driver, not a normal exit.
        QCOMPARE(driver.exitStatus(), QProcess::CrashExit);

        const IniFile ini(QDir(dir.path()).filePath(QStringLiteral("FeuilleMatch.ini")));
        // A missing key becomes "(absent)". The comparison then shows which key is missing instead
        // of reading an empty optional.
        const auto value = [&](const char *section, const char *key) {
            return ini.value(QLatin1String(section), QLatin1String(key)).value_or(QStringLiteral("(absent)"));
        };
        QCOMPARE((QStringList{value("JOUEURS", "joueur1"), value("JOUEURS", "joueur2"), value("TEMPS", "InChrono"),
                              value("TEMPS", "Chrono1")}),
                 expected);

        // The restarted window shows them, and the run played before the kill.
        ScriptedDialogs dialogs;
        // The restarted window reads the same directory, and scripted dialogs keep it from waiting
        // on a person.
        TMainFrmEnv windowEnv;
        windowEnv.documentsDir = dir.path();
        windowEnv.dialogs = &dialogs;
        TMainFrm w(windowEnv);
        const WindowUi ui(w);
        QCOMPARE(ui.Nom1Lbl->text(), expected[0]);
        QCOMPARE(ui.Nom2Lbl->text(), expected[1]);
        // An InChrono of "2" is expected to show as a checked btnClockSum; any other value as
        // unchecked.
        QCOMPARE(ui.btnClockSum->isChecked(), expected[2] == QLatin1String("2"));
        QCOMPARE(w.session().chrono(0), expected[3].toLongLong());
        QCOMPARE(w.session().rows().size(), size_t(1));
        QCOMPARE(w.session().rows().front().pts[0], std::optional<qint32>(7));
    }
};

QTEST_MAIN(tst_SettingsKill)
#include "tst_settingskill.moc"
