// Live publishing through the window: the "Club :" settings, the header indicator, and the
// snapshots a real WebSocket server receives as the operator plays.
#include "LiveTestServer.h"
#include "WindowFixture.h"
#include "IniFile.h"
#include "InningsGridModel.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QLabel>

namespace {
// Shortens the publisher's retry delays to 50–300 ms so that a reconnection after a server restart
// fits inside the 5 s waits used below; a refused hello waits a full minute before retrying.
LiveTimings quick()
{
    LiveTimings t;
    t.firstRetryMs = 50;
    t.maxRetryMs = 300;
    t.refusedRetryMs = 60000;
    t.answerTimeoutMs = 2000;
    return t;
}

// Replaces any window the fixture already holds, so a later f.w.reset() destroys this one and runs
// its shutdown. The C locale keeps the texts compared below independent of the machine's language
// settings.
TMainFrm &startQuick(WindowFixture &f)
{
    TMainFrmEnv e = f.env();
    e.liveTimings = quick();
    f.w = std::make_unique<TMainFrm>(e);
    f.w->setLocaleForTexts(QLocale::c());
    return *f.w;
}

// Builds a settings file with two player names and a CLUB section that points at the loopback
// server on the given port, using CRLF line endings. With the defaults, "Direct=1" makes the
// window connect as soon as it starts. For example, clubIni(9100, 0) yields "Port=9100" and
// "Direct=0", which gives a publisher that stays Off.
QByteArray clubIni(quint16 port, int direct = 1, const QByteArray &cle = {})
{
    return "[JOUEURS]\r\njoueur1=Jean\r\njoueur2=Paul\r\n[CLUB]\r\nServeur=127.0.0.1\r\nPort=" + QByteArray::number(port)
        + "\r\nTable=Billard 1\r\nDirect=" + QByteArray::number(direct) + "\r\nCle=" + cle + "\r\n";
}

// Turns a JSON array into ints and maps null entries to -1, so a missing value is never mistaken
// for 0; for example [7, null] gives {7, -1}. A value that is not an array gives an empty list.
QList<int> ints(const QJsonValue &v)
{
    QList<int> out;
    for (const QJsonValue &x : v.toArray())
        out << (x.isNull() ? -1 : x.toInt());
    return out;
}

// The window reacts to editingFinished, which setText does not emit, so both steps are needed to
// act like an operator leaving the field.
void finishEdit(QLineEdit *e, const QString &text)
{
    e->setText(text);
    emit e->editingFinished();
}
} // namespace

class tst_window_live : public QObject {
    Q_OBJECT
private slots:
    void noClubSection_noPublisherNoIndicatorNothingWritten()
    {
        WindowFixture f;
        writeAll(f.path(QStringLiteral("FeuilleMatch.ini")), "[JOUEURS]\r\njoueur1=Jean\r\n");
        TMainFrm &w = startQuick(f);
        const WindowUi ui(w);
        // The club settings block exists even when the file has no CLUB section, so the operator
        // can still fill it in.
        QVERIFY(w.findChild<QWidget *>(QStringLiteral("LayoutClub")));
        QCOMPARE(w.livePublisher(), nullptr); // no connection attempt can be made
        QVERIFY(ui.lblDirect->isHidden());
        // With no section, the port field shows the default 8080, so tabbing out of it below
        // raises no port error.
        QCOMPARE(ui.EditClubPort->text(), QStringLiteral("8080"));
        QVERIFY(!ui.CheckDirect->isChecked());
        // Tabbing through the empty fields sets nothing up.
        for (QLineEdit *e : {ui.EditClubServeur, ui.EditClubPort, ui.EditClubTable, ui.EditClubCle})
            emit e->editingFinished();
        // An inning is played here to show that game events alone never create a publisher.
        f.play({3, 4});
        QApplication::processEvents();
        QCOMPARE(w.livePublisher(), nullptr);
        f.w.reset(); // writes the settings
        const QByteArray ini = readAll(f.path(QStringLiteral("FeuilleMatch.ini")));
        QVERIFY(ini.contains("joueur1=Jean"));
        // Only the operator's own entries create the section, and empty fields do not count;
        // QVERIFY2 prints the whole file if the check fails.
        QVERIFY2(!ini.contains("CLUB"), ini.constData());
        // Tabbing through the fields and playing must not open any dialog.
        QCOMPARE(f.dialogs.count(), 0);
    }

