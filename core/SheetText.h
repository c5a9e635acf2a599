#pragma once
// The text form of a score sheet: a header entry "name1<TAB>name2<TAB>dd/mm/yyyy hh:nn<CR>"
// and one entry "pts1<TAB>pts2<CR>" per inning row (a null is an empty field). The
// scoreboard writes it into the history and the print file, and sends it over the network;
// the print program and the club server read it back with read() below.
#include "Sheet.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace SheetText {
// The user's date and time separators, read from the locale's short formats
// ("/" and ":" for French); empty when the format has none.
QString dateSeparator(const QLocale &locale);
QString timeSeparator(const QLocale &locale);
QString formatStamp(const QDateTime &when, const QLocale &locale); // "dd/mm/yyyy hh:nn"
QString headerEntry(const QString &name1, const QString &name2, const QDateTime &when,
                    const QLocale &locale);
QString rowEntry(const QString &pts1Text, const QString &pts2Text);
// The warning shown once the history holds more than 2000 entries.
QString historyWarning(const QString &historyPath, int count);
constexpr int HistoryWarningThreshold = 2000;

// --- reading ------------------------------------------------------------------------------
// One reader for every copy of the text form: the print file, the history file (its
// entries, with the empty ones its own CRs make), a frame of sheets (its lines, each with
// the CR of its entry, "?" for every letter outside ASCII).
//
// A line is a header "name1<TAB>name2<TAB>date" or an inning "pts1<TAB>pts2", a field empty
// while that player has not played; the CRs and LFs that end a line and the empty lines
// are passed over. Points are decimal, with an optional sign and spaces around them, within
// 32 bits.
enum class ReadMode {
    // A print file: one sheet. Its first line is the header (the names, then the date if
    // any; names and date without the spaces around them), every other line an inning; a
    // line that is not is refused, with its number in the French error.
    OneSheet,
    // A history or a frame: sheets one after the other. A header is known by its date
    // (day, month, year, hour, minute, with any separators or none); a line that is
    // neither a header nor an inning of a sheet is counted and passed over.
    Sheets,
};

struct ReadResult {
    QList<ScoreSheet> sheets;
    int skippedLines = 0; // Sheets: the lines passed over, empty ones aside
    QString error;        // OneSheet: why the text is not a sheet; empty when it is one
};

ReadResult read(const QStringList &lines, ReadMode mode);
// A print file's bytes: decoded as the line list reads a file (its byte-order mark, else
// Windows-1252), cut into lines as an editor numbers them (a run of CRs before an LF, an
// LF, or a run of CRs ends one line; a NUL ends the text), then read as one sheet.
ReadResult readPrintFile(const QByteArray &bytes);
// The date of a header, "05/03/2016 14:05" with any separators or none: false when the text
// has not that shape; *when is invalid when it has the shape of no real date ("31/02/2016").
bool parseStamp(const QString &text, QDateTime *when);
}
