// The run object: points entry, time texts and the lap stopwatch, driven by a fake clock;
// what it shows (the points, the lap time) as the scoreboard reads it.
#include "AppError.h"
#include "Feuille2_serie.h"

#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// A clock that moves only when a test writes to `now`. Each function that fn hands out reads `now`
// at the time of the call, so a later change to `now` is seen by whatever holds the function.
struct FakeClock {
    qint64 now = 1000; // not zero, so a stopwatch that forgets its start shows it
    MonotonicClock fn()
    {
        // The lambda captures `this`, so the FakeClock must outlive every object given this
        // function. A FakeClock that is copied or moved leaves the function pointing at the old
        // one.
        return [this] { return now; };
    }
};

// Bundles a run with the clock it reads, and counts how often the run reports something new
// through onShown.
struct Rig {
    // Declared before serie, so the clock is built before the run receives clock.fn() and
    // destroyed after the run that still points into it.
    FakeClock clock;
    std::unique_ptr<TSerie> serie;
    int shown = 0; // times the run said it showed something new
    // onShown is attached only after construction, so anything the constructor shows is not
    // counted in `shown`.
    Rig() : serie(std::make_unique<TSerie>(clock.fn())) { serie->onShown = [this] { ++shown; }; }
    QString points() const { return serie->pointsText(); }
    QString lap() const { return serie->lapText(); }
};

// One step of a scenario. Words: "on"/"off" (EnabledChrono), "run"/"pause" (PausedChrono),
// "t=<ms>" (the clock moves to that many ms after the scenario's start), "d<c>" (AddCharValue),
// "+"/"-" (AddValue1/DecValue1), "<" (DecCharValue), "zero"/"zeroall" (SetZeroChrono
// false/true), "tick" (a timer tick), "reset=<ms>" (Reset must hand over that time),
// "credited=<ms>", "lap=<text>", "points=<text>", "paused=<0|1>".
void play(Rig &rig, const QStringList &steps)
{
    // Each "t=" step is an offset from the clock at the scenario's start (1000 on a fresh Rig),
    // not an increment. So "t=5000 t=3000" sets now to 6000 and then back to 4000.
    const qint64 origin = rig.clock.now;
    for (const QString &step : steps) {
        // Everything after the first '='. A word with nothing after it, such as "lap=", expects an
        // empty text.
        const QString arg = step.section(QLatin1Char('='), 1);
        if (step == QLatin1String("on"))
            rig.serie->setEnabledChrono(true);
        else if (step == QLatin1String("off"))
            rig.serie->setEnabledChrono(false);
        else if (step == QLatin1String("run"))
            rig.serie->setPausedChrono(false);
        else if (step == QLatin1String("pause"))
            rig.serie->setPausedChrono(true);
        else if (step.startsWith(QLatin1String("t=")))
            rig.clock.now = origin + arg.toLongLong();
        else if (step.startsWith(QLatin1Char('d')) && step.size() == 2)
            rig.serie->AddCharValue(step.at(1));
        else if (step == QLatin1String("+"))
            rig.serie->AddValue1();
        else if (step == QLatin1String("-"))
            rig.serie->DecValue1();
        else if (step == QLatin1String("<"))
            rig.serie->DecCharValue();
        else if (step == QLatin1String("zero"))
            rig.serie->SetZeroChrono(false);
        else if (step == QLatin1String("zeroall"))
            rig.serie->SetZeroChrono(true);
        else if (step == QLatin1String("tick"))
            rig.serie->ShowChrono();
        else if (step.startsWith(QLatin1String("reset="))) {
            // Only the handed-over time is checked here; the handed-over points are checked by
            // TestSerie::entry.
            const TEnrSerie enr = rig.serie->Reset();
            // On failure the QTest macros return from play only, so the calling test function goes
            // on with its own checks after the failure is recorded.
            QVERIFY2(enr.msecsSerie == arg.toLongLong(),
                     qPrintable(QStringLiteral("%1: handed over %2 ms").arg(step).arg(enr.msecsSerie)));
        } else if (step.startsWith(QLatin1String("credited=")))
            QVERIFY2(rig.serie->creditedMs() == arg.toLongLong(),
                     qPrintable(QStringLiteral("%1: credited %2 ms").arg(step).arg(rig.serie->creditedMs())));
        else if (step.startsWith(QLatin1String("lap=")))
            QVERIFY2(rig.lap() == arg, qPrintable(QStringLiteral("%1: lap shown '%2'").arg(step, rig.lap())));
        else if (step.startsWith(QLatin1String("points=")))
            QVERIFY2(rig.points() == arg, qPrintable(QStringLiteral("%1: points shown '%2'").arg(step, rig.points())));
        else if (step.startsWith(QLatin1String("paused=")))
            QVERIFY2(rig.serie->PausedChrono() == (arg == QLatin1String("1")), qPrintable(step));
        else
            QFAIL(qPrintable(QStringLiteral("unknown step %1").arg(step)));
        // The timer ticks exactly while the stopwatch runs.
        QVERIFY2(rig.serie->timer()->isActive() == !rig.serie->PausedChrono(), qPrintable(step));
    }
}

