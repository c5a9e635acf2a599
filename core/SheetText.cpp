#include "SheetText.h"
#include "Translation.h"

#include "LineList.h"

#include <QRegularExpression>

namespace {

bool isFieldLetter(QChar c)
{
    return QStringView(u"dMyhHmszaAt").contains(c);
}

// The literal text (quotes resolved) between the first field of `fieldLetters` in a Qt
// date or time format and the field that follows it; empty when the two touch.
QString separatorAfterField(const QString &format, QStringView fieldLetters)
{
    const qsizetype n = format.size();
    qsizetype i = 0;
    bool quoted = false;
    // Find the first field of the wanted kind, skipping quoted literals.
    for (; i < n; ++i) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && fieldLetters.contains(c))
            break;
    }
    if (i >= n)
        return {};
    const QChar letter = format.at(i);
    while (i < n && format.at(i) == letter)
        ++i;

    QString literal;
    quoted = false;
    for (; i < n; ++i) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            if (i + 1 < n && format.at(i + 1) == u'\'') { // '' is one quote, in or out of quotes
                literal += c;
                ++i;
            } else {
                quoted = !quoted;
            }
            continue;
        }
        if (!quoted && isFieldLetter(c))
            return literal;
        literal += c;
    }
    return {}; // no second field: the format has no separator
}

QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

}

namespace SheetText {

QString dateSeparator(const QLocale &locale)
{
    // A short format that spells the month out ("d MMM yyyy", the C locale's) names no
    // separator for a numeric date: the slash stands in, as on a French system.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    if (format.contains(QLatin1String("MMM")))
        return QStringLiteral("/");
    return separatorAfterField(format, u"dMy");
}

QString timeSeparator(const QLocale &locale)
{
    return separatorAfterField(locale.timeFormat(QLocale::ShortFormat), u"hH");
}

QString formatStamp(const QDateTime &when, const QLocale &locale)
{
    const QDate d = when.date();
    const QTime t = when.time();
    const QString ds = dateSeparator(locale);
    const QString ts = timeSeparator(locale);
    return twoDigits(d.day()) + ds + twoDigits(d.month()) + ds
           + QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0')) + QLatin1Char(' ')
           + twoDigits(t.hour()) + ts + twoDigits(t.minute());
}

QString headerEntry(const QString &name1, const QString &name2, const QDateTime &when,
                    const QLocale &locale)
{
    return name1 + QLatin1Char('\t') + name2 + QLatin1Char('\t') + formatStamp(when, locale)
           + QLatin1Char('\r');
}

QString rowEntry(const QString &pts1Text, const QString &pts2Text)
{
    return pts1Text + QLatin1Char('\t') + pts2Text + QLatin1Char('\r');
}

QString historyWarning(const QString &historyPath, int count)
{
    return ztr("SheetText", "Le fichier historique :\r\n%1\r\ncontient %2 lignes\r\naprès la compétition en cours "
                            "faites en une copie et supprimez le de l'emplacement actuel")
        .arg(historyPath, QString::number(count));
}

// --- reading ------------------------------------------------------------------------------

namespace {

QString stripLineEnd(const QString &line)
{
    qsizetype n = line.size();
    while (n > 0 && (line.at(n - 1) == u'\r' || line.at(n - 1) == u'\n'))
        --n;
    return n == line.size() ? line : line.left(n);
}

// Decimal points with an optional sign and spaces around them, within 32 bits; an empty
// field is a null. False when the field is no such number.
bool readPoints(QStringView field, std::optional<qint32> *value)
{
    const QStringView t = field.trimmed();
    if (t.isEmpty()) {
        value->reset();
        return true;
    }
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        const bool sign = i == 0 && (c == u'-' || c == u'+') && t.size() > 1;
        if (!sign && !(c >= u'0' && c <= u'9'))
            return false;
    }
    bool ok = false;
    const int v = t.toInt(&ok, 10);
    if (!ok)
        return false;
    *value = v;
    return true;
}

// The field as an error message quotes it: a field of a broken file may be anything.
QString quoted(const QString &field)
{
    constexpr int shown = 40;
    return field.size() > shown ? field.left(shown) + QChar(0x2026) : field;
}

// An inning, or nullopt when the fields are not one; `bad` receives the first field that is
// no number.
std::optional<InningRow> readRow(const QStringList &fields, QString *bad = nullptr)
{
    if (fields.size() != 2)
        return std::nullopt;
    InningRow row;
    for (int p = 0; p < 2; ++p) {
        if (!readPoints(fields[p], &row.pts[p])) {
            if (bad)
                *bad = fields[p];
            return std::nullopt;
        }
    }
    return row;
}

ReadResult readOneSheet(const QStringList &lines)
{
    ReadResult out;
    ScoreSheet sheet;
    bool haveHeader = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = stripLineEnd(lines[i]);
        // Empty lines carry nothing: a final break, or a sheet that went through a load and
        // a save and gained one after every line.
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(u'\t');
        if (!haveHeader) {
            if (fields.size() < 2) {
                out.error = ztr("SheetText", "Ligne %1 : l'en-tête doit donner les noms des deux joueurs "
                                           "et la date, séparés par des tabulations.")
                                .arg(i + 1);
                return out;
            }
            sheet.name1 = fields[0].trimmed();
            sheet.name2 = fields[1].trimmed();
            sheet.stampText = fields.mid(2).join(u' ').trimmed();
            parseStamp(sheet.stampText, &sheet.playedAt);
            sheet.lines << line;
            haveHeader = true;
            continue;
        }
        if (fields.size() != 2) {
            out.error = ztr("SheetText", "Ligne %1 : une reprise doit donner les points des deux joueurs "
                                       "séparés par une tabulation.")
                            .arg(i + 1);
            return out;
        }
        QString bad;
        const std::optional<InningRow> row = readRow(fields, &bad);
        if (!row) {
            out.error = ztr("SheetText", "Ligne %1 : '%2' n'est pas une valeur entière correcte.")
                            .arg(i + 1)
                            .arg(quoted(bad));
            return out;
        }
        sheet.rows.push_back(*row);
        sheet.lines << line;
    }
    if (haveHeader)
        out.sheets.append(std::move(sheet));
    return out;
}

