// When the voice speaks: the half second an announcement waits, a correction within it,
// a new announcement over one being said, on a fake clock and a fake output that records
// what it was told.
#include "VoiceQueue.h"

#include <QtTest>

namespace {

// Tests VoiceQueue's timing rules with a fake clock and a SpeechOutput that only records calls.
// Fixture wires the queue to both and enables it; advance() moves the clock and calls poll(),
// which is where a waiting Score announcement turns into a speak call once 500 ms have passed.
// Warning announcements reach the output inside say() itself, without a poll. Each test compares
// the recorded call list, which shows the order of speak and stop, with the queue's pending() and
// speaking() answers.
struct FakeOutput : SpeechOutput {
    QStringList calls; // "speak:<text>" and "stop"
    void speak(const QString &text) override { calls << QStringLiteral("speak:") + text; }
    void stop() override { calls << QStringLiteral("stop"); }
};

struct Fixture {
    // The fake time starts at 1000 and is captured through this, so changes to now are seen on the
    // queue's next read.
    qint64 now = 1000;
    FakeOutput out;
    // now and out are declared before queue, so both exist by the time the queue is constructed
    // with them.
    VoiceQueue queue{out, [this] { return now; }};
    Fixture() { queue.setEnabled(true); }
    void advance(qint64 ms)
    {
        now += ms;
        queue.poll();
    }
};

} // namespace

class TestVoiceQueue : public QObject {
    Q_OBJECT
private slots:
    void score_waitsHalfASecondThenSpeaks();
    void correctionWithinHalfASecond_cancelsIt_data();
    void correctionWithinHalfASecond_cancelsIt();
    void newScoreWithinHalfASecond_replacesTheWaitingOne();
    void newAnnouncementWhileSpeaking_stopsItAndSpeaksTheNewOne();
    void warning_isSaidAtOnce();
    void correctionWhileSpeaking_stopsIt();
    void spoken_endsSpeakingWithoutStop();
    void off_saysNothingAndTurningOffSilences();
    void msUntilDue_tellsWhenToPoll();
};

void TestVoiceQueue::score_waitsHalfASecondThenSpeaks()
{
    Fixture f;
    f.queue.say(QStringLiteral("Dupont, série de 7."), AnnouncementKind::Score);
    QVERIFY(f.queue.pending());
    // Still silent at 499 ms; the next millisecond reaches 500 and the poll speaks.
    f.advance(499);
    QVERIFY(f.out.calls.isEmpty());
    f.advance(1);
    QCOMPARE(f.out.calls, QStringList{QStringLiteral("speak:Dupont, série de 7.")});
    QVERIFY(!f.queue.pending());
    QVERIFY(f.queue.speaking());
    f.advance(1000);
    QCOMPARE(f.out.calls.size(), 1); // said once
}

void TestVoiceQueue::correctionWithinHalfASecond_cancelsIt_data()
{
    QTest::addColumn<bool>("explicitCancel");
    QTest::newRow("a correction (undo, grid edit)") << false;
    QTest::newRow("cancelPending") << true;
}

void TestVoiceQueue::correctionWithinHalfASecond_cancelsIt()
{
    QFETCH(bool, explicitCancel);
    Fixture f;
    f.queue.say(QStringLiteral("Dupont, série de 7."), AnnouncementKind::Score);
    f.advance(450);
    if (explicitCancel)
        f.queue.cancelPending();
    else
        f.queue.apply(Announcement{Announcement::Cancel, {}, AnnouncementKind::Score});
    f.advance(5000);
    QVERIFY(f.out.calls.isEmpty());
    QVERIFY(!f.queue.pending());
    QVERIFY(!f.queue.speaking());
}

void TestVoiceQueue::newScoreWithinHalfASecond_replacesTheWaitingOne()
{
    Fixture f;
    f.queue.say(QStringLiteral("A."), AnnouncementKind::Score);
    f.advance(300);
    f.queue.say(QStringLiteral("B."), AnnouncementKind::Score);
    f.advance(300); // 600 ms after A, 300 after B: B still waits its own half second
    QVERIFY(f.out.calls.isEmpty());
    f.advance(200);
    QCOMPARE(f.out.calls, QStringList{QStringLiteral("speak:B.")});
}