// Empty parts are skipped, so doubled spaces inside scenario strings do no harm and words("")
// gives an empty list.
QStringList words(const char *s)
{
    return QString::fromLatin1(s).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

class TestSerie : public QObject {
    Q_OBJECT
private slots:
    void stopwatch_data();
    void stopwatch();
    void creation_timingOffAndLabelsAsExpected();
    void entry_data();
    void entry();
    void entryErrors_data();
    void entryErrors();
    void entryError_lapTakenBeforeFailing();
    void msToStrMs_data();
    void msToStrMs();
    void msToStrHms_data();
    void msToStrHms();
    void timing_data();
    void timing();
    void timerTick_refreshesLapLabel();
};

// Each row drives a bare TStopwatch. Bare numbers move the fake clock by that many ms, and time
// passing while the stopwatch is stopped must not count.
void TestSerie::stopwatch_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<bool>("running");
    // Words: start, stop, reset, and a number = clock advance in ms.
    QTest::newRow("fresh") << words("") << qint64(0) << false;
    QTest::newRow("running") << words("start 1500") << qint64(1500) << true;
    QTest::newRow("stopKeepsElapsed") << words("start 1500 stop 700") << qint64(1500) << false;
    // 1500 ms while running, 700 ms ignored while stopped, then 300 ms more gives 1800.
    QTest::newRow("restartContinues") << words("start 1500 stop 700 start 300") << qint64(1800) << true;
    // The second start must not restart the count: 400 + 600 = 1000 ms.
    QTest::newRow("secondStartIgnored") << words("start 400 start 600") << qint64(1000) << true;
    QTest::newRow("resetStopsAtZero") << words("start 400 reset 600") << qint64(0) << false;
    QTest::newRow("stopWhenStoppedHarmless") << words("stop start 50 stop stop 10") << qint64(50) << false;
    // With the clock moved back 500 ms, the elapsed time is expected to read 0 rather than -500.
    QTest::newRow("clockSteppingBack") << words("start -500") << qint64(0) << true;
}

void TestSerie::stopwatch()
{
    QFETCH(QStringList, steps);
    QFETCH(qint64, elapsed);
    QFETCH(bool, running);
    FakeClock clock;
    TStopwatch sw(clock.fn());
    for (const QString &s : steps) {
        if (s == QLatin1String("start"))
            sw.start();
        else if (s == QLatin1String("stop"))
            sw.stop();
        else if (s == QLatin1String("reset"))
            sw.reset();
        else
            clock.now += s.toLongLong();
    }
    QCOMPARE(sw.elapsedMs(), elapsed);
    QCOMPARE(sw.isRunning(), running);
}

