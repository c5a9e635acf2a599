// The match session without any window: the operations the operator performs, what each
// saves and in which order (the backup "B", the settings "S"), one change notification per
// operation, a failing disk, the refusal that holds validation, a new match whose history
// cannot be written, and the settings file it reads and writes.
#include "../TestFiles.h"
#include "AppError.h"
#include "IniFile.h"
#include "MatchSession.h"
#include "MatchText.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// A session over a temporary folder, started as the window starts it, with a clock the
// test moves and a log of the saves ("B" backup, "S" settings) and notifications.
struct Rig {
    // The temporary folder stands for the documents folder. It is removed when the Rig is
    // destroyed.
    QTemporaryDir dir;
    // The session reads the time in milliseconds from this value, so a test moves the clock by
    // adding to it.
    qint64 clockMs = 1000000;
    // A pointer, so that start() can build a fresh session on the same folder after close(), as
    // the tie-break test does.
    std::unique_ptr<MatchSession> s;
    QString saves;
    int notifications = 0;

    // Connects the logs before prepareFolder so that the first backup written on start-up is
    // recorded, then runs the same start-up steps in the window's order. A fixed now makes the
    // archived header line reproducible.
    void start()
    {
        MatchSession::Env env;
        env.documentsDir = dir.path();
        env.clock = [this] { return clockMs; };
        env.now = [] { return QDateTime(QDate(2016, 3, 5), QTime(14, 5)); };
        s = std::make_unique<MatchSession>(env);
        // The C locale fixes the formatting of the texts the session builds.
        s->setLocale(QLocale::c());
        QObject::connect(s.get(), &MatchSession::backupWritten, [this] { saves += QLatin1Char('B'); });
        QObject::connect(s.get(), &MatchSession::settingsWritten, [this] { saves += QLatin1Char('S'); });
        QObject::connect(s.get(), &MatchSession::changed, [this] { ++notifications; });
        s->prepareFolder();
        s->readSettings();
        // openSheet returns a report only when the backup cannot be read. The Rig expects a
        // readable or absent backup.
        QVERIFY(!s->openSheet());
        s->ensureFirstRow();
        s->deriveTurn();
        s->applyTimingMode();
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    // The sheet in memory as text, such as "(7,5) (3,-)", with "-" for an unset cell.
    QString sheet() const { return rowsText(s->rows()); }
    // Reads the backup again from disk with its own InningsTable, so that a test can compare what
    // was saved with what is in memory.
    QString savedSheet() const
    {
        InningsTable t;
        t.loadFromFile(path(QStringLiteral("FeuilleMatch.bin")));
        return rowsText(t.rows());
    }
    // Clears the logs, so that a test counts only the saves and notifications of the operations
    // after start-up.
    void forget()
    {
        saves.clear();
        notifications = 0;
    }
    // The keys as the window forwards them: a digit, "+", "-", Enter ("\n"), Backspace ("\b").
    void type(const QString &keys)
    {
        for (QChar c : keys) {
            if (c.isDigit())
                s->addDigit(c);
            else if (c == QLatin1Char('+'))
                s->addPoint();
            else if (c == QLatin1Char('-'))
                s->removePoint();
            else if (c == QLatin1Char('\n'))
                s->validate();
            else if (c == QLatin1Char('\b'))
                s->backspaceUndoes() ? s->undo() : s->backspace();
        }
    }
    // Each value is one run, validated in turn, so the players alternate. A run of 0 types nothing
    // and validates the empty run, which records 0.
    void play(const std::vector<int> &runs)
    {
        for (int p : runs) {
            if (p > 0)
                type(QString::number(p));
            s->validate();
        }
    }
};

using Operation = std::function<void(MatchSession &)>;

} // namespace

// Lets a std::function travel in a QTest data column.
Q_DECLARE_METATYPE(Operation)

class tst_MatchSession : public QObject {
    Q_OBJECT
private slots:
    // A first start on an empty folder writes the backup once, holding a single empty row. Player
    // 1 is to play, and neither the settings file nor the history is created.
    void firstStart_savesOneEmptyRow_andNoSettings()
    {
        Rig r;
        r.start();
        QCOMPARE(r.sheet(), QStringLiteral("(-,-)"));
        QCOMPARE(r.savedSheet(), QStringLiteral("(-,-)"));
        QCOMPARE(r.saves, QStringLiteral("B"));
        QVERIFY(r.s->joueur1());
        QCOMPARE(r.s->run().pointsText(), QStringLiteral("--"));
        QVERIFY(!QFile::exists(r.path(QStringLiteral("FeuilleMatch.ini"))));
        QVERIFY(!QFile::exists(r.path(QStringLiteral("FeuilleMatch.txt"))));
    }