void TestVoiceQueue::newAnnouncementWhileSpeaking_stopsItAndSpeaksTheNewOne()
{
    Fixture f;
    f.queue.say(QStringLiteral("A."), AnnouncementKind::Score);
    f.advance(500);
    QCOMPARE(f.queue.speakingText(), QStringLiteral("A."));
    // B waits its half second while A keeps speaking: no stop yet.
    f.queue.say(QStringLiteral("B."), AnnouncementKind::Score);
    // A goes on while B waits for corrections: a correction of B must not cut A.
    QCOMPARE(f.out.calls, QStringList{QStringLiteral("speak:A.")});
    f.advance(500);
    // When B comes due, A is stopped first and only then is B spoken.
    QCOMPARE(f.out.calls, (QStringList{QStringLiteral("speak:A."), QStringLiteral("stop"), QStringLiteral("speak:B.")}));
    QCOMPARE(f.queue.speakingText(), QStringLiteral("B."));
}

void TestVoiceQueue::warning_isSaidAtOnce()
{
    Fixture f;
    f.queue.say(QStringLiteral("A."), AnnouncementKind::Score);
    f.advance(500);
    // A Warning cuts the Score announcement being spoken immediately and leaves nothing pending.
    f.queue.say(QStringLiteral("10 secondes."), AnnouncementKind::Warning);
    QCOMPARE(f.out.calls,
             (QStringList{QStringLiteral("speak:A."), QStringLiteral("stop"), QStringLiteral("speak:10 secondes.")}));
    QVERIFY(!f.queue.pending());
}

void TestVoiceQueue::correctionWhileSpeaking_stopsIt()
{
    Fixture f;
    f.queue.say(QStringLiteral("A."), AnnouncementKind::Score);
    f.advance(500);
    // A correction while speaking stops the output at once.
    f.queue.correction();
    QCOMPARE(f.out.calls, (QStringList{QStringLiteral("speak:A."), QStringLiteral("stop")}));
    QVERIFY(!f.queue.speaking());
    f.queue.correction(); // nothing more to stop
    QCOMPARE(f.out.calls.size(), 2);
}

void TestVoiceQueue::spoken_endsSpeakingWithoutStop()
{
    Fixture f;
    f.queue.say(QStringLiteral("A."), AnnouncementKind::Warning);
    // spoken() reports the end of speech, so the next announcement is spoken with no stop before
    // it.
    f.queue.spoken();
    QVERIFY(!f.queue.speaking());
    f.queue.say(QStringLiteral("B."), AnnouncementKind::Warning);
    QCOMPARE(f.out.calls, (QStringList{QStringLiteral("speak:A."), QStringLiteral("speak:B.")}));
}

void TestVoiceQueue::off_saysNothingAndTurningOffSilences()
{
    Fixture f;
    f.queue.setEnabled(false);
    f.queue.say(QStringLiteral("A."), AnnouncementKind::Warning);
    f.queue.say(QStringLiteral("B."), AnnouncementKind::Score);
    f.advance(1000);
    QVERIFY(f.out.calls.isEmpty());
    QVERIFY(!f.queue.pending());

    f.queue.setEnabled(true);
    f.queue.say(QStringLiteral("C."), AnnouncementKind::Warning);
    f.queue.say(QStringLiteral("D."), AnnouncementKind::Score);
    // Turning off while C speaks and D waits stops C and drops D, so the poll after it says
    // nothing.
    f.queue.setEnabled(false);
    f.advance(1000);
    QCOMPARE(f.out.calls, (QStringList{QStringLiteral("speak:C."), QStringLiteral("stop")}));
    QVERIFY(!f.queue.speaking());
    QVERIFY(!f.queue.pending());
}

void TestVoiceQueue::msUntilDue_tellsWhenToPoll()
{
    Fixture f;
    // -1 means nothing is waiting; after say() the full 500 ms remain, 320 ms later 180 are left.
    QCOMPARE(f.queue.msUntilDue(), qint64(-1));
    f.queue.say(QStringLiteral("A."), AnnouncementKind::Score);
    QCOMPARE(f.queue.msUntilDue(), qint64(500));
    f.now += 320;
    QCOMPARE(f.queue.msUntilDue(), qint64(180));
    f.now += 1000;
    // Past its due time the answer is 0, never negative.
    QCOMPARE(f.queue.msUntilDue(), qint64(0)); // late: due now
    f.queue.poll();
    QCOMPARE(f.queue.msUntilDue(), qint64(-1));
}

QTEST_GUILESS_MAIN(TestVoiceQueue)
#include "tst_voicequeue.moc"
