/*
 * Tests how match sheets are written as text and read back: the locale's date and time separators,
 * tab-separated header and inning entries ending in a carriage return, the history-size warning,
 * and the parsing of entries into ScoreSheet objects. Each slot is data-driven: its _data partner
 * fills a table of rows, and the slot fetches the columns and compares one SheetText call per row.
 * The round-trip test writes entries with headerEntry and rowEntry, then passes them through a
 * LineList byte file, a NetSend frame, or a history that is appended to and reloaded, before
 * reading them. describe() turns a sheet's rows into strings so whole sheets can be compared as
 * lists.
 */
#include "LineList.h"
#include "NetSend.h"
#include "SheetText.h"

#include <QtTest>

namespace {

// "pts1|pts2" per row, an empty side for a null.
QStringList describe(const ScoreSheet &sheet)
{
    // One string per inning row, in sheet order; a sheet with no rows gives an empty list.
    QStringList rows;
    // Each side is optional, so a row where only player 1 scored 12 reads "12|", and a row where
    // neither played reads "|". A recorded 0 stays "0", which keeps it apart from a missing score.
    for (const InningRow &r : sheet.rows)
        rows << (r.pts[0] ? QString::number(*r.pts[0]) : QString()) + u'|'
                    + (r.pts[1] ? QString::number(*r.pts[1]) : QString());
    // Returned by value so QCOMPARE can check it against a literal QStringList.
    return rows;
}

} // namespace

// Each private slot named x_data fills the table for slot x, and QtTest runs x once per row of
// that table.
class tst_SheetText : public QObject {
    Q_OBJECT
private slots:
    void separators_data();
    void separators();
    void headerEntry_data();
    void headerEntry();
    void rowEntry_data();
    void rowEntry();
    void historyWarning_data();
    void historyWarning();
    void read_givesBackWhatWasWritten_data();
    void read_givesBackWhatWasWritten();
    // Reads in Sheets mode. Lines that neither start a sheet nor fit under one are counted as
    // skipped rather than failing the read.
    void readSheets_passesOverWhatIsNoSheet_data();
    void readSheets_passesOverWhatIsNoSheet();
};

// Only the separator between numeric fields is expected. The row names point to locales whose
// formats also carry am/pm markers or quoted text, and none of that text may end up in the result.
void tst_SheetText::separators_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    // The expected separators are whole strings: Korean gives a dot followed by a space, and
    // Finnish uses a dot for the time as well as the date.
    QTest::newRow("french") << QLocale(QLocale::French, QLocale::France) << "/" << ":";
    QTest::newRow("german") << QLocale(QLocale::German, QLocale::Germany) << "." << ":";
    QTest::newRow("dutch") << QLocale(QLocale::Dutch, QLocale::Netherlands) << "-" << ":";
    QTest::newRow("finnish") << QLocale(QLocale::Finnish, QLocale::Finland) << "." << ".";
    QTest::newRow("us english, am/pm after the time")
        << QLocale(QLocale::English, QLocale::UnitedStates) << "/" << ":";
    QTest::newRow("korean, am/pm before the hour") << QLocale(QLocale::Korean, QLocale::SouthKorea)
                                                   << ". " << ":";
    QTest::newRow("bulgarian, quoted suffix") << QLocale(QLocale::Bulgarian, QLocale::Bulgaria)
                                              << "." << ":";
}

// Both separators are checked on the same row, so a locale that breaks either one fails as a unit.
void tst_SheetText::separators()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, date);
    QFETCH(QString, time);
    // The date separator is compared first; QCOMPARE returns on the first mismatch, so a failing
    // date hides the time result.
    QCOMPARE(SheetText::dateSeparator(locale), date);
    QCOMPARE(SheetText::timeSeparator(locale), time);
}

