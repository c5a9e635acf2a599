// The print program run as the scoreboard's users run it: ZelvanoPrn --pdf OUT FILE, without
// any display; the PDF is read back with poppler's pdfinfo and pdftotext.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// exitCode stays -1, and both outputs empty, when the program did not finish normally in time.
struct Run {
    int exitCode = -1;
    QString stdErr;
    QString stdOut;
};

Run runPrinter(const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No display at all: the program has to find its way without one.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(env);
    // ZELVANOPRN is a preprocessor string holding the program's path.
    p.start(QStringLiteral(ZELVANOPRN), args);
    Run r;
    // Waits up to two minutes; a timeout or a crash leaves the Run at its defaults.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.stdErr = QString::fromLocal8Bit(p.readAllStandardError());
    r.stdOut = QString::fromLocal8Bit(p.readAllStandardOutput());
    return r;
}

QString tool(const QString &name)
{
    // Empty when the tool is not on the search path.
    return QStandardPaths::findExecutable(name);
}

QByteArray runTool(const QString &name, const QStringList &args)
{
    QProcess p;
    p.start(tool(name), args);
    // A tool that fails to start, times out or exits non-zero yields empty output, which pdfPages
    // turns into -1.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QByteArray();
    return p.readAllStandardOutput();
}

int pdfPages(const QString &pdf)
{
    const QString info = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {pdf}));
    // Multiline mode lets ^ match at the start of each line of pdfinfo's output, where the Pages:
    // line is.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                                         QRegularExpression::MultilineOption)
                                          .match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pdfText(const QString &pdf, int page)
{
    // -f and -l both set to the page extract that page alone, and "-" sends the text to standard
    // output in UTF-8.
    return QString::fromUtf8(runTool(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                      QString::number(page), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                      QStringLiteral("-")}));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // True only when the file opens and every byte is written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray longMatch(int innings)
{
    // Same header layout and CR CR LF line ends as the scoreboard's files; the points cycle
    // through i % 7 and i % 4.
    QByteArray bytes("Alice\tBruno\t01/02/2024 10:00\r\r\n");
    for (int i = 0; i < innings; ++i)
        bytes += QByteArray::number(i % 7) + '\t' + QByteArray::number(i % 4) + "\r\r\n";
    return bytes;
}

} // namespace

class TestZelvanoPrn : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pdf_data();
    void pdf();
    void pdfErrors_data();
    void pdfErrors();
    void helpAnswersWithoutADisplay_data();
    void helpAnswersWithoutADisplay();
};