    // The session is built directly from an Env holding the folder, a clock at 0 and no date
    // source, and only openSheet is called. The unreadable file is renamed to a name beginning
    // "FeuilleMatch.bin.illisible-", its bytes unchanged, and the report names it.
    void unreadableBackup_isKeptAside_andReported()
    {
        Rig r;
        writeAll(r.path(QStringLiteral("FeuilleMatch.bin")), "pas une feuille");
        MatchSession s({r.dir.path(), [] { return qint64(0); }, {}});
        const std::optional<QString> report = s.openSheet();
        QVERIFY(report);
        QVERIFY2(report->startsWith(QStringLiteral("La feuille du match en cours ne peut pas être relue")), qPrintable(*report));
        const QStringList aside = QDir(r.dir.path()).entryList({QStringLiteral("FeuilleMatch.bin.illisible-*")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(r.path(aside.first())), QByteArray("pas une feuille"));
        QVERIFY(report->contains(aside.first()));
        QCOMPARE(s.rows().size(), size_t(0)); // an empty sheet; its first row comes next
    }

    // The keys of the scoreboard, forwarded as the window does: the sheet in memory and on
    // disk, the backup saves, the turn, and exactly one notification per operation.
    void keys_changeTheSheet_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("saves");
        QTest::addColumn<bool>("joueur1");
        QTest::newRow("player 1 validates 7") << "7\n" << "(7,-)" << "B" << false;
        QTest::newRow("player 2 validates nothing: the run, then the next inning") << "7\n\n" << "(7,0) (-,-)" << "BBB" << true;
        QTest::newRow("undo after player 1") << "7\n\b" << "(-,-)" << "BB" << true;
        QTest::newRow("undo at the start of inning 2") << "7\n5\n\b" << "(7,-)" << "BBBBB" << false;
        QTest::newRow("undo on a fresh sheet saves nothing") << "\b" << "(-,-)" << "" << true;
        QTest::newRow("undos walk back to the fresh sheet") << "7\n5\n3\n\b\b\b" << "(-,-)" << "BBBBBBBB" << true;
        QTest::newRow("backspace drops a digit first") << "57\b\n" << "(5,-)" << "B" << false;
        QTest::newRow("points up and down") << "++-\n" << "(1,-)" << "B" << false;
        QTest::newRow("zero is an ordinary run") << "0\n0\n" << "(0,0) (-,-)" << "BBB" << true;
    }
    // Each key is one operation and notifies exactly once, hence keys.size(). The sheet's cursor
    // ends on its last record, and the run is empty after every sequence.
    void keys_changeTheSheet()
    {
        QFETCH(QString, keys);
        Rig r;
        r.start();
        r.forget();
        r.type(keys);
        QTEST(r.sheet(), "sheet");
        QTEST(r.savedSheet(), "sheet");
        QTEST(r.saves, "saves");
        QTEST(r.s->joueur1(), "joueur1");
        QCOMPARE(r.notifications, keys.size());
        QCOMPARE(r.s->sheet().recNo(), r.s->sheet().recordCount());
        QCOMPARE(r.s->run().pointsText(), QStringLiteral("--"));
    }