void tst_SheetText::headerEntry_data()
{
    QTest::addColumn<QString>("name1");
    QTest::addColumn<QString>("name2");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("entry");

    const QLocale fr(QLocale::French, QLocale::France);
    // The seconds are set to 59 on purpose: the expected stamp is 14:05, so seconds are dropped
    // rather than rounded up to 14:06.
    const QDateTime march5(QDate(2016, 3, 5), QTime(14, 5, 59));
    // Entry shape: name 1, tab, name 2, tab, then date and time separated by one space, ending in
    // a lone carriage return with no line feed.
    QTest::newRow("default names, french")
        << "Joueur 1" << "Joueur 2" << march5 << fr << "Joueur 1\tJoueur 2\t05/03/2016 14:05\r";
    QTest::newRow("german separators")
        << "Joueur 1" << "Joueur 2" << march5 << QLocale(QLocale::German, QLocale::Germany)
        << "Joueur 1\tJoueur 2\t05.03.2016 14:05\r";
    // With Finnish separators the time is written hour.minute, so 14:05 comes out as "14.05".
    QTest::newRow("finnish separators")
        << "A" << "B" << march5 << QLocale(QLocale::Finnish, QLocale::Finland)
        << "A\tB\t05.03.2016 14.05\r";
    // Only the separators come from the locale. The field order stays day, month, year even for
    // the US locale, and hours stay on a 24-hour clock, so 23:59 is not written as 11:59 PM.
    QTest::newRow("us locale keeps day first and 24 hours")
        << "A" << "B" << QDateTime(QDate(2016, 12, 31), QTime(23, 59))
        << QLocale(QLocale::English, QLocale::UnitedStates) << "A\tB\t31/12/2016 23:59\r";
    // The hour zero is padded to two digits, giving "00:07".
    QTest::newRow("midnight") << "A" << "B" << QDateTime(QDate(2024, 1, 2), QTime(0, 7)) << fr
                              << "A\tB\t02/01/2024 00:07\r";
    // An empty second name still leaves both tabs, so the entry keeps three fields. Accented
    // letters pass through unchanged at this stage, because encoding happens only when bytes are
    // written.
    QTest::newRow("accented and empty names")
        << QStringLiteral("Hélène") << QString() << march5 << fr
        << QStringLiteral("Hélène\t\t05/03/2016 14:05\r");
}

void tst_SheetText::headerEntry()
{
    QFETCH(QString, name1);
    QFETCH(QString, name2);
    QFETCH(QDateTime, when);
    QFETCH(QLocale, locale);
    QFETCH(QString, entry);
    QCOMPARE(SheetText::headerEntry(name1, name2, when, locale), entry);
}

void tst_SheetText::rowEntry_data()
{
    QTest::addColumn<QString>("pts1");
    QTest::addColumn<QString>("pts2");
    QTest::addColumn<QString>("entry");
    // Each inning entry is pts1, tab, pts2, carriage return, with the strings copied as given.
    QTest::newRow("both played") << "12" << "3" << "12\t3\r";
    QTest::newRow("only player 1") << "12" << QString() << "12\t\r";
    // With neither side played, the entry shrinks to a tab and a carriage return, yet it still
    // counts as a row when read back.
    QTest::newRow("neither") << QString() << QString() << "\t\r";
    // "0" is written as a digit, so a real zero is not confused with an unplayed side.
    QTest::newRow("only player 2") << QString() << "0" << "\t0\r";
}

void tst_SheetText::rowEntry()
{
    QFETCH(QString, pts1);
    QFETCH(QString, pts2);
    QFETCH(QString, entry);
    QCOMPARE(SheetText::rowEntry(pts1, pts2), entry);
}

void tst_SheetText::historyWarning_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    // The path and the count are inserted into a fixed French text, and its lines are joined with
    // CRLF, not a bare LF.
    QTest::newRow("first count over the limit")
        << "C:\\Users\\Public\\Documents\\FeuilleMatch.txt" << 2001
        << QStringLiteral("Le fichier historique :\r\nC:\\Users\\Public\\Documents\\FeuilleMatch.txt"
                          "\r\ncontient 2001 lignes\r\naprès la compétition en cours faites en "
                          "une copie et supprimez le de l'emplacement actuel");
    // The count is written with no digit grouping (123457, not "123 457"), and non-ASCII letters
    // in the path are kept.
    QTest::newRow("accented path, large count")
        << QStringLiteral("/home/zoé/FeuilleMatch.txt") << 123457
        << QStringLiteral("Le fichier historique :\r\n/home/zoé/FeuilleMatch.txt\r\ncontient 123457"
                          " lignes\r\naprès la compétition en cours faites en une copie et "
                          "supprimez le de l'emplacement actuel");
}

void tst_SheetText::historyWarning()
{
    QFETCH(QString, path);
    QFETCH(int, count);
    QFETCH(QString, text);
    // Compares the whole message, so any change to the wording or to the CRLF breaks here.
    QCOMPARE(SheetText::historyWarning(path, count), text);
}

