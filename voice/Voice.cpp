/*
 * Bridges the VoiceQueue to espeak-ng synthesis and Qt audio playback. The queue calls speak and
 * stop through SpeechOutput. speak numbers each request from the shared m_latest counter and posts
 * it to a worker object on m_thread, whose result comes back queued to onAudio on this object's
 * thread. An id no longer equal to m_latest is stale at each step: skipped before synthesis,
 * cancelled during it through stillWanted, dropped on arrival, and ignored by finish. finish and
 * stopAudio tear down the sink and buffer, and finish also tells the queue through spoken() that
 * the announcement is over.
 */
#include "Voice.h"
#include "SpeechSynth.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

// m_latest is shared so each worker task holds its own reference to the counter.
Voice::Voice(MonotonicClock clock, QObject *parent)
    : QObject(parent), m_queue(*this, std::move(clock)), m_latest(std::make_shared<std::atomic<quint64>>(0))
{
    m_due = new QTimer(this);
    m_due->setSingleShot(true);
    // The timer is single-shot: after each poll, schedule re-arms it for whatever still waits.
    connect(m_due, &QTimer::timeout, this, [this] {
        m_queue.poll();
        schedule();
    });
}

Voice::~Voice()
{
    // A synthesis under way stops at its next block of audio.
    m_latest->store(~quint64(0));
    if (m_thread.isRunning()) {
        // quit ends the event loop, and the finished connection then deletes the worker.
        m_thread.quit();
        m_thread.wait();
    }
    stopAudio();
}

void Voice::setSettings(const VoiceSettings &s)
{
    m_settings = s;
    m_queue.setEnabled(s.active);
    if (s.active)
        ensureThread();
    if (m_sink)
        m_sink->setVolume(QAudio::convertVolume(s.volume / 100.0, QAudio::LogarithmicVolumeScale,
                                                QAudio::LinearVolumeScale));
    schedule();
}

void Voice::afterChange(const ScoreSnapshot &before, const ScoreSnapshot &after)
{
    if (!m_queue.enabled())
        return;
    m_queue.apply(announceAfterChange(before, after, texts()));
    schedule();
}

void Voice::say(const QString &text, AnnouncementKind kind)
{
    m_queue.say(text, kind);
    schedule();
}

void Voice::correction()
{
    m_queue.correction();
    schedule();
}

void Voice::schedule()
{
    const qint64 ms = m_queue.msUntilDue();
    if (ms < 0)
        m_due->stop();
    else
        m_due->start(int(qMin<qint64>(ms, 60000)));
}

void Voice::ensureThread()
{
    // m_worker doubles as the flag that the thread was started, so it is created once per Voice.
    if (m_worker)
        return;
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.setObjectName(QStringLiteral("voice"));
    m_thread.start();
    // The engine starts as soon as the voice is on, so a missing engine is told then, not
    // at the first validation.
    QMetaObject::invokeMethod(m_worker, [this] {
#ifdef Q_OS_LINUX
        // Below the window's thread: a validation never waits for a synthesis to yield the
        // processor (QThread's priorities do nothing under Linux's default policy; a nice
        // value does, per thread).
        setpriority(PRIO_PROCESS, 0, 10);
#endif
        const QString error = SpeechSynth::initialize();
        if (!error.isEmpty())
            QMetaObject::invokeMethod(this, [this, error] { report(error); }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

void Voice::speak(const QString &text)
{
    ensureThread();
    // Incremented before posting, so any earlier task still queued or synthesizing sees a
    // different id.
    const quint64 id = ++*m_latest;
    stopAudio();
    const VoiceLanguage language = m_settings.language;
    const int rate = m_settings.rate;
    const std::shared_ptr<std::atomic<quint64>> latest = m_latest;
    QMetaObject::invokeMethod(m_worker, [this, id, text, language, rate, latest] {
        if (latest->load() != id)
            return; // replaced before its turn came
        const SpeechSynth::Result r =
            SpeechSynth::synthesize(text, language, rate, [&] { return latest->load() == id; });
        // A cancelled result belongs to a request already replaced, so nothing is sent back.
        if (r.cancelled)
            return;
        QMetaObject::invokeMethod(this, [=] { onAudio(id, text, r.pcm, r.sampleRate, r.error); },
                                  Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

void Voice::stop()
{
    // Bumping the counter alone invalidates any synthesis in flight and its result on the way.
    ++*m_latest;
    stopAudio();
}

void Voice::onAudio(quint64 id, const QString &text, const QByteArray &pcm, int sampleRate, const QString &error)
{
    if (id != m_latest->load())
        return; // a newer announcement or a correction came meanwhile
    if (!error.isEmpty()) {
        report(error);
        // Even unheard, the announcement goes through finish so the queue leaves its speaking
        // state.
        finish(id, text, false);
        return;
    }
    // Duration from bytes: 44100 bytes at 22050 Hz are 22050 samples, which is 1000 ms.
    emit audioReady(text, sampleRate > 0 ? pcm.size() / 2 * 1000 / sampleRate : 0);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || pcm.isEmpty()) {
        finish(id, text, false); // no sound card: silence, and the match goes on
        return;
    }
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    m_buffer = new QBuffer(this);
    m_buffer->setData(pcm);
    m_buffer->open(QIODevice::ReadOnly);
    m_sink = new QAudioSink(device, format, this);
    m_sink->setVolume(QAudio::convertVolume(m_settings.volume / 100.0, QAudio::LogarithmicVolumeScale,
                                            QAudio::LinearVolumeScale));
    // Idle means the buffer drained and was heard to the end; Stopped means playback ended early.
    connect(m_sink, &QAudioSink::stateChanged, this, [this, id, text](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState)
            finish(id, text, state == QAudio::IdleState);
    });
    m_sink->start(m_buffer);
    if (m_sink->error() != QAudio::NoError)
        finish(id, text, false);
}

void Voice::finish(quint64 id, const QString &text, bool heard)
{
    // Only the still-current id goes on, so a stale sink ending never clears a newer announcement.
    if (id != m_latest->load())
        return;
    // Deleted later: this may run inside the sink's own signal.
    if (m_sink) {
        // Disconnecting before stop keeps the StoppedState signal from calling finish again.
        m_sink->disconnect(this);
        m_sink->stop();
        m_sink->deleteLater();
        m_sink = nullptr;
    }
    if (m_buffer) {
        m_buffer->deleteLater();
        m_buffer = nullptr;
    }
    m_queue.spoken();
    emit played(text, heard);
}

void Voice::stopAudio()
{
    if (m_sink) {
        // Same teardown as in finish, without telling the queue; callers have already moved
        // m_latest or are replacing the sound.
        m_sink->disconnect(this);
        m_sink->stop();
        m_sink->deleteLater();
        m_sink = nullptr;
    }
    if (m_buffer) {
        m_buffer->deleteLater();
        m_buffer = nullptr;
    }
}

void Voice::report(const QString &reason)
{
    // m_reason keeps the first failure, and each distinct reason is signalled once.
    if (m_reason.isEmpty())
        m_reason = reason;
    if (m_reported.contains(reason))
        return;
    m_reported.insert(reason);
    emit unavailable(reason);
}
