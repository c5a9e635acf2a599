/*
 * Builds the match texts the screens and files show: a player's name after "de" or "d'", the
 * victory line, the match result and the notice of a refused run. In French the texts are
 * assembled here, and ofName() decides the elision through bare() and muteH(). Every other
 * language takes a whole translated template with %1 from text(), so the elision rule applies only
 * to French. result() tests the state in a fixed order: unfinished, waiting for the referee,
 * drawn, then won, with a suffix naming the tie-break.
 */
#include "MatchText.h"

#include "Translation.h"

#include <QStringList>

namespace {

// The letters of `text` without their accents, in lower case: "Hélène" gives "helene".
QString bare(const QString &text)
{
    // Form D splits an accented letter into its base letter and a non-spacing mark, and the mark
    // is then dropped: "É" becomes "E" plus an acute accent, which gives "e". Letters with no
    // decomposition, such as œ and æ, pass through unchanged.
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            out += c.toLower();
    return out;
}

// First names whose h is mute in French usage ("d'Hélène", "d'Hugo"); a name that is not
// here keeps "de" ("de Hans", "de Hakim"): an aspirated or foreign h is never elided.
bool muteH(const QString &firstName)
{
    static const QStringList names{
        QStringLiteral("helene"),   QStringLiteral("heloise"),  QStringLiteral("henri"),
        QStringLiteral("henriette"), QStringLiteral("hector"),  QStringLiteral("herve"),
        QStringLiteral("hermine"),  QStringLiteral("hilaire"),  QStringLiteral("hippolyte"),
        QStringLiteral("honore"),   QStringLiteral("honorine"), QStringLiteral("horace"),
        QStringLiteral("hortense"), QStringLiteral("hubert"),   QStringLiteral("hugo"),
        QStringLiteral("hugues"),   QStringLiteral("huguette"), QStringLiteral("hyacinthe"),
    };
    // The match is exact and against bare lower-case text, so the caller must pass bare():
    // "helene" matches, while "Hélène" or "helenes" does not.
    return names.contains(firstName);
}

bool elides(const QString &name)
{
    // "  Émile" is trimmed, then made bare as "emile"; its first letter 'e' is a vowel, so the
    // name elides.
    const QString n = bare(name.trimmed());
    // An empty or blank name never elides, so ofName() gives "de " followed by nothing.
    if (n.isEmpty())
        return false;
    const QChar c = n.at(0);
    if (QStringLiteral("aeiouyœæ").contains(c))
        return true;
    if (c != QLatin1Char('h'))
        return false;
    // The first name, before a space or a hyphen: "Hélène-Marie", "Hugo Martin".
    const QString first = n.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('-'), 0, 0);
    // "hélène-marie" gives "helene", which is listed, so the "de" elides; "hans" is not listed, so
    // "de Hans" stays.
    return muteH(first);
}

} // namespace

namespace {
QString text(Language language, const char *source)
{
    // The scope sets this thread's language only for this lookup, so ztr() uses `language` rather
    // than the request's or the process's language; the previous language returns when text()
    // returns.
    const LanguageScope scope(language);
    const auto lookup = &ztr; // the sources are the QT_TRANSLATE_NOOP()s below
    return lookup("MatchText", source, nullptr, -1);
}
} // namespace

QString MatchText::ofName(const QString &name, Language language)
{
    const QString n = name.trimmed();
    // Languages other than French receive the whole "de %1" template already translated, with no
    // elision logic applied.
    if (language != Language::French)
        return text(language, QT_TRANSLATE_NOOP("MatchText", "de %1")).arg(n);
    return elides(n) ? QStringLiteral("d'") + n : QStringLiteral("de ") + n;
}

QString MatchText::victory(const QString &name, Language language)
{
    if (language != Language::French)
        return text(language, QT_TRANSLATE_NOOP("MatchText", "Victoire de %1")).arg(name.trimmed());
    // ofName() trims the name and uses French by default, which matches this branch.
    return QStringLiteral("Victoire ") + ofName(name);
}

QString MatchText::result(const MatchState &st, const QString &name1, const QString &name2, Language language)
{
    // An unfinished match with furtherInnings set is a tie going to extra innings; refereePending
    // is looked at only once finished() holds.
    if (!st.finished())
        return st.furtherInnings ? text(language, QT_TRANSLATE_NOOP("MatchText", "Match nul : reprises supplémentaires"))
                                 : text(language, QT_TRANSLATE_NOOP("MatchText", "Match en cours"));
    if (st.refereePending)
        return text(language, QT_TRANSLATE_NOOP("MatchText", "Match nul : l'arbitre désigne le vainqueur"));
    if (st.winner < 0)
        return text(language, QT_TRANSLATE_NOOP("MatchText", "Match nul"));
    // A negative winner was handled above as a draw; 0 picks name1, and any other value picks
    // name2.
    const QString v = victory(st.winner == 0 ? name1 : name2, language);
    if (st.decidedBy == TieBreak::FurtherInnings)
        return v + text(language, QT_TRANSLATE_NOOP("MatchText", " (reprises supplémentaires)"));
    if (st.decidedBy == TieBreak::Referee)
        return v + text(language, QT_TRANSLATE_NOOP("MatchText", " (décision de l'arbitre)"));
    return v;
}

QString MatchText::matchOver(Language language)
{
    return text(language, QT_TRANSLATE_NOOP("MatchText", "Match terminé"));
}

QString MatchText::runRefused(const MatchState &st, Language language)
{
    if (st.finished())
        return matchOver(language);
    // The count shown is the one of the player to play; an empty optional is shown as 0.
    const std::optional<qint64> left = st.remaining[st.playerToPlay];
    return text(language, QT_TRANSLATE_NOOP("MatchText", "Série impossible : reste %1")).arg(left.value_or(0));
}
