// The window's composition, adaptive layout, pages, innings grid and time controls.
#include "WindowFixture.h"
#include "ScoreLayout.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

// Drives the main window through its widgets and session: control names, header and scoreboard
// geometry at given sizes, page switching, the innings grid's editor, and the timing modes.
class tst_window_ui : public QObject {
    Q_OBJECT

    static void showAt(TMainFrm &w, QSize size)
    {
        // Resizes, shows and waits until the window is exposed. It then retries until the
        // background below the 48-pixel header bar has the whole remaining height, so later
        // geometry checks see the adaptive layout already applied.
        w.resize(size);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(WindowUi(w).RectangleFondTab->height(), size.height() - 48);
    }

private slots:
    // Looks up each control by object name; QVERIFY2 reports any name it cannot find. The tab bar
    // is hidden, so the header buttons tested below are what switch pages. The remote radios show
    // their key code in brackets.
    void everyDocumentedControlIsThere()
    {
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        const char *names[] = {"HeaderToolBar", "btnStart", "btnAffichTabTools", "btnAffichTabFeuille", "btnClock",
                               "btnClockSum", "btnPrint", "TabControl1", "TabAffichage", "TabUtils",
                               "RectangleFondTab", "LayoutGauche", "Rectangle1", "Nom1Lbl", "Total1Lbl", "Chrono1Lbl",
                               "Moyenne1Lbl", "Serie1Lbl", "AutresStatsLbl", "LayoutDroite", "Rectangle2", "Nom2Lbl",
                               "Total2Lbl", "Chrono2Lbl", "Moyenne2Lbl", "Serie2Lbl", "LayoutCentre", "LayoutChrono",
                               "LayoutImgChrono", "imgPauseChrono", "ImgPlayChrono", "lblChronoPoint", "ReprisesLbl",
                               "LayoutSerieLbl", "RectangleSerieLbl", "lblSerie", "btnDec", "btnAdd", "btnSetSerie",
                               "LayoutGrid", "StringGrid1", "btnDel", "Splitter1", "ScrollBox1", "LayoutTelecommande",
                               "LayoutWifi", "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                               "RadioPlus", "RadioMoins", "RadioOK", "RadioChrono", "RectTestRemote", "lblKeyTest",
                               "btnAffecteRemote", "EditHost", "EditPort", "RadioFeuilleEnCours",
                               "RadioFeuillesArchive", "btnprintFeuille"};
        for (const char *n : names)
            QVERIFY2(w.findChild<QObject *>(QString::fromLatin1(n)), n);
        QCOMPARE(w.windowTitle(), QStringLiteral("Zelvano"));
        QCOMPARE(ui.btnStart->text(), QStringLiteral("Nouveau match"));
        QCOMPARE(ui.btnDel->text(), QStringLiteral("supprimer reprise"));
        QCOMPARE(ui.Label1->text(), QStringLiteral("Backup : ") + QDir::toNativeSeparators(f.backup()));
        QVERIFY(ui.TabControl1->tabBar()->isHidden());
        QVERIFY(ui.btnAffichTabFeuille->isChecked());
        QCOMPARE(ui.RadioPlus->text(), QStringLiteral("Plus 1 (37)"));
        QCOMPARE(ui.RadioChrono->text(), QStringLiteral("Chrono (40)"));
        QVERIFY(ui.RadioFeuilleEnCours->isChecked());
    }