// The entries the scoreboard writes come back whichever way they went: appended to the
// history and read with the sheets around them, in the print file, or over the network
// (where letters outside ASCII travel as "?").
void tst_SheetText::read_givesBackWhatWasWritten_data()
{
    // The "way" column picks the transport. The "name1" column is what the sheet must hold after
    // reading, which differs from what was written only for the frame.
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("name1");
    QTest::newRow("history") << "history" << QStringLiteral("Hélène");
    QTest::newRow("history in UTF-8") << "history-utf8" << QStringLiteral("Łukasz");
    QTest::newRow("print file") << "print" << QStringLiteral("Hélène");
    // On the frame, both accented letters of the written name come back as "?", including the
    // accented capital at the start.
    QTest::newRow("frame") << "frame" << QStringLiteral("?l?ne");
}

void tst_SheetText::read_givesBackWhatWasWritten()
{
    QFETCH(QString, way);
    QFETCH(QString, name1);
    const QLocale fr(QLocale::French, QLocale::France);
    const QDateTime when(QDate(2016, 3, 5), QTime(14, 5));
    // The UTF-8 row uses a name with a letter outside Latin-1, and the history is switched to
    // TextEncoding::Utf8 below. The frame row uses a name with two accented letters, so the
    // substitution shows twice.
    const QString written = way == QLatin1String("history-utf8") ? QStringLiteral("Łukasz")
                            : way == QLatin1String("frame")      ? QStringLiteral("Élène")
                                                                 : QStringLiteral("Hélène");
    // A header followed by three kinds of row: both sides scored, an empty row, and player 1 alone
    // with a negative score.
    const QStringList entries{SheetText::headerEntry(written, QStringLiteral("Zoé"), when, fr),
                              SheetText::rowEntry(QStringLiteral("12"), QStringLiteral("0")),
                              SheetText::rowEntry(QString(), QString()),
                              SheetText::rowEntry(QStringLiteral("-3"), QString())};
    // The describe() output expected for the three rows above, in order.
    const QStringList rows{"12|0", "|", "-3|"};
    // Only the frame loses the accented last letter of the second name.
    const QString name2 = way == QLatin1String("frame") ? QStringLiteral("Zo?") : QStringLiteral("Zoé");

    ScoreSheet sheet;
    if (way == QLatin1String("print")) {
        LineList file;
        file.entries = entries;
        // readPrintFile takes the raw bytes of the LineList. The row fails if it reports any error
        // text, and the error is printed as the failure message.
        const SheetText::ReadResult r = SheetText::readPrintFile(file.toBytes());
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        QCOMPARE(r.sheets.size(), 1);
        sheet = r.sheets[0];
    } else if (way == QLatin1String("frame")) {
        // The test drops the frame's first four bytes, splits the rest on CRLF, and decodes each
        // line as Latin-1 before reading.
        const QByteArray frame = NetSend::buildFrame(entries);
        QStringList lines;
        for (const QByteArray &line : LineList::splitCrLf(QByteArrayView(frame).sliced(4)))
            lines << QString::fromLatin1(line);
        // Reading the network lines must give exactly one sheet with no skipped line, so the
        // frame's line endings may not leave stray entries.
        const SheetText::ReadResult r = SheetText::read(lines, SheetText::ReadMode::Sheets);
        QCOMPARE(r.sheets.size(), 1);
        QCOMPARE(r.skippedLines, 0);
        sheet = r.sheets[0];
    } else {
        // Archived after an earlier match, as the scoreboard appends to the history.
        LineList history;
        // The history is written and read twice: once for the earlier match alone, then again
        // after the new entries are appended. The new sheet therefore goes through a full byte
        // round trip with another sheet in front of it.
        if (way == QLatin1String("history-utf8"))
            history.encoding = TextEncoding::Utf8;
        history.entries = QStringList{SheetText::headerEntry(QStringLiteral("A"), QStringLiteral("B"), when, fr),
                                      SheetText::rowEntry(QStringLiteral("1"), QStringLiteral("2"))};
        LineList read;
        // Loading bytes fills read.entries, and the new entries are appended after the earlier
        // match, as the scoreboard does.
        read.loadFromBytes(history.toBytes());
        read.entries += entries;
        LineList again;
        again.loadFromBytes(read.toBytes());
        const SheetText::ReadResult r = SheetText::read(again.entries, SheetText::ReadMode::Sheets);
        // Two sheets: the earlier one with its single row "1|2", then the one under test.
        QCOMPARE(r.sheets.size(), 2);
        QCOMPARE(r.skippedLines, 0);
        QCOMPARE(describe(r.sheets[0]), QStringList{"1|2"});
        sheet = r.sheets[1];
    }
    QCOMPARE(sheet.name1, name1);
    QCOMPARE(sheet.name2, name2);
    // stampText keeps the written text, and playedAt must parse back to the same moment; "when"
    // has no seconds, so nothing is lost.
    QCOMPARE(sheet.stampText, QStringLiteral("05/03/2016 14:05"));
    QCOMPARE(sheet.playedAt, when);
    QCOMPARE(describe(sheet), rows);
    // Player 1's total is 12 + (-3) = 9, because the empty row adds nothing. Player 1 has two
    // innings (12 and -3) and player 2 has one (the 0), so a zero counts as an inning and a null
    // does not.
    QCOMPARE(sheet.total(0), qint64(9));
    QCOMPARE(sheet.innings(0), 2);
    QCOMPARE(sheet.innings(1), 1);
    // The best run is 12, which beats -3.
    QCOMPARE(sheet.best(0), std::optional<qint32>(12));
    // The sheet keeps all four lines: the header and three rows, the empty row included.
    QCOMPARE(sheet.lines.size(), 4);
}

