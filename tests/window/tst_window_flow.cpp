// The inning flow through the real window: start-up, validation, undo, deletion, new
// match, names, and what reaches the backup file.
#include "WindowFixture.h"

#include <QDir>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

// Each slot builds its own WindowFixture, so no sheet, backup file or dialog answers carry over
// from one test to the next.
class tst_window_flow : public QObject {
    Q_OBJECT

    void toUtilities(WindowFixture &f)
    {
        // A failing QCOMPARE inside this helper only returns from the helper, so the calling test
        // goes on after a missed tab switch; check the sheet afterwards rather than relying on
        // this to stop the test.
        QTest::mouseClick(f.ui().btnAffichTabTools, Qt::LeftButton);
        QCOMPARE(f.ui().TabControl1->currentWidget(), f.ui().TabUtils);
    }
    void toScoreboard(WindowFixture &f)
    {
        QTest::mouseClick(f.ui().btnAffichTabFeuille, Qt::LeftButton);
        QCOMPARE(f.ui().TabControl1->currentWidget(), f.ui().TabAffichage);
    }
    // Rows are counted from 0 but the sheet's recNo from 1: selecting row 2 in
    // deleteInning_asksWithItsNumber moves recNo to 3. Column 1 is used so that the index is valid
    // on any row.
    void selectRow(WindowFixture &f, int row)
    {
        f.ui().StringGrid1->setCurrentIndex(f.ui().StringGrid1->model()->index(row, 1));
    }

private slots:
    // An empty folder gives one empty row written to the backup exactly once, player 1 to play, no
    // history file, no dialog, and "--" as the run.
    void firstStart_writesOneEmptyRowAtOnce()
    {
        WindowFixture f;
        f.start();
        QCOMPARE(f.sheet(), QStringLiteral("(-,-)"));
        QCOMPARE(f.session().backupWrites(), 1);
        QCOMPARE(f.savedSheet(), QStringLiteral("(-,-)"));
        QVERIFY(f.session().joueur1());
        QVERIFY(!QFile::exists(f.path(QStringLiteral("FeuilleMatch.txt"))));
        QCOMPARE(f.dialogs.count(), 0);
        QCOMPARE(f.ui().lblSerie->text(), QStringLiteral("--"));
    }

