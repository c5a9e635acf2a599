/*
 * Tests LineList, which turns a text file's bytes into a list of entries and writes entries back
 * with CR LF after each. It tells the encoding from a leading mark (UTF-8, UTF-16 LE or BE) and
 * reads a file without a mark as cp1252. Data-driven slots pass raw bytes to loadFromBytes and
 * entries to toBytes, then compare against expected values. The file tests copy reference files
 * from ZV_RECORDS_DATA into a temporary folder, load and save them there, and compare the result
 * byte for byte. The error tests check the AppError message prefix and that nothing is left in the
 * folder.
 */
#include "Ansi.h"
#include "AppError.h"
#include "LineList.h"

#include <QtTest>

// Registers TextEncoding so it can be used as a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(TextEncoding)

namespace {

QString dataPath(const QString &name)
{
    // ZV_RECORDS_DATA is pasted to "/" as a string literal at compile time, so it must expand to a
    // quoted path.
    return QStringLiteral(ZV_RECORDS_DATA "/") + name;
}

// On failure it returns a marker text instead of empty bytes, so a missing file cannot match an
// empty expectation and the failure shows the path.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<cannot read ") + path.toUtf8() + '>';
    return f.readAll();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // Succeeds only if the file opens and every byte is written.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The sheets archived by the history tests: a header and two inning rows each.
const QStringList SheetA = {QStringLiteral("Hélène\tMarc\t05/03/2016 14:05\r"),
                            QStringLiteral("12\t3\r"), QStringLiteral("\t\r")};
// Every entry ends with its own CR, so saving gives "\r\r\n", which loads back as the text plus an
// empty entry. For example, SheetA's three entries reload as six.
const QStringList SheetB = {QStringLiteral("Zoé\tLuc\t06/03/2016 20:30\r"),
                            QStringLiteral("7\t0\r"), QStringLiteral("1\t\r")};

// What the new-match flow does with the history file.
int archiveSheet(const QString &historyPath, const QStringList &sheet)
{
    // Mirrors the new-match flow: load the history if it exists, append the sheet, save atomically
    // and return the new count. The exists check matters because loadFromFile throws on a missing
    // file.
    LineList list;
    if (QFile::exists(historyPath))
        list.loadFromFile(historyPath);
    list.entries += sheet;
    list.saveToFile(historyPath, true);
    // The first archive returns 3. A second returns 9, because the reloaded 3 entries become 6 and
    // the new sheet adds 3.
    return list.count();
}

// A long history as the program leaves it after many archives: every sheet entry is
// followed by an empty one. Accents, the euro sign and the oe ligature are in the code page.
QStringList longHistory(int sheets)
{
    // Each sheet yields 62 entries: a header and an empty entry, then 30 rows each followed by an
    // empty entry. The 2000 sheets used below give 124000 entries. Rows with i a multiple of 5
    // carry "€œ" in the second column.
    QStringList entries;
    for (int s = 0; s < sheets; ++s) {
        entries << QStringLiteral("Hélène %1\tZoé\t05/03/2016 14:05").arg(s) << QString();
        for (int i = 0; i < 30; ++i) {
            entries << QStringLiteral("%1\t%2").arg((s + i) % 17).arg(i % 5 ? QString::number(i) : QStringLiteral("€œ"))
                    << QString();
        }
    }
    return entries;
}

// The bytes of `text` with the mark of its encoding.
QByteArray encoded(const QString &text, TextEncoding encoding)
{
    // Produces what a file in that encoding would hold. UTF-8 gets EF BB BF in front. UTF-16 gets
    // FF FE (LE) or FE FF (BE) and then each code unit in that byte order, so 'Ł' (0x0141) is 41
    // 01 in LE. None and Ansi fall through to Ansi::encode with no mark.
    switch (encoding) {
    case TextEncoding::Utf8:
        return "\xEF\xBB\xBF" + text.toUtf8();
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        const bool le = encoding == TextEncoding::Utf16LE;
        QByteArray out = le ? "\xFF\xFE" : "\xFE\xFF";
        for (const QChar c : text) {
            const char lo = char(c.unicode() & 0xFF);
            const char hi = char(c.unicode() >> 8);
            out.append(le ? lo : hi).append(le ? hi : lo);
        }
        return out;
    }
    case TextEncoding::None:
    case TextEncoding::Ansi:
        break;
    }
    return Ansi::encode(text);
}