// Sheets one after another (a history, a frame): a header is known by the shape of its
// date, an inning belongs to the sheet above it, anything else is counted and passed over.
void tst_SheetText::readSheets_passesOverWhatIsNoSheet_data()
{
    // Each expected sheet is "name1,name2:" followed by its rows as describe() strings joined by
    // spaces.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("sheets"); // "name1,name2:pts1|pts2 ..." per sheet
    QTest::addColumn<int>("skipped");
    QTest::addColumn<bool>("firstDateValid");
    // The "1\t2" before any header has no sheet to belong to, so it is the one skipped line.
    QTest::newRow("rows before any header")
        << QStringList{"1\t2", "A\tB\t05/03/2016 14:05", "3\t4"} << QStringList{"A,B:3|4"} << 1 << true;
    // Empty lines and bare line endings are neither rows nor skipped lines. "3\t" followed by CRLF
    // gives player 1 a score of 3 and player 2 none.
    QTest::newRow("empty lines and line ends are nothing")
        << QStringList{"", "A\tB\t05/03/2016 14:05\r", "", "3\t\r\n", "\r"} << QStringList{"A,B:3|"} << 0 << true;
    // A header is recognised by the shape of its date alone, whatever the separators, or with none
    // at all. Neither sheet has rows, so each ends in ":".
    QTest::newRow("separators of any locale, or none")
        << QStringList{"A\tB\t05.03.2016 14.05", "C\tD\t05032016 1405"} << QStringList{"A,B:", "C,D:"} << 0 << true;
    // An impossible calendar day still opens the sheet, but its playedAt is invalid, which is what
    // firstDateValid=false checks.
    QTest::newRow("a date of no calendar still starts a sheet")
        << QStringList{"A\tB\t31/02/2016 14:05", "1\t1"} << QStringList{"A,B:1|1"} << 0 << false;
    // Without a date, neither line is a header, so the "1\t1" after them has no sheet either: 3
    // skipped, no sheets.
    QTest::newRow("no date, no header")
        << QStringList{"A\tB\thier", "A\tB", "1\t1"} << QStringList{} << 3 << false;
    // Skipped are a row with three fields, a non-number, 2147483648 (one past the qint32 maximum),
    // and free text: 4 lines. The final "2\t2" still joins the sheet above.
    QTest::newRow("lines that are neither")
        << QStringList{"A\tB\t05/03/2016 14:05", "1\t1\t1", "x\t1", "1\t2147483648", "n'importe quoi", "2\t2"}
        << QStringList{"A,B:2|2"} << 4 << true;
    // A leading plus sign and spaces around the number are accepted, so "+3" reads as 3 and " -1 "
    // as -1.
    QTest::newRow("signs and spaces around points")
        << QStringList{"A\tB\t05/03/2016 14:05", "+3\t -1 "} << QStringList{"A,B:3|-1"} << 0 << true;
}

void tst_SheetText::readSheets_passesOverWhatIsNoSheet()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, sheets);
    QFETCH(int, skipped);
    QFETCH(bool, firstDateValid);
    const SheetText::ReadResult r = SheetText::read(lines, SheetText::ReadMode::Sheets);
    QStringList got;
    for (const ScoreSheet &s : r.sheets)
        got << s.name1 + u',' + s.name2 + u':' + describe(s).join(u' ');
    QCOMPARE(got, sheets);
    QCOMPARE(r.skippedLines, skipped);
    // Date validity is checked only when a sheet exists, because indexing sheets[0] on an empty
    // result would be out of range.
    if (!r.sheets.isEmpty())
        QCOMPARE(r.sheets[0].playedAt.isValid(), firstDateValid);
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_SheetText)
#include "tst_SheetText.moc"