    // What each operation saves, in order, from a sheet (7,5) (3,-) with player 2 to play;
    // every one notifies once.
    void operation_savesAsTheScoreboardAlwaysDid_data()
    {
        QTest::addColumn<QByteArray>("ini");     // the settings file before the start
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("saves");
        const QByteArray none;
        // Match rules with distances of 50, a shot time of 30 and 2 extensions: enough for
        // newMatch to have extensions to give back and for an extension to be granted.
        const QByteArray match = "[MATCH]\r\nDistance1=50\r\nDistance2=50\r\nTempsCoup=30\r\nProlongations=2\r\n";
        // Player 2's validation completes the row and adds the next one, which makes two backup
        // saves.
        QTest::newRow("validation by player 2") << none << Operation([](MatchSession &s) { s.validate(); }) << "BB";
        QTest::newRow("undo") << none << Operation([](MatchSession &s) { s.undo(); }) << "B";
        QTest::newRow("delete an inning") << none << Operation([](MatchSession &s) { s.deleteInning(0); }) << "B";
        QTest::newRow("grid edit") << none << Operation([](MatchSession &s) { s.gridEdit(0, InningsTable::Pts1, 9); }) << "B";
        QTest::newRow("name") << none << Operation([](MatchSession &s) { s.setName(1, QStringLiteral("Zoé")); }) << "S";
        QTest::newRow("timing mode") << none << Operation([](MatchSession &s) { s.setTimingMode(TimingMode::Run); }) << "S";
        QTest::newRow("cumulative time") << none << Operation([](MatchSession &s) { s.setCumulativeTime(0, 61000); }) << "S";
        QTest::newRow("remote code") << none << Operation([](MatchSession &s) { s.setKeyCode(RemoteKey::OK, 34); }) << "S";
        QTest::newRow("match settings") << none
                                        << Operation([](MatchSession &s) {
                                               MatchSettings m;
                                               m.distance[0] = 30;
                                               s.setMatchSettings(m);
                                           })
                                        << "S";
        // setClubSettings returns true and saves only when the club settings differ from those
        // held. The default ones match the held ones and save nothing.
        QTest::newRow("club settings changed") << none
                                               << Operation([](MatchSession &s) {
                                                      ClubSettings c;
                                                      c.serveur = QStringLiteral("club.local");
                                                      QVERIFY(s.setClubSettings(c));
                                                  })
                                               << "S";
        QTest::newRow("club settings as they were") << none
                                                    << Operation([](MatchSession &s) { QVERIFY(!s.setClubSettings({})); })
                                                    << "";
        // setNetwork only keeps the values. They reach the file at the next saveSettings, as the
        // defaults test shows.
        QTest::newRow("server typed: saved later") << none
                                                   << Operation([](MatchSession &s) {
                                                          s.setNetwork(QStringLiteral("10.0.0.2"), QStringLiteral("5000"));
                                                      })
                                                   << "";
        QTest::newRow("new match, no match rules in the file: the empty row")
            << none << Operation([](MatchSession &s) { s.newMatch(); }) << "B";
        QTest::newRow("new match with the rules: the empty row, then the extensions given back")
            << match << Operation([](MatchSession &s) { s.newMatch(); }) << "BS";
        // Switching the mode to Run saves the settings once, and the granted extension saves the
        // extensions used a second time.
        QTest::newRow("extension") << match
                                   << Operation([](MatchSession &s) {
                                          s.setTimingMode(TimingMode::Run);
                                          s.togglePause();
                                          QCOMPARE(s.extension(), MatchSession::Extension::Granted);
                                      })
                                   << "SS";
        // Without a Run timing mode the shot clock is off, so extension() reports Off and saves
        // nothing.
        QTest::newRow("extension while the shot clock is off") << match
                                                               << Operation([](MatchSession &s) {
                                                                      QCOMPARE(s.extension(), MatchSession::Extension::Off);
                                                                  })
                                                               << "";
        QTest::newRow("pause, lap, a digit: nothing to save") << none
                                                               << Operation([](MatchSession &s) {
                                                                      s.togglePause();
                                                                      s.resetLap();
                                                                      s.addDigit(QLatin1Char('4'));
                                                                  })
                                                               << "";
    }
    // Writes the optional settings file, plays 7, 5 and 3, then runs the operation. A QVERIFY
    // inside the operation leaves only the lambda, so currentTestFailed() stops the test there.
    void operation_savesAsTheScoreboardAlwaysDid()
    {
        QFETCH(QByteArray, ini);
        QFETCH(Operation, operation);
        Rig r;
        if (!ini.isEmpty())
            writeAll(r.path(QStringLiteral("FeuilleMatch.ini")), ini);
        r.start();
        r.play({7, 5, 3});
        QCOMPARE(r.sheet(), QStringLiteral("(7,5) (3,-)"));
        r.forget();
        QSignalSpy changed(r.s.get(), &MatchSession::changed);
        operation(*r.s);
        if (QTest::currentTestFailed())
            return;
        QTEST(r.saves, "saves");
        // Some operations, such as the three calls of the last row, notify more than once, so the
        // count is at least 1.
        QVERIFY(changed.count() >= 1);
        QCOMPARE(r.savedSheet(), r.sheet()); // whatever it did to the sheet is on disk
    }

    // Names, the swap of names and the timing fields reach the settings file during the call
    // itself. The ini lambda reads a key afresh from disk, with "(absent)" standing for a missing
    // key.
    void names_swapAndTiming_areInTheFileAtOnce()
    {
        Rig r;
        r.start();
        const auto ini = [&](const char *section, const char *key) {
            return IniFile(r.path(QStringLiteral("FeuilleMatch.ini")))
                .value(QLatin1String(section), QLatin1String(key))
                .value_or(QStringLiteral("(absent)"));
        };
        r.s->setName(0, QStringLiteral("Zoé Lefèvre"));
        QCOMPARE(ini("JOUEURS", "joueur1"), QStringLiteral("Zoé Lefèvre"));
        r.play({7}); // player 1 has played: still the first inning
        // Names may be swapped only during the first inning. The swap exchanges the two names in
        // the file and leaves player 1's 7 in column 1.
        QVERIFY(r.s->swapNames());
        QCOMPARE(ini("JOUEURS", "joueur1"), QStringLiteral("Joueur 2"));
        QCOMPARE(ini("JOUEURS", "joueur2"), QStringLiteral("Zoé Lefèvre"));
        QCOMPARE(r.sheet(), QStringLiteral("(7,-)")); // the run stays in its column
        r.s->setTimingMode(TimingMode::RunAndTotals);
        // RunAndTotals is stored as InChrono 2.
        QCOMPARE(ini("TEMPS", "InChrono"), QStringLiteral("2"));
        r.s->setCumulativeTime(1, 180000);
        // Player index 1 is stored as Chrono2.
        QCOMPARE(ini("TEMPS", "Chrono2"), QStringLiteral("180000"));
        r.play({2});
        r.forget();
        // Once the second inning has begun, swapNames returns false and saves nothing, but still
        // notifies once.
        QVERIFY(!r.s->swapNames()); // the second inning: nothing changes, nothing is saved
        QCOMPARE(r.s->name(0), QStringLiteral("Joueur 2"));
        QCOMPARE(r.saves, QString());
        QCOMPARE(r.notifications, 1);
    }