void TestZelvanoPrn::initTestCase()
{
    // Without both tools no PDF can be checked, so every test in the class is skipped.
    if (tool(QStringLiteral("pdfinfo")).isEmpty() || tool(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils (pdfinfo, pdftotext) are not installed");
}

void TestZelvanoPrn::pdf_data()
{
    QTest::addColumn<QString>("source"); // a file of the test data, "long:N", or "refereed"
    QTest::addColumn<QString>("language"); // the --langue given, none when empty
    QTest::addColumn<int>("minPages");
    QTest::addColumn<int>("maxPages");
    QTest::addColumn<QStringList>("firstPage");
    QTest::addColumn<QStringList>("lastPage");

    // The same totals and averages as the parse test reads from this file, now found in the PDF's
    // text.
    QTest::newRow("match in progress")
        << "sheet.txt" << "" << 1 << 1
        << QStringList{"Feuille de match", "R\u00e9mi S\u00e9v\u00e9rac", "Fran\u00e7ois L\u0153uvre", "05/03/2016 14:05",
                       "Reprise", "Cumul"}
        << QStringList{"R\u00e9sultat", "Reprises jou\u00e9es", "30", "20", "4,286", "3,333", "Meilleure s\u00e9rie", "Page 1 / 1"};
    QTest::newRow("new match") << "new-match.txt" << "" << 1 << 1 << QStringList{"Joueur 1", "Joueur 2", "07/11/2023 20:30"}
                               << QStringList{"0,000", "Page 1 / 1"};
    // long:120 writes 120 innings; the last page is a continuation whose table reaches inning 120,
    // followed by the result.
    QTest::newRow("long match") << "long:120" << "" << 2 << 6 << QStringList{"Feuille de match", "Alice", "Bruno", "Page 1 /"}
                                << QStringList{"Feuille de match (suite)", "Reprise", "120", "R\u00e9sultat"};
    QTest::newRow("French asked for") << "sheet.txt" << "fr" << 1 << 1 << QStringList{"Feuille de match", "Reprise"}
                                      << QStringList{"R\u00e9sultat", "4,286", "Page 1 / 1"};
    // The sheet's texts in the language asked for; the players and the date as the file has them.
    QTest::newRow("match in progress in German")
        << "sheet.txt" << "de" << 1 << 1
        << QStringList{"Spielbericht", "R\u00e9mi S\u00e9v\u00e9rac", "05/03/2016 14:05", "Aufnahme", "Summe",
                       "Datum und Uhrzeit"}
        << QStringList{"Ergebnis", "Gespielte Aufnahmen", "Generaldurchschnitt", "4,286", "3,333", "H\u00f6chstserie",
                       "Unterschrift des Schiedsrichters", "Seite 1 / 1"};
    QTest::newRow("match in progress in Dutch")
        << "sheet.txt" << "nl" << 1 << 1 << QStringList{"Wedstrijdblad", "Beurt", "Totaal"}
        << QStringList{"Uitslag", "Gespeelde beurten", "Moyenne", "4,286", "Hoogste serie", "Pagina 1 / 1"};
    // English is the only language here written with a decimal point.
    QTest::newRow("match in progress in English, decimal point")
        << "sheet.txt" << "en" << 1 << 1 << QStringList{"Match sheet", "Inning", "Total"}
        << QStringList{"Result", "Innings played", "Average", "4.286", "3.333", "Highest run", "Page 1 / 1"};
    // The result the scoreboard wrote in French is made again from the winner it names.
    QTest::newRow("refereed match in German")
        << "refereed" << "de" << 1 << 1 << QStringList{"Spielbericht", "Zo\u00e9"}
        << QStringList{"Ergebnis: Sieg f\u00fcr Zo\u00e9", "Dreiband", "ohne Aufnahmebegrenzung", "Nachsto\u00df gespielt",
                       "Matchpunkte", "Zwei h\u00f6chste Serien"};
    QTest::newRow("refereed match in French")
        << "refereed" << "" << 1 << 1 << QStringList{"Feuille de match", "Zo\u00e9"}
        << QStringList{"R\u00e9sultat : Victoire de Zo\u00e9", "3 bandes", "sans limite de reprises", "Points de match"};
}

void TestZelvanoPrn::pdf()
{
    QFETCH(QString, source);
    QFETCH(QString, language);
    QFETCH(int, minPages);
    QFETCH(int, maxPages);
    QFETCH(QStringList, firstPage);
    QFETCH(QStringList, lastPage);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // By default the source names a file of the test data folder.
    QString input = QStringLiteral(ZV_PRINTER_DATA "/") + source;
    if (source.startsWith(QLatin1String("long:"))) {
        input = dir.filePath(QStringLiteral("tmp.txt"));
        // The number after "long:" is the count of innings to write.
        QVERIFY(writeFile(input, longMatch(source.mid(5).toInt())));
    } else if (source == QLatin1String("refereed")) {
        input = dir.filePath(QStringLiteral("tmp.txt"));
        // The same print file and match file as the match tests, placed side by side under one
        // base name.
        QVERIFY(writeFile(input, "Zo\xe9\tAna\t05/03/2016 14:05\r\r\n5\t3\r\r\n\t\r\r\n"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("tmp.ini")),
                          "[MATCH]\r\nDiscipline=3 bandes\r\nDistance1=5\r\nDistance2=3\r\nLimiteReprises=0\r\n"
                          "Egalisation=1\r\nResultat=Victoire de Zo\xe9\r\nVainqueur=1\r\nPointsMatch1=2\r\n"
                          "PointsMatch2=0\r\nMeilleuresSeries1=5 0\r\nMeilleuresSeries2=3 0\r\n"));
    }
    // The output name holds spaces, so the path must reach the program as one argument.
    const QString pdf = dir.filePath(QStringLiteral("feuille avec espaces.pdf"));

    QStringList args{QStringLiteral("--pdf"), pdf, input};
    if (!language.isEmpty())
        args = QStringList{QStringLiteral("--langue"), language} + args;
    const Run run = runPrinter(args);
    // On failure the program's stderr is shown.
    QVERIFY2(run.exitCode == 0, qPrintable(run.stdErr));
    const int pages = pdfPages(pdf);
    QVERIFY2(pages >= minPages && pages <= maxPages, qPrintable(QString::number(pages)));

    // Page 1 and the last page; with a single page both are the same text.
    const QString first = pdfText(pdf, 1), last = pdfText(pdf, pages);
    for (const QString &fragment : firstPage)
        QVERIFY2(first.contains(fragment), qPrintable(fragment + QStringLiteral(" not in:\n") + first));
    for (const QString &fragment : lastPage)
        QVERIFY2(last.contains(fragment), qPrintable(fragment + QStringLiteral(" not in:\n") + last));
    if (pages > 1)
        QVERIFY2(!first.contains(QStringLiteral("R\u00e9sultat")), "the result belongs after the last inning");
}

void TestZelvanoPrn::pdfErrors_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QStringList>("expected"); // fragments of the message on stderr

    QTest::newRow("missing file") << "missing" << QStringList{"introuvable", "absent.txt"};
    QTest::newRow("points that are no integer") << "bad" << QStringList{"Ligne 3", "'trois'", "tmp.txt"};
    QTest::newRow("empty file") << "empty" << QStringList{"vide"};
    QTest::newRow("output folder missing") << "no-output-folder" << QStringList{"Impossible de cr\u00e9er le fichier"};
    QTest::newRow("no input given") << "no-input" << QStringList{"Utilisation"};
    QTest::newRow("unknown language") << "language:xx" << QStringList{"La langue \u00ab xx \u00bb n'est pas connue", "fr, nl, de ou en"};
    QTest::newRow("language of a country") << "language:de-CH" << QStringList{"La langue \u00ab de-CH \u00bb n'est pas connue"};
    QTest::newRow("language without its code") << "language:" << QStringList{"--langue demande une langue"};
}

