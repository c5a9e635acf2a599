#pragma once
// The score sheet as the scoreboard hands it to us: its print file, read by the sheet's one
// reader (SheetText::readPrintFile: a header line with the two names and the date, then
// one line per inning), and the match file beside it with the rules and the result of a
// refereed match (MatchIni's print part).
#include "MatchIni.h"
#include "Sheet.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace PrintSheet {

using MatchInfo = MatchIni::PrintInfo;

struct Sheet : ScoreSheet {
    std::optional<MatchInfo> match; // absent when the match was played without rules
};

// Beyond these a file is no score sheet we are willing to lay out.
constexpr int MaxInnings = 10000;
constexpr qint64 MaxFileBytes = 2 * 1024 * 1024;

// On failure `error` receives a French sentence naming the faulty line.
bool parseSheet(const QByteArray &bytes, Sheet *sheet, QString *error);
// Reads and parses the file; `error` names the file and the reason. The match file beside
// it ("tmp.ini" beside "tmp.txt") is read too when it exists; a missing or unreadable one
// only leaves `match` empty.
bool loadSheet(const QString &path, Sheet *sheet, QString *error);
// The match file's bytes; nullopt when its "MATCH" section holds none of our keys.
std::optional<MatchInfo> parseMatchInfo(const QByteArray &bytes);

} // namespace PrintSheet
