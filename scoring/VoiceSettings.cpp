/*
 * Reads and writes the "VOIX" section. present looks for any of the four keys in Keys. read passes
 * each number through bounded, which replaces a value outside its range with the field's default.
 * write always writes the three numbers, and writes "Langue" only when the caller asks for it.
 */
#include "VoiceSettings.h"
#include "IniFile.h"

namespace {
const char *const Keys[] = {"Active", "Volume", "Vitesse", "Langue"};

// The default comes back both when readInteger cannot read the key and when the value lies outside
// min to max. For example, Vitesse 500 is above 450 and gives 160.
qint32 bounded(const IniFile &ini, const char *key, qint32 min, qint32 max, qint32 def)
{
    const qint32 v = ini.readInteger(VoiceIni::section(), QString::fromLatin1(key), def);
    return v >= min && v <= max ? v : def;
}
} // namespace

bool VoiceIni::present(const IniFile &ini)
{
    for (const char *key : Keys)
        if (ini.value(section(), QString::fromLatin1(key)))
            return true;
    return false;
}

VoiceSettings VoiceIni::read(const IniFile &ini)
{
    VoiceSettings s;
    // Only the value 1 turns the voice on. A stored 2 is out of range, reads as the default 0 and
    // leaves the voice off.
    s.active = bounded(ini, "Active", 0, 1, 0) == 1;
    s.volume = bounded(ini, "Volume", 0, VoiceSettings::MaxVolume, s.volume);
    s.rate = bounded(ini, "Vitesse", VoiceSettings::MinRate, VoiceSettings::MaxRate, s.rate);
    s.language = VoiceLanguages::fromCode(ini.readString(section(), QStringLiteral("Langue"), QString()))
                     .value_or(VoiceLanguage::Fr);
    return s;
}

void VoiceIni::write(IniFile &ini, const VoiceSettings &s, bool withLanguage)
{
    ini.writeInteger(section(), QStringLiteral("Active"), s.active ? 1 : 0);
    ini.writeInteger(section(), QStringLiteral("Volume"), s.volume);
    ini.writeInteger(section(), QStringLiteral("Vitesse"), s.rate);
    if (withLanguage)
        ini.writeString(section(), QStringLiteral("Langue"), VoiceLanguages::code(s.language));
}
