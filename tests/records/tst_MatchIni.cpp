// The "MATCH" section: a round trip, the defaults of absent or bad values (no rules), and a
// file without the section that stays without it.
#include "IniFile.h"
#include "MatchIni.h"

#include <QTemporaryDir>
#include <QtTest>

class TstMatchIni : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_keepsEverySetting();
    void absentSection_givesTodaysBehaviour();
    void badValues_giveDefaults_data();
    void badValues_giveDefaults();
    void extensionsUsed_roundTrip();
    void prolongationAuto_writtenOnlyOnceUsed();
    void printFile_writtenAsBefore_andReadBack();
};

void TstMatchIni::roundTrip_keepsEverySetting()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("FeuilleMatch.ini"));
    MatchSettings s;
    // Starts from the three-cushion preset and changes its values, so reading back gives the
    // discipline "Personnalisé".
    s.applyPreset(MatchSettings::troisBandes());
    s.distance[0] = 40;
    s.distance[1] = 25;
    s.limiteReprises = 50;
    s.egalisation = false;
    s.setShotFields({40, 8, 2});
    s.son = false;
    {
        IniFile ini(path);
        // A key in another section, written beside MATCH, must survive the save unchanged.
        ini.writeString(QStringLiteral("JOUEURS"), QStringLiteral("joueur1"), QStringLiteral("Zoé"));
        MatchIni::write(ini, s);
        ini.save();
    }
    const IniFile back(path);
    QVERIFY(MatchIni::present(back));
    const MatchSettings r = MatchIni::read(back);
    QCOMPARE(r.discipline, QStringLiteral("Personnalisé"));
    QVERIFY(r == s);
    QCOMPARE(back.readString(QStringLiteral("JOUEURS"), QStringLiteral("joueur1"), {}), QStringLiteral("Zoé"));
    // Checks the written form: é is the single cp1252 byte E9, lines end with CR LF, and MATCH
    // opens with Discipline and then Distance1.
    QVERIFY(back.toBytes().contains("[MATCH]\r\nDiscipline=Personnalis\xe9\r\nDistance1=40\r\n"));
}

void TstMatchIni::absentSection_givesTodaysBehaviour()
{
    IniFile ini(QString{});
    // Only a REMOTE section exists, so present is false and read must return a default
    // MatchSettings: Libre, égalisation on, shot warning at 10, no prolongations, and neither
    // rules nor shot clock active.
    ini.loadFromBytes("[REMOTE]\r\nKeyPlus=37\r\n");
    QVERIFY(!MatchIni::present(ini));
    const MatchSettings s = MatchIni::read(ini);
    QVERIFY(s == MatchSettings{});
    QVERIFY(!s.rulesActive());
    QVERIFY(!s.shotClockActive());
    QCOMPARE(s.discipline, QStringLiteral("Libre"));
    QVERIFY(s.egalisation);
    QCOMPARE(s.alerteCoup, 10);
    QCOMPARE(s.prolongations, 0);
}

void TstMatchIni::badValues_giveDefaults_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("distance1");
    QTest::addColumn<int>("tempsCoup");
    QTest::addColumn<bool>("egalisation");
    QTest::addColumn<QString>("discipline");
    // Empty, non-numeric ("3O" uses the letter O), negative and too-large values all read as 0.
    // Only Egalisation=0 turns égalisation off, while 2 keeps the default. "0x1E" reads as 30. An
    // unknown discipline becomes "Personnalisé" while the other keys still apply. Key names match
    // in any case.
    QTest::newRow("empty values") << QByteArray("Distance1=\r\nTempsCoup=\r\nEgalisation=\r\n") << 0 << 0 << true << "Libre";
    QTest::newRow("not numbers") << QByteArray("Distance1=abc\r\nTempsCoup=3O\r\n") << 0 << 0 << true << "Libre";
    QTest::newRow("negative") << QByteArray("Distance1=-5\r\nTempsCoup=-30\r\n") << 0 << 0 << true << "Libre";
    QTest::newRow("too large") << QByteArray("Distance1=100000\r\nTempsCoup=99999\r\n") << 0 << 0 << true << "Libre";
    QTest::newRow("egalisation 2") << QByteArray("Egalisation=2\r\n") << 0 << 0 << true << "Libre";
    QTest::newRow("egalisation 0, hex distance") << QByteArray("Egalisation=0\r\nDistance1=0x1E\r\n") << 30 << 0 << false << "Libre";
    QTest::newRow("unknown discipline") << QByteArray("Discipline=Pétanque\r\nTempsCoup=40\r\n") << 0 << 40 << true << "Personnalisé";
    QTest::newRow("keys in any case") << QByteArray("distance1=12\r\nTEMPSCOUP=20\r\n") << 12 << 20 << true << "Libre";
}

void TstMatchIni::badValues_giveDefaults()
{
    QFETCH(QByteArray, text);
    QFETCH(int, distance1);
    QFETCH(int, tempsCoup);
    QFETCH(bool, egalisation);
    QFETCH(QString, discipline);
    // An empty path with loadFromBytes and toBytes keeps the whole test in memory.
    IniFile ini(QString{});
    ini.loadFromBytes("[MATCH]\r\n" + text);
    const MatchSettings s = MatchIni::read(ini);
    QCOMPARE(s.distance[0], distance1);
    QCOMPARE(s.tempsCoup, tempsCoup);
    QCOMPARE(s.egalisation, egalisation);
    QCOMPARE(s.discipline, discipline);
}

