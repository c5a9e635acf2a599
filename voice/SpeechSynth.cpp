/*
 * Drives the espeak-ng library for the whole process through file-level globals guarded by one
 * mutex. Every public entry takes g_lock first. It then runs initializeLocked, which starts the
 * engine on the first call only and afterwards returns the stored outcome, and selectVoice, which
 * reloads a voice only when the language changes. Synthesis hands the engine a Collect through
 * user_data, and the registered callback appends each block of samples to the result and asks
 * stillWanted whether to go on. wav only wraps finished samples in a RIFF header and needs no
 * engine.
 */
#include "SpeechSynth.h"
#include "Translation.h"

#include <QtEndian>
#include <cerrno>
#include <espeak-ng/espeak_ng.h>
#include <mutex>

namespace {

std::mutex g_lock;           // every use of the engine
bool g_started = false;      // initialise was called (whatever its outcome)
QString g_initError;         // its outcome
int g_sampleRate = 0;
QString g_voice;             // the voice set last

QString afterwards()
{
    return ztr("SpeechSynth", " Le tableau continue sans la voix.");
}

QString hex(espeak_ng_STATUS status)
{
    return QStringLiteral("0x%1").arg(quint32(status), 0, 16);
}

// The collected audio of one synthesis, reached from the engine's callback.
struct Collect {
    // Both pointers refer to locals of synthesize and are valid only while espeak_ng_Synthesize
    // runs.
    QByteArray *pcm;
    const std::function<bool()> *stillWanted;
    bool cancelled = false;
};

int onAudio(short *samples, int count, espeak_EVENT *events)
{
    // The engine passes back in its events the user_data given to espeak_ng_Synthesize; a call
    // without it has nowhere to put audio and lets synthesis continue.
    auto *c = events ? static_cast<Collect *>(events->user_data) : nullptr;
    if (!c)
        return 0;
    if (samples && count > 0)
        c->pcm->append(reinterpret_cast<const char *>(samples), qsizetype(count) * 2);
    // An empty stillWanted never cancels.
    if (*c->stillWanted && !(*c->stillWanted)()) {
        c->cancelled = true;
        return 1; // stop the synthesis
    }
    return 0;
}

// Sets the voice of `language`; an empty string or why not, in French.
QString selectVoice(VoiceLanguage language)
{
    const QString code = VoiceLanguages::code(language);
    // Skips reloading when the cached voice already matches; clearing g_voice on failure makes the
    // next call try again.
    if (code == g_voice)
        return {};
    const espeak_ng_STATUS st = espeak_ng_SetVoiceByName(code.toLatin1().constData());
    if (st != ENS_OK) {
        g_voice.clear();
        if (st == ENS_VOICE_NOT_FOUND)
            return ztr("SpeechSynth", "La voix « %1 » est absente des données d'espeak-ng (paquet espeak-ng-data).")
                       .arg(VoiceLanguages::name(language))
                + afterwards();
        return ztr("SpeechSynth", "La voix « %1 » ne peut pas être chargée (erreur %2 d'espeak-ng).")
                   .arg(VoiceLanguages::name(language), hex(st))
            + afterwards();
    }
    g_voice = code;
    return {};
}

QString initializeLocked(const QByteArray &dataPath)
{
    if (g_started)
        return g_initError;
    // Set before trying, so a failed start is stored and returned to every later call rather than
    // retried.
    g_started = true;
    espeak_ng_InitializePath(dataPath.isEmpty() ? nullptr : dataPath.constData());
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS st = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    if (st == ENS_OK)
        st = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    if (st != ENS_OK) {
        // The status is compared with errno's ENOENT, which is read here as the data folder being
        // absent.
        if (st == espeak_ng_STATUS(ENOENT))
            g_initError = ztr("SpeechSynth", "La voix est indisponible : les données du moteur de synthèse vocale "
                                         "espeak-ng sont introuvables (paquet espeak-ng-data).")
                + afterwards();
        else
            g_initError = ztr("SpeechSynth", "La voix est indisponible : le moteur de synthèse vocale espeak-ng "
                                         "n'a pas démarré (erreur %1).")
                              .arg(hex(st))
                + afterwards();
        return g_initError;
    }
    // The callback and sample rate are set only after a successful start; g_sampleRate stays 0
    // otherwise.
    espeak_SetSynthCallback(onAudio);
    g_sampleRate = espeak_ng_GetSampleRate();
    return {};
}

} // namespace

