// The "VOIX" section: a round trip, the defaults of absent or bad values (voice off), and a
// file without the section that reads as today's.
#include "IniFile.h"
#include "VoiceSettings.h"

#include <QtTest>

// Checks VoiceIni reading and writing the voice settings in an IniFile built from bytes with an
// empty path. A round trip writes settings after an existing section and reads them back equal,
// and the exact bytes show the "VOIX" section appended after a blank line with CRLF endings.
// Absent keys, and values out of range or not numeric, fall back to the defaults of
// VoiceSettings{}: voice off, volume 80, rate 160, French.
class TestVoiceSettings : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_keepsEverySetting();
    void absentSection_voiceOff();
    void values_data();
    void values();
};

void TestVoiceSettings::roundTrip_keepsEverySetting()
{
    IniFile ini(QString{});
    ini.loadFromBytes("[JOUEURS]\r\njoueur1=Zo\xe9\r\n");
    VoiceSettings s;
    s.active = true;
    s.volume = 35;
    s.rate = 210;
    s.language = VoiceLanguage::Nl;
    VoiceIni::write(ini, s);
    IniFile back(QString{});
    back.loadFromBytes(ini.toBytes());
    QVERIFY(VoiceIni::present(back));
    QVERIFY(VoiceIni::read(back) == s);
    // The existing section stays byte for byte, including its non-ASCII byte, and the keys come in
    // the order Active, Volume, Vitesse, Langue.
    QCOMPARE(ini.toBytes(),
             QByteArray("[JOUEURS]\r\njoueur1=Zo\xe9\r\n\r\n[VOIX]\r\nActive=1\r\nVolume=35\r\nVitesse=210\r\nLangue=nl\r\n"));
}

void TestVoiceSettings::absentSection_voiceOff()
{
    IniFile ini(QString{});
    ini.loadFromBytes("[REMOTE]\r\nKeyPlus=37\r\n[MATCH]\r\nDistance1=50\r\n");
    QVERIFY(!VoiceIni::present(ini));
    const VoiceSettings s = VoiceIni::read(ini);
    QVERIFY(s == VoiceSettings{});
    QVERIFY(!s.active);
    QCOMPARE(s.volume, 80);
    QCOMPARE(s.rate, 160);
    QCOMPARE(int(s.language), int(VoiceLanguage::Fr));
}

void TestVoiceSettings::values_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("language");
    QTest::newRow("one key alone") << QByteArray("Active=1") << true << 80 << 160 << "fr";
    // Both ranges are inclusive: volume 0 to 100 and rate 80 to 450.
    QTest::newRow("bounds") << QByteArray("Volume=0\r\nVitesse=80") << false << 0 << 80 << "fr";
    QTest::newRow("upper bounds") << QByteArray("Volume=100\r\nVitesse=450") << false << 100 << 450 << "fr";
    // One past each bound gives the default, and Active=2 is not taken as on.
    QTest::newRow("out of bounds: defaults") << QByteArray("Active=2\r\nVolume=101\r\nVitesse=79")
                                             << false << 80 << 160 << "fr";
    QTest::newRow("not numbers: defaults") << QByteArray("Active=oui\r\nVolume=fort\r\nVitesse=")
                                           << false << 80 << 160 << "fr";
    // The language code is read in any case and code() gives it back in lower case.
    QTest::newRow("language in any case") << QByteArray("Langue=DE") << false << 80 << 160 << "de";
    QTest::newRow("unknown language: French") << QByteArray("Langue=es") << false << 80 << 160 << "fr";
}

void TestVoiceSettings::values()
{
    QFETCH(QByteArray, section);
    QFETCH(bool, active);
    QFETCH(int, volume);
    QFETCH(int, rate);
    QFETCH(QString, language);
    IniFile ini(QString{});
    // Each row's keys are wrapped in a "VOIX" header, so the section is always present.
    ini.loadFromBytes("[VOIX]\r\n" + section + "\r\n");
    QVERIFY(VoiceIni::present(ini));
    const VoiceSettings s = VoiceIni::read(ini);
    QCOMPARE(s.active, active);
    QCOMPARE(s.volume, volume);
    QCOMPARE(s.rate, rate);
    QCOMPARE(VoiceLanguages::code(s.language), language);
}

QTEST_GUILESS_MAIN(TestVoiceSettings)
#include "tst_voicesettings.moc"
