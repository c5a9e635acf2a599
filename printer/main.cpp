// ZelvanoPrn: prints the score sheet that the scoreboard hands over in its print file.
//
//   ZelvanoPrn FILE                 shows the sheet in a print preview, from which it is
//                                   printed or saved as PDF
//   ZelvanoPrn --pdf OUT.pdf FILE   writes the sheet as a PDF file, without any window
//   --langue fr|nl|de|en            the language of the sheet and the messages (French by
//                                   default); the scoreboard passes its own
//
// Exit code 0 on success, 2 when the file cannot be read or printed or the arguments are wrong.
#include "PrintSheet.h"
#include "SheetPainter.h"
#include "Translation.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QTranslator>

#include <algorithm>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int ExitFailure = 2;

QString usage()
{
    return ztr("ZelvanoPrn", "Utilisation : ZelvanoPrn [--langue fr|nl|de|en] [--pdf SORTIE.pdf] FICHIER");
}

QString help()
{
    return ztr("ZelvanoPrn",
               "  ZelvanoPrn FICHIER                montre la feuille dans un aperçu, d'où l'imprimer\n"
               "                                    ou l'enregistrer en PDF\n"
               "  ZelvanoPrn --pdf SORTIE.pdf FICHIER  écrit la feuille en PDF, sans fenêtre\n"
               "  --langue fr|nl|de|en              la langue de la feuille (français par défaut)\n"
               "  ZelvanoPrn --help                 affiche cette aide");
}

QPageLayout sheetLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

QString documentTitle(const PrintSheet::Sheet &sheet)
{
    QString title = ztr("ZelvanoPrn", "Feuille de match");
    if (!sheet.name1.isEmpty() || !sheet.name2.isEmpty())
        title += QStringLiteral(" – %1 / %2").arg(sheet.name1, sheet.name2);
    return title;
}

void printError(const QString &message)
{
    std::fprintf(stderr, "ZelvanoPrn : %s\n", message.toLocal8Bit().constData());
}

int writePdf(const QString &outPath, const QString &inPath)
{
    PrintSheet::Sheet sheet;
    QString error;
    if (!PrintSheet::loadSheet(inPath, &sheet, &error)) {
        printError(error);
        return ExitFailure;
    }
    // Written aside and renamed into place: a failed run never leaves half a PDF.
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly)) {
        printError(ztr("ZelvanoPrn", "Impossible de créer le fichier \"%1\". %2").arg(outPath, out.errorString()));
        return ExitFailure;
    }
    bool painted;
    {
        QPdfWriter writer(&out);
        writer.setPageLayout(sheetLayout());
        writer.setTitle(documentTitle(sheet));
        writer.setCreator(QStringLiteral("ZelvanoPrn"));
        painted = SheetPainter::render(writer, sheet);
    }
    if (!painted || !out.commit()) {
        printError(ztr("ZelvanoPrn", "Impossible d'écrire le fichier \"%1\". %2").arg(outPath, out.errorString()));
        return ExitFailure;
    }
    return EXIT_SUCCESS;
}

// Qt's own texts of the preview in the sheet's language.
void installQtTranslations(QApplication &app, Language language)
{
    const QLocale locale = languageLocale(language);
    QLocale::setDefault(locale);
    if (language == Language::English)
        return; // Qt's source texts
    auto *qt = new QTranslator(&app);
    // The system's Qt translations, or those shipped beside the program.
    const QStringList folders = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                 QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    for (const QString &folder : folders) {
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            app.installTranslator(qt);
            return;
        }
    }
}

int failInWindow(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, ztr("ZelvanoPrn", "Erreur"), message, QMessageBox::Ok);
    box.exec();
    return ExitFailure;
}

int preview(const QString &inPath)
{
    PrintSheet::Sheet sheet;
    QString error;
    if (!PrintSheet::loadSheet(inPath, &sheet, &error))
        return failInWindow(error);

    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(sheetLayout());
    printer.setDocName(documentTitle(sheet));
    printer.setCreator(QStringLiteral("ZelvanoPrn"));

    QPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(documentTitle(sheet));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&sheet](QPrinter *target) {
        SheetPainter::render(*target, sheet, target->fromPage(), target->toPage());
    });
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableSize();
        dialog.resize(std::min(room.width(), room.height() * 3 / 4), room.height() * 9 / 10);
    }
    dialog.exec();
    return EXIT_SUCCESS;
}

// "--langue CODE" taken out of the arguments: the language, French when not given; nothing
// (and `error` set, in French) for a code that is not one of ours or a missing one.
std::optional<Language> takeLanguage(QStringList &args, QString *error)
{
    Language language = Language::French;
    for (qsizetype i = args.indexOf(QStringLiteral("--langue")); i >= 0; i = args.indexOf(QStringLiteral("--langue"))) {
        const QString code = i + 1 < args.size() ? args[i + 1] : QString();
        const std::optional<Language> l = code.size() == 2 ? languageFromCode(code) : std::nullopt;
        if (!l) {
            *error = code.isEmpty() ? QStringLiteral("L'option --langue demande une langue : fr, nl, de ou en.")
                                    : QStringLiteral("La langue « %1 » n'est pas connue : choisissez fr, nl, de ou en.")
                                          .arg(code);
            return std::nullopt;
        }
        language = *l;
        args.remove(i, 2);
    }
    return language;
}

// The program's texts in `language`, from its catalogue built into it.
void useLanguage(Language language)
{
    static Catalogue catalogue(QStringLiteral("zelvanoprn"));
    setTextCatalogue(&catalogue);
    setProcessLanguage(language);
}

bool wantsPdf(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--pdf") == 0)
            return true;
    return false;
}

// "-h" or "--help" alone: answered before any application exists, so it needs no display.
bool wantsHelp(int argc, char **argv)
{
    return argc == 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0);
}

bool platformChosen(int argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (wantsHelp(argc, argv)) {
        std::printf("%s\n%s\n", usage().toLocal8Bit().constData(), help().toLocal8Bit().constData());
        return EXIT_SUCCESS;
    }
    if (wantsPdf(argc, argv)) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
        // Writing a PDF needs fonts, not a screen: run without any display server.
        if (!platformChosen(argc, argv))
            qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        QGuiApplication app(argc, argv);
        // Qt's own arguments are gone from arguments() by now; the paths arrive in Unicode.
        QStringList args = app.arguments().mid(1);
        QString error;
        const std::optional<Language> language = takeLanguage(args, &error);
        if (!language) {
            printError(error);
            return ExitFailure;
        }
        useLanguage(*language);
        if (args.size() != 3 || args[0] != QLatin1String("--pdf")) {
            printError(usage());
            return ExitFailure;
        }
        return writePdf(args[1], args[2]);
    }

    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString error;
    const std::optional<Language> language = takeLanguage(args, &error);
    if (!language) {
        installQtTranslations(app, Language::French);
        printError(error);
        return failInWindow(error);
    }
    useLanguage(*language);
    installQtTranslations(app, *language);
    if (args.size() != 1)
        return failInWindow(ztr("ZelvanoPrn", "Aucun fichier à imprimer n'a été indiqué.\n") + usage());
    return preview(args[0]);
}