// Builds a string from raw UTF-16 code units, so {0x0141} gives "Ł" without relying on the source
// file's encoding.
QString utf16(std::initializer_list<char16_t> units)
{
    QString s;
    for (char16_t u : units)
        s.append(QChar(u));
    return s;
}

}

class tst_LineList : public QObject {
    Q_OBJECT
private slots:
    void load_data();
    void load();
    void save_data();
    void save();
    void fileRoundTrip_isByteIdentical_data();
    void fileRoundTrip_isByteIdentical();
    void archive_data();
    void archive();
    void archiveTwice_countsThreeThenNine();
    void longHistory_roundTrip_data();
    void longHistory_roundTrip();
    void saveToFile_replacesLongerFile_data();
    void saveToFile_replacesLongerFile();
    void loadErrors_data();
    void loadErrors();
    void saveErrors_data();
    void saveErrors();
    void splitCrLf_data();
    void splitCrLf();
};

void tst_LineList::load_data()
{
    // Each of CR LF, a lone CR and a lone LF ends an entry, but LF followed by CR counts as two
    // breaks. A NUL ends the text wherever it is, so "nul first" gives nothing. Without a mark, C3
    // A9 is read as two cp1252 characters. In UTF-16 an odd trailing byte is dropped and a
    // surrogate pair forms one character.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<TextEncoding>("encoding");

    const auto ansi = TextEncoding::Ansi;
    QTest::newRow("crlf entries") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"} << ansi;
    QTest::newRow("last line without break") << QByteArray("a\r\nb") << QStringList{"a", "b"}
                                             << ansi;
    QTest::newRow("lone cr") << QByteArray("a\rb\r") << QStringList{"a", "b"} << ansi;
    QTest::newRow("lone lf") << QByteArray("a\nb\n") << QStringList{"a", "b"} << ansi;
    QTest::newRow("sheet entry gives text and empty entry")
        << QByteArray("12\t3\r\r\n") << QStringList{"12\t3", ""} << ansi;
    QTest::newRow("lf then cr are two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"}
                                               << ansi;
    QTest::newRow("empty lines kept") << QByteArray("\r\n\r\nx\r\n")
                                      << QStringList{"", "", "x"} << ansi;
    QTest::newRow("empty file") << QByteArray() << QStringList{} << ansi;
    QTest::newRow("nul ends the text") << QByteArray("a\r\nb\0c\r\nd", 10)
                                       << QStringList{"a", "b"} << ansi;
    QTest::newRow("nul first") << QByteArray("\0a\r\n", 4) << QStringList{} << ansi;
    QTest::newRow("cp1252 accents") << QByteArray("H\xE9l\xE8ne\tZo\xE9\r\n\x80\x9C\r\n")
                                    << QStringList{"Hélène\tZoé", "€œ"} << ansi;
    QTest::newRow("utf8 bytes without mark read as cp1252")
        << QByteArray("\xC3\xA9\r\n") << QStringList{"Ã©"} << ansi;
    QTest::newRow("utf8 mark") << QByteArray("\xEF\xBB\xBF" "H\xC3\xA9\r\nL\xC5\x81\r\n")
                               << QStringList{"Hé", "LŁ"} << TextEncoding::Utf8;
    QTest::newRow("utf8 mark only") << QByteArray("\xEF\xBB\xBF") << QStringList{}
                                    << TextEncoding::Utf8;
    QTest::newRow("utf8 nul ends the text") << QByteArray("\xEF\xBB\xBF" "a\0b", 6)
                                            << QStringList{"a"} << TextEncoding::Utf8;
    QTest::newRow("utf16le mark") << QByteArray("\xFF\xFE" "a\0\xE9\0\r\0\n\0A\x01", 12)
                                  << QStringList{"aé", utf16({0x0141})} << TextEncoding::Utf16LE;
    QTest::newRow("utf16be mark") << QByteArray("\xFE\xFF\0a\0\xE9\0\r\0\n\x01" "A", 12)
                                  << QStringList{"aé", utf16({0x0141})} << TextEncoding::Utf16BE;
    QTest::newRow("utf16le odd trailing byte ignored") << QByteArray("\xFF\xFE" "a\0b", 5)
                                                       << QStringList{"a"}
                                                       << TextEncoding::Utf16LE;
    QTest::newRow("utf16le nul ends the text") << QByteArray("\xFF\xFE" "a\0\0\0b\0", 8)
                                               << QStringList{"a"} << TextEncoding::Utf16LE;
    QTest::newRow("utf16le surrogate pair") << QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6)
                                            << QStringList{QStringLiteral("😀")}
                                            << TextEncoding::Utf16LE;
}

