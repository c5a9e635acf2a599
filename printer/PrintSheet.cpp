/*
 * Turns the scoreboard's print file, and the match file beside it, into a Sheet ready to print.
 * loadSheet checks the path, reads at most MaxFileBytes + 1 bytes and hands them to parseSheet. It
 * then looks for a same-named .ini file and fills `match` through parseMatchInfo. Each failure
 * fills `error` and returns false before `sheet` is written.
 */
#include "PrintSheet.h"

#include "IniFile.h"
#include "SheetText.h"
#include "Translation.h"

#include <QFile>
#include <QFileInfo>

namespace PrintSheet {

bool parseSheet(const QByteArray &bytes, Sheet *sheet, QString *error)
{
    SheetText::ReadResult read = SheetText::readPrintFile(bytes);
    if (!read.error.isEmpty()) {
        *error = read.error;
        return false;
    }
    if (read.sheets.isEmpty()) {
        *error = ztr("PrintSheet", "Le fichier est vide : il n'y a rien à imprimer.");
        return false;
    }
    // Only the first sheet the reader returns is kept; any further ones are ignored.
    ScoreSheet &read0 = read.sheets.first();
    // A file with more than MaxInnings rows is refused whole rather than cut short.
    if (read0.rows.size() > size_t(MaxInnings)) {
        *error = ztr("PrintSheet", "Le fichier contient plus de %1 reprises : "
                                "ce n'est pas une feuille de match imprimable.")
                     .arg(QStringLiteral("10 000"));
        return false;
    }
    // The ScoreSheet is moved into the base part of a fresh Sheet, so `match` starts empty and
    // only loadSheet fills it afterwards.
    Sheet result;
    static_cast<ScoreSheet &>(result) = std::move(read0);
    *sheet = std::move(result);
    return true;
}

bool loadSheet(const QString &path, Sheet *sheet, QString *error)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        *error = ztr("PrintSheet", "Le fichier à imprimer \"%1\" est introuvable.").arg(path);
        return false;
    }
    if (info.isDir()) {
        *error = QStringLiteral("\"%1\" est un dossier, pas un fichier à imprimer.").arg(path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = ztr("PrintSheet", "Impossible d'ouvrir le fichier \"%1\". %2").arg(path, file.errorString());
        return false;
    }
    // Read one byte past the limit rather than trusting the size: special files have none.
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    // Asking for one byte more than allowed is what reveals an oversized file: a file of 2 MiB + 1
    // bytes returns 2,097,153 bytes and is refused.
    if (bytes.size() > MaxFileBytes) {
        *error = ztr("PrintSheet", "Le fichier \"%1\" est trop volumineux pour être une feuille de match.").arg(path);
        return false;
    }
    // The read error is checked only after the size, so an oversized file is reported as too large
    // even if the read also failed.
    if (file.error() != QFileDevice::NoError) {
        *error = ztr("PrintSheet", "Impossible de lire le fichier \"%1\". %2").arg(path, file.errorString());
        return false;
    }
    QString detail;
    if (!parseSheet(bytes, sheet, &detail)) {
        *error = ztr("PrintSheet", "Le fichier \"%1\" ne peut pas être imprimé.\n%2").arg(path, detail);
        return false;
    }
    // info.path() is the folder and completeBaseName() drops only the last suffix, so "a.b.txt"
    // looks for "a.b.ini". A match file that cannot be opened is not an error, and at most 64 KiB
    // of it are parsed.
    QFile matchFile(info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".ini"));
    if (matchFile.open(QIODevice::ReadOnly))
        sheet->match = parseMatchInfo(matchFile.read(64 * 1024));
    return true;
}

std::optional<MatchInfo> parseMatchInfo(const QByteArray &bytes)
{
    // The IniFile gets no path and is filled from the bytes, so nothing is read from disk here.
    IniFile ini{QString()};
    ini.loadFromBytes(bytes);
    return MatchIni::readPrint(ini);
}

} // namespace PrintSheet
