/*
 * Turns the bytes of a player CSV file into comp::Player records, or into a French report of what
 * is wrong with it. parse first decodes the bytes with decode, picks the separator from the header
 * line and splits every line with split. It maps header names to columns through fold and
 * validates each later line into a player. The outcome is all or nothing: a single faulty line
 * clears the list and only the report is returned.
 */
#include "PlayerImport.h"
#include "Translation.h"

#include "Ansi.h"
#include "MatchRules.h"

#include <QStringDecoder>

namespace PlayerImport {
namespace {

// One line cut at `sep`, with "..." quoting ("" inside for a quote). False when a quote
// is not closed.
bool split(const QString &line, QChar sep, QStringList *out)
{
    // Quoting opens only at the start of a field. Text after a closing quote is still appended to
    // the same field, and every field is trimmed, including spaces kept inside quotes. For
    // example, `"a""b" ; c` gives `a"b` and `c`.
    out->clear();
    QString cur;
    bool quoted = false, wasQuoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < line.size() && line[i + 1] == u'"') {
                    cur += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cur += c;
            }
        } else if (c == u'"' && cur.trimmed().isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
            cur.clear();
        } else if (c == sep) {
            *out << cur.trimmed();
            cur.clear();
            // The next field may open a quote again.
            wasQuoted = false;
        } else {
            cur += c;
        }
    }
    if (quoted)
        return false;
    *out << cur.trimmed();
    return true;
}

QString decode(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    // A stateless decoder reports invalid UTF-8 through hasError. Only then is the whole file
    // decoded again with Ansi::decode.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString s = utf8.decode(bytes);
    if (!utf8.hasError())
        return s;
    return Ansi::decode(bytes);
}

QString fold(const QString &s)
{
    // Column names compared without case or accents ("Prénom", "PRENOM", "prenom").
    QString out;
    // NFD splits "é" into "e" plus a non-spacing accent, which is dropped, so "Prénom" folds to
    // "prenom". simplified also collapses runs of blanks.
    for (QChar c : s.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            out += c.toLower();
    return out.simplified();
}

} // namespace

QString parse(const QByteArray &bytes, QList<comp::Player> *players)
{
    players->clear();
    // Both LF and CRLF files split here, since a trailing '\r' is chopped from each line.
    QStringList lines = decode(bytes).split(u'\n');
    for (QString &l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);
    // Only trailing blank lines go, so inner line numbers still match the file.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return ztr("PlayerImport", "Le fichier est vide.");
    const QString head = lines.first();
    // ';' wins when the header has one and at least as many as ','. "Nom,Prénom;Club" has one of
    // each and so gives ';'. A header with neither falls back to ','.
    const QChar sep = head.count(u';') >= head.count(u',') && head.contains(u';') ? QChar(u';') : QChar(u',');
    QStringList cols;
    if (!split(head, sep, &cols))
        return ztr("PlayerImport", "Ligne 1 : guillemet non refermé.");
    int nom = -1, prenom = -1, licence = -1, club = -1;
    QList<QPair<int, QString>> averages;   // column -> discipline
    const QStringList disciplines = MatchSettings::disciplines();
    for (int i = 0; i < cols.size(); ++i) {
        const QString f = fold(cols[i]);
        if (f == QLatin1String("nom"))
            nom = i;
        else if (f == QLatin1String("prenom"))
            prenom = i;
        else if (f == QLatin1String("licence") || f == QLatin1String("n° licence") || f == QLatin1String("no licence"))
            licence = i;
        else if (f == QLatin1String("club"))
            club = i;
        else if (f.startsWith(QLatin1String("moyenne "))) {
            // Eight characters skip "moyenne ". The rest is compared to each folded known
            // discipline, and the last match wins.
            const QString d = f.mid(8).trimmed();
            QString found;
            for (const QString &known : disciplines)
                if (fold(known) == d)
                    found = known;
            // The custom discipline cannot take an imported average, so it is refused like an
            // unknown one and left out of the list shown.
            if (found.isEmpty() || found == MatchSettings::personnalise()) {
                QStringList known = disciplines;
                known.removeAll(MatchSettings::personnalise());
                return ztr("PlayerImport", "Ligne 1 : colonne « %1 » : discipline inconnue (connues : %2).")
                    .arg(cols[i], known.join(QStringLiteral(", ")));
            }
            averages.append({i, found});
        }
    }
    if (nom < 0)
        return ztr("PlayerImport", "Ligne 1 : la première ligne doit nommer les colonnes, dont « Nom » "
                              "(par ex. Nom;Prénom;Licence;Club;Moyenne Libre).");
    QStringList faults;
    // n starts at 1 to skip the header, and n + 1 is the line number in the file.
    for (int n = 1; n < lines.size(); ++n) {
        const QString &line = lines[n];
        if (line.trimmed().isEmpty())
            continue;
        const QString where = ztr("PlayerImport", "Ligne %1 : ").arg(n + 1);
        QStringList f;
        if (!split(line, sep, &f)) {
            faults << where + ztr("PlayerImport", "guillemet non refermé.");
            continue;
        }
        // Fewer fields than columns are accepted. f.value yields an empty string for missing ones,
        // which counts as no average or as an empty name.
        if (f.size() > cols.size()) {
            faults << where + ztr("PlayerImport", "%1 champs pour %2 colonnes (séparateur « %3 » dans un champ sans guillemets ?).")
                                  .arg(f.size()).arg(cols.size()).arg(sep);
            continue;
        }
        comp::Player p;
        const QString name = f.value(nom);
        if (name.isEmpty()) {
            faults << where + ztr("PlayerImport", "le nom est vide.");
            continue;
        }
        if (prenom >= 0) {
            p.lastName = name;
            p.firstName = f.value(prenom);
        } else {
            const comp::SplitName s = comp::splitName(name);
            p.lastName = s.lastName;
            p.firstName = s.firstName;
        }
        p.licence = licence >= 0 ? f.value(licence) : QString();
        p.club = club >= 0 ? f.value(club) : QString();
        if (p.lastName.size() > 100 || p.firstName.size() > 100 || p.licence.size() > 30 || p.club.size() > 100) {
            faults << where + ztr("PlayerImport", "un champ est trop long (nom, prénom et club : 100 caractères, licence : 30).");
            continue;
        }
        bool bad = false;
        for (const auto &[col, discipline] : averages) {
            const QString v = f.value(col);
            if (v.isEmpty())
                continue;
            qint32 t = 0;
            // Averages beyond comp::maxReference are refused as unreadable. Only the first bad
            // average of a line is reported.
            if (!comp::parseAverage(v, &t) || t > comp::maxReference) {
                faults << where + ztr("PlayerImport", "moyenne en %1 « %2 » illisible (attendu par ex. 2,345 ou 2.345).")
                                      .arg(discipline, v);
                bad = true;
                break;
            }
            p.referenceAverage.insert(discipline, t);
        }
        if (!bad)
            players->append(p);
    }
    if (!faults.isEmpty()) {
        players->clear();
        // With 25 faults, the first 20 are joined by spaces and "… et 5 autres lignes fautives."
        // is appended.
        const int shown = std::min<int>(int(faults.size()), 20);
        QString report = ztr("PlayerImport", "Rien n'a été importé. ") + faults.mid(0, shown).join(u' ');
        if (faults.size() > shown)
            report += ztr("PlayerImport", " … et %1 autres lignes fautives.").arg(faults.size() - shown);
        return report;
    }
    // A file with only a header, or only blank data lines, ends here.
    if (players->isEmpty())
        return ztr("PlayerImport", "Aucun joueur dans le fichier.");
    return QString();
}

} // namespace PlayerImport