    // The header bar: "Nouveau match" at a fixed place on the left, the icon buttons from
    // the right edge, whatever the width.
    void headerBar_placesItsButtons_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("design size") << QSize(793, 546);
        QTest::newRow("1280 x 720") << QSize(1280, 720);
    }
    void headerBar_placesItsButtons()
    {
        QFETCH(QSize, window);
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        showAt(w, window);
        const int W = window.width();
        // Only the start button has a fixed place. The icon buttons are 80 by 48 and counted from
        // the right edge W: tools at W-80, sheet at W-160, clock at W-320, clock sum at W-400 and
        // print at W-560. This leaves empty 80-pixel slots at W-240 and W-480. At the design width
        // of 793, print starts at x = 233.
        QCOMPARE(ui.btnStart->geometry(), QRect(9, 8, 129, 30));
        QCOMPARE(ui.btnAffichTabTools->geometry(), QRect(W - 80, 0, 80, 48));
        QCOMPARE(ui.btnAffichTabFeuille->geometry(), QRect(W - 160, 0, 80, 48));
        QCOMPARE(ui.btnClock->geometry(), QRect(W - 320, 0, 80, 48));
        QCOMPARE(ui.btnClockSum->geometry(), QRect(W - 400, 0, 80, 48));
        QCOMPARE(ui.btnPrint->geometry(), QRect(W - 560, 0, 80, 48));
    }

    void layout_followsTheWindowSize_data()
    {
        QTest::addColumn<QSize>("window");
        // Both rows keep the same relations. A is 40% of the width, truncated (793 * 0.4 = 317.2
        // gives 317). B is half the background height ((546 - 48) / 2 = 249). C, the run panel's
        // height, is half of B rounded down (124). The buttons' y offset equals D, half of C.
        QTest::addColumn<QList<int>>("sizes"); // A B C D E F
        QTest::addColumn<QRect>("panel");      // run panel, in the background's coordinates
        QTest::addColumn<QList<QPoint>>("buttons"); // dec, add, set relative to the panel
        QTest::newRow("design size") << QSize(793, 546) << QList<int>{317, 249, 124, 62, 99, 50}
                                     << QRect(293, 350, 207, 124)
                                     << QList<QPoint>{{-90, 62}, {249, 62}, {386, 62}};
        QTest::newRow("full HD") << QSize(1920, 1080) << QList<int>{768, 516, 258, 129, 206, 103}
                                 << QRect(711, 750, 499, 258)
                                 << QList<QPoint>{{-218, 129}, {669, 129}, {934, 129}};
    }
    void layout_followsTheWindowSize()
    {
        QFETCH(QSize, window);
        QFETCH(QList<int>, sizes);
        QFETCH(QRect, panel);
        QFETCH(QList<QPoint>, buttons);
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        showAt(w, window);
        QCOMPARE(ui.LayoutGauche->width(), sizes[0]);
        QCOMPARE(ui.LayoutDroite->width(), sizes[0]);
        QCOMPARE(ui.Rectangle1->height(), sizes[1]);
        QCOMPARE(ui.Rectangle2->height(), sizes[1]);
        QCOMPARE(ui.RectangleSerieLbl->height(), sizes[2]);
        // These four labels share height D and pixel size F. The totals and the innings count use
        // E, and the run label uses qRound(E * 0.8), which is qRound(79.2) = 79 at the design
        // size.
        for (QWidget *l : {static_cast<QWidget *>(ui.Nom1Lbl), static_cast<QWidget *>(ui.Moyenne2Lbl),
                           static_cast<QWidget *>(ui.AutresStatsLbl), static_cast<QWidget *>(ui.lblChronoPoint)}) {
            QCOMPARE(l->height(), sizes[3]);
            QCOMPARE(l->font().pixelSize(), sizes[5]);
        }
        QCOMPARE(ui.Total1Lbl->font().pixelSize(), sizes[4]);
        QCOMPARE(ui.ReprisesLbl->font().pixelSize(), sizes[4]);
        QCOMPARE(ui.lblSerie->font().pixelSize(), qRound(sizes[4] * 0.8));
        QCOMPARE(ui.RectangleSerieLbl->geometry(), panel);
        // Offsets are relative to the panel. At the design size btnDec starts left of it and
        // btnAdd starts at x 249, past the panel's 207-pixel width, both at half the panel's
        // height.
        QCOMPARE(ui.btnDec->pos() - ui.RectangleSerieLbl->pos(), buttons[0]);
        QCOMPARE(ui.btnAdd->pos() - ui.RectangleSerieLbl->pos(), buttons[1]);
        QCOMPARE(ui.btnSetSerie->pos() - ui.RectangleSerieLbl->pos(), buttons[2]);
        // Nothing of the scoreboard falls off the window.
        const QRect fond = ui.RectangleFondTab->rect();
        // Each widget sits inside nested layouts, so its origin is mapped into the background's
        // coordinates before the containment test.
        for (QWidget *c : {static_cast<QWidget *>(ui.RectangleSerieLbl), static_cast<QWidget *>(ui.btnDec),
                           static_cast<QWidget *>(ui.btnSetSerie), static_cast<QWidget *>(ui.ReprisesLbl)})
            QVERIFY2(fond.contains(QRect(c->mapTo(ui.RectangleFondTab, QPoint(0, 0)), c->size())),
                     qPrintable(c->objectName()));
    }

    void runButtons_areClickableOutsideThePanel()
    {
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        showAt(w, QSize(793, 546));
        // childAt at each button's centre must return the button itself, so no sibling such as the
        // panel covers that point; btnAdd alone is exempt from the centre-outside-panel check.
        for (QToolButton *b : {ui.btnDec, ui.btnAdd, ui.btnSetSerie}) {
            const QPoint centre = b->mapTo(&w, b->rect().center());
            QVERIFY(!ui.RectangleSerieLbl->geometry().contains(b->geometry().center()) || b == ui.btnAdd);
            QCOMPARE(w.childAt(centre), static_cast<QWidget *>(b));
        }
        // Two increments and one decrement leave the pending run at 1. btnSetSerie then records it
        // for player 1, which f.sheet() shows as one inning (player 1, player 2), with - for no
        // entry yet.
        QTest::mouseClick(ui.btnAdd, Qt::LeftButton);
        QTest::mouseClick(ui.btnAdd, Qt::LeftButton);
        QTest::mouseClick(ui.btnDec, Qt::LeftButton);
        QCOMPARE(ui.lblSerie->text(), QStringLiteral("1"));
        QTest::mouseClick(ui.btnSetSerie, Qt::LeftButton);
        QCOMPARE(f.sheet(), QStringLiteral("(1,-)"));
    }

    void pages_utilitiesSelectsTheFirstRow_andBackDerivesTheTurn()
    {
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        // Runs 3 and 4 complete inning 1, so it is player 1's turn in inning 2.
        f.play({3, 4});
        QTest::mouseClick(ui.btnAffichTabTools, Qt::LeftButton);
        QCOMPARE(ui.TabControl1->currentWidget(), ui.TabUtils);
        QVERIFY(!ui.btnAffichTabFeuille->isChecked());
        // Opening the utilities page puts the sheet's cursor on record 1 and the grid on row 0.
        QCOMPARE(w.session().sheet().recNo(), 1);
        QCOMPARE(ui.StringGrid1->currentIndex().row(), 0);
        // The radio choice and the key-test tag and text are set here, to show that going back to
        // the sheet page resets them to unchecked and 0.
        ui.RadioPlus->setChecked(true);
        ui.lblKeyTest->setTag(38);
        ui.lblKeyTest->setText(QStringLiteral("38"));
        // Player 1 of inning 2 recorded from the grid: the turn kept (player 1) is now wrong
        // on purpose, and the page change derives it again.
        QVERIFY(!w.session().gridEdit(1, InningsTable::Pts1, 5).refused);
        QVERIFY(w.session().joueur1());
        QTest::mouseClick(ui.btnAffichTabFeuille, Qt::LeftButton);
        QCOMPARE(ui.TabControl1->currentWidget(), ui.TabAffichage);
        // Back on the sheet page the turn is derived from the entries. Player 1 of inning 2 has
        // played, so it is player 2's turn, at record 2.
        QVERIFY(!w.session().joueur1());
        QCOMPARE(w.session().sheet().recNo(), 2);
        QVERIFY(!ui.RadioPlus->isChecked());
        QCOMPARE(ui.lblKeyTest->tag(), 0);
        QCOMPARE(ui.lblKeyTest->text(), QStringLiteral("0"));
        // RadioChrono keeps its state across page changes.
        QTest::mouseClick(ui.btnAffichTabTools, Qt::LeftButton);
        ui.RadioChrono->setChecked(true);
        QTest::mouseClick(ui.btnAffichTabFeuille, Qt::LeftButton);
        QVERIFY(ui.RadioChrono->isChecked());
    }

    void pages_clickingThePressedButtonChangesNothing()
    {
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        // Player 1's run recorded behind the turn's back: a page change would correct it.
        QVERIFY(!w.session().gridEdit(0, InningsTable::Pts1, 7).refused);
        QVERIFY(w.session().joueur1());
        // The sheet button is already checked, so this click neither unchecks it nor derives the
        // turn again: joueur1() stays true although player 1's run is recorded.
        QTest::mouseClick(ui.btnAffichTabFeuille, Qt::LeftButton);
        QVERIFY(ui.btnAffichTabFeuille->isChecked());
        QCOMPARE(ui.TabControl1->currentWidget(), ui.TabAffichage);
        QVERIFY(w.session().joueur1());
    }

    void grid_showsInningNumbers()
    {
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        // Player 1 plays 9, 0, 4 and player 2 plays 9, 0, which makes 3 rows. Column 0 holds the
        // 1-based inning number.
        f.play({9, 9, 0, 0, 4});
        QAbstractItemModel *m = ui.StringGrid1->model();
        QCOMPARE(m->rowCount(), 3);
        for (int r = 0; r < 3; ++r)
            QCOMPARE(m->index(r, 0).data().toString(), QString::number(r + 1));
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Reprise"));
        QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Pts1"));
        QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Pts2"));
    }

    void grid_cellEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("message");
        // After playing 3, 4, 5 the sheet is (3,4) (5,-). The edited cell is row 0, column 2,
        // which is player 2's points in inning 1. An empty text clears it to -, and 1O, with a
        // letter O, is refused and leaves 4.
        QTest::newRow("a number") << "12" << "(3,12) (5,-)" << "";
        QTest::newRow("empty clears") << "" << "(3,-) (5,-)" << "";
        QTest::newRow("not an integer") << "1O" << "(3,4) (5,-)" << "'1O' n'est pas une valeur entière correcte";
    }
    void grid_cellEdit()
    {
        QFETCH(QString, text);
        QFETCH(QString, sheet);
        QFETCH(QString, message);
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        showAt(w, QSize(793, 546));
        f.play({3, 4, 5});
        QTest::mouseClick(ui.btnAffichTabTools, Qt::LeftButton);
        // The count of backup writes shows that a valid edit writes once and a refused one not at
        // all.
        const int writes = w.session().backupWrites();
        const QModelIndex cell = ui.StringGrid1->model()->index(0, 2);
        ui.StringGrid1->setCurrentIndex(cell);
        ui.StringGrid1->edit(cell);
        auto *editor = ui.StringGrid1->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->setText(text);
        // The QPointer becomes null once the view deletes the editor, which tells the wait below
        // that the edit is over.
        QPointer<QLineEdit> open = editor;
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(open.isNull()); // the view commits and closes the editor from its event queue
        QCOMPARE(f.sheet(), sheet);
        QCOMPARE(f.savedSheet(), sheet);
        if (message.isEmpty()) {
            QCOMPARE(w.session().backupWrites(), writes + 1);
            // Player 2 has only this inning, so the total equals the entered value. An empty entry
            // leaves the total blank, as for a player with no entry.
            QCOMPARE(ui.Total2Lbl->text(), text.isEmpty() ? QString() : text);
            QCOMPARE(f.dialogs.count(), 0);
        } else {
            QCOMPARE(w.session().backupWrites(), writes);
            QCOMPARE(f.dialogs.count(), 1);
            QCOMPARE(f.dialogs.last()->text, message);
        }
    }

    void grid_editOpenAtClose_isPosted()
    {
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        showAt(w, QSize(793, 546));
        // Inning 1 is complete, so the sheet also holds an empty inning 2, shown as (-,-).
        f.play({3, 4});
        QTest::mouseClick(ui.btnAffichTabTools, Qt::LeftButton);
        const QModelIndex cell = ui.StringGrid1->model()->index(0, 1);
        ui.StringGrid1->setCurrentIndex(cell);
        ui.StringGrid1->edit(cell);
        auto *editor = ui.StringGrid1->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->setText(QStringLiteral("15"));
        // Closing the window while the editor is still open commits the pending 15 into player 1's
        // cell of inning 1 and saves it.
        w.close();
        QCOMPARE(f.savedSheet(), QStringLiteral("(15,4) (-,-)"));
        f.w.reset(); // and destroying the window afterwards neither crashes nor saves again
        QCOMPARE(f.savedSheet(), QStringLiteral("(15,4) (-,-)"));
    }

    void gridEditOpenAtDestruction_isDropped()
    {
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        showAt(w, QSize(793, 546));
        f.play({3, 4});
        QTest::mouseClick(ui.btnAffichTabTools, Qt::LeftButton);
        const QModelIndex cell = ui.StringGrid1->model()->index(0, 2);
        ui.StringGrid1->setCurrentIndex(cell);
        ui.StringGrid1->edit(cell);
        auto *editor = ui.StringGrid1->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->setText(QStringLiteral("8"));
        // Destroying the window without closing it drops the open editor's 8, so the saved sheet
        // keeps player 2's 4.
        f.w.reset();
        QCOMPARE(f.savedSheet(), QStringLiteral("(3,4) (-,-)"));
    }

    void clockButtons_setTheTimingMode()
    {
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        // Sums up the timing mode. It shows which clock button is checked, whether the session's
        // timing is enabled, whether the lap label and play/pause images are visible, and whether
        // the per-player sums are visible; the expected strings show each flag as 0 or 1.
        auto state = [&w, &ui] {
            return QStringLiteral("%1%2 on=%3 lap=%4 sums=%5")
                .arg(ui.btnClock->isChecked() ? "C" : "-", ui.btnClockSum->isChecked() ? "S" : "-")
                .arg(w.session().run().EnabledChrono())
                .arg(!ui.lblChronoPoint->isHidden() && !ui.LayoutImgChrono->isHidden())
                .arg(!ui.Chrono1Lbl->isHidden() && !ui.Chrono2Lbl->isHidden());
        };
        QCOMPARE(state(), QStringLiteral("-- on=0 lap=0 sums=0"));
        // The clock button alone shows the lap at 00:00 but not the sums.
        QTest::mouseClick(ui.btnClock, Qt::LeftButton);
        QCOMPARE(state(), QStringLiteral("C- on=1 lap=1 sums=0"));
        QCOMPARE(ui.lblChronoPoint->text(), QStringLiteral("00:00"));
        QTest::mouseClick(ui.ImgPlayChrono, Qt::LeftButton); // running
        QVERIFY(!w.session().run().PausedChrono());
        QVERIFY(ui.ImgPlayChrono->isHidden());
        QVERIFY(!ui.imgPauseChrono->isHidden());
        // The two buttons are exclusive: checking the sum button unchecks the clock button and
        // shows both the lap and the sums.
        QTest::mouseClick(ui.btnClockSum, Qt::LeftButton);
        QCOMPARE(state(), QStringLiteral("-S on=1 lap=1 sums=1"));
        QVERIFY(w.session().run().PausedChrono()); // every switch restarts the lap, paused
        QVERIFY(!ui.ImgPlayChrono->isHidden());
        QVERIFY(ui.imgPauseChrono->isHidden());
        QTest::mouseClick(ui.btnClockSum, Qt::LeftButton);
        // Clicking the checked sum button again turns timing off altogether.
        QCOMPARE(state(), QStringLiteral("-- on=0 lap=0 sums=0"));
    }

    void timing_creditsTheRunToThePlayer()
    {
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        // Timing starts paused, hence the * key to resume it.
        QTest::mouseClick(ui.btnClockSum, Qt::LeftButton);
        f.key(Qt::Key_Asterisk, Qt::NoModifier, QStringLiteral("*")); // resume
        QVERIFY(!w.session().run().PausedChrono());
        f.clockMs += 12000;
        f.type(QStringLiteral("3"));
        f.clockMs += 8000;
        f.type(QStringLiteral("1"));
        f.clockMs += 11000;
        // The 12 s and 8 s up to the last digit go to player 1 (20000 ms); the 11 s between that
        // digit and Return go to neither player.
        f.key(Qt::Key_Return);
        QCOMPARE(w.session().chrono(0), 20000);
        QCOMPARE(ui.Chrono1Lbl->text(), QStringLiteral("00:20"));
        f.clockMs += 9000;
        f.key(Qt::Key_Return); // no point: the lap is credited
        // Player 2's lap therefore starts at the Return: 9000 ms, not 20000.
        QCOMPARE(w.session().chrono(1), 9000);
        f.key(Qt::Key_Asterisk, Qt::NoModifier, QStringLiteral("*"));
        QVERIFY(w.session().run().PausedChrono());
    }

    void lapLabel_asksBeforeRestarting()
    {
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        QTest::mouseClick(ui.lblChronoPoint, Qt::LeftButton); // timing off: nothing
        QCOMPARE(f.dialogs.count(), 0);
        QTest::mouseClick(ui.btnClock, Qt::LeftButton);
        f.key(Qt::Key_Asterisk, Qt::NoModifier, QStringLiteral("*"));
        f.clockMs += 5000;
        // tickLap refreshes the lap label from the fixture's clock, here 5 s after resuming.
        w.session().tickLap();
        QCOMPARE(ui.lblChronoPoint->text(), QStringLiteral("00:05"));
        // Answers are used in order: the first confirmation is cancelled and the second accepted.
        f.dialogs.answers = {DlgButton::Cancel, DlgButton::Ok};
        QTest::mouseClick(ui.lblChronoPoint, Qt::LeftButton);
        QCOMPARE(f.dialogs.last()->kind, DlgKind::Confirmation);
        QCOMPARE(f.dialogs.last()->text, QStringLiteral("Remettre à zéro le chrono en cours"));
        QCOMPARE(ui.lblChronoPoint->text(), QStringLiteral("00:05"));
        QTest::mouseClick(ui.lblChronoPoint, Qt::LeftButton);
        QCOMPARE(ui.lblChronoPoint->text(), QStringLiteral("00:00"));
        // Once accepted, the lap restarts at 00:00 and keeps running instead of pausing.
        QVERIFY(!w.session().run().PausedChrono());
    }

    void durationDialog_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<QStringList>("proposed");
        QTest::addColumn<QStringList>("entered");
        QTest::addColumn<qint64>("result");
        QTest::addColumn<QString>("message");
        // start is player 2's cumulative time in ms. 3725400 ms is 62 min 5.4 s, so the dialog
        // proposes 62 and 5, and accepting them unchanged drops the 400 ms.
        QTest::newRow("unchanged drops the milliseconds")
            << qint64(3725400) << QStringList{"62", "5"} << QStringList{"62", "5"} << qint64(3725000) << "";
        // Seconds are not limited to 0..59: 90 s gives 90000 ms.
        QTest::newRow("seconds past 59") << qint64(0) << QStringList{"0", "0"} << QStringList{"0", "90"} << qint64(90000) << "";
        // -1 min and -5 s give -60000 - 5000 = -65000 ms.
        QTest::newRow("negative") << qint64(0) << QStringList{"0", "0"} << QStringList{"-1", "-5"} << qint64(-65000) << "";
        // 40000 min is 2400000000 ms, above 2147483647, the largest 32-bit int, and the result
        // still holds it exactly.
        QTest::newRow("beyond 32 bits")
            << qint64(0) << QStringList{"0", "0"} << QStringList{"40000", "0"} << qint64(2400000000) << "";
        // An empty minutes field is refused: the time stays at 61000 ms and an error dialog
        // follows the input dialog.
        QTest::newRow("empty field") << qint64(61000) << QStringList{"1", "1"} << QStringList{"", "3"} << qint64(61000)
                                     << "'' n'est pas une valeur entière correcte";
    }
    void durationDialog()
    {
        QFETCH(qint64, start);
        QFETCH(QStringList, proposed);
        QFETCH(QStringList, entered);
        QFETCH(qint64, result);
        QFETCH(QString, message);
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        // Index 1 is player 2; player 1's time, index 0, is checked below to stay 0.
        w.session().setCumulativeTime(1, start);
        QTest::mouseClick(ui.Chrono2Lbl, Qt::LeftButton); // timing off: nothing
        QCOMPARE(f.dialogs.count(), 0);
        QTest::mouseClick(ui.btnClockSum, Qt::LeftButton);
        // The next input dialog is answered as accepted, with the entered minutes and seconds.
        f.dialogs.inputAnswers = {{true, entered}};
        QTest::mouseClick(ui.Chrono2Lbl, Qt::LeftButton);
        const auto &shown = f.dialogs.shown.front();
        QCOMPARE(shown.text, QStringLiteral("Modifier la durée"));
        QCOMPARE(shown.prompts, (QStringList{QStringLiteral("minutes"), QStringLiteral("secondes")}));
        QCOMPARE(shown.values, proposed);
        QCOMPARE(w.session().chrono(1), result);
        QCOMPARE(ui.Chrono2Lbl->text(), TSerie::msToStrMs(result));
        QCOMPARE(w.session().chrono(0), 0);
        // A refused entry adds a second dialog, the error message.
        QCOMPARE(f.dialogs.count(), message.isEmpty() ? 1 : 2);
        if (!message.isEmpty())
            QCOMPARE(f.dialogs.last()->text, message);
    }
};

QTEST_MAIN(tst_window_ui)
#include "tst_window_ui.moc"
