// The keyboard and the remote control, through real key events sent to the window.
#include "WindowFixture.h"

#include <QRadioButton>
#include <QVariantAnimation>

namespace {
// A key event as the platform sends it.
struct K {
    // Press or release; the window is expected to treat each kind differently when it tracks which
    // key is held.
    QEvent::Type type;
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    // Passed to QKeyEvent as its auto-repeat flag, which the rows below set to mimic the repeats a
    // platform marks.
    bool autoRepeat = false;
};
// A press without the repeat flag; the text is what the key would type, left empty for keys such
// as arrows or Shift.
K down(Qt::Key k, const QString &t = {}, Qt::KeyboardModifiers m = Qt::NoModifier) { return {QEvent::KeyPress, k, t, m}; }
K up(Qt::Key k, const QString &t = {}, Qt::KeyboardModifiers m = Qt::NoModifier) { return {QEvent::KeyRelease, k, t, m}; }
// A press marked as auto-repeat, always without modifiers.
K repeatDown(Qt::Key k, const QString &t = {}) { return {QEvent::KeyPress, k, t, Qt::NoModifier, true}; }
K repeatUp(Qt::Key k, const QString &t = {}) { return {QEvent::KeyRelease, k, t, Qt::NoModifier, true}; }
// One keystroke as two events, press then release, with the same key, text and modifiers, so lists
// can be joined with + to type several keys.
QList<K> click(Qt::Key k, const QString &t = {}, Qt::KeyboardModifiers m = Qt::NoModifier) { return {down(k, t, m), up(k, t, m)}; }
}
// Needed so QTest::addColumn and QFETCH can carry a list of K through the data table.
Q_DECLARE_METATYPE(QList<K>)

class tst_window_keys : public QObject {
    Q_OBJECT

