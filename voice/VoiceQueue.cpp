/*
 * Keeps at most one announcement waiting and one being said, and drives the SpeechOutput only
 * through start and stop. say either starts a text at once or stores it with a due time that poll
 * later honours, and correction clears both. m_speaking is set by start and cleared by spoken or
 * correction.
 */
#include "VoiceQueue.h"

VoiceQueue::VoiceQueue(SpeechOutput &output, MonotonicClock clock)
    : m_output(output), m_clock(clock ? std::move(clock) : systemMonotonicClock())
{
}

void VoiceQueue::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (!on)
        correction();
}

void VoiceQueue::say(const QString &text, AnnouncementKind kind)
{
    if (!m_enabled || text.isEmpty())
        return;
    // A new say always drops the waiting one first.
    m_pending = false;
    m_pendingText.clear();
    if (kind == AnnouncementKind::Warning || m_holdMs == 0) {
        start(text);
        return;
    }
    m_pending = true;
    m_pendingText = text;
    // With the clock at 1000 and a 500 ms hold, poll starts it from 1500 on, and msUntilDue at
    // 1200 reports 300.
    m_dueAt = m_clock() + m_holdMs;
}

void VoiceQueue::correction()
{
    cancelPending();
    if (m_speaking) {
        m_speaking = false;
        m_speakingText.clear();
        m_output.stop();
    }
}

void VoiceQueue::cancelPending()
{
    m_pending = false;
    m_pendingText.clear();
}

void VoiceQueue::apply(const Announcement &a)
{
    switch (a.action) {
    case Announcement::Say:
        say(a.text, a.kind);
        break;
    case Announcement::Cancel:
        correction();
        break;
    case Announcement::Nothing:
        break;
    }
}

void VoiceQueue::poll()
{
    if (!m_pending || m_clock() < m_dueAt)
        return;
    // Copied before cancelPending clears m_pendingText.
    const QString text = m_pendingText;
    cancelPending();
    start(text);
}

qint64 VoiceQueue::msUntilDue() const
{
    if (!m_pending)
        return -1;
    return qMax<qint64>(0, m_dueAt - m_clock());
}

void VoiceQueue::spoken()
{
    m_speaking = false;
    m_speakingText.clear();
}

void VoiceQueue::start(const QString &text)
{
    // The output is stopped before the new text, so the old announcement does not run on under the
    // new one.
    if (m_speaking)
        m_output.stop();
    m_speaking = true;
    m_speakingText = text;
    m_output.speak(text);
}
