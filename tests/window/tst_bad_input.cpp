// Every input an operator or a file can get wrong, in one table: each gets its clear
// French message (or is quietly refused where the program never reports it), and nothing
// of the match is lost.
#include "WindowFixture.h"

#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <functional>

using Action = std::function<void(WindowFixture &)>;
// Registers the function type with the meta-type system, so it can serve as a QTest data column
// and be read back with QFETCH.
Q_DECLARE_METATYPE(Action)

namespace {
// A failure to open is ignored. The rows use this helper only to plant bad content before the
// window starts.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}
// Opens the tools tab, starts the grid editor on one cell, types the text, commits it with Return,
// then goes back to the scoreboard. The window is shown so the view can create its editor. The
// editor is found as the grid's QLineEdit, and QTRY_VERIFY waits until it is gone before the tab
// changes.
void editCell(WindowFixture &f, int row, int column, const QString &text)
{
    // f.ui() builds a fresh WindowUi on each call, so every access looks the controls up again.
    QTest::mouseClick(f.ui().btnAffichTabTools, Qt::LeftButton);
    f.w->show();
    const QModelIndex cell = f.ui().StringGrid1->model()->index(row, column);
    f.ui().StringGrid1->setCurrentIndex(cell);
    f.ui().StringGrid1->edit(cell);
    QPointer<QLineEdit> editor = f.ui().StringGrid1->findChild<QLineEdit *>();
    // QVERIFY returns only from this helper; badInput checks QTest::currentTestFailed afterwards
    // to stop the row.
    QVERIFY(editor);
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(editor.isNull());
    QTest::mouseClick(f.ui().btnAffichTabFeuille, Qt::LeftButton);
}
// Fills in the host and port fields and presses the button that sends the sheet. The rows then
// expect one error for a bad host or port.
void sendWith(WindowFixture &f, const QString &host, const QString &port)
{
    f.ui().EditHost->setText(host);
    f.ui().EditPort->setText(port);
    QTest::mouseClick(f.ui().btnprintFeuille, Qt::LeftButton);
}
// Turns on cumulative timing, queues one accepted answer of two texts for the next input dialog
// (minutes, then seconds, going by the row names), and clicks player 1's clock label to open that
// dialog.
void editDuration(WindowFixture &f, const QStringList &texts)
{
    QTest::mouseClick(f.ui().btnClockSum, Qt::LeftButton);
    // The answer must be queued before the click, because the dialog is asked for during the
    // click.
    f.dialogs.inputAnswers = {{true, texts}};
    QTest::mouseClick(f.ui().Chrono1Lbl, Qt::LeftButton);
}
}