    static void send(WindowFixture &f, const QList<K> &events)
    {
        // Events go out in list order; sendEvent delivers each one synchronously, so the window
        // has handled it before the next is built.
        for (const K &e : events) {
            // No native scan code or timestamp is given here, unlike the X11-style events further
            // down.
            QKeyEvent ev(e.type, e.key, e.mods, e.text, e.autoRepeat);
            QApplication::sendEvent(f.w.get(), &ev);
        }
    }

private slots:
    void keys_data()
    {
        QTest::addColumn<QList<K>>("events");
        // "--" is the label when nothing has been entered in the current run.
        QTest::addColumn<QString>("run");   // the run label afterwards
        // The expected text of f.sheet(): one parenthesised pair per row, with - where a player
        // has no entry yet, as in "(0,0) (0,-)".
        QTest::addColumn<QString>("sheet");
        const Qt::KeyboardModifiers kp = Qt::KeypadModifier;
        QTest::newRow("digits") << (click(Qt::Key_1, "1") + click(Qt::Key_2, "2")) << "12" << "(-,-)";
        // Keypad keys carry KeypadModifier; keypad digits still type and keypad Enter validates,
        // so 42 lands in the first slot and the run label returns to "--".
        QTest::newRow("keypad digits and keypad Enter")
            << (click(Qt::Key_4, "4", kp) + click(Qt::Key_2, "2", kp) + click(Qt::Key_Enter, "\r", kp)) << "--" << "(42,-)";
        // Each + adds one point and - takes one away: 1 + 1 - 1 leaves "1".
        QTest::newRow("plus, plus, minus") << (click(Qt::Key_Plus, "+") + click(Qt::Key_Plus, "+") + click(Qt::Key_Minus, "-"))
                                           << "1" << "(-,-)";
        QTest::newRow("keypad plus") << click(Qt::Key_Plus, "+", kp) << "1" << "(-,-)";
        // Minus on an empty run does not go below nothing; the label stays "--".
        QTest::newRow("minus at zero") << click(Qt::Key_Minus, "-") << "--" << "(-,-)";
        QTest::newRow("Enter validates") << (click(Qt::Key_5, "5") + click(Qt::Key_Return, "\r")) << "--" << "(5,-)";
        QTest::newRow("Backspace on 57 leaves 5")
            << (click(Qt::Key_5, "5") + click(Qt::Key_7, "7") + click(Qt::Key_Backspace, "\b")) << "5" << "(-,-)";
        QTest::newRow("Backspace on 5 leaves nothing")
            << (click(Qt::Key_5, "5") + click(Qt::Key_Backspace, "\b")) << "--" << "(-,-)";
        // With an empty run, Backspace removes the last validated entry instead: the 5 written by
        // Return is taken off the sheet.
        QTest::newRow("Backspace at 0 takes back the last entry")
            << (click(Qt::Key_5, "5") + click(Qt::Key_Return, "\r") + click(Qt::Key_Backspace, "\b")) << "--" << "(-,-)";
        // Only the first, unmarked press types; the marked repeat pairs in between and the final
        // release add nothing, so the run is "1", not "111".
        QTest::newRow("a held key acts once")
            << QList<K>{down(Qt::Key_1, "1"), repeatUp(Qt::Key_1, "1"), repeatDown(Qt::Key_1, "1"),
                        repeatUp(Qt::Key_1, "1"), repeatDown(Qt::Key_1, "1"), up(Qt::Key_1, "1")}
            << "1" << "(-,-)";
        // Here the repeats come without releases; after the real release a fresh press acts again,
        // giving "11".
        QTest::newRow("a held key acts once, no auto-repeat release")
            << QList<K>{down(Qt::Key_1, "1"), repeatDown(Qt::Key_1, "1"), repeatDown(Qt::Key_1, "1"), up(Qt::Key_1, "1"),
                        down(Qt::Key_1, "1"), up(Qt::Key_1, "1")}
            << "11" << "(-,-)";
        // A second key pressed while the first is still down is ignored, even after it is
        // released.
        QTest::newRow("a second key while the first is held")
            << QList<K>{down(Qt::Key_1, "1"), down(Qt::Key_2, "2"), up(Qt::Key_2, "2"), up(Qt::Key_1, "1")} << "1"
            << "(-,-)";
        // Shift's own press and release do nothing, and ShiftModifier does not stop + or a digit:
        // + gives 1, then 3 is appended, giving "13".
        QTest::newRow("Shift then + on the main keys")
            << QList<K>{down(Qt::Key_Shift), down(Qt::Key_Plus, "+", Qt::ShiftModifier), up(Qt::Key_Plus, "+", Qt::ShiftModifier),
                        down(Qt::Key_3, "3", Qt::ShiftModifier), up(Qt::Key_3, "3", Qt::ShiftModifier), up(Qt::Key_Shift)}
            << "13" << "(-,-)";
        // A modifier pressed and released while 4 is held must not make the later repeat of 4
        // count as a new keystroke.
        QTest::newRow("Shift released while a digit is held")
            << QList<K>{down(Qt::Key_4, "4"), down(Qt::Key_Shift), up(Qt::Key_Shift), repeatDown(Qt::Key_4, "4"),
                        up(Qt::Key_4, "4")}
            << "4" << "(-,-)";
        // A digit with Ctrl is not taken as a digit, so nothing is typed.
        QTest::newRow("Ctrl+digit is no digit") << click(Qt::Key_3, "3", Qt::ControlModifier) << "--" << "(-,-)";
        QTest::newRow("other characters do nothing") << click(Qt::Key_A, "a") << "--" << "(-,-)";
        // With no remote codes changed, Left acts as plus and Right as minus: Left, Left, Right
        // gives 1 + 1 - 1 = 1.
        QTest::newRow("default plus key, left arrow") << click(Qt::Key_Left) << "1" << "(-,-)";
        QTest::newRow("default minus key, right arrow") << (click(Qt::Key_Left) + click(Qt::Key_Left) + click(Qt::Key_Right))
                                                        << "1" << "(-,-)";
    }
    void keys()
    {
        QFETCH(QList<K>, events);
        QFETCH(QString, run);
        QFETCH(QString, sheet);
        // A fresh fixture per row keeps held-key state and the sheet from leaking between rows.
        WindowFixture f;
        f.start();
        send(f, events);
        QCOMPARE(f.ui().lblSerie->text(), run);
        QCOMPARE(f.sheet(), sheet);
        QVERIFY(f.nextKeyActs()); // no key is taken for still held
    }

