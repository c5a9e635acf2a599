#pragma once
// The language of the club server's texts. One process answers many browsers, each in its
// own language: the catalogue "zelvano-club" (translations/zelvano-club_*.ts) is loaded
// once, and each answer is written in the language of its request (Translation.h: ztr()
// under a scope for the time of the answer):
// - the server's --langue, when given, for every request (no menu is then offered);
// - else the visitor's own choice, the cookie "langue" set by the pages' language menu
//   ("/langue/<code>?retour=<path>");
// - else the browser's Accept-Language (quality values honoured; nl-BE is Dutch);
// - else French.
// The console messages follow --langue (French by default). Stored data, the JSON keys
// and the federation's CSV never change with the language.
#include "HttpFront.h"
#include "Language.h"
#include "Translation.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace ClubLanguage {

// Loads the catalogue (once) and makes ztr() read it.
void use();
const Catalogue &catalogue();

// The language of a request, `fixed` being the server's --langue.
Language ofRequest(const HttpRequest &request, std::optional<Language> fixed);

// The cookie of a visitor's choice, for a year.
QByteArray cookieHeader(Language language);

// What is answered now on this thread: its language and path (for the language menu).
class Scope {
public:
    Scope(Language language, const QString &returnPath, bool menu);
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    LanguageScope m_language;
    QString m_previousPath;
    bool m_previousMenu;
};
// The path and query of the request being answered ("/" outside a request).
QString returnPath();
// Whether the pages offer the language menu (not when --langue fixes the language).
bool menuOffered();
// A path a language link may send back to: one of this site's, else "/".
QByteArray safeReturn(const QString &path);

} // namespace ClubLanguage
