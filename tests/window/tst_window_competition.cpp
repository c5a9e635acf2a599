// Matches a club server assigns to the table, through the real window and a real WebSocket
// server: the notice and its band, Escape, F2 with the assigned rules written before the
// first draw, the result sent at the end, a correction sent again, the final sending, the
// outbox kept across a restart and emptied by the acknowledgements, a refusal shown.
#include "LiveTestServer.h"
#include "WindowFixture.h"
#include "IniFile.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QLabel>
#include <QSignalSpy>

namespace {

TMainFrm &startLive(WindowFixture &f)
{
    TMainFrmEnv e = f.env();
    e.liveTimings.firstRetryMs = 50;
    e.liveTimings.maxRetryMs = 300;
    e.liveTimings.answerTimeoutMs = 2000;
    f.w = std::make_unique<TMainFrm>(e);
    f.w->setLocaleForTexts(QLocale::c());
    f.w->resize(1280, 800);
    f.w->show();
    return *f.w;
}

QByteArray clubIni(quint16 port, bool competition = true)
{
    return "[JOUEURS]\r\njoueur1=Jean\r\njoueur2=Paul\r\n[CLUB]\r\nServeur=127.0.0.1\r\nPort=" + QByteArray::number(port)
        + "\r\nTable=Billard 1\r\nDirect=1\r\nCle=\r\n" + (competition ? "Competition=1\r\n" : "");
}

// An assignment as the club server sends it: a handicap match, 30 / 20 points, 10 innings.
LiveAssignment assignment(const QString &id, LiveTieBreak tieBreak = LiveTieBreak::None)
{
    LiveAssignment a;
    a.id = id;
    a.competitionId = 7;
    a.competition = QStringLiteral("Coupe d'hiver");
    a.fixture = 3;
    a.phase = QStringLiteral("Poule A");
    a.players[0].name = QStringLiteral("DUPONT Jean");
    a.players[1].name = QStringLiteral("MARTIN Luc");
    a.rules.settings.setDistances(30, 20);
    a.rules.settings.limiteReprises = 10;
    a.rules.tieBreak = tieBreak;
    a.notice = QStringLiteral("Match suivant : DUPONT Jean – MARTIN Luc · 30 / 20 points · 10 reprises");
    return a;
}

QLabel *band(TMainFrm &w)
{
    return w.findChild<QLabel *>(QStringLiteral("lblAffectation"));
}

bool live(TMainFrm &w)
{
    return w.liveCompetition() && w.liveCompetition()->ready();
}

QString stateOf(const QJsonObject &o)
{
    return o.value(QStringLiteral("id")).toString() + QLatin1Char(':') + o.value(QStringLiteral("state")).toString();
}

// The last assignment state the server heard, "id:state"; empty while none.
QString lastState(const LiveTestServer &server)
{
    const QList<QJsonObject> states = server.messagesOf(QStringLiteral("assignment-state"));
    return states.isEmpty() ? QString() : stateOf(states.last());
}

} // namespace

class tst_window_competition : public QObject {
    Q_OBJECT
private slots:
    void withoutCompetitionKey_noBandNoFeatureNoFile()
    {
        LiveTestServer server;
        QVERIFY(server.listen());
        WindowFixture f;
        writeAll(f.path(QStringLiteral("FeuilleMatch.ini")), clubIni(server.port(), false));
        TMainFrm &w = startLive(f);
        QTRY_VERIFY(!server.hellos.isEmpty());
        QVERIFY(!server.hellos.last().value(QStringLiteral("features")).toArray().contains(QStringLiteral("competition")));
        QCOMPARE(w.liveCompetition(), nullptr);
        server.sendToAll(LiveCompetitionJson::assignment(assignment(QStringLiteral("a1"))));
        QTest::qWait(100);
        QVERIFY(band(w)->isHidden());
        f.play({5, 5});
        f.w.reset();
        QVERIFY(!QFile::exists(f.path(CompetitionJournal::fileName())));
        const QByteArray ini = readAll(f.path(QStringLiteral("FeuilleMatch.ini")));
        QVERIFY2(!ini.contains("Competition") && !ini.contains("Departage") && !ini.contains("[MATCH]"), ini.constData());
    }

