// One average, one rule: points over innings with three decimals, an exact half away from
// zero, computed on the integers. The table is checked against the core function, then on
// the club server's pages and JSON for a sheet that came over the network, then in the PDF
// the print program makes of the same sheet: every program shows the same text.
#include "AverageText.h"
#include "ClubServer.h"
#include "LineList.h"
#include "SheetText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Player = QStringLiteral("Joueur A");
const QString Opponent = QStringLiteral("Joueur B");

// The sheet's entries as the scoreboard writes them: player 1 makes `points` in `innings`
// runs (the remainder in the first), player 2 makes none.
QStringList sheetEntries(qint64 points, qint64 innings)
{
    QStringList entries{SheetText::headerEntry(Player, Opponent, QDateTime(QDate(2026, 3, 5), QTime(20, 5)),
                                               QLocale(QLocale::French, QLocale::France))};
    for (qint64 i = 0; i < innings; ++i) {
        const qint64 run = points / innings + (i == 0 ? points % innings : 0);
        entries << SheetText::rowEntry(QString::number(run), QStringLiteral("0"));
    }
    return entries;
}

QString tool(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

QByteArray run(const QString &program, const QStringList &args, QString *error)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = program + QStringLiteral(" : ") + QString::fromLocal8Bit(p.readAllStandardError());
        return QByteArray();
    }
    return p.readAllStandardOutput();
}

// The "Moyenne" line of the printed sheet's result, as pdftotext lays the last page out.
QStringList printedAverages(const QString &pdf, QString *error)
{
    const QString info = QString::fromUtf8(run(tool(QStringLiteral("pdfinfo")), {pdf}, error));
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(info);
    if (!pages.hasMatch())
        return {};
    const QString last = pages.captured(1);
    const QString text = QString::fromUtf8(run(tool(QStringLiteral("pdftotext")),
                                               {QStringLiteral("-layout"), QStringLiteral("-f"), last,
                                                QStringLiteral("-l"), last, QStringLiteral("-enc"),
                                                QStringLiteral("UTF-8"), pdf, QStringLiteral("-")},
                                               error));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^\\s*Moyenne\\s+(\\S+)\\s+(\\S+)\\s*$"), QRegularExpression::MultilineOption)
            .match(text);
    if (!m.hasMatch()) {
        *error = QStringLiteral("no average line in:\n") + text;
        return {};
    }
    return {m.captured(1), m.captured(2)};
}

// A number of the JSON shown as three decimals with the French comma, as a page would.
QString shown(const QJsonValue &v)
{
    return QString::number(v.toDouble(), 'f', 3).replace(u'.', u',');
}

} // namespace

class TstAverage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (tool(QStringLiteral("pdfinfo")).isEmpty() || tool(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils (pdfinfo, pdftotext) are not installed");
    }

    void everyProgram_showsTheSameAverage_data()
    {
        QTest::addColumn<qint64>("points");
        QTest::addColumn<qint64>("innings");
        QTest::addColumn<QString>("text");
        // 4.0375, 8.0125, 16.0875: exact halves in decimal whose nearest doubles lie below.
        QTest::newRow("323 in 80") << qint64(323) << qint64(80) << "4,038";
        QTest::newRow("641 in 80") << qint64(641) << qint64(80) << "8,013";
        QTest::newRow("646 in 160") << qint64(646) << qint64(160) << "4,038";
        QTest::newRow("1287 in 80") << qint64(1287) << qint64(80) << "16,088";
        // Exact binary halves: 0.0625 and 0.1875.
        QTest::newRow("1 in 16") << qint64(1) << qint64(16) << "0,063";
        QTest::newRow("3 in 16") << qint64(3) << qint64(16) << "0,188";
        QTest::newRow("no inning") << qint64(0) << qint64(0) << "0,000";
        QTest::newRow("no point") << qint64(0) << qint64(7) << "0,000";
        QTest::newRow("two thirds") << qint64(2) << qint64(3) << "0,667";
        QTest::newRow("just below a half") << qint64(1249) << qint64(1000) << "1,249";
        QTest::newRow("large") << qint64(123456789) << qint64(7) << "17636684,143";
        QTest::newRow("large, an exact binary half") << qint64(2147483633) << qint64(16) << "134217727,063";
    }

    void everyProgram_showsTheSameAverage()
    {
        QFETCH(qint64, points);
        QFETCH(qint64, innings);
        QFETCH(QString, text);

        // The one function, and the number the JSON carries.
        QCOMPARE(averageText(points, innings), text);
        QCOMPARE(averageText(points, innings, u"."), QString(text).replace(u',', u'.'));
        QCOMPARE(QString::number(averageValue(points, innings), 'f', 3).replace(u'.', u','), text);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QStringList entries = sheetEntries(points, innings);

        // The club server, the sheet sent over the network.
        ClubServer::Options o;
        o.address = QHostAddress::LocalHost;
        o.httpPort = 0;
        o.framePort = 0;
        o.db = dir.filePath(QStringLiteral("club.sqlite"));
        o.quiet = true;
        ClubServer server(o);
        const QString e = server.start();
        QVERIFY2(e.isEmpty(), qPrintable(e));
        QList<QByteArray> frameLines;
        for (const QString &entry : entries)
            frameLines << entry.toLatin1();
        QString stored, error;
        QVERIFY2(server.storeFrame(frameLines, QStringLiteral("127.0.0.1"), &stored, &error), qPrintable(error));

        const QString playerUrl = QStringLiteral("/joueurs/") + QString::fromLatin1(QUrl::toPercentEncoding(Player));
        const HttpAnswer page = server.respond("GET", QUrl(playerUrl));
        QCOMPARE(page.status, 200);
        const QString html = QString::fromUtf8(page.body);
        QVERIFY2(html.contains(QStringLiteral("data-stat=\"moyenne\">%1<").arg(text)), qPrintable(html));
        QVERIFY2(html.contains(QStringLiteral("data-label=\"Moyenne\">%1<").arg(text)), qPrintable(html));

        const HttpAnswer json = server.respond("GET", QUrl(QStringLiteral("/api") + playerUrl));
        QCOMPARE(json.status, 200);
        const QJsonObject record = QJsonDocument::fromJson(json.body).object();
        QCOMPARE(shown(record.value(QStringLiteral("generalAverage"))), text);
        QCOMPARE(shown(record.value(QStringLiteral("list")).toArray().at(0).toObject().value(QStringLiteral("average"))),
                 text);
        const qint64 id = record.value(QStringLiteral("list")).toArray().at(0).toObject().value(QStringLiteral("id")).toInteger();
        const HttpAnswer sheet = server.respond("GET", QUrl(QStringLiteral("/matches/%1").arg(id)));
        QCOMPARE(sheet.status, 200);
        QVERIFY2(QString::fromUtf8(sheet.body)
                     .contains(QStringLiteral("<th scope=\"row\">Moyenne</th><td class=\"n\" colspan=\"2\">%1</td>").arg(text)),
                 sheet.body.constData());

        // The print program, the sheet as the scoreboard hands it over.
        LineList printFile;
        printFile.entries = entries;
        const QString input = dir.filePath(QStringLiteral("tmp.txt"));
        printFile.saveToFile(input);
        const QString pdf = dir.filePath(QStringLiteral("feuille.pdf"));
        run(QStringLiteral(ZELVANOPRN), {QStringLiteral("--pdf"), pdf, input}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QStringList printed = printedAverages(pdf, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(printed, (QStringList{text, QStringLiteral("0,000")}));
    }
};

QTEST_GUILESS_MAIN(TstAverage)
#include "tst_average.moc"
