#pragma once
// When the voice speaks, apart from how: the moment an announcement starts, what replaces
// what, on an injectable clock, with no sound and no timer of its own. Whoever owns the
// queue (Voice) polls it when msUntilDue() says; tests move a fake clock instead.
//
// - An announcement after a validation waits holdMs (half a second) before it is said: a
//   correction meanwhile (an undo, a grid edit) cancels it, a new one replaces it.
// - The shot clock's warning is said at once.
// - A new announcement stops the one being said and is said instead; a correction stops
//   the one being said too (the score it tells is wrong now).
// - Off (the default) nothing waits and nothing is said.
#include "Announcements.h"
#include "Feuille2_serie.h"

#include <QString>

// Where the queue's announcements are said.
class SpeechOutput {
public:
    virtual ~SpeechOutput() = default;
    // Starts saying `text` now; the output calls VoiceQueue::spoken() when it is over (or
    // could not be said).
    virtual void speak(const QString &text) = 0;
    // Silence at once.
    virtual void stop() = 0;
};

class VoiceQueue {
public:
    static constexpr qint64 DefaultHoldMs = 500;

    explicit VoiceQueue(SpeechOutput &output, MonotonicClock clock = systemMonotonicClock());

    void setEnabled(bool on);           // off: nothing waits, silence
    bool enabled() const { return m_enabled; }
    void setHoldMs(qint64 ms) { m_holdMs = qMax<qint64>(0, ms); }
    qint64 holdMs() const { return m_holdMs; }

    // Queues an announcement (see the top of this file). Returns at once.
    void say(const QString &text, AnnouncementKind kind);
    // A correction: the announcement waiting is dropped and the one being said stops.
    void correction();
    // Only drops the one waiting.
    void cancelPending();
    // What announceAfterChange decided.
    void apply(const Announcement &a);

    // Says the waiting announcement once its time has come.
    void poll();
    // Milliseconds until the waiting announcement is due (0: now); -1 when none waits.
    qint64 msUntilDue() const;
    bool pending() const { return m_pending; }
    const QString &pendingText() const { return m_pendingText; }

    bool speaking() const { return m_speaking; }
    const QString &speakingText() const { return m_speakingText; }
    // From the output: the announcement being said is over.
    void spoken();

private:
    void start(const QString &text);

    SpeechOutput &m_output;
    MonotonicClock m_clock;
    bool m_enabled = false;
    qint64 m_holdMs = DefaultHoldMs;
    bool m_pending = false;
    QString m_pendingText;
    qint64 m_dueAt = 0;
    bool m_speaking = false;
    QString m_speakingText;
};