    // F2 opens the new-match question, counted in f.dialogs; F3 swaps the players, so the first
    // name label shows the second player's default name.
    void f2_asks_f3_swaps()
    {
        WindowFixture f;
        f.start();
        f.key(Qt::Key_F2);
        QCOMPARE(f.dialogs.count(), 1);
        QCOMPARE(f.dialogs.last()->text, QStringLiteral("Effacer les données actuelles ?"));
        f.key(Qt::Key_F3);
        QCOMPARE(f.ui().Nom1Lbl->text(), QStringLiteral("Joueur 2"));
    }

    // While the utilities page is shown, digits, Enter and F2 must neither change the sheet nor
    // open a dialog.
    void utilitiesPage_ignoresKeys()
    {
        WindowFixture f;
        f.start();
        QTest::mouseClick(f.ui().btnAffichTabTools, Qt::LeftButton);
        f.type(QStringLiteral("7\n"));
        f.key(Qt::Key_F2);
        QCOMPARE(f.dialogs.count(), 0);
        QCOMPARE(f.sheet(), QStringLiteral("(-,-)"));
        QCOMPARE(f.ui().lblSerie->text(), QStringLiteral("--"));
        QTest::mouseClick(f.ui().btnAffichTabFeuille, Qt::LeftButton);
        // Checked after returning to the sheet page, so keys pressed on the utilities page must
        // not stay recorded as held.
        QVERIFY(f.nextKeyActs()); // the keys of the utilities page left no key held
    }

    // A key held for about a second as an X server without detectable auto-repeat sends
    // it: the press, then every 33 ms a release and a press with the same timestamp, which
    // Qt's xcb plugin marks as a repeat only now and then; then the real release. Times
    // are X server milliseconds; the OK key's time of day follows them.
    static QList<QKeyEvent *> heldAsX11(Qt::Key key, const QString &text, quint32 scanCode, quint64 start,
                                         Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The events are heap-allocated and owned by the caller, which must delete them after
        // sending.
        QList<QKeyEvent *> events;
        auto make = [&](QEvent::Type type, quint64 time, bool marked) {
            // The native virtual key and native modifiers are 0; only the scan code and the repeat
            // flag vary.
            auto *e = new QKeyEvent(type, key, mods, scanCode, 0, 0, text, marked);
            e->setTimestamp(time);
            events << e;
        };
        make(QEvent::KeyPress, start, false);
        // The first repeat comes 660 ms after the press.
        quint64 t = start + 660;
        // Twelve release-press pairs 33 ms apart; after the loop t is start + 660 + 12 × 33 =
        // start + 1056.
        for (int i = 0; i < 12; ++i, t += 33) {
            // The pairs with i = 4 and i = 9 are marked, so two of the twelve carry the repeat
            // flag.
            const bool marked = i % 5 == 4; // one pair in five comes marked
            // The release and the press of each pair share one timestamp, which is how a repeat is
            // told from a real new press.
            make(QEvent::KeyRelease, t, marked);
            make(QEvent::KeyPress, t, marked);
        }
        // The real release comes 10 ms after the last value of t, at start + 1066.
        make(QEvent::KeyRelease, t + 10, false);
        return events;
    }