// A new run starts with timing disabled and paused, with an idle 900 ms timer. It shows nothing
// until its first Reset, which must notify onShown.
void TestSerie::creation_timingOffAndLabelsAsExpected()
{
    FakeClock clock;
    TSerie serie(clock.fn());
    QVERIFY(!serie.EnabledChrono());
    QVERIFY(serie.PausedChrono());
    QVERIFY(!serie.timer()->isActive());
    QCOMPARE(serie.timer()->interval(), 900);
    QCOMPARE(serie.lapText(), QString());
    // The points are first shown by the Reset that follows the creation, not by the creation.
    QVERIFY(serie.pointsText().isNull());
    int shown = 0;
    serie.onShown = [&shown] { ++shown; };
    serie.Reset();
    QCOMPARE(serie.pointsText(), QStringLiteral("--"));
    QVERIFY(shown > 0); // whoever draws the run hears of it
}

// Points entry rows: the keys to press, the points expected, and the text shown for them. Zero
// points are shown as "--".
void TestSerie::entry_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("label");
    QTest::newRow("digitsBuildNumber") << words("d1 d2 d3") << 123 << "123";
    QTest::newRow("leadingZeroShowsDashes") << words("d0") << 0 << "--";
    QTest::newRow("leadingZeroChangesNothing") << words("d0 d5") << 5 << "5";
    QTest::newRow("zeroInsideKept") << words("d4 d0") << 40 << "40";
    QTest::newRow("plusOne") << words("+ + +") << 3 << "3";
    QTest::newRow("minusAtZeroStaysZero") << words("-") << 0 << "--";
    // Ten minus one: the - key acts on the number built from digits.
    QTest::newRow("minusAfterDigits") << words("d1 d0 -") << 9 << "9";
    QTest::newRow("dropDigitOf123") << words("d1 d2 d3 <") << 12 << "12";
    QTest::newRow("dropDigitOf7") << words("d7 <") << 0 << "--";
    QTest::newRow("dropDigitAtZero") << words("<") << 0 << "--";
    QTest::newRow("digitsThenPlus") << words("d9 d9 +") << 100 << "100";
    // The ten digits build 2147483647, the largest int. Each row below expects a key that would go
    // past it to leave the value unchanged.
    QTest::newRow("largestRun") << words("d2 d1 d4 d7 d4 d8 d3 d6 d4 d7") << 2147483647 << "2147483647";
    QTest::newRow("digitPastRangeIgnored") << words("d2 d1 d4 d7 d4 d8 d3 d6 d4 d7 d1") << 2147483647
                                           << "2147483647";
    // A tenth digit would make 3000000000, which is above the int range, so it is dropped and
    // 300000000 stays.
    QTest::newRow("tenthDigitTooLargeIgnored") << words("d3 d0 d0 d0 d0 d0 d0 d0 d0 d0") << 300000000
                                               << "300000000";
    QTest::newRow("plusAtLargestStays") << words("d2 d1 d4 d7 d4 d8 d3 d6 d4 d7 +") << 2147483647
                                        << "2147483647";
}

// Timing is never enabled in these rows, so Reset must hand over the points with 0 ms and bring
// the display back to "--".
void TestSerie::entry()
{
    QFETCH(QStringList, steps);
    QFETCH(int, points);
    QFETCH(QString, label);
    Rig rig;
    play(rig, steps);
    QCOMPARE(rig.serie->Points(), points);
    QCOMPARE(rig.points(), label);
    const TEnrSerie enr = rig.serie->Reset();
    QCOMPARE(enr.pointsSerie, points);
    QCOMPARE(enr.msecsSerie, qint64(0));
    QCOMPARE(rig.serie->Points(), 0);
    QCOMPARE(rig.points(), QStringLiteral("--"));
}

// Characters that must be rejected as keys. They include digits from other scripts (Arabic-Indic
// three, fullwidth five), which are expected to fail just like letters.
void TestSerie::entryErrors_data()
{
    QTest::addColumn<QChar>("character");
    QTest::newRow("letter") << QChar(u'a');
    QTest::newRow("space") << QChar(u' ');
    QTest::newRow("plusSign") << QChar(u'+');
    QTest::newRow("dollar") << QChar(u'$');
    QTest::newRow("arabicIndicThree") << QChar(u'\u0663');
    QTest::newRow("fullwidthFive") << QChar(u'\uFF15');
}