    // Choosing a mode leaves the timing paused until togglePause. Each point restarts the lap: 12
    // s before the 3 and 8 s before the 1, then 11 s to the tick, which the lap shows as 00:11.
    void timing_creditsTheRun_andTheLapTickNotifies()
    {
        Rig r;
        r.start();
        r.s->setTimingMode(TimingMode::RunAndTotals);
        QVERIFY(r.s->run().PausedChrono()); // every choice restarts the timing, paused
        r.s->togglePause();
        r.clockMs += 12000;
        r.type(QStringLiteral("3"));
        r.clockMs += 8000;
        r.type(QStringLiteral("1"));
        r.clockMs += 11000;
        r.forget();
        r.s->tickLap();
        QCOMPARE(r.s->run().lapText(), QStringLiteral("00:11"));
        QCOMPARE(r.notifications, 1);
        QCOMPARE(r.saves, QString());
        r.s->validate();
        // Validation credits player 1 with 12 000 + 8 000 = 20 000 ms, the laps up to the last
        // point. The 11 s since that point are not counted, and the lap restarts at 00:00.
        QCOMPARE(r.s->chrono(0), 20000); // the laps up to the last point
        QCOMPARE(r.s->run().lapText(), QStringLiteral("00:00"));
    }

    // The backup's place is taken by a folder: the operation completes in memory, the
    // failure is kept and reported once, and the next good save writes the whole sheet.
    void failingSave_completesTheOperation_andIsReportedOnce()
    {
        Rig r;
        r.start();
        r.play({7, 5});
        const QString backup = r.path(QStringLiteral("FeuilleMatch.bin"));
        QVERIFY(QFile::remove(backup));
        QVERIFY(QDir(r.dir.path()).mkdir(QStringLiteral("FeuilleMatch.bin")));
        r.type(QStringLiteral("9"));
        r.forget();
        // The validation is still Recorded in memory and the turn passes. No "B" is logged because
        // the backup was not written, yet the single notification goes out.
        QCOMPARE(r.s->validate(), MatchSession::Validation::Recorded);
        QCOMPARE(r.sheet(), QStringLiteral("(7,5) (9,-)"));
        QVERIFY(!r.s->joueur1()); // the turn passed
        QCOMPARE(r.saves, QString());
        QCOMPARE(r.notifications, 1);
        QCOMPARE(r.s->backupFailure(), QStringLiteral("Un dossier porte ce nom."));
        // The error message is handed out once and then comes back empty. backupFailure() keeps
        // describing the failure until a save succeeds.
        const QString message = r.s->takeUnreportedSaveError();
        QVERIFY2(message.startsWith(QStringLiteral("Impossible de créer le fichier")), qPrintable(message));
        QVERIFY(message.contains(backup));
        QCOMPARE(r.s->takeUnreportedSaveError(), QString()); // once
        QVERIFY(QDir(r.dir.path()).rmdir(QStringLiteral("FeuilleMatch.bin")));
        // Once the folder is removed, the next save writes the whole sheet, including the 9 whose
        // save had failed.
        r.play({4});
        QCOMPARE(r.s->backupFailure(), QString());
        QCOMPARE(r.savedSheet(), QStringLiteral("(7,5) (9,4) (-,-)"));
    }

    // The rules refuse a run past the distance: the notice holds every validation until
    // the run is corrected, and Backspace on the empty run only takes the notice away.
    void refusedRun_holdsValidation_untilCorrected()
    {
        // Distances of 5 each. Player 1 records 3, so player 2 is to play with 5 left.
        Rig r;
        writeAll(r.path(QStringLiteral("FeuilleMatch.ini")), "[MATCH]\r\nDistance1=5\r\nDistance2=5\r\n");
        r.start();
        r.play({3});
        r.forget();
        // 7 passes 5, so the digit is refused and the run stays at 0.
        QCOMPARE(r.s->addDigit(QLatin1Char('7')), MatchSession::Entry::Refused);
        QCOMPARE(r.s->refusalNotice(), QStringLiteral("Série impossible : reste 5"));
        QCOMPARE(r.s->run().Points(), 0);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(r.s->validate(), MatchSession::Validation::RefusedRun);
        QCOMPARE(r.saves, QString());
        // While the notice is shown, Backspace does not undo, so player 1's 3 is safe.
        QVERIFY(!r.s->backspaceUndoes());
        r.s->backspace(); // the notice goes; player 1's 3 stays recorded
        QCOMPARE(r.s->refusalNotice(), QString());
        QCOMPARE(r.sheet(), QStringLiteral("(3,-)"));
        QVERIFY(r.s->backspaceUndoes());
        QCOMPARE(r.s->addPoint(), MatchSession::Entry::Done);
        // The point made the run 1, and the digit 9 would make it 19. The digit is refused and the
        // run stays 1.
        QCOMPARE(r.s->addDigit(QLatin1Char('9')), MatchSession::Entry::Refused); // 19
        QCOMPARE(r.s->run().Points(), 1);
        r.s->backspace(); // drops the 1, and the notice with it
        QCOMPARE(r.s->refusalNotice(), QString());
        QCOMPARE(r.s->addDigit(QLatin1Char('5')), MatchSession::Entry::Done);
        // 5 is exactly the distance, so the run is recorded.
        QCOMPARE(r.s->validate(), MatchSession::Validation::Recorded);
        QCOMPARE(r.savedSheet(), QStringLiteral("(3,5) (-,-)"));
        // One notification for each of the ten operations: the 7, three validations, Backspace,
        // the point, the 9, Backspace, the 5 and the last validation.
        QCOMPARE(r.notifications, 10);
    }