    // Only the two names made of a known file, ".zelvano-tmp-" and a suffix are removed; a dated
    // or short suffix, or another base name, is left. FeuilleMatch.bin is in the expected list
    // because the start writes a fresh backup.
    void startUp_removesTemporaryFilesLeftByACrash()
    {
        WindowFixture f;
        // Only the temporary files of our own durable writes go; names a person could
        // have chosen stay.
        const QStringList names{"FeuilleMatch.bin.zelvano-tmp-0123456789ab", "FeuilleMatch.txt.zelvano-tmp-abcdef012345",
                                "FeuilleMatch.bin.illisible-20261211", "FeuilleMatch.bin.Ab12Cd", "autre.bin.Ab12Cd"};
        for (const QString &n : names) {
            QFile file(f.path(n));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        f.start();
        const QStringList left = QDir(f.dir.path()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(left, (QStringList{"FeuilleMatch.bin", "FeuilleMatch.bin.Ab12Cd", "FeuilleMatch.bin.illisible-20261211",
                                    "autre.bin.Ab12Cd"}));
    }

    // After 7, 5 and 3 the reload shows two rows with the cursor on the second (recNo 2), player 2
    // to play, and no write, since nothing changed.
    void restart_loadsTheSheetWithoutSaving()
    {
        WindowFixture f;
        f.start();
        f.play({7, 5, 3});
        f.restart();
        QCOMPARE(f.sheet(), QStringLiteral("(7,5) (3,-)"));
        QCOMPARE(f.session().backupWrites(), 0);
        QVERIFY(!f.session().joueur1());
        QCOMPARE(f.session().sheet().recNo(), 2);
    }

    // The writes column is counted from after the start. From the rows: the first run of an inning
    // costs 1 write, closing the inning 2 ("7\n\n" gives 1 + 2 = 3), undoing inside an inning 1,
    // undoing back over an inning boundary 2 ("7\n5\n\b" gives 3 + 2 = 5), and digit edits none
    // ("57\b\n" gives 1).
    void keys_changeTheSheet_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("writes"); // backup rewrites caused by the keys
        // Whose turn it is after the keys: true means the first player is to play.
        QTest::addColumn<bool>("joueur1");
        QTest::newRow("player 1 validates 7") << "7\n" << "(7,-)" << 1 << false;
        QTest::newRow("player 2 validates nothing") << "7\n\n" << "(7,0) (-,-)" << 3 << true;
        QTest::newRow("undo after player 1") << "7\n\b" << "(-,-)" << 2 << true;
        QTest::newRow("undo at the start of inning 2") << "7\n5\n\b" << "(7,-)" << 5 << false;
        QTest::newRow("undo on a fresh sheet does nothing") << "\b" << "(-,-)" << 0 << true;
        QTest::newRow("undos walk back to the fresh sheet") << "7\n5\n3\n\b\b\b" << "(-,-)" << 8 << true;
        QTest::newRow("backspace drops a digit first") << "57\b\n" << "(5,-)" << 1 << false;
        QTest::newRow("zero is an ordinary run") << "0\n0\n" << "(0,0) (-,-)" << 3 << true;
    }
    // The shown sheet, the sheet read back from the backup and the write count are compared, so a
    // change that is drawn but not saved fails here.
    void keys_changeTheSheet()
    {
        QFETCH(QString, keys);
        QFETCH(QString, sheet);
        QFETCH(int, writes);
        QFETCH(bool, joueur1);
        WindowFixture f;
        f.start();
        const int before = f.session().backupWrites();
        f.type(keys);
        QCOMPARE(f.sheet(), sheet);
        QCOMPARE(f.savedSheet(), sheet);
        QCOMPARE(f.session().backupWrites() - before, writes);
        QCOMPARE(f.session().joueur1(), joueur1);
        // Whatever the keys, the cursor ends on the last record.
        QCOMPARE(f.session().sheet().recNo(), f.session().sheet().recordCount());
    }

    // Colours are compared as ARGB values. At the start the first rectangle has the 0xFFF4EDED
    // fill and a solid stroke; after player 1's run of 4 it takes the 0xFF23221D fill without a
    // stroke, and the second rectangle and the run panel take 0xFFE5E54F.
    void turnDisplay_followsThePlayer()
    {
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        QCOMPARE(ui.Rectangle1->fill(), 0xFFF4EDEDu);
        QVERIFY(ui.Rectangle1->strokeSolid());
        QCOMPARE(ui.Rectangle2->fill(), 0xFF23221Du);
        QVERIFY(!ui.Rectangle2->strokeSolid());
        QCOMPARE(ui.Nom1Lbl->fontColor(), 0xFF000000u);
        QCOMPARE(ui.Nom2Lbl->fontColor(), 0xFFE5E54Fu);
        f.play({4});
        QCOMPARE(ui.Rectangle1->fill(), 0xFF23221Du);
        QVERIFY(!ui.Rectangle1->strokeSolid());
        QCOMPARE(ui.Rectangle2->fill(), 0xFFE5E54Fu);
        QCOMPARE(ui.RectangleSerieLbl->fill(), 0xFFE5E54Fu);
        QCOMPARE(ui.Total1Lbl->fontColor(), 0xFFF4EDEDu);
        QCOMPARE(ui.Chrono2Lbl->fontColor(), 0xFF000000u);
        QCOMPARE(ui.Moyenne1Lbl->fontColor(), 0xFFF4EDEDu);
        QCOMPARE(ui.Serie2Lbl->fontColor(), 0xFFE5E54Fu);
    }

    void newMatch_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("answered No") << false;
        QTest::newRow("answered Yes") << true;
    }
    // The typed but unvalidated "3" and a set chrono check what the answer keeps: No leaves both,
    // Yes clears the run display and sets the chrono back to zero.
    void newMatch()
    {
        QFETCH(bool, yes);
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        f.play({7, 5});
        w.session().setCumulativeTime(0, 12000);
        f.type(QStringLiteral("3"));
        f.dialogs.answers = {yes ? DlgButton::Yes : DlgButton::No};
        // F2 asks exactly one question before anything is cleared.
        f.key(Qt::Key_F2);
        QCOMPARE(f.dialogs.count(), 1);
        QCOMPARE(f.dialogs.last()->text, QStringLiteral("Effacer les données actuelles ?"));
        QCOMPARE(f.dialogs.last()->kind, DlgKind::Information);
        QCOMPARE(f.dialogs.last()->buttons, (std::vector<DlgButton>{DlgButton::Yes, DlgButton::No}));
        QVERIFY(f.dialogs.last()->defaultButton == DlgButton::No); // Enter out of habit keeps the sheet
        // The history file is written only when Yes is answered.
        const QString history = f.path(QStringLiteral("FeuilleMatch.txt"));
        if (!yes) {
            QCOMPARE(f.sheet(), QStringLiteral("(7,5) (-,-)"));
            QCOMPARE(ui.lblSerie->text(), QStringLiteral("3"));
            QVERIFY(!QFile::exists(history));
            return;
        }
        QCOMPARE(f.sheet(), QStringLiteral("(-,-)"));
        QCOMPARE(f.savedSheet(), QStringLiteral("(-,-)"));
        QCOMPARE(ui.lblSerie->text(), QStringLiteral("--"));
        QCOMPARE(w.session().chrono(0), 0);
        QCOMPARE(ui.Chrono1Lbl->text(), QStringLiteral("00:00"));
        QCOMPARE(ui.Chrono2Lbl->text(), QStringLiteral("00:00"));
        QVERIFY(w.session().joueur1());
        QFile h(history);
        QVERIFY(h.open(QIODevice::ReadOnly));
        // Each line ends in CR CR LF; the header holds the two names and a timestamp, and the
        // empty (-,-) row becomes a lone tab.
        QCOMPARE(h.readAll(), QByteArray("Joueur 1\tJoueur 2\t05/03/2016 14:05\r\r\n7\t5\r\r\n\t\r\r\n"));
    }

