/*
 * Keeps one QTranslator for each non-French language that has a file, and uses it to give texts in
 * a language. ztr() reads the registered catalogue and resolves currentLanguage(): this thread's
 * LanguageScope if one is open, otherwise the process language. It falls back to the French
 * source, with %n replaced. The registered catalogue is not owned, so it must outlive its use; its
 * destructor unregisters it only if it is still the registered one.
 */
#include "Translation.h"

#include <QCoreApplication>
#include <QTranslator>

#include <atomic>

namespace {
// Read on every ztr() call from any thread; null means every text stays French.
std::atomic<const Catalogue *> g_catalogue{nullptr};
std::atomic<int> g_processLanguage{int(Language::French)};
// -1: no scope on this thread.
thread_local int t_language = -1;

int indexOf(Language language)
{
    // The translator array is indexed by the enum's integer value.
    return int(language);
}
} // namespace

Catalogue::Catalogue(const QString &name, const QString &folder)
{
    for (Language l : allLanguages) {
        if (l == Language::French)
            continue;
        auto t = std::make_unique<QTranslator>();
        // A file that fails to load leaves the slot null, so loaded() is false and text() falls
        // back to French.
        if (t->load(folder + u'/' + name + u'_' + languageCode(l) + QStringLiteral(".qm")))
            m_translators[size_t(indexOf(l))] = std::move(t);
    }
}

Catalogue::~Catalogue()
{
    // This clears the pointer only when this object is the registered catalogue; another
    // registered catalogue is left in place.
    if (g_catalogue.load() == this)
        g_catalogue.store(nullptr);
}

bool Catalogue::loaded(Language language) const
{
    return language == Language::French || m_translators[size_t(indexOf(language))] != nullptr;
}

QString Catalogue::text(Language language, const char *context, const char *source,
                        const char *disambiguation, int n) const
{
    if (language != Language::French) {
        if (const QTranslator *t = m_translators[size_t(indexOf(language))].get()) {
            const QString s = t->translate(context, source, disambiguation, n);
            // QTranslator gives an empty string for an untranslated text, which then falls through
            // to the French source.
            if (!s.isEmpty())
                return s;
        }
    }
    QString s = QString::fromUtf8(source);
    // As QCoreApplication::translate() does with an untranslated plural text.
    if (n >= 0 && s.contains(QLatin1String("%n")))
        s.replace(QLatin1String("%n"), QString::number(n));
    return s;
}

bool Catalogue::install(Language language)
{
    if (language == Language::French)
        return true;
    QTranslator *t = m_translators[size_t(indexOf(language))].get();
    // Returns false when that language's file was not loaded or the installation fails.
    return t && QCoreApplication::installTranslator(t);
}

void Catalogue::uninstall()
{
    for (const std::unique_ptr<QTranslator> &t : m_translators)
        if (t)
            QCoreApplication::removeTranslator(t.get());
}

void setTextCatalogue(const Catalogue *catalogue)
{
    g_catalogue.store(catalogue);
}

void setProcessLanguage(Language language)
{
    g_processLanguage.store(indexOf(language));
}

Language processLanguage()
{
    return Language(g_processLanguage.load());
}

Language currentLanguage()
{
    return t_language >= 0 ? Language(t_language) : processLanguage();
}

// The outer language is saved so that nested scopes restore it when destroyed; scopes must end in
// reverse order on the same thread.
LanguageScope::LanguageScope(Language language) : m_previous(t_language)
{
    t_language = indexOf(language);
}

LanguageScope::~LanguageScope()
{
    t_language = m_previous;
}

QString ztr(const char *context, const char *source, const char *disambiguation, int n)
{
    const Catalogue *c = g_catalogue.load();
    if (c)
        return c->text(currentLanguage(), context, source, disambiguation, n);
    // With no catalogue, the result is the same French fallback that Catalogue::text() gives.
    QString s = QString::fromUtf8(source);
    if (n >= 0 && s.contains(QLatin1String("%n")))
        s.replace(QLatin1String("%n"), QString::number(n));
    return s;
}
