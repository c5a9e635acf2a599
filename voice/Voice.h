#pragma once
// The scoreboard's voice: what to say (Announcements), when (VoiceQueue), the speech made
// by espeak-ng on a thread of its own (SpeechSynth) and played through Qt Multimedia.
//
// Nothing here blocks the caller: say() and afterChange() only queue a text. The queue's
// announcement, once due, goes to the synthesis thread; its audio comes back to this
// object's thread and plays on a QAudioSink. A newer announcement makes every older one
// stale: a synthesis under way stops at its next block of audio, audio that comes back
// late is dropped, and the sink playing is stopped at once.
//
// Off by default: until the settings turn it on there is no thread, no engine and no audio
// device. An engine that cannot speak (its data missing) is reported once through
// unavailable(), in French, and the voice stays silent. A machine with no audio output
// synthesises and plays nothing, quietly.
#include "Announcements.h"
#include "VoiceQueue.h"
#include "VoiceSettings.h"

#include <QObject>
#include <QSet>
#include <QThread>
#include <atomic>
#include <memory>

class QAudioSink;
class QBuffer;
class QTimer;

class Voice : public QObject, private SpeechOutput {
    Q_OBJECT
public:
    explicit Voice(MonotonicClock clock = {}, QObject *parent = nullptr);
    ~Voice() override;

    void setSettings(const VoiceSettings &s);
    const VoiceSettings &settings() const { return m_settings; }
    Announcements texts() const { return Announcements(m_settings.language); }

    // The one call after every change of the scoreboard: what announceAfterChange decides,
    // in the voice's language, queued.
    void afterChange(const ScoreSnapshot &before, const ScoreSnapshot &after);
    void say(const QString &text, AnnouncementKind kind);
    void correction();

    VoiceQueue &queue() { return m_queue; }
    // Why the voice cannot speak, in French; empty while nothing went wrong.
    const QString &unavailableReason() const { return m_reason; }

signals:
    void unavailable(const QString &reason);              // once per reason
    void audioReady(const QString &text, qint64 durationMs); // the current announcement's audio
    void played(const QString &text, bool heard);          // over: played to its end, or no device

private:
    void speak(const QString &text) override;
    void stop() override;
    void ensureThread();
    void schedule();
    void onAudio(quint64 id, const QString &text, const QByteArray &pcm, int sampleRate, const QString &error);
    void report(const QString &reason);
    void finish(quint64 id, const QString &text, bool heard);
    void stopAudio();

    VoiceSettings m_settings;
    VoiceQueue m_queue;
    QTimer *m_due = nullptr;
    QThread m_thread;
    QObject *m_worker = nullptr;                 // lives on m_thread
    std::shared_ptr<std::atomic<quint64>> m_latest; // the announcement still wanted
    QAudioSink *m_sink = nullptr;
    QBuffer *m_buffer = nullptr;
    QString m_reason;
    QSet<QString> m_reported;
};