    void settings_readIntoTheFields_andWrittenBack()
    {
        WindowFixture f;
        writeAll(f.path(QStringLiteral("FeuilleMatch.ini")),
                 "[CLUB]\r\nServeur=club.local\r\nPort=9090\r\nTable=Billard 3\r\nDirect=0\r\nCle=s3cret\r\n");
        TMainFrm &w = startQuick(f);
        const WindowUi ui(w);
        QCOMPARE(ui.EditClubServeur->text(), QStringLiteral("club.local"));
        QCOMPARE(ui.EditClubPort->text(), QStringLiteral("9090"));
        QCOMPARE(ui.EditClubTable->text(), QStringLiteral("Billard 3"));
        QCOMPARE(ui.EditClubCle->text(), QStringLiteral("s3cret"));
        // The key is typed into a password field, so it is never shown on screen.
        QCOMPARE(ui.EditClubCle->echoMode(), QLineEdit::Password);
        QVERIFY(!ui.CheckDirect->isChecked());
        // A CLUB section is enough to create the publisher, even with "Direct=0"; it then stays
        // Off and never connects.
        QVERIFY(w.livePublisher());
        QCOMPARE(w.livePublisher()->state(), LiveState::Off);
        QCOMPARE(w.livePublisher()->attempts(), 0); // "Direct" 0: no connection
        QVERIFY(ui.lblDirect->isHidden());
        f.w.reset();
        const QByteArray ini = readAll(f.path(QStringLiteral("FeuilleMatch.ini")));
        // Every value read at startup must be written back at shutdown, unchanged.
        for (const char *line : {"Serveur=club.local", "Port=9090", "Table=Billard 3", "Direct=0", "Cle=s3cret"})
            QVERIFY2(ini.contains(line), line);
    }

    void settings_unusablePortInTheFile_givesTheDefault()
    {
        WindowFixture f;
        // 70000 is above 65535, so the file's port cannot be used.
        writeAll(f.path(QStringLiteral("FeuilleMatch.ini")), "[CLUB]\r\nServeur=x\r\nPort=70000\r\n");
        TMainFrm &w = startQuick(f);
        const WindowUi ui(w);
        // The field falls back to 8080 rather than showing the unusable value.
        QCOMPARE(ui.EditClubPort->text(), QStringLiteral("8080"));
    }

    void operatorChange_isWrittenAtOnce()
    {
        WindowFixture f;
        TMainFrm &w = startQuick(f);
        const WindowUi ui(w);
        // The surrounding spaces are trimmed before saving, and the whole section is written at
        // once with the default port and "Direct=0".
        finishEdit(ui.EditClubServeur, QStringLiteral(" 10.0.0.9 "));
        QByteArray ini = readAll(f.path(QStringLiteral("FeuilleMatch.ini")));
        QVERIFY2(ini.contains("[CLUB]") && ini.contains("Serveur=10.0.0.9") && ini.contains("Port=8080")
                     && ini.contains("Direct=0"),
                 ini.constData());
        QVERIFY(w.livePublisher());
        // Entering a server address creates the publisher, but with Direct unticked it makes no
        // connection attempt.
        QCOMPARE(w.livePublisher()->attempts(), 0);
        finishEdit(ui.EditClubTable, QStringLiteral("Billard 2"));
        finishEdit(ui.EditClubCle, QStringLiteral("clé"));
        ini = readAll(f.path(QStringLiteral("FeuilleMatch.ini")));
        QVERIFY2(ini.contains("Table=Billard 2"), ini.constData());
        IniFile read(f.path(QStringLiteral("FeuilleMatch.ini")));
        // The key is read back through IniFile rather than by byte search, so a non-ASCII key has
        // to survive the encoding both ways.
        QCOMPARE(read.readString(QStringLiteral("CLUB"), QStringLiteral("Cle"), {}), QStringLiteral("clé"));
        QCOMPARE(f.dialogs.count(), 0);
    }