    void heldKey_x11Pairs_data()
    {
        QTest::addColumn<QString>("before"); // typed first, one press and release per key
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("text");
        // Sent as the native scan code of every event of the hold.
        QTest::addColumn<int>("scanCode");
        QTest::addColumn<int>("holds");      // held this many times, one after the other
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("digit 5 held: 5") << "" << Qt::Key_5 << "5" << 14 << 1 << "5" << "(-,-)";
        QTest::newRow("digit 5 held twice: 55") << "" << Qt::Key_5 << "5" << 14 << 2 << "55" << "(-,-)";
        QTest::newRow("+ held: one point") << "" << Qt::Key_Plus << "+" << 21 << 1 << "1" << "(-,-)";
        // "7" is typed first, so the Return hold must validate it once and leave the run empty.
        QTest::newRow("Enter held: one validation") << "7" << Qt::Key_Return << "\r" << 36 << 1 << "--"
                                                    << "(7,-)";
        // The OK key here is Up with no text; by default it also validates.
        QTest::newRow("OK key held: one validation") << "7" << Qt::Key_Up << "" << 111 << 1 << "--" << "(7,-)";
        QTest::newRow("Backspace held on 57: one digit") << "57" << Qt::Key_Backspace << "\b" << 22 << 1 << "5"
                                                         << "(-,-)";
        // "5\n3\n" writes 5 for the first player and 3 for the second; holding Backspace on an
        // empty run must take back only the 3.
        QTest::newRow("Backspace held at 0: one entry back")
            << "5\n3\n" << Qt::Key_Backspace << "\b" << 22 << 1 << "--" << "(5,-)";
    }
    void heldKey_x11Pairs()
    {
        QFETCH(QString, before);
        QFETCH(Qt::Key, key);
        QFETCH(QString, text);
        QFETCH(int, scanCode);
        QFETCH(int, holds);
        WindowFixture f;
        f.start();
        f.type(before);
        for (int h = 0; h < holds; ++h) {
            // Each hold starts 5000 ms after the previous one (100000, 105000, ...), well after
            // the previous hold's release at start + 1066.
            const QList<QKeyEvent *> events = heldAsX11(key, text, quint32(scanCode), 100000 + 5000 * h);
            for (QKeyEvent *e : events) {
                // The time of day, as a fraction of a day, follows each event's millisecond
                // timestamp: 100000 ms gives 100000 / 86400000 ≈ 0.00116. This ties the OK key's
                // time interval to the X server's times.
                f.timeOfDay = double(e->timestamp()) / 86400000.0;
                QApplication::sendEvent(f.w.get(), e);
            }
            // Deleted only after all of the hold's events have been sent.
            qDeleteAll(events);
        }
        QTEST(f.ui().lblSerie->text(), "run");
        QTEST(f.sheet(), "sheet");
        QVERIFY(f.nextKeyActs());
    }

    // Timestamps pair a release only with a press of the same key.
    void sameTimestamp_otherKey_acts()
    {
        WindowFixture f;
        f.start();
        // Shadows the static send: this one sets a scan code and a timestamp on each event.
        auto send = [&](QEvent::Type type, Qt::Key k, const QString &t, quint32 sc, quint64 time) {
            QKeyEvent e(type, k, Qt::NoModifier, sc, 0, 0, t);
            e.setTimestamp(time);
            QApplication::sendEvent(f.w.get(), &e);
        };
        send(QEvent::KeyPress, Qt::Key_5, "5", 14, 1000);
        // The release of 5 and the press of 6 share timestamp 1200, but the keys differ, so the
        // press of 6 must still act; the second 6 at 1301 has a time of its own. Expected run:
        // "566".
        send(QEvent::KeyRelease, Qt::Key_5, "5", 14, 1200);
        send(QEvent::KeyPress, Qt::Key_6, "6", 15, 1200);
        send(QEvent::KeyRelease, Qt::Key_6, "6", 15, 1300);
        send(QEvent::KeyPress, Qt::Key_6, "6", 15, 1301);
        send(QEvent::KeyRelease, Qt::Key_6, "6", 15, 1400);
        QCOMPARE(f.ui().lblSerie->text(), QStringLiteral("566"));
    }

