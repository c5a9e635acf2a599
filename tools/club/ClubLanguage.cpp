/*
 * Keeps the club server's language state: one catalogue loaded once and, per thread, the return
 * path and whether the language menu is offered. A Scope sets both for the time of one answer and
 * its destructor restores the values it found, so nested scopes unwind in order. The file also
 * chooses a request's language, writes the cookie of a visitor's choice and keeps language links
 * on this site's own paths.
 */
#include "ClubLanguage.h"

namespace {
thread_local QString t_path = QStringLiteral("/");
thread_local bool t_menu = false;
} // namespace

namespace ClubLanguage {

const Catalogue &catalogue()
{
    static const Catalogue c(QStringLiteral("zelvano-club"));
    return c;
}

void use()
{
    setTextCatalogue(&catalogue());
}

Language ofRequest(const HttpRequest &request, std::optional<Language> fixed)
{
    if (fixed)
        return *fixed;
    // A cookie value longer than 8 bytes, or a code that is not a known language, is ignored, and
    // Accept-Language decides instead.
    const QByteArray chosen = parseCookies(request.cookie).value("langue");
    if (!chosen.isEmpty() && chosen.size() <= 8)
        if (const auto l = languageFromCode(QString::fromLatin1(chosen)))
            return *l;
    return languageFromAcceptLanguage(request.acceptLanguage).value_or(Language::French);
}

QByteArray cookieHeader(Language language)
{
    // 31536000 s is 365 days.
    return "Set-Cookie: langue=" + languageCode(language).toLatin1() + "; Path=/; SameSite=Lax; Max-Age=31536000";
}

Scope::Scope(Language language, const QString &returnPath, bool menu)
    : m_language(language), m_previousPath(t_path), m_previousMenu(t_menu)
{
    t_path = returnPath;
    t_menu = menu;
}

Scope::~Scope()
{
    t_path = m_previousPath;
    t_menu = m_previousMenu;
}

QString returnPath()
{
    return t_path;
}

bool menuOffered()
{
    return t_menu;
}

QByteArray safeReturn(const QString &path)
{
    // A path of this site only: "/..." but not "//host" nor "/\host", printable ASCII (the
    // request's own target, still percent-encoded), so the Location header stays clean.
    if (!path.startsWith(u'/') || path.startsWith(QLatin1String("//")) || path.startsWith(QLatin1String("/\\"))
        || path.size() > 2000)
        return "/";
    for (QChar c : path)
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F || c == u'\\')
            return "/";
    return path.toLatin1();
}

} // namespace ClubLanguage