void tst_LineList::load()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QFETCH(TextEncoding, encoding);

    LineList list;
    // Pre-filled so the test proves that loading replaces the entries instead of appending to
    // them.
    list.entries = QStringList{"left over"};
    list.loadFromBytes(bytes);
    QCOMPARE(list.entries, entries);
    QCOMPARE(list.encoding, encoding);
}

void tst_LineList::save_data()
{
    // Each entry is followed by CR LF, even an empty one. None, meaning never loaded, writes
    // cp1252 with no mark, like Ansi. A character outside cp1252 becomes its closest letter (Ł to
    // L, ź to z; ó stays F3), and a surrogate pair becomes a single '?'. An empty list gives no
    // bytes, except the UTF-8 mark.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");

    const QStringList sheet{QStringLiteral("Hélène\tMarc\r"), QStringLiteral("12\t\r")};
    QTest::newRow("never loaded: cp1252 without mark")
        << sheet << TextEncoding::None << QByteArray("H\xE9l\xE8ne\tMarc\r\r\n12\t\r\r\n");
    QTest::newRow("ansi remembered") << sheet << TextEncoding::Ansi
                                     << QByteArray("H\xE9l\xE8ne\tMarc\r\r\n12\t\r\r\n");
    QTest::newRow("closest letter, one ? for a pair") << QStringList{QStringLiteral("Łódź 😀"), QStringLiteral("x")}
                                                     << TextEncoding::None
                                                     << QByteArray("L\xF3" "dz ?\r\nx\r\n");
    QTest::newRow("empty entries still get a break") << QStringList{"", ""} << TextEncoding::None
                                                     << QByteArray("\r\n\r\n");
    QTest::newRow("empty list") << QStringList{} << TextEncoding::None << QByteArray();
    QTest::newRow("utf8 with mark") << QStringList{QStringLiteral("Łé")} << TextEncoding::Utf8
                                    << QByteArray("\xEF\xBB\xBF\xC5\x81\xC3\xA9\r\n");
    QTest::newRow("utf8 empty list keeps the mark") << QStringList{} << TextEncoding::Utf8
                                                    << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("utf16le with mark") << QStringList{QStringLiteral("aŁ")} << TextEncoding::Utf16LE
                                       << QByteArray("\xFF\xFE" "a\0A\x01\r\0\n\0", 10);
    QTest::newRow("utf16be with mark") << QStringList{QStringLiteral("aŁ")} << TextEncoding::Utf16BE
                                       << QByteArray("\xFE\xFF\0a\x01" "A\0\r\0\n", 10);
}

void tst_LineList::save()
{
    QFETCH(QStringList, entries);
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, bytes);

    LineList list;
    list.entries = entries;
    list.encoding = encoding;
    // Checks toBytes alone, with no file involved.
    QCOMPARE(list.toBytes(), bytes);
}

void tst_LineList::fileRoundTrip_isByteIdentical_data()
{
    // Reference files in all four encodings; loading and saving each must reproduce its bytes
    // exactly.
    QTest::addColumn<QString>("file");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::newRow("cp1252") << "history_cp1252.txt" << TextEncoding::Ansi;
    QTest::newRow("utf8 with mark") << "history_utf8.txt" << TextEncoding::Utf8;
    QTest::newRow("utf16le with mark") << "history_utf16le.txt" << TextEncoding::Utf16LE;
    QTest::newRow("utf16be with mark") << "history_utf16be.txt" << TextEncoding::Utf16BE;
}

void tst_LineList::fileRoundTrip_isByteIdentical()
{
    QFETCH(QString, file);
    QFETCH(TextEncoding, encoding);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(file);
    QVERIFY(writeBytes(copy, readBytes(dataPath(file))));

    LineList list;
    list.loadFromFile(copy);
    QCOMPARE(list.encoding, encoding);
    // A non-zero count stops an empty load and an empty save from matching trivially.
    QVERIFY(list.count() > 0);
    list.saveToFile(copy, true);
    QCOMPARE(readBytes(copy), readBytes(dataPath(file)));
}

