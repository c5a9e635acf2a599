// Every text of the scoreboard is readable whole, at every screen size: no text is cut by
// its label or by any widget the label lies in, however long the names, the totals, the
// innings count or the times; with the match rules and the shot clock on, every label and
// notice they show, and the banner, lie whole and over no other text; the header's buttons
// and the live indicator never overlap. The same in Dutch, German and English, whose texts
// are longer, and on the utilities page.
//
// ZV_SCREENSHOT_DIR=folder keeps a picture of every case there.
#include "WindowFixture.h"
#include "ScoreLayout.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QTextDocument>
#include <QTextOption>

namespace {

const QString LongName1 = QStringLiteral("Jean-Pierre Dupont-Maximilien");
const QString LongName2 = QStringLiteral("Anne-Charlotte Maximilien Lefèvre");

// What of `w` can be seen: its rect cut by every ancestor's, in the window's coordinates.
QRect visibleRect(const QWidget *w, const QWidget *window)
{
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return r & window->rect();
}

// Where the label draws its text, in the window's coordinates.
QRect textBox(const QLabel *l, const QWidget *window)
{
    const QFontMetrics fm(l->font());
    const QRect box = fm.boundingRect(l->contentsRect(), int(l->alignment()) | Qt::TextSingleLine, l->text());
    return box.translated(l->mapTo(window, QPoint(0, 0)));
}

// A label drawn on a background of its own (the notices, the banner) covers its whole
// rectangle; a see-through one only its text. A rich text is laid out as the label does.
bool opaque(const QLabel *l)
{
    return l->styleSheet().contains(QLatin1String("background"));
}

QRect inkBox(const QLabel *l, const QWidget *window)
{
    if (opaque(l))
        return QRect(l->mapTo(window, QPoint(0, 0)), l->size());
    if (l->wordWrap()) {
        const QFontMetrics fm(l->font());
        return fm.boundingRect(l->contentsRect(), int(l->alignment()) | Qt::TextWordWrap, l->text())
            .translated(l->mapTo(window, QPoint(0, 0)));
    }
    return textBox(l, window);
}

// What the label's own text needs inside its rectangle: for a notice or the banner the
// text as the label lays it out (word wrap, rich text) must fit the contents rectangle.
bool textFitsItsLabel(const QLabel *l, QString *why)
{
    const QRect cr = l->contentsRect();
    if (l->textFormat() == Qt::RichText) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        QTextOption wrap; // as a word-wrapped label breaks lines: between words only
        wrap.setWrapMode(QTextOption::WordWrap);
        doc.setDefaultTextOption(wrap);
        doc.setHtml(l->text());
        doc.setTextWidth(cr.width());
        *why = QStringLiteral("needs %1x%2 in %3x%4")
                   .arg(doc.idealWidth()).arg(doc.size().height()).arg(cr.width()).arg(cr.height());
        return doc.idealWidth() <= cr.width() && doc.size().height() <= cr.height();
    }
    const QFontMetrics fm(l->font());
    const QRect need = fm.boundingRect(QRect(0, 0, cr.width(), 1 << 20),
                                       int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine),
                                       l->text());
    *why = QStringLiteral("needs %1x%2 in %3x%4").arg(need.width()).arg(need.height()).arg(cr.width()).arg(cr.height());
    return need.width() <= cr.width() && need.height() <= cr.height();
}

QString describe(const QLabel *l, const QWidget *window)
{
    const QRect box = textBox(l, window), seen = visibleRect(l, window);
    return QStringLiteral("%1 \"%2\" at %3 px: text %4,%5 %6x%7, visible %8,%9 %10x%11")
        .arg(l->objectName(), l->text())
        .arg(l->font().pixelSize())
        .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
        .arg(seen.x()).arg(seen.y()).arg(seen.width()).arg(seen.height());
}

// The scoreboard's text in the language the window shows (the source when French); in
// another language it must be a translation, not the French fallback.
QString shown(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

void addLanguageSizeRows(bool everyFrenchSize)
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("language"); // the settings' LANGUE, none for French
    const QList<QSize> french{{1024, 768}, {1280, 720}, {1920, 1080}, {3840, 2160}};
    for (const QSize s : everyFrenchSize ? french : QList<QSize>{{1024, 768}})
        QTest::newRow(QByteArray::number(s.width()) + 'x' + QByteArray::number(s.height())) << s << QString();
    for (const char *language : {"nl", "de", "en"})
        for (const QSize s : QList<QSize>{{1024, 768}, {1920, 1080}, {3840, 2160}})
            QTest::newRow(QByteArray(language) + ' ' + QByteArray::number(s.width()) + 'x'
                          + QByteArray::number(s.height()))
                << s << QString::fromLatin1(language);
}