QString SpeechSynth::initialize(const QByteArray &dataPath)
{
    const std::lock_guard<std::mutex> lock(g_lock);
    return initializeLocked(dataPath);
}

SpeechSynth::Result SpeechSynth::synthesize(const QString &text, VoiceLanguage language, int wordsPerMinute,
                                            const std::function<bool()> &stillWanted)
{
    const std::lock_guard<std::mutex> lock(g_lock);
    Result r;
    // An empty path; after the first call the argument is ignored anyway.
    r.error = initializeLocked({});
    if (!r.error.isEmpty())
        return r;
    r.error = selectVoice(language);
    if (!r.error.isEmpty())
        return r;
    // Out-of-range rates are clamped: 30 becomes 80 and 600 becomes 450.
    espeak_ng_SetParameter(espeakRATE, qBound(MinRate, wordsPerMinute, MaxRate), 0);
    r.sampleRate = g_sampleRate;
    const QByteArray utf8 = text.toUtf8();
    Collect c{&r.pcm, &stillWanted};
    // The length counts the terminating null byte QByteArray keeps after its data; &c reaches
    // onAudio as user_data.
    const espeak_ng_STATUS st = espeak_ng_Synthesize(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER,
                                                     0, espeakCHARS_UTF8, nullptr, &c);
    r.cancelled = c.cancelled;
    // A status that follows a cancellation is not reported as an error.
    if (st != ENS_OK && !c.cancelled)
        r.error = ztr("SpeechSynth", "La synthèse vocale a échoué (erreur %1 d'espeak-ng).").arg(hex(st));
    return r;
}

QString SpeechSynth::phonemes(const QString &text, VoiceLanguage language)
{
    const std::lock_guard<std::mutex> lock(g_lock);
    // Any failure gives an empty string rather than a reason.
    if (!initializeLocked({}).isEmpty() || !selectVoice(language).isEmpty())
        return {};
    const QByteArray utf8 = text.toUtf8();
    const void *p = utf8.constData();
    QStringList clauses;
    // espeak_TextToPhonemes converts one clause per call and advances p, setting it to null after
    // the last, so each pass adds one clause.
    while (p)
        clauses << QString::fromUtf8(espeak_TextToPhonemes(&p, espeakCHARS_UTF8, 0));
    return clauses.join(QLatin1Char(' '));
}

QByteArray SpeechSynth::wav(const QByteArray &pcm, int sampleRate)
{
    QByteArray out;
    auto u32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto u16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    // An odd trailing byte is dropped: 5 bytes give dataSize 4, and the loop writes two samples.
    const quint32 dataSize = quint32(pcm.size() & ~1);
    out.append("RIFF", 4);
    // 36 counts "WAVE", the 24-byte fmt chunk and the 8-byte data header that follow this field.
    u32(36 + dataSize);
    out.append("WAVEfmt ", 8);
    u32(16);
    u16(1);                        // PCM
    u16(1);                        // mono
    u32(quint32(sampleRate));
    u32(quint32(sampleRate) * 2);  // bytes a second
    u16(2);                        // bytes a frame
    u16(16);                       // bits a sample
    out.append("data", 4);
    u32(dataSize);
    for (qsizetype i = 0; i + 1 < pcm.size(); i += 2) {
        // Samples are read in native order and rewritten little-endian, so the file comes out the
        // same on any host.
        const qint16 s = qFromUnaligned<qint16>(pcm.constData() + i);
        u16(quint16(s));
    }
    return out;
}