void tst_LineList::archive_data()
{
    QTest::addColumn<QString>("before"); // empty: no history file yet
    QTest::addColumn<QStringList>("sheet");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("after");

    // A count is the entries before the archive, each doubled by the reload, plus the 3 new ones.
    // So the no-break history held 3 entries (6 - 3) and the UTF-8 one held 1 (5 - 3).
    QTest::newRow("first archive creates the file") << QString() << SheetA << 3
                                                    << "archive_after_1.txt";
    QTest::newRow("earlier sheet lines gain an empty line")
        << "archive_after_1.txt" << SheetB << 9 << "archive_after_2.txt";
    QTest::newRow("last line without break") << "archive_nobreak_before.txt" << SheetA << 6
                                             << "archive_nobreak_after.txt";
    QTest::newRow("utf8 history stays utf8 with its mark")
        << "archive_utf8_before.txt" << SheetA << 5 << "archive_utf8_after.txt";
}

void tst_LineList::archive()
{
    QFETCH(QString, before);
    QFETCH(QStringList, sheet);
    QFETCH(int, count);
    QFETCH(QString, after);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString history = dir.filePath("FeuilleMatch.txt");
    if (!before.isEmpty())
        QVERIFY(writeBytes(history, readBytes(dataPath(before))));

    // The history path is fixed and the expected "after" files are the references, so a change in
    // any byte the flow writes makes this fail.
    QCOMPARE(archiveSheet(history, sheet), count);
    QCOMPARE(readBytes(history), readBytes(dataPath(after)));
    // Nothing of the temporary file is left beside the history.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"FeuilleMatch.txt"});
}

void tst_LineList::archiveTwice_countsThreeThenNine()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString history = dir.filePath("FeuilleMatch.txt");
    QCOMPARE(archiveSheet(history, SheetA), 3);
    QCOMPARE(readBytes(history), readBytes(dataPath("archive_after_1.txt")));
    QCOMPARE(archiveSheet(history, SheetB), 9);
    QCOMPARE(readBytes(history), readBytes(dataPath("archive_after_2.txt")));
}

void tst_LineList::longHistory_roundTrip_data()
{
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QStringList>("breaks"); // used in turn after the entries
    QTest::addColumn<bool>("nulThenMore");   // a NUL and more entries after the history

    const QStringList crlf{QStringLiteral("\r\n")};
    const QStringList mixed{QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r")};
    QTest::newRow("cp1252") << TextEncoding::Ansi << crlf << false;
    QTest::newRow("utf8") << TextEncoding::Utf8 << crlf << false;
    QTest::newRow("utf16le") << TextEncoding::Utf16LE << crlf << false;
    QTest::newRow("utf16be") << TextEncoding::Utf16BE << crlf << false;
    QTest::newRow("cp1252 every kind of break") << TextEncoding::Ansi << mixed << false;
    QTest::newRow("utf8 every kind of break") << TextEncoding::Utf8 << mixed << false;
    QTest::newRow("utf16le every kind of break") << TextEncoding::Utf16LE << mixed << false;
    QTest::newRow("cp1252 nul then more") << TextEncoding::Ansi << crlf << true;
    QTest::newRow("utf16be nul then more") << TextEncoding::Utf16BE << mixed << true;
}

void tst_LineList::longHistory_roundTrip()
{
    QFETCH(TextEncoding, encoding);
    QFETCH(QStringList, breaks);
    QFETCH(bool, nulThenMore);

    const QStringList entries = longHistory(2000);
    QString text;
    QString saved;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // Cycles through the break kinds, so the mixed rows use CR LF, LF and CR in turn.
        QString brk = breaks[i % breaks.size()];
        // A lone CR before an empty entry would join the next entry's LF into one break.
        if (brk == QStringLiteral("\r") && (i + 1 == entries.size() || entries[i + 1].isEmpty()))
            brk = QStringLiteral("\r\n");
        text += entries[i] + brk;
        // The expected saved text uses CR LF after every entry, whatever break the input used.
        saved += entries[i] + QStringLiteral("\r\n");
    }
    // Everything after the NUL must be ignored, so the count below still equals the entries of the
    // history alone.
    if (nulThenMore)
        text += QChar(0) + QStringLiteral("more\r\nand more\r\n");

    LineList list;
    list.loadFromBytes(encoded(text, encoding));
    QCOMPARE(list.encoding, encoding);
    QCOMPARE(list.count(), entries.size());
    QVERIFY(list.entries == entries);

    // Saved with CR LF after every entry; a history already in that form comes back byte
    // for byte, and loads again to the same entries.
    const QByteArray bytes = list.toBytes();
    // Normalises any mix of breaks to CR LF in the loaded encoding, with its mark.
    QVERIFY(bytes == encoded(saved, encoding));
    LineList again;
    again.loadFromBytes(bytes);
    QCOMPARE(again.encoding, encoding);
    QVERIFY(again.entries == entries);
    QVERIFY(again.toBytes() == bytes);
}