    // Distances 5 and 3. Player 1 makes 2 and player 2 makes 3, which reaches that player's
    // distance as the second player and finishes the match.
    void matchOver_validationRecordsNothing_untilAnUndo()
    {
        Rig r;
        writeAll(r.path(QStringLiteral("FeuilleMatch.ini")), "[MATCH]\r\nDistance1=5\r\nDistance2=3\r\n");
        r.start();
        r.play({2, 3});
        QVERIFY(r.s->matchState().finished());
        r.forget();
        QCOMPARE(r.s->validate(), MatchSession::Validation::MatchOver);
        // After the end a point is refused as well, with the match-over notice, and nothing is
        // saved.
        QCOMPARE(r.s->addPoint(), MatchSession::Entry::Refused);
        QCOMPARE(r.s->refusalNotice(), QStringLiteral("Match terminé"));
        QCOMPARE(r.saves, QString());
        r.s->backspace(); // the notice
        // With the notice gone, Backspace on the empty run undoes player 2's 3, and the match is
        // no longer finished.
        r.type(QStringLiteral("\b")); // player 2's 3 taken back: the match reopens
        QVERIFY(!r.s->matchState().finished());
        QCOMPARE(r.sheet(), QStringLiteral("(2,-)"));
    }

    // The history cannot be written: nothing of the match changes, nothing is saved.
    void newMatch_historyFails_changesNothing()
    {
        // A folder named like the history file makes writing the history fail. newMatch then
        // throws before changing anything.
        Rig r;
        r.start();
        r.s->setTimingMode(TimingMode::RunAndTotals);
        r.s->setCumulativeTime(0, 61000);
        r.play({7, 5, 3});
        r.type(QStringLiteral("4"));
        QVERIFY(QDir(r.dir.path()).mkdir(QStringLiteral("FeuilleMatch.txt")));
        r.forget();
        bool warned = false;
        // The warning callback is not called when the history cannot be written.
        QVERIFY_THROWS_EXCEPTION(AppError, r.s->newMatch([&](const QString &) { warned = true; }));
        QVERIFY(!warned);
        QCOMPARE(r.sheet(), QStringLiteral("(7,5) (3,-)"));
        QCOMPARE(r.s->run().Points(), 4);
        // The cumulative time, the typed 4 and the turn are all kept, and the single notification
        // still goes out.
        QCOMPARE(r.s->chrono(0), 61000);
        QVERIFY(!r.s->joueur1());
        QCOMPARE(r.saves, QString());
        QCOMPARE(r.notifications, 1);
    }

    // The history gets a header line with the names and the date, then one line per row with its
    // cells separated by a tab; the fresh empty row is written with empty cells. Lines end in
    // "\r\r\n". The typed 3, never validated, is not archived.
    void newMatch_archivesThenEmpties()
    {
        Rig r;
        r.start();
        r.s->setCumulativeTime(1, 5000);
        r.play({7, 5});
        r.type(QStringLiteral("3"));
        r.forget();
        r.s->newMatch();
        QCOMPARE(readAll(r.path(QStringLiteral("FeuilleMatch.txt"))),
                 QByteArray("Joueur 1\tJoueur 2\t05/03/2016 14:05\r\r\n7\t5\r\r\n\t\r\r\n"));
        QCOMPARE(r.savedSheet(), QStringLiteral("(-,-)"));
        QCOMPARE(r.s->run().pointsText(), QStringLiteral("--"));
        // A new match resets the cumulative times and gives the turn back to player 1, with a
        // single backup save.
        QCOMPARE(r.s->chrono(1), 0);
        QVERIFY(r.s->joueur1());
        QCOMPARE(r.saves, QStringLiteral("B"));
        QCOMPARE(r.notifications, 1);
    }

