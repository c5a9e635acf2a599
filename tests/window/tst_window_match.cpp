// The match on the real window: the points still needed and the refused run, the end and
// its banner, the refused validation and the undo that reopens, the shot clock on a fake
// clock with its sounds and extensions, the "Match :" section and the files it writes.
#include "IniFile.h"
#include "InningsGridModel.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRegularExpression>
#include <QSpinBox>
#include <QtTest>

namespace {

// Adds a record of every sound name the window asks to play, so tests can check sounds without
// audio.
struct MatchFixture : WindowFixture {
    QStringList sounds;

    // Opening WriteOnly truncates the file, so the given text replaces the whole file; a failed
    // open aborts the calling test.
    void writeIni(const QByteArray &text)
    {
        QFile f(path(QStringLiteral("FeuilleMatch.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // An empty section leaves the settings file as it is, so tests can write the full file first
    // or restart from the backup and settings left by a previous window. A non-empty section
    // replaces the entire file with just that section.
    TMainFrm &startMatch(const QByteArray &matchSection)
    {
        if (!matchSection.isEmpty())
            writeIni("[MATCH]\r\n" + matchSection);
        TMainFrmEnv e = env();
        e.playSound = [this](const QString &s) { sounds << s; };
        w = std::make_unique<TMainFrm>(e);
        w->setLocaleForTexts(QLocale::c());
        w->resize(1280, 800);
        return *w;
    }
    // Both helpers search by object name and return null when no such label exists.
    QLabel *lbl(const char *name) const { return w->findChild<QLabel *>(QLatin1String(name)); }
    TLabel *tlbl(const char *name) const { return w->findChild<TLabel *>(QLatin1String(name)); }
    // False both for a missing label and for a hidden one.
    bool shown(const char *name) const
    {
        QLabel *l = lbl(name);
        return l && !l->isHidden();
    }
    // Reads the file as Latin-1 and returns an empty string if it cannot be opened.
    QString iniText() const
    {
        QFile f(path(QStringLiteral("FeuilleMatch.ini")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    // The clock button switches run timing on, but the lap starts paused, so "*" is needed to
    // resume it; the check stops the test if the lap is still paused.
    void timingOnRunning()
    {
        ui().btnClock->click();
        type(QStringLiteral("*")); // the pause key resumes the lap
        QVERIFY(!session().run().PausedChrono());
    }
};

} // namespace

class TstWindowMatch : public QObject {
    Q_OBJECT
private slots:
    void noMatchSettings_nothingShownAndIniWithoutMatch();
    void remainingPoints_shownPerPlayer();
    void runPastDistance_refusedWithCue();
    void refusedRun_noticeStays_andNoValidationRecords_data();
    void refusedRun_noticeStays_andNoValidationRecords();
    void refusedDigit_keepsTheRunTyped_untilCorrected();
    void refusedRun_inEqualizingInning_neverEndsTheMatch();
    void refusedPoint_plusAndRemotePlus();
    void backspaceAfterRefusal_neverTakesBackARecordedRun();
    void end_nobodyToPlay_undoGivesTheTurnBack();
    void gridEdit_refusedWithReason_data();
    void gridEdit_refusedWithReason();
    void gridEdit_endingEarlier_showsEnd_andAsksAboutLaterRuns_data();
    void gridEdit_endingEarlier_showsEnd_andAsksAboutLaterRuns();
    void automaticExtension_atZero_spentShownAndSaved();
    void oldMatchSection_keptByteForByte();
    void end_showsBanner_data();
    void end_showsBanner();
    void equalizingInning_showsNotice();
    void validationAfterEnd_refused();
    void undoAfterEnd_reopens_andSameRunEndsAgain();
    void newMatch_hidesBanner();
    void shotClock_countsDownWarnsAndExpires();
    void shotClock_restartsOnPointAndPauses();
    void extension_oncePerShot_survivesRestart();
    void matchSection_changesAppliedAndSaved();
    void prolongationKey_learned();
    void print_writesMatchFileBesideSheet();
};

void TstWindowMatch::noMatchSettings_nothingShownAndIniWithoutMatch()
{
    MatchFixture f;
    f.startMatch({});
    // Even a run of 40 is recorded, because no distance is set.
    f.play({7, 5, 40});
    for (const char *n : {"lblReste1", "lblReste2", "lblMatchResult", "lblShotClock", "lblEgalisation"})
        QVERIFY2(!f.shown(n), n);
    QCOMPARE(int(f.session().matchState().phase), int(MatchPhase::Off));
    // F4 with no extensions configured must do nothing.
    f.key(Qt::Key_F4); // nothing to extend
    f.w.reset();
    const QString ini = f.iniText();
    QVERIFY(ini.contains(QLatin1String("[REMOTE]")));
    // Without match settings, shutdown writes neither a MATCH section nor the extension key, but
    // still writes the REMOTE section.
    QVERIFY(!ini.contains(QLatin1String("MATCH")));
    QVERIFY(!ini.contains(QLatin1String("KeyProlongation")));
}

void TstWindowMatch::remainingPoints_shownPerPlayer()
{
    MatchFixture f;
    f.startMatch("Distance1=20\r\nDistance2=0\r\n");
    f.play({7});
    QVERIFY(f.shown("lblReste1"));
    // Player 1 validated 7 of 20, so 20 − 7 = 13 remain.
    QCOMPARE(f.lbl("lblReste1")->text(), QStringLiteral("reste 13"));
    // After the validation it is player 2's turn, and player 1's panel keeps its own colour.
    QCOMPARE(f.tlbl("lblReste1")->fontColor(), color1); // the panel of the player not to play
    // Distance2=0 means player 2 has no distance, so that label stays hidden.
    QVERIFY(!f.shown("lblReste2")); // no distance for player 2
}

void TstWindowMatch::runPastDistance_refusedWithCue()
{
    MatchFixture f;
    f.startMatch("Distance1=5\r\nDistance2=5\r\n");
    // 6 is above the 5 still needed, so the digit is refused and the run stays 0.
    f.type(QStringLiteral("6"));
    QCOMPARE(f.session().run().Points(), 0);
    QVERIFY(f.ui().RectangleSerieLbl->fill() != color1); // the cue
    // "4" then "+" gives 5, exactly the distance, so both are accepted.
    f.type(QStringLiteral("4+"));
    QCOMPARE(f.session().run().Points(), 5);
    f.type(QStringLiteral("+"));
    QCOMPARE(f.session().run().Points(), 5);
    // Appending 0 would turn the run into 50, which is refused.
    f.type(QStringLiteral("0")); // 50
    QCOMPARE(f.session().run().Points(), 5);
}

void TstWindowMatch::refusedRun_noticeStays_andNoValidationRecords_data()
{
    QTest::addColumn<QString>("validation");
    QTest::newRow("Return") << "Return";
    QTest::newRow("keypad Enter") << "Enter";
    QTest::newRow("remote OK") << "OK";
    QTest::newRow("validate button") << "button";
}

void TstWindowMatch::refusedRun_noticeStays_andNoValidationRecords()
{
    QFETCH(QString, validation);
    MatchFixture f;
    f.startMatch("Distance1=5\r\nDistance2=5\r\n");
    const auto validate = [&] {
        if (validation == QLatin1String("Return"))
            f.key(Qt::Key_Return);
        else if (validation == QLatin1String("Enter"))
            f.key(Qt::Key_Enter, Qt::KeypadModifier);
        else if (validation == QLatin1String("OK")) {
            // timeOfDay counts in days, so 1/86400 moves it one second, past the half second the
            // OK key needs between presses.
            f.timeOfDay += 1.0 / 86400; // past the OK key's half second
            f.key(Qt::Key_Up);
        } else {
            f.ui().btnSetSerie->click();
        }
    };
    // The 7 is refused, so the run shows "--" while the notice names the 5 still needed.
    f.type(QStringLiteral("7")); // 5 still needed
    QCOMPARE(f.ui().lblSerie->text(), QStringLiteral("--"));
    QVERIFY(f.shown("lblMatchNotice"));
    QCOMPARE(f.lbl("lblMatchNotice")->text(), QStringLiteral("Série impossible : reste 5"));
    const int writes = f.session().backupWrites();
    // Each validation must be refused again, with no inning recorded, no change of player and no
    // backup write.
    for (int i = 0; i < 3; ++i) { // not only the first validation: every one until a correction
        validate();
        QCOMPARE(f.sheet(), QStringLiteral("(-,-)"));
        QVERIFY(f.session().joueur1());
        QVERIFY(f.shown("lblMatchNotice"));
    }
    QCOMPARE(f.session().backupWrites(), writes);
    // Typing 5 replaces the refused digit, clears the notice, and this validation is accepted.
    f.type(QStringLiteral("5")); // the real run
    QVERIFY(!f.shown("lblMatchNotice"));
    validate();
    QCOMPARE(f.savedSheet(), QStringLiteral("(5,-)"));
}

void TstWindowMatch::refusedDigit_keepsTheRunTyped_untilCorrected()
{
    MatchFixture f;
    f.startMatch("Distance1=5\r\nDistance2=5\r\n");
    // The 1 is accepted, but 12 would pass 5, so the 2 is refused and the Enter is refused while
    // the notice stands.
    f.type(QStringLiteral("12\n"));
    QCOMPARE(f.ui().lblSerie->text(), QStringLiteral("1"));
    QCOMPARE(f.sheet(), QStringLiteral("(-,-)")); // the 1 is not recorded behind the operator's back
    QVERIFY(f.shown("lblMatchNotice"));
    // Backspace first removes the accepted 1, which also clears the refusal.
    f.type(QStringLiteral("\b")); // drops the 1, the notice goes
    QVERIFY(!f.shown("lblMatchNotice"));
    QCOMPARE(f.ui().lblSerie->text(), QStringLiteral("--"));
    // The innings count takes back the place the notice used.
    QVERIFY(f.shown("ReprisesLbl")); // the innings count is back in its place
    f.type(QStringLiteral("2\n"));
    QCOMPARE(f.savedSheet(), QStringLiteral("(2,-)"));
}

void TstWindowMatch::refusedRun_inEqualizingInning_neverEndsTheMatch()
{
    MatchFixture f;
    f.startMatch("Distance1=10\r\nDistance2=10\r\n");
    // Player 1's 5 + 5 reach the distance of 10, and player 2 has 5, so player 2's equalizing run
    // needs 5 more.
    f.play({5, 5, 5}); // player 1 made 10: player 2's equalizing run
    QCOMPARE(int(f.session().matchState().phase), int(MatchPhase::Equalizing));
    // 7 is more than the 5 needed, so it is refused; no run is recorded and the match does not
    // end.
    f.type(QStringLiteral("7\n"));
    QCOMPARE(f.savedSheet(), QStringLiteral("(5,5) (5,-)"));
    QCOMPARE(int(f.session().matchState().phase), int(MatchPhase::Equalizing));
    QVERIFY(!f.shown("lblMatchResult"));
    // With exactly 5, both players reach 10, so the match ends in a draw, recorded as winner −1.
    f.type(QStringLiteral("5\n"));
    QVERIFY(f.session().matchState().finished());
    QCOMPARE(f.session().matchState().winner, -1); // the draw it was
}

void TstWindowMatch::refusedPoint_plusAndRemotePlus()
{
    MatchFixture f;
    f.startMatch("Distance1=5\r\nDistance2=5\r\n");
    // 5 is accepted, but the "+" would make 6 and is refused.
    f.type(QStringLiteral("5+"));
    QCOMPARE(f.session().run().Points(), 5);
    QCOMPARE(f.lbl("lblMatchNotice")->text(), QStringLiteral("Série impossible : reste 5"));
    f.key(Qt::Key_Return);
    QCOMPARE(f.sheet(), QStringLiteral("(-,-)"));
    // "-" takes the run down to 4 and clears the notice.
    f.type(QStringLiteral("-"));
    QVERIFY(!f.shown("lblMatchNotice"));
    // The first Left brings the run back up to 5; the second would make 6 and is refused.
    f.key(Qt::Key_Left); // the remote's Plus 1 (VK 37)
    QCOMPARE(f.session().run().Points(), 5);
    f.key(Qt::Key_Left);
    QVERIFY(f.shown("lblMatchNotice"));
    f.ui().btnSetSerie->click();
    QCOMPARE(f.sheet(), QStringLiteral("(-,-)"));
    // The minus button lowers the run to 4 and the plus button raises it to 5, exactly as the keys
    // do.
    f.ui().btnDec->click(); // the buttons correct the run as the keys do
    QVERIFY(!f.shown("lblMatchNotice"));
    f.ui().btnAdd->click();
    f.key(Qt::Key_Return);
    QCOMPARE(f.savedSheet(), QStringLiteral("(5,-)"));
}

void TstWindowMatch::backspaceAfterRefusal_neverTakesBackARecordedRun()
{
    MatchFixture f;
    f.startMatch("Distance1=5\r\nDistance2=5\r\n");
    f.play({3});
    // Player 2's 7 is more than the 5 needed, so it is refused.
    f.type(QStringLiteral("7")); // player 2
    // The first Backspace only clears the refusal; player 1's recorded 3 stays and it is still
    // player 2's turn.
    f.type(QStringLiteral("\b"));
    QVERIFY(!f.shown("lblMatchNotice"));
    QCOMPARE(f.savedSheet(), QStringLiteral("(3,-)"));
    QVERIFY(!f.session().joueur1());
    f.type(QStringLiteral("\b")); // now Backspace is the undo it always was
    QCOMPARE(f.savedSheet(), QStringLiteral("(-,-)"));
}

void TstWindowMatch::end_nobodyToPlay_undoGivesTheTurnBack()
{
    MatchFixture f;
    f.startMatch("Distance1=5\r\nDistance2=3\r\n");
    TMainFrm &w = *f.w;
    const WindowUi ui(w);
    // Player 2's 3 reaches the distance of 3 and ends the match, so nobody has the turn.
    f.play({2, 3});
    QVERIFY(w.session().matchState().finished());
    for (TRectangle *r : {ui.Rectangle1, ui.Rectangle2}) {
        QCOMPARE(r->fill(), ColorFond);
        QVERIFY(!r->strokeSolid());
    }
    QCOMPARE(ui.Nom1Lbl->fontColor(), color1);
    QCOMPARE(ui.Nom2Lbl->fontColor(), color2);
    // The run rectangle takes a colour that belongs to neither player.
    const QRgb neutral = ui.RectangleSerieLbl->fill();
    QVERIFY(neutral != color1 && neutral != color2);
    f.type(QStringLiteral("1")); // refused: the cue, then the neutral colour again
    // A refused digit flashes the cue, and the rectangle then returns to the neutral colour; QTRY
    // waits for the return.
    QTRY_COMPARE(ui.RectangleSerieLbl->fill(), neutral);
    // A restart finds nobody to play either.
    f.w.reset();
    // Reloading from the backup alone must again leave nobody to play.
    f.startMatch({});
    QCOMPARE(f.ui().Rectangle1->fill(), ColorFond);
    QCOMPARE(f.ui().Rectangle2->fill(), ColorFond);
    // Undoing player 2's 3 gives the turn back to player 2 on screen.
    f.type(QStringLiteral("\b")); // the undo of player 2's run reopens the match
    QVERIFY(!f.session().matchState().finished());
    QCOMPARE(f.ui().Rectangle2->fill(), color2);
    QVERIFY(f.ui().Rectangle2->strokeSolid());
    QCOMPARE(f.ui().Rectangle1->fill(), ColorFond);
    QCOMPARE(f.ui().RectangleSerieLbl->fill(), color2);
    // 0xFF000000 is opaque black, the colour of the player whose turn it is.
    QCOMPARE(f.ui().Nom2Lbl->fontColor(), 0xFF000000u);
}

void TstWindowMatch::gridEdit_refusedWithReason_data()
{
    QTest::addColumn<std::vector<int>>("runs");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("past the distance")
        << std::vector<int>{4, 3, 3} << 1 << 1 << "9" << "La distance d'Alice est 10 : 13 la dépasse de 3.";
    QTest::newRow("into an inning after the end")
        << std::vector<int>{5, 3, 5, 2} << 2 << 1 << "4"
        << "Le match s'est terminé à la reprise 2 : la reprise 3 ne peut plus être modifiée.";
}

void TstWindowMatch::gridEdit_refusedWithReason()
{
    QFETCH(std::vector<int>, runs);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, message);
    MatchFixture f;
    f.writeIni("[JOUEURS]\r\njoueur1=Alice\r\njoueur2=Bruno\r\n[MATCH]\r\nDistance1=10\r\nDistance2=10\r\n");
    f.startMatch({});
    f.play(runs);
    const QString sheet = f.savedSheet();
    const QString banner = f.shown("lblMatchResult") ? f.lbl("lblMatchResult")->text() : QString();
    const QString totals = f.ui().Total1Lbl->text() + QLatin1Char('/') + f.ui().Moyenne1Lbl->text();
    f.ui().btnAffichTabTools->click();
    const QModelIndex cell = f.ui().gridModel->index(row, column);
    const QString before = f.ui().gridModel->data(cell).toString();
    // setData must fail and raise exactly one error dialog with the expected reason.
    QVERIFY(!f.ui().gridModel->setData(cell, text));
    QCOMPARE(f.dialogs.count(), 1);
    QCOMPARE(int(f.dialogs.last()->kind), int(DlgKind::Error));
    QCOMPARE(f.dialogs.last()->text, message);
    // The saved sheet, the cell, the totals, the average and the banner must all stay as they
    // were.
    QCOMPARE(f.savedSheet(), sheet);
    QCOMPARE(f.ui().gridModel->data(cell).toString(), before); // the cell keeps its value
    QCOMPARE(f.ui().Total1Lbl->text() + QLatin1Char('/') + f.ui().Moyenne1Lbl->text(), totals);
    QCOMPARE(f.shown("lblMatchResult") ? f.lbl("lblMatchResult")->text() : QString(), banner);
}

void TstWindowMatch::gridEdit_endingEarlier_showsEnd_andAsksAboutLaterRuns_data()
{
    QTest::addColumn<bool>("egalisation");
    QTest::addColumn<DlgButton>("answer");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("question");
    const QString withEq = QStringLiteral("Le match se termine maintenant à la reprise 2.\nCe qui a été saisi après la fin "
                                          "(les reprises 3 à 4) ne compte pas dans le résultat.\nLe supprimer de la feuille ?");
    QTest::newRow("Oui: the innings after the end go")
        << true << DlgButton::Yes << "(3,1) (7,2) (-,-)" << withEq;
    QTest::newRow("Non: they stay, out of the result") << true << DlgButton::No << "(3,1) (7,2) (2,1) (0,-)" << withEq;
    // Without equalizing, the match ends on player 1's run, so player 2's 2 in that same inning is
    // also outside the result.
    QTest::newRow("no equalizing: player 2's run of that inning goes too")
        << false << DlgButton::Yes << "(3,1) (7,-)"
        << QStringLiteral("Le match se termine maintenant à la reprise 2.\nCe qui a été saisi après la fin (la série de "
                          "Bruno à la reprise 2 et les reprises 3 à 4) ne compte pas dans le résultat.\nLe supprimer de "
                          "la feuille ?");
}

void TstWindowMatch::gridEdit_endingEarlier_showsEnd_andAsksAboutLaterRuns()
{
    QFETCH(bool, egalisation);
    QFETCH(DlgButton, answer);
    QFETCH(QString, sheet);
    QFETCH(QString, question);
    MatchFixture f;
    f.writeIni("[JOUEURS]\r\njoueur1=Alice\r\njoueur2=Bruno\r\n[MATCH]\r\nDistance1=10\r\nDistance2=10\r\nEgalisation="
               + QByteArray(egalisation ? "1" : "0") + "\r\n");
    f.startMatch({});
    // The sheet holds (3,1) (4,2) (2,1) (0,-), so player 1 has 9 of 10 and the match is still
    // open.
    f.play({3, 1, 4, 2, 2, 1, 0});
    QVERIFY(!f.session().matchState().finished());
    f.ui().btnAffichTabTools->click();
    f.dialogs.answers = {answer};
    // Changing player 1's second run from 4 to 7 makes 3 + 7 = 10, so the match now ends at row 1.
    QVERIFY(f.ui().gridModel->setData(f.ui().gridModel->index(1, 1), QStringLiteral("7"))); // 3 + 7: the distance
    QVERIFY(f.session().matchState().finished());
    QCOMPARE(f.session().matchState().endRow, 1);
    QVERIFY(f.shown("lblMatchResult"));
    QTRY_COMPARE(f.dialogs.count(), 1);
    QCOMPARE(f.dialogs.last()->text, question);
    // No is the default button, so a quick Enter keeps the later innings.
    QCOMPARE(int(*f.dialogs.last()->defaultButton), int(DlgButton::No));
    QCOMPARE(f.savedSheet(), sheet);
    QVERIFY(f.session().matchState().finished()); // the result stays either way
    // Winner 0 is player 1; matchState numbers players from 0.
    QCOMPARE(f.session().matchState().winner, 0);
    f.ui().btnAffichTabFeuille->click();
    if (answer == DlgButton::Yes) {
        QCOMPARE(f.ui().Total1Lbl->text(), QStringLiteral("10"));
        // Only checked after Yes, where the 7 is then the last recorded run, so undoing it reopens
        // the match.
        f.type(QStringLiteral("\b")); // the undo of the run that ended it reopens the match
        QVERIFY2(!f.session().matchState().finished(), qPrintable(f.sheet()));
    }
}

void TstWindowMatch::automaticExtension_atZero_spentShownAndSaved()
{
    MatchFixture f;
    f.startMatch("TempsCoup=30\r\nProlongations=2\r\n");
    auto *check = f.w->findChild<QCheckBox *>(QStringLiteral("CheckProlongationAuto"));
    QVERIFY(check && !check->isChecked());
    // The checkbox saves its value to the file at once.
    check->setChecked(true);
    QVERIFY(f.iniText().contains(QLatin1String("ProlongationAuto=1")));
    f.timingOnRunning();
    // After 29.9 s, 0.1 s of the 30 s remain and both extensions are intact.
    f.clockMs += 29900;
    f.w->ShotClockTick();
    QCOMPARE(f.session().matchView().extensionsLeft[0], 2);
    // At 30.2 s the time passes 0, and the automatic extension adds 30 s here: 60 − 30.2 = 29.8,
    // shown rounded up as 30.
    f.clockMs += 300; // the time reaches 0 between two ticks
    f.w->ShotClockTick();
    QCOMPARE(f.lbl("lblShotClock")->text(), QStringLiteral("30"));
    QCOMPARE(f.lbl("lblProlongations1")->text(), QStringLiteral("prolongations : 1"));
    QCOMPARE(f.lbl("lblMatchNotice")->text(), QStringLiteral("Prolongation automatique"));
    QVERIFY(f.iniText().contains(QLatin1String("ProlongationsUtilisees1=1")));
    QVERIFY(!f.sounds.contains(QStringLiteral("expired")));
    // At 60.2 s the time runs out, because only one extension is granted per shot; the expired
    // sound plays and 1 extension remains.
    f.clockMs += 30000; // one per shot: now the time runs out
    f.w->ShotClockTick();
    QCOMPARE(f.lbl("lblShotClock")->text(), QStringLiteral("0"));
    QVERIFY(f.sounds.contains(QStringLiteral("expired")));
    QCOMPARE(f.session().matchView().extensionsLeft[0], 1);
    // Switched off: the time runs out with extensions left.
    check->setChecked(false);
    // Unchecking also saves its value at once.
    QVERIFY(f.iniText().contains(QLatin1String("ProlongationAuto=0")));
    // Return passes the turn to player 2, and 31 s later their time runs out with both of their
    // extensions untouched.
    f.key(Qt::Key_Return);
    f.clockMs += 31000;
    f.w->ShotClockTick();
    QCOMPARE(f.session().matchView().extensionsLeft[1], 2);
    QCOMPARE(f.lbl("lblShotClock")->text(), QStringLiteral("0"));
}

void TstWindowMatch::oldMatchSection_keptByteForByte()
{
    MatchFixture f;
    // The values differ from the "3 bandes" preset (40 s) on purpose, to show the file's values
    // win.
    const QByteArray section = "[MATCH]\r\nDiscipline=3 bandes\r\nDistance1=30\r\nDistance2=30\r\nLimiteReprises=0\r\n"
                               "Egalisation=1\r\nTempsCoup=30\r\nAlerteCoup=10\r\nProlongations=3\r\nSon=1\r\n"
                               "ProlongationsUtilisees1=1\r\nProlongationsUtilisees2=0\r\n";
    // The extension key is written ahead of the MATCH section, so that section is not the first in
    // the file.
    f.writeIni("[REMOTE]\r\nKeyProlongation=115\r\n" + section);
    f.startMatch({});
    QCOMPARE(f.session().settings().match.tempsCoup, 30); // the club's values, not the new preset's
    f.play({3, 4});
    f.w.reset(); // the settings are written at the shut-down
    const QByteArray ini = f.iniText().toLatin1();
    // The section must come back with the same keys, the same order and the same line endings.
    const qsizetype at = ini.indexOf("[MATCH]");
    QVERIFY(at >= 0);
    QCOMPARE(ini.mid(at, section.size()), section);
    const QByteArray rest = ini.mid(at + section.size()); // the next section, after a blank line
    // Whatever follows must be a blank line and then the next section, or nothing at all.
    QVERIFY2(rest.isEmpty() || rest.startsWith("\r\n["), rest.constData());
}

void TstWindowMatch::end_showsBanner_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<std::vector<int>>("runs");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("points");
    QTest::newRow("handicap: player 2 makes the shorter distance")
        << QByteArray("Distance1=10\r\nDistance2=4\r\n") << std::vector<int>{3, 4} << "Victoire d'Ana" << "0 – 2";
    QTest::newRow("equalizing run short: player 1 wins")
        << QByteArray("Distance1=5\r\nDistance2=5\r\n") << std::vector<int>{5, 2} << "Victoire de Zoé" << "2 – 0";
    QTest::newRow("equalizing run reaches: draw")
        << QByteArray("Distance1=5\r\nDistance2=5\r\n") << std::vector<int>{5, 5} << "Match nul" << "1 – 1";
    QTest::newRow("no equalizing: ends on player 1's run")
        << QByteArray("Distance1=5\r\nDistance2=5\r\nEgalisation=0\r\n") << std::vector<int>{5} << "Victoire de Zoé" << "2 – 0";
    QTest::newRow("limit: higher share wins")
        << QByteArray("Distance1=20\r\nDistance2=10\r\nLimiteReprises=1\r\n") << std::vector<int>{9, 5} << "Victoire d'Ana" << "0 – 2";
}

void TstWindowMatch::end_showsBanner()
{
    QFETCH(QByteArray, settings);
    QFETCH(std::vector<int>, runs);
    QFETCH(QString, title);
    QFETCH(QString, points);
    MatchFixture f;
    f.writeIni("[JOUEURS]\r\njoueur1=Zo\xe9\r\njoueur2=Ana\r\n[MATCH]\r\n" + settings);
    f.startMatch({});
    f.play(runs);
    QVERIFY(f.session().matchState().finished());
    QVERIFY(f.shown("lblMatchResult"));
    QString text = f.lbl("lblMatchResult")->text();
    // Line breaks become spaces and tags are removed, so the plain words can be searched.
    text.replace(QLatin1String("<br>"), QLatin1String(" ")).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    QVERIFY2(text.contains(title), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Points de match : ") + points), qPrintable(text));
    QVERIFY(text.contains(QLatin1String("Moyennes : ")));
    // The same words for the print program and the club's pages.
    const LiveSnapshot live = liveSnapshotOf(f.session(), f.session().settings().club.table);
    QVERIFY(live.match.result);
    QCOMPARE(live.match.result->text, title);
    f.ui().btnPrint->click();
    // Printing writes the same title under MATCH/Resultat in tmp.ini.
    QCOMPARE(IniFile(f.path(QStringLiteral("tmp.ini"))).readString(QStringLiteral("MATCH"), QStringLiteral("Resultat"), {}),
             title);
}

void TstWindowMatch::equalizingInning_showsNotice()
{
    MatchFixture f;
    f.startMatch("Distance1=5\r\nDistance2=5\r\n");
    // After 3 and 1, player 1 has not yet reached 5, so there is no equalizing inning.
    f.play({3, 1});
    QVERIFY(!f.shown("lblEgalisation"));
    // Player 1 now has 5, so player 2, who has 1, needs 4 in the equalizing inning.
    f.play({2});
    QVERIFY(f.shown("lblEgalisation"));
    QCOMPARE(f.lbl("lblEgalisation")->text(), QStringLiteral("Reprise d'égalisation"));
    QCOMPARE(f.lbl("lblReste2")->text(), QStringLiteral("reste 4"));
    // Player 2's 1 ends the match short of the distance, so the notice gives way to the banner.
    f.play({1});
    QVERIFY(!f.shown("lblEgalisation"));
    QVERIFY(f.shown("lblMatchResult"));
}

void TstWindowMatch::validationAfterEnd_refused()
{
    MatchFixture f;
    f.startMatch("Distance1=5\r\nDistance2=3\r\n");
    f.play({2, 3});
    const QString sheet = f.sheet();
    // After the end, the sheet still carries an empty next inning.
    QCOMPARE(sheet, QStringLiteral("(2,3) (-,-)")); // the shape the sheet always has
    const int writes = f.session().backupWrites();
    f.key(Qt::Key_Return);
    f.ui().btnSetSerie->click();
    f.type(QStringLiteral("1+"));
    // After the end, digits and "+" are refused as well, so the run stays 0.
    QCOMPARE(f.session().run().Points(), 0);
    f.key(Qt::Key_Up); // the remote's OK key
    QCOMPARE(f.sheet(), sheet);
    // No entry path writes a backup after the end.
    QCOMPARE(f.session().backupWrites(), writes);
    QVERIFY(f.shown("lblMatchNotice"));
    QCOMPARE(f.lbl("lblMatchNotice")->text(), QStringLiteral("Match terminé"));
    QVERIFY(f.shown("lblMatchResult"));
}

void TstWindowMatch::undoAfterEnd_reopens_andSameRunEndsAgain()
{
    MatchFixture f;
    f.startMatch("Distance1=5\r\nDistance2=3\r\n");
    f.play({2, 3});
    // Undoing player 2's 3 removes the empty inning as well as the run.
    f.type(QStringLiteral("\b"));
    QCOMPARE(f.sheet(), QStringLiteral("(2,-)"));
    QVERIFY(!f.shown("lblMatchResult"));
    QCOMPARE(int(f.session().matchState().phase), int(MatchPhase::InPlay));
    f.play({3});
    QVERIFY(f.shown("lblMatchResult"));
    // Playing the same 3 again ends the match again and adds the empty inning back.
    QCOMPARE(f.savedSheet(), QStringLiteral("(2,3) (-,-)"));
    // A restart finds the match over from the backup alone.
    f.w.reset();
    // The finished state comes from the saved sheet, because the MATCH section is left in place.
    f.startMatch({});
    QVERIFY(f.session().matchState().finished());
    QVERIFY(f.shown("lblMatchResult"));
}

void TstWindowMatch::newMatch_hidesBanner()
{
    MatchFixture f;
    f.startMatch("Distance1=5\r\nDistance2=3\r\n");
    f.play({2, 3});
    // The queued Yes confirms the new match asked for by F2.
    f.dialogs.answers = {DlgButton::Yes};
    f.key(Qt::Key_F2);
    QCOMPARE(f.sheet(), QStringLiteral("(-,-)"));
    QVERIFY(!f.shown("lblMatchResult"));
    QCOMPARE(f.lbl("lblReste1")->text(), QStringLiteral("reste 5"));
    // The new match records runs again, from an empty sheet.
    f.play({4});
    QCOMPARE(f.sheet(), QStringLiteral("(4,-)"));
}

void TstWindowMatch::shotClock_countsDownWarnsAndExpires()
{
    MatchFixture f;
    f.startMatch("Discipline=3 bandes\r\nTempsCoup=30\r\nAlerteCoup=10\r\nProlongations=3\r\n");
    // The shot clock is hidden until run timing is on.
    QVERIFY(!f.shown("lblShotClock")); // run timing is off
    f.timingOnRunning();
    QVERIFY(f.shown("lblShotClock"));
    TLabel *shot = f.tlbl("lblShotClock");
    QCOMPARE(shot->text(), QStringLiteral("30"));
    const QRgb normal = shot->fontColor();
    // 30 − 19.5 = 10.5 s, shown rounded up as 11, above the 10 s warning, so no sound yet.
    f.clockMs += 19500;
    f.w->ShotClockTick();
    QCOMPARE(shot->text(), QStringLiteral("11"));
    QVERIFY(f.sounds.isEmpty());
    // At 20.1 s, 9.9 s remain, shown as 10: the warning colour and sound start.
    f.clockMs += 600;
    f.w->ShotClockTick();
    QCOMPARE(shot->text(), QStringLiteral("10"));
    QVERIFY(shot->fontColor() != normal);
    QCOMPARE(f.sounds, QStringList{QStringLiteral("warning")});
    f.w->ShotClockTick();
    // The warning sound plays only once per shot.
    QCOMPARE(f.sounds.size(), 1); // once
    // At 35.1 s the time runs out; the second tick checks the expired sound is not played twice.
    f.clockMs += 15000;
    f.w->ShotClockTick();
    f.w->ShotClockTick();
    QCOMPARE(shot->text(), QStringLiteral("0"));
    QCOMPARE(f.sounds, (QStringList{QStringLiteral("warning"), QStringLiteral("expired")}));
    QCOMPARE(f.sheet(), QStringLiteral("(-,-)")); // the inning is never ended by the clock
    QVERIFY(f.session().joueur1());
    QVERIFY(f.session().matchView().shotExpired);
    // Validating starts the next shot, with the full time and the normal colour.
    f.key(Qt::Key_Return); // the validation is the next shot
    QCOMPARE(shot->text(), QStringLiteral("30"));
    QCOMPARE(shot->fontColor(), normal);
}

void TstWindowMatch::shotClock_restartsOnPointAndPauses()
{
    MatchFixture f;
    f.startMatch("TempsCoup=20\r\nSon=0\r\n");
    f.timingOnRunning();
    TLabel *shot = f.tlbl("lblShotClock");
    f.clockMs += 12000;
    f.w->ShotClockTick();
    // 20 − 12 = 8 s left.
    QCOMPARE(shot->text(), QStringLiteral("8"));
    // A point restarts the shot from the full 20 s.
    f.type(QStringLiteral("+"));
    QCOMPARE(shot->text(), QStringLiteral("20"));
    f.clockMs += 5000;
    f.type(QStringLiteral("*")); // pause
    // After 5 s the pause freezes 15 s; the 60 s that pass while paused are not counted.
    f.clockMs += 60000;
    f.w->ShotClockTick();
    QCOMPARE(shot->text(), QStringLiteral("15"));
    f.type(QStringLiteral("*"));
    // Resumed, 16 s take the remaining 15 s past 0, shown as 0.
    f.clockMs += 16000;
    f.w->ShotClockTick();
    QCOMPARE(shot->text(), QStringLiteral("0"));
    // Son=0 keeps both the warning and the expired sound silent.
    QVERIFY(f.sounds.isEmpty()); // sounds switched off
}

void TstWindowMatch::extension_oncePerShot_survivesRestart()
{
    MatchFixture f;
    f.startMatch("TempsCoup=30\r\nProlongations=2\r\n");
    f.timingOnRunning();
    QVERIFY(f.shown("lblProlongations1"));
    QCOMPARE(f.lbl("lblProlongations1")->text(), QStringLiteral("prolongations : 2"));
    f.clockMs += 25000;
    // At 25 s elapsed, F4 adds 30 s here: 30 − 25 + 30 = 35.
    f.key(Qt::Key_F4);
    f.w->ShotClockTick();
    QCOMPARE(f.lbl("lblShotClock")->text(), QStringLiteral("35"));
    QCOMPARE(f.lbl("lblProlongations1")->text(), QStringLiteral("prolongations : 1"));
    f.key(Qt::Key_F4); // once per shot
    QCOMPARE(f.lbl("lblProlongations1")->text(), QStringLiteral("prolongations : 1"));
    QCOMPARE(f.lbl("lblMatchNotice")->text(), QStringLiteral("Prolongation déjà accordée"));
    // The used extension is saved at once, before any shutdown.
    QVERIFY(f.iniText().contains(QLatin1String("ProlongationsUtilisees1=1")));
    // Each player has their own count of extensions.
    f.play({4});          // player 2's turn: their own extensions
    f.key(Qt::Key_F4);
    QCOMPARE(f.lbl("lblProlongations2")->text(), QStringLiteral("prolongations : 1"));
    f.play({0});
    f.key(Qt::Key_F4);    // player 1's second and last
    QCOMPARE(f.lbl("lblProlongations1")->text(), QStringLiteral("prolongations : 0"));
    // Two zero runs give the turn back to player 1, who has none left.
    f.play({0, 0});
    f.key(Qt::Key_F4);
    QCOMPARE(f.lbl("lblMatchNotice")->text(), QStringLiteral("Plus de prolongation"));
    QCOMPARE(f.session().matchView().extensionsLeft[0], 0);
    // A crash loses nothing: the settings file was written at each extension. What the
    // disk holds now is put back after the shut-down, which would write it again.
    const QString ini = f.iniText();
    // The earlier iniText call saved what was on disk before this shutdown.
    f.w.reset();
    f.writeIni(ini.toLatin1());
    f.startMatch({});
    // After the restart, player 1 still has 0 left and player 2 has 1 left.
    QCOMPARE(f.session().matchView().extensionsLeft[0], 0);
    QCOMPARE(f.session().matchView().extensionsLeft[1], 1);
    f.dialogs.answers = {DlgButton::Yes};
    f.key(Qt::Key_F2);
    // A new match gives back both extensions and saves 0 used.
    QCOMPARE(f.session().matchView().extensionsLeft[0], 2);
    QVERIFY(f.iniText().contains(QLatin1String("ProlongationsUtilisees1=0")));
}

void TstWindowMatch::matchSection_changesAppliedAndSaved()
{
    MatchFixture f;
    f.startMatch({});
    auto *layout = f.w->findChild<QWidget *>(QStringLiteral("LayoutMatch"));
    QVERIFY(layout);
    auto *combo = f.w->findChild<QComboBox *>(QStringLiteral("ComboDiscipline"));
    auto *d1 = f.w->findChild<QSpinBox *>(QStringLiteral("EditDistance1"));
    auto *temps = f.w->findChild<QSpinBox *>(QStringLiteral("EditTempsCoup"));
    auto *prolong = f.w->findChild<QSpinBox *>(QStringLiteral("EditProlongations"));
    QVERIFY(combo && d1 && temps && prolong);
    QCOMPARE(combo->currentText(), QStringLiteral("Libre"));
    // Choosing the preset fills in 40 s and 3 extensions.
    emit combo->activated(combo->findText(QStringLiteral("3 bandes")));
    QCOMPARE(temps->value(), 40);
    QCOMPARE(prolong->value(), 3);
    d1->setValue(15);
    QCOMPARE(combo->currentText(), QStringLiteral("3 bandes")); // a distance is no preset field
    QCOMPARE(f.session().settings().match.distance[0], 15);
    QCOMPARE(f.lbl("lblReste1")->text(), QStringLiteral("reste 15"));
    QVERIFY(f.iniText().contains(QLatin1String("Distance1=15")));
    // The preset gives 4 extensions for a 40-point match, without leaving the preset.
    d1->setValue(40); // a match to 40 points: 4 extensions, still the preset
    QCOMPARE(prolong->value(), 4);
    QCOMPARE(combo->currentText(), QStringLiteral("3 bandes"));
    QVERIFY(f.iniText().contains(QLatin1String("Prolongations=4")));
    temps->setValue(45);
    // The shot time is a preset field, so changing it switches the combo to the custom entry.
    QCOMPARE(combo->currentText(), QStringLiteral("Personnalisé"));
    const QString ini = f.iniText();
    QVERIFY(ini.contains(QLatin1String("TempsCoup=45")));
    // The extension key is written with the match settings even though it was never changed.
    QVERIFY(ini.contains(QLatin1String("KeyProlongation=115")));
    QVERIFY(!ini.contains(QLatin1String("ProlongationAuto"))); // the option was never set
    f.w.reset();
    f.startMatch({});
    // The custom shot time and the custom entry are both restored after a restart.
    QCOMPARE(f.session().settings().match.tempsCoup, 45);
    QCOMPARE(f.w->findChild<QComboBox *>(QStringLiteral("ComboDiscipline"))->currentText(), QStringLiteral("Personnalisé"));
}

void TstWindowMatch::prolongationKey_learned()
{
    MatchFixture f;
    f.startMatch("TempsCoup=30\r\nProlongations=1\r\n");
    f.ui().btnAffichTabTools->click();
    QVERIFY(f.ui().RadioProlongation);
    f.ui().RadioProlongation->setChecked(true);
    f.ui().RadioProlongation->setFocus();
    quint16 k = 34;
    QChar c;
    // The selected radio button captures virtual key 34, and the assign button stores it as the
    // extension key.
    f.w->RadioPlusKeyDown(f.ui().RadioProlongation, k, c);
    f.ui().btnAffecteRemote->click();
    QCOMPARE(f.session().settings().keyProlongation, quint16(34));
    QCOMPARE(f.ui().RadioProlongation->text(), QStringLiteral("Prolongation (34)"));
    QVERIFY(f.iniText().contains(QLatin1String("KeyProlongation=34")));
    f.ui().btnAffichTabFeuille->click();
    f.timingOnRunning();
    // With one extension configured, the learned key spends player 1's only one.
    f.key(Qt::Key_PageDown); // VK 34
    QCOMPARE(f.session().matchView().extensionsLeft[0], 0);
}

void TstWindowMatch::print_writesMatchFileBesideSheet()
{
    MatchFixture f;
    f.startMatch("Discipline=Bande\r\nDistance1=5\r\nDistance2=3\r\n");
    // Player 2's 1 + 2 = 3 reaches their distance in the second inning, so player 2 wins; the file
    // gives the default player name.
    f.play({2, 1, 1, 2});
    f.ui().btnPrint->click();
    const IniFile ini(f.path(QStringLiteral("tmp.ini")));
    const QString m = QStringLiteral("MATCH");
    QCOMPARE(ini.readString(m, QStringLiteral("Discipline"), {}), QStringLiteral("Bande"));
    QCOMPARE(ini.readInteger(m, QStringLiteral("Distance2"), 0), 3);
    QCOMPARE(ini.readString(m, QStringLiteral("Resultat"), {}), QStringLiteral("Victoire de Joueur 2"));
    QCOMPARE(ini.readInteger(m, QStringLiteral("PointsMatch2"), 0), 2);
    QCOMPARE(ini.readString(m, QStringLiteral("MeilleuresSeries1"), {}), QStringLiteral("2 1"));
    QVERIFY(QFile::exists(f.path(QStringLiteral("tmp.txt"))));
    // Rules switched off: no stale rules reach the print program.
    MatchSettings none;
    // Clearing the rules removes tmp.ini at the next print, so the print program cannot read the
    // old rules.
    f.session().setMatchSettings(none);
    f.ui().btnPrint->click();
    QVERIFY(!QFile::exists(f.path(QStringLiteral("tmp.ini"))));
}

QTEST_MAIN(TstWindowMatch)
#include "tst_window_match.moc"