    // Two dialogs are expected: the F2 question, then the error. Since the history could not be
    // written, the sheet and the turn stay as they were.
    void newMatch_failingHistory_keepsTheSheet()
    {
        WindowFixture f;
        f.start();
        f.play({7});
        // A folder where the history file should be: it can be neither read nor written.
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("FeuilleMatch.txt")));
        f.dialogs.answers = {DlgButton::Yes};
        f.key(Qt::Key_F2);
        QCOMPARE(f.dialogs.count(), 2);
        QCOMPARE(f.dialogs.last()->kind, DlgKind::Error);
        QVERIFY2(f.dialogs.last()->text.startsWith(QStringLiteral("Impossible d'ouvrir le fichier")),
                 qPrintable(f.dialogs.last()->text));
        QCOMPARE(f.sheet(), QStringLiteral("(7,-)"));
        QVERIFY(!f.session().joueur1());
    }

    // Entering the utilities puts the cursor on record 1. The answers No then Yes make the first
    // click refuse the deletion and the second accept it.
    void deleteInning_asksWithItsNumber()
    {
        WindowFixture f;
        f.start();
        f.play({1, 2, 3, 4, 5, 6, 7});
        toUtilities(f);
        QCOMPARE(f.session().sheet().recNo(), 1);
        selectRow(f, 2);
        QCOMPARE(f.session().sheet().recNo(), 3);
        f.dialogs.answers = {DlgButton::No, DlgButton::Yes};
        QTest::mouseClick(f.ui().btnDel, Qt::LeftButton);
        QCOMPARE(f.dialogs.last()->text, QStringLiteral("Supprimer la reprise 3 ?"));
        QVERIFY(f.dialogs.last()->defaultButton == DlgButton::No);
        QCOMPARE(f.sheet(), QStringLiteral("(1,2) (3,4) (5,6) (7,-)"));
        QTest::mouseClick(f.ui().btnDel, Qt::LeftButton);
        QCOMPARE(f.sheet(), QStringLiteral("(1,2) (3,4) (7,-)"));
        QCOMPARE(f.savedSheet(), QStringLiteral("(1,2) (3,4) (7,-)"));
    }

    // Deleting the last inning of (7,5) (3,-) leaves (7,5). The next run, 4, replaces player 2's 5
    // in that row and opens a new inning, so the turn is worked out from the row.
    void deleteLastInning_thenScoreboard_derivesPlayer2()
    {
        WindowFixture f;
        f.start();
        f.play({7, 5, 3});
        toUtilities(f);
        selectRow(f, 1);
        f.dialogs.answers = {DlgButton::Yes};
        QTest::mouseClick(f.ui().btnDel, Qt::LeftButton);
        QCOMPARE(f.sheet(), QStringLiteral("(7,5)"));
        QVERIFY(!f.session().joueur1()); // unchanged until the scoreboard shows again
        toScoreboard(f);
        QVERIFY(!f.session().joueur1());
        f.play({4});
        QCOMPARE(f.sheet(), QStringLiteral("(7,4) (-,-)"));
        QVERIFY(f.session().joueur1());
    }

    // With zero records btnDel shows no question, and going back to the scoreboard gives player 1
    // the turn; the first validation then creates the row.
    void deleteOnlyRow_thenValidation_createsTheRow()
    {
        WindowFixture f;
        f.start();
        toUtilities(f);
        f.dialogs.answers = {DlgButton::Yes};
        QTest::mouseClick(f.ui().btnDel, Qt::LeftButton);
        QCOMPARE(f.session().sheet().recordCount(), 0);
        const int shown = f.dialogs.count();
        QTest::mouseClick(f.ui().btnDel, Qt::LeftButton); // nothing to ask on an empty sheet
        QCOMPARE(f.dialogs.count(), shown);
        toScoreboard(f);
        QVERIFY(f.session().joueur1());
        f.play({6});
        QCOMPARE(f.sheet(), QStringLiteral("(6,-)"));
        QCOMPARE(f.savedSheet(), QStringLiteral("(6,-)"));
    }

    // The first input is accepted with an empty text and clears Nom2; the second is cancelled, so
    // its "Ignoré" is dropped and Nom1 keeps its name. The dialog opens with the current name
    // filled in.
    void nameDialog_acceptsAnEmptyName()
    {
        WindowFixture f;
        f.start();
        f.dialogs.inputAnswers = {{true, {QString()}}, {false, {QStringLiteral("Ignoré")}}};
        QTest::mouseClick(f.ui().Nom2Lbl, Qt::LeftButton);
        QVERIFY(f.dialogs.last()->isInput);
        QCOMPARE(f.dialogs.last()->text, QStringLiteral("Saisir le nom du joueur"));
        QCOMPARE(f.dialogs.last()->prompts, QStringList{QStringLiteral("Nom :")});
        QCOMPARE(f.dialogs.last()->values, QStringList{QStringLiteral("Joueur 2")});
        QCOMPARE(f.ui().Nom2Lbl->text(), QString());
        QTest::mouseClick(f.ui().Nom1Lbl, Qt::LeftButton);
        QCOMPARE(f.ui().Nom1Lbl->text(), QStringLiteral("Joueur 1"));
    }

    // The swap is allowed while the sheet is still in inning 1, even after player 1 has validated
    // a run; from inning 2 on, F3 changes nothing. The sheet itself is never changed.
    void f3_swapsNamesOnlyInTheFirstInning_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("swapped");
        QTest::newRow("fresh sheet") << "" << true;
        QTest::newRow("player 1 has played") << "8\n" << true;
        QTest::newRow("second inning") << "8\n2\n" << false;
    }
    void f3_swapsNamesOnlyInTheFirstInning()
    {
        QFETCH(QString, keys);
        QFETCH(bool, swapped);
        WindowFixture f;
        f.start();
        f.type(keys);
        const QString sheet = f.sheet();
        f.key(Qt::Key_F3);
        QCOMPARE(f.ui().Nom1Lbl->text(), swapped ? QStringLiteral("Joueur 2") : QStringLiteral("Joueur 1"));
        QCOMPARE(f.ui().Nom2Lbl->text(), swapped ? QStringLiteral("Joueur 1") : QStringLiteral("Joueur 2"));
        QCOMPARE(f.sheet(), sheet);
    }

    // A text file, an empty file and a backup cut off after six bytes must all count as
    // unreadable.
    void unreadableBackup_isKeptAsideAndAFreshSheetOpens_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("foreign file") << QByteArray("Joueur 1\tJoueur 2\r\n7\t5\r\n");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("truncated backup") << QByteArray("ZVFM\x00\x01", 6);
    }
    // The bad file is moved under a name starting with FeuilleMatch.bin.illisible-, kept byte for
    // byte and named in the error. A fresh sheet then opens and is saved in its place.
    void unreadableBackup_isKeptAsideAndAFreshSheetOpens()
    {
        QFETCH(QByteArray, bytes);
        WindowFixture f;
        {
            QFile b(f.backup());
            QVERIFY(b.open(QIODevice::WriteOnly));
            b.write(bytes);
        }
        f.start();
        QCOMPARE(f.dialogs.count(), 1);
        QCOMPARE(f.dialogs.last()->kind, DlgKind::Error);
        QVERIFY(f.dialogs.last()->text.contains(QStringLiteral("ne peut pas être relue")));
        const QStringList aside = QDir(f.dir.path()).entryList({QStringLiteral("FeuilleMatch.bin.illisible-*")});
        QCOMPARE(aside.size(), 1);
        QFile kept(f.path(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
        QVERIFY(f.dialogs.last()->text.contains(aside.first()));
        QCOMPARE(f.sheet(), QStringLiteral("(-,-)"));
        QCOMPARE(f.savedSheet(), QStringLiteral("(-,-)"));
    }

    // With a folder at the backup's path the save fails after the run of 9: one error naming the
    // path, yet the run is kept on the sheet and counts in the total (7 + 9 = 16).
    void failedSave_keepsTheChange_andTheNextSaveWritesAll()
    {
        WindowFixture f;
        f.start();
        f.play({7, 5});
        // The backup's place is taken by a folder: the save fails, as in a read-only folder.
        QVERIFY(QFile::remove(f.backup()));
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("FeuilleMatch.bin")));
        f.play({9});
        QCOMPARE(f.dialogs.count(), 1);
        QCOMPARE(f.dialogs.last()->kind, DlgKind::Error);
        QVERIFY(f.dialogs.last()->text.contains(f.backup()));
        QCOMPARE(f.sheet(), QStringLiteral("(7,5) (9,-)"));
        QVERIFY(!f.session().joueur1()); // the failed save ended nothing but itself: the turn passed
        QCOMPARE(f.ui().Total1Lbl->text(), QStringLiteral("16"));
        QVERIFY(QDir(f.dir.path()).rmdir(QStringLiteral("FeuilleMatch.bin")));
        // Once the folder is gone, the next save writes the whole sheet, including the 9 whose own
        // save failed.
        f.play({4});
        QCOMPARE(f.sheet(), QStringLiteral("(7,5) (9,4) (-,-)"));
        QCOMPARE(f.savedSheet(), QStringLiteral("(7,5) (9,4) (-,-)"));
    }
};

// The class is declared in this .cpp with Q_OBJECT, so the moc output must be included here;
// QTEST_MAIN runs every private slot, and the *_data slots feed the slots of the same name.
QTEST_MAIN(tst_window_flow)
#include "tst_window_flow.moc"
