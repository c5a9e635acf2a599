#pragma once
// Speech made on this machine by espeak-ng's library, into memory: no audio device, no
// network, no daemon. The audio is 16-bit mono PCM at the engine's sample rate (22050 Hz
// with Debian's data), for Qt Multimedia to play or for a WAV file.
//
// espeak-ng keeps its state in globals: it is initialised once per process (a second
// initialisation leaves its event thread behind, and terminating then hangs), and every
// call here holds one lock, so two threads never use it at once. The scoreboard calls it
// from one thread of its own (Voice); tests call it directly.
#include "Announcements.h"

#include <QByteArray>
#include <QString>
#include <functional>

class SpeechSynth {
public:
    struct Result {
        QByteArray pcm;      // 16-bit signed, native byte order, mono
        int sampleRate = 0;
        QString error;       // French; empty when the text was spoken
        bool cancelled = false;
        qint64 durationMs() const { return sampleRate > 0 ? pcm.size() / 2 * 1000 / sampleRate : 0; }
    };

    // The first call initialises the engine and every later one returns its outcome: an
    // empty string when it can speak, otherwise why not, in French. `dataPath` null lets
    // espeak-ng find its data as it does by itself (ESPEAK_DATA_PATH, then the folder of
    // the distribution's espeak-ng-data package).
    static QString initialize(const QByteArray &dataPath = {});

    // `text` in `language`'s voice at `wordsPerMinute` (80 to 450). `stillWanted` is asked
    // as the audio comes: false stops the synthesis (the result is then `cancelled`).
    static Result synthesize(const QString &text, VoiceLanguage language, int wordsPerMinute,
                             const std::function<bool()> &stillWanted = {});

    // How the voice reads `text`, in espeak-ng's phoneme letters ("s'Et" for "7" in French).
    static QString phonemes(const QString &text, VoiceLanguage language);

    // A WAV file of the audio (RIFF, PCM, mono, 16 bits, little-endian).
    static QByteArray wav(const QByteArray &pcm, int sampleRate);

    static constexpr int MinRate = 80;
    static constexpr int MaxRate = 450;
};