// The error must name the rejected character and leave the 42 already entered untouched.
void TestSerie::entryErrors()
{
    QFETCH(QChar, character);
    Rig rig;
    play(rig, words("d4 d2"));
    try {
        rig.serie->AddCharValue(character);
        QFAIL("no error raised");
    } catch (const AppError &e) {
        QCOMPARE(e.message(), QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(character));
    }
    QCOMPARE(rig.serie->Points(), 42);
    QCOMPARE(rig.points(), QStringLiteral("42"));
}

// Even a rejected key first takes a lap. The 5000 ms run so far are credited, the lap shown
// restarts at 00:00, and the stopwatch keeps running.
void TestSerie::entryError_lapTakenBeforeFailing()
{
    Rig rig;
    play(rig, words("on run t=5000"));
    QVERIFY_THROWS_EXCEPTION(AppError, rig.serie->AddCharValue(QChar(u'x')));
    play(rig, words("credited=5000 lap=00:00 paused=0"));
}

// Minutes are not wrapped into hours. Parts are truncated toward zero, so -65000 ms gives -1 min
// and -5 s, each printed with its own sign, while -999 ms gives 00:00.
void TestSerie::msToStrMs_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "00:00";
    QTest::newRow("underOneSecond") << qint64(999) << "00:00";
    QTest::newRow("justUnderAMinute") << qint64(59999) << "00:59";
    QTest::newRow("oneMinute") << qint64(60000) << "01:00";
    QTest::newRow("oneHourNotWrapped") << qint64(3600000) << "60:00";
    QTest::newRow("hundredMinutes") << qint64(6000000) << "100:00";
    QTest::newRow("negativeSignedParts") << qint64(-65000) << "-01:-05";
    QTest::newRow("negativeUnderOneSecond") << qint64(-999) << "00:00";
    QTest::newRow("negativeSecondsOnly") << qint64(-5000) << "00:-05";
    // 9223372036854775807 ms is 9223372036854775 s, which is 153722867280912 minutes with 55 s
    // left over.
    QTest::newRow("largestValue") << std::numeric_limits<qint64>::max() << "153722867280912:55";
    QTest::newRow("smallestValue") << std::numeric_limits<qint64>::min() << "-153722867280912:-55";
}

void TestSerie::msToStrMs()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(TSerie::msToStrMs(ms), text);
}

void TestSerie::msToStrHms_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "00:00:00";
    // 4230000 ms = 4230 s = 1 h, 10 min and 30 s.
    QTest::newRow("hourTenMinutesThirty") << qint64(4230000) << "01:10:30";
    QTest::newRow("justUnderAnHour") << qint64(3599999) << "00:59:59";
    QTest::newRow("hundredHours") << qint64(360000000) << "100:00:00";
    QTest::newRow("negative") << qint64(-3665000) << "-01:-01:-05";
}

void TestSerie::msToStrHms()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(TSerie::msToStrHms(ms), text);
}

