/*
 * Reads sheets from text lines through SheetText::read and wraps each one as a ParsedSheet. The
 * hash and frameFold both use one folding rule, so a text folded here matches what the frame
 * carries. parseFrameLines first widens the frame's bytes and then takes the same path as parse.
 */
#include "SheetParse.h"

#include <QCryptographicHash>

namespace {

// The frame's rule for one UTF-16 code unit.
inline char frameUnit(QChar c)
{
    // Example: 'A' (0x41) stays 'A', while 'é' (0xE9) and each half of a surrogate pair become
    // '?'.
    return c.unicode() < 0x80 ? char(c.unicode()) : '?';
}

} // namespace

QByteArray ParsedSheet::hash() const
{
    QByteArray folded;
    for (const QString &line : lines) {
        for (QChar c : line)
            folded += frameUnit(c);
        // Every line, the last included, ends with LF before hashing, unlike rawText, which only
        // joins.
        folded += '\n';
    }
    return QCryptographicHash::hash(folded, QCryptographicHash::Sha256).toHex();
}

SheetParseResult SheetParse::parse(const QStringList &lines)
{
    SheetText::ReadResult read = SheetText::read(lines, SheetText::ReadMode::Sheets);
    SheetParseResult out;
    out.skippedLines = read.skippedLines;
    out.sheets.reserve(read.sheets.size());
    for (ScoreSheet &s : read.sheets)
        out.sheets.append(ParsedSheet(std::move(s)));
    return out;
}

SheetParseResult SheetParse::parseFrameLines(const QList<QByteArray> &lines)
{
    QStringList text;
    text.reserve(lines.size());
    for (const QByteArray &l : lines)
        text << QString::fromLatin1(l);
    return parse(text);
}

QString SheetParse::frameFold(QStringView text)
{
    // There is one output unit per input unit, so the result has the same length as the input.
    QString out(text.size(), Qt::Uninitialized);
    QChar *to = out.data();
    for (QChar c : text)
        *to++ = QLatin1Char(frameUnit(c));
    return out;
}