    // The history already holds 1998 lines. This match adds three: the header, (5,6) and the empty
    // row, which makes 2001 and triggers the warning.
    void newMatch_pastTwoThousandEntries_warnsBeforeEmptying()
    {
        Rig r;
        QByteArray lines;
        for (int i = 0; i < 1998; ++i)
            lines += "x\r\n";
        writeAll(r.path(QStringLiteral("FeuilleMatch.txt")), lines);
        r.start();
        r.play({5, 6});
        QString warning;
        QString sheetWhenWarned;
        r.s->newMatch([&](const QString &text) {
            warning = text;
            sheetWhenWarned = r.sheet();
        });
        QVERIFY2(warning.contains(QStringLiteral("contient 2001 lignes")), qPrintable(warning));
        // The warning is given while the sheet still holds the match, before the sheet is emptied.
        QCOMPARE(sheetWhenWarned, QStringLiteral("(5,6) (-,-)"));
        QCOMPARE(r.sheet(), QStringLiteral("(-,-)"));
    }

    // A cell edited on the grid: refused by the rules with the reason, or made; an edit
    // that moves the end of the match before recorded runs asks what to do with them.
    void gridEdit_obeysTheRules()
    {
        const QByteArray ini = "[JOUEURS]\r\njoueur1=Alice\r\njoueur2=Bruno\r\n[MATCH]\r\nDistance1=10\r\nDistance2=10\r\n";
        {
            Rig r;
            writeAll(r.path(QStringLiteral("FeuilleMatch.ini")), ini);
            r.start();
            r.play({4, 3, 3});
            r.forget();
            // Player 1's row 1 set to 9 gives 13 of 10. The edit is refused with the reason,
            // nothing is saved and the sheet is unchanged.
            const MatchSession::GridEdit e = r.s->gridEdit(1, InningsTable::Pts1, 9);
            QCOMPARE(e.refused.value_or(QString()), QStringLiteral("La distance d'Alice est 10 : 13 la dépasse de 3."));
            QCOMPARE(r.saves, QString());
            QCOMPARE(r.sheet(), QStringLiteral("(4,3) (3,-)"));
        }
        Rig r;
        writeAll(r.path(QStringLiteral("FeuilleMatch.ini")), ini);
        r.start();
        // The rows become (3,1) (4,2) (2,1) (0,-).
        r.play({3, 1, 4, 2, 2, 1, 0});
        r.forget();
        // Setting 7 gives player 1 3 + 7 = 10, which ends the match at inning 2 although two later
        // innings are recorded. The edit is saved, and the session asks what to do with the later
        // runs.
        const MatchSession::GridEdit e = r.s->gridEdit(1, InningsTable::Pts1, 7);
        QVERIFY(!e.refused);
        QVERIFY(e.askRunsAfterEnd);
        QCOMPARE(r.saves, QStringLiteral("B"));
        // Dropping the later runs leaves the two played innings and an empty row. The match is
        // finished, with player 1's turn.
        r.s->dropRunsAfterEnd();
        QCOMPARE(r.savedSheet(), QStringLiteral("(3,1) (7,2) (-,-)"));
        QVERIFY(r.s->matchState().finished());
        QVERIFY(r.s->joueur1());
    }