    // A question that closes on the press of Enter leaves Enter held: what it then repeats
    // on the scoreboard does nothing, and the next key after its release acts.
    void keyPressedInAnotherWindow_isHeldHere()
    {
        WindowFixture f;
        f.start();
        f.type(QStringLiteral("7"));
        // A separate widget stands in for the question; the Enter press goes only to it, so the
        // window never sees that press.
        QWidget question;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, 36, 0, 0, QStringLiteral("\r"));
        press.setTimestamp(2000);
        QApplication::sendEvent(&question, &press);
        // t = 2500 + 33k for k = 0…15: sixteen presses reach the window with no release, and all
        // must be ignored.
        for (quint64 t = 2500; t < 3000; t += 33) { // repeats, with no release between them
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, 36, 0, 0, QStringLiteral("\r"));
            repeat.setTimestamp(t);
            QApplication::sendEvent(f.w.get(), &repeat);
        }
        // Neither validated nor changed: 7 is still the run and the sheet is empty.
        QCOMPARE(f.sheet(), QStringLiteral("(-,-)"));
        QCOMPARE(f.ui().lblSerie->text(), QStringLiteral("7"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, 36, 0, 0, QStringLiteral("\r"));
        release.setTimestamp(3010);
        // The release that the window does see ends the held state, so the next Enter is free to
        // act.
        QApplication::sendEvent(f.w.get(), &release);
        f.key(Qt::Key_Return);
        QCOMPARE(f.sheet(), QStringLiteral("(7,-)"));
    }

    void okKey_interval_data()
    {
        // 43200 is noon.
        QTest::addColumn<QList<double>>("times"); // seconds of the day of each OK press
        QTest::addColumn<int>("validations");
        QTest::newRow("first press after start-up") << QList<double>{43200} << 1;
        QTest::newRow("0.3 s apart: the second is refused") << QList<double>{43200, 43200.3} << 1;
        // 43200.6 is 0.6 s after the first press but only 0.3 s after the refused one, so a
        // refused press restarts the interval and this one is refused too.
        QTest::newRow("refused presses restart the interval") << QList<double>{43200, 43200.3, 43200.6} << 1;
        QTest::newRow("0.6 s apart: both") << QList<double>{43200, 43200.6} << 2;
        // 86399.9 to 0.1 spans midnight, only 0.2 s apart, so the second press is refused; 0.7 is
        // 0.6 s after that refused press and is accepted. Two validations in all.
        QTest::newRow("just after midnight is refused, then accepted")
            << QList<double>{86399.9, 0.1, 0.7} << 2;
    }
    void okKey_interval()
    {
        QFETCH(QList<double>, times);
        QFETCH(int, validations);
        WindowFixture f;
        f.start();
        for (double s : times) {
            f.timeOfDay = s / 86400.0;
            f.key(Qt::Key_Up); // the default OK code, 38
        }
        // Each validation writes one entry: count the entries of the sheet.
        int entries = 0;
        // A validation of 0 still counts, so slots are counted by whether they hold an entry, per
        // player and per row.
        for (const InningRow &r : f.session().sheet().rows())
            entries += (r.pts[0] ? 1 : 0) + (r.pts[1] ? 1 : 0);
        QCOMPARE(entries, validations);
    }

    void sharedCodes_data()
    {
        QTest::addColumn<int>("keyOK");
        QTest::addColumn<int>("keyPlus");
        QTest::addColumn<Qt::Key>("pressed");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("run");
        // With OK mapped to Enter's code, all three presses validate despite the same time of day,
        // alternating players: (0,0) then (0,-).
        QTest::newRow("OK on Enter validates every press") << 13 << 37 << Qt::Key_Return << "(0,0) (0,-)" << "--";
        // Backspace mapped to plus adds a point each time, instead of deleting: three presses give
        // "3".
        QTest::newRow("plus on Backspace adds points") << 38 << 8 << Qt::Key_Backspace << "(-,-)" << "3";
        // When OK and plus share code 34, PageDown validates once and never adds a point; the
        // other two presses, at the same time of day, do not validate again.
        QTest::newRow("OK and plus on one key: OK wins") << 34 << 34 << Qt::Key_PageDown << "(0,-)" << "--";
    }
    void sharedCodes()
    {
        QFETCH(int, keyOK);
        QFETCH(int, keyPlus);
        QFETCH(Qt::Key, pressed);
        QFETCH(QString, sheet);
        QFETCH(QString, run);
        WindowFixture f;
        f.start();
        f.session().setKeyCode(RemoteKey::OK, quint16(keyOK));
        f.session().setKeyCode(RemoteKey::Plus, quint16(keyPlus));
        for (int i = 0; i < 3; ++i)
            f.key(pressed); // all at the same time of day
        QCOMPARE(f.sheet(), sheet);
        QCOMPARE(f.ui().lblSerie->text(), run);
    }

    void remote_captureAndAssign()
    {
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        QTest::mouseClick(ui.btnAffichTabTools, Qt::LeftButton);
        ui.RadioOK->setChecked(true);
        // With a radio checked on the utilities page, a key pressed there is captured: its code is
        // shown in lblKeyTest and kept in its tag.
        QTest::keyClick(ui.RadioOK, Qt::Key_Up);
        QCOMPARE(ui.lblKeyTest->text(), QStringLiteral("38"));
        QCOMPARE(ui.lblKeyTest->tag(), 38);
        QCOMPARE(ui.ColorAnimation1->state(), QAbstractAnimation::Running);
        // Waits for the animation to bring the rectangle's fill to this value before stopping it.
        QTRY_COMPARE(ui.RectTestRemote->fill(), 0xFFF5DEB3u);
        ui.ColorAnimation1->stop();
        // A key without a remote code captures 0, which stops the animation and leaves the checked
        // radio as it was.
        QTest::keyClick(ui.RadioOK, Qt::Key_A, Qt::NoModifier);
        QCOMPARE(ui.lblKeyTest->text(), QStringLiteral("0"));
        QCOMPARE(ui.ColorAnimation1->state(), QAbstractAnimation::Stopped);
        QVERIFY(ui.RadioOK->isChecked());
        // Assigning with code 0 is refused by a dialog, and no settings file is written.
        QTest::mouseClick(ui.btnAffecteRemote, Qt::LeftButton);
        QCOMPARE(f.dialogs.last()->text,
                 QStringLiteral("Vous devez sélectionner une action et une touche de code non nul sur la télécommande"));
        QVERIFY(!QFile::exists(f.path(QStringLiteral("FeuilleMatch.ini"))));

        QTest::keyClick(ui.RadioOK, Qt::Key_PageDown);
        QTest::mouseClick(ui.btnAffecteRemote, Qt::LeftButton);
        // Assigning PageDown (34) to OK updates the settings, the radio's label and the settings
        // file, and the captured code stays in the tag.
        QCOMPARE(w.session().settings().keyOK, 34);
        QCOMPARE(ui.RadioOK->text(), QStringLiteral("OK (34)"));
        QCOMPARE(ui.lblKeyTest->tag(), 34); // kept for another action
        QFile ini(f.path(QStringLiteral("FeuilleMatch.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("KeyOK=34"));

        QTest::mouseClick(ui.btnAffichTabFeuille, Qt::LeftButton);
        // Back on the sheet, Up no longer validates; PageDown now does.
        f.key(Qt::Key_Up);
        QCOMPARE(f.sheet(), QStringLiteral("(-,-)"));
        f.key(Qt::Key_PageDown);
        QCOMPARE(f.sheet(), QStringLiteral("(0,-)"));
    }

    void remote_onlyANetworkRadioChecked_isRefused()
    {
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        QTest::mouseClick(ui.btnAffichTabTools, Qt::LeftButton);
        // Down on a radio of the network group is captured as code 40 instead of moving the
        // checked radio within the group.
        QTest::keyClick(ui.RadioFeuillesArchive, Qt::Key_Down);
        QCOMPARE(ui.lblKeyTest->tag(), 40);
        QVERIFY(ui.RadioFeuilleEnCours->isChecked()); // the key was consumed
        // The assignment brings up one dialog; afterwards the chronometer code in the settings
        // reads 40.
        QTest::mouseClick(ui.btnAffecteRemote, Qt::LeftButton);
        QCOMPARE(f.dialogs.count(), 1);
        QCOMPARE(w.session().settings().keyChrono, 40);
    }
};

// Creates the QApplication and runs every private slot, with each _data slot feeding its test.
QTEST_MAIN(tst_window_keys)
#include "tst_window_keys.moc"