QByteArray languageSection(const QString &language)
{
    return language.isEmpty() ? QByteArray() : "[LANGUE]\r\nLangue=" + language.toLatin1() + "\r\n";
}

void saveBackup(const QString &path, int innings, qint32 pts1, qint32 pts2)
{
    InningsTable t;
    t.openEmpty();
    for (int i = 0; i < innings; ++i) {
        t.appendEmpty();
        t.edit();
        t.setField(InningsTable::Pts1, pts1);
        if (i + 1 < innings) // the last inning: player 2 still to play
            t.setField(InningsTable::Pts2, pts2);
        t.post();
    }
    t.saveToFile(path);
}

} // namespace

class tst_window_clipping : public QObject {
    Q_OBJECT

    static void showAt(TMainFrm &w, QSize size)
    {
        w.resize(size);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(WindowUi(w).RectangleFondTab->height(), size.height() - 48);
    }

    static void setName(WindowFixture &f, TLabel *label, const QString &name)
    {
        f.dialogs.inputAnswers = {{true, {name}}};
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(label->text(), name);
    }

    // Paints the window as a person would see it, and keeps the picture when asked to.
    static void look(TMainFrm &w, const QString &name)
    {
        const QPixmap shot = w.grab();
        const QString dir = qEnvironmentVariable("ZV_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            shot.save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }

    // Every visible text of the scoreboard lies whole in what can be seen of its label, fits
    // its label as the label lays it out, and lies over no other text.
    static void checkEveryText(TMainFrm &w, const QString &scene)
    {
        const WindowUi ui(w);
        // What lies over the columns: the run panel and its buttons.
        QList<QRect> over;
        for (const QWidget *c : {static_cast<QWidget *>(ui.RectangleSerieLbl), static_cast<QWidget *>(ui.btnDec),
                                 static_cast<QWidget *>(ui.btnAdd), static_cast<QWidget *>(ui.btnSetSerie)})
            over << QRect(c->mapTo(&w, QPoint(0, 0)), c->size());
        QList<const QLabel *> shown;
        for (const QLabel *l : ui.TabAffichage->findChildren<QLabel *>()) {
            if (!l->isVisibleTo(&w) || l->text().isEmpty())
                continue;
            shown << l;
            const QString where = scene + QStringLiteral(": ") + describe(l, &w);
            QVERIFY2(visibleRect(l, &w).contains(inkBox(l, &w)), qPrintable(where));
            if (l != ui.lblSerie)
                for (const QRect &r : over)
                    QVERIFY2(!r.intersects(inkBox(l, &w)), qPrintable(where + QStringLiteral(", under the run panel")));
            QString why;
            if (opaque(l) || l->wordWrap())
                QVERIFY2(textFitsItsLabel(l, &why), qPrintable(where + QStringLiteral(", ") + why));
        }
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j)
                QVERIFY2(!inkBox(shown[i], &w).intersects(inkBox(shown[j], &w)),
                         qPrintable(scene + QStringLiteral(": ") + describe(shown[i], &w) + QStringLiteral(" over ")
                                    + describe(shown[j], &w)));
    }

    static QLabel *matchLabel(TMainFrm &w, const char *name)
    {
        return w.findChild<QLabel *>(QLatin1String(name));
    }

private slots:
    // A refereed match with the shot clock, walked through every label and notice the rules
    // and the clock show, with long names, the cumulative times shown and a running lap.
    void matchTexts_areNeverClipped_data()
    {
        addLanguageSizeRows(true);
    }
    void matchTexts_areNeverClipped()
    {
        QFETCH(QSize, window);
        QFETCH(QString, language);
        WindowFixture f;
        {
            QFile ini(f.path(QStringLiteral("FeuilleMatch.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[TEMPS]\r\nInChrono=2\r\n[MATCH]\r\nDiscipline=3 bandes\r\nDistance1=10\r\nDistance2=10\r\n"
                      "TempsCoup=40\r\nAlerteCoup=10\r\nProlongations=2\r\nSon=0\r\n" + languageSection(language));
        }
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        showAt(w, window);
        QCOMPARE(languageCode(w.language()), language.isEmpty() ? QStringLiteral("fr") : language);
        // The notices as the window's language has them; never the French one in another.
        const auto expect = [&](const char *context, const char *source) {
            const QString text = shown(context, source);
            if (!language.isEmpty())
                [&] { QVERIFY2(text != QString::fromUtf8(source), source); }();
            return text;
        };
        setName(f, ui.Nom1Lbl, LongName1);
        setName(f, ui.Nom2Lbl, LongName2);
        w.session().setCumulativeTime(0, 3599000);
        w.session().setCumulativeTime(1, 3599000);
        f.type(QStringLiteral("*")); // the lap and the shot clock run
        QVERIFY(!w.session().run().PausedChrono());
        const QString size = (language.isEmpty() ? QString() : language + u'-')
                             + QStringLiteral("%1x%2").arg(window.width()).arg(window.height());
        const auto step = [&](const char *name) {
            look(w, size + QStringLiteral("-match-") + QLatin1String(name));
            checkEveryText(w, QLatin1String(name));
        };
        QLabel *notice = matchLabel(w, "lblMatchNotice");

        f.play({5, 1});
        QVERIFY(!matchLabel(w, "lblShotClock")->isHidden());
        QVERIFY(!matchLabel(w, "lblProlongations1")->isHidden());
        QCOMPARE(matchLabel(w, "lblReste1")->text(), expect("TMainFrm", "reste %1").arg(5));
        step("in-play");
        f.type(QStringLiteral("7"));
        QCOMPARE(notice->text(), expect("MatchText", "Série impossible : reste %1").arg(5));
        step("refused-run");
        f.type(QStringLiteral("\b"));
        f.key(Qt::Key_F4);
        f.key(Qt::Key_F4);
        QCOMPARE(notice->text(), expect("TMainFrm", "Prolongation déjà accordée"));
        step("extension-already-granted");
        f.type(QStringLiteral("+")); // a point: a new shot, and player 1's last extension
        f.key(Qt::Key_F4);
        f.type(QStringLiteral("+"));
        f.key(Qt::Key_F4);
        QCOMPARE(notice->text(), expect("TMainFrm", "Plus de prolongation"));
        step("no-extension-left");
        f.key(Qt::Key_Return);
        f.clockMs += 100000;
        w.ShotClockTick();
        f.key(Qt::Key_F4);
        QCOMPARE(notice->text(), expect("TMainFrm", "Temps écoulé"));
        QCOMPARE(matchLabel(w, "lblShotClock")->text(), QStringLiteral("0"));
        step("time-up");
        w.findChild<QCheckBox *>(QStringLiteral("CheckProlongationAuto"))->setChecked(true);
        f.type(QStringLiteral("+"));
        f.clockMs += 40000;
        w.ShotClockTick();
        QCOMPARE(notice->text(), expect("TMainFrm", "Prolongation automatique"));
        step("automatic-extension");
        f.key(Qt::Key_Return);
        f.type(QStringLiteral("3\n")); // player 1 makes the distance: the equalizing inning
        QVERIFY(!matchLabel(w, "lblEgalisation")->isHidden());
        f.type(QStringLiteral("9"));
        QCOMPARE(notice->text(), expect("MatchText", "Série impossible : reste %1").arg(8));
        step("equalizing-refused-run");
        f.type(QStringLiteral("\b1\n"));
        QVERIFY(w.session().matchState().finished());
        step("banner");
        f.type(QStringLiteral("1"));
        QCOMPARE(notice->text(), expect("MatchText", "Match terminé"));
        step("banner-match-over");
        f.type(QStringLiteral("\b\b8\n")); // the equalizing run taken back, then a draw
        QCOMPARE(w.session().matchState().winner, -1);
        step("banner-draw");
    }

    // The header at every size and in every state of the live indicator: no two of its
    // pieces overlap, the indicator's text lies whole in it.
    void header_neverOverlaps_data()
    {
        addLanguageSizeRows(true);
    }
    void header_neverOverlaps()
    {
        QFETCH(QSize, window);
        QFETCH(QString, language);
        WindowFixture f;
        {
            QFile ini(f.path(QStringLiteral("FeuilleMatch.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[CLUB]\r\nServeur=127.0.0.1\r\nPort=9\r\nTable=Billard 1\r\nDirect=1\r\n" + languageSection(language));
        }
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        showAt(w, window);
        QVERIFY(!ui.lblDirect->isHidden());
        const QString size = (language.isEmpty() ? QString() : language + u'-')
                             + QStringLiteral("%1x%2").arg(window.width()).arg(window.height());
        for (const char *source : {"● En direct", "● Connexion…", "● Hors ligne", "● Direct refusé", "● Direct arrêté"}) {
            const QString text = shown("TMainFrm", source);
            ui.lblDirect->setText(text);
            ui.HeaderToolBar->layout()->activate();
            QList<const QWidget *> pieces;
            for (const QWidget *c : ui.HeaderToolBar->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (c->isVisibleTo(&w))
                    pieces << c;
            QVERIFY(pieces.size() >= 7);
            for (int i = 0; i < pieces.size(); ++i) {
                QVERIFY2(ui.HeaderToolBar->rect().contains(pieces[i]->geometry()), qPrintable(pieces[i]->objectName()));
                for (int j = i + 1; j < pieces.size(); ++j)
                    QVERIFY2(!pieces[i]->geometry().intersects(pieces[j]->geometry()),
                             qPrintable(QStringLiteral("%1: %2 over %3").arg(text, pieces[i]->objectName(),
                                                                               pieces[j]->objectName())));
            }
            QString why;
            QVERIFY2(textFitsItsLabel(ui.lblDirect, &why), qPrintable(text + QStringLiteral(": ") + why));
        }
        look(w, size + QStringLiteral("-header"));
    }

    void scoreboardText_isNeverClipped_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("longTexts");
        const QList<QSize> sizes{{1024, 768}, {1280, 720}, {1920, 1080}, {3840, 2160}};
        for (const QSize s : sizes) {
            const QByteArray size = QByteArray::number(s.width()) + 'x' + QByteArray::number(s.height());
            QTest::newRow(size + " at start") << s << false;
            QTest::newRow(size + " long texts") << s << true;
        }
    }
    void scoreboardText_isNeverClipped()
    {
        QFETCH(QSize, window);
        QFETCH(bool, longTexts);
        WindowFixture f;
        if (longTexts) // 1234 innings of 81 and 7: a five-digit total, a four-digit count
            saveBackup(f.backup(), 1234, 81, 7);
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        showAt(w, window);
        QTest::mouseClick(ui.btnClockSum, Qt::LeftButton); // every time label shown
        QTest::mouseClick(ui.AutresStatsLbl, Qt::LeftButton); // and the general average
        if (longTexts) {
            setName(f, ui.Nom1Lbl, LongName1);
            setName(f, ui.Nom2Lbl, LongName2);
            w.session().setCumulativeTime(0, 59999000);
            w.session().setCumulativeTime(1, 59999000);
            f.type(QStringLiteral("99999")); // the run being typed
            f.key(Qt::Key_Asterisk, Qt::NoModifier, QStringLiteral("*")); // the lap runs
            f.clockMs += 59999000;
            w.session().tickLap();
            QCOMPARE(ui.ReprisesLbl->text(), QStringLiteral("1234"));
            QCOMPARE(ui.Total1Lbl->text(), QStringLiteral("99954"));
            QCOMPARE(ui.lblChronoPoint->text(), QStringLiteral("999:59"));
            QCOMPARE(ui.Chrono2Lbl->text(), QStringLiteral("999:59"));
            QCOMPARE(ui.lblSerie->text(), QStringLiteral("99999"));
        }
        look(w, QStringLiteral("%1x%2-%3").arg(window.width()).arg(window.height())
                    .arg(longTexts ? QStringLiteral("long") : QStringLiteral("start")));

        const ScoreLayout::Sizes s = ScoreLayout::compute(ui.RectangleFondTab->width(), ui.RectangleFondTab->height());
        int checked = 0;
        for (TLabel *l : ui.TabAffichage->findChildren<TLabel *>()) {
            if (!l->isVisibleTo(&w) || l->text().isEmpty())
                continue;
            ++checked;
            QVERIFY2(visibleRect(l, &w).contains(textBox(l, &w)), qPrintable(describe(l, &w)));
            // The sizes FormResize computes are the largest; a smaller font only where needed.
            const bool small = l->height() == s.D;
            QVERIFY2(l->font().pixelSize() <= (small ? s.F : s.E), qPrintable(describe(l, &w)));
        }
        // Long texts: both panels (name, total, time, average, runs), general average, lap,
        // innings, run; at start the totals, runs and general average are empty.
        QCOMPARE(checked, longTexts ? 14 : 9);
        if (!longTexts) {
            for (TLabel *l : {ui.Nom1Lbl, ui.Nom2Lbl, ui.Moyenne2Lbl})
                QCOMPARE(l->font().pixelSize(), s.F);
            for (TLabel *l : {ui.Total1Lbl, ui.ReprisesLbl})
                QCOMPARE(l->font().pixelSize(), s.E);
        } else {
            QVERIFY(ui.Nom1Lbl->font().pixelSize() < s.F);
            QVERIFY(ui.Nom2Lbl->font().pixelSize() < s.F);
        }
    }

    // The utilities page in every language: each caption, check box, radio button and
    // button shows its whole text in the room it has.
    void utilitiesTexts_areNeverClipped_data()
    {
        addLanguageSizeRows(false);
    }
    void utilitiesTexts_areNeverClipped()
    {
        QFETCH(QSize, window);
        QFETCH(QString, language);
        WindowFixture f;
        {
            QFile ini(f.path(QStringLiteral("FeuilleMatch.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[MATCH]\r\nDistance1=10\r\n[CLUB]\r\nServeur=127.0.0.1\r\nPort=9\r\n[VOIX]\r\nActive=0\r\n"
                      + languageSection(language));
        }
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        showAt(w, window);
        QTest::mouseClick(ui.btnAffichTabTools, Qt::LeftButton);
        QTRY_VERIFY(ui.TabUtils->isVisible());
        look(w, (language.isEmpty() ? QStringLiteral("fr") : language) + QStringLiteral("-%1x%2-utilities")
                                                                            .arg(window.width()).arg(window.height()));
        int checked = 0;
        for (QWidget *c : ui.TabUtils->findChildren<QWidget *>()) {
            if (!c->isVisibleTo(&w))
                continue;
            QString text;
            int need = 0;
            if (auto *l = qobject_cast<QLabel *>(c); l && !l->wordWrap() && l->textFormat() != Qt::RichText) {
                text = l->text();
                need = QFontMetrics(l->font()).horizontalAdvance(text);
                if (need > l->contentsRect().width())
                    QFAIL(qPrintable(QStringLiteral("%1 \"%2\" needs %3 px in %4").arg(l->objectName(), text)
                                         .arg(need).arg(l->contentsRect().width())));
            } else if (auto *b = qobject_cast<QAbstractButton *>(c)) {
                text = b->text();
                need = b->sizeHint().width();
                if (need > b->width())
                    QFAIL(qPrintable(QStringLiteral("%1 \"%2\" needs %3 px in %4").arg(b->objectName(), text)
                                         .arg(need).arg(b->width())));
            }
            if (!text.isEmpty())
                ++checked;
        }
        QVERIFY2(checked >= 30, qPrintable(QString::number(checked)));
    }

    void lapTime_liesOnTheBackground_notInTheTimerBlock()
    {
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        showAt(w, QSize(1920, 1080));
        QTest::mouseClick(ui.btnClock, Qt::LeftButton);
        // D = 129 is taller than the timer block's design height 103.
        QCOMPARE(ui.lblChronoPoint->height(), 129);
        QCOMPARE(ui.LayoutChrono->height(), 103);
        QCOMPARE(ui.lblChronoPoint->parentWidget(), static_cast<QWidget *>(ui.RectangleFondTab));
        QCOMPARE(ui.lblChronoPoint->mapTo(&w, QPoint(0, 0)), ui.LayoutChrono->mapTo(&w, QPoint(0, 38)));
        QCOMPARE(ui.lblChronoPoint->width(), ui.LayoutCentre->width());
        // Still the label that takes the click, under the innings count drawn over it.
        f.dialogs.answers = {DlgButton::Cancel};
        QTest::mouseClick(ui.lblChronoPoint, Qt::LeftButton, {}, QPoint(ui.lblChronoPoint->width() / 2, 100));
        QCOMPARE(f.dialogs.count(), 1);
        QCOMPARE(f.dialogs.last()->text, QStringLiteral("Remettre à zéro le chrono en cours"));
    }

    void nameTooLongForAnySize_showsItsStart()
    {
        WindowFixture f;
        TMainFrm &w = f.start();
        const WindowUi ui(w);
        showAt(w, QSize(1024, 768));
        const QString name = QStringLiteral("Anne-Charlotte ").repeated(12) + QStringLiteral("Fin");
        setName(f, ui.Nom2Lbl, name);
        look(w, QStringLiteral("1024x768-absurd-name"));
        const ScoreLayout::Sizes s = ScoreLayout::compute(ui.RectangleFondTab->width(), ui.RectangleFondTab->height());
        QCOMPARE(ui.Nom2Lbl->font().pixelSize(), s.F / 5); // as small as a name gets
        const QRect box = textBox(ui.Nom2Lbl, &w), seen = visibleRect(ui.Nom2Lbl, &w);
        QVERIFY2(box.left() >= seen.left() && box.left() < seen.left() + 10, qPrintable(describe(ui.Nom2Lbl, &w)));
        // A name that fits again is right-aligned again, at the largest size.
        setName(f, ui.Nom2Lbl, QStringLiteral("Zoé"));
        w.grab();
        QCOMPARE(ui.Nom2Lbl->font().pixelSize(), s.F);
        QVERIFY(ui.Nom2Lbl->alignment() & Qt::AlignRight);
    }
};

QTEST_MAIN(tst_window_clipping)
#include "tst_window_clipping.moc"
