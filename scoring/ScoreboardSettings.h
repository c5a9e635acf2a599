#pragma once
// The scoreboard's settings file, "FeuilleMatch.ini" beside the backup, as one plain value
// with one reader and one writer: the remote's key codes, the players' names, their
// cumulative times, the timing mode, the server to send sheets to, and the three optional
// sections "CLUB" (live publishing), "MATCH" (the rules and the shot clock) and "VOIX"
// (the voice) and "LANGUE" (the language of the texts the operator reads).
//
// An optional section is written only once the file held it or the operator set it, so a
// file written before those features existed is written back byte for byte as it was.
#include "Language.h"
#include "MatchRules.h"
#include "VoiceSettings.h"

#include <QString>
#include <QtGlobal>

class IniFile;

// Where and whether the scoreboard publishes live ("CLUB").
struct ClubSettings {
    static constexpr quint16 DefaultPort = 8080;
    QString serveur, table, cle;
    quint16 port = DefaultPort;
    bool direct = false;
    bool competition = false;   // the table takes the matches the club server assigns it
    bool operator==(const ClubSettings &o) const
    {
        return serveur == o.serveur && table == o.table && cle == o.cle && port == o.port && direct == o.direct
            && competition == o.competition;
    }
    bool operator!=(const ClubSettings &o) const { return !(*this == o); }
};

// The actions the remote's buttons can be learned for.
enum class RemoteKey { Plus, Moins, OK, Chrono, Prolongation };

// The timing mode of the two clock buttons.
enum class TimingMode { Off = 0, Run = 1, RunAndTotals = 2 };

struct ScoreboardSettings {
    static QString defaultHost() { return QStringLiteral("192.168.1.20"); }
    static constexpr quint16 DefaultKeyProlongation = 115; // F4

    // "REMOTE": Windows virtual-key codes, 16 bits (the low 16 bits of what the file holds)
    quint16 keyPlus = 37, keyMoins = 39, keyOK = 38, keyChrono = 40;
    quint16 keyProlongation = DefaultKeyProlongation; // written with the "MATCH" section
    // "JOUEURS"
    QString names[2] = {QStringLiteral("Joueur 1"), QStringLiteral("Joueur 2")};
    // "TEMPS": milliseconds, kept to 32 bits in the file; the timing mode
    qint64 chrono[2] = {0, 0};
    TimingMode timing = TimingMode::Off;
    // "WIFI": as the operator typed them; the port is read when sending
    QString host = defaultHost();
    QString port = QStringLiteral("50000");
    // "CLUB"
    bool clubPresent = false;
    ClubSettings club;
    // "MATCH", with the extensions each player has used in the match in progress
    bool matchPresent = false;
    MatchSettings match;
    qint32 extensionsUsed[2] = {0, 0};
    DrawDecision draw;             // the knockout's tie-break, the referee's decision
    // "VOIX"
    bool voicePresent = false;
    VoiceSettings voice;
    // True when "VOIX" holds its own "Langue": the voice then keeps it, whatever the
    // scoreboard's language; otherwise it speaks the scoreboard's language.
    bool voiceLanguageSet = false;
    // "LANGUE": the language of every text on the screen and on the printed sheet, French
    // when the section is absent. Files keep their one French format whatever it is.
    bool languagePresent = false;
    Language language = Language::French;

    // The scoreboard's language, chosen by the operator: from then on the file holds it,
    // and the voice follows it unless "VOIX" names a language of its own.
    void setLanguage(Language l);

    quint16 key(RemoteKey k) const;
    void setKey(RemoteKey k, quint16 code);

    // Missing, empty or unreadable values give the defaults; nothing is reported.
    void read(const IniFile &ini);
    // Every key the file is to hold, in the order of the file's sections.
    void write(IniFile &ini) const;
};
