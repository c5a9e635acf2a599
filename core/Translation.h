#pragma once
// The texts of a program in the four languages (Language.h). French is the source text
// written in the code; a language's texts come from its catalogue "<name>_<code>.qm",
// compiled at build time from the .ts file kept in the repository and built into the
// program (cmake/ZelvanoTranslations.cmake puts it under ":/i18n/"). A text that has no
// translation, or a catalogue that is missing, gives the French text: never an empty one.
//
// A program with one language for all its texts (the scoreboard, the print program)
// installs that language's translator (Catalogue::install) and writes tr() in its QObject
// classes as usual. A server answering many people at once (the club server) loads the
// catalogue once and asks for each text in the language of the answer being written:
//     ztr("Pages", "Tables en direct")
// gives the text in currentLanguage(): the language of the request being answered on this
// thread (a LanguageScope around the answer), otherwise the process's language (its
// --langue, French by default), which its console messages follow. lupdate reads ztr()
// as QCoreApplication::translate() (-tr-function-alias translate+=ztr).
#include "Language.h"

#include <QString>

#include <array>
#include <memory>

class QTranslator;

class Catalogue {
public:
    // Loads "<folder>/<name>_<code>.qm" for Dutch, German and English; French needs none.
    explicit Catalogue(const QString &name, const QString &folder = QStringLiteral(":/i18n"));
    ~Catalogue();
    Catalogue(const Catalogue &) = delete;
    Catalogue &operator=(const Catalogue &) = delete;

    // True when the language's texts were found (always for French).
    bool loaded(Language language) const;
    // The text in `language`; the source itself (UTF-8) in French or when untranslated.
    QString text(Language language, const char *context, const char *source,
                 const char *disambiguation = nullptr, int n = -1) const;
    // Installs the language's translator in the application (QCoreApplication), for
    // tr() and QCoreApplication::translate(); nothing to install for French.
    bool install(Language language);
    // Removes whichever of its translators is installed, before another language's is.
    void uninstall();

private:
    std::array<std::unique_ptr<QTranslator>, allLanguages.size()> m_translators;
};

// The catalogue ztr() reads (none: every text stays French). Not owned.
void setTextCatalogue(const Catalogue *catalogue);
// The process's language: its --langue (French by default).
void setProcessLanguage(Language language);
Language processLanguage();
// The language of the texts being written now on this thread.
Language currentLanguage();

// The language of one answer, for the time of a scope on this thread.
class LanguageScope {
public:
    explicit LanguageScope(Language language);
    ~LanguageScope();
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;

private:
    int m_previous;
};

// A text in currentLanguage() from the catalogue set by setTextCatalogue().
QString ztr(const char *context, const char *source, const char *disambiguation = nullptr, int n = -1);