void TestZelvanoPrn::pdfErrors()
{
    QFETCH(QString, situation);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString input = dir.filePath(QStringLiteral("tmp.txt"));
    // Each situation starts from --pdf OUT tmp.txt, with tmp.txt written only where a situation
    // needs it.
    QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    QStringList args{QStringLiteral("--pdf"), pdf, input};
    if (situation == QLatin1String("missing"))
        args.last() = dir.filePath(QStringLiteral("absent.txt"));
    else if (situation == QLatin1String("bad"))
        QVERIFY(writeFile(input, "A\tB\td\r\r\n1\t2\r\r\ntrois\t4\r\r\n"));
    else if (situation == QLatin1String("empty"))
        QVERIFY(writeFile(input, QByteArray()));
    else if (situation == QLatin1String("no-output-folder")) {
        QVERIFY(writeFile(input, "A\tB\td\r\r\n1\t2\r\r\n"));
        // The output folder is never created, so the PDF cannot be written.
        pdf = dir.filePath(QStringLiteral("absent/out.pdf"));
        args[1] = pdf;
    } else if (situation == QLatin1String("no-input")) {
        // Only --pdf and its output remain, with no input file.
        args.removeLast();
    } else if (situation.startsWith(QLatin1String("language:"))) {
        QVERIFY(writeFile(input, "A\tB\td\r\r\n1\t2\r\r\n"));
        const QString code = situation.mid(9);
        // An empty code puts --langue last with nothing after it; any other code goes in front
        // with the option.
        args = code.isEmpty() ? args + QStringList{QStringLiteral("--langue")}
                              : QStringList{QStringLiteral("--langue"), code} + args;
    }

    const Run run = runPrinter(args);
    // Every error case here must end with exit code 2.
    QCOMPARE(run.exitCode, 2);
    for (const QString &fragment : expected)
        QVERIFY2(run.stdErr.contains(fragment), qPrintable(run.stdErr));
    // No PDF may be left behind when the run fails.
    QVERIFY(!QFile::exists(pdf));
}

void TestZelvanoPrn::helpAnswersWithoutADisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << "--help";
    QTest::newRow("-h") << "-h";
}

// A man page or a packaging check asks for the help on a machine without any display.
void TestZelvanoPrn::helpAnswersWithoutADisplay()
{
    QFETCH(QString, option);
    // The option alone, with no output or input file.
    const Run run = runPrinter({option});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.stdOut.contains(QStringLiteral("Utilisation : ZelvanoPrn")), qPrintable(run.stdOut + run.stdErr));
    QVERIFY2(run.stdOut.contains(QStringLiteral("--pdf")), qPrintable(run.stdOut));
}

// The test only starts processes, so it needs no GUI application object.
QTEST_GUILESS_MAIN(TestZelvanoPrn)
#include "tst_zelvanoprn.moc"
