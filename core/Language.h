#pragma once
// The languages of Zelvano's texts: French (the source of every text, and the default),
// Dutch, German and English, with what goes with each: its code ("fr", "nl", "de", "en"),
// its own name for a menu, its decimal separator and its short numeric date. A program
// that shows texts (the scoreboard, the print program, the club server) picks one of these
// and nothing else; every file it writes stays in its one French format, whatever the
// language.
#include <QByteArrayView>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

enum class Language { French, Dutch, German, English };

inline constexpr std::array<Language, 4> allLanguages{Language::French, Language::Dutch, Language::German,
                                                      Language::English};

// "fr", "nl", "de", "en".
QString languageCode(Language language);
// The language's own name, for a menu: "Français", "Nederlands", "Deutsch", "English".
QString languageName(Language language);
// A code as a person or a browser writes it: "nl", "NL", "nl-BE", "nl_BE" are Dutch;
// anything else is none of ours.
std::optional<Language> languageFromCode(QStringView code);
// The decimal separator of numbers such as averages: "," in French, Dutch and German,
// "." in English.
QString decimalPoint(Language language);
// The short numeric date: "05/03/2016" in French and English, "05-03-2016" in Dutch,
// "05.03.2016" in German (a QDateTime format; add " HH:mm" for the time).
QString dateFormat(Language language);
// The locale of the language (fr_FR, nl_NL, de_DE, en_GB), for what Qt formats itself.
QLocale languageLocale(Language language);

// The language a browser asks for first among ours, from its Accept-Language header
// ("nl-BE,nl;q=0.9,en;q=0.8"): the highest quality value wins, the first one listed on a
// tie; q=0 refuses a language; "*" stands for French. Nothing when it asks for none of
// ours (the caller then keeps French).
std::optional<Language> languageFromAcceptLanguage(QByteArrayView header);
