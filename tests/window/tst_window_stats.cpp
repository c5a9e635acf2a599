// The scoreboard's statistics after real entries, under a French and a C locale.
#include "WindowFixture.h"

class tst_window_stats : public QObject {
    Q_OBJECT
private slots:
    // Runs alternate between player 1 and player 2. With {5, 2, 3, 3, 2}, player 1 has 5+3+2 = 10
    // in 3 innings (3.333), player 2 has 2+3 = 5 in 2 (2.500), and the general average is 15 / 5 =
    // 3.000. A player with no entry gets an empty total and series, while one whose runs are all 0
    // gets 0.
    void labels_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<std::vector<int>>("runs"); // alternately player 1 and player 2
        QTest::addColumn<bool>("general");          // general average switched on
        QTest::addColumn<QStringList>("expected");  // Total1 Moyenne1 Serie1 Total2 Moyenne2 Serie2 Reprises Autres
        const QLocale fr(QLocale::French, QLocale::France);
        const QLocale c = QLocale::c();
        // Nothing played: the innings label reads -- and the general average stays empty although
        // it is switched on.
        QTest::newRow("empty sheet, C") << c << std::vector<int>{} << true
                                        << QStringList{"", "0.000", "", "", "0.000", "", "--", ""};
        QTest::newRow("empty sheet, French: the comma of every other average")
            << fr << std::vector<int>{} << true << QStringList{"", "0,000", "", "", "0,000", "", "--", ""};
        QTest::newRow("10 in 3 and 5 in 2, French")
            << fr << std::vector<int>{5, 2, 3, 3, 2} << true
            << QStringList{"10", "3,333", "5 (2)", "5", "2,500", "(3) 3", "3", "3,000"};
        QTest::newRow("10 in 3 and 5 in 2, C, general off")
            << c << std::vector<int>{5, 2, 3, 3, 2} << false
            << QStringList{"10", "3.333", "5 (2)", "5", "2.500", "(3) 3", "3", ""};
        // Player 1 scores 7 then 0. The series label shows the best run with the last run in
        // brackets, even a 0; player 2's label puts them the other way round.
        QTest::newRow("a run of 0 is a last run")
            << c << std::vector<int>{7, 1, 0} << false << QStringList{"7", "3.500", "7 (0)", "1", "1.000", "(1) 1", "2", ""};
        QTest::newRow("first inning, player 2 not yet")
            << c << std::vector<int>{4} << false << QStringList{"4", "4.000", "4 (4)", "", "0.000", "", "1", ""};
        QTest::newRow("7 in 3 innings")
            << fr << std::vector<int>{3, 0, 2, 0, 2, 0} << false
            << QStringList{"7", "2,333", "3 (2)", "0", "0,000", "(0) 0", "3", ""};
        // One 1 and 31 zeros give each player 16 innings: 1 / 16 = 0.0625 rounds to 0.063, and 1 /
        // 32 = 0.03125 rounds to 0.031.
        std::vector<int> sixteen{1, 0};
        for (int i = 0; i < 15; ++i)
            sixteen.insert(sixteen.end(), {0, 0});
        QTest::newRow("1 in 16 rounds the half up")
            << c << sixteen << true << QStringList{"1", "0.063", "1 (0)", "0", "0.000", "(0) 0", "16", "0.031"};
    }
    void labels()
    {
        QFETCH(QLocale, locale);
        QFETCH(std::vector<int>, runs);
        QFETCH(bool, general);
        QFETCH(QStringList, expected);
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        // Set before playing, so the labels drawn during the play use this locale's decimal
        // separator.
        w.setLocaleForTexts(locale);
        if (general)
            QTest::mouseClick(ui.AutresStatsLbl, Qt::LeftButton);
        f.play(runs);
        const QStringList actual{ui.Total1Lbl->text(), ui.Moyenne1Lbl->text(), ui.Serie1Lbl->text(),
                                 ui.Total2Lbl->text(), ui.Moyenne2Lbl->text(), ui.Serie2Lbl->text(),
                                 ui.ReprisesLbl->text(), ui.AutresStatsLbl->text()};
        QCOMPARE(actual, expected);
    }

    // Runs 3 and 4 give 7 / 2 = 3.500. The first click shows it and the second hides it again.
    void generalAverage_clickedTwice_isHiddenAgain()
    {
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        f.play({3, 4});
        QCOMPARE(ui.AutresStatsLbl->text(), QString());
        QTest::mouseClick(ui.AutresStatsLbl, Qt::LeftButton);
        QCOMPARE(ui.AutresStatsLbl->text(), QStringLiteral("3.500"));
        QTest::mouseClick(ui.AutresStatsLbl, Qt::LeftButton);
        QCOMPARE(ui.AutresStatsLbl->text(), QString());
    }

    // AverageText(t, r) shows t / r with three decimals. An exact half goes away from zero (-1 /
    // 16 gives -0.063), a value that rounds to zero drops its sign, and no thousands separator is
    // added.
    void averageText_roundsExactHalvesAwayFromZero_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("text");
        QTest::newRow("1/16") << 1.0 << 16.0 << "0.063";
        QTest::newRow("2.0005 is a half") << 4001.0 << 2000.0 << "2.001";
        QTest::newRow("1/3") << 1.0 << 3.0 << "0.333";
        QTest::newRow("2/3") << 2.0 << 3.0 << "0.667";
        QTest::newRow("negative half") << -1.0 << 16.0 << "-0.063";
        QTest::newRow("tiny negative is zero") << -1.0 << 3000.0 << "0.000";
        QTest::newRow("no group separator") << 12345678.0 << 1.0 << "12345678.000";
    }
    void averageText_roundsExactHalvesAwayFromZero()
    {
        QFETCH(double, t);
        QFETCH(double, r);
        QFETCH(QString, text);
        WindowFixture f;
        f.start();
        QCOMPARE(f.w->AverageText(t, r), text);
    }

    // Player 1 plays 1, 3, 5 and player 2 plays 2, 4. Moving the cursor back to inning 1 redraws
    // the statistics, yet the cursor stays there and the series labels keep the sheet's last runs,
    // 5 and 4.
    void lastRuns_leaveTheCursorsAlone()
    {
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        f.play({1, 2, 3, 4, 5});
        w.session().selectInning(1); // the statistics are drawn again
        QCOMPARE(w.session().sheet().recNo(), 1);
        QCOMPARE(ui.Serie1Lbl->text(), QStringLiteral("5 (5)"));
        QCOMPARE(ui.Serie2Lbl->text(), QStringLiteral("(4) 4"));
    }
};

// QTEST_MAIN supplies main() and runs each private slot; the moc include is needed for a Q_OBJECT
// class declared in a .cpp.
QTEST_MAIN(tst_window_stats)
#include "tst_window_stats.moc"
