// The language of the scoreboard: without the section LANGUE every text and every file is
// as it always was; chosen on the utilities page it is saved and applied at once, without a
// restart; the files the scoreboard writes (backup, history, settings, print file and its
// match file) are the same bytes in every language; the voice speaks the scoreboard's
// language unless VOIX names its own; the print program is started in the language.
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSpinBox>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The settings file without the lines of its section LANGUE: what every other program
// reads of it.
QByteArray withoutLanguage(QByteArray ini, const QString &code)
{
    return ini.replace("[LANGUE]\r\nLangue=" + code.toLatin1() + "\r\n", QByteArray());
}

// The operator picks a language in the "Langue :" list.
void choose(TMainFrm &w, const QString &code)
{
    auto *combo = w.findChild<QComboBox *>(QStringLiteral("ComboLangue"));
    QVERIFY(combo);
    const int index = combo->findData(code);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

const QByteArray Rules = "[MATCH]\r\nDiscipline=Libre\r\nDistance1=10\r\nDistance2=10\r\nLimiteReprises=0\r\n";

} // namespace

class tst_window_language : public QObject {
    Q_OBJECT

private slots:
    // No LANGUE: the French texts of the code, and a settings file written without the section.
    void languageAbsent_frenchTexts_andNoSectionWritten()
    {
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        QCOMPARE(w.language(), Language::French);
        QCOMPARE(ui.btnStart->text(), QStringLiteral("Nouveau match"));
        QCOMPARE(ui.btnStart->toolTip(), QStringLiteral("Nouveau match (F2)"));
        QCOMPARE(ui.Label2->text(), QStringLiteral("Télécommande :"));
        QCOMPARE(ui.btnDel->text(), QStringLiteral("supprimer reprise"));
        QCOMPARE(ui.btnPrint->toolTip(), QStringLiteral("Imprimer la feuille"));
        QCOMPARE(ui.RadioPlus->text(), QStringLiteral("Plus 1 (37)"));
        QCOMPARE(w.findChild<QComboBox *>(QStringLiteral("ComboLangue"))->currentText(), QStringLiteral("Français"));
        QCOMPARE(w.findChild<QComboBox *>(QStringLiteral("ComboDiscipline"))->currentText(), QStringLiteral("Libre"));
        w.session().setName(0, QStringLiteral("Zoé"));
        const QByteArray ini = readAll(f.session().iniPath());
        QVERIFY(ini.contains("joueur1=Zo"));
        QVERIFY2(!ini.contains("LANGUE") && !ini.contains("Langue"), ini.constData());
    }