void tst_LineList::saveToFile_replacesLongerFile_data()
{
    QTest::addColumn<bool>("atomic");
    QTest::newRow("atomic") << true;
    QTest::newRow("truncating") << false;
}

// A 1000-byte file is overwritten with shorter content in both modes, and the result must equal
// the reference exactly, so no old bytes may remain past the new end.
void tst_LineList::saveToFile_replacesLongerFile()
{
    QFETCH(bool, atomic);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("tmp.txt");
    QVERIFY(writeBytes(path, QByteArray(1000, 'x')));

    LineList list;
    list.entries = SheetA;
    list.saveToFile(path, atomic);
    QCOMPARE(readBytes(path), readBytes(dataPath("archive_after_1.txt")));
}

void tst_LineList::loadErrors_data()
{
    // A folder and a missing file must both fail to open.
    QTest::addColumn<QString>("name"); // inside a fresh temporary folder; "." is the folder
    QTest::newRow("path is a folder") << ".";
    QTest::newRow("missing file") << "absent.txt";
}

void tst_LineList::loadErrors()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = name == "." ? dir.path() : dir.filePath(name);

    LineList list;
    list.entries = QStringList{"kept"};
    const QString prefix = QStringLiteral("Impossible d'ouvrir le fichier \"%1\". ").arg(path);
    // loadFromFile throws AppError with a message that starts with the path prefix and adds a
    // reason. The entries must stay "kept", so nothing is cleared before the open succeeds.
    try {
        list.loadFromFile(path);
        QFAIL("no error raised");
    } catch (const AppError &e) {
        QVERIFY2(e.message().startsWith(prefix), qPrintable(e.message()));
        QVERIFY2(e.message().size() > prefix.size(), "the reason is missing");
    }
    QCOMPARE(list.entries, QStringList{"kept"});
}

void tst_LineList::saveErrors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("atomic");
    // A folder path and a path under folders that do not exist, each tried in atomic and
    // truncating mode.
    QTest::newRow("folder, atomic") << "." << true;
    QTest::newRow("folder, truncating") << "." << false;
    QTest::newRow("missing folder, atomic") << "no/such/dir.txt" << true;
    QTest::newRow("missing folder, truncating") << "no/such/dir.txt" << false;
}

void tst_LineList::saveErrors()
{
    QFETCH(QString, name);
    QFETCH(bool, atomic);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = name == "." ? dir.path() : dir.filePath(name);

    LineList list;
    list.entries = SheetA;
    const QString prefix = QStringLiteral("Impossible de créer le fichier \"%1\". ").arg(path);
    try {
        list.saveToFile(path, atomic);
        QFAIL("no error raised");
    } catch (const AppError &e) {
        QVERIFY2(e.message().startsWith(prefix), qPrintable(e.message()));
        QVERIFY2(e.message().size() > prefix.size(), "the reason is missing");
    }
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{});
}

// A frame's lines: only CR LF ends a line; a CR of the line's own (a sheet entry's) stays.
void tst_LineList::splitCrLf_data()
{
    // splitCrLf works on bytes, not on decoded text. Its cases: empty input gives no lines, bytes
    // after the last CR LF form a final line, and a final CR LF adds no empty line. For example,
    // "A\tB\td\r\r\n" gives "A\tB\td\r".
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::newRow("nothing") << QByteArray() << QList<QByteArray>{};
    QTest::newRow("entries of a sheet") << QByteArray("A\tB\td\r\r\n1\t2\r\r\n")
                                        << QList<QByteArray>{"A\tB\td\r", "1\t2\r"};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << QList<QByteArray>{"", "", "x"};
    QTest::newRow("lone LF and CR stay") << QByteArray("a\nb\rc\r\n") << QList<QByteArray>{"a\nb\rc"};
    QTest::newRow("bytes after the last break") << QByteArray("a\r\nb") << QList<QByteArray>{"a", "b"};
}

void tst_LineList::splitCrLf()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QByteArray>, lines);
    QCOMPARE(LineList::splitCrLf(bytes), lines);
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(tst_LineList)
#include "tst_LineList.moc"