    // The settings file: one reader and one writer. A file of the scoreboard's own sections
    // comes back as it was, comments and foreign lines in place; the club and match
    // sections are written only once the file held them.
    void settings_readAndWrittenBack_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::newRow("the four sections, a comment and a foreign key")
            << QByteArray("; réglages de la table 2\r\n[REMOTE]\r\nKeyPlus=37\r\nKeyMoins=39\r\nKeyOK=34\r\nKeyChrono=40\r\n"
                          "Autre=garde\r\n[JOUEURS]\r\njoueur1=H\xE9l\xE8ne\r\njoueur2=Paul\r\n[TEMPS]\r\nChrono1=-1000\r\n"
                          "Chrono2=0\r\nInChrono=2\r\n[WIFI]\r\nhost=club.local\r\nport=$C350\r\n");
        QTest::newRow("with the club and the match")
            << QByteArray("[REMOTE]\r\nKeyPlus=37\r\nKeyMoins=39\r\nKeyOK=38\r\nKeyChrono=40\r\nKeyProlongation=34\r\n"
                          "[JOUEURS]\r\njoueur1=Jean\r\njoueur2=Paul\r\n[TEMPS]\r\nChrono1=0\r\nChrono2=0\r\nInChrono=1\r\n"
                          "[WIFI]\r\nhost=192.168.1.20\r\nport=50000\r\n[CLUB]\r\nServeur=club.local\r\nPort=9090\r\n"
                          "Table=Billard 3\r\nDirect=1\r\nCle=s3cret\r\n[MATCH]\r\nDiscipline=3 bandes\r\nDistance1=30\r\n"
                          "Distance2=30\r\nLimiteReprises=0\r\nEgalisation=1\r\nTempsCoup=40\r\nAlerteCoup=10\r\n"
                          "Prolongations=3\r\nSon=1\r\nProlongationsUtilisees1=1\r\nProlongationsUtilisees2=0\r\n");
    }
    void settings_readAndWrittenBack()
    {
        QFETCH(QByteArray, ini);
        Rig r;
        const QString path = r.path(QStringLiteral("FeuilleMatch.ini"));
        writeAll(path, ini);
        r.start();
        r.s->saveSettings();
        QCOMPARE(readAll(path), ini);
        // The OK key is read from the file: 34 in the first file and 38 in the second.
        QCOMPARE(r.s->settings().key(RemoteKey::OK), ini.contains("KeyOK=34") ? 34 : 38);
        QVERIFY(r.s->settings().timing != TimingMode::Off);
        QVERIFY(r.s->run().EnabledChrono()); // the mode read switches timing on, paused
        QVERIFY(r.s->run().PausedChrono());
    }

    // Without a settings file, every value takes its default: the five remote keys, the default
    // names and the network host and port. The club and match sections are marked absent.
    void settings_missingGiveTheDefaults_andAbsentSectionsStayAbsent()
    {
        Rig r;
        r.start();
        const ScoreboardSettings &s = r.s->settings();
        QCOMPARE(QList<int>({s.keyPlus, s.keyMoins, s.keyOK, s.keyChrono, s.keyProlongation}),
                 QList<int>({37, 39, 38, 40, 115}));
        QCOMPARE(s.names[0], QStringLiteral("Joueur 1"));
        QCOMPARE(s.host, QStringLiteral("192.168.1.20"));
        QCOMPARE(s.port, QStringLiteral("50000"));
        QVERIFY(!s.clubPresent && !s.matchPresent);
        // Saving writes the network values, but no club or match section and no extension key
        // while they are absent.
        r.s->setNetwork(QStringLiteral("10.0.0.2"), QStringLiteral("5000"));
        r.s->saveSettings();
        const QByteArray ini = readAll(r.path(QStringLiteral("FeuilleMatch.ini")));
        QVERIFY(ini.contains("host=10.0.0.2"));
        QVERIFY(!ini.contains("CLUB"));
        QVERIFY(!ini.contains("MATCH"));
        QVERIFY(!ini.contains("KeyProlongation"));
        // Learning the extension key writes it to the file at once.
        r.s->setKeyCode(RemoteKey::Prolongation, 34); // a learned extension key brings the section
        QVERIFY(readAll(r.path(QStringLiteral("FeuilleMatch.ini"))).contains("KeyProlongation=34"));
    }

    // The notification goes out once per operation, also when the operation failed
    // half-way (what it changed is drawn) or changed nothing.
    void notification_oncePerOperation_evenWhenItFails()
    {
        Rig r;
        r.start();
        r.s->setTimingMode(TimingMode::Run);
        r.s->togglePause();
        r.clockMs += 5000;
        r.forget();
        // A non-digit key throws AppError, yet the notification is sent. The lap was already
        // reset, which shows that the lap was taken before the failure.
        QVERIFY_THROWS_EXCEPTION(AppError, r.s->addDigit(QLatin1Char('x')));
        QCOMPARE(r.notifications, 1);
        QCOMPARE(r.s->run().lapText(), QStringLiteral("00:00")); // the lap was taken first
        r.s->undo(); // nothing to take back
        QCOMPARE(r.notifications, 2);
        r.s->validate(); // two posts would be one notification as well
        QCOMPARE(r.notifications, 3);
    }

    // The result of a match played to its end through the session, with the tie-break the
    // match was set up with: a handicap win on fewer points, a pool draw that stands, a
    // knockout draw decided by further innings (whose runs no distance bounds), a knockout
    // draw the referee decides (kept in the settings file across a restart).
    void matchEnd_followsTheTieBreak_data()
    {
        QTest::addColumn<QList<int>>("distances");   // d1, d2, innings limit
        QTest::addColumn<int>("tieBreak");
        QTest::addColumn<QList<int>>("runs");
        QTest::addColumn<int>("referee");            // -1: no decision given
        QTest::addColumn<int>("winner");             // -2: not finished
        QTest::addColumn<QList<int>>("matchPoints");
        QTest::addColumn<int>("decidedBy");
        QTest::addColumn<QString>("resultText");
        const int none = int(TieBreak::None), further = int(TieBreak::FurtherInnings), referee = int(TieBreak::Referee);
        // Innings limit of 2 with distances of 100 and 50: the first player makes 30 + 30 = 60
        // (0.6) and the second makes 20 + 15 = 35 (0.7), so the second player wins.
        QTest::newRow("handicap win with fewer points")
            << QList<int>{100, 50, 2} << none << QList<int>{30, 20, 30, 15} << -1 << 1 << QList<int>{0, 2} << none
            << QStringLiteral("Victoire de Luc");
        QTest::newRow("pool draw stays a draw")
            << QList<int>{20, 20, 0} << none << QList<int>{20, 20} << -1 << -1 << QList<int>{1, 1} << none
            << QStringLiteral("Match nul");
        // 20 against 7 decides without the tie-break, so decidedBy stays None.
        QTest::newRow("knockout win needs no tie-break")
            << QList<int>{20, 20, 0} << further << QList<int>{20, 7} << -1 << 0 << QList<int>{2, 0} << none
            << QStringLiteral("Victoire d'Ana");
        // 20 each, then 3 each in a further inning: still level, so the match is unfinished with
        // no match points.
        QTest::newRow("knockout draw goes on while level")
            << QList<int>{20, 20, 0} << further << QList<int>{20, 20, 3, 3} << -1 << -2 << QList<int>{0, 0} << none
            << QStringLiteral("Match nul : reprises supplémentaires");
        // After 20 each and 3 each, a run of 25 is accepted, because further innings are bounded
        // by no distance. It wins the match for the second player.
        QTest::newRow("knockout draw by further innings")
            << QList<int>{20, 20, 0} << further << QList<int>{20, 20, 3, 3, 0, 25} << -1 << 1 << QList<int>{0, 2}
            << further << QStringLiteral("Victoire de Luc (reprises supplémentaires)");
        // Distances of 40 and 20 with a limit of 2: 20/40 and 10/20 are equal shares. The further
        // inning, 4 against 1, goes to the first player.
        QTest::newRow("knockout draw by further innings, shares of handicap distances")
            << QList<int>{40, 20, 2} << further << QList<int>{10, 5, 10, 5, 4, 1} << -1 << 0 << QList<int>{2, 0}
            << further << QStringLiteral("Victoire d'Ana (reprises supplémentaires)");
        // A knockout draw with the referee tie-break finishes with no winner and 0 points each
        // until the referee decides.
        QTest::newRow("knockout draw waits for the referee")
            << QList<int>{20, 20, 0} << referee << QList<int>{20, 20} << -1 << -1 << QList<int>{0, 0} << none
            << QStringLiteral("Match nul : l'arbitre désigne le vainqueur");
        QTest::newRow("knockout draw by referee")
            << QList<int>{20, 20, 0} << referee << QList<int>{20, 20} << 1 << 1 << QList<int>{0, 2} << referee
            << QStringLiteral("Victoire de Luc (décision de l'arbitre)");
    }
    // Starts a new match with the row's names, distances, limit and tie-break. Every run must be
    // accepted, recorded and left without a notice.
    void matchEnd_followsTheTieBreak()
    {
        QFETCH(QList<int>, distances);
        QFETCH(int, tieBreak);
        QFETCH(QList<int>, runs);
        QFETCH(int, referee);
        QFETCH(int, winner);
        QFETCH(QList<int>, matchPoints);
        QFETCH(int, decidedBy);
        QFETCH(QString, resultText);
        Rig r;
        r.start();
        MatchSession::MatchSetup setup;
        setup.names[0] = QStringLiteral("Ana");
        setup.names[1] = QStringLiteral("Luc");
        setup.match.setDistances(distances[0], distances[1]);
        setup.match.limiteReprises = distances[2];
        setup.tieBreak = TieBreak(tieBreak);
        r.s->newMatch({}, &setup);
        for (int p : runs) {
            r.type(QString::number(p));
            QVERIFY2(r.s->refusalNotice().isEmpty(), qPrintable(r.s->refusalNotice()));
            QCOMPARE(r.s->validate(), MatchSession::Validation::Recorded);
        }
        if (referee >= 0) {
            // 5 is not a player index, so it is rejected. The first valid decision is kept.
            QVERIFY(!r.s->setRefereeWinner(5));
            QVERIFY(r.s->setRefereeWinner(referee));
            QVERIFY(!r.s->setRefereeWinner(1 - referee)); // decided: no second decision
            // The decision survives a restart.
            r.s->close();
            r.start();
        }
        const MatchState st = r.s->matchState();
        QCOMPARE(st.finished(), winner != -2);
        if (st.finished()) {
            QCOMPARE(st.winner, winner);
            QCOMPARE(st.matchPoints[0], matchPoints[0]);
            QCOMPARE(st.matchPoints[1], matchPoints[1]);
            // Finished: a further run is refused, also after a knockout draw.
            QCOMPARE(r.s->validate(), MatchSession::Validation::MatchOver);
        }
        QCOMPARE(int(st.decidedBy), decidedBy);
        QCOMPARE(MatchText::result(st, r.s->name(0), r.s->name(1)), resultText);
        // The sheet's result under the match's settings and draw rule counts as decided only when
        // the match is finished and no referee decision is still awaited.
        const SheetResult sr = MatchRules::result(&r.s->settings().match, r.s->rows(), r.s->settings().draw);
        QCOMPARE(sr.decided, st.finished() && !st.refereePending);
        // The tie-break is in the settings file only when the match has one.
        const QByteArray ini = readAll(r.path(QStringLiteral("FeuilleMatch.ini")));
        // The Departage key is written only when the match has a tie-break other than None.
        QCOMPARE(ini.contains("Departage="), tieBreak != int(TieBreak::None));
    }
};

QTEST_GUILESS_MAIN(tst_MatchSession)
#include "tst_matchsession.moc"