    void badPort_frenchMessage_textKept_portInUseKept_data()
    {
        QTest::addColumn<QString>("text");
        // Every row is text that is not a whole number from 1 to 65535; the empty row checks that
        // a blank field is refused as well.
        QTest::newRow("letters") << QStringLiteral("80a0");
        QTest::newRow("zero") << QStringLiteral("0");
        QTest::newRow("beyond 65535") << QStringLiteral("70000");
        QTest::newRow("empty") << QString();
        QTest::newRow("negative") << QStringLiteral("-1");
    }
    void badPort_frenchMessage_textKept_portInUseKept()
    {
        QFETCH(QString, text);
        WindowFixture f;
        // The file's port 9100 is the port the message reports as still in use.
        writeAll(f.path(QStringLiteral("FeuilleMatch.ini")), clubIni(9100, 0));
        TMainFrm &w = startQuick(f);
        const WindowUi ui(w);
        finishEdit(ui.EditClubPort, text);
        QCOMPARE(f.dialogs.count(), 1);
        QCOMPARE(f.dialogs.last()->kind, DlgKind::Error);
        // The message quotes the refused text and names the port kept; %1 is replaced by the row's
        // text, which stays empty for the empty row.
        QCOMPARE(f.dialogs.last()->text,
                 QStringLiteral("Le port du serveur club doit être un nombre entier de 1 à 65535 : « %1 » ne "
                                "convient pas.\nLe port 9100 reste en service.")
                     .arg(text));
        QCOMPARE(ui.EditClubPort->text(), text); // nothing typed is lost
        // The window remembers the last text it refused, so leaving the field again without a
        // change opens no second dialog.
        emit ui.EditClubPort->editingFinished(); // the same text again: not reported twice
        QCOMPARE(f.dialogs.count(), 1);
        // A refused entry never reaches the file.
        QVERIFY(readAll(f.path(QStringLiteral("FeuilleMatch.ini"))).contains("Port=9100"));
        // " 9200 " is trimmed to 9200 and accepted without a dialog, which replaces the kept port.
        finishEdit(ui.EditClubPort, QStringLiteral(" 9200 "));
        QCOMPARE(f.dialogs.count(), 1);
        QVERIFY(readAll(f.path(QStringLiteral("FeuilleMatch.ini"))).contains("Port=9200"));
    }