    void notice_shownWithoutTakingTheMatch_escapeRefuses()
    {
        LiveTestServer server;
        QVERIFY(server.listen());
        WindowFixture f;
        writeAll(f.path(QStringLiteral("FeuilleMatch.ini")), clubIni(server.port()));
        TMainFrm &w = startLive(f);
        QTRY_VERIFY(live(w));
        QVERIFY(server.hellos.last().value(QStringLiteral("features")).toArray().contains(QStringLiteral("competition")));
        // A match in progress: the notice takes no key and changes nothing of it.
        f.play({4, 6});
        f.type(QStringLiteral("2"));
        QWidget *focus = QApplication::focusWidget();
        server.sendToAll(LiveCompetitionJson::assignment(assignment(QStringLiteral("a1"))));
        QTRY_VERIFY(band(w)->isVisible());
        QVERIFY(band(w)->text().startsWith(assignment(QStringLiteral("a1")).notice));
        QCOMPARE(QApplication::focusWidget(), focus);
        QTRY_COMPARE(server.messagesOf(QStringLiteral("assignment-state")).size(), 1);
        QCOMPARE(stateOf(server.messagesOf(QStringLiteral("assignment-state")).last()), QStringLiteral("a1:shown"));
        // The band is under the panels: the totals, the run and the innings stay whole.
        const WindowUi ui(w);
        for (QWidget *panel : {static_cast<QWidget *>(ui.Total1Lbl), static_cast<QWidget *>(ui.Total2Lbl),
                               static_cast<QWidget *>(ui.lblSerie), static_cast<QWidget *>(ui.ReprisesLbl)}) {
            const QRect r(panel->mapTo(&w, QPoint(0, 0)), panel->size());
            const QRect b(band(w)->mapTo(&w, QPoint(0, 0)), band(w)->size());
            QVERIFY2(!r.intersects(b), qPrintable(panel->objectName()));
        }
        f.type(QStringLiteral("\n"));
        QCOMPARE(f.sheet(), QStringLiteral("(4,6) (2,-)"));
        // Escape refuses it; the notice goes.
        f.key(Qt::Key_Escape);
        QVERIFY(band(w)->isHidden());
        QTRY_COMPARE(server.messagesOf(QStringLiteral("assignment-state")).size(), 2);
        QCOMPARE(stateOf(server.messagesOf(QStringLiteral("assignment-state")).last()), QStringLiteral("a1:refused"));
        QCOMPARE(f.sheet(), QStringLiteral("(4,6) (2,-)"));
        // A withdrawn notice goes too.
        server.sendToAll(LiveCompetitionJson::assignment(assignment(QStringLiteral("a2"))));
        QTRY_VERIFY(band(w)->isVisible());
        server.sendToAll(LiveCompetitionJson::withdrawn(QStringLiteral("a2"), QStringLiteral("nouveau tirage")));
        QTRY_VERIFY(band(w)->isHidden());
    }

