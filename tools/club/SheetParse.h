#pragma once
// The sheets the club receives, read by the one reader of the text form (SheetText::read,
// its sheets one after another: a history file or a frame), with what the club keeps of
// them besides: the text as it came, and the hash that identifies a sheet whichever way it
// came.
#include "SheetText.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct ParsedSheet : ScoreSheet {
    ParsedSheet() = default;
    explicit ParsedSheet(ScoreSheet &&sheet) : ScoreSheet(std::move(sheet)) {}

    // The raw text kept with the sheet: its lines joined by LF.
    QString rawText() const { return lines.join(QLatin1Char('\n')); }
    // The hex SHA-256 that identifies the sheet whatever way it came: accented letters
    // folded to "?" as the network frame carries them, empty lines and CRs left out.
    QByteArray hash() const;
};

struct SheetParseResult {
    QList<ParsedSheet> sheets;
    int skippedLines = 0;   // non-empty lines that are neither a header nor a row
};

namespace SheetParse {
SheetParseResult parse(const QStringList &lines);
// The lines of a frame as the parser hands them out (ASCII, "?" for the rest).
SheetParseResult parseFrameLines(const QList<QByteArray> &lines);
// A text as the network frame carries it: every UTF-16 code unit outside ASCII becomes
// "?" (so a character outside the BMP gives two).
QString frameFold(QStringView text);
}
