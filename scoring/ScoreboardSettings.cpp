/*
 * Reads the scoreboard's settings from an IniFile and writes them back, one section name per
 * constant. Reading first resets every field to its default. It then fills each field and records,
 * for each optional section (club, match, voice, language), whether the file held any key of it.
 * Writing always emits the remote, players, times and WiFi keys, and emits an optional section
 * only when its flag is set. The voice's language follows the scoreboard's language through
 * voiceOf, unless "VOIX" held its own "Langue", which voiceLanguageSet records.
 */
#include "ScoreboardSettings.h"

#include "IniFile.h"
#include "MatchIni.h"

namespace {
const QString Remote = QStringLiteral("REMOTE");
const QString Joueurs = QStringLiteral("JOUEURS");
const QString Temps = QStringLiteral("TEMPS");
const QString Wifi = QStringLiteral("WIFI");
const QString Club = QStringLiteral("CLUB");
const QString Langue = QStringLiteral("LANGUE");

// Maps each scoreboard language to its voice language. The return after the switch gives French
// for a value outside the four enumerators, which an enum class can still hold.
VoiceLanguage voiceOf(Language l)
{
    switch (l) {
    case Language::French: return VoiceLanguage::Fr;
    case Language::Dutch: return VoiceLanguage::Nl;
    case Language::German: return VoiceLanguage::De;
    case Language::English: return VoiceLanguage::En;
    }
    return VoiceLanguage::Fr;
}
}

// Marks the language as present, so write emits "LANGUE" from then on. The voice is moved along
// only when its language did not come from its own key in "VOIX".
void ScoreboardSettings::setLanguage(Language l)
{
    languagePresent = true;
    language = l;
    if (!voiceLanguageSet)
        voice.language = voiceOf(l);
}

// Returns 0 only for a value outside the five enumerators.
quint16 ScoreboardSettings::key(RemoteKey k) const
{
    switch (k) {
    case RemoteKey::Plus: return keyPlus;
    case RemoteKey::Moins: return keyMoins;
    case RemoteKey::OK: return keyOK;
    case RemoteKey::Chrono: return keyChrono;
    case RemoteKey::Prolongation: return keyProlongation;
    }
    return 0;
}

void ScoreboardSettings::setKey(RemoteKey k, quint16 code)
{
    switch (k) {
    case RemoteKey::Plus: keyPlus = code; break;
    case RemoteKey::Moins: keyMoins = code; break;
    case RemoteKey::OK: keyOK = code; break;
    case RemoteKey::Chrono: keyChrono = code; break;
    case RemoteKey::Prolongation: keyProlongation = code; break;
    }
}

void ScoreboardSettings::read(const IniFile &ini)
{
    *this = ScoreboardSettings{};
    keyPlus = quint16(ini.readInteger(Remote, QStringLiteral("KeyPlus"), 37));
    keyMoins = quint16(ini.readInteger(Remote, QStringLiteral("KeyMoins"), 39));
    keyOK = quint16(ini.readInteger(Remote, QStringLiteral("KeyOK"), 38));
    keyChrono = quint16(ini.readInteger(Remote, QStringLiteral("KeyChrono"), 40));
    names[0] = ini.readString(Joueurs, QStringLiteral("joueur1"), names[0]);
    names[1] = ini.readString(Joueurs, QStringLiteral("joueur2"), names[1]);
    chrono[0] = qint64(ini.readInteger(Temps, QStringLiteral("Chrono1"), 0));
    chrono[1] = qint64(ini.readInteger(Temps, QStringLiteral("Chrono2"), 0));
    host = ini.readString(Wifi, QStringLiteral("host"), host);
    port = ini.readString(Wifi, QStringLiteral("port"), port);
    // Only 1 and 2 name a mode. Any other stored number, for example 3, reads as Off.
    const qint32 mode = ini.readInteger(Temps, QStringLiteral("InChrono"), 0);
    timing = mode == 1 ? TimingMode::Run : mode == 2 ? TimingMode::RunAndTotals : TimingMode::Off;

    for (const char *k : {"Serveur", "Port", "Table", "Direct", "Cle"})
        clubPresent = clubPresent || ini.value(Club, QString::fromLatin1(k)).has_value();
    club.serveur = ini.readString(Club, QStringLiteral("Serveur"), QString());
    const qint32 clubPort = ini.readInteger(Club, QStringLiteral("Port"), ClubSettings::DefaultPort);
    // The range check is needed because the cast alone would wrap, turning 70000 into 4464.
    // Out-of-range ports such as 0 fall back to DefaultPort.
    club.port = clubPort >= 1 && clubPort <= 65535 ? quint16(clubPort) : ClubSettings::DefaultPort;
    club.table = ini.readString(Club, QStringLiteral("Table"), QString());
    club.direct = ini.readInteger(Club, QStringLiteral("Direct"), 0) != 0;
    club.cle = ini.readString(Club, QStringLiteral("Cle"), QString());
    club.competition = ini.readInteger(Club, QStringLiteral("Competition"), 0) != 0;

    keyProlongation =
        quint16(ini.readInteger(Remote, QStringLiteral("KeyProlongation"), DefaultKeyProlongation));
    // KeyProlongation is written only with the match section, so finding it alone in "REMOTE" also
    // counts as the match section being present.
    matchPresent = MatchIni::present(ini) || ini.value(Remote, QStringLiteral("KeyProlongation")).has_value();
    match = MatchIni::read(ini);
    const MatchIni::ExtensionsUsed used = MatchIni::readExtensions(ini);
    extensionsUsed[0] = used.used[0];
    extensionsUsed[1] = used.used[1];
    draw = MatchIni::readDraw(ini);

    voicePresent = VoiceIni::present(ini);
    voice = VoiceIni::read(ini);
    // Depends on the key existing, not on its value being readable. An unknown code still counts
    // as the voice's own language, and VoiceIni::read has already turned it into French.
    voiceLanguageSet = ini.value(VoiceIni::section(), QStringLiteral("Langue")).has_value();

    // An unknown code reads as French, as an absent one does.
    const std::optional<QString> code = ini.value(Langue, QStringLiteral("Langue"));
    languagePresent = code.has_value();
    language = code ? languageFromCode(*code).value_or(Language::French) : Language::French;
    // Replaces the French that VoiceIni::read gave when "VOIX" has no language, so the voice
    // speaks the scoreboard's language.
    if (languagePresent && !voiceLanguageSet)
        voice.language = voiceOf(language);
}