    // At the sizes of a club's screens the notice is large, whole, and under the panels;
    // with ZV_SCREENSHOTS set the scoreboard is saved there as PNG files.
    void notice_readableAndWhole_atCommonScreenSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("language"); // the LANGUE section's code; none: French
        QTest::addColumn<QString>("notice");      // how the band's text starts
        const QString french = QStringLiteral("Match suivant : DUPONT Jean – MARTIN Luc · 30 / 20 points · 10 reprises");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QByteArray() << french;
        QTest::newRow("1024x768") << QSize(1024, 768) << QByteArray() << french;
        QTest::newRow("German 1024x768") << QSize(1024, 768) << QByteArray("de")
                                         << QStringLiteral("Nächste Partie: DUPONT Jean – MARTIN Luc · 30 / 20 Punkte · 10 Aufnahmen");
        QTest::newRow("German 3840x2160") << QSize(3840, 2160) << QByteArray("de")
                                          << QStringLiteral("Nächste Partie: DUPONT Jean – MARTIN Luc");
        QTest::newRow("Dutch 1920x1080") << QSize(1920, 1080) << QByteArray("nl")
                                         << QStringLiteral("Volgende partij: DUPONT Jean – MARTIN Luc · 30 / 20 punten · 10 beurten");
        QTest::newRow("English 1024x768") << QSize(1024, 768) << QByteArray("en")
                                          << QStringLiteral("Next match: DUPONT Jean – MARTIN Luc · 30 / 20 points · 10 innings");
    }
    void notice_readableAndWhole_atCommonScreenSizes()
    {
        QFETCH(QSize, size);
        QFETCH(QByteArray, language);
        QFETCH(QString, notice);
        LiveTestServer server;
        QVERIFY(server.listen());
        WindowFixture f;
        writeAll(f.path(QStringLiteral("FeuilleMatch.ini")),
                 clubIni(server.port()) + (language.isEmpty() ? QByteArray() : "[LANGUE]\r\nLangue=" + language + "\r\n"));
        TMainFrm &w = startLive(f);
        w.resize(size);
        QTRY_VERIFY(live(w));
        f.play({12, 7, 3});
        server.sendToAll(LiveCompetitionJson::assignment(assignment(QStringLiteral("a1"))));
        QTRY_VERIFY(band(w)->isVisible());
        QApplication::processEvents();
        QVERIFY2(band(w)->text().startsWith(notice), qPrintable(band(w)->text()));
        const QString dir = qEnvironmentVariable("ZV_SCREENSHOTS");
        if (!dir.isEmpty())
            QVERIFY(w.grab().save(QDir(dir).filePath(QStringLiteral("affectation-%1%2x%3.png")
                                                         .arg(language.isEmpty() ? QString() : QString::fromLatin1(language + '-'))
                                                         .arg(size.width()).arg(size.height()))));
        QLabel *b = band(w);
        const QRect br(b->mapTo(&w, QPoint(0, 0)), b->size());
        QVERIFY(w.rect().contains(br));
        const QRect need = QFontMetrics(b->font()).boundingRect(b->contentsRect(), Qt::AlignCenter | Qt::TextWordWrap,
                                                                b->text());
        QVERIFY2(b->contentsRect().contains(need), qPrintable(QStringLiteral("%1 px").arg(b->font().pixelSize())));
        QVERIFY2(b->font().pixelSize() >= size.height() / 60, qPrintable(QString::number(b->font().pixelSize())));
        const WindowUi ui(w);
        for (QWidget *panel : {static_cast<QWidget *>(ui.Total1Lbl), static_cast<QWidget *>(ui.Total2Lbl),
                               static_cast<QWidget *>(ui.lblSerie), static_cast<QWidget *>(ui.ReprisesLbl),
                               static_cast<QWidget *>(ui.Nom1Lbl), static_cast<QWidget *>(ui.Nom2Lbl)}) {
            const QRect r(panel->mapTo(&w, QPoint(0, 0)), panel->size());
            QVERIFY2(!r.intersects(br), qPrintable(panel->objectName()));
        }
    }

    void f2_startsTheAssignedMatch_resultSentCorrectedFinal()
    {
        LiveTestServer server;
        QVERIFY(server.listen());
        WindowFixture f;
        writeAll(f.path(QStringLiteral("FeuilleMatch.ini")), clubIni(server.port()));
        TMainFrm &w = startLive(f);
        QTRY_VERIFY(live(w));
        f.play({7, 3});
        server.sendToAll(LiveCompetitionJson::assignment(assignment(QStringLiteral("a1"), LiveTieBreak::FurtherInnings)));
        QTRY_VERIFY(band(w)->isVisible());
        // F2 and "Oui": the sheet goes to the history, the assigned match starts.
        int draws = 0;
        QByteArray iniAtFirstDraw;
        QObject::connect(&f.session(), &MatchSession::changed, &w, [&] {
            if (draws++ == 0)
                iniAtFirstDraw = readAll(f.path(QStringLiteral("FeuilleMatch.ini")));
        });
        f.dialogs.answers = {DlgButton::Yes};
        f.key(Qt::Key_F2);
        QVERIFY(band(w)->isHidden());
        for (const char *line : {"joueur1=DUPONT Jean", "joueur2=MARTIN Luc", "Distance1=30", "Distance2=20",
                                 "LimiteReprises=10", "Departage=reprises"})
            QVERIFY2(iniAtFirstDraw.contains(line), line);
        QVERIFY(readAll(f.path(QStringLiteral("FeuilleMatch.txt"))).contains("7\t3"));
        QTRY_COMPARE(lastState(server), QStringLiteral("a1:started"));
        QCOMPARE(f.session().name(0), QStringLiteral("DUPONT Jean"));

        // MARTIN Luc reaches his 20 first with fewer points: a handicap win.
        f.play({10, 8, 12, 12});
        QVERIFY(f.session().matchState().finished());
        QTRY_COMPARE(server.messagesOf(QStringLiteral("result")).size(), 1);
        LiveResultMessage first;
        QCOMPARE(LiveCompetitionJson::readResult(server.messagesOf(QStringLiteral("result")).last(), &first), QString());
        QCOMPARE(first.assignment, QStringLiteral("a1"));
        QCOMPARE(first.sequence, 1);
        QCOMPARE(first.winner, 1);
        QCOMPARE(first.matchPoints[0], 0);
        QCOMPARE(first.matchPoints[1], 2);
        QVERIFY(!first.final);
        QCOMPARE(first.sheet.mid(1), (QStringList{QStringLiteral("10\t8"), QStringLiteral("12\t12")}));
        QCOMPARE(first.rules.tieBreak, LiveTieBreak::FurtherInnings);
        // In the outbox (written first) until the server acknowledges it.
        QVERIFY(readAll(f.path(CompetitionJournal::fileName())).contains(first.id.toUtf8()));
        QCOMPARE(w.competitionJournal()->outbox.size(), 1);

        // A correction: Backspace takes both runs of the last inning back; DUPONT Jean then
        // reaches his 30 and MARTIN Luc plays his equalizing inning short of his 20.
        f.key(Qt::Key_Backspace);
        QVERIFY(!f.session().matchState().finished());
        f.key(Qt::Key_Backspace);
        f.play({20, 5});
        QVERIFY(f.session().matchState().finished());
        QTRY_COMPARE(server.messagesOf(QStringLiteral("result")).size(), 2);
        LiveResultMessage second;
        QCOMPARE(LiveCompetitionJson::readResult(server.messagesOf(QStringLiteral("result")).last(), &second), QString());
        QCOMPARE(second.sequence, 2);
        QVERIFY(second.id != first.id);
        QCOMPARE(second.winner, 0);
        QCOMPARE(second.matchPoints[0], 2);
        QCOMPARE(second.sheet.mid(1), (QStringList{QStringLiteral("10\t8"), QStringLiteral("20\t5")}));
        // The outbox keeps only the newer sending of the same match.
        QCOMPARE(w.competitionJournal()->outbox.size(), 1);
        server.sendToAll(LiveCompetitionJson::resultAck(second.id));
        QTRY_COMPARE(w.competitionJournal()->outbox.size(), 0);

        // The next match: the last result again, final.
        f.dialogs.answers = {DlgButton::Yes};
        f.key(Qt::Key_F2);
        QTRY_COMPARE(server.messagesOf(QStringLiteral("result")).size(), 3);
        LiveResultMessage final;
        QCOMPARE(LiveCompetitionJson::readResult(server.messagesOf(QStringLiteral("result")).last(), &final), QString());
        QVERIFY(final.final);
        QCOMPARE(final.sequence, 2);
        QVERIFY(final.id != second.id);
        QCOMPARE(final.sheet.mid(1), second.sheet.mid(1));
    }

    void outbox_keptAcrossARestart_replayedWithTheSameId_refusalShown()
    {
        LiveTestServer server;
        QVERIFY(server.listen());
        const quint16 port = server.port();
        WindowFixture f;
        writeAll(f.path(QStringLiteral("FeuilleMatch.ini")), clubIni(port));
        TMainFrm &w = startLive(f);
        QTRY_VERIFY(live(w));
        server.sendToAll(LiveCompetitionJson::assignment(assignment(QStringLiteral("a1"))));
        QTRY_VERIFY(band(w)->isVisible());
        f.dialogs.answers = {DlgButton::Yes};
        f.key(Qt::Key_F2);
        QTRY_COMPARE(lastState(server), QStringLiteral("a1:started"));
        // The server goes away; the match ends meanwhile.
        server.stop();
        f.play({30, 5});
        QVERIFY(f.session().matchState().finished());
        QApplication::processEvents();
        QCOMPARE(w.competitionJournal()->outbox.size(), 1);
        const QString id = w.competitionJournal()->outbox.first().id;
        // The scoreboard restarts; the server comes back.
        f.w.reset();
        server.messages.clear();
        QVERIFY(server.listen(port));
        TMainFrm &w2 = startLive(f);
        QTRY_VERIFY(!server.messagesOf(QStringLiteral("result")).isEmpty());
        QCOMPARE(w2.competitionJournal()->outbox.size(), 1);
        QCOMPARE(server.messagesOf(QStringLiteral("result")).first().value(QStringLiteral("id")).toString(), id);
        QCOMPARE(server.messagesOf(QStringLiteral("result")).size(), 1); // not made again at the restart
        QTRY_COMPARE(lastState(server), QStringLiteral("a1:started"));
        // Refused for good: dropped, the reason shown to the operator.
        server.sendToAll(LiveCompetitionJson::resultRefused(id, QStringLiteral("Ce match a été retiré de cette table.")));
        QTRY_VERIFY(band(w2)->isVisible());
        QVERIFY2(band(w2)->text().contains(QStringLiteral("Ce match a été retiré de cette table.")), qPrintable(band(w2)->text()));
        QCOMPARE(w2.competitionJournal()->outbox.size(), 0);
        // Escape: read, the band goes.
        f.key(Qt::Key_Escape);
        QVERIFY(band(w2)->isHidden());
    }

    void knockoutDraw_refereeDesignatesTheWinner()
    {
        LiveTestServer server;
        QVERIFY(server.listen());
        WindowFixture f;
        writeAll(f.path(QStringLiteral("FeuilleMatch.ini")), clubIni(server.port()));
        TMainFrm &w = startLive(f);
        QTRY_VERIFY(live(w));
        server.sendToAll(LiveCompetitionJson::assignment(assignment(QStringLiteral("a1"), LiveTieBreak::Referee)));
        QTRY_VERIFY(band(w)->isVisible());
        f.dialogs.answers = {DlgButton::Yes};
        f.key(Qt::Key_F2);
        // 30 and 20 in the first inning: a draw. The question names both players; "Plus
        // tard" leaves it: the club sees a match still in play and gets no result.
        f.dialogs.answers = {DlgButton::Cancel};
        f.play({30, 20});
        QVERIFY(f.dialogs.last()->text.startsWith(QStringLiteral("Match nul : qui gagne ?")));
        QVERIFY(f.dialogs.last()->text.contains(QStringLiteral("MARTIN Luc")));
        QVERIFY(f.session().matchState().refereePending);
        QTRY_COMPARE(server.lastSnapshot().value(QStringLiteral("match")).toObject().value(QStringLiteral("state")).toString(),
                     QStringLiteral("inplay"));
        QTest::qWait(50);
        QCOMPARE(server.messagesOf(QStringLiteral("result")).size(), 0);
        // Enter asks again; "Non" designates the second player.
        f.dialogs.answers = {DlgButton::No};
        f.key(Qt::Key_Return);
        QVERIFY(!f.session().matchState().refereePending);
        QTRY_COMPARE(server.lastSnapshot().value(QStringLiteral("match")).toObject().value(QStringLiteral("state")).toString(),
                     QStringLiteral("finished"));
        QTRY_COMPARE(server.messagesOf(QStringLiteral("result")).size(), 1);
        LiveResultMessage r;
        QCOMPARE(LiveCompetitionJson::readResult(server.messagesOf(QStringLiteral("result")).last(), &r), QString());
        QCOMPARE(r.winner, 1);
        QCOMPARE(r.decidedBy, LiveTieBreak::Referee);
        QCOMPARE(r.matchPoints[1], 2);
    }

    // F2 on a knockout draw the referee has not decided asks who wins first: the result
    // then goes to the club before the next match starts.
    void f2OnAnUndecidedDraw_asksTheRefereeFirst()
    {
        LiveTestServer server;
        QVERIFY(server.listen());
        WindowFixture f;
        writeAll(f.path(QStringLiteral("FeuilleMatch.ini")), clubIni(server.port()));
        TMainFrm &w = startLive(f);
        QTRY_VERIFY(live(w));
        server.sendToAll(LiveCompetitionJson::assignment(assignment(QStringLiteral("a1"), LiveTieBreak::Referee)));
        QTRY_VERIFY(band(w)->isVisible());
        f.dialogs.answers = {DlgButton::Yes};
        f.key(Qt::Key_F2);
        f.dialogs.answers = {DlgButton::Cancel};
        f.play({30, 20});
        QVERIFY(f.session().matchState().refereePending);
        // F2: the referee's question ("Oui": the first player), then the usual one.
        f.dialogs.answers = {DlgButton::Yes, DlgButton::Yes};
        f.key(Qt::Key_F2);
        QTRY_COMPARE(server.messagesOf(QStringLiteral("result")).size(), 2); // the result, then it as final
        LiveResultMessage r;
        QCOMPARE(LiveCompetitionJson::readResult(server.messagesOf(QStringLiteral("result")).first(), &r), QString());
        QCOMPARE(r.winner, 0);
        QCOMPARE(r.decidedBy, LiveTieBreak::Referee);
        QCOMPARE(LiveCompetitionJson::readResult(server.messagesOf(QStringLiteral("result")).last(), &r), QString());
        QVERIFY(r.final);
        QCOMPARE(f.session().rows().size(), size_t(1)); // the new match's empty sheet
    }
};

QTEST_MAIN(tst_window_competition)
#include "tst_window_competition.moc"