void TstMatchIni::extensionsUsed_roundTrip()
{
    IniFile ini(QString{});
    // An empty file gives 0 used extensions.
    QCOMPARE(MatchIni::readExtensions(ini).used[0], 0);
    MatchIni::ExtensionsUsed e;
    e.used[0] = 1;
    e.used[1] = 3;
    // Writing the extensions creates the MATCH section, so present is true after the reload.
    MatchIni::writeExtensions(ini, e);
    IniFile back(QString{});
    back.loadFromBytes(ini.toBytes());
    QVERIFY(MatchIni::present(back));
    QCOMPARE(MatchIni::readExtensions(back).used[0], 1);
    QCOMPARE(MatchIni::readExtensions(back).used[1], 3);
}

void TstMatchIni::prolongationAuto_writtenOnlyOnceUsed()
{
    // A section written before the option existed comes back byte for byte.
    const QByteArray old = "[MATCH]\r\nDiscipline=3 bandes\r\nDistance1=30\r\nDistance2=30\r\nLimiteReprises=0\r\n"
                           "Egalisation=1\r\nTempsCoup=30\r\nAlerteCoup=10\r\nProlongations=3\r\nSon=1\r\n"
                           "ProlongationsUtilisees1=1\r\nProlongationsUtilisees2=0\r\n";
    IniFile ini(QString{});
    ini.loadFromBytes(old);
    MatchSettings s = MatchIni::read(ini);
    QVERIFY(!s.prolongationAuto);
    QCOMPARE(s.tempsCoup, 30); // an old "3 bandes" keeps its own values
    MatchIni::write(ini, s);
    // Reads the used prolongations and writes them back, so the ProlongationsUtilisees lines must
    // stay as they were.
    MatchIni::writeExtensions(ini, MatchIni::readExtensions(ini));
    QCOMPARE(ini.toBytes(), old);
    // Once set, the key is written, and kept when the option is turned off again.
    s.prolongationAuto = true;
    MatchIni::write(ini, s);
    QVERIFY(ini.toBytes().contains("ProlongationAuto=1\r\n"));
    QVERIFY(MatchIni::read(ini).prolongationAuto);
    s.prolongationAuto = false;
    MatchIni::write(ini, s);
    QVERIFY(ini.toBytes().contains("ProlongationAuto=0\r\n"));
    QVERIFY(!MatchIni::read(ini).prolongationAuto);
    // The key alone makes the section ours; a bad value reads as off.
    IniFile only(QString{});
    // A value of 2 is neither 0 nor 1 and reads as off, yet the key alone still makes the section
    // present.
    only.loadFromBytes("[MATCH]\r\nProlongationAuto=2\r\n");
    QVERIFY(MatchIni::present(only));
    QVERIFY(!MatchIni::read(only).prolongationAuto);
}

// The print program's file: the bytes the scoreboard has always written for a finished
// handicap match, read back by the print program's side.
void TstMatchIni::printFile_writtenAsBefore_andReadBack()
{
    MatchSettings s;
    s.applyPreset(MatchSettings::troisBandes());
    // Distances 5 and 3. In the first row player one scores 5, reaching the distance, against 2,
    // which ends the match with player one as the winner.
    s.setDistances(5, 3);
    std::vector<InningRow> rows(2);
    rows[0].pts[0] = 5;
    rows[0].pts[1] = 2;
    rows[1].pts[0] = 1; // after the end: no part of the result, but of the best runs
    const MatchIni::PrintInfo info = MatchIni::printInfo(s, rows, QStringLiteral("Zoé"), QStringLiteral("Ana"));
    IniFile ini(QString{});
    MatchIni::writePrint(ini, info);
    // The expected bytes: Vainqueur counts from 1, match points are 2 to 0, and each player's best
    // runs list the row values in row order, including the run after the end.
    QCOMPARE(ini.toBytes(),
             QByteArray("[MATCH]\r\nDiscipline=3 bandes\r\nDistance1=5\r\nDistance2=3\r\nLimiteReprises=0\r\n"
                        "Egalisation=1\r\nResultat=Victoire de Zo\xe9\r\nVainqueur=1\r\nPointsMatch1=2\r\n"
                        "PointsMatch2=0\r\nMeilleuresSeries1=5 1\r\nMeilleuresSeries2=2 0\r\n"));

    IniFile back(QString{});
    back.loadFromBytes(ini.toBytes());
    // readPrint returns an empty optional when nothing can be read, so the test checks it before
    // dereferencing.
    const std::optional<MatchIni::PrintInfo> r = MatchIni::readPrint(back);
    QVERIFY(r);
    QCOMPARE(r->discipline, QStringLiteral("3 bandes"));
    QCOMPARE(r->distance[0], 5);
    QCOMPARE(r->distance[1], 3);
    QCOMPARE(r->limiteReprises, 0);
    QVERIFY(r->egalisation);
    QCOMPARE(r->result, QStringLiteral("Victoire de Zoé"));
    QCOMPARE(r->vainqueur, 1);
    QCOMPARE(r->matchPoints[0], 2);
    QCOMPARE(r->matchPoints[1], 0);
    QCOMPARE(r->bestRuns[0], QStringLiteral("5 1"));
    QCOMPARE(r->bestRuns[1], QStringLiteral("2 0"));

    // A match in progress: no winner yet.
    rows.resize(1);
    // A single row of 2 points leaves both players short of their distance, so the result is
    // "Match en cours" and the winner -1, which writePrint and readPrint keep as -1.
    rows[0].pts[0] = 2;
    const MatchIni::PrintInfo inPlay = MatchIni::printInfo(s, rows, QStringLiteral("Zoé"), QStringLiteral("Ana"));
    QCOMPARE(inPlay.result, QStringLiteral("Match en cours"));
    QCOMPARE(inPlay.vainqueur, -1);
    IniFile again(QString{});
    MatchIni::writePrint(again, inPlay);
    QCOMPARE(MatchIni::readPrint(again)->vainqueur, -1);
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TstMatchIni)
#include "tst_MatchIni.moc"