class tst_bad_input : public QObject {
    Q_OBJECT
private slots:
    void badInput_data()
    {
        QTest::addColumn<Action>("before"); // done before the window starts
        QTest::addColumn<Action>("action"); // done after 7, 5 and 3 were played
        QTest::addColumn<QString>("message"); // start of the one error shown; empty: none
        QTest::addColumn<QString>("run");     // the run label afterwards
        QTest::addColumn<QString>("sheet");   // the sheet afterwards, in memory and on disk
        const Action none = [](WindowFixture &) {};
        // Player 1 made 7 and 3 and player 2 made 5, so player 2 is to play. Each run ended with
        // Return, so after these actions the run label reads -- whenever nothing new was typed.
        const QString played = QStringLiteral("(7,5) (3,-)");

        // Eleven nines are typed, but the run label keeps only nine of them and no error is shown.
        // The extra digits are dropped quietly.
        QTest::newRow("digit overflow") << none << Action([](WindowFixture &f) { f.type(QStringLiteral("99999999999")); })
                                        << "" << "999999999" << played;
        // Column 1 holds player 1's points and column 2 player 2's. The error means the cell keeps
        // its value, so the sheet stays as played.
        QTest::newRow("cell: letters") << none << Action([](WindowFixture &f) { editCell(f, 0, 1, QStringLiteral("12a")); })
                                       << "'12a' n'est pas une valeur entière correcte" << "--" << played;
        QTest::newRow("cell: decimal") << none << Action([](WindowFixture &f) { editCell(f, 0, 2, QStringLiteral("2,5")); })
                                       << "'2,5' n'est pas une valeur entière correcte" << "--" << played;
        // 3000000000 is above the largest signed 32-bit value, 2147483647, so it is refused like
        // text.
        QTest::newRow("cell: beyond 32 bits")
            << none << Action([](WindowFixture &f) { editCell(f, 0, 1, QStringLiteral("3000000000")); })
            << "'3000000000' n'est pas une valeur entière correcte" << "--" << played;
        QTest::newRow("duration: empty minutes")
            << none << Action([](WindowFixture &f) { editDuration(f, {QString(), QStringLiteral("5")}); })
            << "'' n'est pas une valeur entière correcte" << "--" << played;
        QTest::newRow("duration: text seconds")
            << none << Action([](WindowFixture &f) { editDuration(f, {QStringLiteral("2"), QStringLiteral("dix")}); })
            << "'dix' n'est pas une valeur entière correcte" << "--" << played;
        QTest::newRow("port: text")
            << none << Action([](WindowFixture &f) { sendWith(f, QStringLiteral("127.0.0.1"), QStringLiteral("port")); })
            << "'port' n'est pas une valeur entière correcte" << "--" << played;
        // 0 parses as an integer, so it gets a message of its own instead of the integer one.
        QTest::newRow("port: zero")
            << none << Action([](WindowFixture &f) { sendWith(f, QStringLiteral("127.0.0.1"), QStringLiteral("0")); })
            << "Le port 0" << "--" << played;
        QTest::newRow("host: empty") << none << Action([](WindowFixture &f) { sendWith(f, QString(), QStringLiteral("50000")); })
                                     << "Aucun serveur indiqué" << "--" << played;
        // The settings file holds words where numbers are expected, an empty key, a time not in
        // the expected form and a broken section header. The window must start with no error
        // dialog and use the default for each of these values.
        QTest::newRow("settings: garbage values give the defaults")
            << Action([](WindowFixture &f) {
                   writeFile(f.path(QStringLiteral("FeuilleMatch.ini")),
                             "[REMOTE]\nKeyOK=haut\nKeyPlus=\n[TEMPS]\nChrono1=12:00\nInChrono=oui\n[\nnimporte quoi\n");
               })
            << Action([](WindowFixture &f) {
                   QCOMPARE(f.session().settings().keyOK, 38);
                   QCOMPARE(f.session().settings().keyPlus, 37);
                   QCOMPARE(f.session().chrono(0), 0);
                   // Both timing buttons stay off, so InChrono=oui did not switch timing on.
                   QVERIFY(!f.ui().btnClock->isChecked() && !f.ui().btnClockSum->isChecked());
               })
            << "" << "--" << played;
        // 300 bytes of 0xFF stand where the backup is read at start. Exactly one file named with
        // .illisible- must keep those bytes unchanged, one error is shown, and 7, 5, 3 are then
        // played on a new sheet.
        QTest::newRow("damaged backup")
            << Action([](WindowFixture &f) { writeFile(f.backup(), QByteArray(300, '\xFF')); })
            << Action([](WindowFixture &f) {
                   const QStringList aside = QDir(f.dir.path()).entryList({QStringLiteral("*.illisible-*")});
                   QCOMPARE(aside.size(), 1);
                   QFile kept(f.path(aside.first()));
                   QVERIFY(kept.open(QIODevice::ReadOnly));
                   QCOMPARE(kept.readAll(), QByteArray(300, '\xFF'));
               })
            << "La feuille du match en cours ne peut pas être relue" << "--" << played;
        // A folder named like the history file means it cannot be opened. F2, answered Yes, must
        // then report that once and keep the sheet.
        QTest::newRow("history cannot be read")
            << Action([](WindowFixture &f) { QDir(f.dir.path()).mkdir(QStringLiteral("FeuilleMatch.txt")); })
            << Action([](WindowFixture &f) {
                   f.dialogs.answers = {DlgButton::Yes};
                   f.key(Qt::Key_F2);
               })
            << "Impossible d'ouvrir le fichier" << "--" << played;
        // With a folder in place of the backup, the validation of 4 cannot be saved and shows one
        // error. Once the folder is gone, the next validation saves the whole sheet, including the
        // inning that had only been kept in memory.
        QTest::newRow("backup cannot be written, then can again")
            << none
            << Action([](WindowFixture &f) {
                   QFile::remove(f.backup());
                   QDir(f.dir.path()).mkdir(QStringLiteral("FeuilleMatch.bin"));
                   f.type(QStringLiteral("4\n"));
                   // The validation completed in memory: the turn passed, the next inning is there.
                   QCOMPARE(f.sheet(), QStringLiteral("(7,5) (3,4) (-,-)"));
                   // True after player 2's validation, so the turn passed even though the save
                   // failed.
                   QVERIFY(f.session().joueur1());
                   QDir(f.dir.path()).rmdir(QStringLiteral("FeuilleMatch.bin"));
                   f.type(QStringLiteral("9\n")); // player 1's run of the next inning, saved with the rest
               })
            << "Impossible de créer le fichier" << "--" << "(7,5) (3,4) (9,-)";
    }
    void badInput()
    {
        QFETCH(Action, before);
        QFETCH(Action, action);
        QFETCH(QString, message);
        QFETCH(QString, run);
        QFETCH(QString, sheet);
        // Each row gets a fresh fixture with its own temporary folder, so files planted by one row
        // never reach another.
        WindowFixture f;
        before(f);
        f.start();
        f.play({7, 5, 3});
        action(f);
        // A failed check inside the action only left the lambda. Stopping here keeps later
        // comparisons from piling up on that first failure.
        if (QTest::currentTestFailed())
            return;
        QStringList errors;
        // Only error dialogs count; warnings and questions shown along the way are ignored.
        for (const auto &d : f.dialogs.shown) {
            if (d.kind == DlgKind::Error)
                errors << d.text;
        }
        if (message.isEmpty()) {
            QCOMPARE(errors, QStringList());
        } else {
            QCOMPARE(errors.size(), 1);
            // Compared with startsWith because the messages go on with details such as file names.
            // The full text is printed when it differs.
            QVERIFY2(errors.first().startsWith(message), qPrintable(errors.first()));
        }
        QCOMPARE(f.ui().lblSerie->text(), run);
        QCOMPARE(f.sheet(), sheet);
        // savedSheet rereads the backup file, so this checks that what is on disk matches what is
        // in memory at the end.
        QCOMPARE(f.savedSheet(), sheet);
    }
};

QTEST_MAIN(tst_bad_input)
#include "tst_bad_input.moc"