    void validation_sendsTheNewTotals()
    {
        LiveTestServer server;
        QVERIFY(server.listen());
        WindowFixture f;
        writeAll(f.path(QStringLiteral("FeuilleMatch.ini")), clubIni(server.port()));
        TMainFrm &w = startQuick(f);
        const WindowUi ui(w);
        // The default Direct=1 in clubIni ticks the box and shows the header indicator before the
        // connection is made.
        QVERIFY(ui.CheckDirect->isChecked());
        QVERIFY(!ui.lblDirect->isHidden());
        QTRY_COMPARE_WITH_TIMEOUT(w.livePublisher()->state(), LiveState::Live, 5000);
        QCOMPARE(ui.lblDirect->text(), QStringLiteral("● En direct"));
        QVERIFY2(ui.lblDirect->toolTip().contains(QStringLiteral("Billard 1")), qPrintable(ui.lblDirect->toolTip()));
        // The hello is sent only once and carries the table name from the file.
        QCOMPARE(server.hellos.size(), 1);
        QCOMPARE(server.hellos.first().value(QStringLiteral("table")).toString(), QStringLiteral("Billard 1"));
        // The first snapshot is sent on connection, before any play; "run" is null because nothing
        // has been typed yet.
        QTRY_COMPARE_WITH_TIMEOUT(server.snapshots.size(), 1, 5000);
        QCOMPARE(server.lastSnapshot().value(QStringLiteral("names")).toArray(), QJsonArray({"Jean", "Paul"}));
        QCOMPARE(server.lastSnapshot().value(QStringLiteral("run")), QJsonValue(QJsonValue::Null));

        // A typed digit is published before validation, so the run can be followed live.
        f.type(QStringLiteral("7"));
        QTRY_COMPARE_WITH_TIMEOUT(server.snapshots.size(), 2, 5000);
        QCOMPARE(server.lastSnapshot().value(QStringLiteral("run")).toInt(), 7);

        // Validating records 7 for player 1, passes the turn to player 2 and clears the run back
        // to null.
        f.key(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(server.snapshots.size(), 3, 5000);
        QJsonObject s = server.lastSnapshot();
        QCOMPARE(ints(s.value(QStringLiteral("totals"))), QList<int>({7, 0}));
        QCOMPARE(s.value(QStringLiteral("turn")).toInt(), 2);
        QCOMPARE(s.value(QStringLiteral("innings")).toInt(), 1);
        QCOMPARE(s.value(QStringLiteral("run")), QJsonValue(QJsonValue::Null));
        QCOMPARE(s.value(QStringLiteral("time")).toString(), QStringLiteral("2016-03-05T14:05:00"));

        // Player 2's validation posts the run and the next inning: one snapshot, with the turn.
        // The digit and the Enter come in one turn of the event loop here: one snapshot.
        f.type(QStringLiteral("4\n"));
        // Player 1's average is 7/1 and player 2's is 4/1, and the general average is 11 points
        // over 2 innings, 5.5. The short wait then catches any extra snapshot before the count is
        // checked.
        QTRY_VERIFY_WITH_TIMEOUT(ints(server.lastSnapshot().value(QStringLiteral("totals"))) == QList<int>({7, 4}), 5000);
        QTest::qWait(50);
        s = server.lastSnapshot();
        // Four snapshots so far: connection, the digit 7, the first validation, and the "4\n"
        // together; seq numbers them from 1.
        QCOMPARE(server.snapshots.size(), 4);
        QCOMPARE(s.value(QStringLiteral("turn")).toInt(), 1);
        QCOMPARE(ints(s.value(QStringLiteral("last"))), QList<int>({7, 4}));
        QCOMPARE(ints(s.value(QStringLiteral("best"))), QList<int>({7, 4}));
        QCOMPARE(s.value(QStringLiteral("averages")).toArray(), QJsonArray({7.0, 4.0}));
        QCOMPARE(s.value(QStringLiteral("generalAverage")).toDouble(), 5.5);
        QCOMPARE(s.value(QStringLiteral("seq")).toInt(), 4);
        QCOMPARE(ui.Total2Lbl->text(), QStringLiteral("4"));
    }

    void everyKindOfChange_publishes()
    {
        LiveTestServer server;
        QVERIFY(server.listen());
        WindowFixture f;
        writeAll(f.path(QStringLiteral("FeuilleMatch.ini")), clubIni(server.port()));
        TMainFrm &w = startQuick(f);
        const WindowUi ui(w);
        QTRY_COMPARE_WITH_TIMEOUT(server.snapshots.size(), 1, 5000);
        // The lambda reads the latest snapshot again each time a QTRY macro checks it.
        auto last = [&] { return server.lastSnapshot(); };

        // "+" adds one point to the run in progress.
        f.key(Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+")); // a point
        QTRY_COMPARE_WITH_TIMEOUT(last().value(QStringLiteral("run")).toInt(), 1, 5000);
        f.key(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(ints(last().value(QStringLiteral("totals"))), QList<int>({1, 0}), 5000);
        // Backspace undoes the validated inning, so both totals go back to 0 and the turn goes
        // back to player 1.
        f.key(Qt::Key_Backspace); // undo
        QTRY_COMPARE_WITH_TIMEOUT(ints(last().value(QStringLiteral("totals"))), QList<int>({0, 0}), 5000);
        QCOMPARE(last().value(QStringLiteral("turn")).toInt(), 1);

        // The queued answer is what the fake dialog returns when the name label asks for a new
        // name.
        f.dialogs.inputAnswers.push_back({true, {QStringLiteral("Jérôme")}});
        w.guard([&] { w.Nom1LblClick(ui.Nom1Lbl); }); // as the label's click runs it
        QTRY_COMPARE_WITH_TIMEOUT(last().value(QStringLiteral("names")).toArray().at(0).toString(), QStringLiteral("Jérôme"), 5000);

        // F3 swaps the two players while still on the first inning; the new name moves with them.
        f.key(Qt::Key_F3); // names swapped on the first inning
        QTRY_COMPARE_WITH_TIMEOUT(last().value(QStringLiteral("names")).toArray(), QJsonArray({"Paul", "Jérôme"}), 5000);

        // Timing with the cumulative times shown.
        QVERIFY(last().value(QStringLiteral("lapMs")).isNull());
        // Both timing fields stay null until the cumulative times are shown.
        QVERIFY(last().value(QStringLiteral("chronoMs")).isNull());
        ui.btnClockSum->click();
        QTRY_VERIFY_WITH_TIMEOUT(last().value(QStringLiteral("chronoMs")).isArray(), 5000);
        // Showing the sums publishes an array of chronos and a lap of 0 ms.
        QCOMPARE(last().value(QStringLiteral("lapMs")).toInt(), 0);
        f.key(Qt::Key_Asterisk, Qt::NoModifier, QStringLiteral("*")); // resume the lap
        // Only the fixture's clock moves, so the lap published is exactly 4000 ms.
        f.clockMs += 4000;
        // The run timer's tick publishes the lap.
        QTRY_COMPARE_WITH_TIMEOUT(last().value(QStringLiteral("lapMs")).toInt(), 4000, 5000);
        f.key(Qt::Key_Asterisk, Qt::NoModifier, QStringLiteral("*")); // pause
        // The answers 2 and 30 are minutes and seconds: 2 × 60000 + 30 × 1000 = 150000 ms for
        // player 1.
        f.dialogs.inputAnswers.push_back({true, {QStringLiteral("2"), QStringLiteral("30")}});
        w.guard([&] { w.Chrono1LblClick(ui.Chrono1Lbl); });
        QTRY_COMPARE_WITH_TIMEOUT(ints(last().value(QStringLiteral("chronoMs"))), QList<int>({150000, 0}), 5000);

        // A grid edit on the utilities page goes through the after-change chain.
        f.play({5});
        // The earlier undo emptied the sheet, so one run of 5 gives totals {5, 0}.
        QTRY_COMPARE_WITH_TIMEOUT(ints(last().value(QStringLiteral("totals"))), QList<int>({5, 0}), 5000);
        // Cell (0, 1) holds player 1's first run here; changing it from 5 to 9 is published like a
        // played run.
        QVERIFY(ui.gridModel->setData(ui.gridModel->index(0, 1), 9, Qt::EditRole));
        QTRY_COMPARE_WITH_TIMEOUT(ints(last().value(QStringLiteral("totals"))), QList<int>({9, 0}), 5000);

        // A new match.
        f.dialogs.answers.push_back(DlgButton::Yes);
        // F2 asks for confirmation, and the queued Yes accepts the new match, which also clears
        // the chronos.
        f.key(Qt::Key_F2);
        QTRY_COMPARE_WITH_TIMEOUT(ints(last().value(QStringLiteral("totals"))), QList<int>({0, 0}), 5000);
        QCOMPARE(ints(last().value(QStringLiteral("chronoMs"))), QList<int>({0, 0}));

        // Nothing changed: nothing sent.
        const int before = server.snapshots.size();
        // A guarded call that changes nothing must not send a snapshot, because identical
        // snapshots are not sent again.
        w.guard([] {});
        QTest::qWait(50);
        QCOMPARE(server.snapshots.size(), before);
    }

    void serverStoppedAndRestarted_liveAgainWithin5s()
    {
        LiveTestServer server;
        QVERIFY(server.listen());
        const quint16 port = server.port();
        WindowFixture f;
        writeAll(f.path(QStringLiteral("FeuilleMatch.ini")), clubIni(port));
        TMainFrm &w = startQuick(f);
        const WindowUi ui(w);
        QTRY_COMPARE_WITH_TIMEOUT(w.livePublisher()->state(), LiveState::Live, 5000);

        server.stop();
        // Once the server is gone, the indicator switches to offline and its tooltip says the
        // server cannot be reached.
        QTRY_COMPARE_WITH_TIMEOUT(ui.lblDirect->text(), QStringLiteral("● Hors ligne"), 5000);
        QVERIFY2(ui.lblDirect->toolTip().contains(QStringLiteral("injoignable")), qPrintable(ui.lblDirect->toolTip()));
        // The match goes on as if nothing happened.
        f.play({6, 2, 3});
        // Play goes on while offline: the sheet is saved, and player 1 totals 6 + 3 = 9 with no
        // dialog.
        QCOMPARE(f.savedSheet(), QStringLiteral("(6,2) (3,-)"));
        QCOMPARE(ui.Total1Lbl->text(), QStringLiteral("9"));
        QCOMPARE(f.dialogs.count(), 0);
        const int before = server.snapshots.size();

        // The server listens again on the same port, so the publisher's next retry finds it.
        QVERIFY(server.listen(port));
        QTRY_COMPARE_WITH_TIMEOUT(w.livePublisher()->state(), LiveState::Live, 5000);
        QCOMPARE(ui.lblDirect->text(), QStringLiteral("● En direct"));
        // After reconnecting, one snapshot carries the whole current sheet. The turn is 2 because
        // player 1's run of 3 was validated.
        QTRY_COMPARE_WITH_TIMEOUT(server.snapshots.size(), before + 1, 5000);
        QCOMPARE(ints(server.lastSnapshot().value(QStringLiteral("totals"))), QList<int>({9, 2}));
        QCOMPARE(server.lastSnapshot().value(QStringLiteral("turn")).toInt(), 2);
    }

    void refused_indicatorShowsTheFrenchReason()
    {
        LiveTestServer server;
        // The test server refuses the hello, which is how the wrong key is simulated.
        server.answer = LiveTestServer::Answer::Refuse;
        QVERIFY(server.listen());
        WindowFixture f;
        writeAll(f.path(QStringLiteral("FeuilleMatch.ini")), clubIni(server.port(), 1, "faux"));
        TMainFrm &w = startQuick(f);
        const WindowUi ui(w);
        QTRY_COMPARE_WITH_TIMEOUT(ui.lblDirect->text(), QStringLiteral("● Direct refusé"), 5000);
        QCOMPARE(ui.lblDirect->toolTip(), QStringLiteral("Refusé par le serveur club : Clé du club incorrecte"));
        // The settings page shows the same reason as the indicator's tooltip.
        QCOMPARE(ui.lblClubEtat->text(), ui.lblDirect->toolTip());
        QCOMPARE(server.hellos.first().value(QStringLiteral("key")).toString(), QStringLiteral("faux"));
        // The hello still carries the key, but a refused connection never sends a snapshot.
        QCOMPARE(server.snapshots.size(), 0);
    }

    void directUnticked_stopsPublishing_andTickedAgainStartsWithTheCurrentSheet()
    {
        LiveTestServer server;
        QVERIFY(server.listen());
        WindowFixture f;
        writeAll(f.path(QStringLiteral("FeuilleMatch.ini")), clubIni(server.port()));
        TMainFrm &w = startQuick(f);
        const WindowUi ui(w);
        QTRY_COMPARE_WITH_TIMEOUT(server.snapshots.size(), 1, 5000);
        // Unticking stops publishing at once, hides the indicator and writes "Direct=0" straight
        // away.
        ui.CheckDirect->setChecked(false);
        QCOMPARE(w.livePublisher()->state(), LiveState::Off);
        QVERIFY(ui.lblDirect->isHidden());
        QVERIFY(readAll(f.path(QStringLiteral("FeuilleMatch.ini"))).contains("Direct=0"));
        f.play({8});
        // The wait gives any stray snapshot time to arrive, so the count of 1 proves nothing was
        // sent.
        QTest::qWait(100);
        QCOMPARE(server.snapshots.size(), 1);
        ui.CheckDirect->setChecked(true);
        // Ticking again opens a second connection whose first snapshot is the current sheet, with
        // the 8 played while offline.
        QTRY_COMPARE_WITH_TIMEOUT(server.snapshots.size(), 2, 5000);
        QCOMPARE(ints(server.lastSnapshot().value(QStringLiteral("totals"))), QList<int>({8, 0}));
        QCOMPARE(server.connections, 2);
    }

    void matchRulesAndShotClock_arePublished()
    {
        LiveTestServer server;
        QVERIFY(server.listen());
        WindowFixture f;
        writeAll(f.path(QStringLiteral("FeuilleMatch.ini")),
                 clubIni(server.port())
                     + "[MATCH]\r\nDiscipline=Libre\r\nDistance1=10\r\nDistance2=10\r\nEgalisation=1\r\n");
        TMainFrm &w = startQuick(f);
        const WindowUi ui(w);
        QTRY_COMPARE_WITH_TIMEOUT(server.snapshots.size(), 1, 5000);
        QJsonObject m = server.lastSnapshot().value(QStringLiteral("match")).toObject();
        QCOMPARE(m.value(QStringLiteral("active")).toBool(), true);
        QCOMPARE(m.value(QStringLiteral("state")).toString(), QStringLiteral("inplay"));
        QCOMPARE(ints(m.value(QStringLiteral("distances"))), QList<int>({10, 10}));
        // No inning limit is set, so "limit" is null, and no result exists yet.
        QCOMPARE(m.value(QStringLiteral("limit")), QJsonValue(QJsonValue::Null));
        QCOMPARE(ints(m.value(QStringLiteral("remaining"))), QList<int>({10, 10}));
        QCOMPARE(m.value(QStringLiteral("result")), QJsonValue(QJsonValue::Null));
        // No shot time and no timing are set here, so there is no shot clock object.
        QVERIFY(server.lastSnapshot().value(QStringLiteral("shotClock")).isNull());

        // Player 1 makes all 10 points, which opens player 2's equalizing inning.
        f.play({10});
        QTRY_COMPARE_WITH_TIMEOUT(server.lastSnapshot().value(QStringLiteral("match")).toObject().value(QStringLiteral("state")).toString(),
                                  QStringLiteral("equalizing"), 5000);
        // Player 2 makes only 3 of the 10, leaving 7, so the match ends; the snapshot numbers the
        // winner from 1 and gives 2–0 match points.
        f.play({3});
        QTRY_COMPARE_WITH_TIMEOUT(server.lastSnapshot().value(QStringLiteral("match")).toObject().value(QStringLiteral("state")).toString(),
                                  QStringLiteral("finished"), 5000);
        m = server.lastSnapshot().value(QStringLiteral("match")).toObject();
        QCOMPARE(ints(m.value(QStringLiteral("remaining"))), QList<int>({0, 7}));
        const QJsonObject result = m.value(QStringLiteral("result")).toObject();
        QCOMPARE(result.value(QStringLiteral("winner")).toInt(), 1);
        QCOMPARE(ints(result.value(QStringLiteral("points"))), QList<int>({2, 0}));
        QCOMPARE(result.value(QStringLiteral("text")).toString(), QStringLiteral("Victoire de Jean"));

        // An undo reopens the match: derived again, published again.
        f.key(Qt::Key_Backspace);
        // Undoing player 2's run of 3 brings the state back to equalizing.
        QTRY_COMPARE_WITH_TIMEOUT(server.lastSnapshot().value(QStringLiteral("match")).toObject().value(QStringLiteral("state")).toString(),
                                  QStringLiteral("equalizing"), 5000);
        (void)w;
    }

    void shotClock_isPublishedWhileTimingIsOn()
    {
        LiveTestServer server;
        QVERIFY(server.listen());
        WindowFixture f;
        writeAll(f.path(QStringLiteral("FeuilleMatch.ini")),
                 clubIni(server.port()) + "[TEMPS]\r\nInChrono=1\r\n[MATCH]\r\nTempsCoup=40\r\nProlongations=2\r\n");
        TMainFrm &w = startQuick(f);
        const WindowUi ui(w);
        QTRY_VERIFY_WITH_TIMEOUT(server.lastSnapshot().value(QStringLiteral("shotClock")).isObject(), 5000);
        const QJsonObject shot = server.lastSnapshot().value(QStringLiteral("shotClock")).toObject();
        // The full 40 s of the shot time remains, with both players' 2 extensions untouched.
        QCOMPARE(shot.value(QStringLiteral("left")).toInt(), 40);
        QCOMPARE(shot.value(QStringLiteral("warning")).toBool(), false);
        QCOMPARE(ints(shot.value(QStringLiteral("extensions"))), QList<int>({2, 2}));
        // No distance is set, so match rules are inactive even though the shot clock runs.
        QCOMPARE(server.lastSnapshot().value(QStringLiteral("match")).toObject().value(QStringLiteral("active")).toBool(), false);
        // Turning timing off replaces the shot clock object with null in the next snapshot.
        ui.btnClock->click(); // timing off: no shot clock
        QTRY_VERIFY_WITH_TIMEOUT(server.lastSnapshot().value(QStringLiteral("shotClock")).isNull(), 5000);
    }
};

QTEST_MAIN(tst_window_live)
#include "tst_window_live.moc"
