#pragma once
// The voice's settings and their section "VOIX" of the scoreboard's settings file:
//   Active   0 or 1, off by default
//   Volume   0 to 100, 80 by default
//   Vitesse  words a minute, 80 to 450, 160 by default
//   Langue   fr, nl, de or en: the voice's own language; absent, the voice speaks the
//            scoreboard's language ("LANGUE"), French by default
// A value absent, not a number or out of bounds reads as its default.
#include "Announcements.h"

class IniFile;

struct VoiceSettings {
    bool active = false;
    qint32 volume = 80;
    qint32 rate = 160;
    VoiceLanguage language = VoiceLanguage::Fr;

    static constexpr qint32 MaxVolume = 100;
    static constexpr qint32 MinRate = 80;
    static constexpr qint32 MaxRate = 450;

    bool operator==(const VoiceSettings &o) const
    {
        return active == o.active && volume == o.volume && rate == o.rate && language == o.language;
    }
    bool operator!=(const VoiceSettings &o) const { return !(*this == o); }
};

namespace VoiceIni {

inline QString section() { return QStringLiteral("VOIX"); }

// True when the file holds any key of the section: without one the settings file is
// written back without it, exactly as before the voice was known.
bool present(const IniFile &ini);
VoiceSettings read(const IniFile &ini);
// Without `withLanguage` the key "Langue" is left out: the voice speaks the scoreboard's
// language.
void write(IniFile &ini, const VoiceSettings &s, bool withLanguage = true);

} // namespace VoiceIni