ReadResult readSheets(const QStringList &lines)
{
    ReadResult out;
    ScoreSheet *current = nullptr;
    for (const QString &raw : lines) {
        const QString line = stripLineEnd(raw);
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() == 3) {
            QDateTime when;
            if (parseStamp(fields[2], &when)) {
                ScoreSheet s;
                s.name1 = fields[0];
                s.name2 = fields[1];
                s.stampText = fields[2];
                s.playedAt = when;
                s.lines << line;
                out.sheets.append(std::move(s));
                current = &out.sheets.last();
                continue;
            }
        }
        if (current) {
            if (const std::optional<InningRow> row = readRow(fields)) {
                current->rows.push_back(*row);
                current->lines << line;
                continue;
            }
        }
        ++out.skippedLines;
    }
    return out;
}

// The lines of a text as an editor numbers them: a run of CRs followed by an LF, a lone LF
// and a lone run of CRs each end one line (the scoreboard ends every entry with CR CR LF);
// a NUL ends the text.
QStringList editorLines(QStringView text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text = text.left(nul);
    QStringList lines;
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = pos;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines.append(text.mid(pos, end - pos).toString());
        pos = end;
        while (pos < text.size() && text[pos] == u'\r')
            ++pos;
        if (pos < text.size() && text[pos] == u'\n')
            ++pos;
    }
    return lines;
}

} // namespace

bool parseStamp(const QString &text, QDateTime *when)
{
    // The separators are those of the scoreboard's regional settings: any non-digit, or none.
    static const QRegularExpression stamp(QStringLiteral(
        "^(\\d{2})\\D?(\\d{2})\\D?(\\d{4}) (\\d{2})\\D?(\\d{2})$"));
    const QRegularExpressionMatch m = stamp.match(text);
    if (!m.hasMatch()) {
        *when = QDateTime();
        return false;
    }
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    const QTime t(m.captured(4).toInt(), m.captured(5).toInt());
    *when = QDateTime(d, t);
    return true;
}

ReadResult read(const QStringList &lines, ReadMode mode)
{
    return mode == ReadMode::OneSheet ? readOneSheet(lines) : readSheets(lines);
}

ReadResult readPrintFile(const QByteArray &bytes)
{
    return readOneSheet(editorLines(LineList::decodeText(bytes)));
}

}