void TestSerie::timing_data()
{
    QTest::addColumn<QStringList>("steps");
    // The + at 12000 credits 12 s and restarts the lap, and the digit at 20000 brings the credit
    // to 20 s. The tick at 31000 shows the 11 s lap, but Reset hands over only the 20000 ms
    // credited. The lap keeps running from Reset, so 2 s later it shows 00:02.
    QTest::newRow("runCreditedWithLapsUpToLastPoint")
        << words("on run t=12000 +  lap=00:00 credited=12000 t=20000 d1 credited=20000 "
                 "t=31000 tick lap=00:11 reset=20000 paused=0 lap=00:00 points=-- t=33000 tick lap=00:02");
    // With no point entered, Reset hands over the whole lap instead.
    QTest::newRow("runWithoutPointCreditedWithWholeLap") << words("on run t=9000 reset=9000 paused=0");
    QTest::newRow("timingOffHandsOverNothing")
        << words("t=40000 d5 reset=0 lap=00:00 paused=1 credited=0");
    QTest::newRow("enablingShowsZeroPaused") << words("on lap=00:00 paused=1 t=5000 tick lap=00:00");
    // Enabling again pauses and drops the 7 s credited, so nothing runs until the Reset at 20000.
    QTest::newRow("enablingAgainWhileRunningStartsAfresh")
        << words("on run t=7000 + t=9000 on paused=1 credited=0 lap=00:00 t=20000 reset=0");
    QTest::newRow("disablingClearsLapLabel") << words("on run t=3000 off lap= paused=1 credited=0");
    QTest::newRow("pauseWhileOffDoesNothing") << words("run paused=1 lap= t=5000 pause lap=");
    // The 56 s spent paused are left out: 4 s before the pause plus 1 s after it gives 5000.
    QTest::newRow("pausedTimeNotCounted")
        << words("on run t=4000 pause t=60000 run t=61000 + credited=5000");
    QTest::newRow("pointWhilePausedCreditsAndStaysPaused")
        << words("on run t=4000 pause t=10000 + paused=1 credited=4000 lap=00:00");
    // Neither - nor < takes a lap, so the credit stays at 3 s and the lap started at 3000 shows 5
    // s at 8000.
    QTest::newRow("removingPointsTakesNoLap")
        << words("on run t=3000 + t=8000 - < credited=3000 tick lap=00:05");
    QTest::newRow("zeroLapKeepsCredited")
        << words("on run t=12000 + t=15000 zero credited=12000 lap=00:00 paused=0 t=16000 reset=12000");
    // zeroall drops the credit, so Reset falls back to the lap begun at 15000, which is 1500 ms.
    QTest::newRow("zeroAllDropsCredited")
        << words("on run t=12000 + t=15000 zeroall credited=0 lap=00:00 t=16500 reset=1500");
    QTest::newRow("zeroWhileOffDoesNothing") << words("t=3000 zeroall lap= paused=1");
    QTest::newRow("zeroWhilePausedStaysPaused") << words("on run t=3000 pause zero paused=1 lap=00:00");
    // Reset while paused hands over the 3 s credited and stays paused, so the later tick still
    // shows 00:00.
    QTest::newRow("resetWhilePausedStaysPaused")
        << words("on run t=3000 + t=5000 pause reset=3000 paused=1 t=9000 tick lap=00:00");
    // Resets without points chain laps: 3000, then 7000 since the first Reset. The + at 10500 then
    // credits 500, which the last Reset hands over.
    QTest::newRow("lapRunsOnIntoNextPlayersRun")
        << words("on run t=3000 reset=3000 t=10000 reset=7000 t=10500 + t=11000 reset=500");
}

void TestSerie::timing()
{
    QFETCH(QStringList, steps);
    Rig rig;
    play(rig, steps);
}

void TestSerie::timerTick_refreshesLapLabel()
{
    Rig rig;
    play(rig, words("on run"));
    // Moving the clock alone changes nothing shown; the lap text changes only when something shows
    // it.
    rig.clock.now += 65000;
    QCOMPARE(rig.lap(), QStringLiteral("00:00"));
    // A real tick of the timer rather than a direct call, to check it is wired to the lap
    // shown; the interval is shortened so the test does not wait for real time.
    const int shownBefore = rig.shown;
    // With a zero interval the timer fires on each pass of the event loop, and QTRY_COMPARE keeps
    // that loop running until the text matches or its timeout passes.
    rig.serie->timer()->setInterval(0);
    QTRY_COMPARE(rig.lap(), QStringLiteral("01:05"));
    QVERIFY(rig.shown > shownBefore); // and the scoreboard hears of it
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestSerie)
#include "tst_serie.moc"
