/*
 * Keeps one table row per language (code, own name, decimal separator, date format, Qt language
 * and territory), and every lookup reads that table. languageFromAcceptLanguage cuts a browser
 * header into tagged items and scores each with quality() in thousandths. It then keeps the item
 * with the highest score.
 */
#include "Language.h"

#include <QByteArray>
#include <QList>

#include <algorithm>

namespace {
struct Info {
    Language language;
    const char *code;
    const char *name;       // UTF-8
    const char *decimal;
    const char *date;
    QLocale::Language qtLanguage;
    QLocale::Territory territory;
};

constexpr Info kInfo[] = {
    {Language::French, "fr", "Français", ",", "dd/MM/yyyy", QLocale::French, QLocale::France},
    {Language::Dutch, "nl", "Nederlands", ",", "dd-MM-yyyy", QLocale::Dutch, QLocale::Netherlands},
    {Language::German, "de", "Deutsch", ",", "dd.MM.yyyy", QLocale::German, QLocale::Germany},
    {Language::English, "en", "English", ".", "dd/MM/yyyy", QLocale::English, QLocale::UnitedKingdom},
};

const Info &info(Language language)
{
    for (const Info &i : kInfo)
        if (i.language == language)
            return i;
    // A value that matches no row gets the first row, French.
    return kInfo[0];
}

// A quality value of RFC 9110: "1", "1.000", "0", "0.8", "0.125"; -1 when unreadable.
int quality(QByteArrayView v)
{
    // "1.000" and "0.125" are the longest forms, with three decimals, so more than 5 characters
    // cannot be a quality.
    if (v.isEmpty() || v.size() > 5 || (v[0] != '0' && v[0] != '1'))
        return -1;
    int thousandths = (v[0] - '0') * 1000;
    if (v.size() > 1) {
        if (v[1] != '.')
            return -1;
        int scale = 100;
        // Each decimal is worth 100, then 10, then 1 thousandth: "0.8" gives 800, "0.125" gives
        // 125. "1.5" gives 1500 and is refused below.
        for (qsizetype i = 2; i < v.size(); ++i, scale /= 10) {
            if (v[i] < '0' || v[i] > '9')
                return -1;
            thousandths += (v[i] - '0') * scale;
        }
    }
    return thousandths > 1000 ? -1 : thousandths;
}
} // namespace

QString languageCode(Language language)
{
    return QString::fromLatin1(info(language).code);
}

QString languageName(Language language)
{
    return QString::fromUtf8(info(language).name);
}

std::optional<Language> languageFromCode(QStringView code)
{
    // The primary subtag: "nl" of "nl-BE" or "nl_BE".
    qsizetype end = 0;
    while (end < code.size() && code[end] != u'-' && code[end] != u'_')
        ++end;
    // Trimming after the cut lets " nl-BE" still give "nl".
    const QStringView primary = code.left(end).trimmed();
    for (const Info &i : kInfo)
        if (primary.compare(QLatin1String(i.code), Qt::CaseInsensitive) == 0)
            return i.language;
    return std::nullopt;
}

QString decimalPoint(Language language)
{
    return QString::fromLatin1(info(language).decimal);
}

QString dateFormat(Language language)
{
    return QString::fromLatin1(info(language).date);
}

QLocale languageLocale(Language language)
{
    const Info &i = info(language);
    return QLocale(i.qtLanguage, i.territory);
}

std::optional<Language> languageFromAcceptLanguage(QByteArrayView header)
{
    struct Item {
        std::optional<Language> language;   // nothing: "*"
        int quality;
    };
    QList<Item> items;
    bool frenchRefused = false;
    // A head is at most 16 KiB; a longer header than this is no browser's.
    const QByteArray text = header.first(std::min<qsizetype>(header.size(), 4096)).toByteArray();
    for (const QByteArray &item : text.split(',')) {
        const QList<QByteArray> parts = item.split(';');
        const QByteArray tag = parts.first().trimmed();
        if (tag.isEmpty())
            continue;
        // With no "q=" an item counts as 1000. When several are given the last wins, and an
        // unreadable one gives -1.
        int q = 1000;
        for (qsizetype k = 1; k < parts.size(); ++k) {
            const QByteArray p = parts[k].trimmed();
            if (p.startsWith("q=") || p.startsWith("Q="))
                q = quality(QByteArrayView(p).sliced(2));
        }
        if (tag == "*") {
            items.append({std::nullopt, q});
            continue;
        }
        const std::optional<Language> l = languageFromCode(QString::fromLatin1(tag));
        if (!l)
            continue;
        // Only a French tag whose quality reads as zero ("fr;q=0", "fr;q=0.0") refuses French.
        if (q == 0 && *l == Language::French)
            frenchRefused = true;
        items.append({l, q});
    }
    std::optional<Language> best;
    int bestQuality = 0;   // q=0 refuses, an unreadable quality (-1) too
    for (const Item &i : items) {
        // "*" stands for French, so it cannot bring French back once French is refused: "fr;q=0,*"
        // gives nothing.
        if (!i.language && frenchRefused)
            continue;
        // The strict comparison keeps the first item on a tie. Starting at 0 means q=0 and
        // unreadable items never win. For "nl-BE,nl;q=0.9,en;q=0.8", nl-BE at 1000 wins.
        if (i.quality > bestQuality) {
            best = i.language.value_or(Language::French);
            bestQuality = i.quality;
        }
    }
    return best;
}