    // Each language, chosen on the utilities page: the window's texts at once, the choice
    // saved, found again after a restart, and French again when chosen.
    void choosingALanguage_translatesAtOnce_andIsSaved_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("newMatch");
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("left");  // the points still needed, "reste 10"
        QTest::addColumn<QString>("title"); // the grid's first column
        QTest::newRow("Dutch") << "nl" << "Nieuwe partij" << "Afstandsbediening:" << "nog 10" << "Beurt";
        QTest::newRow("German") << "de" << "Neue Partie" << "Fernbedienung:" << "noch 10" << "Aufnahme";
        QTest::newRow("English") << "en" << "New match" << "Remote control:" << "10 left" << "Inning";
    }
    void choosingALanguage_translatesAtOnce_andIsSaved()
    {
        QFETCH(QString, code);
        QFETCH(QString, newMatch);
        QFETCH(QString, remote);
        QFETCH(QString, left);
        QFETCH(QString, title);
        WindowFixture f;
        writeFile(f.path(QStringLiteral("FeuilleMatch.ini")), Rules);
        f.start();
        QCOMPARE(f.w->findChild<QLabel *>(QStringLiteral("lblReste1"))->text(), QStringLiteral("reste 10"));

        choose(*f.w, code);
        QCOMPARE(languageCode(f.w->language()), code);
        QCOMPARE(f.ui().btnStart->text(), newMatch);
        QCOMPARE(f.ui().Label2->text(), remote);
        QCOMPARE(f.w->findChild<QLabel *>(QStringLiteral("lblReste1"))->text(), left);
        QCOMPARE(f.ui().StringGrid1->model()->headerData(0, Qt::Horizontal).toString(), title);
        QVERIFY(f.ui().btnStart->text() != QStringLiteral("Nouveau match"));
        // A spin box's "none" and a tool tip follow too.
        QVERIFY(f.w->findChild<QSpinBox *>(QStringLiteral("EditLimiteReprises"))->specialValueText()
                != QStringLiteral("aucune"));
        QVERIFY(f.ui().btnPrint->toolTip() != QStringLiteral("Imprimer la feuille"));
        QVERIFY(f.w->findChild<QComboBox *>(QStringLiteral("ComboDiscipline"))->currentText() != QStringLiteral("Libre")
                || code == QLatin1String("nl"));
        QVERIFY(readAll(f.session().iniPath()).endsWith("[LANGUE]\r\nLangue=" + code.toLatin1() + "\r\n"));

        f.restart();
        QCOMPARE(languageCode(f.w->language()), code);
        QCOMPARE(f.ui().btnStart->text(), newMatch);
        QCOMPARE(f.w->findChild<QComboBox *>(QStringLiteral("ComboLangue"))->currentData().toString(), code);

        choose(*f.w, QStringLiteral("fr"));
        QCOMPARE(f.ui().btnStart->text(), QStringLiteral("Nouveau match"));
        QCOMPARE(f.ui().Label2->text(), QStringLiteral("Télécommande :"));
        QCOMPARE(f.w->findChild<QLabel *>(QStringLiteral("lblReste1"))->text(), QStringLiteral("reste 10"));
        QVERIFY(readAll(f.session().iniPath()).endsWith("[LANGUE]\r\nLangue=fr\r\n"));
    }

    // From one language to another: no control keeps a text of the first one. Every named
    // control's text and tool tip equal those of a scoreboard started in the second language.
    void switchingLanguage_leavesNoTextOfTheFormerOne()
    {
        const auto texts = [](TMainFrm &w) {
            QMap<QString, QString> out;
            for (QWidget *c : w.findChildren<QWidget *>()) {
                if (c->objectName().isEmpty())
                    continue;
                QString t;
                if (auto *b = qobject_cast<QAbstractButton *>(c))
                    t = b->text();
                else if (auto *l = qobject_cast<QLabel *>(c))
                    t = l->text();
                // The folders of the two scoreboards differ; their texts around them may not.
                t.replace(QDir::toNativeSeparators(QFileInfo(w.session().iniPath()).path()), QStringLiteral("<dossier>"));
                out.insert(c->objectName(), t + QStringLiteral(" | ") + c->toolTip());
            }
            return out;
        };
        WindowFixture switched;
        switched.start();
        choose(*switched.w, QStringLiteral("nl"));
        choose(*switched.w, QStringLiteral("de"));
        const QMap<QString, QString> after = texts(*switched.w);

        WindowFixture german;
        writeFile(german.path(QStringLiteral("FeuilleMatch.ini")), "[LANGUE]\r\nLangue=de\r\n");
        german.start();
        const QMap<QString, QString> fresh = texts(*german.w);
        QVERIFY(!after.isEmpty());
        for (auto it = fresh.cbegin(); it != fresh.cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(),
                     qPrintable(it.key() + QStringLiteral(": \"") + after.value(it.key()) + QStringLiteral("\" after nl then de, \"")
                                + it.value() + QStringLiteral("\" started in de")));
    }

    // The same match played in French (no LANGUE) and in another language: every file the
    // scoreboard writes holds the same bytes; only the settings file has the section more.
    void filesAreTheSameInEveryLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("Dutch") << "nl";
        QTest::newRow("German") << "de";
        QTest::newRow("English") << "en";
    }
    void filesAreTheSameInEveryLanguage()
    {
        QFETCH(QString, code);
        struct Files {
            QByteArray backup, history, settings, print, printMatch;
        };
        const auto play = [](const QByteArray &language) {
            Files out;
            WindowFixture f;
            [&] {
                writeFile(f.path(QStringLiteral("FeuilleMatch.ini")),
                          Rules + "[VOIX]\r\nActive=0\r\nLangue=fr\r\n" + language);
                TMainFrm &w = f.start();
                w.session().setName(0, QStringLiteral("Émile"));
                w.session().setName(1, QStringLiteral("Bruno"));
                f.play({3, 2, 4, 0, 3, 2}); // 10 - 4 after the equalizing inning
                QVERIFY(w.session().matchState().finished());
                QTest::mouseClick(f.ui().btnPrint, Qt::LeftButton);
                out.print = readAll(w.session().printFilePath());
                out.printMatch = readAll(f.path(QStringLiteral("tmp.ini")));
                out.backup = readAll(f.backup());
                f.dialogs.answers = {DlgButton::Yes};
                QTest::mouseClick(f.ui().btnStart, Qt::LeftButton); // the sheet goes to the history
                out.history = readAll(w.session().historyPath());
                out.settings = readAll(w.session().iniPath());
            }();
            return out;
        };
        const Files french = play(QByteArray());
        const Files other = play("[LANGUE]\r\nLangue=" + code.toLatin1() + "\r\n");
        QVERIFY(!french.print.isEmpty() && !french.printMatch.isEmpty() && !french.history.isEmpty());
        QVERIFY2(french.printMatch.contains("Resultat=Victoire d'"), french.printMatch.constData());
        QCOMPARE(other.backup, french.backup);
        QCOMPARE(other.print, french.print);
        QCOMPARE(other.printMatch, french.printMatch);
        QCOMPARE(other.history, french.history);
        QVERIFY(other.settings.contains("[LANGUE]\r\nLangue=" + code.toLatin1() + "\r\n"));
        QCOMPARE(withoutLanguage(other.settings, code), french.settings);
    }

    // The voice speaks the scoreboard's language unless VOIX names its own; a file whose
    // VOIX had no Langue is written back without one.
    void voiceFollowsTheLanguage_unlessItHasItsOwn_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("spoken"); // VoiceLanguage
        QTest::addColumn<bool>("ownKeyWritten");
        QTest::newRow("no language: French, as always")
            << QByteArray("[VOIX]\r\nActive=0\r\nLangue=fr\r\n") << int(VoiceLanguage::Fr) << true;
        QTest::newRow("German scoreboard, voice without its own")
            << QByteArray("[VOIX]\r\nActive=0\r\n[LANGUE]\r\nLangue=de\r\n") << int(VoiceLanguage::De) << false;
        QTest::newRow("German scoreboard, voice in Dutch")
            << QByteArray("[VOIX]\r\nActive=0\r\nLangue=nl\r\n[LANGUE]\r\nLangue=de\r\n") << int(VoiceLanguage::Nl)
            << true;
        QTest::newRow("English scoreboard, voice set to French")
            << QByteArray("[VOIX]\r\nActive=0\r\nLangue=fr\r\n[LANGUE]\r\nLangue=en\r\n") << int(VoiceLanguage::Fr)
            << true;
    }
    void voiceFollowsTheLanguage_unlessItHasItsOwn()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, spoken);
        QFETCH(bool, ownKeyWritten);
        WindowFixture f;
        writeFile(f.path(QStringLiteral("FeuilleMatch.ini")), ini);
        TMainFrm &w = f.start();
        QCOMPARE(int(w.session().settings().voice.language), spoken);
        w.session().setName(0, QStringLiteral("Ana")); // the settings are written again
        const QByteArray written = readAll(w.session().iniPath());
        const qsizetype voix = written.indexOf("[VOIX]");
        QVERIFY(voix >= 0);
        const qsizetype next = written.indexOf("\r\n[", voix);
        const QByteArray section = written.mid(voix, next < 0 ? -1 : next - voix);
        QCOMPARE(section.contains("Langue="), ownKeyWritten);
        // Choosing another scoreboard language moves a voice without its own along.
        choose(w, QStringLiteral("nl"));
        QCOMPARE(int(w.session().settings().voice.language), ownKeyWritten ? spoken : int(VoiceLanguage::Nl));
    }

    // The print program is started with the scoreboard's language; without one, as always.
    void printProgram_getsTheLanguage_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("args");
        QTest::newRow("none") << QByteArray() << QByteArray("1\n%1\n");
        QTest::newRow("German") << QByteArray("[LANGUE]\r\nLangue=de\r\n") << QByteArray("3\n--langue\nde\n%1\n");
    }
    void printProgram_getsTheLanguage()
    {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, args);
        WindowFixture f;
        const QString bin = f.path(QStringLiteral("programme"));
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QFile::copy(QStringLiteral(FAKE_PRN), bin + QStringLiteral("/ZelvanoPrn")));
        writeFile(f.path(QStringLiteral("FeuilleMatch.ini")), language);
        TMainFrmEnv env = f.env();
        env.applicationDir = bin;
        f.w = std::make_unique<TMainFrm>(env);
        f.play({2});
        QTest::mouseClick(f.ui().btnPrint, Qt::LeftButton);
        const QString printFile = f.session().printFilePath();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(f.path(QStringLiteral("args.txt"))), 10000);
        QCOMPARE(readAll(f.path(QStringLiteral("args.txt"))), QString::fromLatin1(args).arg(printFile).toUtf8());
    }
};

QTEST_MAIN(tst_window_language)
#include "tst_window_language.moc"