void ScoreboardSettings::write(IniFile &ini) const
{
    ini.writeInteger(Remote, QStringLiteral("KeyPlus"), keyPlus);
    ini.writeInteger(Remote, QStringLiteral("KeyMoins"), keyMoins);
    ini.writeInteger(Remote, QStringLiteral("KeyOK"), keyOK);
    ini.writeInteger(Remote, QStringLiteral("KeyChrono"), keyChrono);
    ini.writeString(Joueurs, QStringLiteral("joueur1"), names[0]);
    ini.writeString(Joueurs, QStringLiteral("joueur2"), names[1]);
    // The file holds 32-bit values: the low 32 bits, as a signed number.
    ini.writeInteger(Temps, QStringLiteral("Chrono1"), qint32(quint32(quint64(chrono[0]))));
    ini.writeInteger(Temps, QStringLiteral("Chrono2"), qint32(quint32(quint64(chrono[1]))));
    ini.writeString(Wifi, QStringLiteral("host"), host);
    ini.writeString(Wifi, QStringLiteral("port"), port);
    // Writes 0, 1 or 2, the same numbers read maps back, so the mode survives a round trip.
    ini.writeInteger(Temps, QStringLiteral("InChrono"), int(timing));
    if (clubPresent) {
        ini.writeString(Club, QStringLiteral("Serveur"), club.serveur);
        ini.writeInteger(Club, QStringLiteral("Port"), club.port);
        ini.writeString(Club, QStringLiteral("Table"), club.table);
        ini.writeInteger(Club, QStringLiteral("Direct"), club.direct ? 1 : 0);
        ini.writeString(Club, QStringLiteral("Cle"), club.cle);
        // Written once the table takes assigned matches, and kept from then on.
        if (club.competition || ini.value(Club, QStringLiteral("Competition")))
            ini.writeInteger(Club, QStringLiteral("Competition"), club.competition ? 1 : 0);
    }
    if (matchPresent) {
        // Although it lives in "REMOTE", this key goes out only with the match section. A file
        // that held neither still holds neither after writing.
        ini.writeInteger(Remote, QStringLiteral("KeyProlongation"), keyProlongation);
        MatchIni::write(ini, match);
        MatchIni::ExtensionsUsed used;
        used.used[0] = extensionsUsed[0];
        used.used[1] = extensionsUsed[1];
        MatchIni::writeExtensions(ini, used);
        MatchIni::writeDraw(ini, draw);
    }
    if (voicePresent) {
        // The voice's own language is written when it has one: always without a
        // scoreboard language (the file as it always was), otherwise only when it was read
        // from the file or differs from the scoreboard's.
        const bool ownLanguage = voiceLanguageSet || !languagePresent || voice.language != voiceOf(language);
        // For example, with Dutch as the scoreboard language, a Dutch voice and no "Langue" read
        // from "VOIX", ownLanguage is false. The key is left out, and reading the file again makes
        // the voice follow the scoreboard once more.
        VoiceIni::write(ini, voice, ownLanguage);
    }
    if (languagePresent)
        ini.writeString(Langue, QStringLiteral("Langue"), languageCode(language));
}
